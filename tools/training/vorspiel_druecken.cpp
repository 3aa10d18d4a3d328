/*
 * Builds examples for the discard table from seeded deals, stores them in a compact byte format
 * and condenses them into one card and one value per suit pattern. Druecken_Sammeln asks
 * Druecken_Spiele for the games of each seat's hand and has Paare_Loesen rate the possible
 * discards. Druecken_Anpassen works on such examples, whether fresh or read back from a file. The
 * random generator is shared state: Geben seeds it for each deal and Paare_Loesen goes on drawing
 * from it, so the order of the calls decides the samples.
 */
#include "tools/training/vorspiel_druecken.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "logic/blattwertung.h"
#include "logic/doppeldummy.h"
#include "model/einblatt.h"
#include "ovalis/zufall.h"
#include "tools/training/dateien.h"

namespace {

const char Kennung[4] = {'W', 'D', 'R', '1'};

void Geben(std::uint32_t seed, KARTE karten[32]) {
  Random_Seed(seed);
  int n = 0;
  for (int k = 11; k <= 48; ++k)
    if (Ist_Karte(k)) karten[n++] = static_cast<KARTE>(k);
  for (int i = 31; i > 0; --i) std::swap(karten[i], karten[Random_Get(static_cast<short>(i + 1))]);
}

// The pairs of cards the table can lay away, solved on the same deals.
void Paare_Loesen(DOPPELDUMMY& loeser, POSITION ich, const KARTE zwoelf[12], SPIELART::TRUMPF trumpf,
                  const KARTE andere[20], short stichproben, DRUECKEN_BEISPIEL* b) {
  std::vector<long> summe;
  // Pairs with a trump are left out: seven trumps leave five cards and so 10 pairs. With fewer
  // than two other cards Paare stays empty.
  for (int i = 0; i < 12; ++i)
    for (int j = i + 1; j < 12; ++j)
      if (!Ist_Trumpfkarte(zwoelf[i], trumpf) && !Ist_Trumpfkarte(zwoelf[j], trumpf)) {
        DRUECKEN_PAAR p;
        p.A = static_cast<std::uint8_t>(i);
        p.B = static_cast<std::uint8_t>(j);
        b->Paare.push_back(p);
        summe.push_back(0);
      }
  KARTE rest[20];
  std::copy(andere, andere + 20, rest);
  for (short n = 0; n < stichproben; ++n) {
    // Shuffled once per sample, outside the loop over the pairs, so that their results differ by
    // the cards laid away and not by the luck of the deal.
    for (int i = 19; i > 0; --i) std::swap(rest[i], rest[Random_Get(static_cast<short>(i + 1))]);
    for (std::size_t k = 0; k < b->Paare.size(); ++k) {
      DD_STELLUNG d;
      d.Trumpf = trumpf;
      d.Alleinspieler = ich;
      d.Ausspieler = Vorhand;
      for (int i = 0; i < 12; ++i)
        if (i != b->Paare[k].A && i != b->Paare[k].B) d.Blatt[ich].Add(zwoelf[i]);
      for (int i = 0; i < 20; ++i) d.Blatt[Sitz_Nach(ich, 1 + i / 10)].Add(rest[i]);
      // The points laid away count for the declarer from the start, so the 61 asked for below
      // includes them.
      d.Augen[Alleinspieler] = static_cast<short>(Augen(zwoelf[b->Paare[k].A]) + Augen(zwoelf[b->Paare[k].B]));
      summe[k] += loeser.Erreicht_Augen(d, 61) == 1 ? 100 : 0;
    }
  }
  // summe holds 100 for each deal won, so the quotient is a percentage: 5 of 8 deals give 62.5,
  // stored as 63. stichproben must be at least 1.
  for (std::size_t k = 0; k < b->Paare.size(); ++k)
    b->Paare[k].Wert = static_cast<std::uint8_t>(std::lround(static_cast<double>(summe[k]) / stichproben));
}

short Rang_Code(KARTE k) { return Blatt(k) <= Neun ? 1 : static_cast<short>(Blatt(k)); }

}  // namespace

