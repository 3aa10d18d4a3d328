// The computer seat: bidding up to its limit, what it says, the declaration
// it announces, the matadors of its suggestion and a discard of a card held.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "flow/compi_player.h"
#include "flow/oberflaeche.h"
#include "flow/reizen.h"
#include "flow/welotisch.h"
#include "ovalis/assertion.h"
#include "ovalis/zufall.h"
#include "logic/blattwertung.h"
#include "tools/welo-sim/play.h"

namespace {

using K = KARTENOBJEKT;

// Writes the bidding limit straight into the seat's suggestion, so the bidding tests need neither
// cards nor a computed rating.
class MIT_LIMIT : public COMPI_PLAYER {
 public:
  void Limit(short l) { Vorschlag.Reizwert = l; }
};

class Compi : public ::testing::Test {
 protected:
  void SetUp() override {
    Oberflaeche_Setzen(&o);
    // The factory goes in before the reset, so that the table the tests then fetch is seated by
    // it. Sitz() casts without a check and depends on this.
    WELOTISCH::Set_Player_Fabrik(
        [](WELOTISCH::PLAYERNUMBER) -> std::unique_ptr<PLAYER> { return std::make_unique<MIT_LIMIT>(); });
    WELOTISCH::Reset_Single();
  }
  void TearDown() override {
    // The table with its seats goes first, then the factory, then the surface. The surface pointer
    // must be cleared because o dies with the fixture.
    WELOTISCH::Reset_Single();
    WELOTISCH::Set_Player_Fabrik(nullptr);
    Oberflaeche_Setzen(nullptr);
  }
  MIT_LIMIT* Sitz() { return static_cast<MIT_LIMIT*>(WELOTISCH::Get_Single()->Player(Vorhand)); }
  OBERFLAECHE_HEADLESS o;
};

// Bids only when the next value is within the limit, holds up to it, and so
// never ends above it, also for limits that are no bid value.
TEST_F(Compi, ReiztNieUeberSeinLimit) {
  for (short limit : {0, 17, 18, 19, 22, 23, 35, 59, 117, 121, 132, 144, 255}) {
    Sitz()->Limit(limit);
    // Index n stands for the value reached so far, 0 for no bid yet. The bound keeps n + 1 at
    // Reiw_Anzahl() - 2 or below, so the last entry of the table is not tried.
    for (short n = 0; n + 1 < Reiw_Anzahl() - 1; ++n) {
      Sitz()->Reizen(1, n);
      EXPECT_EQ(Sitz()->Gereizt(), Reiw(static_cast<short>(n + 1)) <= limit) << limit << " " << n;
      if (n == 0) continue;
      Sitz()->Reizen(0, n);
      EXPECT_EQ(Sitz()->Gereizt(), Reiw(n) <= limit) << limit << " " << n;
    }
  }
}

TEST_F(Compi, LimitAchtzehn) {
  Sitz()->Limit(18);
  struct FALL {
    int sagen;
    short n;
    int ja;
  } faelle[] = {{1, 0, 1}, {1, 1, 0}, {0, 1, 1}, {0, 2, 0}};
  // With limit 18 the seat names the first value (1, 0) but not the second (1, 1), and holds the
  // first (0, 1) but not the second (0, 2).
  for (const FALL& f : faelle) {
    Sitz()->Reizen(f.sagen, f.n);
    EXPECT_EQ(Sitz()->Gereizt(), f.ja) << f.sagen << " " << f.n;
    EXPECT_EQ(o.Letzter_Kommentar.empty(), false);
  }
}

TEST(Reizantwort, BlasenUndToeneGehoerenZusammen) {
  // blasen is the complete set of texts for its row: 22, 23 and 24 may be said as a word or a
  // number, 30 as a number, while holding and passing choose among three phrases each. Holding 18
  // and holding 20 differ in one phrase.
  struct FALL {
    int sagen, ja;
    short wert;
    std::set<std::string> blasen;
  } faelle[] = {
      {1, 1, 22, {" Zwo ", " 22 "}},
      {1, 1, 23, {" Drei ", " 23 "}},
      {1, 1, 24, {" Vier ", " 24 "}},
      {1, 1, 30, {" 30 "}},
      {0, 1, 18, {" Immer ", " Klar ", " Logo "}},
      {0, 1, 20, {"  Ja  ", " Klar ", " Logo "}},
      {0, 0, 20, {" Tsch@u@s ", "  Weg  ", " Passe "}},
  };
  const std::set<std::string> toene = {"Zwo.__1", "22.__1", "Drei.__1", "23.__1", "Vier.__1", "24.__1",
                                       "30.__1", "Immer.__1", "Klar.__1", "Logo.__1", "Ja.__1",
                                       "Tschuess.__1", "Weg.__1", "Passe.__1"};
  Random_Seed(3);
  for (const FALL& f : faelle) {
    std::set<std::string> gesehen;
    // Two hundred draws show each of at most three phrases with near certainty if they are drawn
    // about evenly; the seed above makes the sequence repeatable.
    for (int i = 0; i < 200; ++i) {
      REIZ_ANTWORT a = Reiz_Antwort(f.sagen, f.ja, f.wert);
      gesehen.insert(a.Blase);
      EXPECT_TRUE(toene.count(a.Ton)) << a.Ton;
    }
    EXPECT_EQ(gesehen, f.blasen) << f.wert;
  }
}

TEST(Ansage, TextDesErklaertenSpiels) {
  // A bar separates the parts of the text. An announced Schneider or Schwarz brings Hand with it,
  // and Grand_Ouvert is written as a grand with ouvert as its own part, whereas Null ouvert stays
  // in one part.
  struct FALL {
    SPIELART::TRUMPF t;
    SPIELART::SPIEL_TYP y;
    const char* text;
  } faelle[] = {
      {SPIELART::Kreuz, SPIELART::Normal, "Ich spiele|Kreuz "},
      {SPIELART::Null, SPIELART::Offen, "Ich spiele|Null ouvert"},
      {SPIELART::Herz, SPIELART::Hand, "Ich spiele|Herz Hand"},
      {SPIELART::Herz, SPIELART::Schneider_Angesagt, "Ich spiele|Herz Hand|Schneider ang"},
      {SPIELART::Pik, SPIELART::Schwarz_Angesagt, "Ich spiele|Pik Hand|Schwarz ang"},
      {SPIELART::Grand_Ouvert, SPIELART::Offen_Hand, "Ich spiele|Grand Hand|ouvert"},
  };
  for (const FALL& f : faelle) {
    char text[96];
    Ansage_Text(f.t, f.y, text, sizeof text);
    EXPECT_STREQ(text, f.text);
  }
}

TEST(Druecken, EineKarteOhneBlattWirdErsetzt) {
  EINBLATT hand;
  for (KARTE k : {K::Herz_Sieben, K::Pik_As, K::Karo_Zehn}) hand.Put(k);
  // The count is compared with its value before the calls because it is not reset here: a held
  // card leaves it unchanged, the two refused requests add one each and both yield the Herz 7.
  long vorher = Assertion_Anzahl();
  EXPECT_EQ(Druecken_Karte_Pruefen(&hand, K::Pik_As), K::Pik_As);
  EXPECT_EQ(Assertion_Anzahl(), vorher);
  EXPECT_EQ(Druecken_Karte_Pruefen(&hand, K::Keine_Karte), K::Herz_Sieben);
  EXPECT_EQ(Druecken_Karte_Pruefen(&hand, K::Kreuz_Bube), K::Herz_Sieben);
  EXPECT_EQ(Assertion_Anzahl(), vorher + 2);
}

// The suggestion counts the matadors over the seat's own ten cards: a Kreuz
// jack in the widow does not count.
TEST(Vorschlag, SpitzenNurUeberDieEigenenKarten) {
  std::string fehler;
  ASSERT_EQ(Play_Daten_Laden(WELO_DATEN, "Standard", &fehler), 1) << fehler;
  // Negative values count the missing top jacks. The first hand lacks the Kreuz jack but has the
  // Pik jack: -1. The second has Kreuz and Pik but not Herz: 2. The third has no jack: -4, and the
  // count stops there although the hand has no ace either.
  struct FALL {
    std::initializer_list<KARTE> hand;
    short spitzen;
  } faelle[] = {
      {{K::Pik_Bube, K::Herz_Bube, K::Karo_Bube, K::Herz_As, K::Herz_Zehn, K::Herz_Koenig, K::Herz_Neun,
        K::Pik_As, K::Pik_Zehn, K::Karo_As},
       -1},
      {{K::Kreuz_Bube, K::Pik_Bube, K::Herz_As, K::Herz_Zehn, K::Herz_Koenig, K::Herz_Neun, K::Pik_As,
        K::Pik_Zehn, K::Karo_As, K::Karo_Sieben},
       2},
      {{K::Kreuz_Sieben, K::Kreuz_Acht, K::Pik_Sieben, K::Pik_Acht, K::Herz_Sieben, K::Herz_Acht,
        K::Karo_Sieben, K::Karo_Acht, K::Karo_Neun, K::Pik_Neun},
       -4},
  };
  for (const FALL& f : faelle) {
    EINBLATT hand;
    for (KARTE k : f.hand) hand.Put(k);
    VORSCHLAGSTRUCT v;
    short wertungen[8] = {};
    Vorschlag_Berechnen(Vorhand, &hand, &v, wertungen);
    EXPECT_EQ(v.Spitzen, f.spitzen);
    EXPECT_GE(v.Reizwert, 0);
    EXPECT_LE(v.Reizwert, Reiw_Hoechster());
    if (v.Reizwert > 0) {
      EXPECT_NE(v.Trumpf, SPIELART::Kein_Trumpf);
    }
  }
}

}  // namespace

