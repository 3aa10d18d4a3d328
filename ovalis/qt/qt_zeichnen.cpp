// Drawing, text, clipping, buttons and the rubber bands on the picture of
// the updated window.
#include "ovalis/anwendung.h"
#include "ovalis/fehler.h"
#include "ovalis/palette.h"
#include "ovalis/text.h"
#include "ovalis/zeichnen.h"
#include "ovalis/qt/qt_intern.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

// Draws lines, shapes, text and buttons through the painter in sysCON, using attributes kept in
// sysCON and FontData. The setters only store values; the next drawing call turns them into a pen,
// brush or font. Drawing needs an open update, and without one Kein_Update reports error 26 and
// the call returns. The calls reset the painter when done, so a pen, rotation or raster mode
// doesn't carry into the next, while the clip stays. Dragbox and Movebox draw their outlines by
// exclusive-or, so that drawing one again removes it.
SYSCON sysCON;
FONTDATA FontData;

namespace {
// True means the caller must return. Both the flag and the painter are tested, since the drawing
// code uses the painter without further checks.
bool Kein_Update() {
  if (sysCON.Update && sysCON.Maler != nullptr) return false;
  sysFehler(26);
  return true;
}

// Moves a y of the drawing area to its row in the picture. It must be applied exactly once to each
// coordinate, so the helpers say whether they take y before or after it.
int Y(short y) { return y + sysCON.Offset; }

Qt::PenStyle Stil(int linienstil) {
  switch (linienstil) {
    case LS_PUNKT:
      return Qt::DotLine;
    case LS_STRICHPUNKT:
      return Qt::DashDotLine;
    case LS_STRICH:
      return Qt::DashLine;
    case LS_STRICHPUNKTPUNKT:
      return Qt::DashDotDotLine;
    default:
      return Qt::SolidLine;
  }
}

QPen Stift(QColor farbe) {
  // Width 0 is Qt's cosmetic pen, one pixel wide under any transform.
  QPen stift(farbe, sysCON.Linienbreite > 1 ? sysCON.Linienbreite : 0, Stil(sysCON.Linienstil), Qt::FlatCap,
             Qt::MiterJoin);
  return stift;
}

// The drawing mode as a raster operation; false: nothing is drawn.
bool Modus_Anwenden(QPainter* p) {
  switch (sysCON.Modus) {
    case 1:
    case 2:
      p->setCompositionMode(QPainter::CompositionMode_SourceOver);
      return true;
    case 3:
      p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
      return true;
    case 4:
      // Writes the inverted source colour, whatever was there before, so drawing a pixel twice
      // does no harm.
      p->setCompositionMode(QPainter::RasterOp_NotSource);
      return true;
    default:
      return false;
  }
}

// Modes 2 and 4 leave the gaps of a hatch and the ground behind text as they are; otherwise both
// are filled white.
bool Hintergrund_Gefuellt() { return sysCON.Modus != 2 && sysCON.Modus != 4; }

// A shape of brush and outline meets the picture once: under exclusive-or
// the pixels where outline and fill overlap would otherwise cancel out.
void Einmal_Zeichnen(QPainter* p, const std::function<void(QPainter*)>& form) {
  if (sysCON.Modus != 3) {
    form(p);
    return;
  }
  // The shape is painted normally on a transparent layer, which then meets the picture in one
  // exclusive-or. Untouched layer pixels are 0 and so change nothing.
  QImage ebene(sysCON.Ziel->size(), QImage::Format_ARGB32_Premultiplied);
  ebene.fill(Qt::transparent);
  QPainter maler(&ebene);
  form(&maler);
  maler.end();
  p->drawImage(0, 0, ebene);
}

// A line from its start up to, not including, its end point. Thin solid
// lines are stepped here, so that the end is left out in every direction.
void Linie(QPainter* p, int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2) return;
  // Dotted, dashed and wide lines are left to Qt, so the rule about the end point holds only for
  // thin solid ones.
  if (p->pen().style() != Qt::SolidLine || p->pen().width() > 1) {
    p->drawLine(x1, y1, x2, y2);
    return;
  }
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // Bresenham's method: fehler tells which axis steps next. From (0,0) to (3,1) it starts at 2 and
  // collects (0,0), (1,0) and (2,1); on reaching (3,1) the loop stops before adding it.
  int fehler = dx + dy;
  QList<QPoint> punkte;
  while (x1 != x2 || y1 != y2) {
    punkte.append(QPoint(x1, y1));
    const int f2 = 2 * fehler;
    if (f2 >= dy) {
      fehler += dy;
      x1 += sx;
    }
    if (f2 <= dx) {
      fehler += dx;
      y1 += sy;
    }
  }
  p->drawPoints(punkte.constData(), static_cast<int>(punkte.size()));
}

