/*
 * Leads the human seat through bidding, widow, discard, declaration and card choice by waiting on
 * the mouse, keys and dialogs. Spielwahl_Einfach and Spielwahl_Hand turn button numbers into
 * games, and Spielwahl_Wert prices them for both the dialog rows and the check against the bid.
 * Mouse input passes through the shared Maus record, which is set up before each Mausmenu call and
 * read after it. Each wait can end with the game being left, so Abgebrochen() is tested before any
 * result is used. In a free game with suggestions, Vorschlag also drives the raised card and the
 * hints.
 */
#include "flow/human_player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "flow/compi_player.h"
#include "flow/einfacher_player.h"
#include "flow/oberflaeche.h"
#include "flow/reizen.h"
#include "flow/spielablauf.h"
#include "flow/spielhilfen.h"
#include "flow/spielmodus.h"
#include "flow/welotisch.h"
#include "logic/druecken.h"
#include "ovalis/assertion.h"
#include "ovalis/zufall.h"
#include "presentation/texte.h"

namespace {

constexpr const char* Text_Trumpf_Bedienen = "Wenn Trumpf ge-|fordert wird,|mu@st du bedienen !";
constexpr const char* Text_Farbe_Bedienen = "Wenn Farbe ge-|fordert wird,|mu@st du bedienen !";
constexpr const char* Text_Bekennen = "Du mu@st bekennen!";

// Rows of the table in units: the trick with the widow places, the hand.
constexpr short Stichzeile = L_Mi / 2;
constexpr short Handzeile = L_Un / 2;
// Left edges of the two widow places; Druecken_Antwort treats each as 48 wide and 64 high.
constexpr short Welo_X[2] = {104, 160};
constexpr short Knopf_X = 130;

OBERFLAECHE& O() { return Oberflaeche(); }
WELOTISCH* Tisch() { return WELOTISCH::Get_Single(); }
int Abgebrochen() { return O().Abbruch(); }

bool Mit_Vorschlaegen() {
  return Spielmodus().Is_Freies_Spiel() && Spielmodus().Freies_Spiel()->Spielvorschlag();
}

// Left edge of card i in the hand: card 1 stands at 4, card 2 at 28. The click handling inverts
// this with (x - 4) / 24 + 1.
short Karte_X(short i) { return static_cast<short>(24 * i - 20); }

// The widow place still empty, -1 when both hold a card.
int Freier_Platz(const WELO* welo) {
  if (welo->Karte[0] == KARTENOBJEKT::Keine_Karte) return 0;
  return welo->Karte[1] == KARTENOBJEKT::Keine_Karte ? 1 : -1;
}

// The highest value a choice can reach when the user accepts every raise.
short Hoechster_Wert(SPIELWAHL s, const EINBLATT* hand, const WELO* welo) {
  // Spielwahl_Wert leaves the factor alone for a null game, so it needs a start value.
  short faktor = 0;
  const short wert = Spielwahl_Wert(s, hand, welo, &faktor);
  // These games cannot be raised, just as Schn_Schw_Kalk refuses them, so their plain value is
  // already the highest.
  if (s.Trumpf == SPIELART::Null || s.Trumpf == SPIELART::Grand_Ouvert || s.Typ >= SPIELART::Schneider_Angesagt)
    return wert;
  const short grund = SPIELART(s.Trumpf, s.Typ, SPIELART::Einfach).Grundwert();
  // Schneider and schwarz add one multiplier each: a base of 10 with factor 2 is worth 20 and can
  // be raised to 40.
  return static_cast<short>(grund * (faktor + 2));
}

// Whether any game of the dialog can reach the bid; when none can, the user
// may declare what he likes and loses it as overbid.
bool Erreichbar_Einfach(const EINBLATT* hand, const WELO* welo, short reizwert) {
  // Covers all seven buttons, the two null games 66 and 67 included.
  for (short w = 61; w <= 67; ++w)
    if (Hoechster_Wert(Spielwahl_Einfach(w), hand, welo) >= reizwert) return true;
  return false;
}

bool Erreichbar_Hand(const EINBLATT* hand, short reizwert) {
  // Tries each game with each of the four levels; the null widow makes the value count the ten
  // hand cards alone.
  for (short w = 61; w <= 66; ++w)
    for (short s = 67; s <= 70; ++s)
      if (Hoechster_Wert(Spielwahl_Hand(w, s), hand, nullptr) >= reizwert) return true;
  return false;
}

void Spiel_Zeile(char* ziel, short m) {
  // A positive m counts matadors held and a negative one those missing: 2 gives "Mit 2, Spiel 3,"
  // and -1 gives "Ohne 1, Spiel 2,". The size 41 matches the rows of the callers.
  if (m > 0) std::snprintf(ziel, 41, "Mit %d, Spiel %d,", m, m + 1);
  else std::snprintf(ziel, 41, "Ohne %d, Spiel %d,", -m, 1 - m);
}

const char* Stufen_Wort(SPIELWAHL s) {
  // Without the new rules, an open grand is worded as announced schwarz.
  if (s.Trumpf == SPIELART::Grand_Ouvert && !Modell_Einstellungen().Neue_Spielregeln) return "Schwarz angesagt";
  switch (s.Typ) {
    case SPIELART::Hand: return Text_Element_Hand();
    case SPIELART::Schneider_Angesagt: return "Schneider angesagt";
    case SPIELART::Schwarz_Angesagt: return "Schwarz angesagt";
    case SPIELART::Offen_Hand: return Text_Element_ouvert();
    default: return "";
  }
}

// Draws the bidding area from the present state of Reiz. Reizen calls it once with the question
// set and once after clearing it, which removes the button again.
void Bid_Zeichnen() {
  O().Update(1);
  O().Graph_Spieler_Empty();
  Draw_Reiz();
  O().Update(0);
}

}  // namespace

