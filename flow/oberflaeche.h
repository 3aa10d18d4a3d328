// The one seam between the game flow and its presentation. Everything the
// flow, the model and the logic need from a screen, a speaker or a user goes
// through OBERFLAECHE: the application's flags, the waits, the input request,
// speech bubbles and sounds, the table window's drawing steps by their own
// names, the other windows' redraws, the dialogs that steer a game, the file
// selector and the few stored names. A presentation implements every
// operation and installs itself once with Oberflaeche_Setzen, before the table
// is made (the table reads the persons' names through the seam when it is
// built). The installer also routes the narrow hooks that model/ and logic/
// keep at their own level (they must not include flow/) to the same object:
// the model's redraw notices, the model's preferences, the logic's file
// selector and the remembered logic name. The learning's training rule
// (Logik_Training_Setzen) is the logic's own business and no hook of a
// presentation.
//
// OBERFLAECHE_HEADLESS is the implementation without a window for the tools
// and the tests: what it does for each operation is said beside it below.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "flow/maus.h"
#include "model/einblatt.h"
#include "model/einstellungen.h"
#include "model/spielart.h"
#include "model/stapel.h"
#include "model/stich.h"

struct SYSPATH;
struct SPIELSTRUCT;
struct ABRECHNUNG_TEXTE;

// What a redraw or a close concerns.
enum ANSICHT {
  Ansicht_Hauptfenster,    // the whole table window
  Ansicht_Runde,           // the game number on the table
  Ansicht_Namen,           // every window that shows the persons' names
  Ansicht_Handband,        // the strip of the human's hand on the table
  Ansicht_Tisch_Unten,     // the table from the trick row down
  Ansicht_Liste,           // the score-list window, when open
  Ansicht_Stiche,          // the last-tricks window
  Ansicht_Blatt,           // the hand window with the hand it shows
  Ansicht_Blatt_Computer,  // the hand window with the two computer hands
  Ansicht_Anzahl
};

// What the loop does once a game has been left.
enum FOLGEAKTION : short {
  Folge_Keine = 0,
  Folge_Neue_Liste = 1,      // a new, empty score list; the series goes on
  Folge_Freies_Spiel = 2,    // the free-game dialog decides
  Folge_Verteilung = 3,      // the deal editor's game as a free game
  Folge_Liste_Geladen = 4,   // a score list is loaded; the loop ends
  Folge_Liste_Weiter = 5     // a free game given up; the series goes on with the list
};

// Choices of the free-game dialog (dialog 17): the check boxes and the seat button 61..63.
struct FREIES_SPIEL_WAHL {
  int Spielvorschlag = 0;
  int Punktekonten = 0;
  short Sitz_Knopf = 61;
};

// The card suggestion's ratings as they are written under a hand of Karten
// cards: one label per card ("%2df", "%+3d" or blanks) and which cards share
// the best rating.
struct KARTENWERTUNG {
  static constexpr short Hoechstens = 12;
  short Karten = 0;
  char Text[Hoechstens][8] = {};
  int Beste[Hoechstens] = {};
};

// The user's switches the driver reads: hints on the course of the game, the
// mice's comments and the animations.
enum EINSTELLUNG { Einstellung_Ablaufhinweise, Einstellung_Mauskommentar, Einstellung_Animation, Einstellung_Anzahl };

// Exit buttons of the dialogs.
constexpr short Knopf_1 = 10101;
constexpr short Knopf_2 = 10102;
constexpr short Knopf_3 = 10103;

// The answers of the dialogs by their meaning.
constexpr short Antwort_Nein = Knopf_1, Antwort_Ja = Knopf_2;                     // dialog 8
constexpr short Antwort_Abbruch = Knopf_1, Antwort_Weiter = Knopf_2;              // dialogs 10, 18
constexpr short Abrechnung_Stop = Knopf_1, Abrechnung_Wiederholen = Knopf_2,      // dialog 11
    Abrechnung_Weiter = Knopf_3;
