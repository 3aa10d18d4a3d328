// The one narrow interface through which the game flow reaches the screen,
// the sound and the user: waits, speech bubbles, sounds, redraws, the input
// request and the dialogs that steer the game. The presentation implements it
// with windows; OBERFLAECHE_HEADLESS implements it with no-ops and scripted
// answers for the tests and the command-line tools.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "flow/maus.h"

struct SYSPATH;
struct SPIELSTRUCT;
struct ABRECHNUNG_TEXTE;

// What a redraw or a close concerns.
enum ANSICHT {
  Ansicht_Hauptfenster,  // the whole table window
  Ansicht_Runde,         // the game number on the table
  Ansicht_Namen,         // every window that shows the persons' names
  Ansicht_Liste,         // the score-list window, when open
  Ansicht_Stiche,        // the last-tricks window
  Ansicht_Blatt          // the hand window
};

// Choices of the free-game dialog (dialog 17): the check boxes and the seat button 61..63.
struct FREIES_SPIEL_WAHL {
  int Spielvorschlag = 0;
  int Punktekonten = 0;
  short Sitz_Knopf = 61;
};

// The game driver's drawing steps on the table window, by their names there.
// Arguments: Z_Anzeigen a = seat (the human's hand); Z_Graph_Play_Karte a =
// seat, b = card; Z_Graph_Stapelpaint a, b = the two flags, c = trump;
// Z_Anim_Stapel_Slide a = animated, b = cut; Z_Anim_Zusammenschieben a =
// leader, b = winning card; Z_Show_Welo a, b = the two widow cards.
enum ZEICHNUNG {
  Z_toTop, Z_Graph_WELO_Empty, Z_Graph_Runde, Z_Graph_Runde_Empty, Z_Graph_Nameline, Z_Anim_Rotname,
  Z_Draw_Spieler, Z_Clsmitte, Z_Anzeigen, Z_Handband, Z_Graph_Play_Karte, Z_Graph_Stapelpaint,
  Z_Anim_Stapel_Slide, Z_Graph_Empty_Left, Z_Graph_Empty_Right, Z_Stapel_Scrollen,
  Z_Anim_Zusammenschieben, Z_Show_Welo,
  Z_Anzahl
};

// The user's switches the driver reads: hints on the course of the game, the
// mice's comments and the animations.
enum EINSTELLUNG { Einstellung_Ablaufhinweise, Einstellung_Mauskommentar, Einstellung_Animation, Einstellung_Anzahl };

// Exit buttons of the dialogs.
constexpr short Knopf_1 = 10101;
constexpr short Knopf_2 = 10102;
constexpr short Knopf_3 = 10103;

class OBERFLAECHE {
 public:
  virtual ~OBERFLAECHE() = default;

  // The application's flags: a menu command that must end the running game
  // sets Abbruch with a Folgeaktion; every wait returns when Abbruch is set.
  int Abbruch = 0;
  short Folgeaktion = 0;
  int Spiel_Laeuft = 0;

  // Waits; Event_Timer runs the event loop and returns 0 when Abbruch is set.
  virtual int Event_Timer(short ms) = 0;
  virtual void Wait_Delay(short ms) = 0;
  virtual void Mausmenu(MAUS* r) = 0;
  virtual short Time() = 0;  // the user's extra waiting time in ms

  virtual void Kommentar(const char* text, int zentriert, short sprecher) = 0;
  virtual void Kommentend() = 0;
  // Plays a sound; 0 when sound output is on (the caller then pauses).
  virtual short Tonausgabe(const char* name, int warten, short platz) = 0;
  virtual short Ton_Absolut_Position(POSITION p) = 0;

  virtual void Redraw(ANSICHT was) = 0;
  virtual void Fenster_Zu(ANSICHT was) = 0;
  virtual void Graph_Spieler_Reizen(short modus, short wert, const char* text, short fokus,
                                    const char* name) = 0;

  virtual short Dialog_Ja_Nein(const char* frage) = 0;  // Knopf_2 "Ja", Knopf_1 "Nein"
  virtual short Dialog_Wird_Frei() = 0;                  // Knopf_1 "Abbruch", Knopf_2 "Weiter"
  virtual short Dialog_Freies_Spiel(FREIES_SPIEL_WAHL* wahl) = 0;  // Knopf_1 start, _2 cancel, _3 deal
  virtual void Verteilen_Oeffnen() = 0;                  // the deal editor
  virtual void Dialog_Spielvorschlag(const char* const zeilen[4]) = 0;  // dialog 12, "OK"
  // The file selector; fills pfad and returns 1, or 0 when cancelled.
  virtual int File_Selector(SYSPATH* pfad, const char* filter, const char* titel, int speichern) = 0;
  virtual void Mouse_Bee() = 0;
  virtual void Mouse_Arrow() = 0;

