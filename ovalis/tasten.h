// Translation of typed keys into the key codes of MSG_TASTE.
#pragma once

inline constexpr short TASTE_HOCH = 0xC8;
inline constexpr short TASTE_RUNTER = 0xC9;
inline constexpr short TASTE_LINKS = 0xCA;
inline constexpr short TASTE_RECHTS = 0xCB;
inline constexpr short TASTE_BILD_HOCH = 0xCC;
inline constexpr short TASTE_BILD_RUNTER = 0xCD;
inline constexpr short TASTE_POS1 = 0xCE;
inline constexpr short TASTE_ENDE = 0xCF;
inline constexpr short TASTE_EINFG = 0xD2;
inline constexpr short TASTE_ENTF = 0xD3;
inline constexpr short TASTE_F1 = 0xD4;  // F1 to F10: 0xD4 to 0xDD
inline constexpr short TASTE_TOT_GRAVIS = 0xE6;
inline constexpr short TASTE_TOT_AKUT = 0xE7;
inline constexpr short TASTE_TOT_ZIRKUMFLEX = 0xE8;

inline constexpr short TASTE_SHIFT = 0x0100;
inline constexpr short TASTE_CTRL = 0x0200;
inline constexpr short TASTE_ALT = 0x0400;
inline constexpr short TASTE_IMMER = 0x4000;

// The internal code of a typed character (a Unicode code point): the
// character itself below 0x7F, the table's code for the upper half of
// Latin-1, 0 for characters that send no message.
short Taste_Zeichen_Code(unsigned long zeichen);

// The complete key code: the low byte plus the modifier bits.
short Taste_Mit_Umschaltern(short code, int alt, int shift, int ctrl);
