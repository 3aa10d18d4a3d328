/*
 * Estimates before the play which game a seat should declare, how high it may bid and which two
 * cards it should lay away. Each sample shuffles the unseen cards once and tries all candidates
 * still in the running on that same deal, so they are compared on equal terms. For each candidate
 * Stellung builds the position, Gewinnt asks the solver, and ERGEBNISSE keeps value and outcome.
 * Zusammenfassen turns these into win count, bid limit and expectation, from which Spiel_Waehlen
 * and Druecken_Waehlen pick the best. Regel_Druecken supplies the discards cheaply, without the
 * solver.
 */
#include "logic/stichproben_spiel.h"

#include <vector>

#include "model/einblatt.h"
#include "model/einstellungen.h"
#include "ovalis/assertion.h"
#include "ovalis/zufall.h"

namespace {

constexpr SPIELART::TRUMPF Spiele[6] = {SPIELART::Kreuz, SPIELART::Pik,   SPIELART::Herz,
                                        SPIELART::Karo,  SPIELART::Grand, SPIELART::Null};

// Rank of a card within its suit in null, 0 for the seven.
constexpr int Null_Rang[9] = {0, 0, 1, 2, 4, 5, 6, 3, 7};

// Fills gesehen with the cards; false unless there are `anzahl` distinct ones.
bool Karten_Pruefen(const ARRAY_OF_KARTE& karten, short anzahl, bool gesehen[49]) {
  // The count is checked first. gesehen must come in all false; Unbekannte later reads it to find
  // the remaining cards.
  if (karten.Karten() != anzahl) return false;
  for (short i = 1; i <= anzahl; ++i) {
    const KARTE k = karten.Get(i);
    if (!Ist_Karte(k) || gesehen[k]) return false;
    gesehen[k] = true;
  }
  return true;
}

// Leaves 22 cards for a hand of ten (two hands and the widow) and 20 after taking up.
int Unbekannte(const bool gesehen[49], KARTE karten[32]) {
  int n = 0;
  for (int k = 11; k <= 48; ++k)
    if (Ist_Karte(k) && !gesehen[k]) karten[n++] = static_cast<KARTE>(k);
  return n;
}

void Mischen(KARTE karten[], int n) {
  for (int i = n - 1; i > 0; --i) {
    const int j = Random_Get(static_cast<short>(i + 1));
    const KARTE t = karten[i];
    karten[i] = karten[j];
    karten[j] = t;
  }
}

// The game's value with the matadors of all twelve cards, the level won
// not counted: the value a bid can safely rely on.
short Spielwert(SPIELART::TRUMPF trumpf, int hand, const ARRAY_OF_KARTE& zehn, const WELO& welo) {
  // The ten cards go into blatt and the other two come in as welo, either the untouched widow or
  // the discard, so matadors laid away still count. In null spitzen stays 0.
  EINBLATT blatt;
  for (short i = 1; i <= zehn.Karten(); ++i) blatt.Put(zehn.Get(i));
  short spitzen = 0;
  if (trumpf == SPIELART::Grand) spitzen = blatt.SpitzenMitWelo_Buben(&welo);
  if (Ist_Farbspiel(trumpf)) spitzen = blatt.SpitzenMitWelo_Farbspiel(&welo, static_cast<FARBE>(trumpf));
  const SPIELART art(trumpf, hand ? SPIELART::Hand : SPIELART::Normal, SPIELART::Einfach);
  return art.Spielwert(spitzen);
}

bool Gewinnt(DOPPELDUMMY& loeser, const DD_STELLUNG& d) {
  if (d.Trumpf == SPIELART::Null) return loeser.Ohne_Stich(d) == 1;
  return loeser.Erreicht_Augen(d, 61) == 1;
}

// The deal of one sample for a declarer in `ich` holding `eigene` (after
// the discard), the others' cards in `andere` (ten each), and the card
// points laid away or left in the widow.
DD_STELLUNG Stellung(SPIELART::TRUMPF trumpf, POSITION ich, const ARRAY_OF_KARTE& eigene, const KARTE andere[20],
                     const WELO& weg) {
  DD_STELLUNG d;
  d.Trumpf = trumpf;
  d.Alleinspieler = ich;
  d.Ausspieler = Vorhand;
  d.Blatt[ich] = eigene;
  // Cards 0 to 9 go to the seat after the declarer, 10 to 19 to the one after that. Entries beyond
  // 19, where Spiele_Schaetzen keeps the widow, are not read.
  for (int i = 0; i < 20; ++i) d.Blatt[Sitz_Nach(ich, 1 + i / 10)].Add(andere[i]);
  d.Augen[Alleinspieler] = static_cast<short>(Augen(weg.Karte[0]) + Augen(weg.Karte[1]));
  return d;
}

ARRAY_OF_KARTE Ohne(const ARRAY_OF_KARTE& zwoelf, const WELO& weg) {
  ARRAY_OF_KARTE rest;
  for (short i = 1; i <= zwoelf.Karten(); ++i) {
    const KARTE k = zwoelf.Get(i);
    if (k != weg.Karte[0] && k != weg.Karte[1]) rest.Add(k);
  }
  return rest;
}

// What each dealt sample gave one candidate.
struct ERGEBNISSE {
  std::vector<short> wert;
  std::vector<char> gewonnen;
  int verloren = 0;

