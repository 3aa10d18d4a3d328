// Checks of welo-sim and its records against the record contract: what
// --deals reads from a file, and records that replay to the settlement
// they were played to.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "flow/spielprotokoll.h"
#include "flow/wiedergabe.h"
#include "model/einstellungen.h"
#include "tools/welo-sim/befehle.h"
#include "tools/welo-sim/play.h"

namespace {

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::istringstream ein(text);
  for (std::string zeile; std::getline(ein, zeile);) z.push_back(zeile);
  return z;
}

class Pruefung : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string fehler;
    geladen = Play_Daten_Laden(WELO_DATEN, "Standard", &fehler);
    if (!geladen) std::fprintf(stderr, "%s\n", fehler.c_str());
  }
  void SetUp() override { ASSERT_TRUE(geladen); }
  void TearDown() override { Modell_Einstellungen().Neue_Spielregeln = 1; }

  // The record lines of n games played from seed.
  static std::vector<std::string> Gespielt(long n, std::uint32_t seed) {
    PLAY_OPTIONEN o;
    o.Spiele = n;
    o.Seed = seed;
    std::ostringstream protokoll;
    PLAY_ZAEHLUNG z;
    Spiele_Spielen(o, &z, &protokoll);
    return Zeilen(protokoll.str());
  }

  // Only the "deal" of a record line.
  static std::string Nur_Verteilung(const std::string& zeile) {
    const std::size_t ende = zeile.find("},\"bid\"");
    return zeile.substr(0, ende + 1) + "}";
  }

  static int geladen;
};
int Pruefung::geladen = 0;

// --deals takes the deal of each line, and "every other key is ignored":
// a line may hold the deal alone, or other keys the replay would refuse.
TEST_F(Pruefung, VerteilungAllein) {
  const std::vector<std::string> zeilen = Gespielt(3, 11);
  ASSERT_EQ(zeilen.size(), 3u);
  SPIELPROTOKOLL voll, allein;
  std::string fehler;
  ASSERT_TRUE(Protokoll_Lesen(zeilen[0], &voll, &fehler)) << fehler;
  ASSERT_TRUE(Protokoll_Verteilung_Lesen(Nur_Verteilung(zeilen[0]), &allein, &fehler)) << fehler;
  for (int s = 0; s < 3; ++s)
    for (int k = 0; k < 10; ++k) EXPECT_EQ(allein.Blatt[s][k], voll.Blatt[s][k]);
  EXPECT_EQ(allein.Welo[0], voll.Welo[0]);
  EXPECT_EQ(allein.Welo[1], voll.Welo[1]);
  const std::string fremd = Nur_Verteilung(zeilen[1]).insert(1, "\"bid\":\"viel\",\"cards\":[99],");
  EXPECT_FALSE(Protokoll_Lesen(fremd, &voll, &fehler));
  EXPECT_TRUE(Protokoll_Verteilung_Lesen(fremd, &allein, &fehler)) << fehler;
  std::string doppelt = Nur_Verteilung(zeilen[2]);
  doppelt.replace(doppelt.find("\"welo\":[") + 8, 2, std::to_string(voll.Blatt[0][0]));
  EXPECT_FALSE(Protokoll_Verteilung_Lesen(doppelt, &allein, &fehler));
  EXPECT_NE(fehler.find("zweimal"), std::string::npos) << fehler;
  EXPECT_FALSE(Protokoll_Verteilung_Lesen("{\"bid\":0}", &allein, &fehler));
}

// --deals takes only the deal of each line: a line with the deal alone, or
// with keys the replay would refuse, is a deal all the same.
TEST_F(Pruefung, PlayDealsNimmtNurDieVerteilung) {
  const std::vector<std::string> zeilen = Gespielt(3, 12);
  ASSERT_EQ(zeilen.size(), 3u);
  const std::string name = ::testing::TempDir() + "pruefung_deals.jsonl";
  {
    std::ofstream datei(name, std::ios::binary);
    datei << Nur_Verteilung(zeilen[0]) << "\n"
          << Nur_Verteilung(zeilen[1]).insert(1, "\"cards\":[99],") << "\n"
          << zeilen[2] << "\n";
  }
  std::string daten = WELO_DATEN;
  std::string deals = "--deals", data = "--data";
  char* argv[] = {deals.data(), const_cast<char*>(name.c_str()), data.data(), daten.data()};
  std::ostringstream aus, fehler;
  EXPECT_EQ(Befehl_Play(4, argv, aus, fehler), 0) << fehler.str();
  EXPECT_EQ(aus.str().rfind("{\"games\":3,", 0), 0u) << aus.str();
  std::remove(name.c_str());
}

