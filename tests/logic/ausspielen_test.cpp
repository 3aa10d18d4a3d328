// The card-play decision in play situations laid out card by card: table
// selection, ratings, the special rules, the tie-breaks and the training pass.
#include "logic/ausspielen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "flow/farbfrei.h"
#include "logic/sl_tabellen.h"
#include "model/stapel.h"
#include "model/stich.h"
#include "ovalis/alert.h"
#include "ovalis/zufall.h"
#include "tests/logic/logik_testumgebung.h"

namespace {

using K = KARTENOBJEKT;

TABELLE Tab(TABELLTYP t, short n) { return TABELLE{t, n}; }

short Still(short, const char*, short vorgabe) { return vorgabe; }

// One play situation: the game, the hands, the piles, the trick so far and
// the voids the deciding player knows; the seat to decide is the one whose
// turn it is in the trick. The decisions use the delivered logic "Standard",
// or a logic whose every cell is 0 where a test sets the cells it needs.
class Ausspielen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Standard_Laden(); }
  static void Standard_Laden() {
    std::string daten = std::filesystem::path(WELO_SPIELLOGIK_DATEN).parent_path().parent_path().string();
    Path_Set_Program(daten.c_str());
    ASSERT_EQ(sl_tabellen.Init(nullptr, "Standard"), 1);
    Path_Set_Program(nullptr);
  }
  void SetUp() override { Lage(SPIELART::Kein_Trumpf, Vorhand); }
  void TearDown() override {
    if (!nulllogik_) return;
    nulllogik_.reset();
    Alertbox_Hook_Setzen(nullptr);
    Standard_Laden();
  }

  // Every cell 0, for this test only.
  void Nulllogik() {
    Alertbox_Hook_Setzen(Still);
    nulllogik_.emplace();
    const char* muster[4] = {"Standard.spl", "Standard_VHT.spn", "Standard_MHB.spn", "Standard_MHT.spn"};
    const long groessen[4] = {Groesse_VH_BB, Groesse_VH_TR, Groesse_MH_BB, Groesse_MH_TR};
    for (int b = 0; b < 4; ++b) nulllogik_->Schreiben(muster[b], std::string(groessen[b], char(100)));
    nulllogik_->Schreiben("Standard_NET.spn", std::string(350, '\0'));
    ASSERT_EQ(sl_tabellen.Init(nullptr, "Standard"), 1);
  }

  // A new situation: nothing dealt, no voids, Vorhand to lead, the game
  // declared by allein.
  void Lage(SPIELART::TRUMPF t, POSITION allein_sitz, SPIELART::SPIEL_TYP typ = SPIELART::Normal) {
    karten.Initialise();
    spiel = SPIELSTRUCT{};
    spiel.Reizwert = 18;
    zw.Leer();
    allein = allein_sitz;
    ausspieler = Vorhand;
    Spiel(t, typ);
  }
  // Another game on the same cards.
  void Spiel(SPIELART::TRUMPF t, SPIELART::SPIEL_TYP typ = SPIELART::Normal) {
    spiel.Trumpf = t;
    spiel.Spieltyp = typ;
    ff.Spielstart(t);
  }
  void Hand(POSITION p, std::initializer_list<KARTE> hand) {
    EINBLATT* h = karten.Intern_Spieler(p);
    h->Leer();
    for (KARTE k : hand) h->Put(k);
  }
  void Stapel(PARTEI partei, std::initializer_list<KARTE> stapel) {
    for (KARTE k : stapel) karten.Intern_Stapel()->Put(partei, k);
  }
  // The cards already in the trick, in playing order from the leader.
  void Stich(POSITION leader, std::initializer_list<KARTE> stich) {
    ausspieler = leader;
    int i = 0;
    for (KARTE k : stich) karten.Intern_Stich()->AddAbsolutZug(Sitz_Nach(leader, i++), leader, k);
  }
  POSITION Dran() const { return Sitz_Nach(ausspieler, karten.Der_Stich()->KartenImStich()); }
  AUSSPIEL_LAGE Entscheidungslage() const { return Ausspiel_Lage(&spiel, &karten, Dran(), ausspieler, allein, &ff, 0); }
  void Bewerten() { Ausspielen_Zugwertung_Erstellen(&spiel, &karten, Dran(), ausspieler, allein, &zw, &ff, 0); }
  KARTE Wahl() { return Ausspielen_Wahl(&spiel, &karten, Dran(), ausspieler, allein, &ff); }
  short Tabellennummer(KARTE k) const {
    TABELLE t = zw.Tabelle(k);
    return static_cast<short>(t.Typ * 100 + t.Nummer);
  }
  static short Nummer(const TABELLE& t) { return static_cast<short>(t.Typ * 100 + t.Nummer); }

  SPIELKARTEN karten;
  SPIELSTRUCT spiel;
  FARBFREI ff;
  ZUGWERTUNG zw;
  POSITION allein = Vorhand;
  POSITION ausspieler = Vorhand;

 private:
  std::optional<LOGIKVERZEICHNIS> nulllogik_;
};

