/*
 * Decodes PCX files held in memory into NXG pictures and reports their properties without
 * decoding. PCX_Decode reads the 128-byte header, checks form and dimensions, allocates the
 * picture, writes the palette and then unpacks the run-length data line by line. Byte_Ablegen
 * places each unpacked byte, translating the file's order of planes within a line into the NXG
 * layout. PCX_Info_Daten applies the same header checks and returns all zeros when they fail.
 */
#include "ovalis/pcx.h"

#include <cstring>

namespace {
constexpr std::size_t KOPF = 128;
constexpr std::size_t PALETTE_256 = 769;

struct PCX_KOPF {
  int Hersteller, Version, Kodierung, Bits, Ebenen, Zeilenbytes;
  int Breite, Hoehe;
};

int Wort(const unsigned char* p) { return p[0] | (p[1] << 8); }

PCX_KOPF Kopf_Lesen(const unsigned char* d) {
  PCX_KOPF k;
  k.Hersteller = d[0];
  k.Version = d[1];
  k.Kodierung = d[2];
  k.Bits = d[3];
  // The corners are inclusive, so 0 to 639 gives 640. Reversed corners give 0 or less, which
  // Masse_Moeglich rejects.
  k.Breite = Wort(d + 8) - Wort(d + 4) + 1;
  k.Hoehe = Wort(d + 10) - Wort(d + 6) + 1;
  k.Ebenen = d[65];
  k.Zeilenbytes = Wort(d + 66);
  return k;
}

bool Form_Bekannt(const PCX_KOPF& k) {
  if (k.Version < 2 || k.Version > 5 || k.Kodierung != 1) return false;
  if (k.Bits == 1) return k.Ebenen >= 1 && k.Ebenen <= 4;
  return k.Bits == 8 && (k.Ebenen == 1 || k.Ebenen == 3);
}

// Must hold before decoding: Byte_Ablegen divides by Zeilenbytes, and the limited sides keep the
// product within a long.
bool Masse_Moeglich(const PCX_KOPF& k) {
  return k.Breite >= 1 && k.Hoehe >= 1 && k.Breite <= PCX_GROESSTE_SEITE && k.Hoehe <= PCX_GROESSTE_SEITE &&
         static_cast<long>(k.Breite) * k.Hoehe <= PCX_GROESSTE_FLAECHE && k.Zeilenbytes >= 1;
}

// The 256-colour palette at the end of a version-5 file, or null.
const unsigned char* Palette_256(const unsigned char* d, std::size_t laenge, const PCX_KOPF& k) {
  if (k.Ebenen != 1 || k.Version != 5 || k.Bits != 8) return nullptr;
  // The length check keeps the 769 bytes, a marker of 12 and 256 colours, from reaching back into
  // the header.
  if (laenge < KOPF + PALETTE_256) return nullptr;
  const unsigned char* marke = d + laenge - PALETTE_256;
  return *marke == 12 ? marke + 1 : nullptr;
}

// Where a decoded byte of one scan line goes in the NXG image.
struct ZIEL {
  unsigned char* Pixel;
  NXG_FORM Form;
  int Ebenen;
  int Bits;
  std::size_t Zeilenbytes;  // of one plane in the file
};

// Finds the plane and the byte within it from the position in the line: with 80 bytes per plane,
// position 170 is byte 10 of plane 2. Bytes beyond the NXG row are file padding and are dropped;
// if the file's lines are shorter, the rest of the row stays zero.
void Byte_Ablegen(const ZIEL& z, int zeile, std::size_t pos, unsigned char wert) {
  const std::size_t ebene = pos / z.Zeilenbytes;
  const std::size_t i = pos % z.Zeilenbytes;
  if (z.Bits == 1) {
    if (i >= z.Form.Zeile) return;
    // Single-plane pictures are stored inverted, so 0xF0 becomes 0x0F.
    if (z.Ebenen == 1) wert = static_cast<unsigned char>(~wert);
    z.Pixel[(ebene * z.Form.Hoehe + zeile) * z.Form.Zeile + i] = wert;
  } else if (z.Ebenen == 1) {
    if (i < z.Form.Zeile) z.Pixel[zeile * z.Form.Zeile + i] = wert;
  } else {
    // The three planes are interleaved into pixels: byte 5 of plane 2 lands at 17. Testing i * 3
    // alone is enough, because a 24-bit row is a multiple of 48 bytes and so has room for all
    // three.
    const std::size_t stelle = i * 3 + ebene;
    if (i * 3 < z.Form.Zeile) z.Pixel[zeile * z.Form.Zeile + stelle] = wert;
  }
}

// Run-length decoding; a run is cut off at the end of its scan line.
// Returns false when the data end before the last line.
bool Dekodieren(const unsigned char* d, std::size_t laenge, const ZIEL& z) {
  std::size_t lese = KOPF;
  const std::size_t zeilenlaenge = z.Zeilenbytes * static_cast<std::size_t>(z.Ebenen);
  for (int zeile = 0; zeile < z.Form.Hoehe; ++zeile) {
    std::size_t pos = 0;
    while (pos < zeilenlaenge) {
      if (lese >= laenge) return false;
      unsigned char b = d[lese++];
      std::size_t anzahl = 1;
      // Values above 0xC0 carry a run length in their low 6 bits: 0xC5 followed by 7 gives five
      // 7s. 0xC0 itself is a plain pixel byte, so a run is never empty.
      if (b > 0xC0) {
        anzahl = b & 0x3F;
        if (lese >= laenge) return false;
        b = d[lese++];
      }
      for (; anzahl > 0 && pos < zeilenlaenge; --anzahl) Byte_Ablegen(z, zeile, pos++, b);
    }
  }
  return true;
}

void Palette_Schreiben(NXG_IMAGE bild, const unsigned char* d, const unsigned char* pal256, const NXG_FORM& f) {
  if (!f.Palette) return;
  if (f.Bits == 8) {
    // pal256 cannot be null here, since an 8-bit picture gets the palette type only when one was
    // found.
    std::memcpy(bild + 6, pal256, 768);
  } else {
    std::memcpy(bild + 6, d + 16, 48);
  }
}
}  // namespace

