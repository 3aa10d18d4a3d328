/*
 * Keeps a pile with its points for each party and one common list of who won which trick. Cards
 * are added and taken off at the end of a pile, so Remove_Stich undoes the latest trick and has to
 * be given the party that won it. Hide_Three hides a trick by lowering the counts only; the cards
 * stay in the array until the counts rise again. Changes to the contents are announced through
 * Anzeige_Stapel_Geaendert.
 */
#include "model/stapel.h"

#include "model/anzeige.h"
#include "ovalis/assertion.h"

namespace {
bool Ist_Partei(PARTEI partei) { return partei == Alleinspieler || partei == Gegenspieler; }
}

// While a trick is hidden for the review, a change would overwrite the hidden
// cards; so every change is refused then.
bool STAPEL::Aenderbar(PARTEI partei) const {
  if (versteckt_ || !Ist_Partei(partei)) {
    Assertion_Failed();
    return false;
  }
  return true;
}

// Checks nothing itself: party, card and room must have been tested by the caller, as Put and
// Put_Stich do.
void STAPEL::Ablegen(PARTEI partei, KARTE karte) {
  HAUFEN& haufen = haufen_[partei];
  haufen.karten[haufen.anzahl++] = karte;
  haufen.punkte = static_cast<short>(haufen.punkte + Augen(karte));
}

void STAPEL::Leer() {
  for (HAUFEN& haufen : haufen_) haufen = HAUFEN{};
  stiche_ = 0;
  auswahl_ = 0;
  // Emptying does not ask Aenderbar, so it also works during a review and ends it.
  versteckt_ = 0;
  Anzeige_Stapel_Geaendert();
}

void STAPEL::Set_Select(short s) { auswahl_ = s; }

int STAPEL::Put(PARTEI partei, KARTE karte) {
  if (!Aenderbar(partei)) return 0;
  if (!Ist_Karte(karte) || haufen_[partei].anzahl >= Kapazitaet) {
    Assertion_Failed();
    return 0;
  }
  if (Elemof(karte)) Assertion_Failed();
  Ablegen(partei, karte);
  Anzeige_Stapel_Geaendert();
  return 1;
}

// Blanks go behind what the pile holds, so that no card is overwritten.
void STAPEL::Put_Leere(PARTEI partei, short n) {
  if (!Aenderbar(partei)) return;
  if (n < 0) {
    Assertion_Failed();
    return;
  }
  HAUFEN& haufen = haufen_[partei];
  while (n-- > 0 && haufen.anzahl < Kapazitaet) haufen.karten[haufen.anzahl++] = KARTENOBJEKT::Keine_Karte;
  Anzeige_Stapel_Geaendert();
}

int STAPEL::Put_Stich(PARTEI partei, const STICH* stich, POSITION ausspieler, POSITION sieger) {
  if (!Aenderbar(partei)) return 0;
  // All checks come before the first card is stored, so a refusal leaves the pile as it was and
  // the caller can keep the trick. A pile of 29 cards still takes three, one of 30 does not.
  if (!stich || stich->KartenImStich() != 3 || !Ist_Position(ausspieler) || !Ist_Position(sieger) ||
      stiche_ >= Anzahl_Stiche || haufen_[partei].anzahl > Kapazitaet - 3) {
    Assertion_Failed();
    return 0;
  }
  // Stored by seat, not by order of play. Remove_Stich walks the seats backwards and depends on
  // this order to return each card to the right one.
  for (int p = Hinterhand; p <= Mittelhand; ++p) {
    const KARTE karte = stich->ZugMitSpielfeldPos(static_cast<POSITION>(p), ausspieler);
    if (Elemof(karte)) Assertion_Failed();
    Ablegen(partei, karte);
  }
  eintraege_[stiche_++] = STICHEINTRAG{partei, sieger};
  Anzeige_Stapel_Geaendert();
  return 1;
}

