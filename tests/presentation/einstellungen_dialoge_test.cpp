/*
 * Plays the settings dialog, number 3, and the sort dialog, number 701, with scripted input and
 * checks what they leave behind in the preferences, the stored file, the player names and the
 * human's hand. A test first lays down the choices and the closing click, then calls Dialog, which
 * runs the real handler on them and returns the control that ended it. The preferences and the
 * table are single objects shared by all tests, so the fixture puts them back before each one. The
 * last test shows both dialogs on the headless screen and then returns to the script.
 */
#include "presentation/einstellungen_dialoge.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "flow/oberflaeche.h"
#include "flow/spielmodus.h"
#include "flow/welotisch.h"
#include "logic/sl_tabellen.h"
#include "model/einstellungen.h"
#include "ovalis/dialog.h"
#include "ovalis/palette.h"
#include "ovalis/qt/dialog_qt.h"
#include "ovalis/skript.h"
#include "tests/presentation/bilder_fixture.h"

namespace {

class Dialoge : public BILDER_TEST {
 protected:
  // The base comes first because it starts the layer and loads the preferences. The table is made
  // anew only after the stored names are cleared, so that names from an earlier test do not come
  // back.
  void SetUp() override {
    BILDER_TEST::SetUp();
    Skript_Zuruecksetzen();
    Alertbox_Hook_Setzen(Alert_Aufzeichnen);
    // The names of the persons live in the headless seam's store.
    dynamic_cast<OBERFLAECHE_HEADLESS&>(Oberflaeche()).Praeferenzen.clear();
    WELOTISCH::Reset_Single();
    Einstellungen_Bilder_Setzen(&bilder);
  }
  // The dialogs must give up the pointer to bilder, which ends with this fixture; the base shuts
  // the layer down last.
  void TearDown() override {
    Einstellungen_Bilder_Setzen(nullptr);
    WELOTISCH::Reset_Single();
    Skript_Zuruecksetzen();
    BILDER_TEST::TearDown();
  }

  // "(fehlt)" tells a preference that was never written from one stored as an empty text.
  static std::string Gespeichert(short id) {
    char puffer[300];
    return Preference_Get_Str(id, puffer, sizeof puffer) ? puffer : "(fehlt)";
  }