// --- the declaration's arithmetic --------------------------------------------------------

SPIELWAHL Spielwahl_Einfach(short wahl) {
  // Buttons 61 to 65 become the trumps 1 to 5, so 61 is Kreuz and 65 Grand.
  if (wahl >= 61 && wahl <= 65) return {static_cast<SPIELART::TRUMPF>(wahl - 60), SPIELART::Normal};
  if (wahl == 66) return {SPIELART::Null, SPIELART::Normal};
  // An unknown number is reported and then treated like 67, the open null.
  if (wahl != 67) Assertion_Failed();
  return {SPIELART::Null, SPIELART::Offen};
}

// Combines a game button with a level button. Numbers outside their range are reported and clamped
// to the nearest valid one, so the table index stays between 0 and 3.
SPIELWAHL Spielwahl_Hand(short wahl, short stufe) {
  if (wahl < 61 || wahl > 66 || stufe < 67 || stufe > 70) Assertion_Failed();
  static const SPIELART::SPIEL_TYP typen[4] = {SPIELART::Hand, SPIELART::Schneider_Angesagt,
                                              SPIELART::Schwarz_Angesagt, SPIELART::Offen_Hand};
  SPIELWAHL s = {wahl == 66 ? SPIELART::Null : static_cast<SPIELART::TRUMPF>(std::clamp<short>(wahl, 61, 65) - 60),
                 typen[std::clamp<short>(stufe, 67, 70) - 67]};
  // An open grand has a trump value of its own.
  if (s.Trumpf == SPIELART::Grand && s.Typ == SPIELART::Offen_Hand) s.Trumpf = SPIELART::Grand_Ouvert;
  // Null knows no announced schneider or schwarz, so game 66 with level 68 becomes a plain null
  // from the hand.
  if (s.Trumpf == SPIELART::Null && s.Typ != SPIELART::Offen_Hand) s.Typ = SPIELART::Hand;
  return s;
}

