// The user preferences the card model reads: how a hand is sorted and which
// rules value a game. The flow's seam copies the presentation's values in
// here when it is installed and whenever the user changes them; until then
// the defaults of a fresh installation hold.
#pragma once

struct MODELL_EINSTELLUNGEN {
  short Sortierung_Blatt = 1;    // 1: 7 ... As, jacks last; -1: jacks first, As ... 7
  short Sortierung_Farben = 1;   // 1: Karo ... Kreuz; -1: Kreuz ... Karo; 0: alternating colours
  int Sortierung_Trumpf = 1;     // the trump suit is sorted next to the jacks
  int Neue_Spielregeln = 1;      // current rules; 0: the rules before 1999
};

MODELL_EINSTELLUNGEN& Modell_Einstellungen();
