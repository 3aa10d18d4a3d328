/*
 * Packs suit and rank into one card number, ten times the suit plus the rank, and unpacks it again
 * for ranks, suits and points. It also holds the small bounded card list, which is filled in order
 * and read from position 1.
 */
#include "model/karten.h"

#include "ovalis/assertion.h"

namespace {
// Indexed by rank; element 0 is only a filler, since ranks start at 1.
constexpr short Augen_des_Blatts[9] = {-1, 0, 0, 0, 2, 3, 4, 10, 11};
}

short KARTENOBJEKT::Augen() const { return ::Augen(karte_); }

KARTE Karte(FARBE farbe, BLATT blatt) {
  if (farbe < Kreuz || farbe > Karo || blatt < Sieben || blatt > As) Assertion_Failed();
  return static_cast<KARTE>(10 * farbe + blatt);
}

FARBE Farbe(KARTE karte) {
  if (karte == KARTENOBJEKT::Keine_Karte) Assertion_Failed();
  // Counts how often 10 can be taken off: 37 goes to 27, 17 and 7, which gives suit 3.
  int farbe = 0;
  for (int wert = karte; wert > 10; wert -= 10) ++farbe;
  return static_cast<FARBE>(farbe);
}

BLATT Blatt(KARTE karte) {
  if (karte == KARTENOBJEKT::Keine_Karte) Assertion_Failed();
  const int blatt = karte % 10;
  if (blatt < Sieben || blatt > As) Assertion_Failed();
  return static_cast<BLATT>(blatt);
}

// Keine_Karte has rank 0 and so yields -1 without an assertion.
short Augen(KARTE karte) {
  const int blatt = karte % 10;
  if (blatt < Sieben || blatt > As) return -1;
  return Augen_des_Blatts[blatt];
}

void ARRAY_OF_KARTE::Leer() { anzahl_ = 0; }

void ARRAY_OF_KARTE::Add(KARTE karte) {
  if (anzahl_ >= Kapazitaet) {
    Assertion_Failed();
    return;
  }
  karten_[anzahl_++] = karte;
}

short ARRAY_OF_KARTE::Karten() const { return anzahl_; }

bool ARRAY_OF_KARTE::Contains(KARTE karte) const {
  for (short i = 0; i < anzahl_; ++i)
    if (karten_[i] == karte) return true;
  return false;
}

KARTE ARRAY_OF_KARTE::Get(short i) const {
  if (i < 1 || i > anzahl_) return KARTENOBJEKT::Keine_Karte;
  return karten_[i - 1];
}
