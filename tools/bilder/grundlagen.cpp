/*
 * Supplies the picture code with colours, fonts and suit shapes, and turns finished images into
 * files. Colours start as palette entries in per mille and pass through Farbe; Zeichenfarbe picks
 * the entry for an index and also serves as the reference when an image is reduced to palette
 * indices. The suit shapes are paths in a unit square that callers scale and fill. The three PCX
 * writers lay out the pixel rows in their own way and then share one route through PCX_Ablegen and
 * Datei_Schreiben, where a failure ends the process.
 */
#include "tools/bilder/grundlagen.h"

#include <QFile>
#include <QPainter>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ovalis/palette.h"
#include "presentation/user_prefs.h"
#include "tools/pcx_schreiber.h"

QColor Farbe(const RGB& p) {
  return QColor(sysPromille_zu_Byte(p.Rot), sysPromille_zu_Byte(p.Gruen), sysPromille_zu_Byte(p.Blau));
}

// The four slots named in Palettenplatz come first and take their colours from table palette 0;
// other indices read the fixed colours. An index that is neither a slot nor within 0..13 falls
// back to fixed colour 1.
QColor Zeichenfarbe(short index) {
  for (short e = 0; e < 4; ++e)
    if (Palettenplatz[e] == index) return Farbe(Paletten_Wert[0][e]);
  return Farbe(Feste_Farben[index >= 0 && index < 14 ? index : 1]);
}

QColor Filz() { return Zeichenfarbe(12); }

