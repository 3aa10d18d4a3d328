// The data tool of the pre-play tables: its model of the comparison value is
// the seat's own, the targets sit where bidding starts to pay, the fit moves
// the cells the examples read and no fixed one, example files survive a
// round trip and refuse damage, and collecting is reproducible.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "logic/blattwertung.h"
#include "ovalis/zufall.h"
#include "tools/training/vorspiel.h"
#include "tools/training/vorspiel_anpassung.h"
#include "tools/training/vorspiel_druecken.h"
#include "tools/vorlogik_regeln.h"

namespace {

// Loads the hand valuation table afresh for each test, once decoded in tabelle and once as the
// bytes in roh. A test may therefore fit both in place without changing what the next one sees.
class Vorspiel : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(Blattwertung_Laden(WELO_DATEN, &tabelle, &roh), 1); }
  BLATTWERTUNG_TABELLE tabelle;
  std::vector<unsigned char> roh;
};

// Ten cards of a seeded deal, at the given seat.
VORSPIEL_BEISPIEL Zufallshand(std::uint32_t seed, POSITION pos) {
  KARTE karten[32];
  int n = 0;
  // Card codes run from 11 to 48 with gaps that Ist_Karte leaves out. Exactly 32 must remain,
  // since the shuffle below touches the whole array.
  for (int k = 11; k <= 48; ++k)
    if (Ist_Karte(k)) karten[n++] = static_cast<KARTE>(k);
  // Seeding directly before the shuffle makes the hand depend on the seed alone, whatever was
  // drawn from the shared random source before.
  Random_Seed(seed);
  // Shuffles from the end: place i swaps with a place from 0 to i, so a card may also stay where
  // it is.
  for (int i = 31; i > 0; --i) std::swap(karten[i], karten[Random_Get(static_cast<short>(i + 1))]);
  VORSPIEL_BEISPIEL b;
  b.Position = static_cast<std::uint8_t>(pos);
  // Eight deals is the limit that the win counts of the tests below are set against.
  b.Stichproben = 8;
  for (int i = 0; i < 10; ++i) b.Karte[i] = static_cast<std::uint8_t>(karten[i]);
  return b;
}

EINBLATT Hand_Von(const VORSPIEL_BEISPIEL& b) {
  EINBLATT hand;
  for (std::uint8_t k : b.Karte) hand.Put(static_cast<KARTE>(k));
  return hand;
}

// The seat's comparison values, from the logic's own functions.
short Seat_Wert(const VORSPIEL_BEISPIEL& b, int trumpf) {
  const EINBLATT hand = Hand_Von(b);
  const POSITION pos = static_cast<POSITION>(b.Position);
  short jf = 0, jg = 0;
  Wertung_Buben(pos, &hand, &jf, &jg);
  const short w = Blattwertung(pos, &hand, static_cast<SPIELART::TRUMPF>(trumpf));
  // Grand takes the valuation and its own share for the jacks; the trump length below counts in
  // suit games only.
  if (trumpf == 5) return static_cast<short>(w + jg);
  // Counts the trumps: the cards of the suit and the jacks, with the jack of the suit itself
  // counted once.
  short n = 0;
  for (short i = 1; i <= hand.Karten(); ++i)
    if (Farbe(hand.Get(i)) == static_cast<FARBE>(trumpf) || Blatt(hand.Get(i)) == Bube) ++n;
  // The length is measured against five trumps. Below a valuation of 10 a short holding is
  // deducted, from 10 on only extra length counts: four trumps give -1 with w = 8 but 0 with w =
  // 12, and seven give 2 in both cases.
  return static_cast<short>(w + jf + (w < 10 ? n - 5 : std::max(0, n - 5)));
}

TEST_F(Vorspiel, DasModellRechnetWieDerSitz) {
  // The remainder s % 3 takes the hands through all three positions, and each hand is valued for
  // the four suits and grand.
  for (std::uint32_t s = 1; s <= 400; ++s) {
    const VORSPIEL_BEISPIEL b = Zufallshand(s, static_cast<POSITION>(s % 3));
    for (int t = 1; t <= 5; ++t) EXPECT_EQ(Vorspiel_Vergleichswert(b, t, tabelle), Seat_Wert(b, t)) << s << " " << t;
  }
}

