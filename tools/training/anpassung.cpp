/*
 * Moves the four cell blocks of a logic and lists of learning examples between disk and memory,
 * and fits the cells to the examples. A cell byte stores its value plus 100, and Block_Von picks
 * the block that an example's cell indices refer to, for the check on reading, the rating and the
 * fit alike. Beispiele_Lesen rejects indices outside their block, which is why Beispiel_Wertung
 * and Anpassen index without testing. Anpassen changes the logic in memory only; nothing reaches
 * the disk until Logik_Schreiben runs.
 */
#include "tools/training/anpassung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "tools/training/dateien.h"

namespace {

const char* const Endungen[4] = {".spl", "_VHT.spn", "_MHB.spn", "_MHT.spn"};
const long Groessen[4] = {Groesse_VH_BB, Groesse_VH_TR, Groesse_MH_BB, Groesse_MH_TR};
const char Kennung[4] = {'W', 'L', 'B', '1'};

// Packs block and index into one number that Anpassen splits again with / and %: block 2, index 37
// gives 40037. This is reversible only while every index stays below 20000.
long Zellen_Schluessel(int block, int index) { return static_cast<long>(block) * 20000 + index; }

}  // namespace

int Block_Von(TABELLTYP typ) {
  switch (typ) {
    case TAB_VHBB: case TAB_FILTER: return 0;
    case TAB_VHTR: case TAB_VHN: return 1;
    case TAB_MHBB: return 2;
    case TAB_MHTR: case TAB_MHN: return 3;
    default: return -1;
  }
}

int Logik_Lesen(const std::string& verzeichnis, const std::string& name, LOGIK_BLOECKE* logik) {
  const std::string basis = verzeichnis + "/" + name;
  // Endungen, Groessen and Block share the index b, so their order must match. A failure at a
  // later file leaves the earlier blocks already replaced.
  for (int b = 0; b < 4; ++b)
    if (!Datei_Lesen(basis + Endungen[b], &logik->Block[b], Groessen[b])) return 0;
  return Datei_Lesen(basis + "_NET.spn", &logik->Beispiele, -1) ? 1 : 0;
}

int Logik_Schreiben(const std::string& verzeichnis, const std::string& name, const LOGIK_BLOECKE& logik) {
  const std::string basis = verzeichnis + "/" + name;
  bool ok = true;
  // The write stands before "&& ok" so that the remaining files are still written after one has
  // failed.
  for (int b = 0; b < 4; ++b)
    ok = Datei_Schreiben(basis + Endungen[b], logik.Block[b].data(), logik.Block[b].size()) && ok;
  return Datei_Schreiben(basis + "_NET.spn", logik.Beispiele.data(), logik.Beispiele.size()) && ok ? 1 : 0;
}

int Beispiele_Schreiben(const std::string& datei, const std::vector<LERNBEISPIEL>& beispiele) {
  std::vector<unsigned char> bytes(Kennung, Kennung + 4);
  for (const LERNBEISPIEL& b : beispiele) {
    bytes.push_back(b.Typ);
    bytes.push_back(b.Anzahl);
    // Going through the unsigned type gives negative targets a defined byte split, low byte first:
    // -2 becomes 0xFFFE and is stored as FE FF.
    const auto ziel = static_cast<std::uint16_t>(b.Ziel);
    bytes.push_back(static_cast<unsigned char>(ziel & 0xFF));
    bytes.push_back(static_cast<unsigned char>(ziel >> 8));
    for (int i = 0; i < b.Anzahl; ++i) {
      bytes.push_back(static_cast<unsigned char>(b.Zelle[i] & 0xFF));
      bytes.push_back(static_cast<unsigned char>(b.Zelle[i] >> 8));
    }
  }
  return Datei_Ersetzen(datei, bytes);
}

int Beispiele_Lesen(const std::string& datei, std::vector<LERNBEISPIEL>* beispiele) {
  std::vector<unsigned char> bytes;
  if (!Datei_Lesen(datei, &bytes, -1) || bytes.size() < 4 || !std::equal(Kennung, Kennung + 4, bytes.begin()))
    return 0;
  std::size_t i = 4;
  while (i < bytes.size()) {
    if (i + 4 > bytes.size()) return 0;
    LERNBEISPIEL b;
    b.Typ = bytes[i];
    b.Anzahl = bytes[i + 1];
    b.Ziel = static_cast<std::int16_t>(bytes[i + 2] | (bytes[i + 3] << 8));
    i += 4;
    const int block = Block_Von(static_cast<TABELLTYP>(b.Typ));
    // These tests must precede the loop: block indexes Groessen, Zelle has room for ten entries,
    // and the cell bytes must lie within the file.
    if (block < 0 || b.Anzahl > 10 || i + 2u * b.Anzahl > bytes.size()) return 0;
    for (int k = 0; k < b.Anzahl; ++k, i += 2) {
      b.Zelle[k] = static_cast<std::uint16_t>(bytes[i] | (bytes[i + 1] << 8));
      if (b.Zelle[k] >= Groessen[block]) return 0;
    }
    // Appended one by one, so when a later record is bad the call returns 0 with the earlier
    // examples already in the list.
    beispiele->push_back(b);
  }
  return 1;
}

