/*
 * Tests the store of evaluation tables: how a cell maps to a byte in one of four blocks, which
 * names a logic may have, and how its five files are loaded and saved. Muster produces blocks with
 * known bytes, Logik_Anlegen writes them to a temporary directory, and the tests load them through
 * SL_TABELLEN and compare. Dialogs are replaced by hooks, with the global Gewaehlt standing for
 * the chosen file. Hooks and simulated file errors outlive a single test object, so they must be
 * reset after use. The later tests let single steps of a save fail and demand a complete logic
 * afterwards.
 */
#include "logic/sl_tabellen.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "logic/beispiele.h"
#include "logik_testumgebung.h"
#include "ovalis/alert.h"
#include "ovalis/assertion.h"
#include "ovalis/datei.h"
#include "tests/ovalis/abbruchtest.h"

namespace {

// TAB_KEINE is left out because it has no cells. The seven families share four blocks.
const TABELLTYP Familien[] = {TAB_VHBB, TAB_VHTR, TAB_VHN, TAB_MHBB, TAB_MHTR, TAB_MHN, TAB_FILTER};

// Every cell address of a family, through the public index rule.
template <typename F>
void Alle_Zellen(TABELLTYP typ, F f) {
  // The ranges deliberately reach beyond the valid ones, so Zelle_Index alone decides what is a
  // cell, and f sees just the accepted addresses. A table number of 40 or more would need a larger
  // range here.
  for (short t = 0; t < 40; ++t)
    for (short k = 0; k <= 11; ++k)
      for (short j = 0; j <= 11; ++j)
        for (short w = 0; w <= 4; ++w) {
          long i = Zelle_Index(typ, t, k, j, w);
          if (i >= 0) f(t, k, j, w, i);
        }
}

// Families in the same block get the same size. TAB_MHTR and TAB_MHN share the default branch.
long Blockgroesse(TABELLTYP typ) {
  switch (typ) {
    case TAB_VHBB: case TAB_FILTER: return Groesse_VH_BB;
    case TAB_VHTR: case TAB_VHN: return Groesse_VH_TR;
    case TAB_MHBB: return Groesse_MH_BB;
    default: return Groesse_MH_TR;
  }
}

// An address is table, row, column and location, each with its stride. In the VHBB block a column
// has 3 bytes, a row 7 * 3 = 21 and a table 7 * 21 = 147; the VHTR block uses 11 * 3 = 33 and 11 *
// 33 = 363. The MH blocks have 4 bytes per column, hence 28 and 196, or 44 and 484. Filter cells,
// called with k = 0, start at slot 9, byte 1323.
TEST(Tabellenadressen, FormelnDerVierBloecke) {
  struct Fall {
    TABELLTYP typ;
    short t, k, j, w;
    long index;
  } faelle[] = {
      {TAB_VHBB, 0, 1, 2, 1, 0 * 147 + 21 + 6 + 1},  {TAB_VHBB, 19, 7, 6, 3, 19 * 147 + 7 * 21 + 18 + 3},
      {TAB_FILTER, 0, 0, 1, 1, 9 * 147 + 21 + 3 + 1}, {TAB_FILTER, 6, 0, 7, 3, 9 * 147 + 7 * 21 + 21 + 3},
      {TAB_VHTR, 26, 11, 10, 3, 26 * 363 + 11 * 33 + 30 + 3}, {TAB_VHN, 20, 8, 1, 2, 20 * 363 + 8 * 33 + 3 + 2},
      {TAB_MHBB, 15, 7, 6, 4, 15 * 196 + 7 * 28 + 24 + 4}, {TAB_MHTR, 35, 11, 10, 4, 35 * 484 + 11 * 44 + 40 + 4},
      {TAB_MHN, 4, 1, 8, 4, 4 * 484 + 44 + 32 + 4},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Zelle_Index(f.typ, f.t, f.k, f.j, f.w), f.index) << f.typ << " " << f.t;
}

// The refused cases cover table numbers that belong to another family, row equal to column, and
// rows, columns or locations just outside their range. VHBB 9 is refused because the filter lives
// there, and a filter address with k other than 0 is refused too.
TEST(Tabellenadressen, KeineZelleAusserhalbDerFamilie) {
  struct Fall {
    TABELLTYP typ;
    short t, k, j, w;
  } faelle[] = {
      {TAB_VHBB, 9, 1, 2, 1},  {TAB_VHBB, 20, 1, 2, 1}, {TAB_VHBB, 0, 3, 3, 1},  {TAB_VHBB, 0, 1, 2, 4},
      {TAB_VHBB, 0, 0, 2, 1},  {TAB_VHBB, 0, 8, 2, 1},  {TAB_VHBB, 0, 1, 2, 0},  {TAB_VHBB, -1, 1, 2, 1},
      {TAB_VHTR, 6, 1, 2, 1},  {TAB_VHTR, 23, 1, 2, 1}, {TAB_VHTR, 27, 1, 2, 1}, {TAB_VHN, 5, 1, 2, 1},
      {TAB_VHN, 10, 1, 2, 1},  {TAB_VHN, 6, 9, 2, 1},   {TAB_MHBB, 16, 1, 2, 1}, {TAB_MHTR, 5, 1, 2, 1},
      {TAB_MHTR, 36, 1, 2, 1}, {TAB_MHN, 7, 1, 2, 1},   {TAB_FILTER, 7, 0, 1, 1}, {TAB_FILTER, 0, 1, 1, 1},
      {TAB_FILTER, 0, 0, 8, 1}, {TAB_FILTER, 0, 0, 1, 4}, {TAB_KEINE, 0, 1, 2, 1},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Zelle_Index(f.typ, f.t, f.k, f.j, f.w), -1) << f.typ << " " << f.t;
}

// Families that share a block never share a byte, and every block ends
// exactly after its last table.
TEST(Tabellenadressen, BloeckeOhneUeberschneidungUndOhneRest) {
  // One set per block, because the addresses start again in each block.
  std::set<long> belegt[4];
  long hoechster[4] = {-1, -1, -1, -1};
  auto block_nr = [](TABELLTYP typ) {
    return (typ == TAB_VHBB || typ == TAB_FILTER) ? 0 : (typ == TAB_VHTR || typ == TAB_VHN) ? 1 : typ == TAB_MHBB ? 2 : 3;
  };
  for (TABELLTYP typ : Familien) {
    int b = block_nr(typ);
    Alle_Zellen(typ, [&](short, short, short, short, long i) {
      // insert reports false when the byte is already taken, be it by the same family or by
      // another one in that block.
      EXPECT_TRUE(belegt[b].insert(i).second) << "byte " << i << " twice, family " << typ;
      EXPECT_LT(i, Blockgroesse(typ));
      if (i > hoechster[b]) hoechster[b] = i;
    });
  }
  // The last addressed cell is row 11 (7), column 10 (6), last location; the
  // block goes on to the unaddressed k = j position of that row.
  EXPECT_EQ(hoechster[0] + 1 + 3, Groesse_VH_BB);
  // Worked out for block 1: the highest cell is 26 * 363 + 11 * 33 + 30 + 3 = 9834, and 9834 + 1 +
  // 3 = 9838 bytes. The MH blocks add 4 instead of 3 because their columns have four locations.
  EXPECT_EQ(hoechster[1] + 1 + 3, Groesse_VH_TR);
  EXPECT_EQ(hoechster[2] + 1 + 4, Groesse_MH_BB);
  EXPECT_EQ(hoechster[3] + 1 + 4, Groesse_MH_TR);
  // Seven rows have six columns each, since row and column must differ. The filter tables have no
  // such gap and use all seven columns.
  EXPECT_EQ(belegt[0].size(), 19u * 7 * 6 * 3 + 7u * 7 * 3);
  EXPECT_EQ(belegt[3].size(), 33u * 11 * 10 * 4 + 3u * 8 * 7 * 4);
}

TEST(Tabellenadressen, FamiliennamenUndGueltigeNummern) {
  EXPECT_STREQ(Tabelltyp_Name(TAB_VHN), "VHNL");
  EXPECT_STREQ(Tabelltyp_Name(TAB_MHN), "MHNL");
  EXPECT_STREQ(Tabelltyp_Name(TAB_FILTER), "FLTR");
  EXPECT_STREQ(Tabelltyp_Name(static_cast<TABELLTYP>(9)), "");
  struct Fall {
    TABELLTYP typ;
    short anzahl;
  } faelle[] = {{TAB_VHBB, 19}, {TAB_VHTR, 19}, {TAB_VHN, 8}, {TAB_MHBB, 16},
                {TAB_MHTR, 33}, {TAB_MHN, 3},   {TAB_FILTER, 7}, {TAB_KEINE, 0}};
  for (const Fall& f : faelle) {
    // Counting over -2 to 39 also catches a number wrongly accepted below zero or past the last
    // table. The 19 and 8 tables of VHTR and VHN add up to the 27 slots of their block, as 33 and
    // 3 make the 36 of MHTR and MHN.
    short n = 0;
    for (short t = -2; t < 40; ++t) {
      TABELLE tabelle{f.typ, t};
      n += static_cast<short>(Tabelle_Gueltig(&tabelle));
    }
    EXPECT_EQ(n, f.anzahl) << f.typ;
  }
}

TEST(Logikname, EndungSplWirdAbgeschnitten) {
  struct Fall {
    const char* eingabe;
    const char* name;
  } faelle[] = {{"Test.SPL", "Test"}, {"Test.spl", "Test"}, {"Test.SpL", "Test"},
                {".spl", ""},         {"Test.splx", "Test.splx"}, {"spl", "spl"}};
  SL_TABELLEN tabellen;
  for (const Fall& f : faelle) {
    tabellen.Set_Name(f.eingabe);
    EXPECT_STREQ(tabellen.Name(), f.name) << f.eingabe;
  }
  // An overlong name is cut to 247 bytes, one more than Logikname_Sicher accepts. It therefore
  // stays invalid and cannot turn into the name of some other logic.
  std::string lang(300, 'a');
  tabellen.Set_Name(lang.c_str());
  EXPECT_EQ(std::string(tabellen.Name()), std::string(247, 'a'));
  // The ending goes first: the file of the longest logic names that logic.
  tabellen.Set_Name((std::string(246, 'a') + ".spl").c_str());
  EXPECT_EQ(std::string(tabellen.Name()), std::string(246, 'a'));
  tabellen.Set_Name((lang + ".SPL").c_str());
  EXPECT_EQ(std::string(tabellen.Name()), std::string(247, 'a'));
}

// A name becomes part of a path, so separators, two dots in a row, control characters and the
// empty name are refused. Bytes of UTF-8 letters pass, and 246 bytes is the longest accepted name.
TEST(Logikname, NurSichereDateinamen) {
  struct Fall {
    std::string name;
    int sicher;
  } faelle[] = {{"Standard", 1},  {"Meine Logik \xC3\xA4", 1}, {"a.b", 1},   {"", 0},  {".", 0},
                {"..", 0},        {"../Standard", 0},          {"a..b", 0},  {"a/b", 0}, {"a\\b", 0},
                {"zeile\nneu", 0}, {"tab\t", 0},                {"\x7F", 0},  {std::string(246, 'x'), 1},
                {std::string(247, 'x'), 0}};
  for (const Fall& f : faelle) EXPECT_EQ(Logikname_Sicher(f.name.c_str()), f.sicher) << f.name;
}

// A logic on disk whose every byte is known.
std::string Muster(long groesse, int saat) {
  // The values run from 0 to 200, the bytes that stand for -100 to 100. The seed shifts the whole
  // pattern, so a block from another logic or another position in the set is noticed.
  std::string block(groesse, '\0');
  for (long i = 0; i < groesse; ++i) block[i] = static_cast<char>((i * 7 + saat) % 201);
  return block;
}

// The index b means the same block here, in Groessen and in Bloecke_Wie; the three orders must
// stay alike.
const char* const Blockmuster[4] = {"%s.spl", "%s_VHT.spn", "%s_MHB.spn", "%s_MHT.spn"};
const long Groessen[4] = {Groesse_VH_BB, Groesse_VH_TR, Groesse_MH_BB, Groesse_MH_TR};

std::string Dateiname(int b, const std::string& name) {
  // Room enough for the longest name: 246 bytes, 8 for the ending and the closing zero.
  char puffer[300];
  std::snprintf(puffer, sizeof puffer, Blockmuster[b], name.c_str());
  return puffer;
}

// Writes the five files of one logic. Block b gets the seed saat + b, and the callers keep their
// seeds (1, 20, 40) far enough apart that no two blocks share one.
void Logik_Anlegen(const LOGIKVERZEICHNIS& dir, const std::string& name, int saat) {
  for (int b = 0; b < 4; ++b) dir.Schreiben(Dateiname(b, name), Muster(Groessen[b], saat + b));
  dir.Schreiben(name + "_NET.spn", std::string(350, '\0'));
}

// The file the user would pick in the dialog; empty means that the dialog was cancelled.
std::string Gewaehlt;
int Wahl_Hook(SYSPATH* pfad, const char*, const char*, int, short) {
  if (Gewaehlt.empty()) return 0;
  return Path_Set_Dateiname(pfad, Gewaehlt.c_str());
}

// Answers an alert with its default, so that no test waits for a user.
short Still(short, const char*, short vorgabe) { return vorgabe; }

// Provides three complete logics, 15 files in all, and an empty store for each test. The directory
// is a member and so exists before SetUp writes to it. Tests call Init first, then change, load or
// save.
class Logikdateien : public ::testing::Test {
 protected:
  void SetUp() override {
    Alertbox_Hook_Setzen(Still);
    Alert_Zuruecksetzen();
    Logik_Dateiwahl_Setzen(Wahl_Hook);
    Gewaehlt.clear();
    Logik_Anlegen(dir, "Standard", 1);
    Logik_Anlegen(dir, "A", 20);
    Logik_Anlegen(dir, "B", 40);
  }
  void TearDown() override {
    // A failed ASSERT leaves the test body early, so the error simulation is switched off here as
    // well.
    File_Fehler_Simulieren(-1, 0, 0);
    Logik_Dateiwahl_Setzen(nullptr);
    Alertbox_Hook_Setzen(nullptr);
  }
  bool Bloecke_Wie(const SL_TABELLEN& t, int saat) {
    const TABELLTYP typen[4] = {TAB_VHBB, TAB_VHTR, TAB_MHBB, TAB_MHTR};
    for (int b = 0; b < 4; ++b) {
      std::string ist(reinterpret_cast<const char*>(t.Block(typen[b])), Groessen[b]);
      if (ist != Muster(Groessen[b], saat + b)) return false;
    }
    return true;
  }
  LOGIKVERZEICHNIS dir;
  SL_TABELLEN tabellen;
};

// The expected cell is traced from the pattern: byte 28 with seed 20 gives (196 + 20) % 201 = 15,
// and 15 - 100 = -85.
TEST_F(Logikdateien, InitLaedtDieVorgegebeneLogik) {
  ASSERT_EQ(tabellen.Init(nullptr, "A"), 1);
  EXPECT_STREQ(tabellen.Name(), "A");
  EXPECT_TRUE(Bloecke_Wie(tabellen, 20));
  EXPECT_EQ(tabellen.Changed(), 0);
  EXPECT_EQ(Alert_Anzahl(), 0);
  // Byte 21 + 6 + 1 of block 0 is VHBB(0), row 1, column 2, location 1.
  EXPECT_EQ(tabellen.Get_Value_VHBB(0, 1, Acht, 1), (28 * 7 + 20) % 201 - 100);
}

TEST_F(Logikdateien, FehlendeOderUnsichereVorgabeFaelltAufStandard) {
  for (const char* name : {"Gibtsnicht", "../Ressourcen/Spiellogik/A", ""}) {
    SL_TABELLEN t;
    // The alerts are counted per name, so the count starts again each time round.
    Alert_Zuruecksetzen();
    ASSERT_EQ(t.Init(nullptr, name), 1) << name;
    EXPECT_STREQ(t.Name(), "Standard");
    EXPECT_TRUE(Bloecke_Wie(t, 1));
    EXPECT_EQ(Alert_Anzahl(), 2);  // the missing file, then the fallback notice
    EXPECT_EQ(Alert_Letzter_Typ(), 4);
  }
}

// One lost block is enough to make the fallback unusable, and Init then reports 0.
TEST_F(Logikdateien, OhneStandardScheitertInit) {
  std::filesystem::remove(dir.Datei("Standard_MHT.spn"));
  EXPECT_EQ(tabellen.Init(nullptr, "Gibtsnicht"), 0);
}

// Two saves with a load in between must give identical files. The examples file is first replaced
// by the bytes of an empty net, so that it starts in the form a save writes.
TEST_F(Logikdateien, SpeichernLadenSpeichernIstByteGleich) {
  std::string net;
  NETZE leer;
  Net_In_Bytes(&leer, &net);
  dir.Schreiben("A_NET.spn", net);
  ASSERT_EQ(tabellen.Init(nullptr, "A"), 1);
  // The highest addressed cell of the last block, which a block cut short would lose.
  tabellen.Set_Value_MHTR(35, 11, static_cast<BLATT>(10), 4, -37);
  EXPECT_EQ(tabellen.Changed(), 1);
  Gewaehlt = "Kopie.spl";
  // With a first argument of 1 the name comes from the file dialog; with 0 the current name is
  // kept.
  ASSERT_EQ(tabellen.Speichern(1, 0), 1);
  EXPECT_EQ(tabellen.Changed(), 0);
  EXPECT_STREQ(tabellen.Name(), "Kopie");
  SL_TABELLEN zweite;
  ASSERT_EQ(zweite.Init(nullptr, "Kopie"), 1);
  EXPECT_EQ(zweite.Get_Value_MHTR(35, 11, static_cast<BLATT>(10), 4), -37);
  Gewaehlt = "Kopie2.spl";
  ASSERT_EQ(zweite.Speichern(1, 0), 1);
  for (int b = 0; b < 4; ++b) EXPECT_EQ(dir.Lesen(Dateiname(b, "Kopie")), dir.Lesen(Dateiname(b, "Kopie2")));
  EXPECT_EQ(dir.Lesen("Kopie_NET.spn"), dir.Lesen("Kopie2_NET.spn"));
  EXPECT_EQ(dir.Lesen("Kopie_NET.spn").size(), 350u);
  // Bytes no cell addresses are carried along unchanged.
  EXPECT_EQ(dir.Lesen("Kopie.spl").substr(0, 25), Muster(Groesse_VH_BB, 20).substr(0, 25));
}

// Every way a block file can be damaged: the switch is refused whole.
TEST_F(Logikdateien, BeschaedigteLogikLaesstDieGeladeneUnberuehrt) {
  // The length change is applied to the named block of B. The last case, -2965, leaves block 0 as
  // an empty file.
  struct Fall {
    int block;
    long laenge_delta;  // -1 truncated, +1 oversized, 0 removed
  } faelle[] = {{0, -1}, {1, 1}, {2, -1}, {3, -1}, {3, 1}, {2, 0}, {0, -2965}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "block " << f.block << " delta " << f.laenge_delta);
    // Repairs what the previous case damaged or removed.
    Logik_Anlegen(dir, "B", 40);
    std::string datei = Dateiname(f.block, "B");
    if (f.laenge_delta == 0)
      std::filesystem::remove(dir.Datei(datei));
    else
      dir.Schreiben(datei, Muster(Groessen[f.block] + f.laenge_delta, 40 + f.block));
    SL_TABELLEN t;
    ASSERT_EQ(t.Init(nullptr, "A"), 1);
    // An unsaved change in A: a refused load must keep this value and the changed flag along with
    // the name.
    t.Set_Value_VHBB(0, 1, Acht, 1, 5);
    Alert_Zuruecksetzen();
    Gewaehlt = "B.spl";
    EXPECT_EQ(t.Laden(1, 0), 0);
    EXPECT_STREQ(t.Name(), "A");
    EXPECT_EQ(t.Get_Value_VHBB(0, 1, Acht, 1), 5);
    EXPECT_EQ(t.Changed(), 1);
    ASSERT_EQ(Alert_Anzahl(), 1);
    EXPECT_EQ(Alert_Letzter_Typ(), 3);
    EXPECT_NE(std::string(Alert_Letzter_Rohtext()).find(datei), std::string::npos);
  }
}

