/*
 * Runs the game dialogs through shared exchange areas. An opener stores the start values in
 * Dialogwert, Dialogptr, Dialogtext or the pointers below and calls Dialog. The handler then gets
 * art 1 to fill the controls and art 2 when a control is used, and returns 1 for what it has dealt
 * with. Choices travel back through Dialogwert, which the opener reads after Dialog has returned,
 * while the exit button comes back as Dialog's result. Because these areas are shared, a second
 * dialog opened from within a handler would overwrite the values of the first.
 */
#include "presentation/spiel_dialoge.h"

#include <cstdio>

#include "flow/human_player.h"
#include "model/spielart.h"
#include "ovalis/dialog.h"

namespace {

// What the open dialog shows; the handler protocol carries no context.
const ABRECHNUNG_TEXTE* abrechnung = nullptr;
// Borrowed from the caller and set only while dialog 5 or 6 is open.
const EINBLATT* spielhand = nullptr;
// Needed by dialog 5 alone; the value lines of a hand game are worked out without it.
const WELO* spielwelo = nullptr;

// The exit buttons and Escape.
bool Ist(short wert, long knopf) { return static_cast<unsigned short>(wert) == knopf; }
// DIALOG_ABBRECHEN is not among these three, so a handler that accepts it has to test for it as
// well.
bool Schliesst(short wert) { return Ist(wert, Knopf_1) || Ist(wert, Knopf_2) || Ist(wert, Knopf_3); }

// 65535 doesn't fit into the short a handler receives and arrives as -1. Ist turns -1 back into
// 65535 before comparing; a direct comparison would fail.
enum : long { K_Vorschlag_OK = 65535, K_Vorschlag_Erste = 141, K_Frei_Vorschlag = 21, K_Frei_Punkte = 22 };
// Control numbers count per dialog: 67 is the last game in dialog 5 but the first level in dialog
// 6. There the games end at 66, which is Null.
enum : long { K_Spiel_Erster = 61, K_Einfach_Letzter = 67, K_Hand_Letzter = 66, K_Null = 66 };
// In dialog 6 the levels 67 to 70 follow the games directly, and the two radio ranges must not
// overlap. The value lines start at 71.
enum : long { K_Hand = 67, K_Schneider = 68, K_Schwarz = 69, K_Offen = 70, K_Wert_Erste = 71, K_Ueberreizt_Stufe = 41 };

// Reads the game from the radio buttons, so one of them has to be selected before this is called.
void Einfach_Zeilen() {
  // Room for 40 characters and the terminating zero per line; the lines go to controls 71 to 73.
  char zeilen[3][41];
  Spielwert_Zeilen_Einfach(spielhand, spielwelo,
                           static_cast<short>(Dialog_Get_Radiobutton(0, K_Spiel_Erster, K_Einfach_Letzter)), zeilen);
  for (long i = 0; i < 3; ++i) Dialog_Put_Text(0, K_Wert_Erste + i, zeilen[i]);
}

// Null knows no announced schneider or schwarz: the level goes back to "Hand".
void Hand_Stufen_Pruefen() {
  const bool null = Dialog_Get_Radiobutton(0, K_Spiel_Erster, K_Hand_Letzter) == K_Null;
  if (null) {
    const long stufe = Dialog_Get_Radiobutton(0, K_Hand, K_Offen);
    // Only these two levels fall back: Null (66) with level 68 goes to 67, while Offen (70) stays
    // selected.
    if (stufe == K_Schneider || stufe == K_Schwarz) Dialog_Set_State(0, K_Hand, OB_GEWAEHLT);
  }
  Dialog_Set_State(0, K_Schneider, null ? OB_GESPERRT : OB_NORMAL);
  Dialog_Set_State(0, K_Schwarz, null ? OB_GESPERRT : OB_NORMAL);
}

// Has to run after Hand_Stufen_Pruefen, which may change the level read here; otherwise the lines
// could show values for a level that Null doesn't have.
void Hand_Zeilen() {
  char zeilen[4][41];
  Spielwert_Zeilen_Hand(spielhand, static_cast<short>(Dialog_Get_Radiobutton(0, K_Spiel_Erster, K_Hand_Letzter)),
                        static_cast<short>(Dialog_Get_Radiobutton(0, K_Hand, K_Offen)), zeilen);
  for (long i = 0; i < 4; ++i) Dialog_Put_Text(0, K_Wert_Erste + i, zeilen[i]);
}

// A result that is none of the dialog's buttons (it was closed otherwise) counts as `vorgabe`.
short Antwort(long ergebnis, short vorgabe, std::initializer_list<short> knoepfe) {
  // Compared as long, so a large result isn't cut down to a short that happens to match a button.
  for (short k : knoepfe)
    if (ergebnis == k) return k;
  return vorgabe;
}

}  // namespace

// --- the handlers ----------------------------------------------------------------------------

