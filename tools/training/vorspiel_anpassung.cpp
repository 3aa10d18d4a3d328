/*
 * Turns example hands into weighted sums of rating cells and shifts the cells until the sums come
 * close to the teacher's targets. Blattwertung_Laden comes first: it fills the table, marks the
 * fixed cells and hands over the raw bytes. Vorspiel_Anpassen then alternates two steps:
 * Alle_Merkmale freezes whatever depends on thresholds at the current table, and Durchgang solves
 * the remaining linear problem in sweeps. The flat arrays number a cell as zeile * 64 + spalte,
 * which is also its byte offset in roh.
 */
#include "tools/training/vorspiel_anpassung.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdlib.h>

#include "logic/blattwertung.h"
#include "model/einblatt.h"
#include "ovalis/pfad.h"

namespace {

constexpr double Unendlich = 1e9;
constexpr int Zeilen_Genutzt = 8;  // rows 1..7 are fitted

// An example as a sum of weighted cells plus a part that the pass takes as
// fixed: the fixed cells, the trump-length term and the grand's suit marks.
struct MERKMALE {
  short Anzahl = 0;
  short Zelle[6] = {};
  double Faktor[6] = {};
  double Versatz = 0;
  VORSPIEL_ZIEL Ziel{0, 0};
};

EINBLATT Hand_Von(const VORSPIEL_BEISPIEL& b) {
  EINBLATT hand;
  for (std::uint8_t k : b.Karte) hand.Put(static_cast<KARTE>(k));
  return hand;
}

void Zelle_Dazu(MERKMALE* m, const BLATTWERTUNG_TABELLE& t, short zeile, short spalte, double faktor) {
  // A fixed cell enters with its present value, so it still counts in the prediction but no sweep
  // can move it.
  if (t.Fest[zeile][spalte]) {
    m->Versatz += faktor * t.Wert[zeile][spalte];
    return;
  }
  const short zelle = static_cast<short>(zeile * 64 + spalte);
  // Suits with the same pattern read the same cell, so their weights are added. Two side suits
  // give weight 2 and a curvature of 2 * 2 = 4 in Durchgang; two separate slots would give 1 + 1 =
  // 2 and too long a step.
  for (short i = 0; i < m->Anzahl; ++i)
    if (m->Zelle[i] == zelle) {
      m->Faktor[i] += faktor;
      return;
    }
  m->Zelle[m->Anzahl] = zelle;
  m->Faktor[m->Anzahl++] = faktor;
}

MERKMALE Farbspiel_Merkmale(const EINBLATT& hand, int trumpf, const BLATTWERTUNG_TABELLE& t) {
  MERKMALE m;
  double b = 0;
  for (short f = Kreuz; f <= Karo; ++f) {
    const short p = Farb_Muster(&hand, static_cast<FARBE>(f));
    const short zeile = f == trumpf ? 1 : 2;
    const double faktor = f == trumpf ? 3 : 1;
    Zelle_Dazu(&m, t, zeile, p, faktor);
    b += faktor * t.Wert[zeile][p];
  }
  Zelle_Dazu(&m, t, 3, Buben_Muster(&hand), 5);
  short n = 0;
  for (short i = 1; i <= hand.Karten(); ++i)
    if (Ist_Trumpfkarte(hand.Get(i), static_cast<SPIELART::TRUMPF>(trumpf))) ++n;
  // Below 10 suit points a short trump suit costs points; from 10 on only length above five
  // counts. Four trumps give -1 at b = 8 but 0 at b = 12, seven give +2 in both cases. This jump
  // is not linear in the cells, so b comes from t and the term stays frozen for a pass.
  m.Versatz += b < 10 ? n - 5 : std::max(0, n - 5);
  return m;
}

MERKMALE Grand_Merkmale(const EINBLATT& hand, POSITION pos, const BLATTWERTUNG_TABELLE& t) {
  MERKMALE m;
  const short zeile = pos == Vorhand ? 4 : pos == Mittelhand ? 6 : 7;
  const short buben = static_cast<short>(Buben_Muster(&hand) + Positionsblock(pos));
  Zelle_Dazu(&m, t, 5, buben, 3);
  const double grand_buben = 3 * t.Wert[5][buben];
  bool schwach = false, stark = false;
  for (short f = Kreuz; f <= Karo; ++f) {
    const short p = Farb_Muster(&hand, static_cast<FARBE>(f));
    Zelle_Dazu(&m, t, zeile, p, 1);
    double v = t.Wert[zeile][p];
    // The first weak suit is free and each further one costs 5, so three of them subtract 10.
    if (v <= -4) {
      if (schwach) m.Versatz -= 5, v -= 5;
      schwach = true;
    }
    // A void counts as strong only while the jacks rate at least 0. Suits at 6, 4 and 1 add 5
    // once, for the second strong one.
    if (v >= 4 || (p == 0 && grand_buben >= 0)) {
      if (stark) m.Versatz += 5;
      stark = true;
    }
  }
  return m;
}

MERKMALE Merkmale(const VORSPIEL_BEISPIEL& b, int trumpf, const BLATTWERTUNG_TABELLE& t) {
  const EINBLATT hand = Hand_Von(b);
  return trumpf <= 4 ? Farbspiel_Merkmale(hand, trumpf, t) : Grand_Merkmale(hand, static_cast<POSITION>(b.Position), t);
}

double Vorhersage(const MERKMALE& m, const double x[]) {
  double v = m.Versatz;
  for (short i = 0; i < m.Anzahl; ++i) v += m.Faktor[i] * x[m.Zelle[i]];
  return v;
}

// Signed distance to the range, 0 inside it: a value of 20 against a range from 30 upwards gives
// -10.
double Abstand(double wert, const VORSPIEL_ZIEL& z) { return wert - std::clamp(wert, z.Unten, z.Oben); }

double Fehler(const std::vector<MERKMALE>& m, const double x[]) {
  double summe = 0;
  for (const MERKMALE& e : m) {
    const double r = Abstand(Vorhersage(e, x), e.Ziel);
    summe += r * r;
  }
  return m.empty() ? 0 : std::sqrt(summe / static_cast<double>(m.size()));
}

std::vector<MERKMALE> Alle_Merkmale(const std::vector<VORSPIEL_BEISPIEL>& beispiele, const VORSPIEL_ANPASSUNG& a,
                                    const BLATTWERTUNG_TABELLE& t) {
  std::vector<MERKMALE> m;
  m.reserve(beispiele.size() * 5);
  for (const VORSPIEL_BEISPIEL& b : beispiele)
    for (int trumpf = 1; trumpf <= 5; ++trumpf) {
      m.push_back(Merkmale(b, trumpf, t));
      m.back().Ziel = Vorspiel_Ziel(b, trumpf, a);
    }
  return m;
}

// One pass of coordinate descent: each cell takes the Newton step of its
// examples (those on a bound only while they are beyond it) and its pull.
void Durchgang(const std::vector<MERKMALE>& m, const VORSPIEL_ANPASSUNG& a, const double alt[], double x[]) {
  constexpr int N = 20 * 64;
  std::vector<std::vector<std::pair<int, double>>> leser(N);
  for (std::size_t i = 0; i < m.size(); ++i)
    for (short k = 0; k < m[i].Anzahl; ++k) leser[m[i].Zelle[k]].push_back({static_cast<int>(i), m[i].Faktor[k]});
  std::vector<double> wert(m.size());
  for (std::size_t i = 0; i < m.size(); ++i) wert[i] = Vorhersage(m[i], x);
  for (int runde = 0; runde < a.Runden; ++runde)
    for (int c = 0; c < N; ++c) {
      if (leser[c].empty()) continue;
      // g and h are half the first and second derivatives of the squared distances plus the pull.
      // With Bindung 4, a cell at its old value and one example of weight 3 lying 2 too high, g is
      // 6 and h is 13, so the cell moves by about -0.46. A positive Bindung keeps h above 0 even
      // when no example counts.
      double g = a.Bindung * (x[c] - alt[c]), h = a.Bindung;
      for (const auto& [i, f] : leser[c]) {
        const double r = Abstand(wert[i], m[i].Ziel);
        // An example inside an open range must not stiffen the cell. A point target that is met
        // exactly still adds its f * f, because moving away from it would cost.
        if (r == 0 && m[i].Ziel.Unten != m[i].Ziel.Oben) continue;
        g += f * r;
        h += f * f;
      }
      const double neu = std::clamp(x[c] - g / h, -100.0, 100.0);
      // Uses the clamped value and the old x[c], so it has to precede the assignment below;
      // otherwise wert would no longer match x for the next cells.
      for (const auto& [i, f] : leser[c]) wert[i] += f * (neu - x[c]);
      x[c] = neu;
    }
}

void Werte_Setzen(BLATTWERTUNG_TABELLE* t, const double x[]) {
  for (int z = 1; z < Zeilen_Genutzt; ++z)
    for (int s = 0; s < 64; ++s)
      if (!t->Fest[z][s]) t->Wert[z][s] = x[z * 64 + s];
}

int Laden(const std::string& daten, BLATTWERTUNG_TABELLE* t) {
  SYSPATH pfad;
  if (daten.size() + 2 > sizeof pfad.Verzeichnis) return 0;
  std::snprintf(pfad.Verzeichnis, sizeof pfad.Verzeichnis, "%s/", daten.c_str());
  if (!Vorlogik_Init(&pfad)) return 0;
  for (short z = 0; z < 20; ++z)
    for (short s = 0; s < 64; ++s) t->Wert[z][s] = Logitab_Wert(z, s);
  return 1;
}

}  // namespace

