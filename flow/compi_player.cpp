/*
 * Rates a hand for the bidding, answers bids, takes up or leaves the widow, declares and picks
 * cards for a computer seat. Vorschlag_Berechnen fills the suggestion, whose Reizwert then limits
 * Reizen and whose Spieltyp steers Spiel_Aufnehmen. Once the widow is taken up,
 * Nachbewertung_Berechnen overwrites the same suggestion with the bid in view, so the first rating
 * must run before the bidding and the second before the declaration. The rating functions get
 * position and hand as parameters, while the class methods fetch them from the single WELOTISCH
 * and speak through Oberflaeche().
 */
#include "flow/compi_player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "flow/oberflaeche.h"
#include "flow/reizen.h"
#include "flow/welotisch.h"
#include "flow/logik_ausspielen.h"
#include "logic/blattwertung.h"
#include "logic/druecken.h"
#include "ovalis/assertion.h"
#include "ovalis/zufall.h"
#include "presentation/texte.h"

namespace {

constexpr const char* Text_Ansage = "Ich spiele|%s ";

short Trumpfzahl(const EINBLATT* hand, int t) {
  short n = 0;
  // Card places in a hand count from 1 to Karten().
  for (short i = 1; i <= hand->Karten(); ++i)
    if (Ist_Trumpfkarte(hand->Get(i), static_cast<SPIELART::TRUMPF>(t))) ++n;
  return n;
}

// A new game kind replaces the best so far only when rated higher, or on a
// coin when rated equal.
bool Besser(short v, short beste) { return v > beste || (v == beste && Random_Get(2) == 1); }

// The type and the number of further multipliers of a game rated v.
void Spielform(short v, short art, POSITION pos, const EINBLATT* hand, short trumpfzahl,
               SPIELART::SPIEL_TYP* typ, short* stufe) {
  *typ = SPIELART::Normal;
  *stufe = 1;
  // Ratings below 30 never become hand games; the form stays Normal with one multiplier.
  if (v < 30) return;
  *typ = SPIELART::Hand;
  // A result of 0 means an open hand game, 1 or 2 an announced schwarz, and any other value a
  // plain hand game with two multipliers.
  short r = Schwarz_Offen(art, pos, hand, trumpfzahl);
  if (r == 0) {
    *stufe = 7;
    *typ = SPIELART::Offen_Hand;
  } else if (r == 1 || r == 2) {
    *stufe = 6;
    *typ = SPIELART::Schwarz_Angesagt;
  } else {
    *stufe = 2;
  }
}

// Uses the result of Wertung_Nullspiel as an index into the table of bid limit, rating and type.
// It writes over the suggestion without comparing, so it must run before the suits and the grand,
// which then have to beat the null rating.
void Null_Vorschlag(const EINBLATT* hand, VORSCHLAGSTRUCT* v, short wertungen[8]) {
  static const struct {
    short reizwert, wertung;
    SPIELART::SPIEL_TYP typ;
  } stufen[5] = {{23, 10, SPIELART::Normal},
                 {23, 10, SPIELART::Normal},
                 {35, 18, SPIELART::Hand},
                 {46, 25, SPIELART::Offen},
                 {59, 32, SPIELART::Offen_Hand}};
  short z = Wertung_Nullspiel(hand);
  // Outside 0 to 4 the suggestion stays untouched, and the suit games compete against the starting
  // rating alone.
  if (z >= 0 && z <= 4) {
    v->Reizwert = stufen[z].reizwert;
    v->Wertung = stufen[z].wertung;
    v->Spieltyp = stufen[z].typ;
    v->Trumpf = SPIELART::Null;
  }
  // Stored raw and even when no null game is suggested, so this entry is an index and not on the
  // scale of the other ratings.
  wertungen[SPIELART::Null] = z;
}

// The comparison value of suit game t: hand rating, jack value and length.
short Farbspiel_Wert(POSITION pos, const EINBLATT* hand, int t, short jf, short schwach_unter,
                     short* trumpfzahl) {
  short b = Blattwertung(pos, hand, static_cast<SPIELART::TRUMPF>(t));
  short n = Trumpfzahl(hand, t);
  short v = static_cast<short>(b + jf);
  // A weak hand loses a point for each trump short of five, a stronger one only gains for the
  // trumps beyond five. With jf = 3, four trumps and a limit of 10, b = 8 gives 8 + 3 - 1 = 10,
  // while b = 12 gives 12 + 3 + 0 = 15.
  v = static_cast<short>(b < schwach_unter ? v + n - 5 : v + std::max(0, n - 5));
  *trumpfzahl = n;
  return v;
}

POSITION Eigene_Position(const PLAYER* p) { return WELOTISCH::Get_Single()->Position(p); }

// Waits; 0 when the game is to be left.
int Warten(short ms) {
  Oberflaeche().Event_Timer(static_cast<short>(Oberflaeche().Time() + ms));
  return !Oberflaeche().Abbruch();
}

// Plays a sound placed at seat pos. The pause follows only when Tonausgabe returns 0, so it is
// skipped on any other result.
void Ton(const char* name, POSITION pos, short pause) {
  OBERFLAECHE& o = Oberflaeche();
  if (o.Tonausgabe(name, 0, o.Ton_Absolut_Position(pos)) == 0 && pause > 0) o.Wait_Delay(pause);
}

}  // namespace

