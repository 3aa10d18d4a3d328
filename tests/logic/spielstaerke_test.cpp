// Whole seeded games with the delivered logic "Standard": every card it
// chooses is legal, and it takes clearly more card points than a player who
// picks a random legal card in the same deals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "flow/farbfrei.h"
#include "logic/ausspielen.h"
#include "ovalis/zufall.h"

namespace {

using TRUMPF = SPIELART::TRUMPF;

// The void marks every player can see: a seat that does not follow is void.
void Leere_Merken(FARBFREI* ff, POSITION p, KARTE gespielt, KARTE karte, TRUMPF t) {
  if (!Bedient(karte, gespielt, t)) ff->Frei(p, Bedienfarbe(gespielt, t));
}

// The declarer's card points after ten tricks (in null: the tricks he took,
// each one a lost game); `logik` says which seats use the logic, the others
// play a random legal card.
short Spielen(TRUMPF t, const bool logik[3], int* regelwidrig) {
  SPIELKARTEN karten;
  karten.Mischen();
  for (int i = 0; i < 3; ++i) karten.Karte_geben();
  karten.Welo_geben();
  for (int i = 0; i < 7; ++i) karten.Karte_geben();
  karten.Druecken_Fertig();
  SPIELSTRUCT spiel;
  spiel.Trumpf = t;
  spiel.Spieltyp = SPIELART::Hand;
  FARBFREI ff[3];
  for (FARBFREI& f : ff) f.Spielstart(t);
  POSITION allein = Vorhand;
  POSITION ausspieler = Vorhand;
  for (int stich = 0; stich < 10; ++stich) {
    KARTE gespielt = KARTENOBJEKT::Keine_Karte;
    for (int i = 0; i < 3; ++i) {
      POSITION dran = Sitz_Nach(ausspieler, i);
      ARRAY_OF_KARTE legal;
      karten.Bei_Spieler(dran)->Zugliste_Erstellen(static_cast<STICH::SPOSITION>(i), karten.Der_Stich(), t, &legal);
      KARTE karte = logik[dran] ? Ausspielen_Wahl(&spiel, &karten, dran, ausspieler, allein, &ff[dran])
                                : legal.Get(static_cast<short>(Random_Get(legal.Karten()) + 1));
      if (!legal.Contains(karte)) {
        ++*regelwidrig;
        karte = legal.Get(1);
      }
      if (i == 0) gespielt = karte;
      for (FARBFREI& f : ff) Leere_Merken(&f, dran, gespielt, karte, t);
      karten.Karte_Ausspielen(dran, ausspieler, karten.Bei_Spieler(dran)->Pos(karte));
    }
    KARTE sieger_karte = karten.Der_Stich()->Stich(t);
    POSITION sieger = ausspieler;
    for (int p = 0; p < 3; ++p)
      if (karten.Der_Stich()->ZugMitSpielfeldPos(static_cast<POSITION>(p), ausspieler) == sieger_karte)
        sieger = static_cast<POSITION>(p);
    karten.Stich_Ablegen(sieger, ausspieler, sieger == allein ? Alleinspieler : Gegenspieler);
    ausspieler = sieger;
  }
  if (t == SPIELART::Null) return static_cast<short>((karten.Der_Stapel()->Karten(Alleinspieler) - 2) / 3);
  return karten.Der_Stapel()->Punkte(Alleinspieler);
}

class Spielstaerke : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string daten = std::filesystem::path(WELO_SPIELLOGIK_DATEN).parent_path().parent_path().string();
    Path_Set_Program(daten.c_str());
    ASSERT_EQ(sl_tabellen.Init(nullptr, "Standard"), 1);
    Path_Set_Program(nullptr);
  }
  // Sum of the declarer's points over the same seeded deals.
  long Punkte(TRUMPF t, bool allein_logik, bool gegner_logik, int* regelwidrig) {
    Random_Seed(4711);
    long summe = 0;
    const bool logik[3] = {gegner_logik, allein_logik, gegner_logik};
    for (int spiel = 0; spiel < Spiele; ++spiel) summe += Spielen(t, logik, regelwidrig);
    return summe;
  }
  static constexpr int Spiele = 150;
};

TEST_F(Spielstaerke, AlleinspielerUndGegenspielerSchlagenZufallsspieler) {
  for (TRUMPF t : {SPIELART::Kreuz, SPIELART::Herz, SPIELART::Grand}) {
    SCOPED_TRACE(static_cast<int>(t));
    int regelwidrig = 0;
    long beide = Punkte(t, true, true, &regelwidrig);
    long zufall_allein = Punkte(t, false, true, &regelwidrig);
    long zufall_gegner = Punkte(t, true, false, &regelwidrig);
    EXPECT_EQ(regelwidrig, 0);
    // A few points a game on average, over the same deals.
    EXPECT_GT(beide - zufall_allein, 3L * Spiele) << beide << " " << zufall_allein;
    EXPECT_GT(zufall_gegner - beide, 3L * Spiele) << zufall_gegner << " " << beide;
  }
}

TEST_F(Spielstaerke, NullspielerNehmenDieRichtigenStiche) {
  int regelwidrig = 0;
  long beide = Punkte(SPIELART::Null, true, true, &regelwidrig);
  long zufall_allein = Punkte(SPIELART::Null, false, true, &regelwidrig);
  long zufall_gegner = Punkte(SPIELART::Null, true, false, &regelwidrig);
  EXPECT_EQ(regelwidrig, 0);
  EXPECT_LT(beide, zufall_allein);
  EXPECT_GT(beide, zufall_gegner);
}

}  // namespace
