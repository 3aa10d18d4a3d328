// The program's application object. It owns the windows and the picture
// store, starts the program in its order (title logo, data files, windows,
// greeting), keeps the menu in step with the game before every event,
// answers the menu commands, plays the recorded comments, opens the help
// pages and ends the program. The games themselves run in the driver
// (flow/spielablauf.h), inside the menu command that starts them; the card
// table and its seam reach the application only as TISCH_ANWENDUNG.
#pragma once

#include <string>

#include "ovalis/anwendung.h"
#include "ovalis/hilfe.h"
#include "ovalis/pfad.h"
#include "presentation/bilder.h"
#include "presentation/bildfenster.h"
#include "presentation/fenster_welo.h"
#include "presentation/oberflaeche_fenster.h"
#include "presentation/tisch_anwendung.h"

class WELO_APPLICATION : public PC_APPLICATION, public TISCH_ANWENDUNG {
 public:
  enum HILFESEITE { PROGRAMMHILFE = 1, WELOORDNUNG = 2, EINFUEHRUNG = 3 };

  WELO_APPLICATION();

  void Init() override;
  // The frame's orderly end: Beenden without the questions about unsaved data.
  void Exit() override;
  void Adjust_Menu() override;
  // Asks what must be asked, says goodbye, closes, saves the preferences and
  // ends the process (status 0); returns only when the user keeps playing.
  void Beenden(int force) override;
  void Message_Menu(short befehl) override;
  // The picture store, the hand-rating tables and the logic tables; 0 at the first failure.
  virtual int Dateien_Laden();
  virtual void Message_Laden();
  virtual void Open_Hilfe_Datei(HILFESEITE seite);

  int Ende() const override { return _ende; }

  // Set before Run: once the table is drawn and idle after the start, the
  // main window is written as a PNG picture and the process ends (status 0,
  // 1 when the picture could not be written).
  void Bildschirmfoto_Setzen(const char* datei) { bildschirmfoto_ = datei != nullptr ? datei : ""; }

  short Hauptfenster = -1;
  FENSTER_WELO& Tischfenster() { return Welofenster; }

 private:
  // Menue_Zustand holds condition k of Adjust_Menu at entry k - 1.
  static constexpr int Bedingungen = 11;
  void Menue_Abgleichen(int alle);
  void Menue_Bedingung(int k, int wert);
  void Menue_Schalten(long befehl, int an);
  void Zeichenvorgaben();
  void Fenster_Anmelden();
  void Start_Abbrechen();
  void Begruessen();
  void Verabschieden();
  void Sprechen(const char* text, POSITION platz, const char* ton);
  int Fragen_Vor_Dem_Ende(int force);
  // The help check before an aid a list game forbids: 1 when a free game runs afterwards.
  int Hilfe_Erlaubt();
  void Vorschlag_Zeigen(short modus);
  void Bildschirmfoto_Und_Ende();

  int Menue_Zustand[Bedingungen];
  SYSPATH Hilfe_Pfad;
  SYSPATH Programm_Pfad;
  BILDER Bilderstore;
  FENSTER_TITELLOGO Titellogo;
  FENSTER_WELO Welofenster;
  FENSTER_TASTATUR Tastaturfenster;
  FENSTER_REIZWERTE Reizwertfenster;
  OVALIS_COMMUNICATION Browser;
  OBERFLAECHE_FENSTER Naht{&Welofenster, this};
  std::string bildschirmfoto_;
};

// Dialog 23 closes on 10101 "Ende" or 10102 "Zurück"; dialogs 19 and 24 on
// 10103 "Ende", 10102 "Speichern" and 10101 "Zurück".
int Hndl_Abbruch_Dial(short art, short wert);
int Hndl_Beenden_Dial(short art, short wert);
