/*
 * Keeps a hand as a gapless array whose positions are counted from 1, and answers questions about
 * it. Sorting works out a suit order from the user's preferences, collects the cards into a second
 * hand in that order and copies the result back, with the selection following its card. The
 * matador counts compare the hand with the fixed trump order, on a copy that includes the widow
 * where needed. The legal moves are the cards that follow the led card, or the whole hand if there
 * are none.
 */
#include "model/einblatt.h"

#include <cstdlib>

#include "model/anzeige.h"
#include "model/einstellungen.h"
#include "ovalis/assertion.h"

namespace {
// From the highest jack to the lowest; both the sorting and the matador count depend on this
// order.
constexpr FARBE Buben_Folge[4] = {Kreuz, Pik, Herz, Karo};

bool Absteigend() { return Modell_Einstellungen().Sortierung_Blatt == -1; }

// The trump suit moved to the front or the back, the other three keep their order.
void Trumpf_Verschieben(FARBE folge[4], FARBE trumpf, bool nach_vorn) {
  // folge must contain trumpf exactly once, so that exactly three suits remain for rest.
  FARBE rest[3];
  int n = 0;
  for (int i = 0; i < 4; ++i)
    if (folge[i] != trumpf) rest[n++] = folge[i];
  const int versatz = nach_vorn ? 1 : 0;
  for (int i = 0; i < 3; ++i) folge[i + versatz] = rest[i];
  folge[nach_vorn ? 0 : 3] = trumpf;
}

// Alternating colours: a suit of the other colour goes between two suits of
// the same colour that the hand actually shows.
void Bunte_Folge(const EINBLATT& blatt, SPIELART::TRUMPF trumpf, bool trumpf_setzen, FARBE folge[4]) {
  // Row 1 applies when the hand shows Herz, which then separates Kreuz and Pik; otherwise Karo
  // takes that place.
  static constexpr FARBE ohne_trumpf[2][4] = {{Kreuz, Karo, Pik, Herz}, {Kreuz, Herz, Pik, Karo}};
  static constexpr FARBE mit_trumpf[4][2][4] = {
      {{Kreuz, Karo, Pik, Herz}, {Kreuz, Herz, Pik, Karo}},
      {{Pik, Karo, Kreuz, Herz}, {Pik, Herz, Kreuz, Karo}},
      {{Herz, Pik, Karo, Kreuz}, {Herz, Kreuz, Karo, Pik}},
      {{Karo, Pik, Herz, Kreuz}, {Karo, Kreuz, Herz, Pik}}};
  bool hat_kreuz = false;
  bool hat_herz = false;
  for (short i = 1; i <= blatt.Karten(); ++i) {
    const KARTE karte = blatt.Get(i);
    // A jack does not count as showing its suit here.
    if (!Ist_Karte(karte) || Blatt(karte) == Bube) continue;
    hat_kreuz = hat_kreuz || Farbe(karte) == Kreuz;
    hat_herz = hat_herz || Farbe(karte) == Herz;
  }
  const FARBE* quelle = ohne_trumpf[hat_herz];
  if (trumpf_setzen) {
    // The suit tested has the other colour than trump: Herz for a black trump, Kreuz for a red
    // one. If the hand shows it, row 1 puts it between the two suits of trump's colour. The lookup
    // needs trumpf to be a suit, which Farbfolge checks before it sets trumpf_setzen.
    const bool markiert = trumpf == SPIELART::Kreuz || trumpf == SPIELART::Pik ? hat_herz : hat_kreuz;
    quelle = mit_trumpf[trumpf - 1][markiert];
  }
  for (int i = 0; i < 4; ++i) folge[i] = quelle[i];
}

void Farbfolge(const EINBLATT& blatt, SPIELART::TRUMPF trumpf, FARBE folge[4]) {
  const MODELL_EINSTELLUNGEN& einstellungen = Modell_Einstellungen();
  const bool trumpf_setzen = einstellungen.Sortierung_Trumpf && Ist_Farbspiel(trumpf);
  if (einstellungen.Sortierung_Farben == 0) {
    Bunte_Folge(blatt, trumpf, trumpf_setzen, folge);
    return;
  }
  static constexpr FARBE abwaerts[4] = {Kreuz, Pik, Herz, Karo};
  static constexpr FARBE aufwaerts[4] = {Karo, Herz, Pik, Kreuz};
  const FARBE* start = einstellungen.Sortierung_Farben == -1 ? abwaerts : aufwaerts;
  for (int i = 0; i < 4; ++i) folge[i] = start[i];
  // Trump goes to the end where Sortieren puts the jacks. Ascending with Pik as trump, Karo, Herz,
  // Pik, Kreuz becomes Karo, Herz, Kreuz, Pik, and the jacks follow.
  if (trumpf_setzen) Trumpf_Verschieben(folge, static_cast<FARBE>(trumpf), Absteigend());
}
}

