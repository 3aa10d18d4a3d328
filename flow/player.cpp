/*
 * Keeps one person's name, void record and game suggestion, and words the suggestion as dialog
 * lines. Voids come from two sources: a complete trick, whose findings also go into the other
 * persons' records, and a count of the cards this person can see, which goes only into his own.
 * Seat, hand, trick and contract are fetched from the one WELOTISCH on each call, so the table
 * must exist first. The text methods only read Vorschlag, so the rating has to come before them.
 */
#include "flow/player.h"

#include <cstdio>

#include "flow/oberflaeche.h"
#include "flow/welotisch.h"
#include "ovalis/assertion.h"
#include "ovalis/zufall.h"
#include "presentation/texte.h"

namespace {

// Marks seat p void in k in the records of all three persons.
void Frei_Fuer_Alle(WELOTISCH* tisch, POSITION p, SPIELART::TRUMPF k) {
  for (int n = 0; n < 3; ++n)
    tisch->Player_By_Number(static_cast<WELOTISCH::PLAYERNUMBER>(n))->Farbfrei_Info()->Frei(p, k);
}

const char* Trumpf_Text_Von(SPIELART::TRUMPF t) {
  return SPIELART(t, SPIELART::Normal, SPIELART::Einfach).Trumpf_Text();
}

// A line padded to 20 characters; a longer text is kept whole (the dialog holds 40).
void Zeile(char* ziel, const char* text) { std::snprintf(ziel, 41, "%-20s", text); }

// The announced game outranks the rating, and the limits run from the top down, so the first match
// wins: 30 gives "Da geht ein Hand", 29 "Klasse Blatt!".
const char* Urteil(short wertung, SPIELART::SPIEL_TYP typ) {
  if (typ == SPIELART::Schwarz_Angesagt) return "Das geht Schwarz!";
  if (typ == SPIELART::Offen_Hand || typ == SPIELART::Offen) return "Das geht offen!";
  if (wertung >= 40) return "Gigantisch!";
  if (wertung >= 30) return "Da geht ein Hand";
  if (wertung >= 20) return "Klasse Blatt!";
  if (wertung >= 10) return "Gutes Blatt.";
  return wertung >= 5 ? "Kann man spielen" : "Risikoreich!";
}

const char* Ansage_Tipp(SPIELART::SPIEL_TYP typ) {
  if (typ == SPIELART::Offen || typ == SPIELART::Offen_Hand) return "Das geht ouvert!";
  if (typ == SPIELART::Schneider_Angesagt) return "Sage Schneider an!";
  return typ == SPIELART::Schwarz_Angesagt ? "Du kannst Schwarz ansagen!" : "";
}

}  // namespace

// ziel needs Name_Laenge + 1 = 10 bytes. Dropped characters do not count towards the nine, and a
// null name gives an empty one.
void Player_Name_Bereinigen(const char* name, char* ziel) {
  int n = 0;
  for (const char* c = name ? name : ""; *c && n < PLAYER::Name_Laenge; ++c) {
    const unsigned char u = static_cast<unsigned char>(*c);
    if (u >= 0x20 && u != 0x7F) ziel[n++] = *c;
  }
  ziel[n] = 0;
}

void PLAYER::Set_Id(short n) {
  if (n < 0 || n > 2) Assertion_Failed();
  Id_ = n;
}

// Set_Id must come first: the name is stored under entry Id_ + 1, so persons 0 to 2 use entries 1
// to 3, while the initial -1 would give 0.
void PLAYER::Set_Name(const char* name) {
  int laenge = 0;
  while (name && name[laenge]) ++laenge;
  if (laenge > Name_Laenge) Assertion_Failed();
  Player_Name_Bereinigen(name, Name_);
  Oberflaeche().Preference_Put_Str(static_cast<short>(Id_ + 1), Name_);
  Oberflaeche().Redraw(Ansicht_Namen);
}

POSITION PLAYER::Position() const { return WELOTISCH::Get_Single()->Position(this); }

const EINBLATT* PLAYER::Kartenblatt() const {
  return WELOTISCH::Get_Single()->Spielkarten()->Bei_Spieler(Position());
}

void PLAYER::Reizwerte_Vorschlag_ermitteln() {
  Vorschlag = VORSCHLAGSTRUCT();
  Vorschlag.Spitzen = Kartenblatt()->Spitzen_Buben();
}

