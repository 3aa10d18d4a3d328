// A window whose picture the layer scales: what the screen shows at whole
// and other factors, and that every mouse path reaches the picture's pixels.
// The program is built once per screen (a file for the offscreen platform,
// its device pixel ratio, and the whole factor a 640 x 400 picture starts
// with there), given by the build.
#include "ovalis/maus.h"
#include "ovalis/palette.h"
#include "ovalis/zeichnen.h"
#include "ovalis/qt/qt_intern.h"
#include "tests/ovalis_qt/schicht.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

#include <cmath>
#include <string>
#include <vector>

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

constexpr short BILD_B = 640, BILD_H = 400;
constexpr RGB FILZ = {0, 400, 100};

// Detail down to single pixels: columns in all colours, every fifth row a
// line, a solid block, a frame, a text and a button.
void Muster(short) {
  for (short x = 0; x < BILD_B; ++x) {
    Line_Color(static_cast<short>((x * 7) % 16));
    Draw_Line(x, 0, x, BILD_H);
  }
  for (short y = 0; y < BILD_H; y += 5) {
    Line_Color(static_cast<short>(y % 16));
    Draw_Line(0, y, BILD_B, y);
  }
  Fill_Style(1);
  Fill_Color(2);
  Draw_Box(200, 100, 80, 60);
  Fill_Color(12);
  Draw_Frame(0, 0, BILD_B, BILD_H);
  Text_Color(1);
  Text(300, 250, "Skalierung");
  Draw_Button(130, 150, " Weiter ");
}

QRgb Rgb(unsigned long pixel) { return static_cast<QRgb>(pixel) & 0xFFFFFF; }

class Skalierung : public Schicht {
 protected:
  static void SetUpTestSuite() { setenv("QT_QPA_PLATFORM", "offscreen:configfile=" WELO_SCHIRM_DATEI, 1); }
  void SetUp() override {
    Schicht::SetUp();
    ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), WELO_SCHIRM_DPR);
  }

  static double Dpr() { return WELO_SCHIRM_DPR; }
  static QRgb Filz() {
    return Rgb(qRgb(sysPromille_zu_Byte(FILZ.Rot), sysPromille_zu_Byte(FILZ.Gruen), sysPromille_zu_Byte(FILZ.Blau)));
  }

  short Tisch(FENSTER_STYLE style = FS_TITEL | FS_BEWEGEN, STATUSELEM* status = nullptr) {
    const short w = Fenster(style, Muster, status, BILD_B, BILD_H);
    Fenster_Set_Skalierbar(w, 1);
    Fenster_Set_Randfarbe(w, FILZ.Rot, FILZ.Gruen, FILZ.Blau);
    Ruhe();
    return w;
  }

  static OVALIS_WIDGET* Widget(short w) { return WindowInfo[w].Widget; }
  // Above the view: the menu bar and the info bar, in logical pixels.
  static int Oben(short w) { return WindowInfo[w].Menu_Hoehe + (WindowInfo[w].Hat_Info ? Fenster_Info_Hoehe() : 0); }
  static int Balken(short w) { return Oben(w) + (WindowInfo[w].Hat_Status ? Fenster_Status_Hoehe() : 0); }

  // The view set to b x h logical pixels, as the user drags the frame.
  void Ansicht(short w, int b, int h) {
    Widget(w)->resize(b, h + Balken(w));
    Ovalis_Abarbeiten();
    ASSERT_EQ(Widget(w)->size(), QSize(b, h + Balken(w)));
  }

  static QImage Foto(short w) { return Widget(w)->grab().toImage(); }

  // The view's rows in a screenshot.
  static int View_Oben(short w) { return static_cast<int>(std::lround(Oben(w) * Dpr())); }
  static int View_Unten(short w) {
    return static_cast<int>(std::lround((Widget(w)->height() - (Balken(w) - Oben(w))) * Dpr()));
  }

  // Where the screenshot shows the picture: every pixel of the view that is
  // not in the margin's colour.
  static QRect Bild_Im_Foto(short w, const QImage& foto) {
    QRect r;
    for (int y = View_Oben(w); y < View_Unten(w); ++y) {
      for (int x = 0; x < foto.width(); ++x) {
        if (Rgb(foto.pixel(x, y)) != Filz()) r |= QRect(x, y, 1, 1);
      }
    }
    return r;
  }

  // The logical point (below the menu bar) in the middle of a picture pixel
  // as the screenshot shows it.
  static QPointF Punkt(short w, const QRect& bild, int px, int py) {
    return QPointF((bild.x() + (px + 0.5) * bild.width() / BILD_B) / Dpr(),
                   (bild.y() + (py + 0.5) * bild.height() / BILD_H) / Dpr() - WindowInfo[w].Menu_Hoehe);
  }

  static void Bewegen(short w, QPointF punkt, Qt::MouseButtons knoepfe) {
    const QPointF p = punkt + QPointF(0, WindowInfo[w].Menu_Hoehe);
    QMouseEvent e(QEvent::MouseMove, p, Widget(w)->mapToGlobal(p), Qt::NoButton, knoepfe, Qt::NoModifier);
    QApplication::sendEvent(Widget(w), &e);
  }

  static QPoint Gepollt(short w) {
    short x = 0, y = 0;
    Fenster_Get(w, &x, &y, nullptr, nullptr);
    return QPoint(Mouse_X() - x, Mouse_Y() - y);
  }

  static void Speichern(short w, const std::string& name) {
    const std::string datei = std::string(WELO_TEST_AUSGABE) + "/skalierung_" WELO_SCHIRM_NAME "_" + name + ".png";
    EXPECT_EQ(Ovalis_Bildschirmfoto(w, datei.c_str()), 1);
  }
};

