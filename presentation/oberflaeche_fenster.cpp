/*
 * Carries out the game flow's requests mostly by passing them on: drawing goes to the table
 * window, flags, sounds and the windows beside the table go to the application, settings come from
 * USER_PREFS, and waits and file choice go to free functions of the layer. What is decided here is
 * small: waits are clamped, coordinates scaled, redraws routed and dialog results reduced to a
 * fixed set of answers. The abort flag ties the parts together, since Set_Abbruch sets it and both
 * Event_Timer and Mausmenu look at it after waiting.
 */
#include "presentation/oberflaeche_fenster.h"

#include "flow/spielablauf.h"
#include "model/einstellungen.h"
#include "ovalis/anwendung.h"
#include "ovalis/bitmap.h"
#include "ovalis/dateiauswahl.h"
#include "ovalis/dialog.h"
#include "ovalis/maus.h"
#include "ovalis/pfad.h"
#include "ovalis/praeferenzen.h"
#include "presentation/bilder.h"
#include "presentation/fenster_welo.h"
#include "presentation/spiel_dialoge.h"
#include "presentation/texte.h"
#include "presentation/tisch_anwendung.h"
#include "presentation/user_prefs.h"

// A null application is replaced by the member ohne_anwendung_, so the other methods can use
// anwendung_ without a check. fenster gets no such substitute and has to be non-null before a
// method uses it. Both objects are referred to, not owned, and must outlive this one. A
// member-wise copy of an object built without an application would point into the object it was
// copied from.
OBERFLAECHE_FENSTER::OBERFLAECHE_FENSTER(FENSTER_WELO* fenster, TISCH_ANWENDUNG* anwendung)
    : fenster_(fenster), anwendung_(anwendung != nullptr ? anwendung : &ohne_anwendung_) {}

// The window is asked for its handle on each call instead of the handle being stored, so waits,
// redraws and dialogs use the current one.
short OBERFLAECHE_FENSTER::Fenster() const { return fenster_->Handle(); }

// --- the application's flags ---------------------------------------------------------------

int OBERFLAECHE_FENSTER::Abbruch() const { return anwendung_->Flags().Abbruch; }
short OBERFLAECHE_FENSTER::Folgeaktion() const { return anwendung_->Flags().Folgeaktion; }

// Both fields are written together, so whoever sees the abort also finds the Folgeaktion that
// belongs to it. Nothing is stopped here: a running Mausmenu ends at its next check, and
// Event_Timer returns 0 once its wait is over.
void OBERFLAECHE_FENSTER::Set_Abbruch(int abbruch, short folgeaktion) {
  anwendung_->Flags().Abbruch = abbruch;
  anwendung_->Flags().Folgeaktion = folgeaktion;
}

int OBERFLAECHE_FENSTER::Spiel_Laeuft() const { return anwendung_->Flags().Spiel_Laeuft; }
void OBERFLAECHE_FENSTER::Set_Spiel_Laeuft(int laeuft) { anwendung_->Flags().Spiel_Laeuft = laeuft; }

// --- waits -----------------------------------------------------------------------------------

int OBERFLAECHE_FENSTER::Event_Timer(short ms) {
  anwendung_->Adjust_Menu();
  // Clamped before the cast, because -1 as an unsigned short would become a wait of 65535.
  Wait_Time(static_cast<unsigned short>(ms < 0 ? 0 : ms), Fenster());
  // Read after the wait, so an abort set in the meantime counts: 1 means carry on, 0 means stop.
  return !Abbruch();
}

// The :: reaches the layer's function; without it the method would call itself. Unlike
// Event_Timer, this wait reports no abort and leaves the menus alone.
void OBERFLAECHE_FENSTER::Wait_Delay(short ms) { ::Wait_Delay(static_cast<unsigned short>(ms < 0 ? 0 : ms)); }

