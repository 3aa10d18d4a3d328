/*
 * Checks the two card piles and the trick record kept by STAPEL: adding cards and whole tricks,
 * taking a trick back, hiding and restoring three cards, filling with blanks and clearing. The
 * tests build full tricks with Stich_Aus, pass them to the pile and read back cards, points and
 * trick winners. Refused calls must leave the pile as it was, and the assertion count tells which
 * refusals are reported and which are silent. Change messages are counted through a global, since
 * the callbacks carry no context.
 */
#include "model/stapel.h"

#include "tests/model/modell_test.h"

namespace {

class Stapel : public ModellTest {};

int stapel_meldungen = 0;
void Stapel_Gemeldet() { ++stapel_meldungen; }
void Nichts() {}

// The arguments follow the seats, not the order of play; ausspieler decides which slot each card
// lands in. The result is a full trick, as Put_Stich demands.
STICH Stich_Aus(int hinterhand, int vorhand, int mittelhand, POSITION ausspieler) {
  STICH stich;
  stich.AddAbsolutZug(Hinterhand, ausspieler, K(hinterhand));
  stich.AddAbsolutZug(Vorhand, ausspieler, K(vorhand));
  stich.AddAbsolutZug(Mittelhand, ausspieler, K(mittelhand));
  return stich;
}

TEST_F(Stapel, PutCountsPointsAndRefusesNonCards) {
  STAPEL stapel;
  EXPECT_EQ(stapel.Put(Alleinspieler, KARTENOBJEKT::Herz_As), 1);
  EXPECT_EQ(stapel.Put(Alleinspieler, KARTENOBJEKT::Karo_Bube), 1);
  EXPECT_EQ(stapel.Karten(Alleinspieler), 2);
  EXPECT_EQ(stapel.Punkte(Alleinspieler), 13);
  EXPECT_TRUE(stapel.Elemof(KARTENOBJEKT::Karo_Bube));
  EXPECT_FALSE(stapel.Elemof(KARTENOBJEKT::Karo_As));
  EXPECT_EQ(Assertion_Anzahl(), 0);

  // Values below, between and above the card numbers: each is refused with one assertion.
  for (int id : {0, 19, 49}) {
    EXPECT_EQ(stapel.Put(Gegenspieler, K(id)), 0) << id;
  }
  EXPECT_EQ(Assertion_Anzahl(), 3);
  EXPECT_EQ(stapel.Karten(Gegenspieler), 0);
  EXPECT_EQ(stapel.Punkte(Gegenspieler), 0);
  EXPECT_FALSE(stapel.Elemof(KARTENOBJEKT::Keine_Karte));
}

TEST_F(Stapel, PutStichInSeatOrderAndRemoveStichRestoresTheTrick) {
  STAPEL stapel;
  stapel.Put(Alleinspieler, KARTENOBJEKT::Pik_Acht);
  stapel.Put(Alleinspieler, KARTENOBJEKT::Pik_Neun);
  // Led by Mittelhand: slot 0 Mittelhand, slot 1 Hinterhand, slot 2 Vorhand.
  STICH stich = Stich_Aus(38, 34, 37, Mittelhand);
  EXPECT_EQ(stich.Zug(STICH::Anspiel), 37);
  EXPECT_EQ(stapel.Put_Stich(Alleinspieler, &stich, Mittelhand, Vorhand), 1);
  // The pile stores a trick as Hinterhand, Vorhand, Mittelhand, whoever led. Positions count from
  // 1, so after two single cards the trick takes 3 to 5, although 37 was played first.
  EXPECT_EQ(stapel.Get(Alleinspieler, 3), 38);
  EXPECT_EQ(stapel.Get(Alleinspieler, 4), 34);
  EXPECT_EQ(stapel.Get(Alleinspieler, 5), 37);
  EXPECT_EQ(stapel.Karten(Alleinspieler), 5);
  // As 11, Bube 2 and Zehn 10; the Acht and Neun put in before add nothing, which is why the
  // points fall back to 0 after the removal.
  EXPECT_EQ(stapel.Punkte(Alleinspieler), 23);
  EXPECT_EQ(stapel.Stiche(), 1);
  EXPECT_EQ(stapel.Stich(1), Alleinspieler);
  EXPECT_EQ(stapel.Stich_Sieg(1), Vorhand);

  STICH zurueck;
  // Needs the same leader as Put_Stich, because the pile order alone does not tell who played
  // first.
  stapel.Remove_Stich(Alleinspieler, &zurueck, Mittelhand);
  for (int s = STICH::Anspiel; s <= STICH::Dritter; ++s)
    EXPECT_EQ(zurueck.Zug(static_cast<STICH::SPOSITION>(s)), stich.Zug(static_cast<STICH::SPOSITION>(s)));
  EXPECT_EQ(stapel.Karten(Alleinspieler), 2);
  EXPECT_EQ(stapel.Punkte(Alleinspieler), 0);
  EXPECT_EQ(stapel.Stiche(), 0);
  EXPECT_EQ(stapel.Get(Alleinspieler, 3), KARTENOBJEKT::Keine_Karte);
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

TEST_F(Stapel, TrickRecordHoldsTenTricksAndNoMore) {
  STAPEL stapel;
  for (int t = 0; t < 10; ++t) {
    // Maps 0 to 29 onto distinct cards, eight to a suit: 0 gives 11, 7 gives 18, 8 gives 21 and 29
    // gives 46.
    const auto karte = [](int i) { return 10 * (i / 8 + 1) + i % 8 + 1; };
    STICH stich = Stich_Aus(karte(3 * t), karte(3 * t + 1), karte(3 * t + 2), Vorhand);
    const PARTEI partei = t % 2 ? Gegenspieler : Alleinspieler;
    ASSERT_EQ(stapel.Put_Stich(partei, &stich, Vorhand, static_cast<POSITION>(t % 3)), 1) << t;
  }
  EXPECT_EQ(stapel.Stiche(), 10);
  EXPECT_EQ(stapel.Stich(10), Gegenspieler);
  EXPECT_EQ(stapel.Stich_Sieg(10), Hinterhand);
  EXPECT_EQ(Assertion_Anzahl(), 0);

  // Only 47 and 48 are left of the 32 cards, so 11 is used a second time. The refusal tested here
  // is about the full record.
  STICH elfter = Stich_Aus(47, 48, 11, Vorhand);
  EXPECT_EQ(stapel.Put_Stich(Alleinspieler, &elfter, Vorhand, Vorhand), 0);
  EXPECT_EQ(stapel.Stiche(), 10);
  // The tricks went to the parties by turns, so each holds five of them, 15 cards.
  EXPECT_EQ(stapel.Karten(Alleinspieler), 15);
  // A trick number outside 1 to 10 yields the zero-like defaults and one assertion per query: six
  // here, plus one for the eleventh trick.
  for (short i : {0, 11, -1}) {
    EXPECT_EQ(stapel.Stich(i), Alleinspieler);
    EXPECT_EQ(stapel.Stich_Sieg(i), Hinterhand);
  }
  EXPECT_EQ(Assertion_Anzahl(), 7);
}

TEST_F(Stapel, PutStichRefusesAnIncompleteTrick) {
  STAPEL stapel;
  STICH stich;
  stich.Add_Zug(KARTENOBJEKT::Kreuz_As);
  stich.Add_Zug(KARTENOBJEKT::Kreuz_Zehn);
  EXPECT_EQ(stapel.Put_Stich(Gegenspieler, &stich, Vorhand, Vorhand), 0);
  EXPECT_EQ(stapel.Karten(Gegenspieler), 0);
  EXPECT_EQ(stapel.Stiche(), 0);
  EXPECT_EQ(Assertion_Anzahl(), 1);
  STICH leer;
  // Taking a trick from an empty pile is reported and must not push the trick count below zero.
  stapel.Remove_Stich(Gegenspieler, &leer, Vorhand);
  EXPECT_EQ(stapel.Stiche(), 0);
  EXPECT_EQ(Assertion_Anzahl(), 2);
}

TEST_F(Stapel, HideThreeOnlyOnceAndNothingChangesWhileHidden) {
  STAPEL stapel;
  STICH stich = Stich_Aus(18, 17, 11, Vorhand);
  stapel.Put_Stich(Gegenspieler, &stich, Vorhand, Hinterhand);
  EXPECT_EQ(stapel.Hide_Three(Gegenspieler, 1), 1);
  // Hiding twice fails without an assertion, unlike the changes tried below.
  EXPECT_EQ(stapel.Hide_Three(Gegenspieler, 1), 0);
  EXPECT_EQ(stapel.Karten(Gegenspieler), 0);
  EXPECT_EQ(stapel.Stiche(), 0);
  // The points keep the hidden trick, 11 + 10 + 0, while the card and trick counts drop.
  EXPECT_EQ(stapel.Punkte(Gegenspieler), 21);
  EXPECT_EQ(Assertion_Anzahl(), 0);

  // A change now would overwrite the hidden trick.
  EXPECT_EQ(stapel.Put(Gegenspieler, KARTENOBJEKT::Karo_As), 0);
  STICH zweiter = Stich_Aus(21, 22, 23, Vorhand);
  EXPECT_EQ(stapel.Put_Stich(Gegenspieler, &zweiter, Vorhand, Vorhand), 0);
  STICH zurueck;
  stapel.Remove_Stich(Gegenspieler, &zurueck, Vorhand);
  EXPECT_EQ(zurueck.KartenImStich(), 0);
  // One assertion each for Put, Put_Stich and Remove_Stich.
  EXPECT_EQ(Assertion_Anzahl(), 3);

  EXPECT_EQ(stapel.Hide_Three(Alleinspieler, 0), 1) << "the hidden pile comes back whatever party is named";
  EXPECT_EQ(stapel.Hide_Three(Gegenspieler, 0), 0);
  EXPECT_EQ(stapel.Karten(Gegenspieler), 3);
  EXPECT_EQ(stapel.Karten(Alleinspieler), 0);
  EXPECT_EQ(stapel.Stiche(), 1);
  EXPECT_EQ(stapel.Get(Gegenspieler, 1), 18);
  EXPECT_EQ(stapel.Hide_Three(Alleinspieler, 1), 0) << "nothing to hide";
}

TEST_F(Stapel, LeerClearsTheHiddenMark) {
  STAPEL stapel;
  STICH stich = Stich_Aus(18, 17, 11, Vorhand);
  stapel.Put_Stich(Alleinspieler, &stich, Vorhand, Hinterhand);
  stapel.Set_Select(4);
  ASSERT_EQ(stapel.Hide_Three(Alleinspieler, 1), 1);
  stapel.Leer();
  // With the mark cleared there is nothing to bring back, and the Put that follows is accepted
  // again.
  EXPECT_EQ(stapel.Hide_Three(Alleinspieler, 0), 0);
  EXPECT_EQ(stapel.Put(Alleinspieler, KARTENOBJEKT::Kreuz_As), 1);
  EXPECT_EQ(stapel.Karten(Alleinspieler), 1);
  EXPECT_EQ(stapel.Punkte(Alleinspieler), 11);
  EXPECT_EQ(stapel.Karten(Gegenspieler), 0);
  EXPECT_EQ(stapel.Stiche(), 0);
  EXPECT_EQ(stapel.Get_Select(), 0);
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

TEST_F(Stapel, BlanksAndCapacity) {
  STAPEL stapel;
  stapel.Put_Leere(Gegenspieler, 30);
  EXPECT_EQ(stapel.Karten(Gegenspieler), 30);
  EXPECT_EQ(stapel.Punkte(Gegenspieler), 0);
  EXPECT_EQ(stapel.Get(Gegenspieler, 30), KARTENOBJEKT::Keine_Karte);
  EXPECT_EQ(stapel.Put(Gegenspieler, KARTENOBJEKT::Kreuz_As), 1);
  // Only one of the five blanks fits after 30 blanks and a card. The rest are dropped silently,
  // whereas a card put into the full pile is reported.
  stapel.Put_Leere(Gegenspieler, 5);
  EXPECT_EQ(stapel.Karten(Gegenspieler), 32);
  EXPECT_EQ(stapel.Get(Gegenspieler, 31), KARTENOBJEKT::Kreuz_As) << "blanks never overwrite a card";
  EXPECT_EQ(stapel.Put(Gegenspieler, KARTENOBJEKT::Kreuz_Zehn), 0);
  EXPECT_EQ(stapel.Karten(Gegenspieler), 32);
  EXPECT_EQ(Assertion_Anzahl(), 1);
}

TEST_F(Stapel, ChangesTellTheTricksWindow) {
  stapel_meldungen = 0;
  // Set before the pile is built, so that a message from the constructor would be counted too.
  Modell_Anzeige_Setzen(Nichts, Stapel_Gemeldet);
  STAPEL stapel;
  EXPECT_EQ(stapel_meldungen, 0);
  STICH stich = Stich_Aus(18, 17, 11, Vorhand);
  stapel.Put_Stich(Alleinspieler, &stich, Vorhand, Hinterhand);
  // One message for the whole trick, not one per card.
  EXPECT_EQ(stapel_meldungen, 1);
  stapel.Hide_Three(Alleinspieler, 1);
  stapel.Hide_Three(Alleinspieler, 0);
  EXPECT_EQ(stapel_meldungen, 3);
  STICH zurueck;
  stapel.Remove_Stich(Alleinspieler, &zurueck, Vorhand);
  stapel.Leer();
  EXPECT_EQ(stapel_meldungen, 5);
  EXPECT_EQ(stapel.Karten(Alleinspieler), 0);
}

}  // namespace
