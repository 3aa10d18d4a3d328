// The picture store: every picture the card table and its windows draw from,
// held as bitmaps of the layer's table. The fixed pictures (table, pile
// strips, list strips, mask) come from Ressourcen/Grafik, the card set (32
// faces, four suit symbols, 32 small value pictures) from its three files in
// Ressourcen/Grafik/Kartensets. A set that cannot be loaded completely is
// replaced by "Einfaches Blatt", which is always delivered.
#pragma once

#include "model/karten.h"
#include "ovalis/pfad.h"

// A card is 96 by 128 pixels.
inline constexpr short KARTE_BREITE = 96;
inline constexpr short KARTE_HOEHE = 128;

class BILDER {
 public:
  BILDER();
  virtual ~BILDER() = default;
  BILDER(const BILDER&) = delete;
  BILDER& operator=(const BILDER&) = delete;

  // 1 when the table, pile and list pictures and a card set are loaded.
  virtual int Load_Data(const SYSPATH* programmpfad);
  virtual void Kartenset_Select(short fenster);
  virtual void Kartenset_Change(const char* name);
  virtual void Delete_Data();
  virtual void Graph_Put_Card_Rueckseite(short x, short y);
  virtual void Graph_Put_Card(short x, short y, KARTE karte);
  virtual void Graph_Put_Card_Masked(short x, short y, KARTE karte);
  // Corner retouching: the left edge of a card lying over its left neighbour,
  // the top edge of one lying over the card above it, and the table colour
  // outside the bottom corners of a card on the table.
  virtual void Karte_Put_Ecken(short x, short y);
  virtual void Karte_Put_Ecken_O(short x, short y);
  virtual void Karte_Put_Ecke_L(short x, short y);
  virtual void Karte_Put_Ecke_R(short x, short y);
  // The three files of a set; on any fault nothing of the set stays loaded.
  virtual int Kartenset_Load(const char* name);
  virtual void Kartenset_Delete();
  virtual short Hintergrund() const { return Hintergrund_; }
  virtual short Stapel_Unten() const { return Stapel_Unten_; }
  virtual short Stapel_Mitte() const { return Stapel_Mitte_; }
  virtual short Stapel_Oben() const { return Stapel_Oben_; }
  virtual short Liste_Oben() const { return Liste_Oben_; }
  virtual short Liste_Mitte() const { return Liste_Mitte_; }
  virtual short Liste_Unten() const { return Liste_Unten_; }
  virtual short Karte(KARTE karte) const;
  virtual short Karte_Farbe(short farbe) const;
  virtual short Karte_Blatt(short farbe, short wert) const;
  virtual short Karte_By_Number(short index) const;

  // 0 for "Einfaches Blatt" (black inner edge), 1 for any other set, -1
  // while none is loaded.
  short Eckenstil() const { return Eckenstil_; }
  short Maske() const { return Maske_; }

 private:
  short Randfarbe() const;
  int Kartensatz_Laden(const char* name);

  short Hintergrund_ = -1;
  short Stapel_Unten_ = -1;
  short Stapel_Mitte_ = -1;
  short Stapel_Oben_ = -1;
  short Liste_Oben_ = -1;
  short Liste_Mitte_ = -1;
  short Liste_Unten_ = -1;
  short Karten_[32];
  short Maske_ = -1;
  short Farben_[4];
  short Blaetter_[4][8];
  short Eckenstil_ = -1;
};

// A set name, converted for the file system (UTF-8), that can become a file
// name: not empty, no separator, no "..", no control character, and short
// enough for every file name derived from it.
int Kartensetname_Sicher(const char* umgesetzt);
