/*
 * Loads the program's pictures, cuts them into numbered bitmaps and draws cards and their corners
 * with them. Load_Data fetches the fixed pictures first and then the card set named in the user
 * preferences, falling back on the simple set. A card set consists of three files and is kept
 * completely or not at all. A bitmap number of -1 means "none" throughout, which lets the release
 * functions run at any time after construction. Kartenset_Select leads through Kartenset_Change to
 * Kartenset_Load, the same path the start uses.
 */
#include "presentation/bilder.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ovalis/alert.h"
#include "ovalis/anwendung.h"
#include "ovalis/bitmap.h"
#include "ovalis/dateiauswahl.h"
#include "ovalis/text.h"
#include "ovalis/zeichnen.h"
#include "presentation/texte.h"
#include "presentation/user_prefs.h"

namespace {

// The longest derived name, "%s_Farben.bin", must fit into Dateiname.
constexpr std::size_t Laengster_Zusatz = sizeof "_Farben.bin" - 1;
// "_Farben.bin" has 11 characters, so with the terminating zero a set name may be 12 shorter than
// the field.
constexpr std::size_t Laengster_Setname = sizeof SYSPATH::Dateiname - 1 - Laengster_Zusatz;

void Melden(const char* datei) {
  char text[400];
  std::snprintf(text, sizeof text, Text_Alert_Datei_xxx_nicht_gefunden_oder_fehlerhaft(), datei);
  Alertbox(3, text, 1);
}

// The first call measures, the second writes. The size passed is one larger than the string
// because the terminating zero lands on the string's own terminator.
std::string Umgesetzt(const char* name) {
  std::string t(static_cast<std::size_t>(String_Convert(nullptr, name, 0)), '\0');
  String_Convert(t.data(), name, t.size() + 1);
  return t;
}

// A whole picture, or null when it is missing or damaged.
NXG_IMAGE Bild(const SYSPATH* ordner, const char* datei, int palette) {
  SYSPATH pfad;
  // Works on a copy, so the caller can use the same folder record for its next picture.
  Path_copy(&pfad, ordner);
  if (!Path_Set_Dateiname(&pfad, datei)) return nullptr;
  return PCX_Load_Vollstaendig(&pfad, palette);
}

// A bitmap of a rectangle of the picture; -1 when the picture does not hold
// the whole rectangle (unless a cut at its edges is allowed).
short Ausschnitt(const unsigned char* bild, short x, short y, short b, short h, bool randschnitt = false) {
  // A null picture is accepted, so callers can cut all their pieces first and check the results
  // once.
  if (bild == nullptr) return -1;
  NXG_IMAGE teil = Get_NXG_Sub_Bitmap(bild, x, y, b, h);
  NXG_FORM form;
  // The size test catches a piece that was clipped at the picture's edge. The null test has to
  // come first, and Mem_Free accepts the null.
  if (teil == nullptr || !NXG_Form_Lesen(teil, &form) || (!randschnitt && (form.Breite != b || form.Hoehe != h))) {
    Mem_Free(teil);
    return -1;
  }
  // The piece is freed right after this, so the bitmap must not depend on its memory.
  const short nummer = Init_Bitmap(teil);
  Mem_Free(teil);
  return nummer;
}

// Reports a failure itself, unlike Bild and Ausschnitt, whose callers report once for a whole
// file.
short Ganzes_Bild(const SYSPATH* ordner, const char* datei, int palette) {
  NXG_IMAGE bild = Bild(ordner, datei, palette);
  const short nummer = bild != nullptr ? Init_Bitmap(bild) : -1;
  Mem_Free(bild);
  if (nummer < 0) Melden(datei);
  return nummer;
}

// Resetting to -1 prevents a second release of the same number; Delete_Bitmap is therefore also
// called with -1.
void Freigeben(short* bitmap) {
  Delete_Bitmap(*bitmap);
  *bitmap = -1;
}

void Grafikordner(SYSPATH* pfad) {
  Path_chdir(pfad, Text_Pfad_Ressourcen());
  Path_chdir(pfad, Text_Pfad_Graphik());
}

void Segment(short a, short b, short c, short d) { Draw_Line(a, b, c, d); }

}  // namespace

// Expects the name after conversion. Refusing separators, "..", control characters and an empty
// name keeps it a plain file name inside the card set folder.
int Kartensetname_Sicher(const char* n) {
  if (n == nullptr || n[0] == '\0' || std::strcmp(n, ".") == 0 || std::strstr(n, "..") != nullptr) return 0;
  if (std::strlen(n) > Laengster_Setname) return 0;
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(n); *c; ++c)
    if (*c < 0x20 || *c == 0x7F || *c == '/' || *c == '\\') return 0;
  return 1;
}

