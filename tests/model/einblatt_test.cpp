/*
 * Exercises a hand of cards through tables of small cases. Each case fills a hand with Put, calls
 * one operation and compares the cards read back by Karten_Von, position by position. Card
 * positions count from 1 and positions outside the hand read Keine_Karte. Sorting depends on the
 * global preferences, which the fixture resets between tests but not between the rows of one
 * table. Assertion_Anzahl runs on through a test, so the numbers expected late in a test include
 * earlier reports.
 */
#include "model/einblatt.h"

#include "tests/model/modell_test.h"

namespace {

using V = std::vector<int>;

class Einblatt : public ModellTest {};

// The fixture does not reset this counter, so a test has to set it to 0 before relying on it.
int blatt_meldungen = 0;
void Blatt_Gemeldet() { ++blatt_meldungen; }
void Nichts() {}

TEST_F(Einblatt, PutRemoveAndQueries) {
  EINBLATT blatt = Blatt_Aus({11, 22, 33, 44});
  EXPECT_EQ(blatt.Karten(), 4);
  EXPECT_EQ(blatt.Pos(K(33)), 3);
  EXPECT_EQ(blatt.Pos(K(48)), -1);
  EXPECT_TRUE(blatt.inBlatt(K(44)));
  EXPECT_FALSE(blatt.inBlatt(K(48)));
  EXPECT_EQ(blatt.Get(0), KARTENOBJEKT::Keine_Karte);
  EXPECT_EQ(blatt.Get(5), KARTENOBJEKT::Keine_Karte);

  blatt_meldungen = 0;
  // The hook goes in after the hand is filled, so the expected 3 covers just the three Remove
  // calls below, two of which remove nothing.
  Modell_Anzeige_Setzen(Blatt_Gemeldet, Nichts);
  blatt.Remove(2);
  EXPECT_EQ(Karten_Von(blatt), (V{11, 33, 44}));
  EXPECT_EQ(blatt.Get(4), KARTENOBJEKT::Keine_Karte);
  blatt.Remove(0);
  // Three cards are left by now, so 4 is the first position past the end.
  blatt.Remove(4);
  EXPECT_EQ(Karten_Von(blatt), (V{11, 33, 44}));
  EXPECT_EQ(blatt_meldungen, 3) << "the hand window redraws also after an out-of-range Remove";
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

TEST_F(Einblatt, PutReportsDuplicatesAndStopsAtThirteen) {
  EINBLATT blatt;
  for (int id : {11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25}) blatt.Put(K(id));
  EXPECT_EQ(Assertion_Anzahl(), 0);
  // The loop above has put thirteen distinct cards without a report. The fourteenth is dropped and
  // reported.
  blatt.Put(K(26));
  EXPECT_EQ(blatt.Karten(), 13);
  EXPECT_FALSE(blatt.inBlatt(K(26)));
  EXPECT_EQ(Assertion_Anzahl(), 1);

  EINBLATT zwei = Blatt_Aus({11});
  // A second copy of a held card raises the running count from 1 to 2. Only the report is pinned
  // here, not what the hand holds afterwards.
  zwei.Put(K(11));
  EXPECT_EQ(Assertion_Anzahl(), 2);
}

// One Swap(a, b) on a hand filled from vorher, with the order expected afterwards in nachher.
struct SWAP_FALL {
  V vorher;
  short a, b;
  V nachher;
};

// Positions below 1 count as 1 and positions above the count as the last card, without a report.
// With three cards, Swap(2, 9) becomes Swap(2, 3) and turns 11, 12, 13 into 11, 13, 12. An empty
// hand stays empty.
TEST_F(Einblatt, SwapClampsIntoTheCardPositions) {
  const SWAP_FALL faelle[] = {
      {{11, 12, 13}, 1, 3, {13, 12, 11}},
      {{11, 12, 13}, 0, 2, {12, 11, 13}},   // 0 is no card position
      {{11, 12, 13}, 2, 9, {11, 13, 12}},
      {{11, 12, 13}, -4, 0, {11, 12, 13}},  // both clamp to 1
      {{11, 12, 13}, 2, 2, {11, 12, 13}},
      {{11}, 0, 1, {11}},
      {{11}, 1, 2, {11}},
      {{}, 0, 1, {}},
  };
  for (const SWAP_FALL& fall : faelle) {
    EINBLATT blatt;
    for (int id : fall.vorher) blatt.Put(K(id));
    blatt.Swap(fall.a, fall.b);
    EXPECT_EQ(Karten_Von(blatt), fall.nachher) << fall.a << "," << fall.b;
    // Catches a swap that reaches past the count, such as one card with positions 1 and 2, and
    // leaves a card in the unused slot.
    EXPECT_EQ(blatt.Get(blatt.Karten() + 1), KARTENOBJEKT::Keine_Karte);
  }
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

TEST_F(Einblatt, SelectionReadsZeroBeyondTheCount) {
  EINBLATT blatt = Blatt_Aus({11, 12, 13});
  // The magnitude is the position and the sign is kept as extra state, so -3 is valid for three
  // cards.
  blatt.Set_Select(-3);
  EXPECT_EQ(blatt.Select(), -3);
  // Two cards remain, so the stored 3 points past the end and reads as 0. Reading it is not
  // reported, whereas setting 5 below is.
  blatt.Remove(1);
  EXPECT_EQ(blatt.Select(), 0);
  EXPECT_EQ(Assertion_Anzahl(), 0);
  blatt.Set_Select(5);
  EXPECT_EQ(Assertion_Anzahl(), 1);
  EXPECT_EQ(blatt.Select(), 0);
}

// Three preferences and a game, with the order expected from Testblatt. A sortierung_blatt of 1
// sorts ranks upwards with the jacks at the end, and -1 reverses both. A sortierung_farben of 1
// runs Karo to Kreuz, -1 Kreuz to Karo, and 0 alternates. A sortierung_trumpf of 0 leaves the
// trump suit in its usual place.
struct SORT_FALL {
  const char* name;
  short sortierung_blatt, sortierung_farben;
  int sortierung_trumpf;
  SPIELART::TRUMPF trumpf;
  V erwartet;
};

// Kreuz and Herz jack, Kreuz As and 7, Pik Zehn and Koenig, Herz Dame and 7, Karo 9 and As.
const V Testblatt = {14, 34, 18, 11, 27, 35, 43, 48, 31, 26};

// The suit order runs from left to right whichever way the ranks go: null descending still starts
// with Karo, but as 48, 43. The trump suit moves beside the jacks, except in the alternating
// order, where it comes first even when the jacks are last.
TEST_F(Einblatt, SortingFollowsTheThreePreferences) {
  const SORT_FALL faelle[] = {
      {"default, no game", 1, 1, 1, SPIELART::Kein_Trumpf, {43, 48, 31, 35, 26, 27, 11, 18, 34, 14}},
      {"default, Pik next to the jacks", 1, 1, 1, SPIELART::Pik, {43, 48, 31, 35, 11, 18, 26, 27, 34, 14}},
      {"trump placement off", 1, 1, 0, SPIELART::Pik, {43, 48, 31, 35, 26, 27, 11, 18, 34, 14}},
      {"grand moves no suit", 1, 1, 1, SPIELART::Grand, {43, 48, 31, 35, 26, 27, 11, 18, 34, 14}},
      {"jacks first, Kreuz..Karo, Herz first", -1, -1, 1, SPIELART::Herz, {14, 34, 35, 31, 18, 11, 27, 26, 48, 43}},
      {"ascending, Kreuz..Karo, Kreuz last", 1, -1, 1, SPIELART::Kreuz, {26, 27, 31, 35, 43, 48, 11, 18, 34, 14}},
      {"alternating with Herz", 1, 0, 0, SPIELART::Kein_Trumpf, {11, 18, 31, 35, 26, 27, 43, 48, 34, 14}},
      {"alternating, Karo trump with Kreuz", 1, 0, 1, SPIELART::Karo, {43, 48, 11, 18, 31, 35, 26, 27, 34, 14}},
      {"alternating, Herz trump first also ascending", 1, 0, 1, SPIELART::Herz,
       {31, 35, 11, 18, 43, 48, 26, 27, 34, 14}},
      {"null keeps the jacks in their suits", 1, 1, 1, SPIELART::Null, {43, 48, 31, 34, 35, 27, 26, 11, 14, 18}},
      {"null descending", -1, 1, 1, SPIELART::Null, {48, 43, 35, 34, 31, 26, 27, 18, 14, 11}},
  };
  for (const SORT_FALL& fall : faelle) {
    // All three preferences are written for each row, because the values of the previous row would
    // otherwise still apply.
    Modell_Einstellungen().Sortierung_Blatt = fall.sortierung_blatt;
    Modell_Einstellungen().Sortierung_Farben = fall.sortierung_farben;
    Modell_Einstellungen().Sortierung_Trumpf = fall.sortierung_trumpf;
    EINBLATT blatt;
    for (int id : Testblatt) blatt.Put(K(id));
    blatt.Sortieren(fall.trumpf);
    EXPECT_EQ(Karten_Von(blatt), fall.erwartet) << fall.name;
  }
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

// With a suit missing, the fixed order could put two suits of one colour side by side. Kreuz,
// Herz, Pik, Karo without Herz would join the black suits, so Karo moves between them and 27, 34,
// 43, 11 becomes 11, 43, 27, 34.
TEST_F(Einblatt, AlternatingOrderWithoutHerzCard) {
  Modell_Einstellungen().Sortierung_Farben = 0;
  struct {
    V karten;
    SPIELART::TRUMPF trumpf;
    V erwartet;
  } const faelle[] = {
      {{27, 34, 43, 11}, SPIELART::Kein_Trumpf, {11, 43, 27, 34}},  // the Herz jack is no Herz card here
      {{27, 43, 11, 32}, SPIELART::Kein_Trumpf, {11, 32, 27, 43}},
      {{27, 43, 31}, SPIELART::Herz, {31, 27, 43}},                  // no Kreuz: Herz, Pik, Karo, Kreuz
      {{27, 43, 12}, SPIELART::Pik, {27, 43, 12}},                   // no Herz: Pik, Karo, Kreuz, Herz
  };
  for (const auto& fall : faelle) {
    EINBLATT blatt;
    for (int id : fall.karten) blatt.Put(K(id));
    blatt.Sortieren(fall.trumpf);
    EXPECT_EQ(Karten_Von(blatt), fall.erwartet);
  }
}

TEST_F(Einblatt, SortingKeepsTheSelectedCardAndItsSign) {
  EINBLATT blatt;
  for (int id : Testblatt) blatt.Put(K(id));
  // Pik Zehn is the fifth card put and the sixth after sorting, so the selection has to change
  // from -5 to -6.
  blatt.Set_Select(-5);  // Pik Zehn
  blatt.Sortieren(SPIELART::Kein_Trumpf);
  EXPECT_EQ(blatt.Select(), -blatt.Pos(K(27)));
  EXPECT_EQ(blatt.Pos(K(27)), 6);
  // No selection has to stay no selection, although the cards move again.
  blatt.Set_Select(0);
  blatt.Sortieren(SPIELART::Null);
  EXPECT_EQ(blatt.Select(), 0);
}

TEST_F(Einblatt, SortingNeverLosesACard) {
  Modell_Einstellungen().Sortierung_Blatt = 0;  // no valid preference: treated as ascending
  EINBLATT blatt = Blatt_Aus({14, 11, 48});
  blatt.Sortieren(SPIELART::Grand);
  EXPECT_EQ(Karten_Von(blatt), (V{48, 11, 14}));

  // Restores the defaults so that the second half depends on the invalid card alone.
  Modell_Einstellungen() = MODELL_EINSTELLUNGEN{};
  EINBLATT kaputt = Blatt_Aus({14, 19, 11});  // 19 is no card
  kaputt.Sortieren(SPIELART::Grand);
  // A hand with an unknown card keeps its order and its count, at the price of one report.
  EXPECT_EQ(Karten_Von(kaputt), (V{14, 19, 11}));
  EXPECT_EQ(Assertion_Anzahl(), 1);
}

// The jack count and the count in a game of suit farbe, positive for a run held from the top and
// negative for a run missing from the top.
struct SPITZEN_FALL {
  V karten;
  short buben;
  FARBE farbe;
  short farbspiel;
};

// The run goes through the jacks from Kreuz to Karo, then down the trump suit from the As. In
// Herz, four jacks with 38, 37 and 35 give 4 + 2 = 6, since the Koenig 36 is missing. No jack and
// no As, but the Zehn, gives -5. The limits are 4 for the jacks and 4 + 7 = 11 for a suit game.
TEST_F(Einblatt, MatadorsCountTheUnbrokenRun) {
  const SPITZEN_FALL faelle[] = {
      {{14, 24, 11}, 2, Herz, 2},
      {{44, 38}, -3, Herz, -3},
      {{14, 24, 34, 38}, 3, Herz, 3},  // three jacks: the suit is not counted on
      {{14, 24, 34, 44, 38, 37, 35}, 4, Herz, 6},
      {{14, 24, 34, 44, 37}, 4, Herz, 4},            // As missing ends the count at 4
      {{14, 24, 34, 44, 38, 37, 36, 35, 33, 32, 31}, 4, Herz, 11},
      {{37, 11}, -4, Herz, -5},
      {{38, 11}, -4, Herz, -4},
      {{11, 12}, -4, Herz, -11},
      {{24, 34, 44}, -1, Kreuz, -1},
      {{14, 24, 34, 44}, 4, Karo, 4},
      {{14, 24, 34, 44, 48, 47, 46, 45}, 4, Karo, 8},
  };
  for (const SPITZEN_FALL& fall : faelle) {
    EINBLATT blatt;
    for (int id : fall.karten) blatt.Put(K(id));
    EXPECT_EQ(blatt.Spitzen_Buben(), fall.buben);
    EXPECT_EQ(blatt.Spitzen_Farbspiel(fall.farbe), fall.farbspiel);
  }
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

TEST_F(Einblatt, MatadorsWithWidowOnlyForTenCards) {
  WELO welo;
  welo.Karte[0] = KARTENOBJEKT::Kreuz_Bube;
  welo.Karte[1] = KARTENOBJEKT::Herz_As;
  // The hand lacks the Kreuz jack, hence -1 alone. With the widow it holds four jacks and Herz As,
  // Zehn and Koenig, hence 7.
  const EINBLATT zehn = Blatt_Aus({24, 34, 44, 37, 36, 11, 12, 13, 15, 16});
  EXPECT_EQ(zehn.Spitzen_Buben(), -1);
  EXPECT_EQ(zehn.SpitzenMitWelo_Buben(&welo), 4);
  EXPECT_EQ(zehn.SpitzenMitWelo_Farbspiel(&welo, Herz), 7);
  EXPECT_EQ(zehn.Karten(), 10) << "counted on a copy";

  EINBLATT zwoelf = zehn;
  zwoelf.Put(K(21));
  zwoelf.Put(K(22));
  // Twelve cards count as a hand that has already taken up the widow, so the widow's Kreuz jack is
  // not added and the result stays -1.
  EXPECT_EQ(zwoelf.SpitzenMitWelo_Buben(&welo), -1);
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

// The cards in stich are in playing order, so the first one is the card to follow. The cards in
// erlaubt keep the order of the hand.
struct ZUG_FALL {
  const char* name;
  SPIELART::TRUMPF trumpf;
  V stich;
  V hand;
  V erlaubt;
};

TEST_F(Einblatt, LegalMoves) {
  const ZUG_FALL faelle[] = {
      {"grand, jack led, jacks only", SPIELART::Grand, {14}, {24, 38, 11, 44}, {24, 44}},
      {"grand, jack led, no jack", SPIELART::Grand, {14}, {38, 11}, {38, 11}},
      {"grand, Kreuz led, jacks do not follow", SPIELART::Grand, {18}, {14, 11}, {11}},
      {"Herz, Herz 7 led", SPIELART::Herz, {31}, {35, 44, 21, 38}, {35, 44, 38}},
      {"Herz, the Herz jack is trump", SPIELART::Herz, {21}, {34, 38, 22}, {22}},
      {"Herz, jack led, Herz follows", SPIELART::Herz, {24, 14}, {38, 21}, {38}},
      {"null, Pik jack led", SPIELART::Null, {24}, {21, 34, 28, 14}, {21, 28}},
      {"null, Herz led, the Herz jack follows", SPIELART::Null, {38}, {34, 44}, {34}},
      {"cannot follow", SPIELART::Kreuz, {41}, {11, 22, 33}, {11, 22, 33}},
      {"leading", SPIELART::Karo, {}, {11, 22, 33}, {11, 22, 33}},
      {"no game yet: jacks are trumps", SPIELART::Kein_Trumpf, {44}, {14, 48}, {14}},
  };
  for (const ZUG_FALL& fall : faelle) {
    STICH stich;
    for (int id : fall.stich) stich.Add_Zug(K(id));
    EINBLATT blatt;
    for (int id : fall.hand) blatt.Put(K(id));
    ARRAY_OF_KARTE liste;
    // A leftover entry shows that Zugliste_Erstellen starts the list afresh instead of appending
    // to it.
    liste.Add(K(48));
    blatt.Zugliste_Erstellen(stich.DranIst(), &stich, fall.trumpf, &liste);
    EXPECT_EQ(Karten_Von(liste), fall.erlaubt) << fall.name;
  }
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

}  // namespace
