// The teacher of the card-play tables: in every position a seat meets in
// self-play, the cards it cannot see are sampled, every sample is solved
// with all cards open, and every legal card gets a target rating; the cells
// the card-play decision reads for that card become one learning example.
#pragma once

#include <cstdint>
#include <vector>

#include "flow/compi_player.h"
#include "logic/sl_tabellen.h"
#include "logic/stichproben.h"

// One example: the rating of a card is the sum of these cells (byte indices
// in the block of the family), and it should be ziel.
struct LERNBEISPIEL {
  std::uint8_t Typ = TAB_KEINE;
  std::uint8_t Anzahl = 0;
  std::int16_t Ziel = 0;
  std::uint16_t Zelle[10] = {};
};

struct LEHRER_EINSTELLUNG {
  short Stichproben = 8;        // solved deals per decision
  short Zielbonus = 40;         // points a reached aim is worth beyond the card points
  double Gleich = 0.5;          // values this close to the best count as best
  int Abstand = 2;              // the best card's lead over a wrong card
  double Kosten = 0.25;         // rating points per point of teacher value lost
};

// The cells Summe of the card-play decision reads for karte in sicht; their
// number (0 when the card is not in the view).
short Lern_Zellen(TABELLTYP typ, short nummer, KARTE karte, const ARRAY_OF_FARBKARTEN* sicht, std::uint16_t zellen[10]);

// The teacher's value of every legal card of the seat (its side's card
// points plus the bonus for a reached aim, averaged over the samples; in
// null the share of samples that reach the aim, × 100). Returns the number
// of cards.
short Lehrer_Werte(const STICHPROBEN_SICHT& sicht, const LEHRER_EINSTELLUNG& e, STICHPROBEN* stichproben,
                   KARTE karten[10], double werte[10]);

// A computer seat that plays as the table logic does and, before every card,
// adds the teacher's examples of the position to ziel.
class LEHRER_PLAYER : public COMPI_PLAYER {
 public:
  LEHRER_PLAYER(const LEHRER_EINSTELLUNG& e, std::vector<LERNBEISPIEL>* ziel) : einstellung_(e), ziel_(ziel) {}
  short Karte_Auswaehlen() override;

 private:
  void Lektion();

  LEHRER_EINSTELLUNG einstellung_;
  std::vector<LERNBEISPIEL>* ziel_;
  STICHPROBEN stichproben_;
};