TEST_F(Vorspiel, DerLaderSetztGenauDieFestenZellen) {
  // Counting over the whole table catches a cell fixed by mistake anywhere; the single cells
  // checked afterwards show that the right ones are meant.
  int fest = 0;
  for (int z = 0; z < 20; ++z)
    for (int s = 0; s < 64; ++s) fest += tabelle.Fest[z][s] ? 1 : 0;
  EXPECT_EQ(fest, 37);
  EXPECT_TRUE(tabelle.Fest[5][0] && tabelle.Fest[4][3] && tabelle.Fest[7][56]);
  EXPECT_FALSE(tabelle.Fest[1][3] || tabelle.Fest[5][1]);
  EXPECT_EQ(tabelle.Wert[5][15], 6);
}

TEST(VorspielZiel, BietenLohntAbEtwaSiebzigProzent) {
  // The certain ends are 74 and -178. Weighted by the share won they balance at 178 / 252, about
  // 0.706: a share of 0.72 gives about 3.4 and 0.69 about -4.1.
  EXPECT_NEAR(Vorspiel_Erwartung(1.0, 24), 74, 1e-9);
  EXPECT_NEAR(Vorspiel_Erwartung(0.0, 24), -178, 1e-9);
  EXPECT_GT(Vorspiel_Erwartung(0.72, 24), 0);
  EXPECT_LT(Vorspiel_Erwartung(0.69, 24), 0);
}

TEST(VorspielZiel, ZieleNachGewinnanteil) {
  VORSPIEL_ANPASSUNG a;
  a.Schwelle = 0;
  // The target is a range from unten to oben, with 1e9 either way as an open end. In the first
  // case 74 / 4 = 18.5 stays below 27, so both ends are 18.5; the sure hand game only asks for at
  // least 30 and the hopeless one for at most -15.
  struct FALL {
    int gewonnen_aufgenommen, gewonnen_hand;
    double unten, oben;
  };
  // Kreuz with 1 (value 24 taken up, 36 from the hand), twelve deals.
  const FALL faelle[] = {
      {12, 0, 74 / 4.0 > 27 ? 27 : 74 / 4.0, 74 / 4.0 > 27 ? 27 : 74 / 4.0},  // sure, not from the hand
      {12, 12, 30, 1e9},                                                     // sure from the hand too
      {0, 0, -1e9, -15},                                                     // hopeless
  };
  for (const FALL& f : faelle) {
    VORSPIEL_BEISPIEL b;
    b.Stichproben = 12;
    // As many games solved as deals drawn leaves none open, so the shares are plainly wins out of
    // twelve. The win count set here is replaced by the case's own on the next line.
    b.Gewonnen[1] = b.Geloest[1] = 12;
    b.Gewonnen[1] = static_cast<std::uint8_t>(f.gewonnen_aufgenommen);
    b.Gewonnen[0] = static_cast<std::uint8_t>(f.gewonnen_hand);
    b.Geloest[0] = 12;
    b.Spielwert[1] = 24;
    b.Spielwert[0] = 36;
    // Game 1 reads two candidates: index 0 from the hand and index 1 taken up. Grand, as game 5,
    // has 8 and 9 in the same way.
    const VORSPIEL_ZIEL z = Vorspiel_Ziel(b, 1, a);
    EXPECT_DOUBLE_EQ(z.Unten, f.unten) << f.gewonnen_aufgenommen << " " << f.gewonnen_hand;
    EXPECT_DOUBLE_EQ(z.Oben, f.oben) << f.gewonnen_aufgenommen << " " << f.gewonnen_hand;
  }
}

TEST(VorspielZiel, DieSchwelleVerschiebtDenNullpunkt) {
  VORSPIEL_BEISPIEL b;
  b.Stichproben = 10;
  b.Gewonnen[9] = 6;  // grand taken up, 6 of 10
  b.Geloest[9] = 10;
  b.Geloest[8] = 10;
  b.Spielwert[9] = 48;
  b.Spielwert[8] = 72;
  VORSPIEL_ANPASSUNG a;
  a.Schwelle = 0;
  const double e = Vorspiel_Erwartung(0.6, 48);
  ASSERT_LT(e, 0);
  // The target must lie above the floor Boden, otherwise clipping would hide the scaling that is
  // tested here.
  ASSERT_GT(e / a.Massstab, a.Boden);
  EXPECT_DOUBLE_EQ(Vorspiel_Ziel(b, 5, a).Unten, e / a.Massstab);
  a.Schwelle = -30;
  // The threshold is subtracted before scaling, so -30 raises the target by 30 / Massstab.
  EXPECT_DOUBLE_EQ(Vorspiel_Ziel(b, 5, a).Oben, (e + 30) / a.Massstab);
}

