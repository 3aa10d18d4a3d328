// The card-play decision of the seat to move at the game table: the logic
// decides from the situation it is given, and this is where the table's
// state is handed to it.
#pragma once

#include "logic/ausspielen.h"

class FARBFREI;

// Fills zw with the rating of every rated card and returns the card to play;
// with training set, the learning adjusts the tables on the way.
KARTE Logik_Ausspielen(ZUGWERTUNG* zw, const FARBFREI* ff, int training);
