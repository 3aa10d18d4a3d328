/*
 * Picks a card by rating the candidates with weight tables: each card gets a table family and
 * number from the situation, and its rating is the sum of the cells chosen by where the other
 * cards of the view lie. Zugwertung_Erstellen branches by game and place in the trick, the
 * Tabelle_ functions choose the table, Wertung_Nach_Familie computes the value, and Wahl reads the
 * best entry from ZUGWERTUNG. AUSSPIEL_LAGE carries the situation and keeps views already built. A
 * training pass takes the same route but hands table, view and target to the callback in
 * trainieren.
 */
#include "logic/ausspielen.h"

#include <optional>

#include "flow/farbfrei.h"
#include "ovalis/assertion.h"

// Training targets by place in the hand. Places count from 1 to 12, hence 13 slots; Logipfilter
// takes its single target from slot 1.
short Zgn[13];

namespace {

// While it is null, training calls go through without effect.
LOGIK_TRAINING trainieren = nullptr;

using TRUMPF = SPIELART::TRUMPF;

// Without a void record nobody is taken to be void.
bool Frei(const FARBFREI* ff, POSITION p, TRUMPF k) { return ff != nullptr && ff->is_Frei(p, k); }


bool Zehn_Oder_As(KARTE karte) { return Ist_Karte(karte) && (Blatt(karte) == Zehn || Blatt(karte) == As); }

bool Hand_Gespielt(const SPIELSTRUCT* spiel) {
  // Decided by exclusion: any type other than these two counts as played from the hand, which
  // means the widow was not seen.
  return spiel->Spieltyp != SPIELART::Normal && spiel->Spieltyp != SPIELART::Offen;
}

// The role numbers of the following places: 1 declarer, 2 defender after the
// declarer led, 3 defender with the declarer still to play.
short Rolle(POSITION dran, POSITION ausspieler, POSITION allein) {
  if (dran == allein) return 1;
  return ausspieler == allein ? 2 : 3;
}

void Setzen(TABELLE* tabelle, TABELLTYP typ, short nummer) {
  tabelle->Typ = typ;
  tabelle->Nummer = nummer;
}

// Column of a card in a view: its entry position + 1.
short Spalte(const ARRAY_OF_FARBKARTEN* sicht, KARTE karte) {
  return static_cast<short>(sicht->Position(sicht->Modulo_Farbe(karte)) + 1);
}

// The sum over the other cards of the view of the cell chosen by their location.
short Summe(TABELLTYP typ, short nummer, KARTE karte, const ARRAY_OF_FARBKARTEN* sicht) {
  // Columns count from 1, view entries from 0. Entry 0 is column 1, and the card being rated skips
  // its own column.
  short k = Spalte(sicht, karte);
  if (k < 1) {
    Assertion_Failed();
    return 0;
  }
  // Tables with three places have no column for the trick, so a card lying there is counted as
  // Draussen.
  bool drei_orte = Tabelle_Orte(typ) == 3;
  int summe = 0;
  // Anzahl() is the index of the last entry, not a count, hence the <=.
  for (short i = 0; i <= sicht->Anzahl(); ++i) {
    short j = static_cast<short>(i + 1);
    if (j == k) continue;
    WO wo = sicht->Ort(i);
    if (wo == Unbesetzt) continue;
    if (drei_orte && wo == Im_Stich) wo = Draussen;
    summe += sl_tabellen.Get_Value(typ, nummer, k, j, static_cast<short>(wo + 1));
  }
  return static_cast<short>(summe);
}

short Ziel(const EINBLATT* hand, KARTE karte) {
  // A null hand or a card that is not in it gives target 0.
  short pos = hand != nullptr ? hand->Pos(karte) : -1;
  return (pos >= 1 && pos <= 12) ? Zgn[pos] : 0;
}

void Trainieren(TABELLTYP typ, short nummer, const ARRAY_OF_FARBKARTEN* sicht, KARTE karte, FARBE farbe, short ziel) {
  if (trainieren == nullptr) return;
  // A local the callback gets by pointer, valid during the call only.
  TABELLE tabelle{typ, nummer};
  trainieren(&tabelle, sicht, karte, farbe, ziel);
}

short P_Logi(TABELLTYP typ, const ARRAY_OF_FARBKARTEN* sicht, const EINBLATT* hand, KARTE karte, short nummer,
             int training) {
  // A training pass yields no rating: the callback gets the data and 0 is returned.
  if (!training) return Summe(typ, nummer, karte, sicht);
  Trainieren(typ, nummer, sicht, karte, Farbe(karte), Ziel(hand, karte));
  return 0;
}

// Builds the view of suit f once for this situation and then returns the stored one. Real suits
// have a slot each. Any other value uses slot 0, which is rebuilt on every call, so a reference to
// it holds only until the next such call.
template <class SICHT>
const SICHT& Sicht(const AUSSPIEL_LAGE& l, std::optional<SICHT>* faecher, FARBE f) {
  bool echt = f >= Kreuz && f <= Karo;
  std::optional<SICHT>& fach = faecher[echt ? f : 0];
  if (fach && echt) return *fach;
  fach.emplace();
  if (!echt || l.Hand == nullptr) {
    fach->Set_Wo_From_Spielkarten(l.Karten, l.Hand, f, l.Welo_Gesehen);
    return *fach;
  }
  // The places of all cards are worked out once and shared by the views of every suit and kind.
  if (!l.Orte) {
    l.Orte.emplace();
    Kartenorte_Ermitteln(l.Karten, l.Hand, l.Welo_Gesehen, &*l.Orte);
  }
  fach->Set_Wo_From_Kartenorte(&*l.Orte, f);
  return *fach;
}

const ARRAY_OF_FARBKARTEN_BB& Sicht_BB(const AUSSPIEL_LAGE& l, FARBE f) { return Sicht(l, l.Bb, f); }
const ARRAY_OF_FARBKARTEN_TR& Sicht_TR(const AUSSPIEL_LAGE& l, FARBE f) { return Sicht(l, l.Tr, f); }
const ARRAY_OF_FARBKARTEN_N& Sicht_N(const AUSSPIEL_LAGE& l, FARBE f) { return Sicht(l, l.N, f); }

// A trump rating with a VHTR table, trained first in a training pass.
short Vhtr_Wertung(const AUSSPIEL_LAGE& l, short nummer, FARBE s, KARTE karte) {
  // Unlike the ratings that go through P_Logi, this one returns the real value in a training pass
  // too.
  const ARRAY_OF_FARBKARTEN_TR& sicht = Sicht_TR(l, s);
  if (l.Training) Trainieren(TAB_VHTR, nummer, &sicht, karte, s, Ziel(l.Hand, karte));
  return Bewertung_TR_IchGegnerStapel(nummer, s, karte, &sicht);
}

short Filter_Wertung_Des_Stichs(const AUSSPIEL_LAGE& l, short filter) {
  // Depends on the led card and the filter number, not on the card being rated. Training is passed
  // as 0, so the value is real in a training pass as well.
  KARTE gespielt = l.Karten->Der_Stich()->Zug(STICH::Anspiel);
  const ARRAY_OF_FARBKARTEN_BB& sicht = Sicht_BB(l, Farbe(gespielt));
  return Logipfilter(&sicht, l.Hand, Farbe(gespielt), Blatt(gespielt), filter, 0);
}

FARBE Trumpffarbe(TRUMPF t) { return static_cast<FARBE>(t); }

// The rating of one card with the selected table, by family.
bool Wertung_Nach_Familie(const AUSSPIEL_LAGE& l, const TABELLE& tab, KARTE c, FARBE s, bool abwerfen, short* wertung) {
  // The BB and N views follow the card's own suit, the TR views the trump suit s given by the
  // caller. An unknown family returns false and leaves the rating untouched, and callers then add
  // no entry from it.
  switch (tab.Typ) {
    case TAB_VHBB: {
      const ARRAY_OF_FARBKARTEN_BB& sicht = Sicht_BB(l, Farbe(c));
      *wertung = abwerfen ? P_Logivhbb_Abwerfen_MH(&sicht, l.Hand, c, tab.Nummer, l.Training)
                          : P_Logivhbb(&sicht, l.Hand, c, tab.Nummer, l.Training);
      return true;
    }
    case TAB_MHBB: {
      const ARRAY_OF_FARBKARTEN_BB& sicht = Sicht_BB(l, Farbe(c));
      *wertung = P_Logimhbb(&sicht, l.Hand, c, tab.Nummer, l.Training);
      return true;
    }
    case TAB_VHTR: *wertung = Vhtr_Wertung(l, tab.Nummer, s, c); return true;
    case TAB_MHTR: {
      // The view belongs to s, but the card keeps its own suit in the call below, so a jack is
      // found as itself in a view of another suit.
      const ARRAY_OF_FARBKARTEN_TR& sicht = Sicht_TR(l, s);
      *wertung = P_Logimhtr(&sicht, l.Hand, s, Farbe(c), Blatt(c), tab.Nummer, l.Training);
      return true;
    }
    case TAB_VHN: {
      const ARRAY_OF_FARBKARTEN_N& sicht = Sicht_N(l, Farbe(c));
      *wertung = P_Logivhn(&sicht, l.Hand, c, tab.Nummer, l.Training);
      return true;
    }
    case TAB_MHN: {
      const ARRAY_OF_FARBKARTEN_N& sicht = Sicht_N(l, Farbe(c));
      *wertung = P_Logimhn(&sicht, l.Hand, c, tab.Nummer, l.Training);
      return true;
    }
    default: Assertion_Failed(); return false;
  }
}

void Farbspiel_Anspiel(const AUSSPIEL_LAGE& l, ZUGWERTUNG* zw) {
  // The leader may play anything, so the hand is walked directly instead of a list of legal cards.
  for (short i = 1; i <= l.Hand->Karten(); ++i) {
    KARTE c = l.Hand->Get(i);
    TABELLE tab;
    Tabelle_Ermittlen_Farbspiel_VH(&tab, c, l);
    short wertung = 0;
    if (Wertung_Nach_Familie(l, tab, c, Trumpffarbe(l.Trumpf), false, &wertung)) zw->Append(c, tab, wertung);
  }
}

// A jack of a grand is rated in several trump views; the entry keeps the best.
void Grand_Bube(const AUSSPIEL_LAGE& l, ZUGWERTUNG* zw, KARTE c, const TABELLE& tab, const FARBE* farben, int n,
                bool nur_tabelle, short filter) {
  for (int i = 0; i < n; ++i) {
    short wertung = 0;
    if (!Wertung_Nach_Familie(l, tab, c, farben[i], false, &wertung)) return;
    // The first view creates the entry; later ones can only raise its rating.
    if (i == 0) {
      zw->Append(c, tab, wertung);
    } else {
      // Followers with a filter must compare table ratings alone. With table 5 and filter 3, a
      // second view giving 6 makes 6, and the total is 9. Compared with the total 8, the entry
      // would take 8 as its table rating and count the filter twice, giving 11.
      short bisher = nur_tabelle ? zw->Tabellen_Wertung(c) : zw->Wertung(c);
      zw->Change(c, tab, wertung > bisher ? wertung : bisher);
    }
    // Comes after Append, because the filter can only be set on an existing entry.
    if (filter >= 0) zw->Set_Filter_Wertung(c, filter, Filter_Wertung_Des_Stichs(l, filter));
  }
}

void Grand_Anspiel(const AUSSPIEL_LAGE& l, ZUGWERTUNG* zw) {
  static const FARBE alle[] = {Kreuz, Pik, Herz, Karo};
  for (short i = 1; i <= l.Hand->Karten(); ++i) {
    KARTE c = l.Hand->Get(i);
    TABELLE tab;
    Tabelle_Ermittlen_Grand_VH(&tab, c, l);
    if (Blatt(c) == Bube) {
      // A jack belongs to no single suit in a grand, so on lead it is rated in all four views.
      Grand_Bube(l, zw, c, tab, alle, 4, false, -1);
    } else {
      FARBE s = Farbe(c);
      Grand_Bube(l, zw, c, tab, &s, 1, false, -1);
    }
  }
}

void Null_Anspiel(const AUSSPIEL_LAGE& l, ZUGWERTUNG* zw) {
  for (short i = 1; i <= l.Hand->Karten(); ++i) {
    KARTE c = l.Hand->Get(i);
    // The declarer can throw off a card on a suit he is void in, so leading it gets a fixed low
    // rating without a table. As -40 is still above the floor of -50 in Wahl, the card can be
    // played if nothing rates higher.
    if (l.Dran != l.Allein && Frei(l.Ff, l.Allein, static_cast<TRUMPF>(Farbe(c)))) {
      zw->Append(c, TABELLE(), -40);
      continue;
    }
    TABELLE tab;
    Tabelle_Ermitteln_Null_VH(&tab, c, l);
    short wertung = 0;
    if (Wertung_Nach_Familie(l, tab, c, Farbe(c), false, &wertung)) zw->Append(c, tab, wertung);
  }
}

void Farbspiel_Folgen(const AUSSPIEL_LAGE& l, ZUGWERTUNG* zw, const ARRAY_OF_KARTE& karten, short platz) {
  for (short i = 1; i <= karten.Karten(); ++i) {
    KARTE c = karten.Get(i);
    TABELLE tab;
    short filter = -1;
    // Place 1 plays second, place 2 third. For the third player the table choice leaves the filter
    // at -1.
    if (platz == 1)
      Tabelle_Ermittlen_Farbspiel_MH(&tab, &filter, c, l);
    else
      Tabelle_Ermittlen_Farbspiel_HH(&tab, &filter, c, l);
    short wertung = 0;
    // A VHBB table here means a plain card thrown off without following suit.
    if (!Wertung_Nach_Familie(l, tab, c, Trumpffarbe(l.Trumpf), tab.Typ == TAB_VHBB, &wertung)) continue;
    zw->Append(c, tab, wertung);
    if (filter >= 0)
      zw->Set_Filter_Wertung(c, filter, tab.Typ == TAB_VHTR ? Filter_Wertung_Des_Stichs(l, filter) : 0);
  }
}

void Grand_Folgen(const AUSSPIEL_LAGE& l, ZUGWERTUNG* zw, const ARRAY_OF_KARTE& karten, short platz) {
  for (short i = 1; i <= karten.Karten(); ++i) {
    KARTE c = karten.Get(i);
    TABELLE tab;
    short filter = -1;
    if (platz == 1)
      Tabelle_Ermittlen_Grand_MH(&tab, &filter, c, l);
    else
      Tabelle_Ermittlen_Grand_HH(&tab, c, l);
    if (Blatt(c) == Bube) {
      // When following, a jack is rated in the Kreuz view and in that of its own suit. For the
      // Kreuz jack both are the same, so one pass is enough.
      const FARBE farben[] = {Kreuz, Farbe(c)};
      Grand_Bube(l, zw, c, tab, farben, Farbe(c) == Kreuz ? 1 : 2, true, filter);
    } else {
      FARBE s = Farbe(c);
      Grand_Bube(l, zw, c, tab, &s, 1, true, filter);
    }
  }
}

void Null_Folgen(const AUSSPIEL_LAGE& l, ZUGWERTUNG* zw, const ARRAY_OF_KARTE& karten, short platz) {
  for (short i = 1; i <= karten.Karten(); ++i) {
    KARTE c = karten.Get(i);
    TABELLE tab;
    if (platz == 1)
      Tabelle_Ermittlen_Null_MH(&tab, c, l);
    else
      Tabelle_Ermittlen_Null_HH(&tab, c, l);
    short wertung = 0;
    if (Wertung_Nach_Familie(l, tab, c, Farbe(c), false, &wertung)) zw->Append(c, tab, wertung);
  }
}

// The trick completed with card c: who takes it and its points.
POSITION Stich_Mit(const AUSSPIEL_LAGE& l, KARTE c, short* augen) {
  // Works on a copy, so trying a card leaves the trick on the table as it is. If no card wins, the
  // leader counts as the winner.
  STICH stich = *l.Karten->Der_Stich();
  stich.Add_Zug(c);
  *augen = stich.AugenImStich();
  return Stich_Sieger(&stich, l.Ausspieler, l.Trumpf).value_or(l.Ausspieler);
}

// Third in a suit game or grand: when the trick can bring the party to its
// goal, only the cards that do so are considered.
ARRAY_OF_KARTE Spiel_Sichern(const AUSSPIEL_LAGE& l, const ARRAY_OF_KARTE& legal) {
  bool allein = l.Dran == l.Allein;
  short a = l.Karten->Der_Stapel()->Punkte(allein ? Alleinspieler : Gegenspieler);
  short p = l.Karten->Der_Stich()->AugenImStich();
  // The declarer needs 61 points, the defenders 60; the schneider conditions below raise the goal
  // to 91 for whichever party is to play.
  short ziel = allein ? 61 : 60;
  if (l.Spiel->Gewinnstufe == SPIELART::Schneider || l.Spiel->Spieltyp == SPIELART::Schneider_Angesagt) ziel = 91;
  // An ace adds 11, the most one card can. A declarer with 40 points and 8 in the trick stands at
  // 48, below 50, so the goal is out of reach and every legal card stays. With 42 he stands at 50
  // and the cards are tested one by one, an ace making exactly 61. Once the goal is reached,
  // nothing is narrowed either.
  if (p + a < ziel - 11 || a >= ziel) return legal;
  ARRAY_OF_KARTE sichernd;
  for (short i = 1; i <= legal.Karten(); ++i) {
    short augen = 0;
    POSITION sieger = Stich_Mit(l, legal.Get(i), &augen);
    // Both conditions count: the trick must go to the own party and bring it to the goal.
    if ((sieger == l.Allein) == allein && augen + a >= ziel) sichernd.Add(legal.Get(i));
  }
  // Falls back to the full list, so the result is empty only if legal was.
  return sichernd.Karten() > 0 ? sichernd : legal;
}

// Third defender in null while the declarer's card wins: of the cards that
// leave it winning, only the last in the list is considered.
ARRAY_OF_KARTE Null_Dritter_Gegner(const AUSSPIEL_LAGE& l, const ARRAY_OF_KARTE& legal) {
  if (l.Dran == l.Allein) return legal;
  // Judged on the two cards already lying. If the partner's card is ahead, the choice stays open.
  if (Stich_Sieger(l.Karten->Der_Stich(), l.Ausspieler, l.Trumpf).value_or(l.Ausspieler) != l.Allein) return legal;
  KARTE letzte = KARTENOBJEKT::Keine_Karte;
  for (short i = 1; i <= legal.Karten(); ++i) {
    short augen = 0;
    // Each match replaces the one before: if the first two of three legal cards leave the
    // declarer's card winning, the second is kept. The order comes from Zugliste_Erstellen.
    if (Stich_Mit(l, legal.Get(i), &augen) == l.Allein) letzte = legal.Get(i);
  }
  if (letzte == KARTENOBJEKT::Keine_Karte) return legal;
  ARRAY_OF_KARTE eine;
  eine.Add(letzte);
  return eine;
}

bool Lage_Moeglich(const SPIELSTRUCT* spiel, const SPIELKARTEN* karten) {
  // Must be asked before Ausspiel_Lage, which reads through both pointers.
  if (spiel != nullptr && karten != nullptr) return true;
  Assertion_Failed();
  return false;
}

ARRAY_OF_KARTE Legale_Karten(const AUSSPIEL_LAGE& l) {
  ARRAY_OF_KARTE legal;
  // The distance from the leader is the place in the trick: 0 leads, 1 is second, 2 is third.
  l.Hand->Zugliste_Erstellen(static_cast<STICH::SPOSITION>(Abstand(l.Ausspieler, l.Dran)), l.Karten->Der_Stich(),
                             l.Trumpf, &legal);
  return legal;
}

void Zugwertung_Erstellen(const AUSSPIEL_LAGE& l, const ARRAY_OF_KARTE& legal, ZUGWERTUNG* zw) {
  // Emptied first, so after a failed assertion zw holds no ratings from an earlier situation.
  zw->Leer();
  if (legal.Karten() == 0) {
    Assertion_Failed();
    return;
  }
  short platz = Abstand(l.Ausspieler, l.Dran);
  if (Ist_Farbspiel(l.Trumpf) || Ist_Grand(l.Trumpf)) {
    bool grand = Ist_Grand(l.Trumpf);
    if (platz == 0) {
      grand ? Grand_Anspiel(l, zw) : Farbspiel_Anspiel(l, zw);
      return;
    }
    // Only the third player knows what the trick will hold, so only here can the list be narrowed
    // to cards that reach the goal.
    ARRAY_OF_KARTE karten_liste = platz == 2 ? Spiel_Sichern(l, legal) : legal;
    grand ? Grand_Folgen(l, zw, karten_liste, platz) : Farbspiel_Folgen(l, zw, karten_liste, platz);
  } else if (l.Trumpf == SPIELART::Null) {
    if (platz == 0)
      Null_Anspiel(l, zw);
    else
      Null_Folgen(l, zw, platz == 2 ? Null_Dritter_Gegner(l, legal) : legal, platz);
  } else {
    // Any other trump value leaves zw empty; Wahl then still returns a legal card.
    Assertion_Failed();
  }
}

// The choice from an evaluation of this situation built with training 0.
KARTE Wahl(const AUSSPIEL_LAGE& l, const ARRAY_OF_KARTE& legal, const ZUGWERTUNG& zw) {
  // Without a legal card the first card of the hand is returned, or Keine_Karte for an empty hand.
  if (legal.Karten() == 0) {
    Assertion_Failed();
    return l.Hand->Karten() > 0 ? l.Hand->Get(1) : KARTENOBJEKT::Keine_Karte;
  }
  bool null = l.Trumpf == SPIELART::Null;
  short beste = -50;
  KARTE wahl = KARTENOBJEKT::Keine_Karte;
  for (short i = 1; i <= legal.Karten(); ++i) {
    KARTE c = legal.Get(i);
    // Cards dropped by Spiel_Sichern or Null_Dritter_Gegner have no entry. They get the floor
    // value, because Wertung would report 0 for them and could place them above rated cards.
    short wert = zw.Contains(c) ? zw.Wertung(c) : -50;
    // Ties go to the first card in null and to the last in other games: of 7, 7, 3, null takes the
    // first and a suit game the second.
    if (null ? wert > beste : wert >= beste) {
      beste = wert;
      wahl = c;
    }
  }
  // In null a rating of -50 or less is not picked up by the loop, so the first legal card stands
  // in.
  return wahl != KARTENOBJEKT::Keine_Karte ? wahl : legal.Get(1);
}

}  // namespace

