/*
 * Runs the picture store against small generated picture files and checks the bitmap sizes, the
 * drawn pixels, the alerts and the stored set name. The fixture writes a sound program directory
 * before each test; a test then loads it, or first damages or adds files and loads or changes the
 * set. Loading has to come before drawing a card face, because a new store holds -1 in place of
 * its bitmaps. The recorded alerts and the preferences are shared by the whole process, so loops
 * over several cases clear the alerts before each one.
 */
#include "presentation/bilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ovalis/fenster.h"
#include "ovalis/palette.h"
#include "ovalis/skript.h"
#include "ovalis/zeichnen.h"
#include "tests/presentation/bilder_fixture.h"

namespace {

using Bilder = BILDER_TEST;

// The alerts as shown: "|" is a line break.
const std::string Kein_Set = "Das voreingestellte Kartenset konnte nicht geladen werden!\nEs wird versucht, das Standard-Set zu laden.";

// Builds the exact alert text, compared as a whole. The name carries its extension but not the
// program directory; a path inside a set name is kept, as in "../Kartensets/Turnier.spk".
std::string Nicht_Gefunden(const std::string& datei) {
  return "Die Datei\n" + datei + "\nwurde nicht gefunden oder ist fehlerhaft!";
}

// A window with the picture store's drawing done in one update.
class Zeichenfenster {
 public:
  // The default of 640 by 400 holds every position the tests below use, the furthest being x 295
  // and y 327.
  explicit Zeichenfenster(short b = 640, short h = 400) {
    RECTANGLE grenzen = {50, 50, b, h};
    nummer = Fenster_Init(FS_TITEL, &grenzen, nullptr, nullptr, nullptr);
    Fenster_Auf(nummer);
    Ovalis_Abarbeiten();
  }
  // Runs at the end of the scope, also when a failed ASSERT leaves the test early, and so before
  // TearDown shuts the layer down.
  ~Zeichenfenster() { Fenster_Delete(nummer); }
  // The drawing calls of f have to stand between the begin and the end of an update; the tests
  // read pixels only after Malen has returned.
  template <class F>
  void Malen(F f) {
    Fenster_Update(nummer, BEG_UPDATE);
    f();
    Fenster_Update(nummer, END_UPDATE);
  }
  long Pixel(short x, short y) const { return Ovalis_Pixel(nummer, x, y); }
  short nummer;
};

TEST_F(Bilder, ConstructedEmpty) {
  EXPECT_EQ(bilder.Hintergrund(), -1);
  EXPECT_EQ(bilder.Karte(KARTENOBJEKT::Kreuz_As), -1);
  EXPECT_EQ(bilder.Eckenstil(), -1);
}

// The strips of a picture have to add up to its height: 34 + 4 + 3 = 41 for Stapel.bin and 121 +
// 144 + 144 = 409 for HG_Liste.bin.
TEST_F(Bilder, LoadDataCutsEveryRectangle) {
  ASSERT_EQ(bilder.Load_Data(Programm()), 1);
  EXPECT_TRUE(Alerts().empty());
  struct TEIL {
    short Bitmap, Breite, Hoehe;
  };
  // The last two entries are smaller than the usual 32 by 28: 17 columns are left from x 52 to the
  // edge at 69, and 15 rows from y 106 to the edge at 121.
  const TEIL teile[] = {{bilder.Hintergrund(), 640, 400}, {bilder.Stapel_Oben(), 96, 34},  {bilder.Stapel_Mitte(), 96, 4},
                        {bilder.Stapel_Unten(), 96, 3},   {bilder.Liste_Oben(), 480, 121}, {bilder.Liste_Mitte(), 480, 144},
                        {bilder.Liste_Unten(), 480, 144}, {bilder.Maske(), 96, 128},      {bilder.Karte_Farbe(3), 24, 32},
                        {bilder.Karte_Blatt(0, 0), 32, 28}, {bilder.Karte_Blatt(2, 3), 32, 28},
                        // cut at the right and bottom edge of the 69 x 121 picture
                        {bilder.Karte_Blatt(3, 0), 17, 28}, {bilder.Karte_Blatt(0, 7), 32, 15}};
  // Inside this loop t is a table entry and hides the fixture's directory of the same name.
  for (const TEIL& t : teile) {
    short b = 0, h = 0;
    ASSERT_TRUE(Bitmap_Groesse(t.Bitmap, &b, &h)) << t.Bitmap;
    EXPECT_EQ(b, t.Breite);
    EXPECT_EQ(h, t.Hoehe);
  }
  // A sheet of 768 by 512 gives 8 columns and 4 rows of 96 by 128, so the numbers run from 0 to
  // 31.
  for (short i = 0; i < 32; ++i) {
    short b = 0, h = 0;
    ASSERT_TRUE(Bitmap_Groesse(bilder.Karte_By_Number(i), &b, &h)) << i;
    EXPECT_EQ(b, 96);
    EXPECT_EQ(h, 128);
  }
  // No stored name: the default set, its name converted before it names the file.
  EXPECT_EQ(bilder.Eckenstil(), 1);
  // A plain load of the default set writes no preference, unlike the fallback, which stores its
  // name.
  EXPECT_EQ(Gespeicherter_Setname(), "(fehlt)");
}

// Each face of the sheet has one flat colour, so a single pixel tells which rectangle was cut for
// a card.
TEST_F(Bilder, CardsComeFromTheirColumnAndRow) {
  ASSERT_EQ(bilder.Load_Data(Programm()), 1);
  Zeichenfenster f;
  struct FALL {
    KARTE Karte;
    int Index;  // (suit - 1) * 8 + (value - 1)
  };
  for (const FALL c : {FALL{KARTENOBJEKT::Kreuz_Sieben, 0}, {KARTENOBJEKT::Kreuz_As, 7}, {KARTENOBJEKT::Pik_Bube, 11},
                       {KARTENOBJEKT::Herz_Zehn, 22}, {KARTENOBJEKT::Karo_As, 31}}) {
    f.Malen([&] { bilder.Graph_Put_Card_Masked(100, 100, c.Karte); });
    // (148, 164) is the middle of the card: 100 + 48 and 100 + 64. Pik_Bube has index 11, which is
    // row 1 and column 3 of the sheet, and in set 1 its colour is 0x400000 + 0x2C00 + 0x10 =
    // 0x402C10.
    EXPECT_EQ(f.Pixel(148, 164), static_cast<long>(Gesichtsfarbe(1, c.Index))) << c.Karte;
    EXPECT_EQ(bilder.Karte(c.Karte), bilder.Karte_By_Number(static_cast<short>(c.Index)));
  }
  // The window is painted white first, so a white pixel at (50, 50), well inside the place of a
  // card put at (10, 10), shows that nothing was drawn over it.
  f.Malen([&] {
    Fill_Style(1);
    Fill_Color(0);
    Draw_Box(0, 0, 640, 400);
    bilder.Graph_Put_Card(10, 10, KARTENOBJEKT::Keine_Karte);
  });
  EXPECT_EQ(f.Pixel(50, 50), 0xFFFFFF) << "card 0 draws nothing";
  EXPECT_EQ(bilder.Karte(KARTENOBJEKT::Keine_Karte), -1);
  EXPECT_EQ(bilder.Karte(static_cast<KARTE>(19)), -1);
  // One past the last face and one before the first: both give -1 instead of reaching outside the
  // 32 entries.
  EXPECT_EQ(bilder.Karte_By_Number(32), -1);
  EXPECT_EQ(bilder.Karte_By_Number(-1), -1);
}

// Faults of the preferred set: each is reported, then the fallback is loaded
// and stored as the preference, and nothing of the broken set stays loaded.
TEST_F(Bilder, ABrokenPreferredSetBringsInTheFallback) {
  // Name is stored as the preferred set, Vorbereiten puts the files into the state to be tested,
  // and Gemeldet is the file name the alert has to give.
  struct FALL {
    const char* Was;
    std::string Name;
    std::function<void(BILDER_TEST*)> Vorbereiten;
    std::string Gemeldet;
  };
  const std::vector<FALL> faelle = {
      {"no value pictures", "Turnier", [](BILDER_TEST* t) {
         t->Set_Anlegen("Turnier", 2);
         std::filesystem::remove(t->Kartensets() + "Turnier_Blatt.bin");
       }, "Turnier_Blatt.bin"},
      {"a truncated sheet", "Turnier", [](BILDER_TEST* t) {
         t->Set_Anlegen("Turnier", 2);
         // Set_Anlegen has just written a whole sheet; this replaces it with one that lacks its
         // last 2000 bytes, while the other two files of the set stay good.
         Pcx_Schreiben(t->Kartensets() + "Turnier.spk", 768, 512, [](int, int) { return 0x123456ul; }, 2000);
       }, "Turnier.spk"},
      {"a sheet too narrow", "Turnier", [](BILDER_TEST* t) { t->Set_Anlegen("Turnier", 2, 760); }, "Turnier.spk"},
      {"no suit symbols", "Turnier", [](BILDER_TEST* t) {
         t->Set_Anlegen("Turnier", 2);
         std::filesystem::remove(t->Kartensets() + "Turnier_Farben.bin");
       }, "Turnier_Farben.bin"},
      {"no such set", "Fehlt", [](BILDER_TEST*) {}, "Fehlt.spk"},
      {"a path up", "../Kartensets/Turnier", [](BILDER_TEST* t) { t->Set_Anlegen("Turnier", 2); },
       "../Kartensets/Turnier.spk"},
      {"a path down", "Kartensets/Turnier", [](BILDER_TEST* t) {
         // The set really exists in this subdirectory, and the path up also leads to existing
         // files, so these two cases fail because of the path in the name and not because a file
         // is missing.
         std::filesystem::create_directories(t->Kartensets() + "Kartensets");
         t->Set_Anlegen("Kartensets/Turnier", 2);
       }, "Kartensets/Turnier.spk"},
      {"a backslash", "a\\b", [](BILDER_TEST*) {}, "a\\b.spk"},
      {"two dots", "..", [](BILDER_TEST*) {}, "...spk"},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.Was);
    // Files from earlier cases stay in the directory, so each case that uses Turnier writes the
    // set anew before it breaks something.
    f.Vorbereiten(this);
    USER_PREFS::Get_Single()->Save_Kartenset_Name(f.Name.c_str());
    Alerts().clear();
    BILDER b;
    ASSERT_EQ(b.Load_Data(Programm()), 1);
    // Only the last two alerts are checked: first the file that failed, type 3, then the notice
    // that the standard set is tried, type 4.
    ASSERT_GE(Alerts().size(), 2u);
    EXPECT_EQ(Alerts()[Alerts().size() - 2].Typ, 3);
    EXPECT_EQ(Alerts()[Alerts().size() - 2].Text, Nicht_Gefunden(f.Gemeldet));
    EXPECT_EQ(Alerts().back().Typ, 4);
    EXPECT_EQ(Alerts().back().Text, Kein_Set);
    EXPECT_EQ(Gespeicherter_Setname(), "Einfaches Blatt");
    // Style 0 belongs to the fallback here; the default set gives 1, so this tells the two apart.
    EXPECT_EQ(b.Eckenstil(), 0);
    b.Delete_Data();
    // The mask is deleted on its own after Delete_Data. The fixture's store was not loaded in this
    // test, so a count of 0 means that b has left nothing, not even parts of the broken set.
    Delete_Bitmap(b.Maske());
    EXPECT_EQ(Bitmaps_In_Gebrauch(), 0);
  }
}

