#include "ovalis/hilfe.h"

#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "ovalis/alert.h"
#include "presentation/texte.h"

namespace {

std::vector<std::string> geoeffnet;
int aufnahme_antwort = 1;

int Aufnahme(const char* url) {
  if (aufnahme_antwort == 1) geoeffnet.emplace_back(url);
  return aufnahme_antwort;
}

URL_OEFFNER oeffner = Aufnahme;

const char* const kein_browser = "Kann keinen Browser finden, die Hilfe wird nicht zur Verfügung stehen.";
const char* const nicht_angezeigt =
    "WELO konnte die geforderte Seite nicht anzeigen, da die Kommunikation mit dem Browser fehlgeschlagen ist.";

std::string Echter_Pfad(const std::string& name) {
  char echt[PATH_MAX];
  // realpath fails for a path that does not exist, so an empty result also covers a missing page
  // or help directory.
  return realpath(name.c_str(), echt) != nullptr ? std::string(echt) : std::string();
}

// Every byte outside the unreserved characters and "/" is percent-encoded.
std::string Als_URL(const std::string& pfad) {
  std::string url = "file://";
  for (const char c : pfad) {
    // Without the cast a negative char would be sign-extended when printed and overrun the two hex
    // digits; the byte 0xC3 has to become "%C3".
    const unsigned char b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '.' ||
        b == '_' || b == '~' || b == '/') {
      url += c;
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", b);
      url += hex;
    }
  }
  return url;
}

}  // namespace

std::string Hilfe_URL(const SYSPATH* pfad) {
  char voll[1300];
  if (pfad == nullptr || !Path_Voller_Name(pfad, voll, sizeof voll)) return std::string();
  SYSPATH programm;
  Path_Get_Program(&programm);
  // Both paths are resolved before they are compared; otherwise ".." or a link could lead out of
  // the directory although the text prefix matches.
  const std::string hilfe =
      Echter_Pfad(std::string(programm.Verzeichnis) + Text_Pfad_Ressourcen() + "/" + Text_Pfad_Hilfe());
  const std::string seite = Echter_Pfad(voll);
  struct stat s {};
  // The slash belongs to the comparison: with /p/Hilfe as directory, /p/Hilfe2/a.html and /p/Hilfe
  // itself are both refused.
  if (hilfe.empty() || seite.empty() || seite.compare(0, hilfe.size() + 1, hilfe + "/") != 0 ||
      stat(seite.c_str(), &s) != 0 || !S_ISREG(s.st_mode))
    return std::string();
  return Als_URL(seite);
}

void Hilfe_Oeffner_Setzen(URL_OEFFNER o) { oeffner = o != nullptr ? o : Aufnahme; }
const std::vector<std::string>& Hilfe_Geoeffnet() { return geoeffnet; }
void Hilfe_Aufnahme_Leeren() {
  geoeffnet.clear();
  aufnahme_antwort = 1;
}
void Hilfe_Aufnahme_Antwort(int antwort) { aufnahme_antwort = antwort; }

// The opener starts its helper detached and returns at once, so the request
// needs no worker thread and no state shared between threads.
void WIN_COMMUNICATION::Open_File_In_Browser(const SYSPATH* pfad) {
  const std::string url = Hilfe_URL(pfad);
  if (url.empty()) {
    Alertbox(3, nicht_angezeigt, 1);
    return;
  }
  const int antwort = oeffner(url.c_str());
  // Set whatever the opener answered, but not when the page was refused above.
  _gestartet = 1;
  if (antwort < 0) Alertbox(4, kein_browser, 1);
  if (antwort == 0) Alertbox(3, nicht_angezeigt, 1);
}

OVALIS_COMMUNICATION::OVALIS_COMMUNICATION() : _imp(new WIN_COMMUNICATION) {}
OVALIS_COMMUNICATION::~OVALIS_COMMUNICATION() { delete _imp; }
void OVALIS_COMMUNICATION::Open_File_In_Browser(const SYSPATH* pfad) { _imp->Open_File_In_Browser(pfad); }
