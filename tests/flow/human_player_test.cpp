// The human seat on the headless seam: whole games answered through Maus and
// the declaration dialogs, the rules it guards (the bid, following suit), the
// discard loop, and the drawing steps the driver names.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "flow/compi_player.h"
#include "flow/einfacher_player.h"
#include "flow/human_player.h"
#include "flow/oberflaeche.h"
#include "flow/reizen.h"
#include "flow/spielablauf.h"
#include "flow/spielhilfen.h"
#include "flow/spielmodus.h"
#include "flow/welotisch.h"
#include "logic/druecken.h"
#include "ovalis/alert.h"
#include "ovalis/assertion.h"
#include "ovalis/zufall.h"
#include "tools/welo-sim/play.h"

namespace {

using K = KARTENOBJEKT;

// Answers an alert box at once with its default button, so no test waits for a user.
short Still(short, const char*, short vorgabe) { return vorgabe; }

std::vector<KARTE> Karten_Von(const EINBLATT* hand) {
  std::vector<KARTE> k;
  for (short i = 1; i <= hand->Karten(); ++i) k.push_back(hand->Get(i));
  return k;
}

// The click position of hand card i (units).
short Klick_X(short i) { return static_cast<short>(4 + 24 * (i - 1) + 10); }

// Records what the driver and the seat ask of the presentation: the drawing
// steps (and whether each drawing step lies inside an update pass), the
// declaration questions and the requests.
class AUFNAHME : public OBERFLAECHE_HEADLESS {
 public:
  // tiefe is the depth of open update passes, 0 outside and 1 inside. A second opening or a
  // closing without an opening is counted in pass_fehler instead of stopping the run, so a whole
  // game can be played and judged at its end.
  void Update(int beginnen) override {
    tiefe += beginnen ? 1 : -1;
    if (tiefe < 0 || tiefe > 1) ++pass_fehler;
  }
  void Graph_Anzeigen(const EINBLATT*) override { Im_Pass(); }
  void Graph_Play_Karte(POSITION p, KARTE k) override {
    Im_Pass();
    gespielt.push_back({p, k});
  }
  void Graph_Stapelpaint(const STAPEL*, int, int, SPIELART::TRUMPF) override { Im_Pass(); }
  void Graph_WELO_Empty() override { Im_Pass(); }
  void Graph_Runde() override { Im_Pass(); }
  void Graph_Nameline() override { Im_Pass(); }
  void Graph_Empty_Left() override { Im_Pass(); }
  void Graph_Empty_Right() override { Im_Pass(); }
  void Graph_Spieler_Reizen(short, short, const char*, short, const char*) override { Im_Pass(); }
  void Draw_Spieler() override { Im_Pass(); }
  // Showing the hand has to happen outside a pass, unlike the Graph_ steps. The cards are copied
  // at this moment, since the hand goes on changing while the game runs.
  void Anzeigen(const EINBLATT* hand) override {
    if (tiefe != 0) ++pass_fehler;
    anzeigen.push_back(Karten_Von(hand));
  }
  short Dialog_Ueberreizt(const char* stufe) override {
    ueberreizt.push_back(stufe);
    return OBERFLAECHE_HEADLESS::Dialog_Ueberreizt(stufe);
  }
  void Mausmenu(MAUS* r) override {
    modi.insert(r->Modus);
    OBERFLAECHE_HEADLESS::Mausmenu(r);
  }
  void Im_Pass() {
    if (tiefe != 1) ++pass_fehler;
  }

