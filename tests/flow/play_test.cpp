// Whole games with computer seats through the game loop, as welo-sim play
// plays them: every game sound, reproducible, replayable, and the logic
// clearly better than random cards.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "flow/compi_player.h"
#include "flow/einfacher_player.h"
#include "flow/wiedergabe.h"
#include "ovalis/alert.h"
#include "ovalis/zufall.h"
#include "tools/welo-sim/play.h"

namespace {

#ifdef WELO_SANITIZE_TESTS
// Sanitizer builds run much slower, so they play a tenth of the games; each win rate below then
// rests on 75 deals instead of 750.
constexpr long Spiele = 150;
#else
constexpr long Spiele = 1500;
#endif

class Play : public ::testing::Test {
 protected:
  // Loads the data once for the suite and keeps the result in geladen, so that SetUp fails each
  // test instead of letting it play without data.
  static void SetUpTestSuite() {
    std::string fehler;
    geladen = Play_Daten_Laden(WELO_DATEN, "Standard", &fehler);
    if (!geladen) std::fprintf(stderr, "%s\n", fehler.c_str());
  }
  void SetUp() override { ASSERT_TRUE(geladen); }
  static int geladen;
};
int Play::geladen = 0;

// A final line break adds no empty entry, so the number of lines can be compared with the number
// of records.
std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::istringstream ein(text);
  for (std::string zeile; std::getline(ein, zeile);) z.push_back(zeile);
  return z;
}

TEST_F(Play, JedesSpielIstEinwandfrei) {
  PLAY_OPTIONEN o;
  o.Spiele = Spiele;
  o.Seed = 1;
  PLAY_ZAEHLUNG z;
  Spiele_Spielen(o, &z, nullptr);
  EXPECT_EQ(z.Spiele, Spiele);
  EXPECT_EQ(z.Eingepasst + z.Gespielt, Spiele);
  EXPECT_GT(z.Gespielt, Spiele / 2);
  EXPECT_EQ(z.Unerlaubt, 0);
  EXPECT_EQ(z.Assertions, 0);
  EXPECT_EQ(z.Fehler_Karten, 0);
  EXPECT_EQ(z.Fehler_Augen, 0);
  EXPECT_EQ(z.Fehler_Liste, 0);
  long summe = 0;
  // Slot 0 is left out, so a game counted there would make the sum fall short.
  for (int t = 1; t <= 7; ++t) summe += z.Trumpf_Gespielt[t];
  EXPECT_EQ(summe, z.Gespielt);
}

TEST_F(Play, GleicheSaatGleicheProtokolle) {
  PLAY_OPTIONEN o;
  o.Spiele = 60;
  o.Seed = 42;
  std::ostringstream a, b, c;
  PLAY_ZAEHLUNG z;
  Spiele_Spielen(o, &z, &a);
  Spiele_Spielen(o, &z, &b);
  o.Seed = 43;
  Spiele_Spielen(o, &z, &c);
  EXPECT_EQ(Zeilen(a.str()).size(), 60u);
  EXPECT_EQ(a.str(), b.str());
  EXPECT_NE(a.str(), c.str());
}

// Replaying the records through the table gives the same settlements.
TEST_F(Play, NachspielenErgibtDieselbenAbrechnungen) {
  PLAY_OPTIONEN o;
  o.Spiele = 200;
  o.Seed = 5;
  o.Abrechnungen_Merken = 1;
  std::ostringstream protokoll;
  PLAY_ZAEHLUNG z;
  Spiele_Spielen(o, &z, &protokoll);
  std::vector<std::string> zeilen = Zeilen(protokoll.str());
  ASSERT_EQ(zeilen.size(), z.Abrechnungen.size());
  // The factory is set before the reset so that the seats made afterwards are replay seats. At the
  // end the reset drops that table and the null factory takes the replay factory out again.
  WELOTISCH::Set_Player_Fabrik(Wiedergabe_Fabrik());
  WELOTISCH::Reset_Single();
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    SPIELPROTOKOLL p;
    WIEDERGABE_ERGEBNIS e;
    std::string fehler;
    ASSERT_TRUE(Protokoll_Lesen(zeilen[i], &p, &fehler)) << fehler;
    ASSERT_TRUE(Protokoll_Nachspielen(p, &e, &fehler)) << i << ": " << fehler << "\n" << zeilen[i];
    const SPIELSTRUCT& s = z.Abrechnungen[i];
    // A bid value of 0 marks a game passed in, which has no settlement to compare.
    EXPECT_EQ(e.Eingepasst, s.Reizwert == 0) << i;
    if (s.Reizwert == 0) continue;
    EXPECT_EQ(e.Spiel.Spielwert, s.Spielwert) << i;
    EXPECT_EQ(e.Spiel.Verloren, s.Verloren) << i;
    EXPECT_EQ(e.Spiel.Ueberreizt, s.Ueberreizt) << i;
    EXPECT_EQ(e.Spiel.Gewinnstufe, s.Gewinnstufe) << i;
    EXPECT_EQ(e.Spiel.Spitzen, s.Spitzen) << i;
  }
  WELOTISCH::Reset_Single();
  WELOTISCH::Set_Player_Fabrik(nullptr);
}