// Tries null, the four suits and the grand in this order, each replacing the suggestion when it is
// good enough. All ratings go to wertungen, including those of the games that lose.
void Vorschlag_Berechnen(POSITION pos, const EINBLATT* hand, VORSCHLAGSTRUCT* v,
                         short wertungen[8]) {
  *v = VORSCHLAGSTRUCT();
  // Counted once with the jacks and used for the bid limit of the suit games as well as the grand.
  v->Spitzen = hand->Spitzen_Buben();
  v->Reizwert = 0;
  // A floor low enough for a poor suit game to become the suggestion when null does not qualify.
  v->Wertung = -50;
  Null_Vorschlag(hand, v, wertungen);
  short jf = 0, jg = 0;
  Wertung_Buben(pos, hand, &jf, &jg);
  for (int t = SPIELART::Kreuz; t <= SPIELART::Karo; ++t) {
    short n = 0;
    short w = Farbspiel_Wert(pos, hand, t, jf, 10, &n);
    wertungen[t] = w;
    // An equal rating costs a coin draw, so the order of the suits matters for the random
    // sequence.
    if (!Besser(w, v->Wertung)) continue;
    short stufe = 1;
    Spielform(w, 1, pos, hand, n, &v->Spieltyp, &stufe);
    v->Wertung = w;
    v->Trumpf = static_cast<SPIELART::TRUMPF>(t);
    v->Reizwert = Calc_Reizwert(w, v->Trumpf, v->Spitzen, stufe);
  }
  short g = static_cast<short>(Blattwertung(pos, hand, SPIELART::Grand) + jg);
  wertungen[SPIELART::Grand] = g;
  // The grand need not beat the best game once it is rated above 25: with a suit at 40, a grand at
  // 26 still wins. With a best of 20 it needs 21, or 20 and the coin.
  if (g > std::min<short>(25, v->Wertung) || (g == v->Wertung && Random_Get(2) == 1)) {
    short stufe = 1;
    Spielform(g, 2, pos, hand, 0, &v->Spieltyp, &stufe);
    v->Wertung = g;
    // An open grand changes its trump to Grand_Ouvert, but the bid limit below is still worked out
    // with the plain Grand.
    v->Trumpf = v->Spieltyp == SPIELART::Offen_Hand ? SPIELART::Grand_Ouvert : SPIELART::Grand;
    v->Reizwert = Calc_Reizwert(g, SPIELART::Grand, v->Spitzen, stufe);
  }
}

