// The stored training examples of a logic ("%s_NET.spn"): the last two
// lessons of every table, kept so that retraining one lesson does not undo
// the one before. Five arrays of 35 entries, indexed by table number.
#pragma once

#include <string>

#include "logic/sl_tabellen.h"
#include "logic/wo.h"
#include "ovalis/pfad.h"

class EINBLATT;

struct NETBEISPIEL {
  short Wert = 0;        // target rating of the chosen card, -300..300
  short Abstand = 0;     // how far below Wert the other cards stay; -100: none
  short Maximum = 0;     // the dialog's switch, stored only
  short Position = 0;    // 1-based position of the chosen card in the hand
  unsigned char Tp[13] = {};   // WO of the training window's places
  unsigned char Kartenzahl = 0;
  KARTE Karten[15] = {};  // 1..Kartenzahl: the hand in order, then 0
};

struct NETTYP {
  unsigned char Anzahl = 0;  // 0..2
  TABELLTYP Typ = TAB_KEINE;
  NETBEISPIEL Beispiel[2];   // the older first
};

constexpr int Net_Felder = 5;
constexpr int Net_Tabellen = 35;
constexpr long Net_Satzgroesse = 52;

struct NETZE {
  NETTYP Netz[Net_Felder][Net_Tabellen];
};

// The examples of the loaded logic.
extern NETZE net_beispiele;

// Array number of a family: VHBB 0, VHTR/VHN 1, MHBB 2, MHTR/MHN 3, Filter 4;
// 255 for any other value.
unsigned char Net_Typ_Convert(TABELLTYP typ);

void Net_Leeren(NETZE* netze);
void Net_Clear(TABELLTYP typ, short nummer);

// Stores a lesson of table (typ, nummer): the window's 13 places, the chosen
// position, the target and distance, and the hand. A table keeps its two
// newest lessons, the older first. A family outside the seven, a number
// outside 0..34, or a lesson the file could not hold (more than 11 cards, a
// position outside the hand, a place code no view knows) is not stored.
void Net_Add(TABELLTYP typ, short nummer, const WO* tp, short position, short wert, short abstand, short maximum,
             const EINBLATT* hand);

// Reads a file image; 0 when it is truncated, oversized or holds an example
// that cannot be valid (the target is then empty, as for a missing file).
int Net_Aus_Bytes(const unsigned char* daten, long anzahl, NETZE* ziel);
void Net_In_Bytes(const NETZE* netze, std::string* ziel);

// Reads the named file into `ziel`; a missing or damaged file gives no
// examples. 1 when examples were read from a valid file.
int Net_Lesen(const SYSPATH* pfad, NETZE* ziel);
void Net_Load(const SYSPATH* pfad);
// Safe save of the examples alone; 0 (after the alert) when it failed.
int Net_Save(const SYSPATH* pfad);
