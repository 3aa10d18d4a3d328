// The delivered pre-play tables: the generator rebuilds the null table byte
// for byte, and with the delivered tables the computer bids, declares and
// discards sensibly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "logic/blattwertung.h"
#include "logic/druecken.h"
#include "tests/logic/vorlogik_hilfe.h"
#include "tools/vorlogik_regeln.h"

using namespace vorlogik_test;
using K = KARTENOBJEKT;

namespace {

std::string Inhalt(const std::string& name) {
  std::ifstream datei(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(datei), {});
}

const std::string Geliefert = std::string(WELO_QUELLEN) + "/data/Ressourcen/Vorlogik/";

// The null table is delivered as the generator writes it; the other two
// files are its tables fitted to the teacher's examples
// (tests/tools/vorspiel_test.cpp rebuilds them).
TEST(VORLOGIK_ERZEUGEN, GeneratorReproducesTheDeliveredNullTable) {
  PROGRAMMVERZEICHNIS ziel;
  ASSERT_EQ(Vorlogik_Dateien_Schreiben(ziel.Vorlogik().c_str()), 1);
  for (const char* name : {"Blattwertung.bin", "Null.bin", "Druecken.bin"})
    EXPECT_FALSE(Inhalt(ziel.Vorlogik() + name).empty()) << name;
  EXPECT_TRUE(Inhalt(ziel.Vorlogik() + "Null.bin") == Inhalt(Geliefert + "Null.bin"));
}

TEST(VORLOGIK_ERZEUGEN, UnwritableDirectoryFails) {
  EXPECT_EQ(Vorlogik_Dateien_Schreiben("/nonexistent/welo"), 0);
}

class GELIEFERT : public ::testing::Test {
 protected:
  void SetUp() override {
    Alarme_Aufzeichnen();
    SYSPATH pfad;
    std::snprintf(pfad.Verzeichnis, sizeof pfad.Verzeichnis, "%s/data/", WELO_QUELLEN);
    ASSERT_EQ(Vorlogik_Init(&pfad), 1);
  }

  // The comparison value of a suit game as the seat players form it.
  static short Farbspiel(POSITION pos, const EINBLATT& blatt, SPIELART::TRUMPF t) {
    short jf = 0, jg = 0;
    Wertung_Buben(pos, &blatt, &jf, &jg);
    const short b = Blattwertung(pos, &blatt, t);
    short n = 0;
    for (short i = 1; i <= blatt.Karten(); ++i)
      if (Farbe(blatt.Get(i)) == static_cast<FARBE>(t) || Blatt(blatt.Get(i)) == Bube) ++n;
    return static_cast<short>(b + jf + (b < 10 ? n - 5 : std::max(0, n - 5)));
  }

