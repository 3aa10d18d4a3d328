/*
 * Turns a hand into ratings by reducing it to small pattern numbers that index loaded tables.
 * Vorlogik_Init fixes the directory and starts the first load; until one succeeds, the ratings
 * work on neutral tables. Suit and grand ratings add one cell per suit, while the null rating goes
 * from card sets through gap records to one value per suit and then to their combination.
 * Calc_Reizwert turns a finished rating into a bid limit without a table. The tables are shared,
 * so a reload, Set_Logitab or Vorlogik_Stand_Setzen affects the ratings of all later callers.
 */
#include "logic/blattwertung.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "logic/druecken.h"
#include "logic/vorlogik_datei.h"
#include "ovalis/alert.h"
#include "ovalis/assertion.h"
#include "ovalis/datei.h"
#include "presentation/texte.h"

namespace {

struct VORLOGIK_TABELLEN {
  unsigned char Blattwertung_Data[Blattwertung_Groesse];
  short Pkl[8][8][8];
};

// Before the first load every rating reads 0 and every null cell 0.
VORLOGIK_TABELLEN Neutrale_Tabellen() {
  VORLOGIK_TABELLEN t{};
  std::memset(t.Blattwertung_Data, 100, sizeof t.Blattwertung_Data);
  return t;
}

VORLOGIK_TABELLEN tabellen = Neutrale_Tabellen();
SYSPATH Vorlogik_Pfad;

const char* const Text_Nullspiel_unmoeglich = "Nullspiel:| unm@oglicher Wert!";
const char* const Text_Nachbewertung_unmoeglich = "Nachbewertung:| Unm@oglicher Wert in |Nullspiel";

// Null position (1..8) of each BLATT code.
constexpr short Null_Position[9] = {0, 1, 2, 3, 5, 6, 7, 4, 8};

// Reads without a range check, so callers must form rows and columns inside the 20 x 64 grid. The
// offset lets an unsigned byte hold a negative rating: byte 94 reads as -6.
short T(short zeile, short spalte) {
  return static_cast<short>(tabellen.Blattwertung_Data[zeile * Blattwertung_Spalten + spalte] - 100);
}

// Reports a bad cell or value and returns false so that the caller can skip the access. The limits
// -100..100 match the bytes 0..200 that Blattwertung_Lesen accepts.
bool Zelle_Pruefen(short zeile, short spalte, short wert) {
  bool gut = true;
  if (zeile < 0 || zeile >= Blattwertung_Zeilen || spalte < 0 || spalte >= Blattwertung_Spalten) gut = false;
  if (wert < -100 || wert > 100) gut = false;
  if (!gut) Assertion_Failed();
  return gut;
}

void Zelle_Setzen(unsigned char* data, short zeile, short spalte, short wert) {
  if (!Zelle_Pruefen(zeile, spalte, wert)) return;
  data[zeile * Blattwertung_Spalten + spalte] = static_cast<unsigned char>(wert + 100);
}

// The fixed grand ratings set over the file's cells at every load.
void Feste_Zellen_Setzen(unsigned char* data) {
  struct FEST { short spalte; short wert; };
  // The columns are Farb_Muster sums: 3 is three low cards alone, 10 Koenig with two low cards, 36
  // As with Dame, 48 As with Zehn, 56 As, Zehn and Koenig.
  static constexpr FEST farben[] = {{3, -6}, {9, -5}, {10, -5}, {11, -4}, {13, -5},
                                    {14, -4}, {36, 3}, {37, 2}, {48, 6}, {56, 6}};
  // Columns of row 5 are the jack pattern plus the position block: 0, 16 and 32 mean no jack in
  // each of the three positions, 15, 31 and 47 all four, 10 Kreuz and Herz in Vorhand.
  static constexpr FEST buben[] = {{0, -6}, {16, -6}, {32, -6}, {10, 3}, {15, 6}, {31, 6}, {47, 6}};
  for (const FEST& f : farben)
    for (short zeile : {4, 6, 7}) Zelle_Setzen(data, zeile, f.spalte, f.wert);
  for (const FEST& f : buben) Zelle_Setzen(data, 5, f.spalte, f.wert);
}

int Blattwertung_Lesen(SYSPATH* pfad, VORLOGIK_TABELLEN* neu) {
  Path_Set_Dateiname(pfad, Text_Dateiname_Blattwertung());
  if (!Bin_Load(pfad, neu->Blattwertung_Data, Blattwertung_Groesse)) return 0;
  for (unsigned char b : neu->Blattwertung_Data) {
    if (b > Blattwertung_Hoechstes_Byte) {
      Vorlogik_Dateialarm(pfad->Dateiname);
      return 0;
    }
  }
  // Set last, so the file's bytes in these cells must be valid but have no effect.
  Feste_Zellen_Setzen(neu->Blattwertung_Data);
  return 1;
}

// Succeeds only for Null_Anzahl numbers in range; anything left after the last number and its
// white space makes it fail.
int Null_Zahlen_Lesen(const char* text, long laenge, short zahlen[Null_Anzahl]) {
  VORLOGIK_LESER leser{text, text + laenge};
  for (short i = 0; i < Null_Anzahl; ++i) {
    Leser_Leerraum(&leser);
    if (!Leser_Zahl(&leser, &zahlen[i], 4)) return 0;
    if (zahlen[i] < Null_Kleinster_Wert || zahlen[i] > Null_Groesster_Wert) return 0;
  }
  Leser_Leerraum(&leser);
  return Leser_Ende(&leser);
}

int Null_Lesen(SYSPATH* pfad, VORLOGIK_TABELLEN* neu) {
  Path_Set_Dateiname(pfad, Text_Dateiname_Null());
  char text[2048];
  short zahlen[Null_Anzahl];
  const long laenge = Vorlogik_Datei_Lesen(pfad, text, sizeof text);
  if (laenge < 0 || !Null_Zahlen_Lesen(text, laenge, zahlen)) {
    Vorlogik_Dateialarm(pfad->Dateiname);
    return 0;
  }
  // Cells the file does not list rate 0. The two set to 4 are the suit without a gap:
  // Nullspiel_Luecken_der_Farbe gives {0, 1, 0} for it, and Nachbewertung_Nullspiel can reduce
  // that to {0, 0, 0}.
  std::memset(neu->Pkl, 0, sizeof neu->Pkl);
  neu->Pkl[0][0][0] = 4;
  neu->Pkl[0][1][0] = 4;
  short i = 0;
  // A gap starts where as many cards are held as missing below it, so its position is odd. The
  // loops take 49 + 25 + 9 + 1 = 84 numbers, y running fastest: first cell [1][1][1], then
  // [1][2][1], and the fiftieth number goes to [3][1][1].
  for (short x = 1; x <= 7; x += 2)
    for (short z = 1; z <= 8 - x; ++z)
      for (short y = 1; y <= 8 - x; ++y) neu->Pkl[x][y][z] = zahlen[i++];
  return 1;
}

// Only a null pointer stops the rating. A card count other than 10 or 12 is reported, yet the hand
// is still rated.
bool Hand_Pruefen(const EINBLATT* blatt) {
  if (blatt == nullptr) {
    Assertion_Failed();
    return false;
  }
  if (blatt->Karten() != 10 && blatt->Karten() != 12) Assertion_Failed();
  return true;
}

short Farb_Wert(const PKL_FARBE& f) {
  if (f.Luecke_Position < 0 || f.Luecke_Position > 7 || f.Karten_Darueber < 0 || f.Karten_Darueber > 7 ||
      f.Luecke_Breite < 0 || f.Luecke_Breite > 7) {
    Assertion_Failed();
    return 0;
  }
  return tabellen.Pkl[f.Luecke_Position][f.Karten_Darueber][f.Luecke_Breite];
}

short Null_Bewerten(const PKL* pkl, const char* alarmtext) {
  short wertung[5] = {0, 0, 0, 0, 0};
  for (short f = Kreuz; f <= Karo; ++f) wertung[f] = Farb_Wert(pkl->Farbe[f]);
  const short r = Null_Kombination(wertung);
  // The combination ends in a minimum, so -2 comes out exactly when at least one suit has it. The
  // caller still receives it after the alert.
  if (r == -2) Alertbox(3, alarmtext, 1);
  return r;
}

// Grand: the first weak suit counts plainly, every later one loses 5; the
// first strong suit counts plainly, every later one gains 5.
short Grand_Farben(POSITION position, const EINBLATT* blatt, short grand_buben) {
  const short zeile = position == Vorhand ? 4 : position == Mittelhand ? 6 : 7;
  bool schwach = false;
  bool stark = false;
  short summe = 0;
  for (short f = Kreuz; f <= Karo; ++f) {
    const short p = Farb_Muster(blatt, static_cast<FARBE>(f));
    short v = T(zeile, p);
    // With the fixed cells, two suits of three low cards each give -6 and -6 - 5 = -11, together
    // -17.
    if (v <= -4) {
      if (schwach) v -= 5;
      schwach = true;
    }
    // A void suit counts as strong once the jacks rate at least 0, whatever its own cell says. Two
    // suits with just As and Zehn give 6 + 11 = 17.
    if (v >= 4 || (p == 0 && grand_buben >= 0)) {
      if (stark) v += 5;
      stark = true;
    }
    summe += v;
  }
  return summe;
}

}  // namespace

