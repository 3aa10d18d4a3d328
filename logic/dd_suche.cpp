/*
 * Solves the rest of a deal exactly with all three hands known: the value is what the declarer
 * still takes, in card points or tricks, under best play by everyone. Each card is one bit of a
 * 32-bit hand, laid out so that comparing bit numbers decides tricks. Spiel_Setzen must come
 * first, then Stellung_Setzen; Wert and Erreicht then ask null-window questions that pass through
 * Stich_Beginn at a trick start and Zug for each card within a trick. Bounds found at trick starts
 * are kept in a hash table. The search plays on the shared hand_, stich_ and anspieler_, and each
 * level restores what its callers still need.
 */
#include "logic/dd_suche.h"

#include <algorithm>
#include <bit>

namespace {

// Rank order within a suit as the tricks are won; the jack is left out of
// the suits except in null.
constexpr BLATT Farbfolge[7] = {Sieben, Acht, Neun, Dame, Koenig, Zehn, As};
constexpr BLATT Nullfolge[8] = {Sieben, Acht, Neun, Zehn, Bube, Dame, Koenig, As};
// Start value for the minimising side, above any total, as the whole pack counts 120 points.
constexpr int Unbekannt = 255;
// The static rating decides between kinds of card; within a kind, a few
// rating points yield to the cards that cut off before.
constexpr int Gewicht_Bewertung = 4;

int Niedrigstes(uint32_t maske) { return std::countr_zero(maske); }

}  // namespace

// Numbers the cards so that within a group the higher bit wins. In a suit game the side suits fill
// bits 0..20, the trump suit 21..27 and the jacks 28 (Karo) to 31 (Kreuz). In null each suit takes
// eight bits, the jack in its natural place.
void DD_KARTENBILD::Setzen(short t) {
  trumpf = t;
  for (signed char& b : bit) b = -1;
  for (uint32_t& m : gruppen_maske) m = 0;
  int n = 0;
  auto legen = [&](FARBE f, BLATT b, int g) {
    const KARTE k = Karte(f, b);
    karte[n] = k;
    bit[k] = static_cast<signed char>(n);
    gruppe[n] = static_cast<signed char>(g);
    gruppen_maske[g] |= 1u << n;
    augen[n] = static_cast<signed char>(Augen(k));
    ++n;
  };
  if (t == 7) {
    for (int f = Kreuz; f <= Karo; ++f)
      for (BLATT b : Nullfolge) legen(static_cast<FARBE>(f), b, f - 1);
    trumpf_maske = 0;
    return;
  }
  // Side suits first, then the trump suit (suit games), then the jacks from
  // Karo up to Kreuz: the trumps end up as the topmost run of bits.
  int g = 0;
  for (int f = Kreuz; f <= Karo; ++f) {
    if (f == t) continue;
    for (BLATT b : Farbfolge) legen(static_cast<FARBE>(f), b, g);
    ++g;
  }
  const int erster_trumpf = n;
  // g does not advance between the trump suit and the jacks, so they share a group and follow each
  // other. In grand it has already moved past the four suits, which gives the jacks a group of
  // their own.
  if (t >= Kreuz && t <= Karo)
    for (BLATT b : Farbfolge) legen(static_cast<FARBE>(t), b, g);
  for (int f = Karo; f >= Kreuz; --f) legen(static_cast<FARBE>(f), Bube, g);
  trumpf_maske = ~0u << erster_trumpf;
}

DD_SUCHE::DD_SUCHE() : tabelle_(std::size_t{1} << Tabellen_Bits) {
  Tabelle_Leeren();
  bild_.Setzen(5);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 256; ++j) augen_byte_[i][j] = 0;
}

// Rebuilds all that depends on the bit layout or the measure. While generation_ is 0 no game has
// been set, so the first call cannot take the early exit.
void DD_SUCHE::Spiel_Setzen(short trumpf, POSITION alleinspieler, DD_MASS mass) {
  // Stored results stay valid across deals: a position is known by its hands.
  if (generation_ != 0 && trumpf == bild_.trumpf && alleinspieler == alleinspieler_ && mass == mass_) return;
  bild_.Setzen(trumpf);
  alleinspieler_ = alleinspieler;
  mass_ = mass;
  // The counts belong to bit numbers, which mean other cards under another trump.
  for (int (&reihe)[32] : historie_)
    for (int& h : reihe) h = 0;
  // Point sums for every value of each byte of a hand, so that Augen_Summe needs four look-ups and
  // no loop over cards.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 256; ++j) {
      int summe = 0;
      for (int b = 0; b < 8; ++b)
        if (j & (1 << b)) summe += bild_.augen[8 * i + b];
      augen_byte_[i][j] = static_cast<uint8_t>(summe);
    }
  // Place within the group, plus 12 for trumps, so that even the lowest trump costs more than a
  // side As at 6.
  for (int b = 0; b < 32; ++b)
    staerke_[b] = b - Niedrigstes(bild_.gruppen_maske[bild_.gruppe[b]]) + ((bild_.trumpf_maske >> b & 1u) ? 12 : 0);
  Laeufe_Setzen();
  Neue_Generation();
}

