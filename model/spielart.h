// A declared game: what is trump, how it is played and the level reached.
// Declaration, settlement, score list and table window all value games here.
#pragma once

#include "model/karten.h"

class SPIELART {
 public:
  // Fixed as int: the values are stored in files and records as 32-bit numbers.
  enum TRUMPF : int { Kein_Trumpf = 0, Kreuz = 1, Pik = 2, Herz = 3, Karo = 4, Grand = 5, Grand_Ouvert = 6, Null = 7 };
  enum SPIEL_TYP : int {
    Normal = 0, Offen = 1, Hand = 2, Schneider_Angesagt = 3, Schwarz_Angesagt = 4, Offen_Hand = 5
  };
  enum GEWINN_STUFE : int { Einfach = 0, Schneider = 1, Schwarz = 2 };

  SPIELART() = default;
  SPIELART(TRUMPF trumpf, SPIEL_TYP typ, GEWINN_STUFE stufe);

  void Set_Trumpf(TRUMPF trumpf);
  void Set_Spieltyp(SPIEL_TYP typ);
  TRUMPF Trumpf() const;
  FARBE Trumpffarbe() const;
  SPIEL_TYP Spieltyp() const;

  short Grundwert() const;
  short Spielstufe() const;
  short Spielwert(short spitzen) const;
  const char* Trumpf_Text() const;

 private:
  TRUMPF trumpf_ = Kein_Trumpf;
  SPIEL_TYP typ_ = Normal;
  GEWINN_STUFE stufe_ = Einfach;
};