namespace {

TEST_F(Compi, DerWeloZaehltNichtZuDenSpitzenDesVorschlags) {
  std::string fehler;
  ASSERT_EQ(Play_Daten_Laden(WELO_DATEN, "Standard", &fehler), 1) << fehler;
  // Vorhand holds three jacks but not the Kreuz jack, which lies in the widow.
  EINBLATT haende[3];
  const KARTE karten[3][10] = {
      {K::Pik_Bube, K::Herz_Bube, K::Karo_Bube, K::Herz_As, K::Herz_Zehn, K::Herz_Koenig, K::Herz_Neun,
       K::Pik_As, K::Pik_Zehn, K::Karo_As},
      {K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Kreuz_Dame, K::Kreuz_Koenig, K::Kreuz_Zehn,
       K::Kreuz_As, K::Pik_Sieben, K::Pik_Acht, K::Pik_Neun},
      {K::Pik_Dame, K::Pik_Koenig, K::Herz_Sieben, K::Herz_Acht, K::Herz_Dame, K::Karo_Sieben,
       K::Karo_Acht, K::Karo_Neun, K::Karo_Dame, K::Karo_Koenig}};
  for (int p = 0; p < 3; ++p)
    for (KARTE k : karten[p]) haende[p].Put(k);
  WELO welo;
  welo.Karte[0] = K::Kreuz_Bube;
  welo.Karte[1] = K::Karo_Zehn;
  WELOTISCH* tisch = WELOTISCH::Get_Single();
  // The table is taken through its states in game order: the cards are put down in Bereit, the
  // suggestion is worked out in Reizphase.
  tisch->Change_Ablaufstatus(Spielbeginn);
  tisch->Change_Ablaufstatus(Bereit);
  ASSERT_EQ(tisch->Do_Spielkarten()->SPIELKARTEN_Aus_Verteilung(haende, &welo, Vorhand), 1);
  tisch->Change_Ablaufstatus(Reizphase);
  Sitz()->Reizwerte_Vorschlag_ermitteln();
  // One hand, two counts: alone it lacks the Kreuz jack (-1), together with the widow it has all
  // four jacks (4). The second line shows that the widow really would change the result.
  EXPECT_EQ(Sitz()->Vorschlag_Info()->Spitzen, -1);
  EXPECT_EQ(tisch->Spielkarten()->Bei_Spieler(Vorhand)->SpitzenMitWelo_Buben(&welo), 4);
}

}  // namespace

