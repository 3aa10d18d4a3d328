// The search behind the double-dummy solver: every card known, both sides
// play perfectly. Cards are bits of a 32-bit mask laid out per game kind so
// that each suit to follow is one contiguous run of bits in rank order and the
// trumps are the topmost run; the trick winner and the legal cards then come
// from plain mask arithmetic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/karten.h"

// Bits set; by hand, as a portable build has no popcount instruction.
inline int Anzahl(uint32_t m) {
  m = m - ((m >> 1) & 0x55555555u);
  m = (m & 0x33333333u) + ((m >> 2) & 0x33333333u);
  return static_cast<int>((((m + (m >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// What the search counts and which side wants it high.
enum DD_MASS {
  DD_Augen_Allein = 0,   // card points the declarer takes; the declarer maximises
  DD_Stiche_Allein = 1,  // tricks the declarer takes; the declarer maximises
  DD_Stiche_Gegen = 2    // tricks the declarer takes; the defenders maximise (null)
};

// The cards of one game kind as bits.
struct DD_KARTENBILD {
  short trumpf = 0;               // 1-4 suit, 5 grand, 6 grand ouvert, 7 null
  KARTE karte[32] = {};           // bit -> card
  signed char bit[49] = {};       // card -> bit, -1 for no card
  signed char gruppe[32] = {};    // bit -> suit to follow (0..4)
  uint32_t gruppen_maske[5] = {};
  uint32_t trumpf_maske = 0;      // the trumps; 0 in null
  signed char augen[32] = {};

  void Setzen(short trumpf);
};

class DD_SUCHE {
 public:
  DD_SUCHE();

  // Starts a game: kind, declarer seat and what is counted. Cached results of
  // another game or measure are dropped.
  void Spiel_Setzen(short trumpf, POSITION alleinspieler, DD_MASS mass);
  const DD_KARTENBILD& Bild() const { return bild_; }

  // Position: three hands (bits by seat), the cards of the trick so far in
  // playing order (bits, count 0-2) and the seat that led it.
  void Stellung_Setzen(const uint32_t hand[3], const int stich[], int im_stich, POSITION ausspieler);

  // Exact value of the measure over the rest of the game (current trick
  // included) with best play of both sides.
  int Wert();
  // True if the maximising side can make the measure reach at least ziel.
  bool Erreicht(int ziel);
  // Exact value after the player to move plays the given card (a bit).
  int Wert_Nach(int karte);
  // The same for Erreicht.
  bool Erreicht_Nach(int karte, int ziel);
  // The legal cards (bits) of the player to move, one per class of
  // equivalent cards when merge is set.
  int Zugliste(int karten[10], bool merge) const;

  long Knoten() const { return knoten_; }

 private:
  // 16 bytes; two share one cache line.
  struct EINTRAG {
    uint32_t hand[3];
    uint8_t generation;
    uint8_t anspieler_bester;  // leader in bits 0-1, best lead (a key bit) above
    uint8_t unten;
    uint8_t oben;
  };
  struct alignas(32) FACH {
    EINTRAG eintrag[2];
  };
  static constexpr int Tabellen_Bits = 19;  // buckets

  int Spielen(int karte);  // returns the measure gained by a completed trick
  int Nullfenster(int beta);
  int Stich_Beginn(int beta);
  int Zug(int stufe, int beta, int* bester, int hinweis);
  int Stich_Auswerten(int beta);
  int Letzter_Stich();
  int Zwei_Stiche(int beta);
  void Sichere_Stiche(int& unten, int& oben) const;
  bool Nimmt_Alle() const;
  void Sichere_Stiche_Ausspieler(int& unten, int& oben) const;
  bool Sticht(int karte, int gegen) const;
  bool Kann_Stechen(uint32_t karten, int gegen) const;
  int Sieger_Stufe(int anzahl) const;
  uint32_t Legale(POSITION spieler, int stufe) const;
  uint32_t Vertreter(uint32_t legal, int stufe) const;
  // What the rating of a node's cards shares, worked out once per node.
  struct LAGE {
    POSITION spieler = Hinterhand;
    int stufe = 0;
    bool will_allein = false;
    bool ist_allein = false;
    uint32_t draussen = 0;
    int sieger = 0;            // trick place of the card winning so far
    int sieger_karte = 0;
    POSITION sieger_seat = Hinterhand;
    uint32_t dritter_legal = 0;  // second card: what the third seat may play
    bool dritter_gut = false;    // its taking the trick suits the player
    bool dritter_partner = false;
  };
  int Ordnen(POSITION spieler, int stufe, int karten[10], int hinweis) const;
  LAGE Lage(POSITION spieler, int stufe) const;
  int Bewertung(const LAGE& lage, int karte) const;
  bool Max_Spieler(POSITION spieler) const;
  int Gewinn(POSITION sieger) const;
  int Hoechstwert() const;
  int Hoechstwert_Stellung() const;
  int Augen_Summe(uint32_t maske) const;
  // The table knows a position by its cards relative to those still out:
  // within each run of equal cards only the order of the owners counts.
  struct SCHLUESSEL {
    uint32_t hand[3];
    int anspieler;
  };
  SCHLUESSEL Schluessel() const;
  int Nach_Schluessel(int karte) const;
  int Aus_Schluessel(int karte) const;
  static std::size_t Index(const SCHLUESSEL& s);
  const EINTRAG* Nachschlagen(const SCHLUESSEL& s) const;
  void Tabelle_Leeren();
  void Neue_Generation();
  bool Passt(const EINTRAG& e, const SCHLUESSEL& s) const;
  void Speichern(const SCHLUESSEL& s, int wert, int beta, int bester, int hoechst);
  int Kette_Unten(int karte, uint32_t draussen) const;
  void Laeufe_Setzen();
  void Historie_Merken(int stufe, int karte);
  int Rang_Historie(int stufe, int karte) const;

  DD_KARTENBILD bild_;
  POSITION alleinspieler_ = Vorhand;
  DD_MASS mass_ = DD_Augen_Allein;
  uint32_t hand_[3] = {};
  uint32_t wurzel_[3] = {};  // the hands of the last position set from outside
  int stich_[3] = {};
  int im_stich_ = 0;
  POSITION anspieler_ = Vorhand;
  uint8_t generation_ = 0;
  std::vector<FACH> tabelle_;
  uint8_t augen_byte_[4][256];
  int staerke_[32] = {};  // rank within the suit to follow, trumps above
  uint32_t lauf_maske_[32] = {};  // the run of equal cards each bit belongs to
  uint32_t einzeln_ = 0;          // the runs of one card
  uint32_t laeufe_[16] = {};      // the longer runs
  int anzahl_laeufe_ = 0;
  long knoten_ = 0;
  // Cut-offs by trick position and card: what refuted before is tried early.
  int historie_[3][32] = {};
};