void Nachbewertung_Berechnen(POSITION pos, const EINBLATT* hand, short reizwert,
                             VORSCHLAGSTRUCT* v, short wertungen[8]) {
  if (v->Trumpf < SPIELART::Grand) {
    static const short zuschlag[6] = {2, 2, 3, 5, 7, 8};
    // An unexpected Spieltyp falls back to entry 0, which keeps the index inside the table.
    short c = zuschlag[v->Spieltyp >= 0 && v->Spieltyp <= 5 ? v->Spieltyp : 0];
    // For a suit, 13 - Trumpf gives the base values 12 for Kreuz down to 9 for Karo. With an
    // allowance of 2 and one matador, Kreuz reaches (2 + 1) * 12 = 36; against a bid of 40 the
    // type drops to Normal.
    if ((c + std::abs(v->Spitzen)) * (13 - v->Trumpf) < reizwert) v->Spieltyp = SPIELART::Normal;
  }
  // Only the rating is reset. Trump and type stay, so the earlier game remains when no candidate
  // reaches the bid.
  v->Wertung = -100;
  short z = Nachbewertung_Nullspiel(hand);
  wertungen[SPIELART::Null] = z;
  // Null games have fixed values, so a bid above 46 rules out the open one and a bid above 23 the
  // plain one.
  if (z >= 3 && reizwert <= 46) {
    v->Wertung = 30;
    v->Trumpf = SPIELART::Null;
    v->Spieltyp = SPIELART::Offen;
  } else if (z >= 0 && z <= 2 && reizwert <= 23) {
    v->Wertung = 10;
    v->Trumpf = SPIELART::Null;
    v->Spieltyp = SPIELART::Normal;
  }
  short jf = 0, jg = 0;
  Wertung_Buben(pos, hand, &jf, &jg);
  for (int t = SPIELART::Kreuz; t <= SPIELART::Karo; ++t) {
    short n = 0;
    // The limit for a weak hand is 20 here instead of the 10 used before the bidding, so more
    // hands lose points for short trumps.
    short w = Farbspiel_Wert(pos, hand, t, jf, 20, &n);
    wertungen[t] = w;
    if (!Besser(w, v->Wertung)) continue;
    v->Reizwert = Calc_Reizwert(w, static_cast<SPIELART::TRUMPF>(t), v->Spitzen, 1);
    // A better rated suit is still passed over when its value cannot cover the bid; the rating to
    // beat then stays as it was.
    if (v->Reizwert < reizwert) continue;
    v->Wertung = w;
    v->Trumpf = static_cast<SPIELART::TRUMPF>(t);
    v->Spieltyp = SPIELART::Normal;
  }
  short g = static_cast<short>(Blattwertung(pos, hand, SPIELART::Grand) + jg);
  wertungen[SPIELART::Grand] = g;
  // Unlike before the bidding, a tie goes to the grand without a coin: against a suit at 40, a
  // grand at 25 is enough, provided it reaches the bid below.
  if (g < std::min<short>(25, v->Wertung)) return;
  v->Reizwert = Calc_Reizwert(g, SPIELART::Grand, v->Spitzen, 1);
  if (v->Reizwert < reizwert) return;
  v->Wertung = g;
  v->Trumpf = SPIELART::Grand;
  v->Spieltyp = SPIELART::Normal;
}

REIZ_ANTWORT Reiz_Antwort(int sagen, int ja, short wert) {
  REIZ_ANTWORT a = {};
  const char* blase = nullptr;
  const char* ton = nullptr;
  if (sagen && ja) {
    // The test of the value stands first, so a coin is drawn only at 22, 23 and 24, where a
    // nickname may replace the number.
    if (wert == 22 && Random_Get(2) == 1) blase = Text_Sprechblase_Zwo(), ton = "Zwo";
    if (wert == 23 && Random_Get(2) == 1) blase = Text_Sprechblase_Drei(), ton = "Drei";
    if (wert == 24 && Random_Get(2) == 1) blase = Text_Sprechblase_Vier(), ton = "Vier";
    // No nickname was chosen, so the number itself is shown and played: 20 gives " 20 " and
    // "20.__1".
    if (blase == nullptr) {
      std::snprintf(a.Blase, sizeof a.Blase, " %d ", wert);
      std::snprintf(a.Ton, sizeof a.Ton, "%-d.__1", wert);
      return a;
    }
  } else if (ja) {
    blase = wert == 18 ? Text_Sprechblase_Immer() : Text_Sprechblase_Ja();
    ton = wert == 18 ? "Immer" : "Ja";
    // Two of the four outcomes replace the default answer, which is a special one at 18.
    short r = Random_Get(4);
    if (r == 0) blase = Text_Sprechblase_Klar(), ton = "Klar";
    if (r == 1) blase = Text_Sprechblase_Logo(), ton = "Logo";
  } else {
    // Reached for every refusal, whether the seat was to name a value or to hold one.
    short r = Random_Get(4);
    blase = r == 0 ? Text_Sprechblase_Tschuess() : r == 1 ? Text_Sprechblase_Weg() : Text_Sprechblase_Passe();
    ton = r == 0 ? "Tschuess" : r == 1 ? "Weg" : "Passe";
  }
  std::snprintf(a.Blase, sizeof a.Blase, "%s", blase);
  std::snprintf(a.Ton, sizeof a.Ton, "%s.__1", ton);
  return a;
}

