#include "tools/welo-sim/solve.h"

#include <istream>
#include <memory>
#include <ostream>
#include <sstream>

#include "flow/wiedergabe.h"
#include "ovalis/zufall.h"
#include "tools/welo-sim/eingabe.h"

namespace {


// What the declarer must reach, as a question of the solver.
struct ZIEL {
  DD_MASS mass = DD_Augen_Allein;
  short wert = 61;
  int ja_gewinnt = 1;  // 1: reaching wert is the declarer's win
};

ZIEL Ziel_Des_Spiels(short trumpf, short typ) {
  ZIEL z;
  if (typ == SPIELART::Schneider_Angesagt) z.wert = 90;
  if (trumpf == SPIELART::Null) {
    z.mass = DD_Stiche_Gegen;
    z.wert = 1;
    z.ja_gewinnt = 0;
  } else if (trumpf == SPIELART::Grand_Ouvert || typ >= SPIELART::Schwarz_Angesagt) {
    z.mass = DD_Stiche_Allein;
    z.wert = 10;
  }
  return z;
}

ARRAY_OF_KARTE Ohne(const ARRAY_OF_KARTE& blatt, KARTE karte) {
  ARRAY_OF_KARTE rest;
  for (short i = 1; i <= blatt.Karten(); ++i)
    if (blatt.Get(i) != karte) rest.Add(blatt.Get(i));
  return rest;
}

const char* Wahr(bool b) { return b ? "true" : "false"; }

// Whether the declarer still wins with best play from d.
bool Gewinnbar(DOPPELDUMMY* loeser, const DD_STELLUNG& d, const ZIEL& z) {
  return (loeser->Erreicht(d, z.mass, z.wert) == 1) == (z.ja_gewinnt == 1);
}

// Whether the declarer has won a finished (or early decided) game by its cards.
bool Erreicht_Am_Ende(const DD_STELLUNG& d, const ZIEL& z) {
  if (z.mass == DD_Stiche_Gegen) return d.Stiche[Alleinspieler] == 0;
  if (z.mass == DD_Stiche_Allein) return d.Stiche[Alleinspieler] == 10;
  return d.Augen[Alleinspieler] >= z.wert;
}

// One card of the record: the best card of the seat by the end result (card
// points, in null the declarer's tricks) and what the played one cost.
// Returns whether the declarer could still win before the card.
bool Karte_Analysieren(DOPPELDUMMY* loeser, const DD_STELLUNG& d, const ZIEL& z, KARTE gespielt,
                       std::ostream& aus) {
  const POSITION am_zug = Sitz_Nach(d.Ausspieler, d.Stich.KartenImStich());
  const DD_MASS mass = z.mass == DD_Stiche_Gegen ? DD_Stiche_Gegen : DD_Augen_Allein;
  // The declarer wants points high and null tricks low; the defenders the opposite.
  const bool hoch = (am_zug == d.Alleinspieler) == (mass == DD_Augen_Allein);
  KARTE karten[10];
  short werte[10];
  const short n = loeser->Zugwerte(d, mass, karten, werte);
  short beste = 0, eigene = 0;
  for (short i = 0; i < n; ++i) {
    if (hoch ? werte[i] > werte[beste] : werte[i] < werte[beste]) beste = i;
    if (karten[i] == gespielt) eigene = i;
  }
  if (werte[eigene] == werte[beste]) beste = eigene;
  const short kosten = static_cast<short>(hoch ? werte[beste] - werte[eigene] : werte[eigene] - werte[beste]);
  // The best card's value is the value of the position: no second search
  // unless the aim is every trick.
  bool gewinnbar = false;
  if (z.mass == DD_Stiche_Allein)
    gewinnbar = Gewinnbar(loeser, d, z);
  else if (mass == DD_Stiche_Gegen)
    gewinnbar = werte[beste] == 0;
  else
    gewinnbar = werte[beste] >= z.wert;
  aus << "{\"seat\":\"" << Protokoll_Sitzname(am_zug) << "\",\"card\":" << static_cast<int>(gespielt)
      << ",\"best\":" << static_cast<int>(karten[beste]) << ",\"cost\":" << kosten
      << ",\"value\":" << werte[eigene] << ",\"best_value\":" << werte[beste]
      << ",\"winnable\":" << Wahr(gewinnbar) << "}";
  return gewinnbar;
}

}  // namespace

// The position after the discard (or, in a hand game, with the widow on the
// declarer's pile), Vorhand to lead.
DD_STELLUNG Analyse_Anfangsstellung(const SPIELPROTOKOLL& p) {
  DD_STELLUNG d;
  d.Trumpf = static_cast<SPIELART::TRUMPF>(p.Trumpf);
  d.Alleinspieler = p.Allein;
  d.Ausspieler = Vorhand;
  const KARTE* weg = p.Hand ? p.Welo : p.Gedrueckt;
  for (short s = 0; s < 3; ++s) {
    for (KARTE k : p.Blatt[s])
      if (s != p.Allein || (k != weg[0] && k != weg[1])) d.Blatt[s].Add(k);
    if (s == p.Allein && !p.Hand)
      for (KARTE k : p.Welo)
        if (k != weg[0] && k != weg[1]) d.Blatt[s].Add(k);
  }
  d.Augen[Alleinspieler] = static_cast<short>(Augen(weg[0]) + Augen(weg[1]));
  return d;
}

