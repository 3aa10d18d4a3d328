// More play situations for the card-play decision: table selection,
// ratings, the special rules and the tie-breaks.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "flow/farbfrei.h"
#include "logic/ausspielen.h"
#include "logic/sl_tabellen.h"
#include "model/stapel.h"
#include "model/stich.h"
#include "ovalis/alert.h"
#include "tests/logic/logik_testumgebung.h"

namespace {

using K = KARTENOBJEKT;

short Still(short, const char*, short vorgabe) { return vorgabe; }

// A logic whose every cell is 0, loaded into the global tables.
class NULLLOGIK {
 public:
  NULLLOGIK() {
    Alertbox_Hook_Setzen(Still);
    const char* muster[4] = {"Standard.spl", "Standard_VHT.spn", "Standard_MHB.spn", "Standard_MHT.spn"};
    const long groessen[4] = {Groesse_VH_BB, Groesse_VH_TR, Groesse_MH_BB, Groesse_MH_TR};
    for (int b = 0; b < 4; ++b) dir_.Schreiben(muster[b], std::string(groessen[b], char(100)));
    dir_.Schreiben("Standard_NET.spn", std::string(350, '\0'));
    ok = sl_tabellen.Init(nullptr, "Standard");
  }
  ~NULLLOGIK() { Alertbox_Hook_Setzen(nullptr); }
  int ok = 0;

 private:
  LOGIKVERZEICHNIS dir_;
};

// One play situation: hands, the trick so far, piles, voids.
struct LAGE {
  SPIELKARTEN karten;
  SPIELSTRUCT spiel = {};
  FARBFREI ff;
  POSITION allein = Vorhand;
  POSITION ausspieler = Vorhand;

  LAGE(SPIELART::TRUMPF t, POSITION a) : allein(a) {
    karten.Initialise();
    spiel.Trumpf = t;
    spiel.Reizwert = 18;
    ff.Spielstart(t);
  }
  void Hand(POSITION p, std::initializer_list<KARTE> k) {
    EINBLATT* h = karten.Intern_Spieler(p);
    h->Leer();
    for (KARTE c : k) h->Put(c);
  }
  // The cards already in the trick, in playing order from the leader.
  void Stich(POSITION leader, std::initializer_list<KARTE> k) {
    ausspieler = leader;
    short i = 0;
    for (KARTE c : k) karten.Intern_Stich()->AddAbsolutZug(static_cast<POSITION>((leader + i++) % 3), leader, c);
  }
  POSITION Dran() const {
    return static_cast<POSITION>((ausspieler + karten.Der_Stich()->KartenImStich()) % 3);
  }
  KARTE Wahl() { return Ausspielen_Wahl(&spiel, &karten, Dran(), ausspieler, allein, &ff); }
  ZUGWERTUNG Wertung() {
    ZUGWERTUNG zw;
    Ausspielen_Zugwertung_Erstellen(&spiel, &karten, Dran(), ausspieler, allein, &zw, &ff, 0);
    return zw;
  }
};

TABELLE Tab(TABELLTYP t, short n) { return TABELLE{t, n}; }

class Ausspielen : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(logik.ok, 1); }
  NULLLOGIK logik;
};

TEST(Zugwertung, EintraegeFilterUndSumme) {
  ZUGWERTUNG zw;
  EXPECT_EQ(zw.Anzahl(), -1);
  zw.Append(K::Herz_As, Tab(TAB_VHBB, 3), 12);
  zw.Append(K::Herz_As, Tab(TAB_VHBB, 4), 99);  // already present: ignored
  zw.Set_Filter_Wertung(K::Herz_As, 2, -5);
  zw.Set_Filter_Wertung(K::Pik_As, 2, -5);      // absent: ignored
  EXPECT_EQ(zw.Anzahl(), 0);
  EXPECT_EQ(zw.Tabellen_Wertung(K::Herz_As), 12);
  EXPECT_EQ(zw.Wertung(K::Herz_As), 7);
  EXPECT_EQ(zw.Filter(K::Herz_As), 2);
  EXPECT_TRUE(zw.has_Filter_Wertung(K::Herz_As));
  EXPECT_FALSE(zw.Contains(K::Pik_As));
  zw.Change(K::Herz_As, Tab(TAB_VHTR, 1), 20);
  EXPECT_EQ(zw.Tabelle(K::Herz_As).Typ, TAB_VHTR);
  EXPECT_EQ(zw.Wertung(K::Herz_As), 15);
}

TEST(Trumpfansicht, PlaetzeDerKarten) {
  EXPECT_EQ(Tr_P_Karte(Herz, 1), K::Herz_Sieben);
  EXPECT_EQ(Tr_P_Karte(Herz, 8), K::Herz_As);
  EXPECT_EQ(Tr_P_Karte(Herz, 9), K::Karo_Bube);
  EXPECT_EQ(Tr_P_Karte(Pik, 12), K::Kreuz_Bube);
}

