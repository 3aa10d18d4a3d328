// The menu of a window (only the main window has one): built from the menu
// description in resources/, its items enabled, checked and renamed by the
// game, and its accelerators, which reach a command only while its item is
// enabled.
#pragma once

#include <string>
#include <vector>

#include "ovalis/fenster.h"

enum MENUSTATE { MENU_AUS = 0, MENU_EIN = 1 };

inline constexpr short MENU_KOPFFENSTER = -2;  // the header menu window, which this program never has

void Menu_Enable(short fenster, long befehl, int state);
void Menu_Check(short fenster, long befehl, int state);
void Menu_Set_Text(short fenster, long befehl, const char* text);

// The layer's record of one item of a window's menu.
struct MENUE_PUNKT {
  int Popup = -1;    // index of its popup in the description
  long Befehl = 0;   // 0: separator
  std::string Text;  // as shown ("&" marks the shortcut letter)
  int Aktiv = 1;
  int Markiert = 0;
};

// Gives the window the menu of that name; the platform side adds the
// accelerators of the same name. 0 when there is no such menu.
int Menue_Anbringen(short fenster, const char* name);
void Menue_Entfernen(short fenster);
int Menue_Vorhanden(short fenster);

// The item of that command, null when the window's menu has none.
const MENUE_PUNKT* Menue_Punkt(short fenster, long befehl);
const std::vector<MENUE_PUNKT>& Menue_Punkte(short fenster);
// 1 when the window's menu has the command and it is enabled.
int Menue_Befehl_Aktiv(short fenster, long befehl);
// The accelerator check: a command reaches the window unless its item is
// greyed (commands that are no menu item always pass).
int Menue_Befehl_Erlaubt(short fenster, long befehl);
const char* Menue_Name(short fenster);

// The accelerators of that name as the window layer takes them (ending with
// Befehl 0); null when there is no such table.
const BESCHLEUNIGER* Menue_Beschleuniger(const char* name);

// The platform shows the records; it is told when a window got or lost its
// menu (punkt -1) and when one item changed.
class MENUE_PLATTFORM {
 public:
  virtual ~MENUE_PLATTFORM() = default;
  virtual void Angebracht(short fenster) = 0;
  virtual void Entfernt(short fenster) = 0;
  virtual void Geaendert(short fenster, int punkt) = 0;
};
void Menue_Plattform_Setzen(MENUE_PLATTFORM* plattform);
