// The record of one game and its settlement once the last trick is played.
#pragma once

#include "model/spielart.h"
#include "model/stapel.h"

struct SPIELSTRUCT {
  short Reizwert = 0;
  SPIELART::TRUMPF Trumpf = SPIELART::Kein_Trumpf;
  SPIELART::SPIEL_TYP Spieltyp = SPIELART::Normal;
  SPIELART::GEWINN_STUFE Gewinnstufe = SPIELART::Einfach;
  short Spitzen = 0;
  short Spielwert = 0;
  int Ueberreizt = 0;
  int Verloren = 0;
  short Faktor = 0;
};

// Fills level, signed value, the two flags and the raised multiplier
// (0 unless overbid) from the declared game and the won-card piles.
void Spiel_Abrechnen(SPIELSTRUCT* spiel, const STAPEL* stapel);