// Raising the number makes old entries stale without touching the table. On wrap-around it is
// really cleared, or very old entries would look current; 0 stays reserved for empty slots.
void DD_SUCHE::Neue_Generation() {
  if (++generation_ == 0) {
    Tabelle_Leeren();
    generation_ = 1;
  }
}

// A run is a stretch of neighbouring cards that can stand in for each other: same group and, when
// points count, equal points. By points 7, 8 and 9 form one run and the jacks another outside
// null; by tricks a whole group is one run.
void DD_SUCHE::Laeufe_Setzen() {
  const bool augen_zaehlen = mass_ == DD_Augen_Allein;
  uint32_t lauf = 0;
  for (int b = 0; b < 32; ++b) {
    const bool weiter = b > 0 && bild_.gruppe[b] == bild_.gruppe[b - 1] &&
                        (!augen_zaehlen || bild_.augen[b] == bild_.augen[b - 1]);
    if (!weiter) lauf = 0;
    lauf |= 1u << b;
    // Each new card rewrites the mask of those before it, so in the end all members carry the full
    // run.
    for (uint32_t r = lauf; r; r &= r - 1) lauf_maske_[Niedrigstes(r)] = lauf;
  }
  einzeln_ = 0;
  anzahl_laeufe_ = 0;
  for (int b = 0; b < 32; ++b) {
    const uint32_t l = lauf_maske_[b];
    if (l == (1u << b))
      einzeln_ |= l;
    else if (Niedrigstes(l) == b)
      laeufe_[anzahl_laeufe_++] = l;
  }
}

// `hand` must not contain the cards already in the trick, as Hoechstwert_Stellung adds their
// points separately. `stich` holds their bit numbers in order of play, and `ausspieler` is the
// seat that led this trick.
void DD_SUCHE::Stellung_Setzen(const uint32_t hand[3], const int stich[], int im_stich, POSITION ausspieler) {
  // What was learnt stays while the new position can follow from the last
  // one; another deal starts on an empty table rather than on stale entries.
  bool folgt = true;
  // Compared with the last root, which then shrinks to the new hands; going back to a fuller
  // position therefore counts as another deal.
  for (int i = 0; i < 3; ++i) folgt = folgt && (hand[i] & ~wurzel_[i]) == 0;
  if (!folgt) Neue_Generation();
  for (int i = 0; i < 3; ++i) {
    hand_[i] = hand[i];
    wurzel_[i] = hand[i];
  }
  im_stich_ = im_stich;
  for (int i = 0; i < 3; ++i) stich_[i] = i < im_stich ? stich[i] : -1;
  anspieler_ = ausspieler;
}

int DD_SUCHE::Augen_Summe(uint32_t maske) const {
  return augen_byte_[0][maske & 255] + augen_byte_[1][(maske >> 8) & 255] +
         augen_byte_[2][(maske >> 16) & 255] + augen_byte_[3][maske >> 24];
}

// The value is the declarer's take under each measure. Only with DD_Stiche_Gegen does he try to
// keep it low, and then both defenders maximise.
bool DD_SUCHE::Max_Spieler(POSITION spieler) const {
  return (spieler == alleinspieler_) == (mass_ != DD_Stiche_Gegen);
}

int DD_SUCHE::Gewinn(POSITION sieger) const {
  if (sieger != alleinspieler_) return 0;
  if (mass_ != DD_Augen_Allein) return 1;
  return bild_.augen[stich_[0]] + bild_.augen[stich_[1]] + bild_.augen[stich_[2]];
}

int DD_SUCHE::Hoechstwert() const {
  const uint32_t alle = hand_[0] | hand_[1] | hand_[2];
  if (mass_ == DD_Augen_Allein) return Augen_Summe(alle);
  return Anzahl(hand_[anspieler_]);
}

// `gegen` must be the card winning so far. A higher bit in another suit is only a discard unless
// it is a trump; as trumps hold the topmost bits, the one comparison covers trumping too.
bool DD_SUCHE::Sticht(int karte, int gegen) const {
  return karte > gegen &&
         (bild_.gruppe[karte] == bild_.gruppe[gegen] || (bild_.trumpf_maske >> karte & 1u));
}

bool DD_SUCHE::Kann_Stechen(uint32_t karten, int gegen) const {
  // Sticht for any of the cards at once: higher in the suit, or a trump above.
  const uint32_t darueber = ~((2u << gegen) - 1);
  return (karten & darueber & (bild_.gruppen_maske[bild_.gruppe[gegen]] | bild_.trumpf_maske)) != 0;
}

// Returns the place in the trick counted from the leader, not a seat; callers convert it with
// Sitz_Nach.
int DD_SUCHE::Sieger_Stufe(int anzahl) const {
  int sieger = 0;
  for (int s = 1; s < anzahl; ++s)
    if (Sticht(stich_[s], stich_[sieger])) sieger = s;
  return sieger;
}

