// The pictures of the card table and the score list, laid out for the places
// where the table window and the list window draw into them.
#pragma once

#include <QImage>

QImage Tischbild();   // "HG_Welo.bin", 640 x 400
QImage Stapelbild();  // "Stapel.bin", 96 x 41: top (34 rows), middle (4), bottom (3)
QImage Listenbild();  // "HG_Liste.bin", 480 x 409: header (121), 12 rows (144), settlement (144)
QImage Maskenbild();  // "Maske.bin", 96 x 128: the card black, outside white
