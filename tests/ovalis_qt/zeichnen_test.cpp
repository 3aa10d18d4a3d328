/*
 * Draws with the drawing calls into a real window and reads single pixels back, so expected
 * results are exact coordinates, colours and pixel counts. The fixture opens the window and paints
 * a 200 by 150 area white; a test then draws through Malen, which brackets the calls in an update,
 * and checks with P or Gefaerbt. Colours, styles and modes stay set from one update to the next. A
 * test that changes the mode therefore sets it back to 1 before it goes on to other drawing or
 * ends.
 */
#include "ovalis/maus.h"
#include "ovalis/palette.h"
#include "ovalis/zeichnen.h"
#include "tests/ovalis_qt/schicht.h"

#include <functional>

namespace {

// Pixels are read back as 0xRRGGBB, while the drawing calls take palette numbers: here 0 gives
// black, 9 red, 12 blue and 15 white.
constexpr long SCHWARZ = 0x000000;
constexpr long WEISS = 0xFFFFFF;
constexpr long BLAU = 0x0000FF;
constexpr long ROT = 0xFF0000;

class Zeichnen : public Schicht {
 protected:
  short w = -1;
  void SetUp() override {
    Schicht::SetUp();
    w = Fenster(FS_TITEL | FS_INFO);
    // Gefaerbt counts whatever is not white, so the area must be white before a test draws, or its
    // counts would include old content.
    Malen([] {
      Fill_Style(1);
      Fill_Color(15);
      Draw_Box(0, 0, 200, 150);
    });
    // These defaults hold for the tests: a box drawn without choosing a colour comes out black, as
    // the clipping test expects.
    Fill_Color(0);
    Line_Color(1);
  }
  // The window is fixed to w, and f runs synchronously between begin and end, so captured locals
  // may be written by it and read right after the call.
  void Malen(const std::function<void()>& f) {
    Fenster_Update(w, BEG_UPDATE);
    f();
    Fenster_Update(w, END_UPDATE);
  }
  long P(short x, short y) { return Ovalis_Pixel(w, x, y); }
  // How many pixels of a rectangle are not white.
  int Gefaerbt(short x, short y, short b, short h) {
    // The far edges are excluded: x = 5 with b = 15 looks at columns 5 to 19.
    int n = 0;
    for (short j = y; j < y + h; ++j) {
      for (short i = x; i < x + b; ++i) n += P(i, j) != WEISS;
    }
    return n;
  }
};

TEST_F(Zeichnen, LineExcludesItsEndPointAndStartsBelowTheInfoBar) {
  Malen([] {
    Line_Color(12);
    Draw_Line(0, 0, 9, 0);
    // Start and end are the same point, and as the end is left out nothing may appear. The total
    // of 9 below, columns 0 to 8 of the first line, proves it.
    Draw_Line(20, 5, 20, 5);
  });
  EXPECT_EQ(P(0, 0), BLAU);
  EXPECT_EQ(P(8, 0), BLAU);
  EXPECT_EQ(P(9, 0), WEISS);
  EXPECT_EQ(P(0, 1), WEISS);
  EXPECT_EQ(Gefaerbt(0, 0, 200, 150), 9);
}

TEST_F(Zeichnen, BoxesAndFramesAreInclusive) {
  Malen([] {
    Fill_Color(9);
    Draw_Box(10, 10, 1, 1);
    Draw_Frame(30, 10, 1, 1);
    Draw_Box(50, 20, 5, 3);
    Draw_Frame(70, 20, 6, 4);
  });
  EXPECT_EQ(Gefaerbt(5, 5, 15, 15), 1);
  EXPECT_EQ(P(10, 10), ROT);
  EXPECT_EQ(Gefaerbt(25, 5, 15, 15), 1);
  EXPECT_EQ(Gefaerbt(45, 15, 15, 15), 15);
  EXPECT_EQ(P(54, 22), ROT);
  EXPECT_EQ(P(55, 22), WEISS);
  // A frame of 6 by 4 has two rows of 6 and two sides of 2 more pixels: 12 + 4 = 16.
  EXPECT_EQ(Gefaerbt(65, 15, 20, 15), 16);
  EXPECT_EQ(P(75, 23), ROT);
  EXPECT_EQ(P(72, 21), WEISS);
}

TEST_F(Zeichnen, FrameUsesTheFillColourAndHollowBoxesOnlyTheOutline) {
  Malen([] {
    // Blue is set only to be told apart: if either shape took the line colour, its outline would
    // read blue instead of red.
    Line_Color(12);
    Fill_Color(9);
    Draw_Frame(10, 10, 5, 5);
    Fill_Style(0);
    Draw_Box(30, 10, 5, 5);
  });
  EXPECT_EQ(P(10, 10), ROT);
  EXPECT_EQ(P(12, 12), WEISS);
  EXPECT_EQ(P(34, 14), ROT);
  EXPECT_EQ(P(32, 12), WEISS);
}

TEST_F(Zeichnen, RoundedFrameHasHalfCircleEnds) {
  Malen([] {
    Line_Color(0);
    Draw_RFrame(10, 10, 40, 10);
  });
  EXPECT_EQ(P(10, 10), WEISS);   // the corner is cut round
  EXPECT_EQ(P(30, 10), SCHWARZ); // the top edge
  EXPECT_EQ(P(10, 15), SCHWARZ); // the leftmost point of the half circle
  // The frame starts at 10 and is 40 wide, so column 49 is its last and column 50 must be empty.
  EXPECT_EQ(Gefaerbt(50, 5, 10, 20), 0);
  EXPECT_EQ(P(30, 19), SCHWARZ); // the bottom edge is the last row inside
  EXPECT_EQ(P(49, 14), SCHWARZ); // the rightmost point of the other half circle
  EXPECT_EQ(Gefaerbt(0, 20, 60, 5), 0);
  Malen([] {
    Fill_Color(0);
    Draw_RBox(10, 30, 40, 10);
  });
  EXPECT_EQ(P(10, 35), SCHWARZ);
  EXPECT_EQ(P(49, 35), SCHWARZ);
  EXPECT_EQ(P(30, 39), SCHWARZ);
  EXPECT_EQ(P(30, 30), SCHWARZ);
  EXPECT_EQ(Gefaerbt(50, 25, 10, 20), 0);
  EXPECT_EQ(Gefaerbt(0, 40, 60, 5), 0);
}

TEST_F(Zeichnen, RgbFillAndPaletteEntries) {
  Malen([] {
    Fill_Color_RGB(999, 500, 0);
    Draw_Box(0, 0, 2, 2);
    RGB gruen = {0, 999, 0};
    Set_Palette(3, &gruen);
    Fill_Color(3);
    Draw_Box(5, 0, 2, 2);
  });
  // The parts run from 0 to 999 and are scaled to 255: 500 * 255 / 999 = 127.6, cut to 127, which
  // is 0x7F.
  EXPECT_EQ(P(0, 0), 0xFF7F00);
  EXPECT_EQ(P(5, 0), 0x00FF00);
  // Entry 3 was overwritten with green, so the palette is set up again before the test ends.
  sysPalette_Initialise();
}

TEST_F(Zeichnen, ExclusiveOrTwiceRestores) {
  Malen([] {
    Set_Mode(3);
    Line_Color(12);
    Draw_Line(0, 3, 10, 3);
  });
  // Blue over white: 0xFFFFFF xor 0x0000FF = 0xFFFF00. The second pass relies on mode 3 and colour
  // 12 still being set, and 0xFFFF00 xor 0x0000FF is white again.
  EXPECT_EQ(P(4, 3), 0xFFFF00);
  Malen([] {
    Draw_Line(0, 3, 10, 3);
    Set_Mode(1);
  });
  EXPECT_EQ(P(4, 3), WEISS);
}

// Exclusive-or meets every pixel of a box once, outline included, so
// drawing the same box twice leaves no trace.
TEST_F(Zeichnen, ExclusiveOrBoxCoversEveryPixelOnce) {
  Malen([] {
    Set_Mode(3);
    Fill_Color(12);
    Draw_Box(10, 10, 6, 5);
    Draw_RBox(40, 10, 20, 10);
  });
  EXPECT_EQ(P(10, 10), 0xFFFF00);
  EXPECT_EQ(P(15, 14), 0xFFFF00);
  EXPECT_EQ(P(12, 12), 0xFFFF00);
  // 6 * 5 = 30. An outline pixel met twice would have turned white again and be missing from this
  // count.
  EXPECT_EQ(Gefaerbt(5, 5, 20, 20), 30);
  EXPECT_EQ(P(50, 10), 0xFFFF00);  // the rounded box's top edge
  EXPECT_EQ(P(50, 15), 0xFFFF00);
  Malen([] {
    Draw_Box(10, 10, 6, 5);
    Draw_RBox(40, 10, 20, 10);
    Set_Mode(1);
  });
  EXPECT_EQ(Gefaerbt(0, 0, 200, 150), 0);
}

TEST_F(Zeichnen, UnknownModeDrawsNothing) {
  Malen([] {
    Set_Mode(7);
    Fill_Color(0);
    Draw_Box(0, 0, 10, 10);
    Set_Mode(1);
  });
  EXPECT_EQ(Gefaerbt(0, 0, 20, 20), 0);
}

TEST_F(Zeichnen, ClipRectangleLimitsDrawingUntilItEnds) {
  Malen([] {
    Clip_Rect(10, 10, 5, 5);
    Draw_Box(0, 0, 100, 100);
    Clip_End();
    Draw_Box(50, 50, 2, 2);
  });
  // Of the 100 by 100 box only the 5 by 5 clip area remains, columns and rows 10 to 14.
  EXPECT_EQ(Gefaerbt(0, 0, 40, 40), 25);
  EXPECT_EQ(P(10, 10), SCHWARZ);
  EXPECT_EQ(P(15, 15), WEISS);
  EXPECT_EQ(P(51, 51), SCHWARZ);
}

// Redraw handler that sets a clip of its own, larger than the rectangle the test asks for, so the
// test shows that the handler cannot widen the redraw.
void Bis_Hundert(short) {
  Clip_Rect(0, 0, 100, 100);
  Fill_Style(1);
  Fill_Color(0);
  Draw_Box(0, 0, 100, 100);
}

TEST_F(Zeichnen, RedrawOfARectangleChangesOnlyThatRectangle) {
  const short r = Fenster(FS_TITEL | FS_INFO, Bis_Hundert);
  Fenster_Update(r, BEG_UPDATE);
  Fill_Color(15);
  Draw_Box(0, 0, 200, 150);
  Fenster_Update(r, END_UPDATE);
  Dispatch_Redraw(r, 10, 10, 20, 20);
  EXPECT_EQ(Ovalis_Pixel(r, 5, 5), WEISS);
  EXPECT_EQ(Ovalis_Pixel(r, 10, 10), SCHWARZ);
  EXPECT_EQ(Ovalis_Pixel(r, 29, 29), SCHWARZ);
  EXPECT_EQ(Ovalis_Pixel(r, 30, 30), WEISS);
  // With -1 for width and height the redraw is no longer held to a small rectangle: (99, 99) turns
  // black, and (100, 100) stays white because of the handler's own limit.
  Dispatch_Redraw(r, 0, 0, -1, -1);
  EXPECT_EQ(Ovalis_Pixel(r, 99, 99), SCHWARZ);
  EXPECT_EQ(Ovalis_Pixel(r, 100, 100), WEISS);
}

TEST_F(Zeichnen, BufferedUpdateLeavesTheScreenUntilItEnds) {
  Fenster_Update(w, BEG_UPDATE_BUF);
  Fill_Color(0);
  Draw_Box(0, 0, 10, 10);
  EXPECT_EQ(P(5, 5), WEISS);
  Fenster_Update(w, END_UPDATE_BUF);
  EXPECT_EQ(P(5, 5), SCHWARZ);
}

TEST_F(Zeichnen, OutsideAnUpdateNothingIsDrawnOrMeasured) {
  Draw_Box(0, 0, 10, 10);
  EXPECT_EQ(sysFehler_Letzter(), 26);
  // Odd start values, so that a measurement written in spite of the missing update would show.
  short b = -7, h = -8;
  Text_Get_Dimension("Welo", &b, &h);
  EXPECT_EQ(b, -7);
  EXPECT_EQ(h, -8);
  EXPECT_EQ(Gefaerbt(0, 0, 20, 20), 0);
}

TEST_F(Zeichnen, SecondBeginAndStrayEndAreReported) {
  Fenster_Update(w, BEG_UPDATE);
  Fenster_Update(w, BEG_UPDATE_BUF);
  EXPECT_EQ(sysFehler_Letzter(), 2);
  // The refused second begin leaves the first update open, and this end closes it. The error is
  // then cleared so that the 30 below can only come from the stray end.
  Fenster_Update(w, END_UPDATE);
  sysFehler_Zuruecksetzen();
  Fenster_Update(w, END_UPDATE);
  EXPECT_EQ(sysFehler_Letzter(), 30);
}

TEST_F(Zeichnen, TextSitsAtItsAlignmentPoint) {
  short tb = 0, th = 0;
  Malen([&] {
    Text_Set_Font(FONT_COURIER);
    Text_Height(12);
    Text_Alignment(0, 1);
    Text_Color(0);
    Set_Mode(2);
    Text(40, 40, "MMMM");
    Text_Get_Dimension("MMMM", &tb, &th);
    Text_Alignment(2, 1);
    Text(150, 80, "MM");
    Text_Alignment(0, 0);
    Set_Mode(1);
  });
  EXPECT_GT(tb, 20);
  EXPECT_GE(th, 12);
  // Left aligned at the top: ink right of x + 2 and below y + 1, none above or left.
  EXPECT_EQ(Gefaerbt(0, 30, 42, 30), 0);
  // Rows 20 to 40 lie above the first row of ink, so the text's own point at y = 40 must still be
  // empty.
  EXPECT_EQ(Gefaerbt(38, 20, 60, 21), 0);
  EXPECT_GT(Gefaerbt(42, 41, tb, th), 20);
  // Right aligned: the ink ends at x + 2.
  EXPECT_GT(Gefaerbt(130, 81, 22, th), 10);
  EXPECT_EQ(Gefaerbt(153, 70, 40, 30), 0);
}

// The drawing mode decides only whether the text background is filled: the
// letters themselves are always in the text colour.
TEST_F(Zeichnen, TextKeepsItsColourInEveryDrawingMode) {
  struct FALL {
    short modus;
    bool hintergrund;  // the background box is filled white
  };
  // Mode 7, which draws no box at all, still writes text and fills its background as modes 1 and 3
  // do.
  for (const FALL f : {FALL{1, true}, FALL{2, false}, FALL{3, true}, FALL{4, false}, FALL{7, true}}) {
    short tb = 0, th = 0;
    Malen([&] {
      // On a green ground the white of a filled text background can be counted; on the white
      // ground of SetUp it would not show.
      Fill_Color(2);
      Draw_Box(0, 0, 200, 150);
      Text_Set_Font(FONT_COURIER);
      Text_Height(12);
      Text_Alignment(0, 1);
      Text_Color(0);
      Set_Mode(f.modus);
      Text(40, 40, "MMMM");
      Text_Get_Dimension("MMMM", &tb, &th);
      // Without this the next round's green box would be drawn in the mode under test, and the old
      // letters could stay.
      Set_Mode(1);
      Text_Alignment(0, 0);
    });
    int schwarz = 0, weiss = 0;
    for (short y = 41; y < 41 + th; ++y) {
      for (short x = 42; x < 42 + tb; ++x) {
        schwarz += P(x, y) == SCHWARZ;
        weiss += P(x, y) == WEISS;
      }
    }
    EXPECT_GT(schwarz, 20) << "mode " << f.modus;
    EXPECT_EQ(weiss > 0, f.hintergrund) << "mode " << f.modus;
    EXPECT_EQ(P(30, 30), 0x008000) << "mode " << f.modus;
  }
}

TEST_F(Zeichnen, TimesTextMovesThreePixelsLeft) {
  // Gives the column of the leftmost ink, since columns are the outer loop, or -1 if there is
  // none. Each call first paints the area white, so the previous font leaves nothing behind.
  auto links = [this](sys_FONT font) {
    Malen([font] {
      Fill_Color(15);
      Draw_Box(0, 0, 200, 150);
      Text_Set_Font(font);
      Text_Height(12);
      Set_Mode(2);
      Text(60, 40, "||||");
      Set_Mode(1);
    });
    for (short x = 0; x < 200; ++x) {
      for (short y = 20; y < 45; ++y) {
        if (P(x, y) != WEISS) return static_cast<int>(x);
      }
    }
    return -1;
  };
  const int times = links(FONT_TIMES);
  const int times2 = links(FONT_TIMES2);
  EXPECT_EQ(times2 - times, 3);
}

TEST_F(Zeichnen, ButtonCoversItsZoomedRectangle) {
  // The button's position is doubled on the screen: (10, 20) puts its corner at (20, 40), and the
  // outline reaches to column 59 and row 63.
  Malen([] { Draw_Button(10, 20, "OK"); });
  EXPECT_EQ(P(20, 40), WEISS);  // corner pixels stay free
  EXPECT_EQ(P(21, 40), BLAU);
  EXPECT_EQ(P(57, 40), BLAU);
  EXPECT_EQ(P(58, 40), WEISS);  // each edge stops before its end point
  EXPECT_EQ(P(59, 41), BLAU);
  EXPECT_EQ(P(59, 63), WEISS);
  EXPECT_EQ(P(21, 63), BLAU);
  EXPECT_EQ(P(20, 61), BLAU);
  EXPECT_EQ(P(20, 62), WEISS);
  EXPECT_EQ(P(21, 41), 0x808000);  // raised: dark yellow top left
  EXPECT_EQ(P(57, 50), 0x00FFFF);  // cyan bottom right
  EXPECT_EQ(Gefaerbt(60, 40, 10, 24), 0);
  EXPECT_EQ(Gefaerbt(20, 64, 40, 5), 0);
  Malen([] { Draw_Buttondown(10, 20, "OK"); });
  // Pressed, the shading is reversed: the top left now has the cyan that was at the bottom right.
  EXPECT_EQ(P(21, 41), 0x00FFFF);
}

TEST_F(Zeichnen, AttributesRoundTrip) {
  Line_Color(5);
  Fill_Color_RGB(999, 500, 0);
  Fill_Style(2);
  Text_Effects(3);
  Text_Height(20);
  Text_Alignment(1, 2);
  Set_Mode(4);
  ATTRIBUTE a;
  Attribut_Inquire(&a);
  EXPECT_EQ(a.Linienfarbe, 5);
  // A fill colour given as RGB has no palette number and reads as -1. Its parts come back from the
  // 8-bit value: 500 became 127, and 127 * 999 / 255 = 497.5, cut to 497.
  EXPECT_EQ(a.Fuellfarbe, -1);
  EXPECT_EQ(a.Fuell_Rot, 999);
  EXPECT_EQ(a.Fuell_Gruen, 497);
  EXPECT_EQ(a.Texteffekte, 3);
  EXPECT_EQ(a.Texthoehe, 20);
  // Other values are set in between, so the fields changed here can only match again if
  // Attribut_Set brought them back.
  Line_Color(1);
  Fill_Color(0);
  Fill_Style(1);
  Text_Effects(0);
  Set_Mode(1);
  Attribut_Set(&a);
  ATTRIBUTE b;
  Attribut_Inquire(&b);
  EXPECT_EQ(b.Linienfarbe, 5);
  EXPECT_EQ(b.Fuellstil, 2);
  EXPECT_EQ(b.Modus, 4);
  EXPECT_EQ(b.Text_Vertikal, 2);
  EXPECT_EQ(b.Texteffekte, 3);
  Set_Mode(1);
  Text_Alignment(0, 0);
  Text_Effects(0);
}

TEST_F(Zeichnen, ScreenReportsSixteenColours) {
  EXPECT_EQ(Screen_Col(), 16);
  EXPECT_GT(Screen_B(), 0);
  EXPECT_EQ(Screen_Mode(), sysScreen_Mode_aus(sys_Screencol()));
}

TEST_F(Zeichnen, MoveboxLeavesNoTrace) {
  Malen([] { Movebox(20, 10, 5, 5, 60, 40); });
  EXPECT_EQ(Gefaerbt(0, 0, 200, 150), 0);
}

TEST_F(Zeichnen, DragboxFollowsTheMouseWithinItsBounds) {
  Ovalis_Sende_Maus_Bewegt(w, 20, 20, 1);
  Mouse_X();
  Ovalis_Sende_Maus_Bewegt(w, 50, 30, 1);
  Ovalis_Sende_Maus_Bewegt(w, 400, 400, 1);
  // The whole drag, up to the release, is sent before Dragbox is called. The expected corner is
  // the release point less 10 each way: 60 - 10 = 50 and 35 - 10 = 25.
  Ovalis_Sende_Maus_Los(w, 60, 35, 0);
  short nx = 0, ny = 0;
  Malen([&] { Dragbox(20, 20, 10, 10, 0, 0, 100, 100, &nx, &ny); });
  EXPECT_EQ(nx, 50);
  EXPECT_EQ(ny, 25);
  EXPECT_EQ(Gefaerbt(0, 0, 200, 150), 0);
}

}  // namespace