// Prices a choice at its lowest win level. With a widow the matadors are counted over hand and
// widow together, and without one over the hand alone. The factor is optional and is not written
// for a null game, so callers set it to 0 beforehand.
short Spielwahl_Wert(SPIELWAHL s, const EINBLATT* hand, const WELO* welo, short* faktor) {
  const SPIELART art(s.Trumpf, s.Typ, SPIELART::Einfach);
  if (s.Trumpf == SPIELART::Null) return art.Spielwert(0);
  short m = 0;
  if (Ist_Grand(s.Trumpf))
    m = welo ? hand->SpitzenMitWelo_Buben(welo) : hand->Spitzen_Buben();
  else
    m = welo ? hand->SpitzenMitWelo_Farbspiel(welo, static_cast<FARBE>(s.Trumpf))
             : hand->Spitzen_Farbspiel(static_cast<FARBE>(s.Trumpf));
  // The sign of m tells held from missing matadors and must not reduce the factor: -2 counts as 2.
  if (faktor) *faktor = static_cast<short>(std::abs(m) + art.Spielstufe());
  return art.Spielwert(m);
}

void Spielwert_Zeilen_Einfach(const EINBLATT* hand, const WELO* welo, short wahl, char zeilen[3][41]) {
  const SPIELWAHL s = Spielwahl_Einfach(wahl);
  const SPIELART art(s.Trumpf, s.Typ, SPIELART::Einfach);
  const short wert = Spielwahl_Wert(s, hand, welo);
  if (s.Trumpf == SPIELART::Null) {
    // A null game has no matadors, so the first row is left as an empty string.
    zeilen[0][0] = 0;
    std::snprintf(zeilen[1], 41, "%s %s", art.Trumpf_Text(), s.Typ == SPIELART::Offen ? Text_Element_ouvert() : "");
  } else {
    const short m = s.Trumpf == SPIELART::Grand ? hand->SpitzenMitWelo_Buben(welo)
                                                : hand->SpitzenMitWelo_Farbspiel(welo, static_cast<FARBE>(s.Trumpf));
    Spiel_Zeile(zeilen[0], m);
    std::snprintf(zeilen[1], 41, "mal %s (%d)", art.Trumpf_Text(), art.Grundwert());
  }
  std::snprintf(zeilen[2], 41, "ergibt %d.", wert);
}

void Spielwert_Zeilen_Hand(const EINBLATT* hand, short wahl, short stufe, char zeilen[4][41]) {
  const SPIELWAHL s = Spielwahl_Hand(wahl, stufe);
  const SPIELART art(s.Trumpf, s.Typ, SPIELART::Einfach);
  short faktor = 0;
  const short wert = Spielwahl_Wert(s, hand, nullptr, &faktor);
  if (s.Trumpf == SPIELART::Null) {
    // Matadors and multipliers do not apply to null, so both rows become empty strings.
    zeilen[0][0] = zeilen[1][0] = 0;
    std::snprintf(zeilen[2], 41, "%s %s", art.Trumpf_Text(), s.Typ == SPIELART::Offen_Hand ? "hand ouvert" : "hand");
  } else {
    const short m = Ist_Farbspiel(s.Trumpf) ? hand->Spitzen_Farbspiel(static_cast<FARBE>(s.Trumpf))
                                               : hand->Spitzen_Buben();
    Spiel_Zeile(zeilen[0], m);
    std::snprintf(zeilen[1], 41, "%s %d", Stufen_Wort(s), faktor);
    std::snprintf(zeilen[2], 41, "mal %s (%d)", art.Trumpf_Text(), art.Grundwert());
  }
  std::snprintf(zeilen[3], 41, "ergibt %d.", wert);
}

// --- bidding ------------------------------------------------------------------------------

