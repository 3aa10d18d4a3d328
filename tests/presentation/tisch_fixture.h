// The card table on the offscreen platform: the layer with fast waits, the
// picture store (small test pictures whose colours tell every card apart, or
// the delivered artwork for screenshots), the table with the human at person
// 0 and two plain seats, the table window with its seam installed, dialogs
// and alerts scripted and sounds recorded.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flow/einfacher_player.h"
#include "flow/human_player.h"
#include "flow/maus.h"
#include "flow/reizen.h"
#include "flow/spielhilfen.h"
#include "flow/spielmodus.h"
#include "flow/welotisch.h"
#include "ovalis/palette.h"
#include "ovalis/skript.h"
#include "ovalis/ton.h"
#include "presentation/fenster_welo.h"
#include "presentation/oberflaeche_fenster.h"
#include "presentation/tisch_anwendung.h"
#include "tests/presentation/bilder_fixture.h"

// The application's side as the tests see it: every menu command, close
// request and redraw of a window beside the table is recorded.
class TEST_ANWENDUNG : public TISCH_ANWENDUNG {
 public:
  void Adjust_Menu() override { ++Menue_Angepasst; }
  int Ende() const override { return Ende_Gesetzt; }
  void Message_Menu(short befehl) override { Befehle.push_back(befehl); }
  void Beenden(int) override { ++Beenden_Aufrufe; }
  void Neuzeichnen(ANSICHT was) override { Neu.push_back(was); }

  long Menue_Angepasst = 0;
  int Ende_Gesetzt = 0;
  std::vector<short> Befehle;
  long Beenden_Aufrufe = 0;
  std::vector<ANSICHT> Neu;
};

// The table window with a record of its bubbles and animations.
class TEST_FENSTER : public FENSTER_WELO {
 public:
  struct BLASE {
    std::string Text;
    int Mitte;
    POSITION Sprecher;
  };
  void Kommentar(const char* text, int mitte, POSITION sprecher) override {
    Blasen.push_back({text != nullptr ? text : "", mitte, sprecher});
    FENSTER_WELO::Kommentar(text, mitte, sprecher);
    if (Bei_Kommentar) Bei_Kommentar(Blasen.back().Text);
  }
  void Anim_Rotname() override {
    ++Rotname;
    FENSTER_WELO::Anim_Rotname();
  }
  void Anim_Stapel_Slide(int aktiv, short hoehe) override {
    Slides.push_back(aktiv);
    FENSTER_WELO::Anim_Stapel_Slide(aktiv, hoehe);
  }
  void Anim_Zusammenschieben(const STICH* stich, POSITION ausspieler, KARTE sieger) override {
    ++Zusammenschieben;
    FENSTER_WELO::Anim_Zusammenschieben(stich, ausspieler, sieger);
  }

  std::vector<BLASE> Blasen;
  std::function<void(const std::string&)> Bei_Kommentar;
  long Rotname = 0;
  long Zusammenschieben = 0;
  std::vector<int> Slides;
};

inline long Palettenfarbe(short index) {
  const PALETTENEINTRAG& e = sysPalette_Eintrag(index);
  return static_cast<long>(e.Rot) << 16 | e.Gruen << 8 | e.Blau;
}

// The colour of a card's face in the test pictures.
inline long Kartenfarbe(KARTE k) {
  return static_cast<long>(Gesichtsfarbe(0, (Farbe(k) - 1) * 8 + (Blatt(k) - 1)));
}

constexpr long Tischfarbe = 0x006d00;  // the test background

class TISCH_TEST : public BILDER_TEST {
 public:
  void SetUp() override { Aufbauen(false); }

  // With the delivered artwork of the build tree instead of the test pictures.
  void Aufbauen(bool echte_bilder) {
    BILDER_TEST::SetUp();
    Skript_Zuruecksetzen();
    Alertbox_Hook_Setzen(Alert_Aufzeichnen);
    Ton_Ausgabe_Setzen(nullptr);
    Ton_Aufnahme_Leeren();
    if (echte_bilder) {
      ASSERT_TRUE(Path_Set_Program(WELO_BAU));
    } else {
      USER_PREFS::Get_Single()->Save_Kartenset_Name("Einfaches Blatt");
    }
    USER_PREFS::Get_Single()->Pal_Ein(0);
    ASSERT_EQ(bilder.Load_Data(Programm()), 1);
    Spielmodus() = SPIELMODUS();
    WELOTISCH::Set_Player_Fabrik([](WELOTISCH::PLAYERNUMBER n) -> std::unique_ptr<PLAYER> {
      if (n == WELOTISCH::Mensch) return std::make_unique<HUMAN_PLAYER>();
      return std::make_unique<EINFACHER_PLAYER>();
    });
    fenster.Anwendung_Setzen(&anwendung);
    Oberflaeche_Setzen(&oberflaeche);
    WELOTISCH::Reset_Single();
    tisch = WELOTISCH::Get_Single();
    Maus = MAUS();
    Reiz = REIZ();
    Tabell_Train = 0;
    for (KARTE& k : LetzterStich) k = KARTENOBJEKT::Keine_Karte;
    fenster.Anmelden(&bilder);
    fenster.Auf();
    Ruhe();
  }

