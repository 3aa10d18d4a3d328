/*
 * Computes the memory layout of NXG pictures and uses it to read headers, create pictures and cut
 * out rectangles. NXG_Form derives row length, pixel offset and total size from type, depth and
 * dimensions, and the other functions take their offsets from it. Pictures of 1 to 4 bits store
 * whole bit planes one after another, while 8 and 24 bits store complete pixels row by row.
 */
#include "ovalis/nxg.h"

#include <cstdlib>
#include <cstring>

namespace {
std::size_t Zeilenbytes(int bits, int breite) {
  // Rows are padded to blocks of 16 pixels. A width of 17 needs two blocks: 4 bytes per plane, 32
  // bytes at 8 bits or 96 at 24 bits.
  const std::size_t bloecke = (static_cast<std::size_t>(breite) + 15) / 16;
  if (bits == 8) return bloecke * 16;
  if (bits == 24) return bloecke * 48;
  return bloecke * 2;
}

bool Planar(int bits) { return bits >= 1 && bits <= 4; }

bool Tiefe_Erlaubt(int bits) { return Planar(bits) || bits == 8 || bits == 24; }
}  // namespace

NXG_FORM NXG_Form(unsigned char typ, int bits, int breite, int hoehe) {
  NXG_FORM f{};
  f.Typ = typ;
  f.Bits = bits;
  f.Breite = breite;
  f.Hoehe = hoehe;
  // Depths 1 and 24 carry no palette, even when the type letter names one.
  const bool mit_palette = (typ == NXG_P_PALETTE || typ == NXG_W_PALETTE) && bits != 1 && bits != 24;
  f.Palette = mit_palette ? 1 : 0;
  // Depths 2 to 4 all reserve 16 entries, so their pixels start at 6 + 48 = 54; with 256 entries
  // they start at 774.
  f.Farben = mit_palette ? (bits == 8 ? 256 : 16) : 0;
  f.Zeile = Zeilenbytes(bits, breite);
  f.Pixel_Ab = 6 + f.Farben * 3;
  const std::size_t ebenen = Planar(bits) ? static_cast<std::size_t>(bits) : 1;
  f.Groesse = f.Pixel_Ab + f.Zeile * static_cast<std::size_t>(hoehe) * ebenen;
  return f;
}

int NXG_Form_Lesen(const unsigned char* bild, NXG_FORM* form) {
  if (bild == nullptr) return 0;
  unsigned char typ = bild[0];
  int bits = bild[1];
  int breite = 0;
  int hoehe = 0;
  if (typ == NXG_W || typ == NXG_W_PALETTE) {
    unsigned short b;
    unsigned short h;
    // The W types hold their sizes in the machine's own byte order; the P types below put the high
    // byte first, so the bytes 1 and 44 mean 300.
    std::memcpy(&b, bild + 2, 2);
    std::memcpy(&h, bild + 4, 2);
    breite = b;
    hoehe = h;
  } else {
    if (typ != NXG_P && typ != NXG_P_PALETTE) {
      typ = NXG_P;
      bits = 4;
    }
    breite = (bild[2] << 8) | bild[3];
    hoehe = (bild[4] << 8) | bild[5];
  }
  *form = NXG_Form(typ, bits, breite, hoehe);
  return 1;
}

NXG_IMAGE NXG_Neu(unsigned char typ, int bits, int breite, int hoehe) {
  const NXG_FORM f = NXG_Form(typ, bits, breite, hoehe);
  auto* bild = static_cast<unsigned char*>(std::calloc(f.Groesse, 1));
  if (bild == nullptr) return nullptr;
  bild[0] = typ;
  bild[1] = static_cast<unsigned char>(bits);
  bild[2] = static_cast<unsigned char>(breite >> 8);
  bild[3] = static_cast<unsigned char>(breite & 0xFF);
  bild[4] = static_cast<unsigned char>(hoehe >> 8);
  bild[5] = static_cast<unsigned char>(hoehe & 0xFF);
  return bild;
}

namespace {
// One row of a bit plane from pixel x on: bits shifted left by x mod 8.
void Bitzeile_Kopieren(const unsigned char* quelle, std::size_t quell_laenge, int x, unsigned char* ziel,
                       std::size_t ziel_laenge) {
  // For x = 13 the copy starts at byte 1 with a shift of 5: each target byte joins the low 3 bits
  // of one source byte to the high 5 of the next. With a shift of 0 the second part vanishes, and
  // bytes past the row's end count as 0.
  const std::size_t start = static_cast<std::size_t>(x) / 8;
  const int schub = x % 8;
  for (std::size_t i = 0; i < ziel_laenge; ++i) {
    const std::size_t a = start + i;
    const unsigned hoch = a < quell_laenge ? quelle[a] : 0;
    const unsigned tief = a + 1 < quell_laenge ? quelle[a + 1] : 0;
    ziel[i] = static_cast<unsigned char>(((hoch << schub) | (tief >> (8 - schub))) & 0xFF);
  }
}
}  // namespace

NXG_IMAGE Get_NXG_Sub_Bitmap(const unsigned char* bild, short x, short y, short breite, short hoehe) {
  if (bild == nullptr || (bild[0] != NXG_P && bild[0] != NXG_P_PALETTE)) return nullptr;
  if (x < 0 || y < 0) return nullptr;
  NXG_FORM q;
  NXG_Form_Lesen(bild, &q);
  // The rectangle is clipped to the picture: 50 pixels wide at x = 90 of 100 leaves 10. If nothing
  // remains, or the width or height is not positive, the result is null.
  const int b = breite < q.Breite - x ? breite : q.Breite - x;
  const int h = hoehe < q.Hoehe - y ? hoehe : q.Hoehe - y;
  if (b <= 0 || h <= 0 || !Tiefe_Erlaubt(q.Bits)) return nullptr;
  NXG_IMAGE neu = NXG_Neu(q.Typ, q.Bits, b, h);
  if (neu == nullptr) return nullptr;
  const NXG_FORM z = NXG_Form(q.Typ, q.Bits, b, h);
  std::memcpy(neu + 6, bild + 6, q.Farben * 3);
  if (Planar(q.Bits)) {
    for (int p = 0; p < q.Bits; ++p) {
      for (int r = 0; r < h; ++r) {
        // Source planes are q.Hoehe rows apart but target planes only h rows, so each side needs
        // its own plane offset.
        const unsigned char* quelle = bild + q.Pixel_Ab + (static_cast<std::size_t>(p) * q.Hoehe + y + r) * q.Zeile;
        unsigned char* ziel = neu + z.Pixel_Ab + (static_cast<std::size_t>(p) * h + r) * z.Zeile;
        Bitzeile_Kopieren(quelle, q.Zeile, x, ziel, z.Zeile);
      }
    }
    return neu;
  }
  const std::size_t bpp = q.Bits == 24 ? 3 : 1;
  for (int r = 0; r < h; ++r) {
    const unsigned char* quelle = bild + q.Pixel_Ab + static_cast<std::size_t>(y + r) * q.Zeile + x * bpp;
    std::memcpy(neu + z.Pixel_Ab + static_cast<std::size_t>(r) * z.Zeile, quelle, b * bpp);
  }
  return neu;
}
