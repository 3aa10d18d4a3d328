// The steps of a save on full file names, each through the fault point;
// shared by the single save (datei.cpp) and the set save (dateisatz.cpp).
#pragma once

#include <string>

#include "ovalis/datei.h"

// The file-system step passes the fault point; false (errno EIO) when the
// fault point fails it.
bool Datei_Schritt(DATEISCHRITT schritt, const std::string& datei);

// The directory part of a full name, with its trailing "/" ("" for a bare name).
std::string Datei_Verzeichnis(const std::string& datei);

// The file that a save of `name` replaces: `name` itself, or the file its
// symbolic links name in the end. False when the links do not end.
bool Datei_Aufloesen(const std::string& name, std::string* ziel);

// Whether a name (without directory) is one of the layer's temporary files.
bool Datei_Ist_Temporaer(const char* name);

// Creates a temporary file in `verzeichnis` (with its trailing "/"); its name
// goes to *name. -1 when it cannot be created.
int Datei_Temporaer_Anlegen(const std::string& verzeichnis, std::string* name);

// Flushes, syncs and closes the stream of a save; false when any of it, or
// an earlier write, failed. The stream is closed in every case and the save
// is no longer open.
bool Datei_Abschliessen(SICHERUNG* sicherung);

bool Datei_Umbenennen(const std::string& von, const std::string& nach);
// A missing file counts as removed.
bool Datei_Entfernen(const std::string& datei);
// Syncs the directory that holds `datei`.
bool Datei_Verzeichnis_Sync(const std::string& datei);
bool Datei_Gibt_Es(const std::string& datei);