  int tiefe = 0;
  long pass_fehler = 0;
  std::vector<std::vector<KARTE>> anzeigen;
  std::vector<std::pair<POSITION, KARTE>> gespielt;
  std::vector<std::string> ueberreizt;
  std::set<short> modi;
};

// Sets up the human seat with computer opponents. A typical test calls Tisch_Mit first, then
// Geben, then moves the table on by its Ablauf_ calls; tisch is null until Tisch_Mit has run.
class Mensch : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string fehler;
    geladen = Play_Daten_Laden(WELO_DATEN, "Standard", &fehler);
  }
  void SetUp() override {
    ASSERT_TRUE(geladen);
    Alertbox_Hook_Setzen(Still);
    Oberflaeche_Setzen(&o);
    // The game mode is shared by the tests, so it is replaced by a fresh one; a free game set by
    // one test would otherwise carry over.
    Spielmodus() = SPIELMODUS();
    Spielmodus().Initialise();
    Random_Seed(11);
    Assertion_Zuruecksetzen();
    Unerlaubte_Karten_Zuruecksetzen();
  }
  void TearDown() override {
    // The table goes before the factory and the surface are taken away. The surface pointer must
    // not outlive o, which is a member of the fixture.
    WELOTISCH::Reset_Single();
    WELOTISCH::Set_Player_Fabrik(nullptr);
    Oberflaeche_Setzen(nullptr);
    Alertbox_Hook_Setzen(nullptr);
  }
  // Person 0 is the human; the others are computer seats.
  void Tisch_Mit(bool einfache_gegner) {
    // The flag is captured by value because the factory is kept and may be called after Tisch_Mit
    // has returned.
    WELOTISCH::Set_Player_Fabrik([einfache_gegner](WELOTISCH::PLAYERNUMBER n) -> std::unique_ptr<PLAYER> {
      if (n == WELOTISCH::Mensch) return std::make_unique<HUMAN_PLAYER>();
      if (einfache_gegner) return std::make_unique<EINFACHER_PLAYER>();
      return std::make_unique<COMPI_PLAYER>();
    });
    WELOTISCH::Reset_Single();
    tisch = WELOTISCH::Get_Single();
  }
  // Deals the human's ten cards and the widow; the rest goes to persons 1 and 2 in order.
  void Geben(std::initializer_list<KARTE> mensch, WELO welo, short spielerpos) {
    // haende is indexed by person, not by position; spielerpos tells where person 0 sits. Ten
    // cards and a widow of two leave 20 of the 32 cards, ten for each opponent.
    EINBLATT haende[3];
    for (KARTE k : mensch) haende[0].Put(k);
    std::set<KARTE> vergeben(mensch.begin(), mensch.end());
    vergeben.insert(welo.Karte[0]);
    vergeben.insert(welo.Karte[1]);
    int person = 1;
    for (int f = Kreuz; f <= Karo; ++f)
      for (int b = Sieben; b <= As; ++b) {
        const KARTE k = Karte(static_cast<FARBE>(f), static_cast<BLATT>(b));
        if (vergeben.count(k)) continue;
        // Person 1 is filled up first, running from Kreuz to Karo and from Sieben to As. The test
        // of following suit relies on this order, which gives the Herz 7 to person 2.
        if (haende[person].Karten() == 10) ++person;
        haende[person].Put(k);
      }
    tisch->Change_Ablaufstatus(Spielbeginn);
    tisch->Change_Ablaufstatus(Bereit);
    ASSERT_TRUE(tisch->Do_Spielkarten()->SPIELKARTEN_Aus_Verteilung(haende, &welo, spielerpos));
    tisch->Change_Ablaufstatus(Reizphase);
  }
  PLAYER* Human() { return tisch->Player_By_Number(WELOTISCH::Mensch); }

  static bool geladen;
  AUFNAHME o;
  WELOTISCH* tisch = nullptr;
};
bool Mensch::geladen = false;

// --- the declaration ------------------------------------------------------------------

TEST_F(Mensch, KreuzMitEinemWirdAufSchneiderGehoben) {
  Tisch_Mit(true);
  Geben({K::Kreuz_Bube, K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Herz_As, K::Herz_Zehn, K::Herz_Koenig,
         K::Karo_As, K::Karo_Zehn, K::Karo_Koenig},
        WELO{{K::Pik_Sieben, K::Pik_Acht}}, Vorhand);
  // With the Kreuz jack and without the Pik jack the game counts 2: 2 times 12 is 24, below the
  // bid of 30. Schneider makes it 3 times 12 = 36, so one question is enough.
  tisch->Ablauf_gereizt(Vorhand, 30);
  Human()->Spiel_Aufnehmen();
  const SPIELSTRUCT* s = tisch->Spielstruct();
  EXPECT_EQ(tisch->Ablaufstatus(), Stichphase);
  EXPECT_EQ(s->Trumpf, SPIELART::Kreuz);
  EXPECT_EQ(s->Spieltyp, SPIELART::Normal);
  EXPECT_EQ(s->Gewinnstufe, SPIELART::Schneider);
  EXPECT_EQ(o.ueberreizt, std::vector<std::string>{"SCHNEIDER"});
  EXPECT_EQ(o.Geht_Nicht, 0);
}

TEST_F(Mensch, KaroOhneEinenBeiSechzigGehtNichtUndDerGrandMitSchneiderSchon) {
  Tisch_Mit(true);
  Geben({K::Pik_Bube, K::Karo_Sieben, K::Karo_Acht, K::Karo_Neun, K::Herz_As, K::Herz_Zehn, K::Herz_Koenig,
         K::Kreuz_As, K::Kreuz_Zehn, K::Kreuz_Koenig},
        WELO{{K::Pik_Sieben, K::Pik_Acht}}, Vorhand);
  // Without the Kreuz jack but with the Pik jack the game counts 2. Karo at 9 gives 18, with
  // Schneider 27, with Schwarz 36, so it cannot reach 60 and is refused. Grand at 24 gives 48 and
  // with Schneider 72. That makes the three questions expected below.
  tisch->Ablauf_gereizt(Vorhand, 60);
  o.Spielwahl_Antworten = {{64}, {65}};
  Human()->Spiel_Aufnehmen();
  const SPIELSTRUCT* s = tisch->Spielstruct();
  EXPECT_EQ(o.Geht_Nicht, 1);
  EXPECT_EQ(o.ueberreizt, (std::vector<std::string>{"SCHNEIDER", " SCHWARZ ", "SCHNEIDER"}));
  EXPECT_EQ(s->Trumpf, SPIELART::Grand);
  EXPECT_EQ(s->Gewinnstufe, SPIELART::Schneider);
}