int DD_SUCHE::Wert() {
  // Bisection over null windows: the steps of a plain MTD walk are only a
  // few card points each here.
  int unten = 0;
  int oben = Hoechstwert_Stellung();
  while (unten < oben) {
    // Rounded up so that beta stays above `unten`, without which the loop could stand still. The
    // answer may move past beta: if 60 is asked within 0..120 and 72 comes back, 72..120 remains.
    const int beta = (unten + oben + 1) / 2;
    const int g = Nullfenster(beta);
    if (g >= beta)
      unten = g;
    else
      oben = g;
  }
  return unten;
}

bool DD_SUCHE::Erreicht(int ziel) {
  if (ziel <= 0) return true;
  return Nullfenster(ziel) >= ziel;
}

// Plays the card for good, without testing that it is legal. The return is 0 until the third card
// closes the trick; then it is the declarer's gain, and the winner leads next.
int DD_SUCHE::Spielen(int karte) {
  const POSITION spieler = Sitz_Nach(anspieler_, im_stich_);
  hand_[spieler] &= ~(1u << karte);
  stich_[im_stich_] = karte;
  if (im_stich_ < 2) {
    ++im_stich_;
    return 0;
  }
  const POSITION sieger = Sitz_Nach(anspieler_, Sieger_Stufe(3));
  anspieler_ = sieger;
  im_stich_ = 0;
  return Gewinn(sieger);
}

// Tries a card and takes it back; a trick it completes is included in the value. The saved hands
// lie within the last root, so restoring them through Stellung_Setzen keeps the table.
int DD_SUCHE::Wert_Nach(int karte) {
  const uint32_t hand[3] = {hand_[0], hand_[1], hand_[2]};
  const int stich[3] = {stich_[0], stich_[1], stich_[2]};
  const int im_stich = im_stich_;
  const POSITION ausspieler = anspieler_;
  const int g = Spielen(karte);
  const int wert = g + Wert();
  Stellung_Setzen(hand, stich, im_stich, ausspieler);
  return wert;
}

bool DD_SUCHE::Erreicht_Nach(int karte, int ziel) {
  const uint32_t hand[3] = {hand_[0], hand_[1], hand_[2]};
  const int stich[3] = {stich_[0], stich_[1], stich_[2]};
  const int im_stich = im_stich_;
  const POSITION ausspieler = anspieler_;
  const int g = Spielen(karte);
  // The gain comes off the target: with 61 wanted and 14 points just won, 47 must still follow.
  const bool ja = Erreicht(ziel - g);
  Stellung_Setzen(hand, stich, im_stich, ausspieler);
  return ja;
}

// The seat to move has not yet played to the current trick, so its card count is the number of
// tricks still undecided. In points, the cards on the table are undecided too.
int DD_SUCHE::Hoechstwert_Stellung() const {
  if (mass_ != DD_Augen_Allein) return Anzahl(hand_[Sitz_Nach(anspieler_, im_stich_)]);
  int summe = Augen_Summe(hand_[0] | hand_[1] | hand_[2]);
  for (int s = 0; s < im_stich_; ++s) summe += bild_.augen[stich_[s]];
  return summe;
}

int DD_SUCHE::Nullfenster(int beta) {
  if (im_stich_ == 0) return Stich_Beginn(beta);
  return Zug(im_stich_, beta, nullptr, -1);
}

// With one card each there is nothing to choose. Overwrites stich_, so a caller that still needs
// the trick must keep a copy, as Stich_Auswerten does.
int DD_SUCHE::Letzter_Stich() {
  for (int s = 0; s < 3; ++s) stich_[s] = Niedrigstes(hand_[Sitz_Nach(anspieler_, s)]);
  return Gewinn(Sitz_Nach(anspieler_, Sieger_Stufe(3)));
}

