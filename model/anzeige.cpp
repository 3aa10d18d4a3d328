/*
 * Passes the model's two change notices on through function pointers that are never null, because
 * Nichts replaces a missing receiver.
 */
#include "model/anzeige.h"

namespace {
void Nichts() {}

void (*blatt_melden)() = Nichts;
void (*stapel_melden)() = Nichts;
}

void Modell_Anzeige_Setzen(void (*blatt_geaendert)(), void (*stapel_geaendert)()) {
  blatt_melden = blatt_geaendert ? blatt_geaendert : Nichts;
  stapel_melden = stapel_geaendert ? stapel_geaendert : Nichts;
}

void Anzeige_Blatt_Geaendert() { blatt_melden(); }
void Anzeige_Stapel_Geaendert() { stapel_melden(); }
