// A plain seat without a logic: it bids up to a given limit, declares a given
// game from the hand or after taking up the widow (laying away its first two
// cards) and plays its first legal card, or a random one. The table seats it when no factory is
// installed; tests and tools use it as a simple opponent.
#pragma once

#include "flow/player.h"

class EINFACHER_PLAYER : public PLAYER {
 public:
  EINFACHER_PLAYER() : PLAYER(Typ_Computer) {}

  void Reizen(int sagen, short n) override;
  void Spiel_Aufnehmen() override;
  void Spiel_Ansage_Mitteilen() override {}
  short Karte_Auswaehlen() override;

  short Limit = 0;     // the highest bid value it holds
  int Zufaellig = 0;   // plays a random legal card instead of the first
  SPIELART::TRUMPF Ansage = SPIELART::Grand;  // grand ouvert is played from the hand
  int Aus_Der_Hand = 0;

 protected:
  void Weloaufnahme() override;
  void Handspiel() override;
};

// The cards seat p may legally play now.
ARRAY_OF_KARTE Legale_Karten(POSITION p);
