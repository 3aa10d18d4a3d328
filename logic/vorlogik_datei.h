// Reading the small data files of the pre-play logic: whole-file reads with
// a size bound, a strict number reader, and the common "file damaged" alert.
#pragma once

#include "ovalis/pfad.h"

// Shows "Die Datei|<name>|wurde nicht gefunden oder ist fehlerhaft!" (kind 3).
void Vorlogik_Dateialarm(const char* dateiname);

// Reads the whole file into puffer. Returns the byte count, or -1 when the
// file cannot be opened or holds more than groesse bytes.
long Vorlogik_Datei_Lesen(const SYSPATH* pfad, char* puffer, long groesse);

// A cursor over text read from a file.
struct VORLOGIK_LESER {
  const char* Zeiger;
  const char* Ende;
};

void Leser_Leerraum(VORLOGIK_LESER* leser);
int Leser_Zeichen(VORLOGIK_LESER* leser, char zeichen);
int Leser_Ende(const VORLOGIK_LESER* leser);

// A decimal number of at most max_zeichen characters (sign included), which
// must end at white space, a comma or the end of the text. 1 on success.
int Leser_Zahl(VORLOGIK_LESER* leser, short* wert, short max_zeichen);
