// Writes PCX files of every variant the reader knows: for test fixtures and
// the demonstration program.
#pragma once

#include <vector>

struct PCX_BAU {
  int Hersteller = 10;
  int Version = 5;
  int Kodierung = 1;
  int Bits = 8;
  int Ebenen = 1;
  int Breite = 0;
  int Hoehe = 0;
  int Zeilenbytes = 0;                  // 0: the width rounded up to even bytes
  unsigned char Palette16[48] = {};
  std::vector<unsigned char> Palette256;  // 768 bytes, written after the marker 12
};

int PCX_Zeilenbytes(const PCX_BAU& bau);

// The scan lines as the file holds them: for each line, plane after plane,
// Zeilenbytes bytes each. Runs never cross a scan line.
std::vector<unsigned char> PCX_Schreiben(const PCX_BAU& bau, const std::vector<unsigned char>& zeilen);
