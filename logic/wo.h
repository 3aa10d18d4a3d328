// Where the cards of one suit are, seen by the player who must decide.
// The learned tables look at one suit at a time; a view holds the fixed list
// of that suit's cards in normalised form (Kreuz, jacks as themselves in the
// trump view), each with its location. Entry position + 1 is the table column.
#pragma once

#include "model/karten.h"

class EINBLATT;
class SPIELKARTEN;

enum WO : int { Ich = 0, Im_Spiel = 1, Draussen = 2, Im_Stich = 3, Unbesetzt = 255 };

// The location of every real card for one deciding player, indexed by card
// code; the same rule as Get_Tested_From_Spielkarten, worked out in one pass
// over the hand, the piles and the trick instead of a search per card.
struct KARTENORTE {
  WO Ort[KARTENOBJEKT::Karo_As + 1];
};
void Kartenorte_Ermitteln(const SPIELKARTEN* karten, const EINBLATT* eigenes, int welo_gesehen, KARTENORTE* orte);

class ARRAY_OF_FARBKARTEN {
 public:
  static constexpr short Kapazitaet = 11;

  ARRAY_OF_FARBKARTEN() { ARRAY_OF_FARBKARTEN::Leer(); }
  virtual ~ARRAY_OF_FARBKARTEN() = default;

  virtual void Leer();
  // welo_gesehen: the deciding player has seen the widow and the discards
  // (only the declarer of a game that was not played from the hand).
  virtual void Set_Wo_From_Spielkarten(const SPIELKARTEN* karten, const EINBLATT* eigenes, FARBE farbe,
                                       int welo_gesehen);
  virtual void Set_Wo(KARTE karte, WO wo);
  virtual int Is_Valid() const;
  virtual WO Get_Wo(KARTE karte) const;
  virtual KARTE Modulo_Farbe(KARTE karte) const;
  virtual KARTE Append_Farbe(KARTE karte, FARBE farbe) const;
  virtual int is_InBlatt(KARTE karte) const;
  virtual short Position(KARTE karte) const;
  virtual WO Get_Tested_From_Spielkarten(const SPIELKARTEN* karten, KARTE karte, const EINBLATT* eigenes,
                                         int welo_gesehen) const;
  // What Set_Wo_From_Spielkarten stores, read from locations worked out once
  // for all views of a decision.
  void Set_Wo_From_Kartenorte(const KARTENORTE* orte, FARBE farbe);

  short Anzahl() const { return anzahl_; }  // index of the last entry, -1 when empty
  KARTE Eintrag(short i) const;
  // The location of entry i, read without the card lookup of Get_Wo (the
  // ratings walk all entries in order).
  WO Ort(short i) const;

 protected:
  void Eintraege_Setzen(const KARTE* karten, short n);
  void Aus_Tp_Kopieren(const WO* tp, const short* index);

 private:
  short anzahl_ = -1;
  KARTE karte_[Kapazitaet] = {};
  WO wo_[Kapazitaet] = {};
};

// Side suit of a suit game or grand: 7, 8, 9, Dame, Koenig, 10, As.
class ARRAY_OF_FARBKARTEN_BB : public ARRAY_OF_FARBKARTEN {
 public:
  static constexpr short Spalten = 7;
  ARRAY_OF_FARBKARTEN_BB() { ARRAY_OF_FARBKARTEN_BB::Leer(); }
  void Leer() override;
  // tp is indexed by BLATT code; element 0 and the jack (4) are not read.
  virtual void Set_Wo_From_Tp_BB(const WO* tp);
};

// Trump suit of a suit game: the seven ranks, then Karo-, Herz-, Pik-, Kreuz-Bube.
class ARRAY_OF_FARBKARTEN_TR : public ARRAY_OF_FARBKARTEN {
 public:
  static constexpr short Spalten = 11;
  ARRAY_OF_FARBKARTEN_TR() { ARRAY_OF_FARBKARTEN_TR::Leer(); }
  void Leer() override;
  KARTE Modulo_Farbe(KARTE karte) const override;
  KARTE Append_Farbe(KARTE karte, FARBE farbe) const override;
  // tp is indexed by column 1..11; element 0 is not read.
  virtual void Set_Wo_From_Tp_TR(const WO* tp);
};

// A suit of a null game: all eight ranks, the jack an ordinary card.
class ARRAY_OF_FARBKARTEN_N : public ARRAY_OF_FARBKARTEN {
 public:
  static constexpr short Spalten = 8;
  ARRAY_OF_FARBKARTEN_N() { ARRAY_OF_FARBKARTEN_N::Leer(); }
  void Leer() override;
  // tp is indexed by BLATT code 1..8; element 0 is not read.
  virtual void Set_Wo_From_Tp_N(const WO* tp);
};

// The location rule of one real card, from the facts about it; a later fact
// overrides an earlier one. A widow or discarded card on the declarer's pile
// stays Im_Spiel for a player who has not seen it.
WO Wo_Aus_Lage(int in_eigener_hand, int auf_stapel, int ist_welokarte, int welo_gesehen, int im_stich);
