// The play modes: the normal series of 48 games entered in the score list,
// and free games from a chosen seat that are never entered.
#pragma once

#include "flow/oberflaeche.h"
#include "flow/spielliste.h"

class FREIES_SPIEL {
 public:
  virtual ~FREIES_SPIEL() = default;
  virtual void Set_Spielvorschlag(int an) { Spielvorschlag_ = an ? 1 : 0; }
  virtual void Set_Punktekonten(int an) { Punktekonten_ = an ? 1 : 0; }
  virtual void Set_Spielerpos(POSITION p);
  virtual void Set_Wiederholung(int an) { Wiederholung_ = an; }
  virtual void Set_Verteilenfenster(int an) { Verteilenfenster_ = an; }
  virtual int Spielvorschlag() const { return Spielvorschlag_; }
  virtual int Punktekonten() const { return Punktekonten_; }
  virtual POSITION Spielerpos() const { return Spielerpos_; }
  virtual int isWiederholung() const { return Wiederholung_; }
  virtual int isVerteilenfenster() const { return Verteilenfenster_; }

 private:
  int Wiederholung_ = 0;
  int Verteilenfenster_ = 0;
  int Spielvorschlag_ = 0;
  int Punktekonten_ = 0;
  POSITION Spielerpos_ = Vorhand;
};

class NORMALES_SPIEL {
 public:
  virtual ~NORMALES_SPIEL() = default;
  virtual void Initialise();
  virtual void Neue_Liste();
  // Loads a list; a cancelled or failed load keeps the list and the round.
  virtual int Liste_Laden();
  virtual int Liste_Speichern();
  virtual void Weitere_Runde();
  // Gives up the game begun; nothing happens when none was begun.
  virtual void Laufende_Runde_Abbrechen();
  // Enters a finished game (null: passed); 0 when the list refused it.
  virtual int Runde_Eintragen(const SPIELSTRUCT* s);
  virtual short Laufende_Runde() const;
  virtual LISTE* Liste() { return &Liste_; }
  virtual const LISTE* Liste() const { return &Liste_; }

 private:
  short Runde = -1;
  LISTE Liste_;
};

class SPIELMODUS {
 public:
  enum MODUS { Modus_Liste = 0, Modus_Frei = 1, Modus_Wiederholen = 2, Modus_Wiederholt = 3 };

  virtual ~SPIELMODUS() = default;
  virtual void Initialise() { Normal_.Initialise(); }
  virtual void Set_Modus(MODUS m);
  // The question before a help a normal game forbids; the game goes on free on "Weiter".
  virtual void Frage_Freies_Spiel_Wechseln();
  virtual MODUS Modus() const;
  virtual short Get_Spielerpos() const;
  virtual int Is_Freies_Spiel() const { return Ist_Frei; }
  virtual NORMALES_SPIEL* Normales_Spiel() { return &Normal_; }
  virtual FREIES_SPIEL* Freies_Spiel() { return &Frei_; }

 private:
  NORMALES_SPIEL Normal_;
  FREIES_SPIEL Frei_;
  int Ist_Frei = 0;
};

SPIELMODUS& Spielmodus();

// The free-game dialog (dialog 17): 10101 "Spiel starten", 10102 "Abbruch",
// 10103 "Karten geben ..."; stores the choices in the free part.
short Hndl_Freies_spiel_Dial(SPIELMODUS* modus);
// The seat for the deal editor's game, chosen in the free-game dialog.
extern POSITION gVerteilen_savepos;
