// The void record of one player: which seats are taken to be void in which
// suit (or, in a grand, in the jacks) and which side suits the declarer led.
#pragma once

#include "model/karten.h"
#include "model/spielart.h"

class FARBFREI {
 public:
  virtual ~FARBFREI() = default;

  virtual void Init() {}
  virtual void Spielstart(SPIELART::TRUMPF t);
  // k: a suit 1..4, 5 the jacks of a grand; 6 (grand ouvert) shares the flag of 5.
  virtual void Frei(POSITION p, SPIELART::TRUMPF k);
  virtual int is_Frei(POSITION p, SPIELART::TRUMPF k) const;

  int Gespielt[5] = {};        // by suit 1..4
  int Frei_Flags[3][6] = {};   // by seat, then 1..5
};
