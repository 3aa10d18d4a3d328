/*
 * Plays whole games without a window and counts, checks and records them. The answers to the
 * dialogs drive the run: on each settled or passed game the surface records the table, prepares
 * the next seed and deal, and answers whether to go on. Befehl_Play reads the options and loads
 * the tables, then Spiele_Spielen installs surface and seats in global state, runs the loop once
 * per list and clears both again. The counter of finished games doubles as the number of the next
 * one.
 */
#include "tools/welo-sim/play.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>

#include "flow/compi_player.h"
#include "flow/oberflaeche.h"
#include "flow/spielablauf.h"
#include "flow/spielmodus.h"
#include "flow/welotisch.h"
#include "logic/blattwertung.h"
#include "logic/sl_tabellen.h"
#include "model/einstellungen.h"
#include "ovalis/assertion.h"
#include "ovalis/pfad.h"
#include "ovalis/zufall.h"

namespace {

// Three hands of ten and the widow make exactly 32 cards, so n reaches 32 only if each is a valid
// card and none occurs twice; one duplicate leaves n at 31.
bool Zweiunddreissig_Karten(const SPIELPROTOKOLL& p) {
  bool gesehen[49] = {};
  int n = 0;
  auto zaehlen = [&](KARTE k) {
    if (!Ist_Karte(k) || gesehen[k]) return;
    gesehen[k] = true;
    ++n;
  };
  for (const auto& blatt : p.Blatt)
    for (KARTE k : blatt) zaehlen(k);
  zaehlen(p.Welo[0]);
  zaehlen(p.Welo[1]);
  return n == 32;
}

// The list's totals by person equal the sum of its entries.
bool Liste_Stimmt(const LISTE& liste) {
  int summe[3] = {};
  for (short k = 0; k <= liste.Top(); ++k) {
    POSITION spieler;
    short grundwert, spitzen, spielwert, stand;
    SPIELART::SPIEL_TYP typ;
    SPIELART::GEWINN_STUFE stufe;
    liste.Lesen(k, &spieler, &grundwert, &spitzen, &typ, &stufe, &spielwert, &stand);
    summe[spieler] += spielwert;
  }
  for (short p = 0; p < 3; ++p) {
    short gewonnen, verloren, punkte;
    liste.Aktuell(static_cast<POSITION>(p), &gewonnen, &verloren, &punkte);
    // An empty list has Top() below 0 and passes without a look at its totals.
    if (liste.Top() >= 0 && punkte != summe[p]) return false;
  }
  return true;
}

// The seam of the tool: no window, no pause; the settlement and the passed
// game are recorded and counted, and answered so that the run stops after
// the requested number of games.
class SIM_OBERFLAECHE : public OBERFLAECHE_HEADLESS {
 public:
  SIM_OBERFLAECHE(const PLAY_OPTIONEN& o, PLAY_ZAEHLUNG* z, std::ostream* p)
      : optionen_(o), zaehlung_(z), protokoll_(p) {}

  short Dialog_Eingepasst(const char*) override {
    if (optionen_.Abrechnungen_Merken) zaehlung_->Abrechnungen.push_back(*WELOTISCH::Get_Single()->Spielstruct());
    Spiel_Erfassen(1);
    // The passed game is entered in the list only after this answer.
    return Naechstes_Spiel(1) ? Knopf_2 : Knopf_1;
  }