int Bin_Load(const SYSPATH* pfad, void* ziel, long laenge) {
  std::FILE* datei = File_Open(pfad, FF_LESEN_BIN);
  if (datei == nullptr) {
    Vorlogik_Dateialarm(pfad->Dateiname);
    return 0;
  }
  const long gelesen = File_Read(ziel, laenge, datei);
  char mehr = 0;
  // A full read alone cannot reveal a longer file, so one more byte is asked for and must not
  // come.
  const long ueberzaehlig = File_Read(&mehr, 1, datei);
  File_Close(datei);
  if (gelesen != laenge || ueberzaehlig != 0) {
    Vorlogik_Dateialarm(pfad->Dateiname);
    return 0;
  }
  return 1;
}

// Works on its own copy of the path, which stays set for later loads; Blattwertung_Lesen and
// Null_Lesen only exchange the file name in it.
int Vorlogik_Init(const SYSPATH* programmpfad) {
  Path_copy(&Vorlogik_Pfad, programmpfad);
  Path_chdir(&Vorlogik_Pfad, Text_Pfad_Ressourcen());
  Path_chdir(&Vorlogik_Pfad, Text_Pfad_Vorlogik());
  std::snprintf(Vorlogik_Pfad.Dateityp, sizeof Vorlogik_Pfad.Dateityp, "%s", ".BIN");
  return Vorlogik_Laden(0, -1);
}

