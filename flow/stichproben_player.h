// A computer seat whose card play comes from sampling over the hidden cards:
// the unseen cards are dealt at random as the seat's knowledge allows, each
// sample is solved open, and the card that reaches the side's aim in the most
// samples is played. Bidding, the widow and the declaration stay the table
// logic's, so that a match against the logic seat differs in card play only,
// unless Alles_Durch_Stichproben: then the bid limit, hand or taking up, the
// discard and the game come from the sampling too.
#pragma once

#include <memory>

#include "flow/compi_player.h"
#include "logic/stichproben.h"
#include "logic/stichproben_spiel.h"

class STICHPROBEN_PLAYER : public COMPI_PLAYER {
 public:
  explicit STICHPROBEN_PLAYER(short stichproben = 20) : Stichproben(stichproben) {}

  short Karte_Auswaehlen() override;
  void Reizwerte_Vorschlag_ermitteln() override;

  short Stichproben;
  int Alles_Durch_Stichproben = 0;

 protected:
  void Weloaufnahme() override;

 private:
  // A solver's table is large: the game choice gets its own only when used.
  STICHPROBEN_SPIEL* Spielwahl();
  std::unique_ptr<STICHPROBEN_SPIEL> Spielwahl_;
  STICHPROBEN Bewertung_;
};

// What the seat at pos may know now, taken from the table and its void record.
// The widow is known to the declarer who took it up (the cards he laid away);
// in an open game the defenders see the declarer's hand.
STICHPROBEN_SICHT Stichproben_Sicht(POSITION pos, const FARBFREI* frei);