int Hndl_Abrechnung_Dial(short art, short wert) {
  if (art == 1) {
    // Without texts the dialog still opens, with its fields left as they are. The number c serves
    // both as the control and as the key for Feld.
    if (abrechnung != nullptr)
      for (short c = ABRECHNUNG_TEXTE::Erstes_Feld; c < ABRECHNUNG_TEXTE::Erstes_Feld + ABRECHNUNG_TEXTE::Felder; ++c)
        Dialog_Put_Text(0, c, abrechnung->Feld(c));
    return 1;
  }
  if (art == 2 && Schliesst(wert)) {
    Dialog_Exit();
    return 1;
  }
  return 0;
}

int Hndl_Vorschlag_Dial(short art, short wert) {
  if (art == 1) {
    // Slots 1 to 4 of Dialogtext go to controls 141 to 144, matching the offset used by
    // Dialog_Vorschlag_Zeigen.
    for (long i = 0; i < 4; ++i) Dialog_Put_Text(0, K_Vorschlag_Erste + i, Dialogtext[i + 1]);
    return 1;
  }
  if (art == 2 && (Ist(wert, K_Vorschlag_OK) || Ist(wert, DIALOG_ABBRECHEN))) {
    Dialog_Exit();
    return 1;
  }
  return 0;
}

int Hndl_Freies_spiel_Fenster_Dial(short art, short wert) {
  if (art == 1) {
    Dialog_Set_State(0, K_Frei_Vorschlag, Dialogwert[0] ? OB_GEWAEHLT : OB_NORMAL);
    Dialog_Set_State(0, K_Frei_Punkte, Dialogwert[1] ? OB_GEWAEHLT : OB_NORMAL);
    // Dialogwert[2] holds the control number itself, one of 61 to 63, not an index from 0.
    Dialog_Set_State(0, Dialogwert[2], OB_GEWAEHLT);
    return 1;
  }
  if (art != 2) return 0;
  // Knopf_2 and DIALOG_ABBRECHEN skip this step, so the start values stay in place. Reading must
  // come before Dialog_Exit, while the controls can still be asked.
  if (Ist(wert, Knopf_1) || Ist(wert, Knopf_3)) {
    Dialogwert[0] = Dialog_isChecked(0, K_Frei_Vorschlag);
    Dialogwert[1] = Dialog_isChecked(0, K_Frei_Punkte);
    Dialogwert[2] = Dialog_Get_Radiobutton(0, 61, 63);
  }
  if (Schliesst(wert) || Ist(wert, DIALOG_ABBRECHEN)) {
    Dialog_Exit();
    return 1;
  }
  return 0;
}

int Hndl_Wirdfrei_Dial(short art, short wert) {
  if (art == 1) return 1;
  if (art == 2 && (Ist(wert, Knopf_1) || Ist(wert, Knopf_2) || Ist(wert, DIALOG_ABBRECHEN))) {
    Dialog_Exit();
    return 1;
  }
  return 0;
}

// Ends on its two buttons only; DIALOG_ABBRECHEN is answered with 0.
int Hndl_Handspiel_Dial(short art, short wert) {
  if (art == 1) return 1;
  if (art == 2 && (Ist(wert, Knopf_1) || Ist(wert, Knopf_2))) {
    Dialog_Exit();
    return 1;
  }
  return 0;
}

int Hndl_Spiel_Einfach_Dial(short art, short wert) {
  if (art == 1) {
    // Selected first, because Einfach_Zeilen reads the radio buttons.
    Dialog_Set_State(0, Dialogwert[0], OB_GEWAEHLT);
    Einfach_Zeilen();
    return 1;
  }
  if (art != 2) return 0;
  // Worked out again on every art 2 call, so the value lines follow each change of the game.
  Einfach_Zeilen();
  if (Ist(wert, Knopf_1) || Ist(wert, Knopf_2)) {
    // Stored for both buttons, so asking for a suggestion also hands back the game selected at
    // that moment.
    Dialogwert[0] = Dialog_Get_Radiobutton(0, K_Spiel_Erster, K_Einfach_Letzter);
    Dialog_Exit();
  }
  return 1;
}

int Hndl_Spiel_Hand_Dial(short art, short wert) {
  if (art == 1) {
    Dialog_Set_State(0, Dialogwert[0], OB_GEWAEHLT);
    Dialog_Set_State(0, Dialogwert[1], OB_GEWAEHLT);
    Dialog_Set_State(0, K_Schneider, OB_NORMAL);
    Dialog_Set_State(0, K_Schwarz, OB_NORMAL);
    Hand_Stufen_Pruefen();
    Hand_Zeilen();
    return 1;
  }
  if (art != 2) return 0;
  Hand_Stufen_Pruefen();
  Hand_Zeilen();
  // Stored on every art 2 call and not just on exit, so the opener finds the latest choice however
  // the dialog ends.
  Dialogwert[0] = Dialog_Get_Radiobutton(0, K_Spiel_Erster, K_Hand_Letzter);
  Dialogwert[1] = Dialog_Get_Radiobutton(0, K_Hand, K_Offen);
  if (Ist(wert, Knopf_1) || Ist(wert, Knopf_2)) Dialog_Exit();
  return 1;
}

