/*
 * Runs the modal dialogs with scripted input in place of a user. A test queues clicks, selections
 * or typed text for a dialog number, calls Dialog, which returns once the dialog has ended, and
 * then checks the result, the control texts and the counters. Handlers are called with art 1 while
 * the dialog is prepared and with art 2 for a command, whose control is in wert. They capture
 * nothing, so they hand their findings to the test through statics, namespace variables or
 * Dialogwert. Script, last error and assertion count are global state, which the fixture resets
 * before each of its tests.
 */
#include "ovalis/dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ovalis/assertion.h"
#include "ovalis/fehler.h"
#include "ovalis/skript.h"
#include "presentation/texte.h"

namespace {

// Starts each test with an empty script, no last error and no counted assertion, so that a click
// left over from one test cannot answer a dialog of the next.
class Dialoge : public ::testing::Test {
 protected:
  void SetUp() override {
    Skript_Zuruecksetzen();
    sysFehler_Zuruecksetzen();
    Assertion_Zuruecksetzen();
  }
};

TEST_F(Dialoge, YesNoDialogAnswersTheButtonPressedAndShowsTheQuestion) {
  Dialogptr[0] = "Aktuelle Liste l@oschen?";
  // The answer has to be queued first, because Dialog does not return before the dialog has ended.
  Skript_Dialog_Klick(8, 10102);
  EXPECT_EQ(Dialog(8, Hndl_Ja_nein_Dial, -1), 10102);
  // The text can still be read after the dialog is closed. The "@o" of the source text has become
  // the umlaut by the time it stands in control 53.
  EXPECT_EQ(Skript_Dialog_Text_Von(8, 53), "Aktuelle Liste l\u00f6schen?");
  Skript_Dialog_Klick(8, 10101);
  EXPECT_EQ(Dialog(8, Hndl_Ja_nein_Dial, -1), 10101);
  EXPECT_EQ(Skript_Dialog_Unbeantwortet(), 0);
  EXPECT_EQ(recursDlg, 0);
}

TEST_F(Dialoge, EscapeReachesTheHandlerWhichDecidesWhetherTheDialogCloses) {
  // The question dialog ignores Escape; the empty handler closes on any command.
  Skript_Dialog_Klick(8, DIALOG_ABBRECHEN);
  // Needed as a second answer: Escape is used up without closing the dialog, and with no further
  // click the run would end with 0 and count as unanswered.
  Skript_Dialog_Klick(8, 10101);
  EXPECT_EQ(Dialog(8, Hndl_Ja_nein_Dial, -1), 10101);
  EXPECT_EQ(Skript_Dialog_Unbeantwortet(), 0);
  Skript_Dialog_Klick(10, DIALOG_ABBRECHEN);
  EXPECT_EQ(Dialog(10, Hndl_Empty_Dial, -1), DIALOG_ABBRECHEN);
}

TEST_F(Dialoge, GenericHandlersFillTheirTextControls) {
  Skript_Dialog_Klick(2, 10101);
  EXPECT_EQ(Dialog(2, Hndl_Weloinfo_Dial, -1), 10101);
  EXPECT_EQ(Skript_Dialog_Text_Von(2, 40), Text_WELOVERSION());
  // Dialogptr[0] carries the message into the handler, which puts it into control 241, so it must
  // be set before the dialog runs.
  Dialogptr[0] = "Ab jetzt lernt WELO aus Deiner Spielweise!";
  Skript_Dialog_Klick(9, DIALOG_ABBRECHEN);  // ignored
  Skript_Dialog_Klick(9, 10101);
  EXPECT_EQ(Dialog(9, Hndl_Frage_ok_Dial, -1), 10101);
  EXPECT_EQ(Skript_Dialog_Text_Von(9, 241), "Ab jetzt lernt WELO aus Deiner Spielweise!");
  // An art that is neither preparation nor command is answered with 0, here 3 and 0.
  EXPECT_EQ(Hndl_Ja_nein_Dial(3, 0), 0);
  EXPECT_EQ(Hndl_Empty_Dial(0, 0), 0);
}

TEST_F(Dialoge, ADialogWithoutTemplateReturnsZeroAtOnceWithoutItsHandler) {
  // Static because the lambda captures nothing. It is set to 0 separately, since a static keeps
  // its value if the test is repeated in one process.
  static int aufrufe;
  aufrufe = 0;
  auto handler = [](short, short) -> int { return ++aufrufe; };
  EXPECT_EQ(Dialog(4711, handler, -1), 0);
  EXPECT_EQ(aufrufe, 0);
  EXPECT_EQ(Skript_Dialoge_Gezeigt().size(), 0u);
}

TEST_F(Dialoge, AnUnansweredScriptedDialogClosesWithZeroAndIsCounted) {
  // With nothing queued the run does not wait for input: it ends with 0 and raises the counter by
  // one, so two such runs give 2.
  EXPECT_EQ(Dialog(8, Hndl_Ja_nein_Dial, -1), 0);
  EXPECT_EQ(Skript_Dialog_Unbeantwortet(), 1);
  Skript_Dialog_Klick(9, 10101);  // meant for another dialog: not used here
  EXPECT_EQ(Dialog(8, Hndl_Ja_nein_Dial, -1), 0);
  EXPECT_EQ(Skript_Dialog_Unbeantwortet(), 2);
}

TEST_F(Dialoge, AHandlerCanEndItsDialogWhileItIsPrepared) {
  // Ending during preparation comes before any command is asked for. The result is 0 as for an
  // unanswered dialog, but the counter stays at 0 although no click was queued.
  auto handler = [](short art, short) -> int {
    if (art == 1) Dialog_Exit();
    return 1;
  };
  EXPECT_EQ(Dialog(9, handler, -1), 0);
  EXPECT_EQ(Skript_Dialog_Unbeantwortet(), 0);
}

// A dialog opened over the open one: afterwards the outer one is handled again.
int innen_ergebnis = 0;
// Handler of the outer dialog. On its button it runs a complete second dialog from inside the
// command, and only when that has returned does it write its own text and end itself.
int Aussen(short art, short wert) {
  if (art == 2 && wert == 10101) {
    Dialogptr[0] = "innen";
    innen_ergebnis = static_cast<int>(Dialog(9, Hndl_Frage_ok_Dial, DIALOG_UEBER_DIALOG));
    // Dialog 9 is closed by now, so the text must land in dialog 8 again. The test checks this by
    // reading control 53 of dialog 8 afterwards.
    Dialog_Put_Text(0, 53, "wieder aussen");
    Dialog_Exit();
    return 1;
  }
  return 0;
}

TEST_F(Dialoge, ADialogOverADialogReturnsToTheOuterOne) {
  Skript_Dialog_Klick(8, 10101);
  Skript_Dialog_Klick(9, 10101);
  EXPECT_EQ(Dialog(8, Aussen, -1), 10101);
  EXPECT_EQ(innen_ergebnis, 10101);
  EXPECT_EQ(Skript_Dialog_Text_Von(9, 241), "innen");
  EXPECT_EQ(Skript_Dialog_Text_Von(8, 53), "wieder aussen");
  EXPECT_EQ(recursDlg, 0);
  // With no dialog open, the nesting depth is 0 and the active entry is -1.
  EXPECT_EQ(activeDlg, -1);
}

// Each level opens the next from its preparation, until the layer refuses.
int tiefe = 0;
// Depth of the level whose attempt to open one more dialog was refused.
long innerstes = 0;
// Every preparation opens the next dialog with this same handler, so the recursion ends only by
// refusal. At depth 42 the next call returns -1 without running the handler: tiefe stays 42 and
// innerstes becomes 42. On the way back each level ends itself during preparation and so returns
// 0, which is why no outer level mistakes its result for the refusal.
int Verschachteln(short art, short) {
  if (art != 1) return 0;
  ++tiefe;
  const long r = Dialog(9, Verschachteln, DIALOG_UEBER_DIALOG);
  if (r == -1) innerstes = tiefe;
  Dialog_Exit();
  return 1;
}

TEST_F(Dialoge, The43rdNestedDialogIsRefusedWithMinusOne) {
  tiefe = 0;
  innerstes = 0;
  EXPECT_EQ(Dialog(9, Verschachteln, -1), 0);
  EXPECT_EQ(innerstes, 42);
  EXPECT_EQ(tiefe, 42);
  EXPECT_EQ(sysFehler_Letzter(), 17);
  EXPECT_EQ(recursDlg, 0);
  // The table is free again: a new dialog gets the highest entry.
  Skript_Dialog_Klick(9, 10101);
  // Wraps the ordinary handler to note which table entry the new dialog received. The value has to
  // be taken while the dialog is open, as activeDlg does not keep it afterwards.
  auto merken = [](short art, short wert) -> int {
    if (art == 1) Dialogwert[0] = activeDlg;
    return Hndl_Frage_ok_Dial(art, wert);
  };
  EXPECT_EQ(Dialog(9, merken, -1), 10101);
  EXPECT_EQ(Dialogwert[0], DIALOG_ANZAHL - 1);
}

// Dialog 15's "Im Stich:" group in its order 61, 65, 64, 62, 66, 63.
struct STICH_FALL {
  std::vector<std::pair<long, int>> Zustaende;  // control, OBSTATE, in order
  long Gewaehlt;
};

TEST_F(Dialoge, RadioGroupsAreWalkedInGroupOrder) {
  static std::vector<STICH_FALL> faelle;
  // The group order differs from the numeric one on purpose. With 61 disabled the selection goes
  // to 65, the next in the group, where counting upwards would have given 62.
  faelle = {
      {{}, 61},                                      // preparation selects the first of the group
      {{{63, OB_GEWAEHLT}}, 63},                     // selecting one deselects the others
      {{{61, OB_GESPERRT}}, 65},                     // the selected one disabled: the next in group order
      {{{63, OB_GEWAEHLT}, {63, OB_GESPERRT}}, 61},  // the last wraps round to the first
      {{{66, OB_GESPERRT}}, 61},                     // disabling an unselected one changes nothing
      {{{61, 5}}, 61},                               // unknown states are ignored
  };
  static std::vector<long> ergebnisse;
  // The vector is static and would otherwise still hold the results of an earlier run.
  ergebnisse.clear();
  static std::size_t fall;
  for (fall = 0; fall < faelle.size(); ++fall) {
    Skript_Dialog_Klick(15, 10101);
    auto handler = [](short art, short) -> int {
      if (art == 1) {
        // Order matters here: in the fourth case 63 is selected first and disabled second, and
        // only that sequence makes the selection wrap round to 61.
        for (const auto& [control, zustand] : faelle[fall].Zustaende) Dialog_Set_State(0, control, zustand);
        // The two bounds are the lowest and highest identifier, not the first and last member of
        // the group. 63 stands last in the group and is still found between 61 and 66.
        ergebnisse.push_back(Dialog_Get_Radiobutton(0, 61, 66));
      } else {
        Dialog_Exit();
      }
      return 1;
    };
    Dialog(15, handler, -1);
    EXPECT_EQ(ergebnisse.back(), faelle[fall].Gewaehlt) << "case " << fall;
  }
}

TEST_F(Dialoge, SeparateRadioGroupsKeepTheirOwnSelection) {
  static long auswahl[3];
  static int gesperrt;
  // Both selections are queued ahead of the button, so they are already in effect when the handler
  // sees 10102.
  Skript_Dialog_Waehlen(6, 66);  // Null
  Skript_Dialog_Waehlen(6, 69);  // Schwarz angesagt
  Skript_Dialog_Klick(6, 10102);
  auto handler = [](short art, short wert) -> int {
    if (art == 2 && wert == 10102) {
      auswahl[0] = Dialog_Get_Radiobutton(0, 61, 66);
      auswahl[1] = Dialog_Get_Radiobutton(0, 67, 70);
      auswahl[2] = Dialog_isChecked(0, 69);
      // Disabling the selected button moves the selection on within its own group, from 69 to 70.
      Dialog_Set_State(0, 69, OB_GESPERRT);
      gesperrt = Dialog_Get_Radiobutton(0, 67, 70);
      Dialog_Exit();
    }
    return 1;
  };
  EXPECT_EQ(Dialog(6, handler, -1), 10102);
  EXPECT_EQ(auswahl[0], 66);
  EXPECT_EQ(auswahl[1], 69);
  // Bounds given in ascending order raise no assertion, in contrast to the next test.
  EXPECT_EQ(Assertion_Anzahl(), 0);
  EXPECT_EQ(auswahl[2], 1);
  EXPECT_EQ(gesperrt, 70);
}

TEST_F(Dialoge, AGroupNamedBackwardsIsAnAssertionFailureYetStillWalked) {
  static long gewaehlt = 0;
  Skript_Dialog_Klick(17, 10102);
  auto handler = [](short art, short) -> int {
    // The bounds are descending here. The call counts one assertion but still goes on and returns
    // the selected button, 61.
    if (art == 1) gewaehlt = Dialog_Get_Radiobutton(0, 63, 61);
    if (art == 2) Dialog_Exit();
    return 1;
  };
  // Taken before the dialog runs, because the assertion is raised inside its preparation.
  const long vorher = Assertion_Anzahl();
  Dialog(17, handler, -1);
  EXPECT_EQ(Assertion_Anzahl(), vorher + 1);
  EXPECT_EQ(gewaehlt, 61);
}

TEST_F(Dialoge, ChecksEditsAndTextsFollowTheirStates) {
  static int werte[6];
  static char text[200];
  // Control 21 is switched once and ends checked. Control 22 starts unchecked, as the preparation
  // leaves it at OB_NORMAL, and is switched twice, so it ends unchecked.
  Skript_Dialog_Waehlen(17, 21);
  Skript_Dialog_Waehlen(17, 22);
  Skript_Dialog_Waehlen(17, 22);
  Skript_Dialog_Klick(17, 10101);
  auto handler = [](short art, short wert) -> int {
    if (art == 1) {
      Dialog_Set_State(0, 22, OB_GEWAEHLT);
      werte[0] = Dialog_isChecked(0, 22);
      Dialog_Set_State(0, 22, OB_NORMAL);
      werte[1] = Dialog_isChecked(0, 22);
    } else if (wert == 10101) {
      werte[2] = Dialog_isChecked(0, 21);
      werte[3] = Dialog_isChecked(0, 22);
      Dialog_Exit();
    }
    return 1;
  };
  EXPECT_EQ(Dialog(17, handler, -1), 10101);
  EXPECT_EQ(werte[0], 1);
  EXPECT_EQ(werte[1], 0);
  EXPECT_EQ(werte[2], 1);
  EXPECT_EQ(werte[3], 0);

  // A disabled control takes no input; a text read back is cut at 199 bytes.
  Skript_Dialog_Text(3, 41, std::string(250, 'x').c_str());
  // Typed into a control that the preparation disables, so it must not arrive.
  Skript_Dialog_Text(3, 42, "Speedy");
  Skript_Dialog_Klick(3, 10101);
  auto einstellungen = [](short art, short wert) -> int {
    if (art == 1) Dialog_Set_State(0, 42, OB_GESPERRT);
    if (art == 2 && wert == 10101) {
      Dialog_Get_Text(0, 41, text);
      werte[4] = static_cast<int>(std::strlen(text));
      Dialog_Get_Text(0, 42, text);
      // The buffer still holds the 199 characters of the previous read. A 0 in its first place
      // therefore shows that reading the empty control really wrote an empty string.
      werte[5] = text[0];
      Dialog_Exit();
    }
    return 1;
  };
  EXPECT_EQ(Dialog(3, einstellungen, -1), 10101);
  EXPECT_EQ(werte[4], 199);
  EXPECT_EQ(werte[5], 0);
}

// One case: the identifier of the first string, the text to preselect, and the expected number of
// entries and selected index. The index counts from 0 and is -1 for an empty list.
struct POPUP_FALL {
  long Erster;
  const char* Aktuell;
  std::size_t Anzahl;
  int Auswahl;
};

TEST_F(Dialoge, PopupInitFillsFromTheStringTableAndSelectsTheCurrentText) {
  static std::vector<POPUP_FALL> faelle;
  // Entries are taken from consecutive identifiers. 30101 to 30104 give four, and the shortened
  // text matches the start of 30103, hence index 2. A missing or unmatched text selects entry 0.
  faelle = {
      {30101, "BB Gegner kein Trumpf", 4, 2},  // a stored text cut short still finds its entry
      {30101, nullptr, 4, 0},
      {30101, "gibt es nicht", 4, 0},
      {30101, nullptr, 4, 3},  // the whole entry, set below
      {20002, nullptr, 2, 0},  // the table ends after 20003 without "#ende"
      {31890, nullptr, 0, -1},
  };
  // Fetched at run time so that the case uses the complete entry: 30104 minus 30101 is index 3.
  faelle[3].Aktuell = Ressource_Zeichenkette(30104);
  static std::size_t fall;
  for (fall = 0; fall < faelle.size(); ++fall) {
    static std::size_t anzahl;
    static int gewaehlt;
    static char text[200];
    Skript_Dialog_Klick(14, 10109);
    auto handler = [](short art, short wert) -> int {
      if (art == 1) {
        Popup_Init(0, 81, 0, faelle[fall].Erster, faelle[fall].Aktuell);
        // The entry is reached through activeDlg and is read only while the dialog is open, so
        // count and selection are copied into statics for the checks after the loop body's dialog
        // has closed.
        const STEUERELEMENT& e = sysDIAL[activeDlg].Elemente[static_cast<std::size_t>(sysDialog_Element(activeDlg, 81))];
        anzahl = e.Eintraege.size();
        gewaehlt = e.Auswahl;
        Dialog_Get_Text(0, 81, text);
      }
      if (art == 2 && wert == 10109) Dialog_Exit();
      return 1;
    };
    Dialog(14, handler, -1);
    EXPECT_EQ(anzahl, faelle[fall].Anzahl) << fall;
    EXPECT_EQ(gewaehlt, faelle[fall].Auswahl) << fall;
    if (gewaehlt >= 0) {
      char erwartet[300];
      // The selected index leads back to the string's identifier, for example 30101 + 2 = 30103.
      // The case with -1 has no string to compare.
      Resource_Get_String(faelle[fall].Erster + gewaehlt, erwartet, sizeof erwartet);
      // Dialog_Get_Text delivers at most 199 characters, so the expected text is cut at the same
      // place.
      erwartet[199] = '\0';
      EXPECT_STREQ(text, erwartet) << fall;
    }
  }
}

TEST_F(Dialoge, AComboChoiceIsAChangeNotTheDialogsResult) {
  static char text[200];
  // Chooses index 1 of the list, which is string 30102. The dialog must stay open after this, or
  // the button queued next would never supply the result 10110.
  Skript_Dialog_Auswahl(14, 81, 1);
  Skript_Dialog_Klick(14, 10110);
  auto handler = [](short art, short wert) -> int {
    if (art == 1) Popup_Init(0, 81, 0, 30101, nullptr);
    if (art == 2 && wert == 10110) {
      Dialog_Get_Text(0, 81, text);
      Dialog_Exit();
    }
    return 1;
  };
  EXPECT_EQ(Dialog(14, handler, -1), 10110);
  // Finding the text at position 0 means that the entry starts with it. The rest of the string is
  // left open.
  EXPECT_EQ(std::string(text).rfind("BB Gegner ff unbekannt", 0), 0u);
}

TEST(Dialogfarben, FollowTheControlIdentifier) {
  // Mostly values at the edges of the ranges: 10000 and 19999 still get 14, while 9999 and 30000
  // already fall back to white. The identifiers from 65531 to 65534 are single cases outside those
  // ranges.
  const std::vector<std::pair<long, short>> faelle = {
      {10001, 14}, {10000, 14}, {19999, 14}, {65534, 14}, {20001, 15}, {29999, 15}, {65533, 15},
      {40000, DIALOG_TRANSPARENT}, {49999, DIALOG_TRANSPARENT}, {65531, DIALOG_TRANSPARENT},
      {65532, DIALOG_WEISS}, {9999, DIALOG_WEISS}, {30000, DIALOG_WEISS}, {50000, DIALOG_WEISS}, {53, DIALOG_WEISS}};
  for (const auto& [control, farbe] : faelle) EXPECT_EQ(Dialog_Hintergrund(control), farbe) << control;
}

}  // namespace