constexpr short Frei_Starten = Knopf_1, Frei_Abbruch = Knopf_2, Frei_Karten_Geben = Knopf_3;  // dialog 17
constexpr short Handspiel_Welo = Knopf_1, Handspiel_Hand = Knopf_2;               // dialog 20
constexpr short Spielwahl_Vorschlag = Knopf_1, Spielwahl_OK = Knopf_2;            // dialogs 5, 6
constexpr short Ueberreizt_Zurueck = Knopf_1, Ueberreizt_OK = Knopf_2;            // dialog 7

class OBERFLAECHE {
 public:
  virtual ~OBERFLAECHE() = default;

  // --- the application's flags -------------------------------------------------
  // A menu command that must end the running game sets Abbruch with a
  // follow-up action; every wait returns when Abbruch is set; Spiel_Laeuft is
  // 1 while the series loop runs. Headless: kept in the object.
  virtual int Abbruch() const = 0;
  virtual short Folgeaktion() const = 0;
  virtual void Set_Abbruch(int abbruch, short folgeaktion) = 0;
  virtual int Spiel_Laeuft() const = 0;
  virtual void Set_Spiel_Laeuft(int laeuft) = 0;

  // --- waits ------------------------------------------------------------------
  // Event_Timer runs the event loop for ms and returns 0 when Abbruch is set.
  // Headless: no time passes; counts the wait, sets Abbruch at the scripted one.
  virtual int Event_Timer(short ms) = 0;
  // A pause that handles no events. Headless: nothing.
  virtual void Wait_Delay(short ms) = 0;
  // The one wait for input on the card table (see flow/maus.h). Headless:
  // counts as a wait, then the scripted answer, else a safe default answer.
  virtual void Mausmenu(MAUS* r) = 0;
  // The user's extra waiting time in ms. Headless: 0.
  virtual short Time() = 0;
  // The driver's switches. Headless: as set in Einstellungen (all off).
  virtual int Einstellung(EINSTELLUNG e) = 0;

  // --- speech bubbles and sounds -------------------------------------------------
  // Headless: the bubble is counted and its text kept; no sound is played.
  virtual void Kommentar(const char* text, int zentriert, POSITION sprecher) = 0;
  virtual void Kommentend() = 0;
  // Plays a sound; 0 when sound output is on (the caller then pauses). Headless: 1.
  virtual short Tonausgabe(const char* name, int warten, short platz) = 0;
  virtual short Ton_Absolut_Position(POSITION p) = 0;

  // --- the table window's drawing steps ------------------------------------------
  // The operations named Graph_... and Draw_Spieler draw inside an update pass
  // that the caller opens with Update(1) and closes with Update(0); the
  // others open their own. Headless: none draws anything.
  virtual void Update(int beginnen) = 0;
  virtual void toTop() = 0;
  virtual void Graph_WELO_Empty() = 0;
  virtual void Graph_Spieler_Empty() = 0;
  virtual void Graph_Runde() = 0;
  virtual void Graph_Runde_Empty() = 0;
  virtual void Graph_Nameline() = 0;
  virtual void Graph_Empty_Left() = 0;
  virtual void Graph_Empty_Right() = 0;
  virtual void Graph_Clsmitte() = 0;
  virtual void Graph_Clscenterbutton() = 0;
  virtual void Graph_Anzeigen(const EINBLATT* hand) = 0;
  virtual void Graph_Play_Karte(POSITION p, KARTE karte) = 0;
  virtual void Graph_Stapelpaint(const STAPEL* stapel, int punkte, int schnitt, SPIELART::TRUMPF trumpf) = 0;
  virtual void Graph_Spieler_Reizen(short modus, short wert, const char* text, short gedrueckt,
                                    const char* name) = 0;
  virtual void Draw_Spieler() = 0;
  virtual void Anim_Rotname() = 0;
  virtual void Anim_Stapel_Slide(int aktiv, short hoehe) = 0;
  virtual void Anim_Zusammenschieben(const STICH* stich, POSITION ausspieler, KARTE sieger) = 0;
  // The table background over an area (units), as the last trick clears the
  // top of a pile.
  virtual void Graph_Leeren(short x, short y, short b, short h) = 0;
  // The last trick (LetzterStich, flow/spielhilfen.h) at its seats with the " Weiter " button.
  virtual void Draw_LStichUndButton() = 0;
  // The ratings of the card suggestion under the hand.
  virtual void Graph_Kartenwertung(const KARTENWERTUNG& wertung) = 0;
  // With their own pass:
  virtual void Anzeigen(const EINBLATT* hand) = 0;
  virtual void Show_Welo(KARTE k1, KARTE k2) = 0;
  virtual void Clsmitte() = 0;
  virtual void Drsk_Anzeigen(POSITION p) = 0;
  virtual void Change_Select_Anzeigen(POSITION p, short auswahl) = 0;
  virtual void Do_Welo_Zeigen() = 0;
  virtual void Stapel_Scrollen() = 0;
  // A card flying across the table (units), as the human discards.
  virtual void Trace_Bitmap(KARTE karte, short x1, short y1, short x2, short y2, short schritte, short pause) = 0;
  // A table button: the press shown for a key; tracked while the mouse is
  // held, 1 when it was released over the button. Headless: 1.
  virtual void Hndl_Button_Return(short x, short y, const char* text) = 0;
  virtual int Hndl_Button(short x, short y, const char* text) = 0;

