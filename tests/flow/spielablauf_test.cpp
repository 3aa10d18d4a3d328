// The game loop with simple seats: a whole series, passed games, the check of
// every card, and leaving a game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/abrechnung.h"
#include "flow/einfacher_player.h"
#include "flow/oberflaeche.h"
#include "flow/spielablauf.h"
#include "flow/spielmodus.h"
#include "flow/welotisch.h"
#include "ovalis/alert.h"
#include "ovalis/assertion.h"
#include "ovalis/pfad.h"
#include "ovalis/zufall.h"
#include "tests/flow/tisch_fixture.h"

namespace {

short Still(short, const char*, short vorgabe) { return vorgabe; }

// Where a state may follow another: along the path of one game, back to 1
// after a passed or a settled game.
bool Folgt(int vorher, int jetzt) {
  static const int rang[12] = {0, 1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10};
  if (jetzt == vorher || jetzt == Kein_Spiel) return true;
  if (jetzt == Spielbeginn) return vorher == Ausgereizt || vorher == Spiel_Beendet || vorher == Kein_Spiel;
  return rang[jetzt] > rang[vorher];
}

bool Zweiunddreissig_Verschiedene(const SPIELKARTEN& karten) {
  SPIELKARTEN gegeben = karten;
  gegeben.Wiederherstellen();
  bool gesehen[49] = {};
  int n = 0;
  auto zaehlen = [&](KARTE k) {
    if (Ist_Karte(k) && !gesehen[k]) gesehen[k] = true, ++n;
  };
  for (short p = 0; p < 3; ++p) {
    const EINBLATT* hand = gegeben.Bei_Spieler(static_cast<POSITION>(p));
    if (hand->Karten() != 10) return false;
    for (short i = 1; i <= 10; ++i) zaehlen(hand->Get(i));
  }
  zaehlen(gegeben.Der_Welo()->Karte[0]);
  zaehlen(gegeben.Der_Welo()->Karte[1]);
  return n == 32;
}

// Watches the states at every step the driver shows, and answers the dialogs.
class BEOBACHTER : public OBERFLAECHE_HEADLESS {
 public:
  int Event_Timer(short ms) override {
    Zustand();
    if (menue && aktiv && WELOTISCH::Get_Single()->Ablaufstatus() == Stichphase && abgerechnet == menue_nach) {
      // A menu command handled inside the wait, as the event loop does.
      std::function<void()> befehl = menue;
      menue = nullptr;
      befehl();
    }
    int weiter = OBERFLAECHE_HEADLESS::Event_Timer(ms);
    if (Abbruch() && Folgeaktion() == Folge_Keine) Set_Abbruch(1, abbruch_folge);
    return weiter;
  }
  void Redraw(ANSICHT was) override {
    Zustand();
    OBERFLAECHE_HEADLESS::Redraw(was);
  }
  void Graph_Spieler_Reizen(short, short, const char*, short, const char*) override { Zustand(); }
  void Update(int beginnen) override { Zustand(), OBERFLAECHE_HEADLESS::Update(beginnen); }
  short Dialog_Eingepasst(const char* text) override {
    Zustand();
    ++eingepasst;
    if (WELOTISCH::Get_Single()->Ablaufstatus() != Ausgereizt) ++fehler;
    if (!Zweiunddreissig_Verschiedene(*WELOTISCH::Get_Single()->Spielkarten())) ++fehler;
    return OBERFLAECHE_HEADLESS::Dialog_Eingepasst(text);
  }
  short Dialog_Abrechnung(const SPIELSTRUCT* spiel, const ABRECHNUNG_TEXTE* texte) override {
    Zustand();
    ++abgerechnet;
    const WELOTISCH* tisch = WELOTISCH::Get_Single();
    const STAPEL* stapel = tisch->Spielkarten()->Der_Stapel();
    if (tisch->Ablaufstatus() != Spiel_Beendet || spiel != tisch->Spielstruct()) ++fehler;
    if (stapel->Stiche() == 10 && stapel->Punkte(Alleinspieler) + stapel->Punkte(Gegenspieler) != 120) ++fehler;
    if (!Zweiunddreissig_Verschiedene(*tisch->Spielkarten())) ++fehler;
    if (std::atoi(texte->Feld(51)) != spiel->Spielwert) ++fehler;
    letzte_texte = *texte;
    return OBERFLAECHE_HEADLESS::Dialog_Abrechnung(spiel, texte);
  }

