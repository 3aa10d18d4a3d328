// The pictures the build delivers, loaded as the program loads them, and
// screenshots of them as the windows will draw them (written beside this
// test's build directory, to be looked at).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "model/karten.h"
#include "ovalis/alert.h"
#include "ovalis/anwendung.h"
#include "ovalis/bitmap.h"
#include "ovalis/fenster.h"
#include "ovalis/palette.h"
#include "ovalis/pfad.h"
#include "ovalis/praeferenzen.h"
#include "ovalis/testhilfe.h"
#include "ovalis/text.h"
#include "ovalis/zeichnen.h"
#include "presentation/bilder.h"
#include "presentation/user_prefs.h"
#include "tests/ovalis/testverzeichnis.h"

// The font library keeps a cache it never frees; that is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

namespace fs = std::filesystem;

// Constants in one file are initialised in the order they are defined, so Bau has to stay above
// Grafik, which is built from it.
const std::string Bau = WELO_BAU;
const std::string Grafik = Bau + "/Ressourcen/Grafik/";
const std::string Ausgabe = WELO_TEST_AUSGABE;

using PIXEL = std::vector<long>;

// Owns one window for the length of a scope: the constructor opens it and the destructor deletes
// it by number. A copy would delete the same window twice, so pass it by reference, as Gesicht
// does.
class Fenster_Fuer_Bilder {
 public:
  Fenster_Fuer_Bilder(short b, short h) : breite(b), hoehe(h) {
    RECTANGLE grenzen = {10, 10, b, h};
    // The window is created with its limits, then placed and sized, then opened. The pending
    // events are worked off last, so that the window has been through them before a test draws
    // into it.
    nummer = Fenster_Init(FS_TITEL, &grenzen, nullptr, nullptr, nullptr);
    const short x = 20, y = 20;
    Fenster_Set(nummer, &x, &y, &breite, &hoehe);
    Fenster_Auf(nummer);
    Ovalis_Abarbeiten();
  }
  ~Fenster_Fuer_Bilder() { Fenster_Delete(nummer); }
  template <class F>
  void Malen(F f) {
    // Drawing has to happen between BEG_UPDATE and END_UPDATE. Taking the drawing as a callable
    // keeps the two calls paired, and END_UPDATE has run by the time Bereich or Foto reads the
    // window.
    Fenster_Update(nummer, BEG_UPDATE);
    f();
    Fenster_Update(nummer, END_UPDATE);
  }
  // Collects the pixels row by row, so the pixel at (x, y) within the area stands at index (y -
  // y0) * b + (x - x0). Two areas of the same size can therefore be compared as plain vectors.
  PIXEL Bereich(short x0, short y0, short b, short h) const {
    PIXEL p;
    for (short y = y0; y < y0 + h; ++y)
      for (short x = x0; x < x0 + b; ++x) p.push_back(Ovalis_Pixel(nummer, x, y));
    return p;
  }
  void Foto(const std::string& name) const {
    // A failing ASSERT_TRUE returns only from Foto. The failure is recorded, but the calling test
    // runs on.
    ASSERT_TRUE(Ovalis_Bildschirmfoto(nummer, (Ausgabe + "/" + name).c_str())) << name;
  }
  short nummer;
  short breite, hoehe;
};

// Packs a palette entry as 0xRRGGBB, the form in which the tests compare it with window pixels:
// red 0, green 0x6d and blue 0 give 0x006d00.
long Farbe(short index) {
  const PALETTENEINTRAG& e = sysPalette_Eintrag(index);
  return static_cast<long>(e.Rot) << 16 | e.Gruen << 8 | e.Blau;
}

// Counts the distinct colours by putting the pixels into a set. An area of one flat colour gives
// 1, an empty one 0.
int Farben(const PIXEL& p) { return static_cast<int>(std::set<long>(p.begin(), p.end()).size()); }