TEST(VorspielZiel, AufgegebenZaehltDieOffenenHalb) {
  VORSPIEL_BEISPIEL b;
  b.Stichproben = 10;
  b.Gewonnen[3] = 1;
  b.Geloest[3] = 6;
  // One win plus half of the four unsolved deals makes 3 out of 10; the three solved without a win
  // count nothing.
  EXPECT_DOUBLE_EQ(Vorspiel_Anteil(b, 3), 0.3);
}

TEST_F(Vorspiel, AnpassungHebtDieGelesenenZellenUndLaesstFesteStehen) {
  // Every game taken up is sure on every hand, none pays from the hand: the
  // values rise towards their targets.
  std::vector<VORSPIEL_BEISPIEL> beispiele;
  for (std::uint32_t s = 1; s <= 200; ++s) {
    VORSPIEL_BEISPIEL b = Zufallshand(s, static_cast<POSITION>(s % 3));
    for (int c = 0; c < Spiel_Kandidaten; ++c) b.Geloest[c] = 8;
    // Odd candidates are the games taken up, and the even one before each is the same game from
    // the hand, which keeps zero wins at the higher value.
    for (int c = 1; c < Spiel_Kandidaten; c += 2) {
      b.Gewonnen[c] = 8;
      b.Spielwert[c] = 24;
      b.Spielwert[c - 1] = 36;
    }
    beispiele.push_back(b);
  }
  const VORSPIEL_ANPASSUNG a;
  // The fit writes into tabelle and roh, so the state before it has to be copied first.
  BLATTWERTUNG_TABELLE alt = tabelle;
  const std::vector<unsigned char> roh_alt = roh;
  const VORSPIEL_ERGEBNIS e = Vorspiel_Anpassen(beispiele, a, &tabelle, &roh);
  // 200 hands with five games each.
  EXPECT_EQ(e.Beispiele, 1000);
  EXPECT_LT(e.Fehler_Nachher, e.Fehler_Vorher);
  for (int t = 1; t <= 5; ++t) {
    double vorher = 0, nachher = 0;
    for (const VORSPIEL_BEISPIEL& b : beispiele) {
      vorher += Vorspiel_Vergleichswert(b, t, alt);
      nachher += Vorspiel_Vergleichswert(b, t, tabelle);
    }
    // Summed over 200 hands, this asks for a rise of more than 5 per hand on average in each game.
    EXPECT_GT(nachher, vorher + 5 * 200) << t;
  }
  for (int z = 0; z < 20; ++z)
    for (int s = 0; s < 64; ++s) {
      // The bytes lie row by row with 64 to a row, so row 5, column 15 is byte 335.
      const int c = z * 64 + s;
      EXPECT_LE(roh[c], 200);
      // Besides the fixed cells, row 0 and the rows above 7 must come through the fit byte for
      // byte.
      if (tabelle.Fest[z][s] || z == 0 || z > 7) {
        EXPECT_EQ(roh[c], roh_alt[c]) << z << " " << s;
      }
      // A changed cell has to agree in both forms: the byte is the decoded value plus 100.
      if (roh[c] != roh_alt[c]) {
        EXPECT_EQ(roh[c] - 100, tabelle.Wert[z][s]);
      }
    }
}

