// The teacher of the pre-play tables: for the hands of seeded deals the
// sampling declarer rates every candidate game from the seat's view (its ten
// cards, the widow unseen); the hand ratings of "Blattwertung.bin" are then
// fitted so that the seat's comparison values cross its thresholds where the
// teacher's win rate crosses the level at which bidding pays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logic/stichproben_spiel.h"

// One hand and what the teacher found for its twelve candidates (in the
// order of Spiele_Schaetzen: Kreuz hand, Kreuz taken up, Pik ..., Null).
struct VORSPIEL_BEISPIEL {
  std::uint8_t Position = 0;
  std::uint8_t Karte[10] = {};
  std::uint8_t Stichproben = 0;  // deals asked for
  std::uint8_t Gewonnen[Spiel_Kandidaten] = {};
  std::uint8_t Geloest[Spiel_Kandidaten] = {};    // fewer than asked once given up
  std::uint8_t Spielwert[Spiel_Kandidaten] = {};  // the lowest game value, at most 255
};

// Deals `spiele` games from the seeds seed, seed + 1, ... (each seed deals
// its 32 cards afresh) and rates each of the three hands. Returns 1, or 0
// when the teacher refused a view.
int Vorspiel_Sammeln(std::uint32_t seed, long spiele, short stichproben, std::vector<VORSPIEL_BEISPIEL>* ziel);

// The teacher's win share of a candidate: a candidate given up counts its
// unsolved deals as half won.
double Vorspiel_Anteil(const VORSPIEL_BEISPIEL& b, int kandidat);

// Examples on disk (written under a temporary name, then renamed); 0 on failure.
int Vorspiel_Schreiben(const std::string& datei, const std::vector<VORSPIEL_BEISPIEL>& beispiele);
int Vorspiel_Lesen(const std::string& datei, std::vector<VORSPIEL_BEISPIEL>* beispiele);