  // Spiel_Erfassen must come before Naechstes_Spiel: it reads the table and raises the game
  // counter that the stop test and the next seed use. A settled game needs no correction of the
  // list length, hence the 0; a passed one counts as 1 still to come.
  short Dialog_Abrechnung(const SPIELSTRUCT* spiel, const ABRECHNUNG_TEXTE*) override {
    if (optionen_.Abrechnungen_Merken) zaehlung_->Abrechnungen.push_back(*spiel);
    Spiel_Erfassen(0);
    ++zaehlung_->Gespielt;
    ++zaehlung_->Trumpf_Gespielt[spiel->Trumpf & 7];
    if (!spiel->Verloren) ++zaehlung_->Gewonnen, ++zaehlung_->Trumpf_Gewonnen[spiel->Trumpf & 7];
    if (spiel->Ueberreizt) ++zaehlung_->Ueberreizt;
    const STAPEL* stapel = WELOTISCH::Get_Single()->Spielkarten()->Der_Stapel();
    // A game that ended before the tenth trick has cards missing from the piles, so only full
    // games are held to 120.
    if (stapel->Stiche() == 10 && stapel->Punkte(Alleinspieler) + stapel->Punkte(Gegenspieler) != 120)
      ++zaehlung_->Fehler_Augen;
    return Naechstes_Spiel(0) ? Knopf_3 : Knopf_1;
  }

  void Dialog_Meldung(const char* text) override {
    OBERFLAECHE_HEADLESS::Dialog_Meldung(text);
    Liste_Pruefen();
  }

  // Every game starts from its own seed, so that a game can be played again
  // alone and the same deals meet other seats.
  // noch_einzutragen: games played whose list entry is still to come.
  void Vorbereiten(long k, short noch_einzutragen) {
    Random_Seed(static_cast<std::uint32_t>(optionen_.Seed + k));
    if (k >= static_cast<long>(optionen_.Verteilungen.size())) return;
    const SPIELPROTOKOLL& d = optionen_.Verteilungen[k];
    // The deal editor's hands are by person; person i sits i places after the
    // human, whose seat moves on one place with every list game.
    const short eintraege = static_cast<short>(Spielmodus().Normales_Spiel()->Liste()->Top() + noch_einzutragen);
    // Top() is -1 for an empty list, so the first deal has eintraege + 1 = 0 and s = Hinterhand.
    // After one game the sum is 1, whether that game is entered (Top() is 0) or still to come (-1
    // plus 1).
    const POSITION s = Sitz_Nach(Hinterhand, eintraege + 1);
    for (short i = 0; i < 3; ++i) {
      gVSp[i].Leer();
      for (KARTE k2 : d.Blatt[Sitz_Nach(s, i)]) gVSp[i].Put(k2);
    }
    gVSp_Sk.Karte[0] = d.Welo[0];
    gVSp_Sk.Karte[1] = d.Welo[1];
    FreiVerteilenfenster = 1;
  }

  void Liste_Pruefen() {
    if (!Liste_Stimmt(*Spielmodus().Normales_Spiel()->Liste())) ++zaehlung_->Fehler_Liste;
  }

 private:
  void Spiel_Erfassen(int eingepasst) {
    SPIELPROTOKOLL p = Protokoll_Vom_Tisch(eingepasst);
    // A deal from --deals did not come from the seed.
    p.Hat_Seed = optionen_.Verteilungen.empty();
    // The counter still holds the number of the game just ended, the same k that Vorbereiten
    // seeded with. The third game of a run with seed 1 has Spiele = 2 and records seed 3.
    p.Seed = static_cast<std::int64_t>(optionen_.Seed) + zaehlung_->Spiele;
    if (!Zweiunddreissig_Karten(p)) ++zaehlung_->Fehler_Karten;
    if (eingepasst) ++zaehlung_->Eingepasst;
    if (protokoll_) *protokoll_ << Protokoll_Zeile(p) << '\n';
    ++zaehlung_->Spiele;
  }

  bool Naechstes_Spiel(short noch_einzutragen) {
    if (zaehlung_->Spiele >= optionen_.Spiele) return false;
    Vorbereiten(zaehlung_->Spiele, noch_einzutragen);
    return true;
  }