TEST(VorspielDatei, HinUndZurueckUndBeschaedigt) {
  VORSPIEL_BEISPIEL b = Zufallshand(7, Mittelhand);
  b.Gewonnen[4] = 3;
  b.Geloest[4] = 5;
  b.Spielwert[4] = 33;
  const std::string datei = (std::filesystem::temp_directory_path() / "welo_vorspiel_test.bin").string();
  // Writing two records and checking the second shows that reading goes on at the right place
  // after the first.
  ASSERT_EQ(Vorspiel_Schreiben(datei, {b, b}), 1);
  std::vector<VORSPIEL_BEISPIEL> gelesen;
  ASSERT_EQ(Vorspiel_Lesen(datei, &gelesen), 1);
  ASSERT_EQ(gelesen.size(), 2u);
  EXPECT_EQ(gelesen[1].Position, b.Position);
  EXPECT_TRUE(std::equal(b.Karte, b.Karte + 10, gelesen[1].Karte));
  EXPECT_EQ(gelesen[1].Gewonnen[4], 3);
  EXPECT_EQ(gelesen[1].Geloest[4], 5);
  EXPECT_EQ(gelesen[1].Spielwert[4], 33);
  // A cut record, a card given twice and more wins than deals are refused.
  VORSPIEL_BEISPIEL doppelt = b;
  doppelt.Karte[1] = doppelt.Karte[0];
  VORSPIEL_BEISPIEL zu_viel = b;
  // Nine wins cannot come from the eight deals of the hand.
  zu_viel.Gewonnen[2] = 9;
  for (const VORSPIEL_BEISPIEL& falsch : {doppelt, zu_viel}) {
    // The valid record comes first, so one bad record must make the whole file fail, not just end
    // the reading.
    ASSERT_EQ(Vorspiel_Schreiben(datei, {b, falsch}), 1);
    gelesen.clear();
    EXPECT_EQ(Vorspiel_Lesen(datei, &gelesen), 0);
  }
  ASSERT_EQ(Vorspiel_Schreiben(datei, {b}), 1);
  std::filesystem::resize_file(datei, std::filesystem::file_size(datei) - 1);
  EXPECT_EQ(Vorspiel_Lesen(datei, &gelesen), 0);
  std::filesystem::remove(datei);
}

TEST(VorspielSammeln, DerselbeSeedDieselbenHaende) {
  std::vector<VORSPIEL_BEISPIEL> a, b;
  ASSERT_EQ(Vorspiel_Sammeln(42, 1, 2, &a), 1);
  ASSERT_EQ(Vorspiel_Sammeln(42, 1, 2, &b), 1);
  // One deal yields one example for each of the three seats.
  ASSERT_EQ(a.size(), 3u);
  // Indexed by card code, up to 48. It is kept across the seats, so a card held by two of them
  // fails as well as one held twice in a hand.
  bool gesehen[49] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(std::vector<int>(a[i].Karte, a[i].Karte + 10), std::vector<int>(b[i].Karte, b[i].Karte + 10));
    EXPECT_EQ(std::vector<int>(a[i].Gewonnen, a[i].Gewonnen + 12), std::vector<int>(b[i].Gewonnen, b[i].Gewonnen + 12));
    EXPECT_EQ(a[i].Stichproben, 2);
    for (std::uint8_t k : a[i].Karte) {
      EXPECT_FALSE(gesehen[k]);
      gesehen[k] = true;
    }
  }
  EXPECT_EQ(a[0].Position, Vorhand);
  EXPECT_EQ(a[1].Position, Mittelhand);
  EXPECT_EQ(a[2].Position, Hinterhand);
}

}  // namespace

namespace {

using K = KARTENOBJEKT;

// Herz game after taking up: Pik As 7 (pattern 33) and Karo 10 (16) beside
// the trumps; the teacher likes laying away Karo 10 and Pik 7.
DRUECKEN_BEISPIEL Herz_Hand() {
  DRUECKEN_BEISPIEL b;
  b.Position = Vorhand;
  b.Trumpf = SPIELART::Herz;
  const KARTE karten[12] = {K::Kreuz_Bube, K::Pik_Bube, K::Herz_As, K::Herz_Zehn, K::Herz_Koenig, K::Herz_Neun,
                            K::Herz_Acht, K::Herz_Sieben, K::Pik_As, K::Pik_Sieben, K::Karo_Zehn, K::Kreuz_Acht};
  for (int i = 0; i < 12; ++i) b.Karte[i] = static_cast<std::uint8_t>(karten[i]);
  // Pairs of positions 8 Pik As, 9 Pik 7, 10 Karo 10, 11 Kreuz 8.
  b.Paare = {{8, 9, 40}, {8, 10, 60}, {8, 11, 50}, {9, 10, 90}, {9, 11, 70}, {10, 11, 80}};
  return b;
}

}  // namespace

