// One player's hand: an ordered list of cards with a selected position, the
// display order by the user's sort preferences, the matadors and the legal moves.
#pragma once

#include "model/karten.h"
#include "model/spielart.h"
#include "model/stich.h"

// Positions taken and returned by the methods count from 1. Get answers a position outside the
// hand with Keine_Karte, and Pos answers a missing card with -1.
class EINBLATT {
 public:
  // Leaves room for ten cards and the two of the widow, which Mit_Welo adds to its copy.
  static constexpr short Kapazitaet = 13;

  EINBLATT() { Leer(); }
  virtual ~EINBLATT() = default;

  virtual void Leer();
  virtual void Put(KARTE karte);
  virtual void Remove(short i);
  virtual void Set_Select(short s);
  virtual void Swap(short a, short b);
  virtual void Sortieren(SPIELART::TRUMPF trumpf);

 protected:
  // Sortieren calls these two on an empty hand; they append the matching cards of quelle, so the
  // order of the calls becomes the order of the cards.
  virtual void Add_Sort_Buben(const EINBLATT& quelle);
  virtual void Add_Sort_Farbe(const EINBLATT& quelle, FARBE farbe, SPIELART::TRUMPF trumpf);

 public:
  virtual short Karten() const;
  virtual bool inBlatt(KARTE karte) const;
  virtual KARTE Get(short i) const;
  virtual short Pos(KARTE karte) const;
  virtual short Select() const;
  virtual short Spitzen_Buben() const;
  virtual short Spitzen_Farbspiel(FARBE farbe) const;
  virtual short SpitzenMitWelo_Buben(const WELO* welo) const;
  virtual short SpitzenMitWelo_Farbspiel(const WELO* welo, FARBE farbe) const;
  virtual void Zugliste_Erstellen(STICH::SPOSITION spos, const STICH* stich, SPIELART::TRUMPF trumpf,
                                  ARRAY_OF_KARTE* liste) const;

 private:
  void Anhaengen(const EINBLATT& quelle, KARTE karte);
  EINBLATT Mit_Welo(const WELO* welo) const;

  short anzahl_;
  KARTE karten_[Kapazitaet];
  // 0 means no selection; the sign is kept apart from the position, which is the absolute value.
  short auswahl_;
};
