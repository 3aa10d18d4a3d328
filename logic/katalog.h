// The catalogue of learned tables per play situation, as the training window
// lists them: 18 lists of string-table entries, each a label and a
// three-digit table number, closed by "#ende".
#pragma once

#include "logic/sl_tabellen.h"

constexpr short Katalog_Listen = 18;

// List number 1..18 of a situation: spiel 0 Farbspiel, 1 Grand, 2 Null;
// platz 0 Vorhand, 1 Mittelhand, 2 Hinterhand; rolle 0 Alleinspieler,
// 1 Gegenspieler. 0 for arguments outside these.
short Katalog_Liste(short spiel, short platz, short rolle);

// The entry with string id 30000 + 100 * liste + i (i from 1), with real
// umlauts in UTF-8; null when the catalogue has no such entry.
const char* Katalog_String(long id);
const char* Katalog_Eintrag(short liste, short i);

// The table an entry names by its last three digits (family * 100 + number);
// Typ TAB_KEINE for 000 or an entry that names no valid table.
TABELLE Katalog_Tabelle(const char* eintrag);
