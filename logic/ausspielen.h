// The card-play decision: every playable card is rated with the learned
// table of its play situation, summed over the locations of the other cards
// of its suit; the best-rated card is played. The same path, with the
// training flag, lets the learning adjust those tables.
#pragma once

#include <optional>

#include "logic/sl_tabellen.h"
#include "logic/wo.h"
#include "model/einblatt.h"
#include "model/spielkarten.h"
#include "model/spielstruct.h"

class FARBFREI;

struct ZUGWERTUNG_EINTRAG {
  KARTE Karte_ZW = KARTENOBJEKT::Keine_Karte;
  TABELLE Tab_ZW;
  short Tab_Wertung = 0;
  int Filter_Aktiv = 0;
  short Filter_Nummer = -1;
  short Filter_Wert = 0;
};

// The rating of every card of the last decision.
class ZUGWERTUNG {
 public:
  static constexpr short Kapazitaet = 13;

  ZUGWERTUNG() { ZUGWERTUNG::Leer(); }
  virtual ~ZUGWERTUNG() = default;

  virtual void Leer();
  virtual void Append(KARTE karte, TABELLE tabelle, short wertung);
  virtual void Change(KARTE karte, TABELLE tabelle, short wertung);
  virtual void Set_Filter_Wertung(KARTE karte, short filter, short wertung);
  virtual int Contains(KARTE karte) const;
  virtual TABELLE Tabelle(KARTE karte) const;
  virtual short Filter(KARTE karte) const;
  virtual short Wertung(KARTE karte) const;
  virtual short Tabellen_Wertung(KARTE karte) const;
  virtual int has_Filter_Wertung(KARTE karte) const;
  virtual short Filter_Wertung(KARTE karte) const;
  virtual short Pos(KARTE karte) const;

  short Anzahl() const { return anzahl_; }  // index of the last entry, -1 when empty
  const ZUGWERTUNG_EINTRAG* Eintrag(short i) const;

 private:
  short anzahl_ = -1;
  ZUGWERTUNG_EINTRAG eintrag_[Kapazitaet];
};

// Target ratings by hand position 1..12, set before a training pass.
extern short Zgn[13];

// The training rule of the learning, which a training pass calls for each
// rated card instead of rating it: the table, the view the card is rated in,
// the card, the suit of the view (for a filter: the led card's suit), and
// the target. Installed by the learning; without it a training pass only
// yields zeros.
using LOGIK_TRAINING = void (*)(const TABELLE* tabelle, const ARRAY_OF_FARBKARTEN* sicht, KARTE karte, FARBE farbe,
                                short ziel);
void Logik_Training_Setzen(LOGIK_TRAINING training);

KARTE Ausspielen_Wahl(const SPIELSTRUCT* spiel, const SPIELKARTEN* karten, POSITION dran, POSITION ausspieler,
                      POSITION allein, const FARBFREI* ff);
// Ausspielen_Zugwertung_Erstellen into zw (training 0) and the choice of
// Ausspielen_Wahl made from that very evaluation: one legal list and one
// rating of every card per decision.
KARTE Ausspielen_Entscheiden(const SPIELSTRUCT* spiel, const SPIELKARTEN* karten, POSITION dran,
                             POSITION ausspieler, POSITION allein, ZUGWERTUNG* zw, const FARBFREI* ff);
void Ausspielen_Zugwertung_Erstellen(const SPIELSTRUCT* spiel, const SPIELKARTEN* karten, POSITION dran,
                                     POSITION ausspieler, POSITION allein, ZUGWERTUNG* zw, const FARBFREI* ff,
                                     int training);

// Everything one decision looks at, as the game flow hands it over: the
// game, the cards, the three seats, the deciding player's void record and
// whether the tables are trained. The game stands still while a decision is
// made, so the locations of the cards are worked out once, and the view of a
// suit is filled from them when first asked for and then shared by every
// card rated in it (slot 0 holds a view of no real suit).
struct AUSSPIEL_LAGE {
  const SPIELSTRUCT* Spiel;
  const SPIELKARTEN* Karten;
  POSITION Dran, Ausspieler, Allein;
  const FARBFREI* Ff;
  int Training;
  const EINBLATT* Hand;  // the hand of Dran
  SPIELART::TRUMPF Trumpf;
  int Welo_Gesehen;      // Dran is the declarer and took up the widow
  mutable std::optional<KARTENORTE> Orte;
  mutable std::optional<ARRAY_OF_FARBKARTEN_BB> Bb[5];
  mutable std::optional<ARRAY_OF_FARBKARTEN_TR> Tr[5];
  mutable std::optional<ARRAY_OF_FARBKARTEN_N> N[5];
};

