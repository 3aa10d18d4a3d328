/*
 * Checks windows, keys, mouse and status bar of the layer on real Qt widgets. Input comes either
 * from the Ovalis_Sende functions or as genuine Qt events sent to a widget. Ovalis_Abarbeiten then
 * has the waiting events delivered, and the tests read the resulting messages by type with
 * Nachrichten. Checking before that call would find nothing, except where the mouse is polled. In
 * a message, element 3 is the window and the elements from 4 on hold coordinates, codes or
 * indices. The last tests attach FENSTER objects to the windows and check which object a message
 * reaches.
 */
#include "ovalis/assertion.h"
#include "ovalis/maus.h"
#include "ovalis/qt/qt_intern.h"
#include "ovalis/zeichnen.h"
#include "ovalis/tasten.h"
#include "tests/ovalis_qt/schicht.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

#include <string>

namespace {

using Fenster_ = Schicht;

TEST_F(Fenster_, TheFortyThirdWindowIsRefused) {
  short letztes = -1;
  for (int i = 0; i < FENSTER_ANZAHL; ++i) {
    RECTANGLE g = {10, 10, 40, 30};
    letztes = Fenster_Init(FS_TITEL, &g, Aufzeichnen, nullptr, nullptr);
    // Handles are given out in rising order from 0, so a fresh table yields exactly the loop
    // counter.
    ASSERT_EQ(letztes, i);
  }
  short b = 0;
  // The width of the last window is kept for comparison: a refused Fenster_Init must not have
  // written into an existing entry.
  Fenster_Get(letztes, nullptr, nullptr, &b, nullptr);
  RECTANGLE g = {10, 10, 40, 30};
  EXPECT_EQ(Fenster_Init(FS_TITEL, &g, Aufzeichnen, nullptr, nullptr), -1);
  EXPECT_EQ(sysFehler_Letzter(), 3);
  short b_danach = 0;
  EXPECT_EQ(Fenster_Get(letztes, nullptr, nullptr, &b_danach, nullptr), 1);
  EXPECT_EQ(b_danach, b);
  Fenster_Delete(7);
  // Entry 7 is the only free one, so the new window has to receive it.
  EXPECT_EQ(Fenster_Init(FS_TITEL, &g, Aufzeichnen, nullptr, nullptr), 7);
}

TEST_F(Fenster_, LimitsAreCutToTheScreenAndWrittenBack) {
  // The record serves as limits, not as a position: X and Y are the smaller bounds, Breite and
  // Hoehe the larger ones. Only the larger ones exceed the screen, so only they are changed, and
  // the new window takes its size from them.
  RECTANGLE g = {100, 80, 5000, 5000};
  const short w = Fenster_Init(FS_TITEL | FS_INFO | FS_STATUS, &g, Aufzeichnen, nullptr, nullptr);
  EXPECT_EQ(g.Breite, Screen_B());
  // The limit applies to the drawing area alone, so the heights of both bars are taken off the
  // screen height.
  EXPECT_EQ(g.Hoehe, Screen_H() - Fenster_Info_Hoehe() - Fenster_Status_Hoehe());
  EXPECT_EQ(g.X, 100);
  EXPECT_EQ(g.Y, 80);
  short b = 0, h = 0;
  Fenster_Get(w, nullptr, nullptr, &b, &h);
  EXPECT_EQ(b, g.Breite);
  EXPECT_EQ(h, g.Hoehe);
}

TEST_F(Fenster_, ContradictingLimitsAreReportedButTheWindowIsMade) {
  RECTANGLE g = {300, 300, 100, 100};
  const short w = Fenster_Init(FS_TITEL, &g, Aufzeichnen, nullptr, nullptr);
  EXPECT_GE(w, 0);
  // The lower bound of 300 lies above the upper bound of 100 and is brought down to it. The last
  // error stays at 0.
  EXPECT_EQ(g.X, 100);
  EXPECT_EQ(sysFehler_Letzter(), 0);
}

TEST_F(Fenster_, PlacementBeyondTheRightEdgeStopsTwentyPixelsBeforeIt) {
  const short w = Fenster();
  const short x = static_cast<short>(Screen_B() + 50), y = 30;
  Fenster_Set(w, &x, &y, nullptr, nullptr);
  short gx = 0, gy = 0;
  Fenster_Get(w, &gx, &gy, nullptr, nullptr);
  // 50 pixels beyond the edge become 20 pixels before it, so a strip of the window remains
  // visible.
  EXPECT_EQ(gx, Screen_B() - 20);
  EXPECT_EQ(gy, 30);
  EXPECT_EQ(WindowInfo[w].Widget->geometry().x(), Screen_B() - 20);
  // Fenster_Set and Fenster_Get mean the top of the drawing area. The widget also contains the
  // info bar above it and therefore starts higher by that height.
  EXPECT_EQ(WindowInfo[w].Widget->geometry().y(), 30 - Fenster_Info_Hoehe());
}

TEST_F(Fenster_, InvalidHandlesAreRefused) {
  // -1 and 42 lie outside the table, whereas 5 is a regular entry without a window. All three must
  // give the same error.
  for (short h : {static_cast<short>(-1), static_cast<short>(42), static_cast<short>(5)}) {
    sysFehler_Zuruecksetzen();
    EXPECT_EQ(Fenster_isOpen(h), 0);
    EXPECT_EQ(sysFehler_Letzter(), 12);
    short x = 99;
    EXPECT_EQ(Fenster_Get(h, &x, nullptr, nullptr, nullptr), 0);
    // A refused query leaves the caller's variable as it was.
    EXPECT_EQ(x, 99);
  }
}

TEST_F(Fenster_, OpenCloseAndDelete) {
  const short w = Fenster();
  EXPECT_EQ(Fenster_isOpen(w), 1);
  Fenster_Zu(w);
  EXPECT_EQ(Fenster_isOpen(w), 0);
  // Closing only hides the widget and the handle stays valid. Only Fenster_Delete gives the entry
  // back.
  EXPECT_FALSE(WindowInfo[w].Widget->isVisible());
  Fenster_Delete(w);
  // Makes sure that the error read below comes from the query after the deletion.
  sysFehler_Zuruecksetzen();
  EXPECT_EQ(Fenster_isOpen(w), 0);
  EXPECT_EQ(sysFehler_Letzter(), 12);
}

TEST_F(Fenster_, CloseRequestIsDeliveredAndTheWindowStays) {
  const short w = Fenster();
  // The close request becomes a message and nothing more. The window stays open until the program
  // itself closes it.
  WindowInfo[w].Widget->close();
  Ovalis_Abarbeiten();
  EXPECT_EQ(Nachrichten(MSG_SCHLIESSEN).size(), 1u);
  EXPECT_EQ(Fenster_isOpen(w), 1);
  EXPECT_TRUE(WindowInfo[w].Widget->isVisible());
}

TEST_F(Fenster_, LongNameIsCutAndTheSameNameDoesNotRetitle) {
  const short w = Fenster(FS_TITEL);
  const std::string lang(120, 'x');
  Fenster_Set_Name(w, lang.c_str(), nullptr);
  EXPECT_EQ(WindowInfo[w].Widget->windowTitle().size(), 99);
  // Changes the title without the layer's knowledge. Setting the same name again is recognised and
  // skipped, which is visible because "anders" remains.
  WindowInfo[w].Widget->setWindowTitle("anders");
  Fenster_Set_Name(w, lang.c_str(), nullptr);
  EXPECT_EQ(WindowInfo[w].Widget->windowTitle(), QString("anders"));
  Fenster_Set_Name(w, "Gr@un", nullptr);
  EXPECT_EQ(WindowInfo[w].Widget->windowTitle(), QString::fromUtf8("Grün"));
}

// ---- keys through real toolkit events ----

void Druecken(short w, int taste, Qt::KeyboardModifiers umschalter, const QString& text) {
  // The event can live on the stack, since sendEvent delivers it before returning and does not
  // take ownership.
  QKeyEvent e(QEvent::KeyPress, taste, umschalter, text);
  QApplication::sendEvent(WindowInfo[w].Widget, &e);
}
void Loslassen(short w, int taste) {
  QKeyEvent e(QEvent::KeyRelease, taste, Qt::NoModifier);
  QApplication::sendEvent(WindowInfo[w].Widget, &e);
}

// One key press: shift and ctrl tell whether that key goes down beforehand, umschalter and text
// are what Qt reports with the key, and erwartet is the code in the message.
struct TASTEN_FALL {
  const char* name;
  int shift, ctrl;
  int taste;
  Qt::KeyboardModifiers umschalter;
  const char* text;
  short erwartet;  // 0: no message
};

// Found by GoogleTest through the type. Without it a failing case would be shown as raw bytes
// instead of its name.
void PrintTo(const TASTEN_FALL& f, std::ostream* os) { *os << f.name; }


class Tasten : public Schicht, public testing::WithParamInterface<TASTEN_FALL> {};

TEST_P(Tasten, TranslateAsTheKeyTableSays) {
  const TASTEN_FALL& f = GetParam();
  const short w = Fenster();
  // The modifier goes down as a key of its own before the tested key and is released after it, as
  // on a keyboard. Neither may add a message, since at most one is expected.
  if (f.shift) Druecken(w, Qt::Key_Shift, Qt::ShiftModifier, "");
  if (f.ctrl) Druecken(w, Qt::Key_Control, Qt::ControlModifier, "");
  Druecken(w, f.taste, f.umschalter, QString::fromUtf8(f.text));
  if (f.ctrl) Loslassen(w, Qt::Key_Control);
  if (f.shift) Loslassen(w, Qt::Key_Shift);
  Ovalis_Abarbeiten();
  const auto tasten = Nachrichten(MSG_TASTE);
  // Keys without a code, such as F11 or a modifier alone, must be dropped silently.
  if (f.erwartet == 0) {
    EXPECT_TRUE(tasten.empty());
    return;
  }
  ASSERT_EQ(tasten.size(), 1u);
  EXPECT_EQ(static_cast<unsigned short>(tasten[0][5]), static_cast<unsigned short>(f.erwartet));
  EXPECT_EQ(tasten[0][3], w);
}

// The upper byte is 0x40 plus 1 for Shift, 2 for Ctrl and 4 for Alt, the lower byte is the
// character or key. Shift with A gives 0x41 and 0x41, so 0x4141. Ctrl with N gives 0x42 and 0x0E,
// as N is the 14th letter. F1 is 0xD4, F4 three higher, and with Alt that makes 0x44D7.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Tasten,
    testing::Values(TASTEN_FALL{"a_umlaut", 0, 0, Qt::Key_Adiaeresis, Qt::NoModifier, "ä", 0x4080},
                    TASTEN_FALL{"shift_a", 1, 0, Qt::Key_A, Qt::ShiftModifier, "A", 0x4141},
                    TASTEN_FALL{"ctrl_hoch", 0, 1, Qt::Key_Up, Qt::ControlModifier, "", 0x42C8},
                    TASTEN_FALL{"ctrl_n", 0, 1, Qt::Key_N, Qt::ControlModifier, "", 0x420E},
                    TASTEN_FALL{"f1", 0, 0, Qt::Key_F1, Qt::NoModifier, "", 0x40D4},
                    TASTEN_FALL{"f10", 0, 0, Qt::Key_F10, Qt::NoModifier, "", 0x40DD},
                    TASTEN_FALL{"alt_f4", 0, 0, Qt::Key_F4, Qt::AltModifier, "", 0x44D7},
                    TASTEN_FALL{"entf", 0, 0, Qt::Key_Delete, Qt::NoModifier, "", 0x40D3},
                    TASTEN_FALL{"eingabe", 0, 0, Qt::Key_Return, Qt::NoModifier, "\r", 0x400D},
                    TASTEN_FALL{"escape", 0, 0, Qt::Key_Escape, Qt::NoModifier, "", 0x401B},
                    TASTEN_FALL{"tab", 0, 0, Qt::Key_Tab, Qt::NoModifier, "\t", 0x4009},
                    TASTEN_FALL{"shift_tab", 1, 0, Qt::Key_Backtab, Qt::ShiftModifier, "", 0x4109},
                    TASTEN_FALL{"backspace", 0, 0, Qt::Key_Backspace, Qt::NoModifier, "\b", 0x4008},
                    TASTEN_FALL{"scharfes_s", 0, 0, Qt::Key_ssharp, Qt::NoModifier, "ß", 0x4086},
                    TASTEN_FALL{"tot_zirkumflex", 0, 0, Qt::Key_Dead_Circumflex, Qt::NoModifier, "", 0x40E8},
                    TASTEN_FALL{"tot_tilde", 0, 0, Qt::Key_Dead_Tilde, Qt::NoModifier, "", 0},
                    TASTEN_FALL{"f11", 0, 0, Qt::Key_F11, Qt::NoModifier, "", 0},
                    TASTEN_FALL{"euro", 0, 0, Qt::Key_unknown, Qt::NoModifier, "€", 0},
                    TASTEN_FALL{"nur_shift", 1, 0, Qt::Key_Shift, Qt::ShiftModifier, "", 0}),
    [](const testing::TestParamInfo<TASTEN_FALL>& i) { return std::string(i.param.name); });

