/*
 * Checks with fixed values how a character becomes a one-byte internal code and how a key code is
 * joined with three modifier flags. The first mapping runs once per row of a parameter table,
 * where an expected 0 means that the character has no code.
 */
#include "ovalis/tasten.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace {

struct ZEICHEN_FALL {
  unsigned long zeichen;
  short code;
};

void PrintTo(const ZEICHEN_FALL& f, std::ostream* os) { *os << "U+" << std::hex << f.zeichen; }


class TasteZeichen : public testing::TestWithParam<ZEICHEN_FALL> {};

TEST_P(TasteZeichen, GivesTheInternalCode) { EXPECT_EQ(Taste_Zeichen_Code(GetParam().zeichen), GetParam().code); }

INSTANTIATE_TEST_SUITE_P(Tabelle, TasteZeichen,
                         testing::Values(ZEICHEN_FALL{'A', 0x41}, ZEICHEN_FALL{0x0D, 0x0D}, ZEICHEN_FALL{0x01, 0x01},
                                         ZEICHEN_FALL{0x7E, 0x7E}, ZEICHEN_FALL{0x7F, 0}, ZEICHEN_FALL{0, 0},
                                         ZEICHEN_FALL{0xE4, 0x80}, ZEICHEN_FALL{0xDF, 0x86},
                                         ZEICHEN_FALL{0xDC, 0x85}, ZEICHEN_FALL{0xA1, 0x94},
                                         ZEICHEN_FALL{0xC6, 0xC5}, ZEICHEN_FALL{0xA0, 0}, ZEICHEN_FALL{0xA4, 0},
                                         ZEICHEN_FALL{0xD7, 0}, ZEICHEN_FALL{0x20AC, 0}),
                         [](const testing::TestParamInfo<ZEICHEN_FALL>& i) {
                           // The suffix is the decimal value, so 0x20AC runs as U8364. GoogleTest
                           // needs unique names, so a character may stand in the table only once.
                           return "U" + std::to_string(i.param.zeichen);
                         });

TEST(TasteUmschalter, AddsTheModifierBitsAndAlways0x4000) {
  EXPECT_EQ(Taste_Mit_Umschaltern(0x80, 0, 0, 0), 0x4080);
  EXPECT_EQ(Taste_Mit_Umschaltern(0x41, 0, 1, 0), 0x4141);
  // The third flag adds 0x0200: 0x4000 + 0x0200 + 0xC8 gives 0x42C8.
  EXPECT_EQ(Taste_Mit_Umschaltern(TASTE_HOCH, 0, 0, 1), 0x42C8);
  EXPECT_EQ(Taste_Mit_Umschaltern(TASTE_F1 + 3, 1, 0, 0), 0x44D7);
}

}  // namespace
