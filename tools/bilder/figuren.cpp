/*
 * Draws the figures with plain QPainter calls, one shape over the other, so the order of the calls
 * decides what covers what. Maus builds its figure in a scaled space of its own and calls
 * Kartenfaecher for the cards in its paws, which in turn places one Rueckseite per card. The
 * public functions leave the painter's state as they found it, so they can be nested freely. Maus,
 * Zahnrad and Tafel switch antialiasing on themselves, while Rueckseite and Kartenfaecher draw
 * with the setting of their caller.
 */
#include "tools/bilder/figuren.h"

#include <QPainterPath>

#include <cmath>

#include "tools/bilder/grundlagen.h"

// The extern declaration in the header gives these constants external linkage; a const at
// namespace scope would otherwise be visible in this file alone.
const FELL Fell_Grau = {QColor(150, 152, 162), QColor(214, 214, 222), QColor(246, 170, 180)};
const FELL Fell_Braun = {QColor(168, 116, 74), QColor(226, 196, 160), QColor(244, 166, 170)};
const FELL Fell_Hell = {QColor(222, 208, 182), QColor(248, 242, 228), QColor(246, 176, 182)};

namespace {

const QColor Linie(52, 40, 40);

// Outlines with whatever pen is set and leaves its brush behind, so callers switch the pen to
// Qt::NoPen for patches without an edge and set it again afterwards.
void Ellipse(QPainter& p, QPointF m, double rx, double ry, const QColor& fuellung) {
  p.setBrush(fuellung);
  p.drawEllipse(m, rx, ry);
}

}  // namespace

// The lattice is cut to the inner field as a path, not by clipping, so that
// it stays inside also in the vector picture of the icon.
void Rueckseite(QPainter& p, const QRectF& r, double radius) {
  p.save();
  p.setPen(QPen(QColor(70, 70, 70), std::max(0.6, r.width() / 60)));
  p.setBrush(Qt::white);
  p.drawRoundedRect(r, radius, radius);
  const double rand = std::min(r.width(), r.height()) * 0.11;
  const QRectF innen = r.adjusted(rand, rand, -rand, -rand);
  QPainterPath feld;
  feld.addRoundedRect(innen, radius * 0.5, radius * 0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(170, 20, 30));
  p.drawPath(feld);
  QPainterPath gitter;
  // The lower bound also keeps the loop below finite: with a step of 0 for a rectangle without
  // width, d would never advance.
  const double schritt = std::max(2.5, r.width() / 5);
  // From each point on the top edge one line runs down to the left and one down to the right, both
  // at 45 degrees. The range reaches one field height beyond both sides, because a line that
  // enters through a side edge starts that far out at the top.
  for (double d = -innen.height(); d < innen.width() + innen.height(); d += schritt) {
    gitter.moveTo(innen.left() + d, innen.top());
    gitter.lineTo(innen.left() + d - innen.height(), innen.bottom());
    gitter.moveTo(innen.left() + d, innen.top());
    gitter.lineTo(innen.left() + d + innen.height(), innen.bottom());
  }
  QPainterPathStroker strich;
  strich.setWidth(std::max(0.5, r.width() / 40));
  p.setBrush(QColor(235, 120, 120));
  // The stroker turns the open lines into areas, which the intersection with the field needs,
  // since it works on areas and not on lines.
  p.drawPath(strich.createStroke(gitter).intersected(feld));
  p.restore();
}

void Kartenfaecher(QPainter& p, QPointF unten, double hoehe, int anzahl) {
  const double breite = hoehe * 0.7;
  for (int i = 0; i < anzahl; ++i) {
    // Spreads the cards evenly around the vertical, 16 degrees apart: three cards get -16, 0 and
    // 16, four get -24, -8, 8 and 24. Positive angles lean to the right, so the rightmost card is
    // drawn last and lies on top.
    const double winkel = (i - (anzahl - 1) / 2.0) * 16;
    p.save();
    p.translate(unten);
    p.rotate(winkel);
    // The rectangle stands on the origin with the middle of its lower edge, so the rotation turns
    // each card about `unten`.
    Rueckseite(p, QRectF(-breite / 2, -hoehe, breite, hoehe), hoehe * 0.08);
    p.restore();
  }
}