TEST_F(Bilder, AControlCharacterInTheNameIsRefusedLikeAMissingSet) {
  ASSERT_EQ(bilder.Load_Data(Programm()), 1);
  Set_Anlegen("Turnier", 2);
  Alerts().clear();
  // The escape ends before the "n", which is no hexadecimal digit, so the name holds the single
  // byte 1 between "Tur" and "nier". The set Turnier exists, but must not be found under this
  // name.
  bilder.Kartenset_Change("Tur\x01nier");
  ASSERT_EQ(Alerts().size(), 2u);
  EXPECT_EQ(Alerts()[0].Text, Nicht_Gefunden("Tur\x01nier.spk"));
  EXPECT_EQ(Gespeicherter_Setname(), "Einfaches Blatt");
  EXPECT_TRUE(Kartensetname_Sicher("Turnier"));
  // The two UTF-8 bytes of the umlaut lie above 0x7f and must not count as control characters,
  // though they are negative where char is signed.
  EXPECT_TRUE(Kartensetname_Sicher("Franz\xc3\xb6sisches Blatt"));
  EXPECT_FALSE(Kartensetname_Sicher(""));
  EXPECT_FALSE(Kartensetname_Sicher("."));
  EXPECT_FALSE(Kartensetname_Sicher("a..b"));
  // The limit is counted in bytes: 243 is the longest name accepted, 244 is refused.
  EXPECT_FALSE(Kartensetname_Sicher(std::string(244, 'x').c_str()));
  EXPECT_TRUE(Kartensetname_Sicher(std::string(243, 'x').c_str()));
}

