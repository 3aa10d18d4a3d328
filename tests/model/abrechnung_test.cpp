/*
 * Checks Spiel_Abrechnen, which settles a finished game from its record and the two card piles and
 * writes value, level, loss, overbid and factor back into the record. Piles are built as lists of
 * card numbers, so the same cards can be laid into a STAPEL for the settlement and summed up for
 * an independent reference calculation. Fixed cases pin down the rules with known results, and a
 * sweep over a wide grid of games then compares the settlement with the reference. The rule set is
 * a shared setting rather than an argument, so it has to be chosen before each settlement.
 */
#include <algorithm>
#include <array>
#include <random>
#include <set>

#include "model/spielstruct.h"
#include "tests/model/modell_test.h"
#include "tests/model/spielwert_referenz.h"

namespace {

using T = SPIELART;

class Abrechnung : public ModellTest {};

// Card points by the last digit of the card number: 17 counts 10 and 14 counts 2. A suit adds up
// to 30, the deck to 120.
constexpr int Augen_Tafel[9] = {0, 0, 0, 0, 2, 3, 4, 10, 11};

// The won cards of one game: the declarer's pile starts with the widow.
struct VERTEILTE_STAPEL {
  std::vector<int> allein, gegner;

  // Totals in the form the reference takes, worked out without the STAPEL, so that a mistake in
  // the piles cannot hide on both sides.
  referenz::PILES Zahlen() const {
    referenz::PILES p{0, static_cast<int>(allein.size()), 0, static_cast<int>(gegner.size())};
    for (int k : allein) p.augen_allein += Augen_Tafel[k % 10];
    for (int k : gegner) p.augen_gegner += Augen_Tafel[k % 10];
    return p;
  }
  // Empties the piles first, so cards from earlier use cannot count.
  void Legen(STAPEL& stapel) const {
    stapel.Leer();
    for (int k : allein) stapel.Put(Alleinspieler, K(k));
    for (int k : gegner) stapel.Put(Gegenspieler, K(k));
  }
};

// Tens digit for the suit, units digit for the rank: index 0 gives 11, index 8 gives 21 and index
// 31 gives 48.
std::array<int, 32> Deck() {
  std::array<int, 32> deck{};
  for (int i = 0; i < 32; ++i) deck[i] = 10 * (i / 8 + 1) + i % 8 + 1;
  return deck;
}

// The declarer gets the two widow cards plus three per trick. The tricks of both sides may add up
// to 10 at most, since 2 + 3 * 10 uses all 32 cards; with fewer, the rest lies in neither pile, as
// in a game broken off early.
VERTEILTE_STAPEL Zufaellig(std::mt19937& zufall, int stiche_allein, int stiche_gegner) {
  std::array<int, 32> deck = Deck();
  std::shuffle(deck.begin(), deck.end(), zufall);
  VERTEILTE_STAPEL v;
  const int n_allein = 2 + 3 * stiche_allein;
  v.allein.assign(deck.begin(), deck.begin() + n_allein);
  v.gegner.assign(deck.begin() + n_allein, deck.begin() + n_allein + 3 * stiche_gegner);
  return v;
}

// A full game in which the declarer has exactly the given card points.
VERTEILTE_STAPEL Mit_Augen(int augen_allein, int stiche_allein) {
  // The seed comes from the arguments, 7506 for 75 points in 6 tricks, so a case repeats from run
  // to run. Shuffling goes on until the points fit, so they must be reachable with that number of
  // tricks: two widow cards alone can never bring more than 22.
  std::mt19937 zufall(static_cast<unsigned>(augen_allein * 100 + stiche_allein));
  for (;;) {
    VERTEILTE_STAPEL v = Zufaellig(zufall, stiche_allein, 10 - stiche_allein);
    if (v.Zahlen().augen_allein == augen_allein) return v;
  }
}

SPIELSTRUCT Abgerechnet(T::TRUMPF trumpf, T::SPIEL_TYP typ, short spitzen, short reizwert,
                        const VERTEILTE_STAPEL& verteilt) {
  STAPEL stapel;
  verteilt.Legen(stapel);
  SPIELSTRUCT spiel;
  spiel.Reizwert = reizwert;
  spiel.Trumpf = trumpf;
  spiel.Spieltyp = typ;
  spiel.Spitzen = spitzen;
  // Games that are not overbid expect a factor of 0, so a settlement that left the field alone
  // would show up as 99.
  spiel.Faktor = 99;  // left from an earlier game
  Spiel_Abrechnen(&spiel, &stapel);
  return spiel;
}

struct FALL {
  const char* name;
  T::TRUMPF trumpf;
  T::SPIEL_TYP typ;
  short spitzen, reizwert;
  VERTEILTE_STAPEL stapel;
  int neue_regeln;
  short spielwert;
  T::GEWINN_STUFE stufe;
  int verloren, ueberreizt;
  short faktor;
};

TEST_F(Abrechnung, CasesOfTheRulebook) {
  const std::array<int, 32> deck = Deck();
  const VERTEILTE_STAPEL schwarz_gewonnen{std::vector<int>(deck.begin(), deck.end()), {}};
  // Ten points in the widow but no trick: null is lost by taking a trick, not by having points.
  const VERTEILTE_STAPEL null_gewonnen = Mit_Augen(10, 0);
  const VERTEILTE_STAPEL null_verloren = Mit_Augen(13, 1);
  // Values are factor times base value, and a loss counts double and negative. Kreuz with 2 gives
  // 3 * 12 = 36. Karo with 1 is worth only 2 * 9 = 18 against a bid of 30, so the factor rises to
  // 4, as 27 is too little and 36 is enough, and the loss is -72. Null for 24 needs 2 * 23 = 46
  // and costs 92. Under the old rules a lost hand game counts only once, as with -35 instead of
  // -70, and the open grand is 8 * 36 = 288 instead of 9 * 24 = 216.
  const FALL faelle[] = {
      {"Kreuz with 2, simple", T::Kreuz, T::Normal, 2, 18, Mit_Augen(75, 6), 1, 36, T::Einfach, 0, 0, 0},
      {"grand without 4, hand, schneider", T::Grand, T::Hand, -4, 18, Mit_Augen(95, 8), 1, 168, T::Schneider, 0, 0,
       0},
      {"60 loses", T::Pik, T::Normal, 1, 18, Mit_Augen(60, 5), 1, -44, T::Einfach, 1, 0, 0},
      {"61 wins", T::Pik, T::Normal, 1, 18, Mit_Augen(61, 5), 1, 22, T::Einfach, 0, 0, 0},
      {"89 is no schneider", T::Pik, T::Normal, 1, 18, Mit_Augen(89, 7), 1, 22, T::Einfach, 0, 0, 0},
      {"90 wins schneider", T::Pik, T::Normal, 1, 18, Mit_Augen(90, 7), 1, 33, T::Schneider, 0, 0, 0},
      {"defenders' 90: lost schneider", T::Pik, T::Normal, 1, 18, Mit_Augen(30, 2), 1, -66, T::Schneider, 1, 0, 0},
      {"all tricks: schwarz", T::Herz, T::Normal, -2, 18, schwarz_gewonnen, 1, 50, T::Schwarz, 0, 0, 0},
      {"Karo with 1 for 30: raised", T::Karo, T::Normal, 1, 30, Mit_Augen(70, 6), 1, -72, T::Einfach, 1, 1, 4},
      {"null for 24: raised", T::Null, T::Normal, 1, 24, null_gewonnen, 1, -92, T::Einfach, 1, 1, 2},
      {"null won", T::Null, T::Normal, 4, 23, null_gewonnen, 1, 23, T::Einfach, 0, 0, 0},
      {"null hand lost on a trick", T::Null, T::Hand, 0, 18, null_verloren, 1, -70, T::Einfach, 1, 0, 0},
      {"null hand lost, old rules", T::Null, T::Hand, 0, 18, null_verloren, 0, -35, T::Einfach, 1, 0, 0},
      {"null ouvert hand", T::Null, T::Offen_Hand, 0, 59, null_gewonnen, 1, 59, T::Einfach, 0, 0, 0},
      {"schneider announced, 85 points", T::Herz, T::Schneider_Angesagt, 1, 18, Mit_Augen(85, 7), 1, -100,
       T::Einfach, 1, 1, 5},
      {"Herz hand with 1 lost", T::Herz, T::Hand, 1, 18, Mit_Augen(50, 4), 1, -60, T::Einfach, 1, 0, 0},
      {"Herz hand with 1 lost, old rules", T::Herz, T::Hand, 1, 18, Mit_Augen(50, 4), 0, -30, T::Einfach, 1, 0, 0},
      {"grand ouvert", T::Grand_Ouvert, T::Offen_Hand, 2, 18, schwarz_gewonnen, 1, 216, T::Schwarz, 0, 0, 0},
      {"grand ouvert, old rules", T::Grand_Ouvert, T::Offen_Hand, 2, 18, schwarz_gewonnen, 0, 288, T::Schwarz, 0, 0,
       0},
      {"open hand loses with the first defenders' trick", T::Kreuz, T::Offen_Hand, 1, 18,
       VERTEILTE_STAPEL{{13, 16}, {18, 17, 11}}, 1, -192, T::Schwarz, 1, 1, 8},
  };
  for (const FALL& fall : faelle) {
    // Set for each case, as the setting would otherwise carry over from the previous one.
    Modell_Einstellungen().Neue_Spielregeln = fall.neue_regeln;
    const SPIELSTRUCT spiel = Abgerechnet(fall.trumpf, fall.typ, fall.spitzen, fall.reizwert, fall.stapel);
    EXPECT_EQ(spiel.Spielwert, fall.spielwert) << fall.name;
    EXPECT_EQ(spiel.Gewinnstufe, fall.stufe) << fall.name;
    EXPECT_EQ(spiel.Verloren, fall.verloren) << fall.name;
    EXPECT_EQ(spiel.Ueberreizt, fall.ueberreizt) << fall.name;
    EXPECT_EQ(spiel.Faktor, fall.faktor) << fall.name;
  }
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

// Every game kind, type, level and matador count under both rule sets,
// over piles of full and of broken-off games.
TEST_F(Abrechnung, AgreesWithTheReferenceEverywhere) {
  // A fixed seed keeps the random piles the same on every run, so a reported combination can be
  // found again.
  std::mt19937 zufall(20261218);
  std::vector<VERTEILTE_STAPEL> stapel;
  // Three random piles for each split of the ten tricks, 33 in all; the two lists below add six
  // each, for 45.
  for (int t = 0; t <= 10; ++t)
    for (int n = 0; n < 3; ++n) stapel.push_back(Zufaellig(zufall, t, 10 - t));
  // Points on both sides of the limits for winning and for schneider, which random piles could
  // miss.
  for (auto [augen, stiche] : {std::pair{60, 5}, {61, 5}, {89, 7}, {90, 7}, {30, 2}, {31, 2}})
    stapel.push_back(Mit_Augen(augen, stiche));
  // Games broken off early; 2 and 1 tricks give piles of 8 and 3 cards and leave 21 cards out.
  for (auto [allein, gegner] : {std::pair{0, 0}, {0, 1}, {1, 0}, {2, 1}, {4, 0}, {3, 3}})
    stapel.push_back(Zufaellig(zufall, allein, gegner));

  const short reizwerte[] = {0, 18, 23, 46, 59, 100, 168, 264, 500};
  std::set<int> stufen_gesehen;
  int fehler = 0;
  for (int neu = 0; neu <= 1; ++neu) {
    Modell_Einstellungen().Neue_Spielregeln = neu;
    for (const VERTEILTE_STAPEL& verteilt : stapel) {
      // Laid once and used for every combination below, so the settlement must leave the piles
      // unchanged or later results would no longer match the totals.
      STAPEL gelegt;
      verteilt.Legen(gelegt);
      const referenz::PILES zahlen = verteilt.Zahlen();
      for (int trumpf = 1; trumpf <= 7; ++trumpf)
        for (int typ = 0; typ <= 5; ++typ) {
          // With these two pairs left out, 40 of the 42 pairs of kind and type remain. Times 2
          // rule sets, 45 piles, 23 matador counts and 9 bids, that makes 745200 settlements.
          if (trumpf == 7 && (typ == 3 || typ == 4)) continue;
          for (short spitzen = -11; spitzen <= 11; ++spitzen)
            for (short reizwert : reizwerte) {
              SPIELSTRUCT spiel;
              spiel.Reizwert = reizwert;
              spiel.Trumpf = static_cast<T::TRUMPF>(trumpf);
              spiel.Spieltyp = static_cast<T::SPIEL_TYP>(typ);
              spiel.Spitzen = spitzen;
              Spiel_Abrechnen(&spiel, &gelegt);
              const referenz::ERGEBNIS e = referenz::Abrechnung(trumpf, typ, spitzen, reizwert, zahlen, neu);
              if (trumpf != 7) stufen_gesehen.insert(e.stufe);
              const bool gleich = spiel.Spielwert == e.spielwert && spiel.Gewinnstufe == e.stufe &&
                                  spiel.Verloren == e.verloren && spiel.Ueberreizt == e.ueberreizt &&
                                  spiel.Faktor == e.faktor;
              // Every mismatch is counted, but only the first ten are printed, which keeps the
              // output readable if a rule is broken throughout.
              if (!gleich && ++fehler <= 10)
                ADD_FAILURE() << "trumpf " << trumpf << " typ " << typ << " spitzen " << spitzen << " reiz "
                              << reizwert << " neu " << neu << " augen " << zahlen.augen_allein << "/"
                              << zahlen.augen_gegner << " karten " << zahlen.karten_allein << "/"
                              << zahlen.karten_gegner << ": wert " << spiel.Spielwert << " statt " << e.spielwert
                              << ", stufe " << spiel.Gewinnstufe << " statt " << e.stufe << ", faktor "
                              << spiel.Faktor << " statt " << e.faktor;
            }
        }
    }
  }
  EXPECT_EQ(fehler, 0);
  // Proves that the sweep reached all three levels, so the agreement does not rest on simple games
  // alone.
  EXPECT_EQ(stufen_gesehen, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

// With a base value of 0 no factor ever reaches the bid, so raising has to stop by itself: the
// value stays 0, the game counts as overbid and an assertion is reported.
TEST_F(Abrechnung, NoBaseValueEndsTheRaise) {
  const VERTEILTE_STAPEL verteilt = Mit_Augen(70, 6);
  const SPIELSTRUCT ohne_spiel = Abgerechnet(T::Kein_Trumpf, T::Normal, 1, 18, verteilt);
  EXPECT_EQ(ohne_spiel.Spielwert, 0);
  EXPECT_EQ(ohne_spiel.Verloren, 1);
  EXPECT_EQ(ohne_spiel.Ueberreizt, 1);
  EXPECT_GE(Assertion_Anzahl(), 1);
  // Cleared so that the second count cannot be satisfied by the first report.
  Assertion_Zuruecksetzen();
  // Null has no value for an announced schwarz, which leads to the same end by way of the type
  // instead of the trump.
  const SPIELSTRUCT null_angesagt = Abgerechnet(T::Null, T::Schwarz_Angesagt, 0, 23, Mit_Augen(10, 0));
  EXPECT_EQ(null_angesagt.Spielwert, 0);
  EXPECT_EQ(null_angesagt.Ueberreizt, 1);
  EXPECT_GE(Assertion_Anzahl(), 1);
}

TEST_F(Abrechnung, MissingRecordOrPilesIsReported) {
  STAPEL stapel;
  SPIELSTRUCT spiel;
  // A marker that must survive, since a call without piles may not touch the record. Each of the
  // two calls reports exactly once.
  spiel.Spielwert = 7;
  Spiel_Abrechnen(nullptr, &stapel);
  Spiel_Abrechnen(&spiel, nullptr);
  EXPECT_EQ(spiel.Spielwert, 7);
  EXPECT_EQ(Assertion_Anzahl(), 2);
}

}  // namespace