TEST(Zugwertung, EintraegeFilterUndSumme) {
  ZUGWERTUNG zw;
  EXPECT_EQ(zw.Anzahl(), -1);
  TABELLE t{TAB_MHBB, 3};
  zw.Append(K::Herz_As, t, 12);
  zw.Append(K::Herz_As, t, 99);  // already present: ignored
  EXPECT_EQ(zw.Anzahl(), 0);
  zw.Set_Filter_Wertung(K::Herz_As, 2, -5);
  EXPECT_EQ(zw.Wertung(K::Herz_As), 7);
  EXPECT_EQ(zw.Tabellen_Wertung(K::Herz_As), 12);
  EXPECT_EQ(zw.Filter(K::Herz_As), 2);
  EXPECT_TRUE(zw.has_Filter_Wertung(K::Herz_As));
  zw.Change(K::Herz_As, TABELLE{TAB_VHTR, 4}, 20);
  EXPECT_EQ(zw.Wertung(K::Herz_As), 15);
  EXPECT_EQ(zw.Tabelle(K::Herz_As).Typ, TAB_VHTR);
  zw.Set_Filter_Wertung(K::Pik_As, 1, 1);  // absent: ignored
  EXPECT_FALSE(zw.Contains(K::Pik_As));
  EXPECT_EQ(zw.Tabelle(K::Pik_As).Typ, TAB_KEINE);
  for (int i = 0; i < 20; ++i) zw.Append(static_cast<KARTE>(11 + i % 8 + 10 * (i / 8)), t, 0);
  EXPECT_EQ(zw.Anzahl(), ZUGWERTUNG::Kapazitaet - 1);
}

TEST(Trumpfansicht, PlaetzeDerKarten) {
  EXPECT_EQ(Tr_P_Karte(Herz, 1), K::Herz_Sieben);
  EXPECT_EQ(Tr_P_Karte(Herz, 4), K::Herz_Bube);
  EXPECT_EQ(Tr_P_Karte(Herz, 8), K::Herz_As);
  EXPECT_EQ(Tr_P_Karte(Herz, 9), K::Karo_Bube);
  EXPECT_EQ(Tr_P_Karte(Herz, 12), K::Kreuz_Bube);
  EXPECT_EQ(Tr_P_Karte(Pik, 12), K::Kreuz_Bube);
}

// --- Table selection ----------------------------------------------------------

// Suit game Herz, Vorhand leading: the table by role and known voids.
TEST_F(Ausspielen, TabellenwahlFarbspielAnspiel) {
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
    Lage(SPIELART::Herz, f.allein);
    for (auto [p, k] : f.frei) ff.Frei(p, k);
    TABELLE tab;
    Tabelle_Ermittlen_Farbspiel_VH(&tab, f.karte, Entscheidungslage());
    EXPECT_EQ(tab.Typ, f.erwartet.Typ) << f.allein << " " << f.karte;
    EXPECT_EQ(tab.Nummer, f.erwartet.Nummer) << f.allein << " " << f.karte;
  }
}

// The defender's lead of a side card, the declarer playing third, in Kreuz.
TEST_F(Ausspielen, TabellenwahlGegenspielerImAnspiel) {
  Lage(SPIELART::Kreuz, Hinterhand);
  TABELLE t;
  Tabelle_Ermittlen_Farbspiel_VH(&t, K::Herz_Zehn, Entscheidungslage());
  EXPECT_EQ(Nummer(t), 102);
  ff.Frei(Mittelhand, SPIELART::Herz);  // the partner is void in Herz, not in trumps
  Tabelle_Ermittlen_Farbspiel_VH(&t, K::Herz_Zehn, Entscheidungslage());
  EXPECT_EQ(Nummer(t), 108);
  ff.Frei(Hinterhand, SPIELART::Herz);
  Tabelle_Ermittlen_Farbspiel_VH(&t, K::Herz_Zehn, Entscheidungslage());
  EXPECT_EQ(Nummer(t), 107);
  Tabelle_Ermittlen_Farbspiel_VH(&t, K::Karo_Bube, Entscheidungslage());
  EXPECT_EQ(Nummer(t), 205);
  Stich(Hinterhand, {});  // the declarer leads
  Tabelle_Ermittlen_Farbspiel_VH(&t, K::Herz_Zehn, Entscheidungslage());
  EXPECT_EQ(Nummer(t), 103);
}