double Vorspiel_Erwartung(double p, double wert) { return p * (wert + 50) - (1 - p) * (2 * wert + 130); }

VORSPIEL_ZIEL Vorspiel_Ziel(const VORSPIEL_BEISPIEL& b, int trumpf, const VORSPIEL_ANPASSUNG& a) {
  // Each game has two neighbouring entries, hand game first: trumpf 1 uses 0 and 1, grand 8 and 9.
  const int hand = 2 * (trumpf - 1), aufgenommen = hand + 1;
  const double e_hand = Vorspiel_Erwartung(Vorspiel_Anteil(b, hand), b.Spielwert[hand]);
  const double e = Vorspiel_Erwartung(Vorspiel_Anteil(b, aufgenommen), b.Spielwert[aufgenommen]);
  if (e_hand > e && e_hand > a.Schwelle) return VORSPIEL_ZIEL{a.Hand_Wert, Unendlich};
  // With the default settings 23.6 points become (23.6 + 30) / 4 = 13.4. Below -90 points the
  // target turns into an open range, and from 78 points on it stays at 27.
  const double wert = (e - a.Schwelle) / a.Massstab;
  if (wert < a.Boden) return VORSPIEL_ZIEL{-Unendlich, a.Boden};
  const double ziel = std::min(wert, a.Decke);
  return VORSPIEL_ZIEL{ziel, ziel};
}

