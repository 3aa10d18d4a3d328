/*
 * Draws bitmaps into a test window and reads single pixels back to check the table of bitmap
 * numbers, the colours, raster operations, sprites and dragging. The fixture opens a window with a
 * white area, and the tests draw between the begin and the end of an update. Pictures come from a
 * small generator, from PCX data built in memory or from the screen itself, and are drawn by their
 * table number.
 */
#include "ovalis/bitmap.h"
#include "ovalis/maus.h"
#include "ovalis/palette.h"
#include "ovalis/zeichnen.h"
#include "tests/ovalis_qt/schicht.h"
#include "tools/pcx_schreiber.h"

#include <QImage>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

struct BILD_FREI {
  void operator()(unsigned char* p) const { std::free(p); }
};
using BILD = std::unique_ptr<unsigned char, BILD_FREI>;

constexpr long WEISS = 0xFFFFFF;

// An 8-bit image without palette: pixel (x, y) has the colour index (x + y) % 16.
BILD Indexbild(int b, int h, unsigned char typ = 'P') {
  BILD bild(NXG_Neu(typ, 8, b, h));
  const NXG_FORM f = NXG_Form(typ, 8, b, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < b; ++x) bild.get()[f.Pixel_Ab + y * f.Zeile + x] = static_cast<unsigned char>((x + y) % 16);
  }
  return bild;
}

class Bitmaps : public Schicht {
 protected:
  short w = -1;
  void SetUp() override {
    Schicht::SetUp();
    w = Fenster(FS_TITEL);
    Malen([] {
      Fill_Style(1);
      Fill_Color(15);
      Draw_Box(0, 0, 200, 150);
    });
  }
  // Put_Bitmap and Get_Bitmap outside this pair fail with error 26, so drawing code goes through
  // here.
  void Malen(const std::function<void()>& f) {
    Fenster_Update(w, BEG_UPDATE);
    f();
    Fenster_Update(w, END_UPDATE);
  }
  long P(short x, short y) { return Ovalis_Pixel(w, x, y); }
  // Packs an entry in the form Ovalis_Pixel returns: (10, 20, 30) becomes 0x0A141E.
  long Palettenfarbe(short i) {
    const PALETTENEINTRAG& e = sysPalette_Eintrag(i);
    return (e.Rot << 16) | (e.Gruen << 8) | e.Blau;
  }
};

TEST_F(Bitmaps, TableHoldsThreeHundredFromTheTopDown) {
  BILD bild = Indexbild(2, 2);
  EXPECT_EQ(Init_Bitmap(bild.get()), 299);
  for (int i = 1; i < 300; ++i) ASSERT_EQ(Init_Bitmap(bild.get()), 299 - i);
  EXPECT_EQ(Init_Bitmap(bild.get()), -1);
  EXPECT_EQ(sysFehler_Letzter(), 24);
  // Number 150 is now the only free one, so the next picture must get it.
  Delete_Bitmap(150);
  EXPECT_EQ(Init_Bitmap(bild.get()), 150);
}

TEST_F(Bitmaps, BadPicturesAndNumbersAreReported) {
  EXPECT_EQ(Init_Bitmap(nullptr), -1);
  EXPECT_EQ(sysFehler_Letzter(), 10);
  BILD leer(NXG_Neu('P', 8, 0, 4));
  EXPECT_EQ(Init_Bitmap(leer.get()), -1);
  EXPECT_EQ(sysFehler_Letzter(), 5);
  BILD tief(NXG_Neu('P', 16, 4, 4));
  EXPECT_EQ(Init_Bitmap(tief.get()), -1);
  EXPECT_EQ(sysFehler_Letzter(), 5);
  sysFehler_Zuruecksetzen();
  // -1 is what a failed Init_Bitmap returns, so deleting it passes without a report; 300 is just
  // past the last number, 299.
  Delete_Bitmap(-1);
  EXPECT_EQ(sysFehler_Anzahl(), 0);
  Delete_Bitmap(300);
  EXPECT_EQ(sysFehler_Letzter(), 25);
  sysFehler_Zuruecksetzen();
  Malen([] { Put_Bitmap(12, BIT_COPY, 0, 0); });
  EXPECT_EQ(sysFehler_Letzter(), 25);
  // The same unused number gives 26 instead of 25 here: the missing update is noticed before the
  // number is looked at.
  Put_Bitmap(12, BIT_COPY, 0, 0);
  EXPECT_EQ(sysFehler_Letzter(), 26);
}

