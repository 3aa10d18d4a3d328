// The program welo: its command line, then the application on the layer.
//   welo [--help] [--version] [--bildschirmfoto DATEI]
#include <cstdio>
#include <cstring>

#include "presentation/texte.h"
#include "presentation/welo_anwendung.h"

namespace {

constexpr const char* Aufruf =
    "Aufruf: welo [--help] [--version] [--bildschirmfoto DATEI]\n"
    "  (ohne Option)            öffnet das Spielfenster\n"
    "  --bildschirmfoto DATEI   startet wie gewohnt, schreibt den Spieltisch nach dem\n"
    "                           Start als PNG-Bild nach DATEI und endet\n"
    "  --help                   zeigt diese Hilfe\n"
    "  --version                zeigt die Version\n";

}  // namespace

WELO_APPLICATION application;

int main(int argc, char** argv) {
  const char* bildschirmfoto = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(Aufruf, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("%s\n", Text_WELOVERSION());
      return 0;
    }
    if (std::strcmp(argv[i], "--bildschirmfoto") == 0 && i + 1 < argc) {
      bildschirmfoto = argv[++i];
      continue;
    }
    if (std::strcmp(argv[i], "--bildschirmfoto") == 0)
      std::fprintf(stderr, "welo: --bildschirmfoto braucht einen Dateinamen.\n%s", Aufruf);
    else
      std::fprintf(stderr, "welo: unbekannte Option »%s«.\n%s", argv[i], Aufruf);
    return 2;
  }
  application.Bildschirmfoto_Setzen(bildschirmfoto);
  // Only the program's own name goes to the toolkit: the options are read above.
  return Ovalis_Main(&application, 1, argv);
}