void Logik_Training_Setzen(LOGIK_TRAINING training) { trainieren = training; }

AUSSPIEL_LAGE Ausspiel_Lage(const SPIELSTRUCT* spiel, const SPIELKARTEN* karten, POSITION dran, POSITION ausspieler,
                            POSITION allein, const FARBFREI* ff, int training) {
  // The values follow the member order of AUSSPIEL_LAGE. The tenth says whether the seat saw the
  // widow, which holds for a declarer who took it up. Since the situation keeps pointers and its
  // stored views are not refreshed, game and cards must outlive it and stay unchanged while it is
  // in use.
  return {spiel, karten, dran, ausspieler, allein, ff, training, karten->Bei_Spieler(dran), spiel->Trumpf,
          dran == allein && !Hand_Gespielt(spiel), {}, {}, {}, {}};
}

// anzahl_ is the index of the last entry: -1 means empty, 0 means one entry. Old entries stay in
// memory until Append overwrites them.
void ZUGWERTUNG::Leer() { anzahl_ = -1; }

void ZUGWERTUNG::Append(KARTE karte, TABELLE tabelle, short wertung) {
  // A card may have one entry; a second rating has to go through Change.
  if (Contains(karte) || anzahl_ + 1 >= Kapazitaet) {
    Assertion_Failed();
    return;
  }
  ZUGWERTUNG_EINTRAG& e = eintrag_[++anzahl_];
  // Reset before filling, or a filter left from an earlier evaluation would be added to this
  // rating.
  e = ZUGWERTUNG_EINTRAG();
  e.Karte_ZW = karte;
  e.Tab_ZW = tabelle;
  e.Tab_Wertung = wertung;
}

