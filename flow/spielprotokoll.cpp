/*
 * Converts the record of one game between a line of JSON and SPIELPROTOKOLL. Protokoll_Lesen
 * parses the line, then reads the deal, the bid, the played game if the bid is above 0, and the
 * optional keys. The helpers return 1, or 0 with a message in fehler, and the first failure ends
 * the reading. Protokoll_Zeile writes the same keys back, leaving out those that do not apply.
 */
#include "flow/spielprotokoll.h"

#include <cstdio>

#include "flow/json.h"

namespace {

const char* const Sitznamen[3] = {"hinterhand", "vorhand", "mittelhand"};

// Returns 0 so that a caller can store the message and fail in a single return statement.
int Fehler(std::string* fehler, const std::string& text) {
  *fehler = text;
  return 0;
}

int Zahl_Lesen(const JSON_WERT& wurzel, const char* name, std::int64_t* wert, std::string* fehler) {
  const JSON_WERT* w = wurzel.Feld(name);
  if (!w) return Fehler(fehler, std::string("Schluessel \"") + name + "\" fehlt");
  if (w->Art != JSON_WERT::Zahl) return Fehler(fehler, std::string("\"") + name + "\" ist keine ganze Zahl");
  *wert = w->Ganzzahl;
  return 1;
}

int Bereich_Lesen(const JSON_WERT& wurzel, const char* name, int von, int bis, short* wert,
                  std::string* fehler) {
  std::int64_t z;
  if (!Zahl_Lesen(wurzel, name, &z, fehler)) return 0;
  // The range is tested on the 64-bit value before it is narrowed. Cast to short first, a bid of
  // 65736 would become 200 and pass as valid.
  if (z < von || z > bis) {
    char puffer[96];
    std::snprintf(puffer, sizeof puffer, "\"%s\" = %lld liegt nicht in %d..%d", name,
                  static_cast<long long>(z), von, bis);
    return Fehler(fehler, puffer);
  }
  *wert = static_cast<short>(z);
  return 1;
}

// A list of exactly n cards (or at most n when genau is 0).
int Karten_Lesen(const JSON_WERT* w, const char* name, int n, int genau, KARTE* karten, short* anzahl,
                 std::string* fehler) {
  // karten needs room for n cards, and anzahl may be null when the number is fixed. On an error
  // the cards before the bad one are already stored, so the callers pass a record that is thrown
  // away on failure. Duplicates are not noticed here.
  if (!w) return Fehler(fehler, std::string("Schluessel \"") + name + "\" fehlt");
  if (w->Art != JSON_WERT::Liste) return Fehler(fehler, std::string("\"") + name + "\" ist keine Liste");
  const std::size_t m = w->Elemente.size();
  if (genau ? m != static_cast<std::size_t>(n) : m > static_cast<std::size_t>(n)) {
    char puffer[96];
    std::snprintf(puffer, sizeof puffer, "\"%s\" hat %zu Karten statt %s%d", name, m, genau ? "" : "hoechstens ", n);
    return Fehler(fehler, puffer);
  }
  for (std::size_t k = 0; k < m; ++k) {
    const JSON_WERT& e = w->Elemente[k];
    // The bounds come before the cast to int, so a huge number cannot wrap around into a card.
    // Ist_Karte then sorts out the gaps between 11 and 48.
    if (e.Art != JSON_WERT::Zahl || e.Ganzzahl < 11 || e.Ganzzahl > 48 || !Ist_Karte(static_cast<int>(e.Ganzzahl))) {
      char puffer[96];
      std::snprintf(puffer, sizeof puffer, "\"%s\", Karte %zu: keine Karte des Spiels", name, k + 1);
      return Fehler(fehler, puffer);
    }
    karten[k] = static_cast<KARTE>(e.Ganzzahl);
  }
  if (anzahl) *anzahl = static_cast<short>(m);
  return 1;
}

int Verteilung_Lesen(const JSON_WERT& wurzel, SPIELPROTOKOLL* p, std::string* fehler) {
  const JSON_WERT* deal = wurzel.Feld("deal");
  if (!deal) return Fehler(fehler, "Schluessel \"deal\" fehlt");
  if (deal->Art != JSON_WERT::Objekt) return Fehler(fehler, "\"deal\" ist kein Objekt");
  for (int s = 0; s < 3; ++s)
    if (!Karten_Lesen(deal->Feld(Sitznamen[s]), Sitznamen[s], 10, 1, p->Blatt[s], nullptr, fehler)) return 0;
  if (!Karten_Lesen(deal->Feld("welo"), "welo", 2, 1, p->Welo, nullptr, fehler)) return 0;
  // Karten_Lesen has let through only cards up to 48, so each one is a valid index here. Three
  // hands of 10 and the 2 cards of the widow make 32, and with none dealt twice they are 32
  // different cards.
  int gesehen[49] = {};
  for (int s = 0; s < 3; ++s)
    for (KARTE k : p->Blatt[s]) ++gesehen[k];
  for (KARTE k : p->Welo) ++gesehen[k];
  for (int k = 0; k <= 48; ++k)
    if (gesehen[k] > 1) {
      char puffer[64];
      std::snprintf(puffer, sizeof puffer, "Karte %d wird zweimal gegeben", k);
      return Fehler(fehler, puffer);
    }
  return 1;
}

int Sitz_Lesen(const JSON_WERT& wurzel, POSITION* sitz, std::string* fehler) {
  const JSON_WERT* w = wurzel.Feld("declarer");
  if (!w) return Fehler(fehler, "Schluessel \"declarer\" fehlt");
  // A value that is no text and an unknown seat name end in the same message. The spelling must
  // match exactly, small letters included.
  if (w->Art == JSON_WERT::Text)
    for (int s = 0; s < 3; ++s)
      if (w->Zeichen == Sitznamen[s]) {
        *sitz = static_cast<POSITION>(s);
        return 1;
      }
  return Fehler(fehler, "\"declarer\" ist nicht \"hinterhand\", \"vorhand\" oder \"mittelhand\"");
}

// Game kind and type must fit together and fit hand or widow.
int Spielart_Pruefen(const SPIELPROTOKOLL& p, std::string* fehler) {
  // Needs Hand as 0 or 1 and both numbers already checked for range. Types 2 to 5 belong to a hand
  // game, 0 and 1 to a game with the widow taken up. So "trumpf" 7 with "typ" 5 and "hand" true
  // passes, while "trumpf" 5 with "typ" 5 is refused, because that game is written as "trumpf" 6.
  const bool hand_typ = p.Typ >= 2;
  if (p.Hand != hand_typ)
    return Fehler(fehler, p.Hand ? "ein Handspiel braucht \"typ\" 2 bis 5" : "\"typ\" 2 bis 5 verlangt \"hand\": true");
  if (p.Typ == 1 && p.Trumpf != 7) return Fehler(fehler, "\"typ\" 1 (offen) gibt es nur im Nullspiel");
  if (p.Trumpf == 7 && (p.Typ == 3 || p.Typ == 4)) return Fehler(fehler, "ein Nullspiel kann nicht Schneider oder Schwarz ansagen");
  if (p.Trumpf == 6 && p.Typ != 5) return Fehler(fehler, "Grand ouvert verlangt \"typ\" 5");
  if (p.Trumpf == 5 && p.Typ == 5) return Fehler(fehler, "ein offener Grand aus der Hand ist \"trumpf\" 6");
  return 1;
}

int Regeln_Lesen(const JSON_WERT& wurzel, SPIELPROTOKOLL* p, std::string* fehler) {
  const JSON_WERT* regeln = wurzel.Feld("rules");
  // A missing key is no error: Hat_Regeln stays 0 and Neue_Regeln keeps its default 1.
  if (!regeln) return 1;
  if (regeln->Art != JSON_WERT::Text || (regeln->Zeichen != "neu" && regeln->Zeichen != "alt"))
    return Fehler(fehler, "\"rules\" ist nicht \"neu\" oder \"alt\"");
  p->Hat_Regeln = 1;
  p->Neue_Regeln = regeln->Zeichen == "neu";
  return 1;
}

int Zusatz_Lesen(const JSON_WERT& wurzel, SPIELPROTOKOLL* p, std::string* fehler) {
  if (!Regeln_Lesen(wurzel, p, fehler)) return 0;
  // The optional keys may be absent, but one that is present must be well formed; a bad seed or
  // name list rejects the whole line.
  if (wurzel.Feld("seed")) {
    std::int64_t seed;
    if (!Zahl_Lesen(wurzel, "seed", &seed, fehler)) return 0;
    if (seed < 0) return Fehler(fehler, "\"seed\" ist negativ");
    p->Hat_Seed = 1;
    p->Seed = seed;
  }
  const JSON_WERT* namen = wurzel.Feld("names");
  if (!namen) return 1;
  if (namen->Art != JSON_WERT::Liste || namen->Elemente.size() != 3)
    return Fehler(fehler, "\"names\" ist keine Liste von drei Namen");
  for (int s = 0; s < 3; ++s) {
    if (namen->Elemente[s].Art != JSON_WERT::Text) return Fehler(fehler, "\"names\" ist keine Liste von drei Namen");
    p->Namen[s] = namen->Elemente[s].Zeichen;
  }
  // Set only after all three names were read, so the flag vouches for the complete set.
  p->Hat_Namen = 1;
  return 1;
}

int Spiel_Lesen(const JSON_WERT& wurzel, SPIELPROTOKOLL* p, std::string* fehler) {
  if (!Sitz_Lesen(wurzel, &p->Allein, fehler)) return 0;
  const JSON_WERT* hand = wurzel.Feld("hand");
  if (!hand) return Fehler(fehler, "Schluessel \"hand\" fehlt");
  if (hand->Art != JSON_WERT::Wahrheitswert) return Fehler(fehler, "\"hand\" ist nicht true oder false");
  p->Hand = hand->Wahr;
  if (p->Hand) {
    // A hand game leaves the widow untouched, so a discard contradicts it and is refused rather
    // than ignored.
    if (wurzel.Feld("discard")) return Fehler(fehler, "ein Handspiel drueckt keine Karten (\"discard\")");
  } else {
    if (!Karten_Lesen(wurzel.Feld("discard"), "discard", 2, 1, p->Gedrueckt, nullptr, fehler)) return 0;
    // Only the two cards are compared with each other; whether the declarer held them is not
    // tested here.
    if (p->Gedrueckt[0] == p->Gedrueckt[1]) return Fehler(fehler, "\"discard\" nennt dieselbe Karte zweimal");
  }
  if (!Bereich_Lesen(wurzel, "trumpf", 1, 7, &p->Trumpf, fehler)) return 0;
  if (!Bereich_Lesen(wurzel, "typ", 0, 5, &p->Typ, fehler)) return 0;
  // Must come after "hand", "trumpf" and "typ" are read, since it compares the three.
  if (!Spielart_Pruefen(*p, fehler)) return 0;
  // Up to 30 cards, three hands of 10, are accepted; a shorter or even empty list is valid, and
  // Kartenzahl tells how many entries of Karten count.
  return Karten_Lesen(wurzel.Feld("cards"), "cards", 30, 0, p->Karten, &p->Kartenzahl, fehler);
}

void Liste_Schreiben(std::string* aus, const KARTE* karten, int n) {
  aus->push_back('[');
  for (int k = 0; k < n; ++k) {
    if (k) aus->push_back(',');
    *aus += std::to_string(static_cast<int>(karten[k]));
  }
  aus->push_back(']');
}

}  // namespace