// The games of --deals are dealt as the file says.
TEST_F(Play, VerteilungenAusDerDatei) {
  PLAY_OPTIONEN o;
  o.Spiele = 50;
  o.Seed = 9;
  std::ostringstream erst;
  PLAY_ZAEHLUNG z;
  Spiele_Spielen(o, &z, &erst);
  std::vector<std::string> zeilen = Zeilen(erst.str());
  PLAY_OPTIONEN d;
  d.Spiele = 50;
  // The seed differs from the first run, so hands equal to it have to come from Verteilungen and
  // not from the shuffle.
  d.Seed = 1000;
  for (const std::string& zeile : zeilen) {
    SPIELPROTOKOLL p;
    std::string fehler;
    ASSERT_TRUE(Protokoll_Lesen(zeile, &p, &fehler));
    d.Verteilungen.push_back(p);
  }
  std::ostringstream zweit;
  Spiele_Spielen(d, &z, &zweit);
  EXPECT_EQ(z.Fehler_Karten, 0);
  std::vector<std::string> neu = Zeilen(zweit.str());
  ASSERT_EQ(neu.size(), zeilen.size());
  for (std::size_t i = 0; i < neu.size(); ++i) {
    SPIELPROTOKOLL a, b;
    std::string fehler;
    ASSERT_TRUE(Protokoll_Lesen(zeilen[i], &a, &fehler));
    ASSERT_TRUE(Protokoll_Lesen(neu[i], &b, &fehler));
    for (int s = 0; s < 3; ++s)
      for (int k = 0; k < 10; ++k) EXPECT_EQ(a.Blatt[s][k], b.Blatt[s][k]) << i;
    // One widow card is enough: the reader accepts only 32 distinct cards, so with thirty hand
    // cards and this one equal the second is fixed.
    EXPECT_EQ(a.Welo[0], b.Welo[0]);
  }
}

// A computer seat that plays random legal cards in one role.
enum ROLLE { Keine, Allein_Zufall, Gegner_Zufall, Alle_Zufall };
// Global because the factory passes no role to the seats; each card choice reads it anew, so it
// has to be set before the games start.
ROLLE zufall_rolle = Keine;

class ROLLEN_PLAYER : public COMPI_PLAYER {
 public:
  short Karte_Auswaehlen() override {
    bool allein = Position() == WELOTISCH::Get_Single()->Allein();
    // With Gegner_Zufall the declarer is compared with Allein_Zufall and keeps the logic, while a
    // defender matches and plays at random.
    bool zufall = zufall_rolle == Alle_Zufall || (allein ? zufall_rolle == Allein_Zufall : zufall_rolle == Gegner_Zufall);
    if (!zufall) return COMPI_PLAYER::Karte_Auswaehlen();
    Farbfrei_Aktualisieren();
    ARRAY_OF_KARTE legal = Legale_Karten(Position());
    // The result is a position in the hand, not a card. Get counts from 1, hence the + 1 on the
    // draw.
    return Kartenblatt()->Pos(legal.Get(static_cast<short>(Random_Get(legal.Karten()) + 1)));
  }
};

// The fixed seed makes the rates of different roles comparable, and the role goes back to Keine so
// that later games use the logic. With no game played the rate is 0, which avoids dividing by
// zero.
double Gewinnquote(ROLLE rolle, long spiele) {
  zufall_rolle = rolle;
  PLAY_OPTIONEN o;
  o.Spiele = spiele;
  o.Seed = 77;
  o.Fabrik = [](WELOTISCH::PLAYERNUMBER) -> std::unique_ptr<PLAYER> { return std::make_unique<ROLLEN_PLAYER>(); };
  PLAY_ZAEHLUNG z;
  Spiele_Spielen(o, &z, nullptr);
  EXPECT_EQ(z.Unerlaubt, 0);
  zufall_rolle = Keine;
  return z.Gespielt ? double(z.Gewonnen) / double(z.Gespielt) : 0;
}

// On the same deals (same bidding, same declarations): the declarer wins
// more with the logic than with random cards, and the defenders make him
// win less with the logic than with random cards.
TEST_F(Play, LogikSchlaegtZufallAlsAlleinspielerUndAlsGegenspieler) {
  long n = Spiele / 2;
  double logik_allein = Gewinnquote(Gegner_Zufall, n);
  double zufall_allein = Gewinnquote(Allein_Zufall, n);
  double beide_zufall = Gewinnquote(Alle_Zufall, n);
  std::printf("declarer wins: logic vs random %.3f, random vs logic %.3f, random vs random %.3f\n",
              logik_allein, zufall_allein, beide_zufall);
  // The names describe the declarer: logik_allein is logic against random defenders. If random
  // against random wins 0.60, it must exceed 0.65, and zufall_allein must stay below 0.55.
  EXPECT_GT(logik_allein, beide_zufall + 0.05);
  EXPECT_LT(zufall_allein, beide_zufall - 0.05);
}

}  // namespace
