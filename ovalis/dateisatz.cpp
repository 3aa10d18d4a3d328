/*
 * Replaces several files of one directory together, so that an interrupted save can be taken back
 * or finished as a whole. File_Set_Open names the journal and settles an earlier interrupted save,
 * File_Set_Add opens one temporary file per target, and File_Set_Commit closes them, writes the
 * journal, moves the old files aside and the new ones into place. The state word in the journal
 * decides what File_Set_Recover does: "sichern" rolls back, "fertig" only clears away what is left
 * over. A target that cannot be opened marks the set, and the commit then gives up.
 */
#include "ovalis/dateisatz.h"

#include <set>
#include <vector>

#include "ovalis/assertion.h"
#include "ovalis/datei_intern.h"

namespace {

constexpr char Kennung[] = "WELO Dateisatz 1";
constexpr char Stand_Sichern[] = "sichern";
constexpr char Stand_Fertig[] = "fertig";
constexpr char Alt_Endung[] = ".alt";
constexpr char Kein_Alt[] = "-";
constexpr long Journal_Max = 65536;

struct EINTRAG {
  std::string Ziel;       // as named
  std::string Echt;       // the file replaced, through the target's links
  std::string Temporaer;  // the new content until it is in place
  std::string Alt;        // where the old file is kept; empty: there was none
};

// Two lines of heading, then three per entry, so two files give 8 lines. Echt is not stored;
// Eintrag_Pruefen works it out again from Ziel.
std::string Journal_Text(const std::vector<EINTRAG>& eintraege, const char* stand) {
  std::string text = std::string(Kennung) + "\n" + stand + "\n";
  for (const EINTRAG& e : eintraege)
    text += e.Ziel + "\n" + e.Temporaer + "\n" + (e.Alt.empty() ? Kein_Alt : e.Alt) + "\n";
  return text;
}

bool Journal_Schreiben(const std::string& journal, const std::vector<EINTRAG>& eintraege, const char* stand) {
  SYSPATH pfad;
  if (!Path_Set_Voller_Name(&pfad, journal.c_str())) return false;
  const std::string text = Journal_Text(eintraege, stand);
  SICHERUNG sicherung;
  if (!File_Save_Open(&sicherung, &pfad, FF_SCHREIBEN_BIN)) return false;
  // The result needs no check here: a short write marks the save, and the commit then fails.
  File_Write(text.data(), static_cast<long>(text.size()), sicherung.Datei);
  return File_Save_Commit(&sicherung) == 1;
}

// A text of "a" and "b", each with its line break, gives two lines; without the last break it
// gives none, so a journal cut off within a line is refused as a whole.
std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::size_t anfang = 0;
  for (std::size_t ende; (ende = text.find('\n', anfang)) != std::string::npos; anfang = ende + 1)
    zeilen.push_back(text.substr(anfang, ende - anfang));
  if (anfang != text.size()) zeilen.clear();  // the last line is cut off
  return zeilen;
}

std::string Name_In(const std::string& datei) { return datei.substr(Datei_Verzeichnis(datei).size()); }

// An entry may only name files of the journal's own directory (the targets)
// and the save's own temporary files and backups beside the files replaced.
bool Eintrag_Pruefen(const std::string& journal, EINTRAG* e) {
  if (e->Ziel.empty() || Datei_Verzeichnis(e->Ziel) != Datei_Verzeichnis(journal)) return false;
  // This also works while the old file is moved aside, since a name that is not there counts as
  // the end of the links.
  if (!Datei_Aufloesen(e->Ziel, &e->Echt)) return false;
  if (Datei_Verzeichnis(e->Temporaer) != Datei_Verzeichnis(e->Echt) ||
      !Datei_Ist_Temporaer(Name_In(e->Temporaer).c_str()))
    return false;
  if (e->Alt == Kein_Alt) {
    e->Alt.clear();
    return true;
  }
  return e->Alt == e->Temporaer + Alt_Endung;
}

