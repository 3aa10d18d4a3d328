/*
 * Checks how a series of list games moves on: Weitere_Runde begins a game and settles the human's
 * seat, Runde_Eintragen enters its result, and Laufende_Runde_Abbrechen drops a game that is still
 * open. Switching to free play is tested through dialogs whose answers are scripted on the
 * headless surface. The mode object is global and is set back by the fixture before each test.
 */
#include "flow/spielmodus.h"

#include "tests/flow/tisch_fixture.h"

namespace {

using Spielmodus_Test = TischTest;

TEST_F(Spielmodus_Test, TheHumanRotatesFromHinterhandThroughTheSeries) {
  NORMALES_SPIEL* normal = Spielmodus().Normales_Spiel();
  EXPECT_EQ(Spielmodus().Get_Spielerpos(), Vorhand);  // before the first game
  // Each new game moves the human one seat on, and the fourth starts the circle again. Passed
  // games, entered as nullptr, count like others.
  const short erwartet[] = {Hinterhand, Vorhand, Mittelhand, Hinterhand};
  for (short sitz : erwartet) {
    normal->Weitere_Runde();
    EXPECT_EQ(Spielmodus().Get_Spielerpos(), sitz);
    normal->Runde_Eintragen(nullptr);
  }
  EXPECT_EQ(normal->Liste()->Top(), 3);
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

TEST_F(Spielmodus_Test, GivingUpChangesTheRoundOnlyWhenAGameWasBegun) {
  NORMALES_SPIEL* normal = Spielmodus().Normales_Spiel();
  normal->Laufende_Runde_Abbrechen();
  EXPECT_EQ(normal->Laufende_Runde(), -1);
  normal->Weitere_Runde();
  normal->Laufende_Runde_Abbrechen();
  EXPECT_EQ(normal->Laufende_Runde(), -1);
  normal->Weitere_Runde();
  normal->Runde_Eintragen(nullptr);
  // This game is already entered, so there is nothing to drop and the index stays at 0; the open
  // game above fell back to -1.
  normal->Laufende_Runde_Abbrechen();
  EXPECT_EQ(normal->Laufende_Runde(), 0);
}

// Before the first game is entered there is nothing to save: the file
// selector is not even shown. With an entry it is.
TEST_F(Spielmodus_Test, AnEmptyListIsNotSavedAndNoFileIsAskedFor) {
  NORMALES_SPIEL* normal = Spielmodus().Normales_Spiel();
  long gefragt = 0;
  // Returning 0 plays a cancelled selection; the counter alone shows whether the selector came up.
  oberflaeche.Datei_Waehlen = [&gefragt](SYSPATH*, int) {
    ++gefragt;
    return 0;
  };
  EXPECT_EQ(normal->Liste_Speichern(), 0);
  EXPECT_EQ(gefragt, 0);
  normal->Weitere_Runde();
  normal->Runde_Eintragen(nullptr);
  normal->Liste_Speichern();
  EXPECT_EQ(gefragt, 1);
}

TEST_F(Spielmodus_Test, TheDeclarerIsCreditedAsThePersonAtHisSeat) {
  NORMALES_SPIEL* normal = Spielmodus().Normales_Spiel();
  // The passed first game is needed: there the human sits at 0, so seat and person numbers agree
  // and a mix-up would go unnoticed. In game 2 he sits at 1, and the declarer at seat 2 is person
  // 2 - 1 = 1, which Aktuell is asked for as Vorhand.
  normal->Weitere_Runde();
  normal->Runde_Eintragen(nullptr);
  normal->Weitere_Runde();  // game 2: the human at Vorhand, person 1 at Mittelhand
  tisch->Change_Ablaufstatus(Spielbeginn);
  tisch->Change_Ablaufstatus(Bereit);
  tisch->Change_Ablaufstatus(Reizphase);
  tisch->Ablauf_gereizt(Mittelhand, 18);
  SPIELSTRUCT s;
  s.Trumpf = SPIELART::Karo;
  s.Spielwert = 18;
  ASSERT_TRUE(normal->Runde_Eintragen(&s));
  short g, v, p;
  normal->Liste()->Aktuell(Vorhand, &g, &v, &p);
  EXPECT_EQ(p, 18);
}

TEST_F(Spielmodus_Test, TurningFreeOnlyGivesUpARunningListGameAndKeepsTheSeat) {
  NORMALES_SPIEL* normal = Spielmodus().Normales_Spiel();
  oberflaeche.Wird_Frei_Antworten = {Knopf_2};
  Spielmodus().Frage_Freies_Spiel_Wechseln();  // no game begun: nothing to give up
  EXPECT_EQ(normal->Laufende_Runde(), -1);
  EXPECT_EQ(Spielmodus().Get_Spielerpos(), Vorhand);
  EXPECT_EQ(Spielmodus().Modus(), SPIELMODUS::Modus_Frei);

  Spielmodus().Set_Modus(SPIELMODUS::Modus_Liste);
  normal->Weitere_Runde();
  normal->Runde_Eintragen(nullptr);
  normal->Weitere_Runde();  // game 2 runs, the human at Vorhand
  // Knopf_1 declines, Knopf_2 agrees. Giving up game 2 takes the index back to 0, yet the human
  // keeps the seat he had in it.
  oberflaeche.Wird_Frei_Antworten = {Knopf_1};
  Spielmodus().Frage_Freies_Spiel_Wechseln();
  EXPECT_EQ(Spielmodus().Modus(), SPIELMODUS::Modus_Liste);
  oberflaeche.Wird_Frei_Antworten = {Knopf_2};
  Spielmodus().Frage_Freies_Spiel_Wechseln();
  EXPECT_EQ(normal->Laufende_Runde(), 0);
  EXPECT_EQ(Spielmodus().Get_Spielerpos(), Vorhand);
}

TEST_F(Spielmodus_Test, FreeGameDialogShowsTheSettingsAndMovesTheSeatBack) {
  FREIES_SPIEL* frei = Spielmodus().Freies_Spiel();
  FREIES_SPIEL_WAHL gezeigt;
  oberflaeche.Freies_Spiel_Antworten = {Knopf_1};
  // The scripted user keeps what he is shown.
  oberflaeche.Freies_Spiel_Wahlen.clear();
  EXPECT_EQ(Hndl_Freies_spiel_Dial(&Spielmodus()), Knopf_1);
  // Not free yet: both boxes ticked; Vorhand (61) chosen means one seat before it.
  EXPECT_EQ(frei->Spielvorschlag(), 1);
  EXPECT_EQ(frei->Punktekonten(), 1);
  EXPECT_EQ(frei->Spielerpos(), Hinterhand);
  Spielmodus().Set_Modus(SPIELMODUS::Modus_Frei);
  frei->Set_Spielvorschlag(0);
  frei->Set_Punktekonten(1);
  // Button 62 is Mittelhand. Knopf_3 stores that seat unchanged and puts the one before it,
  // Vorhand, into gVerteilen_savepos, whereas Knopf_1 above set the seat itself one back.
  gezeigt.Sitz_Knopf = 62;
  gezeigt.Spielvorschlag = 0;
  gezeigt.Punktekonten = 1;
  oberflaeche.Freies_Spiel_Antworten = {Knopf_3};
  oberflaeche.Freies_Spiel_Wahlen = {gezeigt};
  EXPECT_EQ(Hndl_Freies_spiel_Dial(&Spielmodus()), Knopf_3);
  EXPECT_EQ(gVerteilen_savepos, Vorhand);
  EXPECT_EQ(frei->Spielerpos(), Mittelhand);
  EXPECT_EQ(frei->Spielvorschlag(), 0);
  Spielmodus().Set_Modus(SPIELMODUS::Modus_Liste);
  // The 1 set above does not show here: in list mode the accounts read as 0.
  EXPECT_EQ(frei->Punktekonten(), 0);
  EXPECT_EQ(Spielmodus().Is_Freies_Spiel(), 0);
}

}  // namespace