void ZUGWERTUNG::Change(KARTE karte, TABELLE tabelle, short wertung) {
  short i = Pos(karte);
  if (i < 0) {
    Assertion_Failed();
    return;
  }
  // Filter fields are left alone, so a filter set earlier still counts.
  eintrag_[i].Tab_ZW = tabelle;
  eintrag_[i].Tab_Wertung = wertung;
}

void ZUGWERTUNG::Set_Filter_Wertung(KARTE karte, short filter, short wertung) {
  short i = Pos(karte);
  if (i < 0) {
    Assertion_Failed();
    return;
  }
  // Kept apart from the table rating, so that Wertung adds it once and Tabellen_Wertung can leave
  // it out.
  eintrag_[i].Filter_Aktiv = 1;
  eintrag_[i].Filter_Nummer = filter;
  eintrag_[i].Filter_Wert = wertung;
}

int ZUGWERTUNG::Contains(KARTE karte) const { return Pos(karte) >= 0; }

TABELLE ZUGWERTUNG::Tabelle(KARTE karte) const {
  short i = Pos(karte);
  return i >= 0 ? eintrag_[i].Tab_ZW : TABELLE();
}

short ZUGWERTUNG::Filter(KARTE karte) const {
  short i = Pos(karte);
  // None is -1, since 0 is a valid filter number.
  return i >= 0 && eintrag_[i].Filter_Aktiv ? eintrag_[i].Filter_Nummer : -1;
}

