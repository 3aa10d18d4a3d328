// The seam on the screen: the flags it keeps for the application, the waits
// (the one wait for input and what ends it), sounds after the preference,
// the redraws of the table and of the windows beside it, the game's dialogs
// with what they show and answer, and the stored names.
#include <QTimer>

#include <string>
#include <vector>

#include "flow/abrechnung.h"
#include "flow/spielablauf.h"
#include "model/einstellungen.h"
#include "ovalis/dialog.h"
#include "ovalis/praeferenzen.h"
#include "ovalis/tasten.h"
#include "ovalis/text.h"
#include "tests/presentation/tisch_fixture.h"

namespace {

class Naht : public TISCH_TEST {};

// The setters of the seam write into the record that anwendung.Flags() hands out, and its getters
// read from there, so the two sides never have to be brought into step.
TEST_F(Naht, TheFlagsLiveInTheApplicationsRecord) {
  oberflaeche.Set_Abbruch(1, Folge_Freies_Spiel);
  oberflaeche.Set_Spiel_Laeuft(1);
  EXPECT_EQ(anwendung.Flags().Abbruch, 1);
  EXPECT_EQ(anwendung.Flags().Folgeaktion, Folge_Freies_Spiel);
  EXPECT_EQ(anwendung.Flags().Spiel_Laeuft, 1);
  // Clearing the field directly, past the seam, shows that Abbruch() reads the record and keeps no
  // copy. Folgeaktion is a field of its own and outlives the cleared flag.
  anwendung.Flags().Abbruch = 0;
  EXPECT_EQ(oberflaeche.Abbruch(), 0);
  EXPECT_EQ(oberflaeche.Folgeaktion(), Folge_Freies_Spiel);
}

TEST_F(Naht, TheWaitForInputRefreshesTheMenuBeforeEveryEventAndEndsWhenAnswered) {
  Standard_Verteilung();
  Maus = MAUS();
  Maus.Modus = Maus_Jede_Eingabe;
  // The key is queued before Mausmenu runs, so the wait finds its event at once. Without it
  // nothing in this test would end the wait.
  Ovalis_Sende_Zeichen(W(), 'x', 0);
  // The count is taken just before the call, so any growth comes from the wait itself.
  const long menue = anwendung.Menue_Angepasst;
  oberflaeche.Mausmenu(&Maus);
  EXPECT_EQ(Maus.Fertig, 1);
  EXPECT_EQ(Maus.Modus, 0);
  EXPECT_EQ(Maus.Taste, 'x');
  EXPECT_GT(anwendung.Menue_Angepasst, menue);
}

// Contrast to the test above: with Maus_Kartenwahl and no waiting flag, Mausmenu takes one event
// and returns even if that event answered nothing. Modus is back at 0 all the same.
TEST_F(Naht, ARequestWithoutAWaitingFlagReturnsAfterOneEvent) {
  Maus = MAUS();
  Maus.Modus = Maus_Kartenwahl;
  Ovalis_Sende_Maus_Bewegt(W(), 10, 10, 0);
  Ovalis_Sende_Maus_Bewegt(W(), 20, 20, 0);
  oberflaeche.Mausmenu(&Maus);
  EXPECT_EQ(Maus.Modus, 0);
  // Two moves were queued and one is still there, so exactly one was taken.
  EXPECT_EQ(Ovalis_Wartende_Ereignisse(), 1);
}

// One way to end the wait: the name appears in the failure message, Setzen brings the condition
// about. It gets the fixture as a pointer because the table of cases holds lambdas without
// captures.
struct ENDE {
  const char* Name;
  std::function<void(TISCH_TEST*)> Setzen;
};

TEST_F(Naht, TheWaitEndsOnAbortOnTheEndFlagAndWhenTheHandIsLaidOpen) {
  const ENDE faelle[] = {
      {"Abbruch", [](TISCH_TEST* t) { t->oberflaeche.Set_Abbruch(1, Folge_Neue_Liste); }},
      {"Ende", [](TISCH_TEST* t) { t->anwendung.Ende_Gesetzt = 1; }},
      {"aufgedeckt", [](TISCH_TEST*) { Spieler_Aufgedeckt = 1; }},
  };
  for (const ENDE& f : faelle) {
    Maus = MAUS();
    // The condition must arise while Mausmenu is already waiting, so a timer sets it 5 ms later.
    // The menu event sent with it gives the waiting loop something to wake up for, after which it
    // can notice the flag.
    Maus.Modus = Maus_Warten;
    // A menu command sets the flag while the table waits.
    QTimer::singleShot(5, [&] { f.Setzen(this); Ovalis_Sende_Menu(W(), 999); });
    oberflaeche.Mausmenu(&Maus);
    EXPECT_EQ(Maus.Fertig, 1) << f.Name;
    EXPECT_EQ(Maus.Modus, 0) << f.Name;
    // All three conditions are taken back whichever case ran. One left standing would end the next
    // wait on its own, and that case would pass without its own condition.
    oberflaeche.Set_Abbruch(0, Folge_Keine);
    anwendung.Ende_Gesetzt = 0;
    Spieler_Aufgedeckt = 0;
  }
}

TEST_F(Naht, EventTimerRefreshesTheMenuAndReportsTheAbort) {
  const long menue = anwendung.Menue_Angepasst;
  EXPECT_EQ(oberflaeche.Event_Timer(200), 1);
  // Exactly one refresh per call, where the wait for input above only has to show that there was
  // some.
  EXPECT_EQ(anwendung.Menue_Angepasst, menue + 1);
  oberflaeche.Set_Abbruch(1, Folge_Neue_Liste);
  // The return value tells the caller whether to go on: 1 to continue, 0 once an abort is set.
  EXPECT_EQ(oberflaeche.Event_Timer(200), 0);
}

TEST_F(Naht, SoundsPlayFromTheSoundsDirectoryOnlyWhileSoundIsOn) {
  std::filesystem::create_directories(t / "Ressourcen/Sounds");
  // The length is given because the literal contains null bytes; without it the string would stop
  // after RIFF. The 16 are 4 letters, 4 nulls and the 8 characters of "WAVEfmt ".
  Datei_Schreiben(t / "Ressourcen/Sounds/onekarte.w_0", std::string("RIFF\0\0\0\0WAVEfmt ", 16));
  USER_PREFS::Get_Single()->Set_Tonausgabe(1);
  // The name asked for is not the name of the file: onekarte.__0 is looked up as onekarte.w_0. A
  // result of 0 means the sound was played, 1 that it was not.
  EXPECT_EQ(oberflaeche.Tonausgabe("onekarte.__0", 1, 1), 0);
  ASSERT_EQ(Ton_Aufgenommen().size(), 1u);
  EXPECT_NE(Ton_Aufgenommen()[0].find("Ressourcen/Sounds/onekarte.w_0"), std::string::npos);
  USER_PREFS::Get_Single()->Set_Tonausgabe(0);
  EXPECT_EQ(oberflaeche.Tonausgabe("onekarte.__0", 1, 1), 1);
  // The recorder still holds the one sound from before, so the switched-off call added nothing.
  EXPECT_EQ(Ton_Aufgenommen().size(), 1u);
  EXPECT_EQ(oberflaeche.Ton_Absolut_Position(Hinterhand), 0);
  EXPECT_EQ(oberflaeche.Ton_Absolut_Position(Mittelhand), 2);
  // A value that is neither of the two seats above gets the remaining position, 1.
  EXPECT_EQ(oberflaeche.Ton_Absolut_Position(static_cast<POSITION>(7)), 1);
}

TEST_F(Naht, TheSwitchesAndTheWaitingTimeComeFromThePreferences) {
  USER_PREFS* p = USER_PREFS::Get_Single();
  p->Set_Ablaufhinweise(0);
  p->Set_Mauskommentar(1);
  p->Set_Animation(0);
  // 500 is one of the times Set_Time keeps; a value such as 700 would come back as 1500.
  p->Set_Time(500);
  EXPECT_EQ(oberflaeche.Einstellung(Einstellung_Ablaufhinweise), 0);
  EXPECT_EQ(oberflaeche.Einstellung(Einstellung_Mauskommentar), 1);
  EXPECT_EQ(oberflaeche.Einstellung(Einstellung_Animation), 0);
  EXPECT_EQ(oberflaeche.Time(), 500);
  p->Set_Sortierung_Blatt(-1);
  p->Set_Neue_Spielregeln(0);
  const MODELL_EINSTELLUNGEN m = oberflaeche.Modell_Einstellungen_Lesen();
  EXPECT_EQ(m.Sortierung_Blatt, -1);
  EXPECT_EQ(m.Neue_Spielregeln, 0);
}

TEST_F(Naht, NamesAndTheLogicNameAreKeptInThePreferenceStore) {
  EXPECT_EQ(oberflaeche.Preference_Put_Str(2, "Mickey"), 1);
  char puffer[32];
  // Reading with the global function proves that the name went into the store itself; the seam's
  // own getter is tried afterwards.
  EXPECT_EQ(::Preference_Get_Str(2, puffer, sizeof puffer), 1);
  EXPECT_STREQ(puffer, "Mickey");
  EXPECT_EQ(oberflaeche.Preference_Get_Str(2, puffer, sizeof puffer), 1);
  oberflaeche.Logikname_Merken("Meine Logik");
  char name[PREFS_NAMENSLAENGE];
  // The name remembered through the seam is the table name of the preferences. Load_Tabellen_Name
  // is given no length, so the buffer must have PREFS_NAMENSLAENGE characters.
  USER_PREFS::Get_Single()->Load_Tabellen_Name(name);
  EXPECT_STREQ(name, "Meine Logik");
}

TEST_F(Naht, WindowsBesideTheTableAreRedrawnAndClosedThroughTheApplication) {
  // Emptied first, so that only the five requests below are counted.
  anwendung.Neu.clear();
  oberflaeche.Redraw(Ansicht_Liste);
  oberflaeche.Redraw(Ansicht_Stiche);
  oberflaeche.Redraw(Ansicht_Blatt);
  oberflaeche.Redraw(Ansicht_Hauptfenster);
  oberflaeche.Redraw(Ansicht_Namen);
  // Four of the five requests arrive, in the order they were made. Ansicht_Hauptfenster is not
  // passed on to the application.
  EXPECT_EQ(anwendung.Neu, (std::vector<ANSICHT>{Ansicht_Liste, Ansicht_Stiche, Ansicht_Blatt, Ansicht_Namen}));
}

TEST_F(Naht, TheHandBandRedrawShowsTheHandFromTheState) {
  Standard_Verteilung();
  Neu_Zeichnen();
  // Only the state changes here; the picture still shows the old order until the hand band is
  // redrawn.
  Karten()->Karten_Vertauschen(Mensch(), 1, 10);
  oberflaeche.Redraw(Ansicht_Handband);
  Ruhe();
  // Cards lie 24 units apart from x = 4. The first is sampled at 16; the tenth begins at 4 + 24 *
  // 9 = 220 and is sampled at 250.
  EXPECT_EQ(U(4 + 12, 168), Kartenfarbe(Hand(Mensch())->Get(1)));
  EXPECT_EQ(U(4 + 24 * 9 + 30, 168), Kartenfarbe(Hand(Mensch())->Get(10)));
}

TEST_F(Naht, AFlyingCardLeavesTheTableAsItWas) {
  Standard_Verteilung();
  Neu_Zeichnen();
  std::vector<long> vorher;
  // Every fourth unit across the width of 320 gives 80 samples in a row that the card passes
  // through. The same row is read again after the flight, so a trace left behind shows up as a
  // difference.
  for (int x = 0; x < 320; x += 4) vorher.push_back(U(x, 80));
  oberflaeche.Trace_Bitmap(Karte(Herz, As), 104, 52, 4, 52, 5, 5);
  Ruhe();
  std::vector<long> nachher;
  for (int x = 0; x < 320; x += 4) nachher.push_back(U(x, 80));
  EXPECT_EQ(nachher, vorher);
}

// --- dialogs -----------------------------------------------------------------------------------

class Naht_Dialoge : public TISCH_TEST {
 protected:
  // Reads a control by dialog number and control number after the dialog has closed. The tests
  // below script the answer first, then call the dialog, then look at its texts.
  std::string Text_Von(long dialog, long control) { return Skript_Dialog_Text_Von(dialog, control); }
};

TEST_F(Naht_Dialoge, YesNoMessageAndPassedGame) {
  Skript_Dialog_Klick(8, Knopf_2);
  // The @ in the text marks a special letter: l@oschen is shown as löschen. In this dialog Knopf_2
  // means yes and Knopf_1 no.
  EXPECT_EQ(oberflaeche.Dialog_Ja_Nein("Aktuelle Liste l@oschen?"), Antwort_Ja);
  EXPECT_EQ(Text_Von(8, 53), "Aktuelle Liste löschen?");
  Skript_Dialog_Klick(8, Knopf_1);
  EXPECT_EQ(oberflaeche.Dialog_Ja_Nein("?"), Antwort_Nein);
  Skript_Dialog_Klick(9, Knopf_1);
  oberflaeche.Dialog_Meldung("  48. Spiel zu Ende! ");
  // The blanks at both ends belong to the text and must survive.
  EXPECT_EQ(Text_Von(9, 241), "  48. Spiel zu Ende! ");
  Skript_Dialog_Klick(10, Knopf_2);
  EXPECT_EQ(oberflaeche.Dialog_Eingepasst("Das Spiel wurde eingepa@st!"), Antwort_Weiter);
  Skript_Dialog_Klick(10, Knopf_1);
  EXPECT_EQ(oberflaeche.Dialog_Eingepasst(""), Antwort_Abbruch);
  EXPECT_EQ(Skript_Dialog_Unbeantwortet(), 0);
}

TEST_F(Naht_Dialoge, TheSettlementShowsTheDriversTextsAndReturnsTheButton) {
  SPIELSTRUCT spiel;
  spiel.Trumpf = SPIELART::Kreuz;
  spiel.Spieltyp = SPIELART::Hand;
  spiel.Spitzen = 2;
  // The value fits the hand: clubs count 12, and two Spitzen plus one for the game and one for
  // Hand make 4, so 12 * 4 = 48.
  spiel.Spielwert = 48;
  ABRECHNUNG_TEXTE texte;
  Abrechnung_Texte(&spiel, 1, "Hanno", 70, &texte);
  for (short knopf : {Abrechnung_Weiter, Abrechnung_Wiederholen, Abrechnung_Stop}) {
    Skript_Dialog_Klick(11, knopf);
    // The dialog returns the number of the button as it was clicked, without translating it into
    // an Antwort value.
    EXPECT_EQ(oberflaeche.Dialog_Abrechnung(&spiel, &texte), knopf);
  }
  EXPECT_EQ(Text_Von(11, 41), "Du hast gespielt:");
  EXPECT_EQ(Text_Von(11, 51), "  48");
  for (short c = 42; c <= 52; ++c) {
    char erwartet[80];
    // The driver's texts are still in their stored form, so they are converted for the screen
    // before the comparison.
    String_Convert(erwartet, texte.Feld(c), sizeof erwartet);
    EXPECT_EQ(Text_Von(11, c), erwartet) << c;
  }
  EXPECT_EQ(Dialogwert[0], SPIELART::Kreuz);
  EXPECT_EQ(Dialogwert[5], 48);
  EXPECT_EQ(Dialogwert[6], 12);
}

TEST_F(Naht_Dialoge, TheSuggestionShowsItsFourLines) {
  Skript_Dialog_Klick(12, 65535);
  const char* const zeilen[4] = {"Grand", "Hand", "mit 2", "bis 72"};
  oberflaeche.Dialog_Spielvorschlag(zeilen);
  // The lines go to the controls 141 to 144 in the order of the array.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Text_Von(12, 141 + i), zeilen[i]);
  EXPECT_EQ(Skript_Dialog_Unbeantwortet(), 0);
}

TEST_F(Naht_Dialoge, TheFreeGameDialogShowsAndReturnsTheChoices) {
  FREIES_SPIEL_WAHL wahl;
  // wahl is both preset and answer. It goes in as 1, 0, 62 and comes out as 0, 1, 63, so each
  // field has to change to pass.
  wahl.Spielvorschlag = 1;
  wahl.Punktekonten = 0;
  wahl.Sitz_Knopf = 62;
  Skript_Dialog_Waehlen(17, 22);  // Punktekonten ticked
  Skript_Dialog_Waehlen(17, 21);  // Spielvorschlag unticked
  Skript_Dialog_Waehlen(17, 63);
  Skript_Dialog_Klick(17, Frei_Starten);
  EXPECT_EQ(oberflaeche.Dialog_Freies_Spiel(&wahl), Frei_Starten);
  EXPECT_EQ(wahl.Spielvorschlag, 0);
  EXPECT_EQ(wahl.Punktekonten, 1);
  EXPECT_EQ(wahl.Sitz_Knopf, 63);
  Skript_Dialog_Waehlen(17, 61);
  Skript_Dialog_Klick(17, Frei_Abbruch);
  EXPECT_EQ(oberflaeche.Dialog_Freies_Spiel(&wahl), Frei_Abbruch);
  EXPECT_EQ(wahl.Sitz_Knopf, 63);  // "Abbruch" changes nothing
  // Closing the dialog without one of its buttons is reported as Frei_Abbruch too, so the caller
  // has one value to test for.
  Skript_Dialog_Klick(17, DIALOG_ABBRECHEN);
  EXPECT_EQ(oberflaeche.Dialog_Freies_Spiel(&wahl), Frei_Abbruch);
}

TEST_F(Naht_Dialoge, HandGameQuestionAndBecomingAFreeGame) {
  Skript_Dialog_Klick(20, Handspiel_Hand);
  EXPECT_EQ(oberflaeche.Dialog_Handspiel(), Handspiel_Hand);
  Skript_Dialog_Klick(20, Handspiel_Welo);
  EXPECT_EQ(oberflaeche.Dialog_Handspiel(), Handspiel_Welo);
  // Unlike dialog 20, which returns its button numbers, this one translates: Knopf_2 becomes
  // Antwort_Weiter and closing it becomes Antwort_Abbruch.
  Skript_Dialog_Klick(18, Knopf_2);
  EXPECT_EQ(oberflaeche.Dialog_Wird_Frei(), Antwort_Weiter);
  Skript_Dialog_Klick(18, DIALOG_ABBRECHEN);
  EXPECT_EQ(oberflaeche.Dialog_Wird_Frei(), Antwort_Abbruch);
}

TEST_F(Naht_Dialoge, TheSimpleGameDialogShowsTheValueLinesOfTheChosenGame) {
  Standard_Verteilung();
  const EINBLATT* hand = Hand(Mensch());
  const WELO* welo = tisch->Spielkarten()->Der_Welo();
  // The preset 61 differs from the 65 chosen below, so the result must come from the dialog.
  short wahl = 61;
  Skript_Dialog_Waehlen(5, 65);
  Skript_Dialog_Klick(5, Spielwahl_OK);
  EXPECT_EQ(oberflaeche.Dialog_Einfache_Spiele(hand, welo, &wahl), Spielwahl_OK);
  EXPECT_EQ(wahl, 65);
  char zeilen[3][41];
  Spielwert_Zeilen_Einfach(hand, welo, 65, zeilen);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Text_Von(5, 71 + i), zeilen[i]) << i;
  EXPECT_EQ(Text_Von(5, 73), "ergibt 120.");  // Grand with 4: 24 * 5
  Skript_Dialog_Klick(5, Spielwahl_Vorschlag);
  EXPECT_EQ(oberflaeche.Dialog_Einfache_Spiele(hand, welo, &wahl), Spielwahl_Vorschlag);
  // Asking for a suggestion leaves the choice of the caller as it was.
  EXPECT_EQ(wahl, 65);
}

