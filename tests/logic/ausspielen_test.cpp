#include "logic/ausspielen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "flow/farbfrei.h"
#include "logik_testumgebung.h"
#include "ovalis/alert.h"
#include "ovalis/zufall.h"
#include "tests/flow/tisch_fixture.h"

namespace {

using K = KARTENOBJEKT;

// A play situation laid out card by card: hands, the piles and the trick.
class Spiellage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Standard_Laden(); }
  static void Standard_Laden() {
    std::string daten = std::filesystem::path(WELO_SPIELLOGIK_DATEN).parent_path().parent_path().string();
    Path_Set_Program(daten.c_str());
    ASSERT_EQ(sl_tabellen.Init(nullptr, "Standard"), 1);
    Path_Set_Program(nullptr);
  }
  void SetUp() override {
    karten.Initialise();
    ff.Spielstart(SPIELART::Kein_Trumpf);
  }
  void Hand(POSITION p, std::initializer_list<KARTE> hand) {
    for (KARTE k : hand) karten.Intern_Spieler(p)->Put(k);
  }
  void Stapel(PARTEI partei, std::initializer_list<KARTE> stapel) {
    for (KARTE k : stapel) karten.Intern_Stapel()->Put(partei, k);
  }
  void Stich(std::initializer_list<KARTE> stich) {
    for (KARTE k : stich) karten.Intern_Stich()->Add_Zug(k);
  }
  void Spiel(SPIELART::TRUMPF t, SPIELART::SPIEL_TYP typ = SPIELART::Normal) {
    spiel.Trumpf = t;
    spiel.Spieltyp = typ;
    ff.Spielstart(t);
  }
  void Bewerten(POSITION dran, POSITION ausspieler, POSITION allein) {
    Ausspielen_Zugwertung_Erstellen(&spiel, &karten, dran, ausspieler, allein, &zw, &ff, 0);
  }
  KARTE Wahl(POSITION dran, POSITION ausspieler, POSITION allein) {
    return Ausspielen_Wahl(&spiel, &karten, dran, ausspieler, allein, &ff);
  }
  short Tabellennummer(KARTE k) {
    TABELLE t = zw.Tabelle(k);
    return static_cast<short>(t.Typ * 100 + t.Nummer);
  }
  SPIELKARTEN karten;
  SPIELSTRUCT spiel;
  FARBFREI ff;
  ZUGWERTUNG zw;
};

TEST_F(Spiellage, NullAnspielInEineFarbeDieDerAlleinspielerNichtHat) {
  Spiel(SPIELART::Null);
  Hand(Vorhand, {K::Herz_Sieben, K::Herz_As, K::Pik_Acht});
  Hand(Mittelhand, {K::Kreuz_Sieben, K::Pik_Neun, K::Karo_As});
  Hand(Hinterhand, {K::Herz_Neun, K::Pik_Dame, K::Karo_Acht});
  ff.Frei(Mittelhand, SPIELART::Herz);
  Bewerten(Vorhand, Vorhand, Mittelhand);
  for (KARTE herz : {K::Herz_Sieben, K::Herz_As}) {
    EXPECT_EQ(zw.Tabelle(herz).Typ, TAB_KEINE);
    EXPECT_EQ(zw.Tabelle(herz).Nummer, -1);
    EXPECT_EQ(zw.Wertung(herz), -40);
  }
  EXPECT_EQ(Tabellennummer(K::Pik_Acht), 308);
  ff.Frei(Hinterhand, SPIELART::Pik);  // the partner void: table 7
  Bewerten(Vorhand, Vorhand, Mittelhand);
  EXPECT_EQ(Tabellennummer(K::Pik_Acht), 307);
}

