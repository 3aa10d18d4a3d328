// Test support for the layers above: injected input, fast waits and a look
// at what a window shows. The injected events enter the layer's own event
// queue and go through the same translation as the toolkit's.
#pragma once

#include <vector>

// Waits take no real time: every timer ticks as soon as the queue is idle.
void Ovalis_Schnelle_Waits(int an);

// While waits are fast, every Wait_Time and Wait_Delay asked for, in order,
// with its length, so that a test sees the pauses it did not sit through.
struct OVALIS_WARTEZEIT {
  int Mit_Ereignissen;  // 1 Wait_Time, 0 Wait_Delay
  unsigned short Millisekunden;
};
const std::vector<OVALIS_WARTEZEIT>& Ovalis_Wartezeiten();
void Ovalis_Wartezeiten_Leeren();

// Mouse: x and y in drawing-area coordinates; knoepfe as Mouse_Button.
void Ovalis_Sende_Maus_Druck(short fenster, short x, short y, short knoepfe);
void Ovalis_Sende_Maus_Doppel(short fenster, short x, short y, short knoepfe);
void Ovalis_Sende_Maus_Los(short fenster, short x, short y, short knoepfe);
void Ovalis_Sende_Maus_Bewegt(short fenster, short x, short y, short knoepfe);
// Mouse at a point of the window as the toolkit reports the pointer: x and y
// in the window's logical pixels from the top left of its client area below
// the menu bar. The layer maps the point to the picture as it maps the
// toolkit's, through the scale of a scaled window.
enum OVALIS_MAUS { OVALIS_DRUCK, OVALIS_DOPPEL, OVALIS_LOS, OVALIS_BEWEGT };
void Ovalis_Sende_Maus_Fenster(short fenster, OVALIS_MAUS art, double x, double y, short knoepfe);
// A typed character (Unicode code point) or a key of the key-code table
// (TASTE_HOCH ...; zeichen 0), with the modifiers held (TASTE_SHIFT ...).
void Ovalis_Sende_Zeichen(short fenster, unsigned long zeichen, short umschalter);
void Ovalis_Sende_Taste(short fenster, short taste, short umschalter);
void Ovalis_Sende_Menu(short fenster, long befehl);
void Ovalis_Sende_Schliessen(short fenster);

// Number of events waiting in the layer's queue (after taking the toolkit's).
int Ovalis_Wartende_Ereignisse();
// Handles every waiting event (without blocking); returns their number.
int Ovalis_Abarbeiten();

// What the window shows: a pixel of the drawing area as 0xRRGGBB (-1 if
// outside), and the whole window written as a PNG file (1 on success).
long Ovalis_Pixel(short fenster, short x, short y);
int Ovalis_Bildschirmfoto(short fenster, const char* png_datei);