TEST(VorspielDruecken, JedesMusterBekommtDieBesteKarteUndEinenWertNachDemVerlust) {
  // Twenty copies of one hand give each of its patterns twenty examples, which the minimum of 21
  // further down just rules out.
  const std::vector<DRUECKEN_BEISPIEL> beispiele(20, Herz_Hand());
  DRUECKEN_TABELLE alt;
  for (int p = 0; p <= Druecken_Muster; ++p) {
    // The old records differ from the fitted values expected below, so a pattern that was kept can
    // be told from one that was replaced.
    alt.Druecken_Blatt[p] = 5;
    alt.Druecken_Wert[p] = 3;
  }
  DRUECKEN_TABELLE neu;
  DRUECKEN_ANPASSUNG a;
  // One pattern for each side suit of the hand: Pik 33, Karo 16 and Kreuz 1.
  EXPECT_EQ(Druecken_Anpassen(beispiele, a, alt, &neu), 3);
  // Karo 10 (pattern 16) reaches the best pair: no loss.
  EXPECT_EQ(neu.Druecken_Blatt[16], Zehn);
  // A pattern whose best pair equals the best of the hand has no loss and gets the full 99.
  EXPECT_EQ(neu.Druecken_Wert[16], 99);
  // From Pik As 7 (33) the 7 is better (best 90) than the As (best 60).
  EXPECT_EQ(neu.Druecken_Blatt[33], Sieben);
  EXPECT_EQ(neu.Druecken_Wert[33], 99);
  // Kreuz 8 alone (1): its best pair is 80, ten below the hand's best.
  EXPECT_EQ(neu.Druecken_Blatt[1], Sieben);
  // The loss counts double: 90 - 80 = 10 takes 20 off the 99.
  EXPECT_EQ(neu.Druecken_Wert[1], 99 - 20);
  // Patterns without examples, and too few examples, keep the old records.
  EXPECT_EQ(neu.Druecken_Blatt[2], 5);
  EXPECT_EQ(neu.Druecken_Wert[2], 3);
  a.Mindestens = 21;
  // The result is filled from the old table again, so the records fitted by the first call do not
  // linger in neu.
  EXPECT_EQ(Druecken_Anpassen(beispiele, a, alt, &neu), 0);
  EXPECT_EQ(neu.Druecken_Wert[16], 3);
}

TEST(VorspielDruecken, DerTextIstDasFormatDesLaders) {
  DRUECKEN_TABELLE t;
  const short codes[5] = {Sieben, Dame, Koenig, Zehn, As};
  for (int p = 0; p <= Druecken_Muster; ++p) {
    t.Druecken_Blatt[p] = codes[p % 5];
    // Every seventh value is negative, so the sign has to survive the text form too.
    t.Druecken_Wert[p] = static_cast<short>(p % 7 == 0 ? -5 : p);
  }
  const std::string text = Druecken_Text(t);
  // The text starts with pattern 1, without a record for pattern 0: Dame is written as 5, Koenig
  // as 6 and Zehn as 7, each followed by its value and a carriage return.
  EXPECT_EQ(text.substr(0, 12), "5,1\r6,2\r7,3\r");
  std::string muster = (std::filesystem::temp_directory_path() / "welo_druecken_XXXXXX").string();
  // mkdtemp replaces the six X in the string itself, so muster holds the real directory name
  // afterwards.
  ASSERT_NE(mkdtemp(muster.data()), nullptr);
  // The unnamed stream closes at the end of the statement, so the text is completely on disk
  // before it is read back.
  std::ofstream(muster + "/Druecken.bin", std::ios::binary) << text;
  SYSPATH pfad;
  std::snprintf(pfad.Verzeichnis, sizeof pfad.Verzeichnis, "%s/", muster.c_str());
  DRUECKEN_TABELLE gelesen;
  ASSERT_EQ(Druecken_Lesen(&pfad, &gelesen), 1);
  for (int p = 1; p <= Druecken_Muster; ++p) {
    EXPECT_EQ(gelesen.Druecken_Blatt[p], t.Druecken_Blatt[p]) << p;
    EXPECT_EQ(gelesen.Druecken_Wert[p], t.Druecken_Wert[p]) << p;
  }
  std::filesystem::remove_all(muster);
}

