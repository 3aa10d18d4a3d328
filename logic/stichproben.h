// Card play by sampling: the cards one seat cannot see are dealt at random,
// consistently with what it knows, every sample is solved with all cards
// open, and each legal card is rated by how often it reaches the aim of the
// seat's side.
#pragma once

#include "logic/doppeldummy.h"
#include "model/karten.h"
#include "model/spielart.h"
#include "model/stich.h"

// What one seat may know during the card play.
struct STICHPROBEN_SICHT {
  SPIELART::TRUMPF Trumpf = SPIELART::Kein_Trumpf;
  SPIELART::SPIEL_TYP Typ = SPIELART::Normal;
  POSITION Alleinspieler = Vorhand;
  POSITION Ich = Vorhand;           // the seat that decides
  ARRAY_OF_KARTE Blatt;             // its hand
  KARTE Gespielt[30] = {};          // the cards of the completed tricks
  short Anzahl_Gespielt = 0;
  STICH Stich;                      // the trick so far
  POSITION Ausspieler = Vorhand;
  WELO Welo;                        // the widow, if this seat has seen it; else empty slots
  int Frei[3][6] = {};              // voids as the seat's void record holds them (by seat, suit 1-4, 5 the jacks)
  short Augen[2] = {0, 0};          // card points of the completed tricks by PARTEI, widow not included
  short Stiche[2] = {0, 0};
  // In an open game a defender sees the declarer's hand: Offen is 1 and
  // Offenes_Blatt holds the cards still in it. Never set for the declarer.
  int Offen = 0;
  ARRAY_OF_KARTE Offenes_Blatt;
};

class STICHPROBEN {
 public:
  // Deals the unseen cards once: the other two hands and, if unknown, the
  // widow, whose card points go to the declarer. An open declarer's hand
  // stays his, and voids are kept; a record
  // that no deal can satisfy is dropped for this deal. Returns 1, or 0 (after
  // a report) for a view that is not one of a game.
  int Verteilen(const STICHPROBEN_SICHT& sicht, DD_STELLUNG* stellung);

  // Rates every legal card of the seat: in how many of `stichproben` deals
  // its side reaches its aim after playing it (the declarer 61 card points,
  // 90 with schneider announced, every trick with schwarz announced or open,
  // no trick in null; the defenders the opposite). Returns the number of
  // cards, or -1 for a view that is not one of a game.
  short Karten_Bewerten(const STICHPROBEN_SICHT& sicht, short stichproben, KARTE karten[10], short werte[10]);

  long Knoten() const { return loeser_.Knoten(); }

 private:
  DOPPELDUMMY loeser_;
};
