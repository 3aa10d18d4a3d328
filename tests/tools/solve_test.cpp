// welo-sim solve on records made by hand whose answers are known.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "flow/json.h"
#include "flow/wiedergabe.h"
#include "logic/doppeldummy.h"
#include "tools/welo-sim/befehle.h"
#include "tools/welo-sim/play.h"
#include "tools/welo-sim/solve.h"

namespace {

// A game from the hand by Vorhand after a bid of 18, on the given cards
// (rows: Vorhand, Mittelhand, Hinterhand).
SPIELPROTOKOLL Handspiel_Vorhand(const int (&blatt)[3][10], KARTE welo0, KARTE welo1, SPIELART::TRUMPF trumpf,
                                 SPIELART::SPIEL_TYP typ) {
  SPIELPROTOKOLL p;
  const POSITION reihe[3] = {Vorhand, Mittelhand, Hinterhand};
  for (int s = 0; s < 3; ++s)
    for (int i = 0; i < 10; ++i) p.Blatt[reihe[s]][i] = static_cast<KARTE>(blatt[s][i]);
  p.Welo[0] = welo0;
  p.Welo[1] = welo1;
  p.Reizwert = 18;
  p.Allein = Vorhand;
  p.Hand = 1;
  p.Trumpf = trumpf;
  p.Typ = typ;
  return p;
}

// A grand with schwarz announced from the hand by Vorhand, who holds three
// jacks and the top of clubs and spades. Mittelhand holds the fourth jack
// and no club: drawing the jack first takes every trick, a club first lets
// Mittelhand trump it.
SPIELPROTOKOLL Schwarz_Grand() {
  const int blatt[3][10] = {{14, 24, 34, 18, 17, 16, 15, 28, 27, 26},
                            {44, 25, 23, 38, 37, 36, 35, 48, 47, 46},
                            {13, 12, 11, 22, 21, 33, 32, 31, 45, 43}};
  return Handspiel_Vorhand(blatt, KARTENOBJEKT::Karo_Acht, KARTENOBJEKT::Karo_Sieben, SPIELART::Grand,
                           SPIELART::Schwarz_Angesagt);
}

// A null from the hand by Vorhand with the lowest cards of every suit: no
// defence can hand him a trick.
SPIELPROTOKOLL Sicherer_Null() {
  const int blatt[3][10] = {{11, 12, 13, 21, 22, 23, 31, 32, 33, 41},
                            {17, 14, 27, 24, 37, 34, 42, 43, 47, 44},
                            {15, 16, 18, 25, 26, 28, 35, 36, 38, 45}};
  return Handspiel_Vorhand(blatt, KARTENOBJEKT::Karo_Koenig, KARTENOBJEKT::Karo_As, SPIELART::Null, SPIELART::Hand);
}

// The record played out: the given first cards, then every seat its first
// legal card.
SPIELPROTOKOLL Ausgespielt(SPIELPROTOKOLL p, const std::vector<int>& anfang) {
  DD_STELLUNG d = Analyse_Anfangsstellung(p);
  auto loeser = std::make_unique<DOPPELDUMMY>();
  for (short i = 0; i < 30; ++i) {
    KARTE karten[10];
    const short n = loeser->Zugliste(d, DD_Augen_Allein, karten);
    EXPECT_GT(n, 0);
    const KARTE k = i < static_cast<short>(anfang.size()) ? static_cast<KARTE>(anfang[i]) : karten[0];
    p.Karten[p.Kartenzahl++] = k;
    Analyse_Ziehen(&d, k);
  }
  return p;
}

JSON_WERT Analyse(const SPIELPROTOKOLL& p, int* status) {
  std::istringstream ein(Protokoll_Zeile(p) + "\n");
  std::ostringstream aus;
  *status = Protokolle_Analysieren(ein, aus);
  JSON_WERT w;
  std::string fehler;
  EXPECT_TRUE(Json_Lesen(aus.str().substr(0, aus.str().find('\n')), &w, &fehler)) << fehler << aus.str();
  return w;
}

const JSON_WERT& Karte_Bei(const JSON_WERT& w, int stich, int k) {
  return w.Feld("tricks")->Elemente[stich].Elemente[k];
}

TEST(Solve, WerAllesHatGewinntUndVerliertNichts) {
  int status = -1;
  const JSON_WERT w = Analyse(Ausgespielt(Schwarz_Grand(), {14}), &status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(w.Feld("could_win")->Wahr);
  EXPECT_TRUE(w.Feld("won")->Wahr);
  EXPECT_EQ(w.Feld("turn")->Art, JSON_WERT::Null);
  ASSERT_EQ(w.Feld("tricks")->Elemente.size(), 10u);
  for (int s = 0; s < 10; ++s)
    for (int k = 0; k < 3; ++k) {
      const JSON_WERT& karte = Karte_Bei(w, s, k);
      EXPECT_TRUE(karte.Feld("winnable")->Wahr) << s << " " << k;
      if (karte.Feld("seat")->Zeichen == "vorhand") {
        EXPECT_EQ(karte.Feld("cost")->Ganzzahl, 0) << s;
        EXPECT_EQ(karte.Feld("value")->Ganzzahl, 120) << s;
      }
    }
}

TEST(Solve, ImNullZaehlenDieStiche) {
  int status = -1;
  const JSON_WERT w = Analyse(Ausgespielt(Sicherer_Null(), {}), &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(w.Feld("unit")->Zeichen, "tricks");
  EXPECT_TRUE(w.Feld("could_win")->Wahr);
  EXPECT_TRUE(w.Feld("won")->Wahr);
  EXPECT_EQ(w.Feld("turn")->Art, JSON_WERT::Null);
  for (const JSON_WERT& stich : w.Feld("tricks")->Elemente)
    for (const JSON_WERT& karte : stich.Elemente) {
      EXPECT_EQ(karte.Feld("value")->Ganzzahl, 0);
      EXPECT_EQ(karte.Feld("cost")->Ganzzahl, 0);
      EXPECT_TRUE(karte.Feld("winnable")->Wahr);
    }
}

TEST(Solve, DerFehlerImErstenStichKostetDasSpiel) {
  int status = -1;
  // Ace of clubs first; Mittelhand trumps it with the jack of diamonds.
  const JSON_WERT w = Analyse(Ausgespielt(Schwarz_Grand(), {18, 44}), &status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(w.Feld("could_win")->Wahr);
  EXPECT_FALSE(w.Feld("won")->Wahr);
  ASSERT_EQ(w.Feld("turn")->Art, JSON_WERT::Objekt);
  EXPECT_EQ(w.Feld("turn")->Feld("trick")->Ganzzahl, 1);
  EXPECT_EQ(w.Feld("turn")->Feld("card")->Ganzzahl, 18);
  const JSON_WERT& fehler = Karte_Bei(w, 0, 0);
  EXPECT_EQ(fehler.Feld("seat")->Zeichen, "vorhand");
  EXPECT_GT(fehler.Feld("cost")->Ganzzahl, 0);
  // With best play after a jack (or a spade) first he takes every card.
  EXPECT_NE(fehler.Feld("best")->Ganzzahl, 18);
  EXPECT_EQ(fehler.Feld("best_value")->Ganzzahl, 120);
  EXPECT_EQ(fehler.Feld("cost")->Ganzzahl, 120 - fehler.Feld("value")->Ganzzahl);
  EXPECT_FALSE(Karte_Bei(w, 0, 1).Feld("winnable")->Wahr);
  // Mittelhand's jack is its best answer: it cost nothing.
  EXPECT_EQ(Karte_Bei(w, 0, 1).Feld("cost")->Ganzzahl, 0);
}

TEST(Solve, KaputteUndEingepassteZeilenWieBeimReplay) {
  SPIELPROTOKOLL unerlaubt = Ausgespielt(Schwarz_Grand(), {14});
  std::swap(unerlaubt.Karten[1], unerlaubt.Karten[4]);  // Mittelhand does not follow the jack
  SPIELPROTOKOLL eingepasst = Schwarz_Grand();
  eingepasst.Reizwert = 0;
  const std::string text = Protokoll_Zeile(unerlaubt) + "\n{kein json\n" + Protokoll_Zeile(eingepasst) + "\n";
  std::istringstream ein1(text), ein2(text);
  std::ostringstream analyse, nachgespielt;
  EXPECT_EQ(Protokolle_Analysieren(ein1, analyse), 1);
  EXPECT_EQ(Protokolle_Nachspielen(ein2, nachgespielt), 1);
  EXPECT_EQ(analyse.str(), nachgespielt.str());
  EXPECT_NE(analyse.str().find("\"line\":1,\"ok\":false"), std::string::npos) << analyse.str();
  EXPECT_NE(analyse.str().find("\"line\":3,\"ok\":true,\"passed\":true"), std::string::npos) << analyse.str();
}

constexpr long Gespielte_Spiele = 5;

// Along a played game the open value moves only by what each card cost: the
// declarer's result is the value at the start, less his costs, plus the
// defenders'.
TEST(Solve, DieKostenErklaerenDasErgebnis) {
  std::string grund;
  ASSERT_TRUE(Play_Daten_Laden(WELO_DATEN, "Standard", &grund)) << grund;
  PLAY_OPTIONEN o;
  o.Spiele = Gespielte_Spiele;
  o.Seed = 9;
  PLAY_ZAEHLUNG z;
  std::ostringstream protokolle;
  Spiele_Spielen(o, &z, &protokolle);
  std::istringstream ein(protokolle.str()), nachspielen(protokolle.str());
  std::ostringstream ergebnisse;
  ASSERT_EQ(Protokolle_Nachspielen(nachspielen, ergebnisse), 0);
  std::istringstream ergebnis_zeilen(ergebnisse.str());
  long geprueft = 0;
  for (std::string zeile, ergebnis_zeile; std::getline(ein, zeile) && std::getline(ergebnis_zeilen, ergebnis_zeile);) {
    SPIELPROTOKOLL p;
    JSON_WERT ergebnis;
    ASSERT_TRUE(Protokoll_Lesen(zeile, &p, &grund) && Json_Lesen(ergebnis_zeile, &ergebnis, &grund)) << grund;
    if (p.Reizwert == 0 || p.Kartenzahl < 30) continue;
    int status = -1;
    const JSON_WERT w = Analyse(p, &status);
    const bool null = w.Feld("unit")->Zeichen == "tricks";
    long wert = Karte_Bei(w, 0, 0).Feld("best_value")->Ganzzahl;
    for (const JSON_WERT& stich : w.Feld("tricks")->Elemente)
      for (const JSON_WERT& karte : stich.Elemente) {
        const long kosten = karte.Feld("cost")->Ganzzahl;
        EXPECT_GE(kosten, 0);
        const bool allein = karte.Feld("seat")->Zeichen == Protokoll_Sitzname(p.Allein);
        wert += (allein != null) ? -kosten : kosten;
      }
    EXPECT_EQ(wert, ergebnis.Feld(null ? "stiche_allein" : "augen_allein")->Ganzzahl) << zeile;
    ++geprueft;
  }
  EXPECT_GT(geprueft, 0);
}

TEST(Solve, UnlesbareDateiIstStatusZwei) {
  char name[] = "/nicht/vorhanden.jsonl";
  char* argv[] = {name};
  std::istringstream ein;
  std::ostringstream aus, fehler;
  EXPECT_EQ(Befehl_Solve(1, argv, ein, aus, fehler), 2);
  EXPECT_NE(fehler.str().find("kann nicht gelesen werden"), std::string::npos);
}

}  // namespace
