// The table: owns the three seat players, the cards of the current game and
// its record, and walks a game through its play states.
#pragma once

#include <functional>
#include <memory>

#include "flow/player.h"
#include "model/spielkarten.h"
#include "model/spielstruct.h"

enum ABLAUFSTATUS {
  Kein_Spiel = 0,
  Spielbeginn = 1,
  Bereit = 2,
  Gemischt = 3,
  Gegeben = 4,
  Reizphase = 5,
  Ausgereizt = 6,
  Welo_Aufgenommen = 7,
  Handspiel_Gewaehlt = 8,
  Gedrueckt = 9,
  Stichphase = 10,
  Spiel_Beendet = 11
};

class WELOTISCH {
 public:
  enum PLAYERNUMBER { Mensch = 0, Computer_Eins = 1, Computer_Zwei = 2 };
  // Makes the player of a person; the program seats the human and two
  // computer players, a tool may seat any players of its own.
  using PLAYER_FABRIK = std::function<std::unique_ptr<PLAYER>(PLAYERNUMBER)>;

  static WELOTISCH* Get_Single();
  // Installs the factory the next table is built with (before the first Get_Single).
  static void Set_Player_Fabrik(PLAYER_FABRIK fabrik);
  // Drops the table; the next Get_Single builds a new one (tests and tools).
  static void Reset_Single();

  virtual ~WELOTISCH() = default;
  WELOTISCH(const WELOTISCH&) = delete;
  WELOTISCH& operator=(const WELOTISCH&) = delete;

  virtual void Ablauf_Erster_Stich();
  virtual void Ablauf_Karte();
  virtual void Ablauf_Stich();
  virtual void Set_Dran_By_Undo(POSITION p);
  virtual void Set_Ausp_By_Undo(POSITION p);
  virtual void Ablauf_gereizt(POSITION p, short reizwert);
  virtual void Ablauf_Handspiel();
  virtual void Ablauf_Weloaufnahme();
  virtual void Ablauf_Gewaehlt(SPIELART::TRUMPF t, SPIELART::SPIEL_TYP typ, SPIELART::GEWINN_STUFE stufe);
  virtual void Change_Ablaufstatus(ABLAUFSTATUS neu);
  virtual SPIELKARTEN* Do_Spielkarten();

 protected:
  virtual void Spielwert_Ermitteln();

 public:
  virtual ABLAUFSTATUS Ablaufstatus() const { return Status_; }
  virtual const SPIELKARTEN* Spielkarten() const;
  virtual const SPIELSTRUCT* Spielstruct() const;
  virtual POSITION Allein() const;
  virtual POSITION Dran() const;
  virtual POSITION Ausspieler() const;
  virtual PLAYER* Player(POSITION p) const;
  virtual PLAYER* Player_By_Number(PLAYERNUMBER n) const;
  virtual POSITION Position(const PLAYER* player) const;

 protected:
  WELOTISCH();

 private:
  void Status_Erwarten(bool erwartet) const;

  ABLAUFSTATUS Status_ = Kein_Spiel;
  POSITION Dran_ = Hinterhand;
  POSITION Ausspieler_ = Vorhand;
  POSITION Allein_ = Vorhand;
  SPIELSTRUCT Spiel_ = {};
  SPIELKARTEN Karten_;
  std::unique_ptr<PLAYER> Spieler_[3];
};
