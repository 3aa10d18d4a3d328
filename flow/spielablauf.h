// The game driver: game after game from the shuffle to the settlement and the
// entry in the score list, through the table, the seats and the one seam to
// the screen (OBERFLAECHE). The menu commands and the headless tool run this
// very loop; only the seam behind it differs.
#pragma once

#include "flow/maus.h"
#include "model/einblatt.h"
#include "model/karten.h"
#include "model/spielart.h"
#include "model/spielstruct.h"

// The next game is played with the deal of the deal editor: the hands of the
// persons 0, 1, 2 in gVSp and the widow in gVSp_Sk. Cleared once installed.
extern int FreiVerteilenfenster;
extern EINBLATT gVSp[3];
extern WELO gVSp_Sk;
// The human has laid his hand open: no trick waits for acknowledgement.
extern int Spieler_Aufgedeckt;

// The menu's entry points. While the loop runs they only ask and then leave
// the game through Abbruch with a follow-up action (FOLGEAKTION, flow/oberflaeche.h).
void Neues_Spiel();
void Freies_Spiel();
void Weiter_Spielen();
// 0 nothing, 1 the running game is left for the deal, 2 the caller starts
// Welo_Spielen_Repeat(1).
short Verteilung_Spielen();

void Welo_Spielen_Repeat(int frei);
void Welo_Spielen();
// The settlement dialog's answer (Abrechnung_...), 0 when the game was left.
short Ein_Spiel_Spielen();
void Ablauf_Geben();
void Ablegen(KARTE w, SPIELART::TRUMPF t);
short Abrechnung_Darstellen(const SPIELSTRUCT* spiel);
void Spiel_Aufraumen();
void Mausmenu(MAUS* r);

// The legal-move check every card passes before it is played: the hand
// position i when it holds a legal card for seat p; otherwise the refusal is
// reported and counted, and the first legal card takes its place.
short Zug_Pruefen(POSITION p, short i);
long Unerlaubte_Karten();
void Unerlaubte_Karten_Zuruecksetzen();
