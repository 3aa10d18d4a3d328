/*
 * Offers two aids during play: a second look at the last trick, and a suggested card with an
 * optional table of ratings for the hand. Letzter_Stich interrupts a wait for the mouse, so it
 * saves the global mouse state, hides the trick in its pile while it is displayed, and afterwards
 * restores pile, table and mouse. Vorschlagbutton runs the playing logic for the seat whose turn
 * it is and, if Tabell_Train is set, turns the resulting ratings into short texts for the screen.
 */
#include "flow/spielhilfen.h"

#include <algorithm>
#include <cstdio>

#include "flow/logik_ausspielen.h"
#include "flow/maus.h"
#include "flow/oberflaeche.h"
#include "flow/spielmodus.h"
#include "flow/welotisch.h"
#include "logic/ausspielen.h"
#include "presentation/texte.h"

// Emptied at the start of Letzter_Stich and filled only after its opening pause, so an abort in
// between leaves no old cards here.
KARTE LetzterStich[3] = {KARTENOBJEKT::Keine_Karte, KARTENOBJEKT::Keine_Karte, KARTENOBJEKT::Keine_Karte};
int Tabell_Train = 0;

namespace {

// The " Weiter " button under the last trick (units).
constexpr short Weiter_X = 130;
constexpr short Weiter_Y = L_Un / 2 - 12;

OBERFLAECHE& O() { return Oberflaeche(); }
WELOTISCH* Tisch() { return WELOTISCH::Get_Single(); }

struct UPDATE_PASS {
  UPDATE_PASS() { O().Update(1); }
  ~UPDATE_PASS() { O().Update(0); }
  UPDATE_PASS(const UPDATE_PASS&) = delete;
  UPDATE_PASS& operator=(const UPDATE_PASS&) = delete;
};

SPIELART::TRUMPF Trumpf() { return Tisch()->Spielstruct()->Trumpf; }

// Waits for a completed press of " Weiter " or Return; 0 on abort.
int Weiter_Abwarten() {
  for (;;) {
    // Set again on every pass, so a press that was not completed on the button simply leads to
    // another wait.
    Maus.Modus = static_cast<short>(Maus_Letzter_Stich | Maus_Return_Klick | Maus_Rahmen);
    Maus.Rahmen_X = Weiter_X, Maus.Rahmen_Y = Weiter_Y, Maus.Rahmen_B = 52, Maus.Rahmen_H = 10;
    O().Mausmenu(&Maus);
    if (O().Abbruch()) return 0;
    if (Maus.Taste == Taste_Return) {
      O().Hndl_Button_Return(Weiter_X, Weiter_Y, Text_Button_Weiter());
      return 1;
    }
    if (O().Hndl_Button(Weiter_X, Weiter_Y, Text_Button_Weiter())) return 1;
  }
}

// Redraws the unfinished trick in playing order: with seat 2 leading, the cards belong to seats 2,
// 0 and 1. Only cards already played are drawn.
void Stich_Wieder_Zeigen() {
  const STICH* stich = Tisch()->Spielkarten()->Der_Stich();
  const POSITION ausspieler = Tisch()->Ausspieler();
  UPDATE_PASS pass;
  O().Graph_Clsmitte();
  for (short k = 0; k < stich->KartenImStich(); ++k)
    O().Graph_Play_Karte(static_cast<POSITION>((k + ausspieler) % 3), stich->Zug(static_cast<STICH::SPOSITION>(k)));
  O().Graph_Clscenterbutton();
}

void Stapel_Malen(int punkte) {
  UPDATE_PASS pass;
  O().Graph_Stapelpaint(Tisch()->Spielkarten()->Der_Stapel(), punkte, 0, Trumpf());
}

// Pads small values to three characters so the columns line up: a filter rating of 7 gives " 7f",
// a plain 5 gives " +5", and a card without a rating gives blanks.
void Wertung_Text(const ZUGWERTUNG* zw, KARTE karte, char* ziel) {
  if (!zw->Contains(karte)) std::snprintf(ziel, sizeof KARTENWERTUNG::Text[0], "   ");
  else if (zw->has_Filter_Wertung(karte)) std::snprintf(ziel, sizeof KARTENWERTUNG::Text[0], "%2df", zw->Wertung(karte));
  else std::snprintf(ziel, sizeof KARTENWERTUNG::Text[0], "%+3d", zw->Wertung(karte));
}

}  // namespace

