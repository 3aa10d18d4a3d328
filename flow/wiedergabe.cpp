/*
 * Plays a recorded game through the shared table and returns its settled result, or stops at the
 * first problem with a German message. Protokoll_Nachspielen sets laufend and naechste, then deal,
 * bidding, declaration, tricks and settlement follow in that order. The seated players read the
 * same two variables to bid, discard and play as recorded, so the table must have been built with
 * Wiedergabe_Fabrik and one replay must end before another starts. The steps in between return 1
 * to go on, or 0 once the message is set.
 */
#include "flow/wiedergabe.h"

#include <cstdio>

#include "flow/einfacher_player.h"
#include "flow/json.h"
#include "flow/oberflaeche.h"
#include "flow/reizen.h"
#include "flow/spielmodus.h"
#include "model/einstellungen.h"

namespace {

// The record being replayed and the next of its cards.
const SPIELPROTOKOLL* laufend = nullptr;
// Karte_Nachspielen advances it after the card is on the table; the players just read it.
short naechste = 0;

const char* const Sitz_Text[3] = {"Hinterhand", "Vorhand", "Mittelhand"};

// A seat that does what the record says: it bids so that the bidding ends
// with the recorded declarer and bid, declares the recorded game and plays
// the recorded cards.
class WIEDERGABE_PLAYER : public PLAYER {
 public:
  WIEDERGABE_PLAYER() : PLAYER(Typ_Computer) {}

  void Reizen(int sagen, short n) override { Zugesagt = Reizen_Zusage(sagen, n, Limit()); }
  void Spiel_Aufnehmen() override {
    if (laufend->Hand) Handspiel();
    else Weloaufnahme();
  }
  void Spiel_Ansage_Mitteilen() override {}
  short Karte_Auswaehlen() override {
    // The void record is updated before the card is named. Karte_Nachspielen has already checked
    // that the card is in this hand, so Pos finds it.
    Farbfrei_Aktualisieren();
    return Kartenblatt()->Pos(laufend->Karten[naechste]);
  }

 protected:
  // The widow has to be in the hand first, since a recorded discard may be one of its cards; the
  // declaration comes last and opens the trick phase.
  void Weloaufnahme() override {
    WELOTISCH* tisch = WELOTISCH::Get_Single();
    tisch->Ablauf_Weloaufnahme();
    SPIELKARTEN* karten = tisch->Do_Spielkarten();
    for (KARTE k : laufend->Gedrueckt) karten->Druecken_Karte_Weglegen(Position(), k);
    karten->Druecken_Fertig();
    Erklaeren(tisch);
  }
  void Handspiel() override {
    WELOTISCH* tisch = WELOTISCH::Get_Single();
    tisch->Ablauf_Handspiel();
    Erklaeren(tisch);
  }

 private:
  static void Erklaeren(WELOTISCH* tisch) {
    tisch->Ablauf_Gewaehlt(static_cast<SPIELART::TRUMPF>(laufend->Trumpf),
                           static_cast<SPIELART::SPIEL_TYP>(laufend->Typ), SPIELART::Einfach);
  }