TEST_F(Mensch, NullUnterDemReizwertWirdGleichNochmalGefragt) {
  Tisch_Mit(true);
  Geben({K::Kreuz_Sieben, K::Kreuz_Acht, K::Pik_Sieben, K::Pik_Acht, K::Herz_Sieben, K::Herz_Acht, K::Karo_Sieben,
         K::Karo_Acht, K::Karo_Neun, K::Herz_Neun},
        WELO{{K::Pik_Neun, K::Kreuz_Neun}}, Vorhand);
  // Null is worth 23, one short of 24, and has no Schneider or Schwarz to raise it, so the dialog
  // simply comes again. Null ouvert is worth 46. The empty list of answers shows that both were
  // used.
  tisch->Ablauf_gereizt(Vorhand, 24);
  o.Spielwahl_Antworten = {{66}, {67}};
  Human()->Spiel_Aufnehmen();
  EXPECT_TRUE(o.ueberreizt.empty());
  EXPECT_EQ(o.Geht_Nicht, 0);
  EXPECT_TRUE(o.Spielwahl_Antworten.empty());
  EXPECT_EQ(tisch->Spielstruct()->Trumpf, SPIELART::Null);
  EXPECT_EQ(tisch->Spielstruct()->Spieltyp, SPIELART::Offen);
}

// No game of the dialog can reach the bid: the user declares what he chose,
// with no question that could loop, and the game is lost as overbid.
TEST_F(Mensch, ErreichtKeinSpielDenReizwertWirdDasGewaehlteAngesagt) {
  Tisch_Mit(true);
  Geben({K::Kreuz_Bube, K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Herz_As, K::Herz_Zehn, K::Herz_Koenig,
         K::Karo_As, K::Karo_Zehn, K::Karo_Koenig},
        WELO{{K::Pik_Sieben, K::Pik_Acht}}, Vorhand);
  // The dearest game here is the grand with Schwarz, 4 times 24 = 96, still far below 180.
  tisch->Ablauf_gereizt(Vorhand, 180);
  o.Spielwahl_Antworten = {{62}};
  Human()->Spiel_Aufnehmen();
  EXPECT_EQ(tisch->Ablaufstatus(), Stichphase);
  EXPECT_EQ(tisch->Spielstruct()->Trumpf, SPIELART::Pik);
  EXPECT_TRUE(o.ueberreizt.empty());
  EXPECT_EQ(o.Geht_Nicht, 0);
}

TEST_F(Mensch, HandspielGrandOffenIstGrandOuvert) {
  Tisch_Mit(true);
  Geben({K::Kreuz_Bube, K::Pik_Bube, K::Herz_Bube, K::Karo_Bube, K::Kreuz_As, K::Kreuz_Zehn, K::Pik_As, K::Pik_Zehn,
         K::Herz_As, K::Karo_As},
        WELO{{K::Pik_Sieben, K::Pik_Acht}}, Vorhand);
  tisch->Ablauf_gereizt(Vorhand, 18);
  o.Handspiel_Antworten = {Handspiel_Hand};
  o.Spielwahl_Antworten = {{65, 70}};
  Human()->Spiel_Aufnehmen();
  EXPECT_EQ(tisch->Spielstruct()->Trumpf, SPIELART::Grand_Ouvert);
  EXPECT_EQ(tisch->Spielstruct()->Spieltyp, SPIELART::Offen_Hand);
}

TEST(Spielwahl, WasDieKnoepfeDerHandspieleAnsagen) {
  // Games are numbered 60 plus the trump, from 61 for Kreuz to 65 for the grand, with 66 for null.
  // Null knows no announced Schneider or Schwarz, so 68 and 69 leave it a plain Hand game, while
  // 70 still makes it open.
  struct FALL {
    short wahl, stufe;
    SPIELART::TRUMPF trumpf;
    SPIELART::SPIEL_TYP typ;
  } faelle[] = {
      {61, 67, SPIELART::Kreuz, SPIELART::Hand},          {63, 69, SPIELART::Herz, SPIELART::Schwarz_Angesagt},
      {64, 68, SPIELART::Karo, SPIELART::Schneider_Angesagt}, {64, 70, SPIELART::Karo, SPIELART::Offen_Hand},
      {65, 67, SPIELART::Grand, SPIELART::Hand},          {65, 70, SPIELART::Grand_Ouvert, SPIELART::Offen_Hand},
      {66, 68, SPIELART::Null, SPIELART::Hand},           {66, 69, SPIELART::Null, SPIELART::Hand},
      {66, 70, SPIELART::Null, SPIELART::Offen_Hand},
  };
  for (const FALL& f : faelle) {
    const SPIELWAHL s = Spielwahl_Hand(f.wahl, f.stufe);
    EXPECT_EQ(s.Trumpf, f.trumpf) << f.wahl << " " << f.stufe;
    EXPECT_EQ(s.Typ, f.typ) << f.wahl << " " << f.stufe;
  }
  // In the dialog after taking up the widow 67 is null ouvert, whereas in the hand dialog the same
  // number is the stage Hand.
  EXPECT_EQ(Spielwahl_Einfach(65).Trumpf, SPIELART::Grand);
  EXPECT_EQ(Spielwahl_Einfach(67).Typ, SPIELART::Offen);
}

