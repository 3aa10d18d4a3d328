/*
 * Plays games in a series: seats move on, cards are dealt, the seats bid, the declarer plays, and
 * the settlement answer decides whether another round follows. Welo_Spielen_Repeat is the outer
 * loop, Welo_Spielen repeats Eine_Runde, and that reaches Ein_Spiel_Spielen when a bid was made.
 * Abbruch is the state these levels share: a menu command sets it together with a follow-up
 * action, the levels return early, and the outer loop then cleans up and performs that action. A
 * return value of 0 therefore means something only together with Abbruch. Cards live in the table
 * object, while the mode object tells list, free and replayed games apart.
 */
#include "flow/spielablauf.h"

#include <cstdio>

#include "flow/abrechnung.h"
#include "flow/einfacher_player.h"
#include "flow/oberflaeche.h"
#include "flow/reizen.h"
#include "flow/spielmodus.h"
#include "flow/welotisch.h"
#include "model/einstellungen.h"
#include "ovalis/alert.h"
#include "ovalis/assertion.h"
#include "ovalis/zufall.h"
#include "presentation/texte.h"

int FreiVerteilenfenster = 0;
EINBLATT gVSp[3];
WELO gVSp_Sk;
// Ein_Spiel_Spielen clears this before the first card and after the last, so an opened hand counts
// for one game only.
int Spieler_Aufgedeckt = 0;