  // The declarer holds the bid; the first opponent he meets bids or holds
  // just enough to bring the bidding there, the other passes at once.
  short Limit() const {
    // Say 18 and 20 are neighbouring bids and the record ends at 20. If Mittelhand is declarer,
    // Vorhand holds up to 18 and Hinterhand gets 0. If Vorhand is declarer, Mittelhand must name
    // 20 itself, because Vorhand merely holds what is bid.
    const short bid = laufend->Reizwert;
    if (bid == 0) return 0;
    const POSITION eigen = Position();
    const POSITION allein = laufend->Allein;
    if (eigen == allein) return bid;
    const short darunter = Reiw(static_cast<short>(Reiw_Stufe(bid) - 1));
    if (allein == Vorhand) return eigen == Mittelhand ? bid : 0;
    return eigen == Vorhand ? darunter : 0;
  }
};

// Returns 0 so that callers can end with it directly. Conversions in the format must come in the
// order int, int, string, int; arguments beyond those used are ignored, and text past the buffer
// is cut off.
int Fehler(std::string* fehler, const char* format, int a = 0, int b = 0, const char* c = "", int d = 0) {
  char puffer[200];
  std::snprintf(puffer, sizeof puffer, format, a, b, c, d);
  *fehler = puffer;
  return 0;
}

// "Pik 7", "Herz Dame": a card as the message names it.
std::string Kartenname(KARTE k) {
  // Positions must match the numbers of Farbe and Blatt, which start at 1: suit 2 with rank 1
  // reads "Pik 7".
  static const char* const farben[5] = {"", "Kreuz", "Pik", "Herz", "Karo"};
  static const char* const blaetter[9] = {"", "7", "8", "9", "Bube", "Dame", "Koenig", "10", "As"};
  return std::string(farben[Farbe(k)]) + " " + blaetter[Blatt(k)];
}

// A problem with the card k of seat d in trick stich.
int Kartenfehler(std::string* fehler, int stich, int zug, POSITION d, KARTE k, const char* was) {
  char puffer[200];
  std::snprintf(puffer, sizeof puffer, "Stich %d, Karte %d (%s): %d (%s) %s", stich, zug, Sitz_Text[d], k,
                Kartenname(k).c_str(), was);
  *fehler = puffer;
  return 0;
}

bool Haende_Leer(const SPIELKARTEN* karten) {
  for (int s = 0; s < 3; ++s)
    if (karten->Bei_Spieler(static_cast<POSITION>(s))->Karten() > 0) return false;
  return true;
}

// A null declarer who took a trick, or an open hand game whose defenders took one, is decided.
bool Frueh_Entschieden(const WELOTISCH* tisch) {
  const SPIELSTRUCT* spiel = tisch->Spielstruct();
  const STAPEL* stapel = tisch->Spielkarten()->Der_Stapel();
  // The declarer's pile begins with the two cards laid away, so his first trick takes it from 2 to
  // 5. The defenders' pile begins empty.
  if (spiel->Trumpf == SPIELART::Null) return stapel->Karten(Alleinspieler) > 2;
  return spiel->Spieltyp == SPIELART::Offen_Hand && stapel->Karten(Gegenspieler) > 0;
}

int Verteilung_Installieren(WELOTISCH* tisch, const SPIELPROTOKOLL& p, std::string* fehler) {
  // Spielbeginn clears the previous game, and Bereit is needed before Do_Spielkarten may be
  // called.
  tisch->Change_Ablaufstatus(Spielbeginn);
  tisch->Change_Ablaufstatus(Bereit);
  const short mensch = Spielmodus().Get_Spielerpos();
  EINBLATT haende[3];
  for (int person = 0; person < 3; ++person)
    for (KARTE k : p.Blatt[Sitz_Nach(static_cast<POSITION>(mensch), person)]) haende[person].Put(k);
  WELO welo;
  welo.Karte[0] = p.Welo[0];
  welo.Karte[1] = p.Welo[1];
  if (!tisch->Do_Spielkarten()->SPIELKARTEN_Aus_Verteilung(haende, &welo, mensch))
    return Fehler(fehler, "die Verteilung ist nicht 30 verschiedene Karten und der Welo");
  tisch->Change_Ablaufstatus(Reizphase);
  return 1;
}

int Reizen_Nachspielen(WELOTISCH* tisch, const SPIELPROTOKOLL& p, std::string* fehler) {
  // Checked before the bidding, because Limit looks up the step below the bid.
  if (p.Reizwert > 0 && Reiw_Stufe(p.Reizwert) < 0)
    return Fehler(fehler, "\"bid\" %d ist kein Reizwert", p.Reizwert);
  // The proposals must exist before Ablauf_gereizt, which takes Spitzen from the declarer's.
  for (int s = 0; s < 3; ++s) tisch->Player(static_cast<POSITION>(s))->Reizwerte_Vorschlag_ermitteln();
  short wert = 0;
  const POSITION sieger = Reizen(static_cast<POSITION>(Spielmodus().Get_Spielerpos()), &wert);
  // With a bid of 0 everyone passed, so the declarer is not compared.
  if (wert != p.Reizwert || (wert > 0 && sieger != p.Allein))
    return Fehler(fehler, "das Reizen endet nicht beim Reizwert %d", p.Reizwert);
  tisch->Ablauf_gereizt(sieger, wert);
  return 1;
}

int Druecken_Pruefen(const WELOTISCH* tisch, const SPIELPROTOKOLL& p, std::string* fehler) {
  if (p.Hand) return 1;
  const SPIELKARTEN* karten = tisch->Spielkarten();
  for (KARTE k : p.Gedrueckt) {
    // Runs before the widow is taken up, so a discard may still lie there instead of in the
    // declarer's hand.
    const bool im_welo = k == karten->Der_Welo()->Karte[0] || k == karten->Der_Welo()->Karte[1];
    if (!im_welo && !karten->Bei_Spieler(p.Allein)->inBlatt(k))
      return Fehler(fehler, "\"discard\": der Alleinspieler hat die Karte %d nicht", k);
  }
  return 1;
}

int Karte_Nachspielen(WELOTISCH* tisch, const SPIELPROTOKOLL& p, std::string* fehler) {
  // Moves the turn on first, so that Dran() names the seat about to play.
  tisch->Ablauf_Karte();
  const POSITION d = tisch->Dran();
  const SPIELKARTEN* karten = tisch->Spielkarten();
  // Counted from 1 for the messages: with four tricks laid down and one card on the table this is
  // "Stich 5, Karte 2".
  const int stich = karten->Der_Stapel()->Stiche() + 1;
  const int zug = karten->Der_Stich()->KartenImStich() + 1;
  if (naechste >= p.Kartenzahl)
    return Fehler(fehler, "Stich %d, Karte %d (%s): die Karten enden, bevor das Spiel entschieden ist", stich, zug,
                  Sitz_Text[d]);
  const KARTE k = p.Karten[naechste];
  if (!karten->Bei_Spieler(d)->inBlatt(k)) return Kartenfehler(fehler, stich, zug, d, k, "liegt nicht in seiner Hand");
  if (!Legale_Karten(d).Contains(k)) return Kartenfehler(fehler, stich, zug, d, k, "ist kein erlaubter Zug");
  const short i = tisch->Player(d)->Karte_Auswaehlen();
  tisch->Do_Spielkarten()->Karte_Ausspielen(d, tisch->Ausspieler(), i);
  ++naechste;
  if (karten->Der_Stich()->KartenImStich() < 3) return 1;
  // Has to happen while the three cards still lie in the trick; Ablauf_Stich lays them away.
  for (int s = 0; s < 3; ++s) tisch->Player(static_cast<POSITION>(s))->Farbfrei_Stich_Auswerten();
  tisch->Ablauf_Stich();
  // Emptying the hands ends the loop in Spiel_Nachspielen, so a decided game needs no further
  // cards. Any that follow in the record are reported there.
  if (Frueh_Entschieden(tisch))
    for (int s = 0; s < 3; ++s) tisch->Do_Spielkarten()->Intern_Spieler(static_cast<POSITION>(s))->Leer();
  return 1;
}

int Spiel_Nachspielen(WELOTISCH* tisch, const SPIELPROTOKOLL& p, std::string* fehler) {
  if (!Druecken_Pruefen(tisch, p, fehler)) return 0;
  tisch->Player(p.Allein)->Spiel_Aufnehmen();
  // Spiel_Aufnehmen returns nothing, so the state reached shows whether the declaration went
  // through.
  if (tisch->Ablaufstatus() != Stichphase) return Fehler(fehler, "das Spiel kann so nicht angesagt werden");
  tisch->Ablauf_Erster_Stich();
  for (int s = 0; s < 3; ++s)
    tisch->Player(static_cast<POSITION>(s))->Farbfrei_Info()->Spielstart(tisch->Spielstruct()->Trumpf);
  while (!Haende_Leer(tisch->Spielkarten()))
    if (!Karte_Nachspielen(tisch, p, fehler)) return 0;
  if (naechste < p.Kartenzahl)
    return Fehler(fehler, "nach dem Ende des Spiels folgen noch %d Karten", p.Kartenzahl - naechste);
  return 1;
}

int Nachspielen(WELOTISCH* tisch, const SPIELPROTOKOLL& p, WIEDERGABE_ERGEBNIS* e, std::string* fehler) {
  if (!Verteilung_Installieren(tisch, p, fehler) || !Reizen_Nachspielen(tisch, p, fehler)) return 0;
  if (p.Reizwert == 0) {
    e->Eingepasst = 1;
    return 1;
  }
  if (!Spiel_Nachspielen(tisch, p, fehler)) return 0;
  // This change of state computes the game value, so the record is copied afterwards.
  tisch->Change_Ablaufstatus(Spiel_Beendet);
  const STAPEL* stapel = tisch->Spielkarten()->Der_Stapel();
  e->Spiel = *tisch->Spielstruct();
  e->Augen_Allein = stapel->Punkte(Alleinspieler);
  for (short i = 1; i <= stapel->Stiche(); ++i)
    if (stapel->Stich(i) == Alleinspieler) ++e->Stiche_Allein;
  return 1;
}

}  // namespace