int DD_SUCHE::Zwei_Stiche(int beta) {
  // Two tricks left: at most eight ways to play the first, the second is
  // forced; plain minimax with the window's cut-offs is cheaper here than
  // ordering and the table. Fail-soft as the full search: a value at or
  // above beta is a lower bound, one below it an upper bound.
  const POSITION seat[3] = {anspieler_, Sitz_Nach(anspieler_, 1), Sitz_Nach(anspieler_, 2)};
  const uint32_t hand[3] = {hand_[seat[0]], hand_[seat[1]], hand_[seat[2]]};
  const bool max[3] = {Max_Spieler(seat[0]), Max_Spieler(seat[1]), Max_Spieler(seat[2])};
  // Which way a seat pulls depends on the stage: a maximiser stops at beta or above, a minimiser
  // as soon as it falls below.
  auto besser = [&](int stufe, int wert, int best) { return max[stufe] ? wert > best : wert < best; };
  auto schnitt = [&](int stufe, int best) { return max[stufe] ? best >= beta : best < beta; };
  const POSITION ausspieler = anspieler_;
  // Both start values lie outside every possible result, so the first card tried is taken as best.
  int best0 = max[0] ? -1 : Unbekannt;
  for (uint32_t r0 = hand[0]; r0 && !schnitt(0, best0); r0 &= r0 - 1) {
    const int k0 = Niedrigstes(r0);
    const uint32_t farbe = bild_.gruppen_maske[bild_.gruppe[k0]];
    const uint32_t l1 = (hand[1] & farbe) ? hand[1] & farbe : hand[1];
    const uint32_t l2 = (hand[2] & farbe) ? hand[2] & farbe : hand[2];
    int best1 = max[1] ? -1 : Unbekannt;
    for (uint32_t r1 = l1; r1 && !schnitt(1, best1); r1 &= r1 - 1) {
      const int k1 = Niedrigstes(r1);
      int best2 = max[2] ? -1 : Unbekannt;
      for (uint32_t r2 = l2; r2 && !schnitt(2, best2); r2 &= r2 - 1) {
        const int k2 = Niedrigstes(r2);
        stich_[0] = k0;
        stich_[1] = k1;
        stich_[2] = k2;
        const POSITION sieger = seat[Sieger_Stufe(3)];
        const int g = Gewinn(sieger);
        anspieler_ = sieger;
        // Written afresh from the saved copies for each line of play, so nothing is undone inside
        // the loops; the hands are put back once at the end.
        hand_[seat[0]] = hand[0] & ~(1u << k0);
        hand_[seat[1]] = hand[1] & ~(1u << k1);
        hand_[seat[2]] = hand[2] & ~(1u << k2);
        const int wert = g + Letzter_Stich();
        anspieler_ = ausspieler;
        if (besser(2, wert, best2)) best2 = wert;
      }
      if (besser(1, best2, best1)) best1 = best2;
    }
    if (besser(0, best1, best0)) best0 = best1;
  }
  for (int i = 0; i < 3; ++i) hand_[seat[i]] = hand[i];
  return best0;
}

// Handles a position with no card on the table, from cheap tests to dear ones: trivial windows,
// the last two tricks, a leader who takes all, certain tricks, the table, and only then the
// search. An early return gives either the exact value or a bound that settles beta.
int DD_SUCHE::Stich_Beginn(int beta) {
  ++knoten_;
  const int n = Anzahl(hand_[anspieler_]);
  if (n == 0) return 0;
  const int hoechst = Hoechstwert();
  if (beta <= 0) return 0;
  if (beta > hoechst) return hoechst;
  if (n == 1) return Letzter_Stich();
  if (n == 2) return Zwei_Stiche(beta);
  // As only the declarer's take counts, a defender who wins everything leaves 0.
  if (Nimmt_Alle()) return anspieler_ == alleinspieler_ ? hoechst : 0;
  int unten = 0;
  int oben = hoechst;
  Sichere_Stiche(unten, oben);
  Sichere_Stiche_Ausspieler(unten, oben);
  if (beta <= unten) return unten;
  if (beta > oben) return oben;

  const SCHLUESSEL schluessel = Schluessel();
  int hinweis = -1;
  if (const EINTRAG* e = Nachschlagen(schluessel)) {
    if (e->unten >= beta) return e->unten;
    if (e->oben < beta) return e->oben;
    // The table holds the best card as a place in the packed key, which is turned back into a card
    // of the present hands. A hint that is not among the moves matches nothing in Ordnen and only
    // fails to help.
    hinweis = Aus_Schluessel(e->anspieler_bester >> 2);
    if (hinweis >= 0) hinweis = Kette_Unten(hinweis, hand_[0] | hand_[1] | hand_[2]);
  }
  int bester = -1;
  const int wert = Zug(0, beta, &bester, hinweis);
  Speichern(schluessel, wert, beta, bester, hoechst);
  return wert;
}

bool DD_SUCHE::Nimmt_Alle() const {
  // Every card of the leader beats every card the others hold in its suit,
  // and nobody can trump his side suits: he takes every trick.
  const uint32_t eigen = hand_[anspieler_];
  const uint32_t andere = (hand_[0] | hand_[1] | hand_[2]) & ~eigen;
  const bool trumpf_draussen = (andere & bild_.trumpf_maske) != 0;
  for (int g = 0; g < 5; ++g) {
    const uint32_t maske = bild_.gruppen_maske[g];
    const uint32_t e = eigen & maske;
    if (!e) continue;
    // Own trumps pass if they are higher than those outside, but a side suit could be trumped.
    if (trumpf_draussen && !(maske & bild_.trumpf_maske)) return false;
    const uint32_t a = andere & maske;
    if (a && Niedrigstes(e) < 31 - std::countl_zero(a)) return false;
  }
  return true;
}