namespace {

constexpr const char* Text_Mischt = "%s mischt";
constexpr const char* Text_Hebt_Ab = "%s hebt ab";
constexpr const char* Text_Gibt = "%s gibt";
constexpr const char* Text_Eingepasst = "Das Spiel wurde eingepa@st!";
constexpr const char* Text_Computer_Wahl = "Computer Wahl:| nicht bedient";
constexpr const char* Text_Keine_Karte_Sticht = "Ablegen:| keine Karte sticht ?";

// Grows only in Zug_Pruefen and runs on across games until Unerlaubte_Karten_Zuruecksetzen sets it
// to 0.
long unerlaubte_karten = 0;

WELOTISCH* Tisch() { return WELOTISCH::Get_Single(); }
OBERFLAECHE& O() { return Oberflaeche(); }
// Test this after a call that can wait for time or for the user: the game may have been left
// meanwhile, and what the call returned then carries no meaning.
int Abbruch() { return O().Abbruch(); }
int An(EINSTELLUNG e) { return O().Einstellung(e); }

POSITION Mensch() { return static_cast<POSITION>(Spielmodus().Get_Spielerpos()); }

// Goes by the type of the player in the seat, not by the seat number that Mensch() gives.
bool Ist_Mensch(POSITION p) { return Tisch()->Player(p)->Typ() == PLAYER::Typ_Mensch; }

// Drawing calls between Update(1) and Update(0) of the table window.
struct UPDATE_PASS {
  UPDATE_PASS() { O().Update(1); }
  ~UPDATE_PASS() { O().Update(0); }
  // Copying is barred because the destructor of a copy would send a second Update(0) for a single
  // Update(1).
  UPDATE_PASS(const UPDATE_PASS&) = delete;
  UPDATE_PASS& operator=(const UPDATE_PASS&) = delete;
};

// A timed pause of the driver; 0 when the game is to be left.
int Warten(short ms) {
  O().Event_Timer(static_cast<short>(O().Time() + ms));
  return !Abbruch();
}

// Waits half the set time plus a fixed 500: a Time() of 1000 gives 1000, a Time() of 0 still gives
// 500.
int Halbe_Wartezeit() {
  O().Event_Timer(static_cast<short>(O().Time() / 2 + 500));
  return !Abbruch();
}

// A bubble with its sound, a pause and the end of the bubble.
int Kommentieren(const char* text, int zentriert, POSITION sprecher, const char* ton,
                 short ton_platz, short ms) {
  O().Kommentar(text, zentriert, sprecher);
  O().Tonausgabe(ton, 0, ton_platz);
  int weiter = Warten(ms);
  // The bubble is closed before the result goes back, so it does not stay open on an abort either.
  O().Kommentend();
  return weiter;
}

// Opens the bubble and leaves it open; the caller has to end it with Kommentend. A name too long
// for the 64 characters is cut off by snprintf.
int Blase_Mit_Name(const char* format, POSITION p) {
  char text[64];
  std::snprintf(text, sizeof text, format, Tisch()->Player(p)->Name());
  O().Kommentar(text, 1, Hinterhand);
  return 1;
}

void Hand_Zeigen() { O().Anzeigen(Tisch()->Spielkarten()->Bei_Spieler(Mensch())); }

void Stapel_Malen(int punkte, int schnitt, SPIELART::TRUMPF t) {
  UPDATE_PASS pass;
  O().Graph_Stapelpaint(Tisch()->Spielkarten()->Der_Stapel(), punkte, schnitt, t);
}

// Controls the card loop of Ein_Spiel_Spielen: one card left in any of the three hands keeps the
// game going.
bool Karten_In_Haenden() {
  const SPIELKARTEN* karten = Tisch()->Spielkarten();
  for (short p = 0; p < 3; ++p)
    if (karten->Bei_Spieler(static_cast<POSITION>(p))->Karten() > 0) return true;
  return false;
}

// --- dealing -------------------------------------------------------------------

int Geben_Schritte(SPIELKARTEN* karten, int von, int bis) {
  for (int s = von; s <= bis; ++s) {
    karten->Karte_geben();
    short aus = O().Tonausgabe("onekarte.__0", 1, 1);
    Hand_Zeigen();
    O().Redraw(Ansicht_Blatt);
    // When Tonausgabe returns 0 a short delay paces the steps instead; without it they would run
    // through at once.
    if (aus == 0) O().Wait_Delay(50);
  }
  return 1;
}

// The cut n (1..24): a computer cutter draws it, the human clicks the deck.
short Abheben_Wahl(POSITION heber) {
  if (!Ist_Mensch(heber)) {
    // 0 lies outside the range of cuts and stands for an abort; Ablauf_Geben tests Abbruch before
    // it uses the number.
    if (!Halbe_Wartezeit()) return 0;
    return static_cast<short>(Random_Get(24) + 1);
  }
  for (;;) {
    // Mode and frame are set anew on each pass, since a refused click leads back here after a
    // bubble has been shown.
    Maus.Modus = Maus_Abheben;
    Maus.Rahmen_X = Abheben_Rahmen.X, Maus.Rahmen_Y = Abheben_Rahmen.Y;
    Maus.Rahmen_B = Abheben_Rahmen.B, Maus.Rahmen_H = Abheben_Rahmen.H;
    Mausmenu(&Maus);
    if (Abbruch()) return 0;
    Tisch()->Do_Spielkarten()->Stapel_Select(0);
    Stapel_Malen(0, 1, SPIELART::Kein_Trumpf);
    // The height of the click inside the frame selects the cut. Offsets 5 to 28 become 1 to 24; an
    // offset of 4 or less is told that too few cards are lifted, one above 28 that too few remain.
    short c = static_cast<short>(Maus.Klick_Y - Abheben_Rahmen.Y);
    if (c > 4 && c <= 28) return static_cast<short>(c - 4);
    bool zu_wenig = c <= 4;
    if (!Kommentieren(zu_wenig ? Text_Sprechblase_Mind_4_Karten_abheben()
                               : Text_Sprechblase_Mind_4_Karten_liegen(),
                      1, Hinterhand, zu_wenig ? "mind4ab.__0" : "min4lieg.__0", 1, 1500))
      return 0;
  }
}

// Fills the trick piles with blank cards just to picture the deck during the cut. The contents are
// replaced on each call, and Ablauf_Geben must empty the piles again before play, because the same
// piles later hold the tricks.
void Stapel_Zeigen(STAPEL* stapel, short links, short rechts) {
  stapel->Leer();
  if (links > 0) stapel->Put_Leere(Alleinspieler, links);
  if (rechts > 0) stapel->Put_Leere(Gegenspieler, rechts);
}

// --- the card play ---------------------------------------------------------------

bool Frueh_Entschieden(SPIELART::TRUMPF t, SPIELART::SPIEL_TYP y) {
  const STAPEL* stapel = Tisch()->Spielkarten()->Der_Stapel();
  // The declarer's pile starts with the two cards of the widow, so a count above 2 means that he
  // has taken a trick, which decides a Null game.
  if (t == SPIELART::Null) return stapel->Karten(Alleinspieler) > 2;
  // In an open hand game the first trick for the opponents decides; their pile starts empty.
  return y == SPIELART::Offen_Hand && stapel->Karten(Gegenspieler) > 0;
}

// The decided game ends: the human's cards vanish one by one, then all hands.
void Frueh_Beenden() {
  SPIELKARTEN* karten = Tisch()->Do_Spielkarten();
  // Works on a copy, so the vanishing cards are only a picture; the real hands are emptied
  // together further down.
  EINBLATT rest = *karten->Bei_Spieler(Mensch());
  while (rest.Karten() > 0) {
    rest.Remove(rest.Karten());
    O().Anzeigen(&rest);
    O().Wait_Delay(100);
  }
  static const POSITION reihe[3] = {Vorhand, Mittelhand, Hinterhand};
  // Empty hands are what ends the card loop in Ein_Spiel_Spielen, so all three have to be cleared.
  for (POSITION p : reihe) karten->Intern_Spieler(p)->Leer();
}

// One card: the seat chooses, the check passes it, it goes into the trick.
int Eine_Karte(SPIELART::TRUMPF t) {
  WELOTISCH* tisch = Tisch();
  tisch->Ablauf_Karte();
  POSITION d = tisch->Dran();
  short i = tisch->Player(d)->Karte_Auswaehlen();
  // Comes before Zug_Pruefen: a choice broken off by an abort would otherwise be reported and
  // counted as an illegal card.
  if (Abbruch()) return 0;
  i = Zug_Pruefen(d, i);
  SPIELKARTEN* karten = tisch->Do_Spielkarten();
  karten->Karte_Ausspielen(d, tisch->Ausspieler(), i);
  {
    UPDATE_PASS pass;
    O().Graph_Play_Karte(d, karten->Der_Stich()->ZugMitSpielfeldPos(d, tisch->Ausspieler()));
  }
  O().Tonausgabe("onekarte.__0", 1, 1);
  if (Ist_Mensch(d)) Hand_Zeigen();
  // The seat before the leader plays the third card. With seat 1 leading the order is 1, 2, 0, so
  // the trick is complete after seat 0.
  if (d == Vorgaenger(tisch->Ausspieler())) {
    Ablegen(karten->Der_Stich()->Stich(t), t);
    if (Abbruch()) return 0;
  }
  return 1;
}

// The declarer's comments on the result.
int Ergebnis_Kommentieren(const SPIELSTRUCT* s, POSITION a) {
  if (!An(Einstellung_Mauskommentar) || Ist_Mensch(a)) return 1;
  short platz = O().Ton_Absolut_Position(a);
  if (!s->Verloren && s->Gewinnstufe == SPIELART::Schneider && s->Spieltyp < SPIELART::Schneider_Angesagt &&
      !Kommentieren("Schneider|sind auch Leute.", 0, a, "Schnleut.__1", platz, 1500))
    return 0;
  if (s->Gewinnstufe == SPIELART::Schwarz && s->Spieltyp < SPIELART::Schwarz_Angesagt &&
      !Kommentieren("Schwarz|wie die F@u@se!", 0, a, "Schwfuss.__1", platz, 1500))
    return 0;
  return 1;
}

// The table's comments on a trick; 0 when the game is to be left.
int Stich_Kommentieren(SPIELART::TRUMPF t, POSITION s) {
  // Runs before Ablegen closes the trick, so the pile counts and points read here do not yet
  // include the cards on the table.
  WELOTISCH* tisch = Tisch();
  const SPIELKARTEN* karten = tisch->Spielkarten();
  const STAPEL* stapel = karten->Der_Stapel();
  const STICH* stich = karten->Der_Stich();
  POSITION a = tisch->Allein(), ausp = tisch->Ausspieler();
  KARTE led = stich->Zug(STICH::Anspiel);
  auto sagen = [](const char* text, POSITION wer, const char* ton) {
    char name[32];
    std::snprintf(name, sizeof name, "%s.__1", ton);
    return Kommentieren(text, 0, wer, name, O().Ton_Absolut_Position(wer), 1500);
  };
  // Two cards for the declarer and none for the opponents is the state before any trick has been
  // put away: the two are the widow.
  bool erster = stapel->Karten(Alleinspieler) == 2 && stapel->Karten(Gegenspieler) == 0;
  if (erster && ausp == a && Ist_Mensch(a) && Ist_Farbspiel(t) && !Ist_Trumpfkarte(led, t) &&
      !Kommentieren(Text_Sprechblase_geht_auf_die_Doerfer(), 0, s, "Doerfer.__1",
                                          O().Ton_Absolut_Position(s), 1500))
    return 0;
  // The draw stands last in the condition, so a random number is used up only for a trick of at
  // least 26 points with a computer declarer and t below Null.
  if (stich->AugenImStich() >= 26 && !Ist_Mensch(a) && t < SPIELART::Null && Random_Get(2) == 1) {
    bool beute = Random_Get(2) == 0;
    if (!sagen(beute ? "Satte Beute" : "Ein fetter Stich!", a, beute ? "BEUTE" : "F_STICH")) return 0;
  }
  short vorher = stapel->Punkte(Gegenspieler);
  bool gegner = Stich_Sieger(stich, ausp, t) != a;
  // Speaks only when this trick lifts the opponents from below 60 to above 60 against a human
  // declarer: 55 plus 10 qualifies, 40 plus 10 does not, and 60 before the trick or exactly 60
  // after it stays silent.
  if (!Ist_Mensch(a) || !gegner || t >= SPIELART::Null || vorher >= 60 ||
      vorher + stich->AugenImStich() <= 60)
    return 1;
  // With more than two cards left and fewer than 30 points in the declarer's pile, the speaker
  // names Schneider as the next goal instead of taking a line from the table.
  if (karten->Bei_Spieler(a)->Karten() > 2 && stapel->Punkte(Alleinspieler) < 30)
    return sagen("N@achstes Ziel|Schneider!", s, "----");
  // Repeated rows weight the draw: 0 and 1 give the first saying, 2 the second, 3 and 4 the third,
  // 5 and 6 the last. The bound of Random_Get below must match the number of rows.
  static const char* const texte[7][2] = {
      {"Der Sack ist zu!", "SACKZU"},          {"Der Sack ist zu!", "SACKZU"},
      {"Das hilft dem Vater| auf die Mutter!", "VAT_MUT"}, {"Baden gegangen!", "BADEN"},
      {"Baden gegangen!", "BADEN"},            {"Der Ofen ist aus!", "OFEN"},
      {"Der Ofen ist aus!", "OFEN"}};
  short r = Random_Get(7);
  return sagen(texte[r][0], s, texte[r][1]);
}

// The seats moved on, the cards dealt, replayed or taken from the editor.
int Karten_Bereitstellen() {
  WELOTISCH* tisch = Tisch();
  SPIELMODUS& modus = Spielmodus();
  if (modus.Modus() == SPIELMODUS::Modus_Wiederholen) {
    if (!Kommentieren(Text_Sprechblase_Letzte_Spiel_wird_wdh(), 1, Hinterhand, "again.__0", 1, 2000))
      return 0;
    tisch->Do_Spielkarten()->Wiederherstellen();
  } else if (FreiVerteilenfenster) {
    if (!tisch->Do_Spielkarten()->SPIELKARTEN_Aus_Verteilung(gVSp, &gVSp_Sk, static_cast<short>(Mensch())))
      Alertbox(3, "Die Verteilung ist unvollst@andig.", 1);
    FreiVerteilenfenster = 0;
  } else {
    Ablauf_Geben();
    // Ablauf_Geben returns nothing, so an abort while dealing can be seen only in Abbruch.
    return !Abbruch();
  }
  Hand_Zeigen();
  O().Redraw(Ansicht_Blatt);
  return 1;
}

void Seiten_Weiterruecken() {
  SPIELMODUS& modus = Spielmodus();
  // A replay keeps the seats, so the restored cards meet the same positions again.
  if (modus.Modus() == SPIELMODUS::Modus_Wiederholen) return;
  if (modus.Modus() == SPIELMODUS::Modus_Frei) {
    FREIES_SPIEL* frei = modus.Freies_Spiel();
    frei->Set_Spielerpos(Nachfolger(frei->Spielerpos()));
  } else {
    modus.Normales_Spiel()->Weitere_Runde();
  }
}

// Bidding and its outcome; the answer that steers the series, 0 on abort.
short Reizen_Und_Spielen() {
  WELOTISCH* tisch = Tisch();
  SPIELMODUS& modus = Spielmodus();
  tisch->Change_Ablaufstatus(Reizphase);
  // All three seats work out their bidding values before the first bid, and the optional hint for
  // the human is shown after that.
  for (short p = 0; p < 3; ++p) tisch->Player(static_cast<POSITION>(p))->Reizwerte_Vorschlag_ermitteln();
  if (modus.Freies_Spiel()->Spielvorschlag()) tisch->Player(Mensch())->Vorschlag_Darstellen();
  short wert = 0;
  POSITION sieger = Reizen(Mensch(), &wert);
  // An abort leaves wert at 0, just as when all have passed. Without this test an abandoned
  // bidding would be entered in the list as a passed game.
  if (Abbruch()) return 0;
  tisch->Ablauf_gereizt(sieger, wert);
  if (wert != 0) return Ein_Spiel_Spielen();
  short r = O().Dialog_Eingepasst(Text_Eingepasst);
  // A passed game still takes a line in the list; nullptr stands for a round without a game.
  if (modus.Modus() == SPIELMODUS::Modus_Liste) modus.Normales_Spiel()->Runde_Eintragen(nullptr);
  if (modus.Modus() == SPIELMODUS::Modus_Wiederholen) modus.Set_Modus(SPIELMODUS::Modus_Wiederholt);
  return r;
}

bool Liste_Voll() {
  // Top() is the index of the last entry and is below 0 for an empty list, so 47 means that 48
  // rounds are entered.
  return Spielmodus().Normales_Spiel()->Liste()->Top() >= 47;
}

// One turn of the series loop; the answer that steers it, 0 on abort.
short Eine_Runde(short r) {
  WELOTISCH* tisch = Tisch();
  SPIELMODUS& modus = Spielmodus();
  tisch->Change_Ablaufstatus(Spielbeginn);
  tisch->Change_Ablaufstatus(Bereit);
  Seiten_Weiterruecken();
  O().toTop();
  {
    UPDATE_PASS pass;
    O().Graph_WELO_Empty();
    O().Graph_Runde();
    if (r == Abrechnung_Weiter && An(Einstellung_Animation)) O().Anim_Rotname();
    else O().Graph_Nameline();
  }
  if (Abbruch()) return 0;
  if (!Karten_Bereitstellen()) return 0;
  for (short p = 0; p < 3; ++p)
    tisch->Do_Spielkarten()->Sortieren(static_cast<POSITION>(p), tisch->Spielstruct()->Trumpf);
  O().Redraw(Ansicht_Handband);
  O().Redraw(Ansicht_Blatt);
  r = Reizen_Und_Spielen();
  if (Abbruch()) return 0;
  tisch->Change_Ablaufstatus(Spielbeginn);
  O().Redraw(Ansicht_Stiche);
  O().Redraw(Ansicht_Blatt_Computer);
  // Asked after the game, because the settlement can have changed the mode.
  bool frei = modus.Is_Freies_Spiel();
  if (!frei) O().Fenster_Zu(Ansicht_Blatt);
  if (!frei && Liste_Voll()) {
    O().Dialog_Meldung(Text_Dialog_48_spiel_zuende());
    // Overrides the answer from the settlement, so a full list ends the series even if the player
    // chose to go on.
    r = Abrechnung_Stop;
  }
  return r;
}

}  // namespace

