// The Qt side headless: dialogs clicked through Qt's test functions, the
// menu bar, accelerators and the alert box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "ovalis/alert.h"
#include "ovalis/dateiauswahl.h"
#include "ovalis/anwendung.h"
#include "ovalis/dialog.h"
#include "ovalis/fehler.h"
#include "ovalis/fenster.h"
#include "ovalis/maus.h"
#include "ovalis/menue.h"
#include "ovalis/qt/dialog_qt.h"
#include "ovalis/qt/qt_intern.h"
#include "ovalis/ressourcen.h"
#include "ovalis/tasten.h"
#include "ovalis/testhilfe.h"

// The font library keeps a cache it never frees; that is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// One initialised library serves the whole suite, while each test starts with the dialog state set
// up anew and no error recorded.
class QtDialoge : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Qt picks its platform when the application object is created, so the variable has to be set
    // before the library starts.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ASSERT_EQ(Win_Ovalis_Init(), 1);
  }
  void SetUp() override {
    sysDialoge_Initialise();
    sysFehler_Zuruecksetzen();
  }
};

// Runs `schritt` as soon as the dialog being opened is shown.
void Danach(std::function<void()> schritt) { QTimer::singleShot(0, schritt); }

// A missing control ends only this function, not the step that called it, because ASSERT_NE merely
// returns.
void Klicken(long control) {
  QWidget* w = sysDialog_Steuerelement(control);
  ASSERT_NE(w, nullptr) << control;
  // Near the left edge: check boxes and radio buttons take clicks only on their indicator and text.
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, w->height() / 2));
}

QString Text_Von(long control) {
  auto* l = qobject_cast<QLabel*>(sysDialog_Steuerelement(control));
  return l != nullptr ? l->text() : QString();
}

TEST_F(QtDialoge, Dialog8AnswersTheButtonClicked) {
  static QString frage;
  Dialogptr[0] = "Altes Spiel aufgeben?";
  // Dialog does not return until the dialog is closed, so the step is queued first and runs in the
  // dialog's own event loop.
  Danach([] {
    frage = Text_Von(53);
    Klicken(10102);
  });
  EXPECT_EQ(Dialog(8, Hndl_Ja_nein_Dial, -1), 10102);
  EXPECT_EQ(frage, "Altes Spiel aufgeben?");
  Danach([] { Klicken(10101); });
  EXPECT_EQ(Dialog(8, Hndl_Ja_nein_Dial, -1), 10101);
  EXPECT_EQ(recursDlg, 0);
}

TEST_F(QtDialoge, EscapeAndTheCloseBoxReachTheHandlerInsteadOfClosing) {
  static std::vector<short> befehle;
  static std::vector<bool> offen;
  befehle.clear();
  offen.clear();
  // Art 2 reports a command with its number in wert. Only 10101 calls Dialog_Exit, so the two
  // other commands leave the dialog open.
  auto handler = [](short art, short wert) -> int {
    if (art == 2) {
      befehle.push_back(wert);
      if (wert == 10101) Dialog_Exit();
    }
    return 1;
  };
  Danach([] {
    QDialog* d = sysDialog_Fenster();
    QTest::keyClick(d, Qt::Key_Escape);
    offen.push_back(d->isVisible());
    d->close();
    offen.push_back(d->isVisible());
    Klicken(10101);
  });
  EXPECT_EQ(Dialog(9, handler, -1), 10101);
  EXPECT_EQ(befehle, (std::vector<short>{DIALOG_ABBRECHEN, DIALOG_ABBRECHEN, 10101}));
  EXPECT_EQ(offen, (std::vector<bool>{true, true}));
}

TEST_F(QtDialoge, ReturnPressesTheDefaultButton) {
  Dialogptr[0] = "?";
  Danach([] { QTest::keyClick(sysDialog_Fenster(), Qt::Key_Return); });
  EXPECT_EQ(Dialog(8, Hndl_Ja_nein_Dial, -1), 10102);
}

// Filled by Aussen and read after the dialogs have ended; by then the window pointers are only
// compared, not followed.
QDialog* aussen_fenster = nullptr;
QWidget* innen_eltern = nullptr;
QString aussen_text;

