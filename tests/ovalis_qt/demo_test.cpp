#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <fstream>
#include <string>

// The sanitizer build ignores leaks inside the font configuration library
// that the toolkit loads.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

// The demonstration program writes its window as PNG; the picture must show
// the drawing, the texts and both loaded PCX pictures.
// The demonstration's screenshot on the given platform, as a picture.
QImage Demo_Foto(const std::string& name, const std::string& plattform) {
  const std::string png = std::string(WELO_TEST_AUSGABE) + "/" + name + ".png";
  std::remove(png.c_str());
  const std::string befehl = "QT_QPA_PLATFORM=" + plattform + " LSAN_OPTIONS=suppressions=" + WELO_LSAN_SUPP + " \"" +
                             WELO_DEMO + "\" --bildschirmfoto \"" + png + "\"";
  EXPECT_EQ(std::system(befehl.c_str()), 0);
  return QImage(QString::fromStdString(png));
}

// The first row of the drawing area: the first green row at the right edge.
int Oben(const QImage& bild) {
  int oben = 0;
  while (oben < 40 && (bild.pixel(bild.width() - 10, oben) & 0xFFFFFF) != 0x008000u) ++oben;
  return oben;
}

TEST(Vorfuehrung, ScreenshotShowsDrawingTextAndPictures) {
  const QImage bild = Demo_Foto("ovalis_demo", "offscreen");
  ASSERT_FALSE(bild.isNull());
  ASSERT_EQ(bild.width(), 640);
  const int info = 0;
  auto farbe = [&](int x, int y) { return bild.pixel(x, y) & 0xFFFFFF; };
  // the info bar at the top is light grey
  EXPECT_EQ(farbe(200, 5 + info), 0xC0C0C0u);
  const int oben = Oben(bild);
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

// On a screen of 1920 x 1080 the window starts at twice its size: the bars
// as they are, every pixel of the drawing area a square of two by two.
TEST(Vorfuehrung, OnALargeScreenTheWindowStartsAtTwiceItsSize) {
  const std::string schirm = std::string(WELO_TEST_AUSGABE) + "/schirm_demo.json";
  std::ofstream(schirm) << R"({"screens":[{"name":"gross","x":0,"y":0,"width":1920,"height":1080,"dpr":1}]})";
  const QImage einfach = Demo_Foto("ovalis_demo_einfach", "offscreen");
  const QImage doppelt = Demo_Foto("ovalis_demo_doppelt", "offscreen:configfile=" + schirm);
  ASSERT_EQ(einfach.width(), 640);
  ASSERT_EQ(doppelt.width(), 1280);
  const int oben1 = Oben(einfach), oben2 = Oben(doppelt);
  ASSERT_LT(oben1, 40);
  ASSERT_EQ(oben2, oben1);
  EXPECT_EQ(doppelt.height() - einfach.height(), 400);
  for (int y = 0; y < 800; ++y) {
    for (int x = 0; x < 1280; ++x) {
      ASSERT_EQ(doppelt.pixel(x, oben2 + y), einfach.pixel(x / 2, oben1 + y / 2)) << x << "," << y;
    }
  }
}

}  // namespace