int Blattwertung_Laden(const std::string& daten, BLATTWERTUNG_TABELLE* t, std::vector<unsigned char>* roh) {
  const std::filesystem::path vorlogik = std::filesystem::path(daten) / "Ressourcen" / "Vorlogik";
  std::ifstream datei(vorlogik / "Blattwertung.bin", std::ios::binary);
  roh->assign(std::istreambuf_iterator<char>(datei), {});
  if (roh->size() != static_cast<std::size_t>(Blattwertung_Groesse)) return 0;
  // A table of -100 everywhere shows the cells the loader sets.
  std::error_code fehler;
  std::string muster = (std::filesystem::temp_directory_path() / "welo_probe_XXXXXX").string();
  if (mkdtemp(muster.data()) == nullptr) return 0;
  const std::filesystem::path probe = muster;
  const std::filesystem::path probe_vorlogik = probe / "Ressourcen" / "Vorlogik";
  std::filesystem::create_directories(probe_vorlogik, fehler);
  for (const char* name : {"Null.bin", "Druecken.bin"})
    std::filesystem::copy_file(vorlogik / name, probe_vorlogik / name, std::filesystem::copy_options::overwrite_existing,
                               fehler);
  // The stream is a temporary that closes at the end of this statement, so the bytes are in the
  // file before Laden reads it.
  std::ofstream(probe_vorlogik / "Blattwertung.bin", std::ios::binary)
      << std::string(static_cast<std::size_t>(Blattwertung_Groesse), '\0');
  BLATTWERTUNG_TABELLE leer;
  const int ok = Laden(probe.string(), &leer);
  // Removed before the result is tested, so that a failed load leaves the directory behind no more
  // than a good one.
  std::filesystem::remove_all(probe, fehler);
  if (!ok) return 0;
  for (int z = 0; z < 20; ++z)
    for (int s = 0; s < 64; ++s) t->Fest[z][s] = leer.Wert[z][s] != -100;
  // The real directory is loaded last because Logitab_Wert reads state shared by both loads, which
  // should end up with the real ratings.
  return Laden(daten, t);
}

