// The layer's in-memory picture (the NXG image): a 6-byte header (type,
// bits per pixel, width and height high byte first for "P" and "p"), the
// palette for "p" and "w", then the pixel rows from top to bottom.
// Images are allocated with std::calloc and released with Mem_Free.
#pragma once

#include <cstddef>

using NXG_IMAGE = unsigned char*;

inline constexpr unsigned char NXG_P = 'P';
inline constexpr unsigned char NXG_P_PALETTE = 'p';
inline constexpr unsigned char NXG_W = 'W';
inline constexpr unsigned char NXG_W_PALETTE = 'w';

struct NXG_FORM {
  unsigned char Typ;  // one of the four letters (others are read as "P" with 4 bits)
  int Bits;
  int Breite;
  int Hoehe;
  int Palette;            // 1 when the image carries a palette
  std::size_t Farben;     // palette entries: 16 or 256, 0 without palette
  std::size_t Zeile;      // bytes of one row (of one plane for 1 to 4 bits)
  std::size_t Pixel_Ab;   // offset of the first pixel byte
  std::size_t Groesse;    // bytes of the whole image
};

// Reads the header of an image; 0 for a null image.
int NXG_Form_Lesen(const unsigned char* bild, NXG_FORM* form);

// The layout of a portable image of that shape (rows as the format pads them).
NXG_FORM NXG_Form(unsigned char typ, int bits, int breite, int hoehe);

// A new zero-filled image with its header written; null if memory is short.
NXG_IMAGE NXG_Neu(unsigned char typ, int bits, int breite, int hoehe);

NXG_IMAGE Get_NXG_Sub_Bitmap(const unsigned char* bild, short x, short y, short breite, short hoehe);
