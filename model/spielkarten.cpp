/*
 * Carries the cards of a game from the sorted deck through shuffling, cutting and ten deal steps
 * into the hands, and from there through the trick to the piles. The widow is dealt by a call of
 * its own, taken up, refilled with the two discards and then put on the declarer's pile. The tenth
 * deal step, or the installing of a composed deal, saves hands and widow for a replay. Card steps
 * check seat and card first and leave everything in place when they refuse.
 */
#include "model/spielkarten.h"

#include "ovalis/assertion.h"
#include "ovalis/zufall.h"

namespace {
// First deck position of each deal step; 9 and 10 are the widow.
constexpr short Erste_Deckposition[10] = {0, 3, 6, 11, 14, 17, 20, 23, 26, 29};

// A composed deal must be the whole deck: 3 x 10 cards in the hands, the other two in the widow.
bool Ist_Ganze_Verteilung(const EINBLATT* haende, const WELO* welo) {
  // Indexed by the card identifier, 10 x suit + rank, whose suit is at most 4. Ist_Karte is asked
  // before the index is used.
  bool gesehen[50] = {};
  const auto zaehlen = [&gesehen](KARTE karte) {
    // A repeated card fails like an invalid one, so 32 successes mean 32 different cards.
    if (!Ist_Karte(karte) || gesehen[karte]) return false;
    gesehen[karte] = true;
    return true;
  };
  for (int i = 0; i < 3; ++i) {
    if (haende[i].Karten() != 10) return false;
    for (short k = 1; k <= 10; ++k)
      if (!zaehlen(haende[i].Get(k))) return false;
  }
  return zaehlen(welo->Karte[0]) && zaehlen(welo->Karte[1]);
}
}

bool SPIELKARTEN::Bereit() const {
  if (!bereit_) Assertion_Failed();
  return bereit_ != 0;
}

EINBLATT* SPIELKARTEN::Hand(POSITION p) {
  // A wrong seat gives null, on which the card steps stop before they change anything.
  if (!Ist_Position(p)) {
    Assertion_Failed();
    return nullptr;
  }
  return &haende_[p];
}

void SPIELKARTEN::Deal_Sichern() {
  for (int p = 0; p < 3; ++p) gesichert_[p] = haende_[p];
  gesicherter_welo_ = welo_;
  deal_gesichert_ = 1;
}

int SPIELKARTEN::SPIELKARTEN_Aus_Verteilung(const EINBLATT* haende, const WELO* welo, short spielerpos) {
  if (!haende || !welo || !Ist_Position(spielerpos) || !Ist_Ganze_Verteilung(haende, welo)) {
    Assertion_Failed();
    return 0;
  }
  for (int i = 0; i < 3; ++i) {
    // With spielerpos 2, haende[0] goes to seat 2, haende[1] to seat 0 and haende[2] to seat 1.
    EINBLATT& hand = haende_[Sitz_Nach(static_cast<POSITION>(spielerpos), i)];
    hand.Leer();
    for (short k = 1; k <= 10; ++k) hand.Put(haende[i].Get(k));
  }
  welo_ = *welo;
  // No deal steps run on this path, so the copy for the replay has to be made here.
  Deal_Sichern();
  return 1;
}

// The saved deal is not touched, so Wiederherstellen can still bring it back after the deck has
// been laid out anew.
void SPIELKARTEN::Initialise() {
  // Each suit fills a block of eight: suit 2, rank 3 lands at 8 * 1 + 2 = 10.
  for (int farbe = Kreuz; farbe <= Karo; ++farbe)
    for (int blatt = Sieben; blatt <= As; ++blatt)
      deck_[8 * (farbe - 1) + (blatt - 1)] = Karte(static_cast<FARBE>(farbe), static_cast<BLATT>(blatt));
  welo_ = WELO{};
  stich_.Leer();
  stapel_.Leer();
  for (EINBLATT& hand : haende_) hand.Leer();
  gebeschritt_ = 0;
  bereit_ = 1;
}

// Not uniform, but it is how the cards have always been mixed: the same seed
// gives the same games.
void SPIELKARTEN::Mischen() {
  Initialise();
  // The bound is drawn again before every pass, so a pass uses three random numbers, not two.
  // Drawing it once before the loop would change the games a seed gives.
  for (int i = 0; i <= 900 + Random_Get(200); ++i) {
    const short a = Random_Get(Deckgroesse);
    const short b = Random_Get(Deckgroesse);
    Protected_Swap(a, b);
  }
}