// Laden and Select_File both take their file from the dialog hook. After a complete load the
// changed flag is cleared, as nothing of the old edit remains.
TEST_F(Logikdateien, GelungenerWechselLoeschtDieAenderung) {
  ASSERT_EQ(tabellen.Init(nullptr, "A"), 1);
  tabellen.Set_Value_VHBB(0, 1, Acht, 1, 5);
  Gewaehlt = "B.SPL";
  EXPECT_EQ(tabellen.Select_File(0, 0), 1);
  EXPECT_STREQ(tabellen.Name(), "B");
  EXPECT_TRUE(Bloecke_Wie(tabellen, 40));
  EXPECT_EQ(tabellen.Changed(), 0);
  Gewaehlt.clear();
  EXPECT_EQ(tabellen.Laden(1, 0), 0);  // nothing chosen
  EXPECT_STREQ(tabellen.Name(), "B");
}

// A save that fails anywhere keeps the old files, the name and the changed flag.
TEST_F(Logikdateien, MisslungenesSpeichernBehaeltAltesUndMeldetEs) {
  // schreibbar is the number of bytes that can be written before writing fails, and -1 sets no
  // limit. The third case is the size of the first two blocks plus 10 bytes. The last two cases
  // let closing and renaming fail.
  struct Fall {
    long schreibbar;
    int schliessen, umbenennen;
  } faelle[] = {{0, 0, 0}, {100, 0, 0}, {2965 + 9838 + 10, 0, 0}, {-1, 1, 0}, {-1, 0, 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.schreibbar << " " << f.schliessen << f.umbenennen);
    Logik_Anlegen(dir, "A", 20);
    SL_TABELLEN t;
    ASSERT_EQ(t.Init(nullptr, "A"), 1);
    t.Set_Value_VHBB(0, 1, Acht, 1, 5);
    Alert_Zuruecksetzen();
    File_Fehler_Simulieren(f.schreibbar, f.schliessen, f.umbenennen);
    EXPECT_EQ(t.Speichern(0, 0), 0);
    // Ends the simulation before the next case sets up its logic.
    File_Fehler_Simulieren(-1, 0, 0);
    EXPECT_EQ(t.Changed(), 1);
    EXPECT_GE(Alert_Anzahl(), 1);
    EXPECT_EQ(Alert_Letzter_Typ(), 3);
    for (int b = 0; b < 4; ++b) EXPECT_EQ(dir.Lesen(Dateiname(b, "A")), Muster(Groessen[b], 20 + b)) << b;
    EXPECT_EQ(dir.Lesen("A_NET.spn"), std::string(350, '\0'));
    EXPECT_EQ(abbruchtest::Dateien(dir.Spiellogik()).size(), 15u);  // three logics, nothing else
  }
}