void Ansage_Text(SPIELART::TRUMPF trumpf, SPIELART::SPIEL_TYP typ, char* ziel, int groesse) {
  SPIELART::TRUMPF genannt = trumpf == SPIELART::Grand_Ouvert ? SPIELART::Grand : trumpf;
  int n = std::snprintf(ziel, groesse, Text_Ansage, Text_SPIELART_Trumpf_Text(genannt));
  auto anhaengen = [&](const char* s) {
    // snprintf returns the length it would have needed, so n can pass the buffer size. The test
    // then stops further appending and keeps groesse - n positive; the text stays cut off but
    // terminated.
    if (n >= 0 && n < groesse) n += std::snprintf(ziel + n, groesse - n, "%s", s);
  };
  if (typ >= SPIELART::Hand) anhaengen(Text_Element_Hand());
  if (typ == SPIELART::Offen) anhaengen(Text_Element_ouvert());
  if (typ == SPIELART::Schneider_Angesagt) anhaengen("|"), anhaengen(Text_Element_schneider_ang());
  if (typ == SPIELART::Schwarz_Angesagt) anhaengen("|"), anhaengen(Text_Element_schwarz_ang());
  if (typ == SPIELART::Offen_Hand) anhaengen("|"), anhaengen(Text_Element_ouvert());
}

KARTE Druecken_Karte_Pruefen(const EINBLATT* hand, KARTE karte) {
  if (hand->inBlatt(karte)) return karte;
  Assertion_Failed();
  return hand->Get(1);
}

// --- COMPI_PLAYER ---------------------------------------------------------------

void COMPI_PLAYER::Reizwerte_Vorschlag_ermitteln() {
  Vorschlag_Berechnen(Eigene_Position(this), Kartenblatt(), &Vorschlag, Spielwertungen);
}

void COMPI_PLAYER::Nachbewertung_Ermitteln() {
  short reizwert = WELOTISCH::Get_Single()->Spielstruct()->Reizwert;
  Nachbewertung_Berechnen(Eigene_Position(this), Kartenblatt(), reizwert, &Vorschlag, Spielwertungen);
}

// Bids the next value only when it is within the limit; holds a value up to it.
void COMPI_PLAYER::Reizen(int sagen, short n) {
  int ja = Reizen_Zusage(sagen, n, Vorschlag.Reizwert);
  // A bidding seat names the step after n, an answering seat holds step n itself.
  short wert = Reiw(static_cast<short>(sagen ? n + 1 : n));
  REIZ_ANTWORT a = Reiz_Antwort(sagen, ja, wert);
  POSITION pos = Eigene_Position(this);
  Oberflaeche().Kommentar(a.Blase, 0, pos);
  Ton(a.Ton, pos, 0);
  Warten(500);
  Oberflaeche().Kommentend();
  // The answer is left here once the bubble is gone; the methods return nothing.
  Zugesagt = ja;
}

void COMPI_PLAYER::Spiel_Aufnehmen() {
  if (Vorschlag.Spieltyp >= SPIELART::Hand)
    Handspiel();
  else
    Weloaufnahme();
}

void COMPI_PLAYER::Handspiel() {
  WELOTISCH* tisch = WELOTISCH::Get_Single();
  tisch->Ablauf_Handspiel();
  // The suggestion from before the bidding is declared unchanged, since no new cards were seen.
  tisch->Ablauf_Gewaehlt(Vorschlag.Trumpf, Vorschlag.Spieltyp, Vorschlag.Gewinnstufe);
  Oberflaeche().Redraw(Ansicht_Hauptfenster);
}

