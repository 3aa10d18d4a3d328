/*
 * Builds a PCX file in memory: a 128-byte header, run-length coded scan lines and, if given, a
 * 256-colour palette at the end. PCX_Schreiben fills the header and passes the pixel bytes on line
 * by line; each line is split into runs, which Lauf encodes. Callers must lay out their bytes with
 * the line length from PCX_Zeilenbytes.
 */
#include "tools/pcx_schreiber.h"

#include <cstring>

int PCX_Zeilenbytes(const PCX_BAU& bau) {
  if (bau.Zeilenbytes > 0) return bau.Zeilenbytes;
  const int bytes = bau.Bits == 1 ? (bau.Breite + 7) / 8 : bau.Breite;
  // Odd lengths grow by one: 9 pixels at 8 bits take 10 bytes.
  return bytes + (bytes % 2);
}

namespace {
void Wort(std::vector<unsigned char>& d, std::size_t stelle, int wert) {
  d[stelle] = static_cast<unsigned char>(wert & 0xFF);
  d[stelle + 1] = static_cast<unsigned char>((wert >> 8) & 0xFF);
}

void Lauf(std::vector<unsigned char>& d, unsigned char wert, int anzahl) {
  // A lone byte from 0xC0 up would read as a count, so 0xC5 is written as C1 C5.
  if (anzahl == 1 && wert < 0xC0) {
    d.push_back(wert);
    return;
  }
  d.push_back(static_cast<unsigned char>(0xC0 | anzahl));
  d.push_back(wert);
}
// Runs never cross the end of a scan line.
void Zeile_Schreiben(std::vector<unsigned char>& d, const unsigned char* zeile, std::size_t laenge) {
  std::size_t i = 0;
  while (i < laenge) {
    const unsigned char wert = zeile[i];
    int anzahl = 1;
    while (i + anzahl < laenge && anzahl < 63 && zeile[i + anzahl] == wert) ++anzahl;
    Lauf(d, wert, anzahl);
    i += anzahl;
  }
}
}  // namespace

std::vector<unsigned char> PCX_Schreiben(const PCX_BAU& bau, const std::vector<unsigned char>& zeilen) {
  std::vector<unsigned char> d(128, 0);
  d[0] = static_cast<unsigned char>(bau.Hersteller);
  d[1] = static_cast<unsigned char>(bau.Version);
  d[2] = static_cast<unsigned char>(bau.Kodierung);
  d[3] = static_cast<unsigned char>(bau.Bits);
  // The header holds the last coordinate, so width 64 is stored as 63.
  Wort(d, 8, bau.Breite - 1);
  Wort(d, 10, bau.Hoehe - 1);
  std::memcpy(d.data() + 16, bau.Palette16, 48);
  d[65] = static_cast<unsigned char>(bau.Ebenen);
  const int zb = PCX_Zeilenbytes(bau);
  Wort(d, 66, zb);
  const std::size_t zeilenlaenge = static_cast<std::size_t>(zb) * bau.Ebenen;
  // An incomplete last line is dropped, and a zero length would otherwise loop forever.
  for (std::size_t start = 0; zeilenlaenge > 0 && start + zeilenlaenge <= zeilen.size(); start += zeilenlaenge) {
    Zeile_Schreiben(d, zeilen.data() + start, zeilenlaenge);
  }
  if (!bau.Palette256.empty()) {
    d.push_back(12);
    d.insert(d.end(), bau.Palette256.begin(), bau.Palette256.end());
  }
  return d;
}