// Every step of every kind that a save passes is failed in turn, counted from
// a real save: a failed rename among the ten that put the set in place
// (the third one, say) must not leave two new files and three old ones.
TEST_F(Logikdateien, EinFehlgeschlagenerSchrittStelltDieAlteLogikWiederHer) {
  // Changes the first and the last block, so that a set restored in part would show.
  const auto aendern = [](SL_TABELLEN* t) {
    t->Set_Value_VHBB(0, 1, Acht, 1, 5);
    t->Set_Value_MHTR(35, 11, static_cast<BLATT>(10), 4, -37);
  };
  // The file list before any save; after a failure it must be the same, without temporary files or
  // a journal left over.
  const auto sauber = abbruchtest::Dateien(dir.Spiellogik());
  ASSERT_EQ(tabellen.Init(nullptr, "A"), 1);
  aendern(&tabellen);
  // This save succeeds and really changes A, which is why the loop below writes the old files anew
  // each time.
  const auto anzahl = abbruchtest::Schritte_Zaehlen([&] { tabellen.Speichern(0, 0); });
  EXPECT_EQ(anzahl[SCHRITT_UMBENENNEN], 12);  // the journal, five old files aside, five new ones, the journal
  // Removing files is not in this list, because a failure there comes after the new set is in
  // place and the save still counts as successful.
  for (const DATEISCHRITT art : {SCHRITT_ANLEGEN, SCHRITT_SCHREIBEN, SCHRITT_FSYNC, SCHRITT_SCHLIESSEN,
                                 SCHRITT_UMBENENNEN, SCHRITT_VERZEICHNIS_SYNC}) {
    ASSERT_GT(anzahl[art], 0) << Dateischritt_Name(art);
    for (int n = 1; n <= anzahl[art]; ++n) {
      SCOPED_TRACE(std::string(Dateischritt_Name(art)) + " " + std::to_string(n));
      Logik_Anlegen(dir, "A", 20);
      SL_TABELLEN t;
      ASSERT_EQ(t.Init(nullptr, "A"), 1);
      aendern(&t);
      Alert_Zuruecksetzen();
      {
        // The failure lasts until the end of this block, so the checks after it read the files
        // undisturbed.
        abbruchtest::FEHLERSCHRITT fehler(art, n);
        EXPECT_EQ(t.Speichern(0, 0), 0);
        // Without this check a step number that is never reached would pass unnoticed.
        EXPECT_TRUE(fehler.Getroffen());
      }
      EXPECT_EQ(t.Changed(), 1);
      EXPECT_EQ(Alert_Anzahl(), 1);
      EXPECT_EQ(Alert_Letzter_Typ(), 3);
      for (int b = 0; b < 4; ++b) EXPECT_EQ(dir.Lesen(Dateiname(b, "A")), Muster(Groessen[b], 20 + b)) << b;
      EXPECT_EQ(dir.Lesen("A_NET.spn"), std::string(350, '\0'));
      EXPECT_EQ(abbruchtest::Dateien(dir.Spiellogik()), sauber);
    }
  }
}

