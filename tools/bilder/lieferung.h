// Everything the build delivers: the fixed pictures, the card sets with a
// note of where their faces come from, and the program icon.
#pragma once

#include <QString>

// 0 when every file was written (the program exits on the first failure).
int Alles_Schreiben(const QString& grafik, const QString& symbole);
