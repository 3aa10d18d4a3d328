/*
 * Keeps one suit's cards in normalised form with a location beside each, so that a card of any
 * suit can be looked up in the same slots. Leer of a derived view loads its fixed card table and
 * marks the locations unset; Set_Wo or a training array then fills them, and Get_Wo, Ort and
 * Is_Valid read them. Set_Wo and Get_Wo pass through the virtual Modulo_Farbe, which is where the
 * trump view differs by keeping the jacks distinct.
 */
#include "logic/wo.h"

#include "ovalis/assertion.h"

namespace {

// The slot order must stay in step with BB_Tp: slot 3 holds the Dame and reads tp[5].
constexpr KARTE BB_Karten[] = {KARTENOBJEKT::Kreuz_Sieben, KARTENOBJEKT::Kreuz_Acht, KARTENOBJEKT::Kreuz_Neun,
                               KARTENOBJEKT::Kreuz_Dame,   KARTENOBJEKT::Kreuz_Koenig, KARTENOBJEKT::Kreuz_Zehn,
                               KARTENOBJEKT::Kreuz_As};
constexpr KARTE TR_Karten[] = {KARTENOBJEKT::Kreuz_Sieben, KARTENOBJEKT::Kreuz_Acht,   KARTENOBJEKT::Kreuz_Neun,
                               KARTENOBJEKT::Kreuz_Dame,   KARTENOBJEKT::Kreuz_Koenig, KARTENOBJEKT::Kreuz_Zehn,
                               KARTENOBJEKT::Kreuz_As,     KARTENOBJEKT::Karo_Bube,    KARTENOBJEKT::Herz_Bube,
                               KARTENOBJEKT::Pik_Bube,     KARTENOBJEKT::Kreuz_Bube};
constexpr KARTE N_Karten[] = {KARTENOBJEKT::Kreuz_Sieben, KARTENOBJEKT::Kreuz_Acht,   KARTENOBJEKT::Kreuz_Neun,
                              KARTENOBJEKT::Kreuz_Bube,   KARTENOBJEKT::Kreuz_Dame,   KARTENOBJEKT::Kreuz_Koenig,
                              KARTENOBJEKT::Kreuz_Zehn,   KARTENOBJEKT::Kreuz_As};

// Which element of a training location array feeds each entry.
constexpr short BB_Tp[] = {1, 2, 3, 5, 6, 7, 8};
// These are column numbers, not ranks: the Dame in slot 3 reads tp[4].
constexpr short TR_Tp[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr short N_Tp[] = {1, 2, 3, 4, 5, 6, 7, 8};

// Unbesetzt is rejected, so Set_Wo cannot turn a filled slot back into an unset one.
bool Ist_Wo(int wo) { return wo >= Ich && wo <= Im_Stich; }

}  // namespace

// With -1 the loops that run up to and including anzahl_ do nothing.
void ARRAY_OF_FARBKARTEN::Leer() { anzahl_ = -1; }

void ARRAY_OF_FARBKARTEN::Eintraege_Setzen(const KARTE* karten, short n) {
  for (short i = 0; i < n; ++i) {
    karte_[i] = karten[i];
    wo_[i] = Unbesetzt;
  }
  anzahl_ = static_cast<short>(n - 1);
}

// Going through Set_Wo checks each location; one out of range leaves its slot as it was.
void ARRAY_OF_FARBKARTEN::Aus_Tp_Kopieren(const WO* tp, const short* index) {
  for (short i = 0; i <= anzahl_; ++i) Set_Wo(karte_[i], tp[index[i]]);
}

KARTE ARRAY_OF_FARBKARTEN::Eintrag(short i) const {
  if (i < 0 || i > anzahl_) {
    Assertion_Failed();
    return KARTENOBJEKT::Keine_Karte;
  }
  return karte_[i];
}

WO ARRAY_OF_FARBKARTEN::Ort(short i) const {
  if (i < 0 || i > anzahl_) {
    Assertion_Failed();
    return Unbesetzt;
  }
  return wo_[i];
}

// Pik_Zehn (27) becomes Kreuz_Zehn (17) and lands in slot 5 of the side-suit view; a jack finds no
// slot there and asserts.
void ARRAY_OF_FARBKARTEN::Set_Wo(KARTE karte, WO wo) {
  short i = Position(Modulo_Farbe(karte));
  if (i < 0 || !Ist_Wo(wo)) {
    Assertion_Failed();
    return;
  }
  wo_[i] = wo;
}

int ARRAY_OF_FARBKARTEN::Is_Valid() const {
  for (short i = 0; i <= anzahl_; ++i)
    if (wo_[i] == Unbesetzt) return 0;
  return 1;
}

WO ARRAY_OF_FARBKARTEN::Get_Wo(KARTE karte) const {
  short i = Position(Modulo_Farbe(karte));
  if (i < 0) {
    Assertion_Failed();
    return Unbesetzt;
  }
  return wo_[i];
}

KARTE ARRAY_OF_FARBKARTEN::Modulo_Farbe(KARTE karte) const {
  if (!Ist_Karte(karte)) return KARTENOBJEKT::Keine_Karte;
  return Karte(Kreuz, Blatt(karte));
}

KARTE ARRAY_OF_FARBKARTEN::Append_Farbe(KARTE karte, FARBE farbe) const {
  if (!Ist_Karte(karte) || farbe < Kreuz || farbe > Karo) return KARTENOBJEKT::Keine_Karte;
  return Karte(farbe, Blatt(karte));
}

// The card is compared as given, without normalising, so Pik_Zehn yields 0.
int ARRAY_OF_FARBKARTEN::is_InBlatt(KARTE karte) const { return Position(karte) >= 0; }

short ARRAY_OF_FARBKARTEN::Position(KARTE karte) const {
  for (short i = 0; i <= anzahl_; ++i)
    if (karte_[i] == karte) return i;
  return -1;
}

void ARRAY_OF_FARBKARTEN_BB::Leer() { Eintraege_Setzen(BB_Karten, Spalten); }

void ARRAY_OF_FARBKARTEN_BB::Set_Wo_From_Tp_BB(const WO* tp) {
  Leer();
  Aus_Tp_Kopieren(tp, BB_Tp);
}

void ARRAY_OF_FARBKARTEN_TR::Leer() { Eintraege_Setzen(TR_Karten, Spalten); }

// Jacks keep their own suit: Pik_Bube stays 24 and finds slot 9. Ist_Karte comes first because
// Blatt asserts on a rank outside 1 to 8.
KARTE ARRAY_OF_FARBKARTEN_TR::Modulo_Farbe(KARTE karte) const {
  if (Ist_Karte(karte) && Blatt(karte) == Bube) return karte;
  return ARRAY_OF_FARBKARTEN::Modulo_Farbe(karte);
}

KARTE ARRAY_OF_FARBKARTEN_TR::Append_Farbe(KARTE karte, FARBE farbe) const {
  if (Ist_Karte(karte) && Blatt(karte) == Bube) return karte;
  return ARRAY_OF_FARBKARTEN::Append_Farbe(karte, farbe);
}

void ARRAY_OF_FARBKARTEN_TR::Set_Wo_From_Tp_TR(const WO* tp) {
  Leer();
  Aus_Tp_Kopieren(tp, TR_Tp);
}

void ARRAY_OF_FARBKARTEN_N::Leer() { Eintraege_Setzen(N_Karten, Spalten); }

void ARRAY_OF_FARBKARTEN_N::Set_Wo_From_Tp_N(const WO* tp) {
  Leer();
  Aus_Tp_Kopieren(tp, N_Tp);
}

// The order of the tests sets the priority: a card both on a pile and in the trick ends as
// Im_Stich. An unseen widow card on a pile keeps the value found before, Ich or Im_Spiel.
WO Wo_Aus_Lage(int in_eigener_hand, int auf_stapel, int ist_welokarte, int welo_gesehen, int im_stich) {
  WO wo = Im_Spiel;
  if (in_eigener_hand) wo = Ich;
  if (auf_stapel && (!ist_welokarte || welo_gesehen)) wo = Draussen;
  if (im_stich) wo = Im_Stich;
  return wo;
}
