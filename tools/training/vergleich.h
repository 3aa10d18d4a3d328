// Duplicate comparison of two card-play logics on the same seeded deals:
// each deal is played once with logic A for the declarer and B for the
// defenders, and once the other way round; the pre-play tables are shared.
#pragma once

#include <cstdint>
#include <string>

#include "tools/training/anpassung.h"

struct VERGLEICH_ERGEBNIS {
  long Spiele = 0;          // deals played (twice each)
  long Paare = 0;           // deals with the same game declared in both runs
  long Gewonnen_A = 0;      // declarer won, A declaring
  long Gewonnen_B = 0;
  double Vorteil_A = 0;     // tournament points per game, A minus B
  double Intervall = 0;     // half width of the 95 % interval of Vorteil_A
  long Unerlaubt = 0;
  long Assertions = 0;
};

// The tables of sl_tabellen must be loaded (Play_Daten_Laden); a and b are
// whole logics of the same layout.
VERGLEICH_ERGEBNIS Logiken_Vergleichen(const LOGIK_BLOECKE& a, const LOGIK_BLOECKE& b, long spiele,
                                       std::uint32_t seed);

std::string Vergleich_Zusammenfassung(const VERGLEICH_ERGEBNIS& e);
