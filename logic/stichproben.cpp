/*
 * Deals the cards one seat cannot see at random and rates its legal cards by solving each deal
 * with all hands open. Lage_Bestimmen first checks the view and turns it into a LAGE: the unseen
 * cards and how many of them go to each place. Verteilen hands that to Austeilen, retries while
 * the voids cannot be met, and builds the DD_STELLUNG from the result. Karten_Bewerten repeats
 * this for each sample and counts the successes the solver finds.
 */
#include "logic/stichproben.h"

#include "ovalis/assertion.h"
#include "ovalis/zufall.h"

namespace {

// After this many failed deals Verteilen gives up on the voids and deals once without them.
constexpr int Versuche_Mit_Frei = 50;

struct LAGE {
  int rest = 0;              // tricks still to play, the current one included
  int im_stich = 0;
  bool welo_bekannt = false;
  POSITION andere[2] = {Vorhand, Vorhand};
  int platz[3] = {0, 0, 0};  // cards still to deal: the two other seats, the widow
  KARTE unbekannt[22] = {};
  int anzahl = 0;
};

// A seat has played once its distance from the leader is below the number of cards in the trick:
// with one card down only the leader has.
bool Im_Stich_Gespielt(const STICHPROBEN_SICHT& s, POSITION seat, int im_stich) {
  return Abstand(s.Ausspieler, seat) < im_stich;
}

// Expects a fresh LAGE, since anzahl is counted up from its initial 0. On false the contents may
// be only partly filled.
bool Lage_Bestimmen(const STICHPROBEN_SICHT& s, LAGE& lage) {
  if (!Ist_Spielart(s.Trumpf)) return false;
  if (s.Typ < SPIELART::Normal || s.Typ > SPIELART::Offen_Hand) return false;
  for (POSITION seat : {s.Alleinspieler, s.Ich, s.Ausspieler})
    if (!Ist_Position(seat)) return false;
  lage.im_stich = s.Stich.KartenImStich();
  lage.rest = 10 - s.Stiche[0] - s.Stiche[1];
  if (lage.im_stich > 2 || lage.rest < 1 || s.Stiche[0] < 0 || s.Stiche[1] < 0) return false;
  // Tricks and played cards must agree: 4 and 3 completed tricks leave rest 3 and need 21 cards
  // here.
  if (s.Anzahl_Gespielt != 3 * (10 - lage.rest)) return false;
  // The deciding seat must be next to play, which is why its hand must still hold one card for
  // each trick in rest.
  if (Sitz_Nach(s.Ausspieler, lage.im_stich) != s.Ich) return false;
  if (s.Blatt.Karten() != lage.rest) return false;
  const bool welo0 = s.Welo.Karte[0] != KARTENOBJEKT::Keine_Karte;
  if (welo0 != (s.Welo.Karte[1] != KARTENOBJEKT::Keine_Karte)) return false;
  lage.welo_bekannt = welo0;

  bool gesehen[49] = {};
  // Refuses a card already seen elsewhere, so that the remainder collected below is exactly what
  // the seat cannot see.
  auto neu = [&](KARTE k) {
    if (!Ist_Karte(k) || gesehen[k]) return false;
    gesehen[k] = true;
    return true;
  };
  for (short i = 1; i <= s.Blatt.Karten(); ++i)
    if (!neu(s.Blatt.Get(i))) return false;
  for (short i = 0; i < s.Anzahl_Gespielt; ++i)
    if (!neu(s.Gespielt[i])) return false;
  for (short i = 0; i < lage.im_stich; ++i)
    if (!neu(s.Stich.Zug(static_cast<STICH::SPOSITION>(i)))) return false;
  if (lage.welo_bekannt)
    for (KARTE k : s.Welo.Karte)
      if (!neu(k)) return false;
  if (s.Offen && s.Ich == s.Alleinspieler) return false;
  if (s.Offen)
    for (short i = 1; i <= s.Offenes_Blatt.Karten(); ++i)
      if (!neu(s.Offenes_Blatt.Get(i))) return false;
  // The checks above limit the remainder to 22 cards, the size of unbekannt; that many remain when
  // the seat leads to the first trick with the widow unseen and no open hand.
  for (int k = 11; k <= 48; ++k)
    if (Ist_Karte(k) && !gesehen[k]) lage.unbekannt[lage.anzahl++] = static_cast<KARTE>(k);

  for (int i = 0; i < 2; ++i) {
    lage.andere[i] = Sitz_Nach(s.Ich, 1 + i);
    lage.platz[i] = lage.rest - (Im_Stich_Gespielt(s, lage.andere[i], lage.im_stich) ? 1 : 0);
    if (s.Offen && lage.andere[i] == s.Alleinspieler) {
      // The open hand fills the declarer's place: nothing is dealt to him.
      if (s.Offenes_Blatt.Karten() != lage.platz[i]) return false;
      lage.platz[i] = 0;
    }
  }
  lage.platz[2] = lage.welo_bekannt ? 0 : 2;
  // Places and unseen cards must balance, because Austeilen fills every place. One card down in
  // the first trick gives 10 + 9 + 2 = 21.
  return lage.platz[0] + lage.platz[1] + lage.platz[2] == lage.anzahl && s.Augen[0] >= 0 && s.Augen[1] >= 0;
}

// One random deal of the unseen cards; the cards with the fewest places go
// first so that voids rarely leave a card without a place.
bool Austeilen(const STICHPROBEN_SICHT& s, const LAGE& lage, bool frei_beachten, int ziel[22]) {
  KARTE karten[22];
  int orte[22];
  for (int i = 0; i < lage.anzahl; ++i) karten[i] = lage.unbekannt[i];
  for (int i = lage.anzahl - 1; i > 0; --i) {
    const int j = Random_Get(static_cast<short>(i + 1));
    const KARTE t = karten[i];
    karten[i] = karten[j];
    karten[j] = t;
  }
  auto erlaubt = [&](KARTE k, int ort) {
    if (ort == 2 || !frei_beachten) return true;
    return s.Frei[lage.andere[ort]][Bedienfarbe(k, s.Trumpf)] == 0;
  };
  for (int i = 0; i < lage.anzahl; ++i) {
    orte[i] = 0;
    for (int ort = 0; ort < 3; ++ort) orte[i] += lage.platz[ort] > 0 && erlaubt(karten[i], ort) ? 1 : 0;
  }
  int reihe[22];
  int n = 0;
  for (int o = 0; o <= 3; ++o)
    for (int i = 0; i < lage.anzahl; ++i)
      if (orte[i] == o) reihe[n++] = i;

  // A working copy that is counted down; lage must stay whole for the next attempt.
  int platz[3] = {lage.platz[0], lage.platz[1], lage.platz[2]};
  for (int r = 0; r < n; ++r) {
    const int i = reihe[r];
    int summe = 0;
    for (int ort = 0; ort < 3; ++ort) summe += erlaubt(karten[i], ort) ? platz[ort] : 0;
    // Only voids can lead here: without them the free places match the cards left. The caller must
    // then not use ziel, which is partly filled.
    if (summe == 0) return false;
    // Every free place is equally likely, so a hand is drawn in proportion to its room. With 4, 3
    // and 2 places free and wahl 5, the first hand takes off 4 and the remaining 1 is below 3, so
    // the card goes to the second.
    int wahl = Random_Get(static_cast<short>(summe));
    int ort = 0;
    for (; ort < 3; ++ort) {
      const int gewicht = erlaubt(karten[i], ort) ? platz[ort] : 0;
      if (wahl < gewicht) break;
      wahl -= gewicht;
    }
    --platz[ort];
    // karten is shuffled, so the place is stored under the card's index in unbekannt, which
    // Verteilen reads.
    for (int j = 0; j < lage.anzahl; ++j)
      if (lage.unbekannt[j] == karten[i]) ziel[j] = ort;
  }
  return true;
}

}  // namespace