// Holds only where the leader wants tricks. With DD_Stiche_Gegen he would rather avoid them, so no
// bound follows.
void DD_SUCHE::Sichere_Stiche_Ausspieler(int& unten, int& oben) const {
  // With no trump left to the others, the leader can cash every card that
  // beats all the others hold in its suit, one trick each, keeping the lead.
  if (mass_ == DD_Stiche_Gegen) return;
  const uint32_t eigen = hand_[anspieler_];
  const uint32_t andere = (hand_[0] | hand_[1] | hand_[2]) & ~eigen;
  if (andere & bild_.trumpf_maske) return;
  uint32_t sicher = 0;
  for (int g = 0; g < 5; ++g) {
    const uint32_t maske = bild_.gruppen_maske[g];
    const uint32_t a = andere & maske;
    const uint32_t e = eigen & maske;
    // Own cards above the others' highest, or the whole suit if they have none. As and Zehn
    // against Koenig are 2 tricks or 21 points; what the others must add is not counted, so this
    // stays a lower bound.
    sicher |= a ? e & ~((2u << (31 - std::countl_zero(a))) - 1) : e;
  }
  const int wert = mass_ == DD_Augen_Allein ? Augen_Summe(sicher) : Anzahl(sicher);
  if (anspieler_ == alleinspieler_)
    unten = std::max(unten, wert);
  else
    oben = std::min(oben, Hoechstwert() - wert);
}

void DD_SUCHE::Sichere_Stiche(int& unten, int& oben) const {
  // The highest trumps still out take every trick they fall in, so a side
  // holding an unbroken run of them from the top keeps their points, and
  // each of its seats at least as many tricks as it holds of them.
  uint32_t trumpf = bild_.trumpf_maske & (hand_[0] | hand_[1] | hand_[2]);
  if (!trumpf) return;
  const int erster = 31 - std::countl_zero(trumpf);
  const int besitzer = (hand_[0] >> erster & 1u) ? 0 : (hand_[1] >> erster & 1u) ? 1 : 2;
  const bool allein = besitzer == alleinspieler_;
  int augen = 0;
  int stiche[3] = {0, 0, 0};
  while (trumpf) {
    const int b = 31 - std::countl_zero(trumpf);
    const int p = (hand_[0] >> b & 1u) ? 0 : (hand_[1] >> b & 1u) ? 1 : 2;
    if ((p == alleinspieler_) != allein) break;
    augen += bild_.augen[b];
    ++stiche[p];
    trumpf &= ~(1u << b);
  }
  int sicher = augen;
  // Partners' trumps can fall in the same trick, so tricks are not added over seats: Kreuz Bube
  // and Pik Bube split between the defenders keep 4 points but prove just one trick.
  if (mass_ != DD_Augen_Allein) sicher = std::max(stiche[0], std::max(stiche[1], stiche[2]));
  if (allein)
    unten = std::max(unten, sicher);
  else
    oben = std::min(oben, Hoechstwert() - sicher);
}

// Tries the cards of one seat and passes on to the next, or to Stich_Auswerten after the third.
// The hand is restored after each card, while stich_[stufe] is simply overwritten by the next try.
int DD_SUCHE::Zug(int stufe, int beta, int* bester, int hinweis) {
  const POSITION spieler = Sitz_Nach(anspieler_, stufe);
  int karten[10];
  const int anzahl = Ordnen(spieler, stufe, karten, hinweis);
  const bool max = Max_Spieler(spieler);
  int best = max ? -1 : Unbekannt;
  for (int i = 0; i < anzahl; ++i) {
    const int k = karten[i];
    hand_[spieler] &= ~(1u << k);
    stich_[stufe] = k;
    const int wert = stufe == 2 ? Stich_Auswerten(beta) : Zug(stufe + 1, beta, nullptr, -1);
    hand_[spieler] |= 1u << k;
    if (max ? wert > best : wert < best) {
      best = wert;
      if (bester) *bester = k;
    }
    if (max ? best >= beta : best < beta) {
      // A cut by the first card earns no credit, as the order was already right.
      if (i > 0) Historie_Merken(stufe, k);
      break;
    }
  }
  return best;
}

// Cuts high in the tree save more, so the credit grows with the cards left: 30 add 900, 9 add 81.
// Halving all counts beyond 2^20 prevents overflow and roughly keeps their proportions.
void DD_SUCHE::Historie_Merken(int stufe, int karte) {
  const int n = Anzahl(hand_[0] | hand_[1] | hand_[2]);
  int& h = historie_[stufe][karte];
  h += n * n;
  if (h > (1 << 20))
    for (int (&reihe)[32] : historie_)
      for (int& x : reihe) x /= 2;
}

// The logarithmic scale keeps history below a rating step of 1000, which weighs 4000 in Ordnen: a
// count of 900 has 10 bits and gives 320, one of 2^20 gives 672.
int DD_SUCHE::Rang_Historie(int stufe, int karte) const {
  return 32 * std::bit_width(static_cast<unsigned>(historie_[stufe][karte]));
}

