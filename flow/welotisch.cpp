/*
 * Keeps the one table and the order in which a game moves through its states, from the deal to the
 * settlement. The steps from the end of the bidding to the declaration check the state they start
 * from and set the next one; Change_Ablaufstatus makes the other moves. During the tricks Dran_ is
 * the seat that acted last, so Ablauf_Karte must advance it before a card is played, and
 * Ablauf_Stich follows the third card. Broken expectations are reported through
 * Assertion_Failed().
 */
#include "flow/welotisch.h"

#include "flow/einfacher_player.h"
#include "flow/oberflaeche.h"
#include "flow/spielmodus.h"
#include "ovalis/assertion.h"
#include "presentation/texte.h"

namespace {

std::unique_ptr<WELOTISCH> the_instance;
WELOTISCH::PLAYER_FABRIK fabrik;

const char* Vorgabe_Name(int n) {
  if (n == 0) return Text_Namen_Default_Hanno();
  return n == 1 ? Text_Namen_Default_Speedy() : Text_Namen_Default_Jerry();
}

}  // namespace

WELOTISCH* WELOTISCH::Get_Single() {
  if (!the_instance) the_instance.reset(new WELOTISCH());
  return the_instance.get();
}

void WELOTISCH::Set_Player_Fabrik(PLAYER_FABRIK neu) { fabrik = std::move(neu); }

// Destroys the three players too, so pointers to the table, its cards or its players end here.
void WELOTISCH::Reset_Single() { the_instance.reset(); }

WELOTISCH::WELOTISCH() {
  Karten_.Initialise();
  for (int n = 0; n < 3; ++n) {
    const PLAYERNUMBER nummer = static_cast<PLAYERNUMBER>(n);
    // A missing factory or a null result falls back to EINFACHER_PLAYER, so each seat is filled.
    Spieler_[n] = fabrik ? fabrik(nummer) : nullptr;
    if (!Spieler_[n]) Spieler_[n] = std::make_unique<EINFACHER_PLAYER>();
    Spieler_[n]->Set_Id(static_cast<short>(n));
    char name[PLAYER::Name_Laenge + 2] = {};
    // Names are stored under 1 to 3 while players count from 0: player 0 reads entry 1.
    if (!Oberflaeche().Preference_Get_Str(static_cast<short>(n + 1), name, sizeof name))
      Player_Name_Bereinigen(Vorgabe_Name(n), name);
    Spieler_[n]->Set_Name(name);
  }
}

void WELOTISCH::Status_Erwarten(bool erwartet) const {
  if (!erwartet) Assertion_Failed();
}

// Dran_ starts one seat before Vorhand, because Ablauf_Karte steps on first.
void WELOTISCH::Ablauf_Erster_Stich() {
  Ausspieler_ = Vorhand;
  Dran_ = Hinterhand;
}

void WELOTISCH::Ablauf_Karte() {
  Status_Erwarten(Karten_.Der_Stich()->KartenImStich() < 3);
  Dran_ = Nachfolger(Dran_);
}

void WELOTISCH::Ablauf_Stich() {
  const STICH* stich = Karten_.Der_Stich();
  // After three cards the next seat is the leader again: if Vorhand led, Hinterhand played last.
  Status_Erwarten(Ausspieler_ == Nachfolger(Dran_) && stich->KartenImStich() == 3);
  const std::optional<POSITION> sieger = Stich_Sieger(stich, Ausspieler_, Spiel_.Trumpf);
  if (!sieger) {
    // No card of the trick wins: nothing can be laid down consistently.
    Assertion_Failed();
    return;
  }
  Karten_.Stich_Ablegen(*sieger, Ausspieler_, *sieger == Allein_ ? Alleinspieler : Gegenspieler);
  Ausspieler_ = *sieger;
  // One seat back, so that the next Ablauf_Karte lands on the winner.
  Dran_ = Vorgaenger(*sieger);
}

void WELOTISCH::Set_Dran_By_Undo(POSITION p) { Dran_ = p; }
void WELOTISCH::Set_Ausp_By_Undo(POSITION p) { Ausspieler_ = p; }

void WELOTISCH::Ablauf_gereizt(POSITION p, short reizwert) {
  Status_Erwarten(Status_ == Reizphase);
  Allein_ = p;
  Spiel_.Reizwert = reizwert;
  // Provisional: recounted when the widow is taken up and again at the declaration.
  Spiel_.Spitzen = Player(p)->Vorschlag_Info()->Spitzen;
  Spiel_.Trumpf = SPIELART::Kein_Trumpf;
  Spiel_.Spieltyp = SPIELART::Normal;
  Spiel_.Gewinnstufe = SPIELART::Einfach;
  Status_ = Ausgereizt;
}