// Grand and null, leading.
TEST_F(Ausspielen, TabellenwahlGrandUndNull) {
  TABELLE tab;
  Lage(SPIELART::Grand, Vorhand);
  Tabelle_Ermittlen_Grand_VH(&tab, K::Pik_As, Entscheidungslage());
  EXPECT_EQ(tab.Nummer, 1);
  ff.Frei(Hinterhand, SPIELART::Pik);
  allein = Mittelhand;
  Tabelle_Ermittlen_Grand_VH(&tab, K::Pik_As, Entscheidungslage());
  EXPECT_EQ(tab.Nummer, 16);
  ff.Frei(Mittelhand, SPIELART::Grand_Ouvert);  // the declarer void in jacks
  Tabelle_Ermittlen_Grand_VH(&tab, K::Kreuz_Bube, Entscheidungslage());
  EXPECT_EQ(tab.Nummer, 17);
  Lage(SPIELART::Null, Vorhand);
  Tabelle_Ermitteln_Null_VH(&tab, K::Herz_Acht, Entscheidungslage());
  EXPECT_EQ(tab.Typ, TAB_VHN);
  EXPECT_EQ(tab.Nummer, 6);
  ff.Frei(Mittelhand, SPIELART::Herz);
  allein = Hinterhand;
  Tabelle_Ermitteln_Null_VH(&tab, K::Herz_Acht, Entscheidungslage());
  EXPECT_EQ(tab.Nummer, 20);
  Tabelle_Ermitteln_Null_VH(&tab, K::Pik_Acht, Entscheidungslage());
  EXPECT_EQ(tab.Nummer, 9);
}

// --- Leading -----------------------------------------------------------------

TEST_F(Ausspielen, NullAnspielInEineFarbeDieDerAlleinspielerNichtHat) {
  Lage(SPIELART::Null, Mittelhand);
  Hand(Vorhand, {K::Herz_Sieben, K::Herz_As, K::Pik_Acht});
  Hand(Mittelhand, {K::Kreuz_Sieben, K::Pik_Neun, K::Karo_As});
  Hand(Hinterhand, {K::Herz_Neun, K::Pik_Dame, K::Karo_Acht});
  ff.Frei(Mittelhand, SPIELART::Herz);
  Bewerten();
  for (KARTE herz : {K::Herz_Sieben, K::Herz_As}) {
    EXPECT_EQ(zw.Tabelle(herz).Typ, TAB_KEINE);
    EXPECT_EQ(zw.Tabelle(herz).Nummer, -1);
    EXPECT_EQ(zw.Wertung(herz), -40);
  }
  EXPECT_EQ(Tabellennummer(K::Pik_Acht), 308);
  ff.Frei(Hinterhand, SPIELART::Pik);  // the partner void: table 7
  Bewerten();
  EXPECT_EQ(Tabellennummer(K::Pik_Acht), 307);
}

TEST_F(Ausspielen, NullAnspielInEineFreieFarbeDesAlleinspielers) {
  Nulllogik();
  Lage(SPIELART::Null, Mittelhand);
  Hand(Vorhand, {K::Herz_Sieben, K::Herz_As, K::Pik_Acht});
  ff.Frei(Mittelhand, SPIELART::Herz);
  Bewerten();
  for (KARTE k : {K::Herz_Sieben, K::Herz_As}) {
    EXPECT_EQ(zw.Wertung(k), -40);
    EXPECT_EQ(zw.Tabelle(k).Typ, TAB_KEINE);
  }
  EXPECT_EQ(zw.Tabelle(K::Pik_Acht).Typ, TAB_VHN);
  EXPECT_EQ(Wahl(), K::Pik_Acht);
}

