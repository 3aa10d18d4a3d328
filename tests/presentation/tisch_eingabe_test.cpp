// The table's answers to the input request through the layer's injected
// events: what each request flag lets a click or a key do, the bidding
// buttons, the cut with the keys, raising a card with the arrow keys,
// playing a card by click, by key and by dragging it out of the hand (the
// 30-unit threshold both ways), rearranging the hand, the settings area and
// the last trick on a click on a pile.
#include <QTimer>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ovalis/maus.h"
#include "ovalis/tasten.h"
#include "ovalis/qt/qt_intern.h"
#include "tests/presentation/tisch_fixture.h"

namespace {

// A card of the human's hand at Vorhand: its place in units.
int Karte_X(int i) { return 4 + 24 * (i - 1); }

class Eingabe : public TISCH_TEST {
 protected:
  void SetUp() override {
    TISCH_TEST::SetUp();
    Standard_Verteilung();
    Neu_Zeichnen();
  }

  void Anfrage(short modus, short x = 0, short y = 0, short b = 0, short h = 0) {
    Maus = MAUS();
    Maus.Modus = modus;
    Maus.Rahmen_X = x, Maus.Rahmen_Y = y, Maus.Rahmen_B = b, Maus.Rahmen_H = h;
    Maus.Maus_Position = Mensch();
  }
  void Karte_Anfragen() {
    Anfrage(Maus_Karte_Waehlen, 4, 136, static_cast<short>(24 * (Hand(Mensch())->Karten() + 1) - 4), 64);
  }

  // A click at a place in units.
  void Klick(int x, int y) {
    Ovalis_Sende_Maus_Druck(W(), static_cast<short>(2 * x), static_cast<short>(2 * y), 1);
    Ovalis_Sende_Maus_Los(W(), static_cast<short>(2 * x), static_cast<short>(2 * y), 0);
    Ruhe();
  }
  void Taste(short taste) {
    Ovalis_Sende_Taste(W(), taste, 0);
    Ruhe();
  }
  void Zeichen(char c) {
    Ovalis_Sende_Zeichen(W(), static_cast<unsigned char>(c), 0);
    Ruhe();
  }
  // Presses at one place (pixels) and holds the button past the table's
  // 300 ms; a while after the table has begun to follow the mouse (it draws
  // while it does, and first notes where the pointer is), the pointer moves
  // to another place, and once the table has seen it there the button is
  // released.
  void Ziehen_Px(int x0, int y0, int x1, int y1) {
    const short w = W();
    Ovalis_Sende_Maus_Druck(w, static_cast<short>(x0), static_cast<short>(y0), 1);
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
      if (!sysCON.Update) return;
      uhr.stop();
      QTimer::singleShot(20, [=] {
        Ovalis_Sende_Maus_Bewegt(w, static_cast<short>((x0 + x1) / 2), static_cast<short>((y0 + y1) / 2), 1);
        Ovalis_Sende_Maus_Bewegt(w, static_cast<short>(x1), static_cast<short>(y1), 1);
      });
      QTimer::singleShot(40, [=] { Ovalis_Sende_Maus_Los(w, static_cast<short>(x1), static_cast<short>(y1), 0); });
    });
    uhr.start(1);
    Ruhe();
  }
  void Ziehen(int x0, int y0, int x1, int y1) { Ziehen_Px(2 * x0, 2 * y0, 2 * x1, 2 * y1); }

  std::vector<KARTE> Reihe() {
    std::vector<KARTE> r;
    for (short i = 1; i <= Hand(Mensch())->Karten(); ++i) r.push_back(Hand(Mensch())->Get(i));
    return r;
  }
};

// --- what each flag lets a click or a key do ---------------------------------------------

struct FALL {
  const char* Name;
  short Modus;
  RAHMEN Rahmen;
  char Art;      // 'k' click at (X, Y) units, 'r' Return, 'a' the key "a", 'h' cursor up
  short X, Y;
  int Fertig;
};

