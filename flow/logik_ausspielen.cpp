#include "flow/logik_ausspielen.h"

#include "flow/welotisch.h"

KARTE Logik_Ausspielen(ZUGWERTUNG* zw, const FARBFREI* ff, int training) {
  const WELOTISCH* tisch = WELOTISCH::Get_Single();
  const SPIELSTRUCT* spiel = tisch->Spielstruct();
  const SPIELKARTEN* karten = tisch->Spielkarten();
  const POSITION dran = tisch->Dran(), ausspieler = tisch->Ausspieler(), allein = tisch->Allein();
  if (!training) return Ausspielen_Entscheiden(spiel, karten, dran, ausspieler, allein, zw, ff);
  // A training pass leaves zeros in zw and has changed the tables: the choice
  // rates afresh.
  Ausspielen_Zugwertung_Erstellen(spiel, karten, dran, ausspieler, allein, zw, ff, training);
  return Ausspielen_Wahl(spiel, karten, dran, ausspieler, allein, ff);
}