TEST(Spielwahl, DieWertzeilenDerDialoge) {
  EINBLATT hand;
  for (KARTE k : {K::Kreuz_Bube, K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Herz_As, K::Herz_Zehn,
                  K::Herz_Koenig, K::Karo_As, K::Karo_Zehn, K::Karo_Koenig})
    hand.Put(k);
  // The Pik jack in the widow tells the two dialogs apart. The simple game counts it: with 2, game
  // 3, 3 times 12 = 36. The hand game does not: with 1, game 2, then Hand, Schneider and its
  // announcement make 5, and 5 times 12 = 60.
  const WELO welo{{K::Pik_Bube, K::Pik_Acht}};
  char drei[3][41];
  Spielwert_Zeilen_Einfach(&hand, &welo, 61, drei);
  EXPECT_STREQ(drei[0], "Mit 2, Spiel 3,");
  EXPECT_STREQ(drei[1], "mal Kreuz (12)");
  EXPECT_STREQ(drei[2], "ergibt 36.");
  Spielwert_Zeilen_Einfach(&hand, &welo, 63, drei);
  EXPECT_STREQ(drei[1], "mal Herz (10)");
  EXPECT_STREQ(drei[2], "ergibt 30.");
  Spielwert_Zeilen_Einfach(&hand, &welo, 67, drei);
  EXPECT_STREQ(drei[0], "");
  EXPECT_STREQ(drei[1], "Null ouvert");
  EXPECT_STREQ(drei[2], "ergibt 46.");
  char vier[4][41];
  Spielwert_Zeilen_Hand(&hand, 61, 68, vier);
  EXPECT_STREQ(vier[0], "Mit 1, Spiel 2,");
  EXPECT_STREQ(vier[1], "Schneider angesagt 5");
  EXPECT_STREQ(vier[3], "ergibt 60.");
}

// --- the discard and the card --------------------------------------------------------------

// Return and the button do nothing while a widow place is empty; a click on a
// filled place takes its card back.
TEST_F(Mensch, DrueckenErstMitZweiKartenImWelo) {
  Tisch_Mit(true);
  Geben({K::Kreuz_Bube, K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Herz_As, K::Herz_Zehn, K::Herz_Koenig,
         K::Karo_As, K::Karo_Zehn, K::Karo_Koenig},
        WELO{{K::Pik_Sieben, K::Pik_Acht}}, Vorhand);
  tisch->Ablauf_gereizt(Vorhand, 18);
  struct SCHRITT {
    short taste, x, y;
  };
  // Clicks at y 150 aim at the hand, (120, 70) at the first widow place and (150, 126) at the
  // button. Klick_X(1) is 4 + 0 + 10 = 14.
  const std::vector<SCHRITT> schritte = {
      {Taste_Return, 0, 0}, {0, 150, 126},  // widow empty: nothing
      {0, Klick_X(1), 150},                 // the first card is laid away
      {Taste_Return, 0, 0},                 // one place still empty
      {0, Klick_X(1), 150},                 // the second
      {0, 120, 70},                         // the first place's card comes back
      {Taste_Return, 0, 0},                 // not full: nothing
      {0, Klick_X(12), 150},                // the last card (the one returned) again
      {0, 150, 126},                        // the button confirms
  };
  std::size_t n = 0;
  std::vector<std::vector<KARTE>> welos;
  o.Maus_Antwort = [&](MAUS* r) {
    ASSERT_TRUE(r->Modus & Maus_Druecken);
    const WELO* w = tisch->Spielkarten()->Der_Welo();
    // Each entry holds the widow before the step is answered, so welos[i] shows what step i - 1
    // did: welos[3] follows the first card laid away, welos[6] the card taken back.
    welos.push_back({w->Karte[0], w->Karte[1]});
    ASSERT_LT(n, schritte.size());
    r->Taste = schritte[n].taste, r->Klick_X = schritte[n].x, r->Klick_Y = schritte[n].y;
    r->Fertig = 1;
    ++n;
  };
  o.Spielwahl_Antworten = {{61}};
  Human()->Spiel_Aufnehmen();
  EXPECT_EQ(n, schritte.size());
  ASSERT_EQ(welos.size(), schritte.size());
  const KARTE leer = K::Keine_Karte;
  EXPECT_EQ(welos[2], (std::vector<KARTE>{leer, leer}));
  EXPECT_EQ(welos[3][1], leer);
  EXPECT_NE(welos[5][1], leer);
  EXPECT_EQ(welos[6][0], leer);
  EXPECT_EQ(tisch->Ablaufstatus(), Stichphase);
  EXPECT_EQ(tisch->Spielkarten()->Bei_Spieler(Vorhand)->Karten(), 10);
  const SPIELKARTEN* karten = tisch->Spielkarten();
  const STAPEL* stapel = karten->Der_Stapel();
  EXPECT_EQ(stapel->Karten(Alleinspieler), 2);
  // What was laid away is off the hand.
  EXPECT_FALSE(karten->Bei_Spieler(Vorhand)->inBlatt(stapel->Get(Alleinspieler, 1)));
}