TEST_F(Eingabe, EachFlagAnswersOnlyTheInputItStandsFor) {
  const RAHMEN kein = {0, 0, 0, 0};
  const RAHMEN feld = {100, 60, 40, 20};
  const FALL faelle[] = {
      {"nichts angefragt", 0, kein, 'k', 150, 90, 0},
      {"0x0008 nur fuer die Menues", Maus_Kartenwahl, kein, 'k', 150, 90, 0},
      {"0x0020 nur fuer die Menues", Maus_Stich_Quittieren, kein, 'r', 0, 0, 0},
      {"0x0800 ein Warten", Maus_Warten, kein, 'k', 150, 90, 0},
      {"0x0100 ein Klick", Maus_Jede_Eingabe, kein, 'k', 150, 90, 1},
      {"0x0100 eine Taste", Maus_Jede_Eingabe, kein, 'a', 0, 0, 1},
      {"0x0400 ein Klick", Maus_Return_Klick, kein, 'k', 300, 190, 1},
      {"0x0400 Return", Maus_Return_Klick, kein, 'r', 0, 0, 1},
      {"0x0400 eine andere Taste", Maus_Return_Klick, kein, 'a', 0, 0, 0},
      {"0x0040 im Rahmen", Maus_Rahmen, feld, 'k', 120, 70, 1},
      {"0x0040 auf dem Rand", Maus_Rahmen, feld, 'k', 100, 70, 0},
      {"0x0040 am rechten Rand", Maus_Rahmen, feld, 'k', 140, 70, 0},
      {"0x0040 knapp im Rahmen", Maus_Rahmen, feld, 'k', 139, 79, 1},
      {"0x0040 unter dem Rahmen", Maus_Rahmen, feld, 'k', 120, 80, 0},
      {"0x0040 eine Taste", Maus_Rahmen, feld, 'r', 0, 0, 0},
      {"0x0080 neben den Knoepfen", Maus_Reizknoepfe, kein, 'k', 30, 30, 0},
      {"0x0200 ein Klick", Maus_Abheben_Tasten, kein, 'k', 30, 90, 0},
      {"0x4000 ein Klick", Maus_Letzter_Stich, kein, 'k', 150, 90, 0},
  };
  for (const FALL& f : faelle) {
    Anfrage(f.Modus, f.Rahmen.X, f.Rahmen.Y, f.Rahmen.B, f.Rahmen.H);
    if (f.Art == 'k') Klick(f.X, f.Y);
    if (f.Art == 'r') Zeichen('\r');
    if (f.Art == 'a') Zeichen('a');
    EXPECT_EQ(Maus.Fertig, f.Fertig) << f.Name;
    if (f.Art == 'k' && f.Fertig) {
      EXPECT_EQ(Maus.Klick_X, f.X) << f.Name;
      EXPECT_EQ(Maus.Klick_Y, f.Y) << f.Name;
    }
    if (f.Art != 'k') {
      EXPECT_EQ(Maus.Taste, f.Art == 'r' ? Taste_Return : 'a') << f.Name;
    }
  }
}

TEST_F(Eingabe, TheSettingsAreaOpensTheSettingsDialogEvenDuringACardRequest) {
  Karte_Anfragen();
  Klick(160, 20);
  ASSERT_FALSE(Skript_Dialoge_Gezeigt().empty());
  EXPECT_EQ(Skript_Dialoge_Gezeigt().back().Nummer, 3);
  EXPECT_EQ(Maus.Fertig, 0);
  Klick(121, 39);
  EXPECT_EQ(Skript_Dialoge_Gezeigt().size(), 2u);
  Klick(200, 20);  // outside
  Klick(160, 40);
  EXPECT_EQ(Skript_Dialoge_Gezeigt().size(), 2u);
}

TEST_F(Eingabe, MenuCommandsAndTheCloseRequestGoToTheApplication) {
  Ovalis_Sende_Menu(W(), 101);
  Ovalis_Sende_Schliessen(W());
  Ruhe();
  EXPECT_EQ(anwendung.Befehle, std::vector<short>{101});
  EXPECT_EQ(anwendung.Beenden_Aufrufe, 1);
}

// --- bidding --------------------------------------------------------------------------------

struct REIZFALL {
  const char* Name;
  std::vector<std::string> Eingaben;  // "k x y": a click, "z x0 y0 x1 y1": press, move, release (units), keys "hoch", "runter", "return"
  short Ergebnis;
  int Fertig;
  short Fokus;
};

