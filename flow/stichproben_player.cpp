/*
 * Collects what one seat may know into a view and lets sampling choose its card and, if so set,
 * its bid limit, discard and game. Stichproben_Sicht copies hand, trick, pile and void flags out
 * of the table, and Karte_Auswaehlen has that view rated and turns the best card back into a place
 * in the hand. With Alles_Durch_Stichproben set, Spielwahl() supplies the bidding proposal and
 * later the discard, and Vorschlag carries the game to the declaration. The view needs a table in
 * its trick phase, because Ausspieler() expects that state.
 */
#include "flow/stichproben_player.h"

#include "flow/oberflaeche.h"
#include "flow/welotisch.h"
#include "logic/druecken.h"

namespace {

// The cards laid away (or, in a hand game, the widow) lie first on the
// declarer's pile.
constexpr short Welo_Im_Stapel = 2;

// Starts at the declarer's third card, so a pile of 8 yields 6 played cards and the two laid away
// stay hidden. Counters are added to and not cleared, so s must come in fresh.
void Stapel_Lesen(const STAPEL* stapel, STICHPROBEN_SICHT* s) {
  for (short i = Welo_Im_Stapel + 1; i <= stapel->Karten(Alleinspieler); ++i)
    s->Gespielt[s->Anzahl_Gespielt++] = stapel->Get(Alleinspieler, i);
  for (short i = 1; i <= stapel->Karten(Gegenspieler); ++i)
    s->Gespielt[s->Anzahl_Gespielt++] = stapel->Get(Gegenspieler, i);
  // Points of the hidden cards would give them away, so they are taken off: 40 points with a ten
  // and a king laid away show as 26.
  short welo_augen = 0;
  for (short i = 1; i <= Welo_Im_Stapel && i <= stapel->Karten(Alleinspieler); ++i)
    welo_augen = static_cast<short>(welo_augen + Augen(stapel->Get(Alleinspieler, i)));
  s->Augen[Alleinspieler] = static_cast<short>(stapel->Punkte(Alleinspieler) - welo_augen);
  s->Augen[Gegenspieler] = stapel->Punkte(Gegenspieler);
  for (short i = 1; i <= stapel->Stiche(); ++i) ++s->Stiche[stapel->Stich(i)];
}

// Ouvert, null ouvert included: the declarer's cards lie open from the first trick on.
bool Offenes_Spiel(const SPIELSTRUCT& spiel) {
  return spiel.Spieltyp == SPIELART::Offen || spiel.Spieltyp == SPIELART::Offen_Hand ||
         spiel.Trumpf == SPIELART::Grand_Ouvert;
}

}  // namespace

STICHPROBEN_SICHT Stichproben_Sicht(POSITION pos, const FARBFREI* frei) {
  const WELOTISCH* tisch = WELOTISCH::Get_Single();
  const SPIELKARTEN* karten = tisch->Spielkarten();
  const SPIELSTRUCT* spiel = tisch->Spielstruct();
  STICHPROBEN_SICHT s;
  s.Trumpf = spiel->Trumpf;
  s.Typ = spiel->Spieltyp;
  s.Alleinspieler = tisch->Allein();
  s.Ich = pos;
  const EINBLATT* hand = karten->Bei_Spieler(pos);
  for (short i = 1; i <= hand->Karten(); ++i) s.Blatt.Add(hand->Get(i));
  s.Stich = *karten->Der_Stich();
  s.Ausspieler = tisch->Ausspieler();
  const STAPEL* stapel = karten->Der_Stapel();
  Stapel_Lesen(stapel, &s);
  // Relies on the enum order: types before Hand are games with the widow taken up. For other seats
  // s.Welo stays as initialised.
  if (pos == s.Alleinspieler && s.Typ < SPIELART::Hand)
    for (short i = 0; i < Welo_Im_Stapel; ++i) s.Welo.Karte[i] = stapel->Get(Alleinspieler, static_cast<short>(i + 1));
  if (pos != s.Alleinspieler && Offenes_Spiel(*spiel)) {
    s.Offen = 1;
    const EINBLATT* offen = karten->Bei_Spieler(s.Alleinspieler);
    for (short i = 1; i <= offen->Karten(); ++i) s.Offenes_Blatt.Add(offen->Get(i));
  }
  for (int p = 0; p < 3; ++p)
    for (int f = 0; f < 6; ++f) s.Frei[p][f] = frei->Frei_Flags[p][f];
  return s;
}

