// The voices made at build time: every sound name the program can request
// has its WAV file in the build tree's Ressourcen/Sounds, found the way the
// program finds it, levelled and short enough for the pause after it; and
// the list they are spoken from names nothing the program never plays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "flow/compi_player.h"
#include "flow/einfacher_player.h"
#include "flow/oberflaeche.h"
#include "flow/reizen.h"
#include "flow/spielablauf.h"
#include "flow/spielmodus.h"
#include "flow/welotisch.h"
#include "model/einstellungen.h"
#include "ovalis/alert.h"
#include "ovalis/pfad.h"
#include "ovalis/ton.h"
#include "ovalis/zufall.h"
#include "presentation/texte.h"
#include "tests/flow/tisch_fixture.h"

namespace {

namespace fs = std::filesystem;

// The comment "N@achstes Ziel|Schneider!" plays this name, which stands for silence.
const std::string Stille = "----.__1";

// Names played by the application window, the table window and the play aids
// (the greeting and farewell, the widow shown, the last trick): the scan of
// the sources finds them where those are built; listed here, they are
// checked all the same.
const std::set<std::string> Fenster_Toene = {"hallo.__0", "welcome.__0",  "Tschuess.__0",
                                             "bye.__0",   "LETSTICH.__0", "DEINWELO.__1"};

// Records every sound requested, as sound output on, and the pauses after each.
class TONAUFNAHME : public OBERFLAECHE_HEADLESS {
 public:
  short Tonausgabe(const char* name, int, short) override {
    Toene.insert(name);
    Folge.push_back({name, 0});
    return 0;
  }
  void Wait_Delay(short ms) override {
    if (!Folge.empty()) Folge.back().second += ms;
  }
  std::set<std::string> Toene;
  std::vector<std::pair<std::string, int>> Folge;  // each sound and the pause until the next
};

// The file the program plays for a sound name: Ressourcen/Sounds of its program directory.
std::string Sounddatei(const std::string& name) {
  SYSPATH pfad;
  Path_Get_Program(&pfad);
  Path_chdir(&pfad, Text_Pfad_Ressourcen());
  Path_chdir(&pfad, "Sounds");
  if (!Path_Set_Dateiname(&pfad, name.c_str())) return std::string();
  return Ton_Dateiname(&pfad);
}

// What the test reads of a WAV file: its format and the level of its samples.
struct KLANG {
  bool Gelesen = false;
  std::string Fehler;
  int Kanaele = 0, Bits = 0;
  long Rate = 0;
  double Sekunden = 0, Spitze = 0, Pegel_dB = -200;
};

std::uint32_t Wort(const std::string& b, std::size_t i, int n) {
  std::uint32_t w = 0;
  for (int k = n - 1; k >= 0; --k) w = (w << 8) | static_cast<unsigned char>(b[i + k]);
  return w;
}

KLANG Lesen(const std::string& datei) {
  KLANG k;
  std::ifstream ein(datei, std::ios::binary);
  const std::string b((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
    k.Fehler = "kein RIFF/WAVE";
    return k;
  }
  bool format = false;
  for (std::size_t i = 12; i + 8 <= b.size();) {
    const std::string art = b.substr(i, 4);
    const std::size_t laenge = Wort(b, i + 4, 4);
    const std::size_t inhalt = i + 8;
    if (inhalt + laenge > b.size()) break;
    if (art == "fmt " && laenge >= 16) {
      format = Wort(b, inhalt, 2) == 1;  // PCM
      k.Kanaele = static_cast<int>(Wort(b, inhalt + 2, 2));
      k.Rate = static_cast<long>(Wort(b, inhalt + 4, 4));
      k.Bits = static_cast<int>(Wort(b, inhalt + 14, 2));
    } else if (art == "data" && format && k.Kanaele == 1 && k.Bits == 16 && k.Rate > 0) {
      const std::size_t n = laenge / 2;
      double summe = 0;
      for (std::size_t s = 0; s < n; ++s) {
        const double x = static_cast<std::int16_t>(Wort(b, inhalt + 2 * s, 2)) / 32768.0;
        summe += x * x;
        k.Spitze = std::max(k.Spitze, std::fabs(x));
      }
      k.Sekunden = static_cast<double>(n) / static_cast<double>(k.Rate);
      if (n > 0 && summe > 0) k.Pegel_dB = 10 * std::log10(summe / static_cast<double>(n));
      k.Gelesen = true;
      return k;
    }
    i = inhalt + laenge + (laenge & 1);
  }
  k.Fehler = "kein 16-Bit-Mono-PCM mit Daten";
  return k;
}

// The names of the list the voices are spoken from, with their line numbers.
std::map<std::string, int> Liste() {
  std::map<std::string, int> namen;
  std::ifstream ein(WELO_STIMMEN_LISTE);
  std::string zeile;
  for (int nr = 1; std::getline(ein, zeile); ++nr) {
    std::istringstream woerter(zeile);
    std::string name;
    if (woerter >> name && name[0] != '#') namen[name] = nr;
  }
  return namen;
}

// Sound names written out in the sources of the game and its windows.
std::set<std::string> Namen_Im_Quelltext() {
  static const std::regex ton("\"([A-Za-z0-9_]+\\.__[01])\"");
  std::set<std::string> namen;
  for (const char* teil : {"flow", "presentation"}) {
    for (const auto& e : fs::recursive_directory_iterator(fs::path(WELO_QUELLEN) / teil)) {
      if (e.path().extension() != ".cpp") continue;
      std::ifstream ein(e.path());
      const std::string text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
      for (std::sregex_iterator m(text.begin(), text.end(), ton), ende; m != ende; ++m) namen.insert((*m)[1]);
    }
  }
  return namen;
}

// What the computer seats say in the bidding: every bid value of both rule
// sets, every way of holding and passing; drawn often enough for each variant.
std::set<std::string> Reiztoene() {
  std::set<std::string> toene;
  const int regeln = Modell_Einstellungen().Neue_Spielregeln;
  Random_Seed(11);
  for (int r : {0, 1}) {
    Modell_Einstellungen().Neue_Spielregeln = r;
    for (short n = 1; n + 1 < Reiw_Anzahl(); ++n)
      for (int sagen : {0, 1})
        for (int ja : {0, 1})
          for (int i = 0; i < 40; ++i) toene.insert(Reiz_Antwort(sagen, ja, Reiw(n)).Ton);
  }
  Modell_Einstellungen().Neue_Spielregeln = regeln;
  return toene;
}

// The table with computer seats, each declared game announced by its declarer.
class Stimmen : public ::testing::Test {
 protected:
  void SetUp() override {
    Oberflaeche_Setzen(&o);
    WELOTISCH::Set_Player_Fabrik(
        [](WELOTISCH::PLAYERNUMBER) -> std::unique_ptr<PLAYER> { return std::make_unique<COMPI_PLAYER>(); });
  }
  void TearDown() override {
    WELOTISCH::Reset_Single();
    WELOTISCH::Set_Player_Fabrik(nullptr);
    Oberflaeche_Setzen(nullptr);
  }
  // Every game kind with every game type, announced by the real seat.
  void Alle_Ansagen() {
    for (int t = SPIELART::Kreuz; t <= SPIELART::Null; ++t)
      for (int y = SPIELART::Normal; y <= SPIELART::Offen_Hand; ++y) {
        WELOTISCH::Reset_Single();
        WELOTISCH* tisch = WELOTISCH::Get_Single();
        Ungemischt_Ausgereizt(tisch, Mittelhand);
        tisch->Ablauf_Handspiel();
        tisch->Ablauf_Gewaehlt(static_cast<SPIELART::TRUMPF>(t), static_cast<SPIELART::SPIEL_TYP>(y),
                               SPIELART::Einfach);
        o.Folge.clear();
        tisch->Player(Mittelhand)->Spiel_Ansage_Mitteilen();
        folgen.push_back(o.Folge);
      }
  }
  TONAUFNAHME o;
  std::vector<std::vector<std::pair<std::string, int>>> folgen;
};

// A seat of the human's type that plays random legal cards, declaring games
// of every kind from the hand or after the widow.
class MENSCHENART : public EINFACHER_PLAYER {
 public:
  explicit MENSCHENART(bool mensch) : mensch_(mensch) {}
  TYP Typ() const override { return mensch_ ? Typ_Mensch : Typ_Computer; }
  // A new limit for every deal, so that each seat wins the bidding now and then.
  void Reizwerte_Vorschlag_ermitteln() override {
    static const short limits[4] = {0, 18, 30, 48};
    PLAYER::Reizwerte_Vorschlag_ermitteln();
    Limit = limits[Random_Get(4)];
  }
  void Spiel_Aufnehmen() override {
    static const SPIELART::TRUMPF arten[] = {SPIELART::Kreuz, SPIELART::Pik,  SPIELART::Herz,
                                             SPIELART::Karo,  SPIELART::Grand, SPIELART::Null};
    Ansage = arten[Random_Get(6)];
    Aus_Der_Hand = Random_Get(3) == 0;
    EINFACHER_PLAYER::Spiel_Aufnehmen();
  }

 private:
  bool mensch_;
};

// Series of games played with every hint, comment and animation on and sound
// output on; the human cuts too few and too many cards before a good cut, and
// every fourth game is repeated. The comments depend on the cards and the
// random source: 30 series reach each of them several times over.
std::set<std::string> Toene_Gespielter_Spiele(int serien) {
  TONAUFNAHME o;
  Oberflaeche_Setzen(&o);
  Alertbox_Hook_Setzen([](short, const char*, short vorgabe) { return vorgabe; });
  for (int& e : o.Einstellungen) e = 1;
  long schnitte = 0;
  o.Maus_Antwort = [&schnitte](MAUS* r) {
    if (r->Modus != Maus_Abheben) return;
    static const short versuche[3] = {2, 30, 12};
    r->Klick_Y = static_cast<short>(Abheben_Rahmen.Y + versuche[schnitte++ % 3]);
    r->Fertig = 1;
  };
  WELOTISCH::Set_Player_Fabrik([](WELOTISCH::PLAYERNUMBER n) -> std::unique_ptr<PLAYER> {
    auto p = std::make_unique<MENSCHENART>(n == 0);
    p->Zufaellig = 1;
    return p;
  });
  WELOTISCH::Reset_Single();
  Spielmodus() = SPIELMODUS();
  Spielmodus().Initialise();
  Random_Seed(5);
  for (int s = 0; s < serien; ++s) {
    for (int i = 1; i < 40; ++i) o.Abrechnung_Antworten.push_back(i % 4 == 0 ? Knopf_2 : Knopf_3);
    o.Eingepasst_Antworten.assign(40, Knopf_2);
    Spielmodus().Normales_Spiel()->Neue_Liste();
    Welo_Spielen_Repeat(0);
  }
  WELOTISCH::Reset_Single();
  WELOTISCH::Set_Player_Fabrik(nullptr);
  Alertbox_Hook_Setzen(nullptr);
  Oberflaeche_Setzen(nullptr);
  return o.Toene;
}

// Every name the program can request, gathered from the code that requests it.
std::set<std::string> Alle_Verlangten_Toene(const std::set<std::string>& ansagen) {
  std::set<std::string> alle = Reiztoene();
  alle.insert(ansagen.begin(), ansagen.end());
  for (const std::string& n : Toene_Gespielter_Spiele(30)) alle.insert(n);
  for (const std::string& n : Namen_Im_Quelltext()) alle.insert(n);
  alle.insert(Fenster_Toene.begin(), Fenster_Toene.end());
  alle.erase(Stille);
  return alle;
}

// The parts of a declaration follow each other after fixed pauses, and a new
// sound cuts the one playing: each part must be over before the next begins.
TEST_F(Stimmen, JederTeilDerAnsageEndetVorDemNaechsten) {
  Alle_Ansagen();
  ASSERT_FALSE(folgen.empty());
  for (const auto& folge : folgen) {
    ASSERT_GE(folge.size(), 2u);
    EXPECT_EQ(folge[0].first, "Ichspiel.__1");
    for (std::size_t i = 0; i + 1 < folge.size(); ++i) {
      const KLANG k = Lesen(Sounddatei(folge[i].first));
      ASSERT_TRUE(k.Gelesen) << folge[i].first << ": " << k.Fehler;
      EXPECT_LE(k.Sekunden * 1000, folge[i].second) << folge[i].first << " vor " << folge[i + 1].first;
    }
  }
}

TEST_F(Stimmen, JederVerlangteTonHatSeineDatei) {
  Alle_Ansagen();
  const std::set<std::string> toene = Alle_Verlangten_Toene(o.Toene);
  for (const std::string& name : toene) {
    const std::string datei = Sounddatei(name);
    ASSERT_FALSE(datei.empty()) << name;
    EXPECT_TRUE(fs::exists(datei)) << name << ": " << datei << " fehlt";
    EXPECT_EQ(Ton_Abspielbar(datei), 1) << datei;
    const KLANG k = Lesen(datei);
    ASSERT_TRUE(k.Gelesen) << datei << ": " << k.Fehler;
    EXPECT_GT(k.Sekunden, 0.05) << datei;
    EXPECT_LT(k.Sekunden, 4.0) << datei;
    // Levelled to one loudness, the noises a little below the voices, and never clipped.
    EXPECT_GT(k.Pegel_dB, -26.0) << datei;
    EXPECT_LT(k.Pegel_dB, -18.0) << datei;
    EXPECT_LT(k.Spitze, 0.98) << datei;
  }
}

TEST_F(Stimmen, DieListeNenntNurGespielteToene) {
  Alle_Ansagen();
  const std::set<std::string> toene = Alle_Verlangten_Toene(o.Toene);
  const std::map<std::string, int> liste = Liste();
  ASSERT_FALSE(liste.empty()) << WELO_STIMMEN_LISTE;
  for (const auto& [name, zeile] : liste)
    EXPECT_TRUE(toene.count(name)) << "resources/stimmen.txt:" << zeile << ": " << name << " spielt das Programm nie";
  EXPECT_EQ(liste.count(Stille), 0u);
}

}  // namespace
