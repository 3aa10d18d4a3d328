// Writes the delivered logic "Standard" (Standard.spl, Standard_VHT.spn,
// Standard_MHB.spn, Standard_MHT.spn and an empty Standard_NET.spn) into the
// directory given as the only argument:
//
//   spiellogik_erzeugen data/Ressourcen/Spiellogik
//
// How the values are derived. A card's rating is the sum, over the other
// cards of its suit view, of one cell chosen by that card's location (Ich,
// Im_Spiel, Draussen, Im_Stich). So each cell says what one fact about one
// other card is worth for playing the row card. Every table serves one play
// situation (which family and number the card-play decision picks where), and
// every situation gets one of a few principled rules below:
//
//   Anspiel_Stechen   leading to win the trick: each higher card still out
//                     costs 3 plus the row card's points (it can be taken),
//                     each lower card still out is worth 2 (the others must
//                     follow under); of two sure winners the higher goes first
//                     (row: 1 per rank step).
//   Anspiel_Vermeiden leading into a ruff or leading trumps as a defender:
//                     a low, cheap card if at all (row: -3 per point, -1 per
//                     rank step).
//   Anspiel_Partner   the partner will ruff: lead low in that suit.
//   Abwerfen          discarding: cheapest and lowest card first.
//   Schmieren         the partner takes the trick: 3 per point of the card.
//   Stechen           ruffing: lowest trump that wins; a higher card already in
//                     the trick costs 15 plus 2 per point, a higher trump still
//                     out (a later player can overruff) costs 1 plus half the
//                     points.
//   Nicht_Stechen     never ruff the partner's trick.
//   Zweiter           following as second: beating the led card is worth 8,
//                     failing to beat it costs 8 plus 2 per point, every higher
//                     card still out (the third player may go over) costs 1
//                     plus the points; where the third player will ruff, the
//                     points count against the card (or for it, when the
//                     ruffer is the partner).
//   Dritter_Gegen     last to play, an opponent's card wins so far: beating a
//                     card in the trick is worth 5 plus the points, failing to
//                     beat it costs 15 plus 4 per point (so that a card that
//                     only beats the partner's card still ranks as lost).
//   Dritter_Freund    last to play, the partner wins: 3 per point.
//   Null rules        the declarer wants to lose every trick: leading, each
//                     lower card still out is a danger (the others duck under
//                     it), each higher one a relief; following, staying under
//                     a card of the trick is good and the highest such card is
//                     best; discarding, the high cards that lower cards still
//                     out could force through go first. The defenders lead
//                     low and stay under the declarer's card.
//
// In a grand the suit views hold the side suit with the four jacks above it;
// a jack still out threatens a side card only by ruffing, so it costs 1 there.
// Per-row terms (the row card's own points and rank) go into one column of the
// row for every location, so they count exactly once in every sum. Tables that
// no situation selects get the plain leading or following rule. Filter tables
// 0..5 (added to a ruff) value the led suit's high cards still out, which may
// still fall into the trick; filter 6 (whether to schmier on the declarer's
// lead) is positive while the ace of the led suit may be with the partner.
// Cells that no rule reaches, and the bytes no cell addresses, hold 0.
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "logic/sl_tabellen.h"