  // Lost in so many deals that it can no longer reach the threshold share.
  bool Aufgegeben(short stichproben) const {
    // With 20 deals and a threshold of 60 percent, 8 losses give 800 > 800 and the candidate
    // stays; the ninth ends it, as 11 wins would be only 55 percent.
    return verloren * 100 > (100 - Reiz_Schwelle_Prozent) * stichproben;
  }
  void Eintragen(short w, bool g) {
    wert.push_back(w);
    gewonnen.push_back(g ? 1 : 0);
    verloren += g ? 0 : 1;
  }
};

// Counts, the lowest value, the bid limit and the expectation of one candidate.
void Zusammenfassen(const ERGEBNISSE& e, SPIEL_SCHAETZUNG& s) {
  // Counts only the deals this candidate was tried on, which can be fewer than were asked for.
  const short n = static_cast<short>(e.wert.size());
  s.Stichproben = n;
  s.Gewonnen = 0;
  s.Spielwert = n > 0 ? e.wert[0] : 0;
  for (short i = 0; i < n; ++i) {
    s.Gewonnen = static_cast<short>(s.Gewonnen + e.gewonnen[i]);
    if (e.wert[i] < s.Spielwert) s.Spielwert = e.wert[i];
  }
  s.Reizgrenze = 0;
  // Tries each value that occurred as a bid and counts the deals won with at least that value.
  // Wins at 48, 48, 48 and 24 and a loss at 24 give 3 of 5 for 48, just 60 percent, so the limit
  // is 48. A candidate given up ends with 0, since its losses exceed 40 percent even of all deals.
  for (short i = 0; i < n; ++i) {
    int reicht = 0;
    for (short j = 0; j < n; ++j) reicht += e.gewonnen[j] && e.wert[j] >= e.wert[i] ? 1 : 0;
    if (reicht * 100 >= Reiz_Schwelle_Prozent * n && e.wert[i] > s.Reizgrenze) s.Reizgrenze = e.wert[i];
  }
  s.Erwartung = Erwartete_Punkte(s.Gewonnen, n, s.Spielwert, s.Hand);
}

// Rates laying away a and b, higher being better. A ten beside its kept ace scores 10 - 15 - 6 =
// -11, without the ace 10; an ace scores 11 - 25 = -14.
int Farb_Wert(const ARRAY_OF_KARTE& z, SPIELART::TRUMPF trumpf, KARTE a, KARTE b) {
  int wert = 0;
  for (KARTE k : {a, b}) {
    if (Ist_Trumpfkarte(k, trumpf)) {
      wert -= 100;
      continue;
    }
    wert += Augen(k);
    const KARTE as = Karte(Farbe(k), As);
    // The ace protects the other cards of its suit only if it is not itself in the pair.
    const bool as_bleibt = z.Contains(as) && as != a && as != b;
    if (Blatt(k) == As) wert -= 25;
    if (Blatt(k) == Zehn && as_bleibt) wert -= 15;
    // Below a kept ace the card is length of a suit that runs.
    if (Blatt(k) != As && as_bleibt) wert -= 6;
  }
  const int leer = Ist_Farbspiel(trumpf) ? 12 : 4;
  for (int f = Kreuz; f <= Karo; ++f) {
    if (f == trumpf) continue;
    int vorher = 0;
    int weg = 0;
    for (short i = 1; i <= z.Karten(); ++i) {
      const KARTE k = z.Get(i);
      if (Farbe(k) != f || Blatt(k) == Bube) continue;
      ++vorher;
      weg += k == a || k == b ? 1 : 0;
    }
    // Only a suit that was held and is now gone earns the bonus, so two singletons of different
    // suits earn it twice. Jacks were left out of the count.
    if (vorher > 0 && vorher == weg) wert += leer;
  }
  return wert;
}

// Rates a null discard by the danger left in the ten kept cards, higher being better.
int Null_Wert(const ARRAY_OF_KARTE& z, KARTE a, KARTE b) {
  int gefahr = 0;
  for (int f = Kreuz; f <= Karo; ++f) {
    int unter = 0;
    for (int rang = 0; rang < 8; ++rang)
      for (short i = 1; i <= z.Karten(); ++i) {
        const KARTE k = z.Get(i);
        if (k == a || k == b || Farbe(k) != f || Null_Rang[Blatt(k)] != rang) continue;
        // Ranks are visited upwards, so unter is the number of own cards below this one. An eight
        // and an ace kept alone in a suit add 1 and 7 - 2 = 5.
        if (rang > 2 * unter) gefahr += rang - 2 * unter;
        ++unter;
      }
  }
  // The two ranks add up to at most 14, less than one step of danger, so they only decide between
  // pairs of equal danger, in favour of the higher cards.
  return -16 * gefahr + Null_Rang[Blatt(a)] + Null_Rang[Blatt(b)];
}

}  // namespace

