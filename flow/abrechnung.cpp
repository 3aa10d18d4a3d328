/*
 * Fills the twelve text fields of a settlement from a finished game, from the line naming the
 * declarer to the game value. Abrechnung_Texte writes them and asks Stufe_Text and Kommentar for
 * the worded ones. The random draws come in a fixed order, first those of Kommentar and then two
 * for the closing words, so moving a call changes the remarks that a given random sequence yields.
 */
#include "flow/abrechnung.h"

#include <cstdio>
#include <cstdlib>

#include "model/spielart.h"
#include "ovalis/zufall.h"

namespace {

bool R() { return Random_Get(10) > 4; }

const char* Stufe_Text(const SPIELSTRUCT* s) {
  // An overbid game hides the level reached. Below, later tests overrule earlier ones: schneider
  // announced but schwarz reached ends as "Schwarz".
  if (s->Ueberreizt) return "@Uberreizt";
  const char* text = "";
  if (s->Gewinnstufe == SPIELART::Schneider) text = "Schneider";
  if (s->Spieltyp == SPIELART::Schneider_Angesagt) text = "Schneider ang.";
  if (s->Gewinnstufe == SPIELART::Schwarz) text = "Schwarz";
  if (s->Spieltyp == SPIELART::Schwarz_Angesagt) text = "Schwarz ang.";
  if (s->Spieltyp == SPIELART::Offen_Hand || s->Spieltyp == SPIELART::Offen) text = "Ouvert";
  return text;
}

// The remark below the numbers; a remark is drawn only where its points
// condition holds, and a later hit replaces an earlier one.
const char* Kommentar(const SPIELSTRUCT* s, bool null, short p) {
  const char* text = s->Verloren ? "Verloren" : "Gewonnen";
  // A null game leaves before any draw, as the remarks below judge card points.
  if (null) return text;
  if (s->Verloren) {
    if (p == 60 && R()) text = "gespaltener Arsch";
    if (p < 45 && R()) text = "B@ose verloren";
    if (p < 35 && R()) text = "Tja,leider verspielt";
  } else if (p < 62) {
    if (R()) text = Random_Get(10) > 5 ? "Millimeterarbeit" : "Puuh! Knapp gewonnen";
  } else if (s->Spieltyp < SPIELART::Hand && s->Gewinnstufe == SPIELART::Schneider && R()) {
    text = "Sauber gewonnen";
  }
  return text;
}

}  // namespace

void Abrechnung_Texte(const SPIELSTRUCT* s, int mensch_spielte, const char* name, short augen,
                      ABRECHNUNG_TEXTE* t) {
  // Control 41 maps to index 0 and control 52 to index 11.
  auto feld = [t](short control) { return t->Text[control - ABRECHNUNG_TEXTE::Erstes_Feld]; };
  constexpr int n = sizeof t->Text[0];
  bool null = s->Trumpf == SPIELART::Null;
  SPIELART::TRUMPF gezeigt = s->Trumpf == SPIELART::Grand_Ouvert ? SPIELART::Grand : s->Trumpf;
  int m = std::abs(s->Spitzen);
  bool hand = s->Spieltyp >= SPIELART::Hand;
  if (mensch_spielte)
    std::snprintf(feld(41), n, "Du hast gespielt:");
  else
    std::snprintf(feld(41), n, "%s spielte:", name);
  std::snprintf(feld(42), n, "%-16s", SPIELART(gezeigt, SPIELART::Normal, SPIELART::Einfach).Trumpf_Text());
  std::snprintf(feld(43), n, "%4d", SPIELART(s->Trumpf, s->Spieltyp, SPIELART::Einfach).Grundwert());
  if (null)
    std::snprintf(feld(44), n, "%*s", 16, " ");
  else
    std::snprintf(feld(44), n, s->Spitzen >= 0 ? "Mit %*s" : "Ohne%*s", 12, " ");
  // For a null game the format holds only blanks; printf functions ignore the surplus argument m.
  std::snprintf(feld(45), n, null ? "    " : "%4d", m);
  if (hand)
    std::snprintf(feld(46), n, "Hand%*s", 12, " ");
  else if (!null)
    std::snprintf(feld(46), n, "Spiel%*s", 11, " ");
  else
    std::snprintf(feld(46), n, "%*s", 16, " ");
  // One multiplier for the game and one more for hand: 2 matadors give 3, or 4 from the hand.
  std::snprintf(feld(47), n, null ? "    " : "%4d", m + (hand ? 2 : 1));
  std::snprintf(feld(48), n, "%-16s", Stufe_Text(s));
  // An overbid game shows its stored Faktor; otherwise the total appears only when something
  // beyond plain hand counts, since field 47 already shows the simple sum.
  if (s->Ueberreizt)
    std::snprintf(feld(49), n, "%4d", s->Faktor);
  else if ((s->Spieltyp > SPIELART::Hand || s->Gewinnstufe > SPIELART::Einfach) && !null)
    std::snprintf(feld(49), n, "%4d", SPIELART(s->Trumpf, s->Spieltyp, s->Gewinnstufe).Spielstufe() + m);
  else
    std::snprintf(feld(49), n, "    ");
  std::snprintf(feld(52), n, "%-20s", Kommentar(s, null, augen));
  const char* ergibt = R() ? "Das macht dann:" : "Ergibt:";
  // The draw stands left of the points test, so it is made even when augen is 60 or less.
  if (Random_Get(10) > 6 && augen > 60) ergibt = "Sind glatte:";
  std::snprintf(feld(50), n, "%-16s", ergibt);
  std::snprintf(feld(51), n, "%4d", s->Spielwert);
}
