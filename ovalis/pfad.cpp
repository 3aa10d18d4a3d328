/*
 * Fills, changes and joins path records within fixed buffer sizes, and finds the program and user
 * data directories. A record gets its directory from one of the choosing functions or from a full
 * name, Path_chdir then moves it level by level, and Path_Voller_Name joins it into a name that
 * can be opened. A directory that does not fit sets Ungueltig, which Path_chdir does not clear
 * again. The chosen program directory is the one state kept between calls.
 */
#include "ovalis/pfad.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ovalis/assertion.h"

// The installed data directory comes from the build (WELO_DATA_DIR).
#ifndef WELO_DATENVERZEICHNIS
#error "WELO_DATENVERZEICHNIS must be set by the build"
#endif

namespace {

constexpr std::size_t Verzeichnis_Max = sizeof(SYSPATH::Verzeichnis) - 1;
constexpr std::size_t Dateiname_Max = sizeof(SYSPATH::Dateiname) - 1;

// The program directory once chosen; empty until the first request.
std::string programmverzeichnis;

// stat follows symbolic links, so a link to a directory counts as one.
bool Ist_Verzeichnis(const std::string& name) {
  struct stat info;
  return stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string Mit_Schraegstrich(std::string verzeichnis) {
  if (verzeichnis.empty() || verzeichnis.back() != '/') verzeichnis += '/';
  return verzeichnis;
}

std::string Programmdatei() {
  char name[PATH_MAX + 1];
  // readlink writes no terminating zero, so the string is built from the returned length. On
  // failure the result is empty; it has no slash, and Path_Programm_Waehlen moves on to the
  // installed directory.
  const ssize_t n = readlink("/proc/self/exe", name, PATH_MAX);
  if (n <= 0) return std::string();
  return std::string(name, static_cast<std::size_t>(n));
}

void Verzeichnis_Setzen(SYSPATH* pfad, const std::string& verzeichnis) {
  pfad->Laufwerk = 0;
  // An empty directory is refused as well: joined with a file name it would name a file in the
  // working directory.
  if (verzeichnis.empty() || verzeichnis.size() > Verzeichnis_Max) {
    pfad->Verzeichnis[0] = '\0';
    pfad->Ungueltig = 1;
    return;
  }
  std::memcpy(pfad->Verzeichnis, verzeichnis.c_str(), verzeichnis.size() + 1);
  pfad->Ungueltig = 0;
}

// One level up: "a/b/" becomes "a/", "a/" becomes empty, and the root stays.
void Aufsteigen(char* verzeichnis) {
  // Noted before the cuts below, which can overwrite the first character.
  const bool absolut = verzeichnis[0] == '/';
  char* letzter = std::strrchr(verzeichnis, '/');
  if (letzter == nullptr) {
    verzeichnis[0] = '\0';
    return;
  }
  *letzter = '\0';
  // The first cut only removed the trailing slash. "/a/b/" is now "/a/b", and cutting after the
  // slash found here gives "/a/".
  letzter = std::strrchr(verzeichnis, '/');
  if (letzter == nullptr)
    verzeichnis[0] = '\0';
  else
    letzter[1] = '\0';
  // The root loses its only slash in the first cut and is put back here; "/a/" already ended as
  // "/" in the step above.
  if (absolut && verzeichnis[0] == '\0') std::strcpy(verzeichnis, "/");
}

std::string Benutzerdatenverzeichnis() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return Mit_Schraegstrich(xdg) + "welo/";
  // A relative XDG_DATA_HOME is skipped as if it were unset. If HOME gives no absolute path
  // either, the password entry of the user is asked, and an empty result tells the caller that
  // there is no place for the data.
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') {
    const passwd* eintrag = getpwuid(getuid());
    home = eintrag != nullptr ? eintrag->pw_dir : nullptr;
  }
  if (home == nullptr || home[0] != '/') return std::string();
  return Mit_Schraegstrich(home) + ".local/share/welo/";
}

}  // namespace

