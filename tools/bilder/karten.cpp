/*
 * Produces complete card sets as images and writes them to disk. A face comes either from
 * Einfache_Karte or from SVG_DECK::Karte; both draw at four times the size, shrink the result and
 * only then let Kartenrahmen set the outline, so that its lines stay exactly one pixel wide.
 * Kartenset_Schreiben receives the source of the faces and the suit colours as functions, so the
 * sheets are built the same way for any deck. An SVG deck should pass Fehler() before its cards
 * are drawn, because Karte does not check for missing elements.
 */
#include "tools/bilder/karten.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

#include "tools/bilder/grundlagen.h"

namespace {

constexpr int B = 96, H = 128;
// How many pixels are cut off at each corner in the outermost six rows, counted from the edge.
constexpr int Zeilen_Aussen[6] = {8, 6, 4, 3, 2, 1};
// The order of these two arrays fixes the places of suits and values on all the sheets.
constexpr FARBE Farben[4] = {Kreuz, Pik, Herz, Karo};
constexpr BLATT Werte[8] = {Sieben, Acht, Neun, Bube, Dame, Koenig, Zehn, As};

}  // namespace

bool Ausserhalb_Karte(int x, int y) {
  // Folds the four corners onto the upper left one. Pixel (90, 127) becomes row 0, column 5, and 5
  // < 8 puts it outside; (90, 125) becomes row 2, column 5, and is inside. The coordinates must
  // lie on the card, since a negative row would index before the table.
  const int zeile = std::min(y, H - 1 - y);
  const int spalte = std::min(x, B - 1 - x);
  return zeile < 6 && spalte < Zeilen_Aussen[zeile];
}

void Kartenrahmen(QImage* gesicht, const QColor& innen) {
  auto innerhalb = [](int x, int y) { return x >= 0 && y >= 0 && x < B && y < H && !Ausserhalb_Karte(x, y); };
  // A pixel is on the rim if it is on the card and one of its four direct neighbours is not. The
  // bounds are tested before the corner table, so neighbours beyond the image count as outside.
  auto am_rand = [&](int x, int y) {
    return innerhalb(x, y) && (!innerhalb(x - 1, y) || !innerhalb(x + 1, y) || !innerhalb(x, y - 1) || !innerhalb(x, y + 1));
  };
  const QImage vorher = gesicht->copy();
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < B; ++x) {
      QColor c = vorher.pixelColor(x, y);
      // The order of the tests matters: outside goes before the rim, and the rim before the line
      // next to it. At half height, x = 0 turns black and x = 1 takes `innen`, while x = 2 keeps
      // its picture.
      if (!innerhalb(x, y)) {
        c = Filz();
      } else if (am_rand(x, y)) {
        c = Qt::black;
      } else if (am_rand(x - 1, y) || am_rand(x + 1, y) || am_rand(x, y - 1) || am_rand(x, y + 1)) {
        c = innen;
      }
      gesicht->setPixelColor(x, y, c);
    }
}

// ---- "Einfaches Blatt" ----

namespace {

// The suit path has side 1, so `groesse` is directly the edge length in pixels of the painted
// symbol.
void Symbol(QPainter& p, FARBE farbe, QPointF mitte, double groesse, const QColor& ton) {
  p.save();
  p.translate(mitte);
  p.scale(groesse, groesse);
  p.fillPath(Farbsymbol(farbe), ton);
  p.restore();
}

// The large index at the top left, which a hand shows of every card.
void Index(QPainter& p, FARBE farbe, BLATT blatt, const QColor& ton, int s) {
  QFont f = Schrift_Sans(36 * s, true);
  // The ten is the only index with two characters and is narrowed to fit the same box. The
  // measures are card pixels times s; the box spans 1 to 43, so its middle at 22 is also that of
  // the symbol below.
  if (blatt == Zehn) f.setStretch(74);
  p.setFont(f);
  p.setPen(ton);
  p.drawText(QRectF(1 * s, 0, 42 * s, 38 * s), Qt::AlignHCenter | Qt::AlignVCenter, Wertzeichen(blatt));
  Symbol(p, farbe, QPointF(22 * s, 52 * s), 27 * s, ton);
}

// The small index at the bottom right, upside down.
void Gegenindex(QPainter& p, FARBE farbe, BLATT blatt, const QColor& ton, int s) {
  p.save();
  // After moving to the lower right corner and turning by 180 degrees, coordinates count leftwards
  // and upwards from that corner: the symbol at (11, 26) lands at card pixel (85, 102).
  p.translate(B * s, H * s);
  p.rotate(180);
  QFont f = Schrift_Sans(17 * s, true);
  if (blatt == Zehn) f.setStretch(74);
  p.setFont(f);
  p.setPen(ton);
  p.drawText(QRectF(2 * s, 2 * s, 18 * s, 17 * s), Qt::AlignCenter, Wertzeichen(blatt));
  Symbol(p, farbe, QPointF(11 * s, 26 * s), 12 * s, ton);
  p.restore();
}

void Bildkarte(QPainter& p, FARBE farbe, BLATT blatt, const QColor& ton, int s) {
  const QRectF rahmen(40 * s, 34 * s, 46 * s, 58 * s);
  QColor hell = ton;
  // Only the copy is made translucent, about 15 percent, so frame, letter and symbol keep the full
  // tone.
  hell.setAlpha(38);
  p.setPen(QPen(ton, 2.0 * s));
  p.setBrush(hell);
  p.drawRoundedRect(rahmen, 6 * s, 6 * s);
  p.setFont(Schrift_Serif(42 * s, true));
  p.setPen(ton);
  // The text box ends 16 pixels above the frame's lower edge, which leaves room for the symbol
  // centred 11 pixels above that edge.
  p.drawText(rahmen.adjusted(0, -2 * s, 0, -16 * s), Qt::AlignCenter, Wertzeichen(blatt));
  Symbol(p, farbe, QPointF(rahmen.center().x(), rahmen.bottom() - 11 * s), 15 * s, ton);
}

}  // namespace

