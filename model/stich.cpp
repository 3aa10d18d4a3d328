/*
 * Holds up to three cards in order of play and finds the winning one. Callers that name seats have
 * them turned into slots by their distance from the leader, so they must give the same ausspieler
 * for the whole trick. No count is stored: KartenImStich derives it from the filled slots, and the
 * next free place and the points follow from it. Stich picks the winning card, and Stich_Sieger
 * turns it back into a seat.
 */
#include "model/stich.h"

#include "ovalis/assertion.h"

namespace {
// Order in the trick of the card seat p plays; -1 (reported) for a seat
// outside 0..2, which would index beyond the three slots.
int Reihenfolge(POSITION p, POSITION ausspieler) {
  if (!Ist_Position(p) || !Ist_Position(ausspieler)) {
    Assertion_Failed();
    return -1;
  }
  return Abstand(ausspieler, p);
}

// In null the ten ranks between the nine and the jack.
int Staerke(KARTE karte, bool null) {
  // Ranks lie ten apart, which leaves room for 35 between the third (30) and the fourth (40).
  if (null && Blatt(karte) == Zehn) return 35;
  return 10 * Blatt(karte);
}
}

void STICH::Leer() {
  for (KARTE& zug : zuege_) zug = KARTENOBJEKT::Keine_Karte;
}

void STICH::Add_Zug(KARTE karte) {
  const SPOSITION frei = DranIst();
  if (frei == Stich_Voll) {
    Assertion_Failed();
    return;
  }
  zuege_[frei] = karte;
}

void STICH::AddAbsolutZug(POSITION p, POSITION ausspieler, KARTE karte) {
  const int s = Reihenfolge(p, ausspieler);
  if (s < 0) return;
  if (!Ist_Karte(karte)) {
    Assertion_Failed();
    return;
  }
  // Slots may be filled in any order, as when Remove_Stich puts a trick back.
  zuege_[s] = karte;
}

KARTE STICH::Zug(SPOSITION s) const {
  if (s < Anspiel || s > Dritter) {
    Assertion_Failed();
    return KARTENOBJEKT::Keine_Karte;
  }
  if (zuege_[s] == KARTENOBJEKT::Keine_Karte) Assertion_Failed();
  return zuege_[s];
}

KARTE STICH::ZugMitSpielfeldPos(POSITION p, POSITION ausspieler) const {
  const int s = Reihenfolge(p, ausspieler);
  if (s < 0) return KARTENOBJEKT::Keine_Karte;
  return Zug(static_cast<SPOSITION>(s));
}

short STICH::KartenImStich() const {
  // Stops at the first gap: with slot 0 empty the count is 0, even if later slots are filled.
  short n = 0;
  while (n < 3 && zuege_[n] != KARTENOBJEKT::Keine_Karte) ++n;
  return n;
}

short STICH::AugenImStich() const {
  short summe = 0;
  for (short i = 0; i < KartenImStich(); ++i) summe = static_cast<short>(summe + Augen(zuege_[i]));
  return summe;
}

STICH::SPOSITION STICH::DranIst() const {
  const short n = KartenImStich();
  return n == 3 ? Stich_Voll : static_cast<SPOSITION>(n);
}

KARTE STICH::Stich(SPIELART::TRUMPF trumpf) const {
  if (zuege_[0] == KARTENOBJEKT::Keine_Karte || zuege_[1] == KARTENOBJEKT::Keine_Karte) Assertion_Failed();
  const bool null = trumpf == SPIELART::Null;
  KARTE bube = KARTENOBJEKT::Keine_Karte;
  KARTE trumpfkarte = KARTENOBJEKT::Keine_Karte;
  KARTE farbkarte = KARTENOBJEKT::Keine_Karte;
  // Suits start at 1, so 0 matches none and without a led card only a trump can win.
  const int angespielt = Ist_Karte(zuege_[0]) ? Farbe(zuege_[0]) : 0;
  // A card competes as a jack, as another trump or in the led suit; a discard from any other suit
  // drops out. In null there are no trumps, so jacks compete within their suit.
  for (KARTE karte : zuege_) {
    if (!Ist_Karte(karte)) continue;
    if (Ist_Trumpfkarte(karte, trumpf)) {
      // The jacks rank above the trump suit, Kreuz highest.
      if (Blatt(karte) == Bube) {
        if (bube == KARTENOBJEKT::Keine_Karte || Farbe(karte) < Farbe(bube)) bube = karte;
      } else if (trumpfkarte == KARTENOBJEKT::Keine_Karte || Staerke(karte, null) > Staerke(trumpfkarte, null)) {
        trumpfkarte = karte;
      }
    } else if (Farbe(karte) == angespielt) {
      if (farbkarte == KARTENOBJEKT::Keine_Karte || Staerke(karte, null) > Staerke(farbkarte, null))
        farbkarte = karte;
    }
  }
  // Any jack among the trumps beats the trump suit, which beats the led suit: in a Herz game Pik
  // As, Herz Sieben, Pik Zehn goes to the Herz Sieben.
  if (bube != KARTENOBJEKT::Keine_Karte) return bube;
  if (trumpfkarte != KARTENOBJEKT::Keine_Karte) return trumpfkarte;
  return farbkarte;
}

std::optional<POSITION> Stich_Sieger(const STICH* stich, POSITION ausspieler, SPIELART::TRUMPF trumpf) {
  const KARTE sieger = stich->Stich(trumpf);
  // Only filled slots are compared, so an empty result matches nothing. If seat 1 led and slot 2
  // wins, the seat is (1 + 2) mod 3 = 0.
  for (short i = 0; i < stich->KartenImStich(); ++i)
    if (stich->Zug(static_cast<STICH::SPOSITION>(i)) == sieger) return Sitz_Nach(ausspieler, i);
  return std::nullopt;
}
