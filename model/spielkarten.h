// Every card of one game wherever it lies: the deck, the three hands, the
// widow, the trick and the piles; the physical steps from shuffling to the
// last trick, and a copy of the deal as dealt so that it can be replayed.
#pragma once

#include "model/einblatt.h"
#include "model/karten.h"
#include "model/spielart.h"
#include "model/stapel.h"
#include "model/stich.h"

class SPIELKARTEN {
 public:
  static constexpr short Deckgroesse = 32;

  SPIELKARTEN() = default;
  virtual ~SPIELKARTEN() = default;

  // Installs a composed deal: hand i of person i goes to seat (i + spielerpos) mod 3.
  // Refused (0, nothing changed) unless it is 30 distinct cards and the other two as widow.
  virtual int SPIELKARTEN_Aus_Verteilung(const EINBLATT* haende, const WELO* welo, short spielerpos);
  virtual void Initialise();
  virtual void Mischen();
  virtual void Abheben(short n);
  virtual void Welo_geben();
  virtual void Karte_geben();
  virtual void Wiederherstellen();
  virtual void ZugUndo();
  virtual void Welo_Aufnehmen(POSITION p);
  virtual void Druecken_Karte_Aufnehmen(POSITION p, KARTE karte);
  virtual void Druecken_Karte_Weglegen(POSITION p, KARTE karte);
  virtual void Druecken_Fertig();
  virtual void Karte_Ausspielen(POSITION p, POSITION ausspieler, short i);
  virtual void Stich_Ablegen(POSITION sieger, POSITION ausspieler, PARTEI partei);
  virtual void Sortieren(POSITION p, SPIELART::TRUMPF trumpf);
  virtual void Karten_Vertauschen(POSITION p, short von, short nach);
  virtual void Karten_Select(POSITION p, short s);
  virtual void Stapel_Select(short s);

 protected:
  virtual void Protected_Swap(short a, short b);

 public:
  virtual const WELO* Der_Welo() const;
  virtual const EINBLATT* Bei_Spieler(POSITION p) const;
  virtual const STICH* Der_Stich() const;
  virtual const STAPEL* Der_Stapel() const;
  virtual EINBLATT* Intern_Spieler(POSITION p);
  virtual STAPEL* Intern_Stapel();
  virtual STICH* Intern_Stich();
  virtual WELO* Intern_Welo();

 private:
  bool Bereit() const;
  void Deal_Sichern();
  EINBLATT* Hand(POSITION p);

  EINBLATT haende_[3];
  EINBLATT gesichert_[3];
  STAPEL stapel_;
  STICH stich_;
  WELO welo_;
  WELO gesicherter_welo_;
  KARTE deck_[Deckgroesse] = {};
  short gebeschritt_ = 0;
  int bereit_ = 0;
  int deal_gesichert_ = 0;
  // Given out for a seat outside 0..2, so that a wrong seat never reaches a real hand.
  EINBLATT ersatz_;
};