void HUMAN_PLAYER::Reizen(int sagen, short n) {
  // Static because Reiz.Text keeps a pointer to it beyond this block, and beyond the call when the
  // game is left while waiting.
  static char knopf[16];
  if (sagen) {
    std::snprintf(knopf, sizeof knopf, " %3d ", Reiw(static_cast<short>(n + 1)));
    Reiz.Text = knopf;
    Reiz.Wert = Reiw(static_cast<short>(n + 1));
    Reiz.Modus = 2;
  } else {
    Reiz.Text = Text_Button_Ja();
    Reiz.Wert = Reiw(n);
    Reiz.Modus = 1;
  }
  Bid_Zeichnen();
  // Clears an earlier answer, which would otherwise end the loop before the user is asked.
  Reiz.Reiz_Ergebnis = 0;
  // Only 1 for yes and 2 for no end the question; any other input asks again.
  while (Reiz.Reiz_Ergebnis != 1 && Reiz.Reiz_Ergebnis != 2) {
    Maus.Modus = Maus_Reizen;
    Maus.Rahmen_X = 66, Maus.Rahmen_Y = 16, Maus.Rahmen_B = 46, Maus.Rahmen_H = 22;
    Maus.Maus_Position = Position();
    Mausmenu(&Maus);
    // Leaves Zugesagt as it was, because no answer was given.
    if (Abgebrochen()) return;
  }
  Zugesagt = Reiz.Reiz_Ergebnis == 1;
  Reiz.Reiz_Ergebnis = 0;
  Reiz.Text = nullptr;
  Reiz.Modus = 0;
  Bid_Zeichnen();
}

void HUMAN_PLAYER::Reizwerte_Vorschlag_ermitteln() {
  // Uses the same rating as the computer seats, so the hints follow their judgement.
  Vorschlag_Berechnen(Position(), Kartenblatt(), &Vorschlag, Spielwertungen);
}

void HUMAN_PLAYER::Nachbewertung_Ermitteln() {
  Nachbewertung_Berechnen(Position(), Kartenblatt(), Tisch()->Spielstruct()->Reizwert, &Vorschlag, Spielwertungen);
}

// --- hand or widow -------------------------------------------------------------------------

void HUMAN_PLAYER::Spiel_Aufnehmen() {
  if (O().Dialog_Handspiel() == Handspiel_Hand) Handspiel();
  else Weloaufnahme();
}

void HUMAN_PLAYER::Vorschlag_Anheben() {
  if (!Mit_Vorschlaegen()) return;
  const EINBLATT* hand = Kartenblatt();
  // Raises the card that the discard logic would lay away for the suggested trump. The trump must
  // therefore come from a rating of the present hand.
  O().Change_Select_Anzeigen(Position(), hand->Pos(Druecken_Vorschlag(hand, Vorschlag.Trumpf)));
}

void HUMAN_PLAYER::Weloaufnahme() {
  if (Oberflaeche().Einstellung(Einstellung_Ablaufhinweise)) {
    O().Do_Welo_Zeigen();
    // The widow has not been taken up yet at this point, so the table is left unchanged.
    if (Abgebrochen()) return;
  }
  Tisch()->Ablauf_Weloaufnahme();
  O().Redraw(Ansicht_Hauptfenster);
  O().Redraw(Ansicht_Blatt);
  // Runs even without suggestions on show, so that Vorschlag fits the twelve cards if the user
  // asks for help later.
  Nachbewertung_Ermitteln();
  if (Mit_Vorschlaegen()) {
    Nachbewertung_Darstellen();
    Vorschlag_Anheben();
  }
  if (O().Einstellung(Einstellung_Ablaufhinweise)) {
    O().Kommentar(Text_Sprechblase_Du_must_druecken(), 1, Hinterhand);
    O().Tonausgabe("druecken.__0", 0, 1);
    O().Event_Timer(static_cast<short>(O().Time() + 750));
    O().Kommentend();
    if (Abgebrochen()) return;
  }
  Druecken();
  // Leaving here skips Druecken_Fertig and the declaration.
  if (Abgebrochen()) return;
  SPIELKARTEN* karten = Tisch()->Do_Spielkarten();
  const WELO* welo = karten->Der_Welo();
  // Druecken returned normally, so both places hold a card; they are traced away before the
  // discard is closed.
  for (int p = 0; p < 2; ++p) O().Trace_Bitmap(welo->Karte[p], Welo_X[p], Stichzeile, 4, Stichzeile, 5, 5);
  karten->Druecken_Fertig();
  O().Redraw(Ansicht_Hauptfenster);
  // From here the discard is done but no game is declared; Ablauf_Gewaehlt follows from
  // Spielwahl_Nach_Druecken.
  Tisch()->Change_Ablaufstatus(Gedrueckt);
  O().Update(1);
  O().Draw_Spieler();
  O().Graph_Clsmitte();
  O().Graph_Clscenterbutton();
  O().Update(0);
  Spielwahl_Nach_Druecken();
}