TEST_F(Fenster_, ShiftStateEndsWithItsRelease) {
  const short w = Fenster();
  Ovalis_Sende_Zeichen(w, 'b', TASTE_SHIFT);
  Ovalis_Sende_Zeichen(w, 'b', 0);
  Ovalis_Abarbeiten();
  const auto t = Nachrichten(MSG_TASTE);
  ASSERT_EQ(t.size(), 2u);
  // The same letter twice, and only the modifier bit in the upper byte differs. The character
  // itself is not turned into a capital.
  EXPECT_EQ(t[0][5], 0x4162);
  EXPECT_EQ(t[1][5], 0x4062);
}

// ---- accelerators ----

int befehl_erlaubt = 1;
// Asked before a command is sent. The answer comes from a variable so that the test can change it
// between two key presses.
int Pruefung(short, long) { return befehl_erlaubt; }

TEST_F(Fenster_, AcceleratorBecomesAMenuCommandOnlyWhileEnabled) {
  const short w = Fenster();
  // Key code and command number in pairs, ended by an entry of zeros. The codes are Ctrl with N
  // and F1 as in the key table above.
  static const BESCHLEUNIGER tabelle[] = {{static_cast<short>(0x420E), 101}, {static_cast<short>(0x40D4), 401}, {0, 0}};
  Fenster_Set_Beschleuniger(w, tabelle);
  Fenster_Set_Befehl_Pruefung(Pruefung);
  befehl_erlaubt = 1;
  Ovalis_Sende_Zeichen(w, 0x0E, TASTE_CTRL);
  Ovalis_Sende_Taste(w, TASTE_F1, 0);
  Ovalis_Abarbeiten();
  auto menu = Nachrichten(MSG_MENU);
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_EQ(menu[0][5], 101);
  EXPECT_EQ(menu[1][5], 401);
  EXPECT_TRUE(Nachrichten(MSG_TASTE).empty());

  // Drops the two commands recorded so far, so that the checks below see only the second half.
  Protokoll().clear();
  befehl_erlaubt = 0;
  Ovalis_Sende_Zeichen(w, 0x0E, TASTE_CTRL);
  Ovalis_Abarbeiten();
  EXPECT_TRUE(Nachrichten(MSG_MENU).empty());
  // A key whose command is disabled is used up all the same: it does not come through as an
  // ordinary key message.
  EXPECT_TRUE(Nachrichten(MSG_TASTE).empty());
  // The check is global and would otherwise stay in force for the following tests.
  Fenster_Set_Befehl_Pruefung(nullptr);
}