void OBERFLAECHE_FENSTER::Mausmenu(MAUS* r) {
  // Without Maus_Wartend, Fertig starts at 1, yet the do loop still dispatches events once before
  // it ends, which makes the call a poll. With the bit set it loops until Fertig becomes nonzero.
  r->Fertig = (r->Modus & Maus_Wartend) ? 0 : 1;
  // Cleared so that a button left from an earlier request can't pass for the answer to this one.
  r->Taste = 0;
  do {
    anwendung_->Adjust_Menu();
    // r isn't handed over here, so an answer has to reach the same MAUS object through the code
    // that handles the events.
    Dispatch_Events();
    // A waiting request also ends without an answer; Taste then stays 0 unless an event has set
    // it. Without this check the loop could go on waiting after the game was given up.
    if (Abbruch() || anwendung_->Ende() || Spieler_Aufgedeckt) r->Fertig = 1;
  } while (!r->Fertig);
  // The request is closed, so the caller has to set Modus again before each call; left at 0, the
  // next call would only poll.
  r->Modus = 0;
}

short OBERFLAECHE_FENSTER::Time() { return USER_PREFS::Get_Single()->Time(); }

int OBERFLAECHE_FENSTER::Einstellung(EINSTELLUNG e) {
  const USER_PREFS* p = USER_PREFS::Get_Single();
  switch (e) {
    case Einstellung_Ablaufhinweise: return p->Ablaufhinweise();
    case Einstellung_Mauskommentar: return p->Mauskommentar();
    case Einstellung_Animation: return p->Animation();
    // A setting without a case above reads as 0, that is, as switched off.
    default: return 0;
  }
}

// --- bubbles and sounds ------------------------------------------------------------------------

void OBERFLAECHE_FENSTER::Kommentar(const char* text, int zentriert, POSITION sprecher) {
  fenster_->Kommentar(text, zentriert, sprecher);
}

void OBERFLAECHE_FENSTER::Kommentend() { fenster_->Kommentend(); }

short OBERFLAECHE_FENSTER::Tonausgabe(const char* name, int warten, short platz) {
  return anwendung_->Tonausgabe(name, warten, platz);
}

short OBERFLAECHE_FENSTER::Ton_Absolut_Position(POSITION p) {
  // The three seats keep their own number; any other POSITION gives 1 instead of being passed
  // through.
  return p == Hinterhand || p == Vorhand || p == Mittelhand ? static_cast<short>(p) : short{1};
}

// --- the table's drawing steps ---------------------------------------------------------------------

void OBERFLAECHE_FENSTER::Update(int beginnen) { fenster_->Update(beginnen ? BEG_UPDATE : END_UPDATE); }
void OBERFLAECHE_FENSTER::toTop() { fenster_->toTop(); }
void OBERFLAECHE_FENSTER::Graph_WELO_Empty() { fenster_->Graph_WELO_Empty(); }
void OBERFLAECHE_FENSTER::Graph_Spieler_Empty() { fenster_->Graph_Spieler_Empty(); }
void OBERFLAECHE_FENSTER::Graph_Runde() { fenster_->Graph_Runde(); }
void OBERFLAECHE_FENSTER::Graph_Runde_Empty() { fenster_->Graph_Runde_Empty(); }
void OBERFLAECHE_FENSTER::Graph_Nameline() { fenster_->Graph_Nameline(); }
void OBERFLAECHE_FENSTER::Graph_Empty_Left() { fenster_->Graph_Empty_Left(); }
void OBERFLAECHE_FENSTER::Graph_Empty_Right() { fenster_->Graph_Empty_Right(); }
void OBERFLAECHE_FENSTER::Graph_Clsmitte() { fenster_->Graph_Clsmitte(); }
void OBERFLAECHE_FENSTER::Graph_Clscenterbutton() { fenster_->Graph_Clscenterbutton(); }
void OBERFLAECHE_FENSTER::Graph_Anzeigen(const EINBLATT* hand) { fenster_->Graph_Anzeigen(hand); }
void OBERFLAECHE_FENSTER::Graph_Play_Karte(POSITION p, KARTE karte) { fenster_->Graph_Play_Karte(p, karte); }