namespace {

// After the widow a strong null hand is declared null ouvert only while the
// bid allows it (46), not above.
TEST(Nachbewertung, NullOuvertNurBisZumReizwert46) {
  std::string fehler;
  ASSERT_EQ(Play_Daten_Laden(WELO_DATEN, "Standard", &fehler), 1) << fehler;
  EINBLATT hand;
  for (KARTE k : {K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Pik_Sieben, K::Pik_Acht, K::Pik_Neun,
                  K::Herz_Sieben, K::Herz_Acht, K::Herz_Neun, K::Karo_Sieben})
    hand.Put(k);
  struct FALL {
    short reizwert;
    bool null_ouvert;
  } faelle[] = {{23, true}, {46, true}, {48, false}, {60, false}};
  for (const FALL& f : faelle) {
    VORSCHLAGSTRUCT v;
    v.Trumpf = SPIELART::Kreuz;
    short wertungen[8] = {};
    Nachbewertung_Berechnen(Mittelhand, &hand, f.reizwert, &v, wertungen);
    // Guards the premise: without a strong null rating the rows that expect no null ouvert would
    // pass for the wrong reason.
    ASSERT_GE(wertungen[SPIELART::Null], 3);
    EXPECT_EQ(v.Trumpf == SPIELART::Null && v.Spieltyp == SPIELART::Offen, f.null_ouvert) << f.reizwert;
    if (!f.null_ouvert) {
      EXPECT_NE(v.Wertung, 30) << f.reizwert;
    }
  }
}

}  // namespace