void STAPEL::Remove_Stich(PARTEI partei, STICH* stich, POSITION ausspieler) {
  if (!Aenderbar(partei)) return;
  if (!stich || !Ist_Position(ausspieler) || stiche_ < 1) {
    Assertion_Failed();
    return;
  }
  HAUFEN& haufen = haufen_[partei];
  if (haufen.anzahl < 3) return;
  for (int p = Mittelhand; p >= Hinterhand; --p) {
    const KARTE karte = haufen.karten[--haufen.anzahl];
    haufen.karten[haufen.anzahl] = KARTENOBJEKT::Keine_Karte;
    haufen.punkte = static_cast<short>(haufen.punkte - Augen(karte));
    stich->AddAbsolutZug(static_cast<POSITION>(p), ausspieler, karte);
  }
  // The entry itself stays in the list and is overwritten by the next trick.
  --stiche_;
  Anzeige_Stapel_Geaendert();
}

// The pile that was hidden is the one shown again, whatever party the
// caller names when it ends the review.
int STAPEL::Hide_Three(PARTEI partei, int flag) {
  if (!Ist_Partei(partei)) {
    Assertion_Failed();
    return 0;
  }
  if (flag && !versteckt_) {
    if (haufen_[partei].anzahl < 3 || stiche_ < 1) {
      Assertion_Failed();
      return 0;
    }
    versteckt_ = 1;
    versteckt_bei_ = partei;
    // With 8 cards the count falls to 5, so Get and Elemof no longer see the last three. The
    // points are not reduced, and Punkte still includes the hidden trick.
    haufen_[partei].anzahl = static_cast<short>(haufen_[partei].anzahl - 3);
    --stiche_;
  } else if (!flag && versteckt_) {
    versteckt_ = 0;
    haufen_[versteckt_bei_].anzahl = static_cast<short>(haufen_[versteckt_bei_].anzahl + 3);
    ++stiche_;
  } else {
    return 0;
  }
  Anzeige_Stapel_Geaendert();
  return 1;
}

short STAPEL::Get_Select() const { return auswahl_; }

KARTE STAPEL::Get(PARTEI partei, short i) const {
  if (!Ist_Partei(partei)) {
    Assertion_Failed();
    return KARTENOBJEKT::Keine_Karte;
  }
  // Positions count from 1. One beyond the pile gives Keine_Karte without a report, and so does a
  // hidden card.
  if (i < 1 || i > haufen_[partei].anzahl) return KARTENOBJEKT::Keine_Karte;
  return haufen_[partei].karten[i - 1];
}

bool STAPEL::Elemof(KARTE karte) const {
  // Put_Leere stores blanks in the piles, so without this test Keine_Karte would be found as a
  // card.
  if (karte == KARTENOBJEKT::Keine_Karte) return false;
  for (const HAUFEN& haufen : haufen_)
    for (short i = 0; i < haufen.anzahl; ++i)
      if (haufen.karten[i] == karte) return true;
  return false;
}

short STAPEL::Karten(PARTEI partei) const {
  if (!Ist_Partei(partei)) {
    Assertion_Failed();
    return 0;
  }
  return haufen_[partei].anzahl;
}

short STAPEL::Punkte(PARTEI partei) const {
  if (!Ist_Partei(partei)) {
    Assertion_Failed();
    return 0;
  }
  return haufen_[partei].punkte;
}

PARTEI STAPEL::Stich(short i) const {
  if (i < 1 || i > Anzahl_Stiche) {
    Assertion_Failed();
    return Alleinspieler;
  }
  // The check covers the length of the list, not the tricks played: beyond Stiche() the entry is
  // the default or a leftover, so callers should compare with Stiche() first.
  return eintraege_[i - 1].partei;
}

POSITION STAPEL::Stich_Sieg(short i) const {
  if (i < 1 || i > Anzahl_Stiche) {
    Assertion_Failed();
    return Hinterhand;
  }
  return eintraege_[i - 1].sieger;
}

short STAPEL::Stiche() const { return stiche_; }