// Suit game Herz, leading: the table by role and known voids.
TEST(Tabellenwahl, FarbspielAnspiel) {
  struct FALL {
    POSITION allein;
    KARTE karte;
    std::initializer_list<std::pair<POSITION, SPIELART::TRUMPF>> frei;
    TABELLE erwartet;
  } faelle[] = {
      {Vorhand, K::Herz_As, {}, Tab(TAB_VHTR, 0)},
      {Vorhand, K::Pik_Bube, {}, Tab(TAB_VHTR, 0)},
      {Vorhand, K::Pik_As, {}, Tab(TAB_VHBB, 0)},
      {Vorhand, K::Pik_As, {{Mittelhand, SPIELART::Pik}}, Tab(TAB_VHBB, 3)},
      {Vorhand, K::Pik_As, {{Mittelhand, SPIELART::Herz}, {Hinterhand, SPIELART::Herz}}, Tab(TAB_VHBB, 4)},
      // Defender, the declarer plays second.
      {Mittelhand, K::Herz_Acht, {}, Tab(TAB_VHTR, 4)},
      {Mittelhand, K::Pik_As, {}, Tab(TAB_VHBB, 1)},
      {Mittelhand, K::Pik_As, {{Hinterhand, SPIELART::Pik}}, Tab(TAB_VHBB, 6)},
      {Mittelhand, K::Pik_As, {{Hinterhand, SPIELART::Pik}, {Hinterhand, SPIELART::Herz}}, Tab(TAB_VHBB, 1)},
      {Mittelhand, K::Pik_As, {{Hinterhand, SPIELART::Pik}, {Mittelhand, SPIELART::Pik}}, Tab(TAB_VHBB, 5)},
      // Defender, the declarer plays third.
      {Hinterhand, K::Herz_Acht, {}, Tab(TAB_VHTR, 5)},
      {Hinterhand, K::Pik_As, {}, Tab(TAB_VHBB, 2)},
      {Hinterhand, K::Pik_As, {{Mittelhand, SPIELART::Pik}}, Tab(TAB_VHBB, 8)},
      {Hinterhand, K::Pik_As, {{Mittelhand, SPIELART::Pik}, {Hinterhand, SPIELART::Pik}}, Tab(TAB_VHBB, 7)},
  };
  for (const FALL& f : faelle) {
    SPIELSTRUCT spiel = {};
    spiel.Trumpf = SPIELART::Herz;
    FARBFREI ff;
    ff.Spielstart(SPIELART::Herz);
    for (auto [p, k] : f.frei) ff.Frei(p, k);
    TABELLE tab;
    Tabelle_Ermittlen_Farbspiel_VH(&tab, f.karte, &spiel, Vorhand, Vorhand, f.allein, &ff);
    EXPECT_EQ(tab.Typ, f.erwartet.Typ) << f.allein << " " << f.karte;
    EXPECT_EQ(tab.Nummer, f.erwartet.Nummer) << f.allein << " " << f.karte;
  }
}

// Grand and null, leading; null and grand following.
TEST(Tabellenwahl, GrandUndNull) {
  SPIELSTRUCT spiel = {};
  FARBFREI ff;
  TABELLE tab;
  spiel.Trumpf = SPIELART::Grand;
  ff.Spielstart(SPIELART::Grand);
  Tabelle_Ermittlen_Grand_VH(&tab, K::Pik_As, &spiel, Vorhand, Vorhand, Vorhand, &ff);
  EXPECT_EQ(tab.Nummer, 1);
  ff.Frei(Hinterhand, SPIELART::Pik);
  Tabelle_Ermittlen_Grand_VH(&tab, K::Pik_As, &spiel, Vorhand, Vorhand, Mittelhand, &ff);
  EXPECT_EQ(tab.Nummer, 16);
  ff.Frei(Mittelhand, SPIELART::Grand_Ouvert);  // the declarer void in jacks
  Tabelle_Ermittlen_Grand_VH(&tab, K::Kreuz_Bube, &spiel, Vorhand, Vorhand, Mittelhand, &ff);
  EXPECT_EQ(tab.Nummer, 17);
  spiel.Trumpf = SPIELART::Null;
  FARBFREI nf;
  nf.Spielstart(SPIELART::Null);
  Tabelle_Ermitteln_Null_VH(&tab, K::Herz_Acht, &spiel, Vorhand, Vorhand, Vorhand, &nf);
  EXPECT_EQ(tab.Typ, TAB_VHN);
  EXPECT_EQ(tab.Nummer, 6);
  nf.Frei(Mittelhand, SPIELART::Herz);
  Tabelle_Ermitteln_Null_VH(&tab, K::Herz_Acht, &spiel, Vorhand, Vorhand, Hinterhand, &nf);
  EXPECT_EQ(tab.Nummer, 20);
  Tabelle_Ermitteln_Null_VH(&tab, K::Pik_Acht, &spiel, Vorhand, Vorhand, Hinterhand, &nf);
  EXPECT_EQ(tab.Nummer, 9);
}

