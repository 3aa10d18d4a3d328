// How the rule-derived pre-play tables are derived. Every number comes from
// the rules below; nothing is tuned by hand afterwards. Rerun the program
// vorlogik_erzeugen to rebuild the files. "Null.bin" is delivered as written
// here; "Blattwertung.bin" and "Druecken.bin" are the starting point that
// vorlogik_trainieren fits to the teacher's examples.
//
// Units. A rating is in "hand points": about 0 is a hand that just carries an
// 18 bid, 10 a good game, 20 a very strong one and 30 a hand game. The
// callers weight the trump row by 3, the suit-game jacks by 5 and the grand
// jacks by 3, so those rows hold the points divided by their weight.
//
// Blattwertung.bin (20 rows of 64 bytes, byte = rating + 100):
//   row 1  trump suit of a suit game: honours As 3, 10 2.5, Koenig 2,
//          Dame 1.5, 1.5 for each small card and 2.5 for each card above
//          four (less for each below), divided by the weight 3; a short trump
//          suit must not look better than a long one with the jacks.
//   row 2  side suit of a suit game: 3.5 for each expected trick of the first
//          three rounds, -2 for each loser among them, +2 for a void and
//          +0.5 for a small singleton (both can be trumped), -1 for a bare 10.
//   row 3  jacks of a suit game: Kreuz 1.3, Pik 1.1, Herz 0.9, Karo 0.7,
//          less 1.6 (a hand without jacks loses 10 points).
//   rows 4, 6, 7  a suit in a grand for Vorhand, Mittelhand and Hinterhand:
//          3 per trick, -2.5 per loser of the first three rounds and -0.5 per
//          further card of a suit without the As; long suits headed by
//          As, 10 and Koenig run. Vorhand gets 0.5 for each trick of a top
//          run of two or more (it leads), Hinterhand 0.5 for a Koenig guarded by one card
//          (it sits behind the As). The loader overwrites some cells.
//   row 5  jacks of a grand per position block: Kreuz 2.0, Pik 1.8, Herz 1.5,
//          Karo 1.3 scaled so that no jack is -6 and all four +6; with two or
//          more jacks Vorhand gets +0.5 and Hinterhand -0.5.
//   rows 9, 10  schwarz check, suit game and grand, index = schwarz pattern
//          - 48 + position block, only holdings with As and 10: 0 when the
//          suit cannot lose a trick even if one defender holds all its other
//          cards, 1 (suit game in Vorhand) or 2 (otherwise) when it is safe
//          with the defenders' cards split evenly, 3 when it may lose a trick.
//   Cells no pattern reaches and the unused rows hold 0.
//
// Null.bin (84 numbers, order x = 1, 3, 5, 7; z = 1..8-x; y = 1..8-x):
//   For every one of the 256 holdings of a suit the gap analysis of the logic
//   gives its cell (x, y, z). For each holding and each of the 2^k ways to
//   split the k missing cards between the two defenders, a complete search of
//   the suit's play decides whether the defenders can force the declarer to
//   take a trick in it (defenders may lead from either hand; each seat must
//   follow suit; the declarer plays his best). The danger of a cell is the
//   mean share of caught splits over its holdings, and its rating is
//   3 up to 15 %, 2 up to 35 %, 1 up to 55 %, 0 up to 85 %, else -1. The
//   search is the defenders' best case (they see every card and always have
//   the lead they want), so these bounds are looser than the shares suggest.
//   A cell that no holding reaches is impossible: -2.
//
// Druecken.bin (64 records "Blatt,Wert" in pattern order 1..64):
//   For a suit with pattern P, laying away card c gains the change of the
//   side-suit rating of row 2 (before rounding) plus 0.3 for each card point
//   of c, which then counts for the declarer. The record names the card of
//   the greatest gain (1 for a small card) and twice that gain, rounded and
//   kept in -5..99, so that the table always chooses some suit. Pattern 64
//   cannot arise and holds "1,-9".
#include "tools/vorlogik_regeln.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "logic/blattwertung.h"
#include "logic/druecken.h"