void Rahmen(QPainter* p, QColor farbe, short x, short y, short b, short h) {
  if (b <= 0 || h <= 0) return;
  const int y0 = Y(y);
  // With a side of 1, opposite edges would fall on the same pixels and cancel out under
  // exclusive-or, so the strip is filled in one go.
  if (b == 1 || h == 1) {
    p->fillRect(QRect(x, y0, b, h), farbe);
    return;
  }
  p->setPen(Stift(farbe));
  // The four lines run round in a circle, each starting at the point the one before left out, so a
  // thin solid frame draws each corner once.
  Linie(p, x, y0, x + b - 1, y0);
  Linie(p, x + b - 1, y0, x + b - 1, y0 + h - 1);
  Linie(p, x + b - 1, y0 + h - 1, x, y0 + h - 1);
  Linie(p, x, y0 + h - 1, x, y0);
}

QBrush Pinsel(QColor farbe) {
  if (sysCON.Fuellstil == 2) return QBrush(farbe, Qt::BDiagPattern);
  if (sysCON.Fuellstil == 1) return QBrush(farbe);
  return QBrush(Qt::NoBrush);
}

// Puts back pen, brush, transform and composition mode. The clip rectangle is left alone, as it
// holds until Clip_Rect or Clip_End changes it.
void Geraet_Zuruecksetzen(QPainter* p) {
  p->setPen(QPen(Qt::black, 0));
  p->setBrush(Qt::white);
  p->resetTransform();
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QString Face(int font) {
  switch (font) {
    case FONT_COURIER:
      return QStringLiteral("Courier New");
    case FONT_ARIAL:
      return QStringLiteral("Arial");
    default:
      return QStringLiteral("Times New Roman");
  }
}

QFont Schrift() {
  QFont f(QString::fromStdString(FontData.Name));
  // Qt needs a pixel size above 0. Text_Height stores negative values, so the sign is dropped, and
  // a height of 0 becomes 10.
  f.setPixelSize(FontData.Hoehe < 0 ? -FontData.Hoehe : (FontData.Hoehe > 0 ? FontData.Hoehe : 10));
  f.setWeight(FontData.Gewicht > 600 ? QFont::Bold : QFont::Normal);
  f.setItalic(FontData.Kursiv != 0);
  f.setUnderline(FontData.Unterstrichen != 0);
  f.setStrikeOut(FontData.Durchgestrichen != 0);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

QRgb Rgb_Aus(short r, short g, short b) {
  return qRgb(sysPromille_zu_Byte(r), sysPromille_zu_Byte(g), sysPromille_zu_Byte(b));
}

void Rgb_Zerlegen(QRgb farbe, short* r, short* g, short* b) {
  *r = sysByte_zu_Promille(static_cast<unsigned char>(qRed(farbe)));
  *g = sysByte_zu_Promille(static_cast<unsigned char>(qGreen(farbe)));
  *b = sysByte_zu_Promille(static_cast<unsigned char>(qBlue(farbe)));
}

// Records the clip in sysCON as well as on the painter. The rectangle is in picture rows, with the
// offset already added.
void Clip_Setzen(const QRect& r) {
  sysCON.Clip = r;
  sysCON.Hat_Clip = 1;
  sysCON.Maler->setClipRect(r);
}
}  // namespace

std::string sysText_Anzeige(const char* text) {
  if (text == nullptr) return std::string();
  // The first call only asks for the length. The second gets one more byte than that, the string's
  // own place for the terminating zero.
  std::string aus(static_cast<std::size_t>(String_Convert(nullptr, text, 0)), '\0');
  String_Convert(aus.data(), text, aus.size() + 1);
  return aus;
}

// Index -1 selects the free RGB value; 16 and above are looked up as -1, so they never reach past
// the 16 colours.
QColor sysFarbe(short index, QRgb rgb) {
  if (index == -1) return QColor(rgb);
  const PALETTENEINTRAG& e = sysPalette_Eintrag(index < 16 ? index : -1);
  return QColor(e.Rot, e.Gruen, e.Blau);
}

// Has to follow the reset of sysCON in sys_varinit, which would wipe these values.
void sysZeichnen_Initialise() {
  sysCON.Linienfarbe = 1;
  sysCON.Fuellfarbe = 0;
  sysCON.Fuellstil = 1;
  sysCON.Textfarbe = 0;
  sysCON.Modus = 1;
  sysCON.Text_H = 0;
  sysCON.Text_V = 0;
  sysCON.Linienbreite = 0;
  sysCON.Linienstil = 0;
  sysCON.Redraw_X = sysCON.Redraw_Y = sysCON.Redraw_B = sysCON.Redraw_H = -1;
}

void Line_Color(short farbe) { sysCON.Linienfarbe = farbe; }
void Line_Style(LINESTYLE stil) { sysCON.Linienstil = stil; }
void Line_Width(short breite) { sysCON.Linienbreite = breite; }
void Fill_Color(short farbe) { sysCON.Fuellfarbe = farbe; }
// Takes the parts in thousandths and sets the index to -1, which makes sysFarbe use the RGB value.
void Fill_Color_RGB(short rot, short gruen, short blau) {
  sysCON.Fuell_RGB = Rgb_Aus(rot, gruen, blau);
  sysCON.Fuellfarbe = -1;
}
void Fill_Style(short stil) { sysCON.Fuellstil = stil; }
void Set_Mode(short modus) { sysCON.Modus = modus; }
void Text_Color(short farbe) { sysCON.Textfarbe = farbe; }

void Text_Set_Font(sys_FONT font) {
  sysCON.Font = font;
  // A font outside this range leaves the face name as it was, though the number is still stored.
  if (font >= FONT_TIMES && font <= FONT_ARIAL) FontData.Name = Face(font).toStdString();
}

// Bit 1 is bold, 2 italic and 4 underlined. Bits that are missing switch the effect off.
void Text_Effects(short bits) {
  FontData.Gewicht = (bits & 1) ? 700 : 400;
  FontData.Kursiv = (bits & 2) ? 1 : 0;
  FontData.Unterstrichen = (bits & 4) ? 1 : 0;
}

void Text_Rotation(short zehntelgrad) {
  FontData.Escapement = zehntelgrad;
  FontData.Orientation = zehntelgrad;
}

// Stored as a negative pixel size, 5 larger than asked: 12 gives -17. Anything under 5 gives -8.
void Text_Height(short hoehe) { FontData.Hoehe = -(hoehe < 5 ? 8 : hoehe + 5); }

void Text_Alignment(short horizontal, short vertikal) {
  sysCON.Text_H = horizontal;
  sysCON.Text_V = vertikal;
}

void Text(short x, short y, const char* text) {
  if (Kein_Update() || text == nullptr) return;
  QPainter* p = sysCON.Maler;
  // Together with the 2 added below, this puts FONT_TIMES one pixel left of x and other fonts two
  // pixels right of it.
  if (sysCON.Font == FONT_TIMES) x = static_cast<short>(x - 3);
  const QString t = QString::fromStdString(sysText_Anzeige(text));
  const QFont f = Schrift();
  const QFontMetrics m(f);
  const int breite = m.horizontalAdvance(t);
  int dx = 0;
  if (sysCON.Text_H == 1) dx = -breite / 2;
  if (sysCON.Text_H == 2) dx = -breite;
  int dy = 0;
  // 0 puts the baseline at y, 1 the top of the text and 2 its bottom.
  if (sysCON.Text_V == 1) dy = m.ascent();
  if (sysCON.Text_V == 2) dy = -m.descent();
  // The origin moves to the anchor first, so the text turns about that point. Qt turns clockwise
  // for positive angles, hence the minus: 900 tenths turn it 90 degrees counterclockwise.
  p->translate(x + 2, Y(y) + 1);
  p->rotate(-FontData.Escapement / 10.0);
  // The raster operation acts on lines and areas only; for text the mode
  // only says whether the background is filled.
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (Hintergrund_Gefuellt()) p->fillRect(QRect(dx, dy - m.ascent(), breite, m.height()), Qt::white);
  p->setFont(f);
  p->setPen(sysFarbe(sysCON.Textfarbe, sysCON.Text_RGB));
  p->drawText(QPoint(dx, dy), t);
  Geraet_Zuruecksetzen(p);
}

// Measures the converted text in the current font, as Text does, so the two agree. Rotation is not
// counted in, and either result pointer may be null.
void Text_Get_Dimension(const char* text, short* breite, short* hoehe) {
  if (Kein_Update() || text == nullptr) return;
  const QFontMetrics m(Schrift());
  const QString t = QString::fromStdString(sysText_Anzeige(text));
  if (breite != nullptr) *breite = static_cast<short>(m.horizontalAdvance(t));
  if (hoehe != nullptr) *hoehe = static_cast<short>(m.height());
}

void Attribut_Inquire(ATTRIBUTE* a) {
  if (a == nullptr) return;
  a->Modus = sysCON.Modus;
  a->Linienfarbe = sysCON.Linienfarbe;
  Rgb_Zerlegen(sysCON.Linie_RGB, &a->Linie_Rot, &a->Linie_Gruen, &a->Linie_Blau);
  a->Linienbreite = sysCON.Linienbreite;
  a->Linienstil = sysCON.Linienstil;
  a->Fuellfarbe = sysCON.Fuellfarbe;
  a->Fuellstil = sysCON.Fuellstil;
  a->Fuellmuster = sysCON.Fuellmuster;
  Rgb_Zerlegen(sysCON.Fuell_RGB, &a->Fuell_Rot, &a->Fuell_Gruen, &a->Fuell_Blau);
  a->Textfarbe = sysCON.Textfarbe;
  a->Texteffekte = static_cast<short>((FontData.Gewicht > 600 ? 1 : 0) | (FontData.Kursiv ? 2 : 0) |
                                      (FontData.Unterstrichen ? 4 : 0));
  // Undoes the 5 that Text_Height adds: a stored -17 reads back as 12. A stored -8 would give 3
  // and is raised to 4, which Text_Height turns into -8 again.
  const int hoehe = (FontData.Hoehe < 0 ? -FontData.Hoehe : FontData.Hoehe) - 5;
  a->Texthoehe = static_cast<short>(hoehe < 4 ? 4 : hoehe);
  a->Textdrehung = static_cast<short>(FontData.Escapement);
  a->Text_Horizontal = sysCON.Text_H;
  a->Text_Vertikal = sysCON.Text_V;
  Rgb_Zerlegen(sysCON.Text_RGB, &a->Text_Rot, &a->Text_Gruen, &a->Text_Blau);
  a->Font = sysCON.Font;
}

void Attribut_Set(const ATTRIBUTE* a) {
  if (a == nullptr) return;
  Set_Mode(a->Modus);
  Text_Set_Font(static_cast<sys_FONT>(a->Font));
  Text_Effects(a->Texteffekte);
  Text_Alignment(a->Text_Horizontal, a->Text_Vertikal);
  Text_Height(a->Texthoehe);
  // The RGB values are written directly, because Fill_Color_RGB, for one, would also set the
  // colour index to -1.
  sysCON.Text_RGB = Rgb_Aus(a->Text_Rot, a->Text_Gruen, a->Text_Blau);
  Text_Color(a->Textfarbe);
  Line_Color(a->Linienfarbe);
  sysCON.Linie_RGB = Rgb_Aus(a->Linie_Rot, a->Linie_Gruen, a->Linie_Blau);
  Line_Style(static_cast<LINESTYLE>(a->Linienstil));
  Line_Width(a->Linienbreite);
  Fill_Color(a->Fuellfarbe);
  sysCON.Fuell_RGB = Rgb_Aus(a->Fuell_Rot, a->Fuell_Gruen, a->Fuell_Blau);
  Fill_Style(a->Fuellstil);
  sysCON.Fuellmuster = a->Fuellmuster;
  Text_Rotation(a->Textdrehung);
}

void Draw_Line(short x1, short y1, short x2, short y2) {
  if (Kein_Update()) return;
  QPainter* p = sysCON.Maler;
  if (Modus_Anwenden(p)) {
    p->setPen(Stift(sysFarbe(sysCON.Linienfarbe, sysCON.Linie_RGB)));
    Linie(p, x1, Y(y1), x2, Y(y2));
  }
  Geraet_Zuruecksetzen(p);
}

// Takes the fill colour, not the line colour, but the line's width and style.
void Draw_Frame(short x, short y, short b, short h) {
  if (Kein_Update()) return;
  QPainter* p = sysCON.Maler;
  if (Modus_Anwenden(p)) Rahmen(p, sysFarbe(sysCON.Fuellfarbe, sysCON.Fuell_RGB), x, y, b, h);
  Geraet_Zuruecksetzen(p);
}

void Draw_Box(short x, short y, short b, short h) {
  if (Kein_Update()) return;
  QPainter* p = sysCON.Maler;
  if (b > 0 && h > 0 && Modus_Anwenden(p)) {
    const QColor farbe = sysFarbe(sysCON.Fuellfarbe, sysCON.Fuell_RGB);
    const QRect flaeche(x, Y(y), b, h);
    Einmal_Zeichnen(p, [&](QPainter* m) {
      // A hatch brush leaves its gaps transparent, so the white ground has to go down first.
      if (sysCON.Fuellstil == 2 && Hintergrund_Gefuellt()) m->fillRect(flaeche, Qt::white);
      if (sysCON.Fuellstil == 1 || sysCON.Fuellstil == 2) m->fillRect(flaeche, Pinsel(farbe));
      // The frame is drawn for any fill style, so a box with a style other than 1 or 2 is only an
      // outline.
      Rahmen(m, farbe, x, y, b, h);
    });
  }
  Geraet_Zuruecksetzen(p);
}

static void Rund(bool gefuellt, short x, short y, short b, short h) {
  if (Kein_Update()) return;
  QPainter* p = sysCON.Maler;
  if (b > 0 && h > 0 && Modus_Anwenden(p)) {
    const QColor farbe = gefuellt ? sysFarbe(sysCON.Fuellfarbe, sysCON.Fuell_RGB)
                                  : sysFarbe(sysCON.Linienfarbe, sysCON.Linie_RGB);
    // Half the shorter side: a box of 40 by 20 gets a radius of 10, so its ends are half circles.
    const double radius = (b < h ? b : h) / 2.0;
    Einmal_Zeichnen(p, [&](QPainter* m) {
      m->setPen(Stift(farbe));
      m->setBrush(gefuellt ? Pinsel(farbe) : QBrush(Qt::NoBrush));
      // The half pixel and the side less one put the outline on pixel centres: x 10 and width 40
      // run from 10.5 to 49.5, covering pixels 10 to 49.
      m->drawRoundedRect(QRectF(x + 0.5, Y(y) + 0.5, b - 1, h - 1), radius, radius);
    });
  }
  Geraet_Zuruecksetzen(p);
}

void Draw_RFrame(short x, short y, short b, short h) { Rund(false, x, y, b, h); }
void Draw_RBox(short x, short y, short b, short h) { Rund(true, x, y, b, h); }

void Clip_Rect(short x, short y, short b, short h) {
  if (Kein_Update()) return;
  int x1 = x, y1 = y, x2 = x + b, y2 = y + h;
  // In a redraw the clip may only narrow the section. With a section at 10,10 of 100 by 50, a clip
  // at 50,0 of 100 by 100 leaves 50,10 of 60 by 50.
  if (inredraw && sysCON.Redraw_B >= 0) {
    x1 = std::max(x1, static_cast<int>(sysCON.Redraw_X));
    y1 = std::max(y1, static_cast<int>(sysCON.Redraw_Y));
    x2 = std::min(x2, sysCON.Redraw_X + sysCON.Redraw_B);
    y2 = std::min(y2, sysCON.Redraw_Y + sysCON.Redraw_H);
    if (x2 <= x1 || y2 <= y1) {
      // An empty rectangle stays an active clip, so nothing is drawn until the clip is changed.
      Clip_Setzen(QRect(0, 0, 0, 0));
      return;
    }
  }
  if (y1 < 0) y1 = 0;
  x2 = std::min(x2, 30000);
  // The lower edge stops at the height of the drawing area, so that drawing can't run into what
  // lies below it.
  y2 = std::min(y2, static_cast<int>(sysCON.Hoehe));
  if (x2 <= x1 || y2 <= y1) {
    Clip_Setzen(QRect(0, 0, 0, 0));
    return;
  }
  Clip_Setzen(QRect(x1, Y(static_cast<short>(y1)), x2 - x1, y2 - y1));
}

void Clip_End() {
  if (Kein_Update()) return;
  // Ending a clip in a redraw goes back to the section and not to the whole window, which would
  // let the redraw function paint outside it.
  if (inredraw && sysCON.Redraw_B >= 0) {
    const int y2 = std::min(sysCON.Redraw_Y + sysCON.Redraw_H, static_cast<int>(sysCON.Hoehe));
    const int y1 = std::max(0, static_cast<int>(sysCON.Redraw_Y));
    Clip_Setzen(QRect(sysCON.Redraw_X, Y(static_cast<short>(y1)), sysCON.Redraw_B, std::max(0, y2 - y1)));
    return;
  }
  Clip_Setzen(QRect(0, sysCON.Offset, 30000, sysCON.Hoehe));
}

// Falls back to 640, and Screen_H to 480, when there is no screen.
short Screen_B() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s != nullptr ? static_cast<short>(s->geometry().width()) : 640;
}
short Screen_H() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s != nullptr ? static_cast<short>(s->geometry().height()) : 480;
}
short Screen_Col() { return 16; }
long sys_Screencol() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return sysFarbanzahl(s != nullptr ? s->depth() : 24);
}
short Screen_Mode() { return sysScreen_Mode_aus(sys_Screencol()); }
int col256() { return 1; }
int directpalette() { return 0; }

