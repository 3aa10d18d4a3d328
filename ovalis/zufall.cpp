/*
 * Steps one shared 32-bit state for each random number and returns its bits 16 to 30, reduced
 * modulo the caller's limit.
 */
#include "ovalis/zufall.h"

#include <ctime>

namespace {
std::uint32_t zustand = 1;

short Naechster_Wert() {
  zustand = zustand * 1103515245u + 12345u;
  return static_cast<short>((zustand >> 16) & 0x7FFF);
}
}

void Random_Initialise() { Random_Seed(static_cast<std::uint32_t>(std::time(nullptr))); }

void Random_Seed(std::uint32_t seed) { zustand = seed; }

short Random_Get(short n) {
  if (n < 1) return 0;
  return static_cast<short>(Naechster_Wert() % n);
}
