// Deal files ("*.KRT"): the three hands of the deal editor, byte for byte as
// the program has always stored them: a 58-byte header, the marks 26, 0, 0,
// 1, then per hand its card count and its cards. The widow is not stored; it
// is what no hand holds. Hand i is person i's (the editor's row i).
#pragma once

#include <string>

#include "model/einblatt.h"
#include "ovalis/pfad.h"

enum VERTEILUNG_LESEN {
  Verteilung_Gelesen = 0,
  Verteilung_Fehlt,        // cannot be opened
  Verteilung_Fremd,        // not a deal file
  Verteilung_Fehlerhaft,   // a count above 10, a card that does not exist or is held twice
  Verteilung_Zu_Kurz       // cut short inside the hands
};

// The alert text of a result that is not Verteilung_Gelesen.
const char* Verteilung_Meldung(VERTEILUNG_LESEN ergebnis);

// The file's bytes; partial hands are written as they are.
std::string Verteilung_Kodieren(const EINBLATT haende[3]);
// Reads the bytes into haende only when they are a whole valid deal file;
// otherwise haende stay as they were.
VERTEILUNG_LESEN Verteilung_Dekodieren(const std::string& bytes, EINBLATT haende[3]);

VERTEILUNG_LESEN Verteilung_Lesen(const SYSPATH* pfad, EINBLATT haende[3]);
// The safe save: the old file stays unless the new one was written whole. 1 on success.
int Verteilung_Schreiben(const SYSPATH* pfad, const EINBLATT haende[3]);

// The widow of a complete deal: the first two cards no hand holds, suit by
// suit (Kreuz ... Karo) and value by value (7 ... As).
WELO Verteilung_Welo(const EINBLATT haende[3]);