namespace {

struct HALTUNG {
  bool as, zehn, koenig, dame;
  int klein;
  int laenge;
};

HALTUNG Zerlegen(int muster) {
  HALTUNG h{(muster & 32) != 0, (muster & 16) != 0, (muster & 8) != 0, (muster & 4) != 0, muster & 3, 0};
  h.laenge = h.as + h.zehn + h.koenig + h.dame + h.klein;
  return h;
}

short Runden(double wert) { return static_cast<short>(std::lround(wert)); }

// ---- Blattwertung.bin ----

double Trumpf_Wert(const HALTUNG& h) {
  return (3.0 * h.as + 2.5 * h.zehn + 2.0 * h.koenig + 1.5 * h.dame + 1.5 * h.klein + 2.5 * (h.laenge - 4)) / 3.0;
}

double Seiten_Stiche(const HALTUNG& h) {
  double stiche = h.as ? 1.0 : 0.0;
  if (h.zehn) stiche += h.as ? 1.0 : h.laenge >= 2 ? 0.4 : 0.0;
  if (h.koenig) stiche += (h.as && h.zehn) ? 1.0 : (h.as || h.zehn) ? 0.5 : h.laenge >= 3 ? 0.2 : 0.0;
  return stiche;
}

double Seiten_Wert(const HALTUNG& h) {
  if (h.laenge == 0) return 2.0;
  const double stiche = Seiten_Stiche(h);
  const double verlierer = std::max(0.0, std::min(h.laenge, 3) - stiche);
  double wert = 3.5 * stiche - 2.0 * verlierer;
  if (h.laenge == 1 && !h.as) wert += 0.5;
  if (h.zehn && h.laenge == 1) wert -= 1.0;
  return wert;
}

double Farbspiel_Buben(int j) {
  return 1.3 * ((j >> 3) & 1) + 1.1 * ((j >> 2) & 1) + 0.9 * ((j >> 1) & 1) + 0.7 * (j & 1) - 1.6;
}

int Lauf_von_oben(const HALTUNG& h) {
  if (!h.as) return 0;
  if (!h.zehn) return 1;
  if (!h.koenig) return 2;
  return h.dame ? 4 : 3;
}

double Grand_Wert(const HALTUNG& h, POSITION position) {
  if (h.laenge == 0) return 1.0;
  const int lauf = Lauf_von_oben(h);
  double stiche = lauf;
  if (lauf < 2 && h.zehn) stiche += h.laenge >= 2 ? 0.3 : 0.0;
  if (lauf < 3 && h.koenig) stiche += (h.as || h.zehn) && h.laenge >= 2 ? 0.4 : 0.0;
  if (lauf >= 3 && h.laenge > 4) stiche += 0.8 * (h.laenge - 4);
  const double verlierer = std::max(0.0, std::min(h.laenge, 3) - std::min(stiche, 3.0));
  double wert = 3.0 * stiche - 2.5 * verlierer;
  if (!h.as && h.laenge > 3) wert -= 0.5 * (h.laenge - 3);
  if (position == Vorhand && lauf >= 2) wert += 0.5 * lauf;
  if (position == Hinterhand && h.koenig && !h.as && h.laenge == 2) wert += 0.5;
  return wert;
}

double Grand_Buben(int j, POSITION position) {
  const double punkte = 2.0 * ((j >> 3) & 1) + 1.8 * ((j >> 2) & 1) + 1.5 * ((j >> 1) & 1) + 1.3 * (j & 1);
  double wert = punkte * 12.0 / 6.6 - 6.0;
  const int anzahl = ((j >> 3) & 1) + ((j >> 2) & 1) + ((j >> 1) & 1) + (j & 1);
  if (anzahl >= 2 && position == Vorhand) wert += 0.5;
  if (anzahl >= 2 && position == Hinterhand) wert -= 0.5;
  return wert;
}

// Index i = schwarz pattern - 48 = 8 Koenig + 4 Dame - small cards.
short Schwarz_Risiko(int i, bool grand, POSITION position) {
  if (i > 12) return 0;
  const int koenig = i >= 5 ? 1 : 0;
  const int dame = (i >= 1 && i <= 4) || i >= 9 ? 1 : 0;
  const int klein = (koenig * 8 + dame * 4) - i;
  const int laenge = 2 + koenig + dame + klein;
  const int lauf = koenig ? 3 + dame : 2;
  const int draussen = 7 - laenge;
  if (laenge == lauf || draussen <= lauf) return 0;
  if ((draussen + 1) / 2 <= lauf) return (!grand && position == Vorhand) ? 1 : 2;
  return 3;
}

void Zelle(unsigned char* data, int zeile, int spalte, short wert) {
  data[zeile * Blattwertung_Spalten + spalte] = static_cast<unsigned char>(std::clamp<short>(wert, -100, 100) + 100);
}

void Blattwertung_Erzeugen(unsigned char* data) {
  std::fill(data, data + Blattwertung_Groesse, static_cast<unsigned char>(100));
  static constexpr POSITION positionen[3] = {Vorhand, Mittelhand, Hinterhand};
  static constexpr int grandzeile[3] = {4, 6, 7};
  for (int p = 0; p < 64; ++p) {
    const HALTUNG h = Zerlegen(p);
    Zelle(data, 1, p, Runden(Trumpf_Wert(h)));
    Zelle(data, 2, p, Runden(Seiten_Wert(h)));
    for (int k = 0; k < 3; ++k) Zelle(data, grandzeile[k], p, Runden(Grand_Wert(h, positionen[k])));
  }
  for (int j = 0; j < 16; ++j) {
    Zelle(data, 3, j, Runden(Farbspiel_Buben(j)));
    for (POSITION pos : positionen) Zelle(data, 5, j + Positionsblock(pos), Runden(Grand_Buben(j, pos)));
  }
  for (POSITION pos : positionen) {
    for (int i = 0; i < 16; ++i) {
      Zelle(data, 9, i + Positionsblock(pos), Schwarz_Risiko(i, false, pos));
      Zelle(data, 10, i + Positionsblock(pos), Schwarz_Risiko(i, true, pos));
    }
  }
}

// ---- Null.bin ----

// Cards of one suit as bits, bit r-1 for the null position r.
class NULL_SUCHE {
 public:
  bool Gefangen(unsigned d, unsigned a, unsigned b) {
    if (d == 0 || (a == 0 && b == 0)) return false;
    const std::uint32_t schluessel = d | (a << 8) | (b << 16);
    const auto it = gemerkt_.find(schluessel);
    if (it != gemerkt_.end()) return it->second;
    const bool ergebnis = A_spielt_aus(d, a, b) || B_spielt_aus(d, a, b);
    gemerkt_[schluessel] = ergebnis;
    return ergebnis;
  }

