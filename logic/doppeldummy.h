// The double-dummy solver: for a position of a declared game with every card
// known, the best result each side can force. The computer logic's teacher
// and the "could I have won?" analysis ask it their questions.
#pragma once

#include "logic/dd_suche.h"
#include "model/karten.h"
#include "model/spielart.h"
#include "model/stich.h"

// A position with every card known.
struct DD_STELLUNG {
  SPIELART::TRUMPF Trumpf = SPIELART::Kein_Trumpf;
  POSITION Alleinspieler = Vorhand;
  ARRAY_OF_KARTE Blatt[3];    // the hands by POSITION
  STICH Stich;                // the trick so far (0-2 cards)
  POSITION Ausspieler = Vorhand;
  short Augen[2] = {0, 0};    // card points won by PARTEI, the widow included
  short Stiche[2] = {0, 0};   // tricks won by PARTEI
};

// A solver keeps what it has found in a table of 16 MB, also from one
// question to the next while the positions follow from each other: keep one
// per thread and reuse it.
//
// Every question answers -1 (after a report to the assertion hook) for a
// position that is not one of a game: unknown game kind or seat, a card twice
// or no card, hands of sizes that no play can leave, more than 120 points.
class DOPPELDUMMY {
 public:
  // 1 if the declarer can reach at least ziel card points (61, 90, ...).
  int Erreicht_Augen(const DD_STELLUNG& stellung, short ziel);
  // 1 if the declarer can take every trick of the game.
  int Alle_Stiche(const DD_STELLUNG& stellung);
  // 1 if the declarer can avoid every trick (the aim of null).
  int Ohne_Stich(const DD_STELLUNG& stellung);
  // The declarer's card points at the end with best play of both sides.
  short Beste_Augen(const DD_STELLUNG& stellung);
  // The declarer's tricks at the end with best play: in null the declarer
  // wants few, in every other game many.
  short Beste_Stiche(const DD_STELLUNG& stellung);
  // For every legal card of the seat to play, the end result (as Beste_Augen
  // for DD_Augen_Allein, as Beste_Stiche otherwise) after playing it. Returns
  // the number of cards.
  short Zugwerte(const DD_STELLUNG& stellung, DD_MASS mass, KARTE karten[10], short werte[10]);
  // 1 if the side that wants the measure high reaches ziel (a total) with
  // best play: the declarer for DD_Augen_Allein and DD_Stiche_Allein, the
  // defenders for DD_Stiche_Gegen.
  int Erreicht(const DD_STELLUNG& stellung, DD_MASS mass, short ziel);
  // For every legal card of the seat to play, 1 if the side that wants the
  // measure high still reaches ziel (a total, as above) after playing it:
  // the declarer for DD_Augen_Allein and DD_Stiche_Allein, the defenders
  // (forcing a trick on him) for DD_Stiche_Gegen. Returns the number of cards.
  short Zugziele(const DD_STELLUNG& stellung, DD_MASS mass, short ziel, KARTE karten[10], short erreicht[10]);

  // The legal cards of the seat to play, in the order of Zugwerte and Zugziele.
  short Zugliste(const DD_STELLUNG& stellung, DD_MASS mass, KARTE karten[10]);

  long Knoten() const { return suche_.Knoten(); }

 private:
  bool Laden(const DD_STELLUNG& stellung, DD_MASS mass);

  DD_SUCHE suche_;
};
