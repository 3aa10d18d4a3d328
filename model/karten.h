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
bool Ist_Karte(int wert);

POSITION Nachfolger(POSITION p);
POSITION Vorgaenger(POSITION p);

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
