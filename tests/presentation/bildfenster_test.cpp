// The three picture windows: the picture read once and shown at its own size,
// the window hidden and shown again where it was, the alert for a missing
// picture (after which the bid-value and keyboard windows do not exist and the
// logo window stays empty), the logo centred on the screen; and screenshots of
// the delivered pictures.
#include <algorithm>
#include <filesystem>
#include <string>

#include "ovalis/zeichnen.h"
#include "presentation/bildfenster.h"
#include "tests/presentation/bilder_fixture.h"

namespace {

// A picture whose every pixel tells where it lies.
unsigned long Muster(int x, int y) { return static_cast<unsigned long>(((x * 3) & 0xff) << 16 | ((y * 2) & 0xff) << 8 | 0x40); }

// Uses the generated program directory of the picture store tests; each test adds the window
// pictures it needs before it calls Anmelden.
class Bildfenster : public BILDER_TEST {
 protected:
  // Hides the free function inside the tests and passes on to it, so that the pictures written
  // here and the pixels Bild_Zeigt_Sich expects follow the same pattern.
  static unsigned long Muster(int x, int y) { return ::Muster(x, y); }
  long P(short fenster, short x, short y) const { return Ovalis_Pixel(fenster, x, y); }
};

// Needs a picture of 60 by 40 in the pattern, written beforehand. A failed ASSERT leaves only this
// helper, not the calling test.
template <class FENSTERART>
void Bild_Zeigt_Sich(FENSTERART& f, const SYSPATH* programm) {
  f.Anmelden(programm);
  ASSERT_GE(f.Handle(), 0);
  EXPECT_EQ(f.isOpen(), 0);
  short b = 0, h = 0;
  f.Get(nullptr, nullptr, &b, &h);
  EXPECT_EQ(b, 60);
  EXPECT_EQ(h, 40);
  f.Auf();
  Ovalis_Abarbeiten();
  EXPECT_EQ(f.isOpen(), 1);
  // The first and last row and column are among the points, so a shifted or scaled picture shows
  // up. At (23, 17) the pattern gives 69, 34 and 0x40, that is 0x452240.
  for (short y : {0, 17, 39})
    for (short x : {0, 23, 59}) EXPECT_EQ(Ovalis_Pixel(f.Handle(), x, y), static_cast<long>(Muster(x, y)));
}

TEST_F(Bildfenster, TheBidValuesAndKeyboardWindowsShowTheirPictureAndHideOnClose) {
  Pcx_Schreiben(Grafik() + "Reizwert.bin", 60, 40, Muster);
  Pcx_Schreiben(Grafik() + "Tastatur.bin", 60, 40, Muster);
  FENSTER_REIZWERTE reizwerte;
  FENSTER_TASTATUR tastatur;
  Bild_Zeigt_Sich(reizwerte, Programm());
  Bild_Zeigt_Sich(tastatur, Programm());
  EXPECT_TRUE(Alerts().empty());
  // The close box hides the window; it comes back where it was.
  const short x = 120, y = 90;
  tastatur.Set(&x, &y, nullptr, nullptr);
  Ovalis_Sende_Schliessen(tastatur.Handle());
  // The press follows the close request to the same window, which has to end up hidden all the
  // same.
  Ovalis_Sende_Maus_Druck(tastatur.Handle(), 5, 5, 1);
  Ovalis_Abarbeiten();
  EXPECT_EQ(tastatur.isOpen(), 0);
  tastatur.Auf();
  Ovalis_Abarbeiten();
  short nx = 0, ny = 0;
  tastatur.Get(&nx, &ny, nullptr, nullptr);
  EXPECT_EQ(nx, 120);
  EXPECT_EQ(ny, 90);
  EXPECT_EQ(P(tastatur.Handle(), 23, 17), static_cast<long>(Muster(23, 17)));
  // Opening an open window leaves it open.
  reizwerte.Auf();
  reizwerte.Auf();
  EXPECT_EQ(reizwerte.isOpen(), 1);
  // Each of the two windows holds one bitmap, and Delete has to give it back, hence two fewer
  // afterwards.
  const int vorher = Bitmaps_In_Gebrauch();
  reizwerte.Delete();
  tastatur.Delete();
  EXPECT_EQ(Bitmaps_In_Gebrauch(), vorher - 2);
  EXPECT_EQ(reizwerte.Bild, -1);
}

TEST_F(Bildfenster, AMissingPictureIsReportedAndItsWindowIsNotMade) {
  FENSTER_REIZWERTE reizwerte;
  reizwerte.Anmelden(Programm());
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0].Typ, 3);
  EXPECT_EQ(Alerts()[0].Text, "Die Datei\nReizwert.bin\nwurde nicht gefunden oder ist fehlerhaft!");
  EXPECT_EQ(reizwerte.Handle(), -1);
  EXPECT_EQ(reizwerte.Bild, -1);
  // The file exists but lacks its last 100 bytes; it must be treated just like a missing one.
  Pcx_Schreiben(Grafik() + "Tastatur.bin", 60, 40, Muster, 100);  // damaged: cut short
  FENSTER_TASTATUR tastatur;
  tastatur.Anmelden(Programm());
  EXPECT_EQ(tastatur.Handle(), -1);
  EXPECT_EQ(Alerts().back().Text, "Die Datei\nTastatur.bin\nwurde nicht gefunden oder ist fehlerhaft!");
}

