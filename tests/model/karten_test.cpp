/*
 * Pins the arithmetic of card identifiers, card points and seats, and the limits of the small card
 * list. The loops check that building a card and taking it apart agree, and that stepping from
 * seat to seat agrees with the distance between seats. These are plain tests without the model
 * fixture, so those concerned with reports reset the count themselves.
 */
#include "model/karten.h"

#include <gtest/gtest.h>

#include "ovalis/assertion.h"

namespace {

// An identifier is ten times the suit plus the rank, with both counted from 1: Karo As is 4 * 10 +
// 8 = 48.
TEST(Karten, IdentifiersJoinSuitAndRank) {
  EXPECT_EQ(Karte(Kreuz, Bube), 14);
  EXPECT_EQ(Karte(Karo, As), 48);
  EXPECT_EQ(Farbe(KARTENOBJEKT::Karo_As), Karo);
  EXPECT_EQ(Blatt(KARTENOBJEKT::Karo_As), As);
  for (int f = Kreuz; f <= Karo; ++f)
    for (int b = Sieben; b <= As; ++b) {
      const KARTE k = Karte(static_cast<FARBE>(f), static_cast<BLATT>(b));
      EXPECT_EQ(Farbe(k), f);
      EXPECT_EQ(Blatt(k), b);
      EXPECT_TRUE(Ist_Karte(k));
    }
}

// Each suit brings 0 + 0 + 0 + 2 + 3 + 4 + 10 + 11 = 30 points, four suits 120. Values that are no
// card give -1, which cannot be mistaken for a card worth 0.
TEST(Karten, CardPointsOfTheDeckAddUpTo120) {
  int summe = 0;
  for (int f = Kreuz; f <= Karo; ++f) {
    EXPECT_EQ(Augen(Karte(static_cast<FARBE>(f), Bube)), 2);
    for (int b = Sieben; b <= As; ++b) summe += Augen(Karte(static_cast<FARBE>(f), static_cast<BLATT>(b)));
  }
  EXPECT_EQ(summe, 120);
  EXPECT_EQ(Augen(static_cast<KARTE>(19)), -1);
  EXPECT_EQ(Augen(KARTENOBJEKT::Keine_Karte), -1);
  EXPECT_EQ(KARTENOBJEKT(KARTENOBJEKT::Herz_Zehn).Augen(), 10);
}

TEST(Karten, InvalidIdentifiersAreNoCards) {
  // The gaps matter as much as the ends: 19 and 20 lie between 18 and 21, where the last digit is
  // no rank.
  for (int wert : {0, 10, 19, 20, 49, 50, 51, 99, 255, -11}) EXPECT_FALSE(Ist_Karte(wert)) << wert;
}

TEST(Karten, PreconditionsAreReported) {
  Assertion_Zuruecksetzen();
  // An invalid suit is reported, yet the sum 5 * 10 + 1 is still returned.
  EXPECT_EQ(Karte(static_cast<FARBE>(5), Sieben), 51);
  EXPECT_EQ(Assertion_Anzahl(), 1);
  Farbe(KARTENOBJEKT::Keine_Karte);
  EXPECT_EQ(Assertion_Anzahl(), 2);
  Assertion_Zuruecksetzen();
}

TEST(Karten, SeatsFollowInPlayingOrder) {
  EXPECT_EQ(Nachfolger(Hinterhand), Vorhand);
  EXPECT_EQ(Nachfolger(Vorhand), Mittelhand);
  EXPECT_EQ(Nachfolger(Mittelhand), Hinterhand);
  EXPECT_EQ(Vorgaenger(Vorhand), Hinterhand);
  EXPECT_EQ(Vorgaenger(Hinterhand), Mittelhand);
}

// In a trick led by Mittelhand, Hinterhand plays second and Vorhand third.
TEST(Karten, PlacesInATrickAreStepsInPlayingOrder) {
  EXPECT_EQ(Sitz_Nach(Mittelhand, 1), Hinterhand);
  EXPECT_EQ(Sitz_Nach(Mittelhand, 2), Vorhand);
  EXPECT_EQ(Abstand(Mittelhand, Hinterhand), 1);
  EXPECT_EQ(Abstand(Mittelhand, Vorhand), 2);
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) {
      const POSITION p = static_cast<POSITION>(a), q = static_cast<POSITION>(b);
      POSITION schritt = p;
      // Seven values of n go round the table twice, so the wrap past the third seat is covered as
      // well.
      for (int n = 0; n < 7; ++n, schritt = Nachfolger(schritt)) EXPECT_EQ(Sitz_Nach(p, n), schritt) << a << "+" << n;
      EXPECT_EQ(Sitz_Nach(p, Abstand(p, q)), q) << a << "->" << b;
      EXPECT_EQ(Abstand(p, q) == 0, p == q);
      if (p == q) {
        // With one seat given twice there is no single third seat, and that same seat comes back.
        EXPECT_EQ(Dritter_Sitz(p, q), p);
        continue;
      }
      const POSITION dritter = Dritter_Sitz(p, q);
      EXPECT_TRUE(Ist_Position(dritter));
      EXPECT_NE(dritter, p);
      EXPECT_NE(dritter, q);
    }
  EXPECT_FALSE(Ist_Position(-1));
  EXPECT_FALSE(Ist_Position(3));
}

TEST(ArrayOfKarte, HoldsTwelveCardsAndIgnoresMore) {
  ARRAY_OF_KARTE liste;
  // Yields 12 to 18, then 11 to 16, so the list also takes repeated cards. The thirteenth add is
  // ignored.
  for (int i = 1; i <= 13; ++i) liste.Add(static_cast<KARTE>(10 + i % 8 + 1));
  EXPECT_EQ(liste.Karten(), 12);
  EXPECT_EQ(liste.Get(0), KARTENOBJEKT::Keine_Karte);
  EXPECT_EQ(liste.Get(13), KARTENOBJEKT::Keine_Karte);
  EXPECT_EQ(liste.Get(1), 12);
  EXPECT_TRUE(liste.Contains(KARTENOBJEKT::Kreuz_Acht));
  EXPECT_FALSE(liste.Contains(KARTENOBJEKT::Pik_Acht));
  liste.Leer();
  EXPECT_EQ(liste.Karten(), 0);
  EXPECT_FALSE(liste.Contains(KARTENOBJEKT::Kreuz_Acht));
  Assertion_Zuruecksetzen();
}

}  // namespace
