// The path record through which every file of the program is named.
// On this host there are no drive letters: Laufwerk is always 0 and
// Verzeichnis is the absolute directory with "/" separators and a trailing
// "/", so the full name of a file is Verzeichnis + Dateiname.
#pragma once

#include <cstddef>

struct SYSPATH {
  unsigned char Laufwerk = 0;
  char Verzeichnis[1000] = {};  // at most 999 characters
  char Dateiname[255] = {};     // at most 254 characters
  char Dateityp[5] = {};        // kept for the callers; no path operation reads it
  // Set when a descend did not fit into Verzeichnis: the record then names
  // no file, so the next open fails and the caller's "not found" shows.
  int Ungueltig = 0;
};

// The program directory: the executable's directory when a "Ressourcen"
// folder lies there, else the installed data directory; never the working
// directory. Dateiname and Dateityp stay as they were.
void Path_Get_Program(SYSPATH* pfad);

// Tools and tests name the data directory explicitly (welo-sim --data DIR).
// Returns 0 when the directory does not exist or is too long; null restores
// the automatic choice.
int Path_Set_Program(const char* verzeichnis);

// The choice behind Path_Get_Program, given the executable's full name and
// the installed data directory; writes the directory with a trailing "/".
int Path_Programm_Waehlen(const char* programmdatei, const char* datenverzeichnis, char* ziel,
                          std::size_t groesse);

// The working directory in the form of Verzeichnis; 0 (and nothing written)
// when it cannot be read or does not fit.
int Path_Get_Current(unsigned char* laufwerk, char* verzeichnis);

// Descends into `name`, or ascends one level for "..". The root "/" stays.
void Path_chdir(SYSPATH* pfad, const char* name);

// Copies Laufwerk, Verzeichnis and Dateiname (and the invalid mark).
void Path_copy(SYSPATH* ziel, const SYSPATH* quelle);

// Sets Dateiname; a name of more than 254 characters is refused: 0, and the
// record names no file until a name that fits is set.
int Path_Set_Dateiname(SYSPATH* pfad, const char* name);

// Splits a full file name into Verzeichnis and Dateiname; 0 if a part does
// not fit (the record is then left as it was).
int Path_Set_Voller_Name(SYSPATH* pfad, const char* voller_name);

// The full name Verzeichnis + Dateiname; 0 when the record is invalid, names
// no file or the name does not fit into `groesse` bytes.
int Path_Voller_Name(const SYSPATH* pfad, char* ziel, std::size_t groesse);

// The folder for the files the user saves (score lists, deal files, learned
// logic): $XDG_DATA_HOME/welo/Spiellisten/ or ~/.local/share/welo/Spiellisten/,
// created on demand. Dateiname and Dateityp stay. 0 when it cannot be had.
int Path_Get_Spiellisten(SYSPATH* pfad);

// Creates a directory and its missing parents (mode 0700); 1 when it exists.
int Path_Verzeichnis_Anlegen(const char* verzeichnis);
