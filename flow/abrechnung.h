// The texts of the settlement dialog (dialog 11), worked out by the driver so
// that the dialog only shows them and every random remark is drawn the same
// way with or without a window.
#pragma once

#include "model/spielstruct.h"

struct ABRECHNUNG_TEXTE {
  static constexpr short Erstes_Feld = 41;  // controls 41..52
  static constexpr short Felder = 12;
  char Text[Felder][40] = {};

  const char* Feld(short control) const { return Text[control - Erstes_Feld]; }
};

// mensch_spielte: the declarer's seat is the human's; name: the declarer's
// name; augen: the declarer's card points.
void Abrechnung_Texte(const SPIELSTRUCT* spiel, int mensch_spielte, const char* name, short augen,
                      ABRECHNUNG_TEXTE* texte);
