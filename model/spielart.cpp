/*
 * Values a declared game as a base value chosen by the trump, times the level reached plus the
 * size of spitzen. Trump, play type and level are range-checked as they are set, and the value
 * methods then only read them. The rule setting is read anew at each call, so changing it changes
 * the value of some existing games. Null stands apart: its base depends on the play type alone and
 * its factor is 1.
 */
#include "model/spielart.h"

#include "model/einstellungen.h"
#include "ovalis/assertion.h"
#include "presentation/texte.h"

namespace {
bool Neue_Regeln() { return Modell_Einstellungen().Neue_Spielregeln != 0; }

bool Ist_Spieltyp(int typ) { return typ >= SPIELART::Normal && typ <= SPIELART::Offen_Hand; }

short Null_Grundwert(SPIELART::SPIEL_TYP typ) {
  switch (typ) {
    case SPIELART::Normal: return 23;
    case SPIELART::Offen: return 46;
    case SPIELART::Hand: return 35;
    case SPIELART::Offen_Hand: return 59;
    default: break;
  }
  Assertion_Failed();
  return 0;
}
}

SPIELART::SPIELART(TRUMPF trumpf, SPIEL_TYP typ, GEWINN_STUFE stufe) : trumpf_(trumpf), typ_(typ), stufe_(stufe) {
  if (!Ist_Spielart(trumpf) || !Ist_Spieltyp(typ) || stufe < Einfach || stufe > Schwarz) Assertion_Failed();
}

void SPIELART::Set_Trumpf(TRUMPF trumpf) {
  if (!Ist_Spielart(trumpf)) Assertion_Failed();
  trumpf_ = trumpf;
}

void SPIELART::Set_Spieltyp(SPIEL_TYP typ) {
  if (!Ist_Spieltyp(typ)) Assertion_Failed();
  typ_ = typ;
}

SPIELART::TRUMPF SPIELART::Trumpf() const {
  if (trumpf_ == Kein_Trumpf) Assertion_Failed();
  return trumpf_;
}

FARBE SPIELART::Trumpffarbe() const {
  // The cast below relies on the four suit trumps having the same numbers as FARBE; grands and
  // null have no suit to return.
  if (trumpf_ < Kreuz || trumpf_ > Karo) {
    Assertion_Failed();
    return static_cast<FARBE>(0);
  }
  return static_cast<FARBE>(trumpf_);
}

SPIELART::SPIEL_TYP SPIELART::Spieltyp() const { return typ_; }

short SPIELART::Grundwert() const {
  switch (trumpf_) {
    case Kreuz: return 12;
    case Pik: return 11;
    case Herz: return 10;
    case Karo: return 9;
    case Grand: return 24;
    case Grand_Ouvert: return Neue_Regeln() ? 24 : 36;
    case Null: return Null_Grundwert(typ_);
    default: break;
  }
  Assertion_Failed();
  return 0;
}

// One each for the game, hand, schneider, schneider announced, schwarz,
// schwarz announced and open.
short SPIELART::Spielstufe() const {
  if (trumpf_ == Null) return 1;
  switch (typ_) {
    case Normal:
    case Offen: return static_cast<short>(1 + stufe_);
    case Hand: return static_cast<short>(2 + stufe_);
    // Game, hand, schneider and its announcement make 4; reaching schwarz adds one more.
    case Schneider_Angesagt: return stufe_ == Schwarz ? 5 : 4;
    case Schwarz_Angesagt: return 6;
    // With spitzen 4 a Grand_Ouvert is worth 36 * (6 + 4) = 360 under the old rules and 24 * (7 +
    // 4) = 264 under the new.
    case Offen_Hand: return trumpf_ == Grand_Ouvert && !Neue_Regeln() ? 6 : 7;
  }
  Assertion_Failed();
  return 0;
}

short SPIELART::Spielwert(short spitzen) const {
  if (spitzen < -11 || spitzen > 11) Assertion_Failed();
  // The sign of spitzen does not affect the value: Herz, Normal, Einfach with -2 gives 10 * (1 +
  // 2) = 30.
  const int betrag = spitzen < 0 ? -spitzen : spitzen;
  const int faktor = trumpf_ == Null ? 1 : Spielstufe() + betrag;
  return static_cast<short>(Grundwert() * faktor);
}

bool Ist_Spielart(int trumpf) { return trumpf >= SPIELART::Kreuz && trumpf <= SPIELART::Null; }

const char* SPIELART::Trumpf_Text() const { return Text_SPIELART_Trumpf_Text(trumpf_); }