TEST_F(Ausspielen, NullAnspielInEineFreieFarbeDesAlleinspielers) {
  LAGE l(SPIELART::Null, Mittelhand);
  l.Hand(Vorhand, {K::Herz_Sieben, K::Herz_As, K::Pik_Acht});
  l.ff.Frei(Mittelhand, SPIELART::Herz);
  ZUGWERTUNG zw = l.Wertung();
  for (KARTE k : {K::Herz_Sieben, K::Herz_As}) {
    EXPECT_EQ(zw.Wertung(k), -40);
    EXPECT_EQ(zw.Tabelle(k).Typ, TAB_KEINE);
  }
  EXPECT_EQ(zw.Tabelle(K::Pik_Acht).Typ, TAB_VHN);
  EXPECT_EQ(l.Wahl(), K::Pik_Acht);
}

// Equal ratings: in a suit game the later card, in null the earlier one.
TEST_F(Ausspielen, GleicheWertungen) {
  LAGE farbspiel(SPIELART::Kreuz, Vorhand);
  farbspiel.Hand(Vorhand, {K::Herz_Sieben, K::Pik_Acht, K::Karo_As});
  EXPECT_EQ(farbspiel.Wahl(), K::Karo_As);
  LAGE null(SPIELART::Null, Vorhand);
  null.Hand(Vorhand, {K::Herz_Sieben, K::Pik_Acht, K::Karo_As});
  EXPECT_EQ(null.Wahl(), K::Herz_Sieben);
}

TEST_F(Ausspielen, AlleKartenUnterMinus50ImNull) {
  for (short k = 1; k <= 8; ++k)
    for (short j = 1; j <= 8; ++j)
      for (short w = 1; w <= 3; ++w) sl_tabellen.Set_Value_VHN(6, k, static_cast<BLATT>(j), w, -100);
  LAGE l(SPIELART::Null, Vorhand);
  l.Hand(Vorhand, {K::Herz_Neun, K::Pik_Acht, K::Karo_As});
  EXPECT_LT(l.Wertung().Wertung(K::Pik_Acht), -50);
  EXPECT_EQ(l.Wahl(), K::Herz_Neun);
}

// A card is rated by the locations of the other cards of its suit.
TEST_F(Ausspielen, WertungSummiertDieOrteDerAnderenKarten) {
  LAGE l(SPIELART::Kreuz, Vorhand);
  l.Hand(Vorhand, {K::Herz_As, K::Herz_Zehn});
  l.karten.Intern_Stapel()->Put(Gegenspieler, K::Herz_Koenig);
  // Row As (column 7): the 10 with me, the Koenig fallen, the 7 still out.
  sl_tabellen.Set_Value_VHBB(0, 7, static_cast<BLATT>(6), 1, 5);
  sl_tabellen.Set_Value_VHBB(0, 7, static_cast<BLATT>(5), 3, -3);
  sl_tabellen.Set_Value_VHBB(0, 7, static_cast<BLATT>(1), 2, 2);
  sl_tabellen.Set_Value_VHBB(0, 7, static_cast<BLATT>(1), 1, 50);  // not where the 7 is
  ZUGWERTUNG zw = l.Wertung();
  EXPECT_EQ(zw.Tabellen_Wertung(K::Herz_As), 4);
  EXPECT_EQ(zw.Tabellen_Wertung(K::Herz_Zehn), 0);
  EXPECT_EQ(l.Wahl(), K::Herz_As);
}

// A jack leading a grand takes its best trump view; following, only the
// Kreuz view and its own.
TEST_F(Ausspielen, BubeImGrand) {
  sl_tabellen.Set_Value_VHTR(1, 10, static_cast<BLATT>(1), 1, 30);  // the 7 of the view with me
  sl_tabellen.Set_Value_VHTR(1, 10, static_cast<BLATT>(1), 2, 10);  // the 7 still out
  LAGE anspiel(SPIELART::Grand, Vorhand);
  anspiel.Hand(Vorhand, {K::Pik_Bube, K::Herz_Sieben});
  EXPECT_EQ(anspiel.Wertung().Tabellen_Wertung(K::Pik_Bube), 30);

  sl_tabellen.Set_Value_MHTR(7, 10, static_cast<BLATT>(1), 1, 30);
  sl_tabellen.Set_Value_MHTR(7, 10, static_cast<BLATT>(1), 2, 10);
  LAGE folgen(SPIELART::Grand, Mittelhand);
  folgen.Hand(Mittelhand, {K::Pik_Bube, K::Herz_Sieben});
  folgen.Stich(Vorhand, {K::Karo_Bube});
  ZUGWERTUNG zw = folgen.Wertung();
  EXPECT_EQ(zw.Tabelle(K::Pik_Bube).Typ, TAB_MHTR);
  EXPECT_EQ(zw.Tabelle(K::Pik_Bube).Nummer, 7);
  EXPECT_EQ(zw.Tabellen_Wertung(K::Pik_Bube), 10);
  EXPECT_FALSE(zw.Contains(K::Herz_Sieben));  // must follow with a jack
}