// Needs a complete trick. karte is indexed by seat, not by order of play, so karte[l] is the led
// card that the others had to follow.
void PLAYER::Farbfrei_Stich_Auswerten() {
  WELOTISCH* tisch = WELOTISCH::Get_Single();
  const STICH* stich = tisch->Spielkarten()->Der_Stich();
  const POSITION l = tisch->Ausspieler();
  const SPIELART::TRUMPF t = tisch->Spielstruct()->Trumpf;
  KARTE karte[3];
  for (int s = 0; s < 3; ++s) karte[s] = stich->ZugMitSpielfeldPos(static_cast<POSITION>(s), l);
  if (karte[0] == KARTENOBJEKT::Keine_Karte || karte[1] == KARTENOBJEKT::Keine_Karte ||
      karte[2] == KARTENOBJEKT::Keine_Karte) {
    Assertion_Failed();
    return;
  }
  const bool trumpf_gespielt = Ist_Trumpfkarte(karte[l], t);
  for (int s = 0; s < 3; ++s) {
    const POSITION p = static_cast<POSITION>(s);
    if (trumpf_gespielt && !Ist_Trumpfkarte(karte[s], t)) Frei_Fuer_Alle(tisch, p, t);
    // On a side suit a jack counts by its printed suit: one of the led suit
    // shows no void.
    if (!trumpf_gespielt && Farbe(karte[s]) != Farbe(karte[l]))
      Frei_Fuer_Alle(tisch, p, static_cast<SPIELART::TRUMPF>(Farbe(karte[l])));
  }
  if (!Ist_Farbspiel(t)) return;
  const POSITION a = tisch->Allein();
  // A jack is left out because it is a trump in a suit game and tells nothing about its printed
  // suit.
  if (Blatt(karte[a]) != Bube) Farbfrei_.Gespielt[Farbe(karte[a])] = 1;
  int gesetzt = 0, frei = 0;
  for (int f = 1; f <= 4; ++f) {
    if (Farbfrei_.Gespielt[f]) ++gesetzt;
    else frei = f;
  }
  // Once the declarer has played three suits, his opponents record him void in the fourth: with 1,
  // 2 and 4 played, frei is 3. This rests on what he has not played, not on a failure to follow.
  if (gesetzt < 3 || frei == 0) return;
  for (int s = 0; s < 3; ++s)
    if (s != a)
      tisch->Player(static_cast<POSITION>(s))->Farbfrei_Info()->Frei(a, static_cast<SPIELART::TRUMPF>(frei));
}

void PLAYER::Farbfrei_Aktualisieren() {
  WELOTISCH* tisch = WELOTISCH::Get_Single();
  const SPIELKARTEN* karten = tisch->Spielkarten();
  const STICH* stich = karten->Der_Stich();
  const POSITION eigen = Position();
  const POSITION l = tisch->Ausspieler();
  const SPIELART::TRUMPF t = tisch->Spielstruct()->Trumpf;
  if (stich->KartenImStich() > 2) Assertion_Failed();
  if (eigen == Sitz_Nach(l, 2) && stich->KartenImStich() == 2) {
    const KARTE c0 = stich->Zug(STICH::Anspiel), c1 = stich->Zug(STICH::Zweiter);
    const POSITION s = Sitz_Nach(l, 1);
    if (Ist_Trumpfkarte(c0, t)) {
      if (!Ist_Trumpfkarte(c1, t)) Farbfrei_.Frei(s, t);
    } else if (Blatt(c0) != Bube && Farbe(c1) != Farbe(c0)) {
      // Jacks by their printed suit, as after the trick; in null a led jack
      // tells nothing until the trick is complete.
      Farbfrei_.Frei(s, static_cast<SPIELART::TRUMPF>(Farbe(c0)));
    }
  }
  // Every card this player has seen: piles (without the widow unless he is the
  // declarer), his hand and the trick.
  const STAPEL* stapel = karten->Der_Stapel();
  int anzahl[5] = {}, buben = 0;
  auto zaehlen = [&](KARTE k) {
    if (k == KARTENOBJEKT::Keine_Karte) return;
    const int j = Bedienfarbe(k, t);
    if (j >= Kreuz && j <= Karo) ++anzahl[j];
    if (Blatt(k) == Bube) ++buben;
  };
  // The widow is the first two cards of the declarer's pile, so the other seats start at 3. While
  // a card of some suit lies there, their count of it stays short and no void is concluded.
  const short erste = eigen == tisch->Allein() ? 1 : 3;
  for (short i = erste; i <= stapel->Karten(Alleinspieler); ++i) zaehlen(stapel->Get(Alleinspieler, i));
  for (short i = 1; i <= stapel->Karten(Gegenspieler); ++i) zaehlen(stapel->Get(Gegenspieler, i));
  const EINBLATT* blatt = karten->Bei_Spieler(eigen);
  for (short i = 1; i <= blatt->Karten(); ++i) zaehlen(blatt->Get(i));
  for (short i = 0; i < stich->KartenImStich() && i < 2; ++i) zaehlen(stich->Zug(static_cast<STICH::SPOSITION>(i)));
  for (int j = 1; j <= 4; ++j) {
    // A suit has eight cards. Null keeps the jacks in their suits, so 8 is complete; otherwise the
    // jacks leave them, so a side suit is complete at 7 and the trump suit at 7 + 4 = 11.
    const bool alle = t == SPIELART::Null ? anzahl[j] == 8 : anzahl[j] == (j == t ? 11 : 7);
    if (!alle) continue;
    for (int s = 0; s < 3; ++s)
      if (s != eigen) Farbfrei_.Frei(static_cast<POSITION>(s), static_cast<SPIELART::TRUMPF>(j));
  }
  // The jacks are the only trumps in grand, so the void is recorded under Grand instead of a suit.
  if (Ist_Grand(t) && buben == 4)
    for (int s = 0; s < 3; ++s)
      if (s != eigen) Farbfrei_.Frei(static_cast<POSITION>(s), SPIELART::Grand);
}

