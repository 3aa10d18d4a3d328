// Helpers of the pre-play logic tests: a temporary program directory with
// its Ressourcen/Vorlogik folder, hands from card lists, and recorded alerts.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "logic/blattwertung.h"
#include "model/einblatt.h"
#include "ovalis/alert.h"
#include "ovalis/pfad.h"

namespace vorlogik_test {

inline EINBLATT Hand(std::initializer_list<KARTE> karten) {
  EINBLATT blatt;
  for (KARTE k : karten) blatt.Put(k);
  return blatt;
}

// The alerts as the layer records them (the text as the caller passed it).
struct ALARME {
  long Anzahl;
  short Typ;
  std::string Text;
};

inline ALARME Alarme() { return ALARME{Alert_Anzahl(), Alert_Letzter_Typ(), Alert_Letzter_Rohtext()}; }

inline short Alarm_Still(short, const char*, short vorgabe) { return vorgabe; }

inline void Alarme_Aufzeichnen() {
  Alert_Zuruecksetzen();
  Alertbox_Hook_Setzen(Alarm_Still);
}

// A program directory below the system's temporary directory, removed at the end.
class PROGRAMMVERZEICHNIS {
 public:
  PROGRAMMVERZEICHNIS() {
    char muster[] = "/tmp/welo_vorlogik_XXXXXX";
    wurzel_ = mkdtemp(muster) ? muster : "";
    std::filesystem::create_directories(Vorlogik());
  }
  ~PROGRAMMVERZEICHNIS() {
    std::error_code fehler;
    std::filesystem::remove_all(wurzel_, fehler);
  }
  PROGRAMMVERZEICHNIS(const PROGRAMMVERZEICHNIS&) = delete;
  PROGRAMMVERZEICHNIS& operator=(const PROGRAMMVERZEICHNIS&) = delete;

  std::string Vorlogik() const { return wurzel_ + "/Ressourcen/Vorlogik/"; }

  void Schreiben(const std::string& name, const std::string& inhalt) const {
    std::ofstream(Vorlogik() + name, std::ios::binary) << inhalt;
  }
  void Loeschen(const std::string& name) const { std::filesystem::remove(Vorlogik() + name); }

  SYSPATH Pfad() const {
    SYSPATH pfad;
    std::snprintf(pfad.Verzeichnis, sizeof pfad.Verzeichnis, "%s/", wurzel_.c_str());
    return pfad;
  }

  int Laden() const {
    const SYSPATH pfad = Pfad();
    return Vorlogik_Init(&pfad);
  }

 private:
  std::string wurzel_;
};

// File contents from tables, in the delivered formats.
inline std::string Blattwertung_Datei(const std::vector<short>& wertungen) {
  std::string inhalt;
  for (short w : wertungen) inhalt += static_cast<char>(w + 100);
  return inhalt;
}

inline std::string Null_Datei(const std::vector<short>& zahlen) {
  std::string inhalt;
  for (short z : zahlen) inhalt += std::to_string(z) + "\r";
  return inhalt;
}

inline std::string Druecken_Datei(const std::vector<short>& blatt, const std::vector<short>& wert) {
  std::string inhalt;
  for (size_t i = 0; i < blatt.size(); ++i) inhalt += std::to_string(blatt[i]) + "," + std::to_string(wert[i]) + "\r";
  return inhalt;
}

}  // namespace vorlogik_test
