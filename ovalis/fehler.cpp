/*
 * Keeps the last error number and a count of reports, and sends the text for codes 8 and 11 to a
 * hook or to standard error. sysFehler_Ort has to come before sysFehler, because the message of 11
 * names its operation.
 */
#include "ovalis/fehler.h"

#include <cstdio>

namespace {
short letzter = 0;
long anzahl = 0;
const char* ort = "";
void (*meldung)(const char*, const char*) = nullptr;

void Zeigen(const char* text) {
  static const char titel[] = "Fehler der \xC2\xBBOVALIS\xC2\xAB System-Schnittstelle";
  if (meldung != nullptr) {
    meldung(titel, text);
  } else {
    std::fprintf(stderr, "%s: %s\n", titel, text);
  }
}
}  // namespace

void sysFehler(short code) {
  letzter = code;
  ++anzahl;
  if (code == 8) {
    Zeigen("Ovalis_Init: not enough available memory.");
  } else if (code == 11) {
    char text[160];
    std::snprintf(text, sizeof text, "%s: no more memory.", ort);
    Zeigen(text);
  }
}

// Keeps the pointer, not a copy, so the string must stay valid for later reports.
void sysFehler_Ort(const char* operation, long) { ort = operation != nullptr ? operation : ""; }

void sysFehler_Meldung_Setzen(void (*zeigen)(const char*, const char*)) { meldung = zeigen; }

short sysFehler_Letzter() { return letzter; }
long sysFehler_Anzahl() { return anzahl; }
void sysFehler_Zuruecksetzen() {
  letzter = 0;
  anzahl = 0;
}