// --- the check of every card ---------------------------------------------------------

short Zug_Pruefen(POSITION p, short i) {
  const EINBLATT* hand = Tisch()->Spielkarten()->Bei_Spieler(p);
  ARRAY_OF_KARTE legal = Legale_Karten(p);
  // The range is tested first, so hand->Get sees only positions 1 to Karten(): with ten cards, 0
  // and 11 are refused without a lookup.
  if (i >= 1 && i <= hand->Karten() && legal.Contains(hand->Get(i))) return i;
  Assertion_Failed();
  ++unerlaubte_karten;
  Alertbox(3, Text_Computer_Wahl, 1);
  // The legal list has its own numbering, so its first card is translated back into a position in
  // the hand, which is what Karte_Ausspielen receives.
  return hand->Pos(legal.Get(1));
}

long Unerlaubte_Karten() { return unerlaubte_karten; }
void Unerlaubte_Karten_Zuruecksetzen() { unerlaubte_karten = 0; }

// --- the menu's entry points ---------------------------------------------------------

namespace {

bool Ja(const char* frage) { return O().Dialog_Ja_Nein(frage) == Antwort_Ja; }

// A running game is left: the loop performs the follow-up action.
void Verlassen(FOLGEAKTION folgeaktion) { O().Set_Abbruch(1, folgeaktion); }

}  // namespace