void OBERFLAECHE_FENSTER::Graph_Stapelpaint(const STAPEL* stapel, int punkte, int schnitt, SPIELART::TRUMPF trumpf) {
  fenster_->Graph_Stapelpaint(stapel, punkte, schnitt, trumpf);
}

void OBERFLAECHE_FENSTER::Graph_Spieler_Reizen(short modus, short wert, const char* text, short gedrueckt,
                                               const char* name) {
  fenster_->Graph_Spieler_Reizen(modus, wert, text, gedrueckt, name);
}

void OBERFLAECHE_FENSTER::Draw_Spieler() { fenster_->Draw_Spieler(); }
void OBERFLAECHE_FENSTER::Anim_Rotname() { fenster_->Anim_Rotname(); }
void OBERFLAECHE_FENSTER::Anim_Stapel_Slide(int aktiv, short hoehe) { fenster_->Anim_Stapel_Slide(aktiv, hoehe); }

void OBERFLAECHE_FENSTER::Anim_Zusammenschieben(const STICH* stich, POSITION ausspieler, KARTE sieger) {
  fenster_->Anim_Zusammenschieben(stich, ausspieler, sieger);
}

void OBERFLAECHE_FENSTER::Graph_Leeren(short x, short y, short b, short h) { fenster_->Graph_Leeren(x, y, b, h); }
void OBERFLAECHE_FENSTER::Draw_LStichUndButton() { fenster_->Draw_LStichUndButton(); }
void OBERFLAECHE_FENSTER::Graph_Kartenwertung(const KARTENWERTUNG& wertung) { fenster_->Graph_Kartenwertung(wertung); }
void OBERFLAECHE_FENSTER::Anzeigen(const EINBLATT* hand) { fenster_->Anzeigen(hand); }
void OBERFLAECHE_FENSTER::Show_Welo(KARTE k1, KARTE k2) { fenster_->Show_Welo(k1, k2); }
void OBERFLAECHE_FENSTER::Clsmitte() { fenster_->Clsmitte(); }

// Sets the update bracket itself, so the caller needs no Update pair around this step. The plain
// forwards around it add no bracket.
void OBERFLAECHE_FENSTER::Drsk_Anzeigen(POSITION p) {
  fenster_->Update(BEG_UPDATE);
  fenster_->Drsk_Anzeigen(p);
  fenster_->Update(END_UPDATE);
}

void OBERFLAECHE_FENSTER::Change_Select_Anzeigen(POSITION p, short auswahl) { fenster_->Change_Select_Anzeigen(p, auswahl); }
void OBERFLAECHE_FENSTER::Do_Welo_Zeigen() { fenster_->Do_Welo_Zeigen(); }
void OBERFLAECHE_FENSTER::Stapel_Scrollen() { fenster_->Stapel_Scrollen(); }

// The card flies in its own pass; the caller draws it at its new place.
void OBERFLAECHE_FENSTER::Trace_Bitmap(KARTE karte, short x1, short y1, short x2, short y2, short schritte,
                                       short pause) {
  const BILDER* bilder = fenster_->Bilderstore();
  // Without a picture store the index is -1; the bracket and the trace below run all the same.
  const short bild = bilder != nullptr ? bilder->Karte(karte) : -1;
  // The caller gives unscaled table coordinates, and only here are they multiplied by Zoom: with
  // Zoom 2, a start at x1 = 100 becomes 200. The card size, the steps and the pause go in
  // unchanged.
  fenster_->Update(BEG_UPDATE);
  ::Trace_Bitmap(bild, KARTE_BREITE, KARTE_HOEHE, static_cast<short>(x1 * Zoom), static_cast<short>(y1 * Zoom),
                 static_cast<short>(x2 * Zoom), static_cast<short>(y2 * Zoom), schritte, pause);
  fenster_->Update(END_UPDATE);
}

