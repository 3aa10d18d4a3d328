// The rating of every legal card of the last decision: the card-play
// decision fills it, the hints, the card suggestion and the on-line
// learning read it. Header-only, so that every seat player can own one.
#pragma once

#include "logic/sl_tabellen.h"
#include "model/karten.h"
#include "ovalis/assertion.h"

// One rated card.
struct ZUGWERTUNG_EINTRAG {
  KARTE Karte_ZW = KARTENOBJEKT::Keine_Karte;
  // The same pair that Tabelle returns for a card without an entry.
  TABELLE Tab_ZW = TABELLE{TAB_KEINE, -1};
  short Tab_Wertung = 0;
  // Decides whether Filter_Wert counts, which keeps a filter value of 0 distinct from no filter at
  // all.
  int Filter_Aktiv = 0;
  short Filter_Nummer = -1;
  short Filter_Wert = 0;
};

// The rating of every card of the last decision (hints, card suggestion and
// on-line learning read it).
class ZUGWERTUNG {
 public:
  static constexpr short Kapazitaet = 13;

  ZUGWERTUNG() { Leer(); }
  virtual ~ZUGWERTUNG() = default;

  virtual void Leer();
  virtual void Append(KARTE karte, TABELLE tabelle, short wertung);
  virtual void Change(KARTE karte, TABELLE tabelle, short wertung);
  virtual void Set_Filter_Wertung(KARTE karte, short filter, short wertung);
  virtual int Contains(KARTE karte) const;
  virtual TABELLE Tabelle(KARTE karte) const;
  virtual short Filter(KARTE karte) const;
  virtual short Wertung(KARTE karte) const;
  virtual short Tabellen_Wertung(KARTE karte) const;
  virtual int has_Filter_Wertung(KARTE karte) const;
  virtual short Filter_Wertung(KARTE karte) const;
  virtual short Pos(KARTE karte) const;

  // Index of the last entry, -1 when empty.
  short Letzter() const { return letzter_; }
  // i must lie between 0 and Letzter(); unlike hand positions, entries count from 0.
  const ZUGWERTUNG_EINTRAG& Eintrag(short i) const { return eintrag_[i]; }

 private:
  short letzter_ = -1;
  ZUGWERTUNG_EINTRAG eintrag_[Kapazitaet];
};

inline void ZUGWERTUNG::Leer() {
  letzter_ = -1;
  for (ZUGWERTUNG_EINTRAG& e : eintrag_) e = ZUGWERTUNG_EINTRAG{};
}

// Entries keep the order of insertion and a card appears at most once, which lets Pos stop at the
// first match. A duplicate or a fourteenth card is not stored.
inline void ZUGWERTUNG::Append(KARTE karte, TABELLE tabelle, short wertung) {
  if (Contains(karte) || letzter_ + 1 >= Kapazitaet) {
    Assertion_Failed();
    return;
  }
  ZUGWERTUNG_EINTRAG& e = eintrag_[++letzter_];
  e = ZUGWERTUNG_EINTRAG{};
  e.Karte_ZW = karte;
  e.Tab_ZW = tabelle;
  e.Tab_Wertung = wertung;
}

// Only the table part is replaced; a filter rating set earlier stays and still counts in Wertung.
inline void ZUGWERTUNG::Change(KARTE karte, TABELLE tabelle, short wertung) {
  short i = Pos(karte);
  if (i < 0) {
    Assertion_Failed();
    return;
  }
  eintrag_[i].Tab_ZW = tabelle;
  eintrag_[i].Tab_Wertung = wertung;
}

// The card must have been appended before. A second call replaces the earlier filter rating
// instead of adding to it.
inline void ZUGWERTUNG::Set_Filter_Wertung(KARTE karte, short filter, short wertung) {
  short i = Pos(karte);
  if (i < 0) {
    Assertion_Failed();
    return;
  }
  eintrag_[i].Filter_Aktiv = 1;
  eintrag_[i].Filter_Nummer = filter;
  eintrag_[i].Filter_Wert = wertung;
}

inline int ZUGWERTUNG::Contains(KARTE karte) const { return Pos(karte) >= 0; }

inline TABELLE ZUGWERTUNG::Tabelle(KARTE karte) const {
  short i = Pos(karte);
  return i < 0 ? TABELLE{TAB_KEINE, -1} : eintrag_[i].Tab_ZW;
}

// -1 means that the card has no entry or that no filter rating was set for it.
inline short ZUGWERTUNG::Filter(KARTE karte) const {
  short i = Pos(karte);
  return i < 0 ? -1 : eintrag_[i].Filter_Nummer;
}

// A table rating of 40 with an active filter value of -15 gives 25. A card without an entry gives
// 0, which a listed card can also reach, so Contains is needed to tell the two apart.
inline short ZUGWERTUNG::Wertung(KARTE karte) const {
  short i = Pos(karte);
  if (i < 0) return 0;
  const ZUGWERTUNG_EINTRAG& e = eintrag_[i];
  return static_cast<short>(e.Tab_Wertung + (e.Filter_Aktiv ? e.Filter_Wert : 0));
}

inline short ZUGWERTUNG::Tabellen_Wertung(KARTE karte) const {
  short i = Pos(karte);
  return i < 0 ? 0 : eintrag_[i].Tab_Wertung;
}

inline int ZUGWERTUNG::has_Filter_Wertung(KARTE karte) const {
  short i = Pos(karte);
  return i < 0 ? 0 : eintrag_[i].Filter_Aktiv;
}

inline short ZUGWERTUNG::Filter_Wertung(KARTE karte) const {
  short i = Pos(karte);
  return i < 0 ? 0 : eintrag_[i].Filter_Wert;
}

// The search ends at letzter_, so the blank slots behind it cannot match Keine_Karte.
inline short ZUGWERTUNG::Pos(KARTE karte) const {
  for (short i = 0; i <= letzter_; ++i)
    if (eintrag_[i].Karte_ZW == karte) return i;
  return -1;
}

