// The two dialogs that change the preferences: the settings (dialog 3, menu
// command 303 or a click on the table's settings sign) and the sort options
// (dialog 701, menu command 309).
#pragma once

class BILDER;

// The picture store whose card set the settings dialog changes; the
// application gives its own at start. Without one "Auswählen" does nothing.
void Einstellungen_Bilder_Setzen(BILDER* bilder);

// Names, logic, card set, the course of the game, waiting time and rules.
// "OK" applies and writes the preferences to the store at once; "Abbruch"
// and Escape close without applying (a logic or card set chosen meanwhile
// stays chosen).
int Hndl_Fextras_Dial(short art, short wert);

// The order of the hand: "Anwenden" applies and stays open, "OK" applies
// and closes, Escape closes.
int Hndl_Sortieroptionen_Dial(short art, short wert);

// Sorts the human's hand by the sort preferences and the trump of the
// current game; a raised (or marked) card stays raised at its new place.
void Blatt_Neu_Sortieren();
