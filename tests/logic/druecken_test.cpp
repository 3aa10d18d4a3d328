// The discard choice on discard tables the test writes.
#include "logic/druecken.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "logic/blattwertung.h"
#include "ovalis/zufall.h"
#include "tests/logic/vorlogik_hilfe.h"

using namespace vorlogik_test;
using K = KARTENOBJEKT;

namespace {

class DRUECKEN : public ::testing::Test {
 protected:
  void SetUp() override {
    Alarme_Aufzeichnen();
    verzeichnis_.Schreiben("Blattwertung.bin", std::string(1280, static_cast<char>(100)));
    verzeichnis_.Schreiben("Null.bin", Null_Datei(std::vector<short>(Null_Anzahl, 0)));
  }

  // wert and blatt by suit pattern 1..64.
  void Tabelle(const std::function<short(int)>& wert, const std::function<short(int)>& blatt) {
    std::vector<short> w, b;
    for (int p = 1; p <= 64; ++p) {
      w.push_back(wert(p));
      b.push_back(blatt(p));
    }
    verzeichnis_.Schreiben("Druecken.bin", Druecken_Datei(b, w));
    ASSERT_EQ(verzeichnis_.Laden(), 1);
  }

  PROGRAMMVERZEICHNIS verzeichnis_;
};

short Klein(int) { return Sieben; }

TEST_F(DRUECKEN, TableOfLowValuesLaysAwayTheLastCard) {
  Tabelle([](int) { return static_cast<short>(-6); }, Klein);
  const EINBLATT blatt = Hand({K::Kreuz_Sieben, K::Pik_Acht, K::Herz_Neun, K::Karo_Zehn, K::Kreuz_Bube, K::Pik_As,
                               K::Herz_Koenig, K::Karo_Dame, K::Kreuz_As, K::Pik_Zehn, K::Herz_Bube, K::Karo_Bube});
  for (int t : {1, 3, 5, 6}) EXPECT_EQ(Druecken_Vorschlag(&blatt, static_cast<SPIELART::TRUMPF>(t)), K::Karo_Bube);
}

// A lone small card is worth 50, everything else 0.
class EINZELKARTE : public DRUECKEN {
 protected:
  void SetUp() override {
    DRUECKEN::SetUp();
    Tabelle([](int p) { return static_cast<short>(p == 1 ? 50 : 0); }, Klein);
  }
};

TEST_F(EINZELKARTE, SuitGameLeavesOutTheTrumpSuitGrandTakesEverySuit) {
  // Kreuz 7 alone, Pik 7 8, Herz As Koenig, Karo 9 with the Karo jack.
  const EINBLATT blatt = Hand({K::Kreuz_Bube, K::Kreuz_Sieben, K::Pik_Sieben, K::Pik_Acht, K::Herz_As, K::Herz_Koenig,
                               K::Karo_Neun, K::Karo_Bube, K::Pik_Bube, K::Herz_Bube, K::Karo_As, K::Karo_Zehn});
  EXPECT_EQ(Druecken_Vorschlag(&blatt, SPIELART::Grand), K::Kreuz_Sieben);
  EXPECT_EQ(Druecken_Vorschlag(&blatt, SPIELART::Grand_Ouvert), K::Kreuz_Sieben);
  const KARTE kreuzspiel = Druecken_Vorschlag(&blatt, SPIELART::Kreuz);
  EXPECT_NE(Farbe(kreuzspiel), Kreuz);
  EXPECT_NE(Blatt(kreuzspiel), Bube);
}

TEST_F(EINZELKARTE, TiedSuitsLetTheLaterOneWinWithItsChance) {
  // Kreuz 7 and a lone 7 of the later suit (50 each); six cards of a third suit rate 0; four jacks.
  struct FALL { FARBE spaeter; FARBE lang; short schwelle; int anteil; };
  const FALL faelle[] = {{Pik, Herz, 5, 400}, {Herz, Pik, 6, 300}, {Karo, Herz, 7, 200}};
  for (const FALL& f : faelle) {
    EINBLATT blatt = Hand({K::Kreuz_Sieben, Karte(f.spaeter, Sieben), K::Kreuz_Bube, K::Pik_Bube, K::Herz_Bube,
                           K::Karo_Bube});
    for (BLATT b : {As, Zehn, Koenig, Dame, Neun, Acht}) blatt.Put(Karte(f.lang, b));
    int spaeter = 0;
    for (std::uint32_t saat = 1; saat <= 1000; ++saat) {
      Random_Seed(saat);
      const bool erwartet = Random_Get(10) > f.schwelle;
      Random_Seed(saat);
      const KARTE karte = Druecken_Vorschlag(&blatt, SPIELART::Grand);
      ASSERT_EQ(karte, erwartet ? Karte(f.spaeter, Sieben) : K::Kreuz_Sieben) << saat;
      spaeter += erwartet;
    }
    EXPECT_NEAR(spaeter, f.anteil, 60) << f.spaeter;
  }
}

// Every pattern asks for the As, 40 for a Pik-like pattern of Koenig + small.
TEST_F(DRUECKEN, RankNotHeldFallsBackToTheLowestCardOfThatSuitNeverItsJack) {
  Tabelle([](int p) { return static_cast<short>(p == 9 ? 40 : -6); }, [](int) { return static_cast<short>(As); });
  // Pik Bube, Koenig, 8: pattern 9; the As is not there.
  const EINBLATT blatt = Hand({K::Pik_Bube, K::Pik_Koenig, K::Pik_Acht, K::Kreuz_As, K::Kreuz_Zehn, K::Kreuz_Koenig,
                               K::Herz_As, K::Herz_Zehn, K::Herz_Dame, K::Karo_As, K::Karo_Zehn});
  EXPECT_EQ(Druecken_Vorschlag(&blatt, SPIELART::Herz), K::Pik_Acht);
}

TEST_F(DRUECKEN, SmallCodeMatchesAnySmallCardAndNamedRankIsTaken) {
  Tabelle([](int p) { return static_cast<short>(p == 11 ? 30 : p == 24 ? 20 : -6); },
          [](int p) { return static_cast<short>(p == 11 ? Acht : Koenig); });
  // Herz Koenig 9 7 8 is pattern 11 (code 8 = a small card): the first small one in hand order.
  const EINBLATT klein = Hand({K::Herz_Koenig, K::Herz_Neun, K::Herz_Sieben, K::Herz_Acht, K::Kreuz_As, K::Kreuz_Zehn,
                               K::Kreuz_Koenig, K::Kreuz_Dame, K::Kreuz_Neun, K::Kreuz_Acht, K::Kreuz_Sieben});
  EXPECT_EQ(Druecken_Vorschlag(&klein, SPIELART::Kreuz), K::Herz_Neun);
  // Pik 10 Koenig is pattern 24 with code Koenig.
  const EINBLATT koenig = Hand({K::Pik_Zehn, K::Pik_Koenig, K::Kreuz_As, K::Kreuz_Zehn, K::Kreuz_Koenig, K::Kreuz_Dame,
                                K::Kreuz_Neun, K::Kreuz_Acht, K::Kreuz_Sieben, K::Kreuz_Bube, K::Pik_Bube, K::Herz_Bube});
  EXPECT_EQ(Druecken_Vorschlag(&koenig, SPIELART::Kreuz), K::Pik_Koenig);
}

TEST_F(DRUECKEN, NullWithoutGapsLaysAwayTheHighestCard) {
  Tabelle([](int) { return static_cast<short>(0); }, Klein);
  // Karo complete, Kreuz 7 9, Pik 7, Herz 7: no suit has an uncovered gap.
  const EINBLATT blatt = Hand({K::Kreuz_Sieben, K::Karo_Koenig, K::Kreuz_Neun, K::Karo_Sieben, K::Karo_Acht, K::Karo_As,
                               K::Karo_Neun, K::Karo_Zehn, K::Karo_Bube, K::Karo_Dame, K::Pik_Sieben, K::Herz_Sieben});
  EXPECT_EQ(Druecken_Vorschlag(&blatt, SPIELART::Null), K::Karo_As);
  // A 10 counts as high as a Bube: the first of them in hand order is taken.
  const EINBLATT zehn_zuerst = Hand({K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Kreuz_Zehn, K::Pik_Sieben,
                                     K::Pik_Acht, K::Pik_Neun, K::Pik_Bube, K::Herz_Sieben, K::Karo_Sieben, K::Karo_Acht});
  EXPECT_EQ(Druecken_Vorschlag(&zehn_zuerst, SPIELART::Null), K::Kreuz_Zehn);
  const EINBLATT bube_zuerst = Hand({K::Pik_Sieben, K::Pik_Acht, K::Pik_Neun, K::Pik_Bube, K::Kreuz_Sieben,
                                     K::Kreuz_Acht, K::Kreuz_Neun, K::Kreuz_Zehn, K::Herz_Sieben, K::Karo_Sieben, K::Karo_Acht});
  EXPECT_EQ(Druecken_Vorschlag(&bube_zuerst, SPIELART::Null), K::Pik_Bube);
}

TEST_F(DRUECKEN, NullLaysAwayFromTheSuitWithTheWidestGap) {
  Tabelle([](int) { return static_cast<short>(0); }, Klein);
  // Kreuz complete (no gap), Pik 8 (width 1), Herz 9 10 (width 2): the wider gap wins over suit order.
  const EINBLATT blatt = Hand({K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Kreuz_Zehn, K::Kreuz_Bube,
                               K::Kreuz_Dame, K::Kreuz_Koenig, K::Kreuz_As, K::Pik_Acht, K::Herz_Neun, K::Herz_Zehn});
  EXPECT_EQ(Druecken_Vorschlag(&blatt, SPIELART::Null), K::Herz_Zehn);
  const EINBLATT nur_herz = Hand({K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Kreuz_Zehn, K::Kreuz_Bube,
                                  K::Kreuz_Dame, K::Kreuz_Koenig, K::Kreuz_As, K::Herz_Acht, K::Pik_Sieben, K::Karo_Sieben});
  EXPECT_EQ(Druecken_Vorschlag(&nur_herz, SPIELART::Null), K::Herz_Acht);
}

// Random hands and random tables: the choice is always a card of the hand, and
// in a suit game never a trump or a jack while the hand has another card.
TEST_F(DRUECKEN, ChoiceIsAlwaysACardOfTheHand) {
  std::mt19937 zufall(2024);
  std::uniform_int_distribution<int> wert(-9, 99);
  const short codes[] = {1, 2, 3, 5, 6, 7, 8};
  std::vector<short> w, b;
  for (int p = 1; p <= 64; ++p) {
    w.push_back(static_cast<short>(wert(zufall)));
    b.push_back(codes[zufall() % 7]);
  }
  verzeichnis_.Schreiben("Druecken.bin", Druecken_Datei(b, w));
  ASSERT_EQ(verzeichnis_.Laden(), 1);
  std::vector<KARTE> deck;
  for (int f = 1; f <= 4; ++f)
    for (int r = 1; r <= 8; ++r) deck.push_back(static_cast<KARTE>(10 * f + r));
  for (int runde = 0; runde < 500; ++runde) {
    std::shuffle(deck.begin(), deck.end(), zufall);
    EINBLATT blatt;
    for (int i = 0; i < 11 + runde % 2; ++i) blatt.Put(deck[i]);
    for (int t = 1; t <= 7; ++t) {
      const KARTE karte = Druecken_Vorschlag(&blatt, static_cast<SPIELART::TRUMPF>(t));
      ASSERT_TRUE(blatt.inBlatt(karte)) << runde << "/" << t;
      if (t > 4 || karte == blatt.Get(blatt.Karten())) continue;
      EXPECT_NE(Blatt(karte), Bube);
      EXPECT_NE(static_cast<int>(Farbe(karte)), t);
    }
  }
}

}  // namespace