// Handler of the outer dialog: a click on 10101 opens a second dialog from inside the handler,
// waits for its answer, then changes the outer text and exits. The order matters, as the text set
// after the inner dialog shows that control 53 again means the outer one.
int Aussen(short art, short wert) {
  if (art == 2 && wert == 10101) {
    aussen_fenster = sysDialog_Fenster();
    Dialogptr[0] = "innen";
    Danach([] {
      innen_eltern = sysDialog_Fenster()->parentWidget();
      Klicken(10101);
    });
    Dialog(9, Hndl_Frage_ok_Dial, DIALOG_UEBER_DIALOG);
    // The text passes through the escape conversion, so @s arrives as ß.
    Dialog_Put_Text(0, 53, "wieder au@sen");
    aussen_text = Text_Von(53);
    Dialog_Exit();
  }
  return 1;
}

TEST_F(QtDialoge, ADialogOverADialogBelongsToItAndReturnsToIt) {
  Danach([] { Klicken(10101); });
  EXPECT_EQ(Dialog(8, Aussen, -1), 10101);
  EXPECT_NE(aussen_fenster, nullptr);
  EXPECT_EQ(innen_eltern, aussen_fenster);
  EXPECT_EQ(aussen_text, QString::fromUtf8("wieder au\u00dfen"));
}

int tiefe = 0;
int innerstes = 0;
// Each dialog queues a click on its own button when it opens (art 1), and that click (art 2) opens
// the next from inside the handler. When Dialog returns -1, the calls unwind, and every level
// leaves through its own Dialog_Exit.
int Verschachteln(short art, short wert) {
  if (art == 1) Danach([] { Klicken(10101); });
  if (art == 2 && wert == 10101) {
    ++tiefe;
    // Only the deepest level sees -1; the levels above get 10101 from the dialog they opened.
    if (Dialog(9, Verschachteln, DIALOG_UEBER_DIALOG) == -1) innerstes = tiefe;
    Dialog_Exit();
  }
  return 1;
}

TEST_F(QtDialoge, The43rdNestedDialogReturnsMinusOne) {
  EXPECT_EQ(Dialog(9, Verschachteln, -1), 10101);
  // 42 dialogs opened and were clicked; the attempt for the 43rd failed with error 17.
  EXPECT_EQ(tiefe, 42);
  EXPECT_EQ(innerstes, 42);
  EXPECT_EQ(sysFehler_Letzter(), 17);
  EXPECT_EQ(recursDlg, 0);
}

TEST_F(QtDialoge, ControlStatesReachTheWidgetsAndInputReachesTheRecords) {
  static bool schneider_grau = false, hand_gewaehlt = false;
  static long stufe = 0;
  auto handler = [](short art, short wert) -> int {
    if (art == 1) Dialog_Set_State(0, 68, OB_GEWAEHLT);
    if (art == 2 && wert == 66) {  // Null greys the announced levels, as the hand-game dialog does
      // The selection goes to 67 before 68 is greyed; otherwise the group would keep a choice that
      // can no longer be made.
      if (Dialog_isChecked(0, 68)) Dialog_Set_State(0, 67, OB_GEWAEHLT);
      Dialog_Set_State(0, 68, OB_GESPERRT);
      Dialog_Set_State(0, 69, OB_GESPERRT);
    }
    if (art == 2 && wert == 10102) {
      stufe = Dialog_Get_Radiobutton(0, 67, 70);
      Dialog_Exit();
    }
    return 1;
  };
  Danach([] {
    Klicken(66);
    schneider_grau = !sysDialog_Steuerelement(68)->isEnabled();
    hand_gewaehlt = qobject_cast<QAbstractButton*>(sysDialog_Steuerelement(67))->isChecked() &&
                    !qobject_cast<QAbstractButton*>(sysDialog_Steuerelement(68))->isChecked();
    Klicken(10102);
  });
  EXPECT_EQ(Dialog(6, handler, -1), 10102);
  EXPECT_TRUE(schneider_grau);
  EXPECT_TRUE(hand_gewaehlt);
  EXPECT_EQ(stufe, 67);
}

