/*
 * Parses a tab-separated text into pairs of id and entry on the first lookup and answers later
 * lookups by a linear search over that list. A play situation gives a list number, list and
 * position give an id, and the last three digits of an entry give a table. Arguments that match
 * nothing end in 0, null or a table of type TAB_KEINE.
 */
#include "logic/katalog.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

const char* Katalog_Quelltext();

namespace {

using EINTRAEGE = std::vector<std::pair<long, std::string>>;

// Lines "id<TAB>text"; lines starting with "#" and empty lines are notes.
EINTRAEGE Einlesen() {
  EINTRAEGE eintraege;
  const char* p = Katalog_Quelltext();
  while (*p != '\0') {
    const char* ende = std::strchr(p, '\n');
    std::string zeile = ende ? std::string(p, ende) : std::string(p);
    p = ende ? ende + 1 : p + zeile.size();
    std::size_t tab = zeile.find('\t');
    if (zeile.empty() || zeile[0] == '#' || tab == std::string::npos) continue;
    eintraege.emplace_back(std::strtol(zeile.c_str(), nullptr, 10), zeile.substr(tab + 1));
  }
  return eintraege;
}

const EINTRAEGE& Eintraege() {
  static const EINTRAEGE eintraege = Einlesen();
  return eintraege;
}

}  // namespace

short Katalog_Liste(short spiel, short platz, short rolle) {
  if (spiel < 0 || spiel > 2 || platz < 0 || platz > 2 || rolle < 0 || rolle > 1) return 0;
  // Spiel 1, platz 2 and rolle 1 give 1 + 6 + 4 + 1 = 12.
  return static_cast<short>(1 + 6 * spiel + 2 * platz + rolle);
}

// Of two equal ids the first wins. The pointer stays valid because the list is not changed once
// built.
const char* Katalog_String(long id) {
  for (const auto& eintrag : Eintraege())
    if (eintrag.first == id) return eintrag.second.c_str();
  return nullptr;
}

const char* Katalog_Eintrag(short liste, short i) { return Katalog_String(30000L + 100L * liste + i); }

TABELLE Katalog_Tabelle(const char* eintrag) {
  TABELLE keine;
  std::size_t n = eintrag ? std::strlen(eintrag) : 0;
  if (n < 3) return keine;
  int nummer = 0;
  for (std::size_t i = n - 3; i < n; ++i) {
    if (eintrag[i] < '0' || eintrag[i] > '9') return keine;
    nummer = nummer * 10 + (eintrag[i] - '0');
  }
  // An entry ending in "512" names family 5, number 12.
  TABELLE tabelle{static_cast<TABELLTYP>(nummer / 100), static_cast<short>(nummer % 100)};
  return Tabelle_Gueltig(&tabelle) ? tabelle : keine;
}