TEST(VorspielDruecken, BeispieleHinUndZurueckUndBeschaedigt) {
  const std::string datei = (std::filesystem::temp_directory_path() / "welo_druecken_test.bin").string();
  const DRUECKEN_BEISPIEL b = Herz_Hand();
  ASSERT_EQ(Druecken_Beispiele_Schreiben(datei, {b, b}), 1);
  std::vector<DRUECKEN_BEISPIEL> gelesen;
  ASSERT_EQ(Druecken_Beispiele_Lesen(datei, &gelesen), 1);
  ASSERT_EQ(gelesen.size(), 2u);
  ASSERT_EQ(gelesen[1].Paare.size(), 6u);
  EXPECT_EQ(gelesen[1].Paare[3].A, 9);
  EXPECT_EQ(gelesen[1].Paare[3].B, 10);
  EXPECT_EQ(gelesen[1].Paare[3].Wert, 90);
  EXPECT_EQ(gelesen[1].Trumpf, SPIELART::Herz);
  DRUECKEN_BEISPIEL falsch = b;
  // Twelve cards have positions 0 to 11, so 12 is the first invalid one.
  falsch.Paare[0].B = 12;
  ASSERT_EQ(Druecken_Beispiele_Schreiben(datei, {b, falsch}), 1);
  EXPECT_EQ(Druecken_Beispiele_Lesen(datei, &gelesen), 0);
  ASSERT_EQ(Druecken_Beispiele_Schreiben(datei, {b}), 1);
  std::filesystem::resize_file(datei, std::filesystem::file_size(datei) - 1);
  EXPECT_EQ(Druecken_Beispiele_Lesen(datei, &gelesen), 0);
  std::filesystem::remove(datei);
}

TEST(VorspielDruecken, GelehrtWirdDasLaengsteFarbspielUndGrandMitDreiBuben) {
  // Herz in the first hand, five cards and a jack, and Kreuz in the second, three cards and three
  // jacks, both come to six trumps. In the spread hand no suit has more than three.
  struct FALL {
    std::vector<KARTE> karten;
    std::vector<SPIELART::TRUMPF> spiele;
  };
  const FALL faelle[] = {
      // Herz five long with one jack: a Herz game, no grand.
      {{K::Kreuz_Bube, K::Herz_As, K::Herz_Zehn, K::Herz_Neun, K::Herz_Acht, K::Herz_Sieben, K::Pik_As, K::Pik_Acht,
        K::Karo_Koenig, K::Karo_Acht, K::Kreuz_Sieben, K::Kreuz_Acht},
       {SPIELART::Herz}},
      // Three jacks: grand, and the longest suit beside them.
      {{K::Kreuz_Bube, K::Pik_Bube, K::Herz_Bube, K::Herz_As, K::Herz_Zehn, K::Pik_As, K::Pik_Zehn, K::Karo_As,
        K::Karo_Acht, K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun},
       {SPIELART::Kreuz, SPIELART::Grand}},
      // Spread cards: nothing to teach.
      {{K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Pik_Sieben, K::Pik_Acht, K::Pik_Neun, K::Herz_Sieben,
        K::Herz_Acht, K::Herz_Neun, K::Karo_Sieben, K::Karo_Acht, K::Karo_Neun},
       {}},
  };
  for (const FALL& f : faelle) {
    ARRAY_OF_KARTE zwoelf;
    for (KARTE k : f.karten) zwoelf.Add(k);
    // Room for one suit game and grand, the most that a hand is taught for.
    SPIELART::TRUMPF spiele[2];
    const short n = Druecken_Spiele(zwoelf, spiele);
    // Comparing as vectors checks the order too: the suit game comes before grand.
    EXPECT_EQ(std::vector<SPIELART::TRUMPF>(spiele, spiele + n), f.spiele);
  }
}