namespace {

enum ORT { O_ICH = 1, O_SPIEL = 2, O_DRAUSSEN = 3, O_STICH = 4 };

enum REGEL {
  Anspiel_Stechen,
  Anspiel_Vermeiden,
  Anspiel_Partner,
  Abwerfen,
  Schmieren,
  Stechen,
  Nicht_Stechen,
  Zweiter,
  Dritter_Gegen,
  Dritter_Freund,
  Null_Allein_Anspiel,
  Null_Gegen_Anspiel,
  Null_Allein_Zugeben,
  Null_Gegen_Unter_Alleinspieler,
  Null_Gegen_Zugeben,
  Null_Allein_Abwerfen,
  Null_Gegen_Abwerfen
};

// One table: the rule for its rows (for a grand view the side-suit rows and
// the jack rows separately), a constant for the row, and a points weight.
struct TABELLENREGEL {
  TABELLTYP Typ;
  short Nummer;
  REGEL Reihe;
  short Grundwert;
  REGEL Buben;  // rows 8..11 of a grand view
  short Grundwert_Buben;
  short Augenwert = 0;  // extra weight per point of the row card
  bool Grand = false;
};

struct SICHT {
  short Spalten;
  short Staerke[12];  // rank order in play, by column
  short Augen[12];
};

const SICHT Sicht_BB = {7, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 0, 0, 0, 3, 4, 10, 11}};
const SICHT Sicht_TR = {11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 0, 0, 0, 3, 4, 10, 11, 2, 2, 2, 2}};
// Null: 7, 8, 9, Bube, Dame, Koenig, 10, As; the 10 ranks between 9 and Bube.
const SICHT Sicht_N = {8, {0, 1, 2, 3, 5, 6, 7, 4, 8}, {0, 0, 0, 0, 0, 0, 0, 0, 0}};

const SICHT& Sicht(TABELLTYP typ) {
  short spalten = Tabelle_Spalten(typ);
  return spalten == 11 ? Sicht_TR : spalten == 8 ? Sicht_N : Sicht_BB;
}

// The value of one fact: card j (another card of the row card's suit) is at o.
short Zelle(REGEL regel, const SICHT& s, short k, short j, ORT o, bool nur_durch_stechen, bool vier_orte) {
  bool hoeher = s.Staerke[j] > s.Staerke[k];
  short a = s.Augen[k];
  switch (regel) {
    case Anspiel_Stechen:
      if (o == O_SPIEL) return hoeher ? static_cast<short>(nur_durch_stechen ? -1 : -(3 + a)) : 2;
      return 0;
    case Zweiter:
      if (o == O_STICH) return hoeher ? static_cast<short>(-(8 + 2 * a)) : 8;
      return (o == O_SPIEL && hoeher && !nur_durch_stechen) ? static_cast<short>(-(1 + a)) : 0;
    case Dritter_Gegen:
      if (o == O_STICH) return hoeher ? static_cast<short>(-(15 + 4 * a)) : static_cast<short>(5 + a);
      return 0;
    case Stechen:
      if (o == O_STICH && hoeher) return static_cast<short>(-(15 + 2 * a));
      return (o == O_SPIEL && hoeher && !vier_orte) ? static_cast<short>(-(1 + a / 2)) : 0;
    case Null_Allein_Anspiel:
      return o == O_SPIEL ? (hoeher ? 2 : -8) : 0;
    case Null_Gegen_Anspiel:
      return o == O_SPIEL ? (hoeher ? 1 : -4) : 0;
    case Null_Allein_Zugeben:
      if (o == O_STICH) return hoeher ? 10 : -12;
      return (o == O_SPIEL && hoeher) ? 1 : 0;
    case Null_Gegen_Unter_Alleinspieler:
      return o == O_STICH ? (hoeher ? 8 : -10) : 0;
    case Null_Gegen_Zugeben:
      return o == O_STICH ? (hoeher ? 5 : -5) : 0;
    case Null_Allein_Abwerfen:
      return (o == O_SPIEL && !hoeher) ? 3 : 0;
    default:
      return 0;
  }
}

// The row card's own term, counted once in every rating.
short Reihenwert(REGEL regel, const SICHT& s, short k, short grundwert, short augenwert) {
  short a = s.Augen[k];
  short r = s.Staerke[k];
  short wert = static_cast<short>(grundwert + augenwert * a);
  switch (regel) {
    case Anspiel_Vermeiden: case Abwerfen: return static_cast<short>(wert - 3 * a - r);
    case Anspiel_Partner: return static_cast<short>(wert - 2 * a - r);
    case Schmieren: case Dritter_Freund: return static_cast<short>(wert + 3 * a);
    case Stechen: return static_cast<short>(wert - r);
    case Nicht_Stechen: return static_cast<short>(wert - 25 - r);
    case Zweiter: return static_cast<short>(wert - r / 2);
    case Anspiel_Stechen: return static_cast<short>(wert + r);
    case Null_Allein_Anspiel: case Null_Gegen_Anspiel: return static_cast<short>(wert - r);
    case Null_Allein_Zugeben: case Null_Gegen_Unter_Alleinspieler: return static_cast<short>(wert + r);
    case Null_Gegen_Zugeben: return static_cast<short>(wert - r);
    case Null_Allein_Abwerfen: return static_cast<short>(wert + r);
    case Null_Gegen_Abwerfen: return static_cast<short>(wert + 2 * r);
    default: return wert;
  }
}

