/*
 * Checks the sixteen settable colours, the tint in entry 16 that is derived from entry 15, and the
 * conversion between per-mille values and bytes. The palette and the count of reported misuses are
 * shared by all tests, so the fixture resets both before each one.
 */
#include "ovalis/assertion.h"
#include "ovalis/palette.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

class Palette : public testing::Test {
 protected:
  void SetUp() override {
    sysPalette_Initialise();
    Assertion_Zuruecksetzen();
  }
};

TEST_F(Palette, StandardColoursAndTheTint) {
  EXPECT_EQ(sysPalette_Eintrag(8).Rot, 192);
  EXPECT_EQ(sysPalette_Eintrag(12).Blau, 255);
  EXPECT_EQ(sysPalette_Eintrag(16).Gruen, 255 / 2 + 128);
}

TEST_F(Palette, PerMilleConversionsTruncateAndLimit) {
  // 1000 and -4 are limited to the range 0 to 999. 502 becomes 128 and reads back as 501, because
  // both directions truncate.
  RGB neu = {1000, -4, 502};
  Set_Palette(5, &neu);
  EXPECT_EQ(sysPalette_Eintrag(5).Rot, 255);
  EXPECT_EQ(sysPalette_Eintrag(5).Gruen, 0);
  EXPECT_EQ(sysPalette_Eintrag(5).Blau, 128);
  RGB gelesen;
  Get_Palette(5, &gelesen);
  EXPECT_EQ(gelesen.Rot, 999);
  EXPECT_EQ(gelesen.Gruen, 0);
  EXPECT_EQ(gelesen.Blau, 501);
}

TEST_F(Palette, BackgroundColourRenewsTheTint) {
  RGB rot = {999, 0, 0};
  const unsigned long vorher = sysPalette_Generation();
  Set_Palette(15, &rot);
  // The tint is half the channel plus 128: 255 gives 127 + 128 = 255, and 0 gives 128.
  EXPECT_EQ(sysPalette_Eintrag(16).Rot, 255 / 2 + 128);
  EXPECT_EQ(sysPalette_Eintrag(16).Gruen, 128);
  EXPECT_NE(sysPalette_Generation(), vorher);
}

TEST_F(Palette, IndexOutsideTheSixteenIsReportedAndChangesNothing) {
  RGB rgb = {1, 2, 3};
  RGB unveraendert = rgb;
  Set_Palette(16, &rgb);
  Set_Palette(-1, &rgb);
  Get_Palette(300, &unveraendert);
  EXPECT_EQ(Assertion_Anzahl(), 3);
  EXPECT_EQ(unveraendert.Rot, 1);
  EXPECT_EQ(sysPalette_Eintrag(16).Rot, 255);
  EXPECT_EQ(sysPalette_Eintrag(-1).Rot, 0);
}

TEST(Bildschirmfarben, CountFromDepthNeverOverflows) {
  EXPECT_EQ(sysFarbanzahl(1), 2);
  EXPECT_EQ(sysFarbanzahl(8), 256);
  EXPECT_EQ(sysFarbanzahl(24), 16777216L);
  EXPECT_GT(sysFarbanzahl(32), 0);
  // 2 to the power of 64 does not fit a long, so the result stops at the largest value.
  EXPECT_EQ(sysFarbanzahl(64), LONG_MAX);
  EXPECT_EQ(sysFarbanzahl(0), 2);
  EXPECT_EQ(sysScreen_Mode_aus(2), 0);
  EXPECT_EQ(sysScreen_Mode_aus(256), 1);
  EXPECT_EQ(sysScreen_Mode_aus(sysFarbanzahl(32)), 2);
}

}  // namespace
