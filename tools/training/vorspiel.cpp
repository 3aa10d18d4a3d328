/*
 * Deals seeded hands, has STICHPROBEN_SPIEL rate the candidate games of each seat, and stores the
 * counts as fixed-size records. Vorspiel_Schreiben and Vorspiel_Lesen must agree on field order
 * and on Satz, and reading also passes each record through Ist_Gueltig. Vorspiel_Anteil turns the
 * stored counts into a win share.
 */
#include "tools/training/vorspiel.h"

#include <algorithm>
#include <cstdio>

#include "ovalis/zufall.h"
#include "tools/training/dateien.h"

namespace {

const char Kennung[4] = {'W', 'V', 'S', '1'};
// Position, ten cards, sample count and three arrays of one byte per candidate; with twelve
// candidates that is 48 bytes.
constexpr std::size_t Satz = 1 + 10 + 1 + 3 * Spiel_Kandidaten;

bool Ist_Gueltig(const VORSPIEL_BEISPIEL& b) {
  if (b.Position > Mittelhand || b.Stichproben < 1) return false;
  bool gesehen[49] = {};
  for (std::uint8_t k : b.Karte) {
    // Ist_Karte is asked first, so that only an accepted card code indexes gesehen; a card that
    // occurs twice makes the record invalid.
    if (!Ist_Karte(k) || gesehen[k]) return false;
    gesehen[k] = true;
  }
  for (int c = 0; c < Spiel_Kandidaten; ++c)
    if (b.Geloest[c] > b.Stichproben || b.Gewonnen[c] > b.Geloest[c]) return false;
  return true;
}

// The 32 cards in a seeded order: seats Vorhand, Mittelhand, Hinterhand get
// ten each, the last two are the widow.
void Geben(std::uint32_t seed, KARTE karten[32]) {
  // Seeding for each deal makes it depend on its own seed alone, not on the deals before it.
  Random_Seed(seed);
  int n = 0;
  for (int k = 11; k <= 48; ++k)
    if (Ist_Karte(k)) karten[n++] = static_cast<KARTE>(k);
  // Shuffles from the top down: each position is settled by its swap and later steps work only
  // below it.
  for (int i = 31; i > 0; --i) {
    const int j = Random_Get(static_cast<short>(i + 1));
    std::swap(karten[i], karten[j]);
  }
}

}  // namespace

int Vorspiel_Sammeln(std::uint32_t seed, long spiele, short stichproben, std::vector<VORSPIEL_BEISPIEL>* ziel) {
  STICHPROBEN_SPIEL lehrer;
  for (long s = 0; s < spiele; ++s) {
    KARTE karten[32];
    // Seed 100 with 3 games uses 100, 101 and 102, so a further batch should start at 103 to avoid
    // repeated deals.
    Geben(static_cast<std::uint32_t>(seed + s), karten);
    for (int sitz = 0; sitz < 3; ++sitz) {
      SPIEL_SICHT sicht;
      sicht.Ich = Sitz_Nach(Vorhand, sitz);
      VORSPIEL_BEISPIEL b;
      b.Position = static_cast<std::uint8_t>(sicht.Ich);
      // Stored in one byte, so stichproben must not exceed 255.
      b.Stichproben = static_cast<std::uint8_t>(stichproben);
      for (int i = 0; i < 10; ++i) {
        // Seat 2 gets cards 20 to 29; cards 30 and 31 enter no view.
        sicht.Blatt.Add(karten[10 * sitz + i]);
        b.Karte[i] = static_cast<std::uint8_t>(karten[10 * sitz + i]);
      }
      SPIEL_SCHAETZUNG e[Spiel_Kandidaten];
      // On refusal the hands rated so far remain in ziel.
      if (lehrer.Spiele_Schaetzen(sicht, stichproben, e) != Spiel_Kandidaten) return 0;
      for (int c = 0; c < Spiel_Kandidaten; ++c) {
        b.Gewonnen[c] = static_cast<std::uint8_t>(e[c].Gewonnen);
        b.Geloest[c] = static_cast<std::uint8_t>(e[c].Stichproben);
        b.Spielwert[c] = static_cast<std::uint8_t>(std::clamp<short>(e[c].Spielwert, 0, 255));
      }
      ziel->push_back(b);
    }
  }
  return 1;
}

double Vorspiel_Anteil(const VORSPIEL_BEISPIEL& b, int kandidat) {
  if (b.Stichproben < 1) return 0;
  // With 8 deals asked for, 4 solved and 1 won, the share is (1 + 0.5 * 4) / 8 = 0.375.
  const double offen = b.Stichproben - b.Geloest[kandidat];
  return (b.Gewonnen[kandidat] + 0.5 * offen) / b.Stichproben;
}

int Vorspiel_Schreiben(const std::string& datei, const std::vector<VORSPIEL_BEISPIEL>& beispiele) {
  std::vector<unsigned char> bytes(Kennung, Kennung + 4);
  for (const VORSPIEL_BEISPIEL& b : beispiele) {
    bytes.push_back(b.Position);
    bytes.insert(bytes.end(), b.Karte, b.Karte + 10);
    bytes.push_back(b.Stichproben);
    bytes.insert(bytes.end(), b.Gewonnen, b.Gewonnen + Spiel_Kandidaten);
    bytes.insert(bytes.end(), b.Geloest, b.Geloest + Spiel_Kandidaten);
    bytes.insert(bytes.end(), b.Spielwert, b.Spielwert + Spiel_Kandidaten);
  }
  return Datei_Ersetzen(datei, bytes);
}

int Vorspiel_Lesen(const std::string& datei, std::vector<VORSPIEL_BEISPIEL>* beispiele) {
  std::vector<unsigned char> bytes;
  if (!Datei_Lesen(datei, &bytes, -1)) return 0;
  // The remainder test guarantees whole records, which lets the loop below advance p without
  // bounds checks. A file holding only the four identifying bytes is valid and adds nothing.
  if (bytes.size() < 4 || !std::equal(Kennung, Kennung + 4, bytes.begin()) || (bytes.size() - 4) % Satz != 0)
    return 0;
  for (std::size_t i = 4; i < bytes.size(); i += Satz) {
    VORSPIEL_BEISPIEL b;
    const unsigned char* p = &bytes[i];
    b.Position = *p++;
    std::copy(p, p + 10, b.Karte);
    p += 10;
    b.Stichproben = *p++;
    std::copy(p, p + Spiel_Kandidaten, b.Gewonnen);
    std::copy(p + Spiel_Kandidaten, p + 2 * Spiel_Kandidaten, b.Geloest);
    std::copy(p + 2 * Spiel_Kandidaten, p + 3 * Spiel_Kandidaten, b.Spielwert);
    // An invalid record ends the reading with 0, but the records before it are already in the
    // list.
    if (!Ist_Gueltig(b)) return 0;
    beispiele->push_back(b);
  }
  return 1;
}