void Neues_Spiel() {
  SPIELMODUS& modus = Spielmodus();
  NORMALES_SPIEL* normal = modus.Normales_Spiel();
  if (O().Spiel_Laeuft()) {
    if (!modus.Is_Freies_Spiel()) {
      if (Ja(Text_Dialog_aktuelle_Liste_loeschen())) Verlassen(Folge_Neue_Liste);
      return;
    }
    // A free game is not the series: a begun list is only emptied on a second "Ja".
    if (!Ja(Text_Dialog_aktuelles_Spiel_loeschen())) return;
    if (normal->Liste()->Top() >= 0 && !Ja(Text_Dialog_alte_Liste_loeschen())) return;
    Verlassen(Folge_Neue_Liste);
    return;
  }
  // No loop is running here, but a round of the series may still be open. The question depends on
  // whether the list is already full, and the remains are cleared before the new list starts.
  if (normal->Laufende_Runde() >= 0) {
    if (!Ja(Liste_Voll() ? Text_Dialog_alte_Liste_loeschen() : Text_Dialog_altes_Spiel_aufgeben())) return;
    Spiel_Aufraumen();
  }
  normal->Neue_Liste();
  Welo_Spielen_Repeat(0);
}

void Freies_Spiel() {
  SPIELMODUS& modus = Spielmodus();
  if (O().Spiel_Laeuft()) {
    if (!Ja(Text_Dialog_aktuelles_Spiel_loeschen())) return;
    // Has to happen here, while the mode still tells which kind of game is running:
    // Spiel_Aufraumen sets list mode before the follow-up action is performed.
    if (!modus.Is_Freies_Spiel()) modus.Normales_Spiel()->Laufende_Runde_Abbrechen();
    Verlassen(Folge_Freies_Spiel);
    return;
  }
  if (Hndl_Freies_spiel_Dial(&modus) == Frei_Starten) Welo_Spielen_Repeat(1);
}

