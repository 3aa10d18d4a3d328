// The declarer's decisions by sampling: the cards a seat cannot see before
// the play (the other two hands and the widow) are dealt at random, every
// candidate game is solved with all cards open on each deal, and the win
// rates give the choice of game, hand or taking up, the discard and the bid
// limit.
#pragma once

#include "logic/doppeldummy.h"
#include "model/karten.h"
#include "model/spielart.h"

// What a seat knows when it bids and declares: its ten cards and the bid it
// would have to reach. What the others bid is not turned into hand limits.
struct SPIEL_SICHT {
  POSITION Ich = Vorhand;
  ARRAY_OF_KARTE Blatt;    // its ten cards
  short Reizwert = 0;      // the bid it must reach; 0 before the bidding
};

// One candidate game as the samples rate it.
struct SPIEL_SCHAETZUNG {
  SPIELART::TRUMPF Trumpf = SPIELART::Kein_Trumpf;
  int Hand = 0;             // 1 played from the hand, 0 with the widow taken up
  short Gewonnen = 0;       // deals won, an overbid one counted lost
  short Stichproben = 0;    // deals solved: fewer once it cannot reach Reiz_Schwelle_Prozent
  short Spielwert = 0;      // the lowest game value over the deals (matadors with the dealt widow)
  short Reizgrenze = 0;     // the highest bid still won in Reiz_Schwelle_Prozent of the deals; 0 none
  long Erwartung = 0;       // the declarer's expected list points per deal in hundredths (Erwartete_Punkte)
};

// A bid is worth making when its game is won in at least this share of the deals.
constexpr short Reiz_Schwelle_Prozent = 60;
// The four suits, grand and null, each from the hand and with taking up.
constexpr short Spiel_Kandidaten = 12;
// The discards the rule proposes per game kind for the solver to choose from.
constexpr short Druecken_Kandidaten = 3;

// The list points a declarer expects from a game won in `gewonnen` of
// `stichproben` deals, in hundredths of a point per deal: won +value+50,
// lost the value as the list counts it (double; a hand game under the rules
// before 1999 single) −50, and 40 to each opponent, which for the
// declarer's standing is another −80.
long Erwartete_Punkte(short gewonnen, short stichproben, short spielwert, int hand);

// The cheap discard rule for twelve cards and a game kind: the pairs of
// cards to lay away, best first (at most `max`). Suit games and grand keep
// trumps and aces, a ten beside its ace and the length below an ace, and
// prefer points and a suit made void (worth more where it can be trumped);
// null lays away the cards that
// are most exposed: a card is safe while the own cards below it in its suit
// are at least half its rank. Returns the number of pairs.
short Regel_Druecken(const ARRAY_OF_KARTE& zwoelf, SPIELART::TRUMPF trumpf, WELO paare[], short max);

class STICHPROBEN_SPIEL {
 public:
  // Rates the twelve candidate games on `stichproben` deals; after taking
  // up, each deal lays away the first pair of Regel_Druecken. A candidate
  // lost in more than 100 - Reiz_Schwelle_Prozent percent of the deals
  // asked for is not solved on the rest (it could not be bid). Returns
  // Spiel_Kandidaten, or -1 (after a report) for a view that is not ten
  // distinct cards of a valid seat.
  short Spiele_Schaetzen(const SPIEL_SICHT& sicht, short stichproben, SPIEL_SCHAETZUNG schaetzung[Spiel_Kandidaten]);

  // The game to declare (the highest Erwartung) and the bid limit (the
  // highest Reizgrenze of all candidates, never above a game's value).
  // Returns 1 when some game is worth bidding, 0 when none is (bid limit
  // 0), -1 for a view that is not one.
  int Spiel_Waehlen(const SPIEL_SICHT& sicht, short stichproben, SPIEL_SCHAETZUNG* wahl, short* reizgrenze);

  // After taking up: the seat's twelve cards. Deals the other twenty cards
  // 10/10 and lets the solver choose among the game kinds and, for each,
  // the first Druecken_Kandidaten pairs of the rule, given up as in
  // Spiele_Schaetzen; the highest Erwartung wins, ties to the rule's order
  // (the Erwartung of a candidate given up counts only its solved deals).
  // Returns 1, or -1 (after a report) for
  // cards that are not twelve distinct ones.
  int Druecken_Waehlen(POSITION ich, const ARRAY_OF_KARTE& zwoelf, short reizwert, short stichproben,
                       SPIEL_SCHAETZUNG* wahl, WELO* druecken);

 private:
  DOPPELDUMMY loeser_;
};
