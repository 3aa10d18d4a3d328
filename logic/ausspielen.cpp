#include "logic/ausspielen.h"

#include <algorithm>
#include <optional>

#include "flow/welotisch.h"
#include "model/stapel.h"
#include "model/stich.h"
#include "ovalis/assertion.h"

short Zgn[13];

namespace {

const AUSSPIELEN_TRAINING* training_ = nullptr;

struct ANSICHTEN;

// Everything one decision looks at.
struct LAGE {
  const SPIELSTRUCT* spiel;
  const SPIELKARTEN* karten;
  POSITION dran;
  POSITION ausspieler;
  POSITION allein;
  const FARBFREI* ff;
  int training;
  ANSICHTEN* ansichten;

  int Trumpf() const { return spiel->Trumpf; }
  const EINBLATT* Hand() const { return karten->Bei_Spieler(dran); }
  const STICH* Stich() const { return karten->Der_Stich(); }
  short Platz() const { return static_cast<short>((dran - ausspieler + 3) % 3); }
};

TABELLE Tab(TABELLTYP typ, short nummer) {
  TABELLE t;
  t.Typ = typ;
  t.Nummer = nummer;
  return t;
}

bool Ist_Grand(int t) { return t == SPIELART::Grand || t == SPIELART::Grand_Ouvert; }
bool Ist_Bube(KARTE k) { return Blatt(k) == Bube; }
bool Zehn_Oder_As(KARTE k) { return Blatt(k) == Zehn || Blatt(k) == As; }

bool Ist_Trumpfkarte(KARTE k, int t) {
  if (t >= SPIELART::Kreuz && t <= SPIELART::Karo) return Ist_Bube(k) || Farbe(k) == t;
  return Ist_Grand(t) && Ist_Bube(k);
}

POSITION Partner(POSITION dran, POSITION allein) {
  return static_cast<POSITION>(3 - dran - allein);
}

int Trumpf_Frei(const FARBFREI* ff, POSITION p, int t) {
  return ff->is_Frei(p, static_cast<SPIELART::TRUMPF>(Ist_Grand(t) ? SPIELART::Grand : t));
}

// Void in the card's suit; a trump counts as a card of the trump.
int Farbe_Frei(const FARBFREI* ff, POSITION p, KARTE k, int t) {
  if (Ist_Trumpfkarte(k, t)) return Trumpf_Frei(ff, p, t);
  return ff->is_Frei(p, static_cast<SPIELART::TRUMPF>(Farbe(k)));
}

// The seat whose card currently wins the trick in progress.
POSITION Sieger_Position(const STICH* stich, int t, POSITION ausspieler) {
  KARTE sieger = stich->Stich(static_cast<SPIELART::TRUMPF>(t));
  for (short i = 0; i < stich->KartenImStich(); ++i)
    if (stich->Zug(static_cast<STICH::SPOSITION>(i)) == sieger) return static_cast<POSITION>((ausspieler + i) % 3);
  Assertion_Failed();
  return ausspieler;
}

// A defender only knows the cards that fell in tricks: the declarer's pile
// begins with the widow, which he has not seen.
bool Gefallen(const STAPEL* stapel, KARTE k) {
  for (short i = 1; i <= stapel->Karten(Gegenspieler); ++i)
    if (stapel->Get(Gegenspieler, i) == k) return true;
  for (short i = 3; i <= stapel->Karten(Alleinspieler); ++i)
    if (stapel->Get(Alleinspieler, i) == k) return true;
  return false;
}

short Spalte_BB(KARTE k) { return static_cast<short>(Blatt(k) < Bube ? Blatt(k) : Blatt(k) - 1); }
short Spalte_TR(KARTE k) { return static_cast<short>(Ist_Bube(k) ? 12 - Farbe(k) : Spalte_BB(k)); }
short Spalte_N(KARTE k) { return static_cast<short>(Blatt(k)); }

short Ort3(WO w) { return static_cast<short>(w == Im_Stich ? 3 : w + 1); }
short Ort4(WO w) { return static_cast<short>(w + 1); }

// Only the declarer of a game with the widow taken up has seen the widow
// and knows his discards.
int Welo_Gesehen(const SPIELSTRUCT* spiel, POSITION dran, POSITION allein) {
  return dran == allein && spiel->Spieltyp < SPIELART::Hand;
}

template <class ANSICHT>
void Ansicht_Fuellen(ANSICHT* ansicht, const LAGE& l, FARBE farbe) {
  ansicht->Set_Wo_From_Spielkarten(l.karten, l.Hand(), farbe, Welo_Gesehen(l.spiel, l.dran, l.allein));
}

// The views of one decision; each is filled once, when first asked for.
struct ANSICHTEN {
  std::optional<ARRAY_OF_FARBKARTEN_BB> bb[5];
  std::optional<ARRAY_OF_FARBKARTEN_TR> tr[5];
  std::optional<ARRAY_OF_FARBKARTEN_N> n[5];
};

template <class ANSICHT>
const ANSICHT& Ansicht(std::optional<ANSICHT>* platz, const LAGE& l, FARBE farbe) {
  if (!*platz) {
    platz->emplace();
    Ansicht_Fuellen(&**platz, l, farbe);
  }
  return **platz;
}
const ARRAY_OF_FARBKARTEN_BB& BB(const LAGE& l, FARBE f) { return Ansicht(&l.ansichten->bb[f], l, f); }
const ARRAY_OF_FARBKARTEN_TR& TR(const LAGE& l, FARBE f) { return Ansicht(&l.ansichten->tr[f], l, f); }
const ARRAY_OF_FARBKARTEN_N& NL(const LAGE& l, FARBE f) { return Ansicht(&l.ansichten->n[f], l, f); }

// --- defender patterns shared by the lead selections -----------------------

bool Allein_Zweiter(POSITION dran, POSITION allein) { return allein == Nachfolger(dran); }

short Vh_Gegner(const FARBFREI* ff, KARTE k, int t, POSITION dran, POSITION allein,
                short normal, short partner_frei, short allein_frei) {
  POSITION partner = Partner(dran, allein);
  short n = normal;
  if (Farbe_Frei(ff, partner, k, t) && !Trumpf_Frei(ff, partner, t)) n = partner_frei;
  if (Farbe_Frei(ff, allein, k, t)) n = allein_frei;
  return n;
}

// Defender, declarer led: the partner after this seat is to be fed points.
bool Schmieren(const SPIELKARTEN* karten, const SPIELSTRUCT* spiel, POSITION dran,
               POSITION allein, const FARBFREI* ff, KARTE led) {
  int t = spiel->Trumpf;
  POSITION partner = Partner(dran, allein);
  bool partner_trumpf = !Trumpf_Frei(ff, partner, t);
  if (!Ist_Trumpfkarte(led, t)) {
    if (Farbe_Frei(ff, partner, led, t) && partner_trumpf) return true;
    ARRAY_OF_FARBKARTEN_BB ansicht;
    ansicht.Set_Wo_From_Spielkarten(karten, karten->Bei_Spieler(dran), Farbe(led), 0);
    return Bewertung_Filter_GegnerStapelStich(6, led, &ansicht) > 0;
  }
  if (!partner_trumpf) return false;
  if (!Ist_Bube(led)) return Blatt(led) < Zehn;
  const STAPEL* stapel = karten->Der_Stapel();
  auto liegt = [stapel](FARBE f) { return Gefallen(stapel, Karte(f, Bube)); };
  switch (Farbe(led)) {
    case Karo: return !liegt(Kreuz) && !liegt(Pik) && !liegt(Herz);
    case Herz: return !liegt(Kreuz) && !liegt(Pik) && spiel->Reizwert <= 36;
    case Pik: return !liegt(Kreuz) && spiel->Reizwert <= 24;
    default: return false;
  }
}

// --- table lookups -----------------------------------------------------------

short Wert(TABELLTYP typ, short t, short k, short j, short w) {
  BLATT spalte = static_cast<BLATT>(j);
  switch (typ) {
    case TAB_VHBB: return sl_tabellen.Get_Value_VHBB(t, k, spalte, w);
    case TAB_VHTR: return sl_tabellen.Get_Value_VHTR(t, k, spalte, w);
    case TAB_VHN: return sl_tabellen.Get_Value_VHN(t, k, spalte, w);
    case TAB_MHBB: return sl_tabellen.Get_Value_MHBB(t, k, spalte, w);
    case TAB_MHTR: return sl_tabellen.Get_Value_MHTR(t, k, spalte, w);
    case TAB_MHN: return sl_tabellen.Get_Value_MHN(t, k, spalte, w);
    default: Assertion_Failed(); return 0;
  }
}

short Summe_BB(TABELLTYP typ, short nummer, KARTE karte, const ARRAY_OF_FARBKARTEN_BB* ansicht,
               short (*ort)(WO)) {
  int summe = 0;
  for (short b = Sieben; b <= As; ++b) {
    if (b == Bube) continue;
    KARTE d = Karte(Farbe(karte), static_cast<BLATT>(b));
    if (d == karte) continue;
    summe += Wert(typ, nummer, Spalte_BB(karte), Spalte_BB(d), ort(ansicht->Get_Wo(d)));
  }
  return static_cast<short>(summe);
}

short Summe_TR(TABELLTYP typ, short nummer, KARTE karte, FARBE farbe,
               const ARRAY_OF_FARBKARTEN_TR* ansicht, short (*ort)(WO)) {
  int summe = 0;
  for (short i = 1; i <= 12; ++i) {
    KARTE d = Tr_P_Karte(farbe, i);
    if (i == Bube || d == karte) continue;
    summe += Wert(typ, nummer, Spalte_TR(karte), Spalte_TR(d), ort(ansicht->Get_Wo(d)));
  }
  return static_cast<short>(summe);
}

short Summe_N(TABELLTYP typ, short nummer, KARTE karte, const ARRAY_OF_FARBKARTEN_N* ansicht,
              short (*ort)(WO)) {
  int summe = 0;
  for (short b = Sieben; b <= As; ++b) {
    KARTE d = Karte(Farbe(karte), static_cast<BLATT>(b));
    if (d == karte) continue;
    summe += Wert(typ, nummer, Spalte_N(karte), Spalte_N(d), ort(ansicht->Get_Wo(d)));
  }
  return static_cast<short>(summe);
}

void Trainieren(const LAGE& l, TABELLE tab, KARTE karte, const ARRAY_OF_FARBKARTEN* ansicht) {
  if (training_ == nullptr || training_->Trainieren == nullptr) {
    Assertion_Failed();
    return;
  }
  short pos = l.Hand()->Pos(karte);
  training_->Trainieren(tab, karte, ansicht, pos >= 1 && pos <= 12 ? Zgn[pos] : 0);
}

// The rating of one card with the selected table (the P_Logi* wrappers):
// a training pass trains instead and yields 0, except that the ruffing and
// leading trump tables (VHTR) are rated as usual after training.
short Bewerten(const LAGE& l, TABELLE tab, KARTE karte, FARBE farbe) {
  short n = tab.Nummer;
  switch (tab.Typ) {
    case TAB_VHBB:
    case TAB_MHBB: {
      const ARRAY_OF_FARBKARTEN_BB& ansicht = BB(l, Farbe(karte));
      if (l.training) return Trainieren(l, tab, karte, &ansicht), 0;
      return tab.Typ == TAB_VHBB ? Bewertung_BB_IchGegnerStapel(n, karte, &ansicht)
                                 : Bewertung_BB_IchGegnerStapelStich(n, karte, &ansicht);
    }
    case TAB_VHTR:
    case TAB_MHTR: {
      const ARRAY_OF_FARBKARTEN_TR& ansicht = TR(l, farbe);
      if (l.training) Trainieren(l, tab, karte, &ansicht);
      if (tab.Typ == TAB_VHTR) return Bewertung_TR_IchGegnerStapel(n, karte, farbe, &ansicht);
      return l.training ? 0 : Bewertung_TR_IchGegnerStapelStich(n, karte, farbe, &ansicht);
    }
    case TAB_VHN:
    case TAB_MHN: {
      const ARRAY_OF_FARBKARTEN_N& ansicht = NL(l, Farbe(karte));
      if (l.training) return Trainieren(l, tab, karte, &ansicht), 0;
      return tab.Typ == TAB_VHN ? Bewertung_N_IchGegnerStapel(n, karte, &ansicht)
                                : Bewertung_N_IchGegnerStapelStich(n, karte, &ansicht);
    }
    default:
      Assertion_Failed();
      return 0;
  }
}

// The filter rating of the led card (never trained).
short Filter_Bewerten(const LAGE& l, short filter) {
  KARTE led = l.Stich()->Zug(STICH::Anspiel);
  return Bewertung_Filter_GegnerStapelStich(filter, led, &BB(l, Farbe(led)));
}

FARBE Trumpffarbe(int t) { return static_cast<FARBE>(t); }

// --- the rows of the evaluation ---------------------------------------------

// One card rated with one table in the view of suit `farbe`; `erster` says
// whether it enters the list or may only raise its entry.
enum class EINTRAG { Neu, Max_Wertung, Max_Tabelle };

void Eintragen(const LAGE& l, ZUGWERTUNG* zw, KARTE karte, TABELLE tab, short filter,
               FARBE farbe, EINTRAG art) {
  short w = Bewerten(l, tab, karte, farbe);
  if (art == EINTRAG::Neu || !zw->Contains(karte)) {
    zw->Append(karte, tab, w);
  } else {
    short alt = art == EINTRAG::Max_Wertung ? zw->Wertung(karte) : zw->Tabellen_Wertung(karte);
    zw->Change(karte, tab, std::max(w, alt));
  }
  if (filter >= 0)
    zw->Set_Filter_Wertung(karte, filter, tab.Typ == TAB_VHTR ? Filter_Bewerten(l, filter) : 0);
}

void Farbspiel_Anspiel(const LAGE& l, ZUGWERTUNG* zw, KARTE karte) {
  TABELLE tab;
  Tabelle_Ermittlen_Farbspiel_VH(&tab, karte, l.spiel, l.dran, l.ausspieler, l.allein, l.ff);
  Eintragen(l, zw, karte, tab, -1, Trumpffarbe(l.Trumpf()), EINTRAG::Neu);
}

void Grand_Anspiel(const LAGE& l, ZUGWERTUNG* zw, KARTE karte) {
  TABELLE tab;
  Tabelle_Ermittlen_Grand_VH(&tab, karte, l.spiel, l.dran, l.ausspieler, l.allein, l.ff);
  if (!Ist_Bube(karte)) {
    Eintragen(l, zw, karte, tab, -1, Farbe(karte), EINTRAG::Neu);
    return;
  }
  for (short f = Kreuz; f <= Karo; ++f)
    Eintragen(l, zw, karte, tab, -1, static_cast<FARBE>(f),
              f == Kreuz ? EINTRAG::Neu : EINTRAG::Max_Wertung);
}

void Null_Anspiel(const LAGE& l, ZUGWERTUNG* zw, KARTE karte) {
  if (l.dran != l.allein && l.ff->is_Frei(l.allein, static_cast<SPIELART::TRUMPF>(Farbe(karte)))) {
    zw->Append(karte, Tab(TAB_KEINE, -1), -40);
    return;
  }
  TABELLE tab;
  Tabelle_Ermitteln_Null_VH(&tab, karte, l.spiel, l.dran, l.ausspieler, l.allein, l.ff);
  Eintragen(l, zw, karte, tab, -1, Farbe(karte), EINTRAG::Neu);
}

void Farbspiel_Folgen(const LAGE& l, ZUGWERTUNG* zw, KARTE karte) {
  TABELLE tab;
  short filter = -1;
  if (l.Platz() == 1)
    Tabelle_Ermittlen_Farbspiel_MH(&tab, &filter, karte, l.karten, l.spiel, l.dran, l.ausspieler,
                                   l.allein, l.ff);
  else
    Tabelle_Ermittlen_Farbspiel_HH(&tab, &filter, karte, l.karten, l.spiel, l.dran, l.ausspieler,
                                   l.allein, l.ff);
  Eintragen(l, zw, karte, tab, filter, Trumpffarbe(l.Trumpf()), EINTRAG::Neu);
}

void Grand_Folgen(const LAGE& l, ZUGWERTUNG* zw, KARTE karte) {
  TABELLE tab;
  short filter = -1;
  if (l.Platz() == 1)
    Tabelle_Ermittlen_Grand_MH(&tab, &filter, karte, l.karten, l.spiel, l.dran, l.ausspieler,
                               l.allein, l.ff);
  else
    Tabelle_Ermittlen_Grand_HH(&tab, karte, l.karten, l.spiel, l.dran, l.ausspieler, l.allein,
                               l.ff);
  if (!Ist_Bube(karte)) {
    Eintragen(l, zw, karte, tab, filter, Farbe(karte), EINTRAG::Neu);
    return;
  }
  Eintragen(l, zw, karte, tab, filter, Kreuz, EINTRAG::Neu);
  Eintragen(l, zw, karte, tab, filter, Farbe(karte), EINTRAG::Max_Tabelle);
}

void Null_Folgen(const LAGE& l, ZUGWERTUNG* zw, KARTE karte) {
  TABELLE tab;
  if (l.Platz() == 1)
    Tabelle_Ermittlen_Null_MH(&tab, karte, l.karten, l.spiel, l.dran, l.ausspieler, l.allein, l.ff);
  else
    Tabelle_Ermittlen_Null_HH(&tab, karte, l.karten, l.spiel, l.dran, l.ausspieler, l.allein, l.ff);
  Eintragen(l, zw, karte, tab, -1, Farbe(karte), EINTRAG::Neu);
}

ARRAY_OF_KARTE Zugliste(const LAGE& l) {
  ARRAY_OF_KARTE liste;
  l.Hand()->Zugliste_Erstellen(static_cast<STICH::SPOSITION>(l.Platz()), l.Stich(),
                               static_cast<SPIELART::TRUMPF>(l.Trumpf()), &liste);
  return liste;
}

ARRAY_OF_KARTE Nur(const ARRAY_OF_KARTE& liste, bool (*passt)(const LAGE&, KARTE), const LAGE& l,
                   bool nur_letzte) {
  ARRAY_OF_KARTE gewaehlt;
  KARTE letzte = KARTENOBJEKT::Keine_Karte;
  for (short i = 1; i <= liste.Karten(); ++i) {
    KARTE k = liste.Get(i);
    if (!passt(l, k)) continue;
    letzte = k;
    if (!nur_letzte) gewaehlt.Add(k);
  }
  if (nur_letzte && letzte != KARTENOBJEKT::Keine_Karte) gewaehlt.Add(letzte);
  return gewaehlt.Karten() > 0 ? gewaehlt : liste;
}

short Partei_Punkte(const LAGE& l) {
  return l.karten->Der_Stapel()->Punkte(l.dran == l.allein ? Alleinspieler : Gegenspieler);
}

short Spielziel(const LAGE& l) {
  bool schneider = l.spiel->Gewinnstufe == SPIELART::Schneider ||
                   l.spiel->Spieltyp == SPIELART::Schneider_Angesagt;
  if (schneider) return 91;
  return l.dran == l.allein ? 61 : 60;
}

// The trick with this card goes to the deciding party and reaches its goal.
bool Sichert(const LAGE& l, KARTE karte) {
  STICH kopie = *l.Stich();
  kopie.Add_Zug(karte);
  KARTE sieger = kopie.Stich(static_cast<SPIELART::TRUMPF>(l.Trumpf()));
  bool allein_gewinnt = kopie.ZugMitSpielfeldPos(l.allein, l.ausspieler) == sieger;
  if (allein_gewinnt != (l.dran == l.allein)) return false;
  return Partei_Punkte(l) + kopie.AugenImStich() >= Spielziel(l);
}

ARRAY_OF_KARTE Spiel_Sichern(const LAGE& l, const ARRAY_OF_KARTE& legal) {
  short a = Partei_Punkte(l);
  short ziel = Spielziel(l);
  if (a + l.Stich()->AugenImStich() < ziel - 11 || a >= ziel) return legal;
  return Nur(legal, Sichert, l, false);
}

// The declarer's card still wins the trick after this card.
bool Unterbleibt(const LAGE& l, KARTE karte) {
  STICH kopie = *l.Stich();
  kopie.Add_Zug(karte);
  return kopie.Stich(SPIELART::Null) == kopie.ZugMitSpielfeldPos(l.allein, l.ausspieler);
}

ARRAY_OF_KARTE Null_Dritter_Gegner(const LAGE& l, const ARRAY_OF_KARTE& legal) {
  if (l.dran == l.allein) return legal;
  const STICH* stich = l.Stich();
  if (stich->Stich(SPIELART::Null) != stich->ZugMitSpielfeldPos(l.allein, l.ausspieler))
    return legal;
  return Nur(legal, Unterbleibt, l, true);
}

void Erstellen(const LAGE& l, ZUGWERTUNG* zw) {
  zw->Leer();
  int t = l.Trumpf();
  ARRAY_OF_KARTE karten = Zugliste(l);
  if (karten.Karten() == 0) {
    Assertion_Failed();
    return;
  }
  bool null = t == SPIELART::Null;
  if (l.Platz() == 2) karten = null ? Null_Dritter_Gegner(l, karten) : Spiel_Sichern(l, karten);
  for (short i = 1; i <= karten.Karten(); ++i) {
    KARTE k = karten.Get(i);
    if (l.Platz() == 0)
      null ? Null_Anspiel(l, zw, k) : Ist_Grand(t) ? Grand_Anspiel(l, zw, k) : Farbspiel_Anspiel(l, zw, k);
    else
      null ? Null_Folgen(l, zw, k) : Ist_Grand(t) ? Grand_Folgen(l, zw, k) : Farbspiel_Folgen(l, zw, k);
  }
}

KARTE Wahl(const LAGE& l, const ZUGWERTUNG& zw) {
  ARRAY_OF_KARTE legal = Zugliste(l);
  bool null = l.Trumpf() == SPIELART::Null;
  short beste = -50;
  KARTE karte = KARTENOBJEKT::Keine_Karte;
  for (short i = 1; i <= legal.Karten(); ++i) {
    KARTE k = legal.Get(i);
    short w = zw.Contains(k) ? zw.Wertung(k) : -50;
    if (w > beste || (!null && w == beste)) {
      beste = w;
      karte = k;
    }
  }
  if (karte == KARTENOBJEKT::Keine_Karte && legal.Karten() > 0) karte = legal.Get(1);
  return karte;
}

LAGE Lage(const SPIELSTRUCT* spiel, const SPIELKARTEN* karten, POSITION dran, POSITION ausspieler,
          POSITION allein, const FARBFREI* ff, int training, ANSICHTEN* ansichten) {
  return LAGE{spiel, karten, dran, ausspieler, allein, ff, training, ansichten};
}

}  // namespace

