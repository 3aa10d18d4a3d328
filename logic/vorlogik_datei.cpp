/*
 * Loads small data files whole and walks through their text with a bounded cursor. The reader
 * functions test Zeiger against Ende before each access, so the buffer needs no terminator. Zeiger
 * moves only past what was accepted.
 */
#include "logic/vorlogik_datei.h"

#include <cstdio>

#include "ovalis/alert.h"
#include "ovalis/datei.h"
#include "presentation/texte.h"

void Vorlogik_Dateialarm(const char* dateiname) {
  char text[512];
  // The alert text is itself the format string, so its placeholder must fit the one name passed.
  std::snprintf(text, sizeof text, Text_Alert_Datei_xxx_nicht_gefunden_oder_fehlerhaft(), dateiname);
  Alertbox(3, text, 1);
}

long Vorlogik_Datei_Lesen(const SYSPATH* pfad, char* puffer, long groesse) {
  std::FILE* datei = File_Open(pfad, FF_LESEN_BIN);
  if (datei == nullptr) return -1;
  const long gelesen = File_Read(puffer, groesse, datei);
  // One byte more is requested to tell a file that just fits from a longer one: with groesse 100,
  // a file of 101 bytes gives -1.
  char mehr = 0;
  const long ueberzaehlig = File_Read(&mehr, 1, datei);
  File_Close(datei);
  return ueberzaehlig == 0 ? gelesen : -1;
}

namespace {
bool Ist_Leerraum(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool Ist_Ziffer(char c) { return c >= '0' && c <= '9'; }
}  // namespace

void Leser_Leerraum(VORLOGIK_LESER* leser) {
  while (leser->Zeiger < leser->Ende && Ist_Leerraum(*leser->Zeiger)) ++leser->Zeiger;
}

int Leser_Zeichen(VORLOGIK_LESER* leser, char zeichen) {
  if (leser->Zeiger >= leser->Ende || *leser->Zeiger != zeichen) return 0;
  ++leser->Zeiger;
  return 1;
}

int Leser_Ende(const VORLOGIK_LESER* leser) { return leser->Zeiger >= leser->Ende; }

// Skips no leading white space and leaves wert and the cursor alone on failure. With max_zeichen
// 3, "-12" is accepted, "-123" and "12x" are not.
int Leser_Zahl(VORLOGIK_LESER* leser, short* wert, short max_zeichen) {
  const char* p = leser->Zeiger;
  const char* const anfang = p;
  const bool negativ = p < leser->Ende && *p == '-';
  if (negativ) ++p;
  if (p >= leser->Ende || !Ist_Ziffer(*p)) return 0;
  int zahl = 0;
  while (p < leser->Ende && Ist_Ziffer(*p)) {
    if (p - anfang >= max_zeichen) return 0;
    zahl = zahl * 10 + (*p - '0');
    ++p;
  }
  if (p < leser->Ende && !Ist_Leerraum(*p) && *p != ',') return 0;
  *wert = static_cast<short>(negativ ? -zahl : zahl);
  leser->Zeiger = p;
  return 1;
}
