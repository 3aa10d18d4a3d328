/*
 * Keeps the learned values as bytes in four blocks and maps a cell address of family, table, row
 * card, column and location to one byte index that reading and writing share. Init must run first:
 * it allocates the blocks, sets the directory and loads a logic, falling back to the standard one.
 * Loading builds fresh blocks and swaps them in at the end, while saving writes five files as one
 * set, so a failure in either leaves the previous state. The example nets live outside the class
 * in net_beispiele but are loaded and saved along with the blocks. The changed flag is raised by
 * Set_Value and cleared by a complete load or save.
 */
#include "logic/sl_tabellen.h"

#include <cstdio>
#include <cstring>
#include <strings.h>
#include <new>
#include <string>
#include <utility>

#include "logic/beispiele.h"
#include "ovalis/alert.h"
#include "ovalis/assertion.h"
#include "ovalis/datei.h"
#include "ovalis/dateisatz.h"
#include "presentation/texte.h"

SL_TABELLEN sl_tabellen;

namespace {

constexpr const char* Text_Kann_nicht_schreiben = "Kann %s|nicht schreiben!|Das Speichern wird abgebrochen.";
constexpr const char* Text_Fehlerhaft_geschrieben = "%s|wurde fehlerhaft geschrieben!";

// Both hooks may stay null: Select_File then returns 0, and the name is simply not remembered.
LOGIK_DATEIWAHL dateiwahl = nullptr;
LOGIKNAME_MERKEN namen_merken = nullptr;

// One block file of a logic. The order of the array below is also the order of neu in Lesen and of
// daten in Schreiben, so all three must change together.
struct BLOCKDATEI {
  const char* Muster;  // file name pattern of the block
  long Groesse;
};
constexpr BLOCKDATEI Blockdateien[4] = {
    {"%s.spl", Groesse_VH_BB}, {"%s_VHT.spn", Groesse_VH_TR}, {"%s_MHB.spn", Groesse_MH_BB}, {"%s_MHT.spn", Groesse_MH_TR}};
constexpr const char* Net_Muster = "%s_NET.spn";
// The journal of a save in progress (see the set save of the file layer).
constexpr const char* Journal_Muster = "%s_SAV.spn";

bool Im_Bereich(short x, short von, short bis) { return x >= von && x <= bis; }

// Families that share a block have disjoint numbers: VHN takes 6..9 and 20..23 out of the range of
// VHTR, MHN takes 4..6 out of that of MHTR. Number 9 is missing from VHBB because the filter
// tables occupy that place.
bool Nummer_Gueltig(TABELLTYP typ, short t) {
  switch (typ) {
    case TAB_VHBB: return Im_Bereich(t, 0, 19) && t != 9;
    case TAB_VHTR: return Im_Bereich(t, 0, 26) && !Im_Bereich(t, 6, 9) && !Im_Bereich(t, 20, 23);
    case TAB_VHN: return Im_Bereich(t, 6, 9) || Im_Bereich(t, 20, 23);
    case TAB_MHBB: return Im_Bereich(t, 0, 15);
    case TAB_MHTR: return Im_Bereich(t, 0, 35) && !Im_Bereich(t, 4, 6);
    case TAB_MHN: return Im_Bereich(t, 4, 6);
    case TAB_FILTER: return Im_Bereich(t, 0, 6);
    default: return false;
  }
}

// The pattern must hold a single %s, since datei is the one argument passed.
void Alert_Datei(const char* muster, const char* datei) {
  char text[600];
  std::snprintf(text, sizeof text, muster, datei);
  Alertbox(3, text, 1);
}

// The file name of one logic file; 0 when it does not fit or the name is unsafe.
int Dateiname_Bilden(char* ziel, std::size_t groesse, const char* muster, const char* name) {
  if (!Logikname_Sicher(name)) return 0;
  // snprintf returns the length the full name would have had, so a cut name is recognised by n >=
  // groesse.
  int n = std::snprintf(ziel, groesse, muster, name);
  return n > 0 && static_cast<std::size_t>(n) < groesse;
}

// Reads exactly `groesse` bytes; a shorter or longer file fails.
int Block_Lesen(const SYSPATH* pfad, unsigned char* ziel, long groesse) {
  std::FILE* datei = File_Open(pfad, FF_LESEN_BIN);
  if (datei == nullptr) return 0;
  long gelesen = File_Read(ziel, groesse, datei);
  // Asking for one byte more is what uncovers a file that is too long.
  unsigned char rest;
  long mehr = File_Read(&rest, 1, datei);
  File_Close(datei);
  return gelesen == groesse && mehr == 0;
}

// The stored form of a name: a ".spl" ending cut off, then at most Max_Name
// characters, so that a chosen file of the longest logic ("N.spl" with N of
// Max_Dateiname characters) names that logic.
void Name_Kuerzen(char* ziel, const char* name) {
  // "Abc.SPL" becomes "Abc". A name that is too long is cut to 247 characters, one more than
  // Logikname_Sicher accepts, so it is refused later instead of silently naming another logic.
  std::size_t n = std::strlen(name);
  if (n > 3 && strcasecmp(name + n - 4, ".spl") == 0) n -= 4;
  std::snprintf(ziel, Max_Name + 1, "%.*s", static_cast<int>(n < static_cast<std::size_t>(Max_Name) ? n : Max_Name),
                name);
}

// The trailing () zeroes the bytes, so a fresh cell reads as -100. Null is returned when memory
// runs out.
std::unique_ptr<unsigned char[]> Neuer_Block(long groesse) {
  return std::unique_ptr<unsigned char[]>(new (std::nothrow) unsigned char[groesse]());
}

}  // namespace

