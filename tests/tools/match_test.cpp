// welo-sim match: the same deal for both kinds in every seat, reproducible,
// and points as the score list gives them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/welo-sim/match.h"
#include "tools/welo-sim/play.h"

namespace {

#ifdef WELO_SANITIZE_TESTS
constexpr long Verteilungen = 3;
constexpr short Stichproben = 2;
#else
constexpr long Verteilungen = 12;
constexpr short Stichproben = 4;
#endif

class Match : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string fehler;
    geladen = Play_Daten_Laden(WELO_DATEN, "Standard", &fehler);
    if (!geladen) std::fprintf(stderr, "%s\n", fehler.c_str());
  }
  void SetUp() override { ASSERT_TRUE(geladen); }
  static int geladen;
};
int Match::geladen = 0;

MATCH_OPTIONEN Optionen(SITZ_ART a, SITZ_ART b) {
  MATCH_OPTIONEN o;
  o.Seed = 77;
  o.Art[0] = a;
  o.Art[1] = b;
  o.Stichproben = Stichproben;
  return o;
}

TEST(Besetzungen, JedeArtSitztGleichOftAufJedemPlatzUndKeineIstRein) {
  int an_platz[3][2] = {};
  for (int b = 0; b < Anzahl_Besetzungen; ++b) {
    int art[3];
    Besetzung(b, art);
    const int b_zahl = art[0] + art[1] + art[2];
    EXPECT_TRUE(b_zahl == 1 || b_zahl == 2) << b;
    for (int p = 0; p < 3; ++p) ++an_platz[p][art[p]];
  }
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(an_platz[p][0], 3);
    EXPECT_EQ(an_platz[p][1], 3);
  }
}

TEST_F(Match, PunkteNachDenRegelnDerListe) {
  const MATCH_OPTIONEN o = Optionen(Sitz_Logik, Sitz_Zufall);
  long gespielt = 0;
  for (long k = 0; k < Verteilungen; ++k) {
    std::vector<MATCH_SPIEL> spiele;
    const MATCH_VERTEILUNG v = Verteilung_Spielen(o, k, &spiele);
    ASSERT_EQ(spiele.size(), static_cast<size_t>(Anzahl_Besetzungen));
    EXPECT_EQ(v.Sitzspiele[0], 9);
    EXPECT_EQ(v.Sitzspiele[1], 9);
    EXPECT_EQ(v.Unerlaubt, 0);
    EXPECT_EQ(v.Assertions, 0);
    long punkte[2] = {};
    for (const MATCH_SPIEL& s : spiele) {
      const int summe = s.Punkte[0] + s.Punkte[1] + s.Punkte[2];
      for (int p = 0; p < 3; ++p) punkte[s.Art_An[p]] += s.Punkte[p];
      if (s.Eingepasst) {
        EXPECT_EQ(summe, 0);
        continue;
      }
      ++gespielt;
      // +50 won, -50 lost, 40 to each opponent of a lost game, plus the score.
      EXPECT_EQ(summe, s.Spielwert + (s.Verloren ? -50 + 80 : 50));
      EXPECT_EQ(s.Punkte[s.Allein], s.Spielwert + (s.Verloren ? -50 : 50));
      EXPECT_EQ(s.Verloren, s.Spielwert < 0);
      for (int p = 0; p < 3; ++p) {
        if (p == s.Allein) continue;
        EXPECT_EQ(s.Punkte[p], s.Verloren ? 40 : 0);
      }
    }
    EXPECT_EQ(punkte[0], v.Punkte[0]);
    EXPECT_EQ(punkte[1], v.Punkte[1]);
  }
  EXPECT_GT(gespielt, 0);
}

TEST_F(Match, GleicheArtenSpielenJedeBesetzungGleich) {
  // Both kinds the logic: every assignment is the same game on the same
  // cards, so the kinds must come out exactly even.
  const MATCH_OPTIONEN o = Optionen(Sitz_Logik, Sitz_Logik);
  for (long k = 0; k < Verteilungen; ++k) {
    std::vector<MATCH_SPIEL> spiele;
    const MATCH_VERTEILUNG v = Verteilung_Spielen(o, k, &spiele);
    EXPECT_EQ(v.Punkte[0], v.Punkte[1]) << k;
    for (const MATCH_SPIEL& s : spiele) {
      EXPECT_EQ(s.Allein, spiele[0].Allein);
      EXPECT_EQ(s.Spielwert, spiele[0].Spielwert);
    }
  }
}

TEST_F(Match, ReproduzierbarUndZeilenGebenDieselbeZusammenfassung) {
  const MATCH_OPTIONEN o = Optionen(Sitz_Zufall, Sitz_Logik);
  std::vector<MATCH_VERTEILUNG> erste, zweite;
  for (long k = 0; k < Verteilungen; ++k) erste.push_back(Verteilung_Spielen(o, k, nullptr));
  for (long k = 0; k < Verteilungen; ++k) {
    MATCH_VERTEILUNG gelesen;
    std::string fehler;
    ASSERT_TRUE(Verteilung_Lesen(Verteilung_Zeile(Verteilung_Spielen(o, k, nullptr)), &gelesen, &fehler)) << fehler;
    zweite.push_back(gelesen);
  }
  for (long k = 0; k < Verteilungen; ++k) EXPECT_EQ(Verteilung_Zeile(erste[k]), Verteilung_Zeile(zweite[k]));
  EXPECT_EQ(Match_Zusammenfassung(o, erste, 0), Match_Zusammenfassung(o, zweite, 0));
  const std::string text = Match_Zusammenfassung(o, erste, 0);
  EXPECT_NE(text.find("\"a\":\"random\",\"b\":\"logic\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"illegal_cards\":0,\"assertions\":0"), std::string::npos) << text;
}

TEST_F(Match, DieStichprobenSpielenNurErlaubteKarten) {
  const MATCH_OPTIONEN o = Optionen(Sitz_Logik, Sitz_Stichproben);
  for (long k = 0; k < (Verteilungen + 5) / 6; ++k) {
    const MATCH_VERTEILUNG v = Verteilung_Spielen(o, k, nullptr);
    EXPECT_EQ(v.Unerlaubt, 0);
    EXPECT_EQ(v.Assertions, 0);
    EXPECT_EQ(v.Sitzspiele[1], 9);
  }
}

TEST_F(Match, AuchGereiztUndGedruecktDurchStichproben) {
  MATCH_OPTIONEN o = Optionen(Sitz_Stichproben_Ganz, Sitz_Logik);
  o.Stichproben = 1;
  const MATCH_VERTEILUNG v = Verteilung_Spielen(o, 1, nullptr);
  long gereizt = 0;
  for (long g : v.Gespielt[0]) gereizt += g;
  EXPECT_GT(gereizt, 0);
  EXPECT_EQ(v.Unerlaubt, 0);
  EXPECT_EQ(v.Assertions, 0);
  EXPECT_EQ(v.Sitzspiele[0] + v.Sitzspiele[1], 18);
}

TEST(MatchZeile, FremdeZeileWirdAbgewiesen) {
  MATCH_VERTEILUNG v;
  std::string fehler;
  EXPECT_FALSE(Verteilung_Lesen("{\"deal\":1,\"points\":[1]}", &v, &fehler));
  EXPECT_FALSE(fehler.empty());
}

}  // namespace
