// The play aids on the headless seam: the last trick with the drawing steps
// it names, what it waits for and what it puts back (also on abort), and the
// card suggestion with the ratings it writes under the hand while on-line
// learning is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "flow/compi_player.h"
#include "flow/einfacher_player.h"
#include "flow/human_player.h"
#include "flow/logik_ausspielen.h"
#include "flow/maus.h"
#include "flow/oberflaeche.h"
#include "flow/spielhilfen.h"
#include "flow/spielmodus.h"
#include "flow/welotisch.h"
#include "logic/ausspielen.h"
#include "ovalis/alert.h"
#include "ovalis/assertion.h"
#include "ovalis/zufall.h"
#include "tools/welo-sim/play.h"

namespace {

short Still(short, const char*, short vorgabe) { return vorgabe; }

// Records the steps the aids draw, in order, as short texts.
class SCHRITTE : public OBERFLAECHE_HEADLESS {
 public:
  void Clsmitte() override { s.push_back("Clsmitte"); }
  void Kommentar(const char* text, int zentriert, POSITION sprecher) override {
    // The two digits after the text are the centring flag and the speaker's seat, written without
    // a gap: "10" is centred, spoken by seat 0.
    s.push_back(std::string("Kommentar ") + text + " " + std::to_string(zentriert) + std::to_string(sprecher));
    OBERFLAECHE_HEADLESS::Kommentar(text, zentriert, sprecher);
  }
  void Kommentend() override { s.push_back("Kommentend"); }
  short Tonausgabe(const char* name, int, short platz) override {
    s.push_back(std::string("Ton ") + name + " " + std::to_string(platz));
    return 1;
  }
  // The headless Mausmenu's own waits of 0 ms are not the aid's.
  int Event_Timer(short ms) override {
    if (ms != 0) s.push_back("Warten " + std::to_string(ms));
    // The call goes on to the base class because Abbruch_Nach_Wartezeiten and Wartezeiten, which
    // the abort test relies on, belong to it.
    return OBERFLAECHE_HEADLESS::Event_Timer(ms);
  }
  void Update(int beginnen) override { s.push_back(beginnen ? "(" : ")"); }
  void Graph_Leeren(short x, short y, short b, short h) override {
    s.push_back("Leeren " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(b) + "," +
                std::to_string(h));
  }
  void Graph_Stapelpaint(const STAPEL* stapel, int punkte, int schnitt, SPIELART::TRUMPF) override {
    // The trick count is read at the moment of drawing, so a hidden trick shows up as one less.
    s.push_back("Stapel " + std::to_string(punkte) + std::to_string(schnitt) + " " + std::to_string(stapel->Stiche()));
  }
  void Draw_LStichUndButton() override {
    s.push_back("LStich " + std::to_string(LetzterStich[0]) + "," + std::to_string(LetzterStich[1]) + "," +
                std::to_string(LetzterStich[2]));
  }
  void Graph_Clsmitte() override { s.push_back("Graph_Clsmitte"); }
  void Graph_Play_Karte(POSITION p, KARTE k) override { s.push_back("Karte " + std::to_string(p) + " " + std::to_string(k)); }
  void Graph_Clscenterbutton() override { s.push_back("Centerbutton"); }
  void Hndl_Button_Return(short x, short y, const char* text) override {
    s.push_back("Return " + std::to_string(x) + "," + std::to_string(y) + text);
  }
  int Hndl_Button(short x, short y, const char* text) override {
    s.push_back("Button " + std::to_string(x) + "," + std::to_string(y) + text);
    // An entry's value does not matter: each one uses up one press and answers 0. Once the list is
    // empty a press counts as completed.
    return knopf_antworten.empty() ? 1 : (knopf_antworten.erase(knopf_antworten.begin()), 0);
  }

