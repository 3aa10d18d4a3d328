/*
 * Builds the ascending list of possible bid values and runs the bidding over it. Bids travel as
 * steps n into that list, not as points; Reiw and Reiw_Stufe convert between the two. Mittelhand
 * bids to Vorhand, then Hinterhand to whoever remains, and n carries over, so the second pair goes
 * on from the value reached.
 */
#include "flow/reizen.h"

#include <algorithm>

#include "flow/oberflaeche.h"
#include "flow/welotisch.h"
#include "model/einstellungen.h"
#include "model/spielart.h"
#include "ovalis/assertion.h"

REIZ Reiz;

namespace {

constexpr short Schluss = 999;
constexpr int Kapazitaet = 160;

struct REIZTABELLE {
  int Regeln = -1;
  short Anzahl = 0;
  short Werte[Kapazitaet] = {};
};

// The matador counts a game kind can have: up to 4 jacks, up to 11 trumps in a suit game.
short Spitzen_Max(int t) { return t <= SPIELART::Karo ? 11 : 4; }

// Plain Offen exists only for null, and an open grand is listed once, as Grand_Ouvert with
// Offen_Hand, not also under Grand.
bool Spiel_Moeglich(int t, int typ) {
  if (t == SPIELART::Null) return typ != SPIELART::Schneider_Angesagt && typ != SPIELART::Schwarz_Angesagt;
  if (t == SPIELART::Grand_Ouvert) return typ == SPIELART::Offen_Hand;
  if (t == SPIELART::Grand && typ == SPIELART::Offen_Hand) return false;
  return typ != SPIELART::Offen;
}

void Erreichbare_Werte(bool* wert) {
  for (int t = SPIELART::Kreuz; t <= SPIELART::Null; ++t)
    for (int typ = SPIELART::Normal; typ <= SPIELART::Offen_Hand; ++typ) {
      if (!Spiel_Moeglich(t, typ)) continue;
      for (int stufe = SPIELART::Einfach; stufe <= SPIELART::Schwarz; ++stufe) {
        const SPIELART art(static_cast<SPIELART::TRUMPF>(t), static_cast<SPIELART::SPIEL_TYP>(typ),
                           static_cast<SPIELART::GEWINN_STUFE>(stufe));
        for (short m = 1; m <= Spitzen_Max(t); ++m) {
          const short v = art.Spielwert(m);
          if (v > 0 && v < Schluss) wert[v] = true;
        }
      }
    }
}

// Rebuilt only when the rules setting changes; Regeln starts at -1, which matches neither 0 nor 1.
// A step kept across such a change may stand for another value.
const REIZTABELLE& Tabelle() {
  static REIZTABELLE tabelle;
  const int regeln = Modell_Einstellungen().Neue_Spielregeln ? 1 : 0;
  if (tabelle.Regeln == regeln) return tabelle;
  bool wert[Schluss] = {};
  Erreichbare_Werte(wert);
  tabelle.Regeln = regeln;
  tabelle.Anzahl = 0;
  tabelle.Werte[tabelle.Anzahl++] = 0;
  for (short v = 1; v < Schluss && tabelle.Anzahl < Kapazitaet - 1; ++v)
    if (wert[v]) tabelle.Werte[tabelle.Anzahl++] = v;
  tabelle.Werte[tabelle.Anzahl++] = Schluss;
  return tabelle;
}

bool Abgebrochen() { return Oberflaeche().Abbruch() != 0; }

// The bidding area redrawn in a pass of its own.
void Reizbereich_Zeichnen() {
  Oberflaeche().Update(1);
  Draw_Reiz();
  Oberflaeche().Update(0);
}

// One seat's turn; 1 yes, 0 no, -1 abort. A bidder cannot go past the highest game value.
int Frage(POSITION p, int sagen, short n) {
  // The last entry is Schluss and no bid: with 5 entries the highest real step is 3, so at n = 3
  // the bidder passes without being asked.
  if (sagen && n + 1 >= Reiw_Anzahl() - 1) return 0;
  PLAYER* spieler = WELOTISCH::Get_Single()->Player(p);
  spieler->Reizen(sagen, n);
  if (Abgebrochen()) return -1;
  return spieler->Gereizt() ? 1 : 0;
}

// The bidder bids to the answerer until one of them gives up: 1 the bidder
// won, 0 the answerer won, -1 abort.
int Reizpaar(POSITION sager, POSITION hoerer, short* n) {
  // n rises only after the bidder's yes, so the answerer is asked about the new value, and n stays
  // at the last value said when either gives up.
  for (;;) {
    const int gesagt = Frage(sager, 1, *n);
    if (gesagt <= 0) return gesagt < 0 ? -1 : 0;
    ++*n;
    const int gehalten = Frage(hoerer, 0, *n);
    if (gehalten <= 0) return gehalten < 0 ? -1 : 1;
  }
}

}  // namespace

short Reiw(short n) {
  const REIZTABELLE& t = Tabelle();
  if (n < 0 || n >= t.Anzahl) {
    Assertion_Failed();
    return n < 0 ? 0 : Schluss;
  }
  return t.Werte[n];
}

short Reiw_Anzahl() { return Tabelle().Anzahl; }

short Reiw_Hoechster() {
  const REIZTABELLE& t = Tabelle();
  return t.Werte[t.Anzahl - 2];
}

short Reiw_Stufe(short wert) {
  const REIZTABELLE& t = Tabelle();
  for (short n = 0; n < t.Anzahl; ++n)
    if (t.Werte[n] == wert) return n;
  return -1;
}

// At n = 2 a bidder weighs the next step, Reiw(3); the answerer is then asked with n = 3 and
// weighs that same value.
int Reizen_Zusage(int sagen, short n, short limit) {
  if (sagen) return n + 1 < Reiw_Anzahl() - 1 && Reiw(static_cast<short>(n + 1)) <= limit;
  return n >= 0 && n < Reiw_Anzahl() && Reiw(n) <= limit;
}

POSITION Reizen(POSITION, short* reizwert) {
  short n = 0;
  Reizbereich_Zeichnen();
  POSITION sieger;
  int r = Reizpaar(Mittelhand, Vorhand, &n);
  // Hinterhand can also be a real winner, and *reizwert is not written here, so the caller must
  // check Abbruch before using the result.
  if (r < 0) return Hinterhand;
  const POSITION bleibt = r ? Mittelhand : Vorhand;
  r = Reizpaar(Hinterhand, bleibt, &n);
  if (r < 0) return Hinterhand;
  sieger = r ? Hinterhand : bleibt;
  // n is still 0 only when both others passed at once. Vorhand may then take the first step
  // himself; if he declines, he is returned with the value 0.
  if (n == 0) {
    r = Frage(Vorhand, 1, 0);
    if (r < 0) return Hinterhand;
    if (r) n = 1;
  }
  Reizbereich_Zeichnen();
  *reizwert = Reiw(n);
  return sieger;
}

void Reizen_Reset() {
  Reiz.Text = nullptr;
  Reiz.Wert = 0;
  Reiz.Modus = 0;
}

// After Reizen_Reset the text is null and is passed on as such.
void Draw_Reiz() {
  const char* name = WELOTISCH::Get_Single()->Player_By_Number(WELOTISCH::Mensch)->Name();
  Oberflaeche().Graph_Spieler_Reizen(Reiz.Modus, Reiz.Wert, Reiz.Text, Reiz.Reiz_Fokus, name);
}
