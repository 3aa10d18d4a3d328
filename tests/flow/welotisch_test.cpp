/*
 * Drives the table through its states and checks what follows: who sits where, whose turn it is,
 * who takes a trick and what players know about void suits. A game runs in a set order, from
 * Spielbeginn through bidding, widow or hand game and the declaration to the tricks, where
 * Ablauf_Karte moves the turn before a card and Ablauf_Stich closes the full trick. Seats are
 * numbered Hinterhand 0, Vorhand 1 and Mittelhand 2, and the turn passes to (seat + 1) % 3.
 * Unexpected steps raise the assertion count, so several tests expect it to be 0 at the end.
 */
#include "flow/welotisch.h"

#include <string>
#include <vector>

#include "tests/flow/tisch_fixture.h"

namespace {

using Tisch = TischTest;

TEST_F(Tisch, PersonsSitRelativeToTheHumansSeat) {
  Spielmodus().Set_Modus(SPIELMODUS::Modus_Frei);
  // The others sit 1 and 2 seats after the human, modulo 3: with him at Mittelhand, 2, person 1
  // gets seat 0 and person 2 seat 1.
  Spielmodus().Freies_Spiel()->Set_Spielerpos(Mittelhand);
  EXPECT_EQ(tisch->Player(Hinterhand), tisch->Player_By_Number(WELOTISCH::Computer_Eins));
  EXPECT_EQ(tisch->Player(Vorhand), tisch->Player_By_Number(WELOTISCH::Computer_Zwei));
  EXPECT_EQ(tisch->Position(tisch->Player_By_Number(WELOTISCH::Mensch)), Mittelhand);
  EXPECT_STREQ(tisch->Player_By_Number(WELOTISCH::Mensch)->Name(), "Hanno");
  EXPECT_STREQ(tisch->Player_By_Number(WELOTISCH::Computer_Zwei)->Name(), "Jerry");
}

TEST_F(Tisch, NamesComeFromThePreferencesAndAreCleaned) {
  oberflaeche.Praeferenzen[2] = "Fritz";
  // Names are read when the table is built, so the preference is set first, the table made anew
  // and its pointer fetched again.
  WELOTISCH::Reset_Single();
  tisch = WELOTISCH::Get_Single();
  EXPECT_STREQ(tisch->Player_By_Number(WELOTISCH::Computer_Eins)->Name(), "Fritz");
  // Carriage return and newline drop out, nine characters remain, and the cleaned name also goes
  // back into the preferences.
  tisch->Player_By_Number(WELOTISCH::Mensch)->Set_Name("Ab\r\n[x]Cdefghij");
  EXPECT_STREQ(tisch->Player_By_Number(WELOTISCH::Mensch)->Name(), "Ab[x]Cdef");
  EXPECT_EQ(oberflaeche.Praeferenzen[1], "Ab[x]Cdef");
}

TEST_F(Tisch, TurnAndLeaderFollowTheTricks) {
  SPIELKARTEN* karten = Ungemischt_Ausgereizt(tisch, Vorhand);
  EXPECT_EQ(tisch->Ablaufstatus(), Ausgereizt);
  tisch->Ablauf_Handspiel();
  tisch->Ablauf_Gewaehlt(SPIELART::Grand, SPIELART::Hand, SPIELART::Einfach);
  EXPECT_EQ(tisch->Ablaufstatus(), Stichphase);
  // Vorhand holds only the Karo jack, the widow none: without 3.
  EXPECT_EQ(tisch->Spielstruct()->Spitzen, -3);
  tisch->Ablauf_Erster_Stich();
  tisch->Ablauf_Karte();
  EXPECT_EQ(tisch->Dran(), Vorhand);
  // Vorhand leads Kreuz 8, Mittelhand Kreuz 9, Hinterhand the Kreuz jack wins.
  const KARTE folge[3] = {KARTENOBJEKT::Kreuz_Acht, KARTENOBJEKT::Kreuz_Neun, KARTENOBJEKT::Kreuz_Bube};
  for (int k = 0; k < 3; ++k) {
    // The turn for the first card was already advanced above. Karte_Ausspielen takes the card's
    // place in the hand, not the card, hence Pos.
    if (k) tisch->Ablauf_Karte();
    const POSITION d = tisch->Dran();
    karten->Karte_Ausspielen(d, tisch->Ausspieler(), tisch->Spielkarten()->Bei_Spieler(d)->Pos(folge[k]));
  }
  tisch->Ablauf_Stich();
  EXPECT_EQ(tisch->Ausspieler(), Hinterhand);
  // The turn rests one seat before the winner, (0 + 2) % 3 = 2, because Ablauf_Karte moves it on
  // before the next card.
  EXPECT_EQ(tisch->Dran(), Mittelhand);
  tisch->Ablauf_Karte();
  EXPECT_EQ(tisch->Dran(), Hinterhand);
  EXPECT_EQ(tisch->Spielkarten()->Der_Stapel()->Stich(1), Gegenspieler);
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

TEST_F(Tisch, UnexpectedTransitionsAreReportedButSettle) {
  tisch->Change_Ablaufstatus(Spielbeginn);
  tisch->Change_Ablaufstatus(Gemischt);
  EXPECT_EQ(Assertion_Anzahl(), 1);
  // The jump to the end is counted as well, yet the new state is taken over.
  tisch->Change_Ablaufstatus(Spiel_Beendet);
  EXPECT_EQ(tisch->Ablaufstatus(), Spiel_Beendet);
  EXPECT_GE(Assertion_Anzahl(), 2);
}

// Herz hand game from the unshuffled deal, Vorhand declares and leads Pik Dame.
class Farbfrei_Schluss : public TischTest {
 protected:
  void Austeilen() {
    tisch->Change_Ablaufstatus(Spielbeginn);
    tisch->Change_Ablaufstatus(Bereit);
    karten = tisch->Do_Spielkarten();
    for (int s = 0; s < 10; ++s) karten->Karte_geben();
    karten->Welo_geben();
    tisch->Change_Ablaufstatus(Reizphase);
    tisch->Ablauf_gereizt(Vorhand, 18);
    tisch->Ablauf_Handspiel();
    tisch->Ablauf_Gewaehlt(SPIELART::Herz, SPIELART::Hand, SPIELART::Einfach);
    tisch->Ablauf_Erster_Stich();
    // Starts each player's record anew. Without it the void found in the first pass of the test
    // would still stand in the second, where 0 is expected.
    for (int s = 0; s < 3; ++s) tisch->Player(static_cast<POSITION>(s))->Farbfrei_Info()->Spielstart(SPIELART::Herz);
  }
  // Plays k for the seat whose turn comes next. That seat must hold the card, since its place is
  // looked up in the hand.
  void Spielen(KARTE k) {
    tisch->Ablauf_Karte();
    const POSITION d = tisch->Dran();
    karten->Karte_Ausspielen(d, tisch->Ausspieler(), tisch->Spielkarten()->Bei_Spieler(d)->Pos(k));
  }
  SPIELKARTEN* karten = nullptr;
};

TEST_F(Farbfrei_Schluss, ASecondCardOfAnotherPrintedSuitMarksTheSeatVoid) {
  struct FALL {
    KARTE zweite;
    int frei;
  };
  // The Herz jack is a trump of another printed suit: void in Pik; a Pik card says nothing.
  for (FALL f : {FALL{KARTENOBJEKT::Herz_Bube, 1}, FALL{KARTENOBJEKT::Pik_Sieben, 0}}) {
    Austeilen();
    Spielen(KARTENOBJEKT::Pik_Dame);
    Spielen(f.zweite);
    tisch->Ablauf_Karte();
    // Choosing a card evaluates the open trick, but only for the chooser's own record; Vorhand
    // learns of the void after the trick.
    EXPECT_GT(tisch->Player(Hinterhand)->Karte_Auswaehlen(), 0);
    EXPECT_EQ(tisch->Player(Hinterhand)->Farbfrei_Info()->is_Frei(Mittelhand, SPIELART::Pik), f.frei);
    EXPECT_EQ(tisch->Player(Vorhand)->Farbfrei_Info()->is_Frei(Mittelhand, SPIELART::Pik), 0);
    karten->Karte_Ausspielen(Hinterhand, Vorhand, 1);
    // Has to come before Ablauf_Stich, which empties the trick.
    for (int s = 0; s < 3; ++s) tisch->Player(static_cast<POSITION>(s))->Farbfrei_Stich_Auswerten();
    // After the trick every record knows it, and the declarer has shown Pik.
    EXPECT_EQ(tisch->Player(Vorhand)->Farbfrei_Info()->is_Frei(Mittelhand, SPIELART::Pik), f.frei);
    EXPECT_EQ(tisch->Player(Vorhand)->Farbfrei_Info()->Gespielt[SPIELART::Pik], 1);
    tisch->Ablauf_Stich();
  }
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

struct STICHFALL {
  SPIELART::TRUMPF trumpf;
  POSITION ausspieler;
  KARTE karte[3];  // by seat
  POSITION sieger;
};

void PrintTo(const STICHFALL& f, std::ostream* os) { *os << "Trumpf " << f.trumpf; }

class Tisch_Stich : public TischTest, public ::testing::WithParamInterface<STICHFALL> {};

TEST_P(Tisch_Stich, TheWinnerLeadsNextAndThePartyTakesTheTrick) {
  const STICHFALL f = GetParam();
  tisch->Change_Ablaufstatus(Spielbeginn);
  tisch->Change_Ablaufstatus(Bereit);
  tisch->Change_Ablaufstatus(Reizphase);
  tisch->Ablauf_gereizt(Vorhand, 18);
  tisch->Ablauf_Handspiel();
  tisch->Ablauf_Gewaehlt(f.trumpf, SPIELART::Hand, SPIELART::Einfach);
  // Leader and turn are set as they stand after three cards: the last to play sits at (leader + 2)
  // % 3, so Vorhand when Mittelhand led. No hands are dealt; the cards go straight into the trick
  // in seat order, not in order of play.
  tisch->Set_Ausp_By_Undo(f.ausspieler);
  tisch->Set_Dran_By_Undo(static_cast<POSITION>((f.ausspieler + 2) % 3));
  for (int s = 0; s < 3; ++s)
    tisch->Do_Spielkarten()->Intern_Stich()->AddAbsolutZug(static_cast<POSITION>(s), f.ausspieler, f.karte[s]);
  tisch->Ablauf_Stich();
  EXPECT_EQ(tisch->Ausspieler(), f.sieger);
  EXPECT_EQ(tisch->Dran(), (f.sieger + 2) % 3);
  tisch->Ablauf_Karte();
  EXPECT_EQ(tisch->Dran(), f.sieger);
  const STAPEL* stapel = tisch->Spielkarten()->Der_Stapel();
  EXPECT_EQ(stapel->Stich(1), f.sieger == Vorhand ? Alleinspieler : Gegenspieler);
  EXPECT_EQ(stapel->Stich_Sieg(1), f.sieger);
  EXPECT_EQ(tisch->Spielkarten()->Der_Stich()->KartenImStich(), 0);
}

// Since cards are listed by seat, the led card need not come first. In the second case the Karo 7
// wins as a trump, in null the jack beats the ten, and in the last the Karo ace loses because it
// neither follows Kreuz nor is a trump.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Tisch_Stich,
    ::testing::Values(
        // Led by seat 2, won by the card of seat 1.
        STICHFALL{SPIELART::Grand, Mittelhand, {KARTENOBJEKT::Herz_As, KARTENOBJEKT::Karo_Bube, KARTENOBJEKT::Pik_Sieben}, Vorhand},
        STICHFALL{SPIELART::Karo, Hinterhand, {KARTENOBJEKT::Pik_Zehn, KARTENOBJEKT::Pik_As, KARTENOBJEKT::Karo_Sieben}, Mittelhand},
        STICHFALL{SPIELART::Null, Vorhand, {KARTENOBJEKT::Herz_Neun, KARTENOBJEKT::Herz_Zehn, KARTENOBJEKT::Herz_Bube}, Mittelhand},
        STICHFALL{SPIELART::Herz, Vorhand, {KARTENOBJEKT::Kreuz_As, KARTENOBJEKT::Kreuz_Sieben, KARTENOBJEKT::Karo_As}, Hinterhand}));

TEST_F(Tisch, DeclaringCountsMatadorsOverHandAndWidow) {
  // Unshuffled deal: Hinterhand holds the Kreuz and Pik jacks and the Kreuz 7.
  struct FALL {
    SPIELART::TRUMPF t;
    short spitzen;
  };
  // The two highest jacks count, and the missing Herz jack ends the row at 2. For null the number
  // found at the pick-up stays.
  for (FALL f : {FALL{SPIELART::Grand, 2}, FALL{SPIELART::Kreuz, 2}, FALL{SPIELART::Null, 2}}) {
    SPIELKARTEN* karten = Ungemischt_Ausgereizt(tisch, Hinterhand);
    tisch->Ablauf_Weloaufnahme();
    EXPECT_EQ(tisch->Ablaufstatus(), Welo_Aufgenommen);
    EXPECT_EQ(tisch->Spielkarten()->Bei_Spieler(Hinterhand)->Karten(), 12);
    EXPECT_EQ(tisch->Spielstruct()->Spitzen, 2);
    karten->Druecken_Karte_Weglegen(Hinterhand, KARTENOBJEKT::Pik_Acht);
    karten->Druecken_Karte_Weglegen(Hinterhand, KARTENOBJEKT::Pik_Neun);
    karten->Druecken_Fertig();
    tisch->Change_Ablaufstatus(Gedrueckt);
    tisch->Ablauf_Gewaehlt(f.t, SPIELART::Normal, SPIELART::Einfach);
    EXPECT_EQ(tisch->Spielstruct()->Spitzen, f.spitzen) << f.t;
  }
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

// Card counting before Hinterhand's card; Vorhand declares on the unshuffled deal.
struct ZAEHLFALL {
  const char* was;
  SPIELART::TRUMPF trumpf;
  KARTE gedrueckt[2];
  std::vector<KARTE> allein, gegner;  // cards laid on the piles (after the widow)
  SPIELART::TRUMPF frei;
  int erwartet;
};

void PrintTo(const ZAEHLFALL& f, std::ostream* os) { *os << f.was; }

class Farbfrei_Zaehlen : public TischTest, public ::testing::WithParamInterface<ZAEHLFALL> {};

TEST_P(Farbfrei_Zaehlen, AllCardsOfASuitSeenMakeTheOthersVoid) {
  const ZAEHLFALL f = GetParam();
  SPIELKARTEN* karten = Ungemischt_Ausgereizt(tisch, Vorhand);
  tisch->Ablauf_Weloaufnahme();
  for (KARTE k : f.gedrueckt) karten->Druecken_Karte_Weglegen(Vorhand, k);
  karten->Druecken_Fertig();
  tisch->Ablauf_Gewaehlt(f.trumpf, SPIELART::Normal, SPIELART::Einfach);
  for (KARTE k : f.allein) karten->Intern_Stapel()->Put(Alleinspieler, k);
  for (KARTE k : f.gegner) karten->Intern_Stapel()->Put(Gegenspieler, k);
  tisch->Set_Ausp_By_Undo(Hinterhand);
  // Mittelhand comes just before Hinterhand, so Ablauf_Karte gives the turn to Hinterhand, who
  // also leads and so finds no card in the trick.
  tisch->Set_Dran_By_Undo(Mittelhand);
  tisch->Ablauf_Karte();
  PLAYER* hinter = tisch->Player(Hinterhand);
  hinter->Farbfrei_Info()->Spielstart(f.trumpf);
  // The counting happens inside the choice of a card, so this call belongs after Spielstart and
  // before the checks.
  EXPECT_GT(hinter->Karte_Auswaehlen(), 0);
  EXPECT_EQ(hinter->Farbfrei_Info()->is_Frei(Vorhand, f.frei), f.erwartet) << f.was;
  EXPECT_EQ(hinter->Farbfrei_Info()->is_Frei(Mittelhand, f.frei), f.erwartet) << f.was;
  EXPECT_EQ(hinter->Farbfrei_Info()->is_Frei(Hinterhand, f.frei), 0) << f.was;
}

using K = KARTENOBJEKT;
// Without its jack a side suit has seven cards: two in hand and five on the piles complete Karo,
// but with two laid away the defender knows only 2 + 3 = 5. In Grand the jacks are the trump suit,
// asked for by the index Grand: two held and two seen make four. In null six Pik cards lie on the
// piles, and the jack and the ten make eight. Test names use the index, because the texts in was
// contain blanks and commas, which GoogleTest does not accept in names.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Farbfrei_Zaehlen,
    ::testing::Values(
        // Hinterhand holds Karo 9 and Koenig; with the other five seen, Karo is out.
        ZAEHLFALL{"Seitenfarbe", SPIELART::Herz, {K::Pik_Acht, K::Pik_Neun}, {K::Karo_Sieben, K::Karo_Zehn},
                  {K::Karo_Acht, K::Karo_Dame, K::Karo_As}, SPIELART::Karo, 1},
        // The same two Karo cards laid away are not seen by a defender.
        ZAEHLFALL{"gedrueckt", SPIELART::Herz, {K::Karo_Sieben, K::Karo_Zehn}, {},
                  {K::Karo_Acht, K::Karo_Dame, K::Karo_As}, SPIELART::Karo, 0},
        ZAEHLFALL{"Grand, vier Buben", SPIELART::Grand, {K::Pik_Acht, K::Pik_Neun}, {K::Herz_Bube},
                  {K::Karo_Bube}, SPIELART::Grand, 1},
        ZAEHLFALL{"Grand, drei Buben", SPIELART::Grand, {K::Pik_Acht, K::Pik_Neun}, {K::Herz_Bube}, {},
                  SPIELART::Grand, 0},
        // In null the Pik jack is a Pik card.
        ZAEHLFALL{"Null, acht Pik", SPIELART::Null, {K::Kreuz_Acht, K::Kreuz_Dame},
                  {K::Pik_Sieben, K::Pik_Acht, K::Pik_Neun},
                  {K::Pik_Dame, K::Pik_Koenig, K::Pik_As}, SPIELART::Pik, 1}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

}  // namespace