  void TearDown() override {
    Maus = MAUS();
    Reiz = REIZ();
    Oberflaeche_Setzen(nullptr);
    WELOTISCH::Reset_Single();
    WELOTISCH::Set_Player_Fabrik(nullptr);
    Spielmodus() = SPIELMODUS();
    fenster.Delete();
    bilder.Delete_Data();
    Skript_Zuruecksetzen();
    BILDER_TEST::TearDown();
  }

  void Ruhe() {
    for (int i = 0; i < 5; ++i) Ovalis_Abarbeiten();
  }

  short W() const { return fenster.Handle(); }
  long P(short x, short y) const { return Ovalis_Pixel(W(), x, y); }
  // A pixel by layout units (z = 2), one pixel into the unit.
  long U(int x, int y) const { return P(static_cast<short>(2 * x + 1), static_cast<short>(2 * y + 1)); }

  void Neu_Zeichnen() {
    Dispatch_Redraw(W(), 0, 0, -1, -1);
    Ruhe();
  }

  void Foto(const std::string& name) {
    Neu_Zeichnen();
    ASSERT_TRUE(Ovalis_Bildschirmfoto(W(), (std::string(WELO_TEST_AUSGABE) + "/" + name).c_str())) << name;
  }

  POSITION Mensch() const { return static_cast<POSITION>(Spielmodus().Get_Spielerpos()); }
  SPIELKARTEN* Karten() { return tisch->Do_Spielkarten(); }
  const EINBLATT* Hand(POSITION p) { return Karten()->Bei_Spieler(p); }

  // The three hands by person (the human is person 0) and the widow, dealt
  // with the human at his seat; play state: bidding.
  void Verteilen(const std::vector<KARTE> haende[3], KARTE w1, KARTE w2) {
    tisch->Change_Ablaufstatus(Spielbeginn);
    tisch->Change_Ablaufstatus(Bereit);
    EINBLATT blatt[3];
    for (int p = 0; p < 3; ++p)
      for (KARTE k : haende[p]) blatt[p].Put(k);
    WELO welo;
    welo.Karte[0] = w1;
    welo.Karte[1] = w2;
    ASSERT_TRUE(Karten()->SPIELKARTEN_Aus_Verteilung(blatt, &welo, static_cast<short>(Mensch())));
    tisch->Change_Ablaufstatus(Reizphase);
  }

  // A fixed deal: the human (person 0) holds every jack, both tens and aces of Kreuz and Pik, and the Kreuz king.
  void Standard_Verteilung() {
    const std::vector<KARTE> haende[3] = {
        {Karte(Kreuz, Bube), Karte(Pik, Bube), Karte(Herz, Bube), Karte(Karo, Bube), Karte(Kreuz, As),
         Karte(Kreuz, Zehn), Karte(Kreuz, Koenig), Karte(Pik, As), Karte(Pik, Zehn), Karte(Herz, Sieben)},
        {Karte(Kreuz, Dame), Karte(Kreuz, Neun), Karte(Kreuz, Acht), Karte(Pik, Koenig), Karte(Pik, Dame),
         Karte(Herz, As), Karte(Herz, Zehn), Karte(Herz, Koenig), Karte(Karo, As), Karte(Karo, Zehn)},
        {Karte(Kreuz, Sieben), Karte(Pik, Neun), Karte(Pik, Acht), Karte(Pik, Sieben), Karte(Herz, Dame),
         Karte(Herz, Neun), Karte(Herz, Acht), Karte(Karo, Koenig), Karte(Karo, Dame), Karte(Karo, Neun)}};
    Verteilen(haende, Karte(Karo, Acht), Karte(Karo, Sieben));
  }

  // Bidding over; seat a declares trump t of type y; the first trick begins.
  void Angesagt(POSITION a, SPIELART::TRUMPF t, SPIELART::SPIEL_TYP y, short reizwert = 18) {
    tisch->Ablauf_gereizt(a, reizwert);
    if (y >= SPIELART::Hand) {
      tisch->Ablauf_Handspiel();
    } else {
      tisch->Ablauf_Weloaufnahme();
      const EINBLATT* hand = Hand(a);
      Karten()->Druecken_Karte_Weglegen(a, hand->Get(hand->Karten()));
      Karten()->Druecken_Karte_Weglegen(a, hand->Get(hand->Karten()));
      Karten()->Druecken_Fertig();
      tisch->Change_Ablaufstatus(Gedrueckt);
    }
    tisch->Ablauf_Gewaehlt(t, y, SPIELART::Einfach);
    tisch->Ablauf_Erster_Stich();
  }

  // The seat whose turn it is plays the first legal card.
  KARTE Karte_Legen() {
    tisch->Ablauf_Karte();
    const POSITION d = tisch->Dran();
    const KARTE k = Legale_Karten(d).Get(1);
    Karten()->Karte_Ausspielen(d, tisch->Ausspieler(), Hand(d)->Pos(k));
    return k;
  }

  void Stich_Ablegen() { tisch->Ablauf_Stich(); }

  TEST_ANWENDUNG anwendung;
  TEST_FENSTER fenster;
  OBERFLAECHE_FENSTER oberflaeche{&fenster, &anwendung};
  WELOTISCH* tisch = nullptr;
};