int DD_SUCHE::Stich_Auswerten(int beta) {
  const POSITION ausspieler = anspieler_;
  const POSITION sieger = Sitz_Nach(ausspieler, Sieger_Stufe(3));
  const int g = Gewinn(sieger);
  // Later tricks write over stich_, while the Zug calls above still need the cards already lying
  // in this one.
  const int stich[3] = {stich_[0], stich_[1], stich_[2]};
  anspieler_ = sieger;
  // The gain shifts the window for the rest, so a bound on the rest plus g is again a bound
  // against beta.
  const int wert = g + Stich_Beginn(beta - g);
  anspieler_ = ausspieler;
  for (int s = 0; s < 3; ++s) stich_[s] = stich[s];
  return wert;
}

uint32_t DD_SUCHE::Legale(POSITION spieler, int stufe) const {
  const uint32_t hand = hand_[spieler];
  if (stufe == 0) return hand;
  // Outside null the jacks are in the trump group, so a led jack asks for trumps and a led side
  // suit does not ask for its jack.
  const uint32_t bedienen = hand & bild_.gruppen_maske[bild_.gruppe[stich_[0]]];
  return bedienen ? bedienen : hand;
}

// Lists the moves of the seat to play from the lowest bit up, unrated. With `merge` equal cards
// appear only as their lowest, so a caller that needs each legal card must pass false.
int DD_SUCHE::Zugliste(int karten[10], bool merge) const {
  const POSITION spieler = Sitz_Nach(anspieler_, im_stich_);
  uint32_t legal = Legale(spieler, im_stich_);
  if (merge) legal = Vertreter(legal, im_stich_);
  int n = 0;
  for (; legal; legal &= legal - 1) karten[n++] = Niedrigstes(legal);
  return n;
}

uint32_t DD_SUCHE::Vertreter(uint32_t legal, int stufe) const {
  // A card is dropped when the next lower card still out in its suit is the
  // player's own and counts the same: the two then win and lose the same tricks.
  uint32_t draussen = hand_[0] | hand_[1] | hand_[2];
  // Cards on the table still separate: with the 8 just played, a 9 beats it and a 7 does not, so
  // both stay. Once the 8 has gone in an earlier trick, only the 7 is kept.
  for (int s = 0; s < stufe; ++s) draussen |= 1u << stich_[s];
  // A card alone in its run stays.
  uint32_t ergebnis = legal & einzeln_;
  for (uint32_t rest = legal & ~einzeln_; rest; rest &= rest - 1) {
    const int k = Niedrigstes(rest);
    const uint32_t darunter = draussen & bild_.gruppen_maske[bild_.gruppe[k]] & ((1u << k) - 1);
    if (darunter) {
      const int vorher = 31 - std::countl_zero(darunter);
      if ((legal >> vorher & 1u) && lauf_maske_[vorher] == lauf_maske_[k]) continue;
    }
    ergebnis |= 1u << k;
  }
  return ergebnis;
}

// Ordnen lists just the lowest card of a chain, so a hint naming a higher one would find no match.
// The caller stands at a trick start, which is why the hands alone serve as `draussen`.
int DD_SUCHE::Kette_Unten(int k, uint32_t draussen) const {
  // Down the chain of the owner's equal cards to the one Vertreter keeps.
  const uint32_t eigene = (hand_[0] >> k & 1u) ? hand_[0] : (hand_[1] >> k & 1u) ? hand_[1] : hand_[2];
  for (;;) {
    const uint32_t darunter = draussen & bild_.gruppen_maske[bild_.gruppe[k]] & ((1u << k) - 1);
    if (!darunter) return k;
    const int vorher = 31 - std::countl_zero(darunter);
    if (!(eigene >> vorher & 1u) || lauf_maske_[vorher] != lauf_maske_[k]) return k;
    k = vorher;
  }
}

// Needs a non-empty hand. Writes the moves best first and returns their number.
int DD_SUCHE::Ordnen(POSITION spieler, int stufe, int karten[10], int hinweis) const {
  const uint32_t legal = Vertreter(Legale(spieler, stufe), stufe);
  if ((legal & (legal - 1)) == 0) {  // one choice: nothing to order
    karten[0] = Niedrigstes(legal);
    return 1;
  }
  const LAGE lage = Lage(spieler, stufe);
  int wert[10];
  int n = 0;
  for (uint32_t rest = legal; rest; rest &= rest - 1) {
    const int k = Niedrigstes(rest);
    // 1 << 30 puts the card from the table first, however the others are rated.
    const int w = k == hinweis ? 1 << 30 : Bewertung(lage, k) * Gewicht_Bewertung + Rang_Historie(stufe, k);
    int i = n++;
    // Insertion sort; equal ratings keep bit order, the lowest card first.
    for (; i > 0 && wert[i - 1] < w; --i) {
      wert[i] = wert[i - 1];
      karten[i] = karten[i - 1];
    }
    wert[i] = w;
    karten[i] = k;
  }
  return n;
}