  void Zustand() {
    if (!aktiv) return;
    int s = WELOTISCH::Get_Single()->Ablaufstatus();
    if (!zustaende.empty() && !Folgt(zustaende.back(), s)) ++fehler;
    if (zustaende.empty() || zustaende.back() != s) zustaende.push_back(s);
  }

  std::vector<int> zustaende;
  long fehler = 0;
  long eingepasst = 0;
  long abgerechnet = 0;
  short abbruch_folge = 0;  // the follow-up action a menu command would set
  bool aktiv = false;       // the table is built
  std::function<void()> menue;  // run once at a wait of the card play
  long menue_nach = 0;          // of the game after this many settlements
  ABRECHNUNG_TEXTE letzte_texte;
};

// A seat that returns a card it may not play.
class FALSCHSPIELER : public EINFACHER_PLAYER {
 public:
  short Karte_Auswaehlen() override {
    short i = EINFACHER_PLAYER::Karte_Auswaehlen();
    ++zuege;
    if (zuege % 2 == 0) return 11;  // no such position
    const EINBLATT* hand = Kartenblatt();
    const ARRAY_OF_KARTE legal = Legale_Karten(Position());
    for (short k = 1; k <= hand->Karten(); ++k)
      if (!legal.Contains(hand->Get(k))) return k;
    return i;
  }
  long zuege = 0;
};

class Spielablauf : public ::testing::Test {
 protected:
  void SetUp() override {
    Alertbox_Hook_Setzen(Still);
    Alert_Zuruecksetzen();
    Oberflaeche_Setzen(&o);
    Random_Seed(7);
    Assertion_Zuruecksetzen();
    Unerlaubte_Karten_Zuruecksetzen();
  }
  void TearDown() override {
    o.aktiv = false;
    WELOTISCH::Reset_Single();
    WELOTISCH::Set_Player_Fabrik(nullptr);
    Oberflaeche_Setzen(nullptr);
    Alertbox_Hook_Setzen(nullptr);
  }
  // Persons 0..2 bid up to these limits and play random legal cards.
  void Sitze(short l0, short l1, short l2, bool falsch = false) {
    short limits[3] = {l0, l1, l2};
    WELOTISCH::Set_Player_Fabrik([limits, falsch](WELOTISCH::PLAYERNUMBER n) -> std::unique_ptr<PLAYER> {
      auto p = falsch && n == 1 ? std::make_unique<FALSCHSPIELER>() : std::make_unique<EINFACHER_PLAYER>();
      p->Limit = limits[n];
      p->Zufaellig = 1;
      return p;
    });
    WELOTISCH::Reset_Single();
    WELOTISCH::Get_Single();
    o.aktiv = true;
    Spielmodus().Initialise();
    Spielmodus().Normales_Spiel()->Neue_Liste();
  }
  const LISTE& Liste() { return *Spielmodus().Normales_Spiel()->Liste(); }

