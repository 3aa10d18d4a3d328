#include "flow/oberflaeche.h"

#include <algorithm>

namespace {

OBERFLAECHE_HEADLESS headless;
OBERFLAECHE* aktuell = &headless;

template <typename T>
T Naechste(std::deque<T>& skript, T vorgabe) {
  if (skript.empty()) return vorgabe;
  T wert = skript.front();
  skript.pop_front();
  return wert;
}

}  // namespace

OBERFLAECHE& Oberflaeche() { return *aktuell; }

void Oberflaeche_Setzen(OBERFLAECHE* oberflaeche) { aktuell = oberflaeche ? oberflaeche : &headless; }

int OBERFLAECHE_HEADLESS::Event_Timer(short) {
  if (Abbruch_Nach_Wartezeiten >= 0 && Wartezeiten >= Abbruch_Nach_Wartezeiten) Abbruch = 1;
  ++Wartezeiten;
  return Abbruch ? 0 : 1;
}

void OBERFLAECHE_HEADLESS::Wait_Delay(short) {}

void OBERFLAECHE_HEADLESS::Mausmenu(MAUS* r) {
  r->Fertig = (r->Modus & Maus_Wartend) ? 0 : 1;
  r->Taste = 0;
  if (Event_Timer(0) && Maus_Antwort) Maus_Antwort(r);
  r->Fertig = 1;
  r->Modus = 0;
}

void OBERFLAECHE_HEADLESS::Kommentar(const char* text, int, short) {
  ++Kommentare;
  Letzter_Kommentar = text ? text : "";
}

short OBERFLAECHE_HEADLESS::Tonausgabe(const char*, int, short) { return 1; }

void OBERFLAECHE_HEADLESS::Redraw(ANSICHT was) { ++Neuzeichnungen[was]; }

short OBERFLAECHE_HEADLESS::Dialog_Ja_Nein(const char* frage) {
  Letzte_Frage = frage ? frage : "";
  return Naechste(Ja_Nein_Antworten, Knopf_1);
}

short OBERFLAECHE_HEADLESS::Dialog_Wird_Frei() { return Naechste(Wird_Frei_Antworten, Knopf_1); }

short OBERFLAECHE_HEADLESS::Dialog_Freies_Spiel(FREIES_SPIEL_WAHL* wahl) {
  if (!Freies_Spiel_Wahlen.empty()) *wahl = Naechste(Freies_Spiel_Wahlen, *wahl);
  return Naechste(Freies_Spiel_Antworten, Knopf_2);
}

void OBERFLAECHE_HEADLESS::Dialog_Spielvorschlag(const char* const zeilen[4]) {
  for (int z = 0; z < 4; ++z) Letzter_Vorschlag[z] = zeilen[z];
}

int OBERFLAECHE_HEADLESS::File_Selector(SYSPATH* pfad, const char*, const char*, int speichern) {
  return Datei_Waehlen ? Datei_Waehlen(pfad, speichern) : 0;
}

int OBERFLAECHE_HEADLESS::Preference_Get_Str(short id, char* puffer, short groesse) {
  if (groesse < 1) return 0;
  const auto eintrag = Praeferenzen.find(id);
  const std::string wert = eintrag == Praeferenzen.end() ? "" : eintrag->second;
  const std::size_t n = std::min<std::size_t>(wert.size(), static_cast<std::size_t>(groesse - 1));
  wert.copy(puffer, n);
  puffer[n] = 0;
  return n > 0;
}

int OBERFLAECHE_HEADLESS::Preference_Put_Str(short id, const char* wert) {
  Praeferenzen[id] = wert ? wert : "";
  return 1;
}

short OBERFLAECHE_HEADLESS::Dialog_Eingepasst(const char*) { return Naechste(Eingepasst_Antworten, Knopf_1); }

short OBERFLAECHE_HEADLESS::Dialog_Abrechnung(const SPIELSTRUCT*, const ABRECHNUNG_TEXTE*) { return Naechste(Abrechnung_Antworten, Knopf_1); }

void OBERFLAECHE_HEADLESS::Dialog_Meldung(const char* text) { Letzte_Meldung = text ? text : ""; }