int STICHPROBEN::Verteilen(const STICHPROBEN_SICHT& s, DD_STELLUNG* stellung) {
  LAGE lage;
  if (!stellung || !Lage_Bestimmen(s, lage)) {
    Assertion_Failed();
    return 0;
  }
  int ziel[22];
  bool gut = false;
  for (int v = 0; v < Versuche_Mit_Frei && !gut; ++v) gut = Austeilen(s, lage, true, ziel);
  if (!gut) Austeilen(s, lage, false, ziel);

  DD_STELLUNG& d = *stellung;
  d = DD_STELLUNG();
  d.Trumpf = s.Trumpf;
  d.Alleinspieler = s.Alleinspieler;
  d.Ausspieler = s.Ausspieler;
  d.Stich = s.Stich;
  for (int i = 0; i < 2; ++i) {
    d.Augen[i] = s.Augen[i];
    d.Stiche[i] = s.Stiche[i];
  }
  for (short i = 1; i <= s.Blatt.Karten(); ++i) d.Blatt[s.Ich].Add(s.Blatt.Get(i));
  if (s.Offen)
    for (short i = 1; i <= s.Offenes_Blatt.Karten(); ++i) d.Blatt[s.Alleinspieler].Add(s.Offenes_Blatt.Get(i));
  for (int j = 0; j < lage.anzahl; ++j) {
    // Places 0 and 1 are hands. Place 2 is the widow, whose points are booked under the side
    // Alleinspieler, not the seat s.Alleinspieler.
    if (ziel[j] < 2)
      d.Blatt[lage.andere[ziel[j]]].Add(lage.unbekannt[j]);
    else
      d.Augen[Alleinspieler] = static_cast<short>(d.Augen[Alleinspieler] + Augen(lage.unbekannt[j]));
  }
  if (lage.welo_bekannt)
    d.Augen[Alleinspieler] = static_cast<short>(d.Augen[Alleinspieler] + Augen(s.Welo.Karte[0]) + Augen(s.Welo.Karte[1]));
  return 1;
}

