/*
 * Fits a picture into a view at a whole or a smooth scale, maps a view position back to a picture
 * pixel, and picks a window's starting size.
 */
#include "ovalis/skalierung.h"

#include <algorithm>
#include <cmath>

namespace {
// Sizes computed from logical pixels times a scale carry float noise.
constexpr double GENAU = 1e-9;
}  // namespace

SKALIERUNG Skalierung_Berechnen(int ansicht_b, int ansicht_h, int bild_b, int bild_h, int toleranz) {
  SKALIERUNG k{0, 0, 0, 0, 0};
  if (ansicht_b <= 0 || ansicht_h <= 0 || bild_b <= 0 || bild_h <= 0) return k;
  const int ganz = std::min(ansicht_b / bild_b, ansicht_h / bild_h);
  // The tighter side decides: a 320x200 picture in 641x400 leaves min(1, 0) = 0 and gets factor 2,
  // while 700x450 leaves 50 and, with toleranz 1, is scaled smoothly to 700x438.
  const int rest = std::min(ansicht_b - ganz * bild_b, ansicht_h - ganz * bild_h);
  if (ganz >= 1 && rest <= toleranz) {
    k.Faktor = ganz;
    k.B = ganz * bild_b;
    k.H = ganz * bild_h;
  } else {
    const double s = std::min(static_cast<double>(ansicht_b) / bild_b, static_cast<double>(ansicht_h) / bild_h);
    k.B = std::clamp(static_cast<int>(std::lround(bild_b * s)), 1, ansicht_b);
    k.H = std::clamp(static_cast<int>(std::lround(bild_h * s)), 1, ansicht_h);
  }
  k.X = (ansicht_b - k.B) / 2;
  k.Y = (ansicht_h - k.H) / 2;
  return k;
}

int Skalierung_Bildpunkt(double position, int anfang, int laenge, int bild) {
  if (laenge <= 0) return 0;
  // floor, unlike a plain cast, puts a position just left of the picture at -1 instead of pixel 0.
  return static_cast<int>(std::floor((position - anfang) * bild / laenge + GENAU));
}

SKALIERUNG_VORGABE Skalierung_Vorgabe(int frei_b, int frei_h, int extra_b, int extra_h, double dpr, int bild_b,
                                      int bild_h) {
  if (dpr <= 0) dpr = 1;
  int faktor = 1;
  if (bild_b > 0 && bild_h > 0) {
    const int geraet_b = static_cast<int>(std::floor((frei_b - extra_b) * dpr + GENAU));
    const int geraet_h = static_cast<int>(std::floor((frei_h - extra_h) * dpr + GENAU));
    faktor = std::max(1, std::min(geraet_b / bild_b, geraet_h / bild_h));
  }
  const auto logisch = [dpr, faktor](int laenge) {
    // Rounded up so the factor still fits: 640 device pixels at dpr 1.5 need 427 logical ones, as
    // 426 give only 639.
    return static_cast<int>(std::ceil(faktor * laenge / dpr - GENAU));
  };
  return {faktor, logisch(bild_b), logisch(bild_h)};
}