// The discard loop: cards go into the widow and back until it is confirmed.
void HUMAN_PLAYER::Druecken() {
  const POSITION eigen = Position();
  const EINBLATT* hand = Kartenblatt();
  const WELO* welo = Tisch()->Spielkarten()->Der_Welo();
  for (;;) {
    // Dragging is offered only while a widow place is empty.
    Maus.Modus = static_cast<short>(Maus_Wegdruecken | (Freier_Platz(welo) >= 0 ? Maus_Ziehen_Spielt : 0));
    Maus.Maus_Position = eigen;
    Maus.Maus_Karte = KARTENOBJEKT::Keine_Karte;
    Mausmenu(&Maus);
    if (Abgebrochen()) return;
    const short n = hand->Karten();
    // With a key press that names no card, all three stay 0, so neither the hand nor the widow
    // responds and just the Return key can have an effect.
    short x = 0, y = 0, i = 0;
    if (Maus.Maus_Karte != KARTENOBJEKT::Keine_Karte) {
      i = hand->Pos(Maus.Maus_Karte);
      // A card reported directly has no useful click point. This one lies inside the hand area
      // tested by Druecken_Antwort, so the card is laid away like a clicked one.
      x = 120, y = 170;
    } else if (Maus.Taste == 0) {
      x = Maus.Klick_X, y = Maus.Klick_Y;
      // Cards are 24 apart, so x = 30 gives 26 / 24 + 1 = 2. The minimum keeps clicks on the wider
      // last card at place n.
      i = static_cast<short>(std::min((x - 4) / 24 + 1, static_cast<int>(n)));
    }
    if (Druecken_Antwort(x, y, i, Maus.Taste == 0)) return;
  }
}

// One answer of the discard loop; 1 when the discard is confirmed.
int HUMAN_PLAYER::Druecken_Antwort(short x, short y, short i, int klick) {
  const POSITION eigen = Position();
  SPIELKARTEN* karten = Tisch()->Do_Spielkarten();
  const EINBLATT* hand = karten->Bei_Spieler(eigen);
  const WELO* welo = karten->Der_Welo();
  // Taken before any card moves, because the animation needs the place that was empty; afterwards
  // Freier_Platz would name the next one or -1.
  const int frei = Freier_Platz(welo);
  // A click on the hand does nothing when both places are full, which limits the discard to two
  // cards.
  if (y > 135 && y < 200 && x > 4 && i >= 1 && i <= hand->Karten() && frei >= 0) {
    const KARTE karte = hand->Get(i);
    karten->Druecken_Karte_Weglegen(eigen, karte);
    O().Trace_Bitmap(karte, Karte_X(i), Handzeile, Welo_X[frei], Stichzeile, 5, 5);
    O().Drsk_Anzeigen(eigen);
    // A new suggestion is raised only while another card has to go.
    if (Freier_Platz(welo) >= 0) Vorschlag_Anheben();
  }
  for (int p = 0; p < 2; ++p) {
    const KARTE karte = welo->Karte[p];
    // Taking a card back needs a real mouse click inside an occupied widow place.
    if (!klick || karte == KARTENOBJEKT::Keine_Karte || x <= Welo_X[p] || x >= Welo_X[p] + 48 || y <= Stichzeile ||
        y >= Stichzeile + 64)
      continue;
    O().Trace_Bitmap(karte, Welo_X[p], Stichzeile, Karte_X(hand->Karten()), Handzeile, 5, 5);
    karten->Druecken_Karte_Aufnehmen(eigen, karte);
    O().Drsk_Anzeigen(eigen);
    // The hand has grown again, so the suggestion is worked out afresh.
    Vorschlag_Anheben();
  }
  // The discard cannot be confirmed until both places are filled.
  if (Freier_Platz(welo) >= 0) return 0;
  if (Maus.Taste == Taste_Return) {
    // Place 0 stands for no card and takes back the raised one.
    O().Change_Select_Anzeigen(eigen, 0);
    O().Hndl_Button_Return(Knopf_X, Handzeile - 12, Text_Button_Druecken());
    return 1;
  }
  // The click must hit the button area first; Hndl_Button then decides whether it counts as
  // confirmed.
  return klick && x > 130 && x < 190 && y > Handzeile - 12 && y < Handzeile - 2 &&
         O().Hndl_Button(Knopf_X, Handzeile - 12, Text_Button_Druecken());
}

