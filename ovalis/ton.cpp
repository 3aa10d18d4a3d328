/*
 * Finds the sound file for a path record, checks it and passes it to the current output. Play_Wave
 * stops the old sound, builds the name with Ton_Dateiname and starts it if Ton_Abspielbar accepts
 * it. Until another output is set, the built-in recorder merely lists the names.
 */
#include "ovalis/ton.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "presentation/texte.h"

namespace {

class AUFNAHME : public TON_AUSGABE {
 public:
  void Spielen(const std::string& datei) override { Gespielt.push_back(datei); }
  void Stoppen() override { ++Gestoppt; }
  std::vector<std::string> Gespielt;
  long Gestoppt = 0;
};

AUFNAHME aufnahme;
TON_AUSGABE* ausgabe = &aufnahme;

std::string Echter_Pfad(const std::string& name) {
  char echt[PATH_MAX];
  // realpath resolves links and ".." and fails for a missing file, which gives an empty string
  // here.
  return realpath(name.c_str(), echt) != nullptr ? std::string(echt) : std::string();
}

std::string Sounds_Verzeichnis() {
  SYSPATH programm;
  Path_Get_Program(&programm);
  return Echter_Pfad(std::string(programm.Verzeichnis) + Text_Pfad_Ressourcen() + "/Sounds");
}

}  // namespace

// The pointer is kept, so the output must outlive its use.
void Ton_Ausgabe_Setzen(TON_AUSGABE* a) { ausgabe = a != nullptr ? a : &aufnahme; }

const std::vector<std::string>& Ton_Aufgenommen() { return aufnahme.Gespielt; }
long Ton_Gestoppt() { return aufnahme.Gestoppt; }
void Ton_Aufnahme_Leeren() {
  aufnahme.Gespielt.clear();
  aufnahme.Gestoppt = 0;
}

std::string Ton_Dateiname(const SYSPATH* pfad) {
  char voll[1300];
  if (pfad == nullptr || !Path_Voller_Name(pfad, voll, sizeof voll)) return std::string();
  std::string name = voll;
  const std::size_t schraeg = name.rfind('/');
  const std::size_t datei = schraeg == std::string::npos ? 0 : schraeg + 1;
  // A shorter name would have the "w" written over the slash or the folder name.
  if (name.size() - datei < 3) return std::string();
  name[name.size() - 3] = 'w';
  return name;
}

int Ton_Abspielbar(const std::string& datei) {
  const std::string echt = Echter_Pfad(datei);
  const std::string sounds = Sounds_Verzeichnis();
  // The added "/" keeps out a neighbour such as "Sounds2".
  if (echt.empty() || sounds.empty() || echt.compare(0, sounds.size() + 1, sounds + "/") != 0) return 0;
  std::FILE* f = std::fopen(echt.c_str(), "rb");
  if (f == nullptr) return 0;
  unsigned char kopf[12] = {};
  const std::size_t n = std::fread(kopf, 1, sizeof kopf, f);
  std::fclose(f);
  return n == sizeof kopf && std::memcmp(kopf, "RIFF", 4) == 0 && std::memcmp(kopf + 8, "WAVE", 4) == 0;
}

int Play_Wave(const SYSPATH* pfad, int, PLAY_WAVE_STEREO) {
  // Stops the old sound even when the new file turns out not to be playable.
  ausgabe->Stoppen();
  const std::string datei = Ton_Dateiname(pfad);
  if (!datei.empty() && Ton_Abspielbar(datei)) ausgabe->Spielen(datei);
  return 0;
}
