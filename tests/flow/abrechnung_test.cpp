// The texts of the settlement dialog.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "flow/abrechnung.h"
#include "model/spielart.h"
#include "ovalis/zufall.h"

namespace {

// Checks the dialog's numbered text fields against games put together by hand, with no card
// played. Both tests build a SPIELSTRUCT through Spiel, let Abrechnung_Texte fill the texts and
// read them back through Feld. The first compares fixed fields exactly; the second repeats each
// call, because the wordings in fields 50 and 52 vary, and compares the sets it has seen.
SPIELSTRUCT Spiel(SPIELART::TRUMPF t, SPIELART::SPIEL_TYP y, SPIELART::GEWINN_STUFE g, short spitzen, short wert,
                  int verloren = 0, int ueberreizt = 0, short faktor = 0) {
  SPIELSTRUCT s = {};
  s.Trumpf = t;
  s.Spieltyp = y;
  s.Gewinnstufe = g;
  s.Spitzen = spitzen;
  s.Spielwert = wert;
  s.Verloren = verloren;
  s.Ueberreizt = ueberreizt;
  s.Faktor = faktor;
  return s;
}

std::string Feld(const ABRECHNUNG_TEXTE& t, short c) { return t.Feld(c); }
// Pads to the fixed field width. s must not be longer than n: the unsigned difference would wrap
// and the string constructor throw.
std::string Breit(const std::string& s, std::size_t n) { return s + std::string(n - s.size(), ' '); }

// The rows follow the multiplier: Grand Hand without four expects 6 in field 47 (4 + 1, and 1 for
// Hand), 7 in field 49 with Schneider, and 24 * 7 = 168 in field 51.
TEST(Abrechnung, ZahlenUndZeilenDerSpielliste) {
  struct FALL {
    SPIELSTRUCT s;
    const char* f42;
    const char* f43;
    const char* f44;
    const char* f45;
    const char* f46;
    const char* f47;
    const char* f48;
    const char* f49;
    const char* f51;
  } faelle[] = {
      {Spiel(SPIELART::Kreuz, SPIELART::Normal, SPIELART::Einfach, 2, 36), "Kreuz", "  12", "Mit ", "   2",
       "Spiel", "   3", "", "    ", "  36"},
      {Spiel(SPIELART::Grand, SPIELART::Hand, SPIELART::Schneider, -4, 168), "Grand", "  24", "Ohne", "   4",
       "Hand", "   6", "Schneider", "   7", " 168"},
      {Spiel(SPIELART::Null, SPIELART::Normal, SPIELART::Einfach, 1, -46, 1), "Null", "  23", "", "    ", "",
       "    ", "", "    ", " -46"},
      {Spiel(SPIELART::Karo, SPIELART::Normal, SPIELART::Einfach, 1, -72, 1, 1, 4), "Karo", "   9", "Mit ",
       "   1", "Spiel", "   2", "@Uberreizt", "   4", " -72"},
      {Spiel(SPIELART::Grand_Ouvert, SPIELART::Offen_Hand, SPIELART::Schwarz, 1, 192), "Grand", "  24", "Mit ",
       "   1", "Hand", "   3", "Ouvert", "   8", " 192"},
  };
  for (const FALL& f : faelle) {
    ABRECHNUNG_TEXTE t;
    // The 0 gives the third person with the name; the other test passes 1 and expects "Du hast
    // gespielt:" whatever the name.
    Abrechnung_Texte(&f.s, 0, "Speedy", 70, &t);
    EXPECT_EQ(Feld(t, 41), "Speedy spielte:");
    EXPECT_EQ(Feld(t, 42), Breit(f.f42, 16));
    EXPECT_EQ(Feld(t, 43), f.f43);
    EXPECT_EQ(Feld(t, 44), Breit(f.f44, 16));
    EXPECT_EQ(Feld(t, 45), f.f45);
    EXPECT_EQ(Feld(t, 46), Breit(f.f46, 16));
    EXPECT_EQ(Feld(t, 47), f.f47);
    EXPECT_EQ(Feld(t, 48), Breit(f.f48, 16));
    EXPECT_EQ(Feld(t, 49), f.f49);
    EXPECT_EQ(Feld(t, 51), f.f51);
  }
}

TEST(Abrechnung, BemerkungenNachDenAugen) {
  struct FALL {
    SPIELSTRUCT s;
    short augen;
    std::set<std::string> bemerkungen;
  } faelle[] = {
      {Spiel(SPIELART::Herz, SPIELART::Normal, SPIELART::Einfach, 1, -60, 1), 60, {"Verloren", "gespaltener Arsch"}},
      {Spiel(SPIELART::Herz, SPIELART::Normal, SPIELART::Einfach, 1, -60, 1), 30,
       {"Verloren", "B@ose verloren", "Tja,leider verspielt"}},
      {Spiel(SPIELART::Herz, SPIELART::Normal, SPIELART::Einfach, 1, 30), 61,
       {"Gewonnen", "Puuh! Knapp gewonnen", "Millimeterarbeit"}},
      {Spiel(SPIELART::Herz, SPIELART::Normal, SPIELART::Schneider, 1, 40), 95, {"Gewonnen", "Sauber gewonnen"}},
      {Spiel(SPIELART::Herz, SPIELART::Hand, SPIELART::Schneider, 1, 50), 95, {"Gewonnen"}},
      {Spiel(SPIELART::Null, SPIELART::Normal, SPIELART::Einfach, 0, 23), 0, {"Gewonnen"}},
  };
  Random_Seed(4);
  for (const FALL& f : faelle) {
    std::set<std::string> gesehen, ergibt;
    // Repeated so that each allowed wording can turn up: the set comparison below also fails on
    // one that never appears.
    for (int i = 0; i < 300; ++i) {
      ABRECHNUNG_TEXTE t;
      Abrechnung_Texte(&f.s, 1, "Hanno", f.augen, &t);
      EXPECT_EQ(Feld(t, 41), "Du hast gespielt:");
      std::string b = Feld(t, 52);
      ASSERT_EQ(b.size(), 20u);
      // Cuts the padding; for an all-blank field find_last_not_of gives npos, and npos + 1 is 0,
      // so the remark becomes empty.
      gesehen.insert(b.substr(0, b.find_last_not_of(' ') + 1));
      std::string e = Feld(t, 50);
      ergibt.insert(e.substr(0, e.find_last_not_of(' ') + 1));
    }
    EXPECT_EQ(gesehen, f.bemerkungen) << f.augen;
    std::set<std::string> erwartet = {"Ergibt:", "Das macht dann:"};
    // The points decide here, not the win: 61 and 95 admit the third wording, the won null game
    // with 0 does not.
    if (f.augen > 60) erwartet.insert("Sind glatte:");
    EXPECT_EQ(ergibt, erwartet) << f.augen;
  }
}

}  // namespace