long Erwartete_Punkte(short gewonnen, short stichproben, short spielwert, int hand) {
  if (stichproben < 1) return 0;
  const long verlust = hand && Modell_Einstellungen().Neue_Spielregeln == 0 ? spielwert : 2L * spielwert;
  // Seven wins in ten at value 24 without hand give 7 * 74 - 3 * 178 = -16, and so -160 hundredths
  // per deal.
  const long summe = gewonnen * (spielwert + 50L) - (stichproben - gewonnen) * (verlust + 130L);
  return 100 * summe / stichproben;
}

short Regel_Druecken(const ARRAY_OF_KARTE& zwoelf, SPIELART::TRUMPF trumpf, WELO paare[], short max) {
  bool gesehen[49] = {};
  if (!Karten_Pruefen(zwoelf, 12, gesehen) || !Ist_Spielart(trumpf) ||
      trumpf == SPIELART::Grand_Ouvert || max < 1) {
    Assertion_Failed();
    return 0;
  }
  // Twelve cards form 66 pairs, so the list has room for any max.
  int werte[66];
  short n = 0;
  for (short i = 1; i <= 12; ++i)
    for (short j = static_cast<short>(i + 1); j <= 12; ++j) {
      const KARTE a = zwoelf.Get(i);
      const KARTE b = zwoelf.Get(j);
      const int w = trumpf == SPIELART::Null ? Null_Wert(zwoelf, a, b) : Farb_Wert(zwoelf, trumpf, a, b);
      // Insert behind every pair at least as good: earlier pairs win ties.
      short p = n < max ? n : max;
      if (p == max && w <= werte[max - 1]) continue;
      // When the list is full, p starts at max and the guard skips that write, dropping the worst
      // pair. With max 3, a 25 coming to 30, 20, 10 leaves 30, 25, 20.
      for (; p > 0 && werte[p - 1] < w; --p)
        if (p < max) {
          werte[p] = werte[p - 1];
          paare[p] = paare[p - 1];
        }
      werte[p] = w;
      paare[p].Karte[0] = a;
      paare[p].Karte[1] = b;
      if (n < max) ++n;
    }
  return n;
}

short STICHPROBEN_SPIEL::Spiele_Schaetzen(const SPIEL_SICHT& sicht, short stichproben,
                                          SPIEL_SCHAETZUNG schaetzung[Spiel_Kandidaten]) {
  bool gesehen[49] = {};
  if (sicht.Ich < Hinterhand || sicht.Ich > Mittelhand || stichproben < 1 || sicht.Reizwert < 0 ||
      !Karten_Pruefen(sicht.Blatt, 10, gesehen)) {
    Assertion_Failed();
    return -1;
  }
  KARTE unbekannt[32];
  const int anzahl = Unbekannte(gesehen, unbekannt);
  ERGEBNISSE ergebnisse[Spiel_Kandidaten];
  for (short n = 0; n < stichproben; ++n) {
    Mischen(unbekannt, anzahl);
    WELO welo;
    // After the shuffle the first twenty cards are the other hands and the last two the widow.
    welo.Karte[0] = unbekannt[20];
    welo.Karte[1] = unbekannt[21];
    ARRAY_OF_KARTE zwoelf = sicht.Blatt;
    zwoelf.Add(welo.Karte[0]);
    zwoelf.Add(welo.Karte[1]);
    for (int s = 0; s < 6; ++s)
      for (int hand = 1; hand >= 0; --hand) {
        // The hand game takes the even index and taking up the odd one after it; the loop that
        // fills schaetzung decodes c the same way.
        ERGEBNISSE& e = ergebnisse[2 * s + 1 - hand];
        if (e.Aufgegeben(stichproben)) continue;
        WELO weg = welo;
        if (!hand) Regel_Druecken(zwoelf, Spiele[s], &weg, 1);
        const ARRAY_OF_KARTE eigene = hand ? sicht.Blatt : Ohne(zwoelf, weg);
        const short wert = Spielwert(Spiele[s], hand, eigene, weg);
        // A game below the bid counts as lost without a search.
        const bool gewonnen = wert >= sicht.Reizwert &&
                              Gewinnt(loeser_, Stellung(Spiele[s], sicht.Ich, eigene, unbekannt, weg));
        e.Eintragen(wert, gewonnen);
      }
  }
  for (int c = 0; c < Spiel_Kandidaten; ++c) {
    schaetzung[c] = SPIEL_SCHAETZUNG();
    schaetzung[c].Trumpf = Spiele[c / 2];
    // Must be set before Zusammenfassen, which reads Hand to price a lost game.
    schaetzung[c].Hand = c % 2 == 0 ? 1 : 0;
    Zusammenfassen(ergebnisse[c], schaetzung[c]);
  }
  return Spiel_Kandidaten;
}