// The text export uses these names in its heading and file name, so after a change earlier exports
// no longer match.
const char* Tabelltyp_Name(TABELLTYP typ) {
  static const char* const namen[] = {"", "VHBB", "VHTR", "VHNL", "MHBB", "MHTR", "MHNL", "FLTR"};
  return (typ >= TAB_KEINE && typ <= TAB_FILTER) ? namen[typ] : "";
}

short Tabelle_Spalten(TABELLTYP typ) {
  switch (typ) {
    case TAB_VHBB: case TAB_MHBB: case TAB_FILTER: return 7;
    case TAB_VHTR: case TAB_MHTR: return 11;
    case TAB_VHN: case TAB_MHN: return 8;
    default: return 0;
  }
}

short Tabelle_Orte(TABELLTYP typ) {
  switch (typ) {
    case TAB_VHBB: case TAB_VHTR: case TAB_VHN: case TAB_FILTER: return 3;
    case TAB_MHBB: case TAB_MHTR: case TAB_MHN: return 4;
    default: return 0;
  }
}

int Tabelle_Gueltig(const TABELLE* tabelle) { return tabelle != nullptr && Nummer_Gueltig(tabelle->Typ, tabelle->Nummer); }

// Indices k, j and w count from 1, which is why the blocks are slightly larger than tables times
// cells. The last VHBB cell (19, 7, 7, 3) would be 2793 + 147 + 21 + 3 = 2964 in a block of 2965
// bytes, though the diagonal k = j is refused.
long Zelle_Index(TABELLTYP typ, short t, short k, short j, short w) {
  short spalten = Tabelle_Spalten(typ);
  if (!Nummer_Gueltig(typ, t) || !Im_Bereich(j, 1, spalten) || !Im_Bereich(w, 1, Tabelle_Orte(typ))) return -1;
  // Filter t lies in row t + 1 of the unused VHBB table 9. Filter 6, column 7, location 3 gives
  // 1323 + 147 + 21 + 3 = 1494, just before table 10 begins.
  if (typ == TAB_FILTER) return k == 0 ? 9L * 147 + (t + 1) * 21 + j * 3 + w : -1;
  if (!Im_Bereich(k, 1, spalten) || k == j) return -1;
  switch (typ) {
    case TAB_VHBB: return t * 147L + k * 21 + j * 3 + w;
    // VHN has 8 columns but keeps the 11-column stride of VHTR, so that table numbers of both
    // families address the same grid.
    case TAB_VHTR: case TAB_VHN: return t * 363L + k * 33 + j * 3 + w;
    case TAB_MHBB: return t * 196L + k * 28 + j * 4 + w;
    default: return t * 484L + k * 44 + j * 4 + w;
  }
}

