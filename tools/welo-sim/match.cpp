/*
 * Compares two kinds of player by playing each numbered deal several times, with the kinds spread
 * over the three persons as Besetzung lays down, so that both meet the same cards.
 * Verteilung_Spielen runs these games through Spiel_Spielen, which plays one game, reads its
 * record back and books the points by seat, and then adds them up by kind. Befehl_Match loads the
 * tables first, collects one MATCH_VERTEILUNG per deal and lets Match_Zusammenfassung turn them
 * into the JSON result. Split runs are joined through the lines of Verteilung_Zeile, which
 * Verteilung_Lesen reads back for --merge.
 */
#include "tools/welo-sim/match.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>

#include "flow/compi_player.h"
#include "flow/einfacher_player.h"
#include "flow/json.h"
#include "flow/spielliste.h"
#include "flow/spielprotokoll.h"
#include "flow/stichproben_player.h"
#include "flow/welotisch.h"
#include "ovalis/zufall.h"
#include "tools/welo-sim/logiken.h"
#include "tools/welo-sim/play.h"

namespace {

// Bids, takes up and declares as the logic seat; plays a random legal card.
class ZUFALLS_PLAYER : public COMPI_PLAYER {
 public:
  // Draws among the legal cards, which count from 1, hence the + 1 on the random number. The
  // result is the card's position in the player's hand, not the card itself.
  short Karte_Auswaehlen() override {
    Farbfrei_Aktualisieren();
    const POSITION pos = Position();
    const ARRAY_OF_KARTE legal = Legale_Karten(pos);
    const KARTE k = legal.Get(static_cast<short>(Random_Get(legal.Karten()) + 1));
    return WELOTISCH::Get_Single()->Spielkarten()->Bei_Spieler(pos)->Pos(k);
  }
};

// Notes the seat its person sits at, so that the points go to the right kind
// whatever the table's rotation of the persons; with two logics, switches to
// its kind's logic before every decision.
template <class BASIS>
class SITZ : public BASIS {
 public:
  // Arguments after art go on to the base class: the sampling player gets its number of samples
  // this way, the others get none.
  template <class... A>
  SITZ(int* sitz, ZWEI_LOGIKEN* logiken, int art, A... a) : BASIS(a...), sitz_(sitz), logiken_(logiken), art_(art) {}
  // The tables are global and the seat that decided before may have left the other logic active,
  // so each of these overrides switches first and then runs the base's decision.
  void Reizen(int sagen, short n) override { Eigene_Logik(), BASIS::Reizen(sagen, n); }
  void Spiel_Aufnehmen() override { Eigene_Logik(), BASIS::Spiel_Aufnehmen(); }
  void Spiel_Ansage_Mitteilen() override { Eigene_Logik(), BASIS::Spiel_Ansage_Mitteilen(); }
  void Weloaufnahme() override { Eigene_Logik(), BASIS::Weloaufnahme(); }
  void Handspiel() override { Eigene_Logik(), BASIS::Handspiel(); }
  void Reizwerte_Vorschlag_ermitteln() override { Eigene_Logik(), BASIS::Reizwerte_Vorschlag_ermitteln(); }
  void Nachbewertung_Ermitteln() override { Eigene_Logik(), BASIS::Nachbewertung_Ermitteln(); }
  // The seat is noted again with every card; a game that ends without card play leaves the number
  // it was set to at the start.
  short Karte_Auswaehlen() override {
    *sitz_ = this->Position();
    Eigene_Logik();
    return BASIS::Karte_Auswaehlen();
  }

