// Screenshots of the card table with the delivered artwork, one per state of
// a game, written beside this test's build directory to be looked at. Each
// also checks that the state drew without a fault: no alert, no layer error.
#include <string>

#include "ovalis/fehler.h"
#include "presentation/texte.h"
#include "tests/presentation/tisch_fixture.h"

namespace {

// Builds the table with the real artwork, lets each test set up one state and photograph it, and
// checks for alerts and layer errors when the test ends.
class Tischbilder : public TISCH_TEST {
 protected:
  void SetUp() override {
    Aufbauen(true);
    // Reset after building, so the count checked in TearDown covers the test's own drawing.
    sysFehler_Zuruecksetzen();
  }
  void TearDown() override {
    // The condition keeps front() from being called on an empty list. Both checks run before the
    // base class takes the table down.
    EXPECT_TRUE(Alerts().empty()) << (Alerts().empty() ? "" : Alerts().front().Text);
    EXPECT_EQ(sysFehler_Anzahl(), 0);
    TISCH_TEST::TearDown();
  }
  // Plays trick by trick until Vorhand's hand is empty, then sets the final status itself.
  void Spiel_Zu_Ende() {
    while (Hand(Vorhand)->Karten() > 0) {
      for (int i = 0; i < 3; ++i) Karte_Legen();
      Stich_Ablegen();
    }
    tisch->Change_Ablaufstatus(Spiel_Beendet);
  }
};

TEST_F(Tischbilder, Reizen) {
  Standard_Verteilung();
  // Reiz.Text keeps pointing at this array after the test body has ended, so it must be static.
  static char knopf[] = "  20 ";
  Reiz.Text = knopf;
  Reiz.Wert = 20;
  Reiz.Modus = 2;
  fenster.Kommentar(" 18 ", 0, Mittelhand);
  Foto("tisch_reizen.png");
}

TEST_F(Tischbilder, Abheben) {
  tisch->Change_Ablaufstatus(Spielbeginn);
  tisch->Change_Ablaufstatus(Bereit);
  tisch->Change_Ablaufstatus(Gemischt);
  Karten()->Intern_Stapel()->Put_Leere(Alleinspieler, 32);
  // Marks a row of the deck as the chosen cut, so the picture includes the line across it.
  Karten()->Stapel_Select(92);
  fenster.Kommentar("Hanno hebt ab", 1, Hinterhand);
  Foto("tisch_abheben.png");
}

TEST_F(Tischbilder, Druecken) {
  Standard_Verteilung();
  tisch->Ablauf_gereizt(Mensch(), 18);
  tisch->Ablauf_Weloaufnahme();
  // With the widow the hand has 12 cards. Laying away the last leaves one still to go, so the
  // picture shows a discard half done, with card 5 raised.
  Karten()->Druecken_Karte_Weglegen(Mensch(), Hand(Mensch())->Get(12));
  Karten()->Karten_Select(Mensch(), 5);
  Maus.Modus = static_cast<short>(Maus_Wegdruecken | Maus_Ziehen_Spielt);
  fenster.Kommentar(Text_Sprechblase_Du_must_druecken(), 1, Hinterhand);
  Foto("tisch_druecken.png");
}

TEST_F(Tischbilder, StichMitZweiKarten) {
  Standard_Verteilung();
  Angesagt(Nachfolger(Mensch()), SPIELART::Herz, SPIELART::Normal, 20);
  // Two cards leave the trick open, with one seat's place still empty.
  Karte_Legen();
  Karte_Legen();
  fenster.Kommentar("Der Sack ist zu!", 0, Hinterhand);
  Foto("tisch_stich.png");
}

TEST_F(Tischbilder, LetzterStichMitWeiter) {
  Standard_Verteilung();
  Angesagt(Mensch(), SPIELART::Grand, SPIELART::Hand);
  for (int i = 0; i < 3; ++i) Karte_Legen();
  // Trick and leader are copied before Stich_Ablegen, because the card played after it already
  // belongs to the next trick.
  const STICH stich = *tisch->Spielkarten()->Der_Stich();
  const POSITION ausspieler = tisch->Ausspieler();
  Stich_Ablegen();
  Karte_Legen();
  // Fills the last trick by place on the table, which needs the leader it was played with.
  for (short p = 0; p < 3; ++p) LetzterStich[p] = stich.ZugMitSpielfeldPos(static_cast<POSITION>(p), ausspieler);
  Maus.Modus = static_cast<short>(Maus_Letzter_Stich | Maus_Return_Klick | Maus_Rahmen);
  Foto("tisch_letzter_stich.png");
}

TEST_F(Tischbilder, SpielendeMitGezaehltemStapel) {
  Standard_Verteilung();
  Angesagt(Mensch(), SPIELART::Grand, SPIELART::Hand);
  Spiel_Zu_Ende();
  // Called directly for the declarer's pile, so that the counted cards are still on the table when
  // the picture is taken.
  fenster.Anim_Stapel_Scrollen(tisch->Spielkarten()->Der_Stapel(), Alleinspieler);
  fenster.Kommentar("Deine Stiche|zum Mitz@ahlen ...", 1, Hinterhand);
  Foto("tisch_spielende.png");
}

// Name becomes part of the picture's file name, so two entries with the same name would overwrite
// each other.
struct ART {
  SPIELART::TRUMPF Trumpf;
  SPIELART::SPIEL_TYP Typ;
  const char* Name;
};

TEST_F(Tischbilder, JedeSpielartAngesagt) {
  const ART arten[] = {{SPIELART::Kreuz, SPIELART::Normal, "kreuz"},
                       {SPIELART::Pik, SPIELART::Hand, "pik_hand"},
                       {SPIELART::Herz, SPIELART::Schneider_Angesagt, "herz_schneider"},
                       {SPIELART::Karo, SPIELART::Schwarz_Angesagt, "karo_schwarz"},
                       {SPIELART::Grand, SPIELART::Normal, "grand"},
                       {SPIELART::Grand_Ouvert, SPIELART::Offen_Hand, "grand_ouvert"},
                       {SPIELART::Null, SPIELART::Offen, "null_ouvert"}};
  for (const ART& a : arten) {
    // A fresh deal for each announcement, so none builds on the state left by the one before.
    Standard_Verteilung();
    Angesagt(Mensch(), a.Trumpf, a.Typ, 23);
    Foto(std::string("tisch_ansage_") + a.Name + ".png");
  }
}

TEST_F(Tischbilder, FreiesSpielUndRunde) {
  Spielmodus().Normales_Spiel()->Weitere_Runde();
  Standard_Verteilung();
  Foto("tisch_runde.png");
  // The deal stays the same and the mode alone changes, so the two pictures can be compared
  // directly.
  Spielmodus().Set_Modus(SPIELMODUS::Modus_Frei);
  Foto("tisch_frei.png");
}

TEST_F(Tischbilder, SprechblasenJedesSprechers) {
  Standard_Verteilung();
  Angesagt(Mensch(), SPIELART::Kreuz, SPIELART::Normal);
  // Each call replaces the bubble before it, so one table serves all four pictures. The 0 asks for
  // a bubble at the speaker with a tail, the 1 in the last call for a centred one without.
  fenster.Kommentar("Das hilft dem Vater| auf die Mutter!", 0, Hinterhand);
  Foto("tisch_blase_hinterhand.png");
  fenster.Kommentar("N@achstes Ziel|Schneider!", 0, Vorhand);
  Foto("tisch_blase_vorhand.png");
  fenster.Kommentar("Schwarz|wie die F@u@se!", 0, Mittelhand);
  Foto("tisch_blase_mittelhand.png");
  fenster.Kommentar(Text_Sprechblase_Wdh_Spiel_nicht_in_Liste_eintragen(), 1, Hinterhand);
  Foto("tisch_blase_mitte.png");
}

}  // namespace