  static short Grand(POSITION pos, const EINBLATT& blatt) {
    short jf = 0, jg = 0;
    Wertung_Buben(pos, &blatt, &jf, &jg);
    return static_cast<short>(Blattwertung(pos, &blatt, SPIELART::Grand) + jg);
  }
};

TEST_F(GELIEFERT, WeakHandBidsNothing) {
  const EINBLATT blatt = Hand({K::Kreuz_Koenig, K::Kreuz_Acht, K::Pik_Dame, K::Pik_Neun, K::Herz_Zehn, K::Herz_Sieben,
                               K::Karo_Koenig, K::Karo_Dame, K::Karo_Acht, K::Pik_Koenig});
  for (int t = 1; t <= 4; ++t) {
    const short v = Farbspiel(Mittelhand, blatt, static_cast<SPIELART::TRUMPF>(t));
    EXPECT_LT(v, 0) << t;
    EXPECT_EQ(Calc_Reizwert(v, static_cast<SPIELART::TRUMPF>(t), -4, 1), 0);
  }
  EXPECT_LT(Grand(Mittelhand, blatt), 0);
  EXPECT_LT(Wertung_Nullspiel(&blatt), 0);
}

TEST_F(GELIEFERT, OrdinaryTrumpHandCarriesItsGameValue) {
  // Kreuz and Herz jack, Herz As 10 8 7, Pik As, Kreuz Koenig 7, Karo 8: a sound Herz with 1.
  const EINBLATT blatt = Hand({K::Kreuz_Bube, K::Herz_Bube, K::Herz_As, K::Herz_Zehn, K::Herz_Acht, K::Herz_Sieben,
                               K::Pik_As, K::Kreuz_Koenig, K::Kreuz_Sieben, K::Karo_Acht});
  const short herz = Farbspiel(Vorhand, blatt, SPIELART::Herz);
  EXPECT_GE(herz, 5);
  EXPECT_LT(herz, 30);
  for (int t : {1, 2, 4}) EXPECT_LT(Farbspiel(Vorhand, blatt, static_cast<SPIELART::TRUMPF>(t)), herz);
  EXPECT_LT(Grand(Vorhand, blatt), herz);
  EXPECT_EQ(Calc_Reizwert(herz, SPIELART::Herz, blatt.Spitzen_Buben(), 1), 20);
}

TEST_F(GELIEFERT, OverwhelmingHandsAreHandGamesAndGrandsWithAllJacksAreChosen) {
  const EINBLATT kreuz = Hand({K::Kreuz_Bube, K::Pik_Bube, K::Herz_Bube, K::Karo_Bube, K::Kreuz_As, K::Kreuz_Zehn,
                               K::Kreuz_Koenig, K::Kreuz_Neun, K::Pik_As, K::Herz_As});
  EXPECT_GE(Farbspiel(Vorhand, kreuz, SPIELART::Kreuz), 30);
  EXPECT_GE(Schwarz_Offen(1, Vorhand, &kreuz, 8), 0);
  // Four jacks and three side suits headed by As and 10: a grand beats 25.
  const EINBLATT grand = Hand({K::Kreuz_Bube, K::Pik_Bube, K::Herz_Bube, K::Karo_Bube, K::Kreuz_As, K::Kreuz_Zehn,
                               K::Pik_As, K::Pik_Zehn, K::Herz_As, K::Karo_Sieben});
  EXPECT_GT(Grand(Hinterhand, grand), 25);
}

TEST_F(GELIEFERT, NullHandsRateByTheirGaps) {
  const EINBLATT sicher = Hand({K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Pik_Sieben, K::Pik_Acht,
                                K::Herz_Sieben, K::Herz_Neun, K::Karo_Sieben, K::Karo_Acht, K::Karo_Neun});
  EXPECT_EQ(Wertung_Nullspiel(&sicher), 4);
  // A lone Pik 8 in place of Pik 7 8 is nearly safe, a lone Pik As is not.
  const EINBLATT acht = Hand({K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Pik_Acht, K::Kreuz_Zehn,
                              K::Herz_Sieben, K::Herz_Neun, K::Karo_Sieben, K::Karo_Acht, K::Karo_Neun});
  EXPECT_GE(Wertung_Nullspiel(&acht), 2);
  const EINBLATT as = Hand({K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Pik_As, K::Kreuz_Zehn,
                            K::Herz_Sieben, K::Herz_Neun, K::Karo_Sieben, K::Karo_Acht, K::Karo_Neun});
  EXPECT_LT(Wertung_Nullspiel(&as), 0);
  EXPECT_GT(Nachbewertung_Nullspiel(&as), Wertung_Nullspiel(&as));
  EXPECT_EQ(Alarme().Anzahl, 0);
}

TEST_F(GELIEFERT, DiscardLaysAwayTheBareTenAndNeverAnAceBeforeIt) {
  // Herz game after the widow: Pik 10 alone, Karo As alone, Kreuz Koenig 8.
  const EINBLATT blatt = Hand({K::Kreuz_Bube, K::Pik_Bube, K::Herz_As, K::Herz_Zehn, K::Herz_Koenig, K::Herz_Neun,
                               K::Herz_Acht, K::Pik_Zehn, K::Karo_As, K::Kreuz_Koenig, K::Kreuz_Acht, K::Herz_Sieben});
  EXPECT_EQ(Druecken_Vorschlag(&blatt, SPIELART::Herz), K::Pik_Zehn);
}

TEST_F(GELIEFERT, TheDeliveredNullTableHasNoImpossibleValueForAReachableHolding) {
  for (unsigned gehalten = 0; gehalten < 256; ++gehalten) {
    const PKL_FARBE e = Nullspiel_Luecken_der_Farbe(gehalten);
    EXPECT_GE(Pkl_Wert(e.Luecke_Position, e.Karten_Darueber, e.Luecke_Breite), -1) << gehalten;
  }
}

}  // namespace