// ---- mouse ----

TEST_F(Fenster_, PressInTheDrawingAreaGivesItsCoordinates) {
  const short w = Fenster();
  Ovalis_Sende_Maus_Druck(w, 30, 0, 1);
  Ovalis_Sende_Maus_Doppel(w, 30, 0, 1);
  Ovalis_Abarbeiten();
  const auto m = Nachrichten(MSG_MAUS);
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0][4], 30);
  EXPECT_EQ(m[0][5], 0);
  EXPECT_EQ(m[0][6], 1);
  // The last element tells a double click, 2, from a single press, 1.
  EXPECT_EQ(m[1][6], 2);
  EXPECT_EQ(Mouse_Button(), 1);
}

TEST_F(Fenster_, RealPressBelowTheInfoBarIsShiftedAndAPressInItSendsNothing) {
  const short w = Fenster();
  // The press counts only in an active window, because the click that activates a window is
  // swallowed. Ruhe gives the activation time to arrive.
  WindowInfo[w].Widget->activateWindow();
  Ruhe();
  OVALIS_WIDGET* widget = WindowInfo[w].Widget;
  const int info = Fenster_Info_Hoehe();
  // The first point lies 12 pixels below the info bar and must arrive as y = 12. The second lies
  // inside the bar and must not arrive.
  for (int y : {info + 12, info - 2}) {
    const QPointF p(20, y);
    QMouseEvent e(QEvent::MouseButtonPress, p, widget->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
    QMouseEvent l(QEvent::MouseButtonRelease, p, widget->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &l);
  }
  Ovalis_Abarbeiten();
  const auto m = Nachrichten(MSG_MAUS);
  // Not every platform grants the activation, and then the number of messages says nothing about
  // the layer. The test is skipped before that number is checked.
  if (!widget->isActiveWindow()) GTEST_SKIP() << "the platform did not activate the window";
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0][5], 12);
}