 private:
  void Eigene_Logik() {
    // Without a second logic the pointer is null and the loaded tables simply stay in place.
    if (logiken_) logiken_->Aktivieren(art_);
  }
  // Points into the array of Spiel_Spielen, which must outlive the player.
  int* sitz_;
  ZWEI_LOGIKEN* logiken_;
  int art_;
};

std::unique_ptr<PLAYER> Sitz_Erzeugen(const MATCH_OPTIONEN& o, int art, int* sitz) {
  ZWEI_LOGIKEN* l = o.Logiken;
  switch (o.Art[art]) {
    case Sitz_Zufall:
      return std::make_unique<SITZ<ZUFALLS_PLAYER>>(sitz, l, art);
    case Sitz_Stichproben:
      return std::make_unique<SITZ<STICHPROBEN_PLAYER>>(sitz, l, art, o.Stichproben);
    case Sitz_Stichproben_Ganz: {
      auto p = std::make_unique<SITZ<STICHPROBEN_PLAYER>>(sitz, l, art, o.Stichproben);
      // This flag is all that sets the full sampling kind apart from the plain one.
      p->Alles_Durch_Stichproben = 1;
      return p;
    }
    default:
      return std::make_unique<SITZ<COMPI_PLAYER>>(sitz, l, art);
  }
}

// Plays the deal once with the kinds of art_an by person.
MATCH_SPIEL Spiel_Spielen(const MATCH_OPTIONEN& optionen, long nummer, const int art_an[3], PLAY_ZAEHLUNG* z) {
  // Indexed by person and holding the seat; the players write into it through their pointers.
  // Starting with 0, 1, 2 keeps it a valid assignment even when no card is played.
  int sitz[3] = {0, 1, 2};
  PLAY_OPTIONEN o;
  o.Spiele = 1;
  // The seed depends on the deal number alone and not on who plays, so all games of a deal start
  // from the same one: seed 100 and deal 3 give 103. For the same reason seed 103 and deal 0
  // repeat that deal.
  o.Seed = static_cast<std::uint32_t>(optionen.Seed + nummer);
  o.Neue_Regeln = optionen.Neue_Regeln;
  o.Abrechnungen_Merken = 1;
  // Captures locals by reference, so the options must not be used after this function has
  // returned.
  o.Fabrik = [&](WELOTISCH::PLAYERNUMBER n) {
    return Sitz_Erzeugen(optionen, art_an[n], &sitz[n]);
  };
  std::ostringstream zeile;
  Spiele_Spielen(o, z, &zeile);
  MATCH_SPIEL spiel;
  // Turns persons into seats: with sitz = {1, 2, 0} and art_an = {0, 0, 1}, the third person's
  // kind 1 lands at seat 0.
  for (int n = 0; n < 3; ++n) spiel.Art_An[sitz[n]] = art_an[n];
  SPIELPROTOKOLL p;
  std::string fehler;
  std::string text = zeile.str();
  // The record is written as a line, but is parsed without its line break.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  // Without a readable record, a bid value and a settlement there is nothing to score, so the game
  // counts as passed and returns before any points are entered.
  if (!Protokoll_Lesen(text, &p, &fehler) || p.Reizwert == 0 || z->Abrechnungen.empty()) {
    spiel.Eingepasst = 1;
    return spiel;
  }
  const SPIELSTRUCT& s = z->Abrechnungen.back();
  spiel.Allein = p.Allein;
  spiel.Trumpf = p.Trumpf;
  spiel.Spielwert = s.Spielwert;
  spiel.Verloren = s.Verloren;
  // The list is kept by person while the record names the declarer by seat. The settlement is
  // therefore entered for the person who sat at p.Allein, and each person's tournament points go
  // back under that person's seat.
  LISTE liste;
  for (int n = 0; n < 3; ++n)
    if (sitz[n] == p.Allein) liste.Append_Eintrag(static_cast<POSITION>(n), &s);
  for (int n = 0; n < 3; ++n) spiel.Punkte[sitz[n]] = Liste_Turnierpunkte(liste, static_cast<POSITION>(n));
  return spiel;
}

struct INTERVALL {
  double mittel = 0, unten = 0, oben = 0;
};

// Mean over the deals with the normal 95 % interval.
INTERVALL Intervall(const std::vector<double>& x) {
  INTERVALL i;
  // Avoids dividing by zero; the interval then stays 0 throughout.
  if (x.empty()) return i;
  double summe = 0;
  for (double v : x) summe += v;
  i.mittel = summe / static_cast<double>(x.size());
  double quadrate = 0;
  for (double v : x) quadrate += (v - i.mittel) * (v - i.mittel);
  // The standard error is the root of the sample variance (divisor n - 1) over n. For the values 1
  // and 3 the mean is 2, the squares sum to 2 and the root of 2 / 1 / 2 is 1, so the interval is
  // 0.04 to 3.96. A single value has no variance and gets an interval of width 0.
  const double fehler =
      x.size() > 1 ? 1.96 * std::sqrt(quadrate / static_cast<double>(x.size() - 1) / static_cast<double>(x.size())) : 0;
  i.unten = i.mittel - fehler;
  i.oben = i.mittel + fehler;
  return i;
}

std::string Zahl(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  return text;
}

std::string Intervall_Text(const INTERVALL& i) {
  return "{\"mean\":" + Zahl(i.mittel) + ",\"ci95\":[" + Zahl(i.unten) + "," + Zahl(i.oben) + "]}";
}

// Tournament points of kind a per game and seat in one deal.
double Je_Spiel(const MATCH_VERTEILUNG& d, int a) {
  // A kind without a seat in the deal rates 0 instead of dividing by zero.
  return d.Sitzspiele[a] ? static_cast<double>(d.Punkte[a]) / static_cast<double>(d.Sitzspiele[a]) : 0;
}

bool Zahl_Lesen(const char* text, long min, long max, long* wert) {
  char* ende = nullptr;
  long v = std::strtol(text, &ende, 10);
  // The whole text must be a number within min..max: "12x" and an empty text both fail, and then
  // *wert stays untouched.
  if (ende == text || *ende != 0 || v < min || v > max) return false;
  *wert = v;
  return true;
}

bool Art_Lesen(const char* text, SITZ_ART* art) {
  // Relies on the kinds being numbered without gaps from Sitz_Logik to Sitz_Stichproben_Ganz.
  for (int a = Sitz_Logik; a <= Sitz_Stichproben_Ganz; ++a)
    if (std::strcmp(text, Sitz_Art_Name(static_cast<SITZ_ART>(a))) == 0) {
      *art = static_cast<SITZ_ART>(a);
      return true;
    }
  return false;
}

}  // namespace