// ---- buttons ----

static void Knopf(short x, short y, const char* text, int art) {
  const short X = static_cast<short>(x * Zoom), Yk = static_cast<short>(y * Zoom);
  const short W = static_cast<short>((8 * static_cast<int>(std::strlen(text != nullptr ? text : "")) + 4) * Zoom);
  const short H = static_cast<short>(12 * Zoom);
  const short alte_linie = sysCON.Linienfarbe;
  Line_Color(12);
  Draw_Line(X + 1, Yk, X + W - 2, Yk);
  Draw_Line(X + W - 1, Yk + 1, X + W - 1, Yk + H - 2);
  Draw_Line(X + 1, Yk + H - 1, X + W - 2, Yk + H - 1);
  Draw_Line(X, Yk + 1, X, Yk + H - 2);
  const bool gedrueckt = art == 2;
  // A pressed button swaps the dark and light edges, which makes it look sunk in.
  const short dunkel = gedrueckt ? 14 : 3;
  const short licht = gedrueckt ? 3 : 14;
  Line_Color(dunkel);
  Draw_Line(X + 1, Yk + H - 2, X + 1, Yk + 1);
  Draw_Line(X + 1, Yk + 1, X + W - 2, Yk + 1);
  Draw_Line(X + 2, Yk + H - 3, X + 2, Yk + 2);
  Draw_Line(X + 2, Yk + 2, X + W - 3, Yk + 2);
  Line_Color(licht);
  Draw_Line(X + 2, Yk + H - 2, X + W - 2, Yk + H - 2);
  Draw_Line(X + W - 2, Yk + H - 2, X + W - 2, Yk + 2);
  if (gedrueckt) Line_Color(15);
  Draw_Line(X + 3, Yk + H - 3, X + W - 3, Yk + H - 3);
  Draw_Line(X + W - 3, Yk + H - 3, X + W - 3, Yk + 3);
  const short alte_fuellung = sysCON.Fuellfarbe;
  const short alter_stil = sysCON.Fuellstil;
  Fill_Color(15);
  Fill_Style(1);
  Draw_Box(X + 3, Yk + 3, W - 6, H - 6);
  Fill_Color(alte_fuellung);
  Fill_Style(alter_stil);
  Line_Color(alte_linie);
  // The 5 taken off here is added again by Text_Height: at Zoom 2 it passes 8 and gets a font of
  // 13 pixels.
  Text_Height(static_cast<short>(6 * Zoom + 1 - 5));
  Text_Set_Font(FONT_TIMES);
  Text_Alignment(1, 0);
  if (art == 1) Text_Color(8);
  // The label of a pressed button moves one pixel right and down with it.
  const short versatz = gedrueckt ? 1 : 0;
  Text(static_cast<short>(X + (W - 4) / 2 + versatz), static_cast<short>(Yk + 8 * Zoom + versatz), text);
  Text_Alignment(0, 0);
  // A pressed button never sets the text colour: its label takes the caller's, and that is left in
  // place.
  if (art != 2) Text_Color(1);
}

