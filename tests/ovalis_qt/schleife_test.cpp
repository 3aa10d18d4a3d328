/*
 * Drives the layer's event loop with injected clicks and menu choices and checks how many of them
 * are handled, when, and what stays queued. Each test runs on the started layer of the shared
 * fixture, whose handler records the messages sent to a window. Tests that need a handler of their
 * own count its runs in globals, because a handler receives only the message. Before injecting, a
 * test lets the start-up events run and clears the record, so that the counts cover its own
 * events.
 */
#include "ovalis/assertion.h"
#include "ovalis/qt/qt_intern.h"
#include "tests/ovalis_qt/schicht.h"
#include "ovalis/zeichnen.h"

#include <QApplication>
#include <QElapsedTimer>

namespace {

using Schleife = Schicht;

TEST_F(Schleife, DispatchEventsHandlesExactlyOneEvent) {
  const short w = Fenster();
  // The clicks differ in x (10, 11, 12), so an x of 10 in the record proves that the oldest one
  // was taken first.
  for (short i = 0; i < 3; ++i) Ovalis_Sende_Maus_Druck(w, static_cast<short>(10 + i), 5, 1);
  Dispatch_Events();
  ASSERT_EQ(Nachrichten(MSG_MAUS).size(), 1u);
  EXPECT_EQ(Nachrichten(MSG_MAUS)[0][4], 10);
  EXPECT_EQ(Ovalis_Wartende_Ereignisse(), 2);
}

TEST_F(Schleife, ZeroWaitReturnsAfterTheEventsQueuedBeforeIt) {
  const short w = Fenster();
  Ovalis_Sende_Maus_Druck(w, 1, 1, 1);
  Ovalis_Sende_Menu(w, 101);
  // Even a wait of 0 works through both queued events before it returns.
  Wait_Time(0, w);
  EXPECT_EQ(Nachrichten(MSG_MAUS).size(), 1u);
  ASSERT_EQ(Nachrichten(MSG_MENU).size(), 1u);
  EXPECT_EQ(Nachrichten(MSG_MENU)[0][5], 101);
}

// Handed to the handler through this global; it must be set before the click is dispatched.
short fenster_im_test = -1;
int wartezeiten_gerufen = 0;

void Wartet_Selbst(short* const msg) {
  Aufzeichnen(msg);
  if (msg[0] == MSG_MAUS) {
    ++wartezeiten_gerufen;
    Wait_Time(5000, fenster_im_test);
  }
}

// Real time: the nested wait of five seconds must neither run nor cut the outer one short.
TEST_F(Schleife, NestedWaitReturnsAtOnceAndLeavesTheOuterWait) {
  // The fixture turned fast waits on; the time measured below needs real ones.
  Ovalis_Schnelle_Waits(0);
  RECTANGLE g = {50, 50, 100, 100};
  fenster_im_test = Fenster_Init(FS_TITEL, &g, Wartet_Selbst, nullptr, nullptr);
  Fenster_Auf(fenster_im_test);
  Ruhe();
  Ovalis_Sende_Maus_Druck(fenster_im_test, 3, 3, 1);
  QElapsedTimer uhr;
  uhr.start();
  Wait_Time(200, fenster_im_test);
  const qint64 dauer = uhr.elapsed();
  EXPECT_EQ(wartezeiten_gerufen, 1);
  EXPECT_EQ(sysFehler_Letzter(), 15);
  // 10 ms of slack below the 200 ms asked for; the upper limit stays under the nested 5000 ms, so
  // a nested wait that ran would fail here.
  EXPECT_GE(dauer, 190);
  EXPECT_LT(dauer, 4000);
}

int handler_laeufe = 0;

// A click handler that runs the loop itself and so consumes the wait's tick.
void Nimmt_Den_Takt(short* const msg) {
  Aufzeichnen(msg);
  if (msg[0] != MSG_MAUS) return;
  ++handler_laeufe;
  // Only the first run takes the tick and queues a second click. That click must still be waiting
  // once the outer wait has ended: one run, one event left.
  if (handler_laeufe == 1) {
    Dispatch_Events();
    Ovalis_Sende_Maus_Druck(msg[3], 7, 7, 1);
  }
}

TEST_F(Schleife, TickTakenByANestedLoopEndsTheOuterWait) {
  RECTANGLE g = {50, 50, 100, 100};
  const short w = Fenster_Init(FS_TITEL, &g, Nimmt_Den_Takt, nullptr, nullptr);
  Fenster_Auf(w);
  Ruhe();
  Ovalis_Sende_Maus_Druck(w, 3, 3, 1);
  Wait_Time(10, w);
  EXPECT_EQ(handler_laeufe, 1);
  EXPECT_EQ(Ovalis_Wartende_Ereignisse(), 1);
}

int verzoegert = 0;
void Verzoegert_Im_Handler(short* const msg) {
  Aufzeichnen(msg);
  if (msg[0] != MSG_MAUS) return;
  Wait_Delay(5);
  ++verzoegert;
}

// Each wait has a timer of its own: a delay inside a handler cannot stop the
// timer the outer wait is waiting for.
TEST_F(Schleife, DelayInsideAWaitLeavesTheWaitItsTimer) {
  RECTANGLE g = {50, 50, 100, 100};
  const short w = Fenster_Init(FS_TITEL, &g, Verzoegert_Im_Handler, nullptr, nullptr);
  Fenster_Auf(w);
  Ruhe();
  Ovalis_Sende_Maus_Druck(w, 3, 3, 1);
  Wait_Time(0, w);
  EXPECT_EQ(verzoegert, 1);
  Ovalis_Sende_Maus_Druck(w, 3, 3, 1);
  Wait_Time(20, w);
  EXPECT_EQ(verzoegert, 2);
}

TEST_F(Schleife, EventsOfAFreedSlotNeverReachItsNextWindow) {
  const short alt = Fenster();
  Ovalis_Sende_Maus_Druck(alt, 1, 1, 1);
  Ovalis_Sende_Menu(alt, 3);
  Fenster_Delete(alt);
  RECTANGLE g = {50, 50, 100, 100};
  const short neu = Fenster_Init(FS_TITEL, &g, Aufzeichnen, nullptr, nullptr);
  // Unless the new window gets the old number, the empty records below would prove nothing.
  ASSERT_EQ(neu, alt);
  Ovalis_Abarbeiten();
  EXPECT_TRUE(Nachrichten(MSG_MAUS).empty());
  EXPECT_TRUE(Nachrichten(MSG_MENU).empty());
}

TEST_F(Schleife, ClickDuringWaitDelayIsHandledAfterIt) {
  const short w = Fenster();
  Ovalis_Sende_Maus_Druck(w, 4, 4, 1);
  Wait_Delay(20);
  EXPECT_TRUE(Nachrichten(MSG_MAUS).empty());
  Dispatch_Events();
  EXPECT_EQ(Nachrichten(MSG_MAUS).size(), 1u);
}

TEST_F(Schleife, WaitInsideAnUpdateIsRefused) {
  const short w = Fenster();
  Ovalis_Sende_Maus_Druck(w, 4, 4, 1);
  Fenster_Update(w, BEG_UPDATE);
  Wait_Time(1000, w);
  EXPECT_EQ(sysFehler_Letzter(), 22);
  EXPECT_TRUE(Nachrichten(MSG_MAUS).empty());
  Fenster_Update(w, END_UPDATE);
}

// An update left open must not stop the program: it is reported and ended.
TEST_F(Schleife, UpdateNeverEndedIsEndedBeforeTheNextEvent) {
  const short w = Fenster();
  Ovalis_Sende_Maus_Druck(w, 4, 4, 1);
  Fenster_Update(w, BEG_UPDATE);
  Dispatch_Events();
  EXPECT_EQ(Nachrichten(MSG_MAUS).size(), 1u);
  // Clears the report about the open update, so that the 26 below can only come from drawing
  // outside an update.
  sysFehler_Zuruecksetzen();
  Draw_Line(0, 0, 5, 0);
  EXPECT_EQ(sysFehler_Letzter(), 26);
  Fenster_Update(w, BEG_UPDATE);
  // Still 26: the new update began without an error of its own.
  EXPECT_EQ(sysFehler_Letzter(), 26);
  Fenster_Update(w, END_UPDATE);
}

TEST_F(Schleife, WaitWithoutAWindowPollsAndRestoresTheCursor) {
  Wait_Time(5, 17);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Schleife, BalloonHelpIsNeverOn) {
  Balloon_Help_Switch(1);
  EXPECT_EQ(Balloon_Help_GetState(), 0);
}

int redraws = 0;
void Zaehlt(short) { ++redraws; }

TEST_F(Schleife, RedrawOfAClosedWindowDoesNothing) {
  RECTANGLE g = {50, 50, 100, 100};
  const short w = Fenster_Init(FS_TITEL, &g, Aufzeichnen, Zaehlt, nullptr);
  // Counts from here on, so that the closed window's redraw must leave exactly 0.
  redraws = 0;
  Dispatch_Redraw(w, 0, 0, -1, -1);
  EXPECT_EQ(redraws, 0);
  Fenster_Auf(w);
  EXPECT_GE(redraws, 1);
  // Opening may redraw more than once, so later counts are measured from this value.
  const int nach_auf = redraws;
  Dispatch_Redraw_All();
  EXPECT_EQ(redraws, nach_auf + 1);
  // Inside a running update the redraw is refused and leaves the update open.
  Fenster_Update(w, BEG_UPDATE);
  Dispatch_Redraw(w, 0, 0, -1, -1);
  EXPECT_EQ(sysFehler_Letzter(), 1);
  EXPECT_EQ(redraws, nach_auf + 1);
  sysFehler_Zuruecksetzen();
  // Drawing without an error shows that the update is still open; outside one it would report 26.
  Draw_Line(0, 0, 3, 0);
  EXPECT_EQ(sysFehler_Anzahl(), 0);
  Fenster_Update(w, END_UPDATE);
  const long vorher = Assertion_Anzahl();
  Dispatch_Redraw(-1, 0, 0, -1, -1);
  EXPECT_EQ(Assertion_Anzahl(), vorher + 1);
  EXPECT_EQ(redraws, nach_auf + 1);
}

class PROBE_ANWENDUNG : public PC_APPLICATION {
 public:
  short fenster = -1;
  int exit_gerufen = 0;
  void Init() override {
    RECTANGLE g = {50, 50, 100, 100};
    fenster = Fenster_Init(FS_TITEL, &g, Aufzeichnen, nullptr, nullptr);
    Ovalis_Sende_Maus_Druck(fenster, 1, 1, 1);
    Ovalis_Sende_Maus_Druck(fenster, 2, 2, 1);
    _ende = 1;
  }
  // Adds 1 so that 0 means never called; 1 means called with the window not open.
  void Exit() override { exit_gerufen = Fenster_isOpen(fenster) + 1; }
};

TEST_F(Schleife, EndSetInInitHandlesOneEventThenEnds) {
  // Run starts the layer itself, so the fixture's start is undone first.
  Ovalis_Exit();
  PROBE_ANWENDUNG a;
  a.Run();
  EXPECT_EQ(Nachrichten(MSG_MAUS).size(), 1u);
  EXPECT_EQ(a.exit_gerufen, 1);
  EXPECT_EQ(a.Start_Fehlgeschlagen(), 0);
  // Internal_Exit freed every slot.
  EXPECT_EQ(Fenster_isOpen(a.fenster), 0);
  EXPECT_EQ(sysFehler_Letzter(), 12);
  // Started again for the fixture's TearDown, which ends the layer.
  ASSERT_EQ(Win_Ovalis_Init(), 1);
}

}  // namespace
