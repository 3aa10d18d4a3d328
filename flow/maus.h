// The input request between the game and the card table: the game fills it,
// waits in Mausmenu until the table answers, and reads the answer.
#pragma once

#include "model/karten.h"

struct MAUS {
  int Fertig = 0;
  short Modus = 0;
  short Rahmen_X = 0, Rahmen_Y = 0, Rahmen_B = 0, Rahmen_H = 0;
  short Klick_X = 0, Klick_Y = 0;
  POSITION Maus_Position = Hinterhand;
  KARTE Maus_Karte = KARTENOBJEKT::Keine_Karte;
  short Taste = 0;
  int Zug_Zurueck = 0;
};

// The flags of Modus: what the request asks for and what the table may do meanwhile.
constexpr short Maus_Druecken = 0x0001;          // discarding: the widow and its button belong to the table
constexpr short Maus_Kartenvorschlag = 0x0002;   // a card is to be played; its suggestion may be shown
constexpr short Maus_Reizvorschlag = 0x0004;     // bidding; the game suggestion may be shown
constexpr short Maus_Kartenwahl = 0x0008;        // a card choice, for the menus
constexpr short Maus_Stapel_Zeigt_Stich = 0x0010;  // a click on a pile shows the last trick
constexpr short Maus_Stich_Quittieren = 0x0020;  // a complete trick waits; the menus treat it like 0x0010
constexpr short Maus_Rahmen = 0x0040;            // a click inside the rectangle answers
constexpr short Maus_Reizknoepfe = 0x0080;       // the bidding buttons are active
constexpr short Maus_Jede_Eingabe = 0x0100;      // any key or click answers
constexpr short Maus_Abheben_Tasten = 0x0200;    // the cut row is chosen with the keys
constexpr short Maus_Return_Klick = 0x0400;      // Return or any click answers
constexpr short Maus_Warten = 0x0800;            // a plain wait
constexpr short Maus_Ziehen = 0x1000;            // hand cards can be dragged
constexpr short Maus_Ziehen_Spielt = 0x2000;     // a dragged card is played; the keys move the raised card
constexpr short Maus_Letzter_Stich = 0x4000;     // the last trick lies on the table with " Weiter "

// The flags that make a request wait for an answer.
constexpr short Maus_Wartend = Maus_Rahmen | Maus_Reizknoepfe | Maus_Jede_Eingabe | Maus_Return_Klick | Maus_Warten;

// The requests the game makes.
constexpr short Maus_Abheben = Maus_Abheben_Tasten | Maus_Rahmen;
constexpr short Maus_Stich_Liegt = Maus_Jede_Eingabe | Maus_Stich_Quittieren;
constexpr short Maus_Reizen = Maus_Ziehen | Maus_Reizknoepfe | Maus_Reizvorschlag;
constexpr short Maus_Wegdruecken = Maus_Ziehen | Maus_Jede_Eingabe | Maus_Druecken;
constexpr short Maus_Karte_Waehlen = Maus_Ziehen_Spielt | Maus_Ziehen | Maus_Rahmen | Maus_Kartenvorschlag;

// Keys as the table passes them on.
constexpr short Taste_Return = 0x0D;
constexpr short Taste_Hoch = 0xC8;
constexpr short Taste_Runter = 0xC9;
constexpr short Taste_Links = 0xCA;
constexpr short Taste_Rechts = 0xCB;

// The pixel rows of the trick and of the human's hand on the table (units times Zoom 2).
constexpr short L_Mi = 104;
constexpr short L_Un = 272;

// The deck while the human cuts: a click into it (units), its rows from the top.
struct RAHMEN {
  short X, Y, B, H;
};
constexpr RAHMEN Abheben_Rahmen = {8, 76, 48, 32};
constexpr short Abheben_Zeile_Mitte = 92;

extern MAUS Maus;
