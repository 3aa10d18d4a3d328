// The user's preferences: bubbles, hints, sounds and animations, the waiting
// time, the rules, the hand's order, the table palette and the names of the
// card set and the computer logic. They are read from the preference store at
// start, kept here while the program runs and written back at the end; the
// names are written at once. Every value the card model reads (the order of
// the hand, the rules) is copied into Modell_Einstellungen() when it changes;
// the presentation's seam answers Modell_Einstellungen_Lesen with Modell_Werte().
#pragma once

#include "model/einstellungen.h"
#include "ovalis/zeichnen.h"

// The eight table palettes, four colours each (per mille).
inline constexpr short PALETTEN_ANZAHL = 8;
inline constexpr RGB Paletten_Wert[PALETTEN_ANZAHL][4] = {
    {{571, 999, 571}, {203, 999, 0}, {0, 429, 0}, {286, 714, 286}},
    {{999, 571, 571}, {999, 469, 429}, {429, 0, 0}, {857, 143, 285}},
    {{571, 750, 999}, {428, 656, 999}, {0, 0, 571}, {286, 468, 714}},
    {{999, 999, 0}, {999, 857, 0}, {428, 286, 0}, {714, 656, 0}},
    {{580, 999, 999}, {0, 999, 999}, {0, 440, 440}, {280, 720, 720}},
    {{700, 550, 860}, {720, 310, 999}, {300, 0, 440}, {500, 280, 720}},
    {{999, 730, 580}, {999, 666, 340}, {440, 230, 0}, {720, 480, 280}},
    {{900, 900, 900}, {800, 800, 800}, {140, 140, 140}, {420, 420, 420}},
};

// The drawing palette's fixed colours 0 to 13; 3 and 12 (and 14, 15) come
// from the table palette, so their entries here are unused.
inline constexpr RGB Feste_Farben[14] = {
    {999, 999, 999}, {0, 0, 0},     {857, 0, 0},     {0, 0, 0},       {0, 429, 999},
    {571, 857, 999}, {999, 857, 143}, {999, 857, 857}, {734, 734, 734}, {500, 500, 500},
    {571, 429, 0},   {0, 429, 286},   {0, 0, 0},       {999, 571, 571}};

// Where the table palette's four entries go in the drawing palette.
inline constexpr short Palettenplatz[4] = {15, 3, 12, 14};

// Buffers for the stored names of the card set and the logic.
inline constexpr short PREFS_NAMENSLAENGE = 256;

class USER_PREFS {
 public:
  static USER_PREFS* Get_Single();
  virtual ~USER_PREFS() = default;
  USER_PREFS(const USER_PREFS&) = delete;
  USER_PREFS& operator=(const USER_PREFS&) = delete;

  virtual void Load_Prefs();
  // 1 when every key was written; a key the store refuses keeps its old value.
  virtual int Save_Prefs();
  virtual void Set_Begruessung(int wert);
  virtual void Set_Ablaufhinweise(int wert);
  virtual void Set_Mauskommentar(int wert);
  virtual void Set_Animation(int wert);
  virtual void Set_Tonausgabe(int wert);
  virtual void Set_Time(short wert);
  virtual void Set_Neue_Spielregeln(int wert);
  virtual void Set_Sortierung_Blatt(short wert);
  virtual void Set_Sortierung_Farben(short wert);
  virtual void Set_Sortierung_Trumpf(int wert);
  virtual void Set_Palette(short wert);
  virtual void Save_Tabellen_Name(const char* name);
  virtual void Save_Kartenset_Name(const char* name);
  virtual void Pal_Ein(short palette);
  virtual int Begruessung() const { return Begruessung_; }
  virtual int Ablaufhinweise() const { return Ablaufhinweise_; }
  virtual int Mauskommentar() const { return Mauskommentar_; }
  virtual int Tonausgabe() const { return Tonausgabe_; }
  virtual int Animation() const { return Animation_; }
  virtual short Time() const { return Time_; }
  virtual int Neue_Spielregeln() const { return Neue_Spielregeln_; }
  virtual short Sortierung_Blatt() const { return Sortierung_Blatt_; }
  virtual short Sortierung_Farben() const { return Sortierung_Farben_; }
  virtual int Sortierung_Trumpf() const { return Sortierung_Trumpf_; }
  virtual short Palette() const { return Palette_; }
  virtual RGB Palette_Aktuelle_Farbe(short eintrag) const;
  // Buffers of PREFS_NAMENSLAENGE bytes: at most 255 characters and the zero.
  virtual void Load_Tabellen_Name(char* puffer) const;
  virtual void Load_Kartenset_Name(char* puffer) const;

  // The values the card model reads.
  MODELL_EINSTELLUNGEN Modell_Werte() const;

 protected:
  USER_PREFS() = default;

 private:
  void Modell_Uebernehmen() const;

  int Begruessung_ = 1;
  int Ablaufhinweise_ = 1;
  int Mauskommentar_ = 1;
  int Tonausgabe_ = 1;
  int Animation_ = 1;
  short Time_ = 1000;
  int Neue_Spielregeln_ = 1;
  short Sortierung_Blatt_ = 1;
  short Sortierung_Farben_ = 1;
  int Sortierung_Trumpf_ = 1;
  short Palette_ = 0;
};
