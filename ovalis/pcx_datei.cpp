/*
 * Reads a picture file whole into memory and hands the bytes to the PCX decoder. When loading, a
 * null path or a file that cannot be opened is reported as an assertion, and a decoder result
 * other than PCX_OK as an alert box. The two load functions differ only in what they do with a
 * picture that came with such a result. The size query reads the file the same way but shows no
 * message.
 */
#include "ovalis/alert.h"
#include "ovalis/assertion.h"
#include "ovalis/bitmap.h"
#include "ovalis/datei.h"
#include "ovalis/text.h"

#include <cstdio>
#include <vector>

namespace {
// The whole file: pictures are small, and the decoder checks every byte it reads.
bool Lesen(const SYSPATH* pfad, std::vector<unsigned char>* inhalt) {
  std::FILE* datei = File_Open(pfad, FF_LESEN_BIN);
  if (datei == nullptr) return false;
  unsigned char puffer[4096];
  for (;;) {
    const long n = File_Read(puffer, sizeof puffer, datei);
    if (n <= 0) break;
    inhalt->insert(inhalt->end(), puffer, puffer + n);
  }
  File_Close(datei);
  return true;
}

NXG_IMAGE Laden(const SYSPATH* pfad, int palette, PCX_ERGEBNIS* ergebnis) {
  std::vector<unsigned char> inhalt;
  if (pfad == nullptr || !Lesen(pfad, &inhalt)) {
    Assertion_Failed();
    *ergebnis = PCX_UNGUELTIG;
    return nullptr;
  }
  NXG_IMAGE bild = PCX_Decode(inhalt.data(), inhalt.size(), palette, ergebnis);
  if (*ergebnis != PCX_OK) Alertbox(3, PCX_Meldung(*ergebnis), 1);
  return bild;
}
}  // namespace

NXG_IMAGE PCX_Load(const SYSPATH* pfad, int palette) {
  PCX_ERGEBNIS ergebnis;
  return Laden(pfad, palette, &ergebnis);
}

NXG_IMAGE PCX_Load_Vollstaendig(const SYSPATH* pfad, int palette) {
  PCX_ERGEBNIS ergebnis;
  NXG_IMAGE bild = Laden(pfad, palette, &ergebnis);
  if (ergebnis == PCX_OK) return bild;
  // PCX_Load would pass on whatever the decoder returned with this result; here the caller gets a
  // picture only for PCX_OK.
  Mem_Free(bild);
  return nullptr;
}

SYSBITMAPINFO PCX_Info(const SYSPATH* pfad) {
  std::vector<unsigned char> inhalt;
  if (pfad == nullptr || !Lesen(pfad, &inhalt)) return SYSBITMAPINFO{0, 0, 0, 0};
  return PCX_Info_Daten(inhalt.data(), inhalt.size());
}
