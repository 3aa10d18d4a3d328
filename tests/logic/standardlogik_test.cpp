// The delivered logic "Standard": its generator writes the rule-derived base,
// and rated by the card-play rule (the sum over the other cards of the suit of the
// cell chosen by each card's location) it plays the textbook card.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "logic/sl_tabellen.h"
#include "ovalis/pfad.h"

namespace {

std::string Inhalt(const std::string& name) {
  std::ifstream datei(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

// The generator writes the rule-derived base of the delivered logic; the data
// tool fits its cells to the teacher (checked byte for byte in tests/tools).
TEST(Standardlogik, GeneratorErzeugtDieBasisDerGeliefertenDateien) {
  std::string muster = (std::filesystem::temp_directory_path() / "welo-standard-XXXXXX").string();
  std::string ziel = mkdtemp(muster.data());
  std::string befehl = std::string("'") + WELO_SPIELLOGIK_ERZEUGEN + "' '" + ziel + "'";
  ASSERT_EQ(std::system(befehl.c_str()), 0);
  for (const char* datei : {"Standard.spl", "Standard_VHT.spn", "Standard_MHB.spn", "Standard_MHT.spn", "Standard_NET.spn"}) {
    std::string erzeugt = Inhalt(ziel + "/" + datei);
    EXPECT_FALSE(erzeugt.empty()) << datei;
    EXPECT_EQ(erzeugt.size(), Inhalt(std::string(WELO_SPIELLOGIK_DATEN) + "/" + datei).size()) << datei;
  }
  EXPECT_TRUE(Inhalt(ziel + "/Standard_NET.spn") == Inhalt(std::string(WELO_SPIELLOGIK_DATEN) + "/Standard_NET.spn"));
  std::filesystem::remove_all(ziel);
}

// Columns of the views.
enum { S7 = 1, S8, S9, SD, SK, S10, SA };                 // side suit (and trump view 1..7)
enum { KaB = 8, HeB, PiB, KrB };                            // jacks in the trump view
enum { N7 = 1, N8, N9, NB, ND, NK, N10, NA };              // null view
enum ORT { ICH = 0, SPIEL = 1, RAUS = 2, STICH = 3 };

class Standard : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string daten = std::filesystem::path(WELO_SPIELLOGIK_DATEN).parent_path().parent_path().string();
    Path_Set_Program(daten.c_str());
    ASSERT_EQ(logik.Init(nullptr, "Standard"), 1);
    Path_Set_Program(nullptr);
  }
  // orte: location of every column (index 1..n), by the view's column order.
  short Wertung(TABELLTYP typ, short t, short k, std::initializer_list<ORT> orte) {
    short spalten = Tabelle_Spalten(typ);
    EXPECT_EQ(static_cast<short>(orte.size()), spalten);
    int summe = 0;
    short j = 1;
    for (ORT o : orte) {
      if (j != k) {
        short w = static_cast<short>(o + 1);
        if (Tabelle_Orte(typ) == 3 && o == STICH) w = 3;
        summe += logik.Get_Value(typ, t, k, j, w);
      }
      ++j;
    }
    return static_cast<short>(summe);
  }
  static SL_TABELLEN logik;
};
SL_TABELLEN Standard::logik;

TEST_F(Standard, AlleinspielerSpieltDasAsVorDerZehnUndDerSieben) {
  // Kreuz game, declarer leads a side suit: he holds 7, 10, As; the rest is out.
  auto lage = {ICH, SPIEL, SPIEL, SPIEL, SPIEL, ICH, ICH};
  EXPECT_GT(Wertung(TAB_VHBB, 0, SA, lage), Wertung(TAB_VHBB, 0, S10, lage));
  EXPECT_GT(Wertung(TAB_VHBB, 0, SA, lage), Wertung(TAB_VHBB, 0, S7, lage));
  // With the As gone, the 10 is the top card and worth leading.
  auto ohne_as = {ICH, SPIEL, SPIEL, SPIEL, SPIEL, ICH, RAUS};
  EXPECT_GT(Wertung(TAB_VHBB, 0, S10, ohne_as), Wertung(TAB_VHBB, 0, S7, ohne_as));
  EXPECT_GT(Wertung(TAB_VHBB, 0, S10, ohne_as), 0);
}

TEST_F(Standard, AlleinspielerZiehtMitDemHoechstenBubenTruempfe) {
  auto lage = {SPIEL, SPIEL, ICH, SPIEL, SPIEL, SPIEL, SPIEL, SPIEL, SPIEL, ICH, ICH};
  short kreuz_bube = Wertung(TAB_VHTR, 0, KrB, lage);
  EXPECT_GT(kreuz_bube, Wertung(TAB_VHTR, 0, S9, lage));
  EXPECT_GT(kreuz_bube, 0);
  // The side As of a suit still out is rated below the top trump.
  EXPECT_GT(kreuz_bube, Wertung(TAB_VHBB, 0, SA, {SPIEL, SPIEL, SPIEL, SPIEL, SPIEL, SPIEL, ICH}));
}

TEST_F(Standard, ZweiterSchlaegtWennErKannUndWirftSonstKlein) {
  // Defender second after the declarer led the Koenig: the As wins it.
  auto k_liegt = {ICH, SPIEL, SPIEL, SPIEL, STICH, SPIEL, ICH};
  EXPECT_GT(Wertung(TAB_MHBB, 2, SA, k_liegt), Wertung(TAB_MHBB, 2, S7, k_liegt));
  // The declarer led the As: keep the 10, give the 7.
  auto as_liegt = {ICH, SPIEL, SPIEL, SPIEL, SPIEL, ICH, STICH};
  EXPECT_GT(Wertung(TAB_MHBB, 2, S7, as_liegt), Wertung(TAB_MHBB, 2, S10, as_liegt));
}

TEST_F(Standard, DritterSchmiertDemPartnerUndSchlaegtDenAlleinspieler) {
  auto lage = {ICH, SPIEL, STICH, STICH, SPIEL, ICH, SPIEL};
  EXPECT_GT(Wertung(TAB_MHBB, 8, S10, lage), Wertung(TAB_MHBB, 8, S7, lage));  // partner wins
  auto gegen = {ICH, STICH, SPIEL, SPIEL, STICH, SPIEL, ICH};                   // declarer's Koenig wins
  EXPECT_GT(Wertung(TAB_MHBB, 9, SA, gegen), Wertung(TAB_MHBB, 9, S7, gegen));
  auto verloren = {ICH, STICH, SPIEL, SPIEL, SPIEL, ICH, STICH};                // declarer's As wins
  EXPECT_GT(Wertung(TAB_MHBB, 9, S7, verloren), Wertung(TAB_MHBB, 9, S10, verloren));
}

TEST_F(Standard, FarbfreiWirdGestochenStattAbgeworfen) {
  // Defender void in the led suit, the declarer led: ruff with a low trump
  // rather than discard a side 7 or a side As.
  auto truempfe = {ICH, SPIEL, SPIEL, SPIEL, SPIEL, SPIEL, SPIEL, SPIEL, SPIEL, SPIEL, SPIEL};
  short stechen = Wertung(TAB_VHTR, 11, S7, truempfe);
  auto beiblatt = {ICH, SPIEL, SPIEL, SPIEL, SPIEL, SPIEL, ICH};
  EXPECT_GT(stechen, Wertung(TAB_VHBB, 11, S7, beiblatt));
  EXPECT_GT(Wertung(TAB_VHBB, 11, S7, beiblatt), Wertung(TAB_VHBB, 11, SA, beiblatt));
  // When the partner takes the trick, schmier the 10 instead of ruffing.
  auto zehn = {SPIEL, SPIEL, SPIEL, SPIEL, SPIEL, ICH, SPIEL};
  EXPECT_GT(Wertung(TAB_VHBB, 18, S10, zehn), stechen);
  EXPECT_LT(Wertung(TAB_MHTR, 14, S7, {ICH, SPIEL, SPIEL, SPIEL, SPIEL, SPIEL, SPIEL, SPIEL, SPIEL, SPIEL, SPIEL}),
            Wertung(TAB_VHBB, 14, S10, zehn));
}

TEST_F(Standard, NullAlleinspielerBleibtDrunter) {
  // Leading: the 7 is safe, the As with lower cards out is not.
  auto lage = {ICH, SPIEL, SPIEL, SPIEL, SPIEL, SPIEL, SPIEL, ICH};
  EXPECT_GT(Wertung(TAB_VHN, 6, N7, lage), Wertung(TAB_VHN, 6, NA, lage));
  // Following the Koenig: the Dame stays under it and is the card to shed;
  // the As would take the trick.
  auto folgen = {ICH, SPIEL, SPIEL, SPIEL, ICH, STICH, SPIEL, ICH};
  short dame = Wertung(TAB_MHN, 4, ND, folgen);
  EXPECT_GT(dame, Wertung(TAB_MHN, 4, N7, folgen));
  EXPECT_GT(Wertung(TAB_MHN, 4, N7, folgen), Wertung(TAB_MHN, 4, NA, folgen));
}

}  // namespace
