// The input request between the game and the card table: the game fills it,
// waits in Mausmenu until the table answers, and reads the answer.
#pragma once

#include "model/karten.h"

struct MAUS {
  int Fertig = 0;
  short Modus = 0;
  short Rahmen_X = 0, Rahmen_Y = 0, Rahmen_B = 0, Rahmen_H = 0;
  short Klick_X = 0, Klick_Y = 0;
  POSITION Maus_Position = Hinterhand;
  KARTE Maus_Karte = KARTENOBJEKT::Keine_Karte;
  short Taste = 0;
  int Zug_Zurueck = 0;
};

// Flags of Modus that make a request wait for an answer.
constexpr short Maus_Wartend = 0x0040 | 0x0080 | 0x0100 | 0x0400 | 0x0800;

extern MAUS Maus;
