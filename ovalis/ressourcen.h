// The program's resources: dialog templates, the menu with its accelerators
// and the string table. They are written in resources/ in one small text
// format (resources/README.md) and built into the program, so nothing
// here depends on the working directory or on files the user can change.
#pragma once

#include <string>
#include <vector>

// The kinds of dialog controls.
enum ELEMENT_ART {
  E_FELD,       // static panel (its identifier chooses the background colour)
  E_TEXT,       // static text
  E_EINGABE,    // edit field
  E_KNOPF,      // push button
  E_KREUZ,      // check box
  E_RADIO,      // radio button
  E_GRUPPE,     // group box with caption
  E_AUSWAHL,    // combo box (drop-down list)
  E_LINIE,      // horizontal rule
  E_BILD        // static control showing bitmap (identifier - 40000)
};

inline constexpr int AUSRICHTUNG_LINKS = 0;
inline constexpr int AUSRICHTUNG_MITTE = 1;
inline constexpr int AUSRICHTUNG_RECHTS = 2;

struct DIALOG_ELEMENT {
  ELEMENT_ART Art = E_TEXT;
  long Id = 0;
  std::string Text;
  short X = 0, Y = 0, B = 0, H = 0;
  int Neue_Gruppe = 0;  // starts a new radio group even right after another radio button
  int Vorgabe = 0;      // the default push button (Return)
  int Gesperrt = 0;     // starts disabled
  int Ausrichtung = AUSRICHTUNG_LINKS;
};

struct DIALOG_VORLAGE {
  long Nummer = 0;
  std::string Titel;
  short B = 0, H = 0;
  std::vector<DIALOG_ELEMENT> Elemente;
};

// One menu item; Befehl 0 is a separator. A popup holds its items.
struct MENUE_EINTRAG {
  long Befehl = 0;
  std::string Text;
  int Gesperrt = 0;
};
struct MENUE_POPUP {
  std::string Text;
  int Rechts = 0;  // placed at the right end of the menu bar
  std::vector<MENUE_EINTRAG> Eintraege;
};
struct MENUE_VORLAGE {
  std::string Name;
  std::vector<MENUE_POPUP> Popups;
};

// One accelerator: a key with its modifiers and the command it gives.
inline constexpr int TASTE_MIT_STRG = 1;
inline constexpr int TASTE_MIT_UMSCHALT = 2;
inline constexpr int TASTE_MIT_ALT = 4;
struct TASTEN_EINTRAG {
  int Umschalter = 0;   // TASTE_MIT_*
  char Zeichen = 0;     // an upper-case letter or digit, or 0 for a function key
  short Funktion = 0;   // 1..12 for F1..F12
  long Befehl = 0;
};
struct TASTEN_VORLAGE {
  std::string Name;
  std::vector<TASTEN_EINTRAG> Tasten;
};

struct RESSOURCEN {
  std::vector<DIALOG_VORLAGE> Dialoge;
  std::vector<MENUE_VORLAGE> Menues;
  std::vector<TASTEN_VORLAGE> Tastentabellen;
  std::vector<std::pair<long, std::string>> Zeichenketten;  // sorted by number
};

// Reads a resource script into `ziel` (added to what it holds). On the first
// fault returns 0 and writes the line number and a German description to
// `fehler`; `ziel` then keeps only what was complete before that line.
int Ressourcen_Lesen(const char* text, RESSOURCEN* ziel, std::string* fehler);

// The program's own resources, read once from the built-in scripts.
const RESSOURCEN& Ressourcen();
// 1 when every built-in script reads without fault; else the first fault.
int Ressourcen_Fehlerfrei(std::string* fehler);

const DIALOG_VORLAGE* Ressource_Dialog(long nummer);
const MENUE_VORLAGE* Ressource_Menue(const char* name);          // name without regard to case
const TASTEN_VORLAGE* Ressource_Tasten(const char* name);
// The string with that number, or null when the table has none.
const char* Ressource_Zeichenkette(long nummer);

// Copies string `nummer` into the buffer, cut to groesse - 1 bytes (never in
// the middle of a UTF-8 character); an empty text when there is none.
void Resource_Get_String(long nummer, char* puffer, short groesse);