short ZUGWERTUNG::Wertung(KARTE karte) const {
  short i = Pos(karte);
  // An unknown card looks the same as one rated 0; ask Contains where the difference matters.
  if (i < 0) return 0;
  return static_cast<short>(eintrag_[i].Tab_Wertung + (eintrag_[i].Filter_Aktiv ? eintrag_[i].Filter_Wert : 0));
}

short ZUGWERTUNG::Tabellen_Wertung(KARTE karte) const {
  short i = Pos(karte);
  return i >= 0 ? eintrag_[i].Tab_Wertung : 0;
}

int ZUGWERTUNG::has_Filter_Wertung(KARTE karte) const {
  short i = Pos(karte);
  return i >= 0 && eintrag_[i].Filter_Aktiv;
}

short ZUGWERTUNG::Filter_Wertung(KARTE karte) const {
  short i = Pos(karte);
  return i >= 0 && eintrag_[i].Filter_Aktiv ? eintrag_[i].Filter_Wert : 0;
}

short ZUGWERTUNG::Pos(KARTE karte) const {
  for (short i = 0; i <= anzahl_; ++i)
    if (eintrag_[i].Karte_ZW == karte) return i;
  return -1;
}

// Points into the table, so Append and Change can alter what it shows; null outside the filled
// range.
const ZUGWERTUNG_EINTRAG* ZUGWERTUNG::Eintrag(short i) const { return (i >= 0 && i <= anzahl_) ? &eintrag_[i] : nullptr; }

