// The program icon for the desktop: drawn once as a vector picture (SVG) and
// at the usual sizes as PNG, simpler at the smallest sizes.
#pragma once

#include <QString>

// Writes ORDNER/hicolor/<n>x<n>/apps/welo.png and ORDNER/hicolor/scalable/apps/welo.svg.
void Symbole_Schreiben(const QString& ordner);