TABELLENREGEL Regel(TABELLTYP typ, short nummer, REGEL reihe, short grundwert) {
  return {typ, nummer, reihe, grundwert, reihe, grundwert};
}

TABELLENREGEL Grand(short nummer, TABELLTYP typ, REGEL seite, short grund_seite, REGEL buben, short grund_buben) {
  return {typ, nummer, seite, grund_seite, buben, grund_buben, 0, true};
}

TABELLENREGEL Mit_Augen(TABELLENREGEL regel, short augenwert) {
  regel.Augenwert = augenwert;
  return regel;
}

// Which rule each table gets, by the situation in which play selects it.
std::vector<TABELLENREGEL> Regeln() {
  std::vector<TABELLENREGEL> r;
  // Suit game and grand, side suit, leading or not following.
  for (short t : {0, 1, 2, 16, 17, 19}) r.push_back(Regel(TAB_VHBB, t, Anspiel_Stechen, 0));
  r.push_back(Regel(TAB_VHBB, 3, Anspiel_Vermeiden, -10));  // a defender is void: ruff
  r.push_back(Regel(TAB_VHBB, 4, Anspiel_Stechen, 8));      // no defender has trumps
  for (short t : {5, 7}) r.push_back(Regel(TAB_VHBB, t, Anspiel_Vermeiden, -5));  // declarer void
  for (short t : {6, 8}) r.push_back(Regel(TAB_VHBB, t, Anspiel_Partner, 15));    // partner ruffs
  for (short t : {10, 11, 12, 13, 15}) r.push_back(Regel(TAB_VHBB, t, Abwerfen, 0));
  for (short t : {14, 18}) r.push_back(Regel(TAB_VHBB, t, Schmieren, 0));
  // Trump views, three locations.
  r.push_back(Regel(TAB_VHTR, 0, Anspiel_Stechen, 4));  // declarer draws trumps
  r.push_back(Grand(1, TAB_VHTR, Anspiel_Stechen, 0, Anspiel_Stechen, 2));
  for (short t : {2, 3}) r.push_back(Grand(t, TAB_VHTR, Anspiel_Stechen, 0, Anspiel_Stechen, -15));
  for (short t : {4, 5}) r.push_back(Regel(TAB_VHTR, t, Anspiel_Vermeiden, -15));
  for (short t : {10, 11, 12}) r.push_back(Regel(TAB_VHTR, t, Stechen, 15));
  for (short t : {13, 14, 15}) r.push_back(Grand(t, TAB_VHTR, Abwerfen, 0, Stechen, 15));
  for (short t : {16, 18}) r.push_back(Grand(t, TAB_VHTR, Anspiel_Partner, 15, Anspiel_Stechen, -15));
  for (short t : {17, 19}) r.push_back(Grand(t, TAB_VHTR, Anspiel_Vermeiden, -5, Anspiel_Stechen, -15));
  for (short t : {24, 25, 26}) r.push_back(Regel(TAB_VHTR, t, Anspiel_Stechen, 0));
  // Null, three locations.
  r.push_back(Regel(TAB_VHN, 6, Null_Allein_Anspiel, 0));
  for (short t : {7, 8, 9, 20}) r.push_back(Regel(TAB_VHN, t, Null_Gegen_Anspiel, 0));
  r.push_back(Regel(TAB_VHN, 21, Null_Allein_Abwerfen, 0));
  for (short t : {22, 23}) r.push_back(Regel(TAB_VHN, t, Null_Gegen_Abwerfen, 0));
  // Following a side suit.
  for (short t : {0, 1, 2, 3, 13, 14, 15}) r.push_back(Regel(TAB_MHBB, t, Zweiter, 0));
  for (short t : {4, 6}) r.push_back(Mit_Augen(Regel(TAB_MHBB, t, Zweiter, 0), -2));  // an opponent ruffs
  r.push_back(Mit_Augen(Regel(TAB_MHBB, 5, Zweiter, 0), 2));                          // the partner ruffs
  for (short t : {7, 9, 11, 12}) r.push_back(Regel(TAB_MHBB, t, Dritter_Gegen, 0));
  for (short t : {8, 10}) r.push_back(Regel(TAB_MHBB, t, Dritter_Freund, 0));
  // Trump views, four locations.
  for (short t : {0, 1, 2, 3, 10, 11, 12, 34, 35}) r.push_back(Regel(TAB_MHTR, t, Zweiter, 0));
  for (short t : {7, 8, 9}) r.push_back(Grand(t, TAB_MHTR, Zweiter, 0, Zweiter, 0));
  for (short t : {13, 17}) r.push_back(Regel(TAB_MHTR, t, Stechen, 15));
  for (short t : {15, 16}) r.push_back(Regel(TAB_MHTR, t, Stechen, 25));  // a 10 or As in the trick
  r.push_back(Regel(TAB_MHTR, 14, Nicht_Stechen, 0));
  for (short t : {18, 20, 22, 33}) r.push_back(Regel(TAB_MHTR, t, Dritter_Gegen, 0));
  for (short t : {19, 21}) r.push_back(Regel(TAB_MHTR, t, Dritter_Freund, 0));
  for (short t : {23, 25, 27}) r.push_back(Grand(t, TAB_MHTR, Abwerfen, 0, Stechen, 15));
  for (short t : {24, 26}) r.push_back(Grand(t, TAB_MHTR, Schmieren, 0, Nicht_Stechen, 0));
  r.push_back(Grand(28, TAB_MHTR, Dritter_Gegen, 0, Dritter_Gegen, 0));
  for (short t : {30, 32}) r.push_back(Grand(t, TAB_MHTR, Dritter_Gegen, 0, Dritter_Gegen, 0));
  for (short t : {29, 31}) r.push_back(Grand(t, TAB_MHTR, Dritter_Freund, 0, Dritter_Freund, 0));
  // Null, four locations.
  r.push_back(Regel(TAB_MHN, 4, Null_Allein_Zugeben, 0));
  r.push_back(Regel(TAB_MHN, 5, Null_Gegen_Unter_Alleinspieler, 0));
  r.push_back(Regel(TAB_MHN, 6, Null_Gegen_Zugeben, 0));
  return r;
}