double Vorspiel_Vergleichswert(const VORSPIEL_BEISPIEL& b, int trumpf, const BLATTWERTUNG_TABELLE& t) {
  double x[20 * 64];
  for (int z = 0; z < 20; ++z)
    for (int s = 0; s < 64; ++s) x[z * 64 + s] = t.Wert[z][s];
  return Vorhersage(Merkmale(b, trumpf, t), x);
}

VORSPIEL_ERGEBNIS Vorspiel_Anpassen(const std::vector<VORSPIEL_BEISPIEL>& beispiele, const VORSPIEL_ANPASSUNG& a,
                                    BLATTWERTUNG_TABELLE* t, std::vector<unsigned char>* roh) {
  VORSPIEL_ERGEBNIS e;
  // alt keeps the loaded values through all passes, so the pull leads back to the starting table
  // and not to the previous pass.
  double alt[20 * 64], x[20 * 64];
  for (int z = 0; z < 20; ++z)
    for (int s = 0; s < 64; ++s) alt[z * 64 + s] = x[z * 64 + s] = t->Wert[z][s];
  std::vector<MERKMALE> m = Alle_Merkmale(beispiele, a, *t);
  e.Beispiele = static_cast<long>(m.size());
  e.Fehler_Vorher = Fehler(m, x);
  for (int d = 0; d < a.Durchgaenge; ++d) {
    Durchgang(m, a, alt, x);
    // Rounding comes before the features are rebuilt, so that limits such as b < 10 are judged on
    // the whole numbers the file will hold.
    for (double& w : x) w = std::round(w);
    Werte_Setzen(t, x);
    m = Alle_Merkmale(beispiele, a, *t);
  }
  e.Fehler_Nachher = Fehler(m, x);
  bool gelesen[20 * 64] = {};
  for (const MERKMALE& k : m)
    for (short i = 0; i < k.Anzahl; ++i) gelesen[k.Zelle[i]] = true;
  for (int c = 0; c < 20 * 64; ++c)
    if (gelesen[c]) {
      // A byte holds the rating plus 100, so -12 becomes 88. Fixed cells never enter Zelle and
      // keep their bytes, as do unread cells; roh must already have its full size.
      ++e.Zellen;
      (*roh)[c] = static_cast<unsigned char>(std::lround(x[c]) + 100);
    }
  return e;
}