// 0 counts as a valid bitmap number, so zeroed fields would not mean "none"; the first Load_Data
// already releases them all.
BILDER::BILDER() {
  for (short& k : Karten_) k = -1;
  for (short& f : Farben_) f = -1;
  for (auto& farbe : Blaetter_)
    for (short& b : farbe) b = -1;
}

int BILDER::Load_Data(const SYSPATH* programmpfad) {
  Delete_Data();
  // Delete_Data leaves the mask alone, so it is released here before reloading.
  Freigeben(&Maske_);
  SYSPATH pfad;
  Path_copy(&pfad, programmpfad);
  Grafikordner(&pfad);

  Hintergrund_ = Ganzes_Bild(&pfad, Text_Dateiname_HG_Welo(), 1);
  if (Hintergrund_ < 0) return 0;

  NXG_IMAGE stapel = Bild(&pfad, Text_Dateiname_Stapel(), 1);
  // The three pieces follow each other downwards: rows 0 to 33, 34 to 37 and 38 to 40.
  Stapel_Oben_ = Ausschnitt(stapel, 0, 0, 96, 34);
  Stapel_Mitte_ = Ausschnitt(stapel, 0, 34, 96, 4);
  Stapel_Unten_ = Ausschnitt(stapel, 0, 38, 96, 3);
  // The pieces are bitmaps of their own, so the picture can go before the check and no exit has to
  // free it.
  Mem_Free(stapel);
  if (Stapel_Oben_ < 0 || Stapel_Mitte_ < 0 || Stapel_Unten_ < 0) {
    Melden(Text_Dateiname_Stapel());
    Delete_Data();
    return 0;
  }

  NXG_IMAGE liste = Bild(&pfad, Text_Dateiname_HG_Liste(), 1);
  Liste_Oben_ = Ausschnitt(liste, 0, 0, 480, 121);
  Liste_Mitte_ = Ausschnitt(liste, 0, 121, 480, 144);
  Liste_Unten_ = Ausschnitt(liste, 0, 265, 480, 144);
  Mem_Free(liste);
  if (Liste_Oben_ < 0 || Liste_Mitte_ < 0 || Liste_Unten_ < 0) {
    Melden(Text_Dateiname_HG_Liste());
    Delete_Data();
    return 0;
  }

  char name[PREFS_NAMENSLAENGE];
  USER_PREFS::Get_Single()->Load_Kartenset_Name(name);
  // When the stored set fails, the simple set is loaded and its name saved, even if it fails too;
  // just that second failure ends the loading.
  if (!Kartenset_Load(name)) {
    Alertbox(4, Text_Alert_Datei_Kartenset_existiert_nicht(), 1);
    const int ersatz = Kartenset_Load(Text_Kartenset_Einfach());
    USER_PREFS::Get_Single()->Save_Kartenset_Name(Text_Kartenset_Einfach());
    if (!ersatz) {
      Delete_Data();
      return 0;
    }
  }

  // A missing mask is reported but does not make the loading fail.
  Maske_ = Ganzes_Bild(&pfad, Text_Dateiname_Maske(), 0);
  return 1;
}

// Clears before and after a failed attempt, so a half-loaded set never remains.
int BILDER::Kartenset_Load(const char* name) {
  Kartenset_Delete();
  if (Kartensatz_Laden(name != nullptr ? name : "")) return 1;
  Kartenset_Delete();
  return 0;
}

