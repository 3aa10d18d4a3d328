// The learning examples on disk and the least-squares fit of the table cells
// to them.
#pragma once

#include <string>
#include <vector>

#include "tools/training/lehrer.h"

// The four blocks of a logic as its files hold them.
struct LOGIK_BLOECKE {
  std::vector<unsigned char> Block[4];
  std::vector<unsigned char> Beispiele;  // the %s_NET.spn file, carried along
};

// The block of a family: 0 VH_BB (with the filters), 1 VH_TR (with VHN),
// 2 MH_BB, 3 MH_TR (with MHN); -1 for none.
int Block_Von(TABELLTYP typ);

// Reads or writes the five files of logic name in verzeichnis; 0 on failure.
int Logik_Lesen(const std::string& verzeichnis, const std::string& name, LOGIK_BLOECKE* logik);
int Logik_Schreiben(const std::string& verzeichnis, const std::string& name, const LOGIK_BLOECKE& logik);

// An examples file (written whole under a temporary name, then renamed, so
// that an interrupted chunk leaves no file behind); 0 on failure.
int Beispiele_Schreiben(const std::string& datei, const std::vector<LERNBEISPIEL>& beispiele);
int Beispiele_Lesen(const std::string& datei, std::vector<LERNBEISPIEL>* beispiele);

struct ANPASSUNG {
  double Bindung = 4.0;  // weight that pulls every cell back to its old value
  int Runden = 30;       // sweeps over the cells
};

struct ANPASSUNG_ERGEBNIS {
  long Beispiele = 0;
  long Zellen = 0;         // cells that some example reads
  double Fehler_Vorher = 0;  // root mean square of rating - target
  double Fehler_Nachher = 0;
};

// Fits the cells that the examples read: least squares between the sum of an
// example's cells and its target, plus Bindung × (cell - old value)², cells
// kept within -100..+100 and rounded. Every other byte stays as it was.
ANPASSUNG_ERGEBNIS Anpassen(const std::vector<LERNBEISPIEL>& beispiele, const ANPASSUNG& a, LOGIK_BLOECKE* logik);

// The rating an example's cells give in logik.
int Beispiel_Wertung(const LERNBEISPIEL& b, const LOGIK_BLOECKE& logik);
