// The record of one game as one line of JSON (JSON Lines): the deal, the
// bidding result, the widow, the declaration and the cards in playing order.
#pragma once

#include <cstdint>
#include <string>

#include "model/karten.h"

struct SPIELPROTOKOLL {
  KARTE Blatt[3][10] = {};   // by POSITION, in dealt order
  KARTE Welo[2] = {};
  short Reizwert = 0;        // 0: everybody passed
  POSITION Allein = Vorhand;
  int Hand = 0;
  KARTE Gedrueckt[2] = {};   // laid away after taking up the widow
  short Trumpf = 0;          // 1..7 as SPIELART::TRUMPF
  short Typ = 0;             // 0..5 as SPIELART::SPIEL_TYP
  KARTE Karten[30] = {};     // in the order played, Vorhand leading the first trick
  short Kartenzahl = 0;
  // Optional "rules": "neu" or "alt"; without it the replay values the game
  // under the current rules.
  int Hat_Regeln = 0;
  int Neue_Regeln = 1;
  int Hat_Seed = 0;
  std::int64_t Seed = 0;
  int Hat_Namen = 0;
  std::string Namen[3];      // persons at hinterhand, vorhand, mittelhand
};

// Reads one line; on failure returns 0 and a German message naming the problem.
// Checks the form and the cards (32 distinct cards of the deck, known keys,
// ranges); whether the cards were legal moves is the replay's to check.
int Protokoll_Lesen(const std::string& zeile, SPIELPROTOKOLL* protokoll, std::string* fehler);

// Reads only the deal of a line (every other key is ignored, and need not be
// there): what "welo-sim play --deals" takes from a file of records.
int Protokoll_Verteilung_Lesen(const std::string& zeile, SPIELPROTOKOLL* protokoll, std::string* fehler);

// The line of a record (without the line end), keys in the documented order.
std::string Protokoll_Zeile(const SPIELPROTOKOLL& protokoll);

// "hinterhand", "vorhand", "mittelhand".
const char* Protokoll_Sitzname(POSITION p);
