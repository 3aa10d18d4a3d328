// The pictures of the three picture windows: the title logo shown while the
// program starts, the table of bid values and the keyboard help.
#pragma once

#include <QImage>

QImage Logobild();     // "Logo.bin", 340 x 323
// "Reizwert.bin": read without its palette, so drawn in the drawing palette's
// colours only; the values come from the game values of the card model.
QImage Reizwertbild();
// "Tastatur.bin": the menu's keys as the resources list them, and the keys of the table.
QImage Tastaturbild();