void HUMAN_PLAYER::Spielwahl_Nach_Druecken() {
  const EINBLATT* hand = Kartenblatt();
  const WELO* welo = Tisch()->Spielkarten()->Der_Welo();
  const short reizwert = Tisch()->Spielstruct()->Reizwert;
  // Worked out once, since neither hand nor widow changes during the dialog.
  const bool erreichbar = Erreichbar_Einfach(hand, welo, reizwert);
  // Kept outside the loop, so the dialog comes back with the last choice when a game was refused.
  short wahl = 61;
  for (;;) {
    Dialog_Spiel_Einfach(hand, welo, &wahl);
    if (Abgebrochen()) return;
    const SPIELWAHL s = Spielwahl_Einfach(wahl);
    SPIELART::GEWINN_STUFE stufe = SPIELART::Einfach;
    short faktor = 0;
    const short wert = Spielwahl_Wert(s, hand, welo, &faktor);
    const short grund = SPIELART(s.Trumpf, s.Typ, stufe).Grundwert();
    // The choice stands when it reaches the bid, when no game could, or when the user agrees to
    // aim higher. With a bid of 40, a base of 10 and factor 3, the value 30 falls short, but
    // schneider lifts it to 40. Otherwise the dialog opens again.
    if (wert >= reizwert || !erreichbar ||
        (s.Trumpf != SPIELART::Null && Schn_Schw_Kalk(s.Trumpf, s.Typ, &stufe, faktor, grund))) {
      // The level is still Einfach unless Schn_Schw_Kalk succeeded, as it writes the level only
      // then.
      Tisch()->Ablauf_Gewaehlt(s.Trumpf, s.Typ, stufe);
      return;
    }
  }
}

void HUMAN_PLAYER::Handspiel() {
  Tisch()->Ablauf_Handspiel();
  // A hand game has no discard, so the status moves on directly.
  Tisch()->Change_Ablaufstatus(Gedrueckt);
  O().Clsmitte();
  O().Redraw(Ansicht_Hauptfenster);
  const EINBLATT* hand = Kartenblatt();
  const short reizwert = Tisch()->Spielstruct()->Reizwert;
  // Hand levels add further values, so the check runs over all pairs of game and level.
  const bool erreichbar = Erreichbar_Hand(hand, reizwert);
  short wahl = 61, stufe_knopf = 67;
  for (;;) {
    Dialog_Spiel_Hand(hand, &wahl, &stufe_knopf);
    if (Abgebrochen()) return;
    const SPIELWAHL s = Spielwahl_Hand(wahl, stufe_knopf);
    SPIELART::GEWINN_STUFE stufe = SPIELART::Einfach;
    short faktor = 0;
    const short wert = Spielwahl_Wert(s, hand, nullptr, &faktor);
    const short grund = SPIELART(s.Trumpf, s.Typ, stufe).Grundwert();
    // Same rule as after the discard, with matadors counted without the widow.
    if (wert >= reizwert || !erreichbar ||
        (s.Trumpf != SPIELART::Null && Schn_Schw_Kalk(s.Trumpf, s.Typ, &stufe, faktor, grund))) {
      Tisch()->Ablauf_Gewaehlt(s.Trumpf, s.Typ, stufe);
      return;
    }
  }
}

