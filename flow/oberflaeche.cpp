/*
 * Keeps the user interface in use behind one pointer and passes the callbacks of model and logic
 * on to it. Until Oberflaeche_Setzen installs another, a headless one is active, which needs no
 * user: its dialogs take the next entry of a scripted queue or a fixed default. Card and bidding
 * requests run through Mausmenu, which asks the script first and falls back to
 * Maus_Vorgabe_Antwort.
 */
#include "flow/oberflaeche.h"

#include <algorithm>
#include <cstring>

#include "flow/einfacher_player.h"
#include "flow/reizen.h"
#include "flow/spielablauf.h"
#include "flow/welotisch.h"
#include "logic/sl_tabellen.h"
#include "model/anzeige.h"

namespace {

OBERFLAECHE_HEADLESS headless;
// Never null. The object is not owned, so an installed interface must outlive its use here.
OBERFLAECHE* aktuell = &headless;

// A script that never answers still ends: after this many unanswered events
// the request gets its default answer.
constexpr int Unbeantwortet_Hoechstens = 1000;

// Each answer is used once; when the queue has run dry, every further question gets vorgabe.
template <typename T>
T Naechste(std::deque<T>& skript, T vorgabe) {
  if (skript.empty()) return vorgabe;
  T wert = skript.front();
  skript.pop_front();
  return wert;
}

// The next radio of a group after `alt` (wrapping), or `erste` for a new question.
short Weiter_Im_Kreis(short alt, short erste, short letzte) {
  // For the group 61 to 67, 63 gives 64, while 67 and a 0 for no choice yet both give 61.
  if (alt < erste || alt >= letzte) return erste;
  return static_cast<short>(alt + 1);
}

void Blatt_Melden() { aktuell->Blatt_Geaendert(); }
void Stapel_Melden() { aktuell->Stapel_Geaendert(); }

int Logik_Datei_Waehlen(SYSPATH* pfad, const char* muster, const char* titel, int speichern, short dialog) {
  return aktuell->File_Selector(pfad, muster, titel, speichern, dialog);
}

void Logikname_Weitergeben(const char* name) { aktuell->Logikname_Merken(name); }

bool Welo_Hat_Luecke() {
  const WELO* welo = WELOTISCH::Get_Single()->Spielkarten()->Der_Welo();
  return welo->Karte[0] == KARTENOBJEKT::Keine_Karte || welo->Karte[1] == KARTENOBJEKT::Keine_Karte;
}

}  // namespace

OBERFLAECHE& Oberflaeche() { return *aktuell; }

// Null brings the headless interface back. The pointer is set first because the last step reads
// the settings from the new interface.
void Oberflaeche_Setzen(OBERFLAECHE* oberflaeche) {
  aktuell = oberflaeche ? oberflaeche : &headless;
  Modell_Anzeige_Setzen(Blatt_Melden, Stapel_Melden);
  Logik_Dateiwahl_Setzen(Logik_Datei_Waehlen);
  Logikname_Merken_Setzen(Logikname_Weitergeben);
  Oberflaeche_Einstellungen_Geaendert();
}

void Oberflaeche_Einstellungen_Geaendert() { Modell_Einstellungen() = aktuell->Modell_Einstellungen_Lesen(); }

// The branches test the most telling flag of a request, as several flags are set together. It
// reads Modus, so it must run before Mausmenu clears it.
void Maus_Vorgabe_Antwort(MAUS* r) {
  r->Fertig = 1;
  r->Taste = 0;
  r->Maus_Karte = KARTENOBJEKT::Keine_Karte;
  if (r->Modus & Maus_Reizknoepfe) {
    // The bidding answer goes into the shared Reiz, not into the request.
    Reiz.Reiz_Ergebnis = 2;
  } else if (r->Modus & Maus_Abheben_Tasten) {
    r->Klick_Y = Abheben_Zeile_Mitte;
    r->Taste = Taste_Return;
  } else if (r->Modus & Maus_Letzter_Stich) {
    r->Taste = Taste_Return;
  } else if (r->Modus & Maus_Druecken) {
    const EINBLATT* hand = WELOTISCH::Get_Single()->Spielkarten()->Bei_Spieler(r->Maus_Position);
    // While a widow slot is empty the first hand card is offered; once both are filled, Return
    // ends the discarding.
    if (Welo_Hat_Luecke()) r->Maus_Karte = hand->Get(1);
    else r->Taste = Taste_Return;
  } else if (r->Modus & Maus_Kartenvorschlag) {
    r->Maus_Karte = Legale_Karten(r->Maus_Position).Get(1);
  }
}