QImage Einfache_Karte(FARBE farbe, BLATT blatt) {
  constexpr int s = 4;
  QImage gross(B * s, H * s, QImage::Format_RGB32);
  gross.fill(Qt::white);
  QPainter p(&gross);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QColor ton = Farbton_Vierfarbig(farbe);
  Index(p, farbe, blatt, ton, s);
  Gegenindex(p, farbe, blatt, ton, s);
  if (blatt == Bube || blatt == Dame || blatt == Koenig)
    Bildkarte(p, farbe, blatt, ton, s);
  else
    Symbol(p, farbe, QPointF(60 * s, 76 * s), (blatt == As ? 50 : 40) * s, ton);
  // Painting has to be finished before the image is read for shrinking.
  p.end();
  QImage karte = Verkleinert(gross, B, H);
  Kartenrahmen(&karte, Qt::black);
  return karte;
}

// ---- faces from an SVG deck ----

struct SVG_DECK::DATEN {
  // Kept behind a pointer so that users of the header need not know the SVG classes.
  QSvgRenderer Renderer;
};

// A failed load is not reported here but shows up in Fehler(). The object owns `d`; copying is
// deleted in the header, so it is freed only once.
SVG_DECK::SVG_DECK(const QString& datei) : d(new DATEN) { d->Renderer.load(datei); }

SVG_DECK::~SVG_DECK() { delete d; }

namespace {

// Both tables are indexed from 1 in the order of the enums, so the jack of hearts gives
// "jack_heart" and the ace of clubs "1_club".
QString Element(FARBE farbe, BLATT blatt) {
  static const char* const farben[] = {"club", "spade", "heart", "diamond"};
  static const char* const werte[] = {"7", "8", "9", "jack", "queen", "king", "10", "1"};
  return QString("%1_%2").arg(werte[blatt - 1], farben[farbe - 1]);
}

}  // namespace

// An empty result means that the file is readable and has all 32 elements. Otherwise it names the
// first problem, going through the values suit by suit.
QString SVG_DECK::Fehler() const {
  if (!d->Renderer.isValid()) return "keine lesbare SVG-Datei";
  for (FARBE f : Farben)
    for (BLATT b : Werte)
      if (!d->Renderer.elementExists(Element(f, b))) return "es fehlt das Element " + Element(f, b);
  return QString();
}

// The deck's card is drawn a little larger than the face, so that its own
// border falls outside and ours takes its place. Decks narrower than 3 : 4
// are widened a little and then set on white.
QImage SVG_DECK::Karte(FARBE farbe, BLATT blatt) const {
  constexpr int s = 4;
  const QString id = Element(farbe, blatt);
  // The bounds are given in the element's own coordinates; mapping them through its transform
  // yields the proportions it really has in the drawing.
  const QRectF quelle = d->Renderer.transformForElement(id).mapRect(d->Renderer.boundsOnElement(id));
  const double rand = 1.5 * s;
  const double hoehe = H * s + 2 * rand;
  // Here hoehe is 512 + 12 = 524, and the width is capped at 396. A deck with ratio 0.7 gets 524 *
  // 0.7 * 1.06, about 389, and still overlaps both sides; with 0.65 it gets about 361, and some 11
  // pixels of the enlarged image stay white on each side.
  const double breite = std::min(B * s + 2 * rand, hoehe * quelle.width() / quelle.height() * 1.06);
  QImage gross(B * s, H * s, QImage::Format_ARGB32_Premultiplied);
  gross.fill(Qt::white);
  QPainter p(&gross);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  d->Renderer.render(&p, id, QRectF((B * s - breite) / 2, -rand, breite, hoehe));
  p.end();
  QImage karte = Verkleinert(gross, B, H).convertToFormat(QImage::Format_RGB32);
  Kartenrahmen(&karte, Zeichenfarbe(8));
  return karte;
}

