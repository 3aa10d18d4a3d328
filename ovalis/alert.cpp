/*
 * Shows a message through an exchangeable hook and remembers the latest one. Alertbox converts the
 * text, logs it with its type, calls the hook and returns its answer. Until another hook is set,
 * the message goes to stderr and the default answer is returned without waiting. Hook and log are
 * shared by all callers.
 */
#include "ovalis/alert.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ovalis/assertion.h"
#include "ovalis/text.h"

namespace {

short Ohne_Fenster(short typ, const char* text, short vorgabe);

ALERT_HOOK hook = Ohne_Fenster;

struct PROTOKOLL {
  long Anzahl = 0;
  short Typ = 0;
  std::string Text;
  std::string Rohtext;
};
PROTOKOLL protokoll;

std::string Titel(short typ) {
  // The first call, without a target, only measures; the second fills the string, and its closing
  // zero falls on the string's own terminator.
  std::string titel(static_cast<std::size_t>(Alert_Titel(typ, nullptr, 0)), '\0');
  Alert_Titel(typ, titel.data(), titel.size() + 1);
  return titel;
}

short Ohne_Fenster(short typ, const char* text, short vorgabe) {
  std::fprintf(stderr, "%s:\n%s\n", Titel(typ).c_str(), text);
  return Alert_Vorgabe_Antwort(typ, vorgabe);
}

}  // namespace

const char* Alert_Titel_Suffix(short typ) {
  switch (typ) {
    case 1: return " (Warnung)";
    case 2: return " (Frage)";
    case 3: return " (Warnung)";
    case 4: return " (Information)";
    case 5: return " (Drucker)";
    case 6: return " (Diskette/Festplatte)";
    default: return " (Unbekannter Meldungstyp)";
  }
}

long Alert_Titel(short typ, char* ziel, std::size_t groesse) {
  const std::string titel = std::string("WELO") + Alert_Titel_Suffix(typ);
  if (ziel != nullptr && groesse > 0) {
    // One place is kept for the closing zero: with groesse 5, four characters are copied.
    const std::size_t n = titel.size() < groesse ? titel.size() : groesse - 1;
    std::memcpy(ziel, titel.data(), n);
    ziel[n] = '\0';
  }
  // The full length even when the copy was cut short, so a caller can size its buffer from it.
  return static_cast<long>(titel.size());
}

long Alert_Text(const char* text, char* ziel, std::size_t groesse) {
  const long laenge = String_Convert(ziel, text, groesse);
  if (ziel != nullptr && groesse > 0)
    for (char* c = ziel; *c != '\0'; ++c)
      if (*c == '|') *c = '\n';
  return laenge;
}

short Alert_Knoepfe(short typ) { return typ == 1 || typ == 2 ? 2 : 1; }

ALERT_SYMBOL Alert_Symbol(short typ) {
  switch (typ) {
    case 1: return Symbol_Warnung;
    case 2: return Symbol_Frage;
    case 3: return Symbol_Fehler;
    case 4: return Symbol_Information;
    case 5: return Symbol_Information;
    case 6: return Symbol_Warnung;
    default: return Symbol_Keins;
  }
}

short Alert_Vorgabe_Antwort(short typ, short vorgabe) {
  // A default of 2 needs a second button: type 2 answers 2, type 4 answers 1.
  return vorgabe == 2 && Alert_Knoepfe(typ) == 2 ? 2 : 1;
}

short Alertbox(short typ, const char* text, short vorgabe) {
  if (text == nullptr) {
    Assertion_Failed();
    text = "";
  }
  if (vorgabe < 1 || vorgabe > 3) vorgabe = 1;
  std::string gezeigt(static_cast<std::size_t>(Alert_Text(text, nullptr, 0)), '\0');
  Alert_Text(text, gezeigt.data(), gezeigt.size() + 1);
  // Logged before the hook runs, so the hook can already query this message.
  ++protokoll.Anzahl;
  protokoll.Typ = typ;
  protokoll.Text = gezeigt;
  protokoll.Rohtext = text;
  const short antwort = hook(typ, gezeigt.c_str(), vorgabe);
  // Any other answer from a hook is passed on as 0.
  return antwort == 1 || antwort == 2 ? antwort : 0;
}

// Null puts the stderr output back, so hook can be called without a test.
void Alertbox_Hook_Setzen(ALERT_HOOK neu) { hook = neu != nullptr ? neu : Ohne_Fenster; }

long Alert_Anzahl() { return protokoll.Anzahl; }
short Alert_Letzter_Typ() { return protokoll.Typ; }
// The pointer leads into the log and holds only until the next Alertbox or Alert_Zuruecksetzen.
const char* Alert_Letzter_Text() { return protokoll.Text.c_str(); }
const char* Alert_Letzter_Rohtext() { return protokoll.Rohtext.c_str(); }
// Clears the count as well as the texts; the hook stays set.
void Alert_Zuruecksetzen() { protokoll = PROTOKOLL{}; }
