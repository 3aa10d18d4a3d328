// The one random source of the program: the classic 15-bit linear
// congruential generator, so that the same seed gives the same games.
#pragma once

#include <cstdint>

void Random_Initialise();               // seeds from the calendar time in seconds
void Random_Seed(std::uint32_t seed);   // tools and tests seed explicitly
short Random_Get(short n);              // 0 .. n-1; 0 for n < 1
