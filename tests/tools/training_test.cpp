// The data tool of the card-play logic: the cells an example names are the
// cells the decision reads, the fit meets consistent targets and leaves
// unread cells alone, example files survive a round trip and refuse damage,
// the teacher's self-play is reproducible, and a logic compared with itself
// shows no advantage.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "logic/ausspielen.h"
#include "tools/training/anpassung.h"
#include "tools/training/lehrer.h"
#include "tools/training/vergleich.h"
#include "tools/welo-sim/play.h"

namespace {

// Tests that read the logic tables share one load of them, because Play_Daten_Laden runs once for
// the whole suite. The decision functions, the teacher's self-play and Summe then work on that
// loaded state, while the fit tests further down build their own blocks and need no fixture.
class Training : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string fehler;
    geladen = Play_Daten_Laden(WELO_DATEN, "Standard", &fehler);
  }
  // A fatal failure here skips the test body, so no test evaluates cells of tables that were not
  // loaded.
  void SetUp() override { ASSERT_TRUE(geladen); }

  // Adds up the named cells the way a decision values a card: a byte holds its value plus 100, so
  // 120 counts 20 and 90 counts -10. With n = 0 the sum is 0 and zellen is not read.
  static int Summe(TABELLTYP typ, const std::uint16_t* zellen, short n) {
    const unsigned char* block = sl_tabellen.Block(typ);
    int s = 0;
    for (short i = 0; i < n; ++i) s += block[zellen[i]] - 100;
    return s;
  }
  static bool geladen;
};
bool Training::geladen = false;

// Plays a seeded series in which each seat built by the factory appends its examples to the same
// vector. The count handed back through assertions joins failed assertions and illegal plays, and
// it overwrites the caller's value instead of adding to it.
std::vector<LERNBEISPIEL> Selbstspiel(long spiele, std::uint32_t seed, short proben, long* assertions) {
  LEHRER_EINSTELLUNG e;
  e.Stichproben = proben;
  std::vector<LERNBEISPIEL> beispiele;
  PLAY_OPTIONEN p;
  p.Spiele = spiele;
  p.Seed = seed;
  p.Fabrik = [&](WELOTISCH::PLAYERNUMBER) -> std::unique_ptr<PLAYER> {
    return std::make_unique<LEHRER_PLAYER>(e, &beispiele);
  };
  PLAY_ZAEHLUNG z;
  Spiele_Spielen(p, &z, nullptr);
  *assertions = z.Assertions + z.Unerlaubt;
  return beispiele;
}

TEST_F(Training, DieZellenSindDieDerEntscheidung) {
  // Views over a varied location pattern (tp[0] is not read).
  const WO tp[13] = {Ich, Ich, Im_Spiel, Draussen, Im_Stich, Ich, Im_Spiel, Draussen, Im_Stich, Ich, Im_Spiel, Draussen, Ich};
  ARRAY_OF_FARBKARTEN_BB bb;
  bb.Set_Wo_From_Tp_BB(tp);
  ARRAY_OF_FARBKARTEN_TR tr;
  tr.Set_Wo_From_Tp_TR(tp);
  ARRAY_OF_FARBKARTEN_N nl;
  nl.Set_Wo_From_Tp_N(tp);
  // Room for ten cells, the number that the trump views fill below.
  std::uint16_t z[10];
  for (KARTE k : {Karte(Kreuz, Sieben), Karte(Kreuz, Dame), Karte(Kreuz, As)}) {
    // Lern_Zellen fills z while the arguments are evaluated, and Summe reads it only after the
    // call begins, so the order of evaluation of the arguments does not matter.
    EXPECT_EQ(Summe(TAB_VHBB, z, Lern_Zellen(TAB_VHBB, 3, k, &bb, z)), Bewertung_BB_IchGegnerStapel(3, k, &bb));
    EXPECT_EQ(Summe(TAB_MHBB, z, Lern_Zellen(TAB_MHBB, 2, k, &bb, z)), Bewertung_BB_IchGegnerStapelStich(2, k, &bb));
    EXPECT_EQ(Summe(TAB_VHN, z, Lern_Zellen(TAB_VHN, 7, k, &nl, z)), Bewertung_N_IchGegnerStapel(7, k, &nl));
    EXPECT_EQ(Summe(TAB_MHN, z, Lern_Zellen(TAB_MHN, 5, k, &nl, z)), Bewertung_N_IchGegnerStapelStich(5, k, &nl));
  }
  for (KARTE k : {Karte(Kreuz, Zehn), Karte(Pik, Bube), Karte(Kreuz, Bube)}) {
    // This call also fills z for the sum on the next line, so the two must stay in this order.
    EXPECT_EQ(Lern_Zellen(TAB_VHTR, 0, k, &tr, z), 10);
    EXPECT_EQ(Summe(TAB_VHTR, z, 10), Bewertung_TR_IchGegnerStapel(0, Kreuz, k, &tr));
    EXPECT_EQ(Summe(TAB_MHTR, z, Lern_Zellen(TAB_MHTR, 7, k, &tr, z)), Bewertung_TR_IchGegnerStapelStich(7, Kreuz, k, &tr));
  }
  // A card that the view does not hold yields no example.
  EXPECT_EQ(Lern_Zellen(TAB_VHBB, 3, Karte(Kreuz, Bube), &bb, z), 0);
}