// The longest logic name makes block and journal names of 254 bytes.
TEST_F(Logikdateien, DieLaengsteLogikWirdGespeichertUndGeladen) {
  const std::string name(Max_Dateiname, 'L');
  ASSERT_EQ(tabellen.Init(nullptr, "A"), 1);
  tabellen.Set_Value_VHBB(0, 1, Acht, 1, 5);
  Gewaehlt = name + ".spl";
  ASSERT_EQ(tabellen.Speichern(1, 0), 1);
  // 246 bytes for the name and 8 for "_VHT.spn".
  EXPECT_EQ(Dateiname(1, name).size(), 254u);
  SL_TABELLEN zweite;
  ASSERT_EQ(zweite.Init(nullptr, name.c_str()), 1);
  EXPECT_EQ(zweite.Name(), name);
  EXPECT_EQ(zweite.Get_Value_VHBB(0, 1, Acht, 1), 5);
  // The 15 files from SetUp and the five of the new logic; the journal must be gone.
  EXPECT_EQ(abbruchtest::Dateien(dir.Spiellogik()).size(), 20u);
}

// A save that was killed after its journal said it was finished is tidied up
// by the next load, which reads the new logic.
TEST_F(Logikdateien, EinFertigesJournalWirdBeimLadenAbgeraeumt) {
  ASSERT_EQ(tabellen.Init(nullptr, "A"), 1);
  tabellen.Set_Value_VHBB(0, 1, Acht, 1, 5);
  {
    // The first removal fails, so the save succeeds but its journal stays behind.
    abbruchtest::FEHLERSCHRITT fehler(SCHRITT_ENTFERNEN, 1);
    ASSERT_EQ(tabellen.Speichern(0, 0), 1);
    EXPECT_TRUE(fehler.Getroffen());
  }
  EXPECT_EQ(tabellen.Changed(), 0);
  EXPECT_TRUE(dir.Gibt_Es("A_SAV.spn"));
  SL_TABELLEN t;
  ASSERT_EQ(t.Init(nullptr, "A"), 1);
  EXPECT_EQ(t.Get_Value_VHBB(0, 1, Acht, 1), 5);
  // Back to three sets of five files: Init has removed the journal.
  EXPECT_EQ(abbruchtest::Dateien(dir.Spiellogik()).size(), 15u);
}