std::vector<std::string> Kartensets() {
  std::vector<std::string> namen;
  // Each .spk file stands for one set, named without its extension. A directory iterator has no
  // fixed order, hence the sort, which keeps test output and screenshots in the same sequence on
  // every machine. A missing directory throws here and fails the test.
  for (const auto& e : fs::directory_iterator(Grafik + "Kartensets"))
    if (e.path().extension() == ".spk") namen.push_back(e.path().stem().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

class Gelieferte_Bilder : public ::testing::Test {
 protected:
  // Runs once before the first test's SetUp. The last argument 0 keeps a platform already set in
  // the environment, so the tests can also be run on a real display.
  static void SetUpTestSuite() { setenv("QT_QPA_PLATFORM", "offscreen", 0); }
  void SetUp() override {
    // The order matters: Ovalis is initialised first, the preferences are pointed at a file in the
    // test's own directory before they are loaded, and the alert count is reset before the
    // pictures are, so that the closing check covers alerts raised while loading. A failed ASSERT
    // here skips the test body, but TearDown still runs.
    ASSERT_EQ(Win_Ovalis_Init(), 1);
    Ovalis_Schnelle_Waits(1);
    Alertbox_Hook_Setzen(nullptr);
    Alert_Zuruecksetzen();
    Preference_Set_Datei((t / "welo.ini").c_str());
    USER_PREFS::Get_Single()->Load_Prefs();
    ASSERT_TRUE(Path_Set_Program(Bau.c_str()));
    Path_Get_Program(&programm);
    ASSERT_EQ(bilder.Load_Data(&programm), 1);
    ASSERT_EQ(Alert_Anzahl(), 0) << Alert_Letzter_Text();
  }
  void TearDown() override {
    // The pictures are deleted while Ovalis is still running; Ovalis_Exit comes after them.
    bilder.Delete_Data();
    Preference_Set_Datei(nullptr);
    Path_Set_Program(nullptr);
    Ovalis_Exit();
    Ovalis_Schnelle_Waits(0);
  }

  // The face of the sheet index i, as drawn.
  PIXEL Gesicht(Fenster_Fuer_Bilder& f, short i) {
    // The window must be at least as large as a card, because the face is drawn at its origin and
    // read back from there.
    f.Malen([&] { Put_Bitmap(bilder.Karte_By_Number(i), BIT_COPY, 0, 0); });
    return f.Bereich(0, 0, KARTE_BREITE, KARTE_HOEHE);
  }

  TESTVERZEICHNIS t;
  SYSPATH programm;
  BILDER bilder;
};

TEST_F(Gelieferte_Bilder, EveryFileTheProgramReadsIsBuilt) {
  for (const char* datei : {"HG_Welo.bin", "Stapel.bin", "HG_Liste.bin", "Maske.bin", "Logo.bin", "Reizwert.bin", "Tastatur.bin"})
    EXPECT_TRUE(fs::is_regular_file(Grafik + datei)) << datei;
  const std::vector<std::string> sets = Kartensets();
  EXPECT_GE(sets.size(), 4u);
  EXPECT_NE(std::find(sets.begin(), sets.end(), "Einfaches Blatt"), sets.end());
  // The two escapes are the UTF-8 bytes of the o umlaut. The following s is no hex digit, so the
  // second escape ends where it should.
  EXPECT_NE(std::find(sets.begin(), sets.end(), "Franz\xc3\xb6sisches Blatt"), sets.end());
  for (const std::string& s : sets) {
    EXPECT_TRUE(fs::is_regular_file(Grafik + "Kartensets/" + s + "_Farben.bin")) << s;
    EXPECT_TRUE(fs::is_regular_file(Grafik + "Kartensets/" + s + "_Blatt.bin")) << s;
    // A note that cannot be opened reads as empty text, so both searches below then fail and no
    // separate check for the file is needed.
    std::ifstream notiz(Grafik + "Kartensets/" + s + ".txt");
    const std::string text((std::istreambuf_iterator<char>(notiz)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Lizenz"), std::string::npos) << s;
    EXPECT_NE(text.find("GPL"), std::string::npos) << s;
  }
  for (const char* groesse : {"16x16", "22x22", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"})
    EXPECT_TRUE(fs::is_regular_file(Bau + "/Symbole/hicolor/" + groesse + "/apps/welo.png")) << groesse;
  EXPECT_TRUE(fs::is_regular_file(Bau + "/Symbole/hicolor/scalable/apps/welo.svg"));
}

// Every face is a card (our outline around a picture) and no two are alike;
// the suit symbols and value pictures are drawn and differ too.
TEST_F(Gelieferte_Bilder, EverySetHoldsThirtyTwoDistinctCards) {
  USER_PREFS::Get_Single()->Pal_Ein(0);
  Fenster_Fuer_Bilder f(200, 200);
  for (const std::string& s : Kartensets()) {
    SCOPED_TRACE(s);
    ASSERT_EQ(bilder.Kartenset_Load(s.c_str()), 1);
    std::vector<PIXEL> gesichter;
    for (short i = 0; i < 32; ++i) {
      const PIXEL g = Gesicht(f, i);
      // Looks up a pixel by card coordinates in the row-wise vector: p(48, 64) is the element 64 *
      // KARTE_BREITE + 48.
      auto p = [&](int x, int y) { return g[static_cast<std::size_t>(y * KARTE_BREITE + x)]; };
      EXPECT_EQ(p(0, 0), Farbe(12)) << i << ": the table colour outside the corner";
      EXPECT_EQ(p(48, 0), 0) << i << ": the black outline";
      EXPECT_EQ(p(0, 64), 0) << i;
      EXPECT_EQ(p(95, 64), 0) << i;
      EXPECT_NE(p(48, 64), Farbe(12)) << i;
      // The inner area covers x 8 to 87 and y 8 to 119, that is 80 by 112 pixels. Outline and
      // corners stay out of it, so the colours counted are those of the picture; fewer than nine
      // fail.
      PIXEL innen;
      for (int y = 8; y < 120; ++y)
        for (int x = 8; x < 88; ++x) innen.push_back(p(x, y));
      EXPECT_GT(Farben(innen), 8) << i;
      gesichter.push_back(g);
    }
    // Compares 32 * 31 / 2 = 496 pairs one by one instead of using a set, so that a failure names
    // the two cards that look alike.
    for (std::size_t a = 0; a < 32; ++a)
      for (std::size_t b = a + 1; b < 32; ++b) EXPECT_NE(gesichter[a], gesichter[b]) << a << " " << b;

    std::vector<PIXEL> symbole, werte;
    for (short i = 0; i < 4; ++i) {
      f.Malen([&] { Put_Bitmap(bilder.Karte_Farbe(i), BIT_COPY, 0, 0); });
      symbole.push_back(f.Bereich(0, 0, 24, 32));
      // At least three colours are required, which a blank or merely two-coloured symbol cannot
      // reach.
      EXPECT_GT(Farben(symbole.back()), 2) << "suit " << i;
      for (short r = 0; r < 8; ++r) {
        f.Malen([&] { Put_Bitmap(bilder.Karte_Blatt(i, r), BIT_COPY, 0, 0); });
        werte.push_back(f.Bereich(0, 0, 16, 14));
        EXPECT_GT(Farben(werte.back()), 2) << "value " << i << " " << r;
      }
    }
    EXPECT_EQ(std::set<PIXEL>(symbole.begin(), symbole.end()).size(), 4u);
    // All 32 value pictures go into one set, so the same value must also look different from suit
    // to suit.
    EXPECT_EQ(std::set<PIXEL>(werte.begin(), werte.end()).size(), 32u);
  }
}

TEST_F(Gelieferte_Bilder, PileAndListStripsArePictures) {
  Fenster_Fuer_Bilder f(480, 200);
  for (short b : {bilder.Stapel_Oben(), bilder.Stapel_Mitte(), bilder.Stapel_Unten(), bilder.Liste_Oben(),
                  bilder.Liste_Mitte(), bilder.Liste_Unten()}) {
    short breite = 0, hoehe = 0;
    ASSERT_TRUE(Bitmap_Groesse(b, &breite, &hoehe));
    f.Malen([&] { Put_Bitmap(b, BIT_COPY, 0, 0); });
    // The height is cut to the window's 200 pixels, since a strip may be taller than the window
    // and only pixels inside it are to be read.
    EXPECT_GT(Farben(f.Bereich(0, 0, breite, std::min<short>(hoehe, 200))), 2) << b;
  }
}

// ---- screenshots ----

const KARTE Blatt_Beispiel[10] = {KARTENOBJEKT::Kreuz_Bube, KARTENOBJEKT::Herz_Bube, KARTENOBJEKT::Pik_As,
                                  KARTENOBJEKT::Pik_Zehn,  KARTENOBJEKT::Pik_Koenig, KARTENOBJEKT::Herz_As,
                                  KARTENOBJEKT::Herz_Neun, KARTENOBJEKT::Karo_Zehn, KARTENOBJEKT::Karo_Dame,
                                  KARTENOBJEKT::Karo_Sieben};

// Sets the alignment for one line and puts it back to 0, so that Text calls made directly
// afterwards start from the plain alignment.
void Texte_Wie_Der_Tisch(short zentriert_x, short y, const char* text) {
  Text_Alignment(1, 0);
  Text(zentriert_x, y, text);
  Text_Alignment(0, 0);
}

// A pile as the table draws it: bottom strip, a middle strip for every two
// cards, the top strip above them (units times 2).
void Stapel(const BILDER& b, short x, short karten) {
  Put_Bitmap(b.Stapel_Unten(), BIT_COPY, x, 216);
  short k = 2;
  // Each middle strip sits 4 pixels above the one before. With 6 cards they land at y 212, 208 and
  // 204; the loop leaves k at 8, which puts the top strip at 2 * (93 - 8) = 170. With no cards k
  // stays 2 and the top strip lies at 182.
  for (; k <= karten; k += 2) Put_Bitmap(b.Stapel_Mitte(), BIT_COPY, x, static_cast<short>(2 * (108 - k)));
  Put_Bitmap(b.Stapel_Oben(), BIT_COPY, x, static_cast<short>(2 * (93 - k)));
}

TEST_F(Gelieferte_Bilder, ScreenshotsOfEverySetAndTheTable) {
  USER_PREFS::Get_Single()->Pal_Ein(0);
  Fenster_Fuer_Bilder f(640, 400);
  for (const std::string& s : Kartensets()) {
    ASSERT_EQ(bilder.Kartenset_Load(s.c_str()), 1);
    f.Malen([&] {
      Put_Bitmap(bilder.Hintergrund(), BIT_COPY, 0, 0);
      for (short farbe = 0; farbe < 4; ++farbe)
        for (short wert = 0; wert < 8; ++wert) {
          // Suits form the rows and values the columns, overlapping as in a hand. Suit 2, value 3
          // is sheet index 19 and lands at x 150, y 180. The corners are painted after the card,
          // and only where a neighbour was drawn before it: to the left for Karte_Put_Ecken, above
          // for Karte_Put_Ecken_O.
          const short x = static_cast<short>(6 + 48 * wert), y = static_cast<short>(4 + 88 * farbe);
          Put_Bitmap(bilder.Karte_By_Number(static_cast<short>(farbe * 8 + wert)), BIT_COPY, x, y);
          if (wert > 0) bilder.Karte_Put_Ecken(x, y);
          if (farbe > 0) bilder.Karte_Put_Ecken_O(x, y);
        }
      for (short i = 0; i < 4; ++i) {
        Put_Bitmap(bilder.Karte_Farbe(i), BIT_COPY, static_cast<short>(462 + 42 * i), 12);
        for (short r = 0; r < 8; ++r)
          Put_Bitmap(bilder.Karte_Blatt(i, r), BIT_COPY, static_cast<short>(462 + 42 * i), static_cast<short>(52 + 30 * r));
      }
      // Two cards on the felt with their bottom corners painted.
      for (short i = 0; i < 2; ++i) {
        const short x = static_cast<short>(456 + 86 * i), y = 292;
        bilder.Graph_Put_Card(x, y, i == 0 ? KARTENOBJEKT::Kreuz_Bube : KARTENOBJEKT::Herz_Dame);
        bilder.Karte_Put_Ecke_L(x, y);
        bilder.Karte_Put_Ecke_R(x, y);
      }
    });
    std::string datei = "kartenset_" + s + ".png";
    // Spaces become underscores in the file name: "Einfaches Blatt" is written as
    // kartenset_Einfaches_Blatt.png.
    for (char& c : datei)
      if (c == ' ') c = '_';
    f.Foto(datei);
  }

  ASSERT_EQ(bilder.Kartenset_Load("Franz@osisches Blatt"), 1);
  f.Malen([&] { Put_Bitmap(bilder.Hintergrund(), BIT_COPY, 0, 0); });
  f.Foto("hintergrund.png");
  f.Malen([&] {
    Put_Bitmap(bilder.Hintergrund(), BIT_COPY, 0, 0);
    for (short i = 0; i < 10; ++i) {
      const short x = static_cast<short>(8 + 48 * i);
      // The fifth card is drawn 20 pixels higher, like one picked out of the hand. Corners are
      // left out for the first card, which has no left neighbour, and for the raised card and the
      // one after it, whose left neighbour is not at the same height.
      bilder.Graph_Put_Card_Masked(x, i == 4 ? 252 : 272, Blatt_Beispiel[i]);
      if (i > 0 && i != 4 && i != 5) bilder.Karte_Put_Ecken(x, 272);
    }
    const KARTE stich[3] = {KARTENOBJEKT::Karo_As, KARTENOBJEKT::Kreuz_Zehn, KARTENOBJEKT::Kreuz_Koenig};
    for (short p = 0; p < 2; ++p) {
      const short x = static_cast<short>(2 * (80 + 56 * p));
      bilder.Graph_Put_Card(x, 104, stich[p]);
      if (p != 0) bilder.Karte_Put_Ecke_L(x, 104);
      if (p != 2) bilder.Karte_Put_Ecke_R(x, 104);
    }
    Stapel(bilder, 16, 14);
    Stapel(bilder, 528, 6);
    // Text takes only a position and a string, so font, height, colour and mode are set once ahead
    // of all the labels.
    Text_Set_Font(FONT_TIMES);
    Text_Height(13);
    Text_Color(1);
    Set_Mode(2);
    Texte_Wie_Der_Tisch(208, 254, "Speedy");
    Texte_Wie_Der_Tisch(320, 254, "Hanno");
    Texte_Wie_Der_Tisch(432, 254, "Jerry");
    Texte_Wie_Der_Tisch(64, 254, "Hanno");
    Texte_Wie_Der_Tisch(576, 238, "Speedy");
    Texte_Wie_Der_Tisch(576, 254, "Jerry");
    Texte_Wie_Der_Tisch(64, 112, "Punkte");
    Texte_Wie_Der_Tisch(64, 128, "37");
    Texte_Wie_Der_Tisch(576, 112, "Punkte");
    Texte_Wie_Der_Tisch(576, 128, "19");
    Text(64, 24, "Gereizt : 20");
    Text(64, 48, "Hanno spielt");
    // The effect is on for the trump name and the "Runde:" label only and is switched off again
    // before the round number.
    Text_Effects(1);
    Text(64, 64, "Pik");
    Text(480, 24, "Runde:");
    Text_Effects(0);
    Text(552, 24, "  7");
    const char* const namen[3] = {"Hanno", "Speedy", "Jerry"};
    const char* const stand[3] = {"96", "-40", "23"};
    for (short i = 0; i < 3; ++i) {
      Text(470, static_cast<short>(48 + 16 * i), namen[i]);
      // The score uses another alignment than the name, so it is switched and put back in every
      // round; otherwise the next name would be drawn with the score's alignment.
      Text_Alignment(2, 0);
      Text(578, static_cast<short>(48 + 16 * i), stand[i]);
      Text_Alignment(0, 0);
    }
  });
  f.Foto("tisch.png");
  // The felt is woven in the colour the corners are painted in.
  const long filz = f.Bereich(600, 380, 1, 1)[0], soll = Farbe(12);
  // Compares blue, green and red in turn by shifting 0, 8 and 16 bits. Each may be off by up to 4,
  // since the weave varies: a green of 0x6d accepts 0x69 to 0x71.
  for (int teil = 0; teil < 24; teil += 8) EXPECT_LE(std::abs(((filz >> teil) & 0xFF) - ((soll >> teil) & 0xFF)), 4);
}

TEST_F(Gelieferte_Bilder, ScreenshotOfTheScoreListBackground) {
  // The height is the sum of the strips: the middle ones start at 121, 265, 409 and 553, the
  // bottom one follows at 121 + 4 * 144 = 697, and 144 pixels remain for it.
  Fenster_Fuer_Bilder f(480, 841);
  f.Malen([&] {
    Put_Bitmap(bilder.Liste_Oben(), BIT_COPY, 0, 0);
    for (short k = 0; k < 4; ++k) Put_Bitmap(bilder.Liste_Mitte(), BIT_COPY, 0, static_cast<short>(121 + 144 * k));
    Put_Bitmap(bilder.Liste_Unten(), BIT_COPY, 0, 697);
    Text_Set_Font(FONT_COURIER);
    Text_Height(18);
    Text_Color(1);
    Set_Mode(2);
    Text_Alignment(1, 0);
    Text(256, 75, "Hanno");
    Text(340, 75, "Speedy");
    Text(424, 75, "Jerry");
    Text_Height(12);
    Text_Alignment(2, 0);
    // Game 1: a won hand game with two matadors; game 2 all passed; game 3 lost, without one.
    Text(21, 131, "1");
    Text(45, 131, "12");
    Text(64, 131, "2");
    Text(183, 131, "48");
    Text(271, 131, "48");
    Text(21, 143, "2");
    Text(21, 155, "3");
    Text(45, 155, "24");
    Text(81, 155, "1");
    Text(210, 155, "96");
    Text(355, 155, "-96");
    // The crosses are placed by their own x positions in alignment 0, so they are drawn after all
    // the numbers, whatever row they belong to.
    Text_Alignment(0, 0);
    Text(87, 131, "X");
    Text(276, 131, "X");
    Text(469, 143, "X");
    Text(372, 155, "X");
  });
  f.Foto("liste.png");
}

TEST_F(Gelieferte_Bilder, ScreenshotsOfThePictureWindows) {
  USER_PREFS::Get_Single()->Pal_Ein(0);
  struct BILD {
    const char* Datei;
    int Palette;
    const char* Foto;
  };
  for (const BILD& b : {BILD{"Logo.bin", 1, "logo.png"}, BILD{"Reizwert.bin", 0, "reizwerte.png"},
                        BILD{"Tastatur.bin", 1, "tastatur.png"}}) {
    SYSPATH pfad;
    // Works on a copy, so programm keeps pointing at the program directory and every picture
    // starts its path from there.
    Path_copy(&pfad, &programm);
    Path_chdir(&pfad, "Ressourcen");
    Path_chdir(&pfad, "Grafik");
    ASSERT_TRUE(Path_Set_Dateiname(&pfad, b.Datei));
    const SYSBITMAPINFO info = PCX_Info(&pfad);
    NXG_IMAGE bild = PCX_Load(&pfad, b.Palette);
    const short nummer = Init_Bitmap(bild);
    // The loaded image is freed as soon as the bitmap has been made from it, and before the
    // ASSERT, which would otherwise leave the function without freeing it. From here on only the
    // bitmap number is used.
    Mem_Free(bild);
    ASSERT_GE(nummer, 0) << b.Datei;
    Fenster_Fuer_Bilder f(info.Breite, info.Hoehe);
    f.Malen([&] { Put_Bitmap(nummer, BIT_COPY, 0, 0); });
    f.Foto(b.Foto);
    if (b.Palette == 0) {
      // Without its palette the picture is drawn in the drawing palette: its
      // title band is colour 12 and follows that colour when it changes.
      EXPECT_EQ(f.Bereich(4, 4, 1, 1)[0], Farbe(12));
      // The same bitmap is drawn again under another palette without being reloaded. The last
      // check makes sure that colour 12 is no longer 0x006d00, as the comparison before it would
      // prove little if the colour had stayed the same. Palette 0 is then restored for the next
      // picture.
      USER_PREFS::Get_Single()->Pal_Ein(2);
      f.Malen([&] { Put_Bitmap(nummer, BIT_COPY, 0, 0); });
      EXPECT_EQ(f.Bereich(4, 4, 1, 1)[0], Farbe(12));
      EXPECT_NE(Farbe(12), 0x006d00);
      USER_PREFS::Get_Single()->Pal_Ein(0);
    }
    Delete_Bitmap(nummer);
  }
}

}  // namespace
