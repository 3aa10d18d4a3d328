// The card-play decision for the seat to move: the table's state is what
// the logic decides from.
#include "flow/logik_ausspielen.h"

#include <gtest/gtest.h>

#include "flow/farbfrei.h"
#include "ovalis/pfad.h"
#include "tests/flow/tisch_fixture.h"

namespace {

class Tischentscheidung : public TischTest {
 protected:
  void SetUp() override {
    TischTest::SetUp();
    Path_Set_Program(WELO_DATEN);
    ASSERT_EQ(sl_tabellen.Init(nullptr, "Standard"), 1);
    Path_Set_Program(nullptr);
  }
};

TEST_F(Tischentscheidung, LogikAusspielenEntscheidetFuerDenSitzAmZug) {
  Ungemischt_Ausgereizt(tisch, Vorhand);
  tisch->Ablauf_Handspiel();
  tisch->Ablauf_Gewaehlt(SPIELART::Herz, SPIELART::Hand, SPIELART::Einfach);
  tisch->Ablauf_Erster_Stich();
  tisch->Ablauf_Karte();
  ASSERT_EQ(tisch->Dran(), Vorhand);
  FARBFREI ff;
  ff.Spielstart(SPIELART::Herz);
  ZUGWERTUNG zw;
  KARTE karte = Logik_Ausspielen(&zw, &ff, 0);
  EXPECT_TRUE(tisch->Spielkarten()->Bei_Spieler(Vorhand)->inBlatt(karte));
  EXPECT_EQ(zw.Anzahl(), 9);  // leading: every card of the hand is rated
  EXPECT_EQ(karte, Ausspielen_Wahl(tisch->Spielstruct(), tisch->Spielkarten(), Vorhand, Vorhand, Vorhand, &ff));
  for (short i = 0; i <= zw.Anzahl(); ++i) EXPECT_LE(zw.Wertung(zw.Eintrag(i)->Karte_ZW), zw.Wertung(karte));
  // A training pass leaves zeros for the trained cards in zw; the card still
  // comes from real ratings, not from that list.
  ZUGWERTUNG trainiert;
  EXPECT_EQ(Logik_Ausspielen(&trainiert, &ff, 1), karte);
  KARTE aus_den_nullen = KARTENOBJEKT::Keine_Karte;  // what a choice from that list would play
  for (short i = 0; i <= trainiert.Anzahl(); ++i) {
    KARTE c = trainiert.Eintrag(i)->Karte_ZW;
    if (aus_den_nullen == KARTENOBJEKT::Keine_Karte || trainiert.Wertung(c) >= trainiert.Wertung(aus_den_nullen))
      aus_den_nullen = c;
  }
  ASSERT_NE(aus_den_nullen, karte);
}

}  // namespace
