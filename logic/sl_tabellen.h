// The store of the learned card-play tables: seven families in four blocks of
// one byte per cell (value + 100), read and written as a logic of five files
// sharing one name, with a readable text export of one table.
#pragma once

#include <memory>

#include "model/karten.h"
#include "ovalis/pfad.h"

enum TABELLTYP : int {
  TAB_KEINE = 0,
  TAB_VHBB = 1,
  TAB_VHTR = 2,
  TAB_VHN = 3,
  TAB_MHBB = 4,
  TAB_MHTR = 5,
  TAB_MHN = 6,
  TAB_FILTER = 7
};

struct TABELLE {
  TABELLTYP Typ = TAB_KEINE;
  short Nummer = -1;
};

// Family name used in texts ("VHBB", ..., "FLTR"); "" for TAB_KEINE.
const char* Tabelltyp_Name(TABELLTYP typ);
short Tabelle_Spalten(TABELLTYP typ);  // 7, 11 or 8; 0 for none
short Tabelle_Orte(TABELLTYP typ);     // 3 or 4; 0 for none
// Whether the number belongs to the family (the filter tables are 0..6).
int Tabelle_Gueltig(const TABELLE* tabelle);

constexpr long Groesse_VH_BB = 2965;
constexpr long Groesse_VH_TR = 9838;
constexpr long Groesse_MH_BB = 3169;
constexpr long Groesse_MH_TR = 17473;
constexpr short Max_Name = 247;        // characters of a logic's name kept
constexpr short Max_Dateiname = 246;   // longest name whose derived file names fit
constexpr int Max_Stringname = 16;     // room for the text form "FLTR(6)"

// Byte index of a cell in its block, -1 when the address is not a cell of that
// family (wrong number, column or location, or row = column). Filter cells
// have no row card: pass k = 0.
long Zelle_Index(TABELLTYP typ, short t, short k, short j, short w);

// A logic name that can become a file name: no separator, not ".", no "..",
// no control character, not empty, and short enough for every derived name.
int Logikname_Sicher(const char* name);

// The file selector that Select_File uses; the window layer installs it.
// It sets pfad->Dateiname to the chosen file and returns 1, or returns 0.
using LOGIK_DATEIWAHL = int (*)(SYSPATH* pfad, const char* muster, const char* titel, int speichern, short dialog);
void Logik_Dateiwahl_Setzen(LOGIK_DATEIWAHL wahl);

// Where the name of the current logic is kept as the user's preference; the
// application installs USER_PREFS::Save_Tabellen_Name. Called by Set_Name and
// whenever another logic was loaded or a save under a new name was refused.
using LOGIKNAME_MERKEN = void (*)(const char* name);
void Logikname_Merken_Setzen(LOGIKNAME_MERKEN merken);

class SL_TABELLEN {
 public:
  SL_TABELLEN();
  virtual ~SL_TABELLEN() = default;

  // Name: the preferred logic (null: "Standard"); the program path is not used.
  virtual int Init(const SYSPATH* programmpfad, const char* name = nullptr);
  virtual void Exit();
  virtual int Select_File(short modus, short dialog);
  virtual int Laden(int auswahl, short dialog);
  virtual int Speichern(int auswahl, short dialog);
  virtual void Set_Name(const char* name);
  virtual void Set_Value_VHBB(short t, short k, BLATT j, short w, short wert);
  virtual void Set_Value_Filter(short f, BLATT j, short w, short wert);
  virtual void Set_Value_VHTR(short t, short k, BLATT j, short w, short wert);
  virtual void Set_Value_VHN(short t, short k, BLATT j, short w, short wert);
  virtual void Set_Value_MHBB(short t, short k, BLATT j, short w, short wert);
  virtual void Set_Value_MHTR(short t, short k, BLATT j, short w, short wert);
  virtual void Set_Value_MHN(short t, short k, BLATT j, short w, short wert);
  virtual const char* Name() const;
  virtual short Get_Value_VHBB(short t, short k, BLATT j, short w) const;
  virtual short Get_Value_Filter(short f, BLATT j, short w) const;
  virtual short Get_Value_VHTR(short t, short k, BLATT j, short w) const;
  virtual short Get_Value_VHN(short t, short k, BLATT j, short w) const;
  virtual short Get_Value_MHBB(short t, short k, BLATT j, short w) const;
  virtual short Get_Value_MHTR(short t, short k, BLATT j, short w) const;
  virtual short Get_Value_MHN(short t, short k, BLATT j, short w) const;
  virtual int Changed() const;
  virtual void As_String(const TABELLE* tabelle);
  virtual void From_String(const TABELLE* tabelle);
  // ziel: room for Max_Stringname bytes.
  virtual void Get_Stringname(const TABELLE* tabelle, char* ziel) const;

  // One cell of any family, for the export, the import and the tests.
  short Get_Value(TABELLTYP typ, short t, short k, short j, short w) const;
  void Set_Value(TABELLTYP typ, short t, short k, short j, short w, short wert);
  // Exchanges everything loaded with another table set, so that a tool can
  // play two logics in one run without copying the blocks.
  void Tauschen(SL_TABELLEN* andere);
  // The raw block of a family (null before Init), for the tests and tools.
  const unsigned char* Block(TABELLTYP typ) const;

 private:
  unsigned char* Block_Von(TABELLTYP typ) const;
  void Name_Merken() const;
  int Lesen(const char* name);
  int Schreiben();

  std::unique_ptr<unsigned char[]> Block_VH_BB;
  std::unique_ptr<unsigned char[]> Block_VH_TR;
  std::unique_ptr<unsigned char[]> Block_MH_BB;
  std::unique_ptr<unsigned char[]> Block_MH_TR;
  SYSPATH Pfad;
  char Name_[Max_Name + 1] = {};
  int Geaendert = 0;
};

extern SL_TABELLEN sl_tabellen;
