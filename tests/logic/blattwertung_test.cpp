// Ratings of the pre-play logic on tables whose every cell the test knows.
#include "logic/blattwertung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>

#include "ovalis/assertion.h"
#include "tests/logic/vorlogik_hilfe.h"

using namespace vorlogik_test;
using K = KARTENOBJEKT;

namespace {

// The cells the loader sets over the file, row group 4/6/7 and row 5.
struct FESTZELLE { short zeile, spalte, wert; };
// Ten columns times the rows 4, 6 and 7, plus seven cells of row 5, make 37 entries. The list is
// built once and shared, so callers get a reference that stays valid.
const std::vector<FESTZELLE>& Festzellen() {
  static const std::vector<FESTZELLE> zellen = [] {
    std::vector<FESTZELLE> z;
    // Pairs of column and value. The column is a suit pattern as Farb_Muster builds it: 3 is three
    // small cards, 48 is As and Zehn (32 + 16), 56 adds the Koenig (8).
    const short farben[][2] = {{3, -6}, {9, -5}, {10, -5}, {11, -4}, {13, -5},
                               {14, -4}, {36, 3}, {37, 2}, {48, 6}, {56, 6}};
    for (auto& f : farben)
      for (short zeile : {4, 6, 7}) z.push_back({zeile, f[0], f[1]});
    // Columns of row 5 are jack pattern plus position block (0, 16, 32). So 0, 16, 32 are hands
    // without a jack, 15, 31, 47 hands with all four, while 10 is fixed for Vorhand alone.
    for (auto& b : std::vector<std::array<short, 2>>{{0, -6}, {16, -6}, {32, -6}, {10, 3}, {15, 6}, {31, 6}, {47, 6}})
      z.push_back({5, b[0], b[1]});
    return z;
  }();
  return zellen;
}

// A file value for every cell, spread over -30..30.
short Dateiwert(int zeile, int spalte) { return static_cast<short>((zeile * 37 + spalte * 11) % 61 - 30); }

// The fixed cell has to be looked up first, because the loader lets it win over the file. Cell 4/3
// gives -6 whatever the file holds, cell 4/4 gives (148 + 44) % 61 - 30 = -21.
short Erwartet(int zeile, int spalte) {
  for (const FESTZELLE& f : Festzellen())
    if (f.zeile == zeile && f.spalte == spalte) return f.wert;
  return Dateiwert(zeile, spalte);
}

// Row by row, so cell z/s lands at index 64 * z + s: 5/1 is number 321 of 1280. Swapping the loops
// would write a transposed table.
std::vector<short> Tabelle(const std::function<short(int, int)>& wert) {
  std::vector<short> t;
  for (int z = 0; z < 20; ++z)
    for (int s = 0; s < 64; ++s) t.push_back(wert(z, s));
  return t;
}

std::vector<short> Drueckentabelle_Neutral() { return std::vector<short>(64, 0); }

// Base of the fixtures that need loaded tables. Derived classes replace SetUp without calling this
// one and hand Laden their own cell values, so each test loads its tables once.
class VORLOGIK : public ::testing::Test {
 protected:
  void SetUp() override {
    Alarme_Aufzeichnen();
    // Null values run through -2..4 in file order; NullFileFillsItsCellsInFileOrder repeats this
    // formula, so both must change together.
    Laden(Dateiwert, [](int i) { return static_cast<short>(i % 7 - 2); });
  }

  // Writes all three files before the one load. The ASSERT leaves just this helper, but a fatal
  // failure during SetUp makes gtest skip the test body, so no test runs on tables that failed to
  // load.
  void Laden(const std::function<short(int, int)>& wert, const std::function<short(int)>& null) {
    verzeichnis_.Schreiben("Blattwertung.bin", Blattwertung_Datei(Tabelle(wert)));
    std::vector<short> n;
    for (int i = 0; i < Null_Anzahl; ++i) n.push_back(null(i));
    verzeichnis_.Schreiben("Null.bin", Null_Datei(n));
    // Card codes first, values second. Constant contents will do, as the tests on this fixture
    // don't ask for a discard.
    verzeichnis_.Schreiben("Druecken.bin", Druecken_Datei(std::vector<short>(64, 1), Drueckentabelle_Neutral()));
    ASSERT_EQ(verzeichnis_.Laden(), 1);
  }