void Weiter_Spielen() {
  SPIELMODUS& modus = Spielmodus();
  NORMALES_SPIEL* normal = modus.Normales_Spiel();
  if (O().Spiel_Laeuft()) {
    // The series is already being played, so there is nothing to return to.
    if (!modus.Is_Freies_Spiel()) return;
    // The series goes on only if it has room: a full list is told and the free game goes on.
    if (Liste_Voll()) {
      O().Dialog_Meldung(Text_Dialog_48_spiel_zuende());
      return;
    }
    if (Ja(Text_Dialog_Freies_Spiel_abbrechen())) Verlassen(Folge_Liste_Weiter);
    return;
  }
  if (Liste_Voll()) {
    if (!Ja(Text_Dialog_alte_Liste_loeschen())) return;
    normal->Neue_Liste();
    Spiel_Aufraumen();
  }
  Welo_Spielen_Repeat(0);
}

short Verteilung_Spielen() {
  SPIELMODUS& modus = Spielmodus();
  if (O().Spiel_Laeuft()) {
    if (!Ja(Text_Dialog_aktuelles_Spiel_abbrechen())) return 0;
    if (!modus.Is_Freies_Spiel()) modus.Normales_Spiel()->Laufende_Runde_Abbrechen();
    FreiVerteilenfenster = 1;
    Verlassen(Folge_Verteilung);
    return 1;
  }
  FreiVerteilenfenster = 1;
  // The first round of the loop moves this seat on by one before the deal is installed, see
  // Seiten_Weiterruecken.
  modus.Freies_Spiel()->Set_Spielerpos(gVerteilen_savepos);
  return 2;
}