AUSSPIEL_LAGE Ausspiel_Lage(const SPIELSTRUCT* spiel, const SPIELKARTEN* karten, POSITION dran, POSITION ausspieler,
                            POSITION allein, const FARBFREI* ff, int training);

// Table selection per game kind and place in the trick; filter: -1 for none.
void Tabelle_Ermittlen_Farbspiel_VH(TABELLE* tabelle, KARTE karte, const AUSSPIEL_LAGE& lage);
void Tabelle_Ermittlen_Farbspiel_MH(TABELLE* tabelle, short* filter, KARTE karte, const AUSSPIEL_LAGE& lage);
void Tabelle_Ermittlen_Farbspiel_HH(TABELLE* tabelle, short* filter, KARTE karte, const AUSSPIEL_LAGE& lage);
void Tabelle_Ermittlen_Grand_VH(TABELLE* tabelle, KARTE karte, const AUSSPIEL_LAGE& lage);
void Tabelle_Ermittlen_Grand_MH(TABELLE* tabelle, short* filter, KARTE karte, const AUSSPIEL_LAGE& lage);
void Tabelle_Ermittlen_Grand_HH(TABELLE* tabelle, KARTE karte, const AUSSPIEL_LAGE& lage);
void Tabelle_Ermitteln_Null_VH(TABELLE* tabelle, KARTE karte, const AUSSPIEL_LAGE& lage);
void Tabelle_Ermittlen_Null_MH(TABELLE* tabelle, KARTE karte, const AUSSPIEL_LAGE& lage);
void Tabelle_Ermittlen_Null_HH(TABELLE* tabelle, KARTE karte, const AUSSPIEL_LAGE& lage);

// Ratings of a card with one table, in a view of its suit (trump views: of suit s).
short Bewertung_BB_IchGegnerStapel(short nummer, KARTE karte, const ARRAY_OF_FARBKARTEN_BB* sicht);
short Bewertung_TR_IchGegnerStapel(short nummer, FARBE s, KARTE karte, const ARRAY_OF_FARBKARTEN_TR* sicht);
short Bewertung_N_IchGegnerStapel(short nummer, KARTE karte, const ARRAY_OF_FARBKARTEN_N* sicht);
short Bewertung_BB_IchGegnerStapelStich(short nummer, KARTE karte, const ARRAY_OF_FARBKARTEN_BB* sicht);
short Bewertung_TR_IchGegnerStapelStich(short nummer, FARBE s, KARTE karte, const ARRAY_OF_FARBKARTEN_TR* sicht);
short Bewertung_N_IchGegnerStapelStich(short nummer, KARTE karte, const ARRAY_OF_FARBKARTEN_N* sicht);
short Bewertung_Filter_GegnerStapelStich(short filter, KARTE gespielt, const ARRAY_OF_FARBKARTEN_BB* sicht);

// Rate, or in a training pass train and yield 0.
short P_Logivhbb(const ARRAY_OF_FARBKARTEN_BB* sicht, const EINBLATT* hand, KARTE karte, short nummer, int training);
short P_Logivhbb_Abwerfen_MH(const ARRAY_OF_FARBKARTEN_BB* sicht, const EINBLATT* hand, KARTE karte, short nummer,
                             int training);
short P_Logivhbb_Abwerfen_HH(const ARRAY_OF_FARBKARTEN_BB* sicht, const EINBLATT* hand, KARTE karte, short nummer,
                             int training);
short P_Logivhn(const ARRAY_OF_FARBKARTEN_N* sicht, const EINBLATT* hand, KARTE karte, short nummer, int training);
short P_Logimhbb(const ARRAY_OF_FARBKARTEN_BB* sicht, const EINBLATT* hand, KARTE karte, short nummer, int training);
short P_Logimhn(const ARRAY_OF_FARBKARTEN_N* sicht, const EINBLATT* hand, KARTE karte, short nummer, int training);
short P_Logimhtr(const ARRAY_OF_FARBKARTEN_TR* sicht, const EINBLATT* hand, FARBE trumpf, FARBE farbe, BLATT blatt,
                 short nummer, int training);
short Logipfilter(const ARRAY_OF_FARBKARTEN_BB* sicht, const EINBLATT* hand, FARBE farbe, BLATT blatt, short filter,
                  int training);

// The card at trump-view place i: 1..8 the card of suit f with BLATT code i,
// 9 Karo-Bube, 10 Herz-Bube, 11 Pik-Bube, 12 Kreuz-Bube.
KARTE Tr_P_Karte(FARBE f, short i);