// --- entry points ------------------------------------------------------------

void Ausspielen_Training_Setzen(const AUSSPIELEN_TRAINING* training) { training_ = training; }

KARTE Logik_Ausspielen(ZUGWERTUNG* zw, const FARBFREI* ff, int training) {
  const WELOTISCH* tisch = WELOTISCH::Get_Single();
  const SPIELSTRUCT* spiel = tisch->Spielstruct();
  const SPIELKARTEN* karten = tisch->Spielkarten();
  ANSICHTEN ansichten;
  LAGE l = Lage(spiel, karten, tisch->Dran(), tisch->Ausspieler(), tisch->Allein(), ff, training, &ansichten);
  Erstellen(l, zw);
  // Without training the evaluation just built is the one the choice builds.
  if (!training) return Wahl(l, *zw);
  return Ausspielen_Wahl(spiel, karten, tisch->Dran(), tisch->Ausspieler(), tisch->Allein(), ff);
}

KARTE Ausspielen_Wahl(const SPIELSTRUCT* spiel, const SPIELKARTEN* karten, POSITION dran,
                      POSITION ausspieler, POSITION allein, const FARBFREI* ff) {
  ANSICHTEN ansichten;
  LAGE l = Lage(spiel, karten, dran, ausspieler, allein, ff, 0, &ansichten);
  ZUGWERTUNG zw;
  Erstellen(l, &zw);
  return Wahl(l, zw);
}

