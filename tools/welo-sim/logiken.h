// Two complete logics (pre-play tables and card-play tables) in one run:
// both are loaded once, and a seat switches to its own before it decides.
#pragma once

#include <string>

#include "logic/blattwertung.h"
#include "logic/sl_tabellen.h"

class ZWEI_LOGIKEN {
 public:
  ZWEI_LOGIKEN() = default;
  ZWEI_LOGIKEN(const ZWEI_LOGIKEN&) = delete;
  ZWEI_LOGIKEN& operator=(const ZWEI_LOGIKEN&) = delete;
  // Leaves logic 0 loaded, as a run with one logic would.
  ~ZWEI_LOGIKEN() { Aktivieren(0); }

  // Loads logic `name` from each data directory (empty: the program's own);
  // logic 0 is active afterwards. 0 with a message when one does not load.
  int Laden(const std::string verzeichnis[2], const std::string& name, std::string* fehler);

  // Makes logic 0 or 1 the one the decisions read.
  void Aktivieren(int logik);

 private:
  VORLOGIK_STAND vorlogik_[2];
  SL_TABELLEN andere_;  // the card-play tables of the logic not active
  int aktiv_ = 0;
};