// The five files of B are intact, but an unreadable journal leaves open whether they belong
// together. The load is refused, the alert names the journal, and the journal is kept.
TEST_F(Logikdateien, EinBeschaedigtesJournalLaesstDieLogikNichtLaden) {
  dir.Schreiben("B_SAV.spn", "kaputt");
  ASSERT_EQ(tabellen.Init(nullptr, "A"), 1);
  Alert_Zuruecksetzen();
  Gewaehlt = "B.spl";
  EXPECT_EQ(tabellen.Laden(1, 0), 0);
  EXPECT_STREQ(tabellen.Name(), "A");
  EXPECT_NE(std::string(Alert_Letzter_Rohtext()).find("B_SAV.spn"), std::string::npos);
  EXPECT_TRUE(dir.Gibt_Es("B_SAV.spn"));
}

// A small example whose Wert tells the two saved versions apart. The card goes to index 1, not 0.
NETBEISPIEL Lektion(short wert) {
  NETBEISPIEL b;
  b.Wert = wert;
  b.Abstand = -100;
  b.Position = 1;
  for (int i = 0; i < 13; ++i) b.Tp[i] = static_cast<unsigned char>(i % 4);
  b.Kartenzahl = 1;
  b.Karten[1] = KARTENOBJEKT::Kreuz_Acht;
  return b;
}

