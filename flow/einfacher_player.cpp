/*
 * Plays a seat by fixed settings instead of rating its hand. Limit bounds the bidding, Ansage and
 * Aus_Der_Hand decide the declaration, and Legale_Karten supplies the cards to choose from. The
 * settings must be in place before the bidding starts.
 */
#include "flow/einfacher_player.h"

#include "flow/oberflaeche.h"
#include "flow/reizen.h"
#include "flow/welotisch.h"
#include "ovalis/zufall.h"

ARRAY_OF_KARTE Legale_Karten(POSITION p) {
  const WELOTISCH* tisch = WELOTISCH::Get_Single();
  const SPIELKARTEN* karten = tisch->Spielkarten();
  const STICH* stich = karten->Der_Stich();
  const auto spos = static_cast<STICH::SPOSITION>(Abstand(tisch->Ausspieler(), p));
  ARRAY_OF_KARTE legal;
  karten->Bei_Spieler(p)->Zugliste_Erstellen(spos, stich, tisch->Spielstruct()->Trumpf, &legal);
  return legal;
}

void EINFACHER_PLAYER::Reizen(int sagen, short n) { Zugesagt = Reizen_Zusage(sagen, n, Limit); }

void EINFACHER_PLAYER::Spiel_Aufnehmen() {
  // Grand ouvert goes to Handspiel even when Aus_Der_Hand is 0, where it gets the type Offen_Hand.
  if (Aus_Der_Hand || Ansage == SPIELART::Grand_Ouvert) Handspiel();
  else Weloaufnahme();
}

void EINFACHER_PLAYER::Weloaufnahme() {
  WELOTISCH* tisch = WELOTISCH::Get_Single();
  tisch->Ablauf_Weloaufnahme();
  SPIELKARTEN* karten = tisch->Do_Spielkarten();
  const POSITION p = Position();
  // The hand closes up after each card, so asking for place 1 twice lays away two different cards.
  for (int k = 0; k < 2; ++k) karten->Druecken_Karte_Weglegen(p, karten->Bei_Spieler(p)->Get(1));
  karten->Druecken_Fertig();
  tisch->Ablauf_Gewaehlt(Ansage, SPIELART::Normal, SPIELART::Einfach);
}

void EINFACHER_PLAYER::Handspiel() {
  WELOTISCH* tisch = WELOTISCH::Get_Single();
  tisch->Ablauf_Handspiel();
  const SPIELART::SPIEL_TYP typ = Ansage == SPIELART::Grand_Ouvert ? SPIELART::Offen_Hand : SPIELART::Hand;
  tisch->Ablauf_Gewaehlt(Ansage, typ, SPIELART::Einfach);
}

short EINFACHER_PLAYER::Karte_Auswaehlen() {
  Farbfrei_Aktualisieren();
  // A timer result of 0 ends the choice with place 0, which stands for no card.
  if (!Oberflaeche().Event_Timer(0)) return 0;
  const ARRAY_OF_KARTE legal = Legale_Karten(Position());
  const short i = Zufaellig ? static_cast<short>(Random_Get(legal.Karten()) + 1) : 1;
  return Kartenblatt()->Pos(legal.Get(i));
}