TEST_F(Eingabe, TheBiddingButtonsAnswerWithTheMouseAndTheKeys) {
  static char knopf[] = "  20 ";
  const REIZFALL faelle[] = {
      {"Bieten geklickt", {"k 80 20"}, 1, 1, 0},
      {"Passe geklickt", {"k 80 33"}, 2, 1, 0},
      {"Bieten gedrueckt, neben dem Knopf losgelassen", {"z 80 20 80 50"}, 0, 0, 0},
      {"Bieten gedrueckt, auf Passe losgelassen", {"z 80 20 80 33"}, 0, 0, 0},
      {"Passe gedrueckt, hinaus und zurueck", {"z 80 33 80 33"}, 2, 1, 0},
      {"Hoch waehlt Bieten", {"hoch"}, 0, 0, 1},
      {"Runter waehlt Passe", {"runter"}, 0, 0, 2},
      {"Hoch, Return bietet", {"hoch", "return"}, 1, 1, 0},
      {"Runter, Return passt", {"runter", "return"}, 2, 1, 0},
      {"Hoch, Runter, Return passt", {"hoch", "runter", "return"}, 2, 1, 0},
      {"Return ohne Wahl", {"return"}, 0, 0, 0},
      {"Ein Klick nimmt die Tastenwahl zurueck", {"hoch", "k 20 20"}, 0, 0, 0},
  };
  for (const REIZFALL& f : faelle) {
    Reiz = REIZ();
    Reiz.Text = knopf;
    Reiz.Wert = 20;
    Reiz.Modus = 2;
    Anfrage(Maus_Reizen, 66, 16, 46, 22);
    for (const std::string& e : f.Eingaben) {
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      if (std::sscanf(e.c_str(), "k %d %d", &x0, &y0) == 2) Klick(x0, y0);
      else if (std::sscanf(e.c_str(), "z %d %d %d %d", &x0, &y0, &x1, &y1) == 4) Ziehen(x0, y0, x1, y1);
      else if (e == "hoch") Taste(TASTE_HOCH);
      else if (e == "runter") Taste(TASTE_RUNTER);
      else Zeichen('\r');
    }
    EXPECT_EQ(Reiz.Reiz_Ergebnis, f.Ergebnis) << f.Name;
    EXPECT_EQ(Maus.Fertig, f.Fertig) << f.Name;
    EXPECT_EQ(Reiz.Reiz_Fokus, f.Fokus) << f.Name;
    // The focused button is drawn pressed (light colour 14 along its inner top), the other raised.
    EXPECT_EQ(P(2 * 66 + 10, 2 * 15 + 1) == Palettenfarbe(14), f.Fokus == 1) << f.Name;
    EXPECT_EQ(P(2 * 66 + 10, 2 * 28 + 1) == Palettenfarbe(14), f.Fokus == 2) << f.Name;
  }
}

// --- the cut ------------------------------------------------------------------------------------

TEST_F(Eingabe, TheCutRowMovesTwoUnitsPerKeyWithinTheDeckAndReturnCuts) {
  tisch->Change_Ablaufstatus(Spielbeginn);
  tisch->Change_Ablaufstatus(Bereit);
  Karten()->Intern_Stapel()->Put_Leere(Alleinspieler, 32);
  Anfrage(Maus_Abheben, Abheben_Rahmen.X, Abheben_Rahmen.Y, Abheben_Rahmen.B, Abheben_Rahmen.H);
  const auto zeile = [&] { return Karten()->Der_Stapel()->Get_Select(); };
  Zeichen('\r');
  EXPECT_EQ(Maus.Fertig, 0);  // no row chosen yet
  Taste(TASTE_RUNTER);
  EXPECT_EQ(zeile(), 92);
  Taste(TASTE_HOCH);
  EXPECT_EQ(zeile(), 90);
  for (int i = 0; i < 10; ++i) Taste(TASTE_HOCH);
  EXPECT_EQ(zeile(), 76);
  for (int i = 0; i < 20; ++i) Taste(TASTE_RUNTER);
  EXPECT_EQ(zeile(), 108);
  Taste(TASTE_HOCH);
  EXPECT_EQ(zeile(), 106);
  // The chosen row is drawn across the deck.
  EXPECT_EQ(P(40, 2 * 106), Palettenfarbe(12));
  EXPECT_EQ(Maus.Fertig, 0);
  Zeichen('\r');
  EXPECT_EQ(Maus.Fertig, 1);
  EXPECT_EQ(Maus.Klick_Y, 106);
  EXPECT_EQ(zeile(), 0);
}

