/*
 * Holds the 16 colours the game can redefine and a 17th entry derived from colour 15. Set_Palette
 * and Get_Palette work in per mille, while the table stores bytes, so values are converted on the
 * way in and out. Each change raises the generation counter, by which users of the palette can
 * notice it.
 */
#include "ovalis/palette.h"

#include "ovalis/assertion.h"

#include <climits>

namespace {
PALETTENEINTRAG palette[PALETTE_GROESSE];
unsigned long generation = 0;

constexpr PALETTENEINTRAG standard[16] = {
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0},   {0, 0, 128},   {128, 0, 128},
    {0, 128, 128}, {128, 128, 128}, {192, 192, 192}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

// Halves the distance to white: 0 becomes 128, 192 becomes 224 and 255 stays 255.
unsigned char Tint(unsigned char wert) { return static_cast<unsigned char>(wert / 2 + 128); }

void Tint_Erneuern() {
  const PALETTENEINTRAG& w = palette[15];
  palette[16] = {Tint(w.Rot), Tint(w.Gruen), Tint(w.Blau)};
}
}  // namespace

void sysPalette_Initialise() {
  for (int i = 0; i < 16; ++i) palette[i] = standard[i];
  Tint_Erneuern();
  ++generation;
}

const PALETTENEINTRAG& sysPalette_Eintrag(short index) {
  static const PALETTENEINTRAG schwarz = {0, 0, 0};
  if (index < 0 || index >= PALETTE_GROESSE) return schwarz;
  return palette[index];
}

unsigned long sysPalette_Generation() { return generation; }

unsigned char sysPromille_zu_Byte(short wert) {
  if (wert < 0) wert = 0;
  if (wert > 999) wert = 999;
  // Both conversions round down, so a round trip can lose a little: 500 is stored as 127 and read
  // back as 497.
  return static_cast<unsigned char>(wert * 255 / 999);
}

short sysByte_zu_Promille(unsigned char wert) { return static_cast<short>(wert * 999 / 255); }

void Get_Palette(short index, RGB* rgb) {
  // Index 16 is refused here and in Set_Palette, because that entry only follows colour 15.
  if (index < 0 || index > 15 || rgb == nullptr) {
    Assertion_Failed();
    return;
  }
  const PALETTENEINTRAG& e = palette[index];
  *rgb = {sysByte_zu_Promille(e.Rot), sysByte_zu_Promille(e.Gruen), sysByte_zu_Promille(e.Blau)};
}

void Set_Palette(short index, const RGB* rgb) {
  if (index < 0 || index > 15 || rgb == nullptr) {
    Assertion_Failed();
    return;
  }
  palette[index] = {sysPromille_zu_Byte(rgb->Rot), sysPromille_zu_Byte(rgb->Gruen),
                    sysPromille_zu_Byte(rgb->Blau)};
  if (index == 15) Tint_Erneuern();
  ++generation;
}

void Use_Palette() {}

long sysFarbanzahl(int bits_pro_pixel) {
  if (bits_pro_pixel <= 0) return 2;
  // Shifting into the sign bit of a long would overflow, so such depths give LONG_MAX.
  if (bits_pro_pixel >= static_cast<int>(sizeof(long) * CHAR_BIT) - 1) return LONG_MAX;
  return 1L << bits_pro_pixel;
}

short sysScreen_Mode_aus(long farben) {
  if (farben <= 2) return 0;
  if (farben <= 256) return 1;
  return 2;
}
