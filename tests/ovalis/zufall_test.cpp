/*
 * Compares Random_Get with a second copy of its recurrence and with fixed numbers for seed 1. The
 * generator keeps its state between calls, so the tests that expect a certain sequence seed it
 * first.
 */
#include "ovalis/zufall.h"

#include <gtest/gtest.h>

namespace {

// The generator as documented: state * 1103515245 + 12345, bits 16..30.
std::uint32_t Referenz_Schritt(std::uint32_t& zustand) {
  zustand = zustand * 1103515245u + 12345u;
  return (zustand >> 16) & 0x7FFF;
}

TEST(Zufall, FollowsTheFifteenBitGenerator) {
  std::uint32_t referenz = 4711;
  Random_Seed(4711);
  for (int i = 0; i < 1000; ++i) {
    const short n = static_cast<short>(1 + i % 300);
    // Both sides must advance one step per call, even for n = 1, where the result is 0 whatever
    // the state.
    EXPECT_EQ(Random_Get(n), static_cast<short>(Referenz_Schritt(referenz) % n));
  }
}

TEST(Zufall, FirstValuesOfSeedOne) {
  Random_Seed(1);
  // The well-known first outputs of this generator for seed 1.
  EXPECT_EQ(Random_Get(32767), 16838 % 32767);
  EXPECT_EQ(Random_Get(32767), 5758);
  EXPECT_EQ(Random_Get(32767), 10113);
}

TEST(Zufall, ZeroOrNegativeRangeGivesZero) {
  EXPECT_EQ(Random_Get(0), 0);
  EXPECT_EQ(Random_Get(-5), 0);
  EXPECT_EQ(Random_Get(1), 0);
}

TEST(Zufall, SameSeedSameSequence) {
  Random_Seed(99);
  short erste[50];
  for (short& w : erste) w = Random_Get(32);
  Random_Seed(99);
  for (short w : erste) EXPECT_EQ(Random_Get(32), w);
}

}  // namespace