  // --- other windows ---------------------------------------------------------------
  // Headless: counted per view.
  virtual void Redraw(ANSICHT was) = 0;
  virtual void Fenster_Zu(ANSICHT was) = 0;
  // The model's notices: a hand lost a card, a pile changed. Headless: nothing.
  virtual void Blatt_Geaendert() = 0;
  virtual void Stapel_Geaendert() = 0;

  // --- dialogs ---------------------------------------------------------------------
  // Each returns its exit button. Headless: the next scripted answer, else the default named.
  virtual short Dialog_Ja_Nein(const char* frage) = 0;         // 8: Antwort_Nein
  virtual void Dialog_Meldung(const char* text) = 0;           // 9: "OK"
  virtual short Dialog_Eingepasst(const char* text) = 0;       // 10: Antwort_Abbruch
  // 11 with its texts: Abrechnung_Stop.
  virtual short Dialog_Abrechnung(const SPIELSTRUCT* spiel, const ABRECHNUNG_TEXTE* texte) = 0;
  virtual void Dialog_Spielvorschlag(const char* const zeilen[4]) = 0;  // 12: "OK"; the lines are kept
  virtual short Dialog_Freies_Spiel(FREIES_SPIEL_WAHL* wahl) = 0;      // 17: Frei_Abbruch
  virtual short Dialog_Wird_Frei() = 0;                                 // 18: Antwort_Abbruch
  virtual void Verteilen_Oeffnen() = 0;                                 // the deal editor: nothing
  // The human's declaration. 20: Handspiel_Welo. 5 and 6 show the game
  // radio wahl (61..67) and the level radio stufe (67..70) and return the
  // choice; default "OK", and a repeated question moves on to the next game,
  // so that a scripted loop always ends. 7 shows the level to be reached:
  // Ueberreizt_OK. 703: "OK".
  virtual short Dialog_Handspiel() = 0;
  virtual short Dialog_Einfache_Spiele(const EINBLATT* hand, const WELO* welo, short* wahl) = 0;
  virtual short Dialog_Handspiele(const EINBLATT* hand, short* wahl, short* stufe) = 0;
  virtual short Dialog_Ueberreizt(const char* stufe) = 0;
  virtual void Dialog_Spielwahl_Geht_Nicht() = 0;
  // The file selector of the window `fenster`; fills pfad and returns 1, or 0
  // when cancelled. Headless: the scripted choice, else cancelled.
  virtual int File_Selector(SYSPATH* pfad, const char* filter, const char* titel, int speichern, short fenster) = 0;
  // The cursor. Headless: nothing.
  virtual void Mouse_Bee() = 0;
  virtual void Mouse_Arrow() = 0;