int BILDER::Kartensatz_Laden(const char* name) {
  const std::string set = Umgesetzt(name);
  const std::string blatt = set + ".spk", farben = set + "_Farben.bin", werte = set + "_Blatt.bin";
  // The converted text is checked, not the stored one, because conversion can produce characters
  // that the stored name does not show.
  if (!Kartensetname_Sicher(set.c_str())) {
    Melden(blatt.c_str());
    return 0;
  }
  SYSPATH pfad;
  Path_Get_Program(&pfad);
  Grafikordner(&pfad);
  Path_chdir(&pfad, Text_Pfad_Kartenset());

  NXG_IMAGE bild = Bild(&pfad, blatt.c_str(), 1);
  bool ganz = bild != nullptr;
  for (short i = 0; i < 32; ++i) {
    // Eight cards to a row: index 13 is column 5 of row 1.
    Karten_[i] = Ausschnitt(bild, static_cast<short>(KARTE_BREITE * (i % 8)),
                            static_cast<short>(KARTE_HOEHE * (i / 8)), KARTE_BREITE, KARTE_HOEHE);
    // The loop runs on after a failure, so every entry gets a number or -1.
    ganz = ganz && Karten_[i] >= 0;
  }
  Mem_Free(bild);
  if (!ganz) {
    Melden(blatt.c_str());
    return 0;
  }

  bild = Bild(&pfad, farben.c_str(), 1);
  ganz = bild != nullptr;
  for (short i = 0; i < 4; ++i) {
    Farben_[i] = Ausschnitt(bild, static_cast<short>(24 * i), 0, 24, 32);
    ganz = ganz && Farben_[i] >= 0;
  }
  Mem_Free(bild);
  if (!ganz) {
    Melden(farben.c_str());
    return 0;
  }

  // The value pictures lie on a grid of 17 by 15 pixels and are cut larger
  // than their cell, clipped at the picture's edges.
  bild = Bild(&pfad, werte.c_str(), 1);
  ganz = bild != nullptr;
  for (short s = 0; s < 4; ++s)
    for (short r = 0; r < 8; ++r) {
      // For s 2 and r 3 the cut starts at (35, 46) and measures 32 by 28.
      Blaetter_[s][r] = Ausschnitt(bild, static_cast<short>(1 + 17 * s), static_cast<short>(1 + 15 * r),
                                   static_cast<short>(16 * Zoom), static_cast<short>(14 * Zoom), true);
      ganz = ganz && Blaetter_[s][r] >= 0;
    }
  Mem_Free(bild);
  if (!ganz) {
    Melden(werte.c_str());
    return 0;
  }

  // 0 for the simple set, 1 for any other, -1 while none is loaded; Randfarbe chooses the edge
  // colour by it.
  Eckenstil_ = String_Compare(set.c_str(), Text_Kartenset_Einfach()) == 0 ? 0 : 1;
  return 1;
}

void BILDER::Kartenset_Select(short fenster) {
  SYSPATH pfad;
  Path_Get_Program(&pfad);
  Grafikordner(&pfad);
  Path_chdir(&pfad, Text_Pfad_Kartenset());
  char aktuell[PREFS_NAMENSLAENGE];
  USER_PREFS::Get_Single()->Load_Kartenset_Name(aktuell);
  Path_Set_Dateiname(&pfad, (Umgesetzt(aktuell) + ".spk").c_str());
  // Without a selection the current set stays as it is.
  if (!File_Selector(&pfad, "*.SPK", Text_FS_Titel_Kartenset_waehlen(), 0, fenster)) return;

  std::string name(pfad.Dateiname, strnlen(pfad.Dateiname, 255));
  const std::size_t n = name.size();
  // Setting bit 0x20 makes ASCII letters lower case, so ".SPK" is removed as well. A file named
  // just ".spk" leaves an empty name, which Kartensatz_Laden refuses.
  if (n > 3 && name[n - 4] == '.' && (name[n - 3] | 0x20) == 's' && (name[n - 2] | 0x20) == 'p' &&
      (name[n - 1] | 0x20) == 'k')
    name.resize(n - 4);
  // The stored name is converted before it names a file: an "@" of the file
  // name is kept as "@@", so that it comes back unchanged.
  std::string gespeichert;
  for (const char c : name) gespeichert += c == '@' ? std::string("@@") : std::string(1, c);
  Kartenset_Change(gespeichert.c_str());
}

// The old set is released first, so a failure leads to the simple set and not back to the previous
// one. The redraw is needed in both cases.
void BILDER::Kartenset_Change(const char* name) {
  Kartenset_Delete();
  if (Kartenset_Load(name)) {
    USER_PREFS::Get_Single()->Save_Kartenset_Name(name);
  } else {
    Alertbox(4, Text_Alert_Datei_Kartenset_existiert_nicht(), 1);
    Kartenset_Load(Text_Kartenset_Einfach());
    USER_PREFS::Get_Single()->Save_Kartenset_Name(Text_Kartenset_Einfach());
  }
  Dispatch_Redraw_All();
}

void BILDER::Kartenset_Delete() {
  for (short& k : Karten_) Freigeben(&k);
  for (short& f : Farben_) Freigeben(&f);
  for (auto& farbe : Blaetter_)
    for (short& b : farbe) Freigeben(&b);
  Eckenstil_ = -1;
}

void BILDER::Delete_Data() {
  for (short* b : {&Hintergrund_, &Stapel_Unten_, &Stapel_Mitte_, &Stapel_Oben_, &Liste_Oben_, &Liste_Mitte_,
                   &Liste_Unten_})
    Freigeben(b);
  Kartenset_Delete();
}

