// Three small windows that show one fixed picture each: the title logo while
// the program starts, the table of bid values and the keyboard help. The
// picture is read once when the window is registered; a missing one is
// reported, and then the bid-value and keyboard windows are not made at all
// (opening them shows nothing) while the logo window stays empty.
#pragma once

#include "ovalis/fenster.h"
#include "ovalis/pfad.h"

class FENSTER_TITELLOGO : public FENSTER {
 public:
  void On_Message(short* const msg) override;
  void Redraw(short fenster) override;
  virtual void Anmelden(const SYSPATH* programmpfad);

  short Bild = -1;
};

class FENSTER_REIZWERTE : public FENSTER {
 public:
  void Delete() override;
  void On_Message(short* const msg) override;
  void Redraw(short fenster) override;
  virtual void Anmelden(const SYSPATH* programmpfad);

  short Bild = -1;
};

class FENSTER_TASTATUR : public FENSTER {
 public:
  void Delete() override;
  void On_Message(short* const msg) override;
  void Redraw(short fenster) override;
  virtual void Anmelden(const SYSPATH* programmpfad);

  short Bild = -1;
};
