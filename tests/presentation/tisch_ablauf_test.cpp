// The game driver on the card table: whole games played through the window's
// seam with three plain computer seats, every wait for input answered by an
// injected key, with the animations on and off; and the help line the table
// draws for the pending request in a free game with suggestions.
#include <QTimer>

#include <string>

#include "flow/spielablauf.h"
#include "logic/sl_tabellen.h"
#include "ovalis/fehler.h"
#include "tests/presentation/tisch_fixture.h"

namespace {

class Ablauf : public TISCH_TEST {
 protected:
  void SetUp() override {
    TISCH_TEST::SetUp();
    WELOTISCH::Set_Player_Fabrik([](WELOTISCH::PLAYERNUMBER n) -> std::unique_ptr<PLAYER> {
      auto p = std::make_unique<EINFACHER_PLAYER>();
      if (n == WELOTISCH::Computer_Eins) p->Limit = 30;
      return p;
    });
    WELOTISCH::Reset_Single();
    tisch = WELOTISCH::Get_Single();
  }

  // Two list games: the first settlement answered "Weiter", the second "Stop".
  void Zwei_Spiele(int animation) {
    USER_PREFS::Get_Single()->Set_Animation(animation);
    Skript_Dialog_Klick(11, Abrechnung_Weiter);
    Skript_Dialog_Klick(11, Abrechnung_Stop);
    QTimer taste;
    QObject::connect(&taste, &QTimer::timeout, [this] {
      if ((Maus.Modus & Maus_Wartend) && !Maus.Fertig) Ovalis_Sende_Zeichen(W(), ' ', 0);
    });
    taste.start(1);
    Welo_Spielen_Repeat(0);
    taste.stop();
    Ruhe();
  }
};

TEST_F(Ablauf, WithAnimationsTheTricksGatherTheNamesMoveOnAndTheCutSlides) {
  Zwei_Spiele(1);
  ASSERT_EQ(Spielmodus().Normales_Spiel()->Liste()->Top(), 1);
  EXPECT_EQ(fenster.Zusammenschieben, 20);
  EXPECT_EQ(fenster.Rotname, 1);  // only after "Weiter"
  EXPECT_EQ(fenster.Slides, (std::vector<int>{1, 1}));
  EXPECT_EQ(oberflaeche.Spiel_Laeuft(), 0);
  EXPECT_EQ(Skript_Dialog_Unbeantwortet(), 0);
}

TEST_F(Ablauf, WithoutAnimationsNothingIsGatheredNoNameMovesAndTheCutOnlyClears) {
  Zwei_Spiele(0);
  ASSERT_EQ(Spielmodus().Normales_Spiel()->Liste()->Top(), 1);
  EXPECT_EQ(fenster.Zusammenschieben, 0);
  EXPECT_EQ(fenster.Rotname, 0);
  EXPECT_EQ(fenster.Slides, (std::vector<int>{0, 0}));
  // The table after the series: the names on the name line, no bubble.
  EXPECT_EQ(fenster.Kommentar_Zeigt(), 0);
}

// --- the help line in a free game with suggestions ------------------------------------------------

class Hilfeleiste : public TISCH_TEST {
 protected:
  void SetUp() override {
    TISCH_TEST::SetUp();
    Spielmodus().Set_Modus(SPIELMODUS::Modus_Frei);
    Spielmodus().Freies_Spiel()->Set_Spielvorschlag(1);
    Spielmodus().Freies_Spiel()->Set_Spielerpos(Vorhand);
    Standard_Verteilung();
  }
  bool Knopf_Bei(int x, int y) const { return P(static_cast<short>(2 * x + 6), static_cast<short>(2 * y + 4)) == Palettenfarbe(15); }
};

TEST_F(Hilfeleiste, DuringTheDiscardARaisedCardRedrawsTheWidow) {
  tisch->Ablauf_gereizt(Mensch(), 18);
  tisch->Ablauf_Weloaufnahme();
  const KARTE weg = Hand(Mensch())->Get(12);
  Karten()->Druecken_Karte_Weglegen(Mensch(), weg);
  Neu_Zeichnen();
  Maus.Modus = static_cast<short>(Maus_Wegdruecken | Maus_Ziehen_Spielt);
  // The widow's place is overdrawn; raising a card brings it back.
  Fenster_Update(W(), BEG_UPDATE);
  fenster.Graph_WELO_Empty();
  Fenster_Update(W(), END_UPDATE);
  fenster.Change_Select_Anzeigen(Mensch(), 2);
  Ruhe();
  EXPECT_EQ(U(108 + 24, 84), Kartenfarbe(weg));
  EXPECT_EQ(Hand(Mensch())->Select(), 2);
}

TEST_F(Hilfeleiste, DuringTheBiddingTheHelpLineShowsTheGameSuggestion) {
  Maus.Modus = Maus_Reizen;
  fenster.Draw_Hilfeleiste();
  ASSERT_FALSE(Skript_Dialoge_Gezeigt().empty());
  EXPECT_EQ(Skript_Dialoge_Gezeigt().back().Nummer, 12);
  // Raising a card while bidding does not ask again.
  const std::size_t gezeigt = Skript_Dialoge_Gezeigt().size();
  fenster.Change_Select_Anzeigen(Mensch(), 3);
  EXPECT_EQ(Skript_Dialoge_Gezeigt().size(), gezeigt);
}

class Kartenvorschlag : public Hilfeleiste {
 protected:
  static void SetUpTestSuite() {
    TISCH_TEST::SetUpTestSuite();
    ASSERT_TRUE(Path_Set_Program(WELO_BAU));
    SYSPATH bau;
    Path_Get_Program(&bau);
    geladen = sl_tabellen.Init(&bau, "Standard");
    Path_Set_Program(nullptr);
  }
  void SetUp() override {
    ASSERT_EQ(geladen, 1);
    Hilfeleiste::SetUp();
    Angesagt(Mittelhand, SPIELART::Kreuz, SPIELART::Hand);
    tisch->Ablauf_Karte();
    ASSERT_EQ(tisch->Dran(), Mensch());
    Maus.Modus = Maus_Karte_Waehlen;
  }
  static int geladen;
};
int Kartenvorschlag::geladen = 0;

TEST_F(Kartenvorschlag, WithoutOnLineLearningTheHelpLineDrawsNoRatings) {
  Neu_Zeichnen();
  fenster.Draw_Hilfeleiste();
  Ruhe();
  EXPECT_FALSE(Knopf_Bei(4, 168));
}

TEST_F(Kartenvorschlag, WithOnLineLearningTheRatingsStandUnderTheHandAndTheBestCardsAreButtons) {
  Tabell_Train = 1;
  Neu_Zeichnen();
  // The blank bar under the hand, as wide as the hand; the best-rated cards as buttons above it.
  EXPECT_TRUE(Knopf_Bei(4, 168));
  const KARTE vorschlag = Vorschlagbutton(Mensch());
  const short i = Hand(Mensch())->Pos(vorschlag);
  EXPECT_TRUE(Knopf_Bei(4 + 24 * (i - 1), 166));
  // Raising a card keeps the ratings on show.
  fenster.Change_Select_Anzeigen(Mensch(), 2);
  Ruhe();
  EXPECT_TRUE(Knopf_Bei(4, 168));
}

class Kartenvorschlag_Bild : public Kartenvorschlag {
 protected:
  void SetUp() override {
    ASSERT_EQ(geladen, 1);
    Aufbauen(true);
    Spielmodus().Set_Modus(SPIELMODUS::Modus_Frei);
    Spielmodus().Freies_Spiel()->Set_Spielvorschlag(1);
    Spielmodus().Freies_Spiel()->Set_Spielerpos(Vorhand);
    Standard_Verteilung();
    Angesagt(Mittelhand, SPIELART::Kreuz, SPIELART::Hand);
    tisch->Ablauf_Karte();
    Maus.Modus = Maus_Karte_Waehlen;
  }
};

TEST_F(Kartenvorschlag_Bild, TheRatingsUnderTheHandAsTheyLook) {
  Tabell_Train = 1;
  Karten()->Karten_Select(Mensch(), Hand(Mensch())->Pos(Vorschlagbutton(Mensch())));
  Foto("tisch_kartenvorschlag.png");
  EXPECT_TRUE(Alerts().empty());
}

}  // namespace
