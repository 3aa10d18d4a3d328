// welo-sim solve: the "could I have won?" analysis of game records with
// every card open.
#pragma once

#include <iosfwd>
#include <string>

#include "flow/spielprotokoll.h"
#include "logic/doppeldummy.h"

// The position after the discard (in a hand game the widow lies on the
// declarer's pile), Vorhand to lead.
DD_STELLUNG Analyse_Anfangsstellung(const SPIELPROTOKOLL& protokoll);
// Plays a card of the seat to move; a full trick goes to its winner's side.
void Analyse_Ziehen(DD_STELLUNG* stellung, KARTE karte);

// The analysis line of one record that replayed (line counted from 1).
std::string Analyse_Zeile(long zeile, const SPIELPROTOKOLL& protokoll, int verloren, DOPPELDUMMY* loeser);

// Analyses the records of a stream; 0 all analysed, 1 any rejected.
int Protokolle_Analysieren(std::istream& eingabe, std::ostream& aus);

int Befehl_Solve(int argc, char** argv, std::istream& eingabe, std::ostream& aus, std::ostream& fehler);