const char* Sitz_Art_Name(SITZ_ART art) {
  // Indexed by the enum value, so the order must follow SITZ_ART. The same names are accepted by
  // --a and --b and printed in the summary.
  static const char* const namen[] = {"logic", "random", "sampling", "sampling-full"};
  return namen[art];
}

// In the first three patterns one person plays kind 1, and from b = 3 on the comparison is
// inverted. For b = 0 the odd person is 2, giving 0, 0, 1; for b = 4 it is 1, giving 1, 0, 1. Over
// six patterns each kind has nine seats, three with each person.
void Besetzung(int b, int art_an[3]) {
  // AAB, ABA, BAA, then the same with the kinds exchanged.
  for (int n = 0; n < 3; ++n) art_an[n] = (n == 2 - b % 3) != (b >= 3) ? 1 : 0;
}

MATCH_VERTEILUNG Verteilung_Spielen(const MATCH_OPTIONEN& optionen, long nummer, std::vector<MATCH_SPIEL>* spiele) {
  MATCH_VERTEILUNG v;
  v.Nummer = nummer;
  for (int b = 0; b < Anzahl_Besetzungen; ++b) {
    int art_an[3];
    Besetzung(b, art_an);
    // A fresh count for every game, so that the last settlement found in it can only come from
    // this game.
    PLAY_ZAEHLUNG z;
    const MATCH_SPIEL spiel = Spiel_Spielen(optionen, nummer, art_an, &z);
    v.Unerlaubt += z.Unerlaubt;
    v.Assertions += z.Assertions;
    // Passed games are counted here too, so they lower the points per game of both kinds.
    for (int p = 0; p < 3; ++p) {
      v.Punkte[spiel.Art_An[p]] += spiel.Punkte[p];
      ++v.Sitzspiele[spiel.Art_An[p]];
    }
    if (spiel.Eingepasst) {
      ++v.Eingepasst;
    } else {
      const int art = spiel.Art_An[spiel.Allein];
      // The mask keeps the index within the eight columns of the table.
      ++v.Gespielt[art][spiel.Trumpf & 7];
      if (!spiel.Verloren) ++v.Gewonnen[art][spiel.Trumpf & 7];
    }
    // Callers that need only the totals pass null.
    if (spiele) spiele->push_back(spiel);
  }
  return v;
}