// A card is rated by the locations of the other cards of its suit.
TEST_F(Ausspielen, WertungSummiertDieOrteDerAnderenKarten) {
  Nulllogik();
  Lage(SPIELART::Kreuz, Vorhand);
  Hand(Vorhand, {K::Herz_As, K::Herz_Zehn});
  Stapel(Gegenspieler, {K::Herz_Koenig});
  // Row As (column 7): the 10 with me, the Koenig fallen, the 7 still out.
  sl_tabellen.Set_Value_VHBB(0, 7, static_cast<BLATT>(6), 1, 5);
  sl_tabellen.Set_Value_VHBB(0, 7, static_cast<BLATT>(5), 3, -3);
  sl_tabellen.Set_Value_VHBB(0, 7, static_cast<BLATT>(1), 2, 2);
  sl_tabellen.Set_Value_VHBB(0, 7, static_cast<BLATT>(1), 1, 50);  // not where the 7 is
  Bewerten();
  EXPECT_EQ(zw.Tabellen_Wertung(K::Herz_As), 4);
  EXPECT_EQ(zw.Tabellen_Wertung(K::Herz_Zehn), 0);
  EXPECT_EQ(Wahl(), K::Herz_As);
}

// --- Jacks in a grand --------------------------------------------------------

// A jack of a grand is rated in all four trump views when leading, in the
// Kreuz view and its own when following; the entry keeps the best.
TEST_F(Ausspielen, GrandBubeNimmtDieBesteSeinerSichten) {
  Lage(SPIELART::Grand, Vorhand);
  Hand(Vorhand, {K::Pik_Bube, K::Herz_As, K::Herz_Sieben, K::Karo_Zehn});
  Hand(Mittelhand, {K::Kreuz_Bube, K::Herz_Koenig, K::Karo_As, K::Pik_Sieben});
  Hand(Hinterhand, {K::Herz_Bube, K::Herz_Zehn, K::Karo_Sieben, K::Pik_As});
  Bewerten();
  short beste = -32000;
  for (FARBE s : {Kreuz, Pik, Herz, Karo}) {
    ARRAY_OF_FARBKARTEN_TR sicht;
    sicht.Set_Wo_From_Spielkarten(&karten, karten.Bei_Spieler(Vorhand), s, 1);
    short w = Bewertung_TR_IchGegnerStapel(1, s, K::Pik_Bube, &sicht);
    if (w > beste) beste = w;
  }
  EXPECT_EQ(zw.Wertung(K::Pik_Bube), beste);
  EXPECT_EQ(Tabellennummer(K::Pik_Bube), 201);

  // Mittelhand follows the Herz As lead with... no Herz: the jack may ruff.
  Lage(SPIELART::Grand, Vorhand);
  Hand(Vorhand, {K::Herz_Sieben});
  Hand(Mittelhand, {K::Pik_Bube, K::Karo_As});
  Hand(Hinterhand, {K::Herz_Bube, K::Herz_Zehn});
  Stich(Vorhand, {K::Herz_As});
  Bewerten();
  short hoechste = -32000;
  for (FARBE s : {Kreuz, Pik}) {
    ARRAY_OF_FARBKARTEN_TR sicht;
    sicht.Set_Wo_From_Spielkarten(&karten, karten.Bei_Spieler(Mittelhand), s, 0);
    short w = Bewertung_TR_IchGegnerStapel(14, s, K::Pik_Bube, &sicht);
    if (w > hoechste) hoechste = w;
  }
  EXPECT_EQ(Tabellennummer(K::Pik_Bube), 214);
  EXPECT_EQ(zw.Tabellen_Wertung(K::Pik_Bube), hoechste);
  EXPECT_EQ(zw.Filter(K::Pik_Bube), 4);
  EXPECT_TRUE(zw.has_Filter_Wertung(K::Pik_Bube));
}