namespace {

// Binary mode keeps carriage returns and zero bytes as they are. A file that cannot be opened
// gives an empty string.
std::string Inhalt(const std::string& name) {
  std::ifstream datei(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

}  // namespace

// The delivered pre-play tables are the rule-derived ones fitted to the
// committed teacher examples with the tool's settings, byte for byte.
TEST(VorspielLieferung, RegelnUndBeispieleErgebenDieGeliefertenTabellen) {
  std::string muster = (std::filesystem::temp_directory_path() / "welo_vorspiel_XXXXXX").string();
  ASSERT_NE(mkdtemp(muster.data()), nullptr);
  // The scratch directory repeats the layout of the data directory, because Blattwertung_Laden is
  // given the root and not the folder of the tables.
  const std::string vorlogik = muster + "/Ressourcen/Vorlogik/";
  std::filesystem::create_directories(vorlogik);
  ASSERT_EQ(Vorlogik_Dateien_Schreiben(vorlogik.c_str()), 1);
  std::vector<VORSPIEL_BEISPIEL> haende;
  std::vector<DRUECKEN_BEISPIEL> paare;
  ASSERT_EQ(Vorspiel_Lesen(std::string(WELO_TRAINING) + "/vorspiel_1.bin", &haende), 1);
  ASSERT_EQ(Druecken_Beispiele_Lesen(std::string(WELO_TRAINING) + "/druecken_1.bin", &paare), 1);
  BLATTWERTUNG_TABELLE t;
  std::vector<unsigned char> roh;
  ASSERT_EQ(Blattwertung_Laden(muster, &t, &roh), 1);
  // Keeps the rule-derived bytes, since the fit below overwrites roh in place.
  const std::string regel = std::string(roh.begin(), roh.end());
  DRUECKEN_TABELLE druecken;
  EXPECT_GT(Druecken_Anpassen(paare, DRUECKEN_ANPASSUNG(), Druecken_Tabelle(), &druecken), 0);
  Vorspiel_Anpassen(haende, VORSPIEL_ANPASSUNG(), &t, &roh);
  const std::string geliefert = std::string(WELO_DATEN) + "/Ressourcen/Vorlogik/";
  EXPECT_NE(std::string(roh.begin(), roh.end()), regel) << "the examples changed no cell";
  // Compared inside EXPECT_TRUE so that a mismatch does not print the binary contents.
  EXPECT_TRUE(std::string(roh.begin(), roh.end()) == Inhalt(geliefert + "Blattwertung.bin"));
  EXPECT_EQ(Druecken_Text(druecken), Inhalt(geliefert + "Druecken.bin"));
  // No fit touches this table, so the file written from the rules has to match directly.
  EXPECT_EQ(Inhalt(vorlogik + "Null.bin"), Inhalt(geliefert + "Null.bin"));
  std::filesystem::remove_all(muster);
}

TEST(VorspielDruecken, GesammeltWerdenNurPaareOhneTrumpf) {
  std::vector<DRUECKEN_BEISPIEL> a, b;
  ASSERT_EQ(Druecken_Sammeln(11, 2, 1, &a), 1);
  ASSERT_EQ(Druecken_Sammeln(11, 2, 1, &b), 1);
  ASSERT_FALSE(a.empty());
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    const DRUECKEN_BEISPIEL& e = a[i];
    // Equal lengths are required first, because the loop uses one index for both lists.
    ASSERT_EQ(e.Paare.size(), b[i].Paare.size());
    EXPECT_FALSE(e.Paare.empty());
    for (std::size_t k = 0; k < e.Paare.size(); ++k) {
      const DRUECKEN_PAAR& p = e.Paare[k];
      EXPECT_EQ(p.Wert, b[i].Paare[k].Wert);
      EXPECT_TRUE(p.Wert == 0 || p.Wert == 100);  // one deal: reached 61 or not
      for (std::uint8_t j : {p.A, p.B}) {
        const KARTE k2 = static_cast<KARTE>(e.Karte[j]);
        EXPECT_NE(Blatt(k2), Bube);
        // Trumpf values up to 4 are suits and use the same numbers as FARBE, so the suit itself is
        // excluded too; in grand only the jacks are trumps.
        if (e.Trumpf <= 4) {
          EXPECT_NE(static_cast<int>(Farbe(k2)), e.Trumpf);
        }
      }
    }
  }
}