// All three files are read into scratch tables; the loaded tables change
// only when every file was complete and valid.
int Vorlogik_Laden(int, short) {
  // Left uninitialised: Blattwertung_Lesen fills the whole byte array and Null_Lesen clears Pkl
  // before setting its cells, so both must succeed before the record is assigned.
  VORLOGIK_TABELLEN neu;
  DRUECKEN_TABELLE neu_druecken;
  if (!Blattwertung_Lesen(&Vorlogik_Pfad, &neu)) return 0;
  if (!Druecken_Lesen(&Vorlogik_Pfad, &neu_druecken)) return 0;
  if (!Null_Lesen(&Vorlogik_Pfad, &neu)) return 0;
  tabellen = neu;
  Druecken_Uebernehmen(&neu_druecken);
  return 1;
}

// Fills with 100, as a byte of 0 would read as the rating -100.
void Vorlogik_Exit() { std::memset(tabellen.Blattwertung_Data, 100, sizeof tabellen.Blattwertung_Data); }

VORLOGIK_STAND Vorlogik_Stand() {
  VORLOGIK_STAND stand;
  std::memcpy(stand.Blattwertung_Data, tabellen.Blattwertung_Data, sizeof stand.Blattwertung_Data);
  std::memcpy(stand.Pkl, tabellen.Pkl, sizeof stand.Pkl);
  stand.Druecken = Druecken_Tabelle();
  return stand;
}

void Vorlogik_Stand_Setzen(const VORLOGIK_STAND& stand) {
  std::memcpy(tabellen.Blattwertung_Data, stand.Blattwertung_Data, sizeof tabellen.Blattwertung_Data);
  std::memcpy(tabellen.Pkl, stand.Pkl, sizeof tabellen.Pkl);
  Druecken_Uebernehmen(&stand.Druecken);
}