// The same with cells set by hand: leading, the best trump view; following,
// only the Kreuz view and its own.
TEST_F(Ausspielen, BubeImGrand) {
  Nulllogik();
  sl_tabellen.Set_Value_VHTR(1, 10, static_cast<BLATT>(1), 1, 30);  // the 7 of the view with me
  sl_tabellen.Set_Value_VHTR(1, 10, static_cast<BLATT>(1), 2, 10);  // the 7 still out
  Lage(SPIELART::Grand, Vorhand);
  Hand(Vorhand, {K::Pik_Bube, K::Herz_Sieben});
  Bewerten();
  EXPECT_EQ(zw.Tabellen_Wertung(K::Pik_Bube), 30);

  sl_tabellen.Set_Value_MHTR(7, 10, static_cast<BLATT>(1), 1, 30);
  sl_tabellen.Set_Value_MHTR(7, 10, static_cast<BLATT>(1), 2, 10);
  Lage(SPIELART::Grand, Mittelhand);
  Hand(Mittelhand, {K::Pik_Bube, K::Herz_Sieben});
  Stich(Vorhand, {K::Karo_Bube});
  Bewerten();
  EXPECT_EQ(zw.Tabelle(K::Pik_Bube).Typ, TAB_MHTR);
  EXPECT_EQ(zw.Tabelle(K::Pik_Bube).Nummer, 7);
  EXPECT_EQ(zw.Tabellen_Wertung(K::Pik_Bube), 10);
  EXPECT_FALSE(zw.Contains(K::Herz_Sieben));  // must follow with a jack
}

// --- Ties and bad cards ------------------------------------------------------

// Equal ratings: in a suit game the later card, in null the earlier one.
TEST_F(Ausspielen, GleicheWertungen) {
  Nulllogik();
  Lage(SPIELART::Kreuz, Vorhand);
  Hand(Vorhand, {K::Herz_Sieben, K::Pik_Acht, K::Karo_As});
  EXPECT_EQ(Wahl(), K::Karo_As);
  Lage(SPIELART::Null, Vorhand);
  Hand(Vorhand, {K::Herz_Sieben, K::Pik_Acht, K::Karo_As});
  EXPECT_EQ(Wahl(), K::Herz_Sieben);
}

// With tables of equal cells every card rates the same: a suit game plays the
// last of them, null the first; below -50 everywhere, the first legal card.
TEST_F(Ausspielen, GleicheWertungenUndLauterSchlechteKarten) {
  LOGIKVERZEICHNIS dir;
  Alertbox_Hook_Setzen(Still);
  for (char byte : {static_cast<char>(100), static_cast<char>(0)}) {
    dir.Schreiben("Gleich.spl", std::string(Groesse_VH_BB, byte));
    dir.Schreiben("Gleich_VHT.spn", std::string(Groesse_VH_TR, byte));
    dir.Schreiben("Gleich_MHB.spn", std::string(Groesse_MH_BB, byte));
    dir.Schreiben("Gleich_MHT.spn", std::string(Groesse_MH_TR, byte));
    ASSERT_EQ(sl_tabellen.Init(nullptr, "Gleich"), 1);
    Lage(SPIELART::Kreuz, Vorhand);
    Hand(Vorhand, {K::Herz_Sieben, K::Pik_Acht, K::Karo_Koenig});
    Hand(Mittelhand, {K::Herz_Acht, K::Pik_Neun, K::Karo_As});
    Hand(Hinterhand, {K::Herz_Neun, K::Pik_Dame, K::Karo_Acht});
    EXPECT_EQ(Wahl(), byte == 100 ? K::Karo_Koenig : K::Herz_Sieben);
    Spiel(SPIELART::Null);
    EXPECT_EQ(Wahl(), K::Herz_Sieben);
  }
  Alertbox_Hook_Setzen(nullptr);
  Path_Set_Program(nullptr);
  Standard_Laden();
}

TEST_F(Ausspielen, AlleKartenUnterMinus50ImNull) {
  Nulllogik();
  for (short k = 1; k <= 8; ++k)
    for (short j = 1; j <= 8; ++j)
      for (short w = 1; w <= 3; ++w) sl_tabellen.Set_Value_VHN(6, k, static_cast<BLATT>(j), w, -100);
  Lage(SPIELART::Null, Vorhand);
  Hand(Vorhand, {K::Herz_Neun, K::Pik_Acht, K::Karo_As});
  Bewerten();
  EXPECT_LT(zw.Wertung(K::Pik_Acht), -50);
  EXPECT_EQ(Wahl(), K::Herz_Neun);
}

// --- Third in the trick ------------------------------------------------------