TEST_F(QtDialoge, TypedTextsAndComboChoicesAreRead) {
  static char wert[200], abstand[200], tabelle[200];
  static int haken = -1, eintraege = 0;
  auto training = [](short art, short w) -> int {
    if (art == 1) {
      Dialog_Put_Text(0, 41, "+12");
      Dialog_Put_Text(0, 42, "-2");
    }
    if (art == 2 && w == 10102) {
      Dialog_Get_Text(0, 41, wert);
      Dialog_Get_Text(0, 42, abstand);
      haken = Dialog_isChecked(0, 21);
      Dialog_Exit();
    }
    return 1;
  };
  Danach([] {
    auto* feld = qobject_cast<QLineEdit*>(sysDialog_Steuerelement(41));
    // Selecting first makes the typed 30 replace the +12 instead of joining it.
    feld->selectAll();
    QTest::keyClicks(feld, "30");
    Klicken(21);
    Klicken(10102);
  });
  EXPECT_EQ(Dialog(16, training, -1), 10102);
  EXPECT_STREQ(wert, "30");
  EXPECT_STREQ(abstand, "-2");
  EXPECT_EQ(haken, 1);

  auto aktiv = [](short art, short w) -> int {
    if (art == 1) Popup_Init(0, 81, 0, 30101, "BB Gegner kein");
    if (art == 2 && w == 10110) {
      Dialog_Get_Text(0, 81, tabelle);
      Dialog_Exit();
    }
    return 1;
  };
  Danach([] {
    auto* c = qobject_cast<QComboBox*>(sysDialog_Steuerelement(81));
    eintraege = c->count();
    EXPECT_EQ(c->currentIndex(), 2);
    c->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for choices by the user, so the
    // signal is sent by hand.
    emit c->activated(1);
    Klicken(10110);
  });
  EXPECT_EQ(Dialog(14, aktiv, -1), 10110);
  EXPECT_EQ(eintraege, 4);
  // rfind from position 0 tests only the beginning; what follows in the entry is left open.
  EXPECT_EQ(std::string(tabelle).rfind("BB Gegner ff unbekannt", 0), 0u);
}

// Every template opens with each control where it puts it; each dialog is
// written as PNG beside the test (dialog_<number>.png) for a look.
TEST_F(QtDialoge, ScreenshotsShowTheControlsWhereTheTemplatesPutThem) {
  static QImage bild;
  static std::vector<std::string> falsch;
  static const DIALOG_VORLAGE* vorlage;
  for (const DIALOG_VORLAGE& v : Ressourcen().Dialoge) {
    vorlage = &v;
    Danach([] {
      QDialog* d = sysDialog_Fenster();
      for (const DIALOG_ELEMENT& e : vorlage->Elemente) {
        if (e.Id == 65531 || e.Id == 65532) continue;  // labels share their identifier
        QWidget* w = sysDialog_Steuerelement(e.Id);
        // A missing, misplaced or hidden control is recorded as dialog/control, and the loop goes
        // on through the remaining ones.
        if (w == nullptr || w->geometry() != QRect(e.X, e.Y, e.B, e.H) || !w->isVisible())
          falsch.push_back(std::to_string(vorlage->Nummer) + "/" + std::to_string(e.Id));
      }
      bild = d->grab().toImage();
      bild.save(QString(WELO_BILD_VERZEICHNIS "/dialog_%1.png").arg(vorlage->Nummer));
      // There is no handler here, so the step itself has to end the dialog.
      Dialog_Exit();
    });
    Dialog(v.Nummer, nullptr, -1);
    ASSERT_FALSE(bild.isNull()) << v.Nummer;
    EXPECT_EQ(bild.size(), QSize(v.B, v.H)) << v.Nummer;
    // The whole-dialog panel 10001 shows background colour 14.
    EXPECT_EQ(QColor(bild.pixel(3, 3)), sysFarbe(14, 0)) << v.Nummer;
  }
  // The message is evaluated only on failure, so front is not called on an empty list.
  EXPECT_TRUE(falsch.empty()) << falsch.front();
}