  std::vector<std::string> s;
  std::vector<int> knopf_antworten;  // each entry: one press that is not completed
};

class Spielhilfen : public ::testing::Test {
 protected:
  // The playing data are loaded once for the whole suite, hence the static flag that SetUp checks.
  static void SetUpTestSuite() {
    std::string fehler;
    geladen = Play_Daten_Laden(WELO_DATEN, "Standard", &fehler);
  }
  void SetUp() override {
    ASSERT_TRUE(geladen);
    Alertbox_Hook_Setzen(Still);
    Oberflaeche_Setzen(&o);
    // Mode, learning switch, mouse request and last trick are globals that outlive a test, so they
    // are reset before each one.
    Spielmodus() = SPIELMODUS();
    Spielmodus().Initialise();
    Random_Seed(5);
    Assertion_Zuruecksetzen();
    Tabell_Train = 0;
    Maus = MAUS();
    for (KARTE& k : LetzterStich) k = KARTENOBJEKT::Keine_Karte;
    WELOTISCH::Set_Player_Fabrik([](WELOTISCH::PLAYERNUMBER n) -> std::unique_ptr<PLAYER> {
      if (n == WELOTISCH::Mensch) return std::make_unique<HUMAN_PLAYER>();
      return std::make_unique<COMPI_PLAYER>();
    });
    WELOTISCH::Reset_Single();
    tisch = WELOTISCH::Get_Single();
    Geben();
  }
  void TearDown() override {
    Tabell_Train = 0;
    Maus = MAUS();
    // The table goes first, while the interface is still set. The fixture owns o, so the global
    // pointer to it has to be cleared before the fixture dies.
    WELOTISCH::Reset_Single();
    WELOTISCH::Set_Player_Fabrik(nullptr);
    Oberflaeche_Setzen(nullptr);
    Alertbox_Hook_Setzen(nullptr);
  }

  void Geben() {
    tisch->Change_Ablaufstatus(Spielbeginn);
    tisch->Change_Ablaufstatus(Bereit);
    SPIELKARTEN* karten = tisch->Do_Spielkarten();
    karten->Mischen();
    for (int s = 0; s < 10; ++s) karten->Karte_geben();
    karten->Welo_geben();
    tisch->Change_Ablaufstatus(Reizphase);
  }
  // Skips the real bidding: a becomes declarer at 18 with a hand game in t. It starts from the
  // Reizphase that Geben leaves, and Legen can follow.
  void Ansagen(POSITION a, SPIELART::TRUMPF t) {
    tisch->Ablauf_gereizt(a, 18);
    tisch->Ablauf_Handspiel();
    tisch->Ablauf_Gewaehlt(t, SPIELART::Hand, SPIELART::Einfach);
    tisch->Ablauf_Erster_Stich();
  }
  // Lays the first legal card of the seat whose turn it is. The card is turned into its hand
  // position because Karte_Ausspielen takes that. After three calls the caller closes the trick
  // with Ablauf_Stich.
  KARTE Legen() {
    tisch->Ablauf_Karte();
    const POSITION d = tisch->Dran();
    const KARTE k = Legale_Karten(d).Get(1);
    tisch->Do_Spielkarten()->Karte_Ausspielen(d, tisch->Ausspieler(), tisch->Spielkarten()->Bei_Spieler(d)->Pos(k));
    return k;
  }
  // Plays whole tricks until party q has just taken one, then one more card.
  void Bis_Stich_Von(PARTEI q, int hoechstens = 10) {
    // Ends on a finished trick with no card on the table. If q takes none within hoechstens tricks
    // it returns all the same, so a test can check the pile afterwards.
    for (int s = 0; s < hoechstens; ++s) {
      for (int i = 0; i < 3; ++i) Legen();
      tisch->Ablauf_Stich();
      const STAPEL* stapel = tisch->Spielkarten()->Der_Stapel();
      if (stapel->Stich(stapel->Stiche()) == q) break;
    }
  }
  // Puts a pending card request into the global Maus and hands back a copy, with which a test can
  // tell whether the aid restored it.
  MAUS Kartenanfrage() {
    Maus = MAUS();
    Maus.Modus = static_cast<short>(Maus_Karte_Waehlen | Maus_Stapel_Zeigt_Stich);
    Maus.Rahmen_X = 4, Maus.Rahmen_Y = 136, Maus.Rahmen_B = 100, Maus.Rahmen_H = 64;
    Maus.Maus_Position = Vorhand;
    return Maus;
  }
  // Returns the recorded steps from the first one equal to erster onwards. The result is empty if
  // that step never came, which shows the abort test that no update began.
  std::vector<std::string> Ab(const std::string& erster) const {
    std::vector<std::string> rest;
    bool an = false;
    for (const std::string& t : o.s) {
      an = an || t == erster;
      if (an) rest.push_back(t);
    }
    return rest;
  }