  // --- what is kept for the next start -----------------------------------------------
  // The persons' names (entries 1..3) and the logic's name. Headless: in
  // memory only, so tests and tools never touch the user's settings.
  virtual int Preference_Get_Str(short id, char* puffer, short groesse) = 0;
  virtual int Preference_Put_Str(short id, const char* wert) = 0;
  virtual void Logikname_Merken(const char* name) = 0;
  // The preferences the card model reads; copied into the model by the
  // installer and by Oberflaeche_Einstellungen_Geaendert. Headless: Modell.
  virtual MODELL_EINSTELLUNGEN Modell_Einstellungen_Lesen() = 0;
};

// A scripted answer of dialog 5 or 6: the radios chosen (0 keeps the one shown) and the button.
struct SPIELWAHL_ANTWORT {
  short Wahl = 0;
  short Stufe = 0;
  short Knopf = Spielwahl_OK;
};

// No window, no pause: answers come from scripts the test or tool sets.
class OBERFLAECHE_HEADLESS : public OBERFLAECHE {
 public:
  int Abbruch() const override { return abbruch_; }
  short Folgeaktion() const override { return folgeaktion_; }
  void Set_Abbruch(int abbruch, short folgeaktion) override;
  int Spiel_Laeuft() const override { return spiel_laeuft_; }
  void Set_Spiel_Laeuft(int laeuft) override { spiel_laeuft_ = laeuft; }

  int Event_Timer(short ms) override;
  void Wait_Delay(short) override {}
  void Mausmenu(MAUS* r) override;
  short Time() override { return 0; }
  int Einstellung(EINSTELLUNG e) override { return Einstellungen[e]; }

  void Kommentar(const char* text, int zentriert, POSITION sprecher) override;
  void Kommentend() override {}
  short Tonausgabe(const char*, int, short) override { return 1; }
  short Ton_Absolut_Position(POSITION p) override { return static_cast<short>(p); }

  void Update(int) override {}
  void toTop() override {}
  void Graph_WELO_Empty() override {}
  void Graph_Spieler_Empty() override {}
  void Graph_Runde() override {}
  void Graph_Runde_Empty() override {}
  void Graph_Nameline() override {}
  void Graph_Empty_Left() override {}
  void Graph_Empty_Right() override {}
  void Graph_Clsmitte() override {}
  void Graph_Clscenterbutton() override {}
  void Graph_Anzeigen(const EINBLATT*) override {}
  void Graph_Play_Karte(POSITION, KARTE) override {}
  void Graph_Stapelpaint(const STAPEL*, int, int, SPIELART::TRUMPF) override {}
  void Graph_Spieler_Reizen(short, short, const char*, short, const char*) override {}
  void Draw_Spieler() override {}
  void Anim_Rotname() override {}
  void Anim_Stapel_Slide(int, short) override {}
  void Anim_Zusammenschieben(const STICH*, POSITION, KARTE) override {}
  void Graph_Leeren(short, short, short, short) override {}
  void Draw_LStichUndButton() override {}
  void Graph_Kartenwertung(const KARTENWERTUNG& wertung) override;
  void Anzeigen(const EINBLATT*) override {}
  void Show_Welo(KARTE, KARTE) override {}
  void Clsmitte() override {}
  void Drsk_Anzeigen(POSITION) override {}
  void Change_Select_Anzeigen(POSITION p, short auswahl) override;
  void Do_Welo_Zeigen() override {}
  void Stapel_Scrollen() override {}
  void Trace_Bitmap(KARTE, short, short, short, short, short, short) override {}
  void Hndl_Button_Return(short, short, const char*) override {}
  int Hndl_Button(short, short, const char*) override { return 1; }

  void Redraw(ANSICHT was) override { ++Neuzeichnungen[was]; }
  void Fenster_Zu(ANSICHT) override {}
  void Blatt_Geaendert() override {}
  void Stapel_Geaendert() override {}