void SPIELKARTEN::Abheben(short n) {
  if (!bereit_) Initialise();
  if (n <= 0 || n >= 31) return;
  // One pass carries the front card to the back by 31 neighbour swaps, turning the deck by one
  // place. The loop makes n + 1 passes, so n = 3 brings deck_[4] to the front; n = 31 would be a
  // full circle and change nothing.
  for (int r = 0; r <= n; ++r)
    for (short k = 0; k < Deckgroesse - 1; ++k) Protected_Swap(k, static_cast<short>(k + 1));
}

void SPIELKARTEN::Welo_geben() {
  Bereit();
  if (welo_.Karte[0] != KARTENOBJEKT::Keine_Karte || welo_.Karte[1] != KARTENOBJEKT::Keine_Karte)
    Assertion_Failed();
  // Step 3 ends at position 8 and step 4 begins at 11, so the deal steps leave these two cards
  // alone whenever the widow is dealt.
  welo_.Karte[0] = deck_[9];
  welo_.Karte[1] = deck_[10];
}

void SPIELKARTEN::Karte_geben() {
  if (!bereit_) {
    Initialise();
    gebeschritt_ = 0;
  }
  // Counts 1 to 10 and then starts over: 10 % 10 + 1 is 1.
  gebeschritt_ = static_cast<short>(gebeschritt_ % 10 + 1);
  const short erste = Erste_Deckposition[gebeschritt_ - 1];
  // One card for each seat: step 4 starts at 11 and gives positions 11, 12 and 13 to seats 0, 1
  // and 2.
  for (int p = 0; p < 3; ++p) haende_[p].Put(deck_[erste + p]);
  // The widow must already be dealt by now, because it is saved together with the hands; one dealt
  // later would be absent from the replay.
  if (gebeschritt_ == 10) Deal_Sichern();
}

// Without a saved deal the hands would be emptied: refused instead.
void SPIELKARTEN::Wiederherstellen() {
  if (!deal_gesichert_) {
    Assertion_Failed();
    return;
  }
  // Only hands and widow are brought back. The trick, the piles and the deck stay as they are.
  for (int p = 0; p < 3; ++p) {
    haende_[p].Leer();
    for (short k = 1; k <= gesichert_[p].Karten(); ++k) haende_[p].Put(gesichert_[p].Get(k));
  }
  welo_ = gesicherter_welo_;
}

void SPIELKARTEN::ZugUndo() {}

void SPIELKARTEN::Welo_Aufnehmen(POSITION p) {
  const WELO welo = welo_;
  Druecken_Karte_Aufnehmen(p, welo.Karte[0]);
  Druecken_Karte_Aufnehmen(p, welo.Karte[1]);
}

void SPIELKARTEN::Druecken_Karte_Aufnehmen(POSITION p, KARTE karte) {
  EINBLATT* hand = Hand(p);
  if (!hand) return;
  const int slot = welo_.Karte[0] == karte ? 0 : welo_.Karte[1] == karte ? 1 : -1;
  // Keine_Karte needs its own test because it would match a slot that has already been emptied.
  // Twelve cards are the ten dealt and both from the widow.
  if (karte == KARTENOBJEKT::Keine_Karte || slot < 0 || hand->Karten() >= 12) {
    Assertion_Failed();
    return;
  }
  welo_.Karte[slot] = KARTENOBJEKT::Keine_Karte;
  hand->Put(karte);
}

// Checked before anything moves, so that a refused discard leaves the card in the hand.
void SPIELKARTEN::Druecken_Karte_Weglegen(POSITION p, KARTE karte) {
  EINBLATT* hand = Hand(p);
  if (!hand) return;
  // The first empty slot takes the discard; with none empty, two cards have been laid away
  // already.
  const int slot = welo_.Karte[0] == KARTENOBJEKT::Keine_Karte   ? 0
                   : welo_.Karte[1] == KARTENOBJEKT::Keine_Karte ? 1
                                                                 : -1;
  const short pos = hand->Pos(karte);
  // Discarding takes the hand from twelve back to ten, and at ten no further card may go.
  if (slot < 0 || pos < 1 || karte == KARTENOBJEKT::Keine_Karte || hand->Karten() <= 10) {
    Assertion_Failed();
    return;
  }
  hand->Remove(pos);
  welo_.Karte[slot] = karte;
}

