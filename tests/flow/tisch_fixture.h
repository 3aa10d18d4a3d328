// A table with seats the test controls and a fresh headless surface.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "flow/einfacher_player.h"
#include "flow/oberflaeche.h"
#include "flow/spielmodus.h"
#include "flow/welotisch.h"
#include "ovalis/assertion.h"

// Deals the unshuffled deck and ends the bidding with seat allein winning at 18.
inline SPIELKARTEN* Ungemischt_Ausgereizt(WELOTISCH* tisch, POSITION allein) {
  tisch->Change_Ablaufstatus(Spielbeginn);
  tisch->Change_Ablaufstatus(Bereit);
  SPIELKARTEN* karten = tisch->Do_Spielkarten();
  for (int s = 0; s < 10; ++s) karten->Karte_geben();
  karten->Welo_geben();
  tisch->Change_Ablaufstatus(Reizphase);
  tisch->Ablauf_gereizt(allein, 18);
  return karten;
}

class TischTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Oberflaeche_Setzen(&oberflaeche);
    Spielmodus() = SPIELMODUS();
    WELOTISCH::Set_Player_Fabrik([this](WELOTISCH::PLAYERNUMBER) {
      auto p = std::make_unique<EINFACHER_PLAYER>();
      spieler.push_back(p.get());
      return p;
    });
    WELOTISCH::Reset_Single();
    tisch = WELOTISCH::Get_Single();
    Assertion_Zuruecksetzen();
  }
  void TearDown() override {
    WELOTISCH::Reset_Single();
    WELOTISCH::Set_Player_Fabrik(nullptr);
    Oberflaeche_Setzen(nullptr);
  }
  // The seat player at position p.
  EINFACHER_PLAYER* Sitz(POSITION p) { return static_cast<EINFACHER_PLAYER*>(tisch->Player(p)); }

  OBERFLAECHE_HEADLESS oberflaeche;
  std::vector<EINFACHER_PLAYER*> spieler;
  WELOTISCH* tisch = nullptr;
};