// Both tries fail here, first the stored set and then the fallback, so the load returns 0, and the
// last alert names the fallback's sheet. The background goes back to -1 as well: a failed start
// keeps no picture.
TEST_F(Bilder, WithoutTheFallbackTheProgramCannotStart) {
  std::filesystem::remove(Kartensets() + "Einfaches Blatt.spk");
  USER_PREFS::Get_Single()->Save_Kartenset_Name("Fehlt");
  EXPECT_EQ(bilder.Load_Data(Programm()), 0);
  EXPECT_EQ(Alerts().back().Text, Nicht_Gefunden("Einfaches Blatt.spk"));
  EXPECT_EQ(bilder.Hintergrund(), -1);
}

TEST_F(Bilder, AMissingFixedPictureStopsTheStartButTheMaskDoesNot) {
  struct FALL {
    std::string Datei;
    std::function<void(BILDER_TEST*)> Beschaedigen;
    int Ergebnis;
  };
  // The two replaced pictures are one row short, 40 instead of 41 and 408 instead of 409, so the
  // last strip would not fit. Only the missing mask is reported and then does without: the load
  // still returns 1.
  const std::vector<FALL> faelle = {
      {"HG_Welo.bin", [](BILDER_TEST* t) { std::filesystem::remove(t->Grafik() + "HG_Welo.bin"); }, 0},
      {"Stapel.bin", [](BILDER_TEST* t) { Pcx_Schreiben(t->Grafik() + "Stapel.bin", 96, 40, [](int, int) { return 0ul; }); }, 0},
      {"HG_Liste.bin", [](BILDER_TEST* t) { Pcx_Schreiben(t->Grafik() + "HG_Liste.bin", 480, 408, [](int, int) { return 0ul; }); }, 0},
      {"Maske.bin", [](BILDER_TEST* t) { std::filesystem::remove(t->Grafik() + "Maske.bin"); }, 1},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.Datei);
    // Writes all fixed pictures again, which repairs what the case before has damaged.
    Feste_Bilder_Anlegen();
    f.Beschaedigen(this);
    Alerts().clear();
    BILDER b;
    EXPECT_EQ(b.Load_Data(Programm()), f.Ergebnis);
    ASSERT_FALSE(Alerts().empty());
    EXPECT_EQ(Alerts().back().Text, Nicht_Gefunden(f.Datei));
    // After a successful load the bitmaps are rightly in use, so the count is checked for the
    // failures only.
    if (f.Ergebnis == 0) {
      EXPECT_EQ(Bitmaps_In_Gebrauch(), 0);
    }
    // Also called after a failed load, so Delete_Data has to cope with a store that is already
    // empty.
    b.Delete_Data();
  }
}

