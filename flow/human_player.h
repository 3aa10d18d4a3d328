// The user's seat. Where a computer seat decides by itself, this one asks
// the user through the seam: the bidding buttons and every card through the
// input request Maus, hand or widow and the declaration through dialogs. It
// guards the rules on the way: a declaration must reach the bid (or be raised
// to a level that does), and a card that does not follow suit is refused with
// a spoken reminder.
#pragma once

#include "flow/player.h"
#include "logic/ausspielen.h"

class HUMAN_PLAYER : public PLAYER {
 public:
  HUMAN_PLAYER() : PLAYER(Typ_Mensch) {}

  void Reizen(int sagen, short n) override;
  void Spiel_Aufnehmen() override;
  void Spiel_Ansage_Mitteilen() override {}
  short Karte_Auswaehlen() override;
  // The suggestions the user may ask for come from the computer logic.
  void Reizwerte_Vorschlag_ermitteln() override;
  void Nachbewertung_Ermitteln() override;
  // Filled by the card suggestion the user asks for.
  ZUGWERTUNG* Zugwertung_Info() override { return &Zugwertung_; }

 protected:
  void Weloaufnahme() override;
  void Handspiel() override;
  // One input request for a card: 1 when it was dragged out or chosen with
  // the keys, 0 when the hand was clicked; i is its hand position.
  virtual int Do_Kartauswahl(short* i);
  // The declaration dialogs, asked again after "Vorschlag"; the result is the
  // dialog's last answer, the choice is in wahl (and stufe).
  virtual short Dialog_Spiel_Einfach(const EINBLATT* hand, const WELO* welo, short* wahl);
  virtual short Dialog_Spiel_Hand(const EINBLATT* hand, short* wahl, short* stufe);
  // Offers to raise a declaration below the bid to schneider, then schwarz;
  // m is its multiplier so far, g its base value. 1 when it now reaches the bid.
  virtual int Schn_Schw_Kalk(SPIELART::TRUMPF t, SPIELART::SPIEL_TYP y, SPIELART::GEWINN_STUFE* stufe, short m,
                             short g);

 private:
  void Druecken();
  int Druecken_Antwort(short x, short y, short i, int klick);
  void Spielwahl_Nach_Druecken();
  void Vorschlag_Anheben();
  void Kartenvorschlag_Zeigen();
  void Vorschlagsknopf_Zeigen();

  ZUGWERTUNG Zugwertung_;
};

// What a radio button of the declaration dialogs declares: 5 with its games
// 61..67 (level Einfach), 6 with the game 61..66 and the level 67..70.
struct SPIELWAHL {
  SPIELART::TRUMPF Trumpf;
  SPIELART::SPIEL_TYP Typ;
};
SPIELWAHL Spielwahl_Einfach(short wahl);
SPIELWAHL Spielwahl_Hand(short wahl, short stufe);

// The value of a declaration at level Einfach: matadors over the ten cards
// and the widow (welo) or the ten cards alone (welo null), with the
// multiplier in *faktor (absent for null).
short Spielwahl_Wert(SPIELWAHL s, const EINBLATT* hand, const WELO* welo, short* faktor = nullptr);

// The value lines of dialog 5 (71..73) and 6 (71..74) for the choice shown.
void Spielwert_Zeilen_Einfach(const EINBLATT* hand, const WELO* welo, short wahl, char zeilen[3][41]);
void Spielwert_Zeilen_Hand(const EINBLATT* hand, short wahl, short stufe, char zeilen[4][41]);
