/*
 * Checks the flags that say which player is out of which suit: a new game clears them and marks
 * the trump suit as played, a grand marks no suit, both grands share one flag, and arguments out
 * of range are counted as assertions and change nothing.
 */
#include "flow/farbfrei.h"

#include <gtest/gtest.h>

#include "ovalis/assertion.h"

namespace {

TEST(Farbfrei, SpielstartClearsAndMarksTheTrumpSuit) {
  FARBFREI f;
  f.Frei(Vorhand, SPIELART::Pik);
  f.Spielstart(SPIELART::Herz);
  for (int s = 0; s < 3; ++s)
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(f.is_Frei(static_cast<POSITION>(s), static_cast<SPIELART::TRUMPF>(k)), 0);
  EXPECT_EQ(f.Gespielt[3], 1);
  EXPECT_EQ(f.Gespielt[1] + f.Gespielt[2] + f.Gespielt[4], 0);
  f.Spielstart(SPIELART::Grand);
  EXPECT_EQ(f.Gespielt[1] + f.Gespielt[2] + f.Gespielt[3] + f.Gespielt[4], 0);
}

TEST(Farbfrei, GrandOuvertSharesTheJackFlag) {
  FARBFREI f;
  f.Spielstart(SPIELART::Grand_Ouvert);
  f.Frei(Mittelhand, SPIELART::Grand_Ouvert);
  EXPECT_EQ(f.is_Frei(Mittelhand, SPIELART::Grand), 1);
  EXPECT_EQ(f.is_Frei(Vorhand, SPIELART::Grand), 0);
}

TEST(Farbfrei, OutOfRangeIsReportedAndTouchesNothing) {
  FARBFREI f;
  f.Spielstart(SPIELART::Kreuz);
  Assertion_Zuruecksetzen();
  f.Frei(static_cast<POSITION>(3), SPIELART::Kreuz);
  f.Frei(Vorhand, SPIELART::Null);
  f.Frei(static_cast<POSITION>(-1), SPIELART::Kein_Trumpf);
  EXPECT_EQ(f.is_Frei(static_cast<POSITION>(5), SPIELART::Pik), 0);
  // Three bad writes and one bad read make 4; the reset after Spielstart keeps anything earlier
  // out of the count.
  EXPECT_EQ(Assertion_Anzahl(), 4);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(f.is_Frei(Vorhand, static_cast<SPIELART::TRUMPF>(k)), 0);
}

}  // namespace