namespace {

// The suggestion with a hand-rating table of our own: every cell 0 but the
// ones named.
class EIGENE_BEWERTUNG : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string fehler;
    ASSERT_EQ(Play_Daten_Laden(WELO_DATEN, "Standard", &fehler), 1) << fehler;
    for (short r = 0; r < 20; ++r)
      for (short c = 0; c < 64; ++c) Set_Logitab(r, c, 0);
  }
  void TearDown() override {
    std::string fehler;
    // The table is shared by the tests of this program, so the standard data is loaded again;
    // otherwise later tests would rate with zeros.
    Play_Daten_Laden(WELO_DATEN, "Standard", &fehler);
  }
  static VORSCHLAGSTRUCT Vorschlag(std::initializer_list<KARTE> karten) {
    EINBLATT hand;
    for (KARTE k : karten) hand.Put(k);
    VORSCHLAGSTRUCT v;
    short wertungen[8] = {};
    Vorschlag_Berechnen(Vorhand, &hand, &v, wertungen);
    return v;
  }
};

// Kreuz and Pik held alike (As, 10, Koenig): rated equal, a coin decides.
TEST_F(EIGENE_BEWERTUNG, GleichBewerteteFarbenEntscheidetDieMuenze) {
  // The cell counts once for each of the three cards held: 3 times 5 gives the 15 expected below,
  // for Kreuz and Pik alike.
  Set_Logitab(1, 56, 5);
  int kreuz = 0, pik = 0;
  for (std::uint32_t saat = 1; saat <= 200; ++saat) {
    Random_Seed(saat);
    VORSCHLAGSTRUCT v = Vorschlag({K::Kreuz_As, K::Kreuz_Zehn, K::Kreuz_Koenig, K::Pik_As, K::Pik_Zehn,
                                   K::Pik_Koenig, K::Herz_As, K::Herz_Sieben, K::Karo_As, K::Karo_Sieben});
    EXPECT_EQ(v.Wertung, 15);
    kreuz += v.Trumpf == SPIELART::Kreuz;
    pik += v.Trumpf == SPIELART::Pik;
  }
  // Each of the 200 seeds must end in Kreuz or Pik. A fair coin gives about 100 each with a spread
  // of about 7, so the bound of 70 leaves wide room and still catches a fixed preference.
  EXPECT_EQ(kreuz + pik, 200);
  EXPECT_GT(kreuz, 70);
  EXPECT_GT(pik, 70);
}

// A grand rated 26 replaces a suit game rated 40.
TEST_F(EIGENE_BEWERTUNG, GrandUeber25SchlaegtJedesFarbspiel) {
  Set_Logitab(1, 56, 13);  // Kreuz As, 10, Koenig as trumps: 39
  Set_Logitab(2, 3, 1);    // the three small Pik beside them: 40
  Set_Logitab(4, 56, 26);  // the same Kreuz in a grand from Vorhand
  Random_Seed(1);
  VORSCHLAGSTRUCT v = Vorschlag({K::Kreuz_As, K::Kreuz_Zehn, K::Kreuz_Koenig, K::Pik_Sieben, K::Pik_Acht,
                                 K::Pik_Neun, K::Herz_As, K::Herz_Sieben, K::Karo_As, K::Karo_Sieben});
  // 26 is less than the 40 of the suit game, yet above 25, so the grand wins by rule and not by
  // comparison.
  EXPECT_EQ(v.Wertung, 26);
  EXPECT_EQ(v.Trumpf, SPIELART::Grand);
  Set_Logitab(4, 56, 25);  // not above 25: the suit game stays
  v = Vorschlag({K::Kreuz_As, K::Kreuz_Zehn, K::Kreuz_Koenig, K::Pik_Sieben, K::Pik_Acht, K::Pik_Neun,
                 K::Herz_As, K::Herz_Sieben, K::Karo_As, K::Karo_Sieben});
  EXPECT_EQ(v.Wertung, 40);
  EXPECT_EQ(v.Trumpf, SPIELART::Kreuz);
}

}  // namespace
