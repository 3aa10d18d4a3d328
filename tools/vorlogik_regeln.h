// Writes the delivered tables of the pre-play logic ("Blattwertung.bin",
// "Null.bin", "Druecken.bin") into a directory; see vorlogik_regeln.cpp for
// how each file is derived.
#pragma once

// 1 when all three files were written completely.
int Vorlogik_Dateien_Schreiben(const char* verzeichnis);