void SPIELKARTEN::Druecken_Fertig() {
  // The declarer's pile must still be empty, so this has to run before his first trick is stored,
  // and a second call is refused. The widow slots keep their cards, so Der_Welo goes on showing
  // the discards.
  if (stapel_.Karten(Alleinspieler) != 0 || !Ist_Karte(welo_.Karte[0]) || !Ist_Karte(welo_.Karte[1])) {
    Assertion_Failed();
    return;
  }
  stapel_.Put(Alleinspieler, welo_.Karte[0]);
  stapel_.Put(Alleinspieler, welo_.Karte[1]);
}

void SPIELKARTEN::Karte_Ausspielen(POSITION p, POSITION ausspieler, short i) {
  EINBLATT* hand = Hand(p);
  if (!hand) return;
  // The card is read before anything changes; i counts from 1, as in the other loops over a hand.
  const KARTE karte = hand->Get(i);
  if (karte == KARTENOBJEKT::Keine_Karte) {
    Assertion_Failed();
    return;
  }
  stich_.AddAbsolutZug(p, ausspieler, karte);
  hand->Remove(i);
}

// The trick is only cleared once the pile has taken it.
void SPIELKARTEN::Stich_Ablegen(POSITION sieger, POSITION ausspieler, PARTEI partei) {
  if (stapel_.Put_Stich(partei, &stich_, ausspieler, sieger)) stich_.Leer();
}

void SPIELKARTEN::Sortieren(POSITION p, SPIELART::TRUMPF trumpf) {
  if (EINBLATT* hand = Hand(p)) hand->Sortieren(trumpf);
}

void SPIELKARTEN::Karten_Vertauschen(POSITION p, short von, short nach) {
  EINBLATT* hand = Hand(p);
  if (!hand || hand->Karten() < 2) return;
  // A position beyond either end means that end: 0 becomes 1, and 15 in a hand of ten becomes 10.
  const auto klemmen = [hand](short pos) { return pos < 1 ? short{1} : pos > hand->Karten() ? hand->Karten() : pos; };
  von = klemmen(von);
  nach = klemmen(nach);
  // Moving by neighbour swaps keeps the order of the cards in between: from 2 to 5, the cards at
  // 3, 4 and 5 move to 2, 3 and 4. At most one of the two loops runs.
  for (short j = von; j < nach; ++j) hand->Swap(j, static_cast<short>(j + 1));
  for (short j = von; j > nach; --j) hand->Swap(j, static_cast<short>(j - 1));
}

void SPIELKARTEN::Karten_Select(POSITION p, short s) {
  if (EINBLATT* hand = Hand(p)) hand->Set_Select(s);
}

void SPIELKARTEN::Stapel_Select(short s) { stapel_.Set_Select(s); }

void SPIELKARTEN::Protected_Swap(short a, short b) {
  if (a < 0 || a >= Deckgroesse || b < 0 || b >= Deckgroesse) {
    Assertion_Failed();
    return;
  }
  const KARTE karte = deck_[a];
  deck_[a] = deck_[b];
  deck_[b] = karte;
}

const WELO* SPIELKARTEN::Der_Welo() const {
  Bereit();
  return &welo_;
}

const EINBLATT* SPIELKARTEN::Bei_Spieler(POSITION p) const {
  Bereit();
  if (!Ist_Position(p)) {
    Assertion_Failed();
    return &ersatz_;
  }
  return &haende_[p];
}

const STICH* SPIELKARTEN::Der_Stich() const {
  Bereit();
  return &stich_;
}

const STAPEL* SPIELKARTEN::Der_Stapel() const {
  Bereit();
  return &stapel_;
}

EINBLATT* SPIELKARTEN::Intern_Spieler(POSITION p) {
  Bereit();
  if (!Ist_Position(p)) {
    Assertion_Failed();
    // Emptied at each such call, since an earlier caller may have put cards in through the
    // pointer.
    ersatz_.Leer();
    return &ersatz_;
  }
  return &haende_[p];
}

STAPEL* SPIELKARTEN::Intern_Stapel() {
  Bereit();
  return &stapel_;
}

STICH* SPIELKARTEN::Intern_Stich() {
  Bereit();
  return &stich_;
}

WELO* SPIELKARTEN::Intern_Welo() {
  Bereit();
  return &welo_;
}