TEST_F(Bilder, RepeatedFailedChangesLeaveNoBitmapsBehind) {
  ASSERT_EQ(bilder.Load_Data(Programm()), 1);
  // Taken with the default set loaded. The fallback is cut into just as many bitmaps, so the two
  // counts can be compared although the set has changed.
  const int geladen = Bitmaps_In_Gebrauch();
  Set_Anlegen("Turnier", 2);
  std::filesystem::remove(Kartensets() + "Turnier_Blatt.bin");
  // Ten rounds make a leak plain: one bitmap left behind each time would raise the count by ten.
  for (int i = 0; i < 10; ++i) bilder.Kartenset_Change("Turnier");
  EXPECT_EQ(Bitmaps_In_Gebrauch(), geladen);
  EXPECT_EQ(bilder.Eckenstil(), 0);
}

TEST_F(Bilder, TheSelectorTakesTheSetNameWithoutItsExtension) {
  ASSERT_EQ(bilder.Load_Data(Programm()), 1);
  Set_Anlegen("Turnier", 2);
  Set_Anlegen("B@s", 3);
  Skript_Zuruecksetzen();
  // Set again after the script's reset, so that the alerts counted below still arrive in Alerts().
  Alertbox_Hook_Setzen(Alert_Aufzeichnen);
  struct FALL {
    const char* Datei;  // chosen in Kartensets; null: cancelled
    std::string Gespeichert;
    short Eckenstil;
    size_t Alerts;
  };
  // The order matters, since each case starts from the set the one before has left. The cancelled
  // choice expects "Einfaches Blatt" because the failed "Turnier.bmp" has just brought in the
  // fallback. "Turnier.SpK" shows that the case of the extension does not count.
  const FALL faelle[] = {
      {"Turnier.SpK", "Turnier", 1, 0},
      {"Einfaches Blatt.spk", "Einfaches Blatt", 0, 0},
      {"B@s.spk", "B@@s", 1, 0},      // the "@" survives the conversion of the stored name
      {"Turnier.bmp", "Einfaches Blatt", 0, 2},  // not ".spk": taken whole, which fails
      {nullptr, "Einfaches Blatt", 0, 0},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.Datei != nullptr ? f.Datei : "abgebrochen");
    Alerts().clear();
    // The selector hands over a full path; what is stored must be the bare set name.
    Skript_Datei_Waehlen(f.Datei != nullptr ? (Kartensets() + f.Datei).c_str() : nullptr);
    bilder.Kartenset_Select(-1);
    EXPECT_EQ(Gespeicherter_Setname(), f.Gespeichert);
    EXPECT_EQ(bilder.Eckenstil(), f.Eckenstil);
    EXPECT_EQ(Alerts().size(), f.Alerts);
  }
  Skript_Zuruecksetzen();
}