short Begrenzt(int wert) { return static_cast<short>(wert < -100 ? -100 : wert > 100 ? 100 : wert); }

void Setzen(std::vector<unsigned char>* block, long index, int wert) {
  (*block)[index] = static_cast<unsigned char>(Begrenzt(wert) + 100);
}

void Tabelle_Fuellen(const TABELLENREGEL& regel, std::vector<unsigned char>* block) {
  const SICHT& s = Sicht(regel.Typ);
  bool vier_orte = Tabelle_Orte(regel.Typ) == 4;
  for (short k = 1; k <= s.Spalten; ++k) {
    bool bube = regel.Grand && k >= 8;
    REGEL r = bube ? regel.Buben : regel.Reihe;
    short grund = bube ? regel.Grundwert_Buben : regel.Grundwert;
    short reihenspalte = k == 1 ? 2 : 1;
    for (short j = 1; j <= s.Spalten; ++j) {
      if (j == k) continue;
      bool nur_durch_stechen = regel.Grand && k <= 7 && j >= 8;
      for (short w = 1; w <= Tabelle_Orte(regel.Typ); ++w) {
        int wert = Zelle(r, s, k, j, static_cast<ORT>(w), nur_durch_stechen, vier_orte);
        if (j == reihenspalte) wert += Reihenwert(r, s, k, grund, regel.Augenwert);
        Setzen(block, Zelle_Index(regel.Typ, regel.Nummer, k, j, w), wert);
      }
    }
  }
}