  USER_PREFS* p = USER_PREFS::Get_Single();
};

// The tests fill this by position, so the order of the fields counts: {0, 1, 0, 1, 0, 500, 0}
// means hints and animation on, a wait of 500 and the rest off.
struct STAND {
  int Begruessung, Ablaufhinweise, Mauskommentar, Animation, Tonausgabe;
  short Time;
  int Regeln;
};

STAND Stand(const USER_PREFS* p) {
  return {p->Begruessung(), p->Ablaufhinweise(), p->Mauskommentar(), p->Animation(), p->Tonausgabe(), p->Time(),
          p->Neue_Spielregeln()};
}

// The setters change the values in memory only; the test for Abbruch relies on this when it
// expects preference 6 to be missing.
void Setzen(USER_PREFS* p, const STAND& s) {
  p->Set_Begruessung(s.Begruessung);
  p->Set_Ablaufhinweise(s.Ablaufhinweise);
  p->Set_Mauskommentar(s.Mauskommentar);
  p->Set_Animation(s.Animation);
  p->Set_Tonausgabe(s.Tonausgabe);
  p->Set_Time(s.Time);
  p->Set_Neue_Spielregeln(s.Regeln);
}

// Compares field by field, so that a failure names the setting that differs.
void Gleich(const STAND& a, const STAND& b) {
  EXPECT_EQ(a.Begruessung, b.Begruessung);
  EXPECT_EQ(a.Ablaufhinweise, b.Ablaufhinweise);
  EXPECT_EQ(a.Mauskommentar, b.Mauskommentar);
  EXPECT_EQ(a.Animation, b.Animation);
  EXPECT_EQ(a.Tonausgabe, b.Tonausgabe);
  EXPECT_EQ(a.Time, b.Time);
  EXPECT_EQ(a.Regeln, b.Regeln);
}

// "OK" without a change keeps every value: the dialog shows them as they are.
TEST_F(Dialoge, SettingsShowTheCurrentValues) {
  // Between them the four states show each switch both on and off and each of the waits 0, 500,
  // 1000 and 1500.
  for (const STAND s : {STAND{0, 1, 0, 1, 0, 500, 0}, STAND{1, 0, 1, 0, 1, 0, 1}, STAND{1, 1, 1, 1, 1, 1500, 1},
                        STAND{0, 0, 0, 0, 0, 1000, 0}}) {
    Setzen(p, s);
    Skript_Dialog_Klick(3, 10101);
    EXPECT_EQ(Dialog(3, Hndl_Fextras_Dial, -1), 10101);
    Gleich(Stand(p), s);
  }
  EXPECT_EQ(Skript_Dialog_Text_Von(3, 41), WELOTISCH::Get_Single()->Player_By_Number(WELOTISCH::Mensch)->Name());
  // No set has been loaded or stored in this test, so the dialog shows the name of the default
  // set, in UTF-8.
  EXPECT_EQ(Skript_Dialog_Text_Von(3, 102), "Franz\xc3\xb6sisches Blatt");
  EXPECT_EQ(Skript_Dialog_Text_Von(3, 106), sl_tabellen.Name());
}

TEST_F(Dialoge, OkAppliesEveryControlAndWritesTheStoreAtOnce) {
  Setzen(p, {0, 1, 0, 1, 0, 500, 0});
  Skript_Dialog_Waehlen(3, 2101);   // greeting on
  Skript_Dialog_Waehlen(3, 2102);   // hints off
  Skript_Dialog_Waehlen(3, 23);     // animations off
  Skript_Dialog_Waehlen(3, 22);     // sound on
  Skript_Dialog_Waehlen(3, 67);   // long waits
  Skript_Dialog_Waehlen(3, 68);   // current rules
  Skript_Dialog_Text(3, 41, "Anna");
  Skript_Dialog_Text(3, 43, "Pieps");
  Skript_Dialog_Klick(3, 10101);
  EXPECT_EQ(Dialog(3, Hndl_Fextras_Dial, -1), 10101);
  // The mouse comment was not touched and keeps its 0; every other field is the opposite of its
  // start value or, for the wait, 1500 instead of 500.
  Gleich(Stand(p), {1, 0, 0, 0, 1, 1500, 1});
  // The rules also have to reach the model, which keeps its own copy of the setting.
  EXPECT_EQ(Modell_Einstellungen().Neue_Spielregeln, 1);
  EXPECT_STREQ(WELOTISCH::Get_Single()->Player_By_Number(WELOTISCH::Mensch)->Name(), "Anna");
  EXPECT_STREQ(WELOTISCH::Get_Single()->Player_By_Number(WELOTISCH::Computer_Zwei)->Name(), "Pieps");
  // Written before the program ends: a crash afterwards loses nothing.
  EXPECT_EQ(Gespeichert(6), "A@@");
  EXPECT_EQ(Gespeichert(7), "A");
  EXPECT_EQ(Gespeichert(8), "C");
  EXPECT_EQ(Gespeichert(14), "@");
  EXPECT_EQ(Gespeichert(16), "A");
  // Reads the file back over the values in memory; an equal state shows that writing and reading
  // agree.
  p->Load_Prefs();
  Gleich(Stand(p), {1, 0, 0, 0, 1, 1500, 1});
}

TEST_F(Dialoge, AbbruchAndEscapeApplyNothing) {
  // The cancel button and the Escape key take different ways out of the dialog, and both have to
  // drop the choices.
  for (const long ende : {10107L, DIALOG_ABBRECHEN}) {
    Setzen(p, {0, 1, 0, 1, 0, 500, 0});
    Skript_Dialog_Waehlen(3, 2101);
    Skript_Dialog_Waehlen(3, 64);
    Skript_Dialog_Waehlen(3, 68);
    Skript_Dialog_Text(3, 41, "Anna");
    Skript_Dialog_Klick(3, ende);
    Dialog(3, Hndl_Fextras_Dial, -1);
    Gleich(Stand(p), {0, 1, 0, 1, 0, 500, 0});
    EXPECT_STRNE(WELOTISCH::Get_Single()->Player_By_Number(WELOTISCH::Mensch)->Name(), "Anna");
    EXPECT_EQ(Gespeichert(6), "(fehlt)");
  }
  EXPECT_EQ(Skript_Dialog_Unbeantwortet(), 0);
}

TEST_F(Dialoge, ACardSetChosenStaysChosenAfterAbbruch) {
  ASSERT_EQ(bilder.Load_Data(Programm()), 1);
  ASSERT_EQ(bilder.Eckenstil(), 1);
  Skript_Datei_Waehlen((Kartensets() + "Einfaches Blatt.spk").c_str());
  // The clicks are used in turn: 103 opens the file selector and leaves the dialog open, 10107
  // then ends it. The set is changed and stored at the selection, so cancelling no longer takes it
  // back.
  Skript_Dialog_Klick(3, 103);
  Skript_Dialog_Klick(3, 10107);
  Dialog(3, Hndl_Fextras_Dial, -1);
  EXPECT_EQ(Skript_Datei_Aufrufe(), 1);
  EXPECT_EQ(bilder.Eckenstil(), 0);
  EXPECT_EQ(Gespeichert(15), "Einfaches Blatt");
  EXPECT_EQ(Skript_Dialog_Text_Von(3, 102), "Einfaches Blatt");
}

TEST_F(Dialoge, AStoreThatCannotBeWrittenIsReported) {
  // Despite its name this is an ordinary file, so no path below it can be created and the saving
  // must fail.
  Datei_Schreiben(t / "keinordner", "");
  Preference_Set_Datei((t / "keinordner/welo.ini").c_str());
  Skript_Dialog_Klick(3, 10101);
  Dialog(3, Hndl_Fextras_Dial, -1);
  ASSERT_FALSE(Alerts().empty());
  EXPECT_EQ(Alerts().back().Typ, 3);
  EXPECT_EQ(Alerts().back().Text,
            "Die Einstellungen konnten nicht gespeichert werden.\nSie gelten bis zum Ende des Programms.");
}

// The table window's steps as the sort dialog asks for them.
class AUFZEICHNUNG : public OBERFLAECHE_HEADLESS {
 public:
  // Notes the selection and still passes it on, so that the base class goes on doing its own part.
  void Change_Select_Anzeigen(POSITION p, short auswahl) override {
    Auswahlen.push_back(auswahl);
    OBERFLAECHE_HEADLESS::Change_Select_Anzeigen(p, auswahl);
  }
  // Keeps a copy of the hand as it was at the call; later sorting does not alter what was
  // recorded.
  void Anzeigen(const EINBLATT* hand) override { Gezeigt.push_back(*hand); }
  std::vector<short> Auswahlen;
  std::vector<EINBLATT> Gezeigt;
};

// The human's hand after the sort dialog, against the hand's own order.
TEST_F(Dialoge, SortOptionsSortTheHandAndKeepTheRaisedCard) {
  AUFZEICHNUNG o;
  Oberflaeche_Setzen(&o);
  const POSITION sitz = static_cast<POSITION>(Spielmodus().Get_Spielerpos());
  SPIELKARTEN* karten = WELOTISCH::Get_Single()->Do_Spielkarten();
  const KARTE blatt[6] = {KARTENOBJEKT::Herz_Sieben, KARTENOBJEKT::Kreuz_Bube, KARTENOBJEKT::Karo_As,
                          KARTENOBJEKT::Pik_Zehn, KARTENOBJEKT::Herz_As, KARTENOBJEKT::Pik_Bube};
  // A positive and a negative selection of the same card and none at all: the sign is part of the
  // state and has to survive the sorting.
  for (const short auswahl : {3, -3, 0}) {
    SCOPED_TRACE(auswahl);
    EINBLATT* hand = karten->Intern_Spieler(sitz);
    hand->Leer();
    for (KARTE k : blatt) hand->Put(k);
    karten->Karten_Select(sitz, auswahl);
    // Remembers the card and not its place, because sorting may move it.
    const KARTE gemerkt = auswahl != 0 ? hand->Get(static_cast<short>(std::abs(auswahl))) : KARTENOBJEKT::Keine_Karte;
    o.Auswahlen.clear();
    o.Gezeigt.clear();
    const long fenster = o.Neuzeichnungen[Ansicht_Blatt];
    // All three start at 1, while the dialog is to leave -1, -1 and 0, so a setting that was not
    // applied is noticed.
    p->Set_Sortierung_Blatt(1);
    p->Set_Sortierung_Farben(1);
    p->Set_Sortierung_Trumpf(1);
    Skript_Dialog_Waehlen(701, 6102);
    Skript_Dialog_Waehlen(701, 6105);
    Skript_Dialog_Waehlen(701, 702);
    Skript_Dialog_Klick(701, 10101);  // "Anwenden": applied, still open
    // Chosen after the first application, so the closing click has to apply the options once more.
    Skript_Dialog_Waehlen(701, 6104);
    Skript_Dialog_Klick(701, 10102);
    EXPECT_EQ(Dialog(701, Hndl_Sortieroptionen_Dial, -1), 10102);
    EXPECT_EQ(p->Sortierung_Blatt(), -1);
    EXPECT_EQ(p->Sortierung_Farben(), -1);
    EXPECT_EQ(p->Sortierung_Trumpf(), 0);
    EXPECT_EQ(Modell_Einstellungen().Sortierung_Farben, -1);
    // Built after the dialog has ended: Sortieren is given only the trump, so the directions have
    // to come from the settings as they now stand.
    EINBLATT erwartet;
    for (KARTE k : blatt) erwartet.Put(k);
    erwartet.Sortieren(WELOTISCH::Get_Single()->Spielstruct()->Trumpf);
    const EINBLATT* neu = karten->Bei_Spieler(sitz);
    for (short i = 1; i <= 6; ++i) EXPECT_EQ(neu->Get(i), erwartet.Get(i)) << i;
    if (auswahl != 0) {
      EXPECT_EQ(neu->Get(static_cast<short>(std::abs(neu->Select()))), gemerkt);
      EXPECT_EQ(neu->Select() < 0, auswahl < 0);
    } else {
      EXPECT_EQ(neu->Select(), 0);
    }
    // Applied twice: each time the selection cleared, set again, the hand drawn as it is now.
    ASSERT_EQ(o.Gezeigt.size(), 2u);
    EXPECT_EQ(o.Gezeigt.back().Select(), neu->Select());
    for (short i = 1; i <= 6; ++i) EXPECT_EQ(o.Gezeigt.back().Get(i), neu->Get(i));
    // With a raised card each of the two applications reports 0 and then the new place, four in
    // all; without one only the two zeros remain.
    EXPECT_EQ(o.Auswahlen.size(), auswahl != 0 ? 4u : 2u);
    EXPECT_EQ(o.Auswahlen.front(), 0);
    // One redraw of the hand view for each application.
    EXPECT_EQ(o.Neuzeichnungen[Ansicht_Blatt], fenster + 2);
  }
  // The recorder is a local object, so the program must not keep using it after the test.
  Oberflaeche_Setzen(nullptr);
}

TEST_F(Dialoge, SortOptionsShowTheCurrentOrderAndEscapeChangesNothing) {
  p->Set_Sortierung_Blatt(-1);
  p->Set_Sortierung_Farben(0);
  p->Set_Sortierung_Trumpf(0);
  // Closing with OK and no choice has to write back just what was shown, including the middle
  // value 0 of the colours.
  Skript_Dialog_Klick(701, 10102);
  Dialog(701, Hndl_Sortieroptionen_Dial, -1);
  EXPECT_EQ(p->Sortierung_Blatt(), -1);
  EXPECT_EQ(p->Sortierung_Farben(), 0);
  EXPECT_EQ(p->Sortierung_Trumpf(), 0);
  Skript_Dialog_Waehlen(701, 6101);
  Skript_Dialog_Klick(701, DIALOG_ABBRECHEN);
  Dialog(701, Hndl_Sortieroptionen_Dial, -1);
  EXPECT_EQ(p->Sortierung_Blatt(), -1);
}

// ---- on the screen ----

long Farbe(short index) {
  const PALETTENEINTRAG& e = sysPalette_Eintrag(index);
  return static_cast<long>(e.Rot) << 16 | e.Gruen << 8 | e.Blau;
}

// Dialog returns only once the dialog is closed, so the timer is set beforehand and fires inside
// the dialog's event loop, where it takes the picture and ends the dialog. The picture is static
// so that the lambda reaches it without a capture, and it is emptied first so that an earlier one
// cannot be returned. Without a dialog window it stays null, which the caller checks.
QImage Foto_Von(long nummer, DIALOG_HANDLER handler) {
  static QImage bild;
  bild = QImage();
  QTimer::singleShot(0, [] {
    QDialog* d = sysDialog_Fenster();
    if (d != nullptr) bild = d->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Dialog_Exit();
  });
  Dialog(nummer, handler, -1);
  return bild;
}

TEST_F(Dialoge, OnTheScreenTheDialogsShowTheTablePalette) {
  // Turns from scripted to real dialogs; the call at the end of the test turns back for the tests
  // that follow.
  sysDialoge_Initialise();
  p->Load_Prefs();
  ASSERT_EQ(bilder.Load_Data(Programm()), 1);
  struct FALL {
    long Nummer;
    DIALOG_HANDLER Handler;
    int Kreuz_X, Kreuz_Y;  // a spot of a check box beside its text
  };
  for (const FALL f : {FALL{3, Hndl_Fextras_Dial, 220, 179}, FALL{701, Hndl_Sortieroptionen_Dial, 280, 151}}) {
    const QImage bild = Foto_Von(f.Nummer, f.Handler);
    ASSERT_FALSE(bild.isNull()) << f.Nummer;
    bild.save(QString(WELO_TEST_AUSGABE "/dialog_%1.png").arg(f.Nummer));
    // The point lies in the dialog's background near the corner. The mask removes the alpha byte,
    // which QImage::pixel returns along with the colour.
    EXPECT_EQ(static_cast<long>(bild.pixel(3, 3) & 0xFFFFFF), Farbe(14)) << f.Nummer;
    EXPECT_NE(Farbe(14), 0x00FFFF) << "the table palette, not the layer's start-up colours";
    EXPECT_EQ(static_cast<long>(bild.pixel(f.Kreuz_X, f.Kreuz_Y) & 0xFFFFFF), 0xFFFFFF) << f.Nummer;
  }
  sysDialoge_Skript();
}

}  // namespace
