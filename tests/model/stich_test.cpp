/*
 * Checks a single trick, STICH: which card wins it, which seat that is, how seats map to slots,
 * and how misuse is reported. Two tables feed cards in playing order through Add_Zug and compare
 * the winner under different trumps. The other tests place cards by seat and leader with
 * AddAbsolutZug, and confirm that a wrong call raises one assertion and leaves the slots alone.
 */
#include "model/stich.h"

#include "tests/model/modell_test.h"

namespace {

class Stich : public ModellTest {};

// The cards are numbers in playing order, the first one led; sieger is the number of the winning
// card, not its slot.
struct SIEGER_FALL {
  const char* name;
  SPIELART::TRUMPF trumpf;
  std::vector<int> karten;
  int sieger;
};

TEST_F(Stich, WinningCard) {
  // The tens digit is the suit, 1 Kreuz to 4 Karo, and the units digit the rank: 1 is the seven, 4
  // the jack, 7 the ten, 8 the As. So 44 is the Karo jack. Null ranks the ten below the jack,
  // against the number order.
  const SIEGER_FALL faelle[] = {
      {"grand: the jack", SPIELART::Grand, {38, 21, 44}, 44},
      {"Karo: the trump seven", SPIELART::Karo, {27, 28, 41}, 41},
      {"null: the jack above the ten", SPIELART::Null, {37, 34, 33}, 34},
      {"null: the As above the jack", SPIELART::Null, {14, 18, 47}, 18},
      {"two cards: the current winner", SPIELART::Kreuz, {31, 38}, 38},
      {"Kreuz jack beats Pik jack", SPIELART::Herz, {24, 38, 14}, 14},
      {"jack beats trump As", SPIELART::Herz, {38, 44}, 44},
      {"no game yet: jacks still trump", SPIELART::Kein_Trumpf, {38, 44}, 44},
      {"other suits never win", SPIELART::Herz, {21, 18, 48}, 21},
      {"ten above the king in a suit", SPIELART::Grand_Ouvert, {36, 37, 35}, 37},
      {"trump beats led As", SPIELART::Pik, {18, 21, 17}, 21},
      {"the strongest trump", SPIELART::Pik, {18, 21, 28}, 28},
  };
  for (const SIEGER_FALL& fall : faelle) {
    STICH stich;
    for (int id : fall.karten) stich.Add_Zug(K(id));
    EXPECT_EQ(stich.Stich(fall.trumpf), fall.sieger) << fall.name;
  }
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

// The winning slot is counted on from the leader in the order Hinterhand, Vorhand, Mittelhand and
// round again: led by Hinterhand, the second card belongs to Vorhand.
TEST_F(Stich, WinningSeat) {
  using K = KARTENOBJEKT;
  struct {
    const char* name;
    SPIELART::TRUMPF trumpf;
    POSITION ausspieler;
    std::vector<KARTE> karten;  // in playing order
    POSITION sieger;
  } const faelle[] = {
      {"grand: the jack played third", SPIELART::Grand, Mittelhand, {K::Herz_As, K::Karo_Bube, K::Pik_Sieben},
       Hinterhand},
      {"the lead holds", SPIELART::Kreuz, Vorhand, {K::Herz_As, K::Herz_Sieben, K::Karo_As}, Vorhand},
      {"two cards: the second wins so far", SPIELART::Kreuz, Hinterhand, {K::Herz_Sieben, K::Herz_As}, Vorhand},
      {"null: the jack above the ten", SPIELART::Null, Vorhand, {K::Herz_Zehn, K::Herz_Bube, K::Herz_Neun}, Mittelhand},
  };
  for (const auto& fall : faelle) {
    STICH stich;
    for (KARTE k : fall.karten) stich.Add_Zug(k);
    EXPECT_EQ(Stich_Sieger(&stich, fall.ausspieler, fall.trumpf), fall.sieger) << fall.name;
  }
  // A led slot holding no card of the deck: no card follows it, none wins.
  STICH kaputt;
  // K names the card type in this test and hides the converter used elsewhere, hence the cast.
  // Add_Zug takes the value without an assertion.
  kaputt.Add_Zug(static_cast<KARTE>(19));
  kaputt.Add_Zug(K::Herz_As);
  EXPECT_EQ(Stich_Sieger(&kaputt, Vorhand, SPIELART::Kreuz), std::nullopt);
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

TEST_F(Stich, SlotsFollowTheLeader) {
  STICH stich;
  EXPECT_EQ(stich.KartenImStich(), 0);
  EXPECT_EQ(stich.DranIst(), STICH::Anspiel);
  stich.AddAbsolutZug(Mittelhand, Mittelhand, KARTENOBJEKT::Herz_Zehn);
  // Led by Mittelhand, the next seat is Hinterhand, so its card goes to the second slot.
  stich.AddAbsolutZug(Hinterhand, Mittelhand, KARTENOBJEKT::Herz_As);
  EXPECT_EQ(stich.Zug(STICH::Zweiter), KARTENOBJEKT::Herz_As);
  EXPECT_EQ(stich.DranIst(), STICH::Dritter);
  EXPECT_EQ(stich.AugenImStich(), 21);
  stich.AddAbsolutZug(Vorhand, Mittelhand, KARTENOBJEKT::Pik_Bube);
  EXPECT_EQ(stich.KartenImStich(), 3);
  EXPECT_EQ(stich.DranIst(), STICH::Stich_Voll);
  // Zehn 10, As 11 and Bube 2.
  EXPECT_EQ(stich.AugenImStich(), 23);
  EXPECT_EQ(stich.ZugMitSpielfeldPos(Vorhand, Mittelhand), KARTENOBJEKT::Pik_Bube);
  EXPECT_EQ(stich.ZugMitSpielfeldPos(Mittelhand, Mittelhand), KARTENOBJEKT::Herz_Zehn);
  EXPECT_EQ(Assertion_Anzahl(), 0);
  stich.Leer();
  EXPECT_EQ(stich.KartenImStich(), 0);
}

TEST_F(Stich, MisuseIsReportedAndTouchesNoSlot) {
  STICH stich;
  for (int id : {11, 12, 13}) stich.Add_Zug(K(id));
  stich.Add_Zug(K(14));
  EXPECT_EQ(Assertion_Anzahl(), 1) << "a fourth card";
  EXPECT_EQ(stich.Zug(STICH::Stich_Voll), KARTENOBJEKT::Keine_Karte);
  EXPECT_EQ(Assertion_Anzahl(), 2);
  // The seats are 0 to 2, so 3 is the first invalid one, here as the player and below as the
  // leader.
  stich.AddAbsolutZug(static_cast<POSITION>(3), Vorhand, K(15));
  EXPECT_EQ(Assertion_Anzahl(), 3);
  EXPECT_EQ(stich.ZugMitSpielfeldPos(Vorhand, static_cast<POSITION>(3)), KARTENOBJEKT::Keine_Karte);
  EXPECT_EQ(Assertion_Anzahl(), 4);
  stich.AddAbsolutZug(Vorhand, Vorhand, KARTENOBJEKT::Keine_Karte);
  EXPECT_EQ(Assertion_Anzahl(), 5);
  // The three cards are unchanged after five misuses, and valid reads add no assertion.
  EXPECT_EQ(stich.Zug(STICH::Anspiel), 11);
  EXPECT_EQ(stich.Zug(STICH::Zweiter), 12);
  EXPECT_EQ(stich.Zug(STICH::Dritter), 13);
  EXPECT_EQ(Assertion_Anzahl(), 5);

  STICH leer;
  // Asking for the winner of an empty trick is misuse too, and yields no card.
  EXPECT_EQ(leer.Stich(SPIELART::Grand), KARTENOBJEKT::Keine_Karte);
  EXPECT_EQ(Assertion_Anzahl(), 6);
}

}  // namespace