void EINBLATT::Leer() {
  anzahl_ = 0;
  auswahl_ = 0;
  for (KARTE& karte : karten_) karte = KARTENOBJEKT::Keine_Karte;
}

void EINBLATT::Put(KARTE karte) {
  if (inBlatt(karte)) Assertion_Failed();
  if (anzahl_ >= Kapazitaet) {
    Assertion_Failed();
    return;
  }
  karten_[anzahl_++] = karte;
}

// Neighbour swaps carry the card to the end, so the others keep their order. The count may drop
// only after the loop, because Swap clamps positions to it. The notice goes out even if i is out
// of range.
void EINBLATT::Remove(short i) {
  if (i >= 1 && i <= anzahl_) {
    for (short j = i; j < anzahl_; ++j) Swap(j, static_cast<short>(j + 1));
    karten_[--anzahl_] = KARTENOBJEKT::Keine_Karte;
  }
  Anzeige_Blatt_Geaendert();
}

// A negative s selects the same position with a sign that Sortieren preserves. Select reads a
// value beyond the hand as 0.
void EINBLATT::Set_Select(short s) {
  if (std::abs(s) > anzahl_) Assertion_Failed();
  auswahl_ = s;
}

// Positions are 1-based: clamping into 0 would move a card out of the hand.
void EINBLATT::Swap(short a, short b) {
  if (anzahl_ < 2) return;
  // In a hand of ten, Swap(0, 12) therefore exchanges positions 1 and 10.
  const auto klemmen = [this](short p) { return p < 1 ? short{1} : p > anzahl_ ? anzahl_ : p; };
  a = klemmen(a);
  b = klemmen(b);
  if (a == b) return;
  const KARTE karte = karten_[a - 1];
  karten_[a - 1] = karten_[b - 1];
  karten_[b - 1] = karte;
}

void EINBLATT::Sortieren(SPIELART::TRUMPF trumpf) {
  FARBE folge[4];
  Farbfolge(*this, trumpf, folge);
  // In a null game the jacks are ordinary cards and are placed by Add_Sort_Farbe within their
  // suits.
  const bool mit_buben = trumpf != SPIELART::Null;
  EINBLATT neu;
  if (mit_buben && Absteigend()) neu.Add_Sort_Buben(*this);
  for (FARBE farbe : folge) neu.Add_Sort_Farbe(*this, farbe, trumpf);
  if (mit_buben && !Absteigend()) neu.Add_Sort_Buben(*this);
  // A card outside the deck has no place in the order; rather unsorted than lost.
  if (neu.anzahl_ != anzahl_) {
    Assertion_Failed();
    return;
  }
  // The selection is remembered as a card, and this must happen before the array is overwritten,
  // since its position may change.
  const short auswahl = Select();
  const KARTE gewaehlt = auswahl != 0 ? Get(static_cast<short>(std::abs(auswahl))) : KARTENOBJEKT::Keine_Karte;
  for (short i = 0; i < Kapazitaet; ++i) karten_[i] = neu.karten_[i];
  if (gewaehlt == KARTENOBJEKT::Keine_Karte) return;
  const short neue_pos = Pos(gewaehlt);
  // A selection of -3 whose card moves to position 7 becomes -7.
  auswahl_ = auswahl < 0 ? static_cast<short>(-neue_pos) : neue_pos;
}

// The whole source is scanned, so a card held twice is copied twice and the count check in
// Sortieren still holds.
void EINBLATT::Anhaengen(const EINBLATT& quelle, KARTE karte) {
  for (short i = 1; i <= quelle.anzahl_; ++i)
    if (quelle.karten_[i - 1] == karte && anzahl_ < Kapazitaet) karten_[anzahl_++] = karte;
}

void EINBLATT::Add_Sort_Buben(const EINBLATT& quelle) {
  const bool absteigend = Absteigend();
  for (int i = 0; i < 4; ++i) Anhaengen(quelle, Karte(Buben_Folge[absteigend ? i : 3 - i], Bube));
}