  PROGRAMMVERZEICHNIS verzeichnis_;
};

TEST_F(VORLOGIK, LoaderSetsTheFixedCellsOverTheFile) {
  for (const FESTZELLE& f : Festzellen()) EXPECT_EQ(Logitab_Wert(f.zeile, f.spalte), f.wert) << f.zeile << "/" << f.spalte;
  // Cells beside the fixed ones, and the last cell of the table, must still hold the file's value.
  EXPECT_EQ(Logitab_Wert(4, 4), Dateiwert(4, 4));
  EXPECT_EQ(Logitab_Wert(5, 1), Dateiwert(5, 1));
  EXPECT_EQ(Logitab_Wert(19, 63), Dateiwert(19, 63));
  EXPECT_EQ(Festzellen().size(), 37u);
}

// Row 20 and column 64 are the first past the end, -1 lies before the start, and 101 is a value
// out of range in a valid cell. Each must be reported once and leave the stored 42 alone.
TEST_F(VORLOGIK, SetLogitabStoresOnlyCellsInRange) {
  // Compared as a difference, so reports made before this test don't count.
  const long berichte = Assertion_Anzahl();
  Set_Logitab(2, 5, 42);
  EXPECT_EQ(Logitab_Wert(2, 5), 42);
  Set_Logitab(20, 5, 1);
  Set_Logitab(2, 64, 1);
  Set_Logitab(-1, 0, 1);
  Set_Logitab(2, 5, 101);
  EXPECT_EQ(Logitab_Wert(2, 5), 42);
  EXPECT_EQ(Assertion_Anzahl() - berichte, 4);
}

TEST_F(VORLOGIK, JackValuesComeFromRowsThreeAndFive) {
  struct FALL { std::initializer_list<KARTE> buben; short muster; };
  // The cases show the pattern adding up by jack: Kreuz 8, Herz 2, Pik and Karo together 5, all
  // four 15.
  const FALL faelle[] = {{{}, 0}, {{K::Kreuz_Bube}, 8}, {{K::Pik_Bube, K::Karo_Bube}, 5},
                         {{K::Kreuz_Bube, K::Herz_Bube}, 10}, {{K::Kreuz_Bube, K::Pik_Bube, K::Herz_Bube, K::Karo_Bube}, 15}};
  for (const FALL& f : faelle) {
    EINBLATT blatt = Hand(f.buben);
    // Filled up to ten cards without adding a jack, so the pattern stays that of f.buben. Ten
    // fillers are enough even for the hand that starts empty.
    for (KARTE k : {K::Kreuz_Sieben, K::Kreuz_Acht, K::Pik_Sieben, K::Pik_Acht, K::Herz_Sieben, K::Herz_Acht,
                    K::Karo_Sieben, K::Karo_Acht, K::Karo_Neun, K::Herz_Neun})
      if (blatt.Karten() < 10) blatt.Put(k);
    ASSERT_EQ(Buben_Muster(&blatt), f.muster);
    // Row 3 has one block for all positions, row 5 one of 16 columns per position. The suit value
    // must therefore stay the same through this loop while the grand value may change.
    for (auto [pos, block] : {std::pair{Vorhand, 0}, {Mittelhand, 16}, {Hinterhand, 32}}) {
      short farbspiel = 0, grand = 0;
      Wertung_Buben(pos, &blatt, &farbspiel, &grand);
      EXPECT_EQ(farbspiel, 5 * Erwartet(3, f.muster));
      EXPECT_EQ(grand, 3 * Erwartet(5, f.muster + block));
      // Written as a plain number besides the computed one: the cells 5/0, 5/16 and 5/32 are all
      // fixed at -6, times 3.
      if (f.muster == 0) {
        EXPECT_EQ(grand, -18);
      }
    }
  }
}

TEST_F(VORLOGIK, SuitPatternsCountHonoursAndSmallCardsWithoutTheJack) {
  const EINBLATT blatt = Hand({K::Herz_As, K::Herz_Zehn, K::Herz_Bube, K::Herz_Sieben, K::Herz_Neun, K::Pik_Koenig,
                               K::Pik_Dame, K::Pik_Acht, K::Kreuz_Neun, K::Karo_Bube});
  // As 32, Zehn 16, and one each for the 7 and the 9; the Bube adds nothing.
  EXPECT_EQ(Farb_Muster(&blatt, Herz), 32 + 16 + 2);
  // The black pattern takes small cards off instead of adding them. It can therefore fall below
  // zero, as the lone Kreuz 9 shows with -1.
  EXPECT_EQ(Schwarz_Muster(&blatt, Herz), 32 + 16 - 2);
  EXPECT_EQ(Farb_Muster(&blatt, Pik), 8 + 4 + 1);
  EXPECT_EQ(Schwarz_Muster(&blatt, Pik), 8 + 4 - 1);
  // A suit held just by its jack has the pattern of a void suit.
  EXPECT_EQ(Farb_Muster(&blatt, Karo), 0);
  EXPECT_EQ(Schwarz_Muster(&blatt, Kreuz), -1);
}

// The rating written from the rules, for hands drawn at random.
short Referenz_Blattwertung(POSITION pos, const EINBLATT& blatt, int trumpf) {
  // Counted here from the card codes, not through Farb_Muster, so that an error there shows up.
  // Tens digit is the suit, ones digit the rank, 4 the Bube. A full suit gives 3 + 4 + 8 + 16 + 32
  // = 63, the last column.
  auto muster = [&](int f) {
    int p = 0;
    // Get counts cards from 1, hence the inclusive upper bound.
    for (short i = 1; i <= blatt.Karten(); ++i) {
      const int k = blatt.Get(i), fa = k / 10, b = k % 10;
      if (fa != f || b == 4) continue;
      p += b <= 3 ? 1 : b == 5 ? 4 : b == 6 ? 8 : b == 7 ? 16 : 32;
    }
    return p;
  };
  int summe = 0;
  // In a suit game the position plays no part: the trump suit counts three times from row 1, the
  // other suits once from row 2.
  if (trumpf >= 1 && trumpf <= 4) {
    for (int f = 1; f <= 4; ++f) summe += f == trumpf ? 3 * Erwartet(1, muster(f)) : Erwartet(2, muster(f));
    return static_cast<short>(summe);
  }
  const int block = pos == Vorhand ? 0 : pos == Mittelhand ? 16 : 32;
  const int zeile = pos == Vorhand ? 4 : pos == Mittelhand ? 6 : 7;
  // The jacks' grand value decides below whether a void is strong; it is not added to the sum.
  const int jg = 3 * Erwartet(5, Buben_Muster(&blatt) + block);
  int schwache = 0, starke = 0;
  for (int f = 1; f <= 4; ++f) {
    int v = Erwartet(zeile, muster(f));
    // The counter rises with each weak suit but the deduction starts at the second: values -6, -6,
    // -4 become -6, -11, -9. The order of the suits thus matters.
    if (v <= -4 && schwache++ > 0) v -= 5;
    // A void can be weak and strong at once. Cell 4/0 is 148 % 61 - 30 = -4, so with jacks not
    // negative it raises both counters, and a later void gets -5 and +5.
    if ((v >= 4 || (muster(f) == 0 && jg >= 0)) && starke++ > 0) v += 5;
    summe += v;
  }
  return static_cast<short>(summe);
}

TEST_F(VORLOGIK, BlattwertungFollowsTheRulesOnRandomHands) {
  // A fixed seed repeats the same hands on each run, though std::shuffle may order them
  // differently under another standard library.
  std::mt19937 zufall(4711);
  std::vector<KARTE> deck;
  for (int f = 1; f <= 4; ++f)
    for (int b = 1; b <= 8; ++b) deck.push_back(static_cast<KARTE>(10 * f + b));
  for (int runde = 0; runde < 300; ++runde) {
    std::shuffle(deck.begin(), deck.end(), zufall);
    EINBLATT blatt;
    // Ten cards in even rounds, twelve in odd ones, so that hands with the two skat cards are
    // rated too.
    for (int i = 0; i < (runde % 2 ? 12 : 10); ++i) blatt.Put(deck[i]);
    for (POSITION pos : {Vorhand, Mittelhand, Hinterhand})
      for (int t = 1; t <= 7; ++t)
        ASSERT_EQ(Blattwertung(pos, &blatt, static_cast<SPIELART::TRUMPF>(t)), Referenz_Blattwertung(pos, blatt, t))
            << "Runde " << runde << " Trumpf " << t;
  }
}

// Nearly empty tables, so that a sum can be followed by hand. Row 5 gives the lone Kreuz Bube 1
// and the lone Karo Bube -1 in Vorhand, which times 3 makes +3 and -3.
class GRANDFARBEN : public VORLOGIK {
 protected:
  void SetUp() override {
    Alarme_Aufzeichnen();
    // The loader still lays its fixed cells over these zeros; the -6 for three small cards (column
    // 3) and the 6 for As, Zehn, Koenig (column 56) come from there.
    Laden(
        [](int zeile, int spalte) -> short {
          if (zeile == 5) return spalte == 8 ? 1 : spalte == 1 ? -1 : 0;
          return 0;
        },
        [](int) { return static_cast<short>(0); });
  }
};

// Kreuz void, Pik and Herz 7-8-9 (three small: -6 each), Karo As-10-Koenig (+6).
TEST_F(GRANDFARBEN, LaterWeakSuitsLoseFiveAndAVoidIsStrongOnlyWithJacksNotNegative) {
  const std::initializer_list<KARTE> farben = {K::Pik_Sieben, K::Pik_Acht, K::Pik_Neun, K::Herz_Sieben, K::Herz_Acht,
                                               K::Herz_Neun, K::Karo_As, K::Karo_Zehn, K::Karo_Koenig};
  EINBLATT mit_kreuzbube = Hand(farben);
  mit_kreuzbube.Put(K::Kreuz_Bube);
  EINBLATT mit_karobube = Hand(farben);
  mit_karobube.Put(K::Karo_Bube);
  // jacks +3: the void counts first as strong, so Karo gains 5: 0 - 6 - 11 + 11
  EXPECT_EQ(Blattwertung(Vorhand, &mit_kreuzbube, SPIELART::Grand), -6);
  // jacks -3: the void is not strong, Karo is the first strong suit: 0 - 6 - 11 + 6
  EXPECT_EQ(Blattwertung(Vorhand, &mit_karobube, SPIELART::Grand), -11);
}

TEST(NULLSPIEL, GapAnalysisOfOneSuit) {
  // In these cases a low card answers for itself and one missing card: with 7 and 10 the 7 covers
  // the 8, so the gap starts at place 3. The three hands with an As above a missing card give (1,
  // 6, 1), whatever lies below. No gap is (0, 1, 0).
  struct FALL { const char* karten; short position, darueber, breite; };
  // Null order: 7 8 9 10 Bube Dame Koenig As.
  const FALL faelle[] = {
      {"", 0, 1, 0},        {"79", 0, 1, 0},     {"8", 1, 1, 1},      {"A", 1, 6, 1},
      {"89", 1, 2, 1},      {"9T", 1, 2, 2},     {"7T", 3, 1, 1},     {"7TA", 1, 6, 1},
      {"8A", 1, 6, 1},      {"789TBDKA", 0, 1, 0}, {"78D", 5, 1, 1}, {"79B", 0, 1, 0},
      {"7TB", 3, 2, 1},     {"T", 1, 1, 3},      {"7BD", 3, 2, 2},
  };
  const std::string ordnung = "789TBDKA";
  for (const FALL& f : faelle) {
    unsigned gehalten = 0;
    // Bit 0 is the 7, bit 7 the As, so "79" is 1 + 4 = 5. Each letter must occur in ordnung,
    // because its place is the shift count.
    for (const char* c = f.karten; *c; ++c) gehalten |= 1u << ordnung.find(*c);
    const PKL_FARBE e = Nullspiel_Luecken_der_Farbe(gehalten);
    EXPECT_EQ(e.Luecke_Position, f.position) << f.karten;
    EXPECT_EQ(e.Karten_Darueber, f.darueber) << f.karten;
    EXPECT_EQ(e.Luecke_Breite, f.breite) << f.karten;
  }
}

TEST(NULLSPIEL, GapAnalysisOfAHandPlacesJacksAndTensInNullOrder) {
  // Kreuz 7 9 (no gap), Pik 8 (gap at the 7), Herz 10 (7 8 9 missing), Karo Bube As (gap at the 7).
  const EINBLATT blatt = Hand({K::Kreuz_Sieben, K::Kreuz_Neun, K::Pik_Acht, K::Herz_Zehn, K::Karo_Bube, K::Karo_As});
  PKL pkl;
  Nullspiel_LueckenErmitteln(&blatt, &pkl);
  // Row 0 is a filler, since Farbe is indexed by suit 1 to 4.
  const short erwartet[5][3] = {{}, {0, 1, 0}, {1, 1, 1}, {1, 1, 3}, {1, 6, 1}};
  for (int f = 1; f <= 4; ++f) {
    EXPECT_EQ(pkl.Farbe[f].Luecke_Position, erwartet[f][0]) << f;
    EXPECT_EQ(pkl.Farbe[f].Karten_Darueber, erwartet[f][1]) << f;
    EXPECT_EQ(pkl.Farbe[f].Luecke_Breite, erwartet[f][2]) << f;
  }
}

TEST(NULLSPIEL, CombinationOfTheFourSuitRatings) {
  struct FALL { short s[4]; short ergebnis; };
  // One low suit gives its own rating, several pull the result further down: a single 1 gives 1,
  // two give 0, three give -1. A 6 does not lift the result above 4.
  const FALL faelle[] = {
      {{1, 1, 4, 4}, 0},  {{1, 1, 1, 4}, -1}, {{0, 0, 4, 4}, -1}, {{2, 0, 1, 4}, 0},  {{4, 4, 4, 4}, 4},
      {{3, 4, 4, 2}, 2},  {{4, 4, 3, 4}, 3},  {{0, 4, 4, 4}, 0},  {{4, 1, 4, 1}, 0},  {{4, 4, 4, -2}, -2},
      {{-1, 4, 4, 4}, -1}, {{6, 4, 4, 4}, 4}, {{1, 4, 4, 4}, 1},  {{4, 0, 1, 1}, -1},
  };
  for (const FALL& f : faelle) {
    // Null_Kombination reads the suits from index 1, so place 0 is padding.
    const short w[5] = {0, f.s[0], f.s[1], f.s[2], f.s[3]};
    EXPECT_EQ(Null_Kombination(w), f.ergebnis) << f.s[0] << f.s[1] << f.s[2] << f.s[3];
  }
}

TEST_F(VORLOGIK, NullFileFillsItsCellsInFileOrder) {
  // The loops must run as the file does: odd x outside, then z, with y fastest. i moves on once
  // per cell, 49 + 25 + 9 + 1 = 84 times.
  short i = 0;
  for (short x = 1; x <= 7; x += 2)
    for (short z = 1; z <= 8 - x; ++z)
      for (short y = 1; y <= 8 - x; ++y) EXPECT_EQ(Pkl_Wert(x, y, z), i++ % 7 - 2) << x << y << z;
  // Cells the file does not fill: the two gapless ones rate 4, while an even x or a y of 0 beside
  // a real gap holds 0. The re-evaluation tests below rely on both.
  EXPECT_EQ(Pkl_Wert(0, 0, 0), 4);
  EXPECT_EQ(Pkl_Wert(0, 1, 0), 4);
  EXPECT_EQ(Pkl_Wert(0, 2, 0), 0);
  EXPECT_EQ(Pkl_Wert(2, 1, 1), 0);
  EXPECT_EQ(Pkl_Wert(1, 0, 1), 0);
}

// Null cells by hand: (1,1,1) a lone 8 rates 1, (1,6,1) rates -1, (1,1,3) -2.
class NULLWERTE : public VORLOGIK {
 protected:
  void SetUp() override {
    Alarme_Aufzeichnen();
    // The x = 1 block comes first in the file, so its index needs no offset. Cells not named here,
    // such as (1,4,1), rate 3.
    Laden(Dateiwert, [](int i) -> short {
      // x = 1 block: index (z - 1) * 7 + (y - 1)
      if (i == 0) return 1;             // (1,1,1)
      if (i == 5) return -1;            // (1,6,1)
      if (i == 14) return -2;           // (1,1,3)
      if (i == 8) return 2;             // (1,2,2)
      return 3;
    });
  }
};

TEST_F(NULLWERTE, NullRatingOfHands) {
  // Kreuz 7 9, Pik 7 9 B, Herz 7, Karo 7 8 9: no gaps.
  const EINBLATT sicher = Hand({K::Kreuz_Sieben, K::Kreuz_Neun, K::Pik_Sieben, K::Pik_Neun, K::Pik_Bube,
                                K::Herz_Sieben, K::Karo_Sieben, K::Karo_Acht, K::Karo_Neun, K::Karo_Zehn});
  EXPECT_EQ(Wertung_Nullspiel(&sicher), 4);
  // The same with a lone Pik 8 in place of Pik 7 9 B (rating 1) and a Herz As (-1 by the As).
  const EINBLATT acht = Hand({K::Kreuz_Sieben, K::Kreuz_Neun, K::Pik_Acht, K::Herz_Sieben, K::Herz_Acht,
                              K::Karo_Sieben, K::Karo_Acht, K::Karo_Neun, K::Karo_Zehn, K::Kreuz_Zehn});
  // The other three suits have no gap and rate 4, so the single 1 is the result.
  EXPECT_EQ(Wertung_Nullspiel(&acht), 1);
  const EINBLATT as = Hand({K::Kreuz_Sieben, K::Kreuz_Neun, K::Pik_Acht, K::Herz_As, K::Herz_Sieben,
                            K::Karo_Sieben, K::Karo_Acht, K::Karo_Neun, K::Karo_Zehn, K::Kreuz_Zehn});
  EXPECT_EQ(Wertung_Nullspiel(&as), -1);
  // A rating of -1 is still a possible value and raises no alert; -2 does, as the next test shows.
  EXPECT_EQ(Alarme().Anzahl, 0);
}

TEST_F(NULLWERTE, ImpossibleValueIsReturnedWithItsAlert) {
  // Herz 10 alone gives (1,1,3), stored as -2.
  const EINBLATT blatt = Hand({K::Kreuz_Sieben, K::Kreuz_Neun, K::Pik_Sieben, K::Herz_Zehn, K::Karo_Sieben,
                               K::Karo_Acht, K::Karo_Neun, K::Karo_Zehn, K::Karo_Bube, K::Karo_Dame});
  // The value comes back unchanged although it raises the alert, so a caller sees -2 itself.
  EXPECT_EQ(Wertung_Nullspiel(&blatt), -2);
  EXPECT_EQ(Alarme().Anzahl, 1);
  EXPECT_EQ(Alarme().Typ, 3);
  EXPECT_EQ(Alarme().Text, "Nullspiel:| unm@oglicher Wert!");
}

TEST_F(NULLWERTE, ReEvaluationLaysTwoCardsAwayFromTheWeakestSuit) {
  // Pik 8 (1) and Herz As (-1): Herz is improved twice, (1,6,1) -> (1,4,1) rates 3.
  const EINBLATT blatt = Hand({K::Kreuz_Sieben, K::Kreuz_Neun, K::Pik_Acht, K::Herz_As, K::Herz_Sieben,
                               K::Karo_Sieben, K::Karo_Acht, K::Karo_Neun, K::Karo_Zehn, K::Kreuz_Zehn});
  // After the two steps Herz rates 3, so the untouched Pik 8 with its 1 now sets the result.
  EXPECT_EQ(Nachbewertung_Nullspiel(&blatt), 1);
  // Only the lone Pik 8 is weak: (1,1,1) -> (1,0,1) -> (0,0,0), which rates 4.
  const EINBLATT acht = Hand({K::Kreuz_Sieben, K::Kreuz_Neun, K::Pik_Acht, K::Herz_Sieben, K::Herz_Acht,
                              K::Karo_Sieben, K::Karo_Acht, K::Karo_Neun, K::Karo_Zehn, K::Kreuz_Zehn});
  EXPECT_EQ(Nachbewertung_Nullspiel(&acht), 4);
  // Every suit safe: improving the first one keeps it at 4.
  const EINBLATT sicher = Hand({K::Kreuz_Sieben, K::Kreuz_Neun, K::Pik_Sieben, K::Pik_Neun, K::Pik_Bube,
                                K::Herz_Sieben, K::Karo_Sieben, K::Karo_Acht, K::Karo_Neun, K::Karo_Zehn});
  EXPECT_EQ(Nachbewertung_Nullspiel(&sicher), 4);
}

TEST_F(NULLWERTE, ReEvaluationTakesTheLowerSuitOnEqualRatings) {
  // Kreuz 9 10 and Herz 9 10 both give (1,2,2), rated 2. Kreuz is improved to
  // (1,0,2) (rates 0), Herz stays 2: the result is 0.
  const EINBLATT blatt = Hand({K::Kreuz_Neun, K::Kreuz_Zehn, K::Herz_Neun, K::Herz_Zehn, K::Pik_Sieben,
                               K::Karo_Sieben, K::Karo_Acht, K::Karo_Neun, K::Karo_Zehn, K::Karo_Bube});
  // Two suits rated 2 still give 2, unlike two rated 1, which drop to 0.
  EXPECT_EQ(Wertung_Nullspiel(&blatt), 2);
  EXPECT_EQ(Nachbewertung_Nullspiel(&blatt), 0);
}

TEST_F(NULLWERTE, ReEvaluationAlertNamesItself) {
  // Kreuz and Herz 10 alone, (1,1,3) = -2 both: only Kreuz is improved.
  const EINBLATT blatt = Hand({K::Kreuz_Zehn, K::Herz_Zehn, K::Pik_Sieben, K::Pik_Acht, K::Karo_Sieben,
                               K::Karo_Acht, K::Karo_Neun, K::Karo_Zehn, K::Karo_Bube, K::Karo_Dame});
  // Herz keeps its -2 and sets the result, which is what triggers the alert here.
  EXPECT_EQ(Nachbewertung_Nullspiel(&blatt), -2);
  EXPECT_EQ(Alarme().Text, "Nachbewertung:| Unm@oglicher Wert in |Nullspiel");
}

// Rows 9 and 10 contain no fixed cells, so the sums below come from these values alone: row 9
// counts the suits read in a suit game, row 10 names the columns read in a grand.
class SCHWARZ : public VORLOGIK {
 protected:
  void SetUp() override {
    Alarme_Aufzeichnen();
    // Row 9: 1 in every cell; row 10: the index itself, so the sum shows which cells were read.
    Laden([](int zeile, int spalte) -> short { return zeile == 9 ? 1 : zeile == 10 ? spalte : 0; },
          [](int) { return static_cast<short>(0); });
  }
};

TEST_F(SCHWARZ, GrandWithKreuzAndPikJackQualifiesInVorhandOnly) {
  // Kreuz As 10 Koenig Dame (60), Pik As 10 Koenig (56), Herz As (32), Karo void.
  const EINBLATT blatt = Hand({K::Kreuz_Bube, K::Pik_Bube, K::Kreuz_As, K::Kreuz_Zehn, K::Kreuz_Koenig, K::Kreuz_Dame,
                               K::Pik_As, K::Pik_Zehn, K::Pik_Koenig, K::Herz_As});
  // The column is the black pattern less 48, so As and Zehn stand at column 0. The lone Herz As
  // and the void Karo add nothing. A hand that does not qualify gives -1.
  EXPECT_EQ(Schwarz_Offen(2, Vorhand, &blatt, 0), (60 - 48) + (56 - 48));
  EXPECT_EQ(Schwarz_Offen(2, Mittelhand, &blatt, 0), -1);
  EXPECT_EQ(Schwarz_Offen(2, Hinterhand, &blatt, 0), -1);
}

TEST_F(SCHWARZ, GrandReadsThePositionBlockUnlessAllFourJacksRun) {
  const EINBLATT drei = Hand({K::Kreuz_Bube, K::Pik_Bube, K::Herz_Bube, K::Kreuz_As, K::Kreuz_Zehn, K::Pik_As,
                              K::Pik_Zehn, K::Pik_Koenig, K::Herz_As, K::Herz_Zehn});
  // Three jacks qualify in Hinterhand too, and each suit read is shifted by that position's block
  // of 32: 32 + 40 + 32 = 104.
  EXPECT_EQ(Schwarz_Offen(2, Hinterhand, &drei, 0), (0 + 32) + (8 + 32) + (0 + 32));
  const EINBLATT vier = Hand({K::Kreuz_Bube, K::Pik_Bube, K::Herz_Bube, K::Karo_Bube, K::Kreuz_As, K::Kreuz_Zehn,
                              K::Pik_As, K::Pik_Zehn, K::Pik_Koenig, K::Herz_As});
  // With all four jacks the block is dropped; with it the sum would be 72 instead of 8.
  EXPECT_EQ(Schwarz_Offen(2, Hinterhand, &vier, 0), 0 + 8);
}

TEST_F(SCHWARZ, WeakSuitSetsMinusFiftyAndLaterSuitsStillAdd) {
  // Kreuz 10 alone (16): -50; Pik As 10 (48): +1 afterwards.
  const EINBLATT blatt = Hand({K::Kreuz_Bube, K::Pik_Bube, K::Herz_Bube, K::Karo_Bube, K::Kreuz_Zehn, K::Pik_As,
                               K::Pik_Zehn, K::Herz_As, K::Herz_Zehn, K::Herz_Koenig});
  EXPECT_EQ(Schwarz_Offen(1, Vorhand, &blatt, 7), -50 + 1 + 1);
}

TEST_F(SCHWARZ, GrandAsTenAndOneSmallAddsOneOutsideVorhand) {
  // Herz As 10 7: schwarz pattern 47.
  const EINBLATT blatt = Hand({K::Kreuz_Bube, K::Pik_Bube, K::Herz_Bube, K::Kreuz_As, K::Kreuz_Zehn, K::Pik_As,
                               K::Herz_As, K::Herz_Zehn, K::Herz_Sieben, K::Karo_As});
  // Kreuz reads column 0 + 16. Herz lies one below 48 and adds a flat 1 instead of a table value.
  EXPECT_EQ(Schwarz_Offen(2, Mittelhand, &blatt, 0), (0 + 16) + 1);
  // In Vorhand the same Herz suit costs 50, while Kreuz reads column 0, which holds 0.
  EXPECT_EQ(Schwarz_Offen(2, Vorhand, &blatt, 0), -50);
}

TEST_F(SCHWARZ, SuitGameNeedsTrumpsPlusJackPatternOfEighteen) {
  // Four jacks (15) and Kreuz As 10 Koenig: 15 + 3 = 18 qualifies, 15 + 2 does not.
  const EINBLATT blatt = Hand({K::Kreuz_Bube, K::Pik_Bube, K::Herz_Bube, K::Karo_Bube, K::Kreuz_As, K::Kreuz_Zehn,
                               K::Kreuz_Koenig, K::Pik_As, K::Herz_As, K::Karo_As});
  EXPECT_EQ(Schwarz_Offen(1, Mittelhand, &blatt, 7), 1);
  // The same hand with a smaller last argument: the trump count, jacks included, is taken from the
  // caller and not from the cards.
  EXPECT_EQ(Schwarz_Offen(1, Mittelhand, &blatt, 6), -1);
}

// The bid limit from the rules, written as bands of the hand value: each
// band caps the multiplier (0: no cap, -2: always 2).
int Referenz_Reizwert(int wert, int trumpf, int spitzen, int stufe) {
  if (wert < 0) return 0;
  const bool farbe = trumpf >= 1 && trumpf <= 4;
  // Base values 12, 11, 10, 9 for trumps 1 to 4, and 24 for the rest, trump 0 included.
  const int b = farbe ? 13 - trumpf : 24;
  if (wert == 0) return 18;
  if (wert <= 4) return farbe ? 2 * b : 24;
  struct BAND { int ab, deckel; };
  // Bands must stay sorted by ab, since the search below keeps the last one reached. Values under
  // 5 have already returned, so the first band fits at least.
  static const std::vector<BAND> mit = {{5, 3}, {9, 4}, {17, 5}, {25, 0}};
  static const std::vector<BAND> ohne = {{5, -2}, {9, 3}, {21, 4}, {30, 0}};
  static const std::vector<BAND> grand = {{5, -2}, {10, 3}, {20, 4}, {30, 5}, {40, 0}};
  // Zero matadors falls under ohne; the raw multiplier is then just stufe.
  const std::vector<BAND>& baender = !farbe ? grand : spitzen > 0 ? mit : ohne;
  const int roh = !farbe ? std::abs(spitzen) + stufe : spitzen > 0 ? stufe + spitzen : stufe - spitzen;
  BAND band = baender.front();
  for (const BAND& x : baender)
    if (wert >= x.ab) band = x;
  // The code -2 gives 2 even where roh is 1, so it is a fixed value and not a cap.
  const int m = band.deckel == -2 ? 2 : band.deckel == 0 ? roh : std::min(roh, band.deckel);
  // For a grand 24 * 11 = 264 lies above 255, so there the 255 decides.
  const int hoechster_spielwert = farbe ? 18 * b : 24 * 11;
  return std::min({255, m * b, hoechster_spielwert});
}

TEST(REIZWERT, AgreesWithTheRulesForEveryGameValueAndMatadorCount) {
  // The ranges pass every band start (up to 40), the special values 0 to 4 and the negative ones,
  // and include zero matadors.
  for (int trumpf = 0; trumpf <= 7; ++trumpf)
    for (int wert = -3; wert <= 60; ++wert)
      for (int spitzen = -11; spitzen <= 11; ++spitzen)
        for (int stufe = 1; stufe <= 7; ++stufe)
          ASSERT_EQ(Calc_Reizwert(static_cast<short>(wert), static_cast<SPIELART::TRUMPF>(trumpf),
                                  static_cast<short>(spitzen), static_cast<short>(stufe)),
                    Referenz_Reizwert(wert, trumpf, spitzen, stufe))
              << trumpf << " " << wert << " " << spitzen << " " << stufe;
}

TEST(REIZWERT, CasesOfTheRules) {
  struct FALL { short wert; SPIELART::TRUMPF trumpf; short spitzen, stufe, ergebnis; };
  // Worked results that don't depend on the reference function: Kreuz at 30 without 2 has no cap,
  // (2 + 1) * 12 = 36; Grand at 40 with 4 and stufe 7 would be 264 and stops at 255.
  const FALL faelle[] = {
      {3, SPIELART::Kreuz, 4, 1, 24},    {3, SPIELART::Kreuz, -3, 1, 24},  {30, SPIELART::Kreuz, -2, 1, 36},
      {45, SPIELART::Grand, -4, 1, 120}, {0, SPIELART::Herz, 1, 1, 18},    {0, SPIELART::Grand, 1, 1, 18},
      {-1, SPIELART::Grand, 4, 7, 0},    {4, SPIELART::Grand, 4, 1, 24},   {8, SPIELART::Karo, -1, 1, 18},
      {8, SPIELART::Pik, 2, 1, 33},      {40, SPIELART::Grand, 4, 7, 255}, {12, SPIELART::Herz, 1, 1, 20},
  };
  for (const FALL& f : faelle)
    EXPECT_EQ(Calc_Reizwert(f.wert, f.trumpf, f.spitzen, f.stufe), f.ergebnis) << f.wert << " " << f.trumpf;
}

// A limit never exceeds what the game can be worth: a Karo game tops at 9 x 18.
TEST(REIZWERT, LimitNeverExceedsTheHighestValueOfTheGame) {
  // The raw multiplier 24 would give 216, so the limit of 18 * 9 applies; for Kreuz below, 34 * 12
  // = 408 is cut to 216.
  EXPECT_EQ(Calc_Reizwert(50, SPIELART::Karo, 4, 20), 162);
  EXPECT_EQ(Calc_Reizwert(50, SPIELART::Kreuz, -4, 30), 216);
  for (int t = 1; t <= 5; ++t)
    for (short stufe = 1; stufe <= 40; ++stufe)
      EXPECT_LE(Calc_Reizwert(60, static_cast<SPIELART::TRUMPF>(t), 11, stufe), t <= 4 ? 18 * (13 - t) : 255);
}

}  // namespace