void Ausspielen_Zugwertung_Erstellen(const SPIELSTRUCT* spiel, const SPIELKARTEN* karten,
                                     POSITION dran, POSITION ausspieler, POSITION allein,
                                     ZUGWERTUNG* zw, const FARBFREI* ff, int training) {
  ANSICHTEN ansichten;
  Erstellen(Lage(spiel, karten, dran, ausspieler, allein, ff, training, &ansichten), zw);
}

// --- table selection -----------------------------------------------------------

void Tabelle_Ermittlen_Farbspiel_VH(TABELLE* tab, KARTE karte, const SPIELSTRUCT* spiel,
                                    POSITION dran, POSITION, POSITION allein,
                                    const FARBFREI* ff) {
  int t = spiel->Trumpf;
  bool trumpf = Ist_Trumpfkarte(karte, t);
  if (dran == allein) {
    POSITION g1 = Nachfolger(dran), g2 = Nachfolger(g1);
    short n = 0;
    if (Trumpf_Frei(ff, g1, t) && Trumpf_Frei(ff, g2, t))
      n = 4;
    else if (Farbe_Frei(ff, g1, karte, t) || Farbe_Frei(ff, g2, karte, t))
      n = 3;
    *tab = trumpf ? Tab(TAB_VHTR, 0) : Tab(TAB_VHBB, n);
    return;
  }
  bool zweiter = Allein_Zweiter(dran, allein);
  if (trumpf) {
    *tab = Tab(TAB_VHTR, zweiter ? 4 : 5);
    return;
  }
  *tab = Tab(TAB_VHBB, zweiter ? Vh_Gegner(ff, karte, t, dran, allein, 1, 6, 5)
                               : Vh_Gegner(ff, karte, t, dran, allein, 2, 8, 7));
}

