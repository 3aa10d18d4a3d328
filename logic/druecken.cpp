/*
 * Suggests one card to put away from a hand that has taken up the widow. For suit games and grand,
 * each side suit is reduced to a pattern number, and a table read from a file gives that pattern a
 * value and the rank to discard. Null does without the table and looks for the suit with the
 * widest gap. The table is shared by the whole module and changes only in Druecken_Uebernehmen, so
 * it should be loaded before suggestions are wanted.
 */
#include "logic/druecken.h"

#include "logic/blattwertung.h"
#include "logic/vorlogik_datei.h"
#include "ovalis/assertion.h"
#include "ovalis/zufall.h"
#include "presentation/texte.h"

namespace {

DRUECKEN_TABELLE tabelle{};

// A jack never belongs to a suit pattern, so 4 is no valid code.
bool Blatt_Gueltig(short code) { return code >= Sieben && code <= As && code != Bube; }

// Reads pairs of rank code and value, one per pattern, into places 1 to Druecken_Muster; place 0
// is just zeroed. Anything left after the last pair makes the whole text invalid. On failure ziel
// may already be partly filled.
int Druecken_Parsen(const char* text, long laenge, DRUECKEN_TABELLE* ziel) {
  VORLOGIK_LESER leser{text, text + laenge};
  ziel->Druecken_Blatt[0] = 0;
  ziel->Druecken_Wert[0] = 0;
  for (short i = 1; i <= Druecken_Muster; ++i) {
    Leser_Leerraum(&leser);
    short code = 0;
    short wert = 0;
    if (!Leser_Zahl(&leser, &code, 3) || !Leser_Zeichen(&leser, ',')) return 0;
    Leser_Leerraum(&leser);
    if (!Leser_Zahl(&leser, &wert, 2) || !Blatt_Gueltig(code)) return 0;
    ziel->Druecken_Blatt[i] = code;
    ziel->Druecken_Wert[i] = wert;
  }
  Leser_Leerraum(&leser);
  return Leser_Ende(&leser);
}

bool Ist_Klein(short blatt) { return blatt >= Sieben && blatt <= Neun; }

// Seven, eight and nine stand for one another: if the table names the eight, a nine of that suit
// fits as well. Jacks never fit, whatever their suit.
bool Passt(KARTE k, FARBE farbe, short blatt) {
  if (!Ist_Karte(k) || Farbe(k) != farbe || Blatt(k) == Bube) return false;
  return Blatt(k) == blatt || (Ist_Klein(blatt) && Ist_Klein(Blatt(k)));
}

// The card of the chosen rank; when the hand does not hold it, the lowest
// other card of that suit, and without one the last card of the hand.
KARTE Karte_der_Farbe(const EINBLATT* blatt, FARBE farbe, short gewaehlt) {
  KARTE tiefste = KARTENOBJEKT::Keine_Karte;
  for (short i = 1; i <= blatt->Karten(); ++i) {
    const KARTE k = blatt->Get(i);
    if (Passt(k, farbe, gewaehlt)) return k;
    if (Ist_Karte(k) && Farbe(k) == farbe && Blatt(k) != Bube &&
        (tiefste == KARTENOBJEKT::Keine_Karte || Blatt(k) < Blatt(tiefste)))
      tiefste = k;
  }
  if (tiefste != KARTENOBJEKT::Keine_Karte) return tiefste;
  return blatt->Get(blatt->Karten());
}

KARTE Druecken_Farbspiel(const EINBLATT* blatt, SPIELART::TRUMPF trumpf) {
  short bester = -6;
  short farbe = 0;
  short gewaehlt = 0;
  for (short f = Kreuz; f <= Karo; ++f) {
    // The trump suit is left out; in grand no suit equals trumpf, so all four are looked at.
    if (f == trumpf) continue;
    const short p = Farb_Muster(blatt, static_cast<FARBE>(f));
    if (p <= 0 || p > Druecken_Muster) continue;
    const short w = tabelle.Druecken_Wert[p];
    // A number is drawn only on a tie. The bound rises with the suit, 5, 6 and 7 for f = 2, 3 and
    // 4, so a later suit displaces an equal one less readily.
    if (w > bester || (w == bester && Random_Get(10) > ((f - 1) * 10) / f)) {
      bester = w;
      farbe = f;
      gewaehlt = tabelle.Druecken_Blatt[p];
    }
  }
  // A value of -6 or less counts as no choice, just like a hand without a usable pattern.
  if (bester <= -6 || farbe == 0) return blatt->Get(blatt->Karten());
  return Karte_der_Farbe(blatt, static_cast<FARBE>(farbe), gewaehlt);
}

// Null does not rank the ten next to the ace, so it counts as 4 instead of its own code.
short Null_Hoehe(KARTE k) { return Blatt(k) == Zehn ? 4 : static_cast<short>(Blatt(k)); }

KARTE Druecken_Nullspiel(const EINBLATT* blatt) {
  PKL pkl;
  Nullspiel_LueckenErmitteln(blatt, &pkl);
  short ziel = 0;
  short breite = 0;
  for (short f = Kreuz; f <= Karo; ++f) {
    // The strict comparison keeps the first of equally wide gaps. Without any gap ziel stays 0,
    // and the highest card is then sought in the whole hand.
    if (pkl.Farbe[f].Luecke_Breite > breite) {
      breite = pkl.Farbe[f].Luecke_Breite;
      ziel = f;
    }
  }
  KARTE beste = KARTENOBJEKT::Keine_Karte;
  for (short i = 1; i <= blatt->Karten(); ++i) {
    const KARTE k = blatt->Get(i);
    if (!Ist_Karte(k) || (ziel != 0 && Farbe(k) != ziel)) continue;
    if (beste == KARTENOBJEKT::Keine_Karte || Null_Hoehe(k) > Null_Hoehe(beste)) beste = k;
  }
  return beste != KARTENOBJEKT::Keine_Karte ? beste : blatt->Get(1);
}

}  // namespace

