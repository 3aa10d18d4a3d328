// The won-card piles of both parties with their card points, and the record
// of which party and which seat won each completed trick.
#pragma once

#include "model/karten.h"
#include "model/stich.h"

// Positions and trick numbers count from 1 for callers and from 0 in the arrays. An int result is
// 1 when the change was made and 0 when it was refused.
class STAPEL {
 public:
  // Room for the whole deck in a single pile.
  static constexpr short Kapazitaet = 32;
  static constexpr short Anzahl_Stiche = 10;

  STAPEL() = default;
  virtual ~STAPEL() = default;

  virtual void Leer();
  virtual void Set_Select(short s);
  virtual int Put(PARTEI partei, KARTE karte);
  virtual void Put_Leere(PARTEI partei, short n);
  virtual int Put_Stich(PARTEI partei, const STICH* stich, POSITION ausspieler, POSITION sieger);
  virtual void Remove_Stich(PARTEI partei, STICH* stich, POSITION ausspieler);
  virtual int Hide_Three(PARTEI partei, int flag);
  virtual short Get_Select() const;
  virtual KARTE Get(PARTEI partei, short i) const;
  virtual bool Elemof(KARTE karte) const;
  virtual short Karten(PARTEI partei) const;
  virtual short Punkte(PARTEI partei) const;
  virtual PARTEI Stich(short i) const;
  virtual POSITION Stich_Sieg(short i) const;
  virtual short Stiche() const;

 private:
  struct HAUFEN {
    // Readers must stop here: entries beyond it can still hold the cards of a hidden trick.
    short anzahl = 0;
    short punkte = 0;
    KARTE karten[Kapazitaet] = {};
  };
  struct STICHEINTRAG {
    PARTEI partei = Alleinspieler;
    POSITION sieger = Hinterhand;
  };

  bool Aenderbar(PARTEI partei) const;
  void Ablegen(PARTEI partei, KARTE karte);

  HAUFEN haufen_[2];
  // Only the first stiche_ entries are current, in the order the tricks were won.
  STICHEINTRAG eintraege_[Anzahl_Stiche];
  short stiche_ = 0;
  short auswahl_ = 0;
  // While set, the pile of versteckt_bei_ counts three cards too few and stiche_ one trick too
  // few.
  int versteckt_ = 0;
  PARTEI versteckt_bei_ = Alleinspieler;
};