// Only the left, right and middle buttons are mouse buttons of the layer.
TEST_F(Fenster_, SideButtonsSendNothing) {
  const short w = Fenster();
  WindowInfo[w].Widget->activateWindow();
  Ruhe();
  OVALIS_WIDGET* widget = WindowInfo[w].Widget;
  const QPointF p(20, Fenster_Info_Hoehe() + 12);
  // Three buttons are pressed and released at the same point, but only the right one belongs to
  // the layer, so exactly one message is expected.
  for (Qt::MouseButton knopf : {Qt::BackButton, Qt::ForwardButton, Qt::RightButton}) {
    QMouseEvent e(QEvent::MouseButtonPress, p, widget->mapToGlobal(p), knopf, knopf, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
    QMouseEvent l(QEvent::MouseButtonRelease, p, widget->mapToGlobal(p), knopf, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &l);
  }
  Ovalis_Abarbeiten();
  if (!widget->isActiveWindow()) GTEST_SKIP() << "the platform did not activate the window";
  const auto m = Nachrichten(MSG_MAUS);
  ASSERT_EQ(m.size(), 1u);  // the right button's press
  EXPECT_EQ(m[0][5], 12);
}

TEST_F(Fenster_, ActivatingClickIsSwallowed) {
  const short w = Fenster();
  // Set by hand to imitate a window that has just been activated by a click. The double click and
  // the first press are then both dropped, and only the press at (6, 6) gets through.
  WindowInfo[w].Aktivierungsklick = 1;
  Ovalis_Sende_Maus_Doppel(w, 5, 5, 1);
  Ovalis_Sende_Maus_Druck(w, 5, 5, 1);
  Ovalis_Sende_Maus_Druck(w, 6, 6, 1);
  Ovalis_Abarbeiten();
  const auto m = Nachrichten(MSG_MAUS);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0][4], 6);
}