// The suit-game list leaves out the jack, which Add_Sort_Buben handles, and ranks the Zehn above
// the Koenig; in the null list the Zehn lies between Neun and Bube.
void EINBLATT::Add_Sort_Farbe(const EINBLATT& quelle, FARBE farbe, SPIELART::TRUMPF trumpf) {
  static constexpr BLATT farbspiel[7] = {Sieben, Acht, Neun, Dame, Koenig, Zehn, As};
  static constexpr BLATT nullspiel[8] = {Sieben, Acht, Neun, Zehn, Bube, Dame, Koenig, As};
  const bool null = trumpf == SPIELART::Null;
  const BLATT* folge = null ? nullspiel : farbspiel;
  const int n = null ? 8 : 7;
  const bool absteigend = Absteigend();
  for (int i = 0; i < n; ++i) Anhaengen(quelle, Karte(farbe, folge[absteigend ? n - 1 - i : i]));
}

short EINBLATT::Karten() const { return anzahl_; }

bool EINBLATT::inBlatt(KARTE karte) const { return Pos(karte) > 0; }

KARTE EINBLATT::Get(short i) const {
  if (i < 1 || i > anzahl_) return KARTENOBJEKT::Keine_Karte;
  return karten_[i - 1];
}

short EINBLATT::Pos(KARTE karte) const {
  for (short i = 1; i <= anzahl_; ++i)
    if (karten_[i - 1] == karte) return i;
  return -1;
}

short EINBLATT::Select() const { return std::abs(auswahl_) > anzahl_ ? short{0} : auswahl_; }

// Counts the jacks from Kreuz downwards that share the state of Kreuz_Bube: positive if held,
// negative if missing. Kreuz, Pik and Karo give 2; Herz alone gives -2. The result is never 0,
// because the first jack matches itself.
short EINBLATT::Spitzen_Buben() const {
  const bool mit = inBlatt(KARTENOBJEKT::Kreuz_Bube);
  short n = 0;
  for (FARBE farbe : Buben_Folge) {
    if (inBlatt(Karte(farbe, Bube)) != mit) break;
    ++n;
  }
  return mit ? n : static_cast<short>(-n);
}

short EINBLATT::Spitzen_Farbspiel(FARBE farbe) const {
  static constexpr BLATT folge[7] = {As, Zehn, Koenig, Dame, Neun, Acht, Sieben};
  short spitzen = Spitzen_Buben();
  if (farbe < Kreuz || farbe > Karo) {
    Assertion_Failed();
    return spitzen;
  }
  // The run continues into the suit only if all four jacks are held or all are missing. Four jacks
  // with As and Zehn but no Koenig give 6; no jacks and no As, but the Zehn, give -5.
  if (std::abs(spitzen) < 4) return spitzen;
  const bool mit = spitzen > 0;
  for (BLATT blatt : folge) {
    if (inBlatt(Karte(farbe, blatt)) != mit) break;
    spitzen = static_cast<short>(spitzen + (mit ? 1 : -1));
  }
  return spitzen;
}

// A hand of ten is counted with the widow; a hand that already took it up is not.
EINBLATT EINBLATT::Mit_Welo(const WELO* welo) const {
  // The widow is added to a copy, so counting leaves the real hand unchanged.
  EINBLATT kopie = *this;
  if (!welo) {
    Assertion_Failed();
    return kopie;
  }
  if (anzahl_ == 10)
    for (KARTE karte : welo->Karte)
      if (karte != KARTENOBJEKT::Keine_Karte) kopie.Put(karte);
  return kopie;
}

short EINBLATT::SpitzenMitWelo_Buben(const WELO* welo) const { return Mit_Welo(welo).Spitzen_Buben(); }

short EINBLATT::SpitzenMitWelo_Farbspiel(const WELO* welo, FARBE farbe) const {
  return Mit_Welo(welo).Spitzen_Farbspiel(farbe);
}

void EINBLATT::Zugliste_Erstellen(STICH::SPOSITION spos, const STICH* stich, SPIELART::TRUMPF trumpf,
                                  ARRAY_OF_KARTE* liste) const {
  if (!liste) {
    Assertion_Failed();
    return;
  }
  liste->Leer();
  if (spos != STICH::Anspiel) {
    const KARTE angespielt = stich ? stich->Zug(STICH::Anspiel) : KARTENOBJEKT::Keine_Karte;
    if (!stich) Assertion_Failed();
    if (Ist_Karte(angespielt))
      for (short i = 1; i <= anzahl_; ++i) {
        const KARTE karte = karten_[i - 1];
        if (Ist_Karte(karte) && Bedient(karte, angespielt, trumpf)) liste->Add(karte);
      }
  }
  // An empty list means that the player leads, that no valid card was led or that no card can
  // follow; in each case the whole hand may be played.
  if (liste->Karten() == 0)
    for (short i = 1; i <= anzahl_; ++i) liste->Add(karten_[i - 1]);
}