// The whole logic as a load finds it, examples included.
std::string Geladen(const char* name) {
  SL_TABELLEN t;
  // Comparing the name keeps a fallback to another logic from passing as a successful load.
  if (t.Init(nullptr, name) != 1 || std::string(t.Name()) != name) return "nicht geladen";
  std::string alles;
  for (TABELLTYP typ : {TAB_VHBB, TAB_VHTR, TAB_MHBB, TAB_MHTR})
    alles.append(reinterpret_cast<const char*>(t.Block(typ)), static_cast<std::size_t>(Blockgroesse(typ)));
  std::string net;
  // The examples are not part of the store; they are read from the global net_beispiele after
  // Init.
  Net_In_Bytes(&net_beispiele, &net);
  return alles + net;
}

// Killed at each of its steps and at 150 random moments, a save leaves at the
// next load the complete old or the complete new logic, never a mix of files.
TEST(Logiksicherung, EinAbgebrochenesSpeichernHinterlaesstAlteOderNeueLogik) {
  // This test does not use the fixture and so sets and removes the alert hook itself.
  Alertbox_Hook_Setzen(Still);
  LOGIKVERZEICHNIS dir(abbruchtest::Schneller_Ort());
  Logik_Anlegen(dir, "A", 20);
  SL_TABELLEN tabellen;
  ASSERT_EQ(tabellen.Init(nullptr, "A"), 1);
  abbruchtest::SICHERUNGSFALL fall;
  fall.Verzeichnis = dir.Spiellogik();
  // The two versions write 60 or -60 into one cell of each block and into one example. All five
  // files thus differ between the versions, and a mixture matches neither.
  fall.Speichern = [&](int fassung) {
    const short wert = static_cast<short>(fassung ? 60 : -60);
    tabellen.Set_Value_VHBB(0, 1, Acht, 1, wert);
    tabellen.Set_Value_VHTR(26, 11, static_cast<BLATT>(10), 3, wert);
    tabellen.Set_Value_MHBB(15, 7, static_cast<BLATT>(6), 4, wert);
    tabellen.Set_Value_MHTR(35, 11, static_cast<BLATT>(10), 4, wert);
    // Cleared first, so that repeated calls with the same version save the same net.
    Net_Leeren(&net_beispiele);
    net_beispiele.Netz[4][6].Anzahl = 1;
    net_beispiele.Netz[4][6].Typ = TAB_FILTER;
    net_beispiele.Netz[4][6].Beispiel[0] = Lektion(wert);
    tabellen.Speichern(0, 0);
  };
  // The state is judged through a fresh load, which also deals with a journal left by the aborted
  // save.
  fall.Zustand = [] { return Geladen("A"); };
  abbruchtest::Pruefen(fall);
  Alertbox_Hook_Setzen(nullptr);
}

