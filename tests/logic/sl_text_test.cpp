/*
 * Checks the text form of logic tables: its layout, a round trip through export and import, and
 * the rejection of damaged input. The fixture writes four binary table files and loads them;
 * Export renders one table in memory, while As_String writes the same text to a .out file that
 * From_String reads back. Import failures are checked twice, by the last alert's raw text and by
 * comparing exports before and after. The alert hook must be set before a test runs, since the
 * tests read alerts without a user to answer them.
 */
#include "logic/sl_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "logik_testumgebung.h"
#include "ovalis/alert.h"

namespace {

// Splits at CR and drops it. Text left over after the last CR fails the calling test, so a
// complete export must end with a line end.
std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::string zeile;
  for (char c : text) {
    if (c == '\r') {
      zeilen.push_back(zeile);
      zeile.clear();
    } else {
      zeile += c;
    }
  }
  EXPECT_TRUE(zeile.empty()) << "text after the last line end";
  return zeilen;
}

int Anzahl(const std::string& text, const std::string& teil) {
  int n = 0;
  for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
  return n;
}

// Answers each alert with the default passed in as its third argument, so no test waits for input.
short Still(short, const char*, short vorgabe) { return vorgabe; }

class Textform : public ::testing::Test {
 protected:
  void SetUp() override {
    Alertbox_Hook_Setzen(Still);
    std::string block;
    for (long g : {Groesse_VH_BB, Groesse_VH_TR, Groesse_MH_BB, Groesse_MH_TR}) {
      block.assign(g, '\0');
      // Yields values 0 to 200; adding the size g shifts the pattern from file to file. The name
      // below is also picked by size, so the four sizes must differ.
      for (long i = 0; i < g; ++i) block[i] = static_cast<char>((i * 13 + g) % 201);
      const char* muster = g == Groesse_VH_BB ? "T.spl" : g == Groesse_VH_TR ? "T_VHT.spn" : g == Groesse_MH_BB ? "T_MHB.spn" : "T_MHT.spn";
      dir.Schreiben(muster, block);
    }
    ASSERT_EQ(tabellen.Init(nullptr, "T"), 1);
    Alert_Zuruecksetzen();
  }
  void TearDown() override { Alertbox_Hook_Setzen(nullptr); }
  std::string Export(TABELLE t) {
    std::string text;
    Tabelle_Als_Text(&tabellen, &t, &text);
    return text;
  }
  LOGIKVERZEICHNIS dir;
  SL_TABELLEN tabellen;
};

TEST_F(Textform, VhbbHatDreissigZeilenMitEinerSperreJeZeile) {
  std::string text = Export({TAB_VHBB, 0});
  EXPECT_EQ(text.find('\n'), std::string::npos);
  std::vector<std::string> zeilen = Zeilen(text);
  // Two head lines plus seven cards with four lines each (three locations and a separator): 2 + 7
  // * 4 = 30.
  ASSERT_EQ(zeilen.size(), 30u);
  EXPECT_EQ(zeilen[0], "VHBB(0)     |  7 |  8 |  9 |  D |  K | 10 |  A |");
  EXPECT_EQ(zeilen[1], "-------------+----+----+----+----+----+----+----+");
  EXPECT_EQ(zeilen[29], zeilen[1]);
  EXPECT_EQ(zeilen[2].substr(0, 14), "     Ich     |");
  EXPECT_EQ(zeilen[3].substr(0, 14), "  7  im Spiel|");
  // The literal is split because the e of "en" would otherwise be read as another digit of the hex
  // escape.
  EXPECT_EQ(zeilen[4].substr(0, 14), "     drau\xA7" "en |");
  EXPECT_EQ(zeilen[27].substr(0, 14), "  A  im Spiel|");
  char feld[8];
  std::snprintf(feld, sizeof feld, "%4d|", tabellen.Get_Value_VHBB(0, 1, Acht, 1));
  EXPECT_EQ(zeilen[2].substr(14, 10), std::string("xxxx|") + feld);
  for (int b = 0; b < 7; ++b)
    for (int w = 0; w < 3; ++w) {
      const std::string& zeile = zeilen[2 + 4 * b + w];
      EXPECT_EQ(zeile.size(), 14u + 7 * 5);
      EXPECT_EQ(Anzahl(zeile, "|"), 8);
      EXPECT_EQ(Anzahl(zeile, "xxxx|"), 1);
      // Cells are five characters wide after a 14-character label, so card b has its own blocked
      // column at 14 + 5 * b; for b = 2 that is 24.
      EXPECT_EQ(zeile.substr(14 + 5 * b, 5), "xxxx|");
    }
}

TEST_F(Textform, FilterHatEinenBlockOhneSperren) {
  std::vector<std::string> zeilen = Zeilen(Export({TAB_FILTER, 2}));
  ASSERT_EQ(zeilen.size(), 6u);
  EXPECT_EQ(zeilen[0].substr(0, 13), "FLTR(2)     |");
  EXPECT_EQ(zeilen[2].substr(0, 14), "     im Spiel|");
  EXPECT_EQ(zeilen[3].substr(0, 14), "     drau\xA7" "en |");
  EXPECT_EQ(zeilen[4].substr(0, 14), "     Stich   |");
  for (const std::string& z : zeilen) EXPECT_EQ(z.find("xxxx"), std::string::npos);
}