  const PLAY_OPTIONEN& optionen_;
  PLAY_ZAEHLUNG* zaehlung_;
  std::ostream* protokoll_;
};

// Takes the whole text or nothing: "12x" and an empty text fail, and wert is then left as it was.
// On overflow strtol returns a limit of long, which the range test refuses if min and max lie
// inside it.
bool Zahl_Lesen(const char* text, long min, long max, long* wert) {
  char* ende = nullptr;
  long v = std::strtol(text, &ende, 10);
  if (ende == text || *ende != 0 || v < min || v > max) return false;
  *wert = v;
  return true;
}

int Verteilungen_Lesen(const std::string& name, std::vector<SPIELPROTOKOLL>* ziel, std::string* fehler) {
  std::ifstream datei(name, std::ios::binary);
  if (!datei) {
    *fehler = "die Datei " + name + " kann nicht gelesen werden";
    return 0;
  }
  std::string zeile;
  for (long nummer = 1; std::getline(datei, zeile); ++nummer) {
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (zeile.find_first_not_of(" \t") == std::string::npos) continue;
    SPIELPROTOKOLL p;
    std::string grund;
    if (!Protokoll_Verteilung_Lesen(zeile, &p, &grund)) {
      *fehler = name + ", Zeile " + std::to_string(nummer) + ": " + grund;
      return 0;
    }
    ziel->push_back(p);
  }
  return 1;
}

}  // namespace

SPIELPROTOKOLL Protokoll_Vom_Tisch(int eingepasst) {
  const WELOTISCH* tisch = WELOTISCH::Get_Single();
  SPIELPROTOKOLL p;
  // The deal is rebuilt on a copy, because the discard and the tricks are still read from the
  // table's own piles below.
  SPIELKARTEN gegeben = *tisch->Spielkarten();
  gegeben.Wiederherstellen();
  for (short s = 0; s < 3; ++s)
    for (short i = 0; i < 10; ++i) p.Blatt[s][i] = gegeben.Bei_Spieler(static_cast<POSITION>(s))->Get(i + 1);
  p.Welo[0] = gegeben.Der_Welo()->Karte[0];
  p.Welo[1] = gegeben.Der_Welo()->Karte[1];
  p.Hat_Regeln = 1;
  p.Neue_Regeln = Modell_Einstellungen().Neue_Spielregeln != 0;
  if (eingepasst) return p;
  const SPIELSTRUCT* spiel = tisch->Spielstruct();
  const STAPEL* stapel = tisch->Spielkarten()->Der_Stapel();
  p.Reizwert = spiel->Reizwert;
  p.Allein = tisch->Allein();
  p.Hand = spiel->Spieltyp >= SPIELART::Hand;
  p.Trumpf = static_cast<short>(spiel->Trumpf);
  p.Typ = static_cast<short>(spiel->Spieltyp);
  // The declarer's pile begins with two cards that belong to no trick. In a hand game they are the
  // widow, which is already recorded; otherwise they are the discard. So the declarer's tricks
  // start at card 3, the defenders' at card 1.
  if (!p.Hand) {
    p.Gedrueckt[0] = stapel->Get(Alleinspieler, 1);
    p.Gedrueckt[1] = stapel->Get(Alleinspieler, 2);
  }
  // The piles hold each trick in seat order; the winner led the next one.
  short naechste[2] = {3, 1};
  POSITION vorhand = Vorhand;
  // Turns seat order back into playing order. Say seat 1 leads and the defenders take their first
  // trick, cards 1 to 3 of their pile: the seats 1, 2, 0 read cards 2, 3 and 1. That side's start
  // then moves to 4, and the winner leads the next round.
  for (short i = 1; i <= stapel->Stiche(); ++i) {
    PARTEI partei = stapel->Stich(i);
    for (short k = 0; k < 3; ++k)
      p.Karten[p.Kartenzahl++] = stapel->Get(partei, static_cast<short>(naechste[partei] + Sitz_Nach(vorhand, k)));
    naechste[partei] = static_cast<short>(naechste[partei] + 3);
    vorhand = stapel->Stich_Sieg(i);
  }
  return p;
}