  short Dialog_Ja_Nein(const char* frage) override;
  void Dialog_Meldung(const char* text) override;
  short Dialog_Eingepasst(const char* text) override;
  short Dialog_Abrechnung(const SPIELSTRUCT* spiel, const ABRECHNUNG_TEXTE* texte) override;
  void Dialog_Spielvorschlag(const char* const zeilen[4]) override;
  short Dialog_Freies_Spiel(FREIES_SPIEL_WAHL* wahl) override;
  short Dialog_Wird_Frei() override;
  void Verteilen_Oeffnen() override {}
  short Dialog_Handspiel() override;
  short Dialog_Einfache_Spiele(const EINBLATT* hand, const WELO* welo, short* wahl) override;
  short Dialog_Handspiele(const EINBLATT* hand, short* wahl, short* stufe) override;
  short Dialog_Ueberreizt(const char* stufe) override;
  void Dialog_Spielwahl_Geht_Nicht() override { ++Geht_Nicht; }
  int File_Selector(SYSPATH* pfad, const char* filter, const char* titel, int speichern, short fenster) override;
  void Mouse_Bee() override {}
  void Mouse_Arrow() override {}

  int Preference_Get_Str(short id, char* puffer, short groesse) override;
  int Preference_Put_Str(short id, const char* wert) override;
  void Logikname_Merken(const char* name) override { Logikname = name ? name : ""; }
  MODELL_EINSTELLUNGEN Modell_Einstellungen_Lesen() override { return Modell; }

  // Scripts: each dialog takes the next answer, else its default.
  std::deque<short> Ja_Nein_Antworten;
  std::deque<short> Wird_Frei_Antworten;
  std::deque<FREIES_SPIEL_WAHL> Freies_Spiel_Wahlen;
  std::deque<short> Freies_Spiel_Antworten;
  std::deque<short> Eingepasst_Antworten;
  std::deque<short> Abrechnung_Antworten;
  std::deque<short> Handspiel_Antworten;
  std::deque<SPIELWAHL_ANTWORT> Spielwahl_Antworten;  // dialogs 5 and 6
  std::deque<short> Ueberreizt_Antworten;
  std::function<int(SYSPATH*, int speichern)> Datei_Waehlen;  // none: cancelled
  // Answers a pending request; it may leave it unanswered (Fertig 0), which
  // counts as one more wait, and is asked again. Without it, or when it leaves
  // the request as it was, Mausmenu gives the safe default answer.
  std::function<void(MAUS*)> Maus_Antwort;
  long Abbruch_Nach_Wartezeiten = -1;        // sets Abbruch at that wait (0 = the first)
  int Einstellungen[Einstellung_Anzahl] = {};  // all off: no hints, comments, animations
  MODELL_EINSTELLUNGEN Modell;

  // What happened, for the tests.
  long Wartezeiten = 0;
  long Kommentare = 0;
  long Maus_Anfragen = 0;
  long Geht_Nicht = 0;
  long Kartenwertungen = 0;
  KARTENWERTUNG Letzte_Kartenwertung;
  std::string Letzter_Kommentar;
  std::string Letzte_Frage;
  std::string Letzter_Vorschlag[4];
  std::string Letzte_Meldung;
  std::string Logikname;
  long Neuzeichnungen[Ansicht_Anzahl] = {};
  std::map<short, std::string> Praeferenzen;

 private:
  int abbruch_ = 0;
  short folgeaktion_ = Folge_Keine;
  int spiel_laeuft_ = 0;
  short letzte_wahl_ = 0;  // the radio of the last declaration dialog, to move on when asked again
  short letzte_stufe_ = 0;
};

// The safe default answer to a request, as OBERFLAECHE_HEADLESS gives it: the
// middle row of the cut, "Passe" on the bidding buttons, the first card of the
// hand to lay away and Return once the widow is full, the first legal card, a
// click for everything else.
void Maus_Vorgabe_Antwort(MAUS* r);

OBERFLAECHE& Oberflaeche();
// The one installer: makes `oberflaeche` the seam (nullptr: the headless one),
// routes the model's and the logic's hooks to it and copies its preferences
// into the model. Call it before the table is made.
void Oberflaeche_Setzen(OBERFLAECHE* oberflaeche);
// The presentation calls this when the user changed a preference the model reads.
void Oberflaeche_Einstellungen_Geaendert();