// Repeats the dialog while the user presses the suggestion button and returns any other result.
// Suggestions need a free game, so the user is first asked about switching to one.
short HUMAN_PLAYER::Dialog_Spiel_Einfach(const EINBLATT* hand, const WELO* welo, short* wahl) {
  for (;;) {
    const short r = O().Dialog_Einfache_Spiele(hand, welo, wahl);
    if (r != Spielwahl_Vorschlag) return r;
    Spielmodus().Frage_Freies_Spiel_Wechseln();
    // Without the switch there is nothing to suggest, and the dialog simply opens again.
    if (!Spielmodus().Is_Freies_Spiel()) continue;
    Nachbewertung_Ermitteln();
    Nachbewertung_Darstellen();
  }
}

// Works like Dialog_Spiel_Einfach, but keeps the level button as well as the game button between
// rounds.
short HUMAN_PLAYER::Dialog_Spiel_Hand(const EINBLATT* hand, short* wahl, short* stufe) {
  for (;;) {
    const short r = O().Dialog_Handspiele(hand, wahl, stufe);
    if (r != Spielwahl_Vorschlag) return r;
    Spielmodus().Frage_Freies_Spiel_Wechseln();
    if (!Spielmodus().Is_Freies_Spiel()) continue;
    Nachbewertung_Ermitteln();
    Nachbewertung_Darstellen();
  }
}

int HUMAN_PLAYER::Schn_Schw_Kalk(SPIELART::TRUMPF t, SPIELART::SPIEL_TYP y, SPIELART::GEWINN_STUFE* stufe, short m,
                                 short g) {
  // Announced schneider is not raised to schwarz; announced schwarz and open games cannot be raised.
  if (y >= SPIELART::Schneider_Angesagt || t == SPIELART::Grand_Ouvert || t == SPIELART::Null) return 0;
  // Here m is the number of multipliers and g the base value, so m * g is the value compared with
  // the bid.
  const short reizwert = Tisch()->Spielstruct()->Reizwert;
  SPIELART::GEWINN_STUFE s = SPIELART::Einfach;
  int ok = O().Dialog_Ueberreizt("SCHNEIDER") == Ueberreizt_OK;
  if (ok) s = SPIELART::Schneider, ++m;
  // Schwarz is asked for only when schneider falls short. With g = 10 and m = 2, a bid of 30 is
  // met by 3 * 10, while a bid of 40 needs the second step to 4 * 10.
  if (ok && m * g < reizwert) {
    ok = O().Dialog_Ueberreizt(" SCHWARZ ") == Ueberreizt_OK;
    if (ok) s = SPIELART::Schwarz, ++m;
  }
  // Declining either question drops the whole raise, and the caller's level stays untouched.
  if (!ok) return 0;
  // Even schwarz may be too little; the user is told so and has to choose another game.
  if (m * g < reizwert) {
    O().Dialog_Spielwahl_Geht_Nicht();
    return 0;
  }
  *stufe = s;
  return 1;
}

// --- the card -----------------------------------------------------------------------------

int HUMAN_PLAYER::Do_Kartauswahl(short* i) {
  // Waits for one card choice. It returns 1 when the mouse menu named a card of this hand and 0
  // when the place was worked out from the click point; in the second case the place is kept
  // between 1 and n. The caller checks whether the card is legal.
  const WELOTISCH* tisch = Tisch();
  const STAPEL* stapel = tisch->Spielkarten()->Der_Stapel();
  const SPIELSTRUCT* spiel = tisch->Spielstruct();
  const EINBLATT* hand = Kartenblatt();
  const short n = hand->Karten();
  short modus = Maus_Karte_Waehlen;
  if (stapel->Karten(Alleinspieler) + stapel->Karten(Gegenspieler) > 2) modus |= Maus_Stapel_Zeigt_Stich;
  const bool offen = spiel->Spieltyp == SPIELART::Offen || spiel->Spieltyp == SPIELART::Offen_Hand;
  // The extra mode applies when the game is open and a computer seat is the declarer.
  if (offen && tisch->Player(tisch->Allein())->Typ() == Typ_Computer) modus |= Maus_Kartenwahl;
  Maus.Modus = modus;
  Maus.Maus_Position = Position();
  Maus.Rahmen_X = 4, Maus.Rahmen_Y = Handzeile;
  // The frame grows with the hand: ten cards give a width of 24 * 11 - 4 = 260.
  Maus.Rahmen_B = static_cast<short>(24 * (n + 1) - 4), Maus.Rahmen_H = 64;
  Maus.Maus_Karte = KARTENOBJEKT::Keine_Karte;
  Mausmenu(&Maus);
  // The place is not written here, so the caller must test for leaving before using it.
  if (Abgebrochen()) return 0;
  // A card of another hand does not count and falls through to the click point.
  if (Maus.Maus_Karte != KARTENOBJEKT::Keine_Karte && hand->inBlatt(Maus.Maus_Karte)) {
    *i = hand->Pos(Maus.Maus_Karte);
    return 1;
  }
  *i = static_cast<short>(std::max(1, std::min((Maus.Klick_X - 4) / 24 + 1, static_cast<int>(n))));
  return 0;
}

