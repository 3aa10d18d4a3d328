/*
 * Resolves the single argument of a record command into an open stream and hands it to the
 * command's reader, whose result becomes the exit status.
 */
#include "tools/welo-sim/eingabe.h"

#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>

int Mit_Protokolldatei(int argc, char** argv, const char* befehl, std::istream& eingabe, std::ostream& fehler,
                       const std::function<int(std::istream&)>& lesen) {
  if (argc != 1) {
    fehler << "Aufruf: welo-sim " << befehl << " DATEI   (DATEI - liest die Standardeingabe)\n";
    return 2;
  }
  const std::string name = argv[0];
  if (name == "-") return lesen(eingabe);
  std::error_code fehlercode;
  std::ifstream datei(name, std::ios::binary);
  // Some platforms open a directory as a stream without an error, so directories are ruled out
  // separately; the error_code overload keeps that query from throwing.
  if (!datei || std::filesystem::is_directory(name, fehlercode)) {
    fehler << "welo-sim: die Datei " << name << " kann nicht gelesen werden\n";
    return 2;
  }
  return lesen(datei);
}

bool Leere_Zeile(const std::string& zeile) { return zeile.find_first_not_of(" \t") == std::string::npos; }
