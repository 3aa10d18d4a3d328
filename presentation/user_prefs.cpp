/*
 * Moves the preferences between the members, the store and the card model. Small numbers are
 * stored as single characters, some of them packed together under one key, and reading checks each
 * character before it replaces a default. Setters of values the card model reads copy the whole
 * set on at once; the other values wait to be fetched through their getters. Save_Prefs writes the
 * members back, but not the two names, which go to the store as soon as they are saved.
 */
#include "presentation/user_prefs.h"

#include <cstdio>

#include "ovalis/assertion.h"
#include "ovalis/praeferenzen.h"
#include "presentation/texte.h"

namespace {

// The store's keys.
enum SCHLUESSEL : short {
  Schluessel_Logik = 4,
  Schluessel_Palette = 5,
  Schluessel_Hinweise = 6,  // greeting, hints, comments
  Schluessel_Ton = 7,
  Schluessel_Wartezeit = 8,
  Schluessel_Sortierung = 9,
  Schluessel_Animation = 14,
  Schluessel_Kartenset = 15,
  Schluessel_Regeln = 16,
};

// A small number n is stored as the character 64 + n.
char Zeichen(int n) { return static_cast<char>(64 + n); }
// '@' gives 0, 'A' 1 and '?' -1. A zero byte gives -64, which every range check below refuses.
int Wert(char c) { return static_cast<unsigned char>(c) - 64; }
char Flagge(int n) { return Zeichen(n != 0 ? 1 : 0); }

// A stored flag: 0 or 1, anything else (another program's text, a short
// value's terminator) gives the default 1.
int Flagge_Lesen(char c) {
  const int n = Wert(c);
  return n == 0 || n == 1 ? n : 1;
}

constexpr short Wartezeiten[4] = {0, 500, 1000, 1500};

// A key that cannot be read counts as 1, just like an invalid character.
int Flagge_Aus_Schluessel(short schluessel) {
  char puffer[2] = {};
  return Preference_Get_Str(schluessel, puffer, sizeof puffer) ? Flagge_Lesen(puffer[0]) : 1;
}

void Name_Laden(short schluessel, const char* vorgabe, char* puffer) {
  if (puffer == nullptr) {
    Assertion_Failed();
    return;
  }
  if (!Preference_Get_Str(schluessel, puffer, PREFS_NAMENSLAENGE))
    std::snprintf(puffer, PREFS_NAMENSLAENGE, "%s", vorgabe);
}

}  // namespace

USER_PREFS* USER_PREFS::Get_Single() {
  // Created on first use and never deleted, so the pointer stays valid until the process ends.
  static USER_PREFS* einzig = new USER_PREFS();
  return einzig;
}

// The model gets its values in one copy at the end, after all keys are read.
void USER_PREFS::Load_Prefs() {
  Set_Palette(0);
  // Three characters and the terminator; a shorter text leaves zeros behind it.
  char hinweise[4] = {};
  if (Preference_Get_Str(Schluessel_Hinweise, hinweise, sizeof hinweise)) {
    Begruessung_ = Flagge_Lesen(hinweise[0]);
    Ablaufhinweise_ = Flagge_Lesen(hinweise[1]);
    Mauskommentar_ = Flagge_Lesen(hinweise[2]);
  } else {
    Begruessung_ = Ablaufhinweise_ = Mauskommentar_ = 1;
  }
  Tonausgabe_ = Flagge_Aus_Schluessel(Schluessel_Ton);
  Animation_ = Flagge_Aus_Schluessel(Schluessel_Animation);
  Neue_Spielregeln_ = Flagge_Aus_Schluessel(Schluessel_Regeln) == 1 ? 1 : 0;

  char zeit[2] = {};
  if (!Preference_Get_Str(Schluessel_Wartezeit, zeit, sizeof zeit)) {
    Time_ = 1000;
  } else {
    const int n = Wert(zeit[0]);
    // The store holds an index into Wartezeiten, not the time: 'B' is 2 and gives 1000. An index
    // out of range leaves Time_ as it was.
    if (n >= 0 && n < 4) Time_ = Wartezeiten[n];
  }

  char sortierung[4] = {};
  // The defaults come first because each character replaces its value only if it is valid: "?A@"
  // gives -1, 1 and 0, while one bad character spoils only its own setting.
  Sortierung_Blatt_ = Sortierung_Farben_ = 1;
  Sortierung_Trumpf_ = 1;
  if (Preference_Get_Str(Schluessel_Sortierung, sortierung, sizeof sortierung)) {
    const int blatt = Wert(sortierung[0]);
    const int farben = Wert(sortierung[1]);
    const int trumpf = Wert(sortierung[2]);
    if (blatt == 1 || blatt == -1) Sortierung_Blatt_ = static_cast<short>(blatt);
    if (farben >= -1 && farben <= 1) Sortierung_Farben_ = static_cast<short>(farben);
    if (trumpf == 0 || trumpf == 1) Sortierung_Trumpf_ = trumpf;
  }
  Modell_Uebernehmen();
}