int Path_Programm_Waehlen(const char* programmdatei, const char* datenverzeichnis, char* ziel,
                          std::size_t groesse) {
  if (ziel == nullptr || groesse == 0) return Assertion_Failed();
  std::string gewaehlt;
  if (programmdatei != nullptr) {
    const char* letzter = std::strrchr(programmdatei, '/');
    if (letzter != nullptr) {
      // The added 1 keeps the slash: "/opt/w/prog" has its last slash at 6, so 7 characters,
      // "/opt/w/", are taken.
      const std::string verzeichnis(programmdatei, static_cast<std::size_t>(letzter - programmdatei) + 1);
      if (Ist_Verzeichnis(verzeichnis + "Ressourcen")) gewaehlt = verzeichnis;
    }
  }
  if (gewaehlt.empty() && datenverzeichnis != nullptr && datenverzeichnis[0] != '\0')
    gewaehlt = Mit_Schraegstrich(datenverzeichnis);
  // A length equal to groesse is too long already, because the terminating zero needs a byte. ziel
  // is not written on failure.
  if (gewaehlt.empty() || gewaehlt.size() >= groesse) return 0;
  std::memcpy(ziel, gewaehlt.c_str(), gewaehlt.size() + 1);
  return 1;
}

void Path_Get_Program(SYSPATH* pfad) {
  if (pfad == nullptr) {
    Assertion_Failed();
    return;
  }
  // If no directory can be chosen the string stays empty: this record is marked invalid and the
  // next request tries again.
  if (programmverzeichnis.empty()) {
    char gewaehlt[sizeof(SYSPATH::Verzeichnis)];
    if (Path_Programm_Waehlen(Programmdatei().c_str(), WELO_DATENVERZEICHNIS, gewaehlt, sizeof gewaehlt))
      programmverzeichnis = gewaehlt;
  }
  Verzeichnis_Setzen(pfad, programmverzeichnis);
}

int Path_Set_Program(const char* verzeichnis) {
  if (verzeichnis == nullptr) {
    programmverzeichnis.clear();
    return 1;
  }
  // The resolved absolute name stays right when the working directory changes later. realpath
  // allocates the result, hence the free.
  char* absolut = realpath(verzeichnis, nullptr);
  if (absolut == nullptr) return 0;
  const std::string name = Mit_Schraegstrich(absolut);
  std::free(absolut);
  // realpath also accepts plain files, so the type is checked separately. A refused name leaves
  // the earlier choice in force.
  if (!Ist_Verzeichnis(name) || name.size() > Verzeichnis_Max) return 0;
  programmverzeichnis = name;
  return 1;
}

int Path_Get_Current(unsigned char* laufwerk, char* verzeichnis) {
  if (laufwerk == nullptr || verzeichnis == nullptr) return Assertion_Failed();
  char name[sizeof(SYSPATH::Verzeichnis)];
  if (getcwd(name, sizeof name) == nullptr) return 0;
  const std::string mit = Mit_Schraegstrich(name);
  // getcwd can fill the buffer with 999 characters; the added slash then makes 1000, one more than
  // Verzeichnis holds.
  if (mit.size() > Verzeichnis_Max) return 0;
  *laufwerk = 0;
  std::memcpy(verzeichnis, mit.c_str(), mit.size() + 1);
  return 1;
}

void Path_chdir(SYSPATH* pfad, const char* name) {
  if (pfad == nullptr || name == nullptr) {
    Assertion_Failed();
    return;
  }
  if (std::strcmp(name, "..") == 0) {
    Aufsteigen(pfad->Verzeichnis);
    return;
  }
  const std::size_t laenge = std::strlen(pfad->Verzeichnis);
  const std::size_t zusatz = std::strlen(name);
  // The 1 counts the new slash. At 990 characters a name of 8 gives 999 and fits, while a name of
  // 9 gives 1000 and sets the mark. The directory text is not changed in that case.
  if (laenge + zusatz + 1 > Verzeichnis_Max) {
    pfad->Ungueltig = 1;
    return;
  }
  std::memcpy(pfad->Verzeichnis + laenge, name, zusatz);
  pfad->Verzeichnis[laenge + zusatz] = '/';
  pfad->Verzeichnis[laenge + zusatz + 1] = '\0';
}

void Path_copy(SYSPATH* ziel, const SYSPATH* quelle) {
  if (ziel == nullptr || quelle == nullptr) {
    Assertion_Failed();
    return;
  }
  // memcpy must not get overlapping buffers, so a copy onto itself ends here.
  if (ziel == quelle) return;
  ziel->Laufwerk = quelle->Laufwerk;
  std::memcpy(ziel->Verzeichnis, quelle->Verzeichnis, sizeof ziel->Verzeichnis);
  std::memcpy(ziel->Dateiname, quelle->Dateiname, sizeof ziel->Dateiname);
  ziel->Ungueltig = quelle->Ungueltig;
}