// --- the loop ----------------------------------------------------------------------

void Mausmenu(MAUS* r) { O().Mausmenu(r); }

namespace {

// After a game was left: what the follow-up action asks; the loop goes on
// while Abbruch stays set.
void Folgeaktion_Ausfuehren(OBERFLAECHE& o) {
  SPIELMODUS& modus = Spielmodus();
  NORMALES_SPIEL* normal = modus.Normales_Spiel();
  switch (o.Folgeaktion()) {
    case Folge_Neue_Liste:
      normal->Neue_Liste();
      modus.Set_Modus(SPIELMODUS::Modus_Liste);
      break;
    case Folge_Freies_Spiel: {
      const short r = Hndl_Freies_spiel_Dial(&modus);
      // Two dialog answers do not start a game: they clear the flag, so the loop ends with the
      // table already cleaned up.
      if (r == Frei_Abbruch || r == Frei_Karten_Geben) o.Set_Abbruch(0, o.Folgeaktion());
      else modus.Set_Modus(SPIELMODUS::Modus_Frei);
      break;
    }
    case Folge_Verteilung:
      modus.Set_Modus(SPIELMODUS::Modus_Frei);
      modus.Freies_Spiel()->Set_Spielerpos(gVerteilen_savepos);
      FreiVerteilenfenster = 1;
      break;
    case Folge_Liste_Geladen:
      // The abandoned game does not count, whether the load succeeds or not.
      normal->Laufende_Runde_Abbrechen();
      modus.Set_Modus(SPIELMODUS::Modus_Liste);
      normal->Liste_Laden();
      o.Set_Abbruch(0, o.Folgeaktion());
      break;
    case Folge_Liste_Weiter:
      modus.Set_Modus(SPIELMODUS::Modus_Liste);
      break;
    default:
      // Abbruch is only ever set with a follow-up action.
      Assertion_Failed();
      o.Set_Abbruch(0, Folge_Keine);
      break;
  }
}

}  // namespace

// A pass clears Abbruch, plays until the series stops or is left, and only in the second case
// cleans up and performs the follow-up action. The flag thus has two uses: inside Welo_Spielen it
// means leave, in the loop condition it means play again.
void Welo_Spielen_Repeat(int frei) {
  SPIELMODUS& modus = Spielmodus();
  OBERFLAECHE& o = O();
  modus.Set_Modus(frei == 1 ? SPIELMODUS::Modus_Frei : SPIELMODUS::Modus_Liste);
  do {
    // Without this reset the flag from the previous pass would make the first wait of the new game
    // report an abort.
    o.Set_Abbruch(0, Folge_Keine);
    o.Set_Spiel_Laeuft(1);
    Welo_Spielen();
    // Cleared before the follow-up action, because the menu commands use this state to choose
    // between leaving a game and starting one.
    o.Set_Spiel_Laeuft(0);
    if (!o.Abbruch()) break;
    Spiel_Aufraumen();
    Folgeaktion_Ausfuehren(o);
  } while (o.Abbruch());
}

void Welo_Spielen() {
  short r = Abrechnung_Stop;
  do {
    r = Eine_Runde(r);
    // Tested before r is compared, since an aborted round returns 0 and not a real answer.
    if (Abbruch()) return;
  } while (r != Abrechnung_Stop);
  O().Redraw(Ansicht_Hauptfenster);
}