// A card that does not follow suit is refused with a reminder and the same
// request is asked again; nothing is played.
TEST_F(Mensch, EineNichtBedienendeKarteWirdAbgelehnt) {
  Tisch_Mit(true);
  Spielmodus().Set_Modus(SPIELMODUS::Modus_Frei);
  Spielmodus().Freies_Spiel()->Set_Spielerpos(Mittelhand);
  // Person 2 sits at Vorhand, leads his first card, the Herz 7.
  Geben({K::Kreuz_As, K::Kreuz_Zehn, K::Pik_As, K::Herz_As, K::Herz_Zehn, K::Karo_As, K::Karo_Zehn, K::Karo_Koenig,
         K::Karo_Dame, K::Karo_Neun},
        WELO{{K::Pik_Sieben, K::Pik_Acht}}, Mittelhand);
  EINFACHER_PLAYER* vorhand = static_cast<EINFACHER_PLAYER*>(tisch->Player(Vorhand));
  vorhand->Aus_Der_Hand = 1;
  tisch->Ablauf_gereizt(Vorhand, 18);
  vorhand->Spiel_Aufnehmen();
  tisch->Ablauf_Erster_Stich();
  SPIELKARTEN* karten = tisch->Do_Spielkarten();
  // The driver's steps are made by hand here, with Ablauf_Karte before each card, so that the
  // human's choice can be tested alone.
  tisch->Ablauf_Karte();
  karten->Karte_Ausspielen(Vorhand, Vorhand, karten->Bei_Spieler(Vorhand)->Pos(K::Herz_Sieben));
  tisch->Ablauf_Karte();
  const EINBLATT* hand = karten->Bei_Spieler(Mittelhand);
  // The human holds two Herz cards, so the Karo As must be refused. Both positions are taken
  // beforehand; that holds as long as the refused card stays in the hand.
  std::vector<short> klicks = {hand->Pos(K::Karo_As), hand->Pos(K::Herz_Zehn)};
  std::size_t n = 0;
  o.Maus_Antwort = [&](MAUS* r) {
    ASSERT_LT(n, klicks.size());
    EXPECT_EQ(r->Modus & Maus_Karte_Waehlen, Maus_Karte_Waehlen);
    r->Klick_X = Klick_X(klicks[n++]), r->Klick_Y = 150;
    r->Fertig = 1;
  };
  const long kommentare = o.Kommentare;
  const short i = Human()->Karte_Auswaehlen();
  EXPECT_EQ(n, 2u);
  EXPECT_EQ(hand->Get(i), K::Herz_Zehn);
  EXPECT_EQ(o.Kommentare, kommentare + 1);
  const std::set<std::string> erinnerungen = {"Wenn Trumpf ge-|fordert wird,|mu@st du bedienen !",
                                              "Wenn Farbe ge-|fordert wird,|mu@st du bedienen !",
                                              "Du mu@st bekennen!"};
  EXPECT_TRUE(erinnerungen.count(o.Letzter_Kommentar)) << o.Letzter_Kommentar;
}

// In a free game with suggestions the card the logic suggests stands raised
// when the user is asked, and with on-line learning its ratings are drawn
// under the hand, once more after the card was raised; without suggestions
// nothing is raised or drawn.
TEST_F(Mensch, ImFreienSpielMitVorschlaegenStehtDieVorgeschlageneKarteAngehoben) {
  for (int vorschlaege : {1, 0}) {
    Tisch_Mit(false);
    Spielmodus().Set_Modus(SPIELMODUS::Modus_Frei);
    Spielmodus().Freies_Spiel()->Set_Spielvorschlag(vorschlaege);
    Spielmodus().Freies_Spiel()->Set_Spielerpos(Vorhand);
    Geben({K::Kreuz_Sieben, K::Kreuz_Acht, K::Pik_As, K::Pik_Neun, K::Herz_Zehn, K::Herz_Koenig, K::Karo_As,
           K::Karo_Zehn, K::Karo_Sieben, K::Herz_Sieben},
          WELO{{K::Pik_Sieben, K::Pik_Acht}}, Vorhand);
    // Mittelhand declares a grand from the hand by direct calls, without any dialog, which leaves
    // the lead of the first trick to the human at Vorhand.
    tisch->Ablauf_gereizt(Mittelhand, 18);
    tisch->Ablauf_Handspiel();
    tisch->Ablauf_Gewaehlt(SPIELART::Grand, SPIELART::Hand, SPIELART::Einfach);
    tisch->Ablauf_Erster_Stich();
    tisch->Ablauf_Karte();
    ASSERT_EQ(tisch->Dran(), Vorhand);
    const EINBLATT* hand = tisch->Spielkarten()->Bei_Spieler(Vorhand);
    const KARTE vorschlag = Vorschlagbutton(Vorhand);
    ASSERT_TRUE(hand->inBlatt(vorschlag));
    Tabell_Train = 1;
    const long wertungen = o.Kartenwertungen;
    short angehoben = -1;
    long gezeichnet = -1;
    o.Maus_Antwort = [&](MAUS* r) {
      // Both values are noted while the request is open, because the raised card may be gone once
      // it is answered.
      angehoben = hand->Select();
      gezeichnet = o.Kartenwertungen - wertungen;
      r->Klick_X = Klick_X(hand->Pos(vorschlag)), r->Klick_Y = 150;
      r->Fertig = 1;
    };
    const short i = Human()->Karte_Auswaehlen();
    // Tabell_Train is global and is switched off at once, so neither the next pass nor another
    // test runs with it on.
    Tabell_Train = 0;
    EXPECT_EQ(hand->Get(i), vorschlag);
    EXPECT_EQ(angehoben, vorschlaege ? hand->Pos(vorschlag) : 0) << vorschlaege;
    EXPECT_EQ(gezeichnet, vorschlaege ? 2 : 0) << vorschlaege;
  }
}