// A value that is no seat yields "hinterhand" instead of reading outside the table.
const char* Protokoll_Sitzname(POSITION p) { return Sitznamen[Ist_Position(p) ? p : Hinterhand]; }

int Protokoll_Lesen(const std::string& zeile, SPIELPROTOKOLL* protokoll, std::string* fehler) {
  JSON_WERT wurzel;
  if (!Json_Lesen(zeile, &wurzel, fehler)) return 0;
  if (wurzel.Art != JSON_WERT::Objekt) return Fehler(fehler, "die Zeile ist kein JSON-Objekt");
  // Filled in a local record and copied only at the end, so *protokoll is unchanged after a
  // failure.
  SPIELPROTOKOLL p;
  if (!Verteilung_Lesen(wurzel, &p, fehler)) return 0;
  if (!Bereich_Lesen(wurzel, "bid", 0, 999, &p.Reizwert, fehler)) return 0;
  // With a bid of 0 nobody plays: "declarer", "hand", "cards" and the other play keys are not
  // looked at, and their fields keep the defaults.
  if (p.Reizwert > 0 && !Spiel_Lesen(wurzel, &p, fehler)) return 0;
  if (!Zusatz_Lesen(wurzel, &p, fehler)) return 0;
  *protokoll = p;
  return 1;
}