// Gathers what is the same for all cards of one move, so Bewertung need not work it out per card.
// The trick fields are filled only after a lead, those of the third seat only at stage 1, and
// Bewertung reads them only there.
DD_SUCHE::LAGE DD_SUCHE::Lage(POSITION spieler, int stufe) const {
  LAGE l;
  l.spieler = spieler;
  l.stufe = stufe;
  l.will_allein = Max_Spieler(spieler);
  l.ist_allein = spieler == alleinspieler_;
  l.draussen = hand_[0] | hand_[1] | hand_[2];
  if (stufe == 0) return l;
  l.sieger = Sieger_Stufe(stufe);
  l.sieger_karte = stich_[l.sieger];
  l.sieger_seat = Sitz_Nach(anspieler_, l.sieger);
  if (stufe == 1) {
    const POSITION dritter = Nachfolger(spieler);
    const uint32_t folgen = hand_[dritter] & bild_.gruppen_maske[bild_.gruppe[stich_[0]]];
    l.dritter_legal = folgen ? folgen : hand_[dritter];
    l.dritter_gut = (dritter == alleinspieler_) == l.will_allein;
    l.dritter_partner = Max_Spieler(dritter) == l.will_allein;
  }
  return l;
}

// Serves only to order the moves, so a poor guess costs time but does not change the value. Wanted
// outcomes rate around 1000; strength is mostly subtracted so that weak cards are spent first.
int DD_SUCHE::Bewertung(const LAGE& l, int k) const {
  const POSITION spieler = l.spieler;
  const bool will_allein = l.will_allein;  // wants the declarer to take the trick
  const uint32_t gruppe = bild_.gruppen_maske[bild_.gruppe[k]];
  const int staerke = staerke_[k];
  const int augen = mass_ == DD_Augen_Allein ? bild_.augen[k] : 0;
  if (l.stufe == 0) {
    if (will_allein == l.ist_allein) {
      // Wants to win with its own side: lead what the others cannot take.
      bool gegner = false;
      bool partner = false;
      for (int s = 1; s < 3; ++s) {
        const POSITION q = Sitz_Nach(spieler, s);
        const uint32_t folgen = hand_[q] & gruppe;
        const uint32_t legal = folgen ? folgen : hand_[q];
        const bool kann = Kann_Stechen(legal, k);
        if (Max_Spieler(q) == will_allein) partner = partner || kann;
        else gegner = gegner || kann;
      }
      // If no opponent can take the card, rich ones go first: a side As rates 1000 + 44 - 6 = 1038
      // in points. If an opponent can but the partner can too, there is still hope; otherwise
      // cheap cards lead.
      if (!gegner) return 1000 + 4 * augen - staerke;
      if (partner) return 500 - 4 * augen - staerke;
      return -4 * augen - staerke;
    }
    // Null: the declarer leads under the defenders, they lead under him.
    const uint32_t andere = l.ist_allein ? (l.draussen & ~hand_[spieler]) : hand_[alleinspieler_];
    const bool drunter = (andere & gruppe & ~((2u << k) - 1)) != 0;
    return (drunter ? 100 : 0) - staerke;
  }
  const bool sticht = Sticht(k, l.sieger_karte);
  const POSITION sieger_seat = sticht ? spieler : l.sieger_seat;
  // Wanted means the right side holds the trick now. If the third seat can still overtake, a
  // partner does so only when it helps, so one good outcome is enough; an opponent picks the
  // worse, so both must be good.
  bool gewuenscht = (sieger_seat == alleinspieler_) == will_allein;
  if (l.stufe == 1 && Kann_Stechen(l.dritter_legal, sticht ? k : l.sieger_karte)) {
    // The third seat can take the trick over: would it, and would that suit us?
    gewuenscht = l.dritter_partner ? (gewuenscht || l.dritter_gut) : (gewuenscht && l.dritter_gut);
  }
  if (!gewuenscht) return -4 * augen - staerke;
  // The last seat may win with its richest card, as nothing follows. In the middle a weak winner
  // is preferred, strength weighing four times.
  if (sticht) return l.stufe == 2 ? 1000 + 4 * augen - staerke : 1000 - 4 * staerke + augen;
  // The trick goes the right way without this card: add points to it or, when tricks count, part
  // with a strong card.
  return 1000 + 4 * augen + (mass_ == DD_Augen_Allein ? -staerke : staerke);
}

// Pushes the cards of a run down to its lowest places, keeping order and owners, so that positions
// differing only in which equal cards are gone share an entry. By points, with the 7 gone, 8 and 9
// are stored as 7 and 8.
DD_SUCHE::SCHLUESSEL DD_SUCHE::Schluessel() const {
  // Runs of one card are their own key; only the longer runs are packed.
  SCHLUESSEL s = {{hand_[0] & einzeln_, hand_[1] & einzeln_, hand_[2] & einzeln_}, anspieler_};
  const uint32_t draussen = hand_[0] | hand_[1] | hand_[2];
  for (int i = 0; i < anzahl_laeufe_; ++i) {
    const uint32_t lauf = laeufe_[i];
    const uint32_t rest = draussen & lauf;
    if (!rest) continue;
    const int basis = Niedrigstes(lauf);
    const uint32_t unten = ((2u << (Anzahl(rest) - 1)) - 1) << basis;
    if (rest == unten) {
      for (int p = 0; p < 3; ++p) s.hand[p] |= hand_[p] & lauf;
      continue;
    }
    int ziel = basis;
    for (uint32_t r = rest; r; r &= r - 1, ++ziel) {
      const uint32_t b = r & (~r + 1);
      const int p = (hand_[0] & b) ? 0 : (hand_[1] & b) ? 1 : 2;
      s.hand[p] |= 1u << ziel;
    }
  }
  return s;
}

