/*
 * Answers questions about a fully known position with a search that sees only bits and only the
 * rest of the game. Each question first goes through Laden, which checks the position, picks the
 * game kind and measure, and hands over the cards as bits. Points or tricks already won stay
 * outside the search: they are taken off a target beforehand or added to a value afterwards. The
 * search object is shared by all questions, so a call replaces the position of the one before.
 */
#include "logic/doppeldummy.h"

#include "ovalis/assertion.h"

namespace {

// Trick and hands share one record of cards seen, so a card both played and still held is rejected
// too.
bool Gueltig(const DD_STELLUNG& s) {
  if (!Ist_Spielart(s.Trumpf) || !Ist_Position(s.Alleinspieler) || !Ist_Position(s.Ausspieler)) return false;
  const short im_stich = s.Stich.KartenImStich();
  if (im_stich > 2) return false;
  bool gesehen[49] = {};
  int augen = s.Augen[0] + s.Augen[1];
  auto neu = [&](KARTE k) {
    // Ist_Karte has to come first, as k is then used as an index.
    if (!Ist_Karte(k) || gesehen[k]) return false;
    gesehen[k] = true;
    augen += Augen(k);
    return true;
  };
  for (short i = 0; i < im_stich; ++i)
    if (!neu(s.Stich.Zug(static_cast<STICH::SPOSITION>(i)))) return false;
  // The seats that already played to this trick hold one card less.
  const short n = s.Blatt[Sitz_Nach(s.Ausspieler, im_stich)].Karten();
  if (n < 1 || n > 10) return false;
  for (int p = 0; p < 3; ++p) {
    const ARRAY_OF_KARTE& blatt = s.Blatt[p];
    // With n = 7 and two cards in the trick, the leader and the second seat must hold 6 and the
    // third seat 7.
    const int gespielt = Abstand(s.Ausspieler, static_cast<POSITION>(p)) < im_stich ? 1 : 0;
    if (blatt.Karten() != n - gespielt) return false;
    for (short i = 1; i <= blatt.Karten(); ++i)
      if (!neu(blatt.Get(i))) return false;
  }
  for (int partei = 0; partei < 2; ++partei) {
    if (s.Augen[partei] < 0 || s.Stiche[partei] < 0) return false;
  }
  // The points won already have the cards of trick and hands added by now. The trick under way
  // counts within n: three tricks won and n = 7 make 10.
  return augen <= 120 && s.Stiche[0] + s.Stiche[1] + n <= 10;
}

}  // namespace

bool DOPPELDUMMY::Laden(const DD_STELLUNG& s, DD_MASS mass) {
  if (!Gueltig(s)) {
    Assertion_Failed();
    return false;
  }
  suche_.Spiel_Setzen(static_cast<short>(s.Trumpf), s.Alleinspieler, mass);
  // The layout of the bits depends on the game kind, so the cards can be translated only after
  // Spiel_Setzen.
  const DD_KARTENBILD& bild = suche_.Bild();
  uint32_t hand[3] = {};
  for (int p = 0; p < 3; ++p)
    for (short i = 1; i <= s.Blatt[p].Karten(); ++i) hand[p] |= 1u << bild.bit[s.Blatt[p].Get(i)];
  int stich[3] = {};
  const short im_stich = s.Stich.KartenImStich();
  for (short i = 0; i < im_stich; ++i) stich[i] = bild.bit[s.Stich.Zug(static_cast<STICH::SPOSITION>(i))];
  suche_.Stellung_Setzen(hand, stich, im_stich, s.Ausspieler);
  return true;
}

int DOPPELDUMMY::Erreicht_Augen(const DD_STELLUNG& s, short ziel) {
  if (!Laden(s, DD_Augen_Allein)) return -1;
  // Only what is still missing is asked for: ziel 61 with 40 points won becomes 21. The index is
  // the party, not the seat field of the same name.
  return suche_.Erreicht(ziel - s.Augen[Alleinspieler]) ? 1 : 0;
}