void Tabelle_Ermittlen_Farbspiel_MH(TABELLE* tab, short* filter, KARTE karte,
                                    const SPIELKARTEN* karten, const SPIELSTRUCT* spiel,
                                    POSITION dran, POSITION ausspieler, POSITION allein,
                                    const FARBFREI* ff) {
  int t = spiel->Trumpf;
  *filter = -1;
  KARTE led = karten->Der_Stich()->Zug(STICH::Anspiel);
  POSITION hh = Nachfolger(dran);
  short r = dran == allein ? 1 : allein == ausspieler ? 2 : 3;
  bool trumpf_led = Ist_Trumpfkarte(led, t), trumpf = Ist_Trumpfkarte(karte, t);
  if (!trumpf_led && !trumpf && Farbe(karte) == Farbe(led)) {
    bool hh_frei = Farbe_Frei(ff, hh, led, t);
    short n = r;
    if (r == 1 && hh_frei) n = 4;
    if (r > 1 && hh_frei && !Trumpf_Frei(ff, hh, t)) n = static_cast<short>(r + 3);
    *tab = Tab(TAB_MHBB, n);
    return;
  }
  if (trumpf_led && trumpf) {
    *tab = Tab(TAB_MHTR, r);
    return;
  }
  bool schmieren = r == 2 && Schmieren(karten, spiel, dran, allein, ff, led);
  short n = static_cast<short>(9 + r);
  if (!trumpf) {
    *tab = Tab(TAB_VHBB, schmieren ? 18 : n);
    return;
  }
  *tab = Tab(TAB_VHTR, n);
  if (!trumpf_led && !schmieren) *filter = static_cast<short>(r - 1);
}