void Set_Logitab(short zeile, short spalte, short wert) { Zelle_Setzen(tabellen.Blattwertung_Data, zeile, spalte, wert); }

// The 0 passes the value test, so only the coordinates are checked. A bad cell gives 0 as well,
// which is also a legal rating.
short Logitab_Wert(short zeile, short spalte) {
  if (!Zelle_Pruefen(zeile, spalte, 0)) return 0;
  return T(zeile, spalte);
}

short Pkl_Wert(short x, short y, short z) { return Farb_Wert(PKL_FARBE{x, y, z}); }

// One bit per jack gives 0..15, the column in rows 3 and 5; Kreuz and Herz together are 8 + 2 =
// 10.
short Buben_Muster(const EINBLATT* blatt) {
  short j = 0;
  if (blatt->inBlatt(KARTENOBJEKT::Kreuz_Bube)) j += 8;
  if (blatt->inBlatt(KARTENOBJEKT::Pik_Bube)) j += 4;
  if (blatt->inBlatt(KARTENOBJEKT::Herz_Bube)) j += 2;
  if (blatt->inBlatt(KARTENOBJEKT::Karo_Bube)) j += 1;
  return j;
}

namespace {
// Three low cards weigh less than a Dame, so two holdings share a sum only if they differ in which
// low cards they have. With klein = 1 the sums run from 0 to 63, one for each table column.
short Muster(const EINBLATT* blatt, FARBE farbe, short klein) {
  static constexpr short wert[9] = {0, 0, 0, 0, 0, 4, 8, 16, 32};
  short p = 0;
  for (short i = 1; i <= blatt->Karten(); ++i) {
    const KARTE k = blatt->Get(i);
    if (!Ist_Karte(k) || Farbe(k) != farbe || Blatt(k) == Bube) continue;
    p += Blatt(k) <= Neun ? klein : wert[Blatt(k)];
  }
  return p;
}
}  // namespace

short Farb_Muster(const EINBLATT* blatt, FARBE farbe) { return Muster(blatt, farbe, 1); }
short Schwarz_Muster(const EINBLATT* blatt, FARBE farbe) { return Muster(blatt, farbe, -1); }

short Positionsblock(POSITION position) {
  switch (position) {
    case Vorhand: return 0;
    case Mittelhand: return 16;
    case Hinterhand: return 32;
  }
  Assertion_Failed();
  return 0;
}

// Either target may be null when just the other is wanted; a null hand leaves both untouched. Only
// the grand rating depends on the position.
void Wertung_Buben(POSITION position, const EINBLATT* blatt, short* farbspiel, short* grand) {
  if (!Hand_Pruefen(blatt)) return;
  const short j = Buben_Muster(blatt);
  if (farbspiel != nullptr) *farbspiel = static_cast<short>(5 * T(3, j));
  if (grand != nullptr) *grand = static_cast<short>(3 * T(5, j + Positionsblock(position)));
}

short Blattwertung(POSITION position, const EINBLATT* blatt, SPIELART::TRUMPF trumpf) {
  if (!Hand_Pruefen(blatt)) return 0;
  short grand_buben = 0;
  // Used only for the void suits of a grand; the jacks' rating is not part of the returned sum.
  Wertung_Buben(position, blatt, nullptr, &grand_buben);
  if (!Ist_Farbspiel(trumpf)) return Grand_Farben(position, blatt, grand_buben);
  short summe = 0;
  for (short f = Kreuz; f <= Karo; ++f) {
    const short p = Farb_Muster(blatt, static_cast<FARBE>(f));
    summe += f == trumpf ? static_cast<short>(3 * T(1, p)) : T(2, p);
  }
  return summe;
}