// --- OBERFLAECHE_HEADLESS ----------------------------------------------------------

void OBERFLAECHE_HEADLESS::Set_Abbruch(int abbruch, short folgeaktion) {
  abbruch_ = abbruch;
  folgeaktion_ = folgeaktion;
}

int OBERFLAECHE_HEADLESS::Event_Timer(short) {
  // A negative limit switches this off. With 3, counting from 0, three waits pass and the fourth
  // aborts; the abort then lasts until Set_Abbruch clears it.
  if (Abbruch_Nach_Wartezeiten >= 0 && Wartezeiten >= Abbruch_Nach_Wartezeiten) abbruch_ = 1;
  ++Wartezeiten;
  return abbruch_ ? 0 : 1;
}

void OBERFLAECHE_HEADLESS::Mausmenu(MAUS* r) {
  ++Maus_Anfragen;
  // A request without a waiting flag is finished at once, yet the loop condition still counts one
  // wait for it.
  r->Fertig = (r->Modus & Maus_Wartend) ? 0 : 1;
  r->Taste = 0;
  for (int unbeantwortet = 0; Event_Timer(0) && !Spieler_Aufgedeckt && !r->Fertig; ++unbeantwortet) {
    if (Maus_Antwort && unbeantwortet < Unbeantwortet_Hoechstens) {
      const MAUS vorher = *r;
      Maus_Antwort(r);
      // A script that changed the request without finishing it is called again at the next event;
      // one that left it untouched gets the default answer.
      if (r->Fertig || std::memcmp(&vorher, r, sizeof vorher) != 0) continue;
    }
    Maus_Vorgabe_Antwort(r);
  }
  // Also reached on abort or Spieler_Aufgedeckt, so the caller finds a finished request even
  // without an answer.
  r->Fertig = 1;
  r->Modus = 0;
}

void OBERFLAECHE_HEADLESS::Kommentar(const char* text, int, POSITION) {
  ++Kommentare;
  Letzter_Kommentar = text ? text : "";
}

void OBERFLAECHE_HEADLESS::Graph_Kartenwertung(const KARTENWERTUNG& wertung) {
  ++Kartenwertungen;
  Letzte_Kartenwertung = wertung;
}

void OBERFLAECHE_HEADLESS::Change_Select_Anzeigen(POSITION p, short auswahl) {
  SPIELKARTEN* karten = WELOTISCH::Get_Single()->Do_Spielkarten();
  if (karten->Bei_Spieler(p)->Select() == auswahl) return;
  karten->Karten_Select(p, 0);
  karten->Karten_Select(p, auswahl);
}

short OBERFLAECHE_HEADLESS::Dialog_Ja_Nein(const char* frage) {
  Letzte_Frage = frage ? frage : "";
  return Naechste(Ja_Nein_Antworten, Antwort_Nein);
}

void OBERFLAECHE_HEADLESS::Dialog_Meldung(const char* text) { Letzte_Meldung = text ? text : ""; }

short OBERFLAECHE_HEADLESS::Dialog_Eingepasst(const char*) { return Naechste(Eingepasst_Antworten, Antwort_Abbruch); }

short OBERFLAECHE_HEADLESS::Dialog_Abrechnung(const SPIELSTRUCT*, const ABRECHNUNG_TEXTE*) {
  return Naechste(Abrechnung_Antworten, Abrechnung_Stop);
}

void OBERFLAECHE_HEADLESS::Dialog_Spielvorschlag(const char* const zeilen[4]) {
  for (int z = 0; z < 4; ++z) Letzter_Vorschlag[z] = zeilen[z];
}