void Spiele_Spielen(const PLAY_OPTIONEN& optionen, PLAY_ZAEHLUNG* zaehlung, std::ostream* protokoll) {
  *zaehlung = PLAY_ZAEHLUNG();
  SIM_OBERFLAECHE oberflaeche(optionen, zaehlung, protokoll);
  oberflaeche.Modell.Neue_Spielregeln = optionen.Neue_Regeln;
  Oberflaeche_Setzen(&oberflaeche);
  if (optionen.Fabrik)
    WELOTISCH::Set_Player_Fabrik(optionen.Fabrik);
  else
    WELOTISCH::Set_Player_Fabrik(
        [](WELOTISCH::PLAYERNUMBER) -> std::unique_ptr<PLAYER> { return std::make_unique<COMPI_PLAYER>(); });
  WELOTISCH::Reset_Single();
  Spielmodus().Initialise();
  // Both counters may already stand above zero from earlier work in the process, so their values
  // at the start are subtracted at the end.
  long assertions = Assertion_Anzahl();
  long unerlaubt = Unerlaubte_Karten();
  auto beginn = std::chrono::steady_clock::now();
  // A new list every 48 games: the loop ends after the 48th.
  Spielmodus().Normales_Spiel()->Neue_Liste();
  // Later games are prepared by the dialog answers, but no dialog precedes the first. The new list
  // must exist by now, since the seats are derived from its length.
  if (optionen.Spiele > 0) oberflaeche.Vorbereiten(0, 0);
  while (zaehlung->Spiele < optionen.Spiele) {
    long vorher = zaehlung->Spiele;
    Welo_Spielen_Repeat(0);
    // A pass that finished no game would otherwise repeat forever.
    if (zaehlung->Spiele == vorher) break;
    // The 48th answer has already prepared the next game against the old list. That fits the new
    // one because 48 is a multiple of three: 48 places after Hinterhand is Hinterhand again, as
    // for an empty list. 100 games take passes of 48, 48 and 4.
    Spielmodus().Normales_Spiel()->Neue_Liste();
  }
  oberflaeche.Liste_Pruefen();
  zaehlung->Sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
  zaehlung->Assertions = Assertion_Anzahl() - assertions;
  zaehlung->Unerlaubt = Unerlaubte_Karten() - unerlaubt;
  // The surface is a local object, so the global pointer to it must be cleared before the return.
  // The table is reset first, while the surface is still installed.
  WELOTISCH::Reset_Single();
  WELOTISCH::Set_Player_Fabrik(nullptr);
  Oberflaeche_Setzen(nullptr);
}

// The directory is set first because both loaders take the path that Path_Get_Program then
// returns. The first failure ends the loading, and a changed program path is not set back.
int Play_Daten_Laden(const std::string& verzeichnis, const std::string& logik, std::string* fehler) {
  if (!verzeichnis.empty() && !Path_Set_Program(verzeichnis.c_str())) {
    *fehler = "das Datenverzeichnis " + verzeichnis + " gibt es nicht";
    return 0;
  }
  SYSPATH programm;
  Path_Get_Program(&programm);
  if (!Vorlogik_Init(&programm)) {
    *fehler = "die Tabellen der Blattbewertung konnten nicht geladen werden";
    return 0;
  }
  if (!sl_tabellen.Init(&programm, logik.c_str())) {
    *fehler = "die Spiellogik " + logik + " konnte nicht geladen werden";
    return 0;
  }
  return 1;
}

std::string Play_Zusammenfassung(const PLAY_ZAEHLUNG& z) {
  std::ostringstream aus;
  aus << "{\"games\":" << z.Spiele << ",\"passed\":" << z.Eingepasst << ",\"declared\":" << z.Gespielt
      << ",\"declarer_won\":" << z.Gewonnen << ",\"illegal_cards\":" << z.Unerlaubt
      << ",\"assertions\":" << z.Assertions << ",\"by_trumpf\":{";
  for (int t = 1; t <= 7; ++t)
    aus << (t > 1 ? "," : "") << "\"" << t << "\":{\"declared\":" << z.Trumpf_Gespielt[t]
        << ",\"won\":" << z.Trumpf_Gewonnen[t] << "}";
  char zeit[64];
  std::snprintf(zeit, sizeof zeit, "%.3f", z.Sekunden);
  char rate[64];
  std::snprintf(rate, sizeof rate, "%.1f", z.Sekunden > 0 ? z.Spiele / z.Sekunden : 0.0);
  aus << "},\"overbid\":" << z.Ueberreizt << ",\"seconds\":" << zeit << ",\"games_per_second\":" << rate << "}";
  return aus.str();
}