int Path_Set_Dateiname(SYSPATH* pfad, const char* name) {
  if (pfad == nullptr || name == nullptr) return Assertion_Failed();
  const std::size_t laenge = std::strlen(name);
  if (laenge > Dateiname_Max) {
    // The old name is dropped so that Path_Voller_Name cannot return the previous file in place of
    // the refused one.
    pfad->Dateiname[0] = '\0';
    return 0;
  }
  std::memcpy(pfad->Dateiname, name, laenge + 1);
  return 1;
}

int Path_Set_Voller_Name(SYSPATH* pfad, const char* voller_name) {
  if (pfad == nullptr || voller_name == nullptr) return Assertion_Failed();
  const char* letzter = std::strrchr(voller_name, '/');
  // In "a/b.ini" the slash is at 1, so the directory is the first 2 characters, "a/", and "b.ini"
  // remains. Without a slash the directory is empty.
  const std::size_t verzeichnislaenge = letzter == nullptr ? 0 : static_cast<std::size_t>(letzter - voller_name) + 1;
  const char* datei = voller_name + verzeichnislaenge;
  // Both parts are measured before the first write, which is what keeps the record whole on
  // failure.
  if (verzeichnislaenge > Verzeichnis_Max || std::strlen(datei) > Dateiname_Max) return 0;
  pfad->Laufwerk = 0;
  std::memcpy(pfad->Verzeichnis, voller_name, verzeichnislaenge);
  pfad->Verzeichnis[verzeichnislaenge] = '\0';
  std::strcpy(pfad->Dateiname, datei);
  pfad->Ungueltig = 0;
  return 1;
}

int Path_Voller_Name(const SYSPATH* pfad, char* ziel, std::size_t groesse) {
  if (pfad == nullptr || ziel == nullptr || groesse == 0) return Assertion_Failed();
  ziel[0] = '\0';
  if (pfad->Ungueltig || pfad->Dateiname[0] == '\0') return 0;
  // The search stops at the end of the buffer; a length equal to the buffer size means that the
  // terminating zero is missing, and the record is refused below.
  const std::size_t v = strnlen(pfad->Verzeichnis, sizeof pfad->Verzeichnis);
  const std::size_t d = strnlen(pfad->Dateiname, sizeof pfad->Dateiname);
  if (v == sizeof pfad->Verzeichnis || d == sizeof pfad->Dateiname || v + d + 1 > groesse) return 0;
  std::memcpy(ziel, pfad->Verzeichnis, v);
  std::memcpy(ziel + v, pfad->Dateiname, d);
  ziel[v + d] = '\0';
  return 1;
}

int Path_Verzeichnis_Anlegen(const char* verzeichnis) {
  if (verzeichnis == nullptr || verzeichnis[0] == '\0') return Assertion_Failed();
  std::string name = Mit_Schraegstrich(verzeichnis);
  // Starting at 1 skips the root, and the trailing slash brings in the last part too: "/a/b/"
  // creates "/a" at index 2 and "/a/b" at index 4.
  for (std::size_t i = 1; i < name.size(); ++i) {
    if (name[i] != '/') continue;
    const std::string teil = name.substr(0, i);
    if (mkdir(teil.c_str(), 0700) != 0 && errno != EEXIST) return 0;
  }
  // mkdir reports EEXIST for a plain file of that name too, so the final check decides.
  return Ist_Verzeichnis(name) ? 1 : 0;
}

int Path_Get_Spiellisten(SYSPATH* pfad) {
  if (pfad == nullptr) return Assertion_Failed();
  const std::string basis = Benutzerdatenverzeichnis();
  if (basis.empty()) return 0;
  const std::string verzeichnis = basis + "Spiellisten/";
  // The length is tested before anything is created, so Verzeichnis_Setzen below cannot refuse the
  // directory.
  if (verzeichnis.size() > Verzeichnis_Max || !Path_Verzeichnis_Anlegen(verzeichnis.c_str())) return 0;
  Verzeichnis_Setzen(pfad, verzeichnis);
  return 1;
}