// Drawn in a box 100 units high, 0 at the tips of the ears and 100 at the feet,
// and no wider than 86 units, so that a card laid in front hides it whole.
void Maus(QPainter& p, QPointF fuesse, double hoehe, const FELL& fell, int blick) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Moves the origin to the top of the figure, above the feet. With hoehe 50 the scale is 0.5, and
  // y = 100 lands at fuesse.y() - 50 + 50, on the feet again. Pen widths are scaled along with the
  // shapes.
  p.translate(fuesse.x(), fuesse.y() - hoehe);
  p.scale(hoehe / 100, hoehe / 100);
  p.setPen(QPen(Linie, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

  // The tail comes first because it starts at (14, 92), inside the ellipse of the body, which then
  // hides its root.
  QPainterPath schwanz;
  schwanz.moveTo(14, 92);
  schwanz.cubicTo(36, 98, 42, 80, 34, 70);
  schwanz.cubicTo(27, 62, 33, 52, 41, 55);
  p.save();
  p.setBrush(Qt::NoBrush);
  // The same path is drawn twice, 5 units wide in the line colour and then 3 units wide in the
  // fur's tone, which leaves a dark edge of 1 unit on both sides.
  p.setPen(QPen(Linie, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(schwanz);
  p.setPen(QPen(fell.Ohr.darker(115), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(schwanz);
  p.restore();

  Ellipse(p, QPointF(0, 73), 25, 26, fell.Fell);
  p.setPen(Qt::NoPen);
  Ellipse(p, QPointF(0, 78), 16, 19, fell.Bauch);
  p.setPen(QPen(Linie, 1.8));
  Ellipse(p, QPointF(-12, 97), 10, 4.5, fell.Ohr);
  Ellipse(p, QPointF(12, 97), 10, 4.5, fell.Ohr);

  // The ears are drawn before the head, which covers their inner parts. Their outlines reach 25 +
  // 18 = 43 units to each side, the widest place of the figure.
  for (int seite : {-1, 1}) {
    Ellipse(p, QPointF(25 * seite, 20), 18, 18, fell.Fell);
    p.setPen(Qt::NoPen);
    Ellipse(p, QPointF(25 * seite, 21), 11.5, 12, fell.Ohr);
    p.setPen(QPen(Linie, 1.8));
  }
  Ellipse(p, QPointF(0, 37), 27, 24, fell.Fell);
  p.setPen(Qt::NoPen);
  Ellipse(p, QPointF(0, 48), 14, 9.5, fell.Bauch);

  // Shifts both pupils with their highlights. At blick = 1 the pupil ends at 9.5 + 2.2 + 3.8 =
  // 15.5, just where the white ends at 9.5 + 6, so values beyond -1 and 1 would push it out of the
  // eye.
  const double sicht = 2.2 * blick;
  p.setPen(QPen(Linie, 1.4));
  for (int seite : {-1, 1}) {
    Ellipse(p, QPointF(9.5 * seite, 32), 6, 7.5, Qt::white);
    p.setPen(Qt::NoPen);
    Ellipse(p, QPointF(9.5 * seite + sicht, 33.5), 3.8, 4.4, QColor(25, 20, 20));
    Ellipse(p, QPointF(9.5 * seite + sicht + 1.3, 31.8), 1.3, 1.3, Qt::white);
    p.setPen(QPen(Linie, 1.4));
  }
  Ellipse(p, QPointF(0, 43.5), 4.6, 3.4, QColor(90, 45, 55));
  p.setBrush(Qt::NoBrush);
  QPainterPath mund;
  mund.moveTo(-6, 49);
  mund.quadTo(-3, 53, 0, 49.5);
  mund.quadTo(3, 53, 6, 49);
  p.drawPath(mund);
  p.setPen(QPen(Linie, 0.9));
  // Three whiskers per side fan outwards: they start at y = 45, 46 and 47 and end at 36, 42 and
  // 48.
  for (int seite : {-1, 1})
    for (int i = -1; i <= 1; ++i)
      p.drawLine(QPointF(10 * seite, 46 + i), QPointF(36 * seite, 42 + 6 * i));

  // The fan goes between body and paws, so that the paws drawn next seem to hold it.
  Kartenfaecher(p, QPointF(0, 80), 26, 3);
  p.setPen(QPen(Linie, 1.6));
  Ellipse(p, QPointF(-7, 77), 5.5, 4.5, fell.Fell);
  Ellipse(p, QPointF(7, 77), 5.5, 4.5, fell.Fell);
  p.restore();
}

void Zahnrad(QPainter& p, QPointF mitte, double radius, const QColor& farbe) {
  QPainterPath rad;
  constexpr int zaehne = 8;
  // Sixteen steps of 22.5 degrees alternate between tooth (even, full radius) and gap (odd, 0.74
  // of it). Step 0 runs from -11.25 to 11.25 degrees, so one tooth points to the right; the line
  // from b to the next a forms the flank.
  for (int i = 0; i < 2 * zaehne; ++i) {
    const double w0 = (i - 0.5) * M_PI / zaehne, w1 = (i + 0.5) * M_PI / zaehne;
    const double r = i % 2 == 0 ? radius : radius * 0.74;
    const QPointF a(mitte.x() + r * std::cos(w0), mitte.y() + r * std::sin(w0));
    const QPointF b(mitte.x() + r * std::cos(w1), mitte.y() + r * std::sin(w1));
    if (i == 0) rad.moveTo(a); else rad.lineTo(a);
    rad.lineTo(b);
  }
  rad.closeSubpath();
  // Under the path's default odd-even rule this inner ellipse becomes a hole through which the
  // background shows.
  rad.addEllipse(mitte, radius * 0.32, radius * 0.32);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(farbe);
  p.drawPath(rad);
  p.restore();
}

void Tafel(QPainter& p, const QRectF& r, double radius) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 40, 0, 90));
  // The translucent shadow is drawn first and sticks out of `r` by 1.5 to the right and 2
  // downwards.
  p.drawRoundedRect(r.translated(1.5, 2), radius, radius);
  p.setPen(QPen(Zeichenfarbe(14).darker(150), 1.5));
  p.setBrush(QColor(236, 246, 226));
  p.drawRoundedRect(r, radius, radius);
  p.restore();
}
