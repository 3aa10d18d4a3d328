/*
 * Hands out one shared preference object, created on first use.
 */
#include "model/einstellungen.h"

MODELL_EINSTELLUNGEN& Modell_Einstellungen() {
  static MODELL_EINSTELLUNGEN einstellungen;
  return einstellungen;
}