TEST_F(Skalierung, StartsAtTheLargestWholeMultipleThatFitsTheScreen) {
  const short w = Tisch();
  const QImage foto = Foto(w);
  const QRect bild = Bild_Im_Foto(w, foto);
  EXPECT_EQ(bild.size(), QSize(BILD_B * WELO_SCHIRM_FAKTOR, BILD_H * WELO_SCHIRM_FAKTOR));
  const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(frei.contains(Widget(w)->frameGeometry())) << Widget(w)->frameGeometry().width();
  const QSize rahmen = Widget(w)->frameGeometry().size() - Widget(w)->size();
  const double naechster_b = (WELO_SCHIRM_FAKTOR + 1) * BILD_B / Dpr() + rahmen.width();
  const double naechster_h = (WELO_SCHIRM_FAKTOR + 1) * BILD_H / Dpr() + rahmen.height() + Balken(w);
  EXPECT_TRUE(naechster_b > frei.width() || naechster_h > frei.height());
  short b = 0, h = 0;
  Fenster_Get(w, nullptr, nullptr, &b, &h);
  EXPECT_EQ(b, BILD_B);
  EXPECT_EQ(h, BILD_H);
  Speichern(w, "vorgabe");
}

// ---- views of every kind ----

struct ANSICHT_FALL {
  std::string name;
  int b, h;    // logical
  int faktor;  // the whole factor on the screen, 0 for a smooth size
};
void PrintTo(const ANSICHT_FALL& f, std::ostream* os) { *os << f.name; }

// Whole device factors whose logical size this screen can have exactly,
// one of them with a margin at the sides, and a size of no whole factor.
std::vector<ANSICHT_FALL> Ansichten() {
  std::vector<ANSICHT_FALL> faelle;
  int kleinster = 0;
  for (int f = 1; f <= 4; ++f) {
    const double b = f * BILD_B / WELO_SCHIRM_DPR, h = f * BILD_H / WELO_SCHIRM_DPR;
    if (b != std::floor(b) || h != std::floor(h)) continue;
    faelle.push_back({"faktor_" + std::to_string(f), static_cast<int>(b), static_cast<int>(h), f});
    if (kleinster == 0) kleinster = f;
  }
  const ANSICHT_FALL& k = faelle.front();
  faelle.push_back({"faktor_" + std::to_string(kleinster) + "_mit_rand", k.b + 60, k.h, kleinster});
  faelle.push_back({"krumm", 1000, 700, 0});
  return faelle;
}

class Ansichten_ : public Skalierung, public testing::WithParamInterface<ANSICHT_FALL> {
 protected:
  short w = -1;
  QImage foto;
  QRect bild;
  void SetUp() override {
    Skalierung::SetUp();
    w = Tisch();
    Ansicht(w, GetParam().b, GetParam().h);
    foto = Foto(w);
    bild = Bild_Im_Foto(w, foto);
  }
};