short OBERFLAECHE_HEADLESS::Dialog_Freies_Spiel(FREIES_SPIEL_WAHL* wahl) {
  // The two queues advance separately: a scripted choice without a scripted answer still ends in
  // Frei_Abbruch.
  if (!Freies_Spiel_Wahlen.empty()) *wahl = Naechste(Freies_Spiel_Wahlen, *wahl);
  return Naechste(Freies_Spiel_Antworten, Frei_Abbruch);
}

short OBERFLAECHE_HEADLESS::Dialog_Wird_Frei() { return Naechste(Wird_Frei_Antworten, Antwort_Abbruch); }

// Every declaration begins with this question: the games tried so far are forgotten.
short OBERFLAECHE_HEADLESS::Dialog_Handspiel() {
  letzte_wahl_ = letzte_stufe_ = 0;
  return Naechste(Handspiel_Antworten, Handspiel_Welo);
}

short OBERFLAECHE_HEADLESS::Dialog_Einfache_Spiele(const EINBLATT*, const WELO*, short* wahl) {
  if (!Spielwahl_Antworten.empty()) {
    const SPIELWAHL_ANTWORT a = Naechste(Spielwahl_Antworten, SPIELWAHL_ANTWORT());
    if (a.Wahl) *wahl = a.Wahl;
    return a.Knopf;
  }
  // Being asked again with the game just given means it was not accepted, so the next is tried:
  // 64, then 65, and after 67 again 61. The first proposal passes unchanged, since letzte_wahl_ is
  // then 0.
  if (*wahl == letzte_wahl_) *wahl = Weiter_Im_Kreis(*wahl, 61, 67);
  letzte_wahl_ = *wahl;
  return Spielwahl_OK;
}

short OBERFLAECHE_HEADLESS::Dialog_Handspiele(const EINBLATT*, short* wahl, short* stufe) {
  if (!Spielwahl_Antworten.empty()) {
    const SPIELWAHL_ANTWORT a = Naechste(Spielwahl_Antworten, SPIELWAHL_ANTWORT());
    if (a.Wahl) *wahl = a.Wahl;
    if (a.Stufe) *stufe = a.Stufe;
    return a.Knopf;
  }
  if (*wahl == letzte_wahl_ && *stufe == letzte_stufe_) {
    *stufe = Weiter_Im_Kreis(*stufe, 67, 70);
    // The level runs through first and the game moves on when it wraps: 61 with 70 is followed by
    // 62 with 67.
    if (*stufe == 67) *wahl = Weiter_Im_Kreis(*wahl, 61, 66);
  }
  letzte_wahl_ = *wahl;
  letzte_stufe_ = *stufe;
  return Spielwahl_OK;
}

short OBERFLAECHE_HEADLESS::Dialog_Ueberreizt(const char*) { return Naechste(Ueberreizt_Antworten, Ueberreizt_OK); }

int OBERFLAECHE_HEADLESS::File_Selector(SYSPATH* pfad, const char*, const char*, int speichern, short) {
  return Datei_Waehlen ? Datei_Waehlen(pfad, speichern) : 0;
}

// Returns 0 for a missing and for an empty entry alike, with an empty string in puffer. Longer
// values are cut to groesse - 1 characters: with 4, "abcde" gives "abc".
int OBERFLAECHE_HEADLESS::Preference_Get_Str(short id, char* puffer, short groesse) {
  if (groesse < 1) return 0;
  const auto eintrag = Praeferenzen.find(id);
  const std::string wert = eintrag == Praeferenzen.end() ? "" : eintrag->second;
  const std::size_t n = std::min<std::size_t>(wert.size(), static_cast<std::size_t>(groesse - 1));
  wert.copy(puffer, n);
  // std::string::copy writes no final zero.
  puffer[n] = 0;
  return n > 0;
}

int OBERFLAECHE_HEADLESS::Preference_Put_Str(short id, const char* wert) {
  Praeferenzen[id] = wert ? wert : "";
  return 1;
}