int DOPPELDUMMY::Alle_Stiche(const DD_STELLUNG& s) {
  if (!Laden(s, DD_Stiche_Allein)) return -1;
  if (s.Stiche[Gegenspieler] > 0) return 0;
  // The seat to play has not yet added to the trick, so its card count equals the tricks still to
  // be decided, the current one included.
  const short rest = s.Blatt[Sitz_Nach(s.Ausspieler, s.Stich.KartenImStich())].Karten();
  return suche_.Erreicht(rest) ? 1 : 0;
}

int DOPPELDUMMY::Ohne_Stich(const DD_STELLUNG& s) {
  if (!Laden(s, DD_Stiche_Gegen)) return -1;
  if (s.Stiche[Alleinspieler] > 0) return 0;
  // Here the defenders maximise: if they can force even one trick on the declarer, he fails, hence
  // the reversed answer.
  return suche_.Erreicht(1) ? 0 : 1;
}

short DOPPELDUMMY::Beste_Augen(const DD_STELLUNG& s) {
  if (!Laden(s, DD_Augen_Allein)) return -1;
  return static_cast<short>(s.Augen[Alleinspieler] + suche_.Wert());
}

short DOPPELDUMMY::Beste_Stiche(const DD_STELLUNG& s) {
  if (!Laden(s, s.Trumpf == SPIELART::Null ? DD_Stiche_Gegen : DD_Stiche_Allein)) return -1;
  return static_cast<short>(s.Stiche[Alleinspieler] + suche_.Wert());
}

short DOPPELDUMMY::Zugwerte(const DD_STELLUNG& s, DD_MASS mass, KARTE karten[10], short werte[10]) {
  if (!Laden(s, mass)) return -1;
  const short schon = mass == DD_Augen_Allein ? s.Augen[Alleinspieler] : s.Stiche[Alleinspieler];
  int bits[10];
  // Without merging, equivalent cards are listed singly, so each legal card gets its own value.
  const int n = suche_.Zugliste(bits, false);
  for (int i = 0; i < n; ++i) {
    karten[i] = suche_.Bild().karte[bits[i]];
    werte[i] = static_cast<short>(schon + suche_.Wert_Nach(bits[i]));
  }
  return static_cast<short>(n);
}

int DOPPELDUMMY::Erreicht(const DD_STELLUNG& s, DD_MASS mass, short ziel) {
  if (!Laden(s, mass)) return -1;
  const short schon = mass == DD_Augen_Allein ? s.Augen[Alleinspieler] : s.Stiche[Alleinspieler];
  return suche_.Erreicht(ziel - schon) ? 1 : 0;
}

short DOPPELDUMMY::Zugziele(const DD_STELLUNG& s, DD_MASS mass, short ziel, KARTE karten[10], short erreicht[10]) {
  if (!Laden(s, mass)) return -1;
  const short schon = mass == DD_Augen_Allein ? s.Augen[Alleinspieler] : s.Stiche[Alleinspieler];
  int bits[10];
  const int n = suche_.Zugliste(bits, false);
  for (int i = 0; i < n; ++i) {
    karten[i] = suche_.Bild().karte[bits[i]];
    erreicht[i] = suche_.Erreicht_Nach(bits[i], ziel - schon) ? 1 : 0;
  }
  return static_cast<short>(n);
}

short DOPPELDUMMY::Zugliste(const DD_STELLUNG& s, DD_MASS mass, KARTE karten[10]) {
  // The measure does not matter for the list itself, but changing it drops the cached results;
  // pass the one used for the neighbouring questions.
  if (!Laden(s, mass)) return -1;
  int bits[10];
  const int n = suche_.Zugliste(bits, false);
  for (int i = 0; i < n; ++i) karten[i] = suche_.Bild().karte[bits[i]];
  return static_cast<short>(n);
}
