// The game values as a player counts them, written down without the code
// under test: base values, "game, hand, schneider, announced, schwarz,
// announced, open", and the settlement rules of a finished game.
#pragma once

#include <cstdlib>

namespace referenz {

// Returns 0 for a combination without a value. Abrechnung divides by this result once a game
// counts as overbid, so such a combination must not get that far.
inline int Grundwert(int trumpf, int typ, bool neue_regeln) {
  switch (trumpf) {
    case 1: return 12;
    case 2: return 11;
    case 3: return 10;
    case 4: return 9;
    case 5: return 24;
    case 6: return neue_regeln ? 24 : 36;
    case 7:
      if (typ == 0) return 23;
      if (typ == 1) return 46;
      if (typ == 2) return 35;
      if (typ == 5) return 59;
      return 0;
    default: return 0;
  }
}

inline int Stufen(int trumpf, int typ, int stufe, bool neue_regeln) {
  if (trumpf == 7) return 1;
  const bool hand = typ >= 2;
  const bool schneider_angesagt = typ >= 3;
  const bool schwarz_angesagt = typ >= 4;
  // For trumpf 6 the old rules have the higher base of 36 but no step for open play, so typ 5
  // counts six steps there and seven under the new rules.
  const bool offen = typ == 5 && !(trumpf == 6 && !neue_regeln);
  const bool schneider = stufe >= 1 || schneider_angesagt;
  const bool schwarz = stufe == 2 || schwarz_angesagt;
  return 1 + hand + schneider + schneider_angesagt + schwarz + schwarz_angesagt + offen;
}

inline int Spielwert(int trumpf, int typ, int stufe, int spitzen, bool neue_regeln) {
  // The sign of spitzen does not matter: trumpf 2, typ 0, stufe 0 and spitzen -2 give (1 + 2) * 11
  // = 33.
  const int mal = trumpf == 7 ? 1 : Stufen(trumpf, typ, stufe, neue_regeln) + std::abs(spitzen);
  return Grundwert(trumpf, typ, neue_regeln) * mal;
}

struct PILES {
  int augen_allein, karten_allein, augen_gegner, karten_gegner;
};

struct ERGEBNIS {
  int stufe, spielwert, verloren, ueberreizt, faktor;
};

inline ERGEBNIS Abrechnung(int trumpf, int typ, int spitzen, int reizwert, const PILES& p, bool neue_regeln) {
  ERGEBNIS e{0, 0, 0, 0, 0};
  bool angesagt_verfehlt = false;
  if (trumpf == 7) {
    // Two cards lie in the pile before any trick, so a third can only come from a trick won.
    e.verloren = p.karten_allein > 2;
  } else {
    const bool schneider = p.augen_allein >= 90 || p.augen_gegner >= 90;
    const bool schwarz = p.karten_allein == 2 || p.karten_gegner == 0;
    e.stufe = schwarz ? 2 : schneider ? 1 : 0;
    angesagt_verfehlt = (typ >= 3 && !schneider) || (typ >= 4 && !schwarz);
    const bool offen_verloren = typ == 5 && p.karten_gegner > 0;
    e.verloren = p.augen_allein < 61 || angesagt_verfehlt || offen_verloren;
  }
  const int grund = Grundwert(trumpf, typ, neue_regeln);
  int wert = Spielwert(trumpf, typ, e.stufe, spitzen, neue_regeln);
  // A missed announcement takes the overbid path even when the bid is covered.
  const bool ueberreizt = angesagt_verfehlt || reizwert > wert;
  if (ueberreizt) {
    // The smallest multiple of the base value that reaches the bid, never below the game.
    const int mal = wert / grund;
    // Rounds up: grund 12, wert 24 and reizwert 33 give (33 + 11) / 12 = 3, so the game counts 36
    // and, at typ 0, settles at -72.
    const int noetig = (reizwert + grund - 1) / grund;
    e.faktor = mal > noetig ? mal : noetig;
    wert = e.faktor * grund;
    e.verloren = 1;
  }
  e.ueberreizt = ueberreizt;
  // From typ 2 on, the old rules charge a loss once; otherwise it is doubled.
  const int verlust = typ <= 1 || neue_regeln ? 2 : 1;
  e.spielwert = e.verloren ? -verlust * wert : wert;
  return e;
}

}  // namespace referenz