// Run start plus the lower cards of the run still out: with the 7 gone, the 9 in bits 0..2 gets
// place 1. hand_ must be the position the key was made from.
int DD_SUCHE::Nach_Schluessel(int karte) const {
  const uint32_t lauf = lauf_maske_[karte];
  const uint32_t draussen = hand_[0] | hand_[1] | hand_[2];
  return Niedrigstes(lauf) + Anzahl(draussen & lauf & ((1u << karte) - 1));
}

// The inverse: skips as many cards of the run as the place says. Place 1 with 8 and 9 out gives
// the 9; a place beyond the cards left gives -1.
int DD_SUCHE::Aus_Schluessel(int karte) const {
  const uint32_t lauf = lauf_maske_[karte];
  uint32_t rest = (hand_[0] | hand_[1] | hand_[2]) & lauf;
  for (int j = karte - Niedrigstes(lauf); j > 0 && rest; --j) rest &= rest - 1;
  return rest ? Niedrigstes(rest) : -1;
}

void DD_SUCHE::Tabelle_Leeren() {
  for (FACH& f : tabelle_)
    for (EINTRAG& e : f.eintrag) e.generation = 0;
}

// Compares the whole key, so positions that share an index are not mixed up. The low two bits of
// anspieler_bester are the leader, those above the best card.
bool DD_SUCHE::Passt(const EINTRAG& e, const SCHLUESSEL& s) const {
  return e.generation == generation_ && (e.anspieler_bester & 3) == s.anspieler && e.hand[0] == s.hand[0] &&
         e.hand[1] == s.hand[1] && e.hand[2] == s.hand[2];
}

const DD_SUCHE::EINTRAG* DD_SUCHE::Nachschlagen(const SCHLUESSEL& s) const {
  for (const EINTRAG& e : tabelle_[Index(s)].eintrag)
    if (Passt(e, s)) return &e;
  return nullptr;
}

void DD_SUCHE::Speichern(const SCHLUESSEL& s, int wert, int beta, int bester, int hoechst) {
  FACH& fach = tabelle_[Index(s)];
  EINTRAG* ziel = nullptr;
  for (EINTRAG& e : fach.eintrag)
    if (!ziel && Passt(e, s)) ziel = &e;
  if (!ziel) {
    // The first slot keeps the larger positions, the second takes any.
    EINTRAG& erster = fach.eintrag[0];
    // Positions with more cards stand for larger subtrees and are kept longer; one of equal or
    // smaller size, or a stale one, gives way.
    const int tiefe = Anzahl(s.hand[0] | s.hand[1] | s.hand[2]);
    const bool frei = erster.generation != generation_ ||
                      Anzahl(erster.hand[0] | erster.hand[1] | erster.hand[2]) <= tiefe;
    ziel = frei ? &erster : &fach.eintrag[1];
    for (int p = 0; p < 3; ++p) ziel->hand[p] = s.hand[p];
    ziel->generation = generation_;
    ziel->anspieler_bester = static_cast<uint8_t>(s.anspieler);
    ziel->unten = 0;
    ziel->oben = static_cast<uint8_t>(hoechst);
  }
  // A null window proves one side only, so each result narrows the stored range from below or from
  // above and leaves the other limit alone.
  if (wert >= beta) {
    if (wert > ziel->unten) ziel->unten = static_cast<uint8_t>(wert);
  } else if (wert < ziel->oben) {
    ziel->oben = static_cast<uint8_t>(wert);
  }
  if (bester >= 0) ziel->anspieler_bester = static_cast<uint8_t>(s.anspieler | Nach_Schluessel(bester) << 2);
}

// Multiplying by odd constants carries all key bits towards the top, and only the top
// Tabellen_Bits are used, so the index stays below the table size.
std::size_t DD_SUCHE::Index(const SCHLUESSEL& s) {
  const uint64_t a = (static_cast<uint64_t>(s.hand[0]) << 32 | s.hand[1]) * 0x9E3779B97F4A7C15ull;
  const uint64_t b = (static_cast<uint64_t>(s.hand[2]) << 2 | static_cast<uint64_t>(s.anspieler)) * 0xC2B2AE3D27D4EB4Full;
  return static_cast<std::size_t>((a ^ b) >> (64 - Tabellen_Bits));
}