// Third, the declarer at 50 points, a trick worth 4: only cards that win
// the trick and reach 61 are rated.
TEST_F(Ausspielen, SpielSichern) {
  LAGE l(SPIELART::Kreuz, Hinterhand);
  for (KARTE k : {K::Kreuz_As, K::Kreuz_Zehn, K::Pik_As, K::Pik_Zehn, K::Kreuz_Koenig, K::Pik_Koenig})
    l.karten.Intern_Stapel()->Put(Alleinspieler, k);
  ASSERT_EQ(l.karten.Der_Stapel()->Punkte(Alleinspieler), 50);
  l.Hand(Hinterhand, {K::Herz_As, K::Herz_Acht, K::Kreuz_Sieben});
  l.Stich(Vorhand, {K::Herz_Sieben, K::Herz_Koenig});
  ZUGWERTUNG zw = l.Wertung();
  EXPECT_TRUE(zw.Contains(K::Herz_As));
  EXPECT_FALSE(zw.Contains(K::Herz_Acht));
  EXPECT_EQ(l.Wahl(), K::Herz_As);
  // Far from the goal every legal card is rated; the later of equals wins.
  LAGE frueh(SPIELART::Kreuz, Hinterhand);
  frueh.Hand(Hinterhand, {K::Herz_As, K::Herz_Acht, K::Kreuz_Sieben});
  frueh.Stich(Vorhand, {K::Herz_Sieben, K::Herz_Koenig});
  EXPECT_EQ(frueh.Wahl(), K::Herz_Acht);
}

// Null, a defender third while the declarer's card wins: only the last card
// that stays under it is rated.
TEST_F(Ausspielen, NullDritterGegenspielerBleibtDrunter) {
  LAGE l(SPIELART::Null, Vorhand);
  l.Hand(Hinterhand, {K::Herz_Acht, K::Herz_Bube, K::Herz_As});
  l.Stich(Vorhand, {K::Herz_Dame, K::Herz_Sieben});
  ZUGWERTUNG zw = l.Wertung();
  EXPECT_EQ(zw.Anzahl(), 0);
  EXPECT_TRUE(zw.Contains(K::Herz_Bube));
  EXPECT_EQ(l.Wahl(), K::Herz_Bube);
}

// A defender second, the declarer led a side suit, the partner void in it
// and not in trumps: ruffing uses VHTR 11 without a filter, a discard VHBB 18.
TEST_F(Ausspielen, Schmieren) {
  LAGE l(SPIELART::Kreuz, Vorhand);
  l.Hand(Mittelhand, {K::Kreuz_Neun, K::Pik_Zehn});
  l.Stich(Vorhand, {K::Herz_As});
  l.ff.Frei(Mittelhand, SPIELART::Herz);
  l.ff.Frei(Hinterhand, SPIELART::Herz);
  ZUGWERTUNG zw = l.Wertung();
  EXPECT_EQ(zw.Tabelle(K::Kreuz_Neun).Typ, TAB_VHTR);
  EXPECT_EQ(zw.Tabelle(K::Kreuz_Neun).Nummer, 11);
  EXPECT_FALSE(zw.has_Filter_Wertung(K::Kreuz_Neun));
  EXPECT_EQ(zw.Tabelle(K::Pik_Zehn).Nummer, 18);
  // Without the partner's void: a ruff with filter 1, a plain discard VHBB 11.
  LAGE ohne(SPIELART::Kreuz, Vorhand);
  ohne.Hand(Mittelhand, {K::Kreuz_Neun, K::Pik_Zehn});
  ohne.Stich(Vorhand, {K::Herz_As});
  ohne.ff.Frei(Mittelhand, SPIELART::Herz);
  zw = ohne.Wertung();
  EXPECT_TRUE(zw.has_Filter_Wertung(K::Kreuz_Neun));
  EXPECT_EQ(zw.Filter(K::Kreuz_Neun), 1);
  EXPECT_EQ(zw.Tabelle(K::Pik_Zehn).Nummer, 11);
}

}  // namespace
