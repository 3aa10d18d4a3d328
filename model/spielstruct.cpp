/*
 * Settles a finished game from its record and the won-card piles. The piles decide level and loss,
 * SPIELART values the game at that level, and the value is then held against the bid. An overbid
 * raises the value before a loss turns it negative, so the steps cannot change places. Trump, play
 * type, spitzen and bid must be filled in beforehand.
 */
#include "model/spielstruct.h"

#include <cstdlib>

#include "model/einstellungen.h"
#include "ovalis/assertion.h"

namespace {
// Step 4: the points decide the game; missed announcements count as overbid.
void Stufe_Ermitteln(SPIELSTRUCT& spiel, const STAPEL& stapel) {
  const short augen_allein = stapel.Punkte(Alleinspieler);
  // The deck holds 120 points, so 60 each is a loss for the declarer.
  if (augen_allein < 61) spiel.Verloren = 1;
  if (augen_allein >= 90 || stapel.Punkte(Gegenspieler) >= 90) {
    spiel.Gewinnstufe = SPIELART::Schneider;
  } else if (spiel.Spieltyp >= SPIELART::Schneider_Angesagt) {
    spiel.Verloren = 1;
    spiel.Ueberreizt = 1;
  }
  // Two cards are the discards alone, so the declarer took no trick. This overwrites the Schneider
  // set above.
  if (stapel.Karten(Alleinspieler) == 2 || stapel.Karten(Gegenspieler) == 0) {
    spiel.Gewinnstufe = SPIELART::Schwarz;
  } else if (spiel.Spieltyp >= SPIELART::Schwarz_Angesagt) {
    spiel.Verloren = 1;
    spiel.Ueberreizt = 1;
  }
}

// Step 7: an overbid game is worth the smallest multiple of its base value
// that reaches the bid.
void Erhoehen(SPIELSTRUCT& spiel, const SPIELART& art) {
  const bool null = spiel.Trumpf == SPIELART::Null;
  int wert = spiel.Spielwert;
  int faktor = null ? 1 : art.Spielstufe() + std::abs(spiel.Spitzen);
  const short grundwert = art.Grundwert();
  if (wert < spiel.Reizwert && grundwert <= 0) {
    Assertion_Failed();
  } else {
    // Pik worth 22 at factor 2 against a bid of 30 takes one step, to 33 and factor 3. If only an
    // announcement was missed, the value may already cover the bid and stays.
    for (; wert < spiel.Reizwert; ++faktor) wert += grundwert;
  }
  spiel.Spielwert = static_cast<short>(wert);
  spiel.Faktor = static_cast<short>(faktor);
}

int Verlustfaktor(SPIELART::SPIEL_TYP typ) {
  if (typ == SPIELART::Normal || typ == SPIELART::Offen) return -2;
  // From Hand upwards a loss costs double only under the new rules: 36 becomes -72, otherwise -36.
  return Modell_Einstellungen().Neue_Spielregeln != 0 ? -2 : -1;
}
}

void Spiel_Abrechnen(SPIELSTRUCT* spiel, const STAPEL* stapel) {
  if (!spiel || !stapel) {
    Assertion_Failed();
    return;
  }
  SPIELSTRUCT& s = *spiel;
  s.Gewinnstufe = SPIELART::Einfach;
  s.Verloren = 0;
  s.Ueberreizt = 0;
  s.Faktor = 0;
  const bool null = s.Trumpf == SPIELART::Null;
  if (null && stapel->Karten(Alleinspieler) > 2) s.Verloren = 1;
  const bool farbe_oder_grand = Ist_Farbspiel(s.Trumpf) || Ist_Grand(s.Trumpf);
  if (farbe_oder_grand && s.Spieltyp == SPIELART::Offen_Hand && stapel->Karten(Gegenspieler) > 0) s.Verloren = 1;
  if (!null) Stufe_Ermitteln(s, *stapel);
  const SPIELART art(s.Trumpf, s.Spieltyp, s.Gewinnstufe);
  s.Spielwert = art.Spielwert(s.Spitzen);
  if (s.Reizwert > std::abs(s.Spielwert)) {
    s.Ueberreizt = 1;
    s.Verloren = 1;
  }
  if (s.Ueberreizt) Erhoehen(s, art);
  if (s.Verloren) s.Spielwert = static_cast<short>(Verlustfaktor(s.Spieltyp) * s.Spielwert);
}