char text_a[] = "A", text_b[] = "B", text_c[] = "C";
// Width, flags and text of each element, ended by an entry of width 0. The first button ends at x
// = 50, so a press at x = 60 falls on the second one, which is greyed.
STATUSELEM status[] = {{50, STATUS_KNOPF, text_a}, {40, STATUS_KNOPF | STATUS_GRAU, text_b}, {60, 0, text_c}, {0, 0, nullptr}};

TEST_F(Fenster_, StatusButtonReportsItsIndexAndRightEdge) {
  const short w = Fenster(FS_TITEL | FS_INFO | FS_STATUS, nullptr, status);
  short h = 0;
  Fenster_Get(w, nullptr, nullptr, nullptr, &h);
  // The status bar begins directly below the drawing area, so a y a little larger than its height
  // hits the buttons.
  const short y = static_cast<short>(h + 3);
  // A pixel near the button's upper edge, remembered while it is raised. It shows later whether
  // the button is drawn pushed or raised.
  const long raised = Ovalis_Pixel(w, 3, static_cast<short>(h + 1));
  Ovalis_Sende_Maus_Druck(w, 10, y, 1);
  Ovalis_Abarbeiten();
  EXPECT_TRUE(Nachrichten(MSG_MAUS).empty());
  EXPECT_NE(Ovalis_Pixel(w, 3, static_cast<short>(h + 1)), raised);  // drawn pushed
  // Released at another place but still inside the same button, so it counts. The message carries
  // index 0 and the right edge 50, not the mouse position.
  Ovalis_Sende_Maus_Los(w, 20, y, 0);
  Ovalis_Abarbeiten();
  const auto k = Nachrichten(MSG_STATUSKNOPF);
  ASSERT_EQ(k.size(), 1u);
  EXPECT_EQ(k[0][4], 0);
  EXPECT_EQ(k[0][5], 50);
  EXPECT_EQ(Ovalis_Pixel(w, 3, static_cast<short>(h + 1)), raised);
}