TEST_F(Logikdateien, UnsichererNameWirdNichtGeschrieben) {
  ASSERT_EQ(tabellen.Init(nullptr, "A"), 1);
  tabellen.Set_Value_VHBB(0, 1, Acht, 1, 5);
  Gewaehlt = "../../Boese.spl";
  EXPECT_EQ(tabellen.Speichern(1, 0), 0);
  EXPECT_STREQ(tabellen.Name(), "A");
  EXPECT_EQ(tabellen.Changed(), 1);
  // Two levels above the Spiellogik folder is the root of the temporary directory, where the file
  // would have landed.
  EXPECT_FALSE(std::filesystem::exists(dir.Wurzel() + "/Boese.spl"));
  EXPECT_EQ(Alert_Letzter_Typ(), 3);
}

// The current logic's name is the user's preference: every name the store
// takes on is handed to the preference hook, and a refused switch or save
// leaves the remembered name at the logic that stays loaded.
std::vector<std::string> Gemerkt;
// Records the names handed to the preference hook, in order.
void Merken(const char* name) { Gemerkt.push_back(name); }

TEST_F(Logikdateien, DerNameDerLogikWirdAlsVorgabeGemerkt) {
  Gemerkt.clear();
  Logikname_Merken_Setzen(Merken);
  tabellen.Set_Name("Test.SPL");
  ASSERT_FALSE(Gemerkt.empty());
  EXPECT_EQ(Gemerkt.back(), "Test");
  ASSERT_EQ(tabellen.Init(nullptr, "A"), 1);
  EXPECT_EQ(Gemerkt.back(), "A");
  Gewaehlt = "B.SPL";
  ASSERT_EQ(tabellen.Select_File(0, 0), 1);
  EXPECT_EQ(Gemerkt.back(), "B");

  // Four bytes instead of a full block make A unloadable.
  dir.Schreiben(Dateiname(2, "A"), "kurz");
  Gewaehlt = "A.spl";
  EXPECT_EQ(tabellen.Laden(1, 0), 0);
  EXPECT_EQ(Gemerkt.back(), "B");

  tabellen.Set_Value_VHBB(0, 1, Acht, 1, 5);
  // No byte can be written, so the save under the new name fails and neither name may change. The
  // same save is repeated below without the error.
  File_Fehler_Simulieren(0, 0, 0);
  Gewaehlt = "Kopie.spl";
  EXPECT_EQ(tabellen.Speichern(1, 0), 0);
  File_Fehler_Simulieren(-1, 0, 0);
  EXPECT_STREQ(tabellen.Name(), "B");
  EXPECT_EQ(Gemerkt.back(), "B");
  ASSERT_EQ(tabellen.Speichern(1, 0), 1);
  EXPECT_EQ(Gemerkt.back(), "Kopie");
  Logikname_Merken_Setzen(nullptr);
}

