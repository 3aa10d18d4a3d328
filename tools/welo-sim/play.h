// welo-sim play: whole games with three computer seats through the program's
// own game loop, seeded and reproducible, with a JSON summary.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "flow/spielprotokoll.h"
#include "flow/welotisch.h"

struct PLAY_OPTIONEN {
  long Spiele = -1;        // -1: all deals of Verteilungen (else an error)
  std::uint32_t Seed = 1;
  int Neue_Regeln = 1;
  std::string Logik = "Standard";
  std::vector<SPIELPROTOKOLL> Verteilungen;  // --deals: game k gets deal k
  // The seats; none: three computer seats. Tests seat other players.
  WELOTISCH::PLAYER_FABRIK Fabrik;
  int Abrechnungen_Merken = 0;
};

struct PLAY_ZAEHLUNG {
  long Spiele = 0;
  long Eingepasst = 0;
  long Gespielt = 0;
  long Gewonnen = 0;
  long Unerlaubt = 0;
  long Assertions = 0;
  long Ueberreizt = 0;
  long Trumpf_Gespielt[8] = {};
  long Trumpf_Gewonnen[8] = {};
  double Sekunden = 0;
  // Checks of every game, for the tests: deals that are not 32 distinct
  // cards, finished games whose piles do not hold 120 points, lists whose
  // totals differ from the sum of their entries.
  long Fehler_Karten = 0;
  long Fehler_Augen = 0;
  long Fehler_Liste = 0;
  // The settled records, when asked for, with their declarer (passed: Reizwert 0).
  std::vector<SPIELSTRUCT> Abrechnungen;
};

// Plays the games; each record line goes to protokoll when it is given.
// The logic tables must be loaded (Play_Daten_Laden).
void Spiele_Spielen(const PLAY_OPTIONEN& optionen, PLAY_ZAEHLUNG* zaehlung, std::ostream* protokoll);

// Loads the hand-rating, discard and card-play tables from the data
// directory (empty: the program's own); 0 with a message on failure.
int Play_Daten_Laden(const std::string& verzeichnis, const std::string& logik, std::string* fehler);

// The summary line of the contract.
std::string Play_Zusammenfassung(const PLAY_ZAEHLUNG& zaehlung);

// The record of the game on the table, taken when it is settled or passed.
SPIELPROTOKOLL Protokoll_Vom_Tisch(int eingepasst);

int Befehl_Play(int argc, char** argv, std::ostream& aus, std::ostream& fehler);