TEST_F(QtDialoge, TheAlertBoxAnswersItsButtonsAndShowsTheArrow) {
  static bool pfeil = false;
  // Puts up the wait cursor, which the alert box has to replace by the arrow while open and bring
  // back afterwards.
  Mouse_Bee();
  Danach([] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    pfeil = QApplication::overrideCursor()->shape() == Qt::ArrowCursor;
    QTest::mouseClick(box->buttons().back(), Qt::LeftButton);
  });
  EXPECT_EQ(Alertbox(2, "Aktuelles Spiel l@oschen?", 1), 2);
  EXPECT_TRUE(pfeil);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  Mouse_Arrow();
  // Return presses the default button, here number 1.
  Danach([] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
  EXPECT_EQ(Alertbox(2, "Frage", 1), 1);
}

// Waits for the next modal window of kind T and hands it to `schritt`.
template <class T>
void Bei_Modal(std::function<void(T*)> schritt) {
  // Polls every 5 ms, since the window may not exist yet. Filtering by type lets a wait pass over
  // another modal window, such as the file selector in front of its question.
  auto* uhr = new QTimer();
  QObject::connect(uhr, &QTimer::timeout, [uhr, schritt] {
    if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
      // Stopped before the step runs, so that an event loop inside the step cannot start it twice.
      // deleteLater is needed because the timer is still sending its signal.
      uhr->stop();
      uhr->deleteLater();
      schritt(w);
    }
  });
  uhr->start(5);
}

TEST_F(QtDialoge, TheFileSelectorAppendsTheExtensionAndAsksBeforeReplacing) {
  char muster[] = "/tmp/welo_auswahl_XXXXXX";
  ASSERT_NE(mkdtemp(muster), nullptr);
  const std::string verzeichnis = std::string(muster) + "/";
  SYSPATH p;
  std::strcpy(p.Verzeichnis, verzeichnis.c_str());
  static QString titel, filter, start;
  Bei_Modal<QFileDialog>([](QFileDialog* d) {
    titel = d->windowTitle();
    filter = d->nameFilters().join("|");
    start = d->directory().absolutePath();
    // Finds the input field by the object name it has in Qt's own dialog, so this does not work
    // with a native one.
    auto* name = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, "Liste1");
    QTest::keyClick(name, Qt::Key_Return);
  });
  EXPECT_EQ(File_Selector(&p, "*.WLS", "Spielliste speichern", 1, -1), 1);
  EXPECT_STREQ(p.Dateiname, "Liste1.wls");
  EXPECT_STREQ(p.Verzeichnis, verzeichnis.c_str());
  EXPECT_EQ(titel, "Spielliste speichern");
  EXPECT_EQ(filter, "Spielelisten (*.wls)|alle Dateien (*.*)");
  // absolutePath has no trailing slash, so one is added for the comparison.
  EXPECT_EQ(start.toStdString() + "/", verzeichnis);

  // The file now exists: "Nein" to the question shows the selector again, where the user cancels.
  std::FILE* f = std::fopen((verzeichnis + "Liste1.wls").c_str(), "w");
  std::fclose(f);
  // A marker: cancelling must leave the file name as it was.
  std::strcpy(p.Dateiname, "vorher.wls");
  static QString frage;
  // Three windows follow one another, and each step sets up the wait for the next: selector,
  // question, selector again. The waits are nested because a second wait for a file selector
  // started at once would already find the first.
  Bei_Modal<QFileDialog>([](QFileDialog* d) {
    auto* name = d->findChild<QLineEdit*>("fileNameEdit");
    QTest::keyClicks(name, "Liste1");
    QTest::keyClick(name, Qt::Key_Return);
    Bei_Modal<QMessageBox>([](QMessageBox* box) {
      frage = box->text();
      QTest::mouseClick(box->buttons().back(), Qt::LeftButton);
      Bei_Modal<QFileDialog>([](QFileDialog* nochmal) { nochmal->reject(); });
    });
  });
  EXPECT_EQ(File_Selector(&p, "*.WLS", "Spielliste speichern", 1, -1), 0);
  EXPECT_STREQ(p.Dateiname, "vorher.wls");
  EXPECT_TRUE(frage.contains("Liste1.wls")) << frage.toStdString();
  std::filesystem::remove_all(muster);
}