int Befehl_Play(int argc, char** argv, std::ostream& aus, std::ostream& fehler) {
  static const char* const aufruf =
      "Aufruf: welo-sim play --games N [--seed S] [--record DATEI] [--rules neu|alt]\n"
      "                     [--logic NAME] [--data VERZEICHNIS] [--deals DATEI]\n";
  PLAY_OPTIONEN optionen;
  std::string protokoll_datei, verzeichnis, verteilungen;
  for (int i = 0; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) {
      fehler << "welo-sim: zu " << a << " fehlt der Wert\n" << aufruf;
      return 2;
    }
    const char* wert = argv[++i];
    long zahl = 0;
    if (a == "--games" && Zahl_Lesen(wert, 0, 1000000000L, &zahl)) {
      optionen.Spiele = zahl;
    } else if (a == "--seed" && Zahl_Lesen(wert, 0, 4294967295L, &zahl)) {
      optionen.Seed = static_cast<std::uint32_t>(zahl);
    } else if (a == "--record") {
      protokoll_datei = wert;
    } else if (a == "--rules" && (std::strcmp(wert, "neu") == 0 || std::strcmp(wert, "alt") == 0)) {
      optionen.Neue_Regeln = std::strcmp(wert, "neu") == 0;
    } else if (a == "--logic") {
      optionen.Logik = wert;
    } else if (a == "--data") {
      verzeichnis = wert;
    } else if (a == "--deals") {
      verteilungen = wert;
    } else {
      fehler << "welo-sim: unbekannte Angabe " << a << " " << wert << "\n" << aufruf;
      return 2;
    }
  }
  std::string grund;
  if (!verteilungen.empty() && !Verteilungen_Lesen(verteilungen, &optionen.Verteilungen, &grund)) {
    fehler << "welo-sim: " << grund << "\n";
    return 2;
  }
  if (optionen.Spiele < 0 && verteilungen.empty()) {
    fehler << "welo-sim: --games fehlt\n" << aufruf;
    return 2;
  }
  if (optionen.Spiele < 0) optionen.Spiele = static_cast<long>(optionen.Verteilungen.size());
  // Tests the file name, not the deals, so an empty deal file with --games 3 is an error instead
  // of a run on seeded cards.
  if (optionen.Spiele > static_cast<long>(optionen.Verteilungen.size()) && !verteilungen.empty()) {
    fehler << "welo-sim: die Datei " << verteilungen << " hat nur " << optionen.Verteilungen.size()
           << " Verteilungen\n";
    return 2;
  }
  if (!Play_Daten_Laden(verzeichnis, optionen.Logik, &grund)) {
    fehler << "welo-sim: " << grund << "\n";
    return 2;
  }
  std::ofstream datei;
  if (!protokoll_datei.empty()) {
    datei.open(protokoll_datei, std::ios::binary | std::ios::trunc);
    if (!datei) {
      fehler << "welo-sim: die Datei " << protokoll_datei << " kann nicht geschrieben werden\n";
      return 2;
    }
  }
  PLAY_ZAEHLUNG zaehlung;
  Spiele_Spielen(optionen, &zaehlung, protokoll_datei.empty() ? nullptr : &datei);
  if (!protokoll_datei.empty()) {
    datei.close();
    // Closing flushes the buffer, and a write that failed during the run leaves its mark in the
    // stream, so this one test covers the whole record.
    if (!datei) {
      fehler << "welo-sim: die Datei " << protokoll_datei << " wurde nicht vollständig geschrieben\n";
      return 2;
    }
  }
  aus << Play_Zusammenfassung(zaehlung) << '\n';
  return 0;
}
