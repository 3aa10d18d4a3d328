/*
 * Checks the replay of recorded card games against a second settlement worked out here. Spielen
 * plays a deal with simple seats that put down their first legal card, fills a SPIELPROTOKOLL and
 * computes the result by its own arithmetic; Protokoll_Nachspielen must then reach the same
 * numbers from the record alone. EINBLATT and STICH still decide legality and trick winners, so
 * the independent part is the scoring. Fixed deals, shuffled deals, damaged text lines and the
 * command-line tool are run this way. The table is a shared single object, so the fixture resets
 * it around each of its tests.
 */
#include "flow/wiedergabe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "model/einblatt.h"
#include "model/stich.h"
#include "flow/reizen.h"
#include "model/spielkarten.h"
#include "ovalis/assertion.h"
#include "ovalis/zufall.h"
#include "tools/welo-sim/befehle.h"

namespace {

using std::vector;

// A game to record: the deal by seat (each hand with its strongest cards first,
// which is the order the seats below play them in) and the declaration.
struct PARTIE {
  const char* was;
  vector<int> hand[3];
  // Two widow cards; in a hand game they stay out of the hand but still count for the declarer's
  // points and matadors.
  vector<int> welo;
  POSITION allein;
  int handspiel;
  // Two cards when the widow is taken up, which may include widow cards; not read in a hand game.
  vector<int> druecken;
  int trumpf, typ, bid;
};

// wert is already doubled and negative for a lost game, spitzen is negative when the top trumps
// are missing, and faktor stays 0 unless ueberreizt is set.
struct ERWARTET {
  int wert, verloren, ueberreizt, stufe, spitzen, faktor, augen, stiche;
};

// The last digit of a card code is its rank, 1 to 8, and the tens are the suit: 18 gives 11
// points, 17 gives 10, the jack 14 gives 2. A last digit of 9 would read past the table.
int Augen_Von(int karte) {
  const int a[9] = {0, 0, 0, 0, 2, 3, 4, 10, 11};
  return a[karte % 10];
}

// The matadors counted the way the rules count them, over hand and widow.
int Spitzen(const vector<int>& karten, int t) {
  // Trumps from the top down. The suit loop leaves out rank 4 because the four jacks already lead
  // the list; for t above 4 only the jacks count.
  vector<int> folge = {14, 24, 34, 44};
  if (t <= 4)
    for (int r : {8, 7, 6, 5, 3, 2, 1}) folge.push_back(10 * t + r);
  auto hat = [&](int k) {
    for (int c : karten)
      if (c == k) return true;
    return false;
  };
  const bool erste = hat(folge[0]);
  // Counts the unbroken run that is held or missing like the top jack. Stark with its widow has
  // all eleven Kreuz trumps, giving 11; a hand lacking 14 and 24 but holding 34 gives -2.
  int n = 0;
  while (n < static_cast<int>(folge.size()) && hat(folge[n]) == erste) ++n;
  return erste ? n : -n;
}

// Plays the game (every seat its first legal card) and settles it by the rules.
void Spielen(const PARTIE& p, SPIELPROTOKOLL* protokoll, ERWARTET* e) {
  *protokoll = SPIELPROTOKOLL();
  for (int s = 0; s < 3; ++s)
    for (int k = 0; k < 10; ++k) protokoll->Blatt[s][k] = static_cast<KARTE>(p.hand[s][k]);
  protokoll->Welo[0] = static_cast<KARTE>(p.welo[0]);
  protokoll->Welo[1] = static_cast<KARTE>(p.welo[1]);
  protokoll->Reizwert = static_cast<short>(p.bid);
  protokoll->Allein = p.allein;
  protokoll->Hand = p.handspiel;
  protokoll->Trumpf = static_cast<short>(p.trumpf);
  protokoll->Typ = static_cast<short>(p.typ);
  vector<int> hand[3] = {p.hand[0], p.hand[1], p.hand[2]};
  // Index 0 is the declarer, 1 the defenders. The declarer starts with 2 cards for the widow or
  // discard, so karten[0] == 2 later means no trick taken.
  int augen[2] = {0, 0}, karten[2] = {2, 0}, stiche = 0;
  if (p.handspiel) {
    augen[0] = Augen_Von(p.welo[0]) + Augen_Von(p.welo[1]);
  } else {
    // The widow goes in before the discard comes out, so that either kind of card can be laid away
    // and the hand ends at ten again.
    for (int k : p.welo) hand[p.allein].push_back(k);
    for (int k : p.druecken) {
      augen[0] += Augen_Von(k);
      std::erase(hand[p.allein], k);
    }
    protokoll->Gedrueckt[0] = static_cast<KARTE>(p.druecken[0]);
    protokoll->Gedrueckt[1] = static_cast<KARTE>(p.druecken[1]);
  }
  const auto t = static_cast<SPIELART::TRUMPF>(p.trumpf);
  int aus = Vorhand;
  for (int n = 0; n < 10; ++n) {
    STICH stich;
    for (int i = 0; i < 3; ++i) {
      const int s = (aus + i) % 3;
      EINBLATT blatt;
      for (int k : hand[s]) blatt.Put(static_cast<KARTE>(k));
      ARRAY_OF_KARTE legal;
      blatt.Zugliste_Erstellen(static_cast<STICH::SPOSITION>(i), &stich, t, &legal);
      // 0 is no card code and so marks that nothing is chosen yet; the first legal card in hand
      // order wins, which makes the play repeatable.
      int wahl = 0;
      for (int k : hand[s])
        if (!wahl && legal.Contains(static_cast<KARTE>(k))) wahl = k;
      stich.Add_Zug(static_cast<KARTE>(wahl));
      std::erase(hand[s], wahl);
      // Cards are recorded in playing order, not by seat, so the replay has to work out who played
      // each one from the trick winners.
      protokoll->Karten[protokoll->Kartenzahl++] = static_cast<KARTE>(wahl);
    }
    // Only the winning card is known here; its place i in the trick is turned back into a seat by
    // counting on from the leader.
    const KARTE w = stich.Stich(t);
    int sieger = 0;
    for (int i = 0; i < 3; ++i)
      if (stich.Zug(static_cast<STICH::SPOSITION>(i)) == w) sieger = (aus + i) % 3;
    const int partei = sieger == p.allein ? 0 : 1;
    augen[partei] += stich.AugenImStich();
    karten[partei] += 3;
    stiche += partei == 0;
    aus = sieger;
    // Null ends with the declarer's first trick, an open suit or grand game with the defenders'
    // first. The record then usually holds fewer than 30 cards.
    if ((p.trumpf == 7 && karten[0] > 2) || (p.trumpf != 7 && p.typ == 5 && karten[1] > 0)) break;
  }
  // Uses the dealt hand plus both widow cards, whatever was discarded and even when the widow was
  // never taken up.
  vector<int> alle = p.hand[p.allein];
  alle.insert(alle.end(), p.welo.begin(), p.welo.end());
  // A null record keeps the jack count, which no null value uses.
  const int m = Spitzen(alle, p.trumpf);
  e->spitzen = m;
  int stufe = 0, verloren = 0, ueber = 0;
  if (p.trumpf == 7) {
    verloren = karten[0] > 2;
  } else {
    // 60 points still lose. Level 1 needs 90 points on either side, level 2 a side without tricks;
    // missing an announced level loses the game and also marks it as overbid.
    if (p.typ == 5 && karten[1] > 0) verloren = 1;
    if (augen[0] < 61) verloren = 1;
    if (augen[0] >= 90 || augen[1] >= 90) stufe = 1;
    else if (p.typ >= 3) verloren = ueber = 1;
    if (karten[0] == 2 || karten[1] == 0) stufe = 2;
    else if (p.typ >= 4) verloren = ueber = 1;
  }
  // Indexed by typ; the zeros fill types that the null games here do not use.
  const int grund_null[6] = {23, 46, 35, 0, 0, 59};
  // Suits 1 to 4 give 12, 11, 10 and 9; 5 and 6 give 24.
  const int grund = p.trumpf == 7 ? grund_null[p.typ] : p.trumpf >= 5 ? 24 : 13 - p.trumpf;
  int faktor;
  // From typ 3 on, the announced levels are part of the constant. The first game of Partien has
  // level 2 and 4 matadors: 1 + 2 + 4 = 7, times 24 is 168.
  if (p.trumpf == 7) faktor = 1;
  else if (p.typ <= 1) faktor = 1 + stufe + std::abs(m);
  else if (p.typ == 2) faktor = 2 + stufe + std::abs(m);
  else if (p.typ == 3) faktor = (stufe == 2 ? 5 : 4) + std::abs(m);
  else faktor = (p.typ == 4 ? 6 : 7) + std::abs(m);
  int wert = grund * faktor;
  if (p.bid > wert) verloren = ueber = 1;
  int raised = 0;
  // Raises the value by whole base values until it covers the bid. "Kreuz ueberreizt" has 12 * 14
  // = 168 against 264, so eight steps lead to factor 22 and a result of -528. After a merely
  // missed announcement the loop does not run and the factor stays as it was.
  if (ueber) {
    raised = faktor;
    while (wert < p.bid) {
      wert += grund;
      ++raised;
    }
  }
  *e = {verloren ? -2 * wert : wert, verloren, ueber, stufe, m, raised, augen[0], stiche};
}

// Hand of declarer at Vorhand: all jacks and the top Kreuz cards.
const vector<int> Stark = {14, 24, 34, 44, 18, 17, 16, 15, 13, 12};
// Together with Stark and Stark_Welo the two Gegner hands make up the 32 cards exactly once;
// moving a card means swapping it for another.
const vector<int> Gegner1 = {28, 27, 26, 25, 23, 38, 37, 36, 35, 48};
const vector<int> Gegner2 = {22, 21, 33, 32, 31, 47, 46, 45, 43, 42};
const vector<int> Stark_Welo = {11, 41};
// A weak hand for null: low cards only.
const vector<int> Null_Hand = {11, 12, 13, 21, 22, 23, 31, 32, 41, 42};
// The null hands and their widow likewise form one full pack of 32 cards.
const vector<int> Null_G1 = {14, 15, 16, 17, 18, 24, 25, 26, 27, 28};
const vector<int> Null_G2 = {33, 34, 35, 36, 37, 38, 43, 44, 45, 46};
const vector<int> Null_Welo = {47, 48};

// Later tests pick entries by index (0, 4, 5, 6, 7 and 10), so add new games at the end.
const PARTIE Partien[] = {
    {"Grand schwarz", {Gegner2, Stark, Gegner1}, Stark_Welo, Vorhand, 0, {11, 41}, 5, 0, 18},
    {"Grand Hand schwarz angesagt", {Gegner2, Stark, Gegner1}, Stark_Welo, Vorhand, 1, {}, 5, 4, 18},
    {"Kreuz Hand Schneider angesagt", {Gegner2, Stark, Gegner1}, Stark_Welo, Vorhand, 1, {}, 1, 3, 18},
    {"Grand ouvert", {Gegner2, Stark, Gegner1}, Stark_Welo, Vorhand, 1, {}, 6, 5, 18},
    {"Kreuz offen aus der Hand verliert frueh", {Stark, Gegner1, Gegner2}, Stark_Welo, Mittelhand, 1, {}, 1, 5, 18},
    {"Kreuz ueberreizt", {Gegner2, Stark, Gegner1}, Stark_Welo, Vorhand, 0, {11, 41}, 1, 0, 264},
    {"Pik verloren", {Gegner2, Gegner1, Stark}, Stark_Welo, Mittelhand, 0, {11, 41}, 2, 0, 22},
    {"Herz Hand", {Gegner1, Gegner2, Stark}, Stark_Welo, Mittelhand, 1, {}, 3, 2, 30},
    {"Null", {Null_G1, Null_Hand, Null_G2}, Null_Welo, Vorhand, 0, {47, 48}, 7, 0, 23},
    {"Null ouvert nach dem Welo", {Null_G1, Null_Hand, Null_G2}, Null_Welo, Vorhand, 0, {47, 48}, 7, 1, 46},
    {"Null Hand verloren", {Null_Hand, Null_G1, Null_G2}, Null_Welo, Vorhand, 1, {}, 7, 2, 35},
    {"Null ouvert Hand ueberreizt", {Null_G1, Null_Hand, Null_G2}, Null_Welo, Vorhand, 1, {}, 7, 5, 60},
};

// GoogleTest finds this by argument type and shows the title when a case fails.
void PrintTo(const PARTIE& p, std::ostream* os) { *os << p.was; }

// Also serves TEST_F tests, which have no parameter and must not call GetParam.
class Wiedergabe : public ::testing::TestWithParam<PARTIE> {
 protected:
  void SetUp() override {
    // The player factory is in place before the table is reset, and TearDown resets the table
    // before removing it.
    WELOTISCH::Set_Player_Fabrik(Wiedergabe_Fabrik());
    WELOTISCH::Reset_Single();
    Assertion_Zuruecksetzen();
  }
  void TearDown() override {
    WELOTISCH::Reset_Single();
    WELOTISCH::Set_Player_Fabrik(nullptr);
  }
};

TEST_P(Wiedergabe, SettlesAsTheRulesGive) {
  SPIELPROTOKOLL protokoll;
  ERWARTET e;
  Spielen(GetParam(), &protokoll, &e);
  WIEDERGABE_ERGEBNIS r;
  std::string fehler;
  ASSERT_TRUE(Protokoll_Nachspielen(protokoll, &r, &fehler)) << fehler;
  EXPECT_EQ(r.Spiel.Spielwert, e.wert);
  EXPECT_EQ(r.Spiel.Verloren, e.verloren);
  EXPECT_EQ(r.Spiel.Ueberreizt, e.ueberreizt);
  EXPECT_EQ(r.Spiel.Gewinnstufe, e.stufe);
  EXPECT_EQ(r.Spiel.Spitzen, e.spitzen);
  // e.faktor is 0 for games that are not overbid, so the replayed factor is compared only for
  // overbid ones.
  EXPECT_EQ(r.Spiel.Ueberreizt ? r.Spiel.Faktor : 0, e.faktor);
  EXPECT_EQ(r.Augen_Allein, e.augen);
  EXPECT_EQ(r.Stiche_Allein, e.stiche);
  EXPECT_EQ(Assertion_Anzahl(), 0);
  // The same record read back from its line replays the same way.
  SPIELPROTOKOLL gelesen;
  ASSERT_TRUE(Protokoll_Lesen(Protokoll_Zeile(protokoll), &gelesen, &fehler)) << fehler;
  WIEDERGABE_ERGEBNIS r2;
  ASSERT_TRUE(Protokoll_Nachspielen(gelesen, &r2, &fehler)) << fehler;
  EXPECT_EQ(Wiedergabe_Zeile(1, r2), Wiedergabe_Zeile(1, r));
}

// Test names may hold only letters, digits and underscores, so the index is used instead of the
// title with its blanks.
INSTANTIATE_TEST_SUITE_P(Spiele, Wiedergabe, ::testing::ValuesIn(Partien),
                         [](const auto& info) { return "Partie" + std::to_string(info.index); });

TEST_F(Wiedergabe, TheTestCasesReachTheLevelsTheyAreNamedFor) {
  // Guards the fixtures: schwarz, schneider and the early ends are really reached.
  SPIELPROTOKOLL p;
  ERWARTET e;
  Spielen(Partien[0], &p, &e);
  EXPECT_EQ(e.stufe, 2);
  EXPECT_EQ(e.stiche, 10);
  Spielen(Partien[4], &p, &e);
  EXPECT_LT(p.Kartenzahl, 30);
  EXPECT_TRUE(e.verloren);
  Spielen(Partien[10], &p, &e);
  EXPECT_LT(p.Kartenzahl, 30);
  Spielen(Partien[5], &p, &e);
  EXPECT_TRUE(e.ueberreizt);
  EXPECT_GT(e.faktor, 0);
}

// Shuffled deals with every kind of game by every seat, taken up and from the hand.
TEST_F(Wiedergabe, ShuffledDealsSettleAsTheRulesGive) {
  // One row per trump number, row 0 unused. Types from 2 up are played from the hand, so the null
  // row alone also has a type 1 with the widow taken up.
  const int typen[8][4] = {{}, {0, 2, 3, 4}, {0, 2, 3, 4}, {0, 2, 3, 5}, {0, 2, 4, 5}, {0, 2, 3, 4}, {5, 5, 5, 5},
                           {0, 1, 2, 5}};
  int gesehen[3] = {}, verloren = 0, ueberreizt = 0, frueh = 0;
  // 84 = 3 * 7 * 4: each combination of declarer seat, trump and type column comes up exactly
  // once. Seed 8 gives seat 2, trump 2 and typ 2.
  for (int seed = 1; seed <= 84; ++seed) {
    Random_Seed(static_cast<std::uint32_t>(seed));
    SPIELKARTEN karten;
    karten.Mischen();
    for (int k = 0; k < 10; ++k) karten.Karte_geben();
    karten.Welo_geben();
    PARTIE p{"gemischt", {}, {}, static_cast<POSITION>(seed % 3), 0, {}, 1 + seed % 7, 0, 0};
    for (int s = 0; s < 3; ++s)
      for (short i = 1; i <= 10; ++i) p.hand[s].push_back(karten.Bei_Spieler(static_cast<POSITION>(s))->Get(i));
    p.welo = {karten.Der_Welo()->Karte[0], karten.Der_Welo()->Karte[1]};
    p.typ = typen[p.trumpf][(seed / 7) % 4];
    p.handspiel = p.typ >= 2;
    // Lays away one dealt card and the second widow card, so the first widow card is really played
    // from the hand.
    if (!p.handspiel) p.druecken = {p.hand[p.allein][seed % 10], p.welo[1]};
    p.bid = Reiw(static_cast<short>(1 + seed % 9));
    SPIELPROTOKOLL protokoll;
    ERWARTET e;
    Spielen(p, &protokoll, &e);
    WIEDERGABE_ERGEBNIS r;
    std::string fehler;
    ASSERT_TRUE(Protokoll_Nachspielen(protokoll, &r, &fehler)) << seed << ": " << fehler;
    ASSERT_EQ(r.Spiel.Spielwert, e.wert) << seed;
    ASSERT_EQ(r.Spiel.Gewinnstufe, e.stufe) << seed;
    ASSERT_EQ(r.Spiel.Ueberreizt ? r.Spiel.Faktor : 0, e.faktor) << seed;
    ASSERT_EQ(r.Augen_Allein, e.augen) << seed;
    ASSERT_EQ(r.Stiche_Allein, e.stiche) << seed;
    // Tallies by level 0 to 2, so the checks after the loop can show that the seeds cover more
    // than plain wins.
    ++gesehen[e.stufe];
    verloren += e.verloren;
    ueberreizt += e.ueberreizt;
    frueh += protokoll.Kartenzahl < 30;
  }
  EXPECT_EQ(Assertion_Anzahl(), 0);
  // The deals reach every level, and games are lost, overbid and decided early.
  EXPECT_GT(gesehen[0], 0);
  EXPECT_GT(gesehen[1], 0);
  EXPECT_GT(gesehen[2], 0);
  EXPECT_GT(verloren, 0);
  EXPECT_GT(ueberreizt, 0);
  EXPECT_GT(frueh, 0);
}

// Damaged lines are rejected or replayed, never half-settled, and report nothing to the hook.
TEST_F(Wiedergabe, DamagedLinesNeverUpsetTheTable) {
  SPIELPROTOKOLL p;
  ERWARTET e;
  Spielen(Partien[7], &p, &e);
  const std::string gut = Protokoll_Zeile(p);
  // A fixed seed keeps the damage the same from run to run.
  Random_Seed(5);
  int abgelehnt = 0;
  for (int k = 0; k < 3000; ++k) {
    std::string zeile = gut;
    // The bound is drawn anew on each pass; the first pass always runs, so a line gets at least
    // one edit. An edit may still leave a valid line.
    for (int n = 0; n <= Random_Get(3); ++n) {
      const std::size_t i = static_cast<std::size_t>(Random_Get(static_cast<short>(zeile.size())));
      switch (Random_Get(3)) {
        case 0: zeile[i] = "0123456789,[]{}\":-"[Random_Get(19)]; break;
        case 1: zeile.erase(i, 1); break;
        default: zeile.resize(i); break;
      }
    }
    SPIELPROTOKOLL q;
    WIEDERGABE_ERGEBNIS r;
    std::string fehler;
    // Clears the count per line, so a reported assertion is blamed on the line that caused it.
    Assertion_Zuruecksetzen();
    const int gelesen = Protokoll_Lesen(zeile, &q, &fehler);
    const int ok = gelesen && Protokoll_Nachspielen(q, &r, &fehler);
    abgelehnt += !ok;
    EXPECT_EQ(Assertion_Anzahl(), 0) << zeile;
    // An error text must be present exactly when the line was refused.
    EXPECT_EQ(ok != 0, fehler.empty()) << zeile << " -> " << fehler;
    // An unreadable line never reaches the table, so its state is checked only after a replay was
    // tried.
    if (gelesen) {
      EXPECT_EQ(WELOTISCH::Get_Single()->Ablaufstatus(), ok ? Spielbeginn : Kein_Spiel);
    }
  }
  EXPECT_GT(abgelehnt, 2500);
}

TEST_F(Wiedergabe, ToolPrintsOneLinePerRecordAndRejectsBrokenOnes) {
  std::string zeilen;
  SPIELPROTOKOLL p;
  ERWARTET e;
  Spielen(Partien[6], &p, &e);
  const std::string gut = Protokoll_Zeile(p);
  SPIELPROTOKOLL eingepasst = p;
  // A bid of 0 stands for a passed deal, which is a valid record without a result.
  eingepasst.Reizwert = 0;
  SPIELPROTOKOLL illegal = p;
  // Puts a card of the second trick in second place of the first, so the replay must stop at trick
  // 1, card 2.
  std::swap(illegal.Karten[1], illegal.Karten[4]);
  SPIELPROTOKOLL fremd = p;
  fremd.Gedrueckt[0] = static_cast<KARTE>(p.Blatt[0][0]);
  SPIELPROTOKOLL kurz = p;
  // 29 cards are nine full tricks and two more, so the gap is reported at trick 10, card 3.
  kurz.Kartenzahl = 29;
  SPIELPROTOKOLL zuviel = p;
  zuviel.Reizwert = 19;
  std::istringstream ein(gut + "\n" + Protokoll_Zeile(eingepasst) + "\n{\"deal\":1}\n" + Protokoll_Zeile(illegal) +
                         "\n\n" + Protokoll_Zeile(fremd) + "\r\n" + Protokoll_Zeile(kurz) + "\n" +
                         Protokoll_Zeile(zuviel) + "\n" + gut + "\n");
  std::ostringstream aus;
  // One refused record is enough for status 1, though the good lines after it are still settled.
  EXPECT_EQ(Protokolle_Nachspielen(ein, aus), 1);
  std::istringstream ergebnis(aus.str());
  vector<std::string> z;
  for (std::string s; std::getline(ergebnis, s);) z.push_back(s);
  ASSERT_EQ(z.size(), 8u);
  char erste[200];
  std::snprintf(erste, sizeof erste,
                "{\"line\":1,\"ok\":true,\"spielwert\":%d,\"verloren\":%s,\"ueberreizt\":%s,\"gewinnstufe\":%d,"
                "\"spitzen\":%d,\"faktor\":%d,\"augen_allein\":%d,\"stiche_allein\":%d}",
                e.wert, e.verloren ? "true" : "false", e.ueberreizt ? "true" : "false", e.stufe, e.spitzen, e.faktor,
                e.augen, e.stiche);
  EXPECT_EQ(z[0], erste);
  EXPECT_EQ(z[1], "{\"line\":2,\"ok\":true,\"passed\":true}");
  EXPECT_EQ(z[2].rfind("{\"line\":3,\"ok\":false,\"error\":\"", 0), 0u) << z[2];
  EXPECT_NE(z[3].find("\"line\":4,\"ok\":false"), std::string::npos);
  EXPECT_NE(z[3].find("Stich 1, Karte 2"), std::string::npos) << z[3];
  EXPECT_NE(z[4].find("\"line\":6,\"ok\":false"), std::string::npos) << z[4];
  EXPECT_NE(z[4].find("discard"), std::string::npos) << z[4];
  EXPECT_NE(z[5].find("Stich 10, Karte 3"), std::string::npos) << z[5];
  EXPECT_NE(z[6].find("kein Reizwert"), std::string::npos) << z[6];
  // Character 8 is the digit after {"line": and the only difference expected between the first and
  // last result.
  EXPECT_EQ(z[7], std::string(erste).replace(8, 1, "9"));
}

TEST(WeloSim, UnreadableFileGivesStatus2) {
  std::istringstream ein;
  std::ostringstream aus, fehler;
  // Covers a missing path and a directory; the copy by value gives the writable characters that
  // argv needs.
  for (std::string name : {"/gibt/es/nicht.jsonl", "/"}) {
    char* argv[] = {name.data()};
    EXPECT_EQ(Befehl_Replay(1, argv, ein, aus, fehler), 2) << name;
  }
  EXPECT_TRUE(aus.str().empty());
  EXPECT_FALSE(fehler.str().empty());
  // Both entries are null, so the argument count has to be refused before a path is used.
  char* zuviel[] = {nullptr, nullptr};
  EXPECT_EQ(Befehl_Replay(2, zuviel, ein, aus, fehler), 2);
}

}  // namespace