TEST_P(Ansichten_, ThePictureIsCentredAndTheMarginHasTheTableColour) {
  const ANSICHT_FALL& f = GetParam();
  const int ansicht_b = static_cast<int>(std::lround(f.b * Dpr()));
  const int ansicht_h = View_Unten(w) - View_Oben(w);
  if (f.faktor > 0) {
    EXPECT_EQ(bild.size(), QSize(BILD_B * f.faktor, BILD_H * f.faktor));
  } else {
    // the tighter side filled, the aspect ratio kept to a pixel
    EXPECT_TRUE(bild.width() == ansicht_b || bild.height() == ansicht_h);
    EXPECT_NEAR(bild.width() * BILD_H, bild.height() * BILD_B, BILD_B);
  }
  EXPECT_LE(std::abs(bild.x() - (ansicht_b - bild.width()) / 2), 1);
  EXPECT_LE(std::abs(bild.y() - View_Oben(w) - (ansicht_h - bild.height()) / 2), 1);
  for (int y = View_Oben(w); y < View_Unten(w); ++y) {
    for (int x = 0; x < ansicht_b; ++x) {
      if (bild.contains(x, y)) continue;
      ASSERT_EQ(Rgb(foto.pixel(x, y)), Filz()) << x << "," << y;
    }
  }
  Speichern(w, f.name);
}

TEST_P(Ansichten_, AtAWholeFactorEveryPixelIsASharpSquare) {
  const ANSICHT_FALL& f = GetParam();
  if (f.faktor == 0) {
    // smooth: a flat area keeps its colour inside
    const QPointF mitte((bild.x() + 240.0 * bild.width() / BILD_B), (bild.y() + 130.0 * bild.height() / BILD_H));
    EXPECT_EQ(Rgb(foto.pixel(mitte.toPoint())), Rgb(Ovalis_Pixel(w, 240, 130)));
    return;
  }
  ASSERT_EQ(bild.size(), QSize(BILD_B * f.faktor, BILD_H * f.faktor));
  for (int y = 0; y < bild.height(); ++y) {
    for (int x = 0; x < bild.width(); ++x) {
      const short px = static_cast<short>(x / f.faktor), py = static_cast<short>(y / f.faktor);
      ASSERT_EQ(Rgb(foto.pixel(bild.x() + x, bild.y() + y)), Rgb(Ovalis_Pixel(w, px, py))) << x << "," << y;
    }
  }
}

// Picture pixels at the corners, the middle and odd places.
const QPoint PROBEN[] = {{0, 0}, {639, 399}, {1, 398}, {320, 200}, {77, 13}, {638, 1}};

TEST_P(Ansichten_, AClickReachesThePixelAndUnitsItLandsOn) {
  for (const QPoint& p : PROBEN) {
    const QPointF punkt = Punkt(w, bild, p.x(), p.y());
    Ovalis_Sende_Maus_Fenster(w, OVALIS_DRUCK, punkt.x(), punkt.y(), 1);
    Ovalis_Sende_Maus_Fenster(w, OVALIS_LOS, punkt.x(), punkt.y(), 0);
    Ovalis_Abarbeiten();
    const auto m = Nachrichten(MSG_MAUS);
    ASSERT_EQ(m.size(), 1u) << p.x() << "," << p.y();
    EXPECT_EQ(m[0][4], p.x());
    EXPECT_EQ(m[0][5], p.y());
    EXPECT_EQ(m[0][4] / Zoom, p.x() / Zoom);
    EXPECT_EQ(m[0][5] / Zoom, p.y() / Zoom);
    Protokoll().clear();
  }
}

TEST_P(Ansichten_, ThePolledMouseFollowsTheToolkitsPointerInPicturePixels) {
  for (const QPoint& p : PROBEN) {
    Bewegen(w, Punkt(w, bild, p.x(), p.y()), Qt::LeftButton);
    EXPECT_EQ(Gepollt(w), p);
    EXPECT_EQ(Mouse_Button(), 1);
  }
  Bewegen(w, Punkt(w, bild, 5, 6), Qt::NoButton);
  EXPECT_EQ(Gepollt(w), QPoint(5, 6));
  EXPECT_EQ(Mouse_Button(), 0);
}

