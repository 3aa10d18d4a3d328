// The figures of our own drawings: the cartoon mice that play at the table,
// a fan of cards, a card back, a gear, and the light plates on the felt
// behind the table's texts.
#pragma once

#include <QColor>
#include <QPainter>

struct FELL {
  QColor Fell;
  QColor Bauch;
  QColor Ohr;
};
extern const FELL Fell_Grau, Fell_Braun, Fell_Hell;

// A mouse sitting upright, holding a fan of cards; `fuesse` is the point
// between its feet, `hoehe` its height from the feet to the tips of the ears.
// It looks to the left (-1), ahead (0) or to the right (1).
void Maus(QPainter& p, QPointF fuesse, double hoehe, const FELL& fell, int blick = 0);

// A fan of `anzahl` cards, `hoehe` high, standing on `unten` (its lowest point).
void Kartenfaecher(QPainter& p, QPointF unten, double hoehe, int anzahl);

// The back of a card filling the rectangle: white margin, red lattice.
void Rueckseite(QPainter& p, const QRectF& r, double radius);

void Zahnrad(QPainter& p, QPointF mitte, double radius, const QColor& farbe);

// A light plate with a darker edge, for texts on the felt.
void Tafel(QPainter& p, const QRectF& r, double radius = 6);
