// The choice of a card to lay away after taking up the widow: for suit games
// and grand from the discard table of "Druecken.bin", for null from the gap
// analysis of the hand.
#pragma once

#include "model/einblatt.h"
#include "model/karten.h"
#include "model/spielart.h"
#include "ovalis/pfad.h"

constexpr short Druecken_Muster = 64;           // records 1..64, by suit pattern
constexpr short Druecken_Kleinster_Wert = -9;   // the value has at most two characters
constexpr short Druecken_Groesster_Wert = 99;

struct DRUECKEN_TABELLE {
  short Druecken_Wert[Druecken_Muster + 1];
  short Druecken_Blatt[Druecken_Muster + 1];  // BLATT code; 1, 2 and 3 mean any small card
};

// Reads and loads "Druecken.bin" from the directory of pfad.
int Druecken_Laden(SYSPATH pfad);

// Reads and checks "Druecken.bin" into ziel without loading it; shows the
// file alert and returns 0 when the file is missing or not exactly 64 valid
// records.
int Druecken_Lesen(const SYSPATH* pfad, DRUECKEN_TABELLE* ziel);
void Druecken_Uebernehmen(const DRUECKEN_TABELLE* neu);
const DRUECKEN_TABELLE& Druecken_Tabelle();

// The card to lay away from a hand of 11 or 12 cards; always a card of the
// hand (Keine_Karte only for an empty hand).
KARTE Druecken_Vorschlag(const EINBLATT* blatt, SPIELART::TRUMPF trumpf);