 private:
  static int Hoehe(unsigned karte) { return karte == 0 ? 0 : std::countr_zero(karte) + 1; }

  // Sets of choices: the cards of a hand, or "no card" for a void hand.
  template <typename F>
  static bool Irgendeine(unsigned hand, F f) {
    if (hand == 0) return f(0u);
    for (unsigned rest = hand; rest != 0; rest &= rest - 1)
      if (f(rest & (~rest + 1))) return true;
    return false;
  }

  // Order A, B, declarer: the declarer answers knowing both cards.
  bool A_spielt_aus(unsigned d, unsigned a, unsigned b) {
    if (a == 0) return false;
    return Irgendeine(a, [&](unsigned x) {
      return Irgendeine(b, [&](unsigned y) { return Erzwungen(d, a & ~x, b & ~y, std::max(Hoehe(x), Hoehe(y))); });
    });
  }

  bool Erzwungen(unsigned d, unsigned a, unsigned b, int hoechste) {
    for (unsigned rest = d; rest != 0; rest &= rest - 1) {
      const unsigned z = rest & (~rest + 1);
      if (Hoehe(z) < hoechste && !Gefangen(d & ~z, a, b)) return false;
    }
    return true;
  }

  // Order B, declarer, A: A answers knowing the declarer's card.
  bool B_spielt_aus(unsigned d, unsigned a, unsigned b) {
    if (b == 0) return false;
    return Irgendeine(b, [&](unsigned x) {
      for (unsigned rest = d; rest != 0; rest &= rest - 1) {
        const unsigned z = rest & (~rest + 1);
        const bool gefangen = Irgendeine(a, [&](unsigned y) {
          return Hoehe(z) > std::max(Hoehe(x), Hoehe(y)) || Gefangen(d & ~z, a & ~y, b & ~x);
        });
        if (!gefangen) return false;
      }
      return true;
    });
  }