short Ein_Spiel_Spielen() {
  WELOTISCH* tisch = Tisch();
  SPIELMODUS& modus = Spielmodus();
  POSITION a = tisch->Allein();
  {
    UPDATE_PASS pass;
    O().Draw_Spieler();
  }
  // Trump and game type are read only after this call, when the declarer has taken up his game.
  tisch->Player(a)->Spiel_Aufnehmen();
  if (Abbruch()) return 0;
  const SPIELSTRUCT* spiel = tisch->Spielstruct();
  SPIELART::TRUMPF t = spiel->Trumpf;
  SPIELART::SPIEL_TYP y = spiel->Spieltyp;
  // Null sorts the human's hand again whatever the setting says; the other games do so only if
  // sorting by trump is switched on.
  if (t == SPIELART::Null || Modell_Einstellungen().Sortierung_Trumpf) {
    tisch->Do_Spielkarten()->Sortieren(Mensch(), t);
    O().Redraw(Ansicht_Blatt);
  }
  tisch->Ablauf_Erster_Stich();
  // Each seat's record has to start with the trump of this game before the first card is chosen.
  for (short p = 0; p < 3; ++p) tisch->Player(static_cast<POSITION>(p))->Farbfrei_Info()->Spielstart(t);
  O().Clsmitte();
  {
    UPDATE_PASS pass;
    O().Draw_Spieler();
    if (t == SPIELART::Null) O().Graph_Anzeigen(tisch->Spielkarten()->Bei_Spieler(Mensch()));
  }
  tisch->Player(a)->Spiel_Ansage_Mitteilen();
  if (Abbruch()) return 0;
  {
    UPDATE_PASS pass;
    O().Draw_Spieler();
  }
  Spieler_Aufgedeckt = 0;
  while (Karten_In_Haenden()) {
    if (!Eine_Karte(t)) return 0;
    // Asked after every card, but the piles change only when a trick is put away. Once the game is
    // decided the hands are emptied and the loop ends by itself.
    if (Frueh_Entschieden(t, y)) Frueh_Beenden();
  }
  Spieler_Aufgedeckt = 0;
  Hand_Zeigen();
  if (t != SPIELART::Null) {
    O().Stapel_Scrollen();
    if (Abbruch()) return 0;
  }
  tisch->Change_Ablaufstatus(Spiel_Beendet);
  {
    UPDATE_PASS pass;
    O().Graph_Empty_Left();
    O().Graph_Empty_Right();
    O().Graph_Stapelpaint(tisch->Spielkarten()->Der_Stapel(), 1, 0, t);
  }
  if (!Ergebnis_Kommentieren(spiel, a)) return 0;
  const STAPEL* stapel = tisch->Spielkarten()->Der_Stapel();
  // From Hand upwards the widow is revealed to the human declarer only now; it is read from the
  // first two cards of his pile.
  if (Ist_Mensch(a) && y >= SPIELART::Hand) {
    O().Show_Welo(stapel->Get(Alleinspieler, 1), stapel->Get(Alleinspieler, 2));
    if (!Kommentieren(Text_Sprechblase_Im_Welo_lagen(), 1, Hinterhand, "IMWELO.__0", 1, 1500)) return 0;
  }
  // The entry depends on the mode, so it must come before Set_Modus below. A replay can belong to
  // a free game too, hence the extra question before the bubble says that nothing is entered.
  if (modus.Modus() == SPIELMODUS::Modus_Liste) {
    modus.Normales_Spiel()->Runde_Eintragen(spiel);
  } else if (!modus.Is_Freies_Spiel() && modus.Modus() == SPIELMODUS::Modus_Wiederholen) {
    if (!Kommentieren(Text_Sprechblase_Wdh_Spiel_nicht_in_Liste_eintragen(), 1, Hinterhand,
                      "noentry.__0", 1, 2000))
      return 0;
  }
  // Set before the dialog, so a finished replay does not repeat itself; only the answer
  // Abrechnung_Wiederholen switches replay on again.
  modus.Set_Modus(SPIELMODUS::Modus_Wiederholt);
  short r = Abrechnung_Darstellen(spiel);
  if (r == Abrechnung_Wiederholen) modus.Set_Modus(SPIELMODUS::Modus_Wiederholen);
  if (r == Abrechnung_Stop) modus.Set_Modus(SPIELMODUS::Modus_Liste);
  return r;
}

