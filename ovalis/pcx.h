// The PCX reader on a file's bytes, without any platform: every size, line
// length and run is checked against its buffers, so damaged pictures are
// rejected or read partly, never beyond the buffers.
#pragma once

#include "ovalis/nxg.h"

#include <cstddef>

struct SYSBITMAPINFO {
  int Palette;
  short Breite;
  short Hoehe;
  long Farben;
};

enum PCX_ERGEBNIS {
  PCX_OK = 0,
  PCX_UNGUELTIG = 1,   // "PCX_Load: Keine g@ultige PCX-Datei."
  PCX_VERSION = 2,     // "PCX_Load: Unbekannte PCX-Version."
  PCX_SPEICHER = 3,    // "PCX_Load: Speicherplatzprobleme."
  PCX_FEHLERHAFT = 4,  // "PCX_Load: PCX-Datei ist fehlerhaft." (the image is returned all the same)
};

inline constexpr int PCX_GROESSTE_SEITE = 8192;
// Pixels of the largest picture read (2048 x 2048): the program's largest
// picture is far smaller, and a damaged header must not make the reader
// allocate hundreds of megabytes before it reads a pixel.
inline constexpr long PCX_GROESSTE_FLAECHE = 4L * 1024 * 1024;

// Decodes a PCX file held in memory. The result belongs to the caller; null
// unless *ergebnis is PCX_OK or PCX_FEHLERHAFT.
NXG_IMAGE PCX_Decode(const unsigned char* daten, std::size_t laenge, int palette_gewuenscht,
                     PCX_ERGEBNIS* ergebnis);

SYSBITMAPINFO PCX_Info_Daten(const unsigned char* daten, std::size_t laenge);

// The alert text of a result (with the layer's umlaut escapes), null for PCX_OK.
const char* PCX_Meldung(PCX_ERGEBNIS ergebnis);
