/*
 * Drives real widgets through window geometry: a test opens a window with the fixture, resizes,
 * moves, scrolls or clicks the widget as a user or the platform would, and compares the outcome
 * with what the window library reports. Messages land in the log that Protokoll returns, and
 * Nachrichten picks one type out of it. In a logged message entry 0 is the type and entry 3 the
 * window, while the values start at entry 4. Sizes and places from Fenster_Get describe the
 * drawing area, so info bar, status bar, sliders and menu height have to be added before comparing
 * with the widget.
 */
#include "ovalis/qt/qt_intern.h"
#include "tests/ovalis_qt/schicht.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

// Declared by hand, so this line has to be kept in step with the definition.
int sysAbmeldung_Erlaubt();

namespace {

using Geometrie = Schicht;

// A width of 1000 is cut to 300 and a height of 20 is raised to 50. Message and Fenster_Get must
// both carry the corrected size, and the widget is taller than that by the info bar.
TEST_F(Geometrie, UserResizeIsLimitedAndGoesThroughTheSizer) {
  const short w = Fenster(FS_TITEL | FS_GROESSE | FS_INFO, nullptr, nullptr, 300, 200);
  OVALIS_WIDGET* widget = WindowInfo[w].Widget;
  const int info = Fenster_Info_Hoehe();
  // Qt clamps resize() to the widget's own limits. They are lifted so that the oversized request
  // gets through and the window library has to do the limiting.
  widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  widget->setMinimumSize(0, 0);
  widget->resize(1000, 20);
  Ovalis_Abarbeiten();
  auto g = Nachrichten(MSG_GROESSE);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0][6], 300);
  EXPECT_EQ(g[0][7], 50);
  short b = 0, h = 0;
  Fenster_Get(w, nullptr, nullptr, &b, &h);
  EXPECT_EQ(b, 300);
  EXPECT_EQ(h, 50);
  EXPECT_EQ(widget->height(), 50 + info);

  // Without the clear, the message of the first resize would be counted again below.
  Protokoll().clear();
  Fenster_Set_Sizer_Proc(w, [](short, short* breite, short*) {
    *breite = 999;  // asks for too much: the limits apply again
    return 1;
  });
  widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  widget->setMinimumSize(0, 0);
  // The sizer turns the width 120 into 999, which the limits cut to 300. It leaves the height
  // alone, so 150 plus the info bar on the widget is reported as 150.
  widget->resize(120, 150 + info);
  Ovalis_Abarbeiten();
  g = Nachrichten(MSG_GROESSE);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0][6], 300);
  EXPECT_EQ(g[0][7], 150);
}

TEST_F(Geometrie, ZoomBoxGrowsTheWindowToItsMaximum) {
  RECTANGLE g = {50, 40, 260, 180};
  const short w = Fenster_Init(FS_TITEL | FS_ZOOM | FS_GROESSE, &g, Aufzeichnen, nullptr, nullptr);
  const short x = 100, y = 100, b = 120, h = 90;
  // Shrinks the window below the 260 by 180 of g before it opens, so that maximising has room to
  // grow.
  Fenster_Set(w, &x, &y, &b, &h);
  Fenster_Auf(w);
  Ruhe();
  WindowInfo[w].Widget->showMaximized();
  Ovalis_Abarbeiten();
  Ovalis_Abarbeiten();
  EXPECT_EQ(Nachrichten(MSG_MAXIMIERT).size(), 1u);
  short nb = 0, nh = 0;
  Fenster_Get(w, nullptr, nullptr, &nb, &nh);
  EXPECT_EQ(nb, 260);
  EXPECT_EQ(nh, 180);
  // The style has no bars, so here widget and drawing area are equally large.
  EXPECT_EQ(WindowInfo[w].Widget->size(), QSize(260, 180));
}

// The style lacks FS_BEWEGEN. A move from outside is therefore undone, and the program hears
// nothing of it.
TEST_F(Geometrie, MovedFixedWindowIsPutBack) {
  const short w = Fenster(FS_TITEL);
  short x = 0, y = 0;
  Fenster_Get(w, &x, &y, nullptr, nullptr);
  OVALIS_WIDGET* widget = WindowInfo[w].Widget;
  const QRect vorher = widget->geometry();
  widget->setGeometry(vorher.translated(40, 30));
  Ovalis_Abarbeiten();
  EXPECT_TRUE(Nachrichten(MSG_BEWEGT).empty());
  EXPECT_EQ(widget->geometry(), vorher);
  EXPECT_EQ(vorher.topLeft(), QPoint(x, y));
}

