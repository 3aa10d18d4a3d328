// The readable text form of one learned table ("%s.out"): written for the
// user to inspect and edit, read back field by field in the same layout.
#pragma once

#include <string>

#include "logic/sl_tabellen.h"

// Cell values of one table, indexed [k][j][w] by row card, column and
// location as in the tables (k = 0 for a filter).
struct TABELLENWERTE {
  short Wert[12][12][5] = {};
};

void Tabelle_Als_Text(const SL_TABELLEN* tabellen, const TABELLE* tabelle, std::string* text);

// 1 when the text matches the export layout of `tabelle` completely and every
// value lies in -100..100; `werte` is only filled then. White space in the
// layout matches any run of white space, as the export's readers expect.
int Tabelle_Aus_Text(const char* text, std::size_t laenge, const TABELLE* tabelle, TABELLENWERTE* werte);
