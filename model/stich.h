// The trick on the table: up to three cards, addressed by their order in the
// trick or by the seat that played them, and the rule that decides the winner.
#pragma once

#include <optional>

#include "model/karten.h"
#include "model/spielart.h"

class STICH {
 public:
  enum SPOSITION : int { Stich_Voll = -1, Anspiel = 0, Zweiter = 1, Dritter = 2 };

  STICH() { Leer(); }
  virtual ~STICH() = default;

  virtual void Leer();
  virtual void Add_Zug(KARTE karte);
  virtual void AddAbsolutZug(POSITION p, POSITION ausspieler, KARTE karte);
  virtual KARTE Zug(SPOSITION s) const;
  virtual KARTE ZugMitSpielfeldPos(POSITION p, POSITION ausspieler) const;
  virtual short KartenImStich() const;
  virtual short AugenImStich() const;
  virtual SPOSITION DranIst() const;
  // The winning card; slot 2 may still be empty (a trick in progress).
  virtual KARTE Stich(SPIELART::TRUMPF trumpf) const;

 private:
  KARTE zuege_[3];
};

// The seat whose card wins the trick so far (two or three cards played, the
// first by ausspieler); none when no card wins, which only a trick without a
// real led card allows.
std::optional<POSITION> Stich_Sieger(const STICH* stich, POSITION ausspieler, SPIELART::TRUMPF trumpf);