// The rubber band of a drag is moved by the distance the pointer went in
// picture pixels, however large the window shows them.
TEST_P(Ansichten_, ADragFollowsThePointerInPicturePixels) {
  Ovalis_Sende_Maus_Fenster(w, OVALIS_BEWEGT, Punkt(w, bild, 20, 20).x(), Punkt(w, bild, 20, 20).y(), 1);
  Mouse_X();
  for (const QPoint p : {QPoint(50, 30), QPoint(400, 390)}) {
    Ovalis_Sende_Maus_Fenster(w, OVALIS_BEWEGT, Punkt(w, bild, p.x(), p.y()).x(), Punkt(w, bild, p.x(), p.y()).y(), 1);
  }
  Ovalis_Sende_Maus_Fenster(w, OVALIS_LOS, Punkt(w, bild, 60, 35).x(), Punkt(w, bild, 60, 35).y(), 0);
  short nx = 0, ny = 0;
  Fenster_Update(w, BEG_UPDATE);
  Dragbox(20, 20, 10, 10, 0, 0, 100, 100, &nx, &ny);
  Fenster_Update(w, END_UPDATE);
  EXPECT_EQ(nx, 50);
  EXPECT_EQ(ny, 25);
}

INSTANTIATE_TEST_SUITE_P(Schirm, Ansichten_, testing::ValuesIn(Ansichten()),
                         [](const testing::TestParamInfo<ANSICHT_FALL>& i) { return i.param.name; });

// ---- the margin, the bars, the frame ----

TEST_F(Skalierung, APressInTheMarginSendsNothingWhileTheMouseIsStillFollowed) {
  const short w = Tisch();
  const ANSICHT_FALL rand = Ansichten()[Ansichten().size() - 2];
  Ansicht(w, rand.b, rand.h);
  const QRect bild = Bild_Im_Foto(w, Foto(w));
  ASSERT_GT(bild.x(), 2);
  const double y = Punkt(w, bild, 0, 200).y();
  Ovalis_Sende_Maus_Fenster(w, OVALIS_DRUCK, 0.5, y, 1);
  Ovalis_Sende_Maus_Fenster(w, OVALIS_DOPPEL, 0.5, y, 1);
  Ovalis_Abarbeiten();
  EXPECT_TRUE(Nachrichten(MSG_MAUS).empty());
  Bewegen(w, QPointF(0.5, y), Qt::LeftButton);
  const QPoint gepollt = Gepollt(w);
  EXPECT_LT(gepollt.x(), 0);
  EXPECT_EQ(gepollt.y(), 200);
  EXPECT_EQ(Mouse_Button(), 1);
}

char text_a[] = "A", text_b[] = "B";
STATUSELEM status[] = {{50, STATUS_KNOPF, text_a}, {60, 0, text_b}, {0, 0, nullptr}};

TEST_F(Skalierung, MenuInfoAndStatusBarsKeepTheirSizeAndStretchAcrossTheWindow) {
  const short w = Tisch(FS_TITEL | FS_BEWEGEN | FS_INFO | FS_STATUS, status);
  sysFenster_Menu_Hoehe(w, 20);
  Fenster_Set_Name(w, nullptr, "Info");
  const ANSICHT_FALL gross = Ansichten()[Ansichten().size() - 3];
  Ansicht(w, gross.b, gross.h);
  EXPECT_EQ(Widget(w)->height(), 20 + Fenster_Info_Hoehe() + gross.h + Fenster_Status_Hoehe());
  const QImage foto = Foto(w);
  const QRect bild = Bild_Im_Foto(w, foto);
  EXPECT_EQ(bild.size(), QSize(BILD_B * gross.faktor, BILD_H * gross.faktor));
  EXPECT_GE(bild.y(), View_Oben(w));
  // the light grey of both bars reaches the window's right edge
  const int rechts = static_cast<int>((gross.b - 8) * Dpr());
  const int info_mitte = static_cast<int>((20 + Fenster_Info_Hoehe() / 2.0) * Dpr());
  const int status_mitte = static_cast<int>((Widget(w)->height() - Fenster_Status_Hoehe() / 2.0) * Dpr());
  EXPECT_EQ(Rgb(foto.pixel(rechts, info_mitte)), qRgb(192, 192, 192) & 0xFFFFFF);
  EXPECT_EQ(Rgb(foto.pixel(rechts, status_mitte)), qRgb(192, 192, 192) & 0xFFFFFF);
  Speichern(w, "mit_balken");

  // the status button is where its width puts it, unscaled, below the view
  const double unten = gross.h + Fenster_Info_Hoehe() + Fenster_Status_Hoehe() / 2.0;
  Ovalis_Sende_Maus_Fenster(w, OVALIS_DRUCK, 25, unten, 1);
  Ovalis_Sende_Maus_Fenster(w, OVALIS_LOS, 30, unten, 0);
  Ovalis_Sende_Maus_Fenster(w, OVALIS_DRUCK, 25, Fenster_Info_Hoehe() / 2.0, 1);
  Ovalis_Abarbeiten();
  const auto k = Nachrichten(MSG_STATUSKNOPF);
  ASSERT_EQ(k.size(), 1u);
  EXPECT_EQ(k[0][4], 0);
  EXPECT_EQ(k[0][5], 50);
  EXPECT_TRUE(Nachrichten(MSG_MAUS).empty());
  // and the picture below the info bar still maps to its pixels
  const QPointF punkt = Punkt(w, bild, 3, 4);
  Ovalis_Sende_Maus_Fenster(w, OVALIS_DRUCK, punkt.x(), punkt.y(), 1);
  Ovalis_Abarbeiten();
  const auto m = Nachrichten(MSG_MAUS);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0][4], 3);
  EXPECT_EQ(m[0][5], 4);
}

