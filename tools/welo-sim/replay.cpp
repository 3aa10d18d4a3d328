#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <string>

#include "flow/wiedergabe.h"
#include "ovalis/zufall.h"
#include "tools/welo-sim/befehle.h"

namespace {

bool Leer(const std::string& zeile) { return zeile.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

int Protokolle_Nachspielen(std::istream& eingabe, std::ostream& aus) {
  WELOTISCH::Set_Player_Fabrik(Wiedergabe_Fabrik());
  WELOTISCH::Reset_Single();
  Random_Seed(1);
  int status = 0;
  std::string zeile;
  for (long nummer = 1; std::getline(eingabe, zeile); ++nummer) {
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (Leer(zeile)) continue;
    SPIELPROTOKOLL protokoll;
    WIEDERGABE_ERGEBNIS ergebnis;
    std::string fehler;
    if (Protokoll_Lesen(zeile, &protokoll, &fehler) && Protokoll_Nachspielen(protokoll, &ergebnis, &fehler)) {
      aus << Wiedergabe_Zeile(nummer, ergebnis) << '\n';
    } else {
      aus << Wiedergabe_Fehlerzeile(nummer, fehler) << '\n';
      status = 1;
    }
  }
  WELOTISCH::Reset_Single();
  return status;
}

int Befehl_Replay(int argc, char** argv, std::istream& eingabe, std::ostream& aus, std::ostream& fehler) {
  if (argc != 1) {
    fehler << "Aufruf: welo-sim replay DATEI   (DATEI - liest die Standardeingabe)\n";
    return 2;
  }
  const std::string name = argv[0];
  if (name == "-") return Protokolle_Nachspielen(eingabe, aus);
  std::error_code fehlercode;
  std::ifstream datei(name, std::ios::binary);
  if (!datei || std::filesystem::is_directory(name, fehlercode)) {
    fehler << "welo-sim: die Datei " << name << " kann nicht gelesen werden\n";
    return 2;
  }
  return Protokolle_Nachspielen(datei, aus);
}
