#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <string>

// The sanitizer build ignores leaks inside the font configuration library
// that the toolkit loads.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

// The demonstration program writes its window as PNG; the picture must show
// the drawing, the texts and both loaded PCX pictures.
TEST(Vorfuehrung, ScreenshotShowsDrawingTextAndPictures) {
  const std::string png = std::string(WELO_TEST_AUSGABE) + "/ovalis_demo.png";
  std::remove(png.c_str());
  const std::string befehl = std::string("QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=") + WELO_LSAN_SUPP + " \"" + WELO_DEMO + "\" --bildschirmfoto \"" + png + "\"";
  ASSERT_EQ(std::system(befehl.c_str()), 0);
  QImage bild(QString::fromStdString(png));
  ASSERT_FALSE(bild.isNull());
  ASSERT_EQ(bild.width(), 640);
  const int info = 0;
  auto farbe = [&](int x, int y) { return bild.pixel(x, y) & 0xFFFFFF; };
  // the info bar at the top is light grey
  EXPECT_EQ(farbe(200, 5 + info), 0xC0C0C0u);
  // find the info bar height: the first green row
  int oben = 0;
  while (oben < 40 && farbe(630, oben) != 0x008000u) ++oben;
  ASSERT_LT(oben, 40);
  // the sixteen colour squares
  EXPECT_EQ(farbe(10 + 9 * 20 + 5, oben + 15), 0xFF0000u);
  EXPECT_EQ(farbe(10 + 12 * 20 + 5, oben + 15), 0x0000FFu);
  // the 256-colour PCX at (340, 120): pixel (x, y) has index 4x + y, red = index
  EXPECT_EQ(farbe(340 + 10, oben + 120 + 3), static_cast<unsigned>((43 << 16) | ((255 - 43) << 8) | 160));
  // the 16-colour PCX at (340, 260) uses the palette: square (1, 0) is colour 1
  EXPECT_EQ(farbe(340 + 12, oben + 260 + 2), 0x800000u);
  // text: white ink on the green table in the band of the first line
  int weiss = 0;
  for (int y = oben + 100; y < oben + 125; ++y) {
    for (int x = 10; x < 300; ++x) weiss += farbe(x, y) == 0xFFFFFFu;
  }
  EXPECT_GT(weiss, 200);
}

}  // namespace