void Tabelle_Ermittlen_Farbspiel_HH(TABELLE* tab, short* filter, KARTE karte,
                                    const SPIELKARTEN* karten, const SPIELSTRUCT* spiel,
                                    POSITION dran, POSITION ausspieler, POSITION allein,
                                    const FARBFREI*) {
  int t = spiel->Trumpf;
  *filter = -1;
  const STICH* stich = karten->Der_Stich();
  KARTE led = stich->Zug(STICH::Anspiel), zweite = stich->Zug(STICH::Zweiter);
  bool allein_dran = dran == allein;
  bool allein_led = allein == ausspieler;
  bool partner_gewinnt = !allein_dran && Sieger_Position(stich, t, ausspieler) != allein;
  bool hoch = Zehn_Oder_As(led) || Zehn_Oder_As(zweite);
  bool trumpf_led = Ist_Trumpfkarte(led, t), trumpf = Ist_Trumpfkarte(karte, t);
  if (!trumpf_led && !trumpf && Farbe(karte) == Farbe(led)) {
    short n = allein_dran ? 7
              : allein_led ? (partner_gewinnt ? 8 : Zehn_Oder_As(zweite) ? 12 : 9)
                           : (partner_gewinnt ? 10 : 11);
    *tab = (n == 7 || n == 11) && Ist_Trumpfkarte(zweite, t) ? Tab(TAB_VHBB, 13) : Tab(TAB_MHBB, n);
    return;
  }
  if (trumpf_led && trumpf) {
    short n = allein_dran ? 18
              : allein_led ? (partner_gewinnt ? 19 : Zehn_Oder_As(zweite) ? 33 : 20)
                           : (partner_gewinnt ? 21 : 22);
    *tab = Tab(TAB_MHTR, n);
    return;
  }
  if (!trumpf) {
    *tab = Tab(TAB_VHBB, allein_dran ? 13 : partner_gewinnt ? 14 : 15);
    return;
  }
  *tab = Tab(TAB_MHTR, allein_dran ? (hoch ? 16 : 13) : partner_gewinnt ? 14 : (hoch ? 15 : 17));
}