// A platform that moves the window to the same place again wins: no endless to and fro.
TEST_F(Geometrie, PlaceTheSystemInsistsOnIsKept) {
  const short w = Fenster(FS_TITEL);
  OVALIS_WIDGET* widget = WindowInfo[w].Widget;
  const QRect anders = widget->geometry().translated(25, 15);
  widget->setGeometry(anders);
  Ovalis_Abarbeiten();
  // By now the window has been put back once. The same place arriving a second time is what makes
  // the library give in and adopt it.
  widget->setGeometry(anders);
  Ovalis_Abarbeiten();
  Ovalis_Abarbeiten();
  short x = 0, y = 0;
  Fenster_Get(w, &x, &y, nullptr, nullptr);
  EXPECT_EQ(QPoint(x, y), anders.topLeft());
  EXPECT_EQ(widget->geometry(), anders);
  // An empty queue shows that no further correction is pending.
  EXPECT_EQ(Ovalis_Wartende_Ereignisse(), 0);
}

TEST_F(Geometrie, MovableWindowReportsItsNewPlace) {
  const short w = Fenster(FS_TITEL | FS_BEWEGEN | FS_INFO);
  // Keeps the size, so that only the place changes. The widget's top is at 90, but the drawing
  // area begins below the info bar, hence the sum expected for y.
  WindowInfo[w].Widget->setGeometry(QRect(QPoint(70, 90), WindowInfo[w].Widget->size()));
  Ovalis_Abarbeiten();
  EXPECT_EQ(Nachrichten(MSG_BEWEGT).size(), 1u);
  short x = 0, y = 0;
  Fenster_Get(w, &x, &y, nullptr, nullptr);
  EXPECT_EQ(x, 70);
  EXPECT_EQ(y, 90 + Fenster_Info_Hoehe());
}

TEST_F(Geometrie, SetWithoutChangesKeepsThePlace) {
  const short w = Fenster(FS_TITEL);
  const QRect vorher = WindowInfo[w].Widget->geometry();
  // A null pointer stands for a value to be left as it is, so four of them must neither move the
  // window nor produce a message.
  Fenster_Set(w, nullptr, nullptr, nullptr, nullptr);
  Ovalis_Abarbeiten();
  EXPECT_EQ(WindowInfo[w].Widget->geometry(), vorher);
  EXPECT_TRUE(Nachrichten(MSG_BEWEGT).empty());
  EXPECT_TRUE(Nachrichten(MSG_GROESSE).empty());
}

TEST_F(Geometrie, ElementsSwitchOnAndKeepTheDrawingArea) {
  const short w = Fenster(FS_TITEL);
  short b = 0, h = 0;
  Fenster_Get(w, nullptr, nullptr, &b, &h);
  // The bars are added around the drawing area: the widget grows by their height and width while b
  // and h stay.
  Fenster_Set_Elem(w, FS_INFO | FS_STATUS | FS_SLIDER_V | FS_TITEL);
  short b2 = 0, h2 = 0;
  Fenster_Get(w, nullptr, nullptr, &b2, &h2);
  EXPECT_EQ(b2, b);
  EXPECT_EQ(h2, h);
  OVALIS_WIDGET* widget = WindowInfo[w].Widget;
  ASSERT_NE(widget->Slider_V, nullptr);
  EXPECT_EQ(widget->Slider_H, nullptr);
  EXPECT_EQ(widget->height(), h + Fenster_Info_Hoehe() + Fenster_Status_Hoehe());
  EXPECT_EQ(widget->width(), b + widget->Slider_V->width());
  EXPECT_EQ(WindowInfo[w].Style & FS_TITEL, FS_TITEL);
  Fenster_Set_Elem(w, 0);
  // Slider_V is null again once its style bit is gone, so a pointer to the scroll bar must not be
  // kept across Fenster_Set_Elem.
  EXPECT_EQ(widget->Slider_V, nullptr);
  EXPECT_EQ(widget->height(), h);
}