short HUMAN_PLAYER::Karte_Auswaehlen() {
  Farbfrei_Aktualisieren();
  const EINBLATT* hand = Kartenblatt();
  O().Update(1);
  O().Graph_Anzeigen(hand);
  O().Update(0);
  // With the cards laid open the seat plays its first legal card by itself after the timer, or 0
  // when the timer reports the end.
  if (Spieler_Aufgedeckt) {
    const short i = hand->Pos(Legale_Karten(Position()).Get(1));
    return O().Event_Timer(500) ? i : 0;
  }
  Kartenvorschlag_Zeigen();
  short i = 1;
  for (;;) {
    const int gezogen = Do_Kartauswahl(&i);
    if (Abgebrochen()) return 0;
    const ARRAY_OF_KARTE legal = Legale_Karten(Position());
    // Asked again because the cards may have been laid open during the wait; the user's pick is
    // then dropped.
    if (Spieler_Aufgedeckt) return hand->Pos(legal.Get(1));
    if (legal.Contains(hand->Get(i))) return i;
    const SPIELART::TRUMPF t = Tisch()->Spielstruct()->Trumpf;
    const KARTE led = Tisch()->Spielkarten()->Der_Stich()->Zug(STICH::Anspiel);
    // The trump wording is limited to suit games, so a jack led in a grand gets the wording for a
    // suit.
    const bool trumpf = Ist_Farbspiel(t) && Ist_Trumpfkarte(led, t);
    // A coin picks between the fitting explanation and the short general one.
    const char* text = Random_Get(2) == 1 ? (trumpf ? Text_Trumpf_Bedienen : Text_Farbe_Bedienen) : Text_Bekennen;
    O().Kommentar(text, 1, Hinterhand);
    O().Tonausgabe("bedienen.__0", 0, 1);
    O().Event_Timer(1500);
    O().Kommentend();
    if (Abgebrochen()) return 0;
    // After a dragged card the hand is drawn again, and the suggestion with it, before the next
    // try.
    if (gezogen) {
      O().Anzeigen(hand);
      if (Mit_Vorschlaegen()) Vorschlagsknopf_Zeigen();
    }
  }
}

// In a free game with suggestions the suggested card stands raised when the
// user is asked, and its suggestion stays on show under the raised hand.
void HUMAN_PLAYER::Kartenvorschlag_Zeigen() {
  if (!Mit_Vorschlaegen()) return;
  O().Update(1);
  // The call draws the suggestion and also returns the suggested card, which is then raised.
  const KARTE vorschlag = Vorschlagbutton(Position());
  O().Update(0);
  O().Change_Select_Anzeigen(Position(), Kartenblatt()->Pos(vorschlag));
  Vorschlagsknopf_Zeigen();
}

void HUMAN_PLAYER::Vorschlagsknopf_Zeigen() {
  O().Update(1);
  // Here just the drawing is wanted, so the returned card is ignored.
  Vorschlagbutton(Position());
  O().Update(0);
}