  // The preference store (names of the persons); headless runs keep it in memory,
  // so that tests and tools never touch the user's settings.
  virtual int Preference_Get_Str(short id, char* puffer, short groesse) = 0;
  virtual int Preference_Put_Str(short id, const char* wert) = 0;

  // The game driver's steps, switches and dialogs.
  virtual int Einstellung(EINSTELLUNG e) = 0;
  virtual void Zeichnen(ZEICHNUNG was, short a = 0, short b = 0, short c = 0) = 0;
  virtual short Dialog_Eingepasst(const char* text) = 0;          // Knopf_1 "Abbruch", Knopf_2 "Weiter"
  // Dialog 11 with its texts: Knopf_1 "Stop", _2 "Spiel wiederholen", _3 "Weiter".
  virtual short Dialog_Abrechnung(const SPIELSTRUCT* spiel, const ABRECHNUNG_TEXTE* texte) = 0;
  virtual void Dialog_Meldung(const char* text) = 0;              // dialog 9, "OK"
};

// No window, no pause: answers come from scripts the test or tool sets.
class OBERFLAECHE_HEADLESS : public OBERFLAECHE {
 public:
  int Event_Timer(short ms) override;
  void Wait_Delay(short ms) override;
  void Mausmenu(MAUS* r) override;
  short Time() override { return 0; }
  void Kommentar(const char* text, int zentriert, short sprecher) override;
  void Kommentend() override {}
  short Tonausgabe(const char* name, int warten, short platz) override;
  short Ton_Absolut_Position(POSITION p) override { return static_cast<short>(p); }
  void Redraw(ANSICHT was) override;
  void Fenster_Zu(ANSICHT) override {}
  void Graph_Spieler_Reizen(short, short, const char*, short, const char*) override {}
  short Dialog_Ja_Nein(const char* frage) override;
  short Dialog_Wird_Frei() override;
  short Dialog_Freies_Spiel(FREIES_SPIEL_WAHL* wahl) override;
  void Verteilen_Oeffnen() override {}
  void Dialog_Spielvorschlag(const char* const zeilen[4]) override;
  int File_Selector(SYSPATH* pfad, const char* filter, const char* titel, int speichern) override;
  void Mouse_Bee() override {}
  void Mouse_Arrow() override {}
  int Preference_Get_Str(short id, char* puffer, short groesse) override;
  int Preference_Put_Str(short id, const char* wert) override;
  int Einstellung(EINSTELLUNG e) override { return Einstellungen[e]; }
  void Zeichnen(ZEICHNUNG was, short, short, short) override { ++Zeichnungen[was]; }
  short Dialog_Eingepasst(const char* text) override;
  short Dialog_Abrechnung(const SPIELSTRUCT* spiel, const ABRECHNUNG_TEXTE* texte) override;
  void Dialog_Meldung(const char* text) override;

  // Scripts: each dialog takes the next answer, else its safe default.
  std::deque<short> Ja_Nein_Antworten;       // default "Nein"
  std::deque<short> Wird_Frei_Antworten;     // default "Abbruch"
  std::deque<FREIES_SPIEL_WAHL> Freies_Spiel_Wahlen;
  std::deque<short> Freies_Spiel_Antworten;  // default "Abbruch"
  std::function<int(SYSPATH*, int speichern)> Datei_Waehlen;  // none: cancelled
  std::function<void(MAUS*)> Maus_Antwort;   // answers a pending request
  long Abbruch_Nach_Wartezeiten = -1;        // sets Abbruch at that wait (0 = the first)
  std::deque<short> Eingepasst_Antworten;    // default "Abbruch"
  std::deque<short> Abrechnung_Antworten;    // default "Stop"
  int Einstellungen[Einstellung_Anzahl] = {};  // all off: no hints, comments, animations

  // What happened, for the tests.
  long Wartezeiten = 0;
  long Kommentare = 0;
  std::string Letzter_Kommentar;
  std::string Letzte_Frage;
  std::string Letzter_Vorschlag[4];
  long Neuzeichnungen[Ansicht_Blatt + 1] = {};
  std::map<short, std::string> Praeferenzen;
  long Zeichnungen[Z_Anzahl] = {};
  std::string Letzte_Meldung;
};

OBERFLAECHE& Oberflaeche();
// Installs the presentation's implementation; nullptr returns to the headless one.
void Oberflaeche_Setzen(OBERFLAECHE* oberflaeche);
