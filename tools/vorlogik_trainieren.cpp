// Trains the delivered pre-play tables from the teacher (header: see below).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tools/training/vorspiel.h"
#include "tools/training/vorspiel_anpassung.h"
#include "tools/training/vorspiel_druecken.h"
#include <filesystem>
#include <fstream>

namespace {

using OPTIONEN = std::map<std::string, std::string>;

bool Optionen_Lesen(int argc, char** argv, OPTIONEN* o) {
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
  const std::string text = Wert(o, name, std::to_string(vorgabe));
  char* ende = nullptr;
  *ziel = std::strtol(text.c_str(), &ende, 10);
  if (ende == text.c_str() || *ende != '\0' || *ziel < 0) {
    std::fprintf(stderr, "--%s erwartet eine Zahl ab 0, nicht \"%s\"\n", name.c_str(), text.c_str());
    return false;
  }
  return true;
}

std::string Chunk_Datei(const std::string& arbeit, long chunk, const char* art = "vorspiel") {
  return arbeit + "/" + art + "_" + std::to_string(chunk) + ".bin";
}

int Sammeln(const OPTIONEN& o, bool druecken) {
  long chunk, spiele, seed, proben;
  if (!Zahl(o, "chunk", 0, &chunk) || !Zahl(o, "spiele", 20, &spiele) ||
      !Zahl(o, "seed", druecken ? 4000000 : 3000000, &seed) || !Zahl(o, "stichproben", 8, &proben))
    return 2;
  const std::string arbeit = Wert(o, "arbeit", "");
  if (arbeit.empty() || proben < 1 || proben > 100) {
    std::fprintf(stderr, "--arbeit VERZEICHNIS fehlt oder --stichproben liegt nicht in 1..100\n");
    return 2;
  }
  const std::string datei = Chunk_Datei(arbeit, chunk, druecken ? "druecken" : "vorspiel");
  if (std::FILE* f = std::fopen(datei.c_str(), "rb")) {
    std::fclose(f);
    return 0;
  }
  const auto start = std::chrono::steady_clock::now();
  const auto erster = static_cast<std::uint32_t>(seed + chunk * spiele);
  std::vector<VORSPIEL_BEISPIEL> beispiele;
  std::vector<DRUECKEN_BEISPIEL> paare;
  const bool gesammelt = druecken ? Druecken_Sammeln(erster, spiele, static_cast<short>(proben), &paare)
                                  : Vorspiel_Sammeln(erster, spiele, static_cast<short>(proben), &beispiele);
  if (!gesammelt) {
    std::fprintf(stderr, "Chunk %ld: der Lehrer hat eine Stellung abgelehnt\n", chunk);
    return 1;
  }
  if (!(druecken ? Druecken_Beispiele_Schreiben(datei, paare) : Vorspiel_Schreiben(datei, beispiele))) {
    std::fprintf(stderr, "Kann %s nicht schreiben\n", datei.c_str());
    return 1;
  }
  const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - start;
  std::printf("{\"chunk\":%ld,\"games\":%ld,\"hands\":%zu,\"seconds\":%.1f}\n", chunk, spiele,
              druecken ? paare.size() : beispiele.size(), dauer.count());
  return 0;
}

bool Reell(const OPTIONEN& o, const std::string& name, double vorgabe, double* ziel) {
  const std::string text = Wert(o, name, std::to_string(vorgabe));
  char* ende = nullptr;
  *ziel = std::strtod(text.c_str(), &ende);
  if (ende == text.c_str() || *ende != '\0') {
    std::fprintf(stderr, "--%s erwartet eine Zahl, nicht \"%s\"\n", name.c_str(), text.c_str());
    return false;
  }
  return true;
}

bool Beispiele_Holen(const OPTIONEN& o, std::vector<VORSPIEL_BEISPIEL>* beispiele) {
  long chunks;
  if (!Zahl(o, "chunks", 0, &chunks)) return false;
  const std::string arbeit = Wert(o, "arbeit", ""), sammlung = Wert(o, "beispiele", "");
  if ((arbeit.empty() || chunks < 1) == sammlung.empty()) {
    std::fprintf(stderr, "Entweder --arbeit mit --chunks oder --beispiele angeben\n");
    return false;
  }
  for (long c = 0; c < chunks && sammlung.empty(); ++c)
    if (!Vorspiel_Lesen(Chunk_Datei(arbeit, c), beispiele)) {
      std::fprintf(stderr, "%s fehlt oder ist beschädigt\n", Chunk_Datei(arbeit, c).c_str());
      return false;
    }
  if (!sammlung.empty() && !Vorspiel_Lesen(sammlung, beispiele)) {
    std::fprintf(stderr, "%s fehlt oder ist beschädigt\n", sammlung.c_str());
    return false;
  }
  const std::string aufheben = Wert(o, "sammlung", "");
  if (!aufheben.empty() && !Vorspiel_Schreiben(aufheben, *beispiele)) {
    std::fprintf(stderr, "Kann %s nicht schreiben\n", aufheben.c_str());
    return false;
  }
  return true;
}

// The discard examples: none asked for leaves the base's discard table.
bool Druecken_Holen(const OPTIONEN& o, std::vector<DRUECKEN_BEISPIEL>* beispiele) {
  long chunks;
  if (!Zahl(o, "druecken-chunks", 0, &chunks)) return false;
  const std::string arbeit = Wert(o, "arbeit", ""), sammlung = Wert(o, "druecken-beispiele", "");
  for (long c = 0; c < chunks; ++c)
    if (!Druecken_Beispiele_Lesen(Chunk_Datei(arbeit, c, "druecken"), beispiele)) {
      std::fprintf(stderr, "%s fehlt oder ist beschädigt\n", Chunk_Datei(arbeit, c, "druecken").c_str());
      return false;
    }
  if (!sammlung.empty() && !Druecken_Beispiele_Lesen(sammlung, beispiele)) {
    std::fprintf(stderr, "%s fehlt oder ist beschädigt\n", sammlung.c_str());
    return false;
  }
  const std::string aufheben = Wert(o, "druecken-sammlung", "");
  if (!aufheben.empty() && !Druecken_Beispiele_Schreiben(aufheben, *beispiele)) {
    std::fprintf(stderr, "Kann %s nicht schreiben\n", aufheben.c_str());
    return false;
  }
  return true;
}

bool Schreiben(const std::filesystem::path& datei, const std::vector<unsigned char>& bytes) {
  std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
  aus.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(aus);
}

int Anpassen_Befehl(const OPTIONEN& o) {
  VORSPIEL_ANPASSUNG a;
  long runden;
  if (!Reell(o, "bindung", a.Bindung, &a.Bindung) || !Reell(o, "massstab", a.Massstab, &a.Massstab) ||
      !Reell(o, "schwelle", a.Schwelle, &a.Schwelle) ||
      !Zahl(o, "runden", a.Runden, &runden) || a.Massstab <= 0 || a.Bindung < 0)
    return 2;
  a.Runden = static_cast<int>(runden);
  const std::string basis = Wert(o, "basis", ""), ziel = Wert(o, "ziel", "");
  if (basis.empty() || ziel.empty()) {
    std::fprintf(stderr, "--basis DATENVERZEICHNIS und --ziel VERZEICHNIS sind nötig\n");
    return 2;
  }
  std::vector<VORSPIEL_BEISPIEL> beispiele;
  std::vector<DRUECKEN_BEISPIEL> paare;
  if (!Beispiele_Holen(o, &beispiele) || !Druecken_Holen(o, &paare)) return 1;
  BLATTWERTUNG_TABELLE t;
  std::vector<unsigned char> roh;
  if (!Blattwertung_Laden(basis, &t, &roh)) {
    std::fprintf(stderr, "Die Vorlogik in %s ist nicht lesbar\n", basis.c_str());
    return 1;
  }
  DRUECKEN_TABELLE druecken = Druecken_Tabelle();
  const int gelehrt = paare.empty() ? 0 : Druecken_Anpassen(paare, DRUECKEN_ANPASSUNG(), Druecken_Tabelle(), &druecken);
  const VORSPIEL_ERGEBNIS e = Vorspiel_Anpassen(beispiele, a, &t, &roh);
  const std::filesystem::path von = std::filesystem::path(basis) / "Ressourcen" / "Vorlogik";
  const std::string text = Druecken_Text(druecken);
  std::error_code fehler;
  bool ok = Schreiben(std::filesystem::path(ziel) / "Blattwertung.bin", roh) &&
            Schreiben(std::filesystem::path(ziel) / "Druecken.bin", std::vector<unsigned char>(text.begin(), text.end()));
  ok = std::filesystem::copy_file(von / "Null.bin", std::filesystem::path(ziel) / "Null.bin",
                                  std::filesystem::copy_options::overwrite_existing, fehler) && ok;
  if (!ok) {
    std::fprintf(stderr, "Kann die Tabellen nicht nach %s schreiben\n", ziel.c_str());
    return 1;
  }
  std::printf("{\"hands\":%zu,\"examples\":%ld,\"cells\":%ld,\"rms_before\":%.2f,\"rms_after\":%.2f,"
              "\"discard_hands\":%zu,\"discard_patterns\":%d}\n",
              beispiele.size(), e.Beispiele, e.Zellen, e.Fehler_Vorher, e.Fehler_Nachher, paare.size(), gelehrt);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  OPTIONEN o;
  const std::string befehl = argc > 1 ? argv[1] : "";
  if (befehl.empty() || !Optionen_Lesen(argc, argv, &o)) {
    std::fprintf(stderr,
                 "Aufruf: vorlogik_trainieren sammeln --arbeit DIR --chunk C [--spiele N] [--seed S] [--stichproben K]\n"
                 "        vorlogik_trainieren druecken-sammeln --arbeit DIR --chunk C [--spiele N] [--seed S] [--stichproben K]\n"
                 "        vorlogik_trainieren anpassen (--arbeit DIR --chunks N | --beispiele DATEI) --basis DATEN\n"
                 "                 --ziel DIR [--sammlung DATEI] [--bindung B] [--massstab M] [--schwelle S] [--runden R]\n"
                 "                 [--druecken-chunks N | --druecken-beispiele DATEI] [--druecken-sammlung DATEI]\n");
    return 2;
  }
  if (befehl == "sammeln") return Sammeln(o, false);
  if (befehl == "druecken-sammeln") return Sammeln(o, true);
  if (befehl == "anpassen") return Anpassen_Befehl(o);
  std::fprintf(stderr, "Unbekannter Befehl: %s\n", befehl.c_str());
  return 2;
}
