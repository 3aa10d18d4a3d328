// A small JSON reader and writer for one line of a game record: strict
// (no trailing text, no duplicate keys, nesting bounded). Integers up to 10^12
// are kept; any other number is read as a Kommazahl without its value, since
// no key of a record needs one.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct JSON_WERT {
  enum ART { Null, Wahrheitswert, Zahl, Kommazahl, Text, Liste, Objekt };
  ART Art = Null;
  int Wahr = 0;
  std::int64_t Ganzzahl = 0;
  std::string Zeichen;
  std::vector<JSON_WERT> Elemente;
  std::vector<std::pair<std::string, JSON_WERT>> Felder;

  // Defined where JSON_WERT is complete: a pair holding the type itself may
  // only be destroyed or copied there (libstdc++ checks it under Clang).
  JSON_WERT();
  JSON_WERT(const JSON_WERT&);
  JSON_WERT(JSON_WERT&&) noexcept;
  JSON_WERT& operator=(const JSON_WERT&);
  JSON_WERT& operator=(JSON_WERT&&) noexcept;
  ~JSON_WERT();

  // The member of an object, or nullptr.
  const JSON_WERT* Feld(const char* name) const;
};

// Parses text into wert; on failure returns 0 and a German message in fehler.
int Json_Lesen(const std::string& text, JSON_WERT* wert, std::string* fehler);

// A JSON string literal of text, with the escapes JSON requires.
std::string Json_Text(const std::string& text);