// The toolkit's own words in the file selector are German, like the program's.
TEST_F(QtDialoge, TheFileSelectorSpeaksGerman) {
  SYSPATH p;
  static QString suchen, abbrechen;
  Bei_Modal<QFileDialog>([](QFileDialog* d) {
    suchen = d->labelText(QFileDialog::LookIn);
    abbrechen = d->labelText(QFileDialog::Reject);
    d->reject();
  });
  EXPECT_EQ(File_Selector(&p, "*.WLS", "Spielliste laden", 0, -1), 0);
  EXPECT_EQ(suchen.toStdString(), "Suchen in:");
  EXPECT_EQ(abbrechen.toStdString(), "Abbrechen");
}

// Collects the item numbers from menu messages; msg[0] is the kind of message and msg[5] the item.
std::vector<short> menu_befehle;
void Nachricht(short* const msg) {
  if (msg[0] == MSG_MENU) menu_befehle.push_back(msg[5]);
}

TEST_F(QtDialoge, TheMainWindowGetsItsMenuBarAndAcceleratorsFollowIt) {
  RECTANGLE grenzen{100, 100, 640, 400};
  const short f = Hauptfenster_Init(FS_TITEL | FS_SCHLIESSEN, 2, &grenzen, Nachricht, nullptr, nullptr);
  ASSERT_GE(f, 0);
  QMenuBar* leiste = sysMenue_Leiste(f);
  ASSERT_NE(leiste, nullptr);
  ASSERT_EQ(leiste->actions().size(), 3);  // the fourth, "&Hilfe", sits in the right corner
  EXPECT_EQ(leiste->actions()[0]->text(), "&Spiel");
  // The corner holds a menu bar of its own, so its entries do not count among those of the main
  // bar.
  auto* ecke = qobject_cast<QMenuBar*>(leiste->cornerWidget(Qt::TopRightCorner));
  ASSERT_NE(ecke, nullptr);
  EXPECT_EQ(ecke->actions()[0]->text(), "&Hilfe");
  // The window keeps its drawing area below the bar.
  EXPECT_GT(leiste->height(), 0);
  EXPECT_EQ(WindowInfo[f].Menu_Hoehe, leiste->height());
  EXPECT_EQ(leiste->width(), WindowInfo[f].Widget->width());
  // H is the height of the drawing area alone; the widget is taller by the bar.
  EXPECT_EQ(WindowInfo[f].Widget->height(), WindowInfo[f].H + leiste->height());
  QMenu* spiel = leiste->actions()[0]->menu();
  // Items are reached by position: 1 is number 103 and 5 is number 105.
  QAction* fortsetzen = spiel->actions()[1];
  QAction* speichern = spiel->actions()[5];
  EXPECT_EQ(fortsetzen->text(), "F&ortsetzen \t Strg+W");
  EXPECT_FALSE(fortsetzen->isEnabled());

  Menu_Enable(f, 103, MENU_EIN);
  Menu_Set_Text(f, 103, "Weiter");
  EXPECT_TRUE(fortsetzen->isEnabled());
  EXPECT_EQ(fortsetzen->text(), "Weiter");
  Menu_Check(MENU_KOPFFENSTER, 301, MENU_EIN);
  EXPECT_FALSE(spiel->actions()[4]->isChecked());
  EXPECT_EQ(sysFehler_Letzter(), 6);

  // A chosen item is a menu command of the window; Strg+S only while 105 is enabled.
  menu_befehle.clear();
  spiel->actions()[0]->trigger();
  // 'S' - 'A' + 1 is 19, the control character for Strg+S. Item 105 is still disabled, so only the
  // triggered 101 arrives.
  Ovalis_Sende_Zeichen(f, 'S' - 'A' + 1, TASTE_CTRL);
  Ovalis_Abarbeiten();
  EXPECT_EQ(menu_befehle, (std::vector<short>{101}));
  EXPECT_FALSE(speichern->isEnabled());
  Menu_Enable(f, 105, MENU_EIN);
  Ovalis_Sende_Zeichen(f, 'S' - 'A' + 1, TASTE_CTRL);
  Ovalis_Abarbeiten();
  EXPECT_EQ(menu_befehle, (std::vector<short>{101, 105}));
  // Deleting the window takes its menu with it.
  Fenster_Delete(f);
  EXPECT_EQ(Menue_Vorhanden(f), 0);
}

}  // namespace