int Logikname_Sicher(const char* name) {
  if (name == nullptr || name[0] == '\0') return 0;
  if (std::strcmp(name, ".") == 0 || std::strstr(name, "..") != nullptr) return 0;
  std::size_t n = 0;
  for (const char* p = name; *p != '\0'; ++p, ++n) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
    // refused as control characters.
    unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return 0;
  }
  // The longest pattern adds eight characters: 246 + 8 = 254.
  return n <= static_cast<std::size_t>(Max_Dateiname);
}

void Logik_Dateiwahl_Setzen(LOGIK_DATEIWAHL wahl) { dateiwahl = wahl; }

void Logikname_Merken_Setzen(LOGIKNAME_MERKEN merken) { namen_merken = merken; }

SL_TABELLEN::SL_TABELLEN() {}

int SL_TABELLEN::Init(const SYSPATH*, const char* name) {
  // Blocks already there stay until a complete logic replaces them.
  if (!Block_VH_BB) Block_VH_BB = Neuer_Block(Groesse_VH_BB);
  if (!Block_VH_TR) Block_VH_TR = Neuer_Block(Groesse_VH_TR);
  if (!Block_MH_BB) Block_MH_BB = Neuer_Block(Groesse_MH_BB);
  if (!Block_MH_TR) Block_MH_TR = Neuer_Block(Groesse_MH_TR);
  // Lesen and Schreiben test the first block alone, so Init must not go on with only some of them
  // allocated.
  if (!Block_VH_BB || !Block_VH_TR || !Block_MH_BB || !Block_MH_TR) return 0;
  // The path is built anew, so a repeated Init does not descend from the directory of the previous
  // one.
  Pfad = SYSPATH();
  Path_Get_Program(&Pfad);
  Path_chdir(&Pfad, Text_Pfad_Ressourcen());
  Path_chdir(&Pfad, Text_Pfad_Spiellogik());
  std::snprintf(Pfad.Dateityp, sizeof Pfad.Dateityp, "%s", Text_Dateityp_BIN());
  Set_Name(name != nullptr ? name : Text_Spiellogik_Standard());
  if (Lesen(Name_)) return 1;
  Alertbox(4, Text_Alert_Datei_Logik_existiert_nicht(), 1);
  // Set_Name also passes the standard name to the preference hook, so the missing logic is not
  // asked for again at the next start.
  Set_Name(Text_Spiellogik_Standard());
  return Lesen(Name_);
}

// Swapping moves the block pointers and not the bytes, so a pointer obtained from Block() stays
// valid but then belongs to the other set. The remembered preference is not touched.
void SL_TABELLEN::Tauschen(SL_TABELLEN* andere) {
  std::swap(Block_VH_BB, andere->Block_VH_BB);
  std::swap(Block_VH_TR, andere->Block_VH_TR);
  std::swap(Block_MH_BB, andere->Block_MH_BB);
  std::swap(Block_MH_TR, andere->Block_MH_TR);
  std::swap(Pfad, andere->Pfad);
  std::swap(Name_, andere->Name_);
  std::swap(Geaendert, andere->Geaendert);
}

// Path and name survive, but loading and saving return 0 until Init has allocated blocks again.
void SL_TABELLEN::Exit() {
  Block_VH_BB.reset();
  Block_VH_TR.reset();
  Block_MH_BB.reset();
  Block_MH_TR.reset();
}

const char* SL_TABELLEN::Name() const { return Name_; }

// Changes the name without loading anything: the tables in memory stay and the next save goes to
// the new name.
void SL_TABELLEN::Set_Name(const char* name) {
  if (name == nullptr) {
    Assertion_Failed();
    return;
  }
  Name_Kuerzen(Name_, name);
  Name_Merken();
}

void SL_TABELLEN::Name_Merken() const {
  if (namen_merken != nullptr) namen_merken(Name_);
}