int USER_PREFS::Save_Prefs() {
  char text[4] = {};
  int ok = 1;
  // The store is called before its result is combined with ok, so one refused key does not keep
  // the later ones from being written.
  auto schreiben = [&](short schluessel) { ok &= Preference_Put_Str(schluessel, text) != 0; };
  text[0] = Zeichen(Palette_), text[1] = '\0';
  schreiben(Schluessel_Palette);
  text[0] = Flagge(Begruessung_), text[1] = Flagge(Ablaufhinweise_), text[2] = Flagge(Mauskommentar_);
  schreiben(Schluessel_Hinweise);
  // This terminator also serves the next two keys, which replace only text[0]. The sorting text
  // overwrites it, so it is set again for the rules.
  text[0] = Flagge(Tonausgabe_), text[1] = '\0';
  schreiben(Schluessel_Ton);
  text[0] = Flagge(Animation_);
  schreiben(Schluessel_Animation);
  // The search stops at 3, so a time that is not in the table would be stored as 1500.
  short stufe = 0;
  while (stufe < 3 && Wartezeiten[stufe] != Time_) ++stufe;
  text[0] = Zeichen(stufe);
  schreiben(Schluessel_Wartezeit);
  text[0] = Zeichen(Sortierung_Blatt_), text[1] = Zeichen(Sortierung_Farben_), text[2] = Flagge(Sortierung_Trumpf_);
  schreiben(Schluessel_Sortierung);
  text[0] = Flagge(Neue_Spielregeln_), text[1] = '\0';
  schreiben(Schluessel_Regeln);
  return ok;
}

void USER_PREFS::Set_Begruessung(int wert) { Begruessung_ = wert; }
void USER_PREFS::Set_Ablaufhinweise(int wert) { Ablaufhinweise_ = wert; }
void USER_PREFS::Set_Mauskommentar(int wert) { Mauskommentar_ = wert; }
void USER_PREFS::Set_Animation(int wert) { Animation_ = wert; }
void USER_PREFS::Set_Tonausgabe(int wert) { Tonausgabe_ = wert; }

void USER_PREFS::Set_Time(short wert) {
  // Keeps Time_ to the values of Wartezeiten, so that Save_Prefs finds its index; 700, for
  // example, becomes 1500.
  Time_ = wert == 0 || wert == 500 || wert == 1000 || wert == 1500 ? wert : 1500;
}

void USER_PREFS::Set_Neue_Spielregeln(int wert) {
  Neue_Spielregeln_ = wert == 1 ? 1 : 0;
  Modell_Uebernehmen();
}

void USER_PREFS::Set_Sortierung_Blatt(short wert) {
  Sortierung_Blatt_ = wert;
  Modell_Uebernehmen();
}

void USER_PREFS::Set_Sortierung_Farben(short wert) {
  Sortierung_Farben_ = wert;
  Modell_Uebernehmen();
}

void USER_PREFS::Set_Sortierung_Trumpf(int wert) {
  Sortierung_Trumpf_ = wert;
  Modell_Uebernehmen();
}

// Only the first table palette is offered: whatever is asked, palette 0.
void USER_PREFS::Set_Palette(short) {
  Palette_ = 0;
  Pal_Ein(0);
}

void USER_PREFS::Save_Tabellen_Name(const char* name) {
  if (!Preference_Put_Str(Schluessel_Logik, name != nullptr ? name : "")) Assertion_Failed();
}

void USER_PREFS::Save_Kartenset_Name(const char* name) {
  if (!Preference_Put_Str(Schluessel_Kartenset, name != nullptr ? name : "")) Assertion_Failed();
}

void USER_PREFS::Pal_Ein(short palette) {
  if (palette < 0 || palette >= PALETTEN_ANZAHL) {
    Assertion_Failed();
    palette = 0;
  }
  // The :: reaches the drawing library's function instead of the member of the same name. Entries
  // 3 and 12 are left to the next loop.
  for (short i = 0; i < 14; ++i)
    if (i != 3 && i != 12) ::Set_Palette(i, &Feste_Farben[i]);
  // Entry 0 of the table palette goes to drawing colour 15, entry 1 to colour 3.
  for (short e = 0; e < 4; ++e) ::Set_Palette(Palettenplatz[e], &Paletten_Wert[palette][e]);
  Use_Palette();
}

RGB USER_PREFS::Palette_Aktuelle_Farbe(short eintrag) const {
  if (eintrag < 0 || eintrag > 3) {
    Assertion_Failed();
    eintrag = 0;
  }
  return Paletten_Wert[Palette_][eintrag];
}

void USER_PREFS::Load_Tabellen_Name(char* puffer) const {
  Name_Laden(Schluessel_Logik, Text_Spiellogik_Standard(), puffer);
}

void USER_PREFS::Load_Kartenset_Name(char* puffer) const {
  Name_Laden(Schluessel_Kartenset, Text_Kartenset_Franzosisch(), puffer);
}

MODELL_EINSTELLUNGEN USER_PREFS::Modell_Werte() const {
  MODELL_EINSTELLUNGEN m;
  m.Sortierung_Blatt = Sortierung_Blatt_;
  m.Sortierung_Farben = Sortierung_Farben_;
  m.Sortierung_Trumpf = Sortierung_Trumpf_;
  m.Neue_Spielregeln = Neue_Spielregeln_;
  return m;
}

void USER_PREFS::Modell_Uebernehmen() const { Modell_Einstellungen() = Modell_Werte(); }
