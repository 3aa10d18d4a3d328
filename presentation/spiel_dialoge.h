// The dialogs that steer a game on the screen: their handlers and the calls
// that fill the exchange areas, open them over a window and read the answer.
// The texts they show are worked out by the game flow (the settlement, the
// value lines of a declaration, the suggestion); the handlers only show them
// and report the choice.
#pragma once

#include "flow/abrechnung.h"
#include "flow/oberflaeche.h"

int Hndl_Abrechnung_Dial(short art, short wert);          // 11
int Hndl_Vorschlag_Dial(short art, short wert);           // 12
int Hndl_Freies_spiel_Fenster_Dial(short art, short wert);  // 17
int Hndl_Wirdfrei_Dial(short art, short wert);            // 18
int Hndl_Handspiel_Dial(short art, short wert);           // 20
int Hndl_Spiel_Einfach_Dial(short art, short wert);       // 5
int Hndl_Spiel_Hand_Dial(short art, short wert);          // 6
int Hndl_Uberreizt_Dial(short art, short wert);           // 7
int Hndl_Spielwahl_geht_nicht_Dial(short art, short wert);  // 703

// Each opens its dialog over the window `fenster` and returns the exit button.
short Dialog_Abrechnung_Zeigen(const SPIELSTRUCT* spiel, const ABRECHNUNG_TEXTE* texte, short fenster);
void Dialog_Vorschlag_Zeigen(const char* const zeilen[4], short fenster);
short Dialog_Freies_Spiel_Zeigen(FREIES_SPIEL_WAHL* wahl, short fenster);
short Dialog_Einfach_Zeigen(const EINBLATT* hand, const WELO* welo, short* wahl, short fenster);
short Dialog_Hand_Zeigen(const EINBLATT* hand, short* wahl, short* stufe, short fenster);
short Dialog_Ueberreizt_Zeigen(const char* stufe, short fenster);