TEST_F(Geometrie, SliderActionsAreReportedAndTheThumbWaitsForTheGame) {
  const short w = Fenster(FS_TITEL | FS_SLIDER_V | FS_SLIDER_H);
  OVALIS_WIDGET* widget = WindowInfo[w].Widget;
  // The first value belongs to the horizontal slider, the second to the vertical one.
  SLIDER s = {300, 500};
  Fenster_Set_Slider(w, &s);
  Ovalis_Abarbeiten();
  // Positions set by the program are not reported back; only actions on the scroll bar are.
  EXPECT_TRUE(Nachrichten(MSG_SLIDER_SCHRITT).empty());
  EXPECT_EQ(widget->Slider_V->value(), 500);
  widget->Slider_V->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  widget->Slider_V->triggerAction(QAbstractSlider::SliderPageStepSub);
  widget->Slider_H->triggerAction(QAbstractSlider::SliderSingleStepSub);
  widget->Slider_H->triggerAction(QAbstractSlider::SliderToMaximum);
  Ovalis_Abarbeiten();
  const auto schritte = Nachrichten(MSG_SLIDER_SCHRITT);
  ASSERT_EQ(schritte.size(), 3u);
  // Entry 4 holds a code for bar and action: 4 and 1 come from the vertical bar, 13 from the
  // horizontal one. The jump to the maximum is no step and arrives as MSG_SLIDER_H with the
  // position 1000.
  EXPECT_EQ(schritte[0][4], 4);
  EXPECT_EQ(schritte[1][4], 1);
  EXPECT_EQ(schritte[2][4], 13);
  const auto ende = Nachrichten(MSG_SLIDER_H);
  ASSERT_EQ(ende.size(), 1u);
  EXPECT_EQ(ende[0][4], 1000);
  // Qt moves the thumb itself during an action. It has to be back at 500 and 300, since only
  // Fenster_Set_Slider may place it.
  EXPECT_EQ(widget->Slider_V->sliderPosition(), 500);
  EXPECT_EQ(widget->Slider_H->sliderPosition(), 300);
}

// The thumb dragged as the toolkit's own mouse handling does it: positions
// while it moves, one position when it is released, and the thumb stays
// where the game last put it.
TEST_F(Geometrie, DraggedThumbReportsItsWayAndItsEnd) {
  const short w = Fenster(FS_TITEL | FS_SLIDER_V);
  QScrollBar* v = WindowInfo[w].Widget->Slider_V;
  SLIDER s = {1, 500};
  Fenster_Set_Slider(w, &s);
  // While the slider counts as pressed, Qt treats each setSliderPosition as a drag.
  v->setSliderDown(true);
  v->setSliderPosition(700);
  v->setSliderPosition(720);
  v->setSliderDown(false);
  Ovalis_Abarbeiten();
  // Nachrichten returns a single type, which would lose the order between drag and release
  // messages. The range test below depends on the slider message numbers lying together.
  std::vector<NACHRICHT> folge;
  for (const NACHRICHT& n : Protokoll())
    if (n[0] >= MSG_SLIDER_SCHRITT && n[0] <= MSG_SLIDER_V_ZUG) folge.push_back(n);
  ASSERT_EQ(folge.size(), 3u);
  EXPECT_EQ(folge[0][0], MSG_SLIDER_V_ZUG);
  EXPECT_EQ(folge[0][4], 700);
  EXPECT_EQ(folge[1][0], MSG_SLIDER_V_ZUG);
  EXPECT_EQ(folge[1][4], 720);
  EXPECT_EQ(folge[2][0], MSG_SLIDER_V);
  EXPECT_EQ(folge[2][4], 720);
  EXPECT_EQ(v->value(), 500);
}