bool Journal_Lesen(const SYSPATH* pfad, const std::string& journal, std::string* stand,
                   std::vector<EINTRAG>* eintraege) {
  std::FILE* datei = File_Open(pfad, FF_LESEN_BIN);
  if (datei == nullptr) return false;
  // One byte more than allowed is asked for, so a journal that is too long shows itself by n being
  // 65537.
  std::string text(Journal_Max + 1, '\0');
  const long n = File_Read(text.data(), Journal_Max + 1, datei);
  File_Close(datei);
  if (n <= 0 || n > Journal_Max) return false;
  text.resize(static_cast<std::size_t>(n));
  const std::vector<std::string> zeilen = Zeilen(text);
  if (zeilen.size() < 5 || (zeilen.size() - 2) % 3 != 0 || (zeilen.size() - 2) / 3 > Satz_Dateien_Max) return false;
  if (zeilen[0] != Kennung || (zeilen[1] != Stand_Sichern && zeilen[1] != Stand_Fertig)) return false;
  *stand = zeilen[1];
  for (std::size_t i = 2; i < zeilen.size(); i += 3) {
    EINTRAG e{zeilen[i], std::string(), zeilen[i + 1], zeilen[i + 2]};
    if (!Eintrag_Pruefen(journal, &e)) return false;
    eintraege->push_back(e);
  }
  return true;
}

bool Verzeichnisse_Sync(const std::vector<EINTRAG>& eintraege) {
  std::set<std::string> erledigt;
  bool gut = true;
  for (const EINTRAG& e : eintraege)
    if (erledigt.insert(Datei_Verzeichnis(e.Echt)).second) gut = Datei_Verzeichnis_Sync(e.Echt) && gut;
  return gut;
}

// The old files return, the files that did not exist go again; every step is
// repeatable, so a rollback that is itself interrupted is simply done again.
bool Zurueckrollen(const std::vector<EINTRAG>& eintraege, const std::string& journal) {
  bool gut = true;
  // An Alt that is named but not there means that the old file was not yet moved or has already
  // returned, so Echt is left alone. Without Alt there was no old file, and an Echt found now is
  // the new one.
  for (const EINTRAG& e : eintraege) {
    if (e.Alt.empty())
      gut = Datei_Entfernen(e.Echt) && gut;
    else if (Datei_Gibt_Es(e.Alt))
      gut = Datei_Umbenennen(e.Alt, e.Echt) && gut;
    gut = Datei_Entfernen(e.Temporaer) && gut;
  }
  gut = Verzeichnisse_Sync(eintraege) && gut;
  // The journal goes last and only when all else succeeded; otherwise it stays, and the next
  // File_Set_Recover repeats the work.
  return gut && Datei_Entfernen(journal) && Datei_Verzeichnis_Sync(journal);
}

// After a finished save only the old files and the journal are left to go.
bool Abraeumen(const std::vector<EINTRAG>& eintraege, const std::string& journal) {
  bool gut = true;
  for (const EINTRAG& e : eintraege) {
    if (!e.Alt.empty()) gut = Datei_Entfernen(e.Alt) && gut;
    gut = Datei_Entfernen(e.Temporaer) && gut;
  }
  return gut && Datei_Entfernen(journal);
}

// All old files are aside, and their directories synced, before the first new one takes its place.
// The journal with "fertig" is the turning point: until it replaces the one with "sichern", a
// recovery rolls the set back.
bool Austauschen(const std::vector<EINTRAG>& eintraege, const std::string& journal) {
  for (const EINTRAG& e : eintraege)
    if (!e.Alt.empty() && !Datei_Umbenennen(e.Echt, e.Alt)) return false;
  if (!Verzeichnisse_Sync(eintraege)) return false;
  for (const EINTRAG& e : eintraege)
    if (!Datei_Umbenennen(e.Temporaer, e.Echt)) return false;
  return Verzeichnisse_Sync(eintraege) && Journal_Schreiben(journal, eintraege, Stand_Fertig);
}

}  // namespace

int File_Set_Open(SATZSICHERUNG* satz, const SYSPATH* journal) {
  if (satz == nullptr || journal == nullptr || satz->Anzahl != 0) return Assertion_Failed();
  satz->Fehler = 0;
  char name[sizeof(SYSPATH::Verzeichnis) + sizeof(SYSPATH::Dateiname)];
  if (!Path_Voller_Name(journal, name, sizeof name)) return 0;
  satz->Journal = name;
  return File_Set_Recover(journal);
}

