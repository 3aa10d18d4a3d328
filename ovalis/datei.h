// File operations on SYSPATH records, and the safe save every saver uses:
// the new content goes to a temporary file in the target's directory, every
// write, the sync and the close are checked, and only then is it renamed over
// the old file and the directory synced. On any failure the old file stays.
#pragma once

#include <cstdio>
#include <string>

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

// Temporary files are named ".welo-" and six letters or digits, short enough
// beside a name of 254 bytes. One left behind by a killed save is removed by
// the next save into its directory once it is older than this, so that the
// save in progress of a second running program is left alone.
constexpr int Temporaer_Veraltet_Sekunden = 60;

struct SICHERUNG {
  std::FILE* Datei = nullptr;   // write through File_Write(buf, n, s.Datei)
  int Fehler = 0;               // a write failed: the commit will fail
  std::string Ziel;             // the file replaced: the target, or what its symbolic links name
  std::string Temporaer;        // full name of the temporary file
  SICHERUNG* Naechste = nullptr;  // open saves, so a failed write finds its save
};

// Opens a temporary file beside `ziel` for FF_SCHREIBEN or FF_SCHREIBEN_BIN.
// A target that is a symbolic link is saved to the file it links to, and the
// link stays. 1 on success; 0 (and Datei null) when it cannot be created.
int File_Save_Open(SICHERUNG* sicherung, const SYSPATH* ziel, FILEFLAG flag);

// Flushes, syncs and closes the temporary file, checks every step, renames it
// over the target and syncs the directory. 1 on success. On a failure before
// the rename the temporary file is removed and the old file stays; a failed
// directory sync also gives 0 (the new content is in place but might not
// survive a power cut, so the caller keeps its changes marked as unsaved).
int File_Save_Commit(SICHERUNG* sicherung);

// Closes and removes the temporary file; the old file stays.
void File_Save_Abort(SICHERUNG* sicherung);

// The file-system steps of a save; each passes the fault point first.
enum DATEISCHRITT : int {
  SCHRITT_ANLEGEN = 0,       // create a temporary file
  SCHRITT_SCHREIBEN,         // one piece of File_Write
  SCHRITT_FSYNC,             // flush a temporary file and sync it to the disk
  SCHRITT_SCHLIESSEN,        // close it
  SCHRITT_UMBENENNEN,        // a rename: a temporary file into place, an old file aside or back
  SCHRITT_VERZEICHNIS_SYNC,  // sync a directory, so that its renames survive a power cut
  SCHRITT_ENTFERNEN,         // remove a file: a stale temporary file, a backup, a journal
};
constexpr int Dateischritte = 7;
const char* Dateischritt_Name(DATEISCHRITT schritt);

// Test seam: every step of a save calls the fault point first, with the full
// name of the file it works on. A non-zero answer makes the step fail as its
// system call would (EIO); a kill test ends the process there instead. Null
// removes the fault point.
using DATEI_FEHLERPUNKT = int (*)(DATEISCHRITT schritt, const char* datei);
void File_Fehlerpunkt_Setzen(DATEI_FEHLERPUNKT punkt);

// Test seam: make the layer's writing fail as a full disk or a broken device
// would. After `schreibbar` more bytes File_Write transfers nothing (-1: no
// limit); `schliessen` makes every close of a save fail, `umbenennen` every rename.
void File_Fehler_Simulieren(long schreibbar, int schliessen, int umbenennen);