TEST_F(Geometrie, InfoTextIsPaintedAtOnce) {
  const short w = Fenster(FS_TITEL | FS_INFO);
  // Counts dark pixels inside the info bar, leaving out its first and last row. No events are
  // processed between the two counts, so the text must already be in Bild when Fenster_Set_Name
  // returns.
  auto dunkel = [w] {
    int n = 0;
    const QImage& bild = WindowInfo[w].Widget->Bild;
    for (int y = 1; y < Fenster_Info_Hoehe() - 1; ++y) {
      for (int x = 5; x < 150; ++x) n += qGray(bild.pixel(x, y)) < 80;
    }
    return n;
  };
  const int leer = dunkel();
  Fenster_Set_Name(w, nullptr, "Reizen: 18");
  EXPECT_GT(dunkel(), leer + 20);
  EXPECT_EQ(qRgb(0, 0, 0), WindowInfo[w].Widget->Bild.pixel(100, Fenster_Info_Hoehe() - 1));
}

TEST_F(Geometrie, MenuBarHeightMovesTheBarsDown) {
  const short w = Fenster(FS_TITEL | FS_INFO);
  short y = 0;
  Fenster_Get(w, nullptr, &y, nullptr, nullptr);
  OVALIS_WIDGET* widget = WindowInfo[w].Widget;
  const int vorher = widget->height();
  sysFenster_Menu_Hoehe(w, 20);
  EXPECT_EQ(widget->height(), vorher + 20);
  // The drawing area keeps its place on the screen, so the extra 20 pixels push the widget's top
  // upwards.
  EXPECT_EQ(widget->geometry().y(), y - Fenster_Info_Hoehe() - 20);
  // Seven pixels below menu and info bar, which must arrive as y = 7 in the drawing area.
  const QPointF p(10, 20 + Fenster_Info_Hoehe() + 7);
  WindowInfo[w].Aktivierungsklick = 0;
  widget->activateWindow();
  Ruhe();
  QMouseEvent e(QEvent::MouseButtonPress, p, widget->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &e);
  WindowInfo[w].Aktivierungsklick = 0;
  Ovalis_Abarbeiten();
  const auto m = Nachrichten(MSG_MAUS);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0][5], 7);
}

TEST_F(Geometrie, ClickOnAnInactiveWindowOnlyActivatesIt) {
  const short a = Fenster(FS_TITEL);
  const short b = Fenster(FS_TITEL);
  WindowInfo[a].Widget->activateWindow();
  Ruhe();
  OVALIS_WIDGET* widget = WindowInfo[b].Widget;
  // Whether a window becomes active is up to the platform; without that the test has no starting
  // point.
  if (!WindowInfo[a].Widget->isActiveWindow()) GTEST_SKIP() << "the platform did not activate the window";
  const QPointF p(10, 10);
  for (int i = 0; i < 2; ++i) {
    QMouseEvent e(QEvent::MouseButtonPress, p, widget->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
    Ovalis_Abarbeiten();
    // An event sent directly bypasses the window system and activates nothing, so the test does
    // it. The first press is swallowed and the second reported, which leaves one message.
    widget->activateWindow();
    Ovalis_Abarbeiten();
  }
  const auto m = Nachrichten(MSG_MAUS);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0][3], b);
}

// The window procedure receives only the message, so the test steers it through these two
// variables.
int schliesst = 0;
short abmelde_fenster = -1;
void Beim_Schliessen(short* const msg) {
  Aufzeichnen(msg);
  if (msg[0] == MSG_SCHLIESSEN && schliesst) Fenster_Zu(abmelde_fenster);
}

// Both rounds send MSG_SCHLIESSEN, and the answer follows from what the window does: it stays open
// and the result is 0, then it closes itself and the result is 1.
TEST_F(Geometrie, LogOffIsAllowedOnlyWhenTheWindowCloses) {
  RECTANGLE g = {50, 50, 100, 100};
  abmelde_fenster = Hauptfenster_Init(FS_TITEL, 1, &g, Beim_Schliessen, nullptr, nullptr);
  Fenster_Auf(abmelde_fenster);
  Ruhe();
  schliesst = 0;
  EXPECT_EQ(sysAbmeldung_Erlaubt(), 0);
  EXPECT_EQ(Nachrichten(MSG_SCHLIESSEN).size(), 1u);
  schliesst = 1;
  EXPECT_EQ(sysAbmeldung_Erlaubt(), 1);
  EXPECT_EQ(Fenster_isOpen(abmelde_fenster), 0);
}

}  // namespace