// The open save is listed by its address, so the set must not move in memory before the commit or
// abort. Targets outside the journal's directory are refused, as Eintrag_Pruefen would reject them
// in a recovery.
std::FILE* File_Set_Add(SATZSICHERUNG* satz, const SYSPATH* ziel, FILEFLAG flag) {
  if (satz == nullptr || ziel == nullptr || satz->Journal.empty()) {
    Assertion_Failed();
    return nullptr;
  }
  char name[sizeof(SYSPATH::Verzeichnis) + sizeof(SYSPATH::Dateiname)];
  if (satz->Anzahl == Satz_Dateien_Max || !Path_Voller_Name(ziel, name, sizeof name) ||
      Datei_Verzeichnis(name) != Datei_Verzeichnis(satz->Journal) ||
      !File_Save_Open(&satz->Dateien[satz->Anzahl], ziel, flag)) {
    satz->Fehler = 1;
    return nullptr;
  }
  satz->Namen[satz->Anzahl] = name;
  return satz->Dateien[satz->Anzahl++].Datei;
}

int File_Set_Commit(SATZSICHERUNG* satz) {
  if (satz == nullptr) return Assertion_Failed();
  if (satz->Fehler != 0 || satz->Anzahl == 0) {
    File_Set_Abort(satz);
    return 0;
  }
  std::vector<EINTRAG> eintraege;
  bool gut = true;
  for (int i = 0; i < satz->Anzahl; ++i) {
    SICHERUNG& s = satz->Dateien[i];
    eintraege.push_back(EINTRAG{satz->Namen[i], s.Ziel, s.Temporaer, std::string()});
    // Runs for each file even after a failure, so that no stream stays open.
    gut = Datei_Abschliessen(&s) && gut;
    s.Temporaer.clear();
  }
  satz->Anzahl = 0;
  // The journal (a line per name) cannot hold a name with a line break.
  for (EINTRAG& e : eintraege) {
    // For ".welo-a1B2c3" the backup is ".welo-a1B2c3.alt". If that name is already taken the save
    // stops, because the move would overwrite it.
    if (Datei_Gibt_Es(e.Echt)) e.Alt = e.Temporaer + Alt_Endung;
    gut = gut && (e.Alt.empty() || !Datei_Gibt_Es(e.Alt)) && e.Echt.find('\n') == std::string::npos &&
          e.Ziel.find('\n') == std::string::npos;
  }
  if (!gut) {
    for (const EINTRAG& e : eintraege) Datei_Entfernen(e.Temporaer);
    return 0;
  }
  // Before the journal is there nothing was moved, so the rollback then only
  // removes the temporary files (and a journal whose directory sync failed).
  if (!Journal_Schreiben(satz->Journal, eintraege, Stand_Sichern) || !Austauschen(eintraege, satz->Journal)) {
    Zurueckrollen(eintraege, satz->Journal);
    return 0;
  }
  // The result is not needed: the new files are in place, and if a leftover cannot be removed the
  // journal stays, so the next recovery clears it away.
  Abraeumen(eintraege, satz->Journal);
  return 1;
}

void File_Set_Abort(SATZSICHERUNG* satz) {
  if (satz == nullptr) return;
  for (int i = 0; i < satz->Anzahl; ++i) File_Save_Abort(&satz->Dateien[i]);
  satz->Anzahl = 0;
}

int File_Set_Recover(const SYSPATH* journal) {
  if (journal == nullptr) return Assertion_Failed();
  char name[sizeof(SYSPATH::Verzeichnis) + sizeof(SYSPATH::Dateiname)];
  if (!Path_Voller_Name(journal, name, sizeof name)) return 0;
  if (!Datei_Gibt_Es(name)) return 1;
  std::string stand;
  std::vector<EINTRAG> eintraege;
  // A journal that cannot be read or fails a check gives 0 before any file is touched.
  if (!Journal_Lesen(journal, name, &stand, &eintraege)) return 0;
  return (stand == Stand_Fertig ? Abraeumen(eintraege, name) : Zurueckrollen(eintraege, name)) ? 1 : 0;
}
