#include "ovalis/datei.h"

#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ovalis/assertion.h"
#include "ovalis/fehler.h"

namespace {

constexpr long Stueck = 16384;

SICHERUNG* offene_sicherungen = nullptr;

struct SIMULATION {
  long Schreibbar = -1;
  int Schliessen = 0;
  int Umbenennen = 0;
};
SIMULATION simulation;

long Schreibe_Stueck(const char* puffer, long anzahl, std::FILE* datei) {
  if (simulation.Schreibbar >= 0 && anzahl > simulation.Schreibbar) anzahl = simulation.Schreibbar;
  const long geschrieben = static_cast<long>(std::fwrite(puffer, 1, static_cast<std::size_t>(anzahl), datei));
  if (simulation.Schreibbar >= 0) simulation.Schreibbar -= geschrieben;
  return geschrieben;
}

void Schreibfehler_Melden(std::FILE* datei) {
  for (SICHERUNG* s = offene_sicherungen; s != nullptr; s = s->Naechste)
    if (s->Datei == datei) s->Fehler = 1;
}

void Austragen(SICHERUNG* sicherung) {
  for (SICHERUNG** s = &offene_sicherungen; *s != nullptr; s = &(*s)->Naechste) {
    if (*s == sicherung) {
      *s = sicherung->Naechste;
      break;
    }
  }
  sicherung->Naechste = nullptr;
}

// The new file gets the old one's permissions, or the usual ones for a new file.
mode_t Dateirechte(const char* ziel) {
  struct stat info;
  if (stat(ziel, &info) == 0) return info.st_mode & 07777;
  const mode_t maske = umask(0);
  umask(maske);
  return 0666 & ~maske;
}

void Verwerfen(SICHERUNG* sicherung) {
  std::remove(sicherung->Temporaer);
  sicherung->Datei = nullptr;
  sicherung->Temporaer[0] = '\0';
}

bool Schliessen_Und_Pruefen(SICHERUNG* sicherung) {
  std::FILE* datei = sicherung->Datei;
  bool gut = sicherung->Fehler == 0 && std::ferror(datei) == 0;
  gut = std::fflush(datei) == 0 && gut;
  gut = fsync(fileno(datei)) == 0 && gut;
  gut = std::fclose(datei) == 0 && gut;
  return gut && simulation.Schliessen == 0;
}

}  // namespace

std::FILE* File_Open(const SYSPATH* pfad, FILEFLAG flag) {
  static const char* const modus[] = {"r", "w", "rb", "wb"};
  if (pfad == nullptr) {
    Assertion_Failed();
    return nullptr;
  }
  // Error 18 shows nothing; the caller sees the null result.
  if (flag < FF_LESEN || flag > FF_SCHREIBEN_BIN) {
    sysFehler(18);
    return nullptr;
  }
  char name[sizeof(SYSPATH::Verzeichnis) + sizeof(SYSPATH::Dateiname)];
  if (!Path_Voller_Name(pfad, name, sizeof name)) return nullptr;
  return std::fopen(name, modus[flag]);
}

long File_Read(void* puffer, long anzahl, std::FILE* datei) {
  if (puffer == nullptr || datei == nullptr) return Assertion_Failed();
  char* ziel = static_cast<char*>(puffer);
  long gelesen = 0;
  while (anzahl - gelesen > Stueck) {
    const long n = static_cast<long>(std::fread(ziel + gelesen, 1, Stueck, datei));
    gelesen += n;
    if (n < Stueck) return gelesen;
  }
  if (anzahl > gelesen)
    gelesen += static_cast<long>(std::fread(ziel + gelesen, 1, static_cast<std::size_t>(anzahl - gelesen), datei));
  return gelesen;
}

long File_Write(const void* puffer, long anzahl, std::FILE* datei) {
  if (puffer == nullptr || datei == nullptr) return Assertion_Failed();
  const char* quelle = static_cast<const char*>(puffer);
  long geschrieben = 0;
  bool abgebrochen = false;
  while (anzahl - geschrieben > Stueck) {
    const long n = Schreibe_Stueck(quelle + geschrieben, Stueck, datei);
    geschrieben += n;
    if (n < Stueck) {
      abgebrochen = true;
      break;
    }
  }
  if (!abgebrochen && anzahl > geschrieben) geschrieben += Schreibe_Stueck(quelle + geschrieben, anzahl - geschrieben, datei);
  if (geschrieben < anzahl) Schreibfehler_Melden(datei);
  return geschrieben;
}

void File_Close(std::FILE* datei) {
  if (datei != nullptr) std::fclose(datei);
}

int File_Save_Open(SICHERUNG* sicherung, const SYSPATH* ziel, FILEFLAG flag) {
  if (sicherung == nullptr || ziel == nullptr || sicherung->Datei != nullptr) return Assertion_Failed();
  *sicherung = SICHERUNG{};
  if (flag != FF_SCHREIBEN && flag != FF_SCHREIBEN_BIN) return Assertion_Failed();
  if (!Path_Voller_Name(ziel, sicherung->Ziel, sizeof sicherung->Ziel)) return 0;
  std::snprintf(sicherung->Temporaer, sizeof sicherung->Temporaer, "%s.%s.XXXXXX", ziel->Verzeichnis,
                ziel->Dateiname);
  const int fd = mkstemp(sicherung->Temporaer);
  if (fd < 0) {
    sicherung->Temporaer[0] = '\0';
    return 0;
  }
  fchmod(fd, Dateirechte(sicherung->Ziel));
  sicherung->Datei = fdopen(fd, flag == FF_SCHREIBEN ? "w" : "wb");
  if (sicherung->Datei == nullptr) {
    close(fd);
    Verwerfen(sicherung);
    return 0;
  }
  sicherung->Naechste = offene_sicherungen;
  offene_sicherungen = sicherung;
  return 1;
}

int File_Save_Commit(SICHERUNG* sicherung) {
  if (sicherung == nullptr) return Assertion_Failed();
  if (sicherung->Datei == nullptr) return 0;
  Austragen(sicherung);
  const bool gut = Schliessen_Und_Pruefen(sicherung) && simulation.Umbenennen == 0 &&
                   std::rename(sicherung->Temporaer, sicherung->Ziel) == 0;
  if (!gut) {
    Verwerfen(sicherung);
    return 0;
  }
  sicherung->Datei = nullptr;
  sicherung->Temporaer[0] = '\0';
  return 1;
}

void File_Save_Abort(SICHERUNG* sicherung) {
  if (sicherung == nullptr || sicherung->Datei == nullptr) return;
  Austragen(sicherung);
  std::fclose(sicherung->Datei);
  Verwerfen(sicherung);
}

void File_Fehler_Simulieren(long schreibbar, int schliessen, int umbenennen) {
  simulation.Schreibbar = schreibbar;
  simulation.Schliessen = schliessen;
  simulation.Umbenennen = umbenennen;
}