int STICHPROBEN_SPIEL::Spiel_Waehlen(const SPIEL_SICHT& sicht, short stichproben, SPIEL_SCHAETZUNG* wahl,
                                     short* reizgrenze) {
  SPIEL_SCHAETZUNG s[Spiel_Kandidaten];
  if (!wahl || !reizgrenze || Spiele_Schaetzen(sicht, stichproben, s) < 0) {
    // Spiele_Schaetzen reports its own failures, so only null pointers are reported here.
    if (!wahl || !reizgrenze) Assertion_Failed();
    return -1;
  }
  int beste = 0;
  short grenze = 0;
  for (int c = 0; c < Spiel_Kandidaten; ++c) {
    // On a tie the earlier candidate stays. The bid limit is gathered separately and may come from
    // another candidate than the one chosen.
    if (s[c].Erwartung > s[beste].Erwartung) beste = c;
    if (s[c].Reizgrenze > grenze) grenze = s[c].Reizgrenze;
  }
  *wahl = s[beste];
  *reizgrenze = grenze;
  return grenze > 0 ? 1 : 0;
}

int STICHPROBEN_SPIEL::Druecken_Waehlen(POSITION ich, const ARRAY_OF_KARTE& zwoelf, short reizwert,
                                        short stichproben, SPIEL_SCHAETZUNG* wahl, WELO* druecken) {
  bool gesehen[49] = {};
  if (!wahl || !druecken || ich < Hinterhand || ich > Mittelhand || stichproben < 1 || reizwert < 0 ||
      !Karten_Pruefen(zwoelf, 12, gesehen)) {
    Assertion_Failed();
    return -1;
  }
  constexpr int Anzahl = 6 * Druecken_Kandidaten;
  WELO paare[Anzahl];
  short wert[Anzahl] = {};
  ARRAY_OF_KARTE eigene[Anzahl];
  int kandidaten = 0;
  int spiel[Anzahl] = {};
  for (int s = 0; s < 6; ++s) {
    // The pairs of all game kinds are packed one behind the other; spiel, eigene and wert share
    // their index.
    const short n = Regel_Druecken(zwoelf, Spiele[s], &paare[kandidaten], Druecken_Kandidaten);
    for (short i = 0; i < n; ++i, ++kandidaten) {
      spiel[kandidaten] = s;
      eigene[kandidaten] = Ohne(zwoelf, paare[kandidaten]);
      // All twelve cards are known here, so the value is the same in every deal and is computed
      // once.
      wert[kandidaten] = Spielwert(Spiele[s], 0, eigene[kandidaten], paare[kandidaten]);
    }
  }
  KARTE unbekannt[32];
  const int anzahl = Unbekannte(gesehen, unbekannt);
  ERGEBNISSE ergebnisse[Anzahl];
  for (short n = 0; n < stichproben; ++n) {
    Mischen(unbekannt, anzahl);
    for (int c = 0; c < kandidaten; ++c) {
      if (ergebnisse[c].Aufgegeben(stichproben)) continue;
      const bool gewonnen =
          wert[c] >= reizwert &&
          Gewinnt(loeser_, Stellung(Spiele[spiel[c]], ich, eigene[c], unbekannt, paare[c]));
      ergebnisse[c].Eintragen(wert[c], gewonnen);
    }
  }
  int beste = 0;
  SPIEL_SCHAETZUNG s[Anzahl];
  for (int c = 0; c < kandidaten; ++c) {
    s[c].Trumpf = Spiele[spiel[c]];
    // Hand keeps its default 0, so a loss costs double.
    Zusammenfassen(ergebnisse[c], s[c]);
    if (s[c].Erwartung > s[beste].Erwartung) beste = c;
  }
  *wahl = s[beste];
  *druecken = paare[beste];
  return 1;
}