  static bool geladen;
  SCHRITTE o;
  WELOTISCH* tisch = nullptr;
};
bool Spielhilfen::geladen = false;

// --- the last trick ---------------------------------------------------------------------------

TEST_F(Spielhilfen, WithoutATrickOnThePilesNothingIsShown) {
  Ansagen(Vorhand, SPIELART::Grand);
  const MAUS vorher = Kartenanfrage();
  Letzter_Stich();
  EXPECT_TRUE(o.s.empty());
  EXPECT_EQ(Maus.Modus, vorher.Modus);
  EXPECT_EQ(o.Maus_Anfragen, 0);
}

TEST_F(Spielhilfen, TheLastTrickIsShownAtItsSeatsUntilWeiterAndEverythingIsPutBack) {
  Ansagen(Vorhand, SPIELART::Grand);
  Bis_Stich_Von(Alleinspieler);
  const STAPEL* stapel = tisch->Spielkarten()->Der_Stapel();
  ASSERT_EQ(stapel->Stich(stapel->Stiche()), Alleinspieler);
  const short stiche = stapel->Stiche(), karten = stapel->Karten(Alleinspieler);
  KARTE erwartet[3];
  // Positions count from 1 and the newest trick lies on top: with 6 cards in the pile these are 4,
  // 5 and 6.
  for (short k = 0; k < 3; ++k) erwartet[k] = stapel->Get(Alleinspieler, static_cast<short>(karten - 2 + k));
  // One card of the next trick lies on the table, so the steps can show that it is drawn again
  // after the look back.
  const KARTE aktuell = Legen();
  const MAUS vorher = Kartenanfrage();
  MAUS waehrend;
  short stiche_waehrend = -1;
  // Runs while the aid waits, when its own mouse request and the shortened pile can be seen;
  // Fertig ends the wait.
  o.Maus_Antwort = [&](MAUS* r) {
    waehrend = *r;
    stiche_waehrend = stapel->Stiche();
    r->Taste = Taste_Return;
    r->Fertig = 1;
  };
  Letzter_Stich();
  for (short k = 0; k < 3; ++k) EXPECT_EQ(LetzterStich[k], erwartet[k]) << k;
  // The wait: the " Weiter " button's rectangle with Return or a click, the last trick on the table.
  EXPECT_EQ(waehrend.Modus, Maus_Letzter_Stich | Maus_Return_Klick | Maus_Rahmen);
  EXPECT_EQ(waehrend.Rahmen_X, 130);
  EXPECT_EQ(waehrend.Rahmen_Y, 124);
  EXPECT_EQ(waehrend.Rahmen_B, 52);
  EXPECT_EQ(waehrend.Rahmen_H, 10);
  EXPECT_EQ(stiche_waehrend, stiche - 1);
  // The interrupted request goes on; the piles are whole.
  EXPECT_EQ(Maus.Modus, vorher.Modus);
  EXPECT_EQ(Maus.Rahmen_B, vorher.Rahmen_B);
  EXPECT_EQ(stapel->Stiche(), stiche);
  EXPECT_EQ(stapel->Karten(Alleinspieler), karten);
  const std::string lstich = "LStich " + std::to_string(erwartet[0]) + "," + std::to_string(erwartet[1]) + "," +
                             std::to_string(erwartet[2]);
  // The cleared strip starts at 90 less the cards in the pile, counted with the trick still on it:
  // 6 cards give 84. The first Stapel step has one trick less, the last one the full count again.
  const std::vector<std::string> schritte = {
      "Clsmitte",
      "Kommentar Der letzte Stich: 10",
      "Ton LETSTICH.__0 1",
      "Warten 750",
      "Kommentend",
      "(",
      "Leeren 8," + std::to_string(90 - karten) + ",48,6",
      ")",
      "(",
      "Stapel 00 " + std::to_string(stiche - 1),
      lstich,
      ")",
      "Return 130,124 Weiter ",
      "(",
      "Graph_Clsmitte",
      "Karte " + std::to_string(tisch->Ausspieler()) + " " + std::to_string(aktuell),
      "Centerbutton",
      ")",
      "(",
      "Stapel 00 " + std::to_string(stiche),
      ")",
  };
  EXPECT_EQ(Ab("Clsmitte"), schritte);
}

TEST_F(Spielhilfen, AClickBesideWeiterWaitsAgainAndThePointsFollowTheFreeGameSetting) {
  Spielmodus().Set_Modus(SPIELMODUS::Modus_Frei);
  Spielmodus().Freies_Spiel()->Set_Punktekonten(1);
  Ansagen(Vorhand, SPIELART::Grand);
  Bis_Stich_Von(Alleinspieler);
  Kartenanfrage();
  long anfragen = 0;
  o.Maus_Antwort = [&](MAUS* r) {
    ++anfragen;
    r->Fertig = 1;
  };
  // One press that is not completed, so the aid has to ask a second time before it may go on.
  o.knopf_antworten = {0};
  Letzter_Stich();
  EXPECT_EQ(anfragen, 2);
  int knoepfe = 0;
  for (const std::string& t : o.s) knoepfe += t.rfind("Button 130,124", 0) == 0;
  EXPECT_EQ(knoepfe, 2);
  // The last step closes the update; the one before it is the pile, whose leading 1 is the points
  // flag set through Set_Punktekonten.
  EXPECT_EQ(o.s[o.s.size() - 2].substr(0, 9), "Stapel 10");
}

TEST_F(Spielhilfen, TheDefendersFirstTrickClearsTheWholeTopOfTheirPile) {
  Ansagen(Vorhand, SPIELART::Grand);
  // Stops at the defenders' first trick, when their pile holds exactly three cards. Should the
  // declarer take all ten, the test is skipped.
  for (int s = 0; s < 10; ++s) {
    for (int i = 0; i < 3; ++i) Legen();
    tisch->Ablauf_Stich();
    if (tisch->Spielkarten()->Der_Stapel()->Karten(Gegenspieler) == 3) break;
  }
  const STAPEL* stapel = tisch->Spielkarten()->Der_Stapel();
  if (stapel->Stich(stapel->Stiche()) != Gegenspieler) GTEST_SKIP() << "the defenders never took a first trick last";
  Kartenanfrage();
  Letzter_Stich();
  // The top edge is again 90 - 3 = 87, but the strip is 23 high instead of 6.
  EXPECT_NE(std::find(o.s.begin(), o.s.end(), "Leeren 264,87,48,23"), o.s.end());
}

TEST_F(Spielhilfen, AnAbortLeavesAtOnceWithThePilesWhole) {
  Ansagen(Vorhand, SPIELART::Grand);
  Bis_Stich_Von(Alleinspieler);
  const STAPEL* stapel = tisch->Spielkarten()->Der_Stapel();
  const short stiche = stapel->Stiche();
  // During the bubble's wait: nothing hidden, nothing drawn.
  Kartenanfrage();
  o.Abbruch_Nach_Wartezeiten = 0;
  Letzter_Stich();
  EXPECT_EQ(stapel->Stiche(), stiche);
  EXPECT_TRUE(Ab("(").empty());
  // While waiting for " Weiter ": the trick comes back onto its pile; the request is not put back.
  o.Set_Abbruch(0, Folge_Keine);
  o.s.clear();
  // The counter runs on from the first half, so the limit is relative to it: the bubble's wait
  // passes and the abort falls in the wait for the button.
  o.Abbruch_Nach_Wartezeiten = o.Wartezeiten + 1;
  Kartenanfrage();
  Letzter_Stich();
  EXPECT_EQ(o.Abbruch(), 1);
  EXPECT_EQ(stapel->Stiche(), stiche);
  EXPECT_FALSE(Ab("(").empty());
  EXPECT_EQ(Maus.Modus, 0);
  // The next game's piles know nothing of it.
  tisch->Do_Spielkarten()->Intern_Stapel()->Leer();
  EXPECT_EQ(tisch->Do_Spielkarten()->Intern_Stapel()->Hide_Three(Alleinspieler, 0), 0);
  EXPECT_EQ(stapel->Stiche(), 0);
}

// --- the card suggestion -------------------------------------------------------------------------

TEST_F(Spielhilfen, TheSuggestionIsTheLogicsCardAndDrawsNothingWithoutOnLineLearning) {
  Ansagen(Mittelhand, SPIELART::Kreuz);
  tisch->Ablauf_Karte();
  const POSITION dran = tisch->Dran();
  ASSERT_EQ(dran, Vorhand);
  // A list of its own, so this direct run does not write into the seat's list. Both runs use the
  // seat's Farbfrei_Info and have to pick the same card.
  ZUGWERTUNG eigene;
  const KARTE logik = Logik_Ausspielen(&eigene, tisch->Player(dran)->Farbfrei_Info(), 0);
  EXPECT_EQ(Vorschlagbutton(dran), logik);
  EXPECT_TRUE(tisch->Spielkarten()->Bei_Spieler(dran)->inBlatt(logik));
  EXPECT_EQ(o.Kartenwertungen, 0);
  // The seat's own list now holds the rating of every card it rated.
  const ZUGWERTUNG* zw = tisch->Player(dran)->Zugwertung_Info();
  ASSERT_NE(zw, nullptr);
  EXPECT_TRUE(zw->Contains(logik));
  EXPECT_EQ(zw->Wertung(logik), eigene.Wertung(logik));
}

TEST_F(Spielhilfen, WithOnLineLearningTheRatingsStandUnderTheHandAndTheBestAreMarked) {
  Ansagen(Mittelhand, SPIELART::Kreuz);
  tisch->Ablauf_Karte();
  const POSITION dran = tisch->Dran();
  Tabell_Train = 1;
  const KARTE vorschlag = Vorschlagbutton(dran);
  ASSERT_EQ(o.Kartenwertungen, 1);
  const KARTENWERTUNG& w = o.Letzte_Kartenwertung;
  const EINBLATT* hand = tisch->Spielkarten()->Bei_Spieler(dran);
  const ZUGWERTUNG* zw = tisch->Player(dran)->Zugwertung_Info();
  ASSERT_EQ(w.Karten, hand->Karten());
  int beste = 0;
  for (short i = 0; i < w.Karten; ++i) {
    const KARTE k = hand->Get(static_cast<short>(i + 1));
    char erwartet[8];
    // Ratings of up to two digits fill three places: 5 gives " 5f" as a filter rating and " +5"
    // otherwise, -12 gives "-12", and an unrated card gets blanks.
    if (!zw->Contains(k)) std::snprintf(erwartet, sizeof erwartet, "   ");
    else if (zw->has_Filter_Wertung(k)) std::snprintf(erwartet, sizeof erwartet, "%2df", zw->Wertung(k));
    else std::snprintf(erwartet, sizeof erwartet, "%+3d", zw->Wertung(k));
    EXPECT_STREQ(w.Text[i], erwartet) << i;
    // Ties count: each card rated like the suggestion is marked, so there can be more than one.
    EXPECT_EQ(w.Beste[i], zw->Contains(k) && zw->Wertung(k) == zw->Wertung(vorschlag)) << i;
    beste += w.Beste[i];
    if (k == vorschlag) {
      EXPECT_EQ(w.Beste[i], 1);
    }
  }
  EXPECT_GE(beste, 1);
}

}  // namespace
