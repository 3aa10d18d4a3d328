// The file selector through which the user names a file to open or to save.
#pragma once

#include <cstddef>
#include <string>

#include "ovalis/pfad.h"

// Starts in the record's directory with the filter of the pattern ("*.WLS",
// "*.KRT", ...) and "alle Dateien"; on a choice the record receives the
// chosen directory and file name and the result is 1, on cancel the record
// stays and the result is 0. A name typed without an extension gets the
// pattern's extension; saving over an existing file is asked first; a name
// that does not fit the record is refused and the selector shown again.
int File_Selector(SYSPATH* pfad, const char* muster, const char* titel, int speichern, short fenster);

// The description of a pattern's filter ("Spielelisten (*.wls)"), null for
// an unknown pattern.
const char* Dateiauswahl_Beschreibung(const char* muster);

// The chosen name completed with the pattern's extension (in lower case)
// when its last part has none; a pattern without one ("*.*") adds nothing.
std::string Dateiauswahl_Ergaenzt(const char* voller_name, const char* muster);

// What the platform's selector is asked to show.
struct DATEIAUSWAHL_ANFRAGE {
  std::string Verzeichnis;   // the starting directory
  std::string Filter;        // the pattern's description, null-free; may be empty
  std::string Muster;        // the pattern itself, e.g. "*.WLS"
  std::string Titel;         // converted for display (UTF-8)
  int Speichern = 0;
  short Fenster = -1;        // the parent window, or -3 for the open dialog
};

// The platform's selector: 1 and the chosen full name, or 0 when cancelled.
using DATEIAUSWAHL_HOOK = int (*)(const DATEIAUSWAHL_ANFRAGE& anfrage, std::string* gewaehlt);
// Null restores the scripted selector (skript.h).
void Dateiauswahl_Hook_Setzen(DATEIAUSWAHL_HOOK hook);