void Letzter_Stich() {
  STAPEL* stapel = Tisch()->Do_Spielkarten()->Intern_Stapel();
  if (stapel->Stiche() == 0) return;
  for (KARTE& k : LetzterStich) k = KARTENOBJEKT::Keine_Karte;
  // Taken before the mode is changed, so that the interrupted wait can later go on with its own
  // mode and frame.
  const MAUS unterbrochen = Maus;
  Maus.Modus = static_cast<short>(Maus.Modus | Maus_Letzter_Stich);

  O().Clsmitte();
  O().Kommentar("Der letzte Stich:", 1, Hinterhand);
  O().Tonausgabe("LETSTICH.__0", 0, 1);
  O().Event_Timer(750);
  O().Kommentend();
  // Leaves before the pile has been touched, so nothing needs to be undone here.
  if (O().Abbruch()) return;

  const PARTEI q = stapel->Stich(stapel->Stiche());
  const short n = stapel->Karten(q);
  // The last trick is the top three cards of the pile that won it: with n = 8 these are positions
  // 6, 7 and 8.
  for (short k = 0; k < 3; ++k) LetzterStich[k] = stapel->Get(q, static_cast<short>(n - 2 + k));
  {
    UPDATE_PASS pass;
    // With n at 3 the trick is the whole pile, and the last argument rises from 6 to 23.
    O().Graph_Leeren(static_cast<short>(8 + 256 * q), static_cast<short>(90 - n), 48, n == 3 ? 23 : 6);
  }
  // Has to be undone on both ways out below, or the pile would keep three hidden cards during
  // further play.
  stapel->Hide_Three(q, 1);
  {
    UPDATE_PASS pass;
    O().Graph_Stapelpaint(stapel, 0, 0, Trumpf());
    O().Draw_LStichUndButton();
  }
  if (!Weiter_Abwarten()) {
    // The game is being left: the piles are whole again, the request is dropped.
    stapel->Hide_Three(q, 0);
    return;
  }
  Stich_Wieder_Zeigen();
  stapel->Hide_Three(q, 0);
  Stapel_Malen(Spielmodus().Freies_Spiel()->Punktekonten());
  Maus = unterbrochen;
}

KARTE Vorschlagbutton(POSITION p) {
  PLAYER* dran = Tisch()->Player(Tisch()->Dran());
  // Stands in when the player keeps no ratings of his own, so the logic and the table below still
  // have an object to work with.
  ZUGWERTUNG ohne_eigene;
  ZUGWERTUNG* zw = dran->Zugwertung_Info() ? dran->Zugwertung_Info() : &ohne_eigene;
  // Must run before the table is built, which reads its ratings from the same zw.
  const KARTE vorschlag = Logik_Ausspielen(zw, dran->Farbfrei_Info(), 0);
  if (!Tabell_Train) return vorschlag;
  const EINBLATT* hand = Tisch()->Spielkarten()->Bei_Spieler(p);
  KARTENWERTUNG wertung;
  wertung.Karten = std::min(hand->Karten(), KARTENWERTUNG::Hoechstens);
  for (short i = 0; i < wertung.Karten; ++i) {
    // Positions in the hand count from 1, the rows of the table from 0.
    const KARTE karte = hand->Get(static_cast<short>(i + 1));
    Wertung_Text(zw, karte, wertung.Text[i]);
    // Compares ratings, not cards, so every card rated equal to the suggestion is marked; if the
    // suggestion has no rating, none is.
    wertung.Beste[i] = zw->Contains(karte) && zw->Contains(vorschlag) && zw->Wertung(karte) == zw->Wertung(vorschlag);
  }
  O().Graph_Kartenwertung(wertung);
  return vorschlag;
}