QFont Schrift_Sans(double pixel, bool fett) {
  QFont f("Liberation Sans");
  // Rounds to the nearest whole pixel, as Qt takes only integers here: 6.5 becomes 7. Sizes below
  // 0.5 would become 0, which Qt does not accept.
  f.setPixelSize(static_cast<int>(pixel + 0.5));
  f.setBold(fett);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

QFont Schrift_Serif(double pixel, bool fett) {
  QFont f("Liberation Serif");
  f.setPixelSize(static_cast<int>(pixel + 0.5));
  f.setBold(fett);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

namespace {

// The heart: two round lobes that meet in a point at the bottom.
QPainterPath Herz_Form() {
  QPainterPath p;
  // Starts at the lower tip, y growing downwards, climbs the left side to the notch at (0, -0.3)
  // and returns on the right. The second three curves mirror the first three in x, so a change on
  // one side has to be repeated on the other.
  p.moveTo(0, 0.46);
  p.cubicTo(-0.18, 0.28, -0.5, 0.06, -0.5, -0.2);
  p.cubicTo(-0.5, -0.4, -0.36, -0.5, -0.24, -0.5);
  p.cubicTo(-0.1, -0.5, -0.02, -0.42, 0, -0.3);
  p.cubicTo(0.02, -0.42, 0.1, -0.5, 0.24, -0.5);
  p.cubicTo(0.36, -0.5, 0.5, -0.4, 0.5, -0.2);
  p.cubicTo(0.5, 0.06, 0.18, 0.28, 0, 0.46);
  p.closeSubpath();
  return p;
}

// The stem with its flared base, shared by Pik and Kreuz. It begins at y = 0.08, inside the head,
// so that the two parts overlap and can merge.
QPainterPath Fuss() {
  QPainterPath p;
  p.moveTo(-0.05, 0.08);
  p.cubicTo(-0.04, 0.3, -0.12, 0.42, -0.26, 0.5);
  p.lineTo(0.26, 0.5);
  p.cubicTo(0.12, 0.42, 0.04, 0.3, 0.05, 0.08);
  p.closeSubpath();
  return p;
}

}  // namespace

QPainterPath Farbsymbol(FARBE farbe) {
  QPainterPath p;
  switch (farbe) {
    case Herz:
      return Herz_Form();
    case Karo:
      p.moveTo(0, -0.5);
      p.quadTo(0.18, -0.2, 0.42, 0);
      p.quadTo(0.18, 0.2, 0, 0.5);
      p.quadTo(-0.18, 0.2, -0.42, 0);
      p.quadTo(-0.18, -0.2, 0, -0.5);
      p.closeSubpath();
      return p;
    case Pik: {
      QTransform kopf;
      // Points are scaled first and then moved, so y becomes -0.82 y - 0.1: the heart's tip goes
      // from 0.46 to about -0.48 at the top, and its notch from -0.3 to 0.146, below the upper end
      // of the stem.
      kopf.translate(0, -0.1);
      kopf.scale(0.96, -0.82);
      p = kopf.map(Herz_Form());
      // Turning the heart over also reverses its direction, so that it runs the same way round as
      // the stem. With the winding rule their overlap therefore stays filled, where the odd-even
      // rule would leave a hole.
      p.setFillRule(Qt::WindingFill);
      p.addPath(Fuss());
      return p.simplified();
    }
    case Kreuz:
      p.setFillRule(Qt::WindingFill);
      p.addEllipse(QPointF(0, -0.25), 0.22, 0.22);
      p.addEllipse(QPointF(-0.25, 0.06), 0.22, 0.22);
      p.addEllipse(QPointF(0.25, 0.06), 0.22, 0.22);
      p.addRect(QRectF(-0.08, -0.1, 0.16, 0.2));
      p.addPath(Fuss());
      return p.simplified();
  }
  // Reached only with a value outside the four suits; the empty path draws nothing.
  return p;
}

QColor Farbton_Klassisch(FARBE farbe) { return farbe == Herz || farbe == Karo ? QColor(204, 0, 0) : QColor(0, 0, 0); }

QColor Farbton_Vierfarbig(FARBE farbe) {
  switch (farbe) {
    case Kreuz: return QColor(0, 0, 0);
    case Pik: return QColor(0, 128, 40);
    case Herz: return QColor(210, 0, 0);
    case Karo: return QColor(232, 142, 0);
  }
  return QColor(0, 0, 0);
}

QString Wertzeichen(BLATT blatt) {
  // Indexed by blatt - 1, so the values must count from 1 to 8 in this order, with the ten after
  // the king.
  static const char* const zeichen[] = {"7", "8", "9", "B", "D", "K", "10", "A"};
  return QString::fromLatin1(zeichen[blatt - 1]);
}

// Both target sizes must be positive. From 384 x 512 to 96 x 128 the loop passes through 192 x 256
// and reaches the target in the second step; the last scaling covers whatever remains when the
// sizes are no powers of two apart.
QImage Verkleinert(const QImage& gross, int breite, int hoehe) {
  QImage klein = gross;
  // In halving steps, so that every source pixel counts.
  while (klein.width() >= 2 * breite && klein.height() >= 2 * hoehe)
    klein = klein.scaled(klein.width() / 2, klein.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return klein.scaled(breite, hoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// std::exit does not unwind the stack, so local objects of the callers are not destroyed.
[[noreturn]] void Abbrechen(const QString& meldung) {
  std::fprintf(stderr, "welo-bilder: %s\n", meldung.toUtf8().constData());
  std::exit(1);
}

void Datei_Schreiben(const QString& datei, const QByteArray& inhalt) {
  // QSaveFile writes to a temporary file and puts it in place only at commit(), so an existing
  // file survives a failed write. Comparing the written size also catches a short write.
  QSaveFile f(datei);
  if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.commit())
    Abbrechen("kann " + datei + " nicht schreiben");
}

namespace {

void PCX_Ablegen(const PCX_BAU& bau, const std::vector<unsigned char>& zeilen, const QString& datei) {
  const std::vector<unsigned char> pcx = PCX_Schreiben(bau, zeilen);
  Datei_Schreiben(datei, QByteArray(reinterpret_cast<const char*>(pcx.data()), static_cast<qsizetype>(pcx.size())));
}

short Naechste_Farbe(QRgb pixel) {
  short beste = 0;
  long bester_abstand = -1;
  for (short i = 0; i < 16; ++i) {
    const QColor f = Zeichenfarbe(i);
    const long dr = qRed(pixel) - f.red(), dg = qGreen(pixel) - f.green(), db = qBlue(pixel) - f.blue();
    // A weighted squared distance in which green counts most and blue least: a difference of 10
    // gives 400 in green, 300 in red and 200 in blue. Because only a smaller distance replaces the
    // best one, the lowest index wins a tie.
    const long abstand = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (bester_abstand < 0 || abstand < bester_abstand) {
      bester_abstand = abstand;
      beste = i;
    }
  }
  return beste;
}

}  // namespace

void PCX_24_Schreiben(const QImage& bild, const QString& datei) {
  // With this format each pixel is one QRgb, so that the scan line can be read as an array below.
  const QImage b = bild.convertToFormat(QImage::Format_RGB32);
  PCX_BAU bau;
  bau.Bits = 8;
  bau.Ebenen = 3;
  bau.Breite = b.width();
  bau.Hoehe = b.height();
  const int zb = PCX_Zeilenbytes(bau);
  std::vector<unsigned char> zeilen;
  zeilen.reserve(static_cast<std::size_t>(zb) * 3 * b.height());
  for (int y = 0; y < b.height(); ++y) {
    const QRgb* z = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    // Each row is stored as a full run of red, then green, then blue. If a row of 3 pixels takes 4
    // bytes, it becomes R R R 0 G G G 0 B B B 0.
    for (int ebene = 0; ebene < 3; ++ebene)
      for (int x = 0; x < zb; ++x) {
        const QRgb p = x < b.width() ? z[x] : 0;
        zeilen.push_back(static_cast<unsigned char>(ebene == 0 ? qRed(p) : ebene == 1 ? qGreen(p) : qBlue(p)));
      }
  }
  PCX_Ablegen(bau, zeilen, datei);
}

// The pixel values are the drawing palette's indices; the palette after the
// marker shows those colours to other programs and is not read by ours.
void PCX_Palette_Schreiben(const QImage& bild, const QString& datei) {
  const QImage b = bild.convertToFormat(QImage::Format_RGB32);
  PCX_BAU bau;
  bau.Bits = 8;
  bau.Ebenen = 1;
  bau.Breite = b.width();
  bau.Hoehe = b.height();
  // 256 entries of three bytes; only the first 16 are filled, entry 5 for example at bytes 15 to
  // 17, and the rest stay black.
  bau.Palette256.assign(768, 0);
  for (short i = 0; i < 16; ++i) {
    const QColor f = Zeichenfarbe(i);
    bau.Palette256[3 * i] = static_cast<unsigned char>(f.red());
    bau.Palette256[3 * i + 1] = static_cast<unsigned char>(f.green());
    bau.Palette256[3 * i + 2] = static_cast<unsigned char>(f.blue());
  }
  const int zb = PCX_Zeilenbytes(bau);
  std::vector<unsigned char> zeilen;
  // Bytes past the image width are padding and get index 0, without asking for a pixel that does
  // not exist.
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < zb; ++x)
      zeilen.push_back(x < b.width() ? static_cast<unsigned char>(Naechste_Farbe(b.pixel(x, y))) : 0);
  PCX_Ablegen(bau, zeilen, datei);
}

// In the file a set bit is white; the reader inverts the bytes, so that black is 1.
void PCX_1Bit_Schreiben(const QImage& bild, const QString& datei) {
  PCX_BAU bau;
  bau.Bits = 1;
  bau.Ebenen = 1;
  bau.Breite = bild.width();
  bau.Hoehe = bild.height();
  const int zb = PCX_Zeilenbytes(bau);
  std::vector<unsigned char> zeilen;
  for (int y = 0; y < bild.height(); ++y)
    for (int b = 0; b < zb; ++b) {
      // The leftmost pixel sits in the highest bit, and dark means a grey value below 128. Bits
      // beyond the width count as white: with 10 pixels per row, the second byte has its six low
      // bits set, and it is 0x7F if only pixel 8 is dark.
      unsigned char byte = 0;
      for (int bit = 0; bit < 8; ++bit) {
        const int x = b * 8 + bit;
        const bool schwarz = x < bild.width() && qGray(bild.pixel(x, y)) < 128;
        if (!schwarz) byte |= static_cast<unsigned char>(0x80 >> bit);
      }
      zeilen.push_back(byte);
    }
  PCX_Ablegen(bau, zeilen, datei);
}