void WELOTISCH::Ablauf_Weloaufnahme() {
  Status_Erwarten(Status_ == Ausgereizt);
  Spiel_.Spieltyp = SPIELART::Normal;
  Karten_.Welo_Aufnehmen(Allein_);
  Karten_.Sortieren(Allein_, Spiel_.Trumpf);
  // No trump is chosen yet, so the count goes by the jacks.
  Spiel_.Spitzen = Karten_.Bei_Spieler(Allein_)->Spitzen_Buben();
  Status_ = Welo_Aufgenommen;
}

void WELOTISCH::Ablauf_Handspiel() {
  Status_Erwarten(Status_ == Ausgereizt);
  Spiel_.Spieltyp = SPIELART::Hand;
  Karten_.Druecken_Fertig();
  Status_ = Handspiel_Gewaehlt;
}

void WELOTISCH::Ablauf_Gewaehlt(SPIELART::TRUMPF t, SPIELART::SPIEL_TYP typ, SPIELART::GEWINN_STUFE stufe) {
  Status_Erwarten(Status_ == Welo_Aufgenommen || Status_ == Handspiel_Gewaehlt || Status_ == Gedrueckt);
  Spiel_.Trumpf = t;
  Spiel_.Spieltyp = typ;
  Spiel_.Gewinnstufe = stufe;
  const EINBLATT* blatt = Karten_.Bei_Spieler(Allein_);
  const WELO* welo = Karten_.Der_Welo();
  // Suit games count on through the trump suit, other games by the jacks. The cast needs suit
  // trumps and FARBE to share their numbers.
  Spiel_.Spitzen = Ist_Farbspiel(t)
                       ? blatt->SpitzenMitWelo_Farbspiel(welo, static_cast<FARBE>(t))
                       : blatt->SpitzenMitWelo_Buben(welo);
  Status_ = Stichphase;
}

// Kein_Spiel and Spielbeginn may be entered from any state and clear cards and record. States
// reached through an Ablauf_ method, such as Stichphase, are not accepted here.
void WELOTISCH::Change_Ablaufstatus(ABLAUFSTATUS neu) {
  switch (neu) {
    case Kein_Spiel:
    case Spielbeginn:
      Karten_.Initialise();
      Spiel_ = SPIELSTRUCT();
      break;
    case Bereit: Status_Erwarten(Status_ == Kein_Spiel || Status_ == Spielbeginn); break;
    case Gemischt: Status_Erwarten(Status_ == Bereit); break;
    case Gegeben: Status_Erwarten(Status_ == Gemischt); break;
    // Coming straight from Bereit serves a deal that was installed instead of shuffled and dealt.
    case Reizphase: Status_Erwarten(Status_ == Gegeben || Status_ == Bereit); break;
    case Gedrueckt: Status_Erwarten(Status_ == Welo_Aufgenommen || Status_ == Handspiel_Gewaehlt); break;
    case Spiel_Beendet: Status_Erwarten(Status_ == Stichphase); break;
    default: Assertion_Failed(); break;
  }
  Status_ = neu;
  if (neu == Spiel_Beendet) Spielwert_Ermitteln();
}

void WELOTISCH::Spielwert_Ermitteln() { Spiel_Abrechnen(&Spiel_, Karten_.Der_Stapel()); }

// The getters compare states by number, so the order of ABLAUFSTATUS decides what may be read
// when.
SPIELKARTEN* WELOTISCH::Do_Spielkarten() {
  Status_Erwarten(Status_ >= Bereit);
  return &Karten_;
}

const SPIELKARTEN* WELOTISCH::Spielkarten() const {
  Status_Erwarten(Status_ >= Bereit);
  return &Karten_;
}

const SPIELSTRUCT* WELOTISCH::Spielstruct() const {
  Status_Erwarten(Status_ >= Bereit);
  return &Spiel_;
}

POSITION WELOTISCH::Allein() const {
  Status_Erwarten(Status_ >= Ausgereizt);
  return Allein_;
}

POSITION WELOTISCH::Dran() const {
  Status_Erwarten(Status_ >= Stichphase);
  return Dran_;
}

POSITION WELOTISCH::Ausspieler() const {
  Status_Erwarten(Status_ >= Stichphase);
  return Ausspieler_;
}

// Persons are numbered by their distance from the human's seat. With the human in Mittelhand (2),
// Hinterhand (0) is at distance 1 and gets Computer_Eins.
PLAYER* WELOTISCH::Player(POSITION p) const {
  const POSITION mensch = static_cast<POSITION>(Spielmodus().Get_Spielerpos());
  return Player_By_Number(static_cast<PLAYERNUMBER>(Abstand(mensch, p)));
}

PLAYER* WELOTISCH::Player_By_Number(PLAYERNUMBER n) const {
  if (n < Mensch || n > Computer_Zwei) {
    Assertion_Failed();
    return Spieler_[0].get();
  }
  return Spieler_[n].get();
}

POSITION WELOTISCH::Position(const PLAYER* player) const {
  for (int p = 0; p < 3; ++p)
    if (Player(static_cast<POSITION>(p)) == player) return static_cast<POSITION>(p);
  Assertion_Failed();
  return Hinterhand;
}
