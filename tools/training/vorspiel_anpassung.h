// The fit of the hand ratings of "Blattwertung.bin" to the teacher's
// examples. Each hand gives five examples, one per suit game and one for
// grand: the seat's comparison value (the trump row weighted 3, the side
// suits, the jacks weighted 5 and the trump-length term; for grand the four
// suits in the row of the seat's position and the jacks weighted 3) should
// lie at the teacher's expected list points of the game divided by
// Massstab, so that the value is 0 where bidding starts to pay and the game
// with the most points rates highest.
#pragma once

#include <string>
#include <vector>

#include "tools/training/vorspiel.h"

struct VORSPIEL_ANPASSUNG {
  double Bindung = 4.0;    // weight that pulls every cell back to its old value
  int Runden = 20;         // sweeps over the cells per pass
  int Durchgaenge = 3;     // passes; each takes the length and grand terms from the last
  double Massstab = 4.0;   // list points per rating point
  // The teacher's expected list points at which a game counts as worth
  // bidding: the open-card teacher is more cautious than the table logic's
  // real play, and -30 measured strongest (tools/training/runden/LIESMICH.txt).
  double Schwelle = -30.0;
  double Boden = -15.0;    // below this the value only has to stay below
  double Decke = 27.0;     // the highest value a game taken up aims at
  double Hand_Wert = 30.0; // a game that pays more from the hand only has to reach this
};

// The expected list points per game of a declarer winning a share p of the
// deals with a game of value wert: won +wert+50, lost -2 wert -50 and 40
// to each opponent.
double Vorspiel_Erwartung(double p, double wert);

// The value range one candidate should get: point targets have Unten = Oben.
struct VORSPIEL_ZIEL {
  double Unten;
  double Oben;
};

// The target of the suit game trumpf (1..4) or of grand (5) for a hand.
VORSPIEL_ZIEL Vorspiel_Ziel(const VORSPIEL_BEISPIEL& b, int trumpf, const VORSPIEL_ANPASSUNG& a);

struct VORSPIEL_ERGEBNIS {
  long Beispiele = 0;
  long Zellen = 0;           // cells some example reads (without the fixed ones)
  double Fehler_Vorher = 0;  // root mean square of the distance to the targets
  double Fehler_Nachher = 0;
};

// The table as the loader leaves it (rating of every cell) and which cells
// the loader overwrites.
struct BLATTWERTUNG_TABELLE {
  double Wert[20][64] = {};
  bool Fest[20][64] = {};
};

// Reads the table of the data directory daten (laid out like data/) through
// the loader, and finds the cells it overwrites; 0 on failure.
int Blattwertung_Laden(const std::string& daten, BLATTWERTUNG_TABELLE* t, std::vector<unsigned char>* roh);

// The comparison value the seat forms for trumpf (1..4 or 5) with table t.
double Vorspiel_Vergleichswert(const VORSPIEL_BEISPIEL& b, int trumpf, const BLATTWERTUNG_TABELLE& t);

// Fits the cells of rows 1-7 that the examples read and are not fixed:
// least squares to the targets plus Bindung × (cell - old value)², kept in
// -100..+100 and rounded; writes them into roh (the file's bytes).
VORSPIEL_ERGEBNIS Vorspiel_Anpassen(const std::vector<VORSPIEL_BEISPIEL>& beispiele, const VORSPIEL_ANPASSUNG& a,
                                    BLATTWERTUNG_TABELLE* t, std::vector<unsigned char>* roh);