// In a free game with suggestions a card the discard choice proposes stands
// raised at each discard request while a widow place is empty (the choice
// draws between equally good cards, so any of its proposals counts);
// without suggestions nothing is raised.
TEST_F(Mensch, ImFreienSpielMitVorschlaegenStehtDieZuDrueckendeKarteAngehoben) {
  for (int vorschlaege : {1, 0}) {
    Tisch_Mit(false);
    Spielmodus().Set_Modus(SPIELMODUS::Modus_Frei);
    Spielmodus().Freies_Spiel()->Set_Spielvorschlag(vorschlaege);
    Spielmodus().Freies_Spiel()->Set_Spielerpos(Vorhand);
    Geben({K::Kreuz_Bube, K::Pik_Bube, K::Kreuz_As, K::Kreuz_Zehn, K::Kreuz_Koenig, K::Herz_Sieben, K::Herz_Acht,
           K::Karo_Neun, K::Pik_Sieben, K::Karo_Sieben},
          WELO{{K::Herz_Neun, K::Pik_Acht}}, Vorhand);
    // The discard choice asks for the suggested trump, so the suggestion has to be worked out
    // before the game is taken up.
    Human()->Reizwerte_Vorschlag_ermitteln();
    tisch->Ablauf_gereizt(Vorhand, 18);
    const EINBLATT* hand = tisch->Spielkarten()->Bei_Spieler(Vorhand);
    const WELO* welo = tisch->Spielkarten()->Der_Welo();
    long anfragen = 0;
    o.Maus_Antwort = [&](MAUS* r) {
      r->Fertig = 1;
      if (!(r->Modus & Maus_Druecken)) return;
      // The first place fills before the second, so a card in Karte[1] means the widow is full and
      // Return can confirm.
      if (welo->Karte[1] != K::Keine_Karte) {
        r->Taste = Taste_Return;
        return;
      }
      ++anfragen;
      std::set<KARTE> vorschlaege_der_wahl;
      // The choice is random among equals, so 60 draws collect the cards it may propose. The check
      // that follows keeps the set smaller than the hand; otherwise any raised card would count as
      // right.
      for (int n = 0; n < 60; ++n) vorschlaege_der_wahl.insert(Druecken_Vorschlag(hand, Human()->Vorschlag_Info()->Trumpf));
      ASSERT_LT(vorschlaege_der_wahl.size(), static_cast<std::size_t>(hand->Karten()));
      if (vorschlaege) {
        ASSERT_GT(hand->Select(), 0);
        EXPECT_TRUE(vorschlaege_der_wahl.count(hand->Get(hand->Select()))) << hand->Get(hand->Select());
        r->Maus_Karte = hand->Get(hand->Select());
      } else {
        EXPECT_EQ(hand->Select(), 0);
        r->Maus_Karte = *vorschlaege_der_wahl.begin();
      }
    };
    Human()->Spiel_Aufnehmen();
    EXPECT_EQ(anfragen, 2) << vorschlaege;
  }
}

// --- whole games -------------------------------------------------------------------------

// A player who bids up to the logic's suggestion, cuts anywhere (also where a
// cut is refused), lays away the logic's discard by clicks or drags, takes a
// card back now and then, declares the re-evaluated game, and plays random
// cards by clicks, drags and keys, illegal ones among them.
class SPIELER : public AUFNAHME {
 public:
  // The user's choices come from a generator of their own, so they do not use up numbers of the
  // program's Random_Seed sequence.
  explicit SPIELER(unsigned seed) : zufall(seed) {}

  short Dialog_Handspiel() override {
    // Called for what the headless surface does with the request; its answer is dropped and the
    // one below counts.
    OBERFLAECHE_HEADLESS::Dialog_Handspiel();
    const bool hand = Ich()->Vorschlag_Info()->Spieltyp >= SPIELART::Hand;
    hand ? ++handspiele : ++aufnahmen;
    return hand ? Handspiel_Hand : Handspiel_Welo;
  }
  short Dialog_Einfache_Spiele(const EINBLATT* hand, const WELO* welo, short* wahl) override {
    // Only the first question of a declaration is answered with the button of the suggested trump.
    // If the game is refused, versuche is above 0 and the choice the dialog came with is passed on
    // unchanged.
    if (versuche++ == 0) *wahl = Knopf_Fuer(Ich()->Vorschlag_Info()->Trumpf);
    return OBERFLAECHE_HEADLESS::Dialog_Einfache_Spiele(hand, welo, wahl);
  }
  short Dialog_Handspiele(const EINBLATT* hand, short* wahl, short* stufe) override {
    if (versuche++ == 0) *wahl = std::min<short>(Knopf_Fuer(Ich()->Vorschlag_Info()->Trumpf), 66);
    return OBERFLAECHE_HEADLESS::Dialog_Handspiele(hand, wahl, stufe);
  }
  void Mausmenu(MAUS* r) override {
    // A request to the mouse lies between two declarations, so the count of tries starts again
    // here.
    versuche = 0;
    AUFNAHME::Mausmenu(r);
  }

