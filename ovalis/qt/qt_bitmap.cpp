// The bitmap table on Qt images: NXG pictures are converted once, when the
// bitmap is made; pictures without palette follow the layer's palette.
#include "ovalis/bitmap.h"
#include "ovalis/fehler.h"
#include "ovalis/palette.h"
#include "ovalis/qt/qt_intern.h"

#include <cstring>
#include <vector>

namespace {
// Keeps pictures in a fixed table whose index is the bitmap number that callers hold, and draws
// them through the painter of the running update in sysCON. Init_Bitmap decodes an NXG picture,
// while screen copies and resource pictures are stored as RGB by Eintragen. W_Put_Bitmap gets the
// drawable image from Zum_Zeichnen and passes it to Zeichnen with the raster operation. Drawing,
// copying and moving need an open update, otherwise Kein_Update reports error 26, and their y
// values are shifted by sysCON.Offset to skip the info bar.
enum ZUSTAND { PLATTFORM = 0, UMGEWANDELT = 1, FREI = 2 };

struct BITINF {
  int Palette = 0;
  QImage Bild;          // indexed pixels, or RGB for 24 bits and screen copies
  int Bits = 0;
  short Breite = 0, Hoehe = 0;
  int Zustand = FREI;
  int Fremdfarben = 0;  // indices into the layer's palette
  QImage Gefaerbt;      // Bild in the palette of generation Generation
  unsigned long Generation = 0;
};

BITINF sysBitmap[BITMAP_ANZAHL];

bool Frei_Oder_Ungueltig(short bitmap) {
  return bitmap < 0 || bitmap >= BITMAP_ANZAHL || sysBitmap[bitmap].Zustand == FREI;
}

// The search runs to the end, so the highest free index below bis wins. Screen copies and resource
// pictures pass BITMAP_ANZAHL - 1, which leaves the last entry to Init_Bitmap.
short Freier_Eintrag(short bis) {
  short frei = -1;
  for (short i = 0; i < bis; ++i) {
    if (sysBitmap[i].Zustand == FREI) frei = i;
  }
  return frei;
}

QList<QRgb> Layer_Farben() {
  QList<QRgb> farben;
  for (short i = 0; i < 256; ++i) {
    // Indices from 16 up take the colour of entry 0, so a pixel of value 20 is drawn like one of
    // value 0.
    const PALETTENEINTRAG& e = sysPalette_Eintrag(i < 16 ? i : 0);
    farben.append(qRgb(e.Rot, e.Gruen, e.Blau));
  }
  return farben;
}

// The value of pixel (x, y) of a portable image.
int Pixelwert(const unsigned char* pixel, const NXG_FORM& f, int x, int y) {
  if (f.Bits == 8) return pixel[static_cast<std::size_t>(y) * f.Zeile + x];
  int wert = 0;
  for (int p = 0; p < f.Bits; ++p) {
    // The bit planes lie whole, one after the other. With Hoehe 10 and Zeile 2, plane 2 of pixel
    // (9, 3) is in byte (2 * 10 + 3) * 2 + 1 = 47 under mask 0x40, and adds 4 to the value.
    const unsigned char b = pixel[(static_cast<std::size_t>(p) * f.Hoehe + y) * f.Zeile + x / 8];
    if (b & (0x80 >> (x % 8))) wert |= 1 << p;
  }
  return wert;
}

QImage Portabel_Umwandeln(const unsigned char* bild, const NXG_FORM& f) {
  const unsigned char* pixel = bild + f.Pixel_Ab;
  if (f.Bits == 24) {
    QImage q(f.Breite, f.Hoehe, QImage::Format_RGB32);
    for (int y = 0; y < f.Hoehe; ++y) {
      const unsigned char* zeile = pixel + static_cast<std::size_t>(y) * f.Zeile;
      auto* ziel = reinterpret_cast<QRgb*>(q.scanLine(y));
      for (int x = 0; x < f.Breite; ++x) ziel[x] = qRgb(zeile[3 * x], zeile[3 * x + 1], zeile[3 * x + 2]);
    }
    return q;
  }
  QImage q(f.Breite, f.Hoehe, QImage::Format_Indexed8);
  for (int y = 0; y < f.Hoehe; ++y) {
    uchar* ziel = q.scanLine(y);
    for (int x = 0; x < f.Breite; ++x) ziel[x] = static_cast<uchar>(Pixelwert(pixel, f, x, y));
  }
  return q;
}

// Host-order images are bottom-up with rows padded to 4 bytes, 1, 4, 8 or 24 bits.
QImage Host_Umwandeln(const unsigned char* bild, const NXG_FORM& f) {
  // Rounds the row up to whole 32-bit words: 9 pixels of 4 bits are 36 bits, which gives 2 words
  // or 8 bytes.
  const std::size_t zeile = ((static_cast<std::size_t>(f.Breite) * f.Bits + 31) / 32) * 4;
  const unsigned char* pixel = bild + f.Pixel_Ab;
  const bool rgb = f.Bits == 24;
  QImage q(f.Breite, f.Hoehe, rgb ? QImage::Format_RGB32 : QImage::Format_Indexed8);
  for (int y = 0; y < f.Hoehe; ++y) {
    const unsigned char* quelle = pixel + static_cast<std::size_t>(f.Hoehe - 1 - y) * zeile;
    for (int x = 0; x < f.Breite; ++x) {
      if (rgb) {
        // Blue comes first in these 24-bit rows, unlike the portable ones.
        reinterpret_cast<QRgb*>(q.scanLine(y))[x] = qRgb(quelle[3 * x + 2], quelle[3 * x + 1], quelle[3 * x]);
      } else if (f.Bits == 8) {
        q.scanLine(y)[x] = quelle[x];
      } else if (f.Bits == 4) {
        q.scanLine(y)[x] = static_cast<uchar>((x % 2) ? quelle[x / 2] & 0x0F : quelle[x / 2] >> 4);
      } else {
        q.scanLine(y)[x] = static_cast<uchar>((quelle[x / 8] >> (7 - x % 8)) & 1);
      }
    }
  }
  return q;
}

void Farben_Setzen(BITINF& e, const unsigned char* bild, const NXG_FORM& f) {
  if (f.Bits == 24) return;
  if (f.Bits == 1) {
    e.Bild.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    return;
  }
  if (f.Palette) {
    // The table is filled up with black to 256 entries, so that each 8-bit pixel value has a
    // colour.
    QList<QRgb> farben;
    const unsigned char* p = bild + 6;
    for (std::size_t i = 0; i < f.Farben; ++i) farben.append(qRgb(p[3 * i], p[3 * i + 1], p[3 * i + 2]));
    while (farben.size() < 256) farben.append(qRgb(0, 0, 0));
    e.Bild.setColorTable(farben);
    return;
  }
  e.Fremdfarben = 1;
}

const QImage& Zum_Zeichnen(BITINF& e) {
  if (!e.Fremdfarben) return e.Bild;
  // Recolours on first use and after a palette change, recognised by the generation number. Bild
  // keeps its indices, since the colours are set on a copy.
  if (e.Gefaerbt.isNull() || e.Generation != sysPalette_Generation()) {
    QImage kopie = e.Bild;
    kopie.setColorTable(Layer_Farben());
    e.Gefaerbt = kopie.convertToFormat(QImage::Format_RGB32);
    e.Generation = sysPalette_Generation();
  }
  return e.Gefaerbt;
}

QPainter::CompositionMode Rasteroperation(BIT_MODE modus) {
  switch (modus) {
    case BIT_AND:
      return QPainter::RasterOp_SourceAndDestination;
    case BIT_OR:
      return QPainter::RasterOp_SourceOrDestination;
    case BIT_XOR:
      return QPainter::RasterOp_SourceXorDestination;
    default:
      return QPainter::CompositionMode_Source;
  }
}

bool Kein_Update() {
  if (sysCON.Update && sysCON.Maler != nullptr) return false;
  sysFehler(26);
  return true;
}

// The mode goes back to SourceOver afterwards because the painter is shared by the whole update,
// and later drawing would otherwise inherit the raster operation. Without strecken the image keeps
// its own size and the size of ziel is ignored.
void Zeichnen(const QImage& bild, BIT_MODE modus, const QRect& ziel, bool strecken) {
  QPainter* p = sysCON.Maler;
  p->setCompositionMode(Rasteroperation(modus));
  if (strecken) {
    p->drawImage(ziel, bild);
  } else {
    p->drawImage(ziel.topLeft(), bild);
  }
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

short Eintragen(const QImage& bild, short bis) {
  const short nr = Freier_Eintrag(bis);
  if (nr < 0) {
    sysFehler(24);
    return -1;
  }
  BITINF& e = sysBitmap[nr];
  e = BITINF{};
  e.Palette = 1;
  e.Bild = bild.convertToFormat(QImage::Format_RGB32);
  e.Breite = static_cast<short>(bild.width());
  e.Hoehe = static_cast<short>(bild.height());
  e.Zustand = PLATTFORM;
  return nr;
}
}  // namespace

void sysBitmap_Initialise() {
  for (BITINF& e : sysBitmap) e = BITINF{};
}

void sysBitmap_Exit() { sysBitmap_Initialise(); }

short Init_Bitmap(const unsigned char* bild) {
  NXG_FORM f;
  if (!NXG_Form_Lesen(bild, &f)) {
    sysFehler(10);
    return -1;
  }
  const short nr = Freier_Eintrag(BITMAP_ANZAHL);
  if (nr < 0) {
    sysFehler(24);
    return -1;
  }
  // Depths of 2 and 3 bits are accepted in the portable form but not in host order, where
  // Host_Umwandeln has no branch for them.
  const bool tiefe_gut = (f.Bits >= 1 && f.Bits <= 4) || f.Bits == 8 || f.Bits == 24;
  const bool host = f.Typ == NXG_W || f.Typ == NXG_W_PALETTE;
  if (f.Breite == 0 || f.Hoehe == 0 || !tiefe_gut || (host && (f.Bits == 2 || f.Bits == 3))) {
    sysFehler(5);
    return -1;
  }
  BITINF& e = sysBitmap[nr];
  // The reset leaves the entry FREI until the last step, so a failed conversion returns without
  // occupying it.
  e = BITINF{};
  e.Bild = host ? Host_Umwandeln(bild, f) : Portabel_Umwandeln(bild, f);
  if (e.Bild.isNull()) {
    sysFehler_Ort("Init_Bitmap", nr);
    sysFehler(11);
    return -1;
  }
  Farben_Setzen(e, bild, f);
  e.Palette = f.Palette;
  e.Bits = f.Bits;
  e.Breite = static_cast<short>(f.Breite);
  e.Hoehe = static_cast<short>(f.Hoehe);
  e.Zustand = UMGEWANDELT;
  return nr;
}

void W_Put_Bitmap(short bitmap, BIT_MODE modus, short x, short y, short breite, short hoehe, int strecken) {
  // Number -1 is skipped without an error, but the check for an open update comes first and still
  // reports.
  if (Kein_Update() || bitmap == -1) return;
  if (Frei_Oder_Ungueltig(bitmap)) {
    sysFehler(25);
    return;
  }
  const QRect ziel(x, y + sysCON.Offset, breite, hoehe);
  Zeichnen(Zum_Zeichnen(sysBitmap[bitmap]), modus, ziel, strecken != 0);
}

// The zero size does no harm, as an unstretched picture is placed by its top left corner alone.
void Put_Bitmap(short bitmap, BIT_MODE modus, short x, short y) { W_Put_Bitmap(bitmap, modus, x, y, 0, 0, 0); }

void Delete_Bitmap(short bitmap) {
  if (bitmap == -1) return;
  if (Frei_Oder_Ungueltig(bitmap)) {
    sysFehler(25);
    return;
  }
  sysBitmap[bitmap] = BITINF{};
}

short Get_Bitmap(short x, short y, short breite, short hoehe, BIT_MODE) {
  if (Kein_Update()) return -1;
  if (breite <= 0 || hoehe <= 0) return -1;
  return Eintragen(sysCON.Ziel->copy(QRect(x, y + sysCON.Offset, breite, hoehe)), BITMAP_ANZAHL - 1);
}

short Get_Bitmap_From_Resource(long nummer) {
  if (Kein_Update()) return -1;
  // Tested before the picture is loaded, so a full table is reported without decoding anything.
  if (Freier_Eintrag(BITMAP_ANZAHL - 1) < 0) {
    sysFehler(24);
    return -1;
  }
  const QImage bild(QStringLiteral(":/ovalis/bitmap/%1").arg(nummer));
  if (bild.isNull()) return -1;
  return Eintragen(bild, BITMAP_ANZAHL - 1);
}

void Move_Bitmap(BIT_MODE modus, short sx, short sy, short breite, short hoehe, short zx, short zy) {
  if (Kein_Update() || breite <= 0 || hoehe <= 0) return;
  // The piece is copied out first, so source and target may overlap.
  const QImage stueck = sysCON.Ziel->copy(QRect(sx, sy + sysCON.Offset, breite, hoehe));
  Zeichnen(stueck, modus, QRect(zx, zy + sysCON.Offset, breite, hoehe), false);
}

int Bitmap_Groesse(short bitmap, short* breite, short* hoehe) {
  if (Frei_Oder_Ungueltig(bitmap)) return 0;
  if (breite != nullptr) *breite = sysBitmap[bitmap].Breite;
  if (hoehe != nullptr) *hoehe = sysBitmap[bitmap].Hoehe;
  return 1;
}
