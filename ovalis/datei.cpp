/*
 * Opens, reads and writes files named by SYSPATH records and replaces a file through a temporary
 * one. File_Save_Open creates the temporary file and links the save into the list of open saves;
 * File_Write finds the save there by its stream and marks a short write in it; File_Save_Commit
 * then refuses to rename a marked save. An opened save ends with File_Save_Commit or
 * File_Save_Abort, which take it off the list. The list, the fault point and the simulated limits
 * are shared without locking, so saves belong on one thread.
 */
#include "ovalis/datei.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ovalis/assertion.h"
#include "ovalis/datei_intern.h"
#include "ovalis/fehler.h"

namespace {

constexpr long Stueck = 16384;
constexpr char Temporaer_Anfang[] = ".welo-";
// Length of a whole temporary name: 6 characters of prefix and the 6 that mkstemp fills in, so 12.
constexpr std::size_t Temporaer_Laenge = sizeof Temporaer_Anfang - 1 + 6;
constexpr int Verweise_Max = 40;

SICHERUNG* offene_sicherungen = nullptr;
DATEI_FEHLERPUNKT fehlerpunkt = nullptr;

struct SIMULATION {
  long Schreibbar = -1;
  int Schliessen = 0;
  int Umbenennen = 0;
};
SIMULATION simulation;

// A simulated limit cuts the piece and is then used up: with 100 bytes left, a piece of 16384
// transfers 100 and the next one 0. File_Write sees the short count just as it would from a full
// disk.
long Schreibe_Stueck(const char* puffer, long anzahl, std::FILE* datei, const std::string& name) {
  if (!Datei_Schritt(SCHRITT_SCHREIBEN, name)) return 0;
  if (simulation.Schreibbar >= 0 && anzahl > simulation.Schreibbar) anzahl = simulation.Schreibbar;
  const long geschrieben = static_cast<long>(std::fwrite(puffer, 1, static_cast<std::size_t>(anzahl), datei));
  if (simulation.Schreibbar >= 0) simulation.Schreibbar -= geschrieben;
  return geschrieben;
}

SICHERUNG* Sicherung_Von(std::FILE* datei) {
  for (SICHERUNG* s = offene_sicherungen; s != nullptr; s = s->Naechste)
    if (s->Datei == datei) return s;
  return nullptr;
}

// Walks the links rather than the records, so the first entry needs no special case. For a save
// that is not listed only its own link is cleared.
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
mode_t Dateirechte(const std::string& ziel) {
  struct stat info;
  if (stat(ziel.c_str(), &info) == 0) return info.st_mode & 07777;
  // The mask can only be read by setting it, so it is zero for a moment in the whole process. With
  // a mask of 022 a new file gets 0644.
  const mode_t maske = umask(0);
  umask(maske);
  return 0666 & ~maske;
}

// Temporary files of killed saves; those of a save still running are younger.
void Veraltete_Entfernen(const std::string& verzeichnis) {
  DIR* d = opendir(verzeichnis.empty() ? "." : verzeichnis.c_str());
  if (d == nullptr) return;
  const std::time_t jetzt = std::time(nullptr);
  // Names are collected first and removed after closedir, so that the directory does not change
  // while readdir walks it.
  std::vector<std::string> alte;
  while (const dirent* e = readdir(d)) {
    struct stat info;
    if (!Datei_Ist_Temporaer(e->d_name) || fstatat(dirfd(d), e->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(info.st_mode) && jetzt - info.st_mtime > Temporaer_Veraltet_Sekunden) alte.push_back(e->d_name);
  }
  closedir(d);
  for (const std::string& name : alte) Datei_Entfernen(verzeichnis + name);
}

// The stream must already be closed, because only the pointer is dropped here. Clearing Datei lets
// File_Save_Open take the record again.
void Verwerfen(SICHERUNG* sicherung) {
  Datei_Entfernen(sicherung->Temporaer);
  sicherung->Datei = nullptr;
  sicherung->Temporaer.clear();
}

}  // namespace

bool Datei_Schritt(DATEISCHRITT schritt, const std::string& datei) {
  if (fehlerpunkt == nullptr || fehlerpunkt(schritt, datei.c_str()) == 0) return true;
  errno = EIO;
  return false;
}

// The exact length matters: ".welo-a1B2c3" is accepted, but the backup ".welo-a1B2c3.alt" of a set
// save is not, so the stale cleanup leaves old files kept for a rollback alone.
bool Datei_Ist_Temporaer(const char* name) {
  if (std::strlen(name) != Temporaer_Laenge || std::strncmp(name, Temporaer_Anfang, sizeof Temporaer_Anfang - 1) != 0)
    return false;
  for (const char* p = name + sizeof Temporaer_Anfang - 1; *p != '\0'; ++p)
    if (!((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9'))) return false;
  return true;
}

std::string Datei_Verzeichnis(const std::string& datei) {
  const std::size_t strich = datei.rfind('/');
  return strich == std::string::npos ? std::string() : datei.substr(0, strich + 1);
}

// A relative link is read from the directory of the link itself: "/a/x" naming "b/y" leads to
// "/a/b/y". After 40 links the chain counts as endless.
bool Datei_Aufloesen(const std::string& name, std::string* ziel) {
  std::string aktuell = name;
  for (int tiefe = 0; tiefe < Verweise_Max; ++tiefe) {
    std::vector<char> verweis(4096);
    const ssize_t n = readlink(aktuell.c_str(), verweis.data(), verweis.size() - 1);
    if (n < 0) {
      // Not a link (or not there yet): this is the file to replace.
      *ziel = aktuell;
      return true;
    }
    const std::string weiter(verweis.data(), static_cast<std::size_t>(n));
    aktuell = weiter[0] == '/' ? weiter : Datei_Verzeichnis(aktuell) + weiter;
  }
  return false;
}

int Datei_Temporaer_Anlegen(const std::string& verzeichnis, std::string* name) {
  std::string muster = verzeichnis + Temporaer_Anfang + "XXXXXX";
  if (!Datei_Schritt(SCHRITT_ANLEGEN, muster)) return -1;
  const int fd = mkstemp(muster.data());
  if (fd >= 0) *name = muster;
  return fd;
}

// The content is flushed and synced before the caller renames, so that the target's name does not
// come to stand for content still in memory. The fclose call stands first in its condition, so an
// earlier failure cannot skip it. Temporaer stays set, since the caller still has to rename or
// remove that file.
bool Datei_Abschliessen(SICHERUNG* sicherung) {
  Austragen(sicherung);
  std::FILE* datei = sicherung->Datei;
  bool gut = sicherung->Fehler == 0 && std::ferror(datei) == 0;
  if (Datei_Schritt(SCHRITT_FSYNC, sicherung->Temporaer))
    gut = std::fflush(datei) == 0 && fsync(fileno(datei)) == 0 && gut;
  else
    gut = false;
  const bool schliessen = Datei_Schritt(SCHRITT_SCHLIESSEN, sicherung->Temporaer) && simulation.Schliessen == 0;
  gut = std::fclose(datei) == 0 && schliessen && gut;
  sicherung->Datei = nullptr;
  return gut;
}

bool Datei_Umbenennen(const std::string& von, const std::string& nach) {
  if (!Datei_Schritt(SCHRITT_UMBENENNEN, nach)) return false;
  if (simulation.Umbenennen != 0) {
    errno = EIO;
    return false;
  }
  return std::rename(von.c_str(), nach.c_str()) == 0;
}

// The existence check comes before the fault point, so a missing file counts as no step; ENOENT
// covers a file that vanishes between the check and unlink.
bool Datei_Entfernen(const std::string& datei) {
  if (!Datei_Gibt_Es(datei)) return true;
  if (!Datei_Schritt(SCHRITT_ENTFERNEN, datei)) return false;
  return unlink(datei.c_str()) == 0 || errno == ENOENT;
}

bool Datei_Verzeichnis_Sync(const std::string& datei) {
  const std::string verzeichnis = Datei_Verzeichnis(datei);
  const char* name = verzeichnis.empty() ? "." : verzeichnis.c_str();
  if (!Datei_Schritt(SCHRITT_VERZEICHNIS_SYNC, name)) return false;
  const int fd = open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // A file system that cannot sync a directory (EINVAL) has nothing more to do.
  const bool gut = fsync(fd) == 0 || errno == EINVAL;
  close(fd);
  return gut;
}

bool Datei_Gibt_Es(const std::string& datei) {
  struct stat info;
  return lstat(datei.c_str(), &info) == 0;
}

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
  // The loop leaves the last piece to the call below: 40000 bytes are read as 16384, 16384 and
  // then 7232. Exactly 16384 bytes skip the loop.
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
  // Null for a stream from File_Open; its caller learns of a short write only from the result.
  SICHERUNG* sicherung = Sicherung_Von(datei);
  static const std::string ohne_namen;
  const std::string& name = sicherung != nullptr ? sicherung->Temporaer : ohne_namen;
  long geschrieben = 0;
  bool abgebrochen = false;
  while (anzahl - geschrieben > Stueck) {
    const long n = Schreibe_Stueck(quelle + geschrieben, Stueck, datei, name);
    geschrieben += n;
    if (n < Stueck) {
      abgebrochen = true;
      break;
    }
  }
  if (!abgebrochen && anzahl > geschrieben)
    geschrieben += Schreibe_Stueck(quelle + geschrieben, anzahl - geschrieben, datei, name);
  if (geschrieben < anzahl && sicherung != nullptr) sicherung->Fehler = 1;
  return geschrieben;
}

void File_Close(std::FILE* datei) {
  if (datei != nullptr) std::fclose(datei);
}

int File_Save_Open(SICHERUNG* sicherung, const SYSPATH* ziel, FILEFLAG flag) {
  // A record with an open stream is refused, because the reset below would lose the stream and
  // break the list of open saves.
  if (sicherung == nullptr || ziel == nullptr || sicherung->Datei != nullptr) return Assertion_Failed();
  *sicherung = SICHERUNG{};
  if (flag != FF_SCHREIBEN && flag != FF_SCHREIBEN_BIN) return Assertion_Failed();
  char name[sizeof(SYSPATH::Verzeichnis) + sizeof(SYSPATH::Dateiname)];
  if (!Path_Voller_Name(ziel, name, sizeof name) || !Datei_Aufloesen(name, &sicherung->Ziel)) return 0;
  const std::string verzeichnis = Datei_Verzeichnis(sicherung->Ziel);
  Veraltete_Entfernen(verzeichnis);
  const int fd = Datei_Temporaer_Anlegen(verzeichnis, &sicherung->Temporaer);
  if (fd < 0) return 0;
  // mkstemp creates the file with mode 0600, and the rename carries the temporary file's
  // permissions to the target.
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
  if (!Datei_Abschliessen(sicherung) || !Datei_Umbenennen(sicherung->Temporaer, sicherung->Ziel)) {
    Verwerfen(sicherung);
    return 0;
  }
  // After the rename this name is gone and the content lives under Ziel, so a failed directory
  // sync must not lead to Verwerfen.
  sicherung->Temporaer.clear();
  return Datei_Verzeichnis_Sync(sicherung->Ziel) ? 1 : 0;
}

void File_Save_Abort(SICHERUNG* sicherung) {
  if (sicherung == nullptr || sicherung->Datei == nullptr) return;
  // Taken off the list before the close, so that no entry points at a closed stream.
  Austragen(sicherung);
  std::fclose(sicherung->Datei);
  Verwerfen(sicherung);
}

const char* Dateischritt_Name(DATEISCHRITT schritt) {
  static const char* const namen[Dateischritte] = {"anlegen", "schreiben", "fsync", "schliessen",
                                                   "umbenennen", "verzeichnis-sync", "entfernen"};
  return schritt >= 0 && schritt < Dateischritte ? namen[schritt] : "?";
}

void File_Fehlerpunkt_Setzen(DATEI_FEHLERPUNKT punkt) { fehlerpunkt = punkt; }

void File_Fehler_Simulieren(long schreibbar, int schliessen, int umbenennen) {
  simulation.Schreibbar = schreibbar;
  simulation.Schliessen = schliessen;
  simulation.Umbenennen = umbenennen;
}
