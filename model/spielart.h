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

// The rules that hang on the game kind, each defined here once.

// True for the seven game kinds a declaration can name (1-7); Kein_Trumpf,
// the value before a declaration, is none of them.
bool Ist_Spielart(int trumpf);

constexpr bool Ist_Farbspiel(SPIELART::TRUMPF t) { return t >= SPIELART::Kreuz && t <= SPIELART::Karo; }
constexpr bool Ist_Grand(SPIELART::TRUMPF t) { return t == SPIELART::Grand || t == SPIELART::Grand_Ouvert; }

// Whether the card is a trump in game t: in a suit game the jacks and the
// trump suit, in both grands the jacks, in null none (each jack is then a
// card of its suit). Before a game is declared the jacks alone are trumps,
// as the trick and the legal moves treat them. Inline: the legal moves and
// the card-play decision ask it for every card.
constexpr bool Ist_Trumpfkarte(KARTE karte, SPIELART::TRUMPF t) {
  // identifier = 10 x suit + rank
  return Ist_Karte(karte) && t != SPIELART::Null && (karte % 10 == Bube || karte / 10 == t);
}

// The suit a card counts for in game t, when following a lead and for the
// void it shows: its own suit, or for a trump the trump of the game (both
// grands as Grand).
constexpr SPIELART::TRUMPF Bedienfarbe(KARTE karte, SPIELART::TRUMPF t) {
  if (!Ist_Trumpfkarte(karte, t)) return static_cast<SPIELART::TRUMPF>(karte / 10);
  return Ist_Grand(t) ? SPIELART::Grand : t;
}

// Whether the card follows the led card in game t.
constexpr bool Bedient(KARTE karte, KARTE angespielt, SPIELART::TRUMPF t) {
  return Bedienfarbe(karte, t) == Bedienfarbe(angespielt, t);
}