void Tabelle_Ermittlen_Grand_VH(TABELLE* tab, KARTE karte, const SPIELSTRUCT* spiel,
                                POSITION dran, POSITION, POSITION allein, const FARBFREI* ff) {
  int t = spiel->Trumpf;
  if (dran == allein)
    *tab = Tab(TAB_VHTR, 1);
  else if (Allein_Zweiter(dran, allein))
    *tab = Tab(TAB_VHTR, Vh_Gegner(ff, karte, t, dran, allein, 2, 16, 17));
  else
    *tab = Tab(TAB_VHTR, Vh_Gegner(ff, karte, t, dran, allein, 3, 18, 19));
}

void Tabelle_Ermittlen_Grand_MH(TABELLE* tab, short* filter, KARTE karte,
                                const SPIELKARTEN* karten, const SPIELSTRUCT*, POSITION dran,
                                POSITION ausspieler, POSITION allein, const FARBFREI*) {
  *filter = -1;
  KARTE led = karten->Der_Stich()->Zug(STICH::Anspiel);
  short r = dran == allein ? 1 : allein == ausspieler ? 2 : 3;
  bool folgt = Ist_Bube(led) ? Ist_Bube(karte) : !Ist_Bube(karte) && Farbe(karte) == Farbe(led);
  if (folgt) {
    *tab = Tab(TAB_MHTR, static_cast<short>(6 + r));
    return;
  }
  *tab = Tab(TAB_VHTR, static_cast<short>(12 + r));
  if (!Ist_Bube(led) && Ist_Bube(karte)) *filter = static_cast<short>(2 + r);
}