TEST_F(Naht_Dialoge, TheHandGameDialogGreysTheAnnouncementsForNull) {
  Standard_Verteilung();
  const EINBLATT* hand = Hand(Mensch());
  short wahl = 61, stufe = 68;
  Skript_Dialog_Waehlen(6, 66);
  Skript_Dialog_Klick(6, Spielwahl_OK);
  EXPECT_EQ(oberflaeche.Dialog_Handspiele(hand, &wahl, &stufe), Spielwahl_OK);
  EXPECT_EQ(wahl, 66);
  EXPECT_EQ(stufe, 67);  // schneider announced gives way to "Hand"
  EXPECT_EQ(Text_Von(6, 73), "Null hand");
  // Null hand has a fixed value in Skat, so no Spitzen enter into it.
  EXPECT_EQ(Text_Von(6, 74), "ergibt 35.");
  // Nothing is selected this time. The preset 65 with level 70 must come back unchanged, which
  // shows that only Null pushes the level back.
  wahl = 65, stufe = 70;
  Skript_Dialog_Klick(6, Spielwahl_OK);
  EXPECT_EQ(oberflaeche.Dialog_Handspiele(hand, &wahl, &stufe), Spielwahl_OK);
  EXPECT_EQ(wahl, 65);
  EXPECT_EQ(stufe, 70);
  char zeilen[4][41];
  Spielwert_Zeilen_Hand(hand, 65, 70, zeilen);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Text_Von(6, 71 + i), zeilen[i]) << i;
}

TEST_F(Naht_Dialoge, OverbidAndTheNoticeThatNoLevelReachesTheBid) {
  Skript_Dialog_Klick(7, Ueberreizt_OK);
  EXPECT_EQ(oberflaeche.Dialog_Ueberreizt("SCHNEIDER"), Ueberreizt_OK);
  EXPECT_EQ(Text_Von(7, 41), "SCHNEIDER");
  Skript_Dialog_Klick(7, Ueberreizt_Zurueck);
  EXPECT_EQ(oberflaeche.Dialog_Ueberreizt(" SCHWARZ "), Ueberreizt_Zurueck);
  Skript_Dialog_Klick(703, Knopf_1);
  oberflaeche.Dialog_Spielwahl_Geht_Nicht();
  // The notice returns nothing, so the list of dialogs shown has to prove that it was opened.
  EXPECT_EQ(Skript_Dialoge_Gezeigt().back().Nummer, 703);
  EXPECT_EQ(Skript_Dialog_Unbeantwortet(), 0);
}

}  // namespace
