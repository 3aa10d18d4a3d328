// Filling a view from the running game. Kept apart from the views themselves,
// which the training builds from location arrays without any game.
#include "logic/wo.h"

#include "model/einblatt.h"
#include "model/spielkarten.h"
#include "model/stapel.h"
#include "model/stich.h"
#include "ovalis/assertion.h"

namespace {

bool Ist_Welokarte(const SPIELKARTEN* karten, KARTE karte) {
  const WELO* welo = karten->Der_Welo();
  return karte == welo->Karte[0] || karte == welo->Karte[1];
}

// Only the first two cards count: decisions are made while the trick is open.
bool Im_offenen_Stich(const STICH* stich, KARTE karte) {
  short n = stich->KartenImStich();
  for (short s = 0; s < n && s < 2; ++s)
    if (stich->Zug(static_cast<STICH::SPOSITION>(s)) == karte) return true;
  return false;
}

}  // namespace

void ARRAY_OF_FARBKARTEN::Set_Wo_From_Spielkarten(const SPIELKARTEN* karten, const EINBLATT* eigenes, FARBE farbe,
                                                  int welo_gesehen) {
  Leer();
  // Entry i holds its normalised card, so its location goes straight to slot i.
  for (short i = 0; i <= anzahl_; ++i)
    wo_[i] = Get_Tested_From_Spielkarten(karten, Append_Farbe(karte_[i], farbe), eigenes, welo_gesehen);
  if (!Is_Valid()) Assertion_Failed();
}

WO ARRAY_OF_FARBKARTEN::Get_Tested_From_Spielkarten(const SPIELKARTEN* karten, KARTE karte, const EINBLATT* eigenes,
                                                    int welo_gesehen) const {
  if (karten == nullptr || eigenes == nullptr || !Ist_Karte(karte)) {
    Assertion_Failed();
    return Im_Spiel;
  }
  return Wo_Aus_Lage(eigenes->inBlatt(karte), karten->Der_Stapel()->Elemof(karte), Ist_Welokarte(karten, karte),
                     welo_gesehen, Im_offenen_Stich(karten->Der_Stich(), karte));
}