TEST_F(Bilder, CornersAreRetouchedWithTheEdgeColourOfTheSet) {
  USER_PREFS::Get_Single()->Pal_Ein(0);
  ASSERT_EQ(bilder.Load_Data(Programm()), 1);
  Zeichenfenster f;
  // Packs a palette entry as 0xRRGGBB, the form in which Pixel returns a colour.
  auto farbe = [](short i) {
    const PALETTENEINTRAG& e = sysPalette_Eintrag(i);
    return static_cast<long>(e.Rot) << 16 | e.Gruen << 8 | e.Blau;
  };
  // Goes through the layer's own conversion, so that the value matches what Fill_Color_RGB paints
  // for 466; the factor puts the byte into all three channels.
  const long grau = 0x010101L * sysPromille_zu_Byte(466);
  auto leer = [&] {
    Fill_Style(1);
    Fill_Color_RGB(466, 466, 466);
    Draw_Box(0, 0, 640, 400);
  };
  // Style 1 comes first because the default set is already loaded; the change to the other set
  // then gives style 0.
  for (short stil : {1, 0}) {
    if (stil == 0) bilder.Kartenset_Change("Einfaches Blatt");
    ASSERT_EQ(bilder.Eckenstil(), stil);
    // Of the retouched points only the middle one of each corner, such as (15, 11), depends on the
    // style.
    const long rand = farbe(stil == 0 ? 1 : 8);
    // The four places lie far enough apart for cards of 96 by 128 not to touch. The first reaches
    // from 10 to 137 downwards, the right ones from 200 to 295 across and the lower ones from 200
    // to 327 downwards.
    f.Malen([&] {
      leer();
      bilder.Karte_Put_Ecken(10, 10);
      bilder.Karte_Put_Ecken_O(200, 10);
      bilder.Karte_Put_Ecke_L(10, 200);
      bilder.Karte_Put_Ecke_R(200, 200);
    });
    // left edge: the end points of the segments stay free, points draw nothing
    EXPECT_EQ(f.Pixel(17, 10), farbe(1));
    EXPECT_EQ(f.Pixel(18, 10), grau);
    EXPECT_EQ(f.Pixel(15, 11), rand);
    EXPECT_EQ(f.Pixel(16, 11), grau);
    EXPECT_EQ(f.Pixel(13, 12), farbe(0));
    EXPECT_EQ(f.Pixel(10, 15), farbe(0));
    EXPECT_EQ(f.Pixel(11, 15), grau);
    EXPECT_EQ(f.Pixel(10, 16), grau);
    // The bottom mirrors the top: two rows below y 10 is 12, two rows above y 137 is 135.
    EXPECT_EQ(f.Pixel(13, 135), farbe(0));
    EXPECT_EQ(f.Pixel(15, 136), rand);
    EXPECT_EQ(f.Pixel(17, 137), farbe(1));
    // top edge
    EXPECT_EQ(f.Pixel(200, 17), farbe(1));
    EXPECT_EQ(f.Pixel(201, 15), rand);
    EXPECT_EQ(f.Pixel(202, 13), farbe(0));
    // The right corner mirrors the left: 202 is two columns from the edge at 200, and 293 is two
    // from the edge at 295.
    EXPECT_EQ(f.Pixel(293, 13), farbe(0));
    EXPECT_EQ(f.Pixel(294, 15), rand);
    EXPECT_EQ(f.Pixel(295, 17), farbe(1));
    EXPECT_EQ(f.Pixel(206, 10), grau);
    // the table colour outside the bottom corners
    EXPECT_EQ(f.Pixel(17, 327), farbe(12));
    // The corner covers 8 pixels along the bottom, x 10 to 17, and 6 up the side, y 322 to 327;
    // the next pixel each way keeps the grey.
    EXPECT_EQ(f.Pixel(18, 327), grau);
    EXPECT_EQ(f.Pixel(10, 322), farbe(12));
    EXPECT_EQ(f.Pixel(10, 321), grau);
    EXPECT_EQ(f.Pixel(295 - 7, 327), farbe(12));
    EXPECT_EQ(f.Pixel(295 - 8, 327), grau);
    EXPECT_EQ(f.Pixel(295, 322), farbe(12));
  }
}

// Nothing is loaded here, so the back must not need a picture. A card at (20, 30) ends at 20 + 95
// = 115 and 30 + 127 = 157, and one pixel further the white has to remain.
TEST_F(Bilder, TheCardBackIsABoxInTheFillSettings) {
  Zeichenfenster f;
  f.Malen([&] {
    Fill_Style(1);
    Fill_Color(0);
    Draw_Box(0, 0, 640, 400);
    Fill_Color_RGB(999, 0, 0);
    bilder.Graph_Put_Card_Rueckseite(20, 30);
  });
  EXPECT_EQ(f.Pixel(20, 30), 0xFF0000);
  EXPECT_EQ(f.Pixel(115, 157), 0xFF0000);
  EXPECT_NE(f.Pixel(116, 157), 0xFF0000);
  EXPECT_NE(f.Pixel(115, 158), 0xFF0000);
}

}  // namespace