// A jack of a grand is rated in all four trump views when leading, in the
// Kreuz view and its own when following; the entry keeps the best.
TEST_F(Spiellage, GrandBubeNimmtDieBesteSeinerSichten) {
  Spiel(SPIELART::Grand);
  Hand(Vorhand, {K::Pik_Bube, K::Herz_As, K::Herz_Sieben, K::Karo_Zehn});
  Hand(Mittelhand, {K::Kreuz_Bube, K::Herz_Koenig, K::Karo_As, K::Pik_Sieben});
  Hand(Hinterhand, {K::Herz_Bube, K::Herz_Zehn, K::Karo_Sieben, K::Pik_As});
  Bewerten(Vorhand, Vorhand, Vorhand);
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
  karten.Initialise();
  Hand(Vorhand, {K::Herz_Sieben});
  Hand(Mittelhand, {K::Pik_Bube, K::Karo_As});
  Hand(Hinterhand, {K::Herz_Bube, K::Herz_Zehn});
  Stich({K::Herz_As});
  Bewerten(Mittelhand, Vorhand, Vorhand);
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

// With tables of equal cells every card rates the same: a suit game plays the
// last of them, null the first; below -50 everywhere, the first legal card.
TEST_F(Spiellage, GleicheWertungenUndLauterSchlechteKarten) {
  LOGIKVERZEICHNIS dir;
  Alertbox_Hook_Setzen([](short, const char*, short v) -> short { return v; });
  for (char byte : {static_cast<char>(100), static_cast<char>(0)}) {
    dir.Schreiben("Gleich.spl", std::string(Groesse_VH_BB, byte));
    dir.Schreiben("Gleich_VHT.spn", std::string(Groesse_VH_TR, byte));
    dir.Schreiben("Gleich_MHB.spn", std::string(Groesse_MH_BB, byte));
    dir.Schreiben("Gleich_MHT.spn", std::string(Groesse_MH_TR, byte));
    ASSERT_EQ(sl_tabellen.Init(nullptr, "Gleich"), 1);
    karten.Initialise();
    Hand(Vorhand, {K::Herz_Sieben, K::Pik_Acht, K::Karo_Koenig});
    Hand(Mittelhand, {K::Herz_Acht, K::Pik_Neun, K::Karo_As});
    Hand(Hinterhand, {K::Herz_Neun, K::Pik_Dame, K::Karo_Acht});
    Spiel(SPIELART::Kreuz);
    EXPECT_EQ(Wahl(Vorhand, Vorhand, Vorhand), byte == 100 ? K::Karo_Koenig : K::Herz_Sieben);
    Spiel(SPIELART::Null);
    EXPECT_EQ(Wahl(Vorhand, Vorhand, Vorhand), K::Herz_Sieben);
  }
  Alertbox_Hook_Setzen(nullptr);
  Path_Set_Program(nullptr);
  Standard_Laden();
}

TEST_F(Spiellage, DritterSichertDasSpiel) {
  Spiel(SPIELART::Kreuz);
  Stapel(Alleinspieler, {K::Herz_As, K::Herz_Zehn, K::Karo_As, K::Karo_Zehn, K::Herz_Koenig, K::Karo_Koenig});
  Hand(Hinterhand, {K::Pik_As, K::Pik_Sieben, K::Kreuz_Sieben});
  Hand(Vorhand, {K::Kreuz_Acht});
  Hand(Mittelhand, {K::Kreuz_Neun});
  Stich({K::Pik_Neun, K::Pik_Koenig});  // Vorhand led, 4 points in the trick
  Bewerten(Hinterhand, Vorhand, Hinterhand);
  EXPECT_TRUE(zw.Contains(K::Pik_As));
  EXPECT_FALSE(zw.Contains(K::Pik_Sieben));
  EXPECT_EQ(Wahl(Hinterhand, Vorhand, Hinterhand), K::Pik_As);
  // Far from the goal every legal card is rated.
  karten.Intern_Stapel()->Leer();
  Bewerten(Hinterhand, Vorhand, Hinterhand);
  EXPECT_TRUE(zw.Contains(K::Pik_Sieben));
  EXPECT_EQ(Tabellennummer(K::Pik_Sieben), 407);
}

// One decision rates every card once: its evaluation is the one
// Ausspielen_Zugwertung_Erstellen builds and its card the one Ausspielen_Wahl
// chooses, in dealt situations of every game kind and trick place, with cards
// on the piles and voids known.
TEST_F(Spiellage, EntscheidungWieBewertungUndWahl) {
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
        SetUp();
        Spiel(art);
        POSITION dran = Hinterhand;
        POSITION ausspieler = static_cast<POSITION>((dran - platz + 3) % 3);
        POSITION allein = static_cast<POSITION>(runde % 3);
        karten.Intern_Spieler(dran)->Put(stapel[0]);
        for (size_t i = 1; i < 8; ++i) karten.Intern_Spieler(dran)->Put(stapel[i]);
        for (short i = 0; i < platz; ++i) karten.Intern_Stich()->Add_Zug(stapel[8 + i]);
        for (size_t i = 10; i < 16; ++i) karten.Intern_Stapel()->Put(i % 2 ? Alleinspieler : Gegenspieler, stapel[i]);
        if (runde % 4 == 1) ff.Frei(allein, static_cast<SPIELART::TRUMPF>(Farbe(stapel[20])));
        Bewerten(dran, ausspieler, allein);
        KARTE frisch = Wahl(dran, ausspieler, allein);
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

TEST_F(Spiellage, NullDritterGegenspielerBleibtMitDerLetztenKarteDrunter) {
  Spiel(SPIELART::Null);
  Hand(Hinterhand, {K::Herz_Sieben, K::Herz_Neun, K::Herz_As});
  Hand(Vorhand, {K::Pik_Acht});
  Hand(Mittelhand, {K::Pik_Neun});
  Stich({K::Herz_Dame, K::Herz_Acht});  // the declarer Vorhand led
  Bewerten(Hinterhand, Vorhand, Vorhand);
  EXPECT_EQ(zw.Anzahl(), 0);
  EXPECT_TRUE(zw.Contains(K::Herz_Neun));
  EXPECT_EQ(Tabellennummer(K::Herz_Neun), 605);
  EXPECT_EQ(Wahl(Hinterhand, Vorhand, Vorhand), K::Herz_Neun);
}

// The defender's lead of a side card, the declarer playing third.
TEST_F(Spiellage, TabellenwahlGegenspielerImAnspiel) {
  Spiel(SPIELART::Kreuz);
  TABELLE t;
  Tabelle_Ermittlen_Farbspiel_VH(&t, K::Herz_Zehn, &spiel, Vorhand, Vorhand, Hinterhand, &ff);
  EXPECT_EQ(t.Typ * 100 + t.Nummer, 102);
  ff.Frei(Mittelhand, SPIELART::Herz);  // the partner is void in Herz, not in trumps
  Tabelle_Ermittlen_Farbspiel_VH(&t, K::Herz_Zehn, &spiel, Vorhand, Vorhand, Hinterhand, &ff);
  EXPECT_EQ(t.Typ * 100 + t.Nummer, 108);
  ff.Frei(Hinterhand, SPIELART::Herz);
  Tabelle_Ermittlen_Farbspiel_VH(&t, K::Herz_Zehn, &spiel, Vorhand, Vorhand, Hinterhand, &ff);
  EXPECT_EQ(t.Typ * 100 + t.Nummer, 107);
  Tabelle_Ermittlen_Farbspiel_VH(&t, K::Karo_Bube, &spiel, Vorhand, Vorhand, Hinterhand, &ff);
  EXPECT_EQ(t.Typ * 100 + t.Nummer, 205);
  Tabelle_Ermittlen_Farbspiel_VH(&t, K::Herz_Zehn, &spiel, Hinterhand, Hinterhand, Hinterhand, &ff);
  EXPECT_EQ(t.Typ * 100 + t.Nummer, 103);
}

// A defender void in the led suit after the declarer's lead: schmier when the
// partner behind is likely to take the trick.
TEST_F(Spiellage, SchmierenHinterDemAlleinspieler) {
  Spiel(SPIELART::Kreuz);
  Hand(Vorhand, {K::Herz_Acht});
  Hand(Mittelhand, {K::Kreuz_Acht, K::Pik_Zehn});
  Hand(Hinterhand, {K::Herz_Koenig, K::Kreuz_Neun});
  Stapel(Gegenspieler, {K::Herz_As, K::Herz_Dame, K::Herz_Neun});
  Stich({K::Herz_Sieben});
  ff.Frei(Mittelhand, SPIELART::Herz);
  // The Herz As is gone: no reason to schmier; the ruff gets the filter.
  Bewerten(Mittelhand, Vorhand, Vorhand);
  EXPECT_EQ(Tabellennummer(K::Kreuz_Acht), 211);
  EXPECT_EQ(zw.Filter(K::Kreuz_Acht), 1);
  EXPECT_EQ(Tabellennummer(K::Pik_Zehn), 111);
  // The partner is void in Herz and holds trumps: schmieren.
  ff.Frei(Hinterhand, SPIELART::Herz);
  Bewerten(Mittelhand, Vorhand, Vorhand);
  EXPECT_EQ(Tabellennummer(K::Kreuz_Acht), 211);
  EXPECT_FALSE(zw.has_Filter_Wertung(K::Kreuz_Acht));
  EXPECT_EQ(Tabellennummer(K::Pik_Zehn), 118);
  EXPECT_EQ(Wahl(Mittelhand, Vorhand, Vorhand), K::Pik_Zehn);
}

// The declarer's discards are not known to a defender: the filter of the
// schmier decision still counts a laid-away Herz As as possibly the partner's.
TEST_F(Spiellage, GedrueckteKarteBleibtFuerGegenspielerImSpiel) {
  Spiel(SPIELART::Kreuz);
  karten.Intern_Welo()->Karte[0] = K::Herz_As;
  karten.Intern_Welo()->Karte[1] = K::Karo_Sieben;
  Stapel(Alleinspieler, {K::Herz_As, K::Karo_Sieben});
  Hand(Vorhand, {K::Herz_Acht});
  Hand(Mittelhand, {K::Kreuz_Acht, K::Pik_Zehn});
  Hand(Hinterhand, {K::Herz_Koenig, K::Kreuz_Neun});
  Stich({K::Herz_Sieben});
  ff.Frei(Mittelhand, SPIELART::Herz);
  Bewerten(Mittelhand, Vorhand, Vorhand);
  EXPECT_EQ(Tabellennummer(K::Pik_Zehn), 118);
  // The same As played openly in an earlier trick is known to be gone.
  karten.Intern_Welo()->Karte[0] = K::Karo_Acht;
  Bewerten(Mittelhand, Vorhand, Vorhand);
  EXPECT_EQ(Tabellennummer(K::Pik_Zehn), 111);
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
TEST_F(Spiellage, TrainingsdurchlaufUebergibtZielwerte) {
  Spiel(SPIELART::Kreuz);
  Hand(Vorhand, {K::Herz_Sieben, K::Kreuz_Bube});
  Hand(Mittelhand, {K::Herz_Acht});
  Hand(Hinterhand, {K::Herz_Neun});
  Zgn[1] = 11;
  Zgn[2] = 22;
  Bewerten(Vorhand, Vorhand, Vorhand);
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

TEST(Zugwertung, EintraegeUndWertungen) {
  ZUGWERTUNG zw;
  TABELLE t{TAB_MHBB, 3};
  zw.Append(K::Herz_As, t, 12);
  zw.Append(K::Herz_As, t, 99);  // already there: ignored
  EXPECT_EQ(zw.Anzahl(), 0);
  zw.Set_Filter_Wertung(K::Herz_As, 2, -5);
  EXPECT_EQ(zw.Wertung(K::Herz_As), 7);
  EXPECT_EQ(zw.Tabellen_Wertung(K::Herz_As), 12);
  zw.Change(K::Herz_As, TABELLE{TAB_VHTR, 4}, 20);
  EXPECT_EQ(zw.Wertung(K::Herz_As), 15);
  EXPECT_EQ(zw.Tabelle(K::Herz_As).Typ, TAB_VHTR);
  zw.Set_Filter_Wertung(K::Pik_As, 1, 1);  // not present: nothing
  EXPECT_FALSE(zw.Contains(K::Pik_As));
  EXPECT_EQ(zw.Tabelle(K::Pik_As).Typ, TAB_KEINE);
  for (int i = 0; i < 20; ++i) zw.Append(static_cast<KARTE>(11 + i % 8 + 10 * (i / 8)), t, 0);
  EXPECT_EQ(zw.Anzahl(), ZUGWERTUNG::Kapazitaet - 1);
  EXPECT_EQ(Tr_P_Karte(Herz, 4), K::Herz_Bube);
  EXPECT_EQ(Tr_P_Karte(Herz, 9), K::Karo_Bube);
  EXPECT_EQ(Tr_P_Karte(Herz, 12), K::Kreuz_Bube);
}

}  // namespace

namespace {

// The entry point reads the situation from the game table.
class Tischentscheidung : public TischTest {
 protected:
  void SetUp() override {
    TischTest::SetUp();
    std::string daten = std::filesystem::path(WELO_SPIELLOGIK_DATEN).parent_path().parent_path().string();
    Path_Set_Program(daten.c_str());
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
