// What the card table asks of the application that owns it: the flags a
// running game shares with the menu commands, the menu refresh before every
// event, the menu commands and the close request of the table window, the
// end flag, the windows beside the table (score list, last tricks, hands)
// and the sound output. The table window and its seam call only this, so the application
// can take them over without either changing; until it does, the defaults
// below let the table run on its own (tests, a table without menus).
#pragma once

#include "flow/oberflaeche.h"

// Shared by the driver and the menu commands; owned by the application.
struct SPIELFLAGS {
  int Abbruch = 0;
  short Folgeaktion = Folge_Keine;
  int Spiel_Laeuft = 0;
};

class TISCH_ANWENDUNG {
 public:
  virtual ~TISCH_ANWENDUNG() = default;
  virtual SPIELFLAGS& Flags() { return flags_; }
  // Before every event of a wait: enable and tick the menu items.
  virtual void Adjust_Menu() {}
  // The application's end flag: every wait for input returns once it is set.
  virtual int Ende() const { return 0; }
  // Message codes 10 and 22 of the table window.
  virtual void Message_Menu(short /*befehl*/) {}
  virtual void Beenden(int /*frage*/) {}
  // The windows beside the table: redrawn, closed, and told that a hand or a
  // pile changed.
  virtual void Neuzeichnen(ANSICHT /*was*/) {}
  virtual void Schliessen(ANSICHT /*was*/) {}
  virtual void Blatt_Geaendert() {}
  virtual void Stapel_Geaendert() {}
  // The deal editor of the free-game dialog's "Karten geben ...".
  virtual void Verteilen_Oeffnen() {}
  // A recorded comment from Ressourcen/Sounds of the program directory,
  // played in the background; 1 (nothing played) while sound output is off.
  virtual short Tonausgabe(const char* name, int warten, short platz);

 private:
  SPIELFLAGS flags_;
};