std::string Match_Zusammenfassung(const MATCH_OPTIONEN& o, const std::vector<MATCH_VERTEILUNG>& v, double sekunden) {
  std::vector<double> je_art[2], differenz;
  MATCH_VERTEILUNG summe;
  for (const MATCH_VERTEILUNG& d : v) {
    double x[2] = {};
    for (int a = 0; a < 2; ++a) {
      x[a] = Je_Spiel(d, a);
      je_art[a].push_back(x[a]);
      for (int t = 0; t < 8; ++t) summe.Gespielt[a][t] += d.Gespielt[a][t], summe.Gewonnen[a][t] += d.Gewonnen[a][t];
    }
    // The difference is formed within each deal, where both kinds had the same cards. Its interval
    // therefore reflects the difference in play more than the luck of the deal, and cannot be
    // derived from the two separate intervals.
    differenz.push_back(x[0] - x[1]);
    summe.Eingepasst += d.Eingepasst;
    summe.Unerlaubt += d.Unerlaubt;
    summe.Assertions += d.Assertions;
  }
  std::ostringstream aus;
  aus << "{\"deals\":" << v.size() << ",\"games\":" << v.size() * Anzahl_Besetzungen << ",\"passed\":" << summe.Eingepasst
      << ",\"a\":\"" << Sitz_Art_Name(o.Art[0]) << "\",\"b\":\"" << Sitz_Art_Name(o.Art[1]) << "\"";
  // The comparison with >= needs both sampling kinds to stand last in SITZ_ART.
  if (o.Art[0] >= Sitz_Stichproben || o.Art[1] >= Sitz_Stichproben) aus << ",\"samples\":" << o.Stichproben;
  if (o.Daten[0] != o.Daten[1])
    aus << ",\"data\":{\"a\":" << Json_Text(o.Daten[0]) << ",\"b\":" << Json_Text(o.Daten[1]) << "}";
  aus << ",\"points_per_game\":{\"a\":" << Intervall_Text(Intervall(je_art[0]))
      << ",\"b\":" << Intervall_Text(Intervall(je_art[1])) << ",\"a_minus_b\":" << Intervall_Text(Intervall(differenz))
      << "},\"declarer\":{";
  for (int a = 0; a < 2; ++a) {
    long gespielt = 0, gewonnen = 0;
    // Column 0 is left out of the totals and of "by_trumpf", although the lines of
    // Verteilung_Zeile carry it.
    for (int t = 1; t <= 7; ++t) gespielt += summe.Gespielt[a][t], gewonnen += summe.Gewonnen[a][t];
    aus << (a ? ",\"b\":" : "\"a\":") << "{\"declared\":" << gespielt << ",\"won\":" << gewonnen << ",\"rate\":"
        << Zahl(gespielt ? static_cast<double>(gewonnen) / static_cast<double>(gespielt) : 0) << ",\"by_trumpf\":{";
    for (int t = 1; t <= 7; ++t) {
      const long g = summe.Gespielt[a][t];
      aus << (t > 1 ? "," : "") << "\"" << t << "\":{\"declared\":" << g << ",\"won\":" << summe.Gewonnen[a][t]
          << ",\"rate\":" << Zahl(g ? static_cast<double>(summe.Gewonnen[a][t]) / static_cast<double>(g) : 0) << "}";
    }
    aus << "}}";
  }
  aus << "},\"illegal_cards\":" << summe.Unerlaubt << ",\"assertions\":" << summe.Assertions
      << ",\"seconds\":" << Zahl(sekunden) << "}";
  return aus.str();
}

