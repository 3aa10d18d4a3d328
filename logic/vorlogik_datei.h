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
struct ZAHLENLESER {
  const char* Zeiger;
  const char* Ende;
};

void Leerraum_Ueberspringen(ZAHLENLESER* leser);
int Zeichen_Lesen(ZAHLENLESER* leser, char zeichen);
int Am_Ende(const ZAHLENLESER* leser);

// A decimal number of at most max_zeichen characters (sign included), which
// must end at white space, a comma or the end of the text. 1 on success.
int Zahl_Lesen(ZAHLENLESER* leser, short* wert, short max_zeichen);