// ---- the three pictures of a set ----

QImage Kartenblatt(const GESICHT& gesicht) {
  // The sheet is not cleared first, as the 32 faces cover it completely. This requires `gesicht`
  // to return images of exactly 96 x 128.
  QImage blatt(8 * B, 4 * H, QImage::Format_RGB32);
  QPainter p(&blatt);
  for (int f = 0; f < 4; ++f)
    for (int w = 0; w < 8; ++w) p.drawImage(w * B, f * H, gesicht(Farben[f], Werte[w]));
  return blatt;
}

QImage Farbsymbole(const FARBTON& farbton) {
  constexpr int s = 4;
  QImage gross(96 * s, 32 * s, QImage::Format_RGB32);
  gross.fill(Qt::white);
  QPainter p(&gross);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 4; ++i) {
    p.save();
    // The centres lie at x = 12, 36, 60 and 84; a symbol of 21 in a cell of 24 keeps 1.5 pixels
    // free on both sides.
    p.translate((24 * i + 12) * s, 16 * s);
    p.scale(21 * s, 21 * s);
    p.fillPath(Farbsymbol(Farben[i]), farbton(Farben[i]));
    p.restore();
  }
  p.end();
  return Verkleinert(gross, 96, 32);
}

// Each value picture is a small card of 16 x 14 pixels in its cell; the
// program cuts 32 x 28 from the cell's corner.
QImage Wertbilder(const FARBTON& farbton) {
  constexpr int s = 4;
  QImage gross(69 * s, 121 * s, QImage::Format_RGB32);
  gross.fill(QColor(236, 236, 236));
  QPainter p(&gross);
  p.setRenderHint(QPainter::Antialiasing);
  for (int f = 0; f < 4; ++f)
    for (int w = 0; w < 8; ++w) {
      // Here suits are columns and values are rows, the reverse of Kartenblatt. Cells of 16 x 14
      // with one pixel between them give 1 + 4 * 17 = 69 by 1 + 8 * 15 = 121, so the last cell
      // starts at (52, 106).
      const QRectF zelle((1 + 17 * f) * s, (1 + 15 * w) * s, 16 * s, 14 * s);
      p.setPen(QPen(QColor(150, 150, 150), 1.0 * s));
      p.setBrush(Qt::white);
      // Inset by half the pen's width, so that the outline stays inside the cell.
      p.drawRoundedRect(zelle.adjusted(0.5 * s, 0.5 * s, -0.5 * s, -0.5 * s), 2 * s, 2 * s);
      const QColor ton = farbton(Farben[f]);
      QFont schrift = Schrift_Sans(11 * s, true);
      if (Werte[w] == Zehn) schrift.setStretch(70);
      p.setFont(schrift);
      p.setPen(ton);
      p.drawText(QRectF(zelle.x() + 0.5 * s, zelle.y(), 9 * s, zelle.height()), Qt::AlignCenter, Wertzeichen(Werte[w]));
      p.save();
      p.translate(zelle.x() + 12 * s, zelle.center().y());
      p.scale(6.5 * s, 6.5 * s);
      p.fillPath(Farbsymbol(Farben[f]), ton);
      p.restore();
    }
  p.end();
  return Verkleinert(gross, 69, 121);
}

void Kartenset_Schreiben(const QString& ordner, const QString& name, const GESICHT& gesicht, const FARBTON& farbton,
                         const QString& herkunft) {
  // mkpath also creates missing parent directories and succeeds if the directory already exists.
  // The files are then written one after the other, and since an error ends the program, those
  // finished before it remain.
  if (!QDir().mkpath(ordner)) Abbrechen("kann den Ordner " + ordner + " nicht anlegen");
  const QString basis = ordner + "/" + name;
  PCX_24_Schreiben(Kartenblatt(gesicht), basis + ".spk");
  PCX_24_Schreiben(Farbsymbole(farbton), basis + "_Farben.bin");
  PCX_24_Schreiben(Wertbilder(farbton), basis + "_Blatt.bin");
  Datei_Schreiben(basis + ".txt", herkunft.toUtf8());
}