// Modus 1 merely takes over the chosen name and leaves the writing to Speichern. Modes 0 and 2
// load at once, and there Name_ changes only if Lesen succeeds. The selector works on a copy, so
// Pfad stays as it is even after a cancel.
int SL_TABELLEN::Select_File(short modus, short dialog) {
  static const char* const titel[] = {"Logik ausw@ahlen", "Logik speichern", "Logik laden"};
  if (modus < 0 || modus > 2 || dateiwahl == nullptr) return 0;
  SYSPATH wahl;
  Path_copy(&wahl, &Pfad);
  wahl.Dateiname[0] = '\0';
  if (!dateiwahl(&wahl, "*.SPL", titel[modus], modus == 1, dialog)) return 0;
  if (modus == 1) {
    Set_Name(wahl.Dateiname);
    return 1;
  }
  char name[Max_Name + 1];
  Name_Kuerzen(name, wahl.Dateiname);
  return Lesen(name);
}

int SL_TABELLEN::Laden(int auswahl, short dialog) {
  if (auswahl) return Select_File(2, dialog);
  // Reading the current name again discards unsaved changes.
  return Lesen(Name_);
}

int SL_TABELLEN::Speichern(int auswahl, short dialog) {
  char alter_name[Max_Name + 1];
  // The name must be kept before Select_File, which overwrites Name_ and the remembered preference
  // even though the save can still fail.
  std::snprintf(alter_name, sizeof alter_name, "%s", Name_);
  if (auswahl && !Select_File(1, dialog)) return 0;
  if (Schreiben()) return 1;
  if (std::strcmp(Name_, alter_name) != 0) {
    // Copied directly, because Set_Name would cut once more: a stored name "x.spl", from
    // "x.spl.spl", would come back as "x".
    std::snprintf(Name_, sizeof Name_, "%s", alter_name);
    Name_Merken();
  }
  return 0;
}

// Reads a whole logic into fresh blocks and takes it over only when every
// block file has exactly its size; otherwise the loaded logic stays as it was.
// An interrupted save of the logic is finished first, so the five files are
// all old or all new.
int SL_TABELLEN::Lesen(const char* name) {
  if (!Block_VH_BB) return 0;
  std::unique_ptr<unsigned char[]> neu[4];
  SYSPATH pfad;
  Path_copy(&pfad, &Pfad);
  char datei[300];
  // A name that cannot form a file name skips the recovery and is reported by the first pass of
  // the loop below.
  if (Dateiname_Bilden(datei, sizeof datei, Journal_Muster, name) && Path_Set_Dateiname(&pfad, datei) &&
      !File_Set_Recover(&pfad)) {
    Alert_Datei(Text_Alert_Datei_xxx_nicht_gefunden_oder_fehlerhaft(), datei);
    return 0;
  }
  for (int b = 0; b < 4; ++b) {
    neu[b] = Neuer_Block(Blockdateien[b].Groesse);
    if (!neu[b]) return 0;
    int ok = Dateiname_Bilden(datei, sizeof datei, Blockdateien[b].Muster, name) &&
             Path_Set_Dateiname(&pfad, datei) && Block_Lesen(&pfad, neu[b].get(), Blockdateien[b].Groesse);
    if (!ok) {
      // When forming the name failed, datei may hold nothing usable, so the alert shows the start
      // of the logic's name instead.
      if (!Dateiname_Bilden(datei, sizeof datei, Blockdateien[b].Muster, name))
        std::snprintf(datei, sizeof datei, "%.240s", name);
      Alert_Datei(Text_Alert_Datei_xxx_nicht_gefunden_oder_fehlerhaft(), datei);
      return 0;
    }
  }
  std::unique_ptr<NETZE> netze(new (std::nothrow) NETZE());
  if (!netze) return 0;
  Dateiname_Bilden(datei, sizeof datei, Net_Muster, name);
  Path_Set_Dateiname(&pfad, datei);
  // The result is not checked: trouble with the net file does not stop the four blocks from being
  // loaded.
  Net_Lesen(&pfad, netze.get());

  // From here on there is no failure exit, so blocks, nets, name and flag change together. The old
  // blocks are freed, and pointers from Block() become invalid.
  Block_VH_BB = std::move(neu[0]);
  Block_VH_TR = std::move(neu[1]);
  Block_MH_BB = std::move(neu[2]);
  Block_MH_TR = std::move(neu[3]);
  net_beispiele = *netze;
  // This compares addresses, not texts: Init and Laden pass Name_ itself, and snprintf must not
  // copy a buffer onto itself.
  if (name != Name_) {
    std::snprintf(Name_, sizeof Name_, "%s", name);
    Name_Merken();
  }
  Geaendert = 0;
  return 1;
}

