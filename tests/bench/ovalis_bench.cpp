// Speed of the picture path: decoding a PCX file, making its bitmap, and
// drawing it into an update (headless).
#include "ovalis/anwendung.h"
#include "ovalis/bitmap.h"
#include "ovalis/fenster.h"
#include "ovalis/text.h"
#include "tools/pcx_schreiber.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Encodes one synthetic picture in memory, so neither benchmark depends on a picture file. The
// first times each decode together with the release of its result; the second decodes once
// beforehand and times making, drawing and deleting the bitmap in an open window.
std::vector<unsigned char> Tischbild() {
  PCX_BAU bau;
  bau.Breite = 640;
  bau.Hoehe = 400;
  bau.Palette256.assign(768, 90);
  std::vector<unsigned char> zeilen;
  for (int y = 0; y < 400; ++y) {
    // Colours stay within 0 to 39, in runs of up to seven equal pixels; the last pixel gets (91 +
    // 79) % 40 = 10.
    for (int x = 0; x < 640; ++x) zeilen.push_back(static_cast<unsigned char>((x / 7 + y / 5) % 40));
  }
  return PCX_Schreiben(bau, zeilen);
}

void Pcx_Dekodieren(benchmark::State& state) {
  const auto datei = Tischbild();
  for (auto _ : state) {
    PCX_ERGEBNIS e;
    NXG_IMAGE bild = PCX_Decode(datei.data(), datei.size(), 1, &e);
    benchmark::DoNotOptimize(bild);
    Mem_Free(bild);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 640 * 400);
}
BENCHMARK(Pcx_Dekodieren);

void Bitmap_Machen_Und_Zeichnen(benchmark::State& state) {
  // The final 0 keeps a platform already set in the environment; Qt reads the variable at
  // start-up, so this precedes Win_Ovalis_Init.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Win_Ovalis_Init();
  RECTANGLE g = {100, 100, 640, 400};
  const short w = Fenster_Init(FS_TITEL, &g, nullptr, nullptr, nullptr);
  Fenster_Auf(w);
  const auto datei = Tischbild();
  PCX_ERGEBNIS e;
  NXG_IMAGE bild = PCX_Decode(datei.data(), datei.size(), state.range(0), &e);
  for (auto _ : state) {
    const short nr = Init_Bitmap(bild);
    Fenster_Update(w, BEG_UPDATE_BUF);
    Put_Bitmap(nr, BIT_COPY, 0, 0);
    Fenster_Update(w, END_UPDATE_BUF);
    Delete_Bitmap(nr);
  }
  Mem_Free(bild);
  Ovalis_Exit();
}
BENCHMARK(Bitmap_Machen_Und_Zeichnen)->Arg(1)->Arg(0);

}  // namespace

BENCHMARK_MAIN();
