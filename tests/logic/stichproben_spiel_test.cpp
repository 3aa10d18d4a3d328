// The declarer's decisions by sampling: game, hand or taking up, discard and
// bid limit, on hands whose answer is plain.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "logic/stichproben_spiel.h"
#include "ovalis/assertion.h"
#include "ovalis/zufall.h"

namespace {

using K = KARTENOBJEKT;

// Cards go in one by one in the order given. The helper checks neither their number nor
// duplicates, so callers can build a hand of ten, the twelve cards after the widow, or a
// deliberately faulty hand.
ARRAY_OF_KARTE Karten(std::initializer_list<KARTE> karten) {
  ARRAY_OF_KARTE a;
  for (KARTE k : karten) a.Add(k);
  return a;
}

// Sets seat, hand and bid and leaves the other fields as SPIEL_SICHT constructs them. The bid
// defaults to 0; the test for overbidding passes its own.
SPIEL_SICHT Sicht(POSITION ich, std::initializer_list<KARTE> karten, short reizwert = 0) {
  SPIEL_SICHT s;
  s.Ich = ich;
  s.Blatt = Karten(karten);
  s.Reizwert = reizwert;
  return s;
}

// A set makes the comparison independent of the order of the two cards. The same card twice would
// shrink it to one element and fail against an expected pair.
std::set<KARTE> Paar(const WELO& w) { return {w.Karte[0], w.Karte[1]}; }

// Four jacks and the top of two suits take every trick in grand.
const std::initializer_list<KARTE> Grand_Blatt = {K::Kreuz_Bube, K::Pik_Bube,    K::Herz_Bube,   K::Karo_Bube,
                                                  K::Kreuz_As,   K::Kreuz_Zehn,  K::Kreuz_Koenig, K::Kreuz_Dame,
                                                  K::Pik_As,     K::Pik_Zehn};
// The three lowest of three suits and the Karo seven: no trick can be forced on it.
const std::initializer_list<KARTE> Null_Blatt = {K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Pik_Sieben,
                                                 K::Pik_Acht,     K::Pik_Neun,   K::Herz_Sieben, K::Herz_Acht,
                                                 K::Herz_Neun,    K::Karo_Sieben};

class StichprobenSpiel : public ::testing::Test {
 protected:
  // gtest runs this before each test on a new fixture. The fixed seed makes the sampled deals
  // repeatable, and clearing the counter lets Assertion_Anzahl() count the reports of the current
  // test alone.
  void SetUp() override {
    Random_Seed(17);
    Assertion_Zuruecksetzen();
  }
  STICHPROBEN_SPIEL spiel_;
};

TEST_F(StichprobenSpiel, UnschlagbarerGrandWirdAusDerHandGespielt) {
  SPIEL_SCHAETZUNG wahl;
  // Starts at a value that no test expects, so a limit left unwritten would show.
  short grenze = -1;
  EXPECT_EQ(spiel_.Spiel_Waehlen(Sicht(Vorhand, Grand_Blatt), 6, &wahl, &grenze), 1);
  EXPECT_EQ(wahl.Trumpf, SPIELART::Grand);
  EXPECT_EQ(wahl.Hand, 1);
  EXPECT_EQ(wahl.Gewonnen, 6);
  EXPECT_EQ(wahl.Stichproben, 6);
  // Grand hand with four: 24 * (2 + 4); the bid limit is never above it.
  EXPECT_EQ(wahl.Spielwert, 144);
  EXPECT_EQ(grenze, 144);
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

// The hand holds no jack, no ace and no ten, so every candidate is expected to lose.
TEST_F(StichprobenSpiel, AussichtslosesBlattReiztNicht) {
  const SPIEL_SICHT sicht = Sicht(Mittelhand, {K::Kreuz_Koenig, K::Kreuz_Dame, K::Kreuz_Neun, K::Pik_Koenig,
                                               K::Pik_Dame, K::Pik_Acht, K::Herz_Koenig, K::Herz_Dame,
                                               K::Karo_Koenig, K::Karo_Neun});
  SPIEL_SCHAETZUNG s[Spiel_Kandidaten];
  ASSERT_EQ(spiel_.Spiele_Schaetzen(sicht, 5, s), Spiel_Kandidaten);
  // Two losses in five are exactly 40 % and do not yet end the sampling. The third makes 60 %, so
  // each candidate stops at 3 samples instead of 5.
  for (const SPIEL_SCHAETZUNG& e : s) {
    // Lost in the first three deals, more than 40 % of five: given up.
    EXPECT_EQ(e.Stichproben, 3);
    EXPECT_EQ(e.Gewonnen, 0);
    EXPECT_EQ(e.Reizgrenze, 0) << e.Trumpf << " hand " << e.Hand;
    EXPECT_LT(e.Erwartung, 0);
  }
  SPIEL_SCHAETZUNG wahl;
  short grenze = -1;
  // A result of 0 means that no game was chosen; the limit must then be 0 and not the -1 set
  // above.
  EXPECT_EQ(spiel_.Spiel_Waehlen(sicht, 5, &wahl, &grenze), 0);
  EXPECT_EQ(grenze, 0);
}

// In Skat plain null is worth 23 and null hand 35, so the limit follows the hand game that was
// chosen.
TEST_F(StichprobenSpiel, NullBlattWaehltNullHand) {
  SPIEL_SCHAETZUNG wahl;
  short grenze = -1;
  EXPECT_EQ(spiel_.Spiel_Waehlen(Sicht(Mittelhand, Null_Blatt), 6, &wahl, &grenze), 1);
  EXPECT_EQ(wahl.Trumpf, SPIELART::Null);
  EXPECT_EQ(wahl.Hand, 1);
  EXPECT_EQ(wahl.Gewonnen, 6);
  EXPECT_EQ(grenze, 35);
}

// The hand that wins all six deals as null hand above, now with 36 bid. Both 23 for null and 35
// for null hand fall short of 36, so a deal counts as lost even if the declarer takes no trick.
TEST_F(StichprobenSpiel, UeberreiztesSpielZaehltVerloren) {
  SPIEL_SCHAETZUNG s[Spiel_Kandidaten];
  ASSERT_EQ(spiel_.Spiele_Schaetzen(Sicht(Mittelhand, Null_Blatt, 36), 4, s), Spiel_Kandidaten);
  for (const SPIEL_SCHAETZUNG& e : s)
    if (e.Trumpf == SPIELART::Null) {
      EXPECT_EQ(e.Gewonnen, 0);
      EXPECT_EQ(e.Reizgrenze, 0);
    }
}

// The twelve are the cards of Grand_Blatt plus two sevens, and laying the sevens away restores the
// unbeatable ten. The value is 24 * (1 + 4) = 120 against 144 from the hand, because the step for
// hand is gone.
TEST_F(StichprobenSpiel, NachDerAufnahmeWirdDerBesteGrandGedrueckt) {
  const ARRAY_OF_KARTE zwoelf = Karten({K::Kreuz_Bube, K::Pik_Bube, K::Herz_Bube, K::Karo_Bube, K::Kreuz_As,
                                        K::Kreuz_Zehn, K::Kreuz_Koenig, K::Kreuz_Dame, K::Pik_As, K::Pik_Zehn,
                                        K::Herz_Sieben, K::Karo_Sieben});
  SPIEL_SCHAETZUNG wahl;
  WELO weg;
  EXPECT_EQ(spiel_.Druecken_Waehlen(Vorhand, zwoelf, 18, 4, &wahl, &weg), 1);
  EXPECT_EQ(wahl.Trumpf, SPIELART::Grand);
  EXPECT_EQ(wahl.Hand, 0);
  EXPECT_EQ(wahl.Gewonnen, 4);
  EXPECT_EQ(wahl.Spielwert, 120);
  EXPECT_EQ(Paar(weg), (std::set<KARTE>{K::Herz_Sieben, K::Karo_Sieben}));
}

struct DRUECK_FALL {
  // Also becomes the gtest name of the case, so it may hold only letters, digits and underscores
  // and must differ from row to row.
  const char* name;
  SPIELART::TRUMPF trumpf;
  std::vector<KARTE> zwoelf;
  std::set<KARTE> erwartet;
};

// gtest finds this through the argument's namespace, so it has to stay beside DRUECK_FALL.
// Failures then print the name instead of raw bytes.
void PrintTo(const DRUECK_FALL& f, std::ostream* os) { *os << f.name; }

class DrueckRegel : public ::testing::TestWithParam<DRUECK_FALL> {};

TEST_P(DrueckRegel, BestesPaarZuerst) {
  const DRUECK_FALL& f = GetParam();
  ARRAY_OF_KARTE zwoelf;
  for (KARTE k : f.zwoelf) zwoelf.Add(k);
  WELO paare[Druecken_Kandidaten];
  // The array must come back full, since the loop below reads each of its pairs.
  ASSERT_EQ(Regel_Druecken(zwoelf, f.trumpf, paare, Druecken_Kandidaten), Druecken_Kandidaten);
  // The order is fixed for the first pair only; the others just have to be legal discards.
  EXPECT_EQ(Paar(paare[0]), f.erwartet);
  for (const WELO& p : paare)
    for (KARTE k : p.Karte) {
      EXPECT_TRUE(zwoelf.Contains(k));
      // Jacks are trumps in suit games and grand and must not be laid away. In null the jack is an
      // ordinary rank, so it is exempt from this check.
      if (f.trumpf != SPIELART::Null) {
        EXPECT_NE(Blatt(k), Bube);
      }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DrueckRegel,
    ::testing::Values(
        // A bare ten and the king that leaves Karo void; the ace and the
        // jacks stay.
        DRUECK_FALL{"Kreuz_blanke_Zehn", SPIELART::Kreuz,
                    {K::Kreuz_Bube, K::Pik_Bube, K::Herz_Bube, K::Karo_Bube, K::Kreuz_As, K::Kreuz_Zehn,
                     K::Kreuz_Koenig, K::Kreuz_Dame, K::Pik_As, K::Herz_Zehn, K::Karo_Koenig, K::Karo_Sieben},
                    {K::Herz_Zehn, K::Karo_Koenig}},
        // Grand: the ten beside its ace stays, the loose points go.
        DRUECK_FALL{"Grand_Zehn_beim_As", SPIELART::Grand,
                    {K::Kreuz_Bube, K::Pik_Bube, K::Herz_Bube, K::Kreuz_As, K::Kreuz_Zehn, K::Kreuz_Neun,
                     K::Pik_As, K::Pik_Zehn, K::Herz_Dame, K::Herz_Sieben, K::Karo_Zehn, K::Karo_Acht},
                    {K::Karo_Zehn, K::Karo_Acht}},
        // Null: the two aces above a gap go, the low runs stay.
        DRUECK_FALL{"Null_Asse", SPIELART::Null,
                    {K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Pik_Sieben, K::Pik_Acht, K::Pik_Neun,
                     K::Herz_Sieben, K::Herz_Acht, K::Herz_Neun, K::Karo_Sieben, K::Karo_As, K::Pik_As},
                    {K::Karo_As, K::Pik_As}}),
    [](const ::testing::TestParamInfo<DRUECK_FALL>& i) { return std::string(i.param.name); });

// Results are hundredths of a point per game. A won 24 gives 24 + 50 = 74; a lost one gives -178,
// which is -(2 * 24 + 50) less another 80. Five of ten is the mean, (74 - 178) / 2 = -52.
TEST(ErwartetePunkte, GewinnVerlustUndGegner) {
  EXPECT_EQ(Erwartete_Punkte(10, 10, 24, 0), 7400);
  EXPECT_EQ(Erwartete_Punkte(0, 10, 24, 0), -17800);
  EXPECT_EQ(Erwartete_Punkte(5, 10, 24, 0), -5200);
  // Without samples the answer is 0, with no division by their number.
  EXPECT_EQ(Erwartete_Punkte(0, 0, 24, 0), 0);
}

// Five faulty calls, each of which must report exactly one assertion; SetUp cleared the counter,
// so the final count is 5.
TEST_F(StichprobenSpiel, UngueltigeEingabenWerdenGemeldet) {
  SPIEL_SCHAETZUNG s[Spiel_Kandidaten];
  SPIEL_SICHT neun = Sicht(Vorhand, Null_Blatt);
  neun.Blatt = Karten({K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Pik_Sieben, K::Pik_Acht, K::Pik_Neun,
                       K::Herz_Sieben, K::Herz_Acht, K::Herz_Neun});
  EXPECT_EQ(spiel_.Spiele_Schaetzen(neun, 4, s), -1);
  SPIEL_SICHT doppelt = neun;
  // Brings the count back to ten, so only the repeated card is left to object to.
  doppelt.Blatt.Add(K::Herz_Neun);
  EXPECT_EQ(spiel_.Spiele_Schaetzen(doppelt, 4, s), -1);
  EXPECT_EQ(spiel_.Spiele_Schaetzen(Sicht(Vorhand, Null_Blatt), 0, s), -1);
  WELO weg;
  SPIEL_SCHAETZUNG wahl;
  EXPECT_EQ(spiel_.Druecken_Waehlen(Vorhand, neun.Blatt, 18, 4, &wahl, &weg), -1);
  WELO paare[1];
  // Here the failure result is 0 pairs, not -1 as in the calls above.
  EXPECT_EQ(Regel_Druecken(neun.Blatt, SPIELART::Kreuz, paare, 1), 0);
  EXPECT_EQ(Assertion_Anzahl(), 5);
}

}  // namespace