TEST_F(Eingabe, TheCutFirstUpSelectsTheMiddleRowAndAClickInTheDeckCutsThere) {
  tisch->Change_Ablaufstatus(Spielbeginn);
  tisch->Change_Ablaufstatus(Bereit);
  Karten()->Intern_Stapel()->Put_Leere(Alleinspieler, 32);
  Anfrage(Maus_Abheben, Abheben_Rahmen.X, Abheben_Rahmen.Y, Abheben_Rahmen.B, Abheben_Rahmen.H);
  Taste(TASTE_HOCH);
  EXPECT_EQ(Karten()->Der_Stapel()->Get_Select(), 92);
  Klick(30, 100);
  EXPECT_EQ(Maus.Fertig, 1);
  EXPECT_EQ(Maus.Klick_Y, 100);
}

// --- the raised card and playing a card ---------------------------------------------------------

struct AUSWAHL {
  short Vorher;
  short Karten;  // hand size
  short Taste;
  short Nachher;
  int Gespielt;
};

TEST_F(Eingabe, TheArrowKeysMoveTheRaisedCardAndUpOrDownPlaysIt) {
  const AUSWAHL faelle[] = {
      {0, 10, TASTE_LINKS, 1, 0},  {0, 10, TASTE_RECHTS, 1, 0}, {3, 10, TASTE_LINKS, 2, 0},
      {3, 10, TASTE_RECHTS, 4, 0}, {1, 10, TASTE_LINKS, 1, 0},  {10, 10, TASTE_RECHTS, 10, 0},
      {-3, 10, TASTE_RECHTS, 3, 0}, {-3, 10, TASTE_LINKS, 2, 0}, {-1, 10, TASTE_LINKS, 1, 0},
      {4, 10, TASTE_HOCH, -4, 1},  {4, 10, TASTE_RUNTER, -4, 1},
      {0, 10, TASTE_HOCH, 0, 0},
  };
  for (const AUSWAHL& f : faelle) {
    EINBLATT* hand = Karten()->Intern_Spieler(Mensch());
    while (hand->Karten() > f.Karten) hand->Remove(hand->Karten());
    Karten()->Karten_Select(Mensch(), f.Vorher);
    Neu_Zeichnen();
    Karte_Anfragen();
    Taste(f.Taste);
    const std::string name = std::to_string(f.Vorher) + " Taste " + std::to_string(f.Taste);
    EXPECT_EQ(hand->Select(), f.Nachher) << name;
    EXPECT_EQ(Maus.Fertig, f.Gespielt) << name;
    EXPECT_EQ(Maus.Maus_Karte, f.Gespielt ? hand->Get(static_cast<short>(-f.Nachher)) : KARTENOBJEKT::Keine_Karte) << name;
    if (f.Nachher > 0) {
      EXPECT_EQ(U(Karte_X(f.Nachher) + 12, 130), Kartenfarbe(hand->Get(f.Nachher))) << name;
    }
    // The card played with the keys is lowered on the table: nothing of it stays above the hand.
    if (f.Gespielt) {
      Ruhe();
      EXPECT_EQ(U(Karte_X(-f.Nachher) + 12, 130), Tischfarbe) << name;
    }
    Standard_Verteilung();
  }
}

// The cursor left where a card was played rests beyond a hand that is now
// shorter; the hand reads such a selection as none, so Right starts again
// at the first card.
TEST_F(Eingabe, TheCursorBeyondAShortenedHandCountsAsNoSelection) {
  EINBLATT* hand = Karten()->Intern_Spieler(Mensch());
  while (hand->Karten() > 2) hand->Remove(hand->Karten());
  Karten()->Karten_Select(Mensch(), -3);
  Karte_Anfragen();
  Taste(TASTE_RECHTS);
  EXPECT_EQ(hand->Select(), 1);
}