void Tabelle_Ermittlen_Grand_HH(TABELLE* tab, KARTE karte, const SPIELKARTEN* karten,
                                const SPIELSTRUCT* spiel, POSITION dran, POSITION ausspieler,
                                POSITION allein, const FARBFREI*) {
  const STICH* stich = karten->Der_Stich();
  KARTE led = stich->Zug(STICH::Anspiel);
  bool folgt = Ist_Bube(led) ? Ist_Bube(karte) : !Ist_Bube(karte) && Farbe(karte) == Farbe(led);
  short basis = folgt ? 28 : 23;
  if (dran == allein) {
    *tab = Tab(TAB_MHTR, basis);
    return;
  }
  bool partner_gewinnt = Sieger_Position(stich, spiel->Trumpf, ausspieler) != allein;
  short n = static_cast<short>(basis + (allein == ausspieler ? 1 : 3) + (partner_gewinnt ? 0 : 1));
  *tab = Tab(TAB_MHTR, n);
}

void Tabelle_Ermitteln_Null_VH(TABELLE* tab, KARTE karte, const SPIELSTRUCT*, POSITION dran,
                               POSITION, POSITION allein, const FARBFREI* ff) {
  if (dran == allein) {
    *tab = Tab(TAB_VHN, 6);
    return;
  }
  bool partner_frei =
      ff->is_Frei(Partner(dran, allein), static_cast<SPIELART::TRUMPF>(Farbe(karte))) != 0;
  if (Allein_Zweiter(dran, allein))
    *tab = Tab(TAB_VHN, partner_frei ? 7 : 8);
  else
    *tab = Tab(TAB_VHN, partner_frei ? 20 : 9);
}

