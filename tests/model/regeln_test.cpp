// Legal moves and trick winners on many random positions, against the rules
// written down here in the way a player states them.
#include <algorithm>
#include <array>
#include <random>

#include "model/einblatt.h"
#include "model/stich.h"
#include "tests/model/modell_test.h"

namespace {

class Regeln : public ModellTest {};

int Farbe_Von(int karte) { return karte / 10; }
bool Ist_Bube(int karte) { return karte % 10 == 4; }

// Which "suit" a card belongs to in a game: 0 for the trumps, else its suit.
// Outside null the jacks are trumps (also before a game is declared), in a
// suit game also that suit.
int Gruppe(int karte, int spiel) {
  if (spiel != 7 && (Ist_Bube(karte) || Farbe_Von(karte) == spiel)) return 0;
  return Farbe_Von(karte);
}

// Rank within its group, higher beats lower.
int Rang(int karte, int spiel) {
  static constexpr int normal[9] = {0, 1, 2, 3, 0, 4, 5, 6, 7};  // 7 8 9 D K 10 A (jacks apart)
  static constexpr int null[9] = {0, 1, 2, 3, 5, 6, 7, 4, 8};    // 7 8 9 10 B D K A
  if (spiel == 7) return null[karte % 10];
  if (Ist_Bube(karte)) return 20 + (5 - Farbe_Von(karte));       // Kreuz, Pik, Herz, Karo
  return normal[karte % 10];
}

std::vector<int> Erlaubt(const std::vector<int>& hand, const std::vector<int>& stich, int spiel) {
  if (stich.empty()) return hand;
  std::vector<int> bedienen;
  for (int k : hand)
    if (Gruppe(k, spiel) == Gruppe(stich[0], spiel)) bedienen.push_back(k);
  return bedienen.empty() ? hand : bedienen;
}

int Sieger(const std::vector<int>& stich, int spiel) {
  int bester = stich[0];
  for (int k : stich) {
    const bool trumpft = Gruppe(k, spiel) == 0 && Gruppe(bester, spiel) != 0;
    const bool gleiche_gruppe = Gruppe(k, spiel) == Gruppe(bester, spiel);
    if (trumpft || (gleiche_gruppe && Rang(k, spiel) > Rang(bester, spiel))) bester = k;
  }
  return bester;
}

std::array<int, 32> Deck() {
  std::array<int, 32> deck{};
  for (int i = 0; i < 32; ++i) deck[i] = 10 * (i / 8 + 1) + i % 8 + 1;
  return deck;
}

TEST_F(Regeln, LegalMovesAgreeWithTheRulesOnRandomPositions) {
  std::mt19937 zufall(1999);
  std::array<int, 32> deck = Deck();
  for (int spiel = 0; spiel <= 7; ++spiel)
    for (int n = 0; n < 3000; ++n) {
      std::shuffle(deck.begin(), deck.end(), zufall);
      const int im_stich = static_cast<int>(zufall() % 3);
      const int in_hand = 1 + static_cast<int>(zufall() % 12);
      const std::vector<int> stich(deck.begin(), deck.begin() + im_stich);
      const std::vector<int> hand(deck.begin() + im_stich, deck.begin() + im_stich + in_hand);
      STICH s;
      for (int k : stich) s.Add_Zug(K(k));
      EINBLATT blatt;
      for (int k : hand) blatt.Put(K(k));
      ARRAY_OF_KARTE liste;
      blatt.Zugliste_Erstellen(s.DranIst(), &s, static_cast<SPIELART::TRUMPF>(spiel), &liste);
      ASSERT_EQ(Karten_Von(liste), Erlaubt(hand, stich, spiel)) << "spiel " << spiel << " position " << n;
    }
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

// The trump and following questions the program asks, for every card and
// game kind, against the groups above.
TEST_F(Regeln, TrumpsAndFollowingAgreeWithTheRulesForEveryCard) {
  const std::array<int, 32> deck = Deck();
  for (int spiel = 0; spiel <= 7; ++spiel) {
    const auto t = static_cast<SPIELART::TRUMPF>(spiel);
    for (int k : deck) {
      EXPECT_EQ(Ist_Trumpfkarte(K(k), t), Gruppe(k, spiel) == 0) << "spiel " << spiel << " karte " << k;
      for (int a : deck)
        ASSERT_EQ(Bedient(K(k), K(a), t), Gruppe(k, spiel) == Gruppe(a, spiel))
            << "spiel " << spiel << " karte " << k << " auf " << a;
    }
    EXPECT_FALSE(Ist_Trumpfkarte(KARTENOBJEKT::Keine_Karte, t));
  }
}

TEST_F(Regeln, TrickWinnerAgreesWithTheRulesOnRandomTricks) {
  std::mt19937 zufall(1961);
  std::array<int, 32> deck = Deck();
  for (int spiel = 0; spiel <= 7; ++spiel)
    for (int n = 0; n < 3000; ++n) {
      std::shuffle(deck.begin(), deck.end(), zufall);
      const std::vector<int> stich(deck.begin(), deck.begin() + 2 + static_cast<int>(zufall() % 2));
      STICH s;
      for (int k : stich) s.Add_Zug(K(k));
      ASSERT_EQ(s.Stich(static_cast<SPIELART::TRUMPF>(spiel)), Sieger(stich, spiel))
          << "spiel " << spiel << " karten " << stich[0] << " " << stich[1] << " " << (stich.size() > 2 ? stich[2] : 0);
    }
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

}  // namespace