  void Antworten(MAUS* r) {
    r->Fertig = 1;
    // Key and card are cleared so that nothing of an earlier answer is taken for this one. After
    // that the first mode that matches decides; a mode not listed below just gets a plain
    // confirmation.
    r->Taste = 0;
    r->Maus_Karte = K::Keine_Karte;
    if (r->Modus & Maus_Reizknoepfe) {
      ++arten[0];
      // 1 accepts, 2 declines. Within the suggested limit about one bid in ten is declined all the
      // same; above it each one is.
      Reiz.Reiz_Ergebnis = Reiz.Wert <= Ich()->Vorschlag_Info()->Reizwert && Wurf(10) > 0 ? 1 : 2;
    } else if (r->Modus & Maus_Abheben_Tasten) {
      ++arten[1];
      r->Klick_Y = static_cast<short>(76 + Wurf(33));
    } else if (r->Modus & Maus_Druecken) {
      ++arten[2];
      Druecken(r);
    } else if (r->Modus & Maus_Kartenvorschlag) {
      ++arten[3];
      Karte(r);
    } else if (r->Modus & Maus_Stich_Quittieren) {
      ++arten[4];
      r->Taste = Wurf(2) ? Taste_Return : 0;
    }
  }

  PLAYER* Ich() { return WELOTISCH::Get_Single()->Player_By_Number(WELOTISCH::Mensch); }
  int Wurf(int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); }
  // Kreuz to Grand become 61 to 65 and Grand_Ouvert shares 65. What is left falls to null at 66.
  static short Knopf_Fuer(SPIELART::TRUMPF t) {
    if (t >= SPIELART::Kreuz && t <= SPIELART::Grand) return static_cast<short>(60 + t);
    return t == SPIELART::Grand_Ouvert ? 65 : 66;
  }

  void Druecken(MAUS* r) {
    const EINBLATT* hand = Ich()->Kartenblatt();
    const WELO* welo = WELOTISCH::Get_Single()->Spielkarten()->Der_Welo();
    const bool voll = welo->Karte[0] != K::Keine_Karte && welo->Karte[1] != K::Keine_Karte;
    // About once in six requests the first card is taken back, also when the second place is still
    // empty. The discard then goes round again, so its length is left to chance.
    if (welo->Karte[0] != K::Keine_Karte && Wurf(6) == 0) {
      r->Klick_X = 120, r->Klick_Y = 70;  // take the first one back
      ++zurueck;
    } else if (voll) {
      r->Taste = Wurf(2) ? Taste_Return : 0;
      r->Klick_X = 150, r->Klick_Y = 126;
    } else {
      const KARTE k = Druecken_Vorschlag(hand, Ich()->Vorschlag_Info()->Trumpf);
      if (Wurf(2)) r->Maus_Karte = k;
      else r->Klick_X = Klick_X(hand->Pos(k)), r->Klick_Y = 150;
    }
  }

  void Karte(MAUS* r) {
    const EINBLATT* hand = Ich()->Kartenblatt();
    const ARRAY_OF_KARTE legal = Legale_Karten(r->Maus_Position);
    short i = 0;
    // About one time in five the first illegal card is chosen. If each card is legal the loop
    // finds none, i stays 0 and a legal card is drawn below.
    if (Wurf(5) == 0) {
      for (short k = 1; k <= hand->Karten() && i == 0; ++k)
        if (!legal.Contains(hand->Get(k))) i = k, ++falsch;
    }
    // Wurf gives 0 to n - 1 while Get counts from 1, hence the added 1.
    if (i == 0) i = hand->Pos(legal.Get(static_cast<short>(Wurf(legal.Karten()) + 1)));
    if (Wurf(2)) r->Maus_Karte = hand->Get(i);
    else r->Klick_X = Klick_X(i), r->Klick_Y = 150;
  }

  std::mt19937 zufall;
  long arten[5] = {};
  long handspiele = 0, aufnahmen = 0, zurueck = 0, falsch = 0;
  int versuche = 0;
};

