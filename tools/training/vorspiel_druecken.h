// The teacher of the discard table "Druecken.bin": for twelve-card hands
// after taking up (a seat's ten cards and the widow of a seeded deal) and
// the game such a hand would declare, every pair of cards the table could
// lay away is solved on the same sampled deals of the other twenty cards;
// each suit pattern then gets the card whose laying away gains most and a
// value by how little choosing that suit costs against the hand's best pair.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logic/druecken.h"

struct DRUECKEN_PAAR {
  std::uint8_t A = 0, B = 0;  // positions 0..11 in Karte
  std::uint8_t Wert = 0;      // percent of the deals in which the declarer reaches 61
};

struct DRUECKEN_BEISPIEL {
  std::uint8_t Position = 0;
  std::uint8_t Trumpf = 0;    // 1..4 or 5 grand
  std::uint8_t Karte[12] = {};
  std::vector<DRUECKEN_PAAR> Paare;
};

// The games a twelve-card hand is taught for: its longest suit game with at
// least six trumps (jacks included), and grand with three or four jacks.
short Druecken_Spiele(const ARRAY_OF_KARTE& zwoelf, SPIELART::TRUMPF spiele[2]);

// Deals `spiele` games from the seeds seed, seed + 1, ... and solves the
// discards of every seat's twelve cards for its games on `stichproben`
// deals each. Returns 1, or 0 when the solver refused a position.
int Druecken_Sammeln(std::uint32_t seed, long spiele, short stichproben, std::vector<DRUECKEN_BEISPIEL>* ziel);

int Druecken_Beispiele_Schreiben(const std::string& datei, const std::vector<DRUECKEN_BEISPIEL>& beispiele);
int Druecken_Beispiele_Lesen(const std::string& datei, std::vector<DRUECKEN_BEISPIEL>* beispiele);

struct DRUECKEN_ANPASSUNG {
  long Mindestens = 20;     // examples a pattern needs before it is taught
  double Massstab = 2.0;    // table value per point of value lost
};

// The new table: patterns with enough examples from the teacher, the others
// as in alt. Returns the number of patterns taught.
int Druecken_Anpassen(const std::vector<DRUECKEN_BEISPIEL>& beispiele, const DRUECKEN_ANPASSUNG& a,
                      const DRUECKEN_TABELLE& alt, DRUECKEN_TABELLE* neu);

// The file text of a table ("Blatt,Wert" and a carriage return per pattern).
std::string Druecken_Text(const DRUECKEN_TABELLE& t);
