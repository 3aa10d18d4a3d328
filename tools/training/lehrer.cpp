#include "tools/training/lehrer.h"

#include <algorithm>
#include <cmath>

#include "flow/logik_ausspielen.h"
#include "flow/stichproben_player.h"
#include "flow/welotisch.h"
#include "logic/ausspielen.h"
#include "logic/doppeldummy.h"

namespace {

// The examples of the running lesson; the training hook appends to it.
std::vector<LERNBEISPIEL>* lektion = nullptr;

void Beispiel_Aufnehmen(const TABELLE* tabelle, const ARRAY_OF_FARBKARTEN* sicht, KARTE karte, FARBE, short ziel) {
  if (lektion == nullptr || tabelle->Typ == TAB_FILTER) return;
  LERNBEISPIEL b;
  b.Typ = static_cast<std::uint8_t>(tabelle->Typ);
  b.Ziel = ziel;
  b.Anzahl = static_cast<std::uint8_t>(Lern_Zellen(tabelle->Typ, tabelle->Nummer, karte, sicht, b.Zelle));
  if (b.Anzahl > 0) lektion->push_back(b);
}

bool Ziel_Erreicht(const STICHPROBEN_SICHT& s, short augen_allein) {
  const short noetig = s.Typ == SPIELART::Schneider_Angesagt ? 90 : 61;
  const bool allein = augen_allein >= noetig;
  return s.Ich == s.Alleinspieler ? allein : !allein;
}

}  // namespace

short Lern_Zellen(TABELLTYP typ, short nummer, KARTE karte, const ARRAY_OF_FARBKARTEN* sicht,
                  std::uint16_t zellen[10]) {
  const short k = static_cast<short>(sicht->Position(sicht->Modulo_Farbe(karte)) + 1);
  if (k < 1) return 0;
  const bool drei_orte = Tabelle_Orte(typ) == 3;
  short n = 0;
  for (short i = 0; i <= sicht->Anzahl() && n < 10; ++i) {
    const short j = static_cast<short>(i + 1);
    if (j == k) continue;
    WO wo = sicht->Get_Wo(sicht->Eintrag(i));
    if (wo == Unbesetzt) continue;
    if (drei_orte && wo == Im_Stich) wo = Draussen;
    const long index = Zelle_Index(typ, nummer, k, j, static_cast<short>(wo + 1));
    if (index < 0) return 0;
    zellen[n++] = static_cast<std::uint16_t>(index);
  }
  return n;
}

short Lehrer_Werte(const STICHPROBEN_SICHT& sicht, const LEHRER_EINSTELLUNG& e, STICHPROBEN* stichproben,
                   KARTE karten[10], double werte[10]) {
  if (sicht.Trumpf == SPIELART::Null) {
    short zaehler[10] = {};
    const short n = stichproben->Karten_Bewerten(sicht, e.Stichproben, karten, zaehler);
    for (short i = 0; i < n; ++i) werte[i] = 100.0 * zaehler[i] / e.Stichproben;
    return n;
  }
  DOPPELDUMMY loeser;
  short n = -1;
  std::fill(werte, werte + 10, 0.0);
  for (short probe = 0; probe < e.Stichproben; ++probe) {
    DD_STELLUNG stellung;
    if (!stichproben->Verteilen(sicht, &stellung)) return -1;
    KARTE zug[10];
    short augen[10];
    const short m = loeser.Zugwerte(stellung, DD_Augen_Allein, zug, augen);
    if (m < 1 || (n >= 0 && m != n)) return -1;
    n = m;
    for (short i = 0; i < n; ++i) {
      karten[i] = zug[i];
      const short seite = sicht.Ich == sicht.Alleinspieler ? augen[i] : static_cast<short>(120 - augen[i]);
      werte[i] += seite + (Ziel_Erreicht(sicht, augen[i]) ? e.Zielbonus : 0);
    }
  }
  for (short i = 0; i < n; ++i) werte[i] /= e.Stichproben;
  return n;
}

short LEHRER_PLAYER::Karte_Auswaehlen() {
  Farbfrei_Aktualisieren();
  Lektion();
  return COMPI_PLAYER::Karte_Auswaehlen();
}

// The targets keep the scale of the logic's own ratings, as the on-line
// learning does: where the logic already prefers a card that the teacher
// rates best, every target is the card's own rating and nothing changes.
// Otherwise the teacher's best card (of those it rates equal, the one the
// logic likes most) is raised to just above the middle between it and the
// best-rated wrong card, and every wrong card rated higher than that is
// lowered below it, the further the more the teacher says it costs. The
// filter's share of a rating is taken off: the pass trains the table part.
void LEHRER_PLAYER::Lektion() {
  WELOTISCH* tisch = WELOTISCH::Get_Single();
  const POSITION pos = tisch->Position(this);
  if (tisch->Dran() != pos) return;
  const STICHPROBEN_SICHT sicht = Stichproben_Sicht(pos, Farbfrei_Info());
  KARTE karten[10];
  double werte[10];
  const short n = Lehrer_Werte(sicht, einstellung_, &stichproben_, karten, werte);
  if (n < 2) return;
  ZUGWERTUNG bewertung;
  Logik_Ausspielen(&bewertung, Farbfrei_Info(), 0);
  const double best = *std::max_element(werte, werte + n);
  int wertung[10];
  bool gleich_gut[10];
  int b = -1, falsch = -1;
  for (short i = 0; i < n; ++i) {
    wertung[i] = bewertung.Contains(karten[i]) ? bewertung.Wertung(karten[i]) : -1000;
    gleich_gut[i] = werte[i] >= best - einstellung_.Gleich;
    int& wahl = gleich_gut[i] ? b : falsch;
    if (bewertung.Contains(karten[i]) && (wahl < 0 || wertung[i] > wertung[wahl])) wahl = i;
  }
  if (b < 0) return;
  const int oben = falsch < 0 ? wertung[b] : std::max(wertung[b], (wertung[b] + wertung[falsch]) / 2 + einstellung_.Abstand);
  const EINBLATT* hand = tisch->Spielkarten()->Bei_Spieler(pos);
  std::fill(Zgn, Zgn + 13, 0);
  for (short i = 0; i < n; ++i) {
    const short p = hand->Pos(karten[i]);
    if (p < 1 || p > 12 || !bewertung.Contains(karten[i])) continue;
    int ziel = wertung[i];
    if (i == b) ziel = oben;
    else if (!gleich_gut[i])
      ziel = std::min(wertung[i], oben - einstellung_.Abstand - static_cast<int>(std::lround(einstellung_.Kosten * (best - werte[i]))));
    if (bewertung.has_Filter_Wertung(karten[i])) ziel -= bewertung.Filter_Wertung(karten[i]);
    Zgn[p] = static_cast<short>(std::clamp(ziel, -300, 300));
  }
  lektion = ziel_;
  Logik_Training_Setzen(Beispiel_Aufnehmen);
  ZUGWERTUNG training;
  Logik_Ausspielen(&training, Farbfrei_Info(), 1);
  Logik_Training_Setzen(nullptr);
  lektion = nullptr;
}
