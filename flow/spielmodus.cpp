/*
 * Decides whether a game counts for the score list or is free, and derives the user's seat from
 * that. In the series Runde equals the list's Top between games and Top + 1 while a game is under
 * way: Weitere_Runde moves it ahead, and Runde_Eintragen lets the list catch up. In a free game
 * the seat is the one stored in FREIES_SPIEL. A replay is a flag laid over either mode, so ending
 * it brings back the mode below.
 */
#include "flow/spielmodus.h"

#include "flow/welotisch.h"
#include "ovalis/assertion.h"

POSITION gVerteilen_savepos = Vorhand;

SPIELMODUS& Spielmodus() {
  static SPIELMODUS modus;
  return modus;
}

void FREIES_SPIEL::Set_Spielerpos(POSITION p) {
  if (p < Hinterhand || p > Mittelhand) {
    Assertion_Failed();
    return;
  }
  Spielerpos_ = p;
}

void NORMALES_SPIEL::Initialise() {
  Runde = -1;
  Liste_.Initialise_Path();
}

void NORMALES_SPIEL::Neue_Liste() {
  Runde = -1;
  Liste_.Leer();
}

int NORMALES_SPIEL::Liste_Laden() {
  if (!Liste_.Laden()) return 0;
  Runde = Liste_.Top();
  return 1;
}

// Nothing to save before the first game is entered, whatever asks for it.
int NORMALES_SPIEL::Liste_Speichern() { return Liste_.Top() >= 0 ? Liste_.Speichern() : 0; }

// The first check catches a game begun twice without being entered or given up. With 5 entries Top
// is 4 and Runde goes from 4 to 5.
void NORMALES_SPIEL::Weitere_Runde() {
  if (Runde != Liste_.Top()) Assertion_Failed();
  ++Runde;
  if (Runde != Liste_.Top() + 1) Assertion_Failed();
}

void NORMALES_SPIEL::Laufende_Runde_Abbrechen() {
  if (Runde == Liste_.Top() + 1) --Runde;
}

int NORMALES_SPIEL::Runde_Eintragen(const SPIELSTRUCT* s) {
  if (!s) return Liste_.Append_Eintrag(Hinterhand, nullptr);
  const POSITION allein = WELOTISCH::Get_Single()->Allein();
  const POSITION mensch = static_cast<POSITION>(Spielmodus().Get_Spielerpos());
  // The list counts by person, not by seat, so the declarer is entered by the Abstand from the
  // user's seat. That seat depends on Runde in a series, so the entry must be made before the next
  // Weitere_Runde.
  return Liste_.Append_Eintrag(static_cast<POSITION>(Abstand(mensch, allein)), s);
}

short NORMALES_SPIEL::Laufende_Runde() const {
  // 48 is still allowed: with a full list Top is 47, and a game begun then has Runde 48.
  if (Runde < -1 || Runde > LISTEN_DATEN::Max_Eintraege) Assertion_Failed();
  return Runde;
}

void SPIELMODUS::Set_Modus(MODUS m) {
  switch (m) {
    case Modus_Liste:
      Ist_Frei = 0;
      Frei_.Set_Spielvorschlag(0);
      Frei_.Set_Punktekonten(0);
      Frei_.Set_Wiederholung(0);
      Oberflaeche().Fenster_Zu(Ansicht_Blatt);
      Oberflaeche().Fenster_Zu(Ansicht_Stiche);
      break;
    case Modus_Frei:
      Ist_Frei = 1;
      Frei_.Set_Wiederholung(0);
      Frei_.Set_Verteilenfenster(0);
      break;
    case Modus_Wiederholen: Frei_.Set_Wiederholung(1); break;
    case Modus_Wiederholt: Frei_.Set_Wiederholung(0); break;
  }
}

SPIELMODUS::MODUS SPIELMODUS::Modus() const {
  // The replay flag is asked first, as Ist_Frei keeps its value during a replay.
  if (Frei_.isWiederholung()) return Modus_Wiederholen;
  return Ist_Frei ? Modus_Frei : Modus_Liste;
}

short SPIELMODUS::Get_Spielerpos() const {
  if (Ist_Frei) return Frei_.Spielerpos();
  const short runde = Normal_.Laufende_Runde();
  return runde < 0 ? static_cast<short>(Vorhand) : static_cast<short>(Sitz_Nach(Hinterhand, runde));
}

void SPIELMODUS::Frage_Freies_Spiel_Wechseln() {
  if (Ist_Frei) return;
  if (Oberflaeche().Dialog_Wird_Frei() != Knopf_2) return;
  // The seat must be read first: giving up the round lowers Runde, and Set_Modus makes
  // Get_Spielerpos answer from the free game.
  const POSITION sitz = static_cast<POSITION>(Get_Spielerpos());
  if (Modus() == Modus_Liste) Normal_.Laufende_Runde_Abbrechen();
  Set_Modus(Modus_Frei);
  Frei_.Set_Spielerpos(sitz);
  Oberflaeche().Redraw(Ansicht_Runde);
}

short Hndl_Freies_spiel_Dial(SPIELMODUS* modus) {
  FREIES_SPIEL* frei = modus->Freies_Spiel();
  const int laeuft = modus->Is_Freies_Spiel();
  FREIES_SPIEL_WAHL wahl;
  // Both aids are preset to on unless a free game is running, which shows its own settings.
  wahl.Spielvorschlag = !laeuft || frei->Spielvorschlag();
  wahl.Punktekonten = !laeuft || frei->Punktekonten();
  const short knopf_fuer_sitz[3] = {63, 61, 62};
  wahl.Sitz_Knopf = knopf_fuer_sitz[frei->Spielerpos()];
  const short r = Oberflaeche().Dialog_Freies_Spiel(&wahl);
  if (r != Knopf_1 && r != Knopf_3) return r;
  if (wahl.Sitz_Knopf < 61 || wahl.Sitz_Knopf > 63) {
    Assertion_Failed();
    wahl.Sitz_Knopf = 61;
  }
  frei->Set_Spielerpos(static_cast<POSITION>(wahl.Sitz_Knopf - 61));
  frei->Set_Spielvorschlag(wahl.Spielvorschlag);
  frei->Set_Punktekonten(wahl.Punktekonten);
  if (r == Knopf_3) {
    gVerteilen_savepos = frei->Spielerpos();
    Oberflaeche().Verteilen_Oeffnen();
    frei->Set_Spielerpos(Nachfolger(frei->Spielerpos()));
  }
  return r;
}