// Walks up the suit keeping held minus missing cards in `bilanz`; a held card that meets a
// negative balance lies over a gap. With 7, Bube and Dame the gap opens at position 3 (the 9), the
// Bube meets -2 and gives width 2, and two cards lie above: {3, 2, 2}.
PKL_FARBE Nullspiel_Luecken_der_Farbe(unsigned gehalten) {
  PKL_FARBE e{0, 0, 0};
  short bilanz = 0;
  bool zaehlen = false;
  for (short r = 1; r <= 8; ++r) {
    if (gehalten & (1u << (r - 1))) {
      if (bilanz >= 0) {
        ++bilanz;
        if (zaehlen) ++e.Karten_Darueber;
      } else if (!zaehlen) {
        e.Luecke_Breite = static_cast<short>(-bilanz);
        e.Karten_Darueber = 0;
        zaehlen = true;
        bilanz = 1;
      } else {
        e.Luecke_Breite = 7;
      }
    } else {
      if (e.Luecke_Position == 0 && bilanz == 0 && !zaehlen) e.Luecke_Position = r;
      --bilanz;
    }
  }
  // Missing cards with no held card above them do no harm: 7 and 9 alone end as {0, 1, 0}.
  if (!zaehlen) e.Luecke_Position = 0;
  ++e.Karten_Darueber;
  // Wide gaps, and a second gap marked by width 7, share one cell, which keeps the indices within
  // those Null_Lesen fills.
  if (e.Luecke_Breite >= 4) e = PKL_FARBE{1, 6, 1};
  return e;
}

void Nullspiel_LueckenErmitteln(const EINBLATT* blatt, PKL* pkl) {
  unsigned gehalten[5] = {0, 0, 0, 0, 0};
  for (short i = 1; i <= blatt->Karten(); ++i) {
    const KARTE k = blatt->Get(i);
    if (Ist_Karte(k)) gehalten[Farbe(k)] |= 1u << (Null_Position[Blatt(k)] - 1);
  }
  pkl->Farbe[0] = PKL_FARBE{0, 0, 0};
  for (short f = Kreuz; f <= Karo; ++f) pkl->Farbe[f] = Nullspiel_Luecken_der_Farbe(gehalten[f]);
}

// Takes the lowest suit, but weak suits add up: one suit at 1 gives 1, two give 0, three give -1;
// a 0 beside one 1 stays 0, and two suits at 0 give -1. `markiert` remembers that the 0 in r
// already stands for two weak suits.
short Null_Kombination(const short wertung[5]) {
  short r = std::min<short>(wertung[1], 4);
  bool markiert = false;
  for (short k = 2; k <= 4; ++k) {
    const short s = wertung[k];
    if (r == 0 && (s == 0 || (s == 1 && markiert))) r = -1;
    if ((r == 0 || r == 1) && s <= 1) {
      r = 0;
      markiert = true;
    }
    r = std::min(r, s);
  }
  return r;
}

short Wertung_Nullspiel(const EINBLATT* blatt) {
  if (!Hand_Pruefen(blatt)) return -1;
  PKL pkl;
  Nullspiel_LueckenErmitteln(blatt, &pkl);
  return Null_Bewerten(&pkl, Text_Nullspiel_unmoeglich);
}

// Two cards may still be laid away: both come from the weakest suit.
short Nachbewertung_Nullspiel(const EINBLATT* blatt) {
  if (!Hand_Pruefen(blatt)) return -1;
  PKL pkl;
  Nullspiel_LueckenErmitteln(blatt, &pkl);
  short schwaechste = 0;
  // Starts above 4, the best value a file may hold, so a suit is chosen even when all four rate 4;
  // among equals the first wins.
  short tiefster = 5;
  for (short f = Kreuz; f <= Karo; ++f) {
    const short s = Farb_Wert(pkl.Farbe[f]);
    if (s < tiefster) {
      tiefster = s;
      schwaechste = f;
    }
  }
  if (schwaechste != 0) {
    PKL_FARBE& e = pkl.Farbe[schwaechste];
    // Each step takes one card from above the gap; with none left, the gap itself goes. {3, 3, 2}
    // becomes {3, 1, 2}, while {3, 1, 2} ends as {0, 0, 0}.
    for (int schritt = 0; schritt < 2; ++schritt) {
      if (e.Karten_Darueber > 0) {
        --e.Karten_Darueber;
      } else {
        e.Luecke_Position = 0;
        e.Luecke_Breite = 0;
      }
    }
  }
  return Null_Bewerten(&pkl, Text_Nachbewertung_unmoeglich);
}

