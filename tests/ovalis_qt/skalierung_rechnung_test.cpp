// Where a scaled picture lands in its view, how a device position maps back
// to a picture pixel, and the size a scaled window starts with.
#include "ovalis/skalierung.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct LAGE_FALL {
  const char* name;
  int ansicht_b, ansicht_h, toleranz;
  SKALIERUNG erwartet;
};
void PrintTo(const LAGE_FALL& f, std::ostream* os) { *os << f.name; }

class Lage : public testing::TestWithParam<LAGE_FALL> {};

TEST_P(Lage, OfThe640By400Picture) {
  const LAGE_FALL& f = GetParam();
  const SKALIERUNG k = Skalierung_Berechnen(f.ansicht_b, f.ansicht_h, 640, 400, f.toleranz);
  EXPECT_EQ(k.X, f.erwartet.X);
  EXPECT_EQ(k.Y, f.erwartet.Y);
  EXPECT_EQ(k.B, f.erwartet.B);
  EXPECT_EQ(k.H, f.erwartet.H);
  EXPECT_EQ(k.Faktor, f.erwartet.Faktor);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Lage,
    testing::Values(LAGE_FALL{"einfach", 640, 400, 1, {0, 0, 640, 400, 1}},
                    LAGE_FALL{"doppelt", 1280, 800, 1, {0, 0, 1280, 800, 2}},
                    LAGE_FALL{"doppelt_breit_mit_rand", 1400, 800, 1, {60, 0, 1280, 800, 2}},
                    LAGE_FALL{"doppelt_hoch_mit_rand", 1280, 1000, 1, {0, 100, 1280, 800, 2}},
                    // logical sizes rounded at a scale of 1.5 overshoot the multiple by a pixel
                    LAGE_FALL{"gerundet_noch_ganz", 1281, 801, 2, {0, 0, 1280, 800, 2}},
                    LAGE_FALL{"knapp_daneben_glatt", 1283, 803, 2, {0, 0, 1283, 802, 0}},
                    LAGE_FALL{"krumm", 1000, 700, 1, {0, 37, 1000, 625, 0}},
                    LAGE_FALL{"vollbild_1080", 1920, 1000, 1, {160, 0, 1600, 1000, 0}},
                    LAGE_FALL{"vollbild_4k_ganz", 3840, 2000, 2, {320, 0, 3200, 2000, 5}},
                    LAGE_FALL{"verkleinert", 320, 200, 1, {0, 0, 320, 200, 0}},
                    LAGE_FALL{"knapp_zu_klein", 639, 399, 1, {0, 0, 638, 399, 0}},
                    LAGE_FALL{"leer", 0, 400, 1, {0, 0, 0, 0, 0}}),
    [](const testing::TestParamInfo<LAGE_FALL>& i) { return std::string(i.param.name); });

// Every picture pixel is found again under the middle of the device pixels
// that show it, and at whole factors under each of its corners.
TEST(Bildpunkt, EveryPixelIsFoundWhereItIsShown) {
  const int ansichten[][2] = {{640, 400}, {1280, 800}, {1400, 900}, {1000, 700}, {1919, 1001}, {3840, 2000}, {333, 222}};
  for (const auto& a : ansichten) {
    const SKALIERUNG k = Skalierung_Berechnen(a[0], a[1], 640, 400, 1);
    for (int p = 0; p < 640; ++p) {
      const double mitte = k.X + (p + 0.5) * k.B / 640.0;
      ASSERT_EQ(Skalierung_Bildpunkt(mitte, k.X, k.B, 640), p) << a[0] << "x" << a[1];
      if (k.Faktor > 0) {
        ASSERT_EQ(Skalierung_Bildpunkt(k.X + p * k.Faktor, k.X, k.B, 640), p);
        ASSERT_EQ(Skalierung_Bildpunkt(k.X + (p + 1) * k.Faktor - 0.01, k.X, k.B, 640), p);
      }
    }
  }
}

TEST(Bildpunkt, TheMarginLiesOutsideThePicture) {
  const SKALIERUNG k = Skalierung_Berechnen(1400, 800, 640, 400, 1);
  EXPECT_EQ(Skalierung_Bildpunkt(k.X - 0.5, k.X, k.B, 640), -1);
  EXPECT_EQ(Skalierung_Bildpunkt(0, k.X, k.B, 640), -30);
  EXPECT_EQ(Skalierung_Bildpunkt(k.X + k.B, k.X, k.B, 640), 640);
  EXPECT_EQ(Skalierung_Bildpunkt(12, 0, 0, 640), 0);
}

struct VORGABE_FALL {
  const char* name;
  int frei_b, frei_h, extra_b, extra_h;
  double dpr;
  int bild_b, bild_h;
  SKALIERUNG_VORGABE erwartet;
};
void PrintTo(const VORGABE_FALL& f, std::ostream* os) { *os << f.name; }

class Vorgabe : public testing::TestWithParam<VORGABE_FALL> {};

TEST_P(Vorgabe, IsTheLargestWholeMultipleThatFits) {
  const VORGABE_FALL& f = GetParam();
  const SKALIERUNG_VORGABE v = Skalierung_Vorgabe(f.frei_b, f.frei_h, f.extra_b, f.extra_h, f.dpr, f.bild_b, f.bild_h);
  EXPECT_EQ(v.Faktor, f.erwartet.Faktor);
  EXPECT_EQ(v.Ansicht_B, f.erwartet.Ansicht_B);
  EXPECT_EQ(v.Ansicht_H, f.erwartet.Ansicht_H);
}

// Free areas as a desktop leaves them beside its panels; extra is frame,
// title and menu bar.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Vorgabe,
    testing::Values(VORGABE_FALL{"hd_1080", 1920, 1040, 4, 54, 1.0, 640, 400, {2, 1280, 800}},
                    VORGABE_FALL{"hd_1080_eine_zeile_zu_wenig", 1920, 1040, 4, 241, 1.0, 640, 400, {1, 640, 400}},
                    VORGABE_FALL{"wqhd", 2560, 1400, 4, 54, 1.0, 640, 400, {3, 1920, 1200}},
                    VORGABE_FALL{"laptop_768", 1366, 728, 4, 54, 1.0, 640, 400, {1, 640, 400}},
                    VORGABE_FALL{"zu_klein", 600, 380, 4, 54, 1.0, 640, 400, {1, 640, 400}},
                    VORGABE_FALL{"uhd_100_prozent", 3840, 2100, 4, 54, 1.0, 640, 400, {5, 3200, 2000}},
                    // 4K at 200 %: four device pixels to a picture pixel, twice the logical size
                    VORGABE_FALL{"uhd_200_prozent", 1920, 1040, 4, 54, 2.0, 640, 400, {4, 1280, 800}},
                    VORGABE_FALL{"hd_125_prozent", 1536, 824, 4, 54, 1.25, 640, 400, {2, 1024, 640}},
                    // the logical size rounded up, so that the whole factor has room
                    VORGABE_FALL{"hd_150_prozent", 1280, 680, 4, 54, 1.5, 640, 400, {2, 854, 534}},
                    VORGABE_FALL{"kleines_bild", 1920, 1040, 4, 54, 1.0, 200, 150, {6, 1200, 900}},
                    VORGABE_FALL{"kein_bild", 1920, 1040, 4, 54, 1.0, 0, 400, {1, 0, 400}}),
    [](const testing::TestParamInfo<VORGABE_FALL>& i) { return std::string(i.param.name); });

}  // namespace