// A neutral logic: byte 100 means value 0 in each cell. The index order matters to the tests,
// which address VH_BB as Block[0] and MH_TR as Block[3].
LOGIK_BLOECKE Leere_Logik() {
  LOGIK_BLOECKE l;
  const long groessen[4] = {Groesse_VH_BB, Groesse_VH_TR, Groesse_MH_BB, Groesse_MH_TR};
  for (int b = 0; b < 4; ++b) l.Block[b].assign(groessen[b], 100);
  l.Beispiele.assign(350, 0);
  return l;
}

// Cells are appended at Anzahl, which must start at 0 in a new example, and the list must fit
// Zelle; the longest list used here has ten.
LERNBEISPIEL Beispiel(TABELLTYP typ, std::initializer_list<std::uint16_t> zellen, short ziel) {
  LERNBEISPIEL b;
  b.Typ = static_cast<std::uint8_t>(typ);
  for (std::uint16_t z : zellen) b.Zelle[b.Anzahl++] = z;
  b.Ziel = ziel;
  return b;
}

TEST(Anpassung, TrifftStimmigeZieleUndLaesstUngeleseneZellen) {
  // Hidden values 20, -10, 5 in cells 200, 201, 202 of the MH_TR block.
  std::vector<LERNBEISPIEL> beispiele;
  // The three sums 20 - 10 = 10, -10 + 5 = -5 and 20 + 5 = 25 have just one solution, so the fit
  // can be checked cell by cell. The MHN examples index the same block as the MHTR ones, which is
  // why only three cells are counted below.
  for (int i = 0; i < 50; ++i) {
    beispiele.push_back(Beispiel(TAB_MHTR, {200, 201}, 10));
    beispiele.push_back(Beispiel(TAB_MHTR, {201, 202}, -5));
    beispiele.push_back(Beispiel(TAB_MHN, {200, 202}, 25));
  }
  LOGIK_BLOECKE l = Leere_Logik();
  // Both bystanders start away from 100, so a fit that reset unread cells to neutral would show as
  // well as one that moved them.
  l.Block[3][203] = 142;
  l.Block[0][200] = 77;
  ANPASSUNG a;
  // The pull towards the old value is weak against 100 examples per cell, so the rounded cells can
  // land exactly on the hidden values.
  a.Bindung = 0.1;
  a.Runden = 200;
  const ANPASSUNG_ERGEBNIS e = Anpassen(beispiele, a, &l);
  EXPECT_EQ(e.Zellen, 3);
  // With all values at 0 the examples miss by 10, 5 and 25, which is 13.3 on average.
  EXPECT_GT(e.Fehler_Vorher, 10.0);
  EXPECT_LT(e.Fehler_Nachher, 0.5);
  EXPECT_EQ(l.Block[3][200], 120);
  EXPECT_EQ(l.Block[3][201], 90);
  EXPECT_EQ(l.Block[3][202], 105);
  EXPECT_EQ(l.Block[3][203], 142);  // read by no example
  EXPECT_EQ(l.Block[0][200], 77);   // another block
}

TEST(Anpassung, BleibtImWertebereichUndHaeltAnDerBindung) {
  // Two cells would need 150 each to reach 300, but a byte stops at 200, which is value 100; both
  // must end at that limit.
  std::vector<LERNBEISPIEL> beispiele(10, Beispiel(TAB_VHBB, {30, 31}, 300));
  LOGIK_BLOECKE l = Leere_Logik();
  Anpassen(beispiele, ANPASSUNG{}, &l);
  EXPECT_EQ(l.Block[0][30], 200);
  EXPECT_EQ(l.Block[0][31], 200);
  // One example against a strong pull moves its cell only part of the way.
  LOGIK_BLOECKE m = Leere_Logik();
  ANPASSUNG fest;
  fest.Bindung = 9;
  // The one example weighs 1 against a pull of 9, so the cell takes 1 / (1 + 9) of the 50 it
  // lacks: 5, stored as 105.
  Anpassen({Beispiel(TAB_VHBB, {40}, 50)}, fest, &m);
  EXPECT_EQ(m.Block[0][40], 105);
}

