/*
 * Reads and writes whole files as bytes and turns command-line arguments into a map of options.
 * Datei_Ersetzen builds on Datei_Schreiben and renames only after a complete write, while Zahl
 * gets its text through Wert and then checks it.
 */
#include "tools/training/dateien.h"

#include <cstdio>
#include <cstdlib>

bool Datei_Lesen(const std::string& name, std::vector<unsigned char>* ziel, long genau) {
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (f == nullptr) return false;
  // Cleared only once the file is open: a missing file leaves the old contents, but a read error
  // or wrong length leaves what was read.
  ziel->clear();
  unsigned char puffer[4096];
  std::size_t n;
  while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) ziel->insert(ziel->end(), puffer, puffer + n);
  const bool fehler = std::ferror(f) != 0;
  std::fclose(f);
  return !fehler && (genau < 0 || static_cast<long>(ziel->size()) == genau);
}

bool Datei_Schreiben(const std::string& name, const void* daten, std::size_t anzahl) {
  std::FILE* f = std::fopen(name.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(daten, 1, anzahl, f) == anzahl;
  // fclose writes out buffered data and can fail itself, so its result counts; standing first, it
  // also runs after a short write.
  return std::fclose(f) == 0 && ok;
}

int Datei_Ersetzen(const std::string& name, const std::vector<unsigned char>& bytes) {
  const std::string vorlaeufig = name + ".tmp";
  if (!Datei_Schreiben(vorlaeufig, bytes.data(), bytes.size())) return 0;
  return std::rename(vorlaeufig.c_str(), name.c_str()) == 0 ? 1 : 0;
}

bool Optionen_Lesen(int argc, char** argv, OPTIONEN* o) {
  // Options come in pairs of name and value, hence the step of two. A repeated name keeps its last
  // value.
  for (int i = 2; i < argc; i += 2) {
    const std::string name = argv[i];
    if (name.rfind("--", 0) != 0 || i + 1 >= argc) {
      std::fprintf(stderr, "Unbekannte oder unvollständige Angabe: %s\n", argv[i]);
      return false;
    }
    (*o)[name.substr(2)] = argv[i + 1];
  }
  return true;
}

std::string Wert(const OPTIONEN& o, const std::string& name, const std::string& vorgabe) {
  auto it = o.find(name);
  return it == o.end() ? vorgabe : it->second;
}

bool Zahl(const OPTIONEN& o, const std::string& name, long vorgabe, long* ziel) {
  // The default passes through the same parsing, so a negative default is refused too.
  const std::string text = Wert(o, name, std::to_string(vorgabe));
  char* ende = nullptr;
  *ziel = std::strtol(text.c_str(), &ende, 10);
  // The first test catches text without digits, the second trailing characters as in "12x".
  if (ende == text.c_str() || *ende != '\0' || *ziel < 0) {
    std::fprintf(stderr, "--%s erwartet eine Zahl ab 0, nicht \"%s\"\n", name.c_str(), text.c_str());
    return false;
  }
  return true;
}
