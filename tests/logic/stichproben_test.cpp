// Sampling over the hidden cards: every deal fits what the seat knows, and
// the rating of the cards follows the solver.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "logic/stichproben.h"
#include "ovalis/assertion.h"
#include "ovalis/zufall.h"

namespace {

using K = KARTENOBJEKT;

std::vector<KARTE> Karten_Von(const ARRAY_OF_KARTE& a) {
  std::vector<KARTE> v;
  for (short i = 1; i <= a.Karten(); ++i) v.push_back(a.Get(i));
  return v;
}

int Augen_Von(const ARRAY_OF_KARTE& a) {
  int summe = 0;
  for (KARTE k : Karten_Von(a)) summe += Augen(k);
  return summe;
}

// The declarer in Vorhand has taken up the widow and laid away two Karo
// cards; Mittelhand showed no Herz, Hinterhand no trump.
STICHPROBEN_SICHT Kreuzspiel_Vor_Dem_Ersten_Stich() {
  STICHPROBEN_SICHT s;
  s.Trumpf = SPIELART::Kreuz;
  s.Alleinspieler = Vorhand;
  s.Ich = Vorhand;
  s.Ausspieler = Vorhand;
  for (KARTE k : {K::Kreuz_Bube, K::Pik_Bube, K::Herz_Bube, K::Karo_Bube, K::Kreuz_As, K::Kreuz_Zehn, K::Kreuz_Koenig,
                  K::Kreuz_Dame, K::Pik_As, K::Pik_Zehn})
    s.Blatt.Add(k);
  s.Welo.Karte[0] = K::Karo_As;
  s.Welo.Karte[1] = K::Karo_Zehn;
  s.Frei[Mittelhand][Herz] = 1;
  s.Frei[Hinterhand][Kreuz] = 1;
  return s;
}

TEST(Stichproben, VerteilungHaeltSichAnDasWissen) {
  Random_Seed(11);
  const STICHPROBEN_SICHT s = Kreuzspiel_Vor_Dem_Ersten_Stich();
  STICHPROBEN stichproben;
  for (int n = 0; n < 200; ++n) {
    DD_STELLUNG d;
    ASSERT_EQ(stichproben.Verteilen(s, &d), 1);
    EXPECT_EQ(Karten_Von(d.Blatt[Vorhand]), Karten_Von(s.Blatt));
    std::set<KARTE> alle;
    for (int p = 0; p < 3; ++p) {
      ASSERT_EQ(d.Blatt[p].Karten(), 10);
      for (KARTE k : Karten_Von(d.Blatt[p])) alle.insert(k);
    }
    alle.insert(K::Karo_As);
    alle.insert(K::Karo_Zehn);
    EXPECT_EQ(alle.size(), 32u);
    for (KARTE k : Karten_Von(d.Blatt[Mittelhand])) EXPECT_FALSE(Farbe(k) == Herz && Blatt(k) != Bube) << k;
    for (KARTE k : Karten_Von(d.Blatt[Hinterhand])) EXPECT_FALSE(Farbe(k) == Kreuz || Blatt(k) == Bube) << k;
    EXPECT_EQ(d.Augen[Alleinspieler], 21);  // the cards laid away count for the declarer
  }
}

TEST(Stichproben, UnbekannterWeloGehtMitSeinenAugenAnDenAlleinspieler) {
  Random_Seed(12);
  STICHPROBEN_SICHT s = Kreuzspiel_Vor_Dem_Ersten_Stich();
  // The same game seen by Mittelhand, a defender, with his own ten cards.
  s.Ich = Mittelhand;
  s.Stich.Add_Zug(K::Herz_Sieben);  // led by the declarer
  s.Blatt.Leer();
  for (KARTE k : {K::Kreuz_Sieben, K::Kreuz_Acht, K::Pik_Sieben, K::Pik_Acht, K::Pik_Neun, K::Karo_Sieben,
                  K::Karo_Acht, K::Karo_Neun, K::Karo_Dame, K::Karo_Koenig})
    s.Blatt.Add(k);
  s.Welo = WELO();
  s.Frei[Mittelhand][Herz] = 0;
  STICHPROBEN stichproben;
  std::set<int> welo_augen;
  for (int n = 0; n < 100; ++n) {
    DD_STELLUNG d;
    ASSERT_EQ(stichproben.Verteilen(s, &d), 1);
    ASSERT_EQ(d.Blatt[Vorhand].Karten(), 9);
    ASSERT_EQ(d.Blatt[Hinterhand].Karten(), 10);
    const int in_haenden = Augen_Von(d.Blatt[0]) + Augen_Von(d.Blatt[1]) + Augen_Von(d.Blatt[2]);
    EXPECT_EQ(in_haenden + d.Augen[Alleinspieler] + d.Augen[Gegenspieler], 120);  // Herz 7 has none
    welo_augen.insert(d.Augen[Alleinspieler]);
  }
  EXPECT_GT(welo_augen.size(), 3u);
}

TEST(Stichproben, WidersprechendeFarbfreiheitWirdFallenGelassen) {
  Random_Seed(13);
  STICHPROBEN_SICHT s = Kreuzspiel_Vor_Dem_Ersten_Stich();
  s.Frei[Mittelhand][Pik] = 1;
  s.Frei[Hinterhand][Pik] = 1;  // five Pik cards out and nowhere to go
  STICHPROBEN stichproben;
  DD_STELLUNG d;
  ASSERT_EQ(stichproben.Verteilen(s, &d), 1);
  EXPECT_EQ(d.Blatt[Mittelhand].Karten(), 10);
  EXPECT_EQ(d.Blatt[Hinterhand].Karten(), 10);
}

// Grand, two tricks left, the declarer (Vorhand) to lead; the voids leave
// one possible deal: Mittelhand Kreuz 10 and 7, Hinterhand Pik As and 10.
STICHPROBEN_SICHT Grand_Mit_Einer_Moeglichen_Verteilung() {
  STICHPROBEN_SICHT s;
  s.Trumpf = SPIELART::Grand;
  s.Alleinspieler = Vorhand;
  s.Ich = Vorhand;
  s.Ausspieler = Vorhand;
  s.Blatt.Add(K::Kreuz_As);
  s.Blatt.Add(K::Pik_Sieben);
  s.Welo.Karte[0] = K::Karo_Sieben;
  s.Welo.Karte[1] = K::Karo_Acht;
  const std::set<KARTE> offen = {K::Kreuz_As, K::Pik_Sieben, K::Karo_Sieben, K::Karo_Acht,
                                 K::Kreuz_Zehn, K::Kreuz_Sieben, K::Pik_As, K::Pik_Zehn};
  for (int k = 11; k <= 48; ++k)
    if (Ist_Karte(k) && !offen.count(static_cast<KARTE>(k))) s.Gespielt[s.Anzahl_Gespielt++] = static_cast<KARTE>(k);
  s.Frei[Mittelhand][Pik] = 1;
  s.Frei[Hinterhand][Kreuz] = 1;
  s.Augen[Alleinspieler] = 45;
  s.Augen[Gegenspieler] = 33;
  s.Stiche[Alleinspieler] = 5;
  s.Stiche[Gegenspieler] = 3;
  return s;
}

TEST(Stichproben, BewertungFolgtDemLoeser) {
  // Kreuz As first takes 21 and wins with 66; Pik 7 first loses both tricks.
  Random_Seed(14);
  const STICHPROBEN_SICHT s = Grand_Mit_Einer_Moeglichen_Verteilung();
  STICHPROBEN stichproben;
  KARTE karten[10];
  short werte[10];
  ASSERT_EQ(stichproben.Karten_Bewerten(s, 8, karten, werte), 2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(werte[i], karten[i] == K::Kreuz_As ? 8 : 0) << karten[i];

  // Twenty points fewer and no card can win: both are rated 0.
  STICHPROBEN_SICHT verloren = s;
  verloren.Augen[Alleinspieler] = 25;
  verloren.Augen[Gegenspieler] = 53;
  ASSERT_EQ(stichproben.Karten_Bewerten(verloren, 8, karten, werte), 2);
  EXPECT_EQ(std::set<KARTE>(karten, karten + 2), (std::set<KARTE>{K::Kreuz_As, K::Pik_Sieben}));
  EXPECT_EQ(werte[0] + werte[1], 0);

  // Mittelhand's view after the Pik 7 lead, the voids again leaving one deal
  // (the widow Karo 7 and 8): either card holds the declarer at 45.
  STICHPROBEN_SICHT gegner = s;
  gegner.Ich = Mittelhand;
  gegner.Blatt.Leer();
  gegner.Blatt.Add(K::Kreuz_Zehn);
  gegner.Blatt.Add(K::Kreuz_Sieben);
  gegner.Stich.Add_Zug(K::Pik_Sieben);
  gegner.Welo = WELO();
  gegner.Frei[Vorhand][Pik] = 1;  // he has shown only the Kreuz As besides
  gegner.Frei[Vorhand][Karo] = 1;
  gegner.Frei[Vorhand][Herz] = 1;
  gegner.Frei[Hinterhand][Karo] = 1;
  ASSERT_EQ(stichproben.Karten_Bewerten(gegner, 5, karten, werte), 2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(werte[i], 5) << karten[i];
}

TEST(Stichproben, GleicherStartwertGleicheBewertung) {
  // Without the voids the four cards out can lie six ways.
  STICHPROBEN_SICHT s = Grand_Mit_Einer_Moeglichen_Verteilung();
  s.Frei[Mittelhand][Pik] = 0;
  s.Frei[Hinterhand][Kreuz] = 0;
  STICHPROBEN a, b;
  KARTE ka[10], kb[10];
  short wa[10], wb[10];
  Random_Seed(99);
  const short na = a.Karten_Bewerten(s, 20, ka, wa);
  Random_Seed(99);
  const short nb = b.Karten_Bewerten(s, 20, kb, wb);
  ASSERT_EQ(na, nb);
  for (short i = 0; i < na; ++i) {
    EXPECT_EQ(ka[i], kb[i]);
    EXPECT_EQ(wa[i], wb[i]);
  }
}

// Null ouvert after taking up the widow, declarer Mittelhand, after one
// trick and Hinterhand's lead; Vorhand, a defender, is to play and sees the
// declarer's nine cards, not the two he laid away.
STICHPROBEN_SICHT Null_Ouvert_Fuer_Den_Gegenspieler() {
  STICHPROBEN_SICHT s;
  s.Trumpf = SPIELART::Null;
  s.Typ = SPIELART::Offen;
  s.Alleinspieler = Mittelhand;
  s.Ich = Vorhand;
  s.Ausspieler = Hinterhand;
  for (KARTE k : {K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Pik_Sieben, K::Pik_Acht, K::Herz_Sieben,
                  K::Herz_Acht, K::Herz_Neun, K::Karo_Sieben})
    s.Blatt.Add(k);
  for (KARTE k : {K::Kreuz_Zehn, K::Pik_Neun, K::Pik_Zehn, K::Herz_Zehn, K::Herz_Bube, K::Karo_Acht,
                  K::Karo_Neun, K::Karo_Zehn, K::Karo_Bube})
    s.Offenes_Blatt.Add(k);
  s.Offen = 1;
  for (KARTE k : {K::Kreuz_As, K::Kreuz_Dame, K::Kreuz_Koenig}) s.Gespielt[s.Anzahl_Gespielt++] = k;
  s.Stiche[Gegenspieler] = 1;
  s.Stich.Add_Zug(K::Pik_As);
  return s;
}

TEST(Stichproben, OffenesBlattBleibtBeimAlleinspieler) {
  Random_Seed(15);
  const STICHPROBEN_SICHT s = Null_Ouvert_Fuer_Den_Gegenspieler();
  STICHPROBEN stichproben;
  std::set<std::vector<KARTE>> andere;
  for (int n = 0; n < 100; ++n) {
    DD_STELLUNG d;
    ASSERT_EQ(stichproben.Verteilen(s, &d), 1);
    EXPECT_EQ(Karten_Von(d.Blatt[Mittelhand]), Karten_Von(s.Offenes_Blatt));
    EXPECT_EQ(Karten_Von(d.Blatt[Vorhand]), Karten_Von(s.Blatt));
    ASSERT_EQ(d.Blatt[Hinterhand].Karten(), 8);
    for (KARTE k : Karten_Von(d.Blatt[Hinterhand])) EXPECT_FALSE(s.Offenes_Blatt.Contains(k)) << k;
    andere.insert(Karten_Von(d.Blatt[Hinterhand]));
  }
  EXPECT_GT(andere.size(), 10u);  // the other defender's cards and the widow still vary

  // A grand ouvert, declarer Vorhand to be followed by Mittelhand: the same.
  STICHPROBEN_SICHT grand;
  grand.Trumpf = SPIELART::Grand_Ouvert;
  grand.Typ = SPIELART::Offen_Hand;
  grand.Alleinspieler = Vorhand;
  grand.Ich = Mittelhand;
  grand.Ausspieler = Vorhand;
  grand.Stich.Add_Zug(K::Kreuz_Bube);
  for (KARTE k : {K::Pik_Bube, K::Herz_Bube, K::Karo_Bube, K::Kreuz_As, K::Kreuz_Zehn, K::Pik_As, K::Pik_Zehn,
                  K::Herz_As, K::Karo_As})
    grand.Offenes_Blatt.Add(k);
  grand.Offen = 1;
  for (KARTE k : {K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Pik_Sieben, K::Pik_Acht, K::Herz_Sieben,
                  K::Herz_Acht, K::Herz_Neun, K::Karo_Sieben, K::Karo_Acht})
    grand.Blatt.Add(k);
  for (int n = 0; n < 50; ++n) {
    DD_STELLUNG d;
    ASSERT_EQ(stichproben.Verteilen(grand, &d), 1);
    EXPECT_EQ(Karten_Von(d.Blatt[Vorhand]), Karten_Von(grand.Offenes_Blatt));
    EXPECT_EQ(d.Blatt[Hinterhand].Karten(), 10);
  }
}

TEST(Stichproben, UngueltigeSichtWirdGemeldet) {
  std::vector<STICHPROBEN_SICHT> schlecht(4, Kreuzspiel_Vor_Dem_Ersten_Stich());
  schlecht[0].Ich = Mittelhand;           // not his turn
  schlecht[1].Welo.Karte[1] = K::Kreuz_As;  // a card twice
  schlecht[2].Stiche[1] = 1;              // a trick without its cards
  schlecht[3].Trumpf = SPIELART::Kein_Trumpf;
  schlecht.push_back(Null_Ouvert_Fuer_Den_Gegenspieler());
  schlecht.back().Offenes_Blatt.Add(K::Karo_Dame);  // one card too many for the declarer
  schlecht.push_back(Null_Ouvert_Fuer_Den_Gegenspieler());
  schlecht.back().Blatt.Leer();
  for (KARTE k : Karten_Von(schlecht.back().Offenes_Blatt)) schlecht.back().Blatt.Add(k);  // his own cards as the declarer's
  schlecht.push_back(Kreuzspiel_Vor_Dem_Ersten_Stich());
  schlecht.back().Offen = 1;  // the declarer himself
  STICHPROBEN stichproben;
  for (std::size_t i = 0; i < schlecht.size(); ++i) {
    const long vorher = Assertion_Anzahl();
    DD_STELLUNG d;
    KARTE karten[10];
    short werte[10];
    EXPECT_EQ(stichproben.Verteilen(schlecht[i], &d), 0) << i;
    EXPECT_EQ(stichproben.Karten_Bewerten(schlecht[i], 4, karten, werte), -1) << i;
    EXPECT_EQ(Assertion_Anzahl() - vorher, 2) << i;
  }
}

}  // namespace