// The tables are written flat, row by row, so kind a and trump t stand at place a × 8 + t: kind 1
// with trump 3 is element 11. Verteilung_Lesen expects the same names, lengths and order of
// elements.
std::string Verteilung_Zeile(const MATCH_VERTEILUNG& v) {
  std::ostringstream aus;
  aus << "{\"deal\":" << v.Nummer << ",\"points\":[" << v.Punkte[0] << "," << v.Punkte[1] << "],\"seat_games\":["
      << v.Sitzspiele[0] << "," << v.Sitzspiele[1] << "],\"declared\":[";
  for (int a = 0; a < 2; ++a)
    for (int t = 0; t < 8; ++t) aus << (a || t ? "," : "") << v.Gespielt[a][t];
  aus << "],\"won\":[";
  for (int a = 0; a < 2; ++a)
    for (int t = 0; t < 8; ++t) aus << (a || t ? "," : "") << v.Gewonnen[a][t];
  aus << "],\"passed\":" << v.Eingepasst << ",\"illegal_cards\":" << v.Unerlaubt << ",\"assertions\":" << v.Assertions
      << "}";
  return aus.str();
}

int Verteilung_Lesen(const std::string& zeile, MATCH_VERTEILUNG* v, std::string* fehler) {
  JSON_WERT w;
  if (!Json_Lesen(zeile, &w, fehler)) return 0;
  auto zahlen = [&](const char* name, long* ziel, size_t n) {
    const JSON_WERT* f = w.Feld(name);
    // The length must match exactly, since ziel has room for just n numbers.
    if (!f || f->Art != JSON_WERT::Liste || f->Elemente.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
      if (f->Elemente[i].Art != JSON_WERT::Zahl) return false;
      ziel[i] = static_cast<long>(f->Elemente[i].Ganzzahl);
    }
    return true;
  };
  auto zahl = [&](const char* name, long* ziel) {
    const JSON_WERT* f = w.Feld(name);
    if (!f || f->Art != JSON_WERT::Zahl) return false;
    *ziel = static_cast<long>(f->Ganzzahl);
    return true;
  };
  *v = MATCH_VERTEILUNG();
  // Both tables are filled as 16 numbers in a row starting at their first cell, which needs the 2
  // × 8 layout. The chain stops at the first bad field, so *v may be partly filled when 0 is
  // returned.
  if (zahl("deal", &v->Nummer) && zahlen("points", v->Punkte, 2) && zahlen("seat_games", v->Sitzspiele, 2) &&
      zahlen("declared", &v->Gespielt[0][0], 16) && zahlen("won", &v->Gewonnen[0][0], 16) &&
      zahl("passed", &v->Eingepasst) && zahl("illegal_cards", &v->Unerlaubt) && zahl("assertions", &v->Assertions))
    return 1;
  *fehler = "keine Zeile einer Verteilung von welo-sim match";
  return 0;
}