TEST_F(Bitmaps, PixelsWithoutPaletteFollowTheLayerPalette) {
  BILD bild = Indexbild(16, 4);
  const short nr = Init_Bitmap(bild.get());
  Malen([nr] { Put_Bitmap(nr, BIT_COPY, 10, 10); });
  EXPECT_EQ(P(10, 10), Palettenfarbe(0));
  EXPECT_EQ(P(19, 10), Palettenfarbe(9));
  EXPECT_EQ(P(12, 13), Palettenfarbe(5));
  EXPECT_EQ(P(26, 10), WEISS);
  RGB orange = {999, 500, 0};
  Set_Palette(9, &orange);
  Malen([nr] { Put_Bitmap(nr, BIT_COPY, 10, 10); });
  // The component 999 becomes 0xFF and 500 becomes 0x7F.
  EXPECT_EQ(P(19, 10), 0xFF7F00);
  sysPalette_Initialise();
}

TEST_F(Bitmaps, PicturesFromPcxFilesKeepTheirOwnColours) {
  PCX_BAU bau;
  bau.Bits = 1;
  bau.Ebenen = 4;
  bau.Breite = 8;
  bau.Hoehe = 1;
  bau.Palette16[3 * 1] = 10;  // colour 1: (10, 20, 30)
  bau.Palette16[3 * 1 + 1] = 20;
  bau.Palette16[3 * 1 + 2] = 30;
  // Pixel 0 has the value 1 (plane 0 only), the others 0.
  const auto datei = PCX_Schreiben(bau, {0x80, 0, 0, 0, 0, 0, 0, 0});
  PCX_ERGEBNIS e;
  BILD mit(PCX_Decode(datei.data(), datei.size(), 1, &e));
  const short nr = Init_Bitmap(mit.get());
  PCX_BAU zwei;
  zwei.Bits = 1;
  zwei.Breite = 8;
  zwei.Hoehe = 1;
  // 0x0F clears the left four pixels and sets the right four; the second byte pads the row to an
  // even length.
  const auto weiss_schwarz = PCX_Schreiben(zwei, {0x0F, 0});
  BILD einbit(PCX_Decode(weiss_schwarz.data(), weiss_schwarz.size(), 1, &e));
  const short eins = Init_Bitmap(einbit.get());
  Malen([=] {
    Put_Bitmap(nr, BIT_COPY, 0, 0);
    Put_Bitmap(eins, BIT_COPY, 0, 5);
  });
  EXPECT_EQ(P(0, 0), 0x0A141E);
  EXPECT_EQ(P(1, 0), 0x000000);
  EXPECT_EQ(P(0, 5), 0x000000);  // PCX black stays black
  EXPECT_EQ(P(5, 5), WEISS);
}

TEST_F(Bitmaps, TwentyFourBitsAndStretching) {
  BILD rgb(NXG_Neu('P', 24, 2, 1));
  const NXG_FORM f = NXG_Form('P', 24, 2, 1);
  unsigned char* p = rgb.get() + f.Pixel_Ab;
  p[0] = 255;
  // Three bytes per pixel, red first: offset 4 is the green byte of the second pixel.
  p[4] = 255;
  const short nr = Init_Bitmap(rgb.get());
  Malen([nr] {
    Put_Bitmap(nr, BIT_COPY, 0, 0);
    // Two pixels stretched to 20 x 10 make two blocks of ten by ten, at x = 10 to 19 and 20 to 29.
    W_Put_Bitmap(nr, BIT_COPY, 10, 10, 20, 10, 1);
  });
  EXPECT_EQ(P(0, 0), 0xFF0000);
  EXPECT_EQ(P(1, 0), 0x00FF00);
  EXPECT_EQ(P(10, 10), 0xFF0000);
  EXPECT_EQ(P(19, 19), 0xFF0000);
  EXPECT_EQ(P(20, 10), 0x00FF00);
  EXPECT_EQ(P(29, 19), 0x00FF00);
  EXPECT_EQ(P(30, 10), WEISS);
}

