// Filling a view from the running game. Kept apart from the views themselves,
// which the training builds from location arrays without any game.
#include "logic/wo.h"

#include <initializer_list>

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

void ARRAY_OF_FARBKARTEN::Set_Wo_From_Kartenorte(const KARTENORTE* orte, FARBE farbe) {
  Leer();
  for (short i = 0; i <= anzahl_; ++i) {
    KARTE karte = Append_Farbe(karte_[i], farbe);
    if (!Ist_Karte(karte)) {
      Assertion_Failed();
      wo_[i] = Im_Spiel;
      continue;
    }
    wo_[i] = orte->Ort[karte];
  }
  if (!Is_Valid()) Assertion_Failed();
}

void Kartenorte_Ermitteln(const SPIELKARTEN* karten, const EINBLATT* eigenes, int welo_gesehen, KARTENORTE* orte) {
  for (WO& ort : orte->Ort) ort = Im_Spiel;
  if (karten == nullptr || eigenes == nullptr) {
    Assertion_Failed();
    return;
  }
  // Applied in the order of the rule, a later fact overriding an earlier one.
  for (short i = 1; i <= eigenes->Karten(); ++i)
    if (Ist_Karte(eigenes->Get(i))) orte->Ort[eigenes->Get(i)] = Ich;
  const STAPEL* stapel = karten->Der_Stapel();
  for (PARTEI partei : {Alleinspieler, Gegenspieler})
    for (short i = 1; i <= stapel->Karten(partei); ++i) {
      KARTE karte = stapel->Get(partei, i);
      if (Ist_Karte(karte) && (welo_gesehen || !Ist_Welokarte(karten, karte))) orte->Ort[karte] = Draussen;
    }
  const STICH* stich = karten->Der_Stich();
  for (short s = 0; s < stich->KartenImStich() && s < 2; ++s) {
    KARTE karte = stich->Zug(static_cast<STICH::SPOSITION>(s));
    if (Ist_Karte(karte)) orte->Ort[karte] = Im_Stich;
  }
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
