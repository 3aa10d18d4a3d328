// Today's date as the score list stores it.
#pragma once

#include <ctime>

// "%d.%m.%Y" with two-digit day and month, e.g. "07.03.2000": at most 10
// characters and a terminating zero (room for 11 bytes).
void Get_Date(char* ziel);

// The same for a given moment, in local time.
void Get_Date_Zeit(std::time_t zeit, char* ziel);
