/*
 * Asks the user for a file through a replaceable selector and puts the chosen name into a path
 * record. File_Selector builds one request and passes it to the hook again and again until a name
 * is accepted or the user cancels. The extension, the question about replacing and the length
 * check are handled here and not left to the hook. The hook is never null, since the setter puts
 * the scripted selector in its place.
 */
#include "ovalis/dateiauswahl.h"

#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <strings.h>

#include "ovalis/alert.h"
#include "ovalis/text.h"

int Skript_Dateiauswahl(const DATEIAUSWAHL_ANFRAGE& anfrage, std::string* gewaehlt);

namespace {

DATEIAUSWAHL_HOOK hook = Skript_Dateiauswahl;

struct FILTER {
  const char* Muster;
  const char* Beschreibung;
};
constexpr FILTER filter[] = {
    {"*.SPL", "Spiellogik (*.spl)"},         {"*.WLS", "Spielelisten (*.wls)"},
    {"*.TXT", "Textdateien (*.txt)"},        {"*.KRT", "Kartenverteilungen (*.krt)"},
    {"*.SPK", "Kartensets (*.spk)"},
};

bool Existiert(const std::string& name) {
  struct stat s {};
  return stat(name.c_str(), &s) == 0;
}

std::string Umgesetzt(const char* text) {
  const char* quelle = text != nullptr ? text : "";
  // The first call has no buffer and only yields the length; the second is also given the byte for
  // the terminating null, which std::string keeps behind its text.
  std::string t(static_cast<std::size_t>(String_Convert(nullptr, quelle, 0)), '\0');
  String_Convert(t.data(), quelle, t.size() + 1);
  return t;
}

// 1 when the user agrees to replace the existing file.
int Ersetzen_Erlaubt(const std::string& name) {
  const std::string frage = "Die Datei|" + name + "|gibt es schon. Soll sie ersetzt werden?";
  // Button 2, No, is the default, so without a window layer, where alerts answer themselves, an
  // existing file is not replaced.
  return Alertbox(2, frage.c_str(), 2) == 1;
}

}  // namespace

void Dateiauswahl_Hook_Setzen(DATEIAUSWAHL_HOOK h) { hook = h != nullptr ? h : Skript_Dateiauswahl; }

const char* Dateiauswahl_Beschreibung(const char* muster) {
  if (muster == nullptr) return nullptr;
  for (const FILTER& f : filter)
    if (strcasecmp(f.Muster, muster) == 0) return f.Beschreibung;
  return nullptr;
}

// With "*.WLS", "liste" becomes "liste.wls" and ".liste" becomes ".liste.wls", as a leading dot
// starts no extension; "liste.txt" stays. Only the part after the last "/" counts, so the dot in
// "/a.b/liste" does not.
std::string Dateiauswahl_Ergaenzt(const char* voller_name, const char* muster) {
  std::string name = voller_name != nullptr ? voller_name : "";
  const char* punkt = muster != nullptr ? std::strrchr(muster, '.') : nullptr;
  if (punkt == nullptr || std::strchr(punkt, '*') != nullptr || std::strchr(punkt, '?') != nullptr) return name;
  const std::size_t schraeg = name.rfind('/');
  const std::string datei = schraeg == std::string::npos ? name : name.substr(schraeg + 1);
  const std::size_t datei_punkt = datei.rfind('.');
  if (datei.empty() || (datei_punkt != std::string::npos && datei_punkt > 0)) return name;
  std::string endung = punkt;
  for (char& c : endung) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name + endung;
}

int File_Selector(SYSPATH* pfad, const char* muster, const char* titel, int speichern, short fenster) {
  if (pfad == nullptr) return 0;
  DATEIAUSWAHL_ANFRAGE anfrage;
  anfrage.Verzeichnis = std::string(pfad->Verzeichnis, strnlen(pfad->Verzeichnis, sizeof pfad->Verzeichnis));
  const char* beschreibung = Dateiauswahl_Beschreibung(muster);
  anfrage.Filter = beschreibung != nullptr ? beschreibung : "";
  anfrage.Muster = muster != nullptr ? muster : "";
  anfrage.Titel = Umgesetzt(titel);
  anfrage.Speichern = speichern ? 1 : 0;
  anfrage.Fenster = fenster;
  for (;;) {
    std::string gewaehlt;
    if (!hook(anfrage, &gewaehlt) || gewaehlt.empty()) return 0;
    // An existing name is taken as it is; a new one gets the filter's extension.
    std::string name = gewaehlt;
    if (speichern || !Existiert(name)) name = Dateiauswahl_Ergaenzt(gewaehlt.c_str(), muster);
    if (speichern && Existiert(name) && !Ersetzen_Erlaubt(name)) continue;
    // Filled as a copy, so a name that does not fit leaves the caller's record untouched.
    SYSPATH neu = *pfad;
    if (!Path_Set_Voller_Name(&neu, name.c_str())) {
      Alertbox(3, ("Der Dateiname|" + name + "|ist zu lang.").c_str(), 1);
      continue;
    }
    *pfad = neu;
    return 1;
  }
}
