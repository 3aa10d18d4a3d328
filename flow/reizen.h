// The bidding: the table of bid values, the fixed order in which the seats
// bid and answer, and the bidding buttons of the table window.
#pragma once

#include "model/karten.h"

// Every game value reachable under the active rules, ascending after 0, closed by 999.
short Reiw(short n);
short Reiw_Anzahl();     // steps including 0 and the closing 999
short Reiw_Hoechster();  // the highest reachable game value
// The step of a bid value, or -1 when it is none.
short Reiw_Stufe(short wert);

// The computer seat's rule: bidding, yes when the next value Reiw(n + 1) is at
// most the limit; answering, yes when Reiw(n) is at most the limit.
int Reizen_Zusage(int sagen, short n, short limit);

// The bidding buttons (mode 0 none, 1 the human answers, 2 the human bids).
struct REIZ {
  const char* Text = nullptr;
  short Wert = 0;
  short Modus = 0;
  short Reiz_Ergebnis = 0;  // 1 the bid button, 2 "Passe", 0 none yet
  short Reiz_Fokus = 0;
};
extern REIZ Reiz;

// Runs the whole bidding; returns the winner and stores the value won (0 when
// all passed). On abort returns at once with the value unchanged.
POSITION Reizen(POSITION mensch, short* reizwert);
void Reizen_Reset();
void Draw_Reiz();
