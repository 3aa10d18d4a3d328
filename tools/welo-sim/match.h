// welo-sim match: duplicate play of two kinds of seat on the same seeded
// deals, each deal played with every mixed assignment of the kinds to the
// three persons, through the one game loop.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class ZWEI_LOGIKEN;

enum SITZ_ART { Sitz_Logik = 0, Sitz_Zufall = 1, Sitz_Stichproben = 2, Sitz_Stichproben_Ganz = 3 };

struct MATCH_OPTIONEN {
  long Verteilungen = 0;     // deals to play
  long Erste = 0;            // number of the first deal (for split runs)
  std::uint32_t Seed = 1;    // deal k comes from seed Seed + k
  SITZ_ART Art[2] = {Sitz_Logik, Sitz_Zufall};
  short Stichproben = 20;
  int Neue_Regeln = 1;
  int Fortschritt = 0;       // progress lines on the error stream
  std::string Daten[2];      // data directories of kind A and B (empty: the program's own)
  ZWEI_LOGIKEN* Logiken = nullptr;  // kind A decides with logic 0, B with 1; null: one logic
};

// One game: the kind at each position and what each position got.
struct MATCH_SPIEL {
  int Art_An[3] = {};        // 0 kind A, 1 kind B, by POSITION
  int Eingepasst = 0;
  int Allein = 0;            // declarer's POSITION
  int Trumpf = 0;
  short Spielwert = 0;
  int Verloren = 0;
  int Punkte[3] = {};        // tournament points by POSITION
};

// What one deal gave, summed over its assignments.
struct MATCH_VERTEILUNG {
  long Nummer = 0;
  long Punkte[2] = {};       // tournament points of kind A, B
  long Sitzspiele[2] = {};   // games times seats of each kind
  long Gespielt[2][8] = {};  // declared by kind and trumpf
  long Gewonnen[2][8] = {};
  long Eingepasst = 0;
  long Unerlaubt = 0;
  long Assertions = 0;
};

// The mixed assignments of two kinds to three persons: AAB, ABA, BAA, ABB,
// BAB, BBA. Each kind sits in each seat equally often and once alone.
constexpr int Anzahl_Besetzungen = 6;
void Besetzung(int b, int art_an[3]);

// Plays one deal with every assignment; the games go to spiele when given.
MATCH_VERTEILUNG Verteilung_Spielen(const MATCH_OPTIONEN& optionen, long nummer, std::vector<MATCH_SPIEL>* spiele);

// The summary over the deals (points per game with a 95 % interval, the
// declarer's wins by kind of seat and game).
std::string Match_Zusammenfassung(const MATCH_OPTIONEN& optionen, const std::vector<MATCH_VERTEILUNG>& v,
                                  double sekunden);

// One line per deal for split runs, and its reader (0 with a message).
std::string Verteilung_Zeile(const MATCH_VERTEILUNG& v);
int Verteilung_Lesen(const std::string& zeile, MATCH_VERTEILUNG* v, std::string* fehler);

const char* Sitz_Art_Name(SITZ_ART art);

int Befehl_Match(int argc, char** argv, std::ostream& aus, std::ostream& fehler);
