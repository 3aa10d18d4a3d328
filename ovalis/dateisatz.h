// The set save: several files that only make sense together (the five files
// of a logic) are replaced together, so that a reader finds all of them old
// or all of them new, whatever moment a save is killed at.
//
// Each new file is written and synced under a temporary name first, as in the
// single safe save. Then a journal (a small file the caller names beside the
// set) lists every target with its temporary file and the name its old file
// is kept under; only then are the old files moved aside and the new ones
// renamed into place. When all of that is done the journal is rewritten as
// finished, and the old files and the journal are removed. Whoever reads the
// set first calls File_Set_Recover: a journal that is not finished is rolled
// back (the old files return, files that did not exist before go again), a
// finished one only has its old files removed. A set without a journal, as
// delivered or saved before journals existed, is read as it is.
#pragma once

#include <string>

#include "ovalis/datei.h"

constexpr int Satz_Dateien_Max = 8;

struct SATZSICHERUNG {
  SICHERUNG Dateien[Satz_Dateien_Max];  // Dateien[i].Datei: the stream to write file i to
  std::string Namen[Satz_Dateien_Max];  // the targets as named, before their links
  int Anzahl = 0;
  int Fehler = 0;        // a file could not be opened: the commit fails
  std::string Journal;   // full name of the set's journal
};

// Starts a save of the set whose journal is `journal`; an interrupted earlier
// save of it is finished first. 1 on success, 0 when that could not be done.
int File_Set_Open(SATZSICHERUNG* satz, const SYSPATH* journal);

// Opens the next file of the set as File_Save_Open does and returns its
// stream, or null (the commit then fails).
std::FILE* File_Set_Add(SATZSICHERUNG* satz, const SYSPATH* ziel, FILEFLAG flag);

// Replaces every file of the set, or none: 1 when all are in place. On any
// failure the old files are back, the new ones and every temporary file are
// gone, and the result is 0.
int File_Set_Commit(SATZSICHERUNG* satz);

// Drops the new files; the old ones stay.
void File_Set_Abort(SATZSICHERUNG* satz);

// Before the set is read: finishes what an interrupted save left (see above).
// 1 when the set's files can be read; 0 when a journal is damaged or could
// not be applied (it then stays for a later attempt, and the set must not be
// read as it is).
int File_Set_Recover(const SYSPATH* journal);