WELOTISCH::PLAYER_FABRIK Wiedergabe_Fabrik() {
  return [](WELOTISCH::PLAYERNUMBER) { return std::make_unique<WIEDERGABE_PLAYER>(); };
}

// ergebnis is written only on success. The record is used by pointer during the call and let go at
// its end.
int Protokoll_Nachspielen(const SPIELPROTOKOLL& protokoll, WIEDERGABE_ERGEBNIS* ergebnis, std::string* fehler) {
  WELOTISCH* tisch = WELOTISCH::Get_Single();
  laufend = &protokoll;
  naechste = 0;
  // The record's rules hold for this game only.
  MODELL_EINSTELLUNGEN& einstellungen = Modell_Einstellungen();
  // Saved so that the setting can be put back after success and failure alike.
  const int regeln = einstellungen.Neue_Spielregeln;
  if (protokoll.Hat_Regeln) einstellungen.Neue_Spielregeln = protokoll.Neue_Regeln;
  WIEDERGABE_ERGEBNIS e;
  const int ok = Nachspielen(tisch, protokoll, &e, fehler);
  einstellungen.Neue_Spielregeln = regeln;
  laufend = nullptr;
  // Both states clear the cards and the game, so e must have its copy by now.
  tisch->Change_Ablaufstatus(ok ? Spielbeginn : Kein_Spiel);
  if (ok) *ergebnis = e;
  return ok;
}