TEST_F(Logikdateien, SetzerSpeichernNurGueltigeZellen) {
  ASSERT_EQ(tabellen.Init(nullptr, "A"), 1);
  std::string vorher(reinterpret_cast<const char*>(tabellen.Block(TAB_VHBB)), Groesse_VH_BB);
  Assertion_Zuruecksetzen();
  // Five calls, each refused for one reason: table 9 belongs to the filter, row equals column
  // (Acht is 2), two values lie outside -100 to 100, and there is no filter table 7. Each raises
  // one assertion and leaves the block and the changed flag as they were.
  tabellen.Set_Value_VHBB(9, 1, Acht, 1, 5);
  tabellen.Set_Value_VHBB(0, 2, Acht, 1, 5);
  tabellen.Set_Value_VHBB(0, 1, Acht, 1, 101);
  tabellen.Set_Value_VHBB(0, 1, Acht, 1, -101);
  tabellen.Set_Value_Filter(7, Acht, 1, 5);
  EXPECT_EQ(Assertion_Anzahl(), 5);
  EXPECT_EQ(tabellen.Changed(), 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(tabellen.Block(TAB_VHBB)), Groesse_VH_BB), vorher);
  // Reading a cell that does not exist gives 0.
  EXPECT_EQ(tabellen.Get_Value_VHN(5, 1, Acht, 1), 0);
  // The filter tables are slot 9 of the VHBB block.
  tabellen.Set_Value_Filter(2, Neun, 3, -100);
  // A cell is stored as its value plus 100, so -100 becomes 0 and 100 becomes 200. The address is
  // 1323 + 63 + 9 + 3 = 1398.
  EXPECT_EQ(tabellen.Block(TAB_VHBB)[9 * 147 + 3 * 21 + 3 * 3 + 3], 0);
  tabellen.Set_Value_Filter(2, Neun, 3, 100);
  EXPECT_EQ(tabellen.Block(TAB_VHBB)[9 * 147 + 3 * 21 + 3 * 3 + 3], 200);
  EXPECT_EQ(tabellen.Get_Value_Filter(2, Neun, 3), 100);
}

// The text form is the family name with the table number in brackets; it needs no loaded logic.
TEST(Tabellenname, Textform) {
  SL_TABELLEN t;
  char ziel[Max_Stringname];
  TABELLE a{TAB_VHBB, 3};
  t.Get_Stringname(&a, ziel);
  EXPECT_STREQ(ziel, "VHBB(3)");
  TABELLE b{TAB_FILTER, 0};
  t.Get_Stringname(&b, ziel);
  EXPECT_STREQ(ziel, "FLTR(0)");
}

}  // namespace