short STICHPROBEN::Karten_Bewerten(const STICHPROBEN_SICHT& s, short stichproben, KARTE karten[10], short werte[10]) {
  LAGE lage;
  if (!Lage_Bestimmen(s, lage) || stichproben < 1) {
    Assertion_Failed();
    return -1;
  }
  // The aim as a question of the solver, and which answer is the seat's success.
  DD_MASS mass = DD_Augen_Allein;
  short ziel = s.Typ == SPIELART::Schneider_Angesagt ? 90 : 61;
  bool ja_ist_erfolg = s.Ich == s.Alleinspieler;
  // Null reverses the answer: yes now means the declarer has failed, so it is the defenders'
  // success. Testing null first keeps an announced or open type from asking for ten tricks.
  if (s.Trumpf == SPIELART::Null) {
    mass = DD_Stiche_Gegen;
    ziel = 1;
    ja_ist_erfolg = !ja_ist_erfolg;
  } else if (s.Trumpf == SPIELART::Grand_Ouvert || s.Typ >= SPIELART::Schwarz_Angesagt) {
    mass = DD_Stiche_Allein;
    ziel = 10;
  }
  short anzahl = 0;
  for (short n = 0; n < stichproben; ++n) {
    DD_STELLUNG d;
    Verteilen(s, &d);
    // A deal the seat cannot win even with its best card fails for every
    // card: one search instead of one per card.
    const bool moeglich = (loeser_.Erreicht(d, mass, ziel) == 1) == ja_ist_erfolg;
    KARTE k[10];
    short erreicht[10];
    // Both calls must list the cards in the same order, as werte is counted by position and karten
    // is taken from the first deal only.
    anzahl = moeglich ? loeser_.Zugziele(d, mass, ziel, k, erreicht) : loeser_.Zugliste(d, mass, k);
    for (short i = 0; i < anzahl; ++i) {
      if (n == 0) {
        karten[i] = k[i];
        werte[i] = 0;
      }
      if (moeglich && (erreicht[i] == 1) == ja_ist_erfolg) ++werte[i];
    }
  }
  return anzahl;
}
