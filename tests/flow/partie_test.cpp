// Whole games through the table with three plain seats, the way the game
// loop runs them: shuffle, cut, deal in packets, bid, take up or hand,
// declare, ten tricks (or an early end) and the settlement.
#include <algorithm>

#include "flow/reizen.h"
#include "ovalis/zufall.h"
#include "tests/flow/tisch_fixture.h"

namespace {

class Partie : public TischTest {
 protected:
  void Geben() {
    tisch->Change_Ablaufstatus(Spielbeginn);
    tisch->Change_Ablaufstatus(Bereit);
    SPIELKARTEN* karten = tisch->Do_Spielkarten();
    karten->Mischen();
    tisch->Change_Ablaufstatus(Gemischt);
    // Subtracting from 29 turns a draw of 0 into a cut at 28 and a draw of 23 into one at 5.
    karten->Abheben(static_cast<short>(29 - (Random_Get(24) + 1)));
    tisch->Change_Ablaufstatus(Gegeben);
    for (int schritt = 1; schritt <= 10; ++schritt) {
      karten->Karte_geben();
      if (schritt == 3) karten->Welo_geben();
    }
  }
  // 32 distinct cards in the hands and the widow.
  bool Verteilung_Vollstaendig() const {
    // Indexed by card number, so 49 entries reach card 48. A card met twice is counted once, which
    // leaves a deal of 32 at 31 or less.
    bool gesehen[49] = {};
    int anzahl = 0;
    const SPIELKARTEN* karten = tisch->Spielkarten();
    auto merken = [&](KARTE k) {
      if (Ist_Karte(k) && !gesehen[k]) ++anzahl;
      if (Ist_Karte(k)) gesehen[k] = true;
    };
    for (int s = 0; s < 3; ++s)
      for (short i = 1; i <= karten->Bei_Spieler(static_cast<POSITION>(s))->Karten(); ++i)
        merken(karten->Bei_Spieler(static_cast<POSITION>(s))->Get(i));
    merken(karten->Der_Welo()->Karte[0]);
    merken(karten->Der_Welo()->Karte[1]);
    return anzahl == 32;
  }
  // Null is tested first, since there a trick for the declarer decides the game, while an open
  // hand game is decided by a trick for the defenders. Two cards outside the tricks count in the
  // declarer's pile, so his first trick makes 5 and passes the limit of 2.
  bool Frueh_Entschieden() const {
    const SPIELSTRUCT* s = tisch->Spielstruct();
    const STAPEL* stapel = tisch->Spielkarten()->Der_Stapel();
    if (s->Trumpf == SPIELART::Null) return stapel->Karten(Alleinspieler) > 2;
    return s->Spieltyp == SPIELART::Offen_Hand && stapel->Karten(Gegenspieler) > 0;
  }
  bool Haende_Leer() const {
    for (int s = 0; s < 3; ++s)
      if (tisch->Spielkarten()->Bei_Spieler(static_cast<POSITION>(s))->Karten()) return false;
    return true;
  }
};

TEST_F(Partie, GamesOfThreePlainSeatsRunThroughTheTable) {
  int eingepasst = 0, gespielt = 0;
  for (int seed = 1; seed <= 120; ++seed) {
    // Seeding anew for each game makes its draws independent of the games before, so the seed
    // printed on failure identifies them.
    Random_Seed(static_cast<std::uint32_t>(seed));
    for (auto* s : spieler) {
      // Draws 0 to 5 all end at index 0 and 13 ends at 8, so the lowest limit is frequent and some
      // games get passed in, as the counts at the end demand.
      s->Limit = Reiw(static_cast<short>(std::max(0, Random_Get(14) - 5)));
      s->Zufaellig = 1;
      s->Ansage = static_cast<SPIELART::TRUMPF>(1 + Random_Get(7));
      s->Aus_Der_Hand = Random_Get(2);
    }
    Geben();
    ASSERT_TRUE(Verteilung_Vollstaendig()) << seed;
    tisch->Change_Ablaufstatus(Reizphase);
    for (int s = 0; s < 3; ++s) tisch->Player(static_cast<POSITION>(s))->Reizwerte_Vorschlag_ermitteln();
    short wert = 0;
    const POSITION allein = Reizen(Vorhand, &wert);
    tisch->Ablauf_gereizt(allein, wert);
    ASSERT_LE(wert, Sitz(allein)->Limit) << seed;
    if (wert == 0) {
      ++eingepasst;
      continue;
    }
    ++gespielt;
    tisch->Player(allein)->Spiel_Aufnehmen();
    ASSERT_EQ(tisch->Ablaufstatus(), Stichphase) << seed;
    tisch->Ablauf_Erster_Stich();
    // The trump is known only once the declarer has taken up the game, so Spielstart has to wait
    // until here.
    for (int s = 0; s < 3; ++s)
      tisch->Player(static_cast<POSITION>(s))->Farbfrei_Info()->Spielstart(tisch->Spielstruct()->Trumpf);
    bool frueh = false;
    while (!Haende_Leer()) {
      tisch->Ablauf_Karte();
      const POSITION d = tisch->Dran();
      const short i = tisch->Player(d)->Karte_Auswaehlen();
      ASSERT_TRUE(Legale_Karten(d).Contains(tisch->Spielkarten()->Bei_Spieler(d)->Get(i))) << seed;
      tisch->Do_Spielkarten()->Karte_Ausspielen(d, tisch->Ausspieler(), i);
      if (tisch->Spielkarten()->Der_Stich()->KartenImStich() < 3) continue;
      // The seats evaluate the full trick before Ablauf_Stich; the early end is tested after it,
      // since that test reads the piles.
      for (int s = 0; s < 3; ++s) tisch->Player(static_cast<POSITION>(s))->Farbfrei_Stich_Auswerten();
      tisch->Ablauf_Stich();
      if (Frueh_Entschieden()) {
        frueh = true;
        // Emptying the hands ends the loop through Haende_Leer. The piles may then be short of
        // cards, so the totals of 10 tricks, 120 points and 32 cards are checked only for games
        // played out.
        for (int s = 0; s < 3; ++s) tisch->Do_Spielkarten()->Intern_Spieler(static_cast<POSITION>(s))->Leer();
      }
    }
    tisch->Change_Ablaufstatus(Spiel_Beendet);
    const STAPEL* stapel = tisch->Spielkarten()->Der_Stapel();
    const SPIELSTRUCT* s = tisch->Spielstruct();
    if (!frueh) {
      EXPECT_EQ(stapel->Stiche(), 10) << seed;
      EXPECT_EQ(stapel->Punkte(Alleinspieler) + stapel->Punkte(Gegenspieler), 120) << seed;
      EXPECT_EQ(stapel->Karten(Alleinspieler) + stapel->Karten(Gegenspieler), 32) << seed;
    }
    // A loss and a negative value must go together, and an overbid game may not end with a
    // positive one.
    EXPECT_EQ(s->Verloren != 0, s->Spielwert < 0) << seed;
    EXPECT_NE(s->Spielwert, 0) << seed;
    if (s->Ueberreizt && s->Spielwert > 0) ADD_FAILURE() << seed;
  }
  EXPECT_GT(eingepasst, 0);
  EXPECT_GT(gespielt, 60);
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

}  // namespace