  BEOBACHTER o;
};

TEST_F(Spielablauf, EineSerieVon48SpielenEndetMitDerMeldung) {
  Sitze(30, 24, 60);
  for (int i = 0; i < 60; ++i) o.Abrechnung_Antworten.push_back(Knopf_3);
  for (int i = 0; i < 60; ++i) o.Eingepasst_Antworten.push_back(Knopf_2);
  Welo_Spielen_Repeat(0);
  EXPECT_EQ(o.abgerechnet + o.eingepasst, 48);
  EXPECT_GT(o.abgerechnet, 40);
  EXPECT_EQ(Liste().Top(), 47);
  EXPECT_EQ(o.Letzte_Meldung, "  48. Spiel zu Ende! ");
  EXPECT_EQ(o.fehler, 0);
  EXPECT_EQ(Unerlaubte_Karten(), 0);
  EXPECT_EQ(Assertion_Anzahl(), 0);
  EXPECT_EQ(o.Spiel_Laeuft(), 0);
  // The list's running totals are the sums of its entries.
  int summe[3] = {};
  for (short k = 0; k <= Liste().Top(); ++k) {
    POSITION spieler;
    short grundwert, spitzen, spielwert, stand;
    SPIELART::SPIEL_TYP typ;
    SPIELART::GEWINN_STUFE stufe;
    Liste().Lesen(k, &spieler, &grundwert, &spitzen, &typ, &stufe, &spielwert, &stand);
    summe[spieler] += spielwert;
  }
  for (short p = 0; p < 3; ++p) {
    short gewonnen, verloren, punkte;
    Liste().Aktuell(static_cast<POSITION>(p), &gewonnen, &verloren, &punkte);
    EXPECT_EQ(punkte, summe[p]) << p;
  }
}

TEST_F(Spielablauf, DieZustaendeFolgenDemWegEinesSpiels) {
  Sitze(18, 0, 0);
  o.Abrechnung_Antworten = {Knopf_3, Knopf_1};
  Welo_Spielen_Repeat(0);
  ASSERT_EQ(o.abgerechnet, 2);
  EXPECT_EQ(o.fehler, 0);
  const std::vector<int> ein_spiel = {Bereit, Gemischt, Gegeben, Reizphase, Stichphase, Spiel_Beendet};
  std::vector<int> erwartet = ein_spiel;
  erwartet.insert(erwartet.end(), ein_spiel.begin(), ein_spiel.end());
  std::vector<int> ohne_beginn;
  for (int s : o.zustaende)
    if (s != Kein_Spiel && s != Spielbeginn && s != Ausgereizt && s != Welo_Aufgenommen) ohne_beginn.push_back(s);
  EXPECT_EQ(ohne_beginn, erwartet);
}

TEST_F(Spielablauf, EingepasstesSpielZaehltUndAbbruchBeendetDieSerie) {
  Sitze(0, 0, 0);
  o.Eingepasst_Antworten = {Knopf_2, Knopf_2, Knopf_1};
  Welo_Spielen_Repeat(0);
  EXPECT_EQ(o.eingepasst, 3);
  EXPECT_EQ(o.abgerechnet, 0);
  EXPECT_EQ(Liste().Top(), 2);
  EXPECT_EQ(o.fehler, 0);
}

TEST_F(Spielablauf, EineUnerlaubteKarteWirdGemeldetUndErsetzt) {
  Sitze(60, 0, 0, true);
  o.Abrechnung_Antworten = {Knopf_3, Knopf_3, Knopf_1};
  Welo_Spielen_Repeat(0);
  EXPECT_EQ(o.abgerechnet, 3);
  EXPECT_GT(Unerlaubte_Karten(), 0);
  EXPECT_EQ(Assertion_Anzahl(), Unerlaubte_Karten());
  EXPECT_EQ(std::string(Alert_Letzter_Rohtext()), "Computer Wahl:| nicht bedient");
  // Every game still ends with all cards on the piles.
  EXPECT_EQ(o.fehler, 0);
}

TEST_F(Spielablauf, ZugPruefenLaesstErlaubteKartenUndErsetztDenRest) {
  Sitze(60, 0, 0);
  WELOTISCH* tisch = WELOTISCH::Get_Single();
  SPIELKARTEN* karten = Ungemischt_Ausgereizt(tisch, Vorhand);
  tisch->Ablauf_Handspiel();
  tisch->Ablauf_Gewaehlt(SPIELART::Herz, SPIELART::Hand, SPIELART::Einfach);
  tisch->Ablauf_Erster_Stich();
  tisch->Ablauf_Karte();
  // Unshuffled deal: Vorhand holds 12 15 18 25 28 33 36 41 44 47 and leads.
  EXPECT_EQ(Zug_Pruefen(Vorhand, 3), 3);
  EXPECT_EQ(Unerlaubte_Karten(), 0);
  karten->Karte_Ausspielen(Vorhand, Vorhand, karten->Bei_Spieler(Vorhand)->Pos(KARTENOBJEKT::Herz_Neun));
  tisch->Ablauf_Karte();
  // Mittelhand (13 16 21 26 31 34 37 42 45 48) must follow Herz or trump.
  const EINBLATT* mh = karten->Bei_Spieler(Mittelhand);
  struct FALL {
    short position;
    KARTE gespielt;
  } faelle[] = {
      {mh->Pos(KARTENOBJEKT::Herz_Sieben), KARTENOBJEKT::Herz_Sieben},
      {mh->Pos(KARTENOBJEKT::Kreuz_Acht), KARTENOBJEKT::Herz_Sieben},
      {0, KARTENOBJEKT::Herz_Sieben},
      {11, KARTENOBJEKT::Herz_Sieben},
      {-1, KARTENOBJEKT::Herz_Sieben},
  };
  long erwartet = 0;
  for (const FALL& f : faelle) {
    bool erlaubt = f.position >= 1 && f.position <= 10 && mh->Get(f.position) == KARTENOBJEKT::Herz_Sieben;
    short i = Zug_Pruefen(Mittelhand, f.position);
    if (!erlaubt) ++erwartet;
    EXPECT_EQ(mh->Get(i), f.gespielt) << f.position;
    EXPECT_EQ(Unerlaubte_Karten(), erwartet) << f.position;
  }
}

TEST_F(Spielablauf, AbbruchVerlaesstDasSpielOhneAbrechnung) {
  Sitze(60, 0, 0);
  o.Abbruch_Nach_Wartezeiten = 20;
  o.Abrechnung_Antworten = {Knopf_3, Knopf_3};
  // Loading a list ends the loop; a cancelled load keeps the list.
  o.abbruch_folge = 4;
  Welo_Spielen_Repeat(0);
  EXPECT_EQ(o.abgerechnet, 0);
  EXPECT_EQ(WELOTISCH::Get_Single()->Ablaufstatus(), Kein_Spiel);
  EXPECT_EQ(o.Abbruch(), 0);
  EXPECT_EQ(Liste().Top(), -1);
}

TEST_F(Spielablauf, NeuesSpielOhneSerieBeginntEineListe) {
  Sitze(60, 0, 0);
  o.Abrechnung_Antworten = {Knopf_1};
  Neues_Spiel();
  EXPECT_EQ(o.abgerechnet, 1);
  EXPECT_EQ(Liste().Top(), 0);
  // With a begun list it asks first; "Nein" keeps the list.
  Neues_Spiel();
  EXPECT_EQ(o.Letzte_Frage, "Altes Spiel aufgeben?");
  EXPECT_EQ(Liste().Top(), 0);
}

TEST_F(Spielablauf, NeuesSpielWaehrendDesSpielsBeginntEineNeueListe) {
  Sitze(60, 0, 0);
  o.Abrechnung_Antworten = {Knopf_3, Knopf_1};
  o.Ja_Nein_Antworten = {Knopf_2};
  o.menue_nach = 1;  // in the second game
  o.menue = [] { Neues_Spiel(); };
  Welo_Spielen_Repeat(0);
  EXPECT_EQ(o.Letzte_Frage, "Aktuelle Liste l@oschen?");
  EXPECT_EQ(o.fehler, 0);
  // The game left is not settled; the new list holds only the game after it.
  EXPECT_EQ(o.abgerechnet, 2);
  EXPECT_EQ(Liste().Top(), 0);
  EXPECT_EQ(Spielmodus().Modus(), SPIELMODUS::Modus_Liste);
}

// A free game given up with "Weiter" ends through the loop, and the series
// goes on with the existing list (no second loop inside the first).
TEST_F(Spielablauf, WeiterSpielenBeendetDasFreieSpielUndSetztDieListeFort) {
  Sitze(60, 0, 0);
  o.Abrechnung_Antworten = {Knopf_1};
  Welo_Spielen_Repeat(0);
  ASSERT_EQ(Liste().Top(), 0);
  o.Ja_Nein_Antworten = {Knopf_2};
  o.Abrechnung_Antworten = {Knopf_1};
  o.menue_nach = o.abgerechnet;
  int tiefe = 0;
  o.menue = [&tiefe] {
    tiefe = Spielmodus().Is_Freies_Spiel();
    Weiter_Spielen();
  };
  long vorher = o.abgerechnet;
  Welo_Spielen_Repeat(1);
  EXPECT_EQ(tiefe, 1);
  EXPECT_EQ(o.Letzte_Frage, "Freies Spiel abbrechen?");
  EXPECT_EQ(o.abgerechnet, vorher + 1);  // the free game was not settled
  EXPECT_EQ(Liste().Top(), 1);
  EXPECT_EQ(Spielmodus().Modus(), SPIELMODUS::Modus_Liste);
  EXPECT_EQ(o.fehler, 0);
}

TEST_F(Spielablauf, VerteilungSpielenImLaufendenSpiel) {
  Sitze(60, 0, 0);
  EXPECT_EQ(Verteilung_Spielen(), 2);
  EXPECT_EQ(FreiVerteilenfenster, 1);
  FreiVerteilenfenster = 0;
  o.Ja_Nein_Antworten = {Knopf_1};
  o.Set_Spiel_Laeuft(1);
  EXPECT_EQ(Verteilung_Spielen(), 0);
  EXPECT_EQ(o.Abbruch(), 0);
  o.Ja_Nein_Antworten = {Knopf_2};
  EXPECT_EQ(Verteilung_Spielen(), 1);
  EXPECT_EQ(o.Abbruch(), 1);
  EXPECT_EQ(o.Folgeaktion(), Folge_Verteilung);
  o.Set_Spiel_Laeuft(0);
  o.Set_Abbruch(0, Folge_Keine);
  FreiVerteilenfenster = 0;
}

}  // namespace

