// Replays a game record through the table, its cards and its settlement:
// the deal is installed, the bidding runs to the recorded bid, the widow is
// taken up and the discard laid away (or the game is played from the hand),
// the game is declared and every card is checked against the legal moves.
#pragma once

#include <string>

#include "flow/spielprotokoll.h"
#include "flow/welotisch.h"

struct WIEDERGABE_ERGEBNIS {
  int Eingepasst = 0;
  SPIELSTRUCT Spiel;        // the settled record
  short Augen_Allein = 0;   // declarer's card points, widow included
  short Stiche_Allein = 0;  // declarer's tricks
};

// The factory that seats players following the record being replayed.
WELOTISCH::PLAYER_FABRIK Wiedergabe_Fabrik();

// 1 when the record was played and settled; 0 with a German message naming
// the problem (e.g. the trick and the card), and nothing settled.
int Protokoll_Nachspielen(const SPIELPROTOKOLL& protokoll, WIEDERGABE_ERGEBNIS* ergebnis, std::string* fehler);

// The JSON line welo-sim replay prints for a record (line counted from 1).
std::string Wiedergabe_Zeile(long zeile, const WIEDERGABE_ERGEBNIS& ergebnis);
std::string Wiedergabe_Fehlerzeile(long zeile, const std::string& fehler);