// Filter cells: column j of the led suit at location w (1 Im_Spiel,
// 2 Draussen, 3 Im_Stich).
void Filter_Fuellen(short f, std::vector<unsigned char>* block) {
  const SICHT& s = Sicht_BB;
  for (short j = 1; j <= 7; ++j)
    for (short w = 1; w <= 3; ++w) {
      int wert = 0;
      if (f < 6) {
        if (w == 1) wert = s.Augen[j] / 2;
        if (w == 3) wert = s.Augen[j];
      } else if (w == 1) {
        wert = j == 7 ? 8 : -1;
      } else if (w == 2 && j == 7) {
        wert = -2;
      }
      Setzen(block, Zelle_Index(TAB_FILTER, f, 0, j, w), wert);
    }
}

bool Schreiben(const std::string& name, const void* daten, std::size_t anzahl) {
  std::FILE* datei = std::fopen(name.c_str(), "wb");
  if (datei == nullptr) return false;
  bool ok = std::fwrite(daten, 1, anzahl, datei) == anzahl;
  return std::fclose(datei) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: %s ZIELVERZEICHNIS\n", argv[0]);
    return 2;
  }
  std::vector<unsigned char> bloecke[4] = {
      std::vector<unsigned char>(Groesse_VH_BB, 100), std::vector<unsigned char>(Groesse_VH_TR, 100),
      std::vector<unsigned char>(Groesse_MH_BB, 100), std::vector<unsigned char>(Groesse_MH_TR, 100)};
  auto block_von = [&](TABELLTYP typ) -> std::vector<unsigned char>* {
    switch (typ) {
      case TAB_VHBB: case TAB_FILTER: return &bloecke[0];
      case TAB_VHTR: case TAB_VHN: return &bloecke[1];
      case TAB_MHBB: return &bloecke[2];
      default: return &bloecke[3];
    }
  };
  std::set<std::pair<int, short>> gefuellt;
  for (const TABELLENREGEL& regel : Regeln()) {
    TABELLE tabelle{regel.Typ, regel.Nummer};
    if (!Tabelle_Gueltig(&tabelle) || !gefuellt.insert({regel.Typ, regel.Nummer}).second) {
      std::fprintf(stderr, "Regel fuer %s(%d) ungueltig oder doppelt\n", Tabelltyp_Name(regel.Typ), regel.Nummer);
      return 1;
    }
    Tabelle_Fuellen(regel, block_von(regel.Typ));
  }
  for (TABELLTYP typ : {TAB_VHBB, TAB_VHTR, TAB_VHN, TAB_MHBB, TAB_MHTR, TAB_MHN})
    for (short t = 0; t < 36; ++t) {
      TABELLE tabelle{typ, t};
      if (Tabelle_Gueltig(&tabelle) && gefuellt.count({typ, t}) == 0) {
        std::fprintf(stderr, "Keine Regel fuer %s(%d)\n", Tabelltyp_Name(typ), t);
        return 1;
      }
    }
  for (short f = 0; f <= 6; ++f) Filter_Fuellen(f, &bloecke[0]);

  const std::string ziel = std::string(argv[1]) + "/Standard";
  const char* const endungen[4] = {".spl", "_VHT.spn", "_MHB.spn", "_MHT.spn"};
  bool ok = true;
  for (int b = 0; b < 4; ++b) ok = Schreiben(ziel + endungen[b], bloecke[b].data(), bloecke[b].size()) && ok;
  const std::vector<unsigned char> keine_beispiele(350, 0);
  ok = Schreiben(ziel + "_NET.spn", keine_beispiele.data(), keine_beispiele.size()) && ok;
  if (!ok) {
    std::fprintf(stderr, "Die Spiellogik konnte nicht nach %s geschrieben werden.\n", argv[1]);
    return 1;
  }
  return 0;
}
