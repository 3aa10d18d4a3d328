/*
 * Checks the menu state kept for a window number: items are switched, ticked and renamed by
 * command number, and the accelerator table is searched for key codes. The fixture attaches the
 * menu to window 0 before a test and removes it afterwards, so changes do not carry over. Rejected
 * calls show up only through the error functions, which is why the fixture resets those too.
 */
#include "ovalis/menue.h"

#include <gtest/gtest.h>

#include "ovalis/fehler.h"
#include "ovalis/tasten.h"

namespace {

class Menues : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running without a menu.
  void SetUp() override {
    sysFehler_Zuruecksetzen();
    ASSERT_EQ(Menue_Anbringen(0, "WeloMenu"), 1);
  }
  void TearDown() override { Menue_Entfernen(0); }
};

TEST_F(Menues, ItemsStartAsDescribed) {
  ASSERT_NE(Menue_Punkt(0, 103), nullptr);
  EXPECT_EQ(Menue_Punkt(0, 103)->Aktiv, 0);
  EXPECT_EQ(Menue_Punkt(0, 105)->Aktiv, 0);
  EXPECT_EQ(Menue_Punkt(0, 101)->Aktiv, 1);
  EXPECT_EQ(Menue_Punkt(0, 999), nullptr);
  // Separators count as items.
  EXPECT_EQ(Menue_Punkte(0).size(), 35u);
  EXPECT_EQ(Menue_Anbringen(1, "KeinMenue"), 0);
  EXPECT_EQ(Menue_Vorhanden(1), 0);
}

// Command 203 is expected at index 13 because the separators before it are counted as well.
TEST_F(Menues, EnableCheckAndTextChangeOnlyTheirItem) {
  Menu_Enable(0, 103, MENU_EIN);
  Menu_Check(0, 204, MENU_EIN);
  Menu_Set_Text(0, 203, "Vor&schl\u00e4ge ausschalten");
  EXPECT_EQ(Menue_Punkt(0, 103)->Aktiv, 1);
  EXPECT_EQ(Menue_Punkt(0, 204)->Markiert, 1);
  EXPECT_EQ(Menue_Punkt(0, 203)->Text, "Vor&schl\u00e4ge ausschalten");
  // The item keeps its place and command.
  EXPECT_EQ(Menue_Punkte(0)[13].Befehl, 203);
  Menu_Enable(0, 101, MENU_AUS);
  Menu_Check(0, 204, MENU_AUS);
  EXPECT_EQ(Menue_Punkt(0, 101)->Aktiv, 0);
  EXPECT_EQ(Menue_Punkt(0, 204)->Markiert, 0);
  EXPECT_EQ(sysFehler_Anzahl(), 0);
}

struct FEHLERFALL {
  short Fenster;
  int Zustand;
  short Fehler;
};

TEST_F(Menues, BadWindowsAndStatesAreReportedAndChangeNothing) {
  // The expected code depends on what is wrong: 6 for MENU_KOPFFENSTER, 12 for the window numbers
  // -1, 42 and 5, and 7 for a state such as 2 or -1 on a valid window.
  const std::vector<FEHLERFALL> faelle = {{MENU_KOPFFENSTER, MENU_EIN, 6}, {-1, MENU_EIN, 12}, {42, MENU_EIN, 12},
                                          {5, MENU_EIN, 12}, {0, 2, 7}, {0, -1, 7}};
  for (const FEHLERFALL& f : faelle) {
    sysFehler_Zuruecksetzen();
    Menu_Check(f.Fenster, 301, f.Zustand);
    EXPECT_EQ(sysFehler_Letzter(), f.Fehler) << f.Fenster << "/" << f.Zustand;
    Menu_Enable(f.Fenster, 103, f.Zustand);
    EXPECT_EQ(sysFehler_Letzter(), f.Fehler) << f.Fenster << "/" << f.Zustand;
  }
  EXPECT_EQ(Menue_Punkt(0, 301)->Markiert, 0);
  EXPECT_EQ(Menue_Punkt(0, 103)->Aktiv, 0);
  sysFehler_Zuruecksetzen();
  Menu_Set_Text(MENU_KOPFFENSTER, 301, "x");
  EXPECT_EQ(sysFehler_Letzter(), 6);
  EXPECT_EQ(Menue_Punkt(0, 301)->Text, "Liste &zeigen \t Umschalt+L");
}

// Command 105 starts disabled, so its accelerator is held back until Menu_Enable switches the item
// on.
TEST_F(Menues, AcceleratorsPassOnlyWhileTheirItemIsEnabled) {
  EXPECT_EQ(Menue_Befehl_Erlaubt(0, 105), 0);
  EXPECT_EQ(Menue_Befehl_Erlaubt(0, 101), 1);
  EXPECT_EQ(Menue_Befehl_Erlaubt(0, 15), 1);  // no menu item: not stopped
  Menu_Enable(0, 105, MENU_EIN);
  EXPECT_EQ(Menue_Befehl_Erlaubt(0, 105), 1);
}

TEST_F(Menues, AcceleratorKeysAreTheCodesTheWindowsSend) {
  const BESCHLEUNIGER* t = Menue_Beschleuniger("WeloMenu");
  ASSERT_NE(t, nullptr);
  // The table ends with an entry whose command is 0, so 0 can also serve as the answer for a key
  // that is not listed.
  auto befehl = [t](short taste) -> long {
    for (const BESCHLEUNIGER* b = t; b->Befehl != 0; ++b)
      if (b->Taste == taste) return b->Befehl;
    return 0;
  };
  EXPECT_EQ(befehl(Taste_Mit_Umschaltern('N' - 'A' + 1, 0, 0, 1)), 101);  // Strg+N sends 0x0E
  EXPECT_EQ(befehl(Taste_Mit_Umschaltern('S' - 'A' + 1, 0, 0, 1)), 105);
  EXPECT_EQ(befehl(Taste_Mit_Umschaltern('L', 0, 1, 0)), 301);
  // The three flags stand for Alt, Umschalt and Strg in this order; F4 is TASTE_F1 + 3.
  EXPECT_EQ(befehl(Taste_Mit_Umschaltern(TASTE_F1 + 3, 1, 0, 0)), 107);
  EXPECT_EQ(befehl(Taste_Mit_Umschaltern(TASTE_F1, 0, 0, 0)), 401);
  // A small l without Umschalt must not trigger the command of Umschalt+L.
  EXPECT_EQ(befehl(Taste_Mit_Umschaltern('l', 0, 0, 0)), 0);
  int anzahl = 0;
  for (const BESCHLEUNIGER* b = t; b->Befehl != 0; ++b) ++anzahl;
  EXPECT_EQ(anzahl, 15);
}

}  // namespace