TEST_F(Bildfenster, APictureLargerThanTheScreenIsCutAtTheWindowsEdge) {
  const short sb = Screen_B(), sh = Screen_H();
  // A red square of 10 by 10 in the top left corner on blue: red at (0, 0) shows that the picture
  // starts at its own corner, and blue at the window's last pixel that it fills the window to the
  // edge.
  Pcx_Schreiben(Grafik() + "Reizwert.bin", sb + 100, sh + 100, [](int x, int y) { return x < 10 && y < 10 ? 0xff0000ul : 0x0000fful; });
  FENSTER_REIZWERTE reizwerte;
  reizwerte.Anmelden(Programm());
  ASSERT_GE(reizwerte.Handle(), 0);
  short b = 0, h = 0;
  reizwerte.Get(nullptr, nullptr, &b, &h);
  // Only an upper bound, since the size that is left depends on the screen the test runs on.
  EXPECT_LE(b, sb);
  EXPECT_LE(h, sh);
  reizwerte.Auf();
  Ovalis_Abarbeiten();
  EXPECT_EQ(P(reizwerte.Handle(), 0, 0), 0xff0000);
  EXPECT_EQ(P(reizwerte.Handle(), static_cast<short>(b - 1), static_cast<short>(h - 1)), 0x0000ff);
  reizwerte.Delete();
}

TEST_F(Bildfenster, TheLogoIsCentredWithoutATitleAndStaysEvenWithoutItsPicture) {
  Pcx_Schreiben(Grafik() + "Logo.bin", 340, 323, Muster);
  FENSTER_TITELLOGO logo;
  logo.Anmelden(Programm());
  ASSERT_GE(logo.Handle(), 0);
  EXPECT_TRUE(Alerts().empty());
  RECTANGLE aussen{};
  logo.Get_Border(&aussen);
  short x = 0, y = 0, b = 0, h = 0;
  logo.Get(&x, &y, &b, &h);
  EXPECT_EQ(b, 340);
  EXPECT_EQ(h, 323);
  // Centred by the outer width, frame included, and never nearer than 2 to the edge. On a screen
  // 800 wide an outer width of 340 gives 230; a window wider than the screen gives 2.
  EXPECT_EQ(x, std::max(2, (Screen_B() - aussen.Breite) / 2));
  EXPECT_EQ(y, std::max(2, (Screen_H() - aussen.Hoehe) / 2));
  logo.Auf();
  Ovalis_Abarbeiten();
  // The red part has wrapped here: 100 * 3 = 300 leaves 0x2C, so the pixel is 0x2CC840.
  EXPECT_EQ(P(logo.Handle(), 100, 100), static_cast<long>(Muster(100, 100)));
  // It answers no message: a close request leaves it open.
  Ovalis_Sende_Schliessen(logo.Handle());
  Ovalis_Abarbeiten();
  EXPECT_EQ(logo.isOpen(), 1);
  logo.Delete();

  // The first logo window is already deleted; a second one now has to do without the file.
  std::filesystem::remove(Grafik() + "Logo.bin");
  FENSTER_TITELLOGO leer;
  leer.Anmelden(Programm());
  EXPECT_GE(leer.Handle(), 0);
  EXPECT_EQ(leer.Bild, -1);
  EXPECT_EQ(Alerts().back().Text, "Die Datei\nLogo.bin\nwurde nicht gefunden oder ist fehlerhaft!");
  // Opening and deleting have to work for a window whose Bild is -1.
  leer.Auf();
  Ovalis_Abarbeiten();
  leer.Delete();
}

TEST_F(Bildfenster, TheDeliveredPicturesAsTheWindowsShowThem) {
  // Turns from the generated directory to the one named by the build, so the pictures read below
  // are the real ones.
  ASSERT_TRUE(Path_Set_Program(WELO_BAU));
  FENSTER_TITELLOGO logo;
  FENSTER_REIZWERTE reizwerte;
  FENSTER_TASTATUR tastatur;
  logo.Anmelden(Programm());
  reizwerte.Anmelden(Programm());
  tastatur.Anmelden(Programm());
  EXPECT_TRUE(Alerts().empty());
  const struct {
    FENSTER* Fenster;
    const char* Datei;
  } fotos[] = {{&logo, "bild_logo.png"}, {&reizwerte, "bild_reizwerte.png"}, {&tastatur, "bild_tastatur.png"}};
  for (const auto& f : fotos) {
    ASSERT_GE(f.Fenster->Handle(), 0) << f.Datei;
    f.Fenster->Auf();
    Ovalis_Abarbeiten();
    // The screenshots are not compared with anything; the test only demands that each one can be
    // written.
    EXPECT_TRUE(Ovalis_Bildschirmfoto(f.Fenster->Handle(), (std::string(WELO_TEST_AUSGABE) + "/" + f.Datei).c_str()));
  }
  logo.Delete();
  reizwerte.Delete();
  tastatur.Delete();
}

}  // namespace