TEST_F(Mensch, ZweihundertSpieleDurchMaus) {
#ifdef WELO_SANITIZE_TESTS
  const int spiele = 60;
#else
  const int spiele = 200;
#endif
  SPIELER spieler(5);
  spieler.Maus_Antwort = [&spieler](MAUS* r) { spieler.Antworten(r); };
  // The user replaces the fixture's surface and lives only in this test, which is why o is put
  // back at the end.
  Oberflaeche_Setzen(&spieler);
  Tisch_Mit(false);
  long abgerechnet = 0, eingepasst = 0, erklaert = 0;
  while (abgerechnet + eingepasst < spiele) {
    Spielmodus().Normales_Spiel()->Neue_Liste();
    // A list has 48 games. Both stores are filled with enough answers for all of them, and what is
    // missing afterwards tells how many games were settled and how many were passed by everyone.
    spieler.Abrechnung_Antworten.assign(48, Abrechnung_Weiter);
    spieler.Eingepasst_Antworten.assign(48, Antwort_Weiter);
    Welo_Spielen_Repeat(0);
    const LISTE* liste = Spielmodus().Normales_Spiel()->Liste();
    ASSERT_EQ(liste->Top(), 47);
    abgerechnet += 48 - static_cast<long>(spieler.Abrechnung_Antworten.size());
    eingepasst += 48 - static_cast<long>(spieler.Eingepasst_Antworten.size());
    for (short k = 0; k <= liste->Top(); ++k) {
      POSITION person;
      short grundwert, spitzen, spielwert, stand;
      SPIELART::SPIEL_TYP typ;
      SPIELART::GEWINN_STUFE stufe;
      liste->Lesen(k, &person, &grundwert, &spitzen, &typ, &stufe, &spielwert, &stand);
      // A base value other than 0 marks a declared game, person 0 the human as its declarer.
      if (person == 0 && grundwert != 0) ++erklaert;
    }
  }
  EXPECT_EQ(Unerlaubte_Karten(), 0);
  EXPECT_EQ(Assertion_Anzahl(), 0);
  EXPECT_EQ(spieler.pass_fehler, 0);
  // These lower bounds make sure the run met each situation; without them the zeros above could
  // come from games in which little happened.
  for (long n : spieler.arten) EXPECT_GT(n, 0);
  EXPECT_GT(spieler.falsch, 0);
  EXPECT_GT(spieler.zurueck, 0);
  EXPECT_GT(spieler.aufnahmen, 0);
  EXPECT_GT(erklaert, spiele / 10);
  Oberflaeche_Setzen(&o);
}

// A null game decided early: the declarer takes the first trick, and the
// human's remaining cards vanish from his hand on the table one by one.
TEST_F(Mensch, FruehesEndeNimmtDieKartenEinzelnWeg) {
  Tisch_Mit(true);
  for (short p = 1; p <= 2; ++p) {
    EINFACHER_PLAYER* s = static_cast<EINFACHER_PLAYER*>(tisch->Player_By_Number(static_cast<WELOTISCH::PLAYERNUMBER>(p)));
    // 23 is the value of null, so person 1 can bid just up to it, and person 2 does not bid.
    s->Limit = p == 1 ? 23 : 0;
    s->Ansage = SPIELART::Null;
    s->Aus_Der_Hand = 1;
  }
  // Person 1 holds the highest cards of every suit: he wins whatever is led.
  const KARTE hoch[10] = {K::Kreuz_As, K::Kreuz_Koenig, K::Kreuz_Dame, K::Pik_As, K::Pik_Koenig,
                          K::Pik_Dame, K::Herz_As, K::Herz_Koenig, K::Herz_Dame, K::Karo_As};
  std::set<KARTE> rest;
  for (int f = Kreuz; f <= Karo; ++f)
    for (int b = Sieben; b <= As; ++b) rest.insert(Karte(static_cast<FARBE>(f), static_cast<BLATT>(b)));
  for (KARTE k : hoch) rest.erase(k);
  std::vector<KARTE> uebrig(rest.begin(), rest.end());
  for (int p = 0; p < 3; ++p) gVSp[p].Leer();
  for (KARTE k : hoch) gVSp[1].Put(k);
  for (int i = 0; i < 10; ++i) gVSp[0].Put(uebrig[i]);
  for (int i = 10; i < 20; ++i) gVSp[2].Put(uebrig[i]);
  gVSp_Sk = WELO{{uebrig[20], uebrig[21]}};
  gVerteilen_savepos = Vorhand;
  // Hands, widow and seat are handed over in globals, so they have to be filled before
  // Welo_Spielen_Repeat plays the prepared deal.
  FreiVerteilenfenster = 1;
  o.Abrechnung_Antworten = {Abrechnung_Stop};
  Welo_Spielen_Repeat(1);
  ASSERT_EQ(tisch->Ablaufstatus(), Spielbeginn);
  // After the first trick: 9 cards left, then 8, 7 ... 0, each a prefix of the one before.
  auto ende = std::find_if(o.anzeigen.begin(), o.anzeigen.end(), [](const std::vector<KARTE>& h) { return h.size() == 8; });
  // The declarer loses null with the first trick, so the human plays one card and his hand falls
  // from 10 to 9. A showing with 8 can come only from the clearing, and the one before it must be
  // the 9.
  ASSERT_NE(ende, o.anzeigen.end());
  const std::vector<KARTE> neun = *(ende - 1);
  ASSERT_EQ(neun.size(), 9u);
  // n has no sign, so the loop must end at 0 by the break; another --n would wrap to a huge
  // number. Each showing equals the first n of the nine cards, so they go from the end.
  for (std::size_t n = 8;; --n, ++ende) {
    ASSERT_NE(ende, o.anzeigen.end());
    EXPECT_EQ(*ende, std::vector<KARTE>(neun.begin(), neun.begin() + static_cast<long>(n)));
    if (n == 0) break;
  }
  EXPECT_EQ(o.gespielt.size(), 3u);
  EXPECT_EQ(o.pass_fehler, 0);
}

}  // namespace