// A real press of the toolkit goes the same way as the injected one.
TEST_F(Skalierung, AToolkitPressReachesThePixelUnderIt) {
  const short w = Tisch();
  const ANSICHT_FALL krumm = Ansichten().back();
  Ansicht(w, krumm.b, krumm.h);
  const QPointF p = Punkt(w, Bild_Im_Foto(w, Foto(w)), 511, 287);
  QMouseEvent e(QEvent::MouseButtonPress, p, Widget(w)->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
  QApplication::sendEvent(Widget(w), &e);
  WindowInfo[w].Aktivierungsklick = 0;
  Ovalis_Abarbeiten();
  const auto m = Nachrichten(MSG_MAUS);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0][4], 511);
  EXPECT_EQ(m[0][5], 287);
}

TEST_F(Skalierung, ResizingAndMaximisingChangeOnlyTheScale) {
  const short w = Tisch();
  Ansicht(w, 1000, 700);
  Widget(w)->showMaximized();
  Ovalis_Abarbeiten();
  Ovalis_Abarbeiten();
  EXPECT_TRUE(Widget(w)->windowState() & Qt::WindowMaximized);
  EXPECT_TRUE(Nachrichten(MSG_GROESSE).empty());
  EXPECT_TRUE(Nachrichten(MSG_MAXIMIERT).empty());
  const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_GT(Widget(w)->width(), frei.width() - 10);
  short b = 0, h = 0;
  Fenster_Get(w, nullptr, nullptr, &b, &h);
  EXPECT_EQ(b, BILD_B);
  EXPECT_EQ(h, BILD_H);
  // the game placing its window leaves it maximised
  const short x = 40, y = 40;
  Fenster_Set(w, &x, &y, nullptr, nullptr);
  Ovalis_Abarbeiten();
  EXPECT_TRUE(Widget(w)->windowState() & Qt::WindowMaximized);
  const QRect bild = Bild_Im_Foto(w, Foto(w));
  EXPECT_TRUE(bild.width() >= frei.width() * Dpr() - 10 || bild.height() >= (frei.height() - 10) * Dpr() - 10);
  Speichern(w, "maximiert");
  const QPointF punkt = Punkt(w, bild, 320, 200);
  Ovalis_Sende_Maus_Fenster(w, OVALIS_DRUCK, punkt.x(), punkt.y(), 1);
  Ovalis_Abarbeiten();
  const auto m = Nachrichten(MSG_MAUS);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0][4], 320);
  EXPECT_EQ(m[0][5], 200);

  Widget(w)->showNormal();
  Ovalis_Abarbeiten();
  EXPECT_EQ(Widget(w)->size(), QSize(1000, 700));
}

TEST_F(Skalierung, SwitchedOffTheWindowShowsItsDrawingAreaAgain) {
  const short w = Tisch(FS_TITEL | FS_BEWEGEN | FS_INFO);
  Ansicht(w, 1000, 700);
  Fenster_Set_Skalierbar(w, 0);
  Ovalis_Abarbeiten();
  EXPECT_EQ(Widget(w)->size(), QSize(BILD_B, BILD_H + Fenster_Info_Hoehe()));
  Ovalis_Sende_Maus_Fenster(w, OVALIS_DRUCK, 10.5, Fenster_Info_Hoehe() + 20.5, 1);
  Ovalis_Abarbeiten();
  const auto m = Nachrichten(MSG_MAUS);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0][4], 10);
  EXPECT_EQ(m[0][5], 20);
}

}  // namespace