int Druecken_Lesen(const SYSPATH* pfad, DRUECKEN_TABELLE* ziel) {
  // The file name is set in a copy, which leaves the caller's path as it was.
  SYSPATH p = *pfad;
  Path_Set_Dateiname(&p, Text_Dateiname_Druecken());
  char text[4096];
  const long laenge = Vorlogik_Datei_Lesen(&p, text, sizeof text);
  if (laenge < 0 || !Druecken_Parsen(text, laenge, ziel)) {
    Vorlogik_Dateialarm(p.Dateiname);
    return 0;
  }
  return 1;
}

int Druecken_Laden(SYSPATH pfad) {
  // Reading into a local table keeps the active one intact when the file is missing or invalid.
  DRUECKEN_TABELLE neu;
  if (!Druecken_Lesen(&pfad, &neu)) return 0;
  Druecken_Uebernehmen(&neu);
  return 1;
}

void Druecken_Uebernehmen(const DRUECKEN_TABELLE* neu) { tabelle = *neu; }

const DRUECKEN_TABELLE& Druecken_Tabelle() { return tabelle; }

KARTE Druecken_Vorschlag(const EINBLATT* blatt, SPIELART::TRUMPF trumpf) {
  if (blatt == nullptr) {
    Assertion_Failed();
    return KARTENOBJEKT::Keine_Karte;
  }
  // Two cards are put away one per call, so 12 and then 11 are expected. Other sizes are reported
  // but still answered, except an empty hand, which has no card to offer.
  if (blatt->Karten() != 11 && blatt->Karten() != 12) Assertion_Failed();
  if (blatt->Karten() < 1) return KARTENOBJEKT::Keine_Karte;
  if (trumpf == SPIELART::Null) return Druecken_Nullspiel(blatt);
  return Druecken_Farbspiel(blatt, trumpf);
}