namespace {

// The series cannot go on from a free game while the list is full: the user
// is told so and the free game goes on.
TEST_F(Spielablauf, WeiterAusDemFreienSpielBeiVollerListe) {
  Sitze(30, 24, 60);
  o.Abrechnung_Antworten.assign(60, Abrechnung_Weiter);
  o.Eingepasst_Antworten.assign(60, Antwort_Weiter);
  Welo_Spielen_Repeat(0);
  ASSERT_EQ(Liste().Top(), 47);
  o.Letzte_Meldung.clear();
  o.Letzte_Frage.clear();
  o.Abrechnung_Antworten = {Abrechnung_Stop};
  o.Ja_Nein_Antworten = {Antwort_Ja};
  o.menue_nach = o.abgerechnet;
  o.menue = [] { Weiter_Spielen(); };
  const long vorher = o.abgerechnet;
  Welo_Spielen_Repeat(1);
  EXPECT_EQ(o.Letzte_Meldung, "  48. Spiel zu Ende! ");
  EXPECT_EQ(o.Letzte_Frage, "");
  EXPECT_EQ(o.abgerechnet, vorher + 1);  // the free game was played to its end
  EXPECT_EQ(Liste().Top(), 47);
  EXPECT_EQ(Assertion_Anzahl(), 0);
  EXPECT_EQ(o.fehler, 0);
}

// "Neu" in a free game asks before it empties a begun list; "Nein" keeps both.
TEST_F(Spielablauf, NeuImFreienSpielFragtNachDerBegonnenenListe) {
  struct FALL {
    short zweite_antwort;
    short top_danach;
    long abrechnungen;
  } faelle[] = {{Antwort_Nein, 0, 1}, {Antwort_Ja, 0, 1}};
  for (const FALL& f : faelle) {
    o.aktiv = false;
    Sitze(60, 0, 0);
    o.Abrechnung_Antworten = {Abrechnung_Stop};
    Welo_Spielen_Repeat(0);
    ASSERT_EQ(Liste().Top(), 0);
    o.Ja_Nein_Antworten = {Antwort_Ja, f.zweite_antwort};
    o.Abrechnung_Antworten = {Abrechnung_Stop};
    o.menue_nach = o.abgerechnet;
    o.menue = [] { Neues_Spiel(); };
    const long vorher = o.abgerechnet;
    Welo_Spielen_Repeat(1);
    EXPECT_EQ(o.Letzte_Frage, "Alte Liste l@oschen?");
    EXPECT_TRUE(o.Ja_Nein_Antworten.empty());
    EXPECT_EQ(o.abgerechnet, vorher + f.abrechnungen);
    EXPECT_EQ(Liste().Top(), f.top_danach);
    if (f.zweite_antwort == Antwort_Nein) {
      // The free game went on and was settled; the list is the one begun.
      EXPECT_EQ(Spielmodus().Modus(), SPIELMODUS::Modus_Liste);
    } else {
      // A new list: its first game is the one played after the free game was left.
      EXPECT_EQ(Spielmodus().Normales_Spiel()->Laufende_Runde(), 0);
    }
    EXPECT_EQ(o.fehler, 0);
    EXPECT_EQ(Assertion_Anzahl(), 0);
    o.menue = nullptr;
  }
}

// A list loaded as the follow-up (here a file that cannot be read) gives up
// the game that was left: the round and the list agree, and the next game
// sits where it should.
TEST_F(Spielablauf, LadenAlsFolgeaktionGibtDasVerlasseneSpielAuf) {
  Sitze(60, 0, 0);
  o.Datei_Waehlen = [](SYSPATH* pfad, int) { return Path_Set_Voller_Name(pfad, "/gibt/es/nicht/Liste.WLS"); };
  o.Abrechnung_Antworten = {Abrechnung_Weiter, Abrechnung_Stop};
  Welo_Spielen_Repeat(0);
  ASSERT_EQ(Liste().Top(), 1);
  o.menue_nach = o.abgerechnet;
  o.menue = [this] { o.Set_Abbruch(1, Folge_Liste_Geladen); };
  Weiter_Spielen();
  NORMALES_SPIEL* normal = Spielmodus().Normales_Spiel();
  EXPECT_EQ(normal->Laufende_Runde(), 1);
  EXPECT_EQ(normal->Laufende_Runde(), Liste().Top());
  o.Abrechnung_Antworten = {Abrechnung_Stop};
  Weiter_Spielen();
  EXPECT_EQ(Liste().Top(), 2);
  EXPECT_EQ(Spielmodus().Get_Spielerpos(), 2);
  EXPECT_EQ(Assertion_Anzahl(), 0);
  EXPECT_EQ(o.fehler, 0);
}

}  // namespace