void COMPI_PLAYER::Weloaufnahme() {
  WELOTISCH* tisch = WELOTISCH::Get_Single();
  POSITION pos = Eigene_Position(this);
  tisch->Ablauf_Weloaufnahme();
  // The first re-rating covers twelve cards and settles the trump that guides the discard.
  Nachbewertung_Ermitteln();
  Oberflaeche().Redraw(Ansicht_Blatt);
  SPIELKARTEN* karten = tisch->Do_Spielkarten();
  for (int i = 0; i < 2; ++i) {
    // The suggestion is asked for anew in each round, so the second card is chosen from the eleven
    // that remain.
    const EINBLATT* hand = karten->Bei_Spieler(pos);
    karten->Druecken_Karte_Weglegen(pos, Druecken_Karte_Pruefen(hand, Druecken_Vorschlag(hand, Vorschlag.Trumpf)));
  }
  karten->Druecken_Fertig();
  // Rated again over the final ten cards, which may still change the game declared below.
  Nachbewertung_Ermitteln();
  tisch->Ablauf_Gewaehlt(Vorschlag.Trumpf, Vorschlag.Spieltyp, SPIELART::Einfach);
  Oberflaeche().Redraw(Ansicht_Hauptfenster);
}

// Reads the declared game and the declarer from the table, so it has to follow Ablauf_Gewaehlt.
// The bubble shows the whole sentence, while the sound is put together from single words with
// pauses between them.
void COMPI_PLAYER::Spiel_Ansage_Mitteilen() {
  WELOTISCH* tisch = WELOTISCH::Get_Single();
  const SPIELSTRUCT* s = tisch->Spielstruct();
  POSITION a = tisch->Allein();
  char text[96];
  Ansage_Text(s->Trumpf, s->Spieltyp, text, sizeof text);
  Oberflaeche().Kommentar(text, 0, a);
  SPIELART::TRUMPF genannt = s->Trumpf == SPIELART::Grand_Ouvert ? SPIELART::Grand : s->Trumpf;
  char name[32];
  Ton("Ichspiel.__1", a, 400);
  std::snprintf(name, sizeof name, "%s.__1", Text_SPIELART_Trumpf_Text(genannt));
  Ton(name, a, 600);
  if (s->Spieltyp >= SPIELART::Hand) Ton("Hand.__1", a, 200);
  if (s->Spieltyp == SPIELART::Offen) Ton("ouvert.__1", a, 200);
  if (s->Spieltyp == SPIELART::Schneider_Angesagt) Ton("schnang.__1", a, 0);
  if (s->Spieltyp == SPIELART::Schwarz_Angesagt) Ton("schwang.__1", a, 0);
  if (s->Spieltyp == SPIELART::Offen_Hand) Ton("ouvert.__1", a, 0);
  Warten(1500);
  Oberflaeche().Kommentend();
}

// The logic's card; the game driver checks it against the legal moves.
short COMPI_PLAYER::Karte_Auswaehlen() {
  // Must come first, because the void record is handed to the logic below.
  Farbfrei_Aktualisieren();
  OBERFLAECHE& o = Oberflaeche();
  o.Event_Timer(static_cast<short>(o.Time() / 5 + 100));
  // Places count from 1, so 0 means that no card was chosen.
  if (o.Abbruch()) return 0;
  WELOTISCH* tisch = WELOTISCH::Get_Single();
  const SPIELKARTEN* karten = tisch->Spielkarten();
  POSITION pos = Eigene_Position(this);
  const EINBLATT* hand = karten->Bei_Spieler(pos);
  KARTE k = Logik_Ausspielen(&Zugwertung_, Farbfrei_Info(), 0);
  // Without a card from the logic, the case is reported and a random legal card keeps the game
  // going.
  if (k == KARTENOBJEKT::Keine_Karte) {
    Assertion_Failed();
    ARRAY_OF_KARTE legal;
    // The distance from the leading seat is the seat's place in the trick, which the list of legal
    // cards depends on.
    short platz = static_cast<short>(Abstand(tisch->Ausspieler(), pos));
    hand->Zugliste_Erstellen(static_cast<STICH::SPOSITION>(platz), karten->Der_Stich(),
                             tisch->Spielstruct()->Trumpf, &legal);
    k = legal.Get(static_cast<short>(Random_Get(legal.Karten()) + 1));
  }
  return hand->Pos(k);
}