void OBERFLAECHE_FENSTER::Hndl_Button_Return(short x, short y, const char* text) { fenster_->Hndl_Button_Return(x, y, text); }
int OBERFLAECHE_FENSTER::Hndl_Button(short x, short y, const char* text) { return fenster_->Hndl_Button(x, y, text); }

// --- redraws of the table and the windows beside it -------------------------------------------------

void OBERFLAECHE_FENSTER::Redraw(ANSICHT was) {
  // L_Un is already in window pixels, so only the margin of 10 is scaled. With Zoom 2 and L_Un at
  // 300 the strip starts at 280.
  const short hand_oben = static_cast<short>(L_Un - 10 * Zoom);
  // Parts of the table are handled here, and a view without a case of its own belongs to the
  // application.
  switch (was) {
    case Ansicht_Hauptfenster:
      Dispatch_Redraw(Fenster(), 0, 0, -1, -1);
      break;
    case Ansicht_Runde:
      fenster_->Update(BEG_UPDATE);
      // Drawn at once through the window, not requested through Dispatch_Redraw, and therefore in
      // need of its own bracket.
      fenster_->Graph_Runde();
      fenster_->Update(END_UPDATE);
      break;
    case Ansicht_Namen:
      // The names concern both sides, so the table and the application's view are redrawn.
      Dispatch_Redraw(Fenster(), 0, 0, -1, -1);
      anwendung_->Neuzeichnen(was);
      break;
    case Ansicht_Handband:
      // The last argument is a height, so the top is subtracted from the fixed lower edge at 210 *
      // Zoom. With Zoom 2 and a top of 280 that is 420 - 280 = 140.
      Dispatch_Redraw(Fenster(), 0, hand_oben, static_cast<short>(320 * Zoom),
                      static_cast<short>(210 * Zoom - hand_oben));
      break;
    case Ansicht_Tisch_Unten:
      Dispatch_Redraw(Fenster(), 0, L_Mi, static_cast<short>(320 * Zoom), static_cast<short>(200 * Zoom - L_Mi));
      break;
    default:
      anwendung_->Neuzeichnen(was);
      break;
  }
}

void OBERFLAECHE_FENSTER::Fenster_Zu(ANSICHT was) { anwendung_->Schliessen(was); }
void OBERFLAECHE_FENSTER::Blatt_Geaendert() { anwendung_->Blatt_Geaendert(); }
void OBERFLAECHE_FENSTER::Stapel_Geaendert() { anwendung_->Stapel_Geaendert(); }

// --- dialogs ---------------------------------------------------------------------------------------

short OBERFLAECHE_FENSTER::Dialog_Ja_Nein(const char* frage) {
  // The handler is called with two numbers and no context, so the text has to be in the exchange
  // slot before Dialog starts, and frage must stay valid until Dialog returns.
  Dialogptr[0] = frage;
  // A dialog closed in some other way counts as Nein, so a game or list is given up only on an
  // explicit Ja.
  return Dialog(8, Hndl_Ja_nein_Dial, Fenster()) == Antwort_Ja ? Antwort_Ja : Antwort_Nein;
}

void OBERFLAECHE_FENSTER::Dialog_Meldung(const char* text) {
  Dialogptr[0] = text;
  Dialog(9, Hndl_Frage_ok_Dial, Fenster());
}

// The text is ignored; dialog 10 is opened without filling an exchange slot.
short OBERFLAECHE_FENSTER::Dialog_Eingepasst(const char*) {
  return Dialog(10, Hndl_Empty_Dial, Fenster()) == Antwort_Weiter ? Antwort_Weiter : Antwort_Abbruch;
}

