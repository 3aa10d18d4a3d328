/*
 * Checks the bidding, from the table of bid values up to the seat and value that Reizen returns.
 * Two kinds of seat answer it: scripted ones that read yes or no from a bit pattern, and seats
 * with a Limit. The scripted runs are compared with REFERENZ, a plainer bidding that reads the
 * same patterns. Both sides use up one bit per question, so a superfluous question shifts the
 * later answers.
 */
#include "flow/reizen.h"

#include <deque>

#include "model/einstellungen.h"
#include "tests/flow/tisch_fixture.h"

namespace {

// A seat answering from a script of yes/no bits; after the script it says no.
class SKRIPT_PLAYER : public EINFACHER_PLAYER {
 public:
  // With Muster 5 (binary 101) the answers are yes, no, yes and from then on no.
  void Reizen(int sagen, short n) override {
    Zugesagt = Fragen < 5 && ((Muster >> Fragen) & 1);
    ++Fragen;
    if (Zugesagt && sagen) Gebote.push_back(Reiw(static_cast<short>(n + 1)));
  }
  int Muster = 0;
  int Fragen = 0;
  std::deque<short> Gebote;
};

class Reizen_Test : public TischTest {
 protected:
  void SetUp() override {
    Oberflaeche_Setzen(&oberflaeche);
    Spielmodus() = SPIELMODUS();
    // The factory has to be in place before the table is built anew; Skript casts to this seat
    // type without a check.
    WELOTISCH::Set_Player_Fabrik([](WELOTISCH::PLAYERNUMBER) { return std::make_unique<SKRIPT_PLAYER>(); });
    WELOTISCH::Reset_Single();
    tisch = WELOTISCH::Get_Single();
  }
  SKRIPT_PLAYER* Skript(POSITION p) { return static_cast<SKRIPT_PLAYER*>(tisch->Player(p)); }
};

// The bidding written out as the rules read: Mittelhand bids to Vorhand, the
// survivor is bid to by Hinterhand; nobody bid means Vorhand is asked for 18.
struct REFERENZ {
  int muster[3];
  int fragen[3] = {};
  bool Ja(int sitz) {
    const bool ja = fragen[sitz] < 5 && ((muster[sitz] >> fragen[sitz]) & 1);
    ++fragen[sitz];
    return ja;
  }
  void Spielen(int* sieger, int* stufe) {
    int n = 0;
    int ueberlebt = Vorhand;
    // -1 stands for the survivor of the first pair, who is known only once that pair is done.
    const int paare[2][2] = {{Mittelhand, Vorhand}, {Hinterhand, -1}};
    for (const auto& paar : paare) {
      const int sager = paar[0];
      const int hoerer = paar[1] < 0 ? ueberlebt : paar[1];
      int gewinner = hoerer;
      while (Ja(sager)) {
        ++n;
        if (!Ja(hoerer)) {
          gewinner = sager;
          break;
        }
      }
      ueberlebt = gewinner;
    }
    // With n still 0 no seat has displaced Vorhand, so the winner stands. In the other cases the
    // short circuit leaves Vorhand's next bit unread.
    if (n == 0 && Ja(Vorhand)) n = 1;
    *sieger = ueberlebt;
    *stufe = n;
  }
};

TEST(Reiztabelle, HoldsEveryReachableValueAscendingClosedBy999) {
  Modell_Einstellungen().Neue_Spielregeln = 1;
  EXPECT_EQ(Reiw(0), 0);
  EXPECT_EQ(Reiw(1), 18);
  EXPECT_EQ(Reiw(Reiw_Anzahl() - 1), 999);
  for (short n = 1; n < Reiw_Anzahl(); ++n) EXPECT_LT(Reiw(static_cast<short>(n - 1)), Reiw(n));
  for (short wert : {18, 20, 22, 23, 24, 27, 30, 35, 46, 59, 117, 121, 126, 132, 144, 168, 192, 216, 264})
    EXPECT_GE(Reiw_Stufe(wert), 0) << wert;
  for (short wert : {19, 21, 25, 119, 360}) EXPECT_LT(Reiw_Stufe(wert), 0) << wert;
  EXPECT_EQ(Reiw_Hoechster(), 264);
  Modell_Einstellungen().Neue_Spielregeln = 0;
  EXPECT_GE(Reiw_Stufe(360), 0);
  EXPECT_EQ(Reiw_Hoechster(), 360);
  Modell_Einstellungen().Neue_Spielregeln = 1;
}

TEST(Reiztabelle, NoIndexPastTheTable) {
  Assertion_Zuruecksetzen();
  EXPECT_EQ(Reiw(Reiw_Anzahl()), 999);
  EXPECT_EQ(Reiw(-1), 0);
  EXPECT_EQ(Assertion_Anzahl(), 2);
  // Nobody can bid past the highest value, whatever his limit.
  EXPECT_FALSE(Reizen_Zusage(1, static_cast<short>(Reiw_Anzahl() - 2), 999));
}

TEST(Reiztabelle, ComputerBidsOnlyWhenTheNextValueIsWithinItsLimit) {
  // 144 lies between table values only under some rules; 255 was the old cap.
  for (short limit : {0, 17, 18, 19, 20, 121, 132, 144, 150, 255, 264}) {
    for (short n = 0; n + 1 < Reiw_Anzahl(); ++n) {
      // A bidder needs the next value within its limit, a holder only the current one: with limit
      // 19 and n = 1, going to 20 is refused but 18 is held.
      EXPECT_EQ(Reizen_Zusage(1, n, limit) != 0, Reiw(static_cast<short>(n + 1)) <= limit && n + 2 < Reiw_Anzahl())
          << limit << " " << n;
      EXPECT_EQ(Reizen_Zusage(0, n, limit) != 0, Reiw(n) <= limit) << limit << " " << n;
    }
  }
}

TEST_F(Reizen_Test, EverySequenceOfAnswersAgreesWithTheRules) {
  // Five bits a seat give 32768 combinations. For m = 33 Hinterhand and Vorhand say yes once each
  // and Mittelhand never: Hinterhand bids 18, Vorhand holds, and Vorhand wins at level 1.
  for (int m = 0; m < 32 * 32 * 32; ++m) {
    const int muster[3] = {m & 31, (m >> 5) & 31, (m >> 10) & 31};
    for (int s = 0; s < 3; ++s) {
      Skript(static_cast<POSITION>(s))->Muster = muster[s];
      Skript(static_cast<POSITION>(s))->Fragen = 0;
    }
    REFERENZ referenz{{muster[0], muster[1], muster[2]}};
    int sieger, stufe;
    referenz.Spielen(&sieger, &stufe);
    short wert = -1;
    const POSITION p = Reizen(Vorhand, &wert);
    ASSERT_EQ(p, sieger) << m;
    ASSERT_EQ(wert, Reiw(static_cast<short>(stufe))) << m;
  }
}

struct FALL {
  short limit[3];  // Hinterhand, Vorhand, Mittelhand
  POSITION sieger;
  short wert;
};

void PrintTo(const FALL& f, std::ostream* os) {
  *os << "Grenzen " << f.limit[0] << "/" << f.limit[1] << "/" << f.limit[2];
}

class Reizen_Limits : public TischTest, public ::testing::WithParamInterface<FALL> {};

TEST_P(Reizen_Limits, WinnerAndValue) {
  const FALL f = GetParam();
  for (int s = 0; s < 3; ++s) Sitz(static_cast<POSITION>(s))->Limit = f.limit[s];
  short wert = -1;
  EXPECT_EQ(Reizen(Vorhand, &wert), f.sieger);
  EXPECT_EQ(wert, f.wert);
}

// In the sixth row Vorhand holds 121, drops out at 126, and Hinterhand cannot go higher either. In
// the last row Mittelhand holds 264 and Hinterhand finds no value above it.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Reizen_Limits,
    ::testing::Values(FALL{{0, 18, 0}, Vorhand, 18},      // both pass, Vorhand takes 18
                      FALL{{0, 0, 0}, Vorhand, 0},        // everybody passes
                      FALL{{0, 18, 18}, Vorhand, 18},     // Mittelhand bids 18, Vorhand holds
                      FALL{{30, 18, 18}, Hinterhand, 20}, // Hinterhand goes on from 20
                      FALL{{0, 0, 18}, Mittelhand, 18},   // limit 18 bids 18, not 20
                      FALL{{121, 121, 144}, Mittelhand, 126},  // 144 bids the values up to it, never 360
                      FALL{{264, 0, 999}, Mittelhand, 264}));  // nobody bids past the highest value

TEST_F(TischTest, AbortDuringTheBiddingLeavesTheValue) {
  oberflaeche.Set_Abbruch(1, Folge_Neue_Liste);
  Sitz(Mittelhand)->Limit = 30;
  short wert = 77;
  // Hinterhand is what an aborted bidding returns, not a winner, and wert stays as it was.
  EXPECT_EQ(Reizen(Vorhand, &wert), Hinterhand);
  EXPECT_EQ(wert, 77);
}

}  // namespace
