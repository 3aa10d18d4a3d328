// The layer's palette: 16 colours the game may redefine and a 17th entry,
// the light tint of colour 15. Pure data, shared by drawing and bitmaps.
#pragma once

#include "ovalis/zeichnen.h"

struct PALETTENEINTRAG {
  unsigned char Rot, Gruen, Blau;
};

inline constexpr int PALETTE_GROESSE = 17;

void sysPalette_Initialise();
const PALETTENEINTRAG& sysPalette_Eintrag(short index);  // out-of-range indices give black
unsigned long sysPalette_Generation();                   // changes with every Set_Palette

// Conversions between per mille and 8 bits, limited to 0..999.
unsigned char sysPromille_zu_Byte(short wert);
short sysByte_zu_Promille(unsigned char wert);

// The screen's colour count from its depth, without overflow.
long sysFarbanzahl(int bits_pro_pixel);
short sysScreen_Mode_aus(long farben);
