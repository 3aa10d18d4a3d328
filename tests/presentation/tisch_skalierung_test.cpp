// The card table in a window larger than its picture: the layer scales it,
// a click on a table pixel reaches the same layout units at every size, and
// at twice the size every pixel of the table shows as a square of four.
#include <QApplication>
#include <QMouseEvent>

#include <cmath>
#include <string>

#include "ovalis/palette.h"
#include "ovalis/skalierung.h"
#include "ovalis/qt/qt_intern.h"
#include "tests/presentation/tisch_fixture.h"

namespace {

class Skaliert : public TISCH_TEST {
 protected:
  void SetUp() override {
    TISCH_TEST::SetUp();
    Standard_Verteilung();
    Neu_Zeichnen();
  }
  OVALIS_WIDGET* Widget() const { return WindowInfo[W()].Widget; }
  int Menue() const { return WindowInfo[W()].Menu_Hoehe; }

  void Ansicht(int b, int h) {
    Widget()->resize(b, h + Menue());
    Ruhe();
    ASSERT_EQ(Widget()->size(), QSize(b, h + Menue()));
  }
  // Where the view shows the table (device pixels equal logical ones on this screen).
  SKALIERUNG Lage() const {
    const QSize w = Widget()->size();
    return Skalierung_Berechnen(w.width(), w.height() - Menue(), 640, 400, 1);
  }
  // A press and release in the middle of table pixel (px, py) as the scaled view shows it.
  void Klick(int px, int py) {
    const SKALIERUNG k = Lage();
    const QPointF punkt(k.X + (px + 0.5) * k.B / 640.0, Menue() + k.Y + (py + 0.5) * k.H / 400.0);
    for (QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(art, punkt, Widget()->mapToGlobal(punkt), Qt::LeftButton,
                    art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(Widget(), &e);
    }
    Ruhe();
  }
};

TEST_F(Skaliert, TheTableWindowScalesWithTheFeltAsItsMargin) {
  EXPECT_EQ(WindowInfo[W()].Skalierbar, 1);
  short b = 0, h = 0;
  fenster.Get(nullptr, nullptr, &b, &h);
  EXPECT_EQ(b, 640);
  EXPECT_EQ(h, 400);
  Ansicht(1000, 400);
  const QImage foto = Widget()->grab().toImage();
  const RGB filz = Paletten_Wert[0][2];
  const QRgb rand = qRgb(sysPromille_zu_Byte(filz.Rot), sysPromille_zu_Byte(filz.Gruen), sysPromille_zu_Byte(filz.Blau));
  EXPECT_EQ(foto.pixel(5, Menue() + 200) & 0xFFFFFF, rand & 0xFFFFFF);
}

struct GROESSE {
  int B, H;
};

TEST_F(Skaliert, AClickOnATablePixelReachesTheSameUnitsAtEverySize) {
  const int punkte[][2] = {{321, 161}, {29, 399}, {639, 0}, {264, 248}};
  for (const GROESSE& g : {GROESSE{640, 400}, GROESSE{1280, 800}, GROESSE{960, 600}, GROESSE{1100, 700}}) {
    Ansicht(g.B, g.H);
    for (const auto& p : punkte) {
      Maus = MAUS();
      Maus.Modus = Maus_Jede_Eingabe;
      Klick(p[0], p[1]);
      EXPECT_EQ(Maus.Fertig, 1) << g.B;
      EXPECT_EQ(Maus.Klick_X, p[0] / 2) << g.B << " " << p[0];
      EXPECT_EQ(Maus.Klick_Y, p[1] / 2) << g.B << " " << p[1];
    }
  }
}

TEST_F(Skaliert, AtTwiceTheSizeEveryTablePixelShowsAsASquareOfFour) {
  fenster.Kommentar("Hanno gibt", 1, Hinterhand);
  Ruhe();
  Ansicht(640, 400);
  const QImage einfach = Widget()->grab().toImage();
  Ansicht(1280, 800);
  const QImage doppelt = Widget()->grab().toImage();
  ASSERT_EQ(Lage().Faktor, 2);
  int anders = 0;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 640; ++x) {
      const QRgb p = einfach.pixel(x, Menue() + y);
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) anders += doppelt.pixel(2 * x + dx, Menue() + 2 * y + dy) != p;
    }
  EXPECT_EQ(anders, 0);
}

}  // namespace