// Writes the five files of the logic as one set: they replace the old ones
// together or not at all, and on failure the old files and the changed flag
// stay.
int SL_TABELLEN::Schreiben() {
  if (!Block_VH_BB) return 0;
  std::string net;
  Net_In_Bytes(&net_beispiele, &net);
  // The pointers refer to the blocks and to net, so none of these may change before the set is
  // finished.
  const unsigned char* daten[5] = {Block_VH_BB.get(), Block_VH_TR.get(), Block_MH_BB.get(), Block_MH_TR.get(),
                                   reinterpret_cast<const unsigned char*>(net.data())};
  const long groessen[5] = {Groesse_VH_BB, Groesse_VH_TR, Groesse_MH_BB, Groesse_MH_TR, static_cast<long>(net.size())};
  const char* muster[5] = {Blockdateien[0].Muster, Blockdateien[1].Muster, Blockdateien[2].Muster,
                           Blockdateien[3].Muster, Net_Muster};
  char namen[5][300];
  // The fallback text serves the alerts alone, since a name refused here is refused for the
  // journal too, before a file is added.
  for (int i = 0; i < 5; ++i)
    if (!Dateiname_Bilden(namen[i], sizeof namen[i], muster[i], Name_))
      std::snprintf(namen[i], sizeof namen[i], "%.240s", Name_);
  SYSPATH pfad;
  Path_copy(&pfad, &Pfad);
  char journal[300];
  SATZSICHERUNG satz;
  if (!Dateiname_Bilden(journal, sizeof journal, Journal_Muster, Name_) || !Path_Set_Dateiname(&pfad, journal) ||
      !File_Set_Open(&satz, &pfad)) {
    Alert_Datei(Text_Kann_nicht_schreiben, namen[0]);
    return 0;
  }
  // The set is open from here on, so each early return inside the loop has to abort it first.
  for (int i = 0; i < 5; ++i) {
    std::snprintf(Pfad.Dateityp, sizeof Pfad.Dateityp, "%s", i == 0 ? Text_Dateityp_SPL() : Text_Dateityp_SPN());
    std::FILE* datei = Path_Set_Dateiname(&pfad, namen[i]) ? File_Set_Add(&satz, &pfad, FF_SCHREIBEN_BIN) : nullptr;
    if (datei == nullptr) {
      Alert_Datei(Text_Kann_nicht_schreiben, namen[i]);
      File_Set_Abort(&satz);
      return 0;
    }
    // A short write, as on a full disk, gives up the entire set.
    if (File_Write(daten[i], groessen[i], datei) != groessen[i]) {
      Alert_Datei(Text_Fehlerhaft_geschrieben, namen[i]);
      File_Set_Abort(&satz);
      return 0;
    }
  }
  if (!File_Set_Commit(&satz)) {
    Alert_Datei(Text_Fehlerhaft_geschrieben, namen[0]);
    return 0;
  }
  Geaendert = 0;
  return 1;
}

// The filter tables have no block of their own but share the one of VHBB. The result is null
// before Init and after Exit.
unsigned char* SL_TABELLEN::Block_Von(TABELLTYP typ) const {
  switch (typ) {
    case TAB_VHBB: case TAB_FILTER: return Block_VH_BB.get();
    case TAB_VHTR: case TAB_VHN: return Block_VH_TR.get();
    case TAB_MHBB: return Block_MH_BB.get();
    case TAB_MHTR: case TAB_MHN: return Block_MH_TR.get();
    default: return nullptr;
  }
}

