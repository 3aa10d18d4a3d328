// welo-sim match: the same deal for both kinds in every seat, reproducible,
// and points as the score list gives them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/training/anpassung.h"
#include "tools/welo-sim/logiken.h"
#include "tools/welo-sim/match.h"
#include "tools/welo-sim/play.h"

namespace {

#ifdef WELO_SANITIZE_TESTS
// Builds with sanitizers run much slower, so they play fewer deals with fewer samples.
constexpr long Verteilungen = 3;
constexpr short Stichproben = 2;
#else
constexpr long Verteilungen = 12;
constexpr short Stichproben = 4;
#endif

// The data are loaded once for the suite, not for each test. If that fails, the assertion in SetUp
// stops each test before its body runs.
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

// The seed is fixed, so the deal number k alone selects the cards and any failing deal can be
// played again by itself.
MATCH_OPTIONEN Optionen(SITZ_ART a, SITZ_ART b) {
  MATCH_OPTIONEN o;
  o.Seed = 77;
  o.Art[0] = a;
  o.Art[1] = b;
  o.Stichproben = Stichproben;
  return o;
}

// Two kinds on three seats allow 2 * 2 * 2 = 8 assignments. Without the two in which one kind
// holds every seat, 6 remain, and in these each kind holds each seat 3 times.
TEST(Besetzungen, JedeArtSitztGleichOftAufJedemPlatzUndKeineIstRein) {
  int an_platz[3][2] = {};
  for (int b = 0; b < Anzahl_Besetzungen; ++b) {
    int art[3];
    Besetzung(b, art);
    // Each entry is 0 or 1, so the sum is the number of seats held by the second kind; 0 or 3
    // would mean a table of one kind only.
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
    // Six games with three seats each make 18 seat games, 9 for each kind.
    EXPECT_EQ(v.Sitzspiele[0], 9);
    EXPECT_EQ(v.Sitzspiele[1], 9);
    EXPECT_EQ(v.Unerlaubt, 0);
    EXPECT_EQ(v.Assertions, 0);
    long punkte[2] = {};
    for (const MATCH_SPIEL& s : spiele) {
      const int summe = s.Punkte[0] + s.Punkte[1] + s.Punkte[2];
      // Points belong to the kind that held the seat in this game. The sums are compared with the
      // totals of the deal further down.
      for (int p = 0; p < 3; ++p) punkte[s.Art_An[p]] += s.Punkte[p];
      if (s.Eingepasst) {
        EXPECT_EQ(summe, 0);
        continue;
      }
      ++gespielt;
      // +50 won, -50 lost, 40 to each opponent of a lost game, plus the score.
      EXPECT_EQ(summe, s.Spielwert + (s.Verloren ? -50 + 80 : 50));
      // A game won at 48 gives the declarer 98 and the others nothing. Lost at -48 it gives him
      // -98 and each opponent 40, so the three together come to -18.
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
  // Had every hand been passed, the checks on played games would never have run.
  EXPECT_GT(gespielt, 0);
}

TEST_F(Match, GleicheArtenSpielenJedeBesetzungGleich) {
  // Both kinds the logic: every assignment is the same game on the same
  // cards, so the kinds must come out exactly even.
  const MATCH_OPTIONEN o = Optionen(Sitz_Logik, Sitz_Logik);
  for (long k = 0; k < Verteilungen; ++k) {
    std::vector<MATCH_SPIEL> spiele;
    const MATCH_VERTEILUNG v = Verteilung_Spielen(o, k, &spiele);
    // Each kind holds each seat in three of the six games, and the games are all alike. If the
    // seats score 98, 0 and 0, both kinds end with 3 * 98 = 294.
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
    // The second pass plays every deal again and also sends it through its text line and back, so
    // a difference can come from either the play or the line format.
    ASSERT_TRUE(Verteilung_Lesen(Verteilung_Zeile(Verteilung_Spielen(o, k, nullptr)), &gelesen, &fehler)) << fehler;
    zweite.push_back(gelesen);
  }
  for (long k = 0; k < Verteilungen; ++k) EXPECT_EQ(Verteilung_Zeile(erste[k]), Verteilung_Zeile(zweite[k]));
  EXPECT_EQ(Match_Zusammenfassung(o, erste, 0), Match_Zusammenfassung(o, zweite, 0));
  const std::string text = Match_Zusammenfassung(o, erste, 0);
  // The first kind appears as "a" and the second as "b", in the order given to Optionen.
  EXPECT_NE(text.find("\"a\":\"random\",\"b\":\"logic\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"illegal_cards\":0,\"assertions\":0"), std::string::npos) << text;
}

TEST_F(Match, DieStichprobenSpielenNurErlaubteKarten) {
  const MATCH_OPTIONEN o = Optionen(Sitz_Logik, Sitz_Stichproben);
  // Sampling is slow, so only about a sixth of the deals are played, rounded up: 12 give (12 + 5)
  // / 6 = 2, and 3 still give 1, never none.
  for (long k = 0; k < (Verteilungen + 5) / 6; ++k) {
    const MATCH_VERTEILUNG v = Verteilung_Spielen(o, k, nullptr);
    EXPECT_EQ(v.Unerlaubt, 0);
    EXPECT_EQ(v.Assertions, 0);
    EXPECT_EQ(v.Sitzspiele[1], 9);
  }
}

TEST_F(Match, AuchGereiztUndGedruecktDurchStichproben) {
  MATCH_OPTIONEN o = Optionen(Sitz_Stichproben_Ganz, Sitz_Logik);
  // One sample is enough here, as the test asks only for legal play and not for good play.
  o.Stichproben = 1;
  const MATCH_VERTEILUNG v = Verteilung_Spielen(o, 1, nullptr);
  long gereizt = 0;
  // Adds up the games counted for the sampling kind. If it never got to play one, the checks below
  // would say little about its bidding and discarding.
  for (long g : v.Gespielt[0]) gereizt += g;
  EXPECT_GT(gereizt, 0);
  EXPECT_EQ(v.Unerlaubt, 0);
  EXPECT_EQ(v.Assertions, 0);
  EXPECT_EQ(v.Sitzspiele[0] + v.Sitzspiele[1], 18);
}

// Data directories next to the delivered one: an exact copy, one whose
// card-play cells are all negated, so that its seats play badly, and one
// whose hand ratings are all at the top, so that its seats bid everything.
class ZweiLogiken : public Match {
 protected:
  void SetUp() override {
    Match::SetUp();
    // An array and not a pointer to a literal, because mkdtemp changes the characters in place.
    char muster[] = "/tmp/welo_zwei_logiken_XXXXXX";
    ASSERT_NE(mkdtemp(muster), nullptr);
    wurzel = muster;
    namespace fs = std::filesystem;
    for (const char* name : {"gleich", "verkehrt", "kuehn"}) {
      std::error_code fehler;
      fs::create_directories(wurzel / name, fehler);
      // Each directory gets the complete resources, so that it can be loaded like the delivered
      // one and differs from it only in what is changed below.
      fs::copy(fs::path(WELO_DATEN) / "Ressourcen", wurzel / name / "Ressourcen", fs::copy_options::recursive, fehler);
      ASSERT_FALSE(fehler) << fehler.message();
    }
    const std::string spiellogik = (wurzel / "verkehrt" / "Ressourcen" / "Spiellogik").string();
    LOGIK_BLOECKE logik;
    ASSERT_TRUE(Logik_Lesen(spiellogik, "Standard", &logik));
    for (TABELLTYP typ : {TAB_VHBB, TAB_FILTER, TAB_VHTR, TAB_VHN, TAB_MHBB, TAB_MHTR, TAB_MHN})
      for (short t = 0; t < 36; ++t)
        for (short k = 0; k <= 11; ++k)
          for (short j = 1; j <= 11; ++j)
            for (short w = 1; w <= 4; ++w) {
              // A negative index means that this combination has no cell, which lets one set of
              // loops serve all the tables. Subtracting from 200 turns the order round: 0 becomes
              // 200, 150 becomes 50 and 100 stays. Each cell may be reached only once, since a
              // second pass would restore it.
              const long i = Zelle_Index(typ, t, k, j, w);
              if (i >= 0) logik.Block[Block_Von(typ)][i] = static_cast<unsigned char>(200 - logik.Block[Block_Von(typ)][i]);
            }
    ASSERT_TRUE(Logik_Schreiben(spiellogik, "Standard", logik));
    // Opening for writing empties the copied file, which is then filled with Blattwertung_Groesse
    // bytes of the highest rating.
    std::FILE* datei = std::fopen((wurzel / "kuehn" / "Ressourcen" / "Vorlogik" / "Blattwertung.bin").c_str(), "wb");
    ASSERT_NE(datei, nullptr);
    const std::vector<unsigned char> oben(Blattwertung_Groesse, Blattwertung_Hoechstes_Byte);
    EXPECT_EQ(std::fwrite(oben.data(), 1, oben.size(), datei), oben.size());
    std::fclose(datei);
  }
  // Loads the delivered data again, so that later tests don't go on with what the two directories
  // brought in, and only then deletes the copies.
  void TearDown() override {
    std::string fehler;
    EXPECT_TRUE(Play_Daten_Laden(WELO_DATEN, "Standard", &fehler)) << fehler;
    std::filesystem::remove_all(wurzel);
  }
  // The options hold just a pointer to logiken, so it has to live until the last deal is played.
  // The checks are EXPECT and not ASSERT because a function that returns a value can't use ASSERT.
  std::vector<MATCH_VERTEILUNG> Spielen(const std::string& a, const std::string& b) {
    ZWEI_LOGIKEN logiken;
    const std::string verzeichnis[2] = {a, b};
    std::string fehler;
    EXPECT_TRUE(logiken.Laden(verzeichnis, "Standard", &fehler)) << fehler;
    MATCH_OPTIONEN o = Optionen(Sitz_Logik, Sitz_Logik);
    o.Logiken = &logiken;
    std::vector<MATCH_VERTEILUNG> v;
    for (long k = 0; k < Verteilungen; ++k) v.push_back(Verteilung_Spielen(o, k, nullptr));
    return v;
  }
  std::string Pfad(const char* name) const { return (wurzel / name).string(); }
  std::filesystem::path wurzel;
};

TEST_F(ZweiLogiken, EineGleicheKopieSpieltWieDieEineLogik) {
  // Loading from two directories must not change the play by itself: with equal data the result
  // lines match those of the single logic to the character.
  const std::vector<MATCH_VERTEILUNG> zwei = Spielen(WELO_DATEN, Pfad("gleich"));
  const MATCH_OPTIONEN o = Optionen(Sitz_Logik, Sitz_Logik);
  for (long k = 0; k < Verteilungen; ++k)
    EXPECT_EQ(Verteilung_Zeile(zwei[k]), Verteilung_Zeile(Verteilung_Spielen(o, k, nullptr))) << k;
}

TEST_F(ZweiLogiken, JedeArtSpieltMitIhrerLogik) {
  const std::vector<MATCH_VERTEILUNG> vorwaerts = Spielen(WELO_DATEN, Pfad("verkehrt"));
  // The same deals with the directories swapped. If the first kind scores 300 and the second 100
  // going forwards, it must be 100 and 300 here.
  const std::vector<MATCH_VERTEILUNG> rueckwaerts = Spielen(Pfad("verkehrt"), WELO_DATEN);
  long vorteil = 0;
  for (long k = 0; k < Verteilungen; ++k) {
    // Exchanging the directories exchanges the kinds' results exactly.
    EXPECT_EQ(vorwaerts[k].Punkte[0], rueckwaerts[k].Punkte[1]) << k;
    EXPECT_EQ(vorwaerts[k].Punkte[1], rueckwaerts[k].Punkte[0]) << k;
    EXPECT_EQ(vorwaerts[k].Unerlaubt + vorwaerts[k].Assertions, 0) << k;
    vorteil += vorwaerts[k].Punkte[0] - vorwaerts[k].Punkte[1];
  }
  // Only the sum over all deals has to favour the delivered logic; the negated one may well win a
  // single deal.
  EXPECT_GT(vorteil, 0);
}

TEST_F(ZweiLogiken, JedeArtReiztMitIhrenBlattwertungen) {
  long gespielt[2] = {};
  // Both kinds use the logic and differ only in their hand ratings. The one with every rating at
  // the top must therefore become declarer more often.
  for (const MATCH_VERTEILUNG& v : Spielen(WELO_DATEN, Pfad("kuehn")))
    for (int art = 0; art < 2; ++art)
      for (long g : v.Gespielt[art]) gespielt[art] += g;
  EXPECT_GT(gespielt[1], gespielt[0]);
}

TEST(MatchZeile, FremdeZeileWirdAbgewiesen) {
  MATCH_VERTEILUNG v;
  std::string fehler;
  // The line is valid JSON but has too few points and lacks the other fields, so it must be
  // refused with a reason.
  EXPECT_FALSE(Verteilung_Lesen("{\"deal\":1,\"points\":[1]}", &v, &fehler));
  EXPECT_FALSE(fehler.empty());
}

}  // namespace
