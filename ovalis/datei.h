// File operations on SYSPATH records, and the safe save every saver uses:
// the new content goes to a temporary file in the target's directory, every
// write and the close are checked, and only then is it renamed over the old
// file. On any failure the old file stays as it was.
#pragma once

#include <cstdio>

#include "ovalis/pfad.h"

enum FILEFLAG : int {
  FF_LESEN = 0,          // text, reading
  FF_SCHREIBEN = 1,      // text, writing (emptied or created)
  FF_LESEN_BIN = 2,      // bytes, reading
  FF_SCHREIBEN_BIN = 3,  // bytes, writing (emptied or created)
};

// Null when the record names no file, the flag is unknown or the file
// cannot be opened; nothing is shown, callers report in their own words.
std::FILE* File_Open(const SYSPATH* pfad, FILEFLAG flag);

// Transfer in pieces of 16384 bytes; the result is the number of bytes
// transferred, so a smaller result means end of file or a write error.
long File_Read(void* puffer, long anzahl, std::FILE* datei);
long File_Write(const void* puffer, long anzahl, std::FILE* datei);
void File_Close(std::FILE* datei);

struct SICHERUNG {
  std::FILE* Datei = nullptr;   // write through File_Write(buf, n, s.Datei)
  int Fehler = 0;               // a write failed: the commit will fail
  char Ziel[1280] = {};         // full name of the file to replace
  char Temporaer[1300] = {};    // full name of the temporary file
  SICHERUNG* Naechste = nullptr;  // open saves, so a failed write finds its save
};

// Opens a temporary file beside `ziel` for FF_SCHREIBEN or FF_SCHREIBEN_BIN.
// 1 on success; 0 (and Datei null) when it cannot be created.
int File_Save_Open(SICHERUNG* sicherung, const SYSPATH* ziel, FILEFLAG flag);

// Flushes, syncs and closes the temporary file, checks every step and renames
// it over the target. 1 on success; on any failure the temporary file is
// removed, the old file stays and the result is 0.
int File_Save_Commit(SICHERUNG* sicherung);

// Closes and removes the temporary file; the old file stays.
void File_Save_Abort(SICHERUNG* sicherung);

// Test seam: make the layer's writing fail as a full disk or a broken device
// would. After `schreibbar` more bytes File_Write transfers nothing (-1: no
// limit); `schliessen` makes the commit's close fail, `umbenennen` its rename.
void File_Fehler_Simulieren(long schreibbar, int schliessen, int umbenennen);