void Ausspielen_Zugwertung_Erstellen(const SPIELSTRUCT* spiel, const SPIELKARTEN* karten, POSITION dran,
                                     POSITION ausspieler, POSITION allein, ZUGWERTUNG* zw, const FARBFREI* ff,
                                     int training) {
  // Emptied before the check, so a rejected situation leaves no old ratings with the caller. No
  // card is chosen here, which lets this entry point serve training passes too.
  zw->Leer();
  if (!Lage_Moeglich(spiel, karten)) return;
  AUSSPIEL_LAGE l = Ausspiel_Lage(spiel, karten, dran, ausspieler, allein, ff, training);
  Zugwertung_Erstellen(l, Legale_Karten(l), zw);
}

KARTE Ausspielen_Wahl(const SPIELSTRUCT* spiel, const SPIELKARTEN* karten, POSITION dran, POSITION ausspieler,
                      POSITION allein, const FARBFREI* ff) {
  if (!Lage_Moeglich(spiel, karten)) return KARTENOBJEKT::Keine_Karte;
  AUSSPIEL_LAGE l = Ausspiel_Lage(spiel, karten, dran, ausspieler, allein, ff, 0);
  ARRAY_OF_KARTE legal = Legale_Karten(l);
  // Skips the evaluation and goes straight to the fallback in Wahl for an empty list.
  if (legal.Karten() == 0) return Wahl(l, legal, ZUGWERTUNG());
  ZUGWERTUNG zw;
  Zugwertung_Erstellen(l, legal, &zw);
  return Wahl(l, legal, zw);
}

KARTE Ausspielen_Entscheiden(const SPIELSTRUCT* spiel, const SPIELKARTEN* karten, POSITION dran,
                             POSITION ausspieler, POSITION allein, ZUGWERTUNG* zw, const FARBFREI* ff) {
  // Makes the same choice as Ausspielen_Wahl but leaves the ratings with the caller. Training is
  // 0, as Wahl needs real ratings.
  zw->Leer();
  if (!Lage_Moeglich(spiel, karten)) return KARTENOBJEKT::Keine_Karte;
  AUSSPIEL_LAGE l = Ausspiel_Lage(spiel, karten, dran, ausspieler, allein, ff, 0);
  ARRAY_OF_KARTE legal = Legale_Karten(l);
  Zugwertung_Erstellen(l, legal, zw);
  return Wahl(l, legal, *zw);
}