TEST_F(Fenster_, GreyedOrLeftStatusButtonSendsNothing) {
  const short w = Fenster(FS_TITEL | FS_INFO | FS_STATUS, nullptr, status);
  short h = 0;
  Fenster_Get(w, nullptr, nullptr, nullptr, &h);
  const short y = static_cast<short>(h + 3);
  const long raised = Ovalis_Pixel(w, 3, static_cast<short>(h + 1));
  Ovalis_Sende_Maus_Druck(w, 60, y, 1);  // greyed
  Ovalis_Sende_Maus_Los(w, 60, y, 0);
  Ovalis_Sende_Maus_Druck(w, 10, y, 1);
  // Leaves the button while the mouse is held down. The release outside then sends nothing, and
  // the button must be drawn raised again.
  Ovalis_Sende_Maus_Bewegt(w, 150, y, 1);
  Ovalis_Sende_Maus_Los(w, 150, y, 0);
  Ovalis_Sende_Maus_Doppel(w, 10, y, 1);
  Ovalis_Abarbeiten();
  EXPECT_TRUE(Nachrichten(MSG_STATUSKNOPF).empty());
  EXPECT_TRUE(Nachrichten(MSG_MAUS).empty());
  EXPECT_EQ(Ovalis_Pixel(w, 3, static_cast<short>(h + 1)), raised);
}

TEST_F(Fenster_, PolledMouseTakesTheQueuedMouseEventsOnly) {
  const short w = Fenster();
  short x = 0, y = 0;
  Fenster_Get(w, &x, &y, nullptr, nullptr);
  Ovalis_Sende_Maus_Druck(w, 5, 6, 1);
  Ovalis_Sende_Menu(w, 202);
  Ovalis_Sende_Maus_Bewegt(w, 15, 16, 1);
  Ovalis_Sende_Maus_Los(w, 25, 26, 0);
  // Polling works through the waiting mouse events up to the last one, so the state is that of the
  // release at (25, 26). The positions are screen coordinates, hence the window's origin is added.
  EXPECT_EQ(Mouse_Button(), 0);
  EXPECT_EQ(Mouse_X(), x + 25);
  EXPECT_EQ(Mouse_Y(), y + 26);
  Ovalis_Abarbeiten();
  // The polled events are used up and do not arrive a second time as messages. The menu command
  // queued between them stays in the queue and is delivered normally.
  EXPECT_TRUE(Nachrichten(MSG_MAUS).empty());
  EXPECT_EQ(Nachrichten(MSG_MENU).size(), 1u);
}

TEST_F(Fenster_, CursorFollowsItsMode) {
  Mouse_Bee();
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  Mouse_Arrow();
  // Qt keeps override cursors on a stack. A null pointer shows that Mouse_Arrow removed the
  // waiting cursor and did not put another one on top.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// ---- the window objects ----

struct PROBE : FENSTER {
  int empfangen = 0;
  // Counts menu commands only, so that messages a window receives for other reasons do not disturb
  // the number.
  void On_Message(short* const msg) override {
    if (msg[0] == MSG_MENU) ++empfangen;
  }
};

TEST_F(Fenster_, FreedSlotTakesItsObjectOutOfTheRegistry) {
  RECTANGLE g = {50, 50, 100, 100};
  PROBE a, b;
  a.Init(FS_TITEL, &g, nullptr);
  const short slot = a.Handle();
  a.Delete();
  b.Init(FS_TITEL, &g, nullptr);
  ASSERT_EQ(b.Handle(), slot);
  // The deleted object still carries its old handle, so both objects now name the same entry. Only
  // the registry decides which of them gets the message, and it must be the second.
  EXPECT_EQ(a.Handle(), slot);
  Ovalis_Sende_Menu(slot, 5);
  Ovalis_Abarbeiten();
  EXPECT_EQ(a.empfangen, 0);
  EXPECT_EQ(b.empfangen, 1);
}

TEST_F(Fenster_, MainWindowBecomesTheMenuWindowAndGetsItsMessages) {
  RECTANGLE g = {50, 50, 100, 100};
  PROBE haupt;
  // Besides making the window, this call enters it as the menu window, which the plain Init of the
  // other tests is not asked to do.
  haupt.Init_Hauptfenster(FS_TITEL, 1, &g, nullptr);
  ASSERT_GE(haupt.Handle(), 0);
  EXPECT_EQ(FENSTER::Menu_Window(), haupt.Handle());
  Ovalis_Sende_Menu(haupt.Handle(), 7);
  Ovalis_Abarbeiten();
  EXPECT_EQ(haupt.empfangen, 1);
}

TEST_F(Fenster_, ObjectWithoutWindowIsReported) {
  PROBE ohne;
  // Compared as a difference, because only the one assertion raised by Auf is of interest here.
  // The call returns afterwards and also leaves error 12, as for any invalid handle.
  const long vorher = Assertion_Anzahl();
  ohne.Auf();
  EXPECT_EQ(Assertion_Anzahl(), vorher + 1);
  EXPECT_EQ(sysFehler_Letzter(), 12);
}

}  // namespace