int Protokoll_Verteilung_Lesen(const std::string& zeile, SPIELPROTOKOLL* protokoll, std::string* fehler) {
  JSON_WERT wurzel;
  if (!Json_Lesen(zeile, &wurzel, fehler)) return 0;
  if (wurzel.Art != JSON_WERT::Objekt) return Fehler(fehler, "die Zeile ist kein JSON-Objekt");
  // The line must still be valid JSON as a whole. The fields outside the deal come back with their
  // defaults, so Reizwert is 0 whatever bid the line names.
  SPIELPROTOKOLL p;
  if (!Verteilung_Lesen(wurzel, &p, fehler)) return 0;
  *protokoll = p;
  return 1;
}

// Nothing is checked on the way out: Kartenzahl must be 0 to 30 and the record consistent, or
// Protokoll_Lesen will not take the line back.
std::string Protokoll_Zeile(const SPIELPROTOKOLL& p) {
  std::string aus = "{\"deal\":{";
  for (int s = 0; s < 3; ++s) {
    aus += "\"" + std::string(Sitznamen[s]) + "\":";
    Liste_Schreiben(&aus, p.Blatt[s], 10);
    aus.push_back(',');
  }
  aus += "\"welo\":";
  Liste_Schreiben(&aus, p.Welo, 2);
  aus += "},\"bid\":" + std::to_string(p.Reizwert);
  if (p.Reizwert > 0) {
    aus += ",\"declarer\":\"" + std::string(Protokoll_Sitzname(p.Allein)) + "\"";
    aus += p.Hand ? ",\"hand\":true" : ",\"hand\":false";
    // Left out for a hand game, because Spiel_Lesen refuses a line with both.
    if (!p.Hand) {
      aus += ",\"discard\":";
      Liste_Schreiben(&aus, p.Gedrueckt, 2);
    }
    aus += ",\"trumpf\":" + std::to_string(p.Trumpf) + ",\"typ\":" + std::to_string(p.Typ) + ",\"cards\":";
    Liste_Schreiben(&aus, p.Karten, p.Kartenzahl);
  }
  // The optional keys depend on their flags, not on the values: a seed of 0 is written when
  // Hat_Seed is set.
  if (p.Hat_Regeln) aus += p.Neue_Regeln ? ",\"rules\":\"neu\"" : ",\"rules\":\"alt\"";
  if (p.Hat_Seed) aus += ",\"seed\":" + std::to_string(p.Seed);
  if (p.Hat_Namen)
    aus += ",\"names\":[" + Json_Text(p.Namen[0]) + "," + Json_Text(p.Namen[1]) + "," + Json_Text(p.Namen[2]) + "]";
  aus.push_back('}');
  return aus;
}