int Beispiel_Wertung(const LERNBEISPIEL& b, const LOGIK_BLOECKE& logik) {
  const int block = Block_Von(static_cast<TABELLTYP>(b.Typ));
  int summe = 0;
  // Bytes 130 and 95 stand for 30 and -5 and add 25 to the sum.
  for (int i = 0; i < b.Anzahl; ++i) summe += logik.Block[block][b.Zelle[i]] - 100;
  return summe;
}

// Coordinate descent: each cell in turn takes the value that minimises the
// squared residuals of its examples plus its pull to the old value.
ANPASSUNG_ERGEBNIS Anpassen(const std::vector<LERNBEISPIEL>& beispiele, const ANPASSUNG& a, LOGIK_BLOECKE* logik) {
  ANPASSUNG_ERGEBNIS e;
  e.Beispiele = static_cast<long>(beispiele.size());
  // Cells get consecutive numbers in the order they first appear. zellen_beispiele and
  // beispiel_zellen then link cells and examples in both directions, so that a sweep visits only
  // the examples a cell touches.
  std::unordered_map<long, int> nummer;
  std::vector<long> schluessel;
  std::vector<std::vector<int>> zellen_beispiele;
  std::vector<std::vector<int>> beispiel_zellen(beispiele.size());
  for (std::size_t i = 0; i < beispiele.size(); ++i) {
    const LERNBEISPIEL& b = beispiele[i];
    const int block = Block_Von(static_cast<TABELLTYP>(b.Typ));
    for (int k = 0; k < b.Anzahl; ++k) {
      const long s = Zellen_Schluessel(block, b.Zelle[k]);
      auto [it, neu] = nummer.emplace(s, static_cast<int>(schluessel.size()));
      if (neu) {
        schluessel.push_back(s);
        zellen_beispiele.emplace_back();
      }
      zellen_beispiele[it->second].push_back(static_cast<int>(i));
      beispiel_zellen[i].push_back(it->second);
    }
  }
  e.Zellen = static_cast<long>(schluessel.size());
  // Without examples fehler would divide by zero; both errors stay 0.
  if (beispiele.empty()) return e;
  std::vector<double> alt(schluessel.size()), wert(schluessel.size());
  for (std::size_t c = 0; c < schluessel.size(); ++c)
    alt[c] = wert[c] = logik->Block[schluessel[c] / 20000][schluessel[c] % 20000] - 100.0;
  std::vector<double> rest(beispiele.size());
  auto fehler = [&] {
    double q = 0;
    for (double r : rest) q += r * r;
    return std::sqrt(q / static_cast<double>(rest.size()));
  };
  // From here on rest[i] is the target minus the current sum of the example's cells; the sweeps
  // keep it so without summing again.
  for (std::size_t i = 0; i < beispiele.size(); ++i) {
    double summe = 0;
    for (int c : beispiel_zellen[i]) summe += wert[c];
    rest[i] = beispiele[i].Ziel - summe;
  }
  e.Fehler_Vorher = fehler();
  for (int runde = 0; runde < a.Runden; ++runde)
    for (std::size_t c = 0; c < schluessel.size(); ++c) {
      // rest[i] + wert[c] is what example i would want from this cell alone. The new value is the
      // mean of these wishes and the old value, the latter weighted by Bindung. With Bindung 4,
      // alt and wert 10 and residuals 6 and 12: (40 + 16 + 22) / 6 = 13.
      double zaehler = a.Bindung * alt[c];
      for (int i : zellen_beispiele[c]) zaehler += rest[i] + wert[c];
      const double neu = std::clamp(zaehler / (a.Bindung + static_cast<double>(zellen_beispiele[c].size())), -100.0, 100.0);
      // Must run before wert[c] is overwritten, since the residuals move by the difference between
      // new and old value.
      for (int i : zellen_beispiele[c]) rest[i] -= neu - wert[c];
      wert[c] = neu;
    }
  for (std::size_t c = 0; c < schluessel.size(); ++c) {
    const long v = std::lround(wert[c]);
    logik->Block[schluessel[c] / 20000][schluessel[c] % 20000] = static_cast<unsigned char>(v + 100);
  }
  // The sweeps left residuals of unrounded values; they are taken afresh from the stored bytes, so
  // that Fehler_Nachher describes the table as it will be used.
  for (std::size_t i = 0; i < beispiele.size(); ++i) rest[i] = beispiele[i].Ziel - Beispiel_Wertung(beispiele[i], *logik);
  e.Fehler_Nachher = fehler();
  return e;
}
