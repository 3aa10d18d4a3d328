// The view the sampling seat takes from the live table: its own hand, in an
// open game the declarer's hand for a defender, and always a view the
// sampling can deal from.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "flow/compi_player.h"
#include "flow/stichproben_player.h"
#include "flow/welotisch.h"
#include "logic/stichproben.h"
#include "ovalis/assertion.h"
#include "tools/welo-sim/play.h"

namespace {

// Sorted, because only the set of cards matters here: the view and the table may hold the same
// hand in different orders.
std::vector<int> Karten_Von(const ARRAY_OF_KARTE& a) {
  std::vector<int> k;
  for (short i = 1; i <= a.Karten(); ++i) k.push_back(a.Get(i));
  std::sort(k.begin(), k.end());
  return k;
}

std::vector<int> Karten_Von(const EINBLATT* blatt) {
  std::vector<int> k;
  for (short i = 1; i <= blatt->Karten(); ++i) k.push_back(blatt->Get(i));
  std::sort(k.begin(), k.end());
  return k;
}

// Shared by all the checkers through a pointer. Failures are only counted during play and judged
// once at the end, so a broken view doesn't flood the output with a message for every card.
struct ZAEHLUNG {
  long Sichten = 0;
  long Offene = 0;
  long Fehler = 0;
};

// Plays as the logic and checks the view before every card.
class SICHT_PRUEFER : public COMPI_PLAYER {
 public:
  explicit SICHT_PRUEFER(ZAEHLUNG* z) : z_(z) {}
  short Karte_Auswaehlen() override {
    // Has to come before Farbfrei_Info() is read, so that the view is built from the current state
    // of the table.
    Farbfrei_Aktualisieren();
    const WELOTISCH* tisch = WELOTISCH::Get_Single();
    const POSITION pos = Position();
    const STICHPROBEN_SICHT s = Stichproben_Sicht(pos, Farbfrei_Info());
    const SPIELSTRUCT* spiel = tisch->Spielstruct();
    // A game counts as open through its type, with or without the hand, or through Grand_Ouvert,
    // which is stored as a trump.
    const bool offen = spiel->Spieltyp == SPIELART::Offen || spiel->Spieltyp == SPIELART::Offen_Hand ||
                       spiel->Trumpf == SPIELART::Grand_Ouvert;
    const EINBLATT* allein = tisch->Spielkarten()->Bei_Spieler(tisch->Allein());
    bool gut = Karten_Von(s.Blatt) == Karten_Von(tisch->Spielkarten()->Bei_Spieler(pos));
    // Holds in both directions: a defender in an open game must see the declarer's hand, and in
    // all other cases no open hand may be given.
    gut = gut && (s.Offen == 1) == (offen && pos != tisch->Allein());
    // The comma comes after the whole assignment, so the open view is counted even when the check
    // has already failed.
    if (s.Offen) gut = gut && Karten_Von(s.Offenes_Blatt) == Karten_Von(allein), ++z_->Offene;
    DD_STELLUNG d;
    // The view must also be dealt from without raising an assertion. The count is compared after
    // Verteilen has run, which the order of the && guarantees.
    const long vorher = Assertion_Anzahl();
    gut = gut && verteiler_.Verteilen(s, &d) == 1 && Assertion_Anzahl() == vorher;
    // A defender who sees the declarer's cards must get exactly these in the sampled deal. If
    // dealing failed, gut is already false and d isn't read.
    if (s.Offen) gut = gut && Karten_Von(d.Blatt[tisch->Allein()]) == Karten_Von(allein);
    ++z_->Sichten;
    if (!gut) ++z_->Fehler;
    // The checks leave the choice of card to the logic, so the games run on as usual.
    return COMPI_PLAYER::Karte_Auswaehlen();
  }

 private:
  ZAEHLUNG* z_;
  STICHPROBEN verteiler_;
};

TEST(StichprobenSicht, VomTischGenommenWieDerSitzEsWissenDarf) {
  std::string fehler;
  ASSERT_TRUE(Play_Daten_Laden(WELO_DATEN, "Standard", &fehler)) << fehler;
  ZAEHLUNG z;
  PLAY_OPTIONEN o;
  o.Spiele = 3000;
  o.Seed = 4242;
  // Builds a separate checker on each call, while all of them count into the same z.
  o.Fabrik = [&](WELOTISCH::PLAYERNUMBER) { return std::make_unique<SICHT_PRUEFER>(&z); };
  PLAY_ZAEHLUNG p;
  Spiele_Spielen(o, &p, nullptr);
  // These lower bounds make sure that zero failures means something: many views were checked, some
  // of them in open games.
  EXPECT_GT(z.Sichten, 10000);
  EXPECT_GT(z.Offene, 0);
  EXPECT_EQ(z.Fehler, 0);
  EXPECT_EQ(p.Unerlaubt + p.Assertions, 0);
}

}  // namespace