TEST_F(Ausspielen, DritterSichertDasSpiel) {
  Lage(SPIELART::Kreuz, Hinterhand);
  Stapel(Alleinspieler, {K::Herz_As, K::Herz_Zehn, K::Karo_As, K::Karo_Zehn, K::Herz_Koenig, K::Karo_Koenig});
  Hand(Hinterhand, {K::Pik_As, K::Pik_Sieben, K::Kreuz_Sieben});
  Hand(Vorhand, {K::Kreuz_Acht});
  Hand(Mittelhand, {K::Kreuz_Neun});
  Stich(Vorhand, {K::Pik_Neun, K::Pik_Koenig});  // 4 points in the trick
  Bewerten();
  EXPECT_TRUE(zw.Contains(K::Pik_As));
  EXPECT_FALSE(zw.Contains(K::Pik_Sieben));
  EXPECT_EQ(Wahl(), K::Pik_As);
  // Far from the goal every legal card is rated.
  karten.Intern_Stapel()->Leer();
  Bewerten();
  EXPECT_TRUE(zw.Contains(K::Pik_Sieben));
  EXPECT_EQ(Tabellennummer(K::Pik_Sieben), 407);
}

// Third, the declarer at 50 points, a trick worth 4: only cards that win
// the trick and reach 61 are rated.
TEST_F(Ausspielen, SpielSichern) {
  Nulllogik();
  Lage(SPIELART::Kreuz, Hinterhand);
  Stapel(Alleinspieler, {K::Kreuz_As, K::Kreuz_Zehn, K::Pik_As, K::Pik_Zehn, K::Kreuz_Koenig, K::Pik_Koenig});
  ASSERT_EQ(karten.Der_Stapel()->Punkte(Alleinspieler), 50);
  Hand(Hinterhand, {K::Herz_As, K::Herz_Acht, K::Kreuz_Sieben});
  Stich(Vorhand, {K::Herz_Sieben, K::Herz_Koenig});
  Bewerten();
  EXPECT_TRUE(zw.Contains(K::Herz_As));
  EXPECT_FALSE(zw.Contains(K::Herz_Acht));
  EXPECT_EQ(Wahl(), K::Herz_As);
  // Far from the goal every legal card is rated; the later of equals wins.
  Lage(SPIELART::Kreuz, Hinterhand);
  Hand(Hinterhand, {K::Herz_As, K::Herz_Acht, K::Kreuz_Sieben});
  Stich(Vorhand, {K::Herz_Sieben, K::Herz_Koenig});
  EXPECT_EQ(Wahl(), K::Herz_Acht);
}

// Null, a defender third while the declarer's card wins: only the last card
// that stays under it is rated.
TEST_F(Ausspielen, NullDritterGegenspielerBleibtMitDerLetztenKarteDrunter) {
  Lage(SPIELART::Null, Vorhand);
  Hand(Hinterhand, {K::Herz_Sieben, K::Herz_Neun, K::Herz_As});
  Hand(Vorhand, {K::Pik_Acht});
  Hand(Mittelhand, {K::Pik_Neun});
  Stich(Vorhand, {K::Herz_Dame, K::Herz_Acht});
  Bewerten();
  EXPECT_EQ(zw.Anzahl(), 0);
  EXPECT_TRUE(zw.Contains(K::Herz_Neun));
  EXPECT_EQ(Tabellennummer(K::Herz_Neun), 605);
  EXPECT_EQ(Wahl(), K::Herz_Neun);
}

TEST_F(Ausspielen, NullDritterGegenspielerBleibtDrunter) {
  Nulllogik();
  Lage(SPIELART::Null, Vorhand);
  Hand(Hinterhand, {K::Herz_Acht, K::Herz_Bube, K::Herz_As});
  Stich(Vorhand, {K::Herz_Dame, K::Herz_Sieben});
  Bewerten();
  EXPECT_EQ(zw.Anzahl(), 0);
  EXPECT_TRUE(zw.Contains(K::Herz_Bube));
  EXPECT_EQ(Wahl(), K::Herz_Bube);
}

// --- Second after the declarer's lead: schmieren -----------------------------

// A defender void in the led suit after the declarer's lead: schmier when the
// partner behind is likely to take the trick.
TEST_F(Ausspielen, SchmierenHinterDemAlleinspieler) {
  Lage(SPIELART::Kreuz, Vorhand);
  Hand(Vorhand, {K::Herz_Acht});
  Hand(Mittelhand, {K::Kreuz_Acht, K::Pik_Zehn});
  Hand(Hinterhand, {K::Herz_Koenig, K::Kreuz_Neun});
  Stapel(Gegenspieler, {K::Herz_As, K::Herz_Dame, K::Herz_Neun});
  Stich(Vorhand, {K::Herz_Sieben});
  ff.Frei(Mittelhand, SPIELART::Herz);
  // The Herz As is gone: no reason to schmier; the ruff gets the filter.
  Bewerten();
  EXPECT_EQ(Tabellennummer(K::Kreuz_Acht), 211);
  EXPECT_EQ(zw.Filter(K::Kreuz_Acht), 1);
  EXPECT_EQ(Tabellennummer(K::Pik_Zehn), 111);
  // The partner is void in Herz and holds trumps: schmieren.
  ff.Frei(Hinterhand, SPIELART::Herz);
  Bewerten();
  EXPECT_EQ(Tabellennummer(K::Kreuz_Acht), 211);
  EXPECT_FALSE(zw.has_Filter_Wertung(K::Kreuz_Acht));
  EXPECT_EQ(Tabellennummer(K::Pik_Zehn), 118);
  EXPECT_EQ(Wahl(), K::Pik_Zehn);
}