void Tabelle_Ermittlen_Farbspiel_VH(TABELLE* tabelle, KARTE karte, const AUSSPIEL_LAGE& l) {
  const FARBFREI* ff = l.Ff;
  TRUMPF t = l.Trumpf;
  bool trumpf = Ist_Trumpfkarte(karte, t);
  TRUMPF farbe = Bedienfarbe(karte, t);
  if (l.Dran == l.Allein) {
    POSITION g1 = Sitz_Nach(l.Allein, 1), g2 = Sitz_Nach(l.Allein, 2);
    if (trumpf) return Setzen(tabelle, TAB_VHTR, 0);
    // With both defenders out of trump, table 4 applies whatever their voids in the suit.
    // Otherwise one void defender is enough for table 3.
    if (Frei(ff, g1, t) && Frei(ff, g2, t)) return Setzen(tabelle, TAB_VHBB, 4);
    return Setzen(tabelle, TAB_VHBB, (Frei(ff, g1, farbe) || Frei(ff, g2, farbe)) ? 3 : 0);
  }
  // For a defender on lead the number depends on whether the declarer plays second or last.
  bool allein_zweiter = l.Allein == Sitz_Nach(l.Ausspieler, 1);
  if (trumpf) return Setzen(tabelle, TAB_VHTR, allein_zweiter ? 4 : 5);
  POSITION partner = Dritter_Sitz(l.Dran, l.Allein);
  short nummer = allein_zweiter ? 1 : 2;
  if (Frei(ff, partner, farbe) && !Frei(ff, partner, t)) nummer = allein_zweiter ? 6 : 8;
  // Comes last and so overrides the partner's void: with the declarer second and both void in the
  // suit, 6 becomes 5.
  if (Frei(ff, l.Allein, farbe)) nummer = allein_zweiter ? 5 : 7;
  Setzen(tabelle, TAB_VHBB, nummer);
}

namespace {

// Whether a defender second after the declarer's lead should give points:
// the partner, who plays last, is likely to take the trick.
bool Schmieren(const AUSSPIEL_LAGE& l, KARTE gespielt) {
  const FARBFREI* ff = l.Ff;
  TRUMPF t = l.Trumpf;
  POSITION partner = Dritter_Sitz(l.Dran, l.Allein);
  // Means no more than that the partner is not recorded as void in trump.
  bool partner_hat_trumpf = !Frei(ff, partner, t);
  if (!Ist_Trumpfkarte(gespielt, t)) {
    TRUMPF farbe = static_cast<TRUMPF>(Farbe(gespielt));
    // On a plain lead the partner is expected to win if the filter rating is positive, or if he is
    // void in the suit and may still trump.
    return Filter_Wertung_Des_Stichs(l, 6) > 0 || (Frei(ff, partner, farbe) && partner_hat_trumpf);
  }
  if (!partner_hat_trumpf) return false;
  // Any trump below the ten counts as beatable by the partner; a led ten or ace does not.
  if (Blatt(gespielt) != Bube) return Blatt(gespielt) < Zehn;
  const STAPEL* stapel = l.Karten->Der_Stapel();
  // A jack is beaten only by a higher one, in the order Kreuz, Pik, Herz, Karo, so the higher
  // jacks must not be in the pile yet. A Herz jack at bid 30 with Kreuz and Pik still out gives
  // true, at bid 40 false. Nothing beats the Kreuz jack, which falls to the default.
  switch (Farbe(gespielt)) {
    case Karo:
      return !stapel->Elemof(KARTENOBJEKT::Kreuz_Bube) && !stapel->Elemof(KARTENOBJEKT::Pik_Bube) &&
             !stapel->Elemof(KARTENOBJEKT::Herz_Bube);
    case Herz:
      return !stapel->Elemof(KARTENOBJEKT::Kreuz_Bube) && !stapel->Elemof(KARTENOBJEKT::Pik_Bube) &&
             l.Spiel->Reizwert <= 36;
    case Pik: return !stapel->Elemof(KARTENOBJEKT::Kreuz_Bube) && l.Spiel->Reizwert <= 24;
    default: return false;
  }
}

}  // namespace

void Tabelle_Ermittlen_Farbspiel_MH(TABELLE* tabelle, short* filter, KARTE karte, const AUSSPIEL_LAGE& l) {
  const FARBFREI* ff = l.Ff;
  *filter = -1;
  TRUMPF t = l.Trumpf;
  KARTE gespielt = l.Karten->Der_Stich()->Zug(STICH::Anspiel);
  bool trumpf_gespielt = Ist_Trumpfkarte(gespielt, t);
  bool trumpf = Ist_Trumpfkarte(karte, t);
  short r = Rolle(l.Dran, l.Ausspieler, l.Allein);
  POSITION hh = Sitz_Nach(l.Ausspieler, 2);
  if (!trumpf_gespielt && Bedient(karte, gespielt, t)) {
    TRUMPF farbe = static_cast<TRUMPF>(Farbe(gespielt));
    short nummer = r;
    // The plain number is the role, 1 to 3. If the third seat is void in the suit it becomes 4, 5
    // or 6, for defenders only while that seat may still trump.
    if (r == 1 && Frei(ff, hh, farbe)) nummer = 4;
    if (r == 2 && Frei(ff, hh, farbe) && !Frei(ff, hh, t)) nummer = 5;
    if (r == 3 && Frei(ff, hh, farbe) && !Frei(ff, hh, t)) nummer = 6;
    return Setzen(tabelle, TAB_MHBB, nummer);
  }
  if (trumpf_gespielt && trumpf) return Setzen(tabelle, TAB_MHTR, r);
  bool schmieren = r == 2 && Schmieren(l, gespielt);
  // Reached by cards that do not follow the lead, giving tables 10 to 12. A declarer trumping a
  // plain lead gets VHTR 10 and, below, filter 0.
  Setzen(tabelle, trumpf ? TAB_VHTR : TAB_VHBB, static_cast<short>(9 + r));
  if (!trumpf && schmieren) tabelle->Nummer = 18;
  // Just for trumping a plain lead, and not where the trick is expected to go to the partner
  // anyway.
  if (trumpf && !trumpf_gespielt && !schmieren) *filter = static_cast<short>(r - 1);
}