void Draw_Button(short x, short y, const char* text) { Knopf(x, y, text, 0); }
void Draw_Buttongray(short x, short y, const char* text) { Knopf(x, y, text, 1); }
void Draw_Buttondown(short x, short y, const char* text) { Knopf(x, y, text, 2); }

// ---- rubber bands ----

static void Umriss(short x, short y, short b, short h) {
  QPainter* p = sysCON.Maler;
  p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  QPen stift(Qt::white, 0, Qt::DotLine, Qt::FlatCap);
  p->setPen(stift);
  p->setBrush(Qt::NoBrush);
  const int y0 = Y(y);
  Linie(p, x, y0, x + b - 1, y0);
  Linie(p, x + b - 1, y0, x + b - 1, y0 + h - 1);
  Linie(p, x + b - 1, y0 + h - 1, x, y0 + h - 1);
  Linie(p, x, y0 + h - 1, x, y0);
  Geraet_Zuruecksetzen(p);
}

static void Zeigen() {
  // A buffered update is not shown until it ends. Otherwise repaint paints at once, which matters
  // because Movebox doesn't run the event loop between steps.
  if (!sysCON.Gepuffert && sysCON.Fenster >= 0) {
    OVALIS_WIDGET* w = WindowInfo[sysCON.Fenster].Widget;
    w->Eigener_Paint = true;
    w->repaint();
  }
}

