/*
 * Follows a deck through a whole round: ordering, cutting, shuffling, dealing, the widow,
 * discarding, playing the tricks, and restoring or composing a deal. Deck_Durch_Geben deals out
 * completely and puts the cards back into deck order, so that cutting and shuffling can be checked
 * through public calls. Gegeben builds on this and starts its tests from the ordered deck already
 * dealt. Refused operations are checked twice, by the report they raise and by the cards staying
 * where they were.
 */
#include "model/spielkarten.h"

#include <array>

#include "ovalis/zufall.h"
#include "tests/model/modell_test.h"

namespace {

using V = std::vector<int>;
using DECK = std::array<int, 32>;

class Spielkarten : public ModellTest {};

// Deck position of the first card of each round, one card per seat. The step is 3, apart from 6 to
// 11, where the two widow cards at 9 and 10 lie between.
constexpr int Erste[10] = {0, 3, 6, 11, 14, 17, 20, 23, 26, 29};

// Deals a whole game the way the driver does and reads back the deck order:
// card s of seat p came from deck position Erste[s] + p, the widow from 9 and 10.
DECK Deck_Durch_Geben(SPIELKARTEN& karten) {
  // The widow has to come after exactly three rounds. At another time the positions in Erste would
  // no longer match the deck. The reading below also needs the hands unsorted, because the place
  // in the hand stands for the round.
  for (int s = 0; s < 3; ++s) karten.Karte_geben();
  karten.Welo_geben();
  for (int s = 3; s < 10; ++s) karten.Karte_geben();
  DECK deck{};
  for (int p = 0; p < 3; ++p)
    for (int s = 0; s < 10; ++s) deck[Erste[s] + p] = karten.Bei_Spieler(static_cast<POSITION>(p))->Get(s + 1);
  deck[9] = karten.Der_Welo()->Karte[0];
  deck[10] = karten.Der_Welo()->Karte[1];
  return deck;
}

DECK Geordnet() {
  DECK deck{};
  // Eight cards per suit: i = 9 gives 10 * 2 + 2 = 22, and i = 31 gives 48.
  for (int i = 0; i < 32; ++i) deck[i] = 10 * (i / 8 + 1) + i % 8 + 1;
  return deck;
}

TEST_F(Spielkarten, DealingTheUnshuffledDeck) {
  SPIELKARTEN karten;
  karten.Initialise();
  EXPECT_EQ(Deck_Durch_Geben(karten), Geordnet());
  // Hinterhand is seat 0 and gets deck positions 0, 3 and 6, then 11, 14 and so on.
  EXPECT_EQ(Karten_Von(*karten.Bei_Spieler(Hinterhand)), (V{11, 14, 17, 24, 27, 32, 35, 38, 43, 46}));
  EXPECT_EQ(Karten_Von(*karten.Bei_Spieler(Vorhand)), (V{12, 15, 18, 25, 28, 33, 36, 41, 44, 47}));
  EXPECT_EQ(Karten_Von(*karten.Bei_Spieler(Mittelhand)), (V{13, 16, 21, 26, 31, 34, 37, 42, 45, 48}));
  EXPECT_EQ(karten.Der_Welo()->Karte[0], KARTENOBJEKT::Pik_Acht);
  EXPECT_EQ(karten.Der_Welo()->Karte[1], KARTENOBJEKT::Pik_Neun);
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

TEST_F(Spielkarten, DealingBeforeInitialiseStartsFromTheOrderedDeck) {
  SPIELKARTEN karten;
  karten.Karte_geben();
  // Mittelhand is seat 2 and so gets the third card of the ordered deck, although nothing was
  // initialised.
  EXPECT_EQ(Karten_Von(*karten.Bei_Spieler(Mittelhand)), (V{13}));
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

TEST_F(Spielkarten, AccessBeforeInitialiseIsReported) {
  SPIELKARTEN karten;
  karten.Der_Stapel();
  karten.Bei_Spieler(Vorhand);
  EXPECT_EQ(Assertion_Anzahl(), 2);
}

// A cut at n moves the top n + 1 cards to the bottom. It works for n from 1 to 30, and other
// values leave the deck as it is without a report.
TEST_F(Spielkarten, CutRotatesTheDeck) {
  for (short n : {-1, 0, 1, 5, 28, 30, 31, 40}) {
    SPIELKARTEN karten;
    karten.Abheben(n);  // initialises itself
    DECK erwartet = Geordnet();
    if (n > 0 && n < 31) {
      const DECK alt = Geordnet();
      for (int k = 0; k < 32; ++k) erwartet[k] = alt[(k + n + 1) % 32];
    }
    EXPECT_EQ(Deck_Durch_Geben(karten), erwartet) << n;
  }
  SPIELKARTEN karten;
  karten.Abheben(1);
  const DECK deck = Deck_Durch_Geben(karten);
  // A check with fixed numbers, independent of the formula above: a cut at 1 puts the first two
  // cards, 11 and 12, at the very end.
  EXPECT_EQ(deck[30], 11);
  EXPECT_EQ(deck[31], 12);
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

// The shuffle as the rules of the house describe it, on the same random source.
int Referenz_Mischen(std::uint32_t seed, DECK& deck) {
  Random_Seed(seed);
  deck = Geordnet();
  int tausche = 0;
  // The limit is drawn anew before each swap. Up to 900 swaps the loop goes on whatever is drawn,
  // so at least 901 are made. The highest limit is 900 + 199, which allows 1100 at most.
  while (tausche <= 900 + Random_Get(200)) {
    // Two separate statements fix the order of the draws. Inside one call the order of the
    // arguments would be open, and the same seed could give another deck. Drawing the same place
    // twice still counts as a swap.
    const int a = Random_Get(32);
    const int b = Random_Get(32);
    std::swap(deck[a], deck[b]);
    ++tausche;
  }
  return tausche;
}

TEST_F(Spielkarten, SeededShuffleMakesNineHundredToElevenHundredSwaps) {
  int wenigste = 2000, meiste = 0;
  DECK voriges{};
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    DECK erwartet;
    const int tausche = Referenz_Mischen(seed, erwartet);
    // The next number after the reference shuffle marks how far the random sequence has advanced.
    const short danach = Random_Get(30000);
    wenigste = std::min(wenigste, tausche);
    meiste = std::max(meiste, tausche);

    SPIELKARTEN karten;
    // Seeds again, because the reference has used up the sequence and both shuffles must start at
    // the same point.
    Random_Seed(seed);
    karten.Mischen();
    // Equal next draws: the shuffle used exactly as many random numbers as the reference.
    EXPECT_EQ(Random_Get(30000), danach) << seed;
    const DECK deck = Deck_Durch_Geben(karten);
    EXPECT_EQ(deck, erwartet) << seed;
    // Different seeds have to give different decks. For seed 1 the comparison is with the
    // zero-filled start value.
    EXPECT_NE(deck, voriges) << seed;
    voriges = deck;
  }
  EXPECT_GE(wenigste, 901);
  EXPECT_LE(meiste, 1100);
  // Shows that the number of swaps varies with the seed and is not a constant within the limits.
  EXPECT_LT(wenigste, meiste);
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

TEST_F(Spielkarten, SameSeedSameDeckAndShuffleStartsAfresh) {
  SPIELKARTEN eins, zwei;
  Random_Seed(4711);
  eins.Mischen();
  const DECK a = Deck_Durch_Geben(eins);
  Random_Seed(4711);
  // The cut must leave no trace: the shuffle starts from the ordered deck again, and cutting draws
  // no random number, or the two decks would differ.
  zwei.Abheben(7);
  zwei.Mischen();
  EXPECT_EQ(Deck_Durch_Geben(zwei), a);
  V alle(a.begin(), a.end());
  std::sort(alle.begin(), alle.end());
  const DECK geordnet = Geordnet();
  // Sorted, the shuffled deck has to equal the ordered one, so no card was lost or doubled.
  EXPECT_EQ(alle, V(geordnet.begin(), geordnet.end()));
}

// Starts with the ordered deck dealt: ten cards in each hand, Pik Acht and Pik Neun in the widow,
// nothing on the piles.
class Gegeben : public Spielkarten {
 protected:
  void SetUp() override {
    Spielkarten::SetUp();
    karten.Initialise();
    // Called for the dealing alone. The deck it returns is not needed.
    Deck_Durch_Geben(karten);
  }
  SPIELKARTEN karten;
};

TEST_F(Gegeben, TakingUpAndDiscardingTheSameCardsLeavesTheHandAsDealt) {
  const V gegeben = Karten_Von(*karten.Bei_Spieler(Vorhand));
  karten.Welo_Aufnehmen(Vorhand);
  EXPECT_EQ(karten.Bei_Spieler(Vorhand)->Karten(), 12);
  // The widow cards are appended behind the ten dealt ones, so the first of them stands at
  // position 11.
  EXPECT_EQ(karten.Bei_Spieler(Vorhand)->Get(11), KARTENOBJEKT::Pik_Acht);
  EXPECT_EQ(karten.Der_Welo()->Karte[0], KARTENOBJEKT::Keine_Karte);
  EXPECT_EQ(karten.Der_Welo()->Karte[1], KARTENOBJEKT::Keine_Karte);
  // Discards go into the first empty widow slot. Given up in reverse order, Pik Neun ends in slot
  // 0, where it is still shown after the discard is finished.
  karten.Druecken_Karte_Weglegen(Vorhand, KARTENOBJEKT::Pik_Neun);
  karten.Druecken_Karte_Weglegen(Vorhand, KARTENOBJEKT::Pik_Acht);
  EXPECT_EQ(Karten_Von(*karten.Bei_Spieler(Vorhand)), gegeben);
  karten.Druecken_Fertig();
  EXPECT_EQ(karten.Der_Stapel()->Karten(Alleinspieler), 2);
  EXPECT_EQ(karten.Der_Stapel()->Punkte(Alleinspieler), 0);
  EXPECT_EQ(karten.Der_Welo()->Karte[0], KARTENOBJEKT::Pik_Neun) << "the widow keeps showing its cards";
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

// The number of cards in hand and widow together stays twelve. Each card taken up frees its own
// slot, and the next discard fills that slot.
TEST_F(Gegeben, DiscardingAndTakingUpMayAlternate) {
  karten.Druecken_Karte_Aufnehmen(Hinterhand, KARTENOBJEKT::Pik_Neun);
  EXPECT_EQ(karten.Der_Welo()->Karte[1], KARTENOBJEKT::Keine_Karte);
  karten.Druecken_Karte_Weglegen(Hinterhand, KARTENOBJEKT::Herz_As);
  EXPECT_EQ(karten.Der_Welo()->Karte[1], KARTENOBJEKT::Herz_As);
  karten.Druecken_Karte_Aufnehmen(Hinterhand, KARTENOBJEKT::Pik_Acht);
  karten.Druecken_Karte_Weglegen(Hinterhand, KARTENOBJEKT::Karo_Koenig);
  EXPECT_EQ(karten.Der_Welo()->Karte[0], KARTENOBJEKT::Karo_Koenig);
  karten.Druecken_Fertig();
  // Herz As counts 11 and Karo Koenig 4.
  EXPECT_EQ(karten.Der_Stapel()->Punkte(Alleinspieler), 15);
  EXPECT_TRUE(karten.Bei_Spieler(Hinterhand)->inBlatt(KARTENOBJEKT::Pik_Neun));
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

TEST_F(Gegeben, RefusedDiscardsKeepEveryCard) {
  const V hand = Karten_Von(*karten.Bei_Spieler(Vorhand));
  const WELO welo = *karten.Der_Welo();
  karten.Druecken_Karte_Weglegen(Vorhand, KARTENOBJEKT::Kreuz_Acht);  // both widow slots full
  karten.Druecken_Karte_Aufnehmen(Vorhand, KARTENOBJEKT::Herz_As);    // not in the widow
  karten.Druecken_Karte_Aufnehmen(Vorhand, KARTENOBJEKT::Keine_Karte);
  // This one succeeds and frees a slot, so the refusal of the next discard can come only from the
  // card not being in the hand.
  karten.Druecken_Karte_Aufnehmen(Vorhand, KARTENOBJEKT::Pik_Acht);
  karten.Druecken_Karte_Weglegen(Vorhand, KARTENOBJEKT::Herz_As);     // held by Hinterhand
  EXPECT_EQ(Assertion_Anzahl(), 4);
  EXPECT_EQ(karten.Bei_Spieler(Vorhand)->Karten(), 11);
  EXPECT_TRUE(karten.Bei_Spieler(Vorhand)->inBlatt(KARTENOBJEKT::Kreuz_Acht));
  EXPECT_FALSE(karten.Bei_Spieler(Vorhand)->inBlatt(KARTENOBJEKT::Herz_As));
  EXPECT_EQ(karten.Der_Welo()->Karte[1], welo.Karte[1]);
  // Finishing with one widow card is refused and reported, and nothing reaches the pile.
  karten.Druecken_Fertig();  // a widow slot is empty
  EXPECT_EQ(karten.Der_Stapel()->Karten(Alleinspieler), 0);
  EXPECT_EQ(Assertion_Anzahl(), 5);
  for (int id : hand) EXPECT_TRUE(karten.Bei_Spieler(Vorhand)->inBlatt(K(id))) << id;
}

TEST_F(Gegeben, DiscardFinishedOnlyOnce) {
  // The widow may go to the declarer's pile without having been taken up. The second call is
  // reported and must not add the two cards again.
  karten.Druecken_Fertig();
  karten.Druecken_Fertig();
  EXPECT_EQ(karten.Der_Stapel()->Karten(Alleinspieler), 2);
  EXPECT_EQ(Assertion_Anzahl(), 1);
}

// Plays ten tricks, each seat its first legal card.
void Ausspielen(SPIELKARTEN& karten) {
  POSITION ausspieler = Vorhand;
  for (int t = 0; t < 10; ++t) {
    for (int k = 0; k < 3; ++k) {
      // Adding 1 modulo 3 is the playing order, so the leader plays first and the seats follow in
      // turn.
      const POSITION p = static_cast<POSITION>((ausspieler + k) % 3);
      ARRAY_OF_KARTE liste;
      karten.Bei_Spieler(p)->Zugliste_Erstellen(karten.Der_Stich()->DranIst(), karten.Der_Stich(), SPIELART::Grand,
                                                &liste);
      // The list holds cards while playing wants a place in the hand, so Pos translates between
      // them.
      karten.Karte_Ausspielen(p, ausspieler, karten.Bei_Spieler(p)->Pos(liste.Get(1)));
    }
    // The trick names the winning card, not the seat. The loop below finds the seat by asking
    // which card each one played.
    const KARTE sieger = karten.Der_Stich()->Stich(SPIELART::Grand);
    POSITION sieg = Hinterhand;
    for (int p = 0; p < 3; ++p)
      if (karten.Der_Stich()->ZugMitSpielfeldPos(static_cast<POSITION>(p), ausspieler) == sieger)
        sieg = static_cast<POSITION>(p);
    // Vorhand is taken as the declarer here, and the other two seats share the opposing pile.
    // Putting the trick away also empties it for the next lead.
    karten.Stich_Ablegen(sieg, ausspieler, sieg == Vorhand ? Alleinspieler : Gegenspieler);
    EXPECT_EQ(karten.Der_Stich()->KartenImStich(), 0);
    ausspieler = sieg;
  }
}

TEST_F(Gegeben, AfterTheLastTrickAllCardsLieOnThePilesAndRestoreGivesTheDeal) {
  V gegeben[3];
  for (int p = 0; p < 3; ++p) gegeben[p] = Karten_Von(*karten.Bei_Spieler(static_cast<POSITION>(p)));
  // Puts the two widow cards on the declarer's pile. With the 30 cards from ten tricks this gives
  // the 32 cards and 120 points checked below.
  karten.Druecken_Fertig();
  Ausspielen(karten);
  const STAPEL& stapel = *karten.Der_Stapel();
  EXPECT_EQ(stapel.Stiche(), 10);
  EXPECT_EQ(stapel.Karten(Alleinspieler) + stapel.Karten(Gegenspieler), 32);
  EXPECT_EQ(stapel.Punkte(Alleinspieler) + stapel.Punkte(Gegenspieler), 120);
  for (int p = 0; p < 3; ++p) EXPECT_EQ(karten.Bei_Spieler(static_cast<POSITION>(p))->Karten(), 0);

  // The saved deal has to outlive Initialise, since restoring happens on a cleared table. The
  // hands come back in the order in which they were dealt.
  karten.Initialise();
  karten.Wiederherstellen();
  for (int p = 0; p < 3; ++p) EXPECT_EQ(Karten_Von(*karten.Bei_Spieler(static_cast<POSITION>(p))), gegeben[p]);
  EXPECT_EQ(karten.Der_Welo()->Karte[0], KARTENOBJEKT::Pik_Acht);
  EXPECT_EQ(karten.Der_Stapel()->Karten(Alleinspieler), 0);
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

// Five rounds without a widow are no complete deal, so there is nothing to restore. The refusal
// leaves the five cards in the hand.
TEST_F(Spielkarten, RestoreWithoutASavedDealIsRefused) {
  SPIELKARTEN karten;
  karten.Initialise();
  for (int s = 0; s < 5; ++s) karten.Karte_geben();
  karten.Wiederherstellen();
  EXPECT_EQ(Assertion_Anzahl(), 1);
  EXPECT_EQ(karten.Bei_Spieler(Vorhand)->Karten(), 5);
}

TEST_F(Gegeben, MovingACardWithinTheHand) {
  EINBLATT& hand = *karten.Intern_Spieler(Hinterhand);
  // Despite the name this moves one card and shifts those in between: 11 goes from 1 to 4, and 14,
  // 17 and 24 each move up one place. A plain exchange would have put 24 first.
  karten.Karten_Vertauschen(Hinterhand, 1, 4);
  EXPECT_EQ(Karten_Von(hand), (V{14, 17, 24, 11, 27, 32, 35, 38, 43, 46}));
  karten.Karten_Vertauschen(Hinterhand, 4, 1);
  EXPECT_EQ(Karten_Von(hand), (V{11, 14, 17, 24, 27, 32, 35, 38, 43, 46}));
  // Positions are limited to the hand, so 99 means 10 and the card stays where it is. In the same
  // way 0 means 1 further down.
  karten.Karten_Vertauschen(Hinterhand, 10, 99);
  karten.Karten_Vertauschen(Hinterhand, 3, 3);
  EXPECT_EQ(Karten_Von(hand), (V{11, 14, 17, 24, 27, 32, 35, 38, 43, 46}));
  karten.Karten_Vertauschen(Hinterhand, 0, 10);
  EXPECT_EQ(Karten_Von(hand), (V{14, 17, 24, 27, 32, 35, 38, 43, 46, 11}));
  karten.Karten_Select(Hinterhand, -2);
  EXPECT_EQ(hand.Select(), -2);
  karten.Sortieren(Hinterhand, SPIELART::Null);
  EXPECT_EQ(hand.Get(1), 43);
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

TEST_F(Gegeben, PlayingAnEmptyPositionOrAnIncompleteTrickChangesNothing) {
  // The hand has ten cards, so position 11 is empty. The call is reported and no card enters the
  // trick.
  karten.Karte_Ausspielen(Vorhand, Vorhand, 11);
  EXPECT_EQ(karten.Der_Stich()->KartenImStich(), 0);
  karten.Karte_Ausspielen(Vorhand, Vorhand, 1);
  karten.Karte_Ausspielen(Mittelhand, Vorhand, 1);
  EXPECT_EQ(karten.Der_Stich()->ZugMitSpielfeldPos(Mittelhand, Vorhand), 13);
  // Two cards are no complete trick, so it is neither put away nor counted.
  karten.Stich_Ablegen(Vorhand, Vorhand, Alleinspieler);
  EXPECT_EQ(karten.Der_Stich()->KartenImStich(), 2) << "the cards stay in the trick";
  EXPECT_EQ(karten.Der_Stapel()->Stiche(), 0);
  EXPECT_EQ(Assertion_Anzahl(), 2);
}

// A composed deal. The index in haende is the person, not the seat.
struct VERTEILUNG {
  EINBLATT haende[3];
  WELO welo;
};

// The first 30 cards of the ordered deck in the hands, Karo Zehn and Karo As in the widow.
VERTEILUNG Gueltige_Verteilung() {
  VERTEILUNG v;
  // Card i goes to hand i / 10, so hand 0 gets 11 to 18, 21 and 22, and the last card dealt is 46.
  for (int i = 0; i < 30; ++i) v.haende[i / 10].Put(K(10 * (i / 8 + 1) + i % 8 + 1));
  v.welo.Karte[0] = KARTENOBJEKT::Karo_Zehn;
  v.welo.Karte[1] = KARTENOBJEKT::Karo_As;
  return v;
}

TEST_F(Spielkarten, ComposedDealGoesToTheSeatsOfThePersons) {
  for (short spielerpos = 0; spielerpos < 3; ++spielerpos) {
    SPIELKARTEN karten;
    karten.Initialise();
    VERTEILUNG v = Gueltige_Verteilung();
    ASSERT_EQ(karten.SPIELKARTEN_Aus_Verteilung(v.haende, &v.welo, spielerpos), 1);
    for (int person = 0; person < 3; ++person) {
      // Person 0 sits at spielerpos and the others follow. With spielerpos 2, person 1 gets seat
      // (1 + 2) % 3 = 0.
      const POSITION sitz = static_cast<POSITION>((person + spielerpos) % 3);
      EXPECT_EQ(Karten_Von(*karten.Bei_Spieler(sitz)), Karten_Von(v.haende[person]));
    }
    EXPECT_EQ(karten.Der_Welo()->Karte[1], KARTENOBJEKT::Karo_As);
    karten.Initialise();
    // A composed deal is saved like a dealt one, so it can be restored after Initialise.
    karten.Wiederherstellen();
    EXPECT_EQ(Karten_Von(*karten.Bei_Spieler(static_cast<POSITION>(spielerpos))), Karten_Von(v.haende[0]));
    EXPECT_EQ(karten.Der_Welo()->Karte[0], KARTENOBJEKT::Karo_Zehn);
  }
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

// Each row spoils one thing in a valid deal, or keeps the deal and gives a wrong seat. A refusal
// returns 0, raises one report, and leaves both the cards on the table and the saved deal
// untouched.
TEST_F(Spielkarten, IncompleteOrInvalidDealsAreRefused) {
  struct {
    const char* name;
    void (*verderben)(VERTEILUNG&);
    short spielerpos;
  } const faelle[] = {
      {"nine cards", [](VERTEILUNG& v) { v.haende[1].Remove(3); }, 0},
      {"eleven cards", [](VERTEILUNG& v) { v.haende[2].Put(KARTENOBJEKT::Karo_As); }, 0},
      {"card twice in one hand",
       [](VERTEILUNG& v) {
         // A card goes out before the repeated one goes in, so the hand still has ten entries and
         // the repetition is the one thing wrong.
         v.haende[0].Remove(10);
         v.haende[0].Put(K(11));
       },
       0},
      {"card in two hands",
       [](VERTEILUNG& v) {
         v.haende[2].Remove(10);
         v.haende[2].Put(K(11));
       },
       0},
      {"widow repeats a hand card", [](VERTEILUNG& v) { v.welo.Karte[1] = KARTENOBJEKT::Kreuz_Sieben; }, 0},
      {"widow slot empty", [](VERTEILUNG& v) { v.welo.Karte[0] = KARTENOBJEKT::Keine_Karte; }, 0},
      {"same card in both widow slots", [](VERTEILUNG& v) { v.welo.Karte[0] = KARTENOBJEKT::Karo_As; }, 0},
      {"no card",
       [](VERTEILUNG& v) {
         v.haende[1].Remove(1);
         v.haende[1].Put(K(19));
       },
       0},
      {"blank in a hand",
       [](VERTEILUNG& v) {
         v.haende[1].Remove(1);
         v.haende[1].Put(KARTENOBJEKT::Keine_Karte);
       },
       0},
      {"seat out of range", [](VERTEILUNG&) {}, 3},
      {"negative seat", [](VERTEILUNG&) {}, -1},
  };
  for (const auto& fall : faelle) {
    SPIELKARTEN karten;
    karten.Initialise();
    // Deals a known round first, so that there is something a refused deal could wrongly
    // overwrite.
    Deck_Durch_Geben(karten);
    const V vorher = Karten_Von(*karten.Bei_Spieler(Vorhand));
    VERTEILUNG v = Gueltige_Verteilung();
    fall.verderben(v);
    // Clears reports that spoiling the deal may have raised, so the 1 below belongs to the refusal
    // alone.
    Assertion_Zuruecksetzen();
    EXPECT_EQ(karten.SPIELKARTEN_Aus_Verteilung(v.haende, &v.welo, fall.spielerpos), 0) << fall.name;
    EXPECT_EQ(Assertion_Anzahl(), 1) << fall.name;
    EXPECT_EQ(Karten_Von(*karten.Bei_Spieler(Vorhand)), vorher) << fall.name;
    EXPECT_EQ(karten.Der_Welo()->Karte[0], KARTENOBJEKT::Pik_Acht) << fall.name;
    karten.Initialise();
    karten.Wiederherstellen();
    EXPECT_EQ(Karten_Von(*karten.Bei_Spieler(Vorhand)), vorher) << fall.name << ": the saved deal stays";
  }
}

TEST_F(Spielkarten, WrongSeatsNeverReachAHand) {
  SPIELKARTEN karten;
  karten.Initialise();
  Deck_Durch_Geben(karten);
  const POSITION falsch = static_cast<POSITION>(3);
  // Seat 3 gets a substitute hand that takes the card but belongs to no player. The card is still
  // visible through Bei_Spieler, while the later Intern_Spieler hands the substitute out empty
  // again.
  karten.Intern_Spieler(falsch)->Put(KARTENOBJEKT::Kreuz_As);
  EXPECT_EQ(karten.Bei_Spieler(falsch)->Karten(), 1);
  karten.Welo_Aufnehmen(falsch);
  karten.Druecken_Karte_Weglegen(falsch, KARTENOBJEKT::Kreuz_Sieben);
  karten.Karte_Ausspielen(falsch, Vorhand, 1);
  EXPECT_EQ(karten.Der_Welo()->Karte[0], KARTENOBJEKT::Pik_Acht);
  EXPECT_EQ(karten.Der_Stich()->KartenImStich(), 0);
  EXPECT_EQ(karten.Intern_Spieler(falsch)->Karten(), 0);
  for (int p = 0; p < 3; ++p) EXPECT_EQ(karten.Bei_Spieler(static_cast<POSITION>(p))->Karten(), 10);
  // Six calls with the wrong seat add up to seven reports.
  EXPECT_EQ(Assertion_Anzahl(), 7);
}

}  // namespace