short OBERFLAECHE_FENSTER::Dialog_Abrechnung(const SPIELSTRUCT* spiel, const ABRECHNUNG_TEXTE* texte) {
  return Dialog_Abrechnung_Zeigen(spiel, texte, Fenster());
}

void OBERFLAECHE_FENSTER::Dialog_Spielvorschlag(const char* const zeilen[4]) { Dialog_Vorschlag_Zeigen(zeilen, Fenster()); }

short OBERFLAECHE_FENSTER::Dialog_Freies_Spiel(FREIES_SPIEL_WAHL* wahl) {
  return Dialog_Freies_Spiel_Zeigen(wahl, Fenster());
}

short OBERFLAECHE_FENSTER::Dialog_Wird_Frei() {
  // Anything but Antwort_Weiter is an abort, as in Dialog_Eingepasst.
  return Dialog(18, Hndl_Wirdfrei_Dial, Fenster()) == Antwort_Weiter ? Antwort_Weiter : Antwort_Abbruch;
}

void OBERFLAECHE_FENSTER::Verteilen_Oeffnen() { anwendung_->Verteilen_Oeffnen(); }

short OBERFLAECHE_FENSTER::Dialog_Handspiel() {
  // The Welo is the fallback: a result that is neither button doesn't commit the player to a hand
  // game.
  return Dialog(20, Hndl_Handspiel_Dial, Fenster()) == Handspiel_Hand ? Handspiel_Hand : Handspiel_Welo;
}

short OBERFLAECHE_FENSTER::Dialog_Einfache_Spiele(const EINBLATT* hand, const WELO* welo, short* wahl) {
  return Dialog_Einfach_Zeigen(hand, welo, wahl, Fenster());
}

short OBERFLAECHE_FENSTER::Dialog_Handspiele(const EINBLATT* hand, short* wahl, short* stufe) {
  return Dialog_Hand_Zeigen(hand, wahl, stufe, Fenster());
}

short OBERFLAECHE_FENSTER::Dialog_Ueberreizt(const char* stufe) { return Dialog_Ueberreizt_Zeigen(stufe, Fenster()); }

void OBERFLAECHE_FENSTER::Dialog_Spielwahl_Geht_Nicht() { Dialog(703, Hndl_Spielwahl_geht_nicht_Dial, Fenster()); }

int OBERFLAECHE_FENSTER::File_Selector(SYSPATH* pfad, const char* filter, const char* titel, int speichern,
                                       short fenster) {
  // The window comes from the caller here, whereas the dialogs above open over Fenster().
  return ::File_Selector(pfad, filter, titel, speichern, fenster);
}

void OBERFLAECHE_FENSTER::Mouse_Bee() { ::Mouse_Bee(); }
void OBERFLAECHE_FENSTER::Mouse_Arrow() { ::Mouse_Arrow(); }

// --- what is kept for the next start -------------------------------------------------------------------

int OBERFLAECHE_FENSTER::Preference_Get_Str(short id, char* puffer, short groesse) {
  return ::Preference_Get_Str(id, puffer, groesse);
}

int OBERFLAECHE_FENSTER::Preference_Put_Str(short id, const char* wert) { return ::Preference_Put_Str(id, wert); }

void OBERFLAECHE_FENSTER::Logikname_Merken(const char* name) { USER_PREFS::Get_Single()->Save_Tabellen_Name(name); }

MODELL_EINSTELLUNGEN OBERFLAECHE_FENSTER::Modell_Einstellungen_Lesen() {
  const USER_PREFS* p = USER_PREFS::Get_Single();
  // A copy by value: later changes to the preferences show up only after another read. A field
  // added to the structure needs its own assignment here.
  MODELL_EINSTELLUNGEN m;
  m.Sortierung_Blatt = p->Sortierung_Blatt();
  m.Sortierung_Farben = p->Sortierung_Farben();
  m.Sortierung_Trumpf = p->Sortierung_Trumpf();
  m.Neue_Spielregeln = p->Neue_Spielregeln();
  return m;
}