// Plays a card of the seat to move; a full trick goes to its winner's side.
void Analyse_Ziehen(DD_STELLUNG* d, KARTE karte) {
  const POSITION am_zug = Sitz_Nach(d->Ausspieler, d->Stich.KartenImStich());
  d->Blatt[am_zug] = Ohne(d->Blatt[am_zug], karte);
  d->Stich.Add_Zug(karte);
  if (d->Stich.KartenImStich() < 3) return;
  const POSITION sieger = Stich_Sieger(&d->Stich, d->Ausspieler, d->Trumpf).value_or(d->Ausspieler);
  const PARTEI partei = sieger == d->Alleinspieler ? Alleinspieler : Gegenspieler;
  d->Augen[partei] = static_cast<short>(d->Augen[partei] + d->Stich.AugenImStich());
  ++d->Stiche[partei];
  d->Stich.Leer();
  d->Ausspieler = sieger;
}

std::string Analyse_Zeile(long zeile, const SPIELPROTOKOLL& p, int verloren, DOPPELDUMMY* loeser) {
  const ZIEL z = Ziel_Des_Spiels(p.Trumpf, p.Typ);
  DD_STELLUNG d = Analyse_Anfangsstellung(p);
  std::ostringstream aus;
  long wende = -1;
  bool vorher = Gewinnbar(loeser, d, z);
  aus << "{\"line\":" << zeile << ",\"ok\":true,\"declarer\":\"" << Protokoll_Sitzname(p.Allein)
      << "\",\"trumpf\":" << p.Trumpf << ",\"typ\":" << p.Typ << ",\"won\":" << Wahr(!verloren)
      << ",\"could_win\":" << Wahr(vorher) << ",\"unit\":\"" << (z.mass == DD_Stiche_Gegen ? "tricks" : "points")
      << "\",\"tricks\":[";
  for (short i = 0; i < p.Kartenzahl; ++i) {
    aus << (i % 3 == 0 ? (i ? "],[" : "[") : ",");
    const bool jetzt = Karte_Analysieren(loeser, d, z, p.Karten[i], aus);
    if (wende < 0 && i > 0 && jetzt != vorher) wende = i - 1;
    vorher = jetzt;
    Analyse_Ziehen(&d, p.Karten[i]);
  }
  if (wende < 0 && p.Kartenzahl > 0 && Erreicht_Am_Ende(d, z) != vorher) wende = p.Kartenzahl - 1;
  aus << (p.Kartenzahl ? "]" : "") << "],\"turn\":";
  if (wende < 0)
    aus << "null";
  else
    aus << "{\"trick\":" << wende / 3 + 1 << ",\"card\":" << static_cast<int>(p.Karten[wende]) << "}";
  aus << "}";
  return aus.str();
}

int Protokolle_Analysieren(std::istream& eingabe, std::ostream& aus) {
  WELOTISCH::Set_Player_Fabrik(Wiedergabe_Fabrik());
  WELOTISCH::Reset_Single();
  Random_Seed(1);
  auto loeser = std::make_unique<DOPPELDUMMY>();
  int status = 0;
  std::string zeile;
  for (long nummer = 1; std::getline(eingabe, zeile); ++nummer) {
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (Leere_Zeile(zeile)) continue;
    SPIELPROTOKOLL protokoll;
    WIEDERGABE_ERGEBNIS ergebnis;
    std::string fehler;
    if (!Protokoll_Lesen(zeile, &protokoll, &fehler) || !Protokoll_Nachspielen(protokoll, &ergebnis, &fehler)) {
      aus << Wiedergabe_Fehlerzeile(nummer, fehler) << '\n';
      status = 1;
    } else if (ergebnis.Eingepasst) {
      aus << Wiedergabe_Zeile(nummer, ergebnis) << '\n';
    } else {
      aus << Analyse_Zeile(nummer, protokoll, ergebnis.Spiel.Verloren, loeser.get()) << '\n';
    }
  }
  WELOTISCH::Reset_Single();
  WELOTISCH::Set_Player_Fabrik(nullptr);
  return status;
}

int Befehl_Solve(int argc, char** argv, std::istream& eingabe, std::ostream& aus, std::ostream& fehler) {
  return Mit_Protokolldatei(argc, argv, "solve", eingabe, fehler,
                            [&aus](std::istream& e) { return Protokolle_Analysieren(e, aus); });
}
