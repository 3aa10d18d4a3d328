// Solver time per question from the first trick of a full deal, one core
// (processor time, also for the median and percentiles).
// The deals are seeded; the declarer is the seat best suited to the game
// (most trumps, in null the lowest cards), so the questions are the ones a
// game actually asks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "logic/doppeldummy.h"
#include "logic/stichproben.h"
#include "logic/stichproben_spiel.h"
#include "model/einblatt.h"
#include "model/stich.h"
#include "ovalis/zufall.h"

namespace {

constexpr int Anzahl_Geben = 300;

// Processor time of this process in ms: on a machine shared with builds the
// wall clock measures the others too.
double Cpu_Ms() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Median, 95th percentile and maximum of the times of one run: the mean
// alone hides the few hard deals.
void Verteilung_Melden(benchmark::State& state, std::vector<double> zeiten) {
  if (zeiten.empty()) return;
  std::sort(zeiten.begin(), zeiten.end());
  state.counters["median_ms"] = zeiten[zeiten.size() / 2];
  state.counters["p95_ms"] = zeiten[zeiten.size() * 95 / 100];
  state.counters["max_ms"] = zeiten.back();
}

enum FRAGE { Frage_61, Frage_90, Frage_Alle_Stiche, Frage_Ohne_Stich, Frage_Augen };

int Eignung(KARTE k, SPIELART::TRUMPF trumpf) {
  if (trumpf == SPIELART::Null) return 9 - (Blatt(k) == Zehn ? 3 : Blatt(k) > Zehn ? Blatt(k) - 1 : Blatt(k));
  if (Blatt(k) == Bube) return 20;
  if (static_cast<int>(Farbe(k)) == trumpf) return 10;
  return Blatt(k) >= Zehn ? 5 : 0;
}

std::vector<DD_STELLUNG> Geben(SPIELART::TRUMPF trumpf) {
  std::vector<DD_STELLUNG> stellungen;
  for (int n = 0; n < Anzahl_Geben; ++n) {
    Random_Seed(static_cast<std::uint32_t>(1000 + n));
    std::vector<KARTE> deck;
    for (int f = Kreuz; f <= Karo; ++f)
      for (int b = Sieben; b <= As; ++b) deck.push_back(Karte(static_cast<FARBE>(f), static_cast<BLATT>(b)));
    for (int i = 31; i > 0; --i) std::swap(deck[i], deck[Random_Get(static_cast<short>(i + 1))]);
    DD_STELLUNG s;
    s.Trumpf = trumpf;
    s.Ausspieler = Vorhand;
    int beste = -1;
    for (int p = 0; p < 3; ++p) {
      int eignung = 0;
      for (int i = 0; i < 10; ++i) {
        s.Blatt[p].Add(deck[10 * p + i]);
        eignung += Eignung(deck[10 * p + i], trumpf);
      }
      if (eignung > beste) {
        beste = eignung;
        s.Alleinspieler = static_cast<POSITION>(p);
      }
    }
    s.Augen[Alleinspieler] = static_cast<short>(Augen(deck[30]) + Augen(deck[31]));
    stellungen.push_back(s);
  }
  return stellungen;
}

int Fragen(DOPPELDUMMY& loeser, const DD_STELLUNG& s, FRAGE frage) {
  switch (frage) {
    case Frage_61: return loeser.Erreicht_Augen(s, 61);
    case Frage_90: return loeser.Erreicht_Augen(s, 90);
    case Frage_Alle_Stiche: return loeser.Alle_Stiche(s);
    case Frage_Ohne_Stich: return loeser.Ohne_Stich(s);
    case Frage_Augen: return loeser.Beste_Augen(s);
  }
  return -1;
}

void Loeser_Frage(benchmark::State& state) {
  const auto trumpf = static_cast<SPIELART::TRUMPF>(state.range(0));
  const auto frage = static_cast<FRAGE>(state.range(1));
  const std::vector<DD_STELLUNG> stellungen = Geben(trumpf);
  DOPPELDUMMY loeser;
  std::size_t i = 0;
  long ja = 0;
  std::vector<double> zeiten;
  long knoten = loeser.Knoten();
  for (auto _ : state) {
    const double start = Cpu_Ms();
    const int antwort = Fragen(loeser, stellungen[i], frage);
    zeiten.push_back(Cpu_Ms() - start);
    benchmark::DoNotOptimize(antwort);
    ja += antwort > 0 && frage != Frage_Augen ? 1 : 0;
    i = (i + 1) % stellungen.size();
  }
  Verteilung_Melden(state, zeiten);
  state.counters["knoten"] = benchmark::Counter(static_cast<double>(loeser.Knoten() - knoten), benchmark::Counter::kAvgIterations);
  if (frage != Frage_Augen) state.counters["ja_anteil"] = static_cast<double>(ja) / static_cast<double>(state.iterations());
}

void Argumente(benchmark::internal::Benchmark* b) {
  for (int trumpf : {1, 4, 5}) {
    b->Args({trumpf, Frage_61});
    b->Args({trumpf, Frage_90});
    b->Args({trumpf, Frage_Alle_Stiche});
    b->Args({trumpf, Frage_Augen});
  }
  b->Args({6, Frage_Alle_Stiche});
  b->Args({7, Frage_Ohne_Stich});
  b->ArgNames({"trumpf", "frage"});
  b->Unit(benchmark::kMillisecond);
  b->Iterations(Anzahl_Geben);
}

BENCHMARK(Loeser_Frage)->Apply(Argumente);

// The suit to follow as the void record counts it (1-4, 5 the jacks of a grand).
int Frei_Index(KARTE k, SPIELART::TRUMPF trumpf) {
  if (trumpf == SPIELART::Null) return Farbe(k);
  if (Blatt(k) == Bube || static_cast<int>(Farbe(k)) == trumpf) return trumpf <= SPIELART::Karo ? trumpf : 5;
  return Farbe(k);
}

// The deal after `stiche` tricks of random legal cards, as the seat to lead
// then sees it: its hand, the cards played, the voids shown and, as
// declarer, the widow it laid away.
STICHPROBEN_SICHT Sicht_Nach(const DD_STELLUNG& d, int stiche) {
  const SPIELART::TRUMPF trumpf = d.Trumpf;
  STICHPROBEN_SICHT sicht;
  sicht.Trumpf = trumpf;
  sicht.Typ = trumpf == SPIELART::Grand_Ouvert ? SPIELART::Offen_Hand : SPIELART::Normal;
  sicht.Alleinspieler = d.Alleinspieler;
  EINBLATT hand[3];
  bool gesehen[49] = {};
  for (int p = 0; p < 3; ++p)
    for (short k = 1; k <= d.Blatt[p].Karten(); ++k) {
      hand[p].Put(d.Blatt[p].Get(k));
      gesehen[d.Blatt[p].Get(k)] = true;
    }
  WELO welo;
  for (int k = 11, w = 0; k <= 48 && w < 2; ++k)
    if (Ist_Karte(k) && !gesehen[k]) welo.Karte[w++] = static_cast<KARTE>(k);
  int aus = Vorhand;
  for (int t = 0; t < stiche; ++t) {
    STICH stich;
    for (int s = 0; s < 3; ++s) {
      const int p = (aus + s) % 3;
      ARRAY_OF_KARTE liste;
      hand[p].Zugliste_Erstellen(static_cast<STICH::SPOSITION>(s), &stich, trumpf, &liste);
      const KARTE k = liste.Get(static_cast<short>(1 + Random_Get(liste.Karten())));
      if (s > 0 && Frei_Index(k, trumpf) != Frei_Index(stich.Zug(STICH::Anspiel), trumpf))
        sicht.Frei[p][Frei_Index(stich.Zug(STICH::Anspiel), trumpf)] = 1;
      hand[p].Remove(hand[p].Pos(k));
      stich.Add_Zug(k);
      sicht.Gespielt[sicht.Anzahl_Gespielt++] = k;
    }
    const KARTE sieger = stich.Stich(trumpf);
    for (int s = 0; s < 3; ++s)
      if (stich.Zug(static_cast<STICH::SPOSITION>(s)) == sieger) {
        const int seat = (aus + s) % 3;
        const int partei = seat == d.Alleinspieler ? Alleinspieler : Gegenspieler;
        sicht.Augen[partei] = static_cast<short>(sicht.Augen[partei] + stich.AugenImStich());
        ++sicht.Stiche[partei];
        aus = seat;
      }
  }
  sicht.Ich = static_cast<POSITION>(aus);
  sicht.Ausspieler = static_cast<POSITION>(aus);
  for (short k = 1; k <= hand[aus].Karten(); ++k) sicht.Blatt.Add(hand[aus].Get(k));
  if (aus == d.Alleinspieler) sicht.Welo = welo;
  return sicht;
}

// A sampling decision with 20 samples at the start of a trick.
void Stichproben_Entscheidung(benchmark::State& state) {
  const auto trumpf = static_cast<SPIELART::TRUMPF>(state.range(0));
  const std::vector<DD_STELLUNG> stellungen = Geben(trumpf);
  Random_Seed(5);
  std::vector<STICHPROBEN_SICHT> sichten;
  for (const DD_STELLUNG& d : stellungen) sichten.push_back(Sicht_Nach(d, static_cast<int>(state.range(1))));
  STICHPROBEN stichproben;
  std::size_t i = 0;
  std::vector<double> zeiten;
  for (auto _ : state) {
    KARTE karten[10];
    short werte[10];
    const double start = Cpu_Ms();
    benchmark::DoNotOptimize(stichproben.Karten_Bewerten(sichten[i], 20, karten, werte));
    zeiten.push_back(Cpu_Ms() - start);
    i = (i + 1) % sichten.size();
  }
  Verteilung_Melden(state, zeiten);
  state.counters["knoten"] = benchmark::Counter(static_cast<double>(stichproben.Knoten()), benchmark::Counter::kAvgIterations);
}

BENCHMARK(Stichproben_Entscheidung)
    ->ArgNames({"trumpf", "stiche"})
    ->ArgsProduct({{1, 5, 7}, {0, 3, 6}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

// The declarer's choice of game and bid limit with 20 samples, from the ten
// cards of the seat best suited to the game kind of the deal.
void Spiel_Entscheidung(benchmark::State& state) {
  const std::vector<DD_STELLUNG> stellungen = Geben(static_cast<SPIELART::TRUMPF>(state.range(0)));
  Random_Seed(7);
  STICHPROBEN_SPIEL spiel;
  std::size_t i = 0;
  std::vector<double> zeiten;
  long reizen = 0;
  for (auto _ : state) {
    SPIEL_SICHT sicht;
    sicht.Ich = stellungen[i].Alleinspieler;
    sicht.Blatt = stellungen[i].Blatt[sicht.Ich];
    SPIEL_SCHAETZUNG wahl;
    short grenze = 0;
    const double start = Cpu_Ms();
    reizen += spiel.Spiel_Waehlen(sicht, 20, &wahl, &grenze) == 1 ? 1 : 0;
    zeiten.push_back(Cpu_Ms() - start);
    i = (i + 1) % stellungen.size();
  }
  Verteilung_Melden(state, zeiten);
  state.counters["reizt_anteil"] = static_cast<double>(reizen) / static_cast<double>(state.iterations());
}

BENCHMARK(Spiel_Entscheidung)->ArgNames({"trumpf"})->Arg(1)->Arg(5)->Arg(7)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
