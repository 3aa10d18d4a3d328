// The entry point of the card-play decision: the situation comes from the
// game table.
#include "flow/welotisch.h"
#include "logic/ausspielen.h"

KARTE Logik_Ausspielen(ZUGWERTUNG* zw, const FARBFREI* ff, int training) {
  const WELOTISCH* tisch = WELOTISCH::Get_Single();
  const SPIELSTRUCT* spiel = tisch->Spielstruct();
  const SPIELKARTEN* karten = tisch->Spielkarten();
  if (!training) return Ausspielen_Entscheiden(spiel, karten, tisch->Dran(), tisch->Ausspieler(), tisch->Allein(), zw, ff);
  // A training pass leaves zeros in zw and has changed the tables: the choice
  // rates afresh.
  Ausspielen_Zugwertung_Erstellen(spiel, karten, tisch->Dran(), tisch->Ausspieler(), tisch->Allein(), zw, ff, training);
  return Ausspielen_Wahl(spiel, karten, tisch->Dran(), tisch->Ausspieler(), tisch->Allein(), ff);
}