TEST(Beispieldatei, HinUndZurueckUndBeschaedigt) {
  const std::string datei = (std::filesystem::temp_directory_path() / "welo_beispiele_test.bin").string();
  // The examples cover cell numbers beyond one byte, an example without cells and one with ten.
  const std::vector<LERNBEISPIEL> b = {Beispiel(TAB_VHTR, {9000, 12}, -77), Beispiel(TAB_MHN, {}, 3),
                                       Beispiel(TAB_MHTR, {17000, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 90)};
  ASSERT_EQ(Beispiele_Schreiben(datei, b), 1);
  // A successful write must leave no temporary file beside the target.
  EXPECT_FALSE(std::filesystem::exists(datei + ".tmp"));
  std::vector<LERNBEISPIEL> gelesen;
  ASSERT_EQ(Beispiele_Lesen(datei, &gelesen), 1);
  ASSERT_EQ(gelesen.size(), b.size());
  for (std::size_t i = 0; i < b.size(); ++i) {
    EXPECT_EQ(gelesen[i].Typ, b[i].Typ);
    EXPECT_EQ(gelesen[i].Ziel, b[i].Ziel);
    ASSERT_EQ(gelesen[i].Anzahl, b[i].Anzahl);
    for (int k = 0; k < b[i].Anzahl; ++k) EXPECT_EQ(gelesen[i].Zelle[k], b[i].Zelle[k]);
  }
  // Cut inside the last example, and a cell outside its block.
  std::filesystem::resize_file(datei, std::filesystem::file_size(datei) - 3);
  std::vector<LERNBEISPIEL> rest;
  EXPECT_EQ(Beispiele_Lesen(datei, &rest), 0);
  // The number of cells is the first index past the block. The writer accepts it, so it is the
  // reader that has to refuse it.
  ASSERT_EQ(Beispiele_Schreiben(datei, {Beispiel(TAB_VHBB, {static_cast<std::uint16_t>(Groesse_VH_BB)}, 1)}), 1);
  EXPECT_EQ(Beispiele_Lesen(datei, &rest), 0);
  std::filesystem::remove(datei);
  // A missing file is reported like a damaged one, with 0.
  EXPECT_EQ(Beispiele_Lesen(datei, &rest), 0);
}

TEST_F(Training, SelbstspielDesLehrersIstReproduzierbar) {
  long meldungen = 0;
  const std::vector<LERNBEISPIEL> a = Selbstspiel(2, 1, 2, &meldungen);
  EXPECT_EQ(meldungen, 0);
  const std::vector<LERNBEISPIEL> b = Selbstspiel(2, 1, 2, &meldungen);
  // Two empty lists would also be equal, so the comparison needs at least one example to mean
  // anything.
  ASSERT_FALSE(a.empty());
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].Ziel, b[i].Ziel);
    EXPECT_EQ(a[i].Zelle[0], b[i].Zelle[0]);
    EXPECT_GE(a[i].Ziel, -300 - 100);  // less a filter's share at most
    EXPECT_LE(a[i].Ziel, 300 + 100);
    EXPECT_GE(a[i].Anzahl, 1);
  }
}

TEST_F(Training, EineLogikGegenSichSelbstHatKeinenVorteil) {
  LOGIK_BLOECKE l;
  ASSERT_EQ(Logik_Lesen(std::string(WELO_DATEN) + "/Ressourcen/Spiellogik", "Standard", &l), 1);
  const VERGLEICH_ERGEBNIS e = Logiken_Vergleichen(l, l, 6, 5);
  // With no pairs played the equalities below would hold trivially.
  EXPECT_GT(e.Paare, 0);
  EXPECT_EQ(e.Gewonnen_A, e.Gewonnen_B);
  // Both sides decide alike, so the advantage has to cancel to exactly zero and needs no
  // tolerance.
  EXPECT_EQ(e.Vorteil_A, 0.0);
  EXPECT_EQ(e.Unerlaubt + e.Assertions, 0);
}

}  // namespace
