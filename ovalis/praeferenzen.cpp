/*
 * Keeps numbered text settings in one section of an ini file. A read splits the file into lines,
 * finds the key and unpacks its value. A write takes the same path, changes or adds the lines it
 * needs and then saves all lines again. The content is not cached, so each call works on the file
 * as it is on disk; only an explicitly set file name lasts between calls.
 */
#include "ovalis/praeferenzen.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ovalis/assertion.h"
#include "ovalis/datei.h"
#include "ovalis/pfad.h"

namespace {

const char Abschnitt[] = "NXG Ovalis: WELO";

std::string eigene_datei;

// A line keeps its own line end ("\n", "\r\n", or none on the last line),
// so every line the store does not change is written back byte for byte.
struct ZEILE {
  std::string Text;
  std::string Ende;
};

struct INI {
  std::vector<ZEILE> Zeilen;
};

struct FUNDSTELLE {
  long Abschnitt = -1;   // line of the section header
  long Ende = -1;        // first line after the section
  long Schluessel = -1;  // line of the key
};

enum LESEN { Gelesen, Fehlt, Lesefehler };

// An empty result means that no place for the file was found. Datei_Lesen treats it as a read
// error, so reads then give no value and writes are refused.
std::string Einstellungsdatei() {
  if (!eigene_datei.empty()) return eigene_datei;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/welo/welo.ini";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.config/welo/welo.ini";
  return std::string();
}

bool Hat_Steuerzeichen(const std::string& text) {
  // The unsigned type matters: bytes from 0x80 up, as in UTF-8 text, would be negative in a signed
  // char and count as control characters. A tab is refused.
  for (const unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

std::string Ohne_Rand(const std::string& text) {
  const std::size_t anfang = text.find_first_not_of(" \t");
  if (anfang == std::string::npos) return std::string();
  const std::size_t ende = text.find_last_not_of(" \t");
  return text.substr(anfang, ende - anfang + 1);
}

bool Gleich_Ohne_Gross(const std::string& a, const char* b) {
  if (a.size() != std::strlen(b)) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const unsigned char x = static_cast<unsigned char>(a[i]);
    const unsigned char y = static_cast<unsigned char>(b[i]);
    // Only the letters A to Z are folded, whatever the locale, so "APP_VAR#1a" matches
    // "app_var#1A".
    if ((x >= 'A' && x <= 'Z' ? x + 32 : x) != (y >= 'A' && y <= 'Z' ? y + 32 : y)) return false;
  }
  return true;
}

std::string Schluessel(short id) {
  char text[24];
  // Id 26 gives "app_var#1A". A negative id is widened first, so -1 gives "app_var#FFFFFFFF", 16
  // characters, which still fits.
  std::snprintf(text, sizeof text, "app_var#%X", static_cast<unsigned>(id));
  return text;
}

// A file we cannot open because it is not there reads as empty; any other
// failure is a read error, and a write must then not replace the file.
LESEN Datei_Lesen(const std::string& name, std::string* inhalt) {
  SYSPATH pfad;
  if (name.empty() || !Path_Set_Voller_Name(&pfad, name.c_str())) return Lesefehler;
  // Cleared because an old ENOENT could otherwise make an existing file look missing, and a write
  // would then replace it.
  errno = 0;
  std::FILE* datei = File_Open(&pfad, FF_LESEN_BIN);
  if (datei == nullptr) return errno == ENOENT || errno == ENOTDIR ? Fehlt : Lesefehler;
  char puffer[16384];
  long n;
  while ((n = File_Read(puffer, sizeof puffer, datei)) > 0) inhalt->append(puffer, static_cast<std::size_t>(n));
  // The loop ends the same way at the end of the file and on an error, so the stream is asked
  // before it is closed. A half-read file must not count as read, or the next write would cut it
  // short.
  const bool fehler = std::ferror(datei) != 0;
  File_Close(datei);
  return fehler ? Lesefehler : Gelesen;
}

// Text and Ende of all lines joined give the input again. "a\r\nb" becomes "a" with "\r\n" and "b"
// with no line end; a newline at the very end does not produce a further empty line.
INI Zerlegen(const std::string& inhalt) {
  INI ini;
  std::size_t anfang = 0;
  while (anfang < inhalt.size()) {
    std::size_t ende = inhalt.find('\n', anfang);
    ZEILE zeile;
    zeile.Text = inhalt.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
    if (ende != std::string::npos) zeile.Ende = "\n";
    // A CR before the line end belongs to it; a last line cut off after its CR too.
    if (!zeile.Text.empty() && zeile.Text.back() == '\r') {
      zeile.Text.pop_back();
      zeile.Ende.insert(0, "\r");
    }
    ini.Zeilen.push_back(zeile);
    anfang = ende == std::string::npos ? inhalt.size() : ende + 1;
  }
  return ini;
}

// New lines take the file's first line end; an empty file gets "\n".
std::string Uebliches_Ende(const INI& ini) {
  for (const ZEILE& zeile : ini.Zeilen)
    if (zeile.Ende.size() > 0 && zeile.Ende.back() == '\n') return zeile.Ende;
  return "\n";
}

// A line that gets a successor needs a complete line end.
void Zeile_Beenden(ZEILE* zeile, const std::string& ende) {
  if (zeile->Ende.empty())
    zeile->Ende = ende;
  else if (zeile->Ende == "\r")
    zeile->Ende = "\r\n";
}

bool Ist_Abschnitt(const std::string& zeile, std::string* name) {
  const std::string text = Ohne_Rand(zeile);
  if (text.empty() || text[0] != '[') return false;
  // Text after the closing bracket is ignored. A line without one is no header and does not end
  // the section before it.
  const std::size_t zu = text.find(']');
  if (zu == std::string::npos) return false;
  *name = Ohne_Rand(text.substr(1, zu - 1));
  return true;
}

// Looks only in the first section with our name, and the first matching key in it wins. The scan
// goes on after the key is found, because Ende is known only at the next header or at the end of
// the file.
FUNDSTELLE Suchen(const INI& ini, const std::string& schluessel) {
  FUNDSTELLE fund;
  const long anzahl = static_cast<long>(ini.Zeilen.size());
  for (long i = 0; i < anzahl; ++i) {
    std::string name;
    const std::string& zeile = ini.Zeilen[static_cast<std::size_t>(i)].Text;
    if (Ist_Abschnitt(zeile, &name)) {
      if (fund.Abschnitt >= 0) {
        fund.Ende = i;
        return fund;
      }
      if (Gleich_Ohne_Gross(name, Abschnitt)) fund.Abschnitt = i;
      continue;
    }
    if (fund.Abschnitt < 0 || fund.Schluessel >= 0) continue;
    const std::size_t gleich = zeile.find('=');
    // The name is compared up to the first equals sign, so a commented-out entry does not match:
    // its comment sign is part of the name.
    if (gleich != std::string::npos && Gleich_Ohne_Gross(Ohne_Rand(zeile.substr(0, gleich)), schluessel.c_str()))
      fund.Schluessel = i;
  }
  if (fund.Abschnitt >= 0) fund.Ende = anzahl;
  return fund;
}

// Surrounding blanks are not part of a value, so a value that has them (or
// that is itself quoted) is written in quotes, which the reader removes.
std::string Wert_Lesen(const std::string& zeile) {
  std::string wert = Ohne_Rand(zeile.substr(zeile.find('=') + 1));
  // Exactly one pair of quotes is removed, the pair Wert_Schreiben adds. A value that is itself
  // \"x\" is stored with doubled quotes and comes back with its own.
  if (wert.size() >= 2 && wert.front() == '"' && wert.back() == '"') wert = wert.substr(1, wert.size() - 2);
  return Hat_Steuerzeichen(wert) ? std::string() : wert;
}

std::string Wert_Schreiben(const std::string& wert) {
  // Testing for spaces is enough here, since Preference_Put_Str has already refused tabs.
  const bool rand = !wert.empty() && (wert.front() == ' ' || wert.back() == ' ');
  const bool zitat = wert.size() >= 2 && wert.front() == '"' && wert.back() == '"';
  return rand || zitat ? "\"" + wert + "\"" : wert;
}

void Eintragen(INI* ini, const std::string& schluessel, const std::string& wert) {
  const std::string text = schluessel + "=" + Wert_Schreiben(wert);
  const FUNDSTELLE fund = Suchen(*ini, schluessel);
  if (fund.Schluessel >= 0) {
    // Only the text is replaced; the line keeps its own line end.
    ini->Zeilen[static_cast<std::size_t>(fund.Schluessel)].Text = text;
    return;
  }
  const std::string ende = Uebliches_Ende(*ini);
  if (fund.Abschnitt >= 0) {
    // Blank lines at the end of the section stay behind the new key. With the header at 4, a key
    // at 5, a blank line at 6 and the next header at 7, nach falls from 7 to 6. It never passes
    // the header.
    long nach = fund.Ende;
    while (nach - 1 > fund.Abschnitt && Ohne_Rand(ini->Zeilen[static_cast<std::size_t>(nach - 1)].Text).empty()) --nach;
    ZEILE* vorher = &ini->Zeilen[static_cast<std::size_t>(nach - 1)];
    Zeile_Beenden(vorher, ende);
    // The new line is complete before the insert, because inserting can move the lines in memory
    // and leave vorher pointing nowhere.
    const ZEILE neu{text, vorher->Ende};
    ini->Zeilen.insert(ini->Zeilen.begin() + nach, neu);
    return;
  }
  if (!ini->Zeilen.empty()) {
    Zeile_Beenden(&ini->Zeilen.back(), ende);
    // A blank line separates the new section from what stands before it, unless the file already
    // ends with one.
    if (!Ohne_Rand(ini->Zeilen.back().Text).empty()) ini->Zeilen.push_back(ZEILE{std::string(), ende});
  }
  ini->Zeilen.push_back(ZEILE{std::string("[") + Abschnitt + "]", ende});
  ini->Zeilen.push_back(ZEILE{text, ende});
}

int Datei_Schreiben(const std::string& name, const INI& ini) {
  SYSPATH pfad;
  if (!Path_Set_Voller_Name(&pfad, name.c_str())) return 0;
  // A name without a slash has no directory to create, and Path_Verzeichnis_Anlegen would raise an
  // assertion for an empty one.
  if (pfad.Verzeichnis[0] != '\0' && !Path_Verzeichnis_Anlegen(pfad.Verzeichnis)) return 0;
  SICHERUNG sicherung;
  if (!File_Save_Open(&sicherung, &pfad, FF_SCHREIBEN_BIN)) return 0;
  std::string inhalt;
  for (const ZEILE& zeile : ini.Zeilen) inhalt += zeile.Text + zeile.Ende;
  File_Write(inhalt.data(), static_cast<long>(inhalt.size()), sicherung.Datei);
  return File_Save_Commit(&sicherung);
}

}  // namespace

int Preference_Get_Str(short id, char* puffer, short groesse) {
  if (puffer == nullptr || groesse < 1) return Assertion_Failed();
  // Emptied before any step that can fail, so the caller finds a terminated text on each later
  // return.
  puffer[0] = '\0';
  std::string inhalt;
  if (Datei_Lesen(Einstellungsdatei(), &inhalt) != Gelesen) return 0;
  const INI ini = Zerlegen(inhalt);
  const std::string schluessel = Schluessel(id);
  const FUNDSTELLE fund = Suchen(ini, schluessel);
  if (fund.Schluessel < 0) return 0;
  const std::string wert = Wert_Lesen(ini.Zeilen[static_cast<std::size_t>(fund.Schluessel)].Text);
  // One byte is kept for the zero: with groesse 4, "hallo" is cut to "hal".
  const std::size_t n = wert.size() < static_cast<std::size_t>(groesse - 1) ? wert.size() : groesse - 1;
  std::memcpy(puffer, wert.data(), n);
  puffer[n] = '\0';
  return n > 0 ? 1 : 0;
}

int Preference_Put_Str(short id, const char* wert) {
  if (wert == nullptr) return Assertion_Failed();
  const std::string text(wert);
  if (Hat_Steuerzeichen(text)) return 0;
  const std::string name = Einstellungsdatei();
  std::string inhalt;
  // A missing file passes this test: it is parsed as empty, and Eintragen then builds the section
  // and the key.
  if (Datei_Lesen(name, &inhalt) == Lesefehler) return 0;
  INI ini = Zerlegen(inhalt);
  Eintragen(&ini, Schluessel(id), text);
  return Datei_Schreiben(name, ini);
}

// The name is copied, so the caller's text need not stay. It applies from the next read or write.
void Preference_Set_Datei(const char* pfad) { eigene_datei = pfad != nullptr ? pfad : ""; }
