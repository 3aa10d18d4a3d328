// Card sets: the 32 faces on one sheet (8 values by 4 suits, 96 by 128 pixels
// each), the four suit symbols and the 32 small value pictures, cut by the
// program exactly as these pictures are laid out.
#pragma once

#include <QImage>
#include <QString>

#include <functional>

#include "model/karten.h"

// The card's outline: the pixels outside its rounded corners, as many per row
// from the corner as the program's corner retouching repaints.
bool Ausserhalb_Karte(int x, int y);

// Gives a face of 96 x 128 its outline: the table colour outside the corners,
// a black line, and inside it a line in `innen` (black for "Einfaches
// Blatt", light grey for the other sets, as the program retouches them).
void Kartenrahmen(QImage* gesicht, const QColor& innen);

// A face of "Einfaches Blatt": large indices and suit symbols in four colours.
QImage Einfache_Karte(FARBE farbe, BLATT blatt);

// A card deck in SVG with the usual element names ("1_club", "king_heart", ...).
class SVG_DECK {
 public:
  explicit SVG_DECK(const QString& datei);
  ~SVG_DECK();
  SVG_DECK(const SVG_DECK&) = delete;
  SVG_DECK& operator=(const SVG_DECK&) = delete;
  // Empty when the file is no readable deck; else the missing element, if any.
  QString Fehler() const;
  QImage Karte(FARBE farbe, BLATT blatt) const;

 private:
  struct DATEN;
  DATEN* d;
};

using GESICHT = std::function<QImage(FARBE, BLATT)>;
using FARBTON = std::function<QColor(FARBE)>;

QImage Kartenblatt(const GESICHT& gesicht);  // 768 x 512
QImage Farbsymbole(const FARBTON& farbton);  // 96 x 32, symbol i at (24 i, 0)
QImage Wertbilder(const FARBTON& farbton);   // 69 x 121, suit s and value r at (1 + 17 s, 1 + 15 r)

// Writes "<name>.spk", "<name>_Farben.bin", "<name>_Blatt.bin" and the note
// "<name>.txt" into the directory.
void Kartenset_Schreiben(const QString& ordner, const QString& name, const GESICHT& gesicht, const FARBTON& farbton,
                         const QString& herkunft);
