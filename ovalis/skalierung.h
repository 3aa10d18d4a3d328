// Scaling a window's picture to its window. The picture keeps its aspect
// ratio and sits centred in the window's view; at a whole factor every
// picture pixel becomes a sharp square of device pixels, any other size is
// scaled smoothly. Everything here counts device pixels, so that on a screen
// with two device pixels to a logical one a picture shown at logical size
// already has the whole factor 2. Pure arithmetic, shared by the drawing and
// the mouse, so that both agree on where a picture pixel lies.
#pragma once

struct SKALIERUNG {
  int X, Y;    // top left of the scaled picture in the view
  int B, H;    // its size
  int Faktor;  // the whole factor, 0 when scaled smoothly
};

// toleranz: the device pixels by which the view may exceed a whole multiple
// on its tighter side and still show that multiple (logical sizes rounded to
// the screen's scale do not meet the multiple exactly).
SKALIERUNG Skalierung_Berechnen(int ansicht_b, int ansicht_h, int bild_b, int bild_h, int toleranz);

// The picture pixel under a device position of the view along one axis,
// rounded down; outside the picture it lies below 0 or at bild and beyond.
int Skalierung_Bildpunkt(double position, int anfang, int laenge, int bild);

// The size a scaled window starts with: the largest whole factor at which the
// picture and the window's unscaled parts (frame, menu, bars: extra_b and
// extra_h) fit the screen's free area, at least 1. Areas in logical pixels,
// dpr the device pixels per logical pixel; the view size is in logical pixels.
struct SKALIERUNG_VORGABE {
  int Faktor;  // device pixels per picture pixel
  int Ansicht_B, Ansicht_H;
};
SKALIERUNG_VORGABE Skalierung_Vorgabe(int frei_b, int frei_h, int extra_b, int extra_h, double dpr, int bild_b,
                                      int bild_h);
