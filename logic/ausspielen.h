// The card-play decision: every legal card is rated with the learned table
// of its play situation, and the best one is played.
#pragma once

#include "flow/farbfrei.h"
#include "logic/zugwertung.h"
#include "logic/sl_tabellen.h"
#include "logic/wo.h"
#include "model/einblatt.h"
#include "model/karten.h"
#include "model/spielart.h"
#include "model/spielkarten.h"
#include "model/spielstruct.h"

// Target ratings per hand position 1..12 for a training pass.
extern short Zgn[13];

// A training pass adjusts the tables instead of rating; the training rules
// install themselves here. `ansicht` is the view the card was rated in
// (for a filter: the view of the led suit), `ziel` the target rating.
struct AUSSPIELEN_TRAINING {
  void (*Trainieren)(TABELLE tabelle, KARTE karte, const ARRAY_OF_FARBKARTEN* ansicht, short ziel);
};
void Ausspielen_Training_Setzen(const AUSSPIELEN_TRAINING* training);

KARTE Logik_Ausspielen(ZUGWERTUNG* zw, const FARBFREI* ff, int training);

KARTE Ausspielen_Wahl(const SPIELSTRUCT* spiel, const SPIELKARTEN* karten, POSITION dran,
                      POSITION ausspieler, POSITION allein, const FARBFREI* ff);

void Ausspielen_Zugwertung_Erstellen(const SPIELSTRUCT* spiel, const SPIELKARTEN* karten,
                                     POSITION dran, POSITION ausspieler, POSITION allein,
                                     ZUGWERTUNG* zw, const FARBFREI* ff, int training);

// Table selection per game kind and trick place; `filter` gets -1 for none.
void Tabelle_Ermittlen_Farbspiel_VH(TABELLE* tab, KARTE karte, const SPIELSTRUCT* spiel,
                                    POSITION dran, POSITION ausspieler, POSITION allein,
                                    const FARBFREI* ff);
void Tabelle_Ermittlen_Farbspiel_MH(TABELLE* tab, short* filter, KARTE karte,
                                    const SPIELKARTEN* karten, const SPIELSTRUCT* spiel,
                                    POSITION dran, POSITION ausspieler, POSITION allein,
                                    const FARBFREI* ff);
void Tabelle_Ermittlen_Farbspiel_HH(TABELLE* tab, short* filter, KARTE karte,
                                    const SPIELKARTEN* karten, const SPIELSTRUCT* spiel,
                                    POSITION dran, POSITION ausspieler, POSITION allein,
                                    const FARBFREI* ff);
void Tabelle_Ermittlen_Grand_VH(TABELLE* tab, KARTE karte, const SPIELSTRUCT* spiel,
                                POSITION dran, POSITION ausspieler, POSITION allein,
                                const FARBFREI* ff);
void Tabelle_Ermittlen_Grand_MH(TABELLE* tab, short* filter, KARTE karte,
                                const SPIELKARTEN* karten, const SPIELSTRUCT* spiel,
                                POSITION dran, POSITION ausspieler, POSITION allein,
                                const FARBFREI* ff);
void Tabelle_Ermittlen_Grand_HH(TABELLE* tab, KARTE karte, const SPIELKARTEN* karten,
                                const SPIELSTRUCT* spiel, POSITION dran, POSITION ausspieler,
                                POSITION allein, const FARBFREI* ff);
void Tabelle_Ermitteln_Null_VH(TABELLE* tab, KARTE karte, const SPIELSTRUCT* spiel,
                               POSITION dran, POSITION ausspieler, POSITION allein,
                               const FARBFREI* ff);
void Tabelle_Ermittlen_Null_MH(TABELLE* tab, KARTE karte, const SPIELKARTEN* karten,
                               const SPIELSTRUCT* spiel, POSITION dran, POSITION ausspieler,
                               POSITION allein, const FARBFREI* ff);
void Tabelle_Ermittlen_Null_HH(TABELLE* tab, KARTE karte, const SPIELKARTEN* karten,
                               const SPIELSTRUCT* spiel, POSITION dran, POSITION ausspieler,
                               POSITION allein, const FARBFREI* ff);

// Ratings of card `karte` with table `nummer` of one family.
short Bewertung_BB_IchGegnerStapel(short nummer, KARTE karte, const ARRAY_OF_FARBKARTEN_BB* ansicht);
short Bewertung_TR_IchGegnerStapel(short nummer, KARTE karte, FARBE farbe,
                                   const ARRAY_OF_FARBKARTEN_TR* ansicht);
short Bewertung_N_IchGegnerStapel(short nummer, KARTE karte, const ARRAY_OF_FARBKARTEN_N* ansicht);
short Bewertung_BB_IchGegnerStapelStich(short nummer, KARTE karte,
                                        const ARRAY_OF_FARBKARTEN_BB* ansicht);
short Bewertung_TR_IchGegnerStapelStich(short nummer, KARTE karte, FARBE farbe,
                                        const ARRAY_OF_FARBKARTEN_TR* ansicht);
short Bewertung_N_IchGegnerStapelStich(short nummer, KARTE karte,
                                       const ARRAY_OF_FARBKARTEN_N* ansicht);
short Bewertung_Filter_GegnerStapelStich(short filter, KARTE gespielt,
                                         const ARRAY_OF_FARBKARTEN_BB* ansicht);

// The card at place i (1..12) of the trump view of suit f.
KARTE Tr_P_Karte(FARBE f, short i);