void Tabelle_Ermittlen_Farbspiel_HH(TABELLE* tabelle, short* filter, KARTE karte, const AUSSPIEL_LAGE& l) {
  *filter = -1;
  TRUMPF t = l.Trumpf;
  const STICH* stich = l.Karten->Der_Stich();
  KARTE gespielt = stich->Zug(STICH::Anspiel);
  KARTE zweite = stich->Zug(STICH::Zweiter);
  bool trumpf_gespielt = Ist_Trumpfkarte(gespielt, t);
  bool trumpf = Ist_Trumpfkarte(karte, t);
  bool ist_allein = l.Dran == l.Allein;
  // Judged on the two cards lying; for the declarer it stays false, as he has no partner.
  bool partner_siegt = !ist_allein && Stich_Sieger(stich, l.Ausspieler, t).value_or(l.Ausspieler) != l.Allein;
  bool allein_fuehrte = l.Ausspieler == l.Allein;
  bool hoch = Zehn_Oder_As(zweite);
  if (!trumpf_gespielt && Bedient(karte, gespielt, t)) {
    short nummer = ist_allein ? 7 : allein_fuehrte ? (partner_siegt ? 8 : (hoch ? 12 : 9)) : (partner_siegt ? 10 : 11);
    // Once the second player has trumped, a card that follows the plain suit cannot win, so it is
    // rated as a discard.
    if ((nummer == 7 || nummer == 11) && Ist_Trumpfkarte(zweite, t)) return Setzen(tabelle, TAB_VHBB, 13);
    return Setzen(tabelle, TAB_MHBB, nummer);
  }
  if (trumpf_gespielt && trumpf) {
    short nummer = ist_allein ? 18 : allein_fuehrte ? (partner_siegt ? 19 : (hoch ? 33 : 20)) : (partner_siegt ? 21 : 22);
    return Setzen(tabelle, TAB_MHTR, nummer);
  }
  bool zehn_as = Zehn_Oder_As(gespielt) || hoch;
  if (!trumpf) return Setzen(tabelle, TAB_VHBB, ist_allein ? 13 : partner_siegt ? 14 : 15);
  // What remains is trumping a plain lead. A ten or ace in the trick changes the number, 16
  // instead of 13 for the declarer, but not when the partner is already winning.
  Setzen(tabelle, TAB_MHTR, ist_allein ? (zehn_as ? 16 : 13) : partner_siegt ? 14 : (zehn_as ? 15 : 17));
}

void Tabelle_Ermittlen_Grand_VH(TABELLE* tabelle, KARTE karte, const AUSSPIEL_LAGE& l) {
  // Both grands share one void flag for the jacks.
  TRUMPF t = l.Trumpf;
  if (l.Dran == l.Allein) return Setzen(tabelle, TAB_VHTR, 1);
  TRUMPF farbe = Bedienfarbe(karte, t);
  POSITION partner = Dritter_Sitz(l.Dran, l.Allein);
  bool allein_zweiter = l.Allein == Sitz_Nach(l.Ausspieler, 1);
  // Same pattern as in the suit game: a partner void in the suit who may still hold a jack changes
  // the number, and a void declarer overrides that. With the declarer second, 2 becomes 16 or 17.
  short nummer = allein_zweiter ? 2 : 3;
  if (Frei(l.Ff, partner, farbe) && !Frei(l.Ff, partner, t)) nummer = allein_zweiter ? 16 : 18;
  if (Frei(l.Ff, l.Allein, farbe)) nummer = allein_zweiter ? 17 : 19;
  Setzen(tabelle, TAB_VHTR, nummer);
}

void Tabelle_Ermittlen_Grand_MH(TABELLE* tabelle, short* filter, KARTE karte, const AUSSPIEL_LAGE& l) {
  *filter = -1;
  KARTE gespielt = l.Karten->Der_Stich()->Zug(STICH::Anspiel);
  short r = Rolle(l.Dran, l.Ausspieler, l.Allein);
  if (Bedient(karte, gespielt, l.Trumpf)) return Setzen(tabelle, TAB_MHTR, static_cast<short>(6 + r));
  // Following uses tables 7 to 9, not following 13 to 15. A declarer putting a jack on a plain
  // lead gets VHTR 13 with filter 3.
  Setzen(tabelle, TAB_VHTR, static_cast<short>(12 + r));
  if (!Ist_Trumpfkarte(gespielt, l.Trumpf) && Ist_Trumpfkarte(karte, l.Trumpf)) *filter = static_cast<short>(2 + r);
}

void Tabelle_Ermittlen_Grand_HH(TABELLE* tabelle, KARTE karte, const AUSSPIEL_LAGE& l) {
  const STICH* stich = l.Karten->Der_Stich();
  bool allein_dran = l.Dran == l.Allein;
  bool partner_siegt = !allein_dran && Stich_Sieger(stich, l.Ausspieler, l.Trumpf).value_or(l.Ausspieler) != l.Allein;
  // Each base covers five cases: 28 to 32 when following, 23 to 27 when not. A defender who cannot
  // follow, with the partner leading and the declarer winning, gets 23 + 4 = 27.
  short basis = Bedient(karte, stich->Zug(STICH::Anspiel), l.Trumpf) ? 28 : 23;
  short nummer = allein_dran ? basis
                 : l.Ausspieler == l.Allein ? static_cast<short>(basis + (partner_siegt ? 1 : 2))
                                            : static_cast<short>(basis + (partner_siegt ? 3 : 4));
  Setzen(tabelle, TAB_MHTR, nummer);
}

void Tabelle_Ermitteln_Null_VH(TABELLE* tabelle, KARTE karte, const AUSSPIEL_LAGE& l) {
  if (l.Dran == l.Allein) return Setzen(tabelle, TAB_VHN, 6);
  bool partner_frei = Frei(l.Ff, Dritter_Sitz(l.Dran, l.Allein), static_cast<TRUMPF>(Farbe(karte)));
  // Partner void or not gives 7 or 8 when the declarer plays second, 20 or 9 when he plays last.
  if (l.Allein == Sitz_Nach(l.Ausspieler, 1)) return Setzen(tabelle, TAB_VHN, partner_frei ? 7 : 8);
  Setzen(tabelle, TAB_VHN, partner_frei ? 20 : 9);
}

void Tabelle_Ermittlen_Null_MH(TABELLE* tabelle, KARTE karte, const AUSSPIEL_LAGE& l) {
  short r = Rolle(l.Dran, l.Ausspieler, l.Allein);
  bool folgt = Bedient(karte, l.Karten->Der_Stich()->Zug(STICH::Anspiel), l.Trumpf);
  // Role 1 to 3 gives tables 4 to 6 when following suit and 21 to 23 when throwing off.
  Setzen(tabelle, folgt ? TAB_MHN : TAB_VHN, static_cast<short>(folgt ? 3 + r : 20 + r));
}

