// Speed of the computer seats: one card decision, one hand evaluation, and
// whole games of welo-sim play on one core. Run by hand, not by ctest:
//   build/tests/bench/welo_bench_ablauf [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "flow/compi_player.h"
#include "logic/ausspielen.h"
#include "model/spielkarten.h"
#include "ovalis/zufall.h"
#include "tools/welo-sim/play.h"

namespace {

bool Daten_Geladen() {
  static int geladen = -1;
  if (geladen < 0) {
    std::string fehler;
    geladen = Play_Daten_Laden(WELO_DATEN, "Standard", &fehler);
    if (!geladen) std::fprintf(stderr, "%s\n", fehler.c_str());
  }
  return geladen == 1;
}

// A dealt game of Herz, declarer Vorhand, after the first card of the trick.
struct LAGE {
  SPIELKARTEN karten;
  SPIELSTRUCT spiel = {};
  FARBFREI ff;
  LAGE() {
    Random_Seed(11);
    karten.Mischen();
    for (int s = 0; s < 10; ++s) karten.Karte_geben();
    karten.Welo_geben();
    spiel.Trumpf = SPIELART::Herz;
    spiel.Reizwert = 20;
    ff.Spielstart(SPIELART::Herz);
    karten.Karte_Ausspielen(Vorhand, Vorhand, 1);
  }
};

void Kartenwahl(benchmark::State& state) {
  if (!Daten_Geladen()) return state.SkipWithError("Daten fehlen");
  LAGE l;
  for (auto _ : state) {
    ZUGWERTUNG zw;
    Ausspielen_Zugwertung_Erstellen(&l.spiel, &l.karten, Mittelhand, Vorhand, Vorhand, &zw, &l.ff, 0);
    benchmark::DoNotOptimize(Ausspielen_Wahl(&l.spiel, &l.karten, Mittelhand, Vorhand, Vorhand, &l.ff));
  }
}
BENCHMARK(Kartenwahl);

void Handbewertung(benchmark::State& state) {
  if (!Daten_Geladen()) return state.SkipWithError("Daten fehlen");
  LAGE l;
  const EINBLATT* hand = l.karten.Bei_Spieler(Hinterhand);
  for (auto _ : state) {
    VORSCHLAGSTRUCT v;
    short wertungen[8] = {};
    Vorschlag_Berechnen(Hinterhand, hand, &v, wertungen);
    benchmark::DoNotOptimize(v.Reizwert);
  }
}
BENCHMARK(Handbewertung);

// Games per second: items per second of whole games through the loop.
void Spiele(benchmark::State& state) {
  if (!Daten_Geladen()) return state.SkipWithError("Daten fehlen");
  PLAY_OPTIONEN optionen;
  optionen.Spiele = state.range(0);
  long spiele = 0;
  for (auto _ : state) {
    PLAY_ZAEHLUNG z;
    Spiele_Spielen(optionen, &z, nullptr);
    spiele += z.Spiele;
  }
  state.SetItemsProcessed(spiele);
}
BENCHMARK(Spiele)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
