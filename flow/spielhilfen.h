// The play aids the table offers while a card is requested: the last trick,
// shown at its seats until the user goes on, and the card suggestion of the
// computer logic. They run inside a wait of the driver (a click on a pile,
// a redraw of the table) and draw only through the seam.
#pragma once

#include "model/karten.h"

// The cards of the last trick by seat while it is on show (request flag
// Maus_Letzter_Stich); 0 where none.
extern KARTE LetzterStich[3];

// On-line learning: every card the user plays is a lesson for the logic, and
// the card suggestion writes its ratings under the hand. Off at start.
extern int Tabell_Train;

// Shows the last trick until " Weiter " is pressed (or Return), then puts the
// table and the interrupted request back. Nothing when no trick lies on the
// piles; on abort it returns at once with the piles whole again.
void Letzter_Stich();

// The card the logic would play for the seat whose turn it is; with on-line
// learning the ratings are drawn under the hand of seat p (inside the
// caller's update pass).
KARTE Vorschlagbutton(POSITION p);