void Tabelle_Ermittlen_Null_HH(TABELLE* tabelle, KARTE karte, const AUSSPIEL_LAGE& l) {
  // The third player uses the second player's tables; Rolle depends on the leader and the
  // declarer, not on the place.
  Tabelle_Ermittlen_Null_MH(tabelle, karte, l);
}

// This and its siblings tie a table family to its kind of view, so that a view cannot be summed
// with another family's cells.
short Bewertung_BB_IchGegnerStapel(short nummer, KARTE karte, const ARRAY_OF_FARBKARTEN_BB* sicht) {
  return Summe(TAB_VHBB, nummer, karte, sicht);
}
short Bewertung_TR_IchGegnerStapel(short nummer, FARBE s, KARTE karte, const ARRAY_OF_FARBKARTEN_TR* sicht) {
  (void)s;
  return Summe(TAB_VHTR, nummer, karte, sicht);
}
short Bewertung_N_IchGegnerStapel(short nummer, KARTE karte, const ARRAY_OF_FARBKARTEN_N* sicht) {
  return Summe(TAB_VHN, nummer, karte, sicht);
}
short Bewertung_BB_IchGegnerStapelStich(short nummer, KARTE karte, const ARRAY_OF_FARBKARTEN_BB* sicht) {
  return Summe(TAB_MHBB, nummer, karte, sicht);
}
short Bewertung_TR_IchGegnerStapelStich(short nummer, FARBE s, KARTE karte, const ARRAY_OF_FARBKARTEN_TR* sicht) {
  (void)s;
  return Summe(TAB_MHTR, nummer, karte, sicht);
}
short Bewertung_N_IchGegnerStapelStich(short nummer, KARTE karte, const ARRAY_OF_FARBKARTEN_N* sicht) {
  return Summe(TAB_MHN, nummer, karte, sicht);
}

short Bewertung_Filter_GegnerStapelStich(short filter, KARTE gespielt, const ARRAY_OF_FARBKARTEN_BB* sicht) {
  short l = Spalte(sicht, gespielt);
  int summe = 0;
  for (short i = 0; i <= sicht->Anzahl(); ++i) {
    short j = static_cast<short>(i + 1);
    WO wo = sicht->Ort(i);
    // Unlike Summe, no own card is rated here: the row is 0, the led card is skipped, and the
    // place is used as column without adding 1.
    if (j == l || wo < Im_Spiel || wo > Im_Stich) continue;
    summe += sl_tabellen.Get_Value(TAB_FILTER, filter, 0, j, static_cast<short>(wo));
  }
  return static_cast<short>(summe);
}

// The functions from here to P_Logimhn differ in family and view; the way from view to rating or
// training call is the same in P_Logi.
short P_Logivhbb(const ARRAY_OF_FARBKARTEN_BB* sicht, const EINBLATT* hand, KARTE karte, short nummer, int training) {
  return P_Logi(TAB_VHBB, sicht, hand, karte, nummer, training);
}
short P_Logivhbb_Abwerfen_MH(const ARRAY_OF_FARBKARTEN_BB* sicht, const EINBLATT* hand, KARTE karte, short nummer,
                             int training) {
  return P_Logivhbb(sicht, hand, karte, nummer, training);
}
short P_Logivhbb_Abwerfen_HH(const ARRAY_OF_FARBKARTEN_BB* sicht, const EINBLATT* hand, KARTE karte, short nummer,
                             int training) {
  return P_Logivhbb(sicht, hand, karte, nummer, training);
}
short P_Logivhn(const ARRAY_OF_FARBKARTEN_N* sicht, const EINBLATT* hand, KARTE karte, short nummer, int training) {
  return P_Logi(TAB_VHN, sicht, hand, karte, nummer, training);
}
short P_Logimhbb(const ARRAY_OF_FARBKARTEN_BB* sicht, const EINBLATT* hand, KARTE karte, short nummer, int training) {
  return P_Logi(TAB_MHBB, sicht, hand, karte, nummer, training);
}
short P_Logimhn(const ARRAY_OF_FARBKARTEN_N* sicht, const EINBLATT* hand, KARTE karte, short nummer, int training) {
  return P_Logi(TAB_MHN, sicht, hand, karte, nummer, training);
}

short P_Logimhtr(const ARRAY_OF_FARBKARTEN_TR* sicht, const EINBLATT* hand, FARBE trumpf, FARBE farbe, BLATT blatt,
                 short nummer, int training) {
  KARTE karte = Karte(farbe, blatt);
  if (!training) return Summe(TAB_MHTR, nummer, karte, sicht);
  // Does not go through P_Logi because training needs the suit of the view: a Herz jack rated in
  // the Kreuz view must be reported with Kreuz, not Herz.
  Trainieren(TAB_MHTR, nummer, sicht, karte, trumpf, Ziel(hand, karte));
  return 0;
}

short Logipfilter(const ARRAY_OF_FARBKARTEN_BB* sicht, const EINBLATT* hand, FARBE farbe, BLATT blatt, short filter,
                  int training) {
  KARTE gespielt = Karte(farbe, blatt);
  if (!training) return Bewertung_Filter_GegnerStapelStich(filter, gespielt, sicht);
  (void)hand;
  // The rating belongs to the led card, which is not in the hand, so the target cannot be looked
  // up by place and is taken from slot 1.
  Trainieren(TAB_FILTER, filter, sicht, gespielt, farbe, Zgn[1]);
  return 0;
}

KARTE Tr_P_Karte(FARBE f, short i) {
  static const KARTE buben[] = {KARTENOBJEKT::Karo_Bube, KARTENOBJEKT::Herz_Bube, KARTENOBJEKT::Pik_Bube,
                                KARTENOBJEKT::Kreuz_Bube};
  // Places 1 to 8 are the cards of suit f by rank, 9 to 12 the jacks from Karo up to Kreuz: place
  // 3 is the nine of f, place 10 the Herz jack.
  if (i >= 1 && i <= 8) return Karte(f, static_cast<BLATT>(i));
  if (i >= 9 && i <= 12) return buben[i - 9];
  Assertion_Failed();
  return KARTENOBJEKT::Keine_Karte;
}