short Druecken_Spiele(const ARRAY_OF_KARTE& zwoelf, SPIELART::TRUMPF spiele[2]) {
  short buben = 0, laenge[5] = {};
  for (short i = 1; i <= zwoelf.Karten(); ++i) {
    const KARTE k = zwoelf.Get(i);
    if (Blatt(k) == Bube) ++buben;
    else ++laenge[Farbe(k)];
  }
  short n = 0, beste = Kreuz;
  // The strict comparison keeps the earlier suit on a tie: four cards each in Kreuz and Herz with
  // two jacks give Kreuz with six trumps.
  for (short f = Pik; f <= Karo; ++f)
    if (laenge[f] > laenge[beste]) beste = f;
  if (laenge[beste] + buben >= 6) spiele[n++] = static_cast<SPIELART::TRUMPF>(beste);
  if (buben >= 3) spiele[n++] = SPIELART::Grand;
  return n;
}

int Druecken_Sammeln(std::uint32_t seed, long spiele, short stichproben, std::vector<DRUECKEN_BEISPIEL>* ziel) {
  DOPPELDUMMY loeser;
  for (long s = 0; s < spiele; ++s) {
    KARTE karten[32];
    Geben(static_cast<std::uint32_t>(seed + s), karten);
    for (int sitz = 0; sitz < 3; ++sitz) {
      KARTE zwoelf[12], andere[20];
      ARRAY_OF_KARTE liste;
      int n = 0;
      for (int i = 0; i < 10; ++i) zwoelf[i] = karten[10 * sitz + i];
      // Cards 30 and 31 are the widow, which every seat gets in turn as if it had taken up.
      zwoelf[10] = karten[30];
      zwoelf[11] = karten[31];
      for (int i = 0; i < 30; ++i)
        if (i / 10 != sitz) andere[n++] = karten[i];
      for (KARTE k : zwoelf) liste.Add(k);
      SPIELART::TRUMPF art[2];
      const short anzahl = Druecken_Spiele(liste, art);
      for (short g = 0; g < anzahl; ++g) {
        DRUECKEN_BEISPIEL b;
        b.Position = static_cast<std::uint8_t>(Sitz_Nach(Vorhand, sitz));
        b.Trumpf = static_cast<std::uint8_t>(art[g]);
        for (int i = 0; i < 12; ++i) b.Karte[i] = static_cast<std::uint8_t>(zwoelf[i]);
        Paare_Loesen(loeser, static_cast<POSITION>(b.Position), zwoelf, art[g], andere, stichproben, &b);
        ziel->push_back(b);
      }
    }
  }
  return 1;
}

int Druecken_Beispiele_Schreiben(const std::string& datei, const std::vector<DRUECKEN_BEISPIEL>& beispiele) {
  // After the four marker bytes a record takes 15 bytes plus 3 per pair, so ten pairs make 45. The
  // pair count fits its byte, since twelve cards form at most 66 pairs.
  std::vector<unsigned char> bytes(Kennung, Kennung + 4);
  for (const DRUECKEN_BEISPIEL& b : beispiele) {
    bytes.push_back(b.Position);
    bytes.push_back(b.Trumpf);
    bytes.insert(bytes.end(), b.Karte, b.Karte + 12);
    bytes.push_back(static_cast<unsigned char>(b.Paare.size()));
    for (const DRUECKEN_PAAR& p : b.Paare) {
      bytes.push_back(p.A);
      bytes.push_back(p.B);
      bytes.push_back(p.Wert);
    }
  }
  return Datei_Ersetzen(datei, bytes);
}

int Druecken_Beispiele_Lesen(const std::string& datei, std::vector<DRUECKEN_BEISPIEL>* beispiele) {
  std::vector<unsigned char> bytes;
  if (!Datei_Lesen(datei, &bytes, -1)) return 0;
  if (bytes.size() < 4 || !std::equal(Kennung, Kennung + 4, bytes.begin())) return 0;
  std::size_t i = 4;
  while (i < bytes.size()) {
    if (i + 15 > bytes.size()) return 0;
    DRUECKEN_BEISPIEL b;
    b.Position = bytes[i];
    b.Trumpf = bytes[i + 1];
    std::copy(&bytes[i + 2], &bytes[i + 14], b.Karte);
    const std::size_t paare = bytes[i + 14];
    i += 15;
    // The length is checked here for all pairs at once, so the loop over them can read without
    // further tests.
    if (b.Position > Mittelhand || b.Trumpf < 1 || b.Trumpf > 5 || i + 3 * paare > bytes.size()) return 0;
    bool gesehen[49] = {};
    for (std::uint8_t k : b.Karte) {
      // Ist_Karte has to be asked first, because gesehen only covers codes up to 48.
      if (!Ist_Karte(k) || gesehen[k]) return 0;
      gesehen[k] = true;
    }
    for (std::size_t p = 0; p < paare; ++p, i += 3) {
      const DRUECKEN_PAAR paar{bytes[i], bytes[i + 1], bytes[i + 2]};
      // A < B <= 11 lets Druecken_Anpassen use both as indexes into its twelve-element array.
      if (paar.A >= paar.B || paar.B > 11) return 0;
      b.Paare.push_back(paar);
    }
    // Records are appended as they pass, so after a return of 0 the list may already hold the
    // earlier ones.
    beispiele->push_back(b);
  }
  return 1;
}