// The back is a plain box in whatever fill and line settings are in force, so the caller has to
// set them.
void BILDER::Graph_Put_Card_Rueckseite(short x, short y) { Draw_Box(x, y, KARTE_BREITE, KARTE_HOEHE); }

void BILDER::Graph_Put_Card(short x, short y, KARTE karte) {
  if (!Ist_Karte(karte)) return;
  Put_Bitmap(Karte(karte), BIT_COPY, x, y);
}

void BILDER::Graph_Put_Card_Masked(short x, short y, KARTE karte) { Graph_Put_Card(x, y, karte); }

short BILDER::Randfarbe() const { return Eckenstil_ == 0 ? 1 : 8; }

// Single points are segments of length 0, as the retouching tables give them.
void BILDER::Karte_Put_Ecken(short x, short y) {
  Line_Color(0);
  // The lines shorten from 5 to 2 pixels down the rounded corner. The lower half mirrors this at
  // row 127 - d: rows 2 to 5 match 125 to 122, and 6 and 7 match 121 and 120.
  for (short i = 0; i < 4; ++i) Segment(x, y + 2 + i, x + 4 - i, y + 2 + i);
  for (short d : {6, 7, 120, 121}) Segment(x, y + d, x, y + d);
  for (short i = 0; i < 4; ++i) Segment(x, y + 122 + i, x + 1 + i, y + 122 + i);
  Line_Color(Randfarbe());
  Segment(x, y + 1, x + 6, y + 1);
  Segment(x, y + 126, x + 6, y + 126);
  Line_Color(1);
  Segment(x, y, x + 8, y);
  Segment(x, y + 127, x + 8, y + 127);
}

// The same retouching turned by a quarter, along the top edge: column d matches column 95 - d, so
// 2 to 5 pair with 93 to 90.
void BILDER::Karte_Put_Ecken_O(short x, short y) {
  Line_Color(1);
  Segment(x, y, x, y + 8);
  Line_Color(Randfarbe());
  Segment(x + 1, y, x + 1, y + 6);
  Line_Color(0);
  for (short i = 0; i < 4; ++i) Segment(x + 2 + i, y, x + 2 + i, y + 4 - i);
  for (short d : {6, 7, 88, 89}) Segment(x + d, y, x + d, y);
  for (short i = 0; i < 4; ++i) Segment(x + 90 + i, y, x + 90 + i, y + 1 + i);
  Line_Color(Randfarbe());
  Segment(x + 94, y, x + 94, y + 6);
  Line_Color(1);
  Segment(x + 95, y, x + 95, y + 8);
}

// Covers the same points as the lower half of Karte_Put_Ecken, but all in colour 12.
void BILDER::Karte_Put_Ecke_L(short x, short y) {
  Line_Color(12);
  for (short d : {120, 121}) Segment(x, y + d, x, y + d);
  for (short i = 0; i < 4; ++i) Segment(x, y + 122 + i, x + 1 + i, y + 122 + i);
  Segment(x, y + 126, x + 6, y + 126);
  Segment(x, y + 127, x + 8, y + 127);
}

void BILDER::Karte_Put_Ecke_R(short x, short y) {
  // The last of the card's 96 columns; the segments run left from it and mirror Karte_Put_Ecke_L.
  const short r = x + 95;
  Line_Color(12);
  for (short d : {120, 121}) Segment(r, y + d, r, y + d);
  for (short i = 0; i < 4; ++i) Segment(r, y + 122 + i, r - 1 - i, y + 122 + i);
  Segment(r, y + 126, r - 6, y + 126);
  Segment(r, y + 127, r - 8, y + 127);
}

// Suit and value count from 1: suit 2 with value 6 gives 1 * 8 + 5 = 13, matching the order in
// which Kartensatz_Laden cuts the sheet.
short BILDER::Karte(KARTE karte) const { return Ist_Karte(karte) ? Karte_By_Number(static_cast<short>((Farbe(karte) - 1) * 8 + (Blatt(karte) - 1))) : -1; }

short BILDER::Karte_Farbe(short farbe) const { return farbe >= 0 && farbe < 4 ? Farben_[farbe] : -1; }

// Both arguments count from 0 here, unlike the suit and value of a KARTE; anything outside gives
// -1.
short BILDER::Karte_Blatt(short farbe, short wert) const {
  return farbe >= 0 && farbe < 4 && wert >= 0 && wert < 8 ? Blaetter_[farbe][wert] : -1;
}

short BILDER::Karte_By_Number(short index) const { return index >= 0 && index < 32 ? Karten_[index] : -1; }
