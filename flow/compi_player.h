// A computer seat: rates its hand for the bidding, bids up to its limit,
// takes up the widow or plays from the hand, discards, declares and
// announces, and lets the card-play logic choose each card.
#pragma once

#include "flow/player.h"
#include "logic/ausspielen.h"
#include "model/einblatt.h"

class COMPI_PLAYER : public PLAYER {
 public:
  COMPI_PLAYER() : PLAYER(Typ_Computer) {}

  void Reizen(int sagen, short n) override;
  void Spiel_Aufnehmen() override;
  void Spiel_Ansage_Mitteilen() override;
  short Karte_Auswaehlen() override;
  void Reizwerte_Vorschlag_ermitteln() override;
  void Nachbewertung_Ermitteln() override;

  ZUGWERTUNG* Zugwertung_Info() override { return &Zugwertung_; }

 protected:
  void Weloaufnahme() override;
  void Handspiel() override;

 private:
  ZUGWERTUNG Zugwertung_;
};

// The game suggestion of a seat at pos over its ten cards: best game, its
// type and rating, and the bid limit; the ratings per game go to wertungen.
// The matadors are counted over the own cards only: the widow is hidden.
void Vorschlag_Berechnen(POSITION pos, const EINBLATT* hand, VORSCHLAGSTRUCT* vorschlag,
                         short wertungen[8]);

// The re-evaluation of the declarer's hand (12 cards after taking up the
// widow, 10 after discarding) against the bid won; keeps the suggestion's
// matadors and, when nothing reaches the bid, its game.
void Nachbewertung_Berechnen(POSITION pos, const EINBLATT* hand, short reizwert,
                             VORSCHLAGSTRUCT* vorschlag, short wertungen[8]);

// The card to lay away: the suggested one when the hand holds it; otherwise
// the refusal is reported and the first card of the hand takes its place.
KARTE Druecken_Karte_Pruefen(const EINBLATT* hand, KARTE karte);

// What a computer seat says and plays as a sound when it bids (sagen),
// holds or passes at bid value wert; draws from the random source as the
// seat does.
struct REIZ_ANTWORT {
  char Blase[16];
  char Ton[16];
};
REIZ_ANTWORT Reiz_Antwort(int sagen, int ja, short wert);

// The announcement "Ich spiele|..." of a declared game.
void Ansage_Text(SPIELART::TRUMPF trumpf, SPIELART::SPIEL_TYP typ, char* ziel, int groesse);
