/*
 * Draws the icon in units of 256 through a single routine, Zeichnen, whatever the target. Bild
 * scales the painter down or up to the wanted pixels for a PNG, while Symbole_Schreiben lets the
 * same drawing run unscaled into the SVG generator. Both results are gathered in memory first and
 * then go to Datei_Schreiben.
 */
#include "tools/bilder/symbol.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgGenerator>

#include "tools/bilder/figuren.h"
#include "tools/bilder/grundlagen.h"

namespace {

constexpr int Groessen[] = {16, 22, 24, 32, 48, 64, 128, 256};

void Karte(QPainter& p, double winkel, FARBE farbe, bool klein) {
  p.save();
  // The turning point lies 32 units below the card's lower edge, so different angles spread the
  // cards like a held hand.
  p.translate(128, 214);
  p.rotate(winkel);
  const QRectF r(-52, -178, 104, 146);
  // At 16 pixels one pixel is 16 units: a pen of 8 still covers half a pixel, one of 4 just a
  // quarter.
  p.setPen(QPen(QColor(40, 40, 40), klein ? 8 : 4));
  p.setBrush(Qt::white);
  p.drawRoundedRect(r, 12, 12);
  if (klein)
    p.translate(r.center());
  else
    p.translate(r.left() + 30, r.top() + 34);
  p.scale(klein ? 80 : 44, klein ? 80 : 44);
  p.fillPath(Farbsymbol(farbe), Farbton_Klassisch(farbe));
  p.restore();
}

// Drawn in a square of 256 units.
void Zeichnen(QPainter& p, bool klein) {
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient filz(0, 0, 0, 256);
  filz.setColorAt(0, Filz().lighter(150));
  filz.setColorAt(1, Filz().darker(120));
  p.setPen(QPen(Filz().darker(160), 6));
  p.setBrush(filz);
  // Half of the 6 unit outline falls outside the rectangle, so it reaches from 3 to 253 and is not
  // cut off at 256.
  p.drawRoundedRect(QRectF(6, 6, 244, 244), 46, 46);
  if (klein) {
    Karte(p, -16, Pik, true);
    Karte(p, 16, Herz, true);
    return;
  }
  // Drawn from left to right: the next card hides the right side of the one before, and the symbol
  // in the left corner stays visible.
  Karte(p, -26, Kreuz, false);
  Karte(p, 0, Pik, false);
  Karte(p, 26, Herz, false);
  Maus(p, QPointF(178, 244), 118, Fell_Grau, -1);
}

QImage Bild(int groesse) {
  QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels; this also keeps the corners outside the rounded square
  // transparent.
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setClipRect(QRect(0, 0, groesse, groesse));
  p.scale(groesse / 256.0, groesse / 256.0);
  Zeichnen(p, groesse < 32);
  p.end();
  return bild;
}

}  // namespace

void Symbole_Schreiben(const QString& ordner) {
  for (int n : Groessen) {
    const QString ziel = QString("%1/hicolor/%2x%2/apps").arg(ordner).arg(n);
    if (!QDir().mkpath(ziel)) Abbrechen("kann den Ordner " + ziel + " nicht anlegen");
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    Bild(n).save(&puffer, "PNG");
    Datei_Schreiben(ziel + "/welo.png", png);
  }
  const QString ziel = ordner + "/hicolor/scalable/apps";
  if (!QDir().mkpath(ziel)) Abbrechen("kann den Ordner " + ziel + " nicht anlegen");
  QByteArray svg;
  QBuffer puffer(&svg);
  QSvgGenerator generator;
  generator.setOutputDevice(&puffer);
  generator.setSize(QSize(256, 256));
  generator.setViewBox(QRect(0, 0, 256, 256));
  generator.setTitle("Welo");
  generator.setDescription("Das Programmsymbol von Welo");
  QPainter p(&generator);
  p.setClipRect(QRect(0, 0, 256, 256));
  Zeichnen(p, false);
  // The generator writes the document when painting ends, so svg may be read only after this.
  p.end();
  Datei_Schreiben(ziel + "/welo.svg", svg);
}