  std::unordered_map<std::uint32_t, bool> gemerkt_;
};

double Gefahr(NULL_SUCHE* suche, unsigned gehalten) {
  const unsigned fehlend = ~gehalten & 0xFFu;
  int gefangen = 0;
  int aufteilungen = 0;
  unsigned a = 0;
  do {
    ++aufteilungen;
    if (suche->Gefangen(gehalten, a, fehlend & ~a)) ++gefangen;
    a = (a - fehlend) & fehlend;
  } while (a != 0);
  return static_cast<double>(gefangen) / aufteilungen;
}

short Null_Wertung(double gefahr) {
  if (gefahr <= 0.15) return 3;
  if (gefahr <= 0.35) return 2;
  if (gefahr <= 0.55) return 1;
  if (gefahr <= 0.85) return 0;
  return -1;
}

void Null_Erzeugen(short zahlen[Null_Anzahl]) {
  double summe[8][8][8] = {};
  int anzahl[8][8][8] = {};
  NULL_SUCHE suche;
  for (unsigned gehalten = 0; gehalten < 256; ++gehalten) {
    const PKL_FARBE e = Nullspiel_Luecken_der_Farbe(gehalten);
    if (e.Luecke_Position == 0) continue;
    summe[e.Luecke_Position][e.Karten_Darueber][e.Luecke_Breite] += Gefahr(&suche, gehalten);
    ++anzahl[e.Luecke_Position][e.Karten_Darueber][e.Luecke_Breite];
  }
  int i = 0;
  for (int x = 1; x <= 7; x += 2)
    for (int z = 1; z <= 8 - x; ++z)
      for (int y = 1; y <= 8 - x; ++y)
        zahlen[i++] = anzahl[x][y][z] == 0 ? Null_Kleinster_Wert : Null_Wertung(summe[x][y][z] / anzahl[x][y][z]);
}

// ---- Druecken.bin ----

short Augen_von(int code) {
  static constexpr short augen[9] = {0, 0, 0, 0, 2, 3, 4, 10, 11};
  return augen[code];
}

HALTUNG Ohne(HALTUNG h, int code) {
  if (code == As) h.as = false;
  if (code == Zehn) h.zehn = false;
  if (code == Koenig) h.koenig = false;
  if (code == Dame) h.dame = false;
  if (code == Sieben) --h.klein;
  --h.laenge;
  return h;
}

bool Gehalten(const HALTUNG& h, int code) {
  switch (code) {
    case As: return h.as;
    case Zehn: return h.zehn;
    case Koenig: return h.koenig;
    case Dame: return h.dame;
    default: return h.klein > 0;
  }
}

void Druecken_Erzeugen(short blatt[65], short wert[65]) {
  static constexpr int kandidaten[] = {As, Zehn, Koenig, Dame, Sieben};
  for (int p = 1; p < 64; ++p) {
    const HALTUNG h = Zerlegen(p);
    double bester = -1000.0;
    for (int code : kandidaten) {
      if (!Gehalten(h, code)) continue;
      const HALTUNG rest = Ohne(h, code);
      const double gewinn = Seiten_Wert(rest) - Seiten_Wert(h) + 0.3 * Augen_von(code);
      if (gewinn > bester) {
        bester = gewinn;
        blatt[p] = static_cast<short>(code);
      }
    }
    wert[p] = std::clamp<short>(Runden(2.0 * bester), -5, Druecken_Groesster_Wert);
  }
  blatt[64] = Sieben;
  wert[64] = Druecken_Kleinster_Wert;
}

// ---- writing ----

bool Schreiben(const std::string& name, const std::string& inhalt) {
  std::FILE* datei = std::fopen(name.c_str(), "wb");
  if (datei == nullptr) return false;
  const bool geschrieben = std::fwrite(inhalt.data(), 1, inhalt.size(), datei) == inhalt.size();
  return std::fclose(datei) == 0 && geschrieben;
}

std::string Zahlen_Text(const short* zahlen, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += std::to_string(zahlen[i]) + "\r";
  return text;
}

}  // namespace

int Vorlogik_Dateien_Schreiben(const char* verzeichnis) {
  const std::string pfad = std::string(verzeichnis) + "/";

  unsigned char data[Blattwertung_Groesse];
  Blattwertung_Erzeugen(data);
  const std::string blattwertung(reinterpret_cast<const char*>(data), sizeof data);

  short null_zahlen[Null_Anzahl];
  Null_Erzeugen(null_zahlen);

  short blatt[65] = {};
  short wert[65] = {};
  Druecken_Erzeugen(blatt, wert);
  std::string druecken;
  for (int p = 1; p <= Druecken_Muster; ++p) druecken += std::to_string(blatt[p]) + "," + std::to_string(wert[p]) + "\r";

  return Schreiben(pfad + "Blattwertung.bin", blattwertung) &&
         Schreiben(pfad + "Null.bin", Zahlen_Text(null_zahlen, Null_Anzahl)) &&
         Schreiben(pfad + "Druecken.bin", druecken);
}
