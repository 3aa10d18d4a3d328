// The vocabulary of the game: cards, suits, ranks, seats, parties,
// the widow and a small list of cards. The enumerations have a fixed
// underlying type, so a value that comes from a file or a caller can be
// converted first and checked after without undefined behaviour.
#pragma once

enum FARBE : int { Kreuz = 1, Pik = 2, Herz = 3, Karo = 4 };

enum BLATT : int { Sieben = 1, Acht = 2, Neun = 3, Bube = 4, Dame = 5, Koenig = 6, Zehn = 7, As = 8 };

enum POSITION : int { Hinterhand = 0, Vorhand = 1, Mittelhand = 2 };

enum PARTEI : int { Alleinspieler = 0, Gegenspieler = 1 };

class KARTENOBJEKT {
 public:
  enum BEZEICHNER : int {
    Keine_Karte = 0,
    Kreuz_Sieben = 11, Kreuz_Acht, Kreuz_Neun, Kreuz_Bube, Kreuz_Dame, Kreuz_Koenig, Kreuz_Zehn, Kreuz_As,
    Pik_Sieben = 21, Pik_Acht, Pik_Neun, Pik_Bube, Pik_Dame, Pik_Koenig, Pik_Zehn, Pik_As,
    Herz_Sieben = 31, Herz_Acht, Herz_Neun, Herz_Bube, Herz_Dame, Herz_Koenig, Herz_Zehn, Herz_As,
    Karo_Sieben = 41, Karo_Acht, Karo_Neun, Karo_Bube, Karo_Dame, Karo_Koenig, Karo_Zehn, Karo_As
  };

  explicit KARTENOBJEKT(BEZEICHNER karte = Keine_Karte) : karte_(karte) {}
  short Augen() const;

 private:
  BEZEICHNER karte_;
};

using KARTE = KARTENOBJEKT::BEZEICHNER;

struct WELO {
  KARTE Karte[2] = {KARTENOBJEKT::Keine_Karte, KARTENOBJEKT::Keine_Karte};
};

KARTE Karte(FARBE farbe, BLATT blatt);
FARBE Farbe(KARTE karte);
BLATT Blatt(KARTE karte);
short Augen(KARTE karte);

// True for the 32 identifiers of the deck (suit 1-4, rank 1-8).
constexpr bool Ist_Karte(int wert) {
  return wert / 10 >= Kreuz && wert / 10 <= Karo && wert % 10 >= Sieben && wert % 10 <= As;
}

// Seats in playing order: Vorhand, Mittelhand, Hinterhand, then Vorhand again.
// The arithmetic lives here only; the solver's inner loop uses it too, so it
// stays inline.
constexpr bool Ist_Position(int p) { return p >= Hinterhand && p <= Mittelhand; }

// The seat `schritte` (0 or more) places after p: in a trick led by p, the
// seat that plays card number `schritte` of it.
constexpr POSITION Sitz_Nach(POSITION p, int schritte) { return static_cast<POSITION>((p + schritte) % 3); }
constexpr POSITION Nachfolger(POSITION p) { return Sitz_Nach(p, 1); }
constexpr POSITION Vorgaenger(POSITION p) { return Sitz_Nach(p, 2); }

// How many places after `von` the seat `zu` plays (0-2): in a trick led by
// `von`, the place of `zu`'s card in it.
constexpr int Abstand(POSITION von, POSITION zu) { return (zu - von + 3) % 3; }

// The seat that is neither a nor b (a itself when both are the same): the
// partner of a defender beside the declarer.
constexpr POSITION Dritter_Sitz(POSITION a, POSITION b) { return static_cast<POSITION>((6 - a - b) % 3); }

class ARRAY_OF_KARTE {
 public:
  static constexpr short Kapazitaet = 12;

  ARRAY_OF_KARTE() { Leer(); }
  virtual ~ARRAY_OF_KARTE() = default;

  virtual void Leer();
  virtual void Add(KARTE karte);
  virtual short Karten() const;
  virtual bool Contains(KARTE karte) const;
  virtual KARTE Get(short i) const;

 private:
  short anzahl_ = 0;
  KARTE karten_[Kapazitaet] = {};
};