// Returns a place in the hand, not a card. The logic's choice also stands after an abort, with one
// card left, or when nothing was rated.
short STICHPROBEN_PLAYER::Karte_Auswaehlen() {
  // The logic's card breaks ties, so that a game already won or lost in
  // every sample is still played sensibly.
  const short logik_platz = COMPI_PLAYER::Karte_Auswaehlen();
  if (Oberflaeche().Abbruch()) return logik_platz;
  const POSITION pos = Position();
  const EINBLATT* hand = WELOTISCH::Get_Single()->Spielkarten()->Bei_Spieler(pos);
  const KARTE logik_karte = hand->Get(logik_platz);
  // A hand in trick play has at most ten cards; Karten_Bewerten is not told the array size.
  KARTE karten[10];
  short werte[10];
  const STICHPROBEN_SICHT sicht = Stichproben_Sicht(pos, Farbfrei_Info());
  const short n = sicht.Blatt.Karten() == 1 ? 0 : Bewertung_.Karten_Bewerten(sicht, Stichproben, karten, werte);
  if (n < 1) return logik_platz;
  short beste = 0;
  for (short i = 0; i < n; ++i) {
    // The strict test keeps the first of equal values, the next line lets the logic's card take a
    // tie. With 12, 15, 15 and the logic's card third, beste goes from 0 to 1 to 2.
    if (werte[i] > werte[beste]) beste = i;
    if (karten[i] == logik_karte && werte[i] >= werte[beste]) beste = i;
  }
  return hand->Pos(karten[beste]);
}

STICHPROBEN_SPIEL* STICHPROBEN_PLAYER::Spielwahl() {
  if (!Spielwahl_) Spielwahl_ = std::make_unique<STICHPROBEN_SPIEL>();
  return Spielwahl_.get();
}

void STICHPROBEN_PLAYER::Reizwerte_Vorschlag_ermitteln() {
  // Runs first so that its proposal stands for whatever is not overwritten below, and as a whole
  // when the sampling returns a negative value.
  COMPI_PLAYER::Reizwerte_Vorschlag_ermitteln();
  if (!Alles_Durch_Stichproben) return;
  SPIEL_SICHT sicht;
  sicht.Ich = Position();
  const EINBLATT* hand = Kartenblatt();
  for (short i = 1; i <= hand->Karten(); ++i) sicht.Blatt.Add(hand->Get(i));
  SPIEL_SCHAETZUNG wahl;
  short grenze = 0;
  if (Spielwahl()->Spiel_Waehlen(sicht, Stichproben, &wahl, &grenze) < 0) return;
  Vorschlag.Reizwert = grenze;
  if (grenze == 0) return;
  Vorschlag.Trumpf = wahl.Trumpf;
  Vorschlag.Spieltyp = wahl.Hand ? SPIELART::Hand : SPIELART::Normal;
  Vorschlag.Gewinnstufe = SPIELART::Einfach;
}

void STICHPROBEN_PLAYER::Weloaufnahme() {
  if (!Alles_Durch_Stichproben) {
    COMPI_PLAYER::Weloaufnahme();
    return;
  }
  WELOTISCH* tisch = WELOTISCH::Get_Single();
  const POSITION pos = Position();
  // Must come before the hand is read, since it brings the ten cards to twelve.
  tisch->Ablauf_Weloaufnahme();
  SPIELKARTEN* karten = tisch->Do_Spielkarten();
  ARRAY_OF_KARTE zwoelf;
  const EINBLATT* hand = karten->Bei_Spieler(pos);
  for (short i = 1; i <= hand->Karten(); ++i) zwoelf.Add(hand->Get(i));
  SPIEL_SCHAETZUNG wahl;
  WELO druecken;
  // Twelve distinct cards cannot be refused; if they were, the rule lays away.
  const int gewaehlt =
      Spielwahl()->Druecken_Waehlen(pos, zwoelf, tisch->Spielstruct()->Reizwert, Stichproben, &wahl, &druecken) == 1;
  if (!gewaehlt) wahl.Trumpf = Vorschlag.Trumpf;
  for (int i = 0; i < 2; ++i) {
    // Fetched for each discard, so the rule proposes the second card from the eleven left.
    hand = karten->Bei_Spieler(pos);
    const KARTE k = gewaehlt ? druecken.Karte[i] : Druecken_Vorschlag(hand, wahl.Trumpf);
    karten->Druecken_Karte_Weglegen(pos, Druecken_Karte_Pruefen(hand, k));
  }
  karten->Druecken_Fertig();
  // Vorschlag is brought in line with the game declared, which may differ from the one proposed
  // while bidding.
  Vorschlag.Trumpf = wahl.Trumpf;
  Vorschlag.Spieltyp = SPIELART::Normal;
  tisch->Ablauf_Gewaehlt(Vorschlag.Trumpf, Vorschlag.Spieltyp, SPIELART::Einfach);
  Oberflaeche().Redraw(Ansicht_Hauptfenster);
}
