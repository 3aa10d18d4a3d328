// The model's redraw notifications. The hand window and the last-tricks
// window register here; until they do (and in tools and tests) nothing is
// drawn, so the model never depends on the presentation.
#pragma once

// A null pointer stands for "no window".
void Modell_Anzeige_Setzen(void (*blatt_geaendert)(), void (*stapel_geaendert)());

// Sent by the model: a hand lost a card, a pile changed.
void Anzeige_Blatt_Geaendert();
void Anzeige_Stapel_Geaendert();
