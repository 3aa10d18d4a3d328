// The artwork tool's command that turns an SVG deck into a card set: the set
// it writes loads in the picture store with 32 different faces; a deck with
// an element missing and an unsafe set name are refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "ovalis/fenster.h"
#include "tests/presentation/bilder_fixture.h"

namespace {

namespace fs = std::filesystem;

// A deck in the usual element names: one coloured card per element.
std::string Deck(bool ohne_pik_dame) {
  // The ids are joined as value_suit, so the deck holds names such as "7_club" and "1_heart".
  static const char* const farben[] = {"club", "spade", "heart", "diamond"};
  static const char* const werte[] = {"7", "8", "9", "jack", "queen", "king", "10", "1"};
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"560\">\n";
  for (int f = 0; f < 4; ++f)
    for (int w = 0; w < 8; ++w) {
      // Suit 1 with value 4 is "queen_spade"; leaving it out gives a deck of 31 elements.
      if (ohne_pik_dame && f == 1 && w == 4) continue;
      char karte[300];
      // Column and row set both place and colour: the queen of spades (w 4, f 1) sits at x 400, y
      // 140 and gets #88963c. The red part grows with w and the other two change with f, so no two
      // cards share a colour, and every part stays within 0 to 255.
      std::snprintf(karte, sizeof karte,
                    "<g id=\"%s_%s\"><rect x=\"%d\" y=\"%d\" width=\"100\" height=\"140\" fill=\"#%02x%02x%02x\"/>"
                    "<circle cx=\"%d\" cy=\"%d\" r=\"20\" fill=\"#ffffff\"/></g>\n",
                    werte[w], farben[f], 100 * w, 140 * f, 40 + 24 * w, 200 - 50 * f, 60 * f,
                    100 * w + 50, 140 * f + 70);
      svg += karte;
    }
  return svg + "</svg>\n";
}

// The single quotes let names with spaces or a backslash reach the tool unchanged; no argument may
// itself contain a single quote.
int Werkzeug(const std::string& deck, const std::string& ordner, const std::string& name) {
  const std::string befehl = std::string("QT_QPA_PLATFORM=offscreen '") + WELO_BILDER_WERKZEUG + "' kartenset '" +
                             deck + "' '" + ordner + "' '" + name + "' 2>/dev/null";
  const int status = std::system(befehl.c_str());
  // An exit code exists only after a normal exit. A tool killed by a signal yields -1, which
  // matches neither the expected 0 nor the refusal's 1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using Kartenset_Werkzeug = BILDER_TEST;

TEST_F(Kartenset_Werkzeug, ADeckBecomesASetThePictureStoreLoads) {
  Datei_Schreiben(t / "deck.svg", Deck(false));
  ASSERT_EQ(Werkzeug(t / "deck.svg", Kartensets(), "Mein Deck"), 0);
  for (const char* teil : {".spk", "_Farben.bin", "_Blatt.bin", ".txt"})
    EXPECT_TRUE(fs::is_regular_file(Kartensets() + "Mein Deck" + teil)) << teil;
  ASSERT_EQ(bilder.Load_Data(Programm()), 1);
  bilder.Kartenset_Change("Mein Deck");
  EXPECT_TRUE(Alerts().empty());
  EXPECT_EQ(Gespeicherter_Setname(), "Mein Deck");
  EXPECT_EQ(bilder.Eckenstil(), 1);

  RECTANGLE grenzen = {10, 10, 96, 128};
  const short fenster = Fenster_Init(FS_TITEL, &grenzen, nullptr, nullptr, nullptr);
  Fenster_Auf(fenster);
  Ovalis_Abarbeiten();
  std::set<long> mitten;
  for (short i = 0; i < 32; ++i) {
    Fenster_Update(fenster, BEG_UPDATE);
    Put_Bitmap(bilder.Karte_By_Number(i), BIT_COPY, 0, 0);
    Fenster_Update(fenster, END_UPDATE);
    // Sampled away from the centre, because the white disc there looks the same on every card and
    // could not tell the faces apart.
    mitten.insert(Ovalis_Pixel(fenster, 20, 30));
    EXPECT_EQ(Ovalis_Pixel(fenster, 48, 0), 0) << i << ": the set's outline";
  }
  // Each face shows its own element of the deck.
  EXPECT_EQ(mitten.size(), 32u);
  Fenster_Delete(fenster);
}

TEST_F(Kartenset_Werkzeug, AnIncompleteDeckOrAnUnsafeNameIsRefused) {
  Datei_Schreiben(t / "deck.svg", Deck(true));
  EXPECT_EQ(Werkzeug(t / "deck.svg", t / "aus", "Deck"), 1);
  EXPECT_FALSE(fs::exists(t / "aus/Deck.spk"));
  Datei_Schreiben(t / "voll.svg", Deck(false));
  // The deck is complete here, so only the name can cause the refusal. From "aus", "../Deck" would
  // land in the parent folder, which is checked below.
  EXPECT_EQ(Werkzeug(t / "voll.svg", t / "aus", "../Deck"), 1);
  EXPECT_EQ(Werkzeug(t / "voll.svg", t / "aus", "a\\b"), 1);
  EXPECT_FALSE(fs::exists(t / "Deck.spk"));
  EXPECT_EQ(Werkzeug(t / "fehlt.svg", t / "aus", "Deck"), 1);
}

}  // namespace