// The same on a logic of zeros: the partner void in the led suit and not in
// trumps, ruffing uses VHTR 11 without a filter, a discard VHBB 18.
TEST_F(Ausspielen, Schmieren) {
  Nulllogik();
  Lage(SPIELART::Kreuz, Vorhand);
  Hand(Mittelhand, {K::Kreuz_Neun, K::Pik_Zehn});
  Stich(Vorhand, {K::Herz_As});
  ff.Frei(Mittelhand, SPIELART::Herz);
  ff.Frei(Hinterhand, SPIELART::Herz);
  Bewerten();
  EXPECT_EQ(zw.Tabelle(K::Kreuz_Neun).Typ, TAB_VHTR);
  EXPECT_EQ(zw.Tabelle(K::Kreuz_Neun).Nummer, 11);
  EXPECT_FALSE(zw.has_Filter_Wertung(K::Kreuz_Neun));
  EXPECT_EQ(zw.Tabelle(K::Pik_Zehn).Nummer, 18);
  // Without the partner's void: a ruff with filter 1, a plain discard VHBB 11.
  Lage(SPIELART::Kreuz, Vorhand);
  Hand(Mittelhand, {K::Kreuz_Neun, K::Pik_Zehn});
  Stich(Vorhand, {K::Herz_As});
  ff.Frei(Mittelhand, SPIELART::Herz);
  Bewerten();
  EXPECT_TRUE(zw.has_Filter_Wertung(K::Kreuz_Neun));
  EXPECT_EQ(zw.Filter(K::Kreuz_Neun), 1);
  EXPECT_EQ(zw.Tabelle(K::Pik_Zehn).Nummer, 11);
}

// The declarer's discards are not known to a defender: the filter of the
// schmier decision still counts a laid-away Herz As as possibly the partner's.
TEST_F(Ausspielen, GedrueckteKarteBleibtFuerGegenspielerImSpiel) {
  Lage(SPIELART::Kreuz, Vorhand);
  karten.Intern_Welo()->Karte[0] = K::Herz_As;
  karten.Intern_Welo()->Karte[1] = K::Karo_Sieben;
  Stapel(Alleinspieler, {K::Herz_As, K::Karo_Sieben});
  Hand(Vorhand, {K::Herz_Acht});
  Hand(Mittelhand, {K::Kreuz_Acht, K::Pik_Zehn});
  Hand(Hinterhand, {K::Herz_Koenig, K::Kreuz_Neun});
  Stich(Vorhand, {K::Herz_Sieben});
  ff.Frei(Mittelhand, SPIELART::Herz);
  Bewerten();
  EXPECT_EQ(Tabellennummer(K::Pik_Zehn), 118);
  // The same As played openly in an earlier trick is known to be gone.
  karten.Intern_Welo()->Karte[0] = K::Karo_Acht;
  Bewerten();
  EXPECT_EQ(Tabellennummer(K::Pik_Zehn), 111);
}

// --- One decision, the training pass -----------------------------------------