TEST_F(Textform, KopfzeilenDerBreitenFamilien) {
  EXPECT_EQ(Zeilen(Export({TAB_MHTR, 7}))[0],
            "MHTR(7)     |  7 |  8 |  9 |  D |  K | 10 |  A | caB| hzB| pkB| krB|");
  EXPECT_EQ(Zeilen(Export({TAB_VHN, 20}))[0], "VHNL(20)     |  7 |  8 |  9 |  B |  D |  K | 10 |  A |");
  std::vector<std::string> mhtr = Zeilen(Export({TAB_MHTR, 7}));
  EXPECT_EQ(mhtr.size(), 1u + 11 * 5 + 1);
  // Four locations and a separator make five lines per card. The eleventh card's separator is at 1
  // + 10 * 5 = 51, so its second location is at 53.
  EXPECT_EQ(mhtr[1 + 10 * 5 + 2].substr(0, 14), "krB  im Spiel|");
  EXPECT_EQ(mhtr[1 + 10 * 5 + 4].substr(0, 14), "     Stich   |");
}

// Export, change the table, import: the exported values come back, for
// every family; only the import's setters mark the logic changed.
TEST_F(Textform, ExportDannImportGibtDieselbeTabelle) {
  for (TABELLE t : {TABELLE{TAB_VHBB, 3}, TABELLE{TAB_FILTER, 6}, TABELLE{TAB_VHTR, 26}, TABELLE{TAB_VHN, 7},
                    TABELLE{TAB_MHBB, 15}, TABELLE{TAB_MHTR, 0}, TABELLE{TAB_MHN, 5}}) {
    std::string vorher = Export(t);
    tabellen.As_String(&t);
    EXPECT_EQ(Alert_Letzter_Rohtext(), std::string("Erldigt, Fehler?"));
    char name[32];
    std::snprintf(name, sizeof name, "%s(%d).out", Tabelltyp_Name(t.Typ), t.Nummer);
    EXPECT_EQ(dir.Lesen(name), vorher);
    // The filter's single block has card index 0. Elsewhere card 2 with column 1 avoids the
    // blocked cell, where a changed value would not show in the text.
    short k = t.Typ == TAB_FILTER ? 0 : 2;
    short alt = tabellen.Get_Value(t.Typ, t.Nummer, k, 1, 2);
    tabellen.Set_Value(t.Typ, t.Nummer, k, 1, 2, static_cast<short>(alt == 77 ? 76 : 77));
    ASSERT_NE(Export(t), vorher);
    tabellen.From_String(&t);
    EXPECT_EQ(Alert_Letzter_Rohtext(), std::string("Erldigt, Fehler?"));
    EXPECT_EQ(Export(t), vorher) << name;
  }
}

TEST_F(Textform, ImportAkzeptiertAndereZeilenenden) {
  TABELLE t{TAB_MHBB, 4};
  std::string text = Export(t);
  std::string crlf;
  for (char c : text) crlf += c == '\r' ? std::string("\r\n") : std::string(1, c);
  TABELLENWERTE werte;
  ASSERT_EQ(Tabelle_Aus_Text(crlf.data(), crlf.size(), &t, &werte), 1);
  EXPECT_EQ(werte.Wert[3][1][4], tabellen.Get_Value_MHBB(4, 3, Sieben, 4));
}

// Damaged files: nothing is applied and the user is told.
TEST_F(Textform, FehlerhafteDateiAendertNichts) {
  TABELLE t{TAB_VHBB, 3};
  std::string gut = Export(t);
  std::string wert_alt;
  {
    char feld[8];
    std::snprintf(feld, sizeof feld, "%4d|", tabellen.Get_Value_VHBB(3, 7, Sieben, 3));
    wert_alt = feld;
  }
  // The cell belongs to the last value row, hence the search from the end. Each replacement is
  // also five characters, so only the value is wrong and not the line length.
  std::size_t letzter = gut.rfind(wert_alt);
  struct Fall {
    const char* was;
    std::string text;
  } faelle[] = {
      {"andere Familie", "MHBB" + gut.substr(4)},
      {"andere Nummer", "VHBB(4)" + gut.substr(7)},
      {"abgeschnitten", gut.substr(0, gut.size() / 2)},
      {"Wert zu gross", gut.substr(0, letzter) + " 250|" + gut.substr(letzter + 5)},
      {"Wert zu klein", gut.substr(0, letzter) + "-101|" + gut.substr(letzter + 5)},
      {"kein Wert", gut.substr(0, letzter) + "  ab|" + gut.substr(letzter + 5)},
      {"Label falsch", gut.substr(0, 50) + "X" + gut.substr(51)},
      {"leer", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    dir.Schreiben("VHBB(3).out", f.text);
    // Changes one cell near the end and one in the first value row, so that rows applied before
    // the damage is reached would show up in the second export.
    tabellen.Set_Value_VHBB(3, 7, Sieben, 3, 0);
    tabellen.Set_Value_VHBB(3, 1, Acht, 1, 0);
    std::string vorher = Export(t);
    tabellen.From_String(&t);
    EXPECT_EQ(Alert_Letzter_Rohtext(), std::string("Datei fehlerhaft"));
    EXPECT_EQ(Export(t), vorher);
  }
  // The loop leaves its last file behind; it has to go before the missing-file alert can be
  // tested.
  std::filesystem::remove(dir.Datei("VHBB(3).out"));
  tabellen.From_String(&t);
  EXPECT_EQ(Alert_Letzter_Rohtext(), std::string("Datei nicht gefunden"));
}

}  // namespace