int Druecken_Anpassen(const std::vector<DRUECKEN_BEISPIEL>& beispiele, const DRUECKEN_ANPASSUNG& a,
                      const DRUECKEN_TABELLE& alt, DRUECKEN_TABELLE* neu) {
  // Per pattern and rank code: the summed loss of laying that card away
  // first, against the hand's best pair, and how often the pattern occurred.
  double verlust[65][9] = {};
  long anzahl[65] = {};
  for (const DRUECKEN_BEISPIEL& b : beispiele) {
    if (b.Paare.empty()) continue;
    double einzeln[12];
    std::fill(einzeln, einzeln + 12, -1.0);
    double beste = 0;
    // Each card is rated by the best pair it belongs to. Trumps occur in no pair and keep -1,
    // which excludes them below.
    for (const DRUECKEN_PAAR& p : b.Paare) {
      einzeln[p.A] = std::max(einzeln[p.A], static_cast<double>(p.Wert));
      einzeln[p.B] = std::max(einzeln[p.B], static_cast<double>(p.Wert));
      beste = std::max(beste, static_cast<double>(p.Wert));
    }
    EINBLATT hand;
    for (std::uint8_t k : b.Karte) hand.Put(static_cast<KARTE>(k));
    for (short f = Kreuz; f <= Karo; ++f) {
      double summe[9] = {};
      int zahl[9] = {};
      for (int i = 0; i < 12; ++i) {
        const KARTE k = static_cast<KARTE>(b.Karte[i]);
        if (Farbe(k) != f || einzeln[i] < 0) continue;
        summe[Rang_Code(k)] += einzeln[i];
        ++zahl[Rang_Code(k)];
      }
      if (std::count(zahl, zahl + 9, 0) == 9) continue;
      const short muster = Farb_Muster(&hand, static_cast<FARBE>(f));
      ++anzahl[muster];
      // Small cards share code 1 and are averaged: at 60 and 70 with a best pair of 80 the loss is
      // 80 - 65 = 15.
      for (int r = 1; r <= 8; ++r)
        if (zahl[r] > 0) verlust[muster][r] += beste - summe[r] / zahl[r];
    }
  }
  *neu = alt;
  int gelehrt = 0;
  for (int p = 1; p < Druecken_Muster; ++p) {
    // Rarer patterns keep the record copied from alt. A Mindestens of at least 1 also keeps the
    // divisor below from being 0.
    if (anzahl[p] < a.Mindestens) continue;
    int beste = 0;
    // Only ranks the pattern contains may win: bits 0 and 1 count the small cards, and code r from
    // 5 on has bit r - 3. Sums can be compared directly because each hand with this pattern holds
    // the same ranks. On a tie the lower code stays.
    for (int r = 1; r <= 8; ++r)
      if ((r == 1 && (p & 3)) || (r >= 5 && (p & (1 << (r - 3)))))
        if (beste == 0 || verlust[p][r] < verlust[p][beste]) beste = r;
    if (beste == 0) continue;
    const double mittel = verlust[p][beste] / static_cast<double>(anzahl[p]);
    neu->Druecken_Blatt[p] = static_cast<short>(beste);
    // With Massstab 2 a mean loss of 12 gives 99 - 24 = 75; from a loss of 52 on the value stays
    // at -5.
    neu->Druecken_Wert[p] = static_cast<short>(std::clamp<long>(std::lround(99 - a.Massstab * mittel), -5, 99));
    ++gelehrt;
  }
  return gelehrt;
}

std::string Druecken_Text(const DRUECKEN_TABELLE& t) {
  std::string text;
  // A record is known only by its place in the text, so untaught patterns have to be written too.
  for (int p = 1; p <= Druecken_Muster; ++p)
    text += std::to_string(t.Druecken_Blatt[p]) + "," + std::to_string(t.Druecken_Wert[p]) + "\r";
  return text;
}
