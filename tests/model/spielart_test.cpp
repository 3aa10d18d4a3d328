/*
 * Checks what a declared game is worth and which cards are trumps in it. Fixed examples pin single
 * values, and a full sweep then compares base values and game values with the separate calculation
 * in referenz, under both rule settings. The remaining tests cover the classification of games,
 * the suit a card follows, the texts, and the reports raised by undefined games.
 */
#include "model/spielart.h"

#include "tests/model/modell_test.h"
#include "tests/model/spielwert_referenz.h"

namespace {

class Spielart : public ModellTest {};

using T = SPIELART;

// The value is the base value times matadors plus one for the game and one for each further level,
// and the sign of the matadors does not matter. Grand Hand with Schneider and -4 gives (4 + 1 + 1
// + 1) * 24 = 168. Null has fixed values whatever the matadors and the level are.
TEST_F(Spielart, ValuesOfTheRulebook) {
  struct {
    T::TRUMPF trumpf;
    T::SPIEL_TYP typ;
    T::GEWINN_STUFE stufe;
    short spitzen;
    short wert;
  } const faelle[] = {
      {T::Kreuz, T::Normal, T::Einfach, 2, 36},
      {T::Grand, T::Hand, T::Schneider, -4, 168},
      {T::Null, T::Normal, T::Einfach, 3, 23},
      {T::Null, T::Hand, T::Einfach, -2, 35},
      {T::Null, T::Offen, T::Schwarz, 0, 46},
      {T::Null, T::Offen_Hand, T::Einfach, 11, 59},
      {T::Karo, T::Normal, T::Einfach, 1, 18},
      {T::Herz, T::Schneider_Angesagt, T::Einfach, 1, 50},
      {T::Herz, T::Schneider_Angesagt, T::Schwarz, -1, 60},
      {T::Pik, T::Schwarz_Angesagt, T::Schwarz, 3, 99},
      {T::Grand_Ouvert, T::Offen_Hand, T::Schwarz, 4, 264},
      {T::Kreuz, T::Offen_Hand, T::Schwarz, 11, 216},
  };
  for (const auto& fall : faelle) {
    const SPIELART art(fall.trumpf, fall.typ, fall.stufe);
    EXPECT_EQ(art.Spielwert(fall.spitzen), fall.wert) << fall.trumpf << "/" << fall.typ;
  }
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

TEST_F(Spielart, OldRulesChangeOnlyGrandOuvert) {
  Modell_Einstellungen().Neue_Spielregeln = 0;
  // The old rules count 36 * 10 = 360 where the new ones count 24 * 11 = 264, so both the base
  // value and the number of levels differ.
  EXPECT_EQ(SPIELART(T::Grand_Ouvert, T::Offen_Hand, T::Schwarz).Spielwert(4), 360);
  EXPECT_EQ(SPIELART(T::Grand_Ouvert, T::Offen_Hand, T::Schwarz).Grundwert(), 36);
  EXPECT_EQ(SPIELART(T::Grand, T::Offen_Hand, T::Schwarz).Spielwert(4), 264);
  EXPECT_EQ(SPIELART(T::Null, T::Offen_Hand, T::Einfach).Spielwert(0), 59);
}

TEST_F(Spielart, EveryValueAgreesWithTheCount) {
  // Starts at game 1 because a game without a trump has no base value, and each request for one
  // would spoil the final count of 0 reports.
  for (int neu = 0; neu <= 1; ++neu) {
    Modell_Einstellungen().Neue_Spielregeln = neu;
    for (int trumpf = 1; trumpf <= 7; ++trumpf)
      for (int typ = 0; typ <= 5; ++typ) {
        // Null has no value for the announced types and reports them, which the test for games
        // without a base value covers.
        if (trumpf == 7 && (typ == 3 || typ == 4)) continue;
        for (int stufe = 0; stufe <= 2; ++stufe) {
          const SPIELART art(static_cast<T::TRUMPF>(trumpf), static_cast<T::SPIEL_TYP>(typ),
                             static_cast<T::GEWINN_STUFE>(stufe));
          ASSERT_EQ(art.Grundwert(), referenz::Grundwert(trumpf, typ, neu));
          // Covers both signs, and also 0, which no real hand produces.
          for (short spitzen = -11; spitzen <= 11; ++spitzen)
            ASSERT_EQ(art.Spielwert(spitzen), referenz::Spielwert(trumpf, typ, stufe, spitzen, neu))
                << "trumpf " << trumpf << " typ " << typ << " stufe " << stufe << " spitzen " << spitzen
                << " neu " << neu;
        }
      }
  }
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

TEST_F(Spielart, GamesWithoutBaseValueAreReported) {
  EXPECT_EQ(SPIELART().Grundwert(), 0);
  EXPECT_EQ(Assertion_Anzahl(), 1);
  // Null with an announced level is undefined. Each of these two calls gives 0 and adds a report.
  EXPECT_EQ(SPIELART(T::Null, T::Schneider_Angesagt, T::Einfach).Grundwert(), 0);
  EXPECT_EQ(SPIELART(T::Null, T::Schwarz_Angesagt, T::Einfach).Spielwert(0), 0);
  EXPECT_EQ(Assertion_Anzahl(), 3);
  SPIELART art;
  art.Set_Trumpf(static_cast<T::TRUMPF>(9));
  EXPECT_EQ(art.Grundwert(), 0);
  // Setting game 9 and asking for its value add two reports to the 3 so far.
  EXPECT_EQ(Assertion_Anzahl(), 5);
}

// The loop relies on the kinds being numbered without a gap from Kreuz to Null. The values 8 and
// -1 lie just outside.
TEST_F(Spielart, GameKindsAreTheSevenADeclarationNames) {
  EXPECT_FALSE(Ist_Spielart(T::Kein_Trumpf));
  for (int t = T::Kreuz; t <= T::Null; ++t) EXPECT_TRUE(Ist_Spielart(t)) << t;
  EXPECT_FALSE(Ist_Spielart(8));
  EXPECT_FALSE(Ist_Spielart(-1));
  EXPECT_TRUE(Ist_Farbspiel(T::Karo));
  EXPECT_FALSE(Ist_Farbspiel(T::Grand));
  EXPECT_TRUE(Ist_Grand(T::Grand_Ouvert));
  EXPECT_FALSE(Ist_Grand(T::Null));
}

// The suit a card follows and the void it shows, as the void record is asked.
TEST_F(Spielart, TheSuitACardFollows) {
  using K = KARTENOBJEKT;
  // The expected answers for one card in one game: whether it is a trump, and the kind it has to
  // be followed with.
  struct {
    KARTE karte;
    T::TRUMPF trumpf;
    bool trumpf_karte;
    T::TRUMPF folgt;
  } const faelle[] = {
      {K::Pik_Bube, T::Herz, true, T::Herz},       // a jack counts for the trump suit
      {K::Herz_Sieben, T::Herz, true, T::Herz},
      {K::Pik_Sieben, T::Herz, false, T::Pik},
      {K::Kreuz_Bube, T::Grand, true, T::Grand},
      {K::Kreuz_Bube, T::Grand_Ouvert, true, T::Grand},  // both grands share the jacks' void
      {K::Herz_As, T::Grand_Ouvert, false, T::Herz},
      {K::Pik_Bube, T::Null, false, T::Pik},        // in null a jack is a card of its suit
      {K::Karo_Bube, T::Kein_Trumpf, true, T::Kein_Trumpf},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Ist_Trumpfkarte(f.karte, f.trumpf), f.trumpf_karte) << f.karte << " in " << f.trumpf;
    // For a trump the answer is the game itself, so in Herz the Pik jack and the Herz Sieben both
    // give Herz.
    EXPECT_EQ(Bedienfarbe(f.karte, f.trumpf), f.folgt) << f.karte << " in " << f.trumpf;
  }
}

TEST_F(Spielart, TrumpAndTexts) {
  const char* const texte[] = {"", "Kreuz", "Pik", "Herz", "Karo", "Grand", "Grand ouv.", "Null"};
  for (int t = 0; t <= 7; ++t) {
    SPIELART art;
    // Index 0 stands for an object that was never given a game, and its text is empty.
    if (t > 0) art.Set_Trumpf(static_cast<T::TRUMPF>(t));
    EXPECT_STREQ(art.Trumpf_Text(), texte[t]);
  }
  SPIELART art;
  art.Set_Trumpf(T::Herz);
  art.Set_Spieltyp(T::Hand);
  EXPECT_EQ(art.Trumpffarbe(), Herz);
  EXPECT_EQ(art.Spieltyp(), T::Hand);
  EXPECT_EQ(art.Trumpf(), T::Herz);
  EXPECT_EQ(Assertion_Anzahl(), 0);
  art.Set_Trumpf(T::Grand);
  // Grand has no trump suit, so 0 comes back, which is none of the four suits.
  EXPECT_EQ(static_cast<int>(art.Trumpffarbe()), 0);
  EXPECT_EQ(SPIELART().Trumpf(), T::Kein_Trumpf);
  art.Set_Spieltyp(static_cast<T::SPIEL_TYP>(6));
  // The calls since the last check add three reports: the suit of a grand, the game of an object
  // without one, and a type out of range.
  EXPECT_EQ(Assertion_Anzahl(), 3);
}

}  // namespace