void Dragbox(short b, short h, short x, short y, short bx, short by, short bb, short bh, short* neu_x,
             short* neu_y) {
  if (Kein_Update()) return;
  const FENSTER_SLOT& s = WindowInfo[sysCON.Fenster];
  Umriss(x, y, b, h);
  Zeigen();
  // The grip, the distance from the mouse to the box's corner, stays fixed during the drag. With
  // the window at 100, x 20 and mx 130 it is 10; when the mouse reaches 150, the box is at 40.
  const short dx = static_cast<short>(mx - s.X - x);
  const short dy = static_cast<short>(my - s.Y - y);
  short px = x, py = y;
  for (;;) {
    ROHEREIGNIS e;
    sysMaus_Warten(&e);
    short nx = static_cast<short>(mx - s.X - dx);
    short ny = static_cast<short>(my - s.Y - dy);
    // Keeps the box within bx, by, bb and bh. The lower bound is applied last, so a box larger
    // than the area sticks to its left and top edges.
    nx = std::max(bx, std::min(nx, static_cast<short>(bx + bb - b)));
    ny = std::max(by, std::min(ny, static_cast<short>(by + bh - h)));
    if (nx != px || ny != py) {
      // The old outline is removed before the new position is stored, since removing it needs
      // exactly the old values.
      Umriss(px, py, b, h);
      Umriss(nx, ny, b, h);
      px = nx;
      py = ny;
      Zeigen();
    }
    // Tested after the move, so the position at which the button is let go still counts.
    if ((mkeys & 7) == 0) break;
  }
  Umriss(px, py, b, h);
  Zeigen();
  if (neu_x != nullptr) *neu_x = px;
  if (neu_y != nullptr) *neu_y = py;
}

