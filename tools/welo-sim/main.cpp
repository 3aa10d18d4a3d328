// welo-sim: the headless tool that replays (and plays) games through the
// program's own table, cards and settlement.
#include <cstring>
#include <iostream>

#include "tools/welo-sim/befehle.h"
#include "tools/welo-sim/match.h"
#include "tools/welo-sim/play.h"
#include "tools/welo-sim/solve.h"

int main(int argc, char** argv) {
  // The commands get only what follows their name: "welo-sim krt read X" has argc 4 and reaches
  // Befehl_Krt with argc 2 and argv[0] "read".
  if (argc >= 2 && std::strcmp(argv[1], "replay") == 0)
    return Befehl_Replay(argc - 2, argv + 2, std::cin, std::cout, std::cerr);
  // Unlike replay, solve and krt, this command and match take no input stream.
  if (argc >= 2 && std::strcmp(argv[1], "play") == 0) return Befehl_Play(argc - 2, argv + 2, std::cout, std::cerr);
  if (argc >= 2 && std::strcmp(argv[1], "solve") == 0)
    return Befehl_Solve(argc - 2, argv + 2, std::cin, std::cout, std::cerr);
  if (argc >= 2 && std::strcmp(argv[1], "krt") == 0)
    return Befehl_Krt(argc - 2, argv + 2, std::cin, std::cout, std::cerr);
  if (argc >= 2 && std::strcmp(argv[1], "match") == 0) return Befehl_Match(argc - 2, argv + 2, std::cout, std::cerr);
  // Reached without a command or with an unknown one; the usage goes to the error stream, so
  // standard output stays empty for a caller that parses it.
  std::cerr << "Aufruf: welo-sim replay DATEI\n       welo-sim solve DATEI\n       welo-sim krt read DATEI.KRT | write AUS.KRT [DATEI]\n       welo-sim match --deals N [--a ART] [--b ART] ...\n       welo-sim play --games N [--seed S] [--record DATEI] ...\n";
  return 2;
}