void PLAYER::Vorschlag_Texte(char zeilen[4][41]) const {
  const short w = Vorschlag.Wertung;
  if (w <= 0) {
    int reihe = 0;
    // Each limit undercut moves one row down: 0 and -5 stay in row 0, -6 gives 1, -12 gives 2, and
    // the default rating of -50 gives 5.
    for (short grenze : {-5, -10, -14, -18, -22})
      if (w < grenze) ++reihe;
    for (int z = 0; z < 3; ++z) std::snprintf(zeilen[z], 41, "%s", Text_Vorschlag(reihe, z));
    zeilen[3][0] = 0;
    return;
  }
  std::snprintf(zeilen[0], 41, "Du kannst bis %-3d", Vorschlag.Reizwert);
  std::snprintf(zeilen[1], 41, "ein %s reizen.", Trumpf_Text_Von(Vorschlag.Trumpf));
  Zeile(zeilen[2], Urteil(w, Vorschlag.Spieltyp));
  const int index = Vorschlag.Trumpf == SPIELART::Grand_Ouvert ? SPIELART::Grand : Vorschlag.Trumpf;
  std::snprintf(zeilen[3], 41, "Bewertung :%2d", Spielwertungen[index]);
}

void PLAYER::Nachbewertung_Texte(char zeilen[4][41]) const {
  const short w = Vorschlag.Wertung;
  const char* t = Trumpf_Text_Von(Vorschlag.Trumpf);
  char mit_t[41] = {};
  const char* z[3] = {"", "", ""};
  // The tip can be set before the branches because those for a positive rating leave the third
  // line alone.
  if (w > 0) z[2] = Ansage_Tipp(Vorschlag.Spieltyp);
  if (w >= 30) {
    z[0] = "Es ist angerichtet:";
    std::snprintf(mit_t, sizeof mit_t, "%s !", t);
  } else if (w >= 5) {
    // One draw picks both halves of the sentence so that they fit together; the same hand may be
    // worded differently next time.
    const bool vorschlagen = Random_Get(10) > 5;
    z[0] = vorschlagen ? "Ich schlage vor," : "Du kannst ein";
    std::snprintf(mit_t, sizeof mit_t, vorschlagen ? "%s zu spielen!" : "%s spielen.", t);
  } else if (w > 0) {
    z[0] = "Was h@altst Du von:";
    std::snprintf(mit_t, sizeof mit_t, "%s ?", t);
  } else if (w > -5) {
    z[0] = "Ich tippe auf ein";
    std::snprintf(mit_t, sizeof mit_t, "%s?", t);
  } else if (w >= -10) {
    z[0] = "Ich habe keine Idee";
  } else if (w >= -20) {
    z[0] = "Keine Ahnung, was Du";
    z[1] = "damit anstellst.";
  } else if (w >= -25) {
    z[0] = "Interessant, aber";
    z[1] = "ich h@atte nicht";
    z[2] = "gereizt!";
  } else {
    z[0] = "Viel Gl@uck!";
  }
  if (mit_t[0]) z[1] = mit_t;
  for (int k = 0; k < 3; ++k) Zeile(zeilen[k], z[k]);
  Zeile(zeilen[3], "");
}

// The dialog wants an array of pointers, so one is built over the rows. The text lives only until
// this method returns; a presentation that keeps it must copy it.
void PLAYER::Vorschlag_Darstellen() {
  char zeilen[4][41];
  Vorschlag_Texte(zeilen);
  const char* const z[4] = {zeilen[0], zeilen[1], zeilen[2], zeilen[3]};
  Oberflaeche().Dialog_Spielvorschlag(z);
}

void PLAYER::Nachbewertung_Darstellen() {
  char zeilen[4][41];
  Nachbewertung_Texte(zeilen);
  const char* const z[4] = {zeilen[0], zeilen[1], zeilen[2], zeilen[3]};
  Oberflaeche().Dialog_Spielvorschlag(z);
}