void Movebox(short b, short h, short x1, short y1, short x2, short y2) {
  if (Kein_Update()) return;
  if (b < 0) {
    x1 = static_cast<short>(x1 - b);
    b = static_cast<short>(-b);
  }
  if (h < 0) {
    y1 = static_cast<short>(y1 - h);
    h = static_cast<short>(-h);
  }
  const int ddx = x2 - x1, ddy = y2 - y1;
  // The longer axis sets the number of steps, so the box moves at most one pixel per step on
  // either axis.
  const int schritte = std::max(std::abs(ddx), std::abs(ddy));
  const int d = std::clamp(schritte, 10, 2500);
  // Shortens the pause as the way gets longer: 100 steps give 151 * 20 = 3020 microseconds each
  // and 2500 steps give 140, about 0.3 seconds in total either way. Ways under 10 steps use the
  // pause for 10.
  const int wiederholungen = 15000 / d + 1;
  for (int i = 0; i <= schritte; ++i) {
    // A move of length 0 still shows the box once; the test avoids a division by zero.
    const short x = static_cast<short>(schritte == 0 ? x1 : x1 + ddx * i / schritte);
    const short y = static_cast<short>(schritte == 0 ? y1 : y1 + ddy * i / schritte);
    Umriss(x, y, b, h);
    Zeigen();
    if (!sysSchnell()) std::this_thread::sleep_for(std::chrono::microseconds(20 * wiederholungen));
    Umriss(x, y, b, h);
  }
  // The last outline is already gone from the picture, and this brings the window up to date.
  Zeigen();
}