namespace {

const char* const Match_Aufruf =
    "Aufruf: welo-sim match --deals N [--from K] [--seed S] [--a ART] [--b ART] [--samples N]\n"
    "                      [--logic NAME] [--data VERZEICHNIS] [--data-a VERZEICHNIS] [--data-b VERZEICHNIS]\n"
    "                      [--rules neu|alt] [--detail DATEI]\n"
    "        welo-sim match [--a ART --b ART --samples N] --merge DATEI...\n"
    "        (ART: logic, random, sampling, sampling-full)\n";

// Sums the per-deal lines of split runs; the kinds are given as in the runs.
int Zusammenfuehren(const MATCH_OPTIONEN& o, const std::vector<std::string>& dateien, std::ostream& aus,
                    std::ostream& fehler) {
  std::vector<MATCH_VERTEILUNG> v;
  // Kept across all files, so a deal number repeated in another file is found as well as one
  // repeated in the same file.
  std::set<long> gesehen;
  for (const std::string& name : dateien) {
    std::ifstream datei(name, std::ios::binary);
    if (!datei) {
      fehler << "welo-sim: die Datei " << name << " kann nicht gelesen werden\n";
      return 2;
    }
    std::string zeile, grund;
    for (long nummer = 1; std::getline(datei, zeile); ++nummer) {
      // Blank lines are skipped but still counted, so the line numbers in messages fit the file.
      if (zeile.find_first_not_of(" \t\r") == std::string::npos) continue;
      MATCH_VERTEILUNG d;
      if (!Verteilung_Lesen(zeile, &d, &grund)) {
        fehler << "welo-sim: " << name << ", Zeile " << nummer << ": " << grund << "\n";
        return 2;
      }
      // Overlapping runs would count a deal twice.
      if (!gesehen.insert(d.Nummer).second) {
        fehler << "welo-sim: " << name << ", Zeile " << nummer << ": die Verteilung " << d.Nummer
               << " kommt doppelt vor\n";
        return 2;
      }
      v.push_back(d);
    }
  }
  // The lines carry no running time, so the seconds are given as 0.
  aus << Match_Zusammenfassung(o, v, 0) << '\n';
  return 0;
}

// The difference so far with its 95 % interval, for the progress lines.
std::string Zwischenstand(const std::vector<MATCH_VERTEILUNG>& v) {
  std::vector<double> differenz;
  for (const MATCH_VERTEILUNG& d : v) differenz.push_back(Je_Spiel(d, 0) - Je_Spiel(d, 1));
  const INTERVALL i = Intervall(differenz);
  return Zahl(i.mittel) + " [" + Zahl(i.unten) + ", " + Zahl(i.oben) + "]";
}

}  // namespace

