// vorlogik_erzeugen VERZEICHNIS
// Writes the rule-derived pre-play tables into VERZEICHNIS: the delivered
// "Null.bin", and the starting point that vorlogik_trainieren fits the
// delivered "Blattwertung.bin" and "Druecken.bin" from. The same program
// gives the same bytes every run.
#include <cstdio>

#include "tools/vorlogik_regeln.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: %s VERZEICHNIS\n", argv[0]);
    return 2;
  }
  if (!Vorlogik_Dateien_Schreiben(argv[1])) {
    std::fprintf(stderr, "Die Tabellen konnten nicht nach %s geschrieben werden.\n", argv[1]);
    return 1;
  }
  return 0;
}