TEST_F(Bitmaps, ScreenCopiesAndRasterOperations) {
  short kopie = -1;
  Malen([&] {
    Fill_Color(12);
    Draw_Box(0, 0, 4, 4);
    kopie = Get_Bitmap(0, 0, 4, 4, BIT_COPY);
    Put_Bitmap(kopie, BIT_COPY, 20, 0);
    Put_Bitmap(kopie, BIT_XOR, 40, 0);
    // The second XOR takes back the first, so the white ground returns.
    Put_Bitmap(kopie, BIT_XOR, 40, 0);
    // AND with the white ground leaves the source colour as it is.
    Put_Bitmap(kopie, BIT_AND, 60, 0);
    Move_Bitmap(BIT_COPY, 0, 0, 4, 4, 80, 10);
  });
  EXPECT_EQ(kopie, 298);
  EXPECT_EQ(P(23, 3), 0x0000FF);
  EXPECT_EQ(P(41, 1), WEISS);
  EXPECT_EQ(P(61, 1), 0x0000FF);
  EXPECT_EQ(P(83, 13), 0x0000FF);
  short b = 0, h = 0;
  EXPECT_EQ(Bitmap_Groesse(kopie, &b, &h), 1);
  EXPECT_EQ(b, 4);
  EXPECT_EQ(Get_Bitmap(0, 0, 4, 4, BIT_COPY), -1);
  EXPECT_EQ(sysFehler_Letzter(), 26);
  Malen([] { EXPECT_EQ(Get_Bitmap_From_Resource(4711), -1); });
}

TEST_F(Bitmaps, SpriteOverBackgroundAndTraceLeaveTheScreenAsItWas) {
  BILD bild = Indexbild(6, 6);
  const short sprite = Init_Bitmap(bild.get());
  Malen([] {
    Fill_Color(10);
    Draw_Box(0, 0, 100, 100);
  });
  short hintergrund = -1;
  short ax = 10, ay = 10;
  Malen([&] {
    hintergrund = Get_Bitmap(0, 0, 100, 100, BIT_COPY);
    Put_Bitmap(sprite, BIT_COPY, 10, 10);
    // ax and ay hold the old position on entry and the new one afterwards. The strip of the old
    // place not covered at (14, 12) is filled again from the background copy.
    Put_Bitmap_Hgr(sprite, 14, 12, 6, 6, &ax, &ay, hintergrund, 0, 0);
  });
  EXPECT_EQ(ax, 14);
  EXPECT_EQ(ay, 12);
  EXPECT_EQ(P(10, 10), 0x00FF00);  // uncovered strip restored
  EXPECT_EQ(P(13, 11), 0x00FF00);
  EXPECT_EQ(P(14, 12), Palettenfarbe(0));
  EXPECT_EQ(P(19, 12), Palettenfarbe(5));
  Malen([&] {
    Clip_Rect(0, 0, 100, 100);
    Put_Bitmap(hintergrund, BIT_COPY, 0, 0);
    Clip_End();
    Trace_Bitmap(sprite, 6, 6, 0, 0, 40, 0, 3, 1);
  });
  // Row 2 runs through the six rows of the traced sprite, so a remnant in these columns would
  // show.
  for (short x = 0; x < 60; ++x) ASSERT_EQ(P(x, 2), 0x00FF00) << x;
}

// The pointer moves while the button is held: the sprite follows within its
// bounds and the background is whole again afterwards.
TEST_F(Bitmaps, DraggedBitmapEndsAtThePointerWithinItsBounds) {
  BILD bild = Indexbild(6, 6);
  const short sprite = Init_Bitmap(bild.get());
  Malen([] {
    Fill_Color(10);
    Draw_Box(0, 0, 100, 100);
  });
  Ovalis_Sende_Maus_Druck(w, 12, 12, 1);
  Mouse_Button();
  // Drag_Bitmap returns only after the release, so the movements are queued beforehand and arrive
  // while it runs.
  QTimer::singleShot(5, [this] { Ovalis_Sende_Maus_Bewegt(w, 40, 30, 1); });
  QTimer::singleShot(15, [this] { Ovalis_Sende_Maus_Bewegt(w, 300, 20, 1); });
  QTimer::singleShot(25, [this] { Ovalis_Sende_Maus_Los(w, 300, 20, 0); });
  short nx = -1, ny = -1;
  Malen([&] { Drag_Bitmap(sprite, 6, 6, 10, 10, 0, 0, 80, 60, &nx, &ny); });
  EXPECT_EQ(nx, 74);  // 300 - 2 limited to 80 - 6
  // Pressed at 12 on a sprite at 10, the pointer keeps an offset of 2: 20 - 2 = 18, below the
  // limit 60 - 6 = 54.
  EXPECT_EQ(ny, 18);
  // Steps of three cannot miss a sprite that is six pixels wide and high.
  for (short y = 0; y < 60; y += 3) {
    for (short x = 0; x < 80; x += 3) ASSERT_EQ(P(x, y), 0x00FF00) << x << "," << y;
  }
}

}  // namespace
