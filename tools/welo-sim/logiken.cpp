/*
 * Holds two logics in memory by exchanging the card-play tables between the global sl_tabellen and
 * andere_, and the pre-play tables through saved states. Laden must succeed before Aktivieren may
 * switch.
 */
#include "tools/welo-sim/logiken.h"

#include "ovalis/pfad.h"
#include "tools/welo-sim/play.h"

namespace {

// An empty directory means the program's own, whatever was loaded before.
int Laden_Aus(const std::string& verzeichnis, const std::string& name, std::string* fehler) {
  if (verzeichnis.empty()) Path_Set_Program(nullptr);
  return Play_Daten_Laden(verzeichnis, name, fehler);
}

}  // namespace

int ZWEI_LOGIKEN::Laden(const std::string verzeichnis[2], const std::string& name, std::string* fehler) {
  if (!Laden_Aus(verzeichnis[1], name, fehler)) return 0;
  vorlogik_[1] = Vorlogik_Stand();
  // Parks logic 1 in andere_, so that loading logic 0 last leaves it active, as aktiv_ = 0 states.
  sl_tabellen.Tauschen(&andere_);
  if (!Laden_Aus(verzeichnis[0], name, fehler)) return 0;
  vorlogik_[0] = Vorlogik_Stand();
  aktiv_ = 0;
  return 1;
}

void ZWEI_LOGIKEN::Aktivieren(int logik) {
  if (logik == aktiv_) return;
  sl_tabellen.Tauschen(&andere_);
  Vorlogik_Stand_Setzen(vorlogik_[logik]);
  aktiv_ = logik;
}