short Schwarz_Offen(short art, POSITION position, const EINBLATT* blatt, short trumpfzahl) {
  if (blatt == nullptr) {
    Assertion_Failed();
    return -1;
  }
  if (blatt->Karten() != 10) Assertion_Failed();
  const short j = Buben_Muster(blatt);
  const short bubenzahl = static_cast<short>((j & 1) + ((j >> 1) & 1) + ((j >> 2) & 1) + ((j >> 3) & 1));
  // trumpfzahl includes the jacks, k does not. In art 1 all four jacks (15) need three more
  // trumps, the top three (14) need four. In art 2 the pattern 12, Kreuz and Pik alone, is
  // accepted only in Vorhand.
  const short k = static_cast<short>(trumpfzahl - bubenzahl);
  const bool qualifiziert =
      (art == 1 && k + j >= 18) || (art == 2 && j >= 11 && (j != 12 || position == Vorhand));
  if (!qualifiziert) return -1;
  const short zeile = art == 1 ? 9 : 10;
  const short block = art == 2 && blatt->Spitzen_Buben() == 4 ? 0 : Positionsblock(position);
  short ergebnis = 0;
  for (short f = Kreuz; f <= Karo; ++f) {
    const short q = Schwarz_Muster(blatt, static_cast<FARBE>(f));
    // Low cards count -1 here: 48 is As and Zehn alone, 60 the same with Koenig and Dame, so q -
    // 48 stays within a block of 16.
    if (q >= 48) {
      ergebnis += T(zeile, q - 48 + block);
    } else if (q == 0 || q == 32) {
      continue;
    } else if (art == 2 && q == 47 && position != Vorhand) {
      ergebnis += 1;
    } else {
      ergebnis = -50;
    }
  }
  return ergebnis;
}

namespace {
// Matadors plus `stufe`, capped by the rating so that a weak hand does not bid on its matadors
// alone. With four of them and stufe 1 the factor is 5 at rating 18, 4 at 12 and 3 at 5; with
// spitzen -3 it is 4 at 22 and 3 at 12.
short Farbspiel_Faktor(short wert, short spitzen, short stufe) {
  if (spitzen > 0) {
    const short m = static_cast<short>(stufe + spitzen);
    if (wert >= 25) return m;
    return std::min<short>(m, wert >= 17 ? 5 : wert >= 9 ? 4 : 3);
  }
  const short m = static_cast<short>(stufe - spitzen);
  if (wert >= 30) return m;
  if (wert >= 21) return std::min<short>(m, 4);
  if (wert >= 9) return std::min<short>(m, 3);
  return 2;
}

short Grand_Faktor(short wert, short spitzen, short stufe) {
  const short m = static_cast<short>((spitzen < 0 ? -spitzen : spitzen) + stufe);
  if (wert >= 40) return m;
  if (wert >= 30) return std::min<short>(m, 5);
  if (wert >= 20) return std::min<short>(m, 4);
  if (wert >= 10) return std::min<short>(m, 3);
  return 2;
}

// The highest value a game can reach: a suit game with all eleven matadors
// played open from the hand has the multiplier 18, a grand 4 + 7 = 11.
short Begrenzen(int wert, short hoechstwert) {
  // The product arrives as int, so it is limited before it is narrowed. The 255 matters only for a
  // grand, where 24 * 11 is 264; a Kreuz game ends at 18 * 12 = 216.
  return static_cast<short>(std::clamp(wert, 0, std::min<int>(255, hoechstwert)));
}
}  // namespace

// A negative rating gives no bid, 0 gives 18, and 1 to 4 the lowest game. Above that the factor
// counts: Kreuz has base value 13 - 1 = 12, so a rating of 12 with two matadors and stufe 1 gives
// 3 * 12 = 36.
short Calc_Reizwert(short wert, SPIELART::TRUMPF trumpf, short spitzen, short stufe) {
  if (stufe < 1) Assertion_Failed();
  if (wert < 0) return 0;
  if (Ist_Farbspiel(trumpf)) {
    const short b = static_cast<short>(13 - trumpf);
    if (wert == 0) return 18;
    if (wert <= 4) return static_cast<short>(2 * b);
    return Begrenzen(Farbspiel_Faktor(wert, spitzen, stufe) * b, static_cast<short>(18 * b));
  }
  if (wert == 0) return 18;
  if (wert <= 4) return 24;
  return Begrenzen(24 * Grand_Faktor(wert, spitzen, stufe), 24 * 11);
}