// Shuffles, lets Mittelhand cut and deals in the steps 3, widow, 4, 3. An abort returns at once,
// even with a bubble open; Spiel_Aufraumen closes it later.
void Ablauf_Geben() {
  WELOTISCH* tisch = Tisch();
  SPIELKARTEN* karten = tisch->Do_Spielkarten();
  int hinweise = An(Einstellung_Ablaufhinweise);
  if (hinweise) {
    Blase_Mit_Name(Text_Mischt, Hinterhand);
    O().Tonausgabe("mischen.__0", 1, 1);
    if (!Warten(500)) return;
  } else {
    O().Tonausgabe("mischen.__0", 0, 1);
  }
  karten->Mischen();
  if (hinweise) O().Kommentend();
  tisch->Change_Ablaufstatus(Gemischt);
  // A human cutter gets the bubble even with hints off, since he has to act. The same variable
  // decides about closing it further down.
  bool heber_blase = hinweise || Ist_Mensch(Mittelhand);
  if (heber_blase) Blase_Mit_Name(Text_Hebt_Ab, Mittelhand);
  STAPEL* stapel = karten->Intern_Stapel();
  Stapel_Zeigen(stapel, 32, 0);
  O().Tonausgabe("karte.__0", 1, 0);
  Stapel_Malen(0, 1, SPIELART::Kein_Trumpf);
  short n = Abheben_Wahl(Mittelhand);
  if (Abbruch()) return;
  // The two heaps add up to 32: a cut of 10 shows 19 and 13, the extremes 1 and 24 show 28 and 4,
  // and 5 and 27.
  Stapel_Zeigen(stapel, static_cast<short>(29 - n), static_cast<short>(3 + n));
  {
    UPDATE_PASS pass;
    O().Anim_Stapel_Slide(An(Einstellung_Animation), n);
    O().Tonausgabe("karte.__0", 1, 2);
    O().Graph_Stapelpaint(stapel, 0, 0, SPIELART::Kein_Trumpf);
  }
  if (Abbruch() || !Halbe_Wartezeit()) return;
  {
    UPDATE_PASS pass;
    O().Graph_Empty_Left();
  }
  Stapel_Zeigen(stapel, 0, 32);
  O().Tonausgabe("karte.__0", 1, 2);
  Stapel_Malen(0, 0, SPIELART::Kein_Trumpf);
  if (!Halbe_Wartezeit()) return;
  // The blank cards must go before play, or they would count as cards already taken.
  stapel->Leer();
  {
    UPDATE_PASS pass;
    O().Graph_Empty_Left();
    O().Graph_Empty_Right();
  }
  // Cuts the real deck at the number shown in the left heap, so 29 - n has to stay the same in
  // both places: n = 10 gives 19.
  karten->Abheben(static_cast<short>(29 - n));
  if (heber_blase) O().Kommentend();
  tisch->Change_Ablaufstatus(Gegeben);
  if (hinweise) Blase_Mit_Name(Text_Gibt, Hinterhand);
  Geben_Schritte(karten, 1, 3);
  if (!Halbe_Wartezeit()) return;
  karten->Welo_geben();
  Geben_Schritte(karten, 4, 7);
  if (!Halbe_Wartezeit()) return;
  Geben_Schritte(karten, 8, 10);
  if (hinweise) O().Kommentend();
}

void Ablegen(KARTE w, SPIELART::TRUMPF t) {
  WELOTISCH* tisch = Tisch();
  POSITION a = tisch->Allein();
  // One of the two seats after the declarer, drawn at random, so the speaker is an opponent.
  POSITION s = Sitz_Nach(a, 1 + Random_Get(2));
  if (An(Einstellung_Mauskommentar) && !Stich_Kommentieren(t, s)) return;
  if (!Spieler_Aufgedeckt) {
    Maus.Modus = Maus_Stich_Liegt;
    // Cleared first, because a value left from an earlier wait would look like a move taken back
    // just now.
    Maus.Zug_Zurueck = 0;
    Mausmenu(&Maus);
    // With an abort or a move taken back the trick is neither evaluated nor put away.
    if (Abbruch() || Maus.Zug_Zurueck) return;
  }
  POSITION ausp = tisch->Ausspieler();
  const STICH* stich = tisch->Spielkarten()->Der_Stich();
  if (An(Einstellung_Animation)) {
    UPDATE_PASS pass;
    O().Anim_Zusammenschieben(stich, ausp, w);
  }
  // The seats evaluate the trick while it still lies on the table; Ablauf_Stich closes it only
  // afterwards.
  for (short p = 0; p < 3; ++p) tisch->Player(static_cast<POSITION>(p))->Farbfrei_Stich_Auswerten();
  if (!Stich_Sieger(stich, ausp, t)) Alertbox(3, Text_Keine_Karte_Sticht, 1);
  tisch->Ablauf_Stich();
  O().Redraw(Ansicht_Stiche);
  O().Redraw(Ansicht_Hauptfenster);
}

// The texts are prepared first, with the points of the declarer's pile, and handed to the dialog.
// The round display is redrawn only once the dialog has given its answer.
short Abrechnung_Darstellen(const SPIELSTRUCT* spiel) {
  WELOTISCH* tisch = Tisch();
  POSITION a = tisch->Allein();
  ABRECHNUNG_TEXTE texte;
  Abrechnung_Texte(spiel, a == Mensch(), tisch->Player(a)->Name(),
                   tisch->Spielkarten()->Der_Stapel()->Punkte(Alleinspieler), &texte);
  short r = O().Dialog_Abrechnung(spiel, &texte);
  UPDATE_PASS pass;
  O().Graph_Runde_Empty();
  O().Graph_Runde();
  return r;
}

// Brings table, mode and bidding back to the state without a game. It also closes a bubble that an
// early return may have left open.
void Spiel_Aufraumen() {
  Tisch()->Change_Ablaufstatus(Kein_Spiel);
  O().Redraw(Ansicht_Blatt);
  Spielmodus().Set_Modus(SPIELMODUS::Modus_Liste);
  Reizen_Reset();
  O().Kommentend();
  O().Redraw(Ansicht_Hauptfenster);
}
