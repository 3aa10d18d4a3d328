// Writes the rule-derived tables of the pre-play logic ("Blattwertung.bin",
// "Null.bin", "Druecken.bin") into a directory; see vorlogik_regeln.cpp for
// how each file is derived. The delivered null table is this one; the other
// two are fitted onto these by vorlogik_trainieren.
#pragma once

// 1 when all three files were written completely.
int Vorlogik_Dateien_Schreiben(const char* verzeichnis);
