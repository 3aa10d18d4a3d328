// What every picture of the artwork tool shares: the program's colours, the
// fonts, our own suit symbols, and writing a picture as the PCX file the
// program reads.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QString>

#include "model/karten.h"
#include "ovalis/zeichnen.h"

// A colour of the program's palettes, converted as the layer converts it.
QColor Farbe(const RGB& promille);
// The drawing palette after the table palette 0 is switched on, index 0..15.
QColor Zeichenfarbe(short index);
// The felt: the dark colour of table palette 0, which the program paints
// outside the corners of cards on the table.
QColor Filz();

// Fonts of the fonts-liberation2 package, by pixel size.
QFont Schrift_Sans(double pixel, bool fett = false);
QFont Schrift_Serif(double pixel, bool fett = false);

// A suit symbol filling the square of side 1 around (0, 0), pointing up.
QPainterPath Farbsymbol(FARBE farbe);
// The classic colours (red and black) and those of the four-colour set.
QColor Farbton_Klassisch(FARBE farbe);
QColor Farbton_Vierfarbig(FARBE farbe);

// The German index of a value: 7, 8, 9, B, D, K, 10, A.
QString Wertzeichen(BLATT blatt);

// A picture drawn at a multiple of its size and brought down smoothly.
QImage Verkleinert(const QImage& gross, int breite, int hoehe);

// Writes the picture as PCX: in 24 bits (8 bits in three planes), or as 8-bit
// colour indices of the drawing palette (each pixel takes its nearest palette
// colour), or as one bit (black where the pixel is dark). Exits with an error
// message when the file cannot be written.
void PCX_24_Schreiben(const QImage& bild, const QString& datei);
void PCX_Palette_Schreiben(const QImage& bild, const QString& datei);
void PCX_1Bit_Schreiben(const QImage& bild, const QString& datei);

void Datei_Schreiben(const QString& datei, const QByteArray& inhalt);
[[noreturn]] void Abbrechen(const QString& meldung);
