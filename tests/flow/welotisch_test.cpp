#include "flow/welotisch.h"

#include "tests/flow/tisch_fixture.h"

namespace {

using Tisch = TischTest;

TEST_F(Tisch, PersonsSitRelativeToTheHumansSeat) {
  Spielmodus().Set_Modus(SPIELMODUS::Modus_Frei);
  Spielmodus().Freies_Spiel()->Set_Spielerpos(Mittelhand);
  EXPECT_EQ(tisch->Player(Hinterhand), tisch->Player_By_Number(WELOTISCH::Computer_Eins));
  EXPECT_EQ(tisch->Player(Vorhand), tisch->Player_By_Number(WELOTISCH::Computer_Zwei));
  EXPECT_EQ(tisch->Position(tisch->Player_By_Number(WELOTISCH::Mensch)), Mittelhand);
  EXPECT_STREQ(tisch->Player_By_Number(WELOTISCH::Mensch)->Name(), "Hanno");
  EXPECT_STREQ(tisch->Player_By_Number(WELOTISCH::Computer_Zwei)->Name(), "Jerry");
}

TEST_F(Tisch, NamesComeFromThePreferencesAndAreCleaned) {
  oberflaeche.Praeferenzen[2] = "Fritz";
  WELOTISCH::Reset_Single();
  tisch = WELOTISCH::Get_Single();
  EXPECT_STREQ(tisch->Player_By_Number(WELOTISCH::Computer_Eins)->Name(), "Fritz");
  tisch->Player_By_Number(WELOTISCH::Mensch)->Set_Name("Ab\r\n[x]Cdefghij");
  EXPECT_STREQ(tisch->Player_By_Number(WELOTISCH::Mensch)->Name(), "Ab[x]Cdef");
  EXPECT_EQ(oberflaeche.Praeferenzen[1], "Ab[x]Cdef");
}

TEST_F(Tisch, TurnAndLeaderFollowTheTricks) {
  tisch->Change_Ablaufstatus(Spielbeginn);
  tisch->Change_Ablaufstatus(Bereit);
  SPIELKARTEN* karten = tisch->Do_Spielkarten();
  for (int s = 0; s < 10; ++s) karten->Karte_geben();
  karten->Welo_geben();
  tisch->Change_Ablaufstatus(Reizphase);
  tisch->Ablauf_gereizt(Vorhand, 18);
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
    if (k) tisch->Ablauf_Karte();
    const POSITION d = tisch->Dran();
    karten->Karte_Ausspielen(d, tisch->Ausspieler(), tisch->Spielkarten()->Bei_Spieler(d)->Pos(folge[k]));
  }
  tisch->Ablauf_Stich();
  EXPECT_EQ(tisch->Ausspieler(), Hinterhand);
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
  tisch->Change_Ablaufstatus(Spiel_Beendet);
  EXPECT_EQ(tisch->Ablaufstatus(), Spiel_Beendet);
  EXPECT_GE(Assertion_Anzahl(), 2);
}

}  // namespace
