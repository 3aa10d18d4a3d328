/*
 * Parses JSON text into a tree of JSON_WERT by recursive descent and writes strings back as JSON
 * literals. Json_Lesen starts Wert at the root; Wert picks a reader by the first character, and
 * lists and objects call it again one level deeper. The readers share one position in the text and
 * leave it just behind what they consumed. A failure returns 0 through the whole chain of callers.
 */
#include "flow/json.h"

#include <cstdio>

namespace {

// The root counts as 0, so a value at depth 16 is still read and one at 17 refused; this bounds
// the recursion and the call stack.
constexpr int Tiefe_Max = 16;

struct LESER {
  const std::string& s;
  std::size_t i = 0;
  std::string fehler;

  // Returns 0 so that a reader can fail in one statement. Only the first message is kept; its
  // position counts bytes from 1.
  int Fehler(const char* was) {
    if (fehler.empty()) {
      char puffer[96];
      std::snprintf(puffer, sizeof puffer, "kein gueltiges JSON: %s an Zeichen %zu", was, i + 1);
      fehler = puffer;
    }
    return 0;
  }

  void Leerraum() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n')) ++i;
  }

  // compare stops at the end of the text, so a cut-off "tru" simply differs. What follows the word
  // is the caller's concern: "truex" fails there.
  int Wort(const char* wort) {
    std::size_t n = 0;
    while (wort[n]) ++n;
    if (s.compare(i, n, wort) != 0) return Fehler("unbekanntes Wort");
    i += n;
    return 1;
  }

  int Hex4(unsigned* wert) {
    if (i + 4 > s.size()) return Fehler("kurzes \\u");
    *wert = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = s[i++];
      unsigned d;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else return Fehler("falsches \\u");
      *wert = *wert * 16 + d;
    }
    return 1;
  }

  // The lead byte tells the length and each further byte carries six bits: 0x20AC becomes E2 82
  // AC. Escape has already joined or refused surrogates.
  static void Utf8(unsigned c, std::string* aus) {
    if (c < 0x80) {
      aus->push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      aus->push_back(static_cast<char>(0xC0 | (c >> 6)));
      aus->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      aus->push_back(static_cast<char>(0xE0 | (c >> 12)));
      aus->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      aus->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      aus->push_back(static_cast<char>(0xF0 | (c >> 18)));
      aus->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      aus->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      aus->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }

  int Escape(std::string* aus) {
    if (i >= s.size()) return Fehler("offener Text");
    const char c = s[i++];
    switch (c) {
      case '"': case '\\': case '/': aus->push_back(c); return 1;
      case 'b': aus->push_back('\b'); return 1;
      case 'f': aus->push_back('\f'); return 1;
      case 'n': aus->push_back('\n'); return 1;
      case 'r': aus->push_back('\r'); return 1;
      case 't': aus->push_back('\t'); return 1;
      case 'u': break;
      default: return Fehler("unbekanntes Escape");
    }
    unsigned c1;
    if (!Hex4(&c1)) return 0;
    if (c1 >= 0xDC00 && c1 <= 0xDFFF) return Fehler("einzelnes Ersatzzeichen");
    if (c1 >= 0xD800 && c1 <= 0xDBFF) {
      unsigned c2;
      if (i + 2 > s.size() || s[i] != '\\' || s[i + 1] != 'u') return Fehler("einzelnes Ersatzzeichen");
      i += 2;
      if (!Hex4(&c2)) return 0;
      if (c2 < 0xDC00 || c2 > 0xDFFF) return Fehler("einzelnes Ersatzzeichen");
      c1 = 0x10000 + ((c1 - 0xD800) << 10) + (c2 - 0xDC00);
    }
    Utf8(c1, aus);
    return 1;
  }

  int Zeichenkette(std::string* aus) {
    ++i;  // the opening quote
    while (i < s.size()) {
      // Unsigned, so that bytes from 0x80 on do not compare as negative and get refused as control
      // characters.
      const unsigned char c = static_cast<unsigned char>(s[i++]);
      if (c == '"') return 1;
      if (c < 0x20) return Fehler("Steuerzeichen im Text");
      if (c == '\\') {
        if (!Escape(aus)) return 0;
      } else {
        aus->push_back(static_cast<char>(c));
      }
    }
    return Fehler("offener Text");
  }

  bool Ziffer() const { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }

  // At least one digit; false when there is none.
  bool Ziffern() {
    if (!Ziffer()) return false;
    while (Ziffer()) ++i;
    return true;
  }

  int Nummer(JSON_WERT* w) {
    bool negativ = false;
    if (s[i] == '-') {
      negativ = true;
      ++i;
    }
    if (!Ziffer()) return Fehler("falsche Zahl");
    if (s[i] == '0' && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '9') return Fehler("fuehrende Null");
    std::int64_t wert = 0;
    bool ganz = true;
    for (; Ziffer(); ++i) {
      // A digit is added only while the value is at most 10^11, which keeps the sum far from
      // overflow. Later digits are still consumed, but the number becomes a Kommazahl.
      if (wert > 100000000000LL) ganz = false;
      if (ganz) wert = wert * 10 + (s[i] - '0');
    }
    if (i < s.size() && s[i] == '.') {
      ++i;
      if (!Ziffern()) return Fehler("falsche Zahl");
      ganz = false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
      ++i;
      if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
      if (!Ziffern()) return Fehler("falsche Zahl");
      ganz = false;
    }
    w->Art = ganz ? JSON_WERT::Zahl : JSON_WERT::Kommazahl;
    w->Ganzzahl = ganz ? (negativ ? -wert : wert) : 0;
    return 1;
  }

  int Liste(JSON_WERT* w, int tiefe) {
    w->Art = JSON_WERT::Liste;
    ++i;
    Leerraum();
    if (i < s.size() && s[i] == ']') {
      ++i;
      return 1;
    }
    for (;;) {
      w->Elemente.emplace_back();
      // The pointer holds during the call, since the recursion only grows the element's own
      // vectors. A value must follow a comma: in [1,] the bracket ends up in Nummer and fails.
      if (!Wert(&w->Elemente.back(), tiefe + 1)) return 0;
      Leerraum();
      if (i < s.size() && s[i] == ',') {
        ++i;
        continue;
      }
      if (i < s.size() && s[i] == ']') {
        ++i;
        return 1;
      }
      return Fehler("',' oder ']' erwartet");
    }
  }

  int Objekt(JSON_WERT* w, int tiefe) {
    w->Art = JSON_WERT::Objekt;
    ++i;
    Leerraum();
    if (i < s.size() && s[i] == '}') {
      ++i;
      return 1;
    }
    for (;;) {
      Leerraum();
      if (i >= s.size() || s[i] != '"') return Fehler("Schluessel erwartet");
      std::string name;
      if (!Zeichenkette(&name)) return 0;
      // Tested before the pair is appended, or the key would find itself.
      if (w->Feld(name.c_str())) return Fehler("doppelter Schluessel");
      Leerraum();
      if (i >= s.size() || s[i] != ':') return Fehler("':' erwartet");
      ++i;
      w->Felder.emplace_back(name, JSON_WERT());
      if (!Wert(&w->Felder.back().second, tiefe + 1)) return 0;
      Leerraum();
      if (i < s.size() && s[i] == ',') {
        ++i;
        continue;
      }
      if (i < s.size() && s[i] == '}') {
        ++i;
        return 1;
      }
      return Fehler("',' oder '}' erwartet");
    }
  }

  // Expects a fresh w: for false, Wahr just keeps its initial 0. Any other first character goes to
  // Nummer, which refuses all but a minus or a digit.
  int Wert(JSON_WERT* w, int tiefe) {
    if (tiefe > Tiefe_Max) return Fehler("zu tief verschachtelt");
    Leerraum();
    if (i >= s.size()) return Fehler("Wert fehlt");
    switch (s[i]) {
      case '{': return Objekt(w, tiefe);
      case '[': return Liste(w, tiefe);
      case '"': w->Art = JSON_WERT::Text; return Zeichenkette(&w->Zeichen);
      case 't': w->Art = JSON_WERT::Wahrheitswert; w->Wahr = 1; return Wort("true");
      case 'f': w->Art = JSON_WERT::Wahrheitswert; return Wort("false");
      case 'n': w->Art = JSON_WERT::Null; return Wort("null");
      default: return Nummer(w);
    }
  }
};

}  // namespace