std::string Wiedergabe_Zeile(long zeile, const WIEDERGABE_ERGEBNIS& e) {
  char puffer[320];
  if (e.Eingepasst) {
    std::snprintf(puffer, sizeof puffer, "{\"line\":%ld,\"ok\":true,\"passed\":true}", zeile);
    return puffer;
  }
  const SPIELSTRUCT& s = e.Spiel;
  // The factor is given for an overbid game; otherwise the line shows 0.
  std::snprintf(puffer, sizeof puffer,
                "{\"line\":%ld,\"ok\":true,\"spielwert\":%d,\"verloren\":%s,\"ueberreizt\":%s,\"gewinnstufe\":%d,"
                "\"spitzen\":%d,\"faktor\":%d,\"augen_allein\":%d,\"stiche_allein\":%d}",
                zeile, s.Spielwert, s.Verloren ? "true" : "false", s.Ueberreizt ? "true" : "false",
                static_cast<int>(s.Gewinnstufe), s.Spitzen, s.Ueberreizt ? s.Faktor : 0, e.Augen_Allein,
                e.Stiche_Allein);
  return puffer;
}

std::string Wiedergabe_Fehlerzeile(long zeile, const std::string& fehler) {
  // No quotes are written round the message here, so Json_Text has to supply them.
  return "{\"line\":" + std::to_string(zeile) + ",\"ok\":false,\"error\":" + Json_Text(fehler) + "}";
}
