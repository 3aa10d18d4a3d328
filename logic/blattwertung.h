// The pre-play logic: ratings of a hand for every game kind, for null and
// for a schwarz or open game, and the bid limit. The ratings come from the
// tables of "Blattwertung.bin" and "Null.bin" (directory Ressourcen/Vorlogik),
// read once at start-up together with the discard table.
#pragma once

#include "logic/druecken.h"
#include "model/einblatt.h"
#include "model/karten.h"
#include "model/spielart.h"
#include "ovalis/pfad.h"

constexpr short Blattwertung_Zeilen = 20;
constexpr short Blattwertung_Spalten = 64;
constexpr long Blattwertung_Groesse = 1280;  // bytes b, each the rating b - 100
constexpr short Blattwertung_Hoechstes_Byte = 200;
constexpr short Null_Anzahl = 84;            // numbers in "Null.bin"
constexpr short Null_Kleinster_Wert = -2;    // -2 marks an impossible combination
constexpr short Null_Groesster_Wert = 4;     // 4 is a safe suit

// Result of the null gap analysis for one suit (positions in null order
// 7, 8, 9, 10, Bube, Dame, Koenig, As counted 1..8).
struct PKL_FARBE {
  short Luecke_Position;
  short Karten_Darueber;
  short Luecke_Breite;
};

struct PKL {
  PKL_FARBE Farbe[5];  // indexed by FARBE 1..4
};

// The loaded pre-play tables as one record, so that a tool can play two
// logics in one run by switching between them.
struct VORLOGIK_STAND {
  unsigned char Blattwertung_Data[Blattwertung_Groesse];
  short Pkl[8][8][8];
  DRUECKEN_TABELLE Druecken;
};

int Vorlogik_Init(const SYSPATH* programmpfad);
int Vorlogik_Laden(int, short);
void Vorlogik_Exit();
VORLOGIK_STAND Vorlogik_Stand();
void Vorlogik_Stand_Setzen(const VORLOGIK_STAND& stand);

// Reads exactly laenge bytes; a missing, shorter or longer file is refused
// with the file alert.
int Bin_Load(const SYSPATH* pfad, void* ziel, long laenge);

void Set_Logitab(short zeile, short spalte, short wert);

// The rating T[zeile][spalte] and the null cell Pkl[x][y][z] as loaded.
short Logitab_Wert(short zeile, short spalte);
short Pkl_Wert(short x, short y, short z);

// Patterns of a hand (never stored).
short Buben_Muster(const EINBLATT* blatt);
short Farb_Muster(const EINBLATT* blatt, FARBE farbe);
short Schwarz_Muster(const EINBLATT* blatt, FARBE farbe);
short Positionsblock(POSITION position);

void Wertung_Buben(POSITION position, const EINBLATT* blatt, short* farbspiel, short* grand);
short Blattwertung(POSITION position, const EINBLATT* blatt, SPIELART::TRUMPF trumpf);

// The gap analysis of one suit from the set of its cards held, bit r-1 for
// the null position r; shared with the generator of the delivered tables.
PKL_FARBE Nullspiel_Luecken_der_Farbe(unsigned gehalten);
void Nullspiel_LueckenErmitteln(const EINBLATT* blatt, PKL* pkl);

// The null rating of four suit ratings (index 1..4), without the alert.
short Null_Kombination(const short wertung[5]);

short Wertung_Nullspiel(const EINBLATT* blatt);
short Nachbewertung_Nullspiel(const EINBLATT* blatt);
short Schwarz_Offen(short art, POSITION position, const EINBLATT* blatt, short trumpfzahl);
short Calc_Reizwert(short wert, SPIELART::TRUMPF trumpf, short spitzen, short stufe);