JSON_WERT::JSON_WERT() = default;
JSON_WERT::JSON_WERT(const JSON_WERT&) = default;
JSON_WERT::JSON_WERT(JSON_WERT&&) noexcept = default;
JSON_WERT& JSON_WERT::operator=(const JSON_WERT&) = default;
JSON_WERT& JSON_WERT::operator=(JSON_WERT&&) noexcept = default;
JSON_WERT::~JSON_WERT() = default;

// Searches linearly; the pointer leads into Felder and is valid only until that vector changes.
const JSON_WERT* JSON_WERT::Feld(const char* name) const {
  for (const auto& feld : Felder)
    if (feld.first == name) return &feld.second;
  return nullptr;
}

// On failure wert may hold the part read so far; fehler is written only then.
int Json_Lesen(const std::string& text, JSON_WERT* wert, std::string* fehler) {
  LESER leser{text, 0, std::string()};
  *wert = JSON_WERT();
  if (leser.Wert(wert, 0)) {
    leser.Leerraum();
    if (leser.i == text.size()) return 1;
    leser.Fehler("Text nach dem Ende");
  }
  *fehler = leser.fehler;
  return 0;
}

std::string Json_Text(const std::string& text) {
  std::string aus = "\"";
  for (const char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      aus.push_back('\\');
      aus.push_back(c);
    } else if (u < 0x20) {
      char puffer[8];
      std::snprintf(puffer, sizeof puffer, "\\u%04x", u);
      aus += puffer;
    } else {
      aus.push_back(c);
    }
  }
  aus.push_back('"');
  return aus;
}