NXG_IMAGE PCX_Decode(const unsigned char* daten, std::size_t laenge, int palette_gewuenscht,
                     PCX_ERGEBNIS* ergebnis) {
  if (daten == nullptr || laenge < KOPF || daten[0] != 10) {
    *ergebnis = PCX_UNGUELTIG;
    return nullptr;
  }
  const PCX_KOPF k = Kopf_Lesen(daten);
  if (!Form_Bekannt(k) || !Masse_Moeglich(k)) {
    *ergebnis = PCX_VERSION;
    return nullptr;
  }
  const unsigned char* pal256 = palette_gewuenscht ? Palette_256(daten, laenge, k) : nullptr;
  // One-bit files use the plane count as depth, so 4 planes give 4 bits; 8-bit files give 24 bits
  // with three planes, otherwise 8.
  int bits = k.Bits == 1 ? k.Ebenen : (k.Ebenen == 3 ? 24 : 8);
  // A missing palette is no error: the picture then simply gets the type without one.
  bool mit_palette = k.Bits == 1 ? (palette_gewuenscht && k.Ebenen >= 2) : (bits == 8 && pal256 != nullptr);
  const unsigned char typ = mit_palette ? NXG_P_PALETTE : NXG_P;
  NXG_IMAGE bild = NXG_Neu(typ, bits, k.Breite, k.Hoehe);
  if (bild == nullptr) {
    *ergebnis = PCX_SPEICHER;
    return nullptr;
  }
  const NXG_FORM form = NXG_Form(typ, bits, k.Breite, k.Hoehe);
  Palette_Schreiben(bild, daten, pal256, form);
  // If the data end early, the caller still gets the picture; since NXG_Neu zero-fills it, the
  // parts not reached stay 0.
  const ZIEL ziel{bild + form.Pixel_Ab, form, k.Ebenen, k.Bits, static_cast<std::size_t>(k.Zeilenbytes)};
  *ergebnis = Dekodieren(daten, laenge, ziel) ? PCX_OK : PCX_FEHLERHAFT;
  return bild;
}

SYSBITMAPINFO PCX_Info_Daten(const unsigned char* daten, std::size_t laenge) {
  SYSBITMAPINFO info{0, 0, 0, 0};
  if (daten == nullptr || laenge < KOPF || daten[0] != 10) return info;
  const PCX_KOPF k = Kopf_Lesen(daten);
  if (!Form_Bekannt(k) || !Masse_Moeglich(k)) return info;
  info.Breite = static_cast<short>(k.Breite);
  info.Hoehe = static_cast<short>(k.Hoehe);
  // Four 1-bit planes give 16 colours, one 8-bit plane 256 and three of them 16777216.
  info.Farben = 1L << (k.Bits * k.Ebenen);
  info.Palette = k.Bits == 1 ? 1 : (Palette_256(daten, laenge, k) != nullptr ? 1 : 0);
  return info;
}

const char* PCX_Meldung(PCX_ERGEBNIS ergebnis) {
  switch (ergebnis) {
    case PCX_UNGUELTIG:
      return "PCX_Load: Keine g@ultige PCX-Datei.";
    case PCX_VERSION:
      return "PCX_Load: Unbekannte PCX-Version.";
    case PCX_SPEICHER:
      return "PCX_Load: Speicherplatzprobleme.";
    case PCX_FEHLERHAFT:
      return "PCX_Load: PCX-Datei ist fehlerhaft.";
    case PCX_OK:
      break;
  }
  return nullptr;
}