TEST_F(Eingabe, AClickOnACardAnswersWithTheClickInTheHand) {
  Karten()->Karten_Select(Mensch(), 5);
  Karte_Anfragen();
  Klick(Karte_X(3) + 10, 160);
  EXPECT_EQ(Maus.Fertig, 1);
  EXPECT_EQ(Maus.Maus_Karte, KARTENOBJEKT::Keine_Karte);
  EXPECT_EQ((Maus.Klick_X - 4) / 24 + 1, 3);
  EXPECT_EQ(Hand(Mensch())->Select(), 0);  // the raised card is lowered
  EXPECT_EQ(U(Karte_X(5) + 12, 130), Tischfarbe);
}

struct ZUG {
  const char* Name;
  int Dy;        // pixels the pointer moves up while the button is held
  int Dx;        // and to the right
  int Gespielt;
  short Neuer_Platz;  // of the dragged card when it stays in the hand
};

TEST_F(Eingabe, ADraggedCardIsPlayedOnlyWhenItIsDroppedMoreThanThirtyUnitsAboveTheHand) {
  const ZUG faelle[] = {
      {"genau 30 Einheiten ueber der Hand", 40, 0, 0, 3},
      {"eine Einheit hoeher", 42, 0, 1, 0},
      {"ein Pixel hoeher", 41, 0, 1, 0},
      {"weit hinauf", 150, 30, 1, 0},
      {"zwei Plaetze weiter rechts", 0, 96, 0, 5},
      {"an den Anfang", 10, -120, 0, 1},
  };
  for (const ZUG& f : faelle) {
    Standard_Verteilung();
    Neu_Zeichnen();
    const std::vector<KARTE> vorher = Reihe();
    Karte_Anfragen();
    const int x0 = 2 * (Karte_X(3) + 10), y0 = 2 * 160;
    Ziehen_Px(x0, y0, x0 + f.Dx, y0 - f.Dy);
    EXPECT_EQ(Maus.Fertig, f.Gespielt) << f.Name;
    EXPECT_EQ(Maus.Maus_Karte, f.Gespielt ? vorher[2] : KARTENOBJEKT::Keine_Karte) << f.Name;
    if (!f.Gespielt) {
      EXPECT_EQ(Hand(Mensch())->Pos(vorher[2]), f.Neuer_Platz) << f.Name;
      // The hand is drawn in its new order, with nothing left of the dragged picture.
      EXPECT_EQ(U(Karte_X(f.Neuer_Platz) + 12, 168), Kartenfarbe(vorher[2])) << f.Name;
      for (int y = 92; y < 134; y += 6) EXPECT_NE(U(Karte_X(3) + 20, y), Kartenfarbe(vorher[2])) << f.Name << " " << y;
    }
  }
}

TEST_F(Eingabe, WithoutPlayingADraggedCardOnlyRearrangesTheHand) {
  struct VERSCHIEBEN {
    int Ziel_X;  // units, where the pointer is released
    short Platz;
  };
  for (const VERSCHIEBEN& f : {VERSCHIEBEN{110, 4}, VERSCHIEBEN{30, 2}, VERSCHIEBEN{2, 1}, VERSCHIEBEN{400, 10}}) {
    Standard_Verteilung();
    Neu_Zeichnen();
    const std::vector<KARTE> vorher = Reihe();
    Anfrage(Maus_Reizen, 66, 16, 46, 22);
    Ziehen(Karte_X(3) + 10, 160, f.Ziel_X, 100);
    EXPECT_EQ(Maus.Fertig, 0) << f.Ziel_X;
    EXPECT_EQ(Hand(Mensch())->Pos(vorher[2]), f.Platz) << f.Ziel_X;
    EXPECT_EQ(U(Karte_X(f.Platz) + 12, 168), Kartenfarbe(vorher[2])) << f.Ziel_X;
  }
}

TEST_F(Eingabe, AQuickClickOnTheHandDuringTheDiscardLaysNothingByItself) {
  tisch->Ablauf_gereizt(Mensch(), 18);
  tisch->Ablauf_Weloaufnahme();
  Neu_Zeichnen();
  const std::vector<KARTE> vorher = Reihe();
  Anfrage(static_cast<short>(Maus_Wegdruecken | Maus_Ziehen_Spielt));
  Klick(Karte_X(2) + 10, 160);
  EXPECT_EQ(Maus.Fertig, 1);
  EXPECT_EQ(Maus.Maus_Karte, KARTENOBJEKT::Keine_Karte);
  EXPECT_EQ(Reihe(), vorher);
  // Dragged out of the hand, a card is laid away.
  Anfrage(static_cast<short>(Maus_Wegdruecken | Maus_Ziehen_Spielt));
  Ziehen(Karte_X(2) + 10, 160, Karte_X(2) + 10, 90);
  EXPECT_EQ(Maus.Fertig, 1);
  EXPECT_EQ(Maus.Maus_Karte, vorher[1]);
}