int Hndl_Uberreizt_Dial(short art, short wert) {
  if (art == 1) {
    Dialog_Put_Text(0, K_Ueberreizt_Stufe, Dialogptr[0]);
    return 1;
  }
  if (art == 2 && (Ist(wert, Knopf_1) || Ist(wert, Knopf_2) || Ist(wert, DIALOG_ABBRECHEN))) {
    Dialog_Exit();
    return 1;
  }
  return 0;
}

int Hndl_Spielwahl_geht_nicht_Dial(short art, short wert) {
  if (art == 1) return 1;
  if (art == 2 && (Ist(wert, Knopf_1) || Ist(wert, DIALOG_ABBRECHEN))) {
    Dialog_Exit();
    return 1;
  }
  return 0;
}

// --- opening them -------------------------------------------------------------------------------

short Dialog_Abrechnung_Zeigen(const SPIELSTRUCT* spiel, const ABRECHNUNG_TEXTE* texte, short fenster) {
  // The base value in slot 6 is taken with SPIELART::Einfach, whatever the game's own Gewinnstufe,
  // so it depends on trump and game type alone.
  const long werte[8] = {spiel->Trumpf,    spiel->Spieltyp,  spiel->Gewinnstufe,
                         spiel->Ueberreizt, spiel->Verloren, spiel->Spielwert,
                         SPIELART(spiel->Trumpf, spiel->Spieltyp, SPIELART::Einfach).Grundwert(), spiel->Spitzen};
  for (int i = 0; i < 8; ++i) Dialogwert[i] = werte[i];
  abrechnung = texte;
  const long r = Dialog(11, Hndl_Abrechnung_Dial, fenster);
  // Dropped as soon as the dialog is closed, because the texts belong to the caller and may not
  // outlive the call.
  abrechnung = nullptr;
  return Antwort(r, Abrechnung_Weiter, {Abrechnung_Stop, Abrechnung_Wiederholen, Abrechnung_Weiter});
}

void Dialog_Vorschlag_Zeigen(const char* const zeilen[4], short fenster) {
  // snprintf cuts a line that is too long and still terminates it. The "%s" keeps a percent sign
  // in a suggestion from being read as a format.
  for (int i = 0; i < 4; ++i) std::snprintf(Dialogtext[i + 1], sizeof Dialogtext[i + 1], "%s", zeilen[i]);
  Dialog(12, Hndl_Vorschlag_Dial, fenster);
}

short Dialog_Freies_Spiel_Zeigen(FREIES_SPIEL_WAHL* wahl, short fenster) {
  Dialogwert[0] = wahl->Spielvorschlag;
  Dialogwert[1] = wahl->Punktekonten;
  Dialogwert[2] = wahl->Sitz_Knopf;
  const short r = Antwort(Dialog(17, Hndl_Freies_spiel_Fenster_Dial, fenster), Frei_Abbruch,
                          {Frei_Starten, Frei_Abbruch, Frei_Karten_Geben});
  // On Frei_Abbruch *wahl keeps what the caller passed in.
  if (r == Frei_Starten || r == Frei_Karten_Geben) {
    wahl->Spielvorschlag = static_cast<int>(Dialogwert[0]);
    wahl->Punktekonten = static_cast<int>(Dialogwert[1]);
    wahl->Sitz_Knopf = static_cast<short>(Dialogwert[2]);
  }
  return r;
}

short Dialog_Einfach_Zeigen(const EINBLATT* hand, const WELO* welo, short* wahl, short fenster) {
  // wahl works both ways: it brings the control number of the preselected game, 61 to 67, and
  // takes the chosen one back.
  Dialogwert[0] = *wahl;
  spielhand = hand;
  spielwelo = welo;
  // A dialog closed otherwise counts as Spielwahl_OK, so the caller goes on with the game left in
  // Dialogwert[0].
  const short r = Antwort(Dialog(5, Hndl_Spiel_Einfach_Dial, fenster), Spielwahl_OK,
                          {Spielwahl_Vorschlag, Spielwahl_OK});
  *wahl = static_cast<short>(Dialogwert[0]);
  spielhand = nullptr;
  spielwelo = nullptr;
  return r;
}

short Dialog_Hand_Zeigen(const EINBLATT* hand, short* wahl, short* stufe, short fenster) {
  // Slot 0 carries the game (61 to 66) and slot 1 the level (67 to 70), both as control numbers.
  Dialogwert[0] = *wahl;
  Dialogwert[1] = *stufe;
  spielhand = hand;
  const short r = Antwort(Dialog(6, Hndl_Spiel_Hand_Dial, fenster), Spielwahl_OK, {Spielwahl_Vorschlag, Spielwahl_OK});
  *wahl = static_cast<short>(Dialogwert[0]);
  *stufe = static_cast<short>(Dialogwert[1]);
  spielhand = nullptr;
  return r;
}

short Dialog_Ueberreizt_Zeigen(const char* stufe, short fenster) {
  Dialogptr[0] = stufe;
  // Without a clear button the answer is Ueberreizt_Zurueck, so the declaration isn't confirmed by
  // accident.
  return Antwort(Dialog(7, Hndl_Uberreizt_Dial, fenster), Ueberreizt_Zurueck, {Ueberreizt_Zurueck, Ueberreizt_OK});
}