// Settles every record of games played under the given rules, replayed as
// a fresh welo-sim replay would (current rules unless the record says);
// mit_regeln marks the records with the rules they were played under.
// Returns the number of games whose settlement differs.
int Abweichungen(int neue_regeln, int mit_regeln) {
  PLAY_OPTIONEN o;
  o.Spiele = 400;
  o.Seed = 99;
  o.Neue_Regeln = neue_regeln;
  o.Abrechnungen_Merken = 1;
  std::ostringstream protokoll;
  PLAY_ZAEHLUNG z;
  Spiele_Spielen(o, &z, &protokoll);
  const std::vector<std::string> zeilen = Zeilen(protokoll.str());
  EXPECT_EQ(zeilen.size(), z.Abrechnungen.size());
  Modell_Einstellungen().Neue_Spielregeln = 1;
  WELOTISCH::Set_Player_Fabrik(Wiedergabe_Fabrik());
  WELOTISCH::Reset_Single();
  int abweichend = 0;
  for (std::size_t i = 0; i < zeilen.size() && i < z.Abrechnungen.size(); ++i) {
    SPIELPROTOKOLL p;
    WIEDERGABE_ERGEBNIS e;
    std::string fehler;
    EXPECT_TRUE(Protokoll_Lesen(zeilen[i], &p, &fehler)) << fehler;
    if (mit_regeln) {
      p.Hat_Regeln = 1;
      p.Neue_Regeln = neue_regeln;
      SPIELPROTOKOLL wieder;
      EXPECT_TRUE(Protokoll_Lesen(Protokoll_Zeile(p), &wieder, &fehler)) << fehler;
      EXPECT_EQ(wieder.Hat_Regeln, 1);
      EXPECT_EQ(wieder.Neue_Regeln, neue_regeln);
      p = wieder;
    }
    EXPECT_TRUE(Protokoll_Nachspielen(p, &e, &fehler)) << i << ": " << fehler;
    EXPECT_EQ(Modell_Einstellungen().Neue_Spielregeln, 1);
    const SPIELSTRUCT& s = z.Abrechnungen[i];
    if (s.Reizwert == 0) continue;
    abweichend += e.Spiel.Spielwert != s.Spielwert || e.Spiel.Faktor != s.Faktor;
  }
  WELOTISCH::Reset_Single();
  WELOTISCH::Set_Player_Fabrik(nullptr);
  return abweichend;
}

// A lost hand game costs once its value under the old rules, twice under the
// current ones: a record says which rules it was played under ("rules").
TEST_F(Pruefung, AlteRegelnImProtokoll) {
  EXPECT_EQ(Abweichungen(0, 1), 0);
  EXPECT_EQ(Abweichungen(1, 1), 0);
  SPIELPROTOKOLL p;
  std::string fehler;
  std::string zeile = Gespielt(1, 3)[0];
  const std::size_t regeln = zeile.find("\"rules\":\"neu\"");
  ASSERT_NE(regeln, std::string::npos) << zeile;
  zeile.replace(regeln, 13, "\"rules\":\"bayrisch\"");
  EXPECT_FALSE(Protokoll_Lesen(zeile, &p, &fehler));
  EXPECT_NE(fehler.find("rules"), std::string::npos) << fehler;
}

// Records of "welo-sim play --rules alt" say their rules, so that the replay
// settles lost hand games at once their value, as they were played.
TEST_F(Pruefung, PlayRecordAlteRegelnSpieltSichNach) { EXPECT_EQ(Abweichungen(0, 0), 0); }

}  // namespace