void Tabelle_Ermittlen_Null_MH(TABELLE* tab, KARTE karte, const SPIELKARTEN* karten,
                               const SPIELSTRUCT*, POSITION dran, POSITION ausspieler,
                               POSITION allein, const FARBFREI*) {
  KARTE led = karten->Der_Stich()->Zug(STICH::Anspiel);
  short r = dran == allein ? 0 : allein == ausspieler ? 1 : 2;
  *tab = Farbe(karte) == Farbe(led) ? Tab(TAB_MHN, static_cast<short>(4 + r))
                                    : Tab(TAB_VHN, static_cast<short>(21 + r));
}

void Tabelle_Ermittlen_Null_HH(TABELLE* tab, KARTE karte, const SPIELKARTEN* karten,
                               const SPIELSTRUCT* spiel, POSITION dran, POSITION ausspieler,
                               POSITION allein, const FARBFREI* ff) {
  Tabelle_Ermittlen_Null_MH(tab, karte, karten, spiel, dran, ausspieler, allein, ff);
}

// --- ratings -------------------------------------------------------------------

short Bewertung_BB_IchGegnerStapel(short nummer, KARTE karte, const ARRAY_OF_FARBKARTEN_BB* ansicht) {
  return Summe_BB(TAB_VHBB, nummer, karte, ansicht, Ort3);
}

short Bewertung_TR_IchGegnerStapel(short nummer, KARTE karte, FARBE farbe,
                                   const ARRAY_OF_FARBKARTEN_TR* ansicht) {
  return Summe_TR(TAB_VHTR, nummer, karte, farbe, ansicht, Ort3);
}

short Bewertung_N_IchGegnerStapel(short nummer, KARTE karte, const ARRAY_OF_FARBKARTEN_N* ansicht) {
  return Summe_N(TAB_VHN, nummer, karte, ansicht, Ort3);
}

short Bewertung_BB_IchGegnerStapelStich(short nummer, KARTE karte,
                                        const ARRAY_OF_FARBKARTEN_BB* ansicht) {
  return Summe_BB(TAB_MHBB, nummer, karte, ansicht, Ort4);
}

short Bewertung_TR_IchGegnerStapelStich(short nummer, KARTE karte, FARBE farbe,
                                        const ARRAY_OF_FARBKARTEN_TR* ansicht) {
  return Summe_TR(TAB_MHTR, nummer, karte, farbe, ansicht, Ort4);
}

short Bewertung_N_IchGegnerStapelStich(short nummer, KARTE karte,
                                       const ARRAY_OF_FARBKARTEN_N* ansicht) {
  return Summe_N(TAB_MHN, nummer, karte, ansicht, Ort4);
}

short Bewertung_Filter_GegnerStapelStich(short filter, KARTE gespielt,
                                         const ARRAY_OF_FARBKARTEN_BB* ansicht) {
  int summe = 0;
  for (short b = Sieben; b <= As; ++b) {
    if (b == Bube) continue;
    KARTE d = Karte(Farbe(gespielt), static_cast<BLATT>(b));
    WO w = ansicht->Get_Wo(d);
    if (d == gespielt || w == Ich) continue;
    summe += sl_tabellen.Get_Value_Filter(filter, static_cast<BLATT>(Spalte_BB(d)), static_cast<short>(w));
  }
  return static_cast<short>(summe);
}

KARTE Tr_P_Karte(FARBE f, short i) {
  static const KARTE buben[4] = {KARTENOBJEKT::Karo_Bube, KARTENOBJEKT::Herz_Bube,
                                 KARTENOBJEKT::Pik_Bube, KARTENOBJEKT::Kreuz_Bube};
  if (i >= 1 && i <= 8) return Karte(f, static_cast<BLATT>(i));
  if (i >= 9 && i <= 12) return buben[i - 9];
  Assertion_Failed();
  return KARTENOBJEKT::Keine_Karte;
}