const unsigned char* SL_TABELLEN::Block(TABELLTYP typ) const { return Block_Von(typ); }

// Byte 130 reads as 30. An address that is no cell raises the assertion and yields 0, which is
// also a legal value.
short SL_TABELLEN::Get_Value(TABELLTYP typ, short t, short k, short j, short w) const {
  long i = Zelle_Index(typ, t, k, j, w);
  unsigned char* block = Block_Von(typ);
  if (i < 0 || block == nullptr) {
    Assertion_Failed();
    return 0;
  }
  return static_cast<short>(block[i] - 100);
}

void SL_TABELLEN::Set_Value(TABELLTYP typ, short t, short k, short j, short w, short wert) {
  long i = Zelle_Index(typ, t, k, j, w);
  unsigned char* block = Block_Von(typ);
  // The limits -100..100 become bytes 0..200. A refused call changes neither cell nor flag.
  if (i < 0 || block == nullptr || wert < -100 || wert > 100) {
    Assertion_Failed();
    return;
  }
  block[i] = static_cast<unsigned char>(wert + 100);
  Geaendert = 1;
}

void SL_TABELLEN::Set_Value_VHBB(short t, short k, BLATT j, short w, short wert) { Set_Value(TAB_VHBB, t, k, j, w, wert); }
// Filters have no row card, so k is fixed at 0, the one value Zelle_Index accepts for them.
void SL_TABELLEN::Set_Value_Filter(short f, BLATT j, short w, short wert) { Set_Value(TAB_FILTER, f, 0, j, w, wert); }
void SL_TABELLEN::Set_Value_VHTR(short t, short k, BLATT j, short w, short wert) { Set_Value(TAB_VHTR, t, k, j, w, wert); }
void SL_TABELLEN::Set_Value_VHN(short t, short k, BLATT j, short w, short wert) { Set_Value(TAB_VHN, t, k, j, w, wert); }
void SL_TABELLEN::Set_Value_MHBB(short t, short k, BLATT j, short w, short wert) { Set_Value(TAB_MHBB, t, k, j, w, wert); }
void SL_TABELLEN::Set_Value_MHTR(short t, short k, BLATT j, short w, short wert) { Set_Value(TAB_MHTR, t, k, j, w, wert); }
void SL_TABELLEN::Set_Value_MHN(short t, short k, BLATT j, short w, short wert) { Set_Value(TAB_MHN, t, k, j, w, wert); }

short SL_TABELLEN::Get_Value_VHBB(short t, short k, BLATT j, short w) const { return Get_Value(TAB_VHBB, t, k, j, w); }
short SL_TABELLEN::Get_Value_Filter(short f, BLATT j, short w) const { return Get_Value(TAB_FILTER, f, 0, j, w); }
short SL_TABELLEN::Get_Value_VHTR(short t, short k, BLATT j, short w) const { return Get_Value(TAB_VHTR, t, k, j, w); }
short SL_TABELLEN::Get_Value_VHN(short t, short k, BLATT j, short w) const { return Get_Value(TAB_VHN, t, k, j, w); }
short SL_TABELLEN::Get_Value_MHBB(short t, short k, BLATT j, short w) const { return Get_Value(TAB_MHBB, t, k, j, w); }
short SL_TABELLEN::Get_Value_MHTR(short t, short k, BLATT j, short w) const { return Get_Value(TAB_MHTR, t, k, j, w); }
short SL_TABELLEN::Get_Value_MHN(short t, short k, BLATT j, short w) const { return Get_Value(TAB_MHN, t, k, j, w); }

int SL_TABELLEN::Changed() const { return Geaendert; }

// The number is printed unchecked, and tabelle must not be null.
void SL_TABELLEN::Get_Stringname(const TABELLE* tabelle, char* ziel) const {
  std::snprintf(ziel, Max_Stringname, "%s(%d)", Tabelltyp_Name(tabelle->Typ), tabelle->Nummer);
}