// One decision rates every card once: its evaluation is the one
// Ausspielen_Zugwertung_Erstellen builds and its card the one Ausspielen_Wahl
// chooses, in dealt situations of every game kind and trick place, with cards
// on the piles and voids known.
TEST_F(Ausspielen, EntscheidungWieBewertungUndWahl) {
  const SPIELART::TRUMPF arten[] = {SPIELART::Kreuz, SPIELART::Herz, SPIELART::Grand, SPIELART::Null};
  int verschieden = 0;
  for (uint32_t runde = 0; runde < 40; ++runde) {
    std::vector<KARTE> stapel;
    for (int f = 1; f <= 4; ++f)
      for (int b = 1; b <= 8; ++b) stapel.push_back(Karte(static_cast<FARBE>(f), static_cast<BLATT>(b)));
    Random_Seed(runde + 1);
    for (size_t i = stapel.size() - 1; i > 0; --i)
      std::swap(stapel[i], stapel[static_cast<size_t>(Random_Get(static_cast<short>(i + 1)))]);
    for (SPIELART::TRUMPF art : arten)
      for (short platz = 0; platz < 3; ++platz) {
        // Hinterhand decides, at place platz of the trick.
        Lage(art, Sitz_Nach(Hinterhand, static_cast<int>(runde)));
        Stich(Sitz_Nach(Hinterhand, 3 - platz), {});
        const POSITION dran = Hinterhand;
        for (size_t i = 0; i < 8; ++i) karten.Intern_Spieler(dran)->Put(stapel[i]);
        for (short i = 0; i < platz; ++i) karten.Intern_Stich()->Add_Zug(stapel[8 + i]);
        for (size_t i = 10; i < 16; ++i) karten.Intern_Stapel()->Put(i % 2 ? Alleinspieler : Gegenspieler, stapel[i]);
        if (runde % 4 == 1) ff.Frei(allein, static_cast<SPIELART::TRUMPF>(Farbe(stapel[20])));
        ASSERT_EQ(Dran(), dran);
        Bewerten();
        KARTE frisch = Wahl();
        ZUGWERTUNG entschieden;
        EXPECT_EQ(Ausspielen_Entscheiden(&spiel, &karten, dran, ausspieler, allein, &entschieden, &ff), frisch)
            << "round " << runde << " game " << art << " place " << platz;
        ASSERT_EQ(entschieden.Anzahl(), zw.Anzahl());
        for (short i = 0; i <= zw.Anzahl(); ++i) {
          const ZUGWERTUNG_EINTRAG* a = zw.Eintrag(i);
          const ZUGWERTUNG_EINTRAG* b = entschieden.Eintrag(i);
          EXPECT_EQ(b->Karte_ZW, a->Karte_ZW);
          EXPECT_EQ(b->Tab_Wertung, a->Tab_Wertung);
          EXPECT_EQ(b->Filter_Aktiv, a->Filter_Aktiv);
          EXPECT_EQ(b->Filter_Wert, a->Filter_Wert);
        }
        if (frisch != karten.Bei_Spieler(dran)->Get(1)) ++verschieden;
      }
  }
  EXPECT_GT(verschieden, 0);  // the situations really make choices
}

struct GELERNT {
  TABELLE Tabelle;
  KARTE Karte;
  short Ziel;
};
std::vector<GELERNT> gelernt;
void Lernen(const TABELLE* t, const ARRAY_OF_FARBKARTEN*, KARTE k, FARBE, short ziel) { gelernt.push_back({*t, k, ziel}); }

// A training pass hands every rated card with its target to the learning and
// rates nothing, except where a VHTR table rates directly: trained, then rated.
TEST_F(Ausspielen, TrainingsdurchlaufUebergibtZielwerte) {
  Lage(SPIELART::Kreuz, Vorhand);
  Hand(Vorhand, {K::Herz_Sieben, K::Kreuz_Bube});
  Hand(Mittelhand, {K::Herz_Acht});
  Hand(Hinterhand, {K::Herz_Neun});
  Zgn[1] = 11;
  Zgn[2] = 22;
  Bewerten();
  short bube = zw.Wertung(K::Kreuz_Bube);
  gelernt.clear();
  Logik_Training_Setzen(Lernen);
  Ausspielen_Zugwertung_Erstellen(&spiel, &karten, Vorhand, Vorhand, Vorhand, &zw, &ff, 1);
  Logik_Training_Setzen(nullptr);
  ASSERT_EQ(gelernt.size(), 2u);
  EXPECT_EQ(gelernt[0].Tabelle.Typ * 100 + gelernt[0].Tabelle.Nummer, 100);
  EXPECT_EQ(gelernt[0].Karte, K::Herz_Sieben);
  EXPECT_EQ(gelernt[0].Ziel, 11);
  EXPECT_EQ(gelernt[1].Tabelle.Typ * 100 + gelernt[1].Tabelle.Nummer, 200);
  EXPECT_EQ(gelernt[1].Ziel, 22);
  EXPECT_EQ(zw.Wertung(K::Herz_Sieben), 0);
  EXPECT_EQ(zw.Wertung(K::Kreuz_Bube), bube);
}

}  // namespace