int Befehl_Match(int argc, char** argv, std::ostream& aus, std::ostream& fehler) {
  MATCH_OPTIONEN o;
  std::string verzeichnis, je_art[2], logik = "Standard", detail;
  bool je_art_gegeben[2] = {false, false};
  std::vector<std::string> zusammen;
  bool zusammenfuehren = false;
  for (int i = 0; i < argc; ++i) {
    std::string a = argv[i];
    // Everything after --merge is taken as a file name, even a text that looks like an option; the
    // kinds and the sample count must therefore stand before it.
    if (zusammenfuehren) {
      zusammen.push_back(a);
      continue;
    }
    // Tested before the check for a value because --merge takes none of its own.
    if (a == "--merge") {
      zusammenfuehren = true;
      continue;
    }
    if (i + 1 >= argc) {
      fehler << "welo-sim: zu " << a << " fehlt der Wert\n" << Match_Aufruf;
      return 2;
    }
    const char* wert = argv[++i];
    long zahl = 0;
    bool gut = true;
    // A number out of range makes its condition false and falls through the chain to the last
    // else, so it is reported in the same way as an unknown option.
    if (a == "--deals" && Zahl_Lesen(wert, 1, 100000000L, &zahl)) o.Verteilungen = zahl;
    else if (a == "--from" && Zahl_Lesen(wert, 0, 1000000000L, &zahl)) o.Erste = zahl;
    else if (a == "--seed" && Zahl_Lesen(wert, 0, 4294967295L, &zahl)) o.Seed = static_cast<std::uint32_t>(zahl);
    else if (a == "--samples" && Zahl_Lesen(wert, 1, 1000, &zahl)) o.Stichproben = static_cast<short>(zahl);
    else if (a == "--a") gut = Art_Lesen(wert, &o.Art[0]);
    else if (a == "--b") gut = Art_Lesen(wert, &o.Art[1]);
    else if (a == "--logic") logik = wert;
    else if (a == "--data") verzeichnis = wert;
    else if (a == "--data-a") je_art[0] = wert, je_art_gegeben[0] = true;
    else if (a == "--data-b") je_art[1] = wert, je_art_gegeben[1] = true;
    else if (a == "--detail") detail = wert;
    else if (a == "--rules" && (std::strcmp(wert, "neu") == 0 || std::strcmp(wert, "alt") == 0))
      o.Neue_Regeln = std::strcmp(wert, "neu") == 0;
    else gut = false;
    if (!gut) {
      fehler << "welo-sim: unbekannte Angabe " << a << " " << wert << "\n" << Match_Aufruf;
      return 2;
    }
  }
  // A directory of its own wins over --data wherever the two stand on the command line. The flag,
  // not the text, decides, so an empty directory given for one kind also counts.
  for (int art = 0; art < 2; ++art) o.Daten[art] = je_art_gegeben[art] ? je_art[art] : verzeichnis;
  // Merging only adds up numbers, so it comes before the check for --deals and before any tables
  // are loaded.
  if (zusammenfuehren) return Zusammenfuehren(o, zusammen, aus, fehler);
  if (o.Verteilungen < 1) {
    fehler << "welo-sim: --deals fehlt\n" << Match_Aufruf;
    return 2;
  }
  std::string grund;
  ZWEI_LOGIKEN logiken;
  // Equal directories need just one load; the players then get no pointer to the logics and never
  // switch.
  const bool zwei = o.Daten[0] != o.Daten[1];
  if (zwei ? !logiken.Laden(o.Daten, logik, &grund) : !Play_Daten_Laden(o.Daten[0], logik, &grund)) {
    fehler << "welo-sim: " << grund << "\n";
    return 2;
  }
  if (zwei) o.Logiken = &logiken;
  std::ofstream datei;
  if (!detail.empty()) {
    datei.open(detail, std::ios::binary | std::ios::trunc);
    if (!datei) {
      fehler << "welo-sim: die Datei " << detail << " kann nicht geschrieben werden\n";
      return 2;
    }
  }
  std::vector<MATCH_VERTEILUNG> v;
  const auto beginn = std::chrono::steady_clock::now();
  auto gemeldet = beginn;
  for (long k = 0; k < o.Verteilungen; ++k) {
    // Numbering from --from lets a match be split: --from 0 and --from 500 with --deals 500 each
    // cover deals 0 to 999 without overlap, as --merge requires.
    v.push_back(Verteilung_Spielen(o, o.Erste + k, nullptr));
    // Flushed after each deal, so an interrupted run keeps the lines of its finished deals.
    if (!detail.empty()) datei << Verteilung_Zeile(v.back()) << '\n' << std::flush;
    const auto jetzt = std::chrono::steady_clock::now();
    // Checked only between deals, so a long deal delays the report. Progress goes to the error
    // stream, which leaves the JSON alone on the output.
    if (jetzt - gemeldet > std::chrono::seconds(10)) {
      gemeldet = jetzt;
      fehler << "welo-sim match: " << k + 1 << " von " << o.Verteilungen << " Verteilungen, "
             << static_cast<long>(std::chrono::duration<double>(jetzt - beginn).count()) << " s, A-B "
             << Zwischenstand(v) << "\n";
    }
  }
  // A stream stays in its failed state, so one test after the loop catches a write error at any
  // deal; the summary is then withheld.
  if (!detail.empty() && !datei) {
    fehler << "welo-sim: die Datei " << detail << " wurde nicht vollständig geschrieben\n";
    return 2;
  }
  aus << Match_Zusammenfassung(o, v, std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count())
      << '\n';
  return 0;
}