// --- the last trick on a click on a pile -----------------------------------------------------------

TEST_F(Eingabe, AClickOnAPileShowsTheLastTrickUntilWeiterAndTheRequestGoesOn) {
  Angesagt(Mensch(), SPIELART::Grand, SPIELART::Hand);
  for (int i = 0; i < 3; ++i) Karte_Legen();
  const STICH stich = *tisch->Spielkarten()->Der_Stich();
  const POSITION ausspieler = tisch->Ausspieler();
  Stich_Ablegen();
  const KARTE aktuell = Karte_Legen();
  Neu_Zeichnen();
  const short stiche = tisch->Spielkarten()->Der_Stapel()->Stiche();
  Karte_Anfragen();
  Maus.Modus = static_cast<short>(Maus.Modus | Maus_Stapel_Zeigt_Stich);
  const short modus = Maus.Modus;
  std::vector<long> gezeigt;
  // Once the table waits for " Weiter ": look at it, then press Return.
  QTimer uhr;
  QObject::connect(&uhr, &QTimer::timeout, [&] {
    if (Maus.Modus != (Maus_Letzter_Stich | Maus_Return_Klick | Maus_Rahmen)) return;
    uhr.stop();
    for (short p = 0; p < 3; ++p) gezeigt.push_back(U(80 + 56 * p + 24, 84));
    Ovalis_Sende_Zeichen(W(), '\r', 0);
  });
  uhr.start(2);
  Klick(30, 100);
  ASSERT_EQ(gezeigt.size(), 3u);
  for (short p = 0; p < 3; ++p) {
    EXPECT_EQ(LetzterStich[p], stich.ZugMitSpielfeldPos(static_cast<POSITION>(p), ausspieler));
    EXPECT_EQ(gezeigt[p], Kartenfarbe(LetzterStich[p])) << p;
  }
  // The interrupted card request is back and unanswered; the trick and the piles are as before.
  EXPECT_EQ(Maus.Modus, modus);
  EXPECT_EQ(Maus.Fertig, 0);
  EXPECT_EQ(tisch->Spielkarten()->Der_Stapel()->Stiche(), stiche);
  EXPECT_EQ(U(80 + 56 * tisch->Ausspieler() + 24, 84), Kartenfarbe(aktuell));
  EXPECT_EQ(U(80 + 56 * Nachfolger(tisch->Ausspieler()) + 24, 84), Tischfarbe);
  EXPECT_EQ(fenster.Kommentar_Zeigt(), 0);
}

TEST_F(Eingabe, APileClickShowsNothingWithoutTheFlagOrATrickOrWhileTheLastTrickIsShown) {
  Angesagt(Mensch(), SPIELART::Grand, SPIELART::Hand);
  Karte_Anfragen();
  Maus.Modus = static_cast<short>(Maus.Modus | Maus_Stapel_Zeigt_Stich);
  Klick(30, 100);  // only the widow lies on the piles
  EXPECT_EQ(LetzterStich[0], KARTENOBJEKT::Keine_Karte);
  for (int i = 0; i < 3; ++i) Karte_Legen();
  Stich_Ablegen();
  Karte_Anfragen();
  Klick(30, 100);  // no flag
  Klick(290, 100);
  EXPECT_EQ(LetzterStich[0], KARTENOBJEKT::Keine_Karte);
  Anfrage(static_cast<short>(Maus_Stapel_Zeigt_Stich | Maus_Letzter_Stich | Maus_Rahmen));
  Klick(30, 100);
  EXPECT_EQ(LetzterStich[0], KARTENOBJEKT::Keine_Karte);
  EXPECT_TRUE(Skript_Dialoge_Gezeigt().empty());
}

}  // namespace
