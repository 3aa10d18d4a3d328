/*
 * Checks cutting a rectangle out of a picture that lies in one block: a header, an optional
 * palette, then the pixel rows. Sources are created by NXG_Neu and filled at the offsets NXG_Form
 * gives; cutouts are read back mostly through NXG_Form_Lesen, because their rows have a length of
 * their own.
 */
#include "ovalis/nxg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// The pictures are released with free, which the default deleter of unique_ptr would not call.
struct BILD_FREI {
  void operator()(unsigned char* p) const { std::free(p); }
};
using BILD = std::unique_ptr<unsigned char, BILD_FREI>;

// Sizes are stored with the high byte first: the bytes 0 and 96 give 96, and 1 and 44 give 300.
int Breite(const unsigned char* b) { return (b[2] << 8) | b[3]; }
int Hoehe(const unsigned char* b) { return (b[4] << 8) | b[5]; }

// A one-bit sheet whose pixel (x, y) is set when (x + y) % 3 == 0.
BILD Bitbogen(int breite, int hoehe) {
  BILD b(NXG_Neu('P', 1, breite, hoehe));
  NXG_FORM f = NXG_Form('P', 1, breite, hoehe);
  for (int y = 0; y < hoehe; ++y) {
    for (int x = 0; x < breite; ++x) {
      // The leftmost pixel is the highest bit of its byte: x = 9 is in byte 1 under the mask 0x40.
      if ((x + y) % 3 == 0) b.get()[f.Pixel_Ab + y * f.Zeile + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    }
  }
  return b;
}

bool Bit(const unsigned char* b, int x, int y) {
  NXG_FORM f;
  NXG_Form_Lesen(b, &f);
  return (b[f.Pixel_Ab + y * f.Zeile + x / 8] & (0x80 >> (x % 8))) != 0;
}

TEST(NxgTeilbild, CutsRowsOfASheet) {
  BILD bogen = Bitbogen(96, 40);
  BILD teil(Get_NXG_Sub_Bitmap(bogen.get(), 0, 34, 96, 4));
  ASSERT_NE(teil, nullptr);
  EXPECT_EQ(Breite(teil.get()), 96);
  EXPECT_EQ(Hoehe(teil.get()), 4);
  EXPECT_EQ(Bit(teil.get(), 2, 0), Bit(bogen.get(), 2, 34));
}

TEST(NxgTeilbild, WidthAndHeightAreLimitedToThePicture) {
  BILD bogen = Bitbogen(96, 40);
  BILD teil(Get_NXG_Sub_Bitmap(bogen.get(), 50, 30, 200, 200));
  ASSERT_NE(teil, nullptr);
  // From column 50 of 96 there are 46 left, and from row 30 of 40 there are 10.
  EXPECT_EQ(Breite(teil.get()), 46);
  EXPECT_EQ(Hoehe(teil.get()), 10);
}

TEST(NxgTeilbild, PlanarBitsAreShiftedToTheNewLeftEdge) {
  BILD bogen = Bitbogen(40, 6);
  // Column 11 is bit 3 of byte 1, so the cutout cannot copy whole bytes but has to join bits from
  // neighbouring ones.
  BILD teil(Get_NXG_Sub_Bitmap(bogen.get(), 11, 2, 20, 3));
  ASSERT_NE(teil, nullptr);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 20; ++x) EXPECT_EQ(Bit(teil.get(), x, y), Bit(bogen.get(), x + 11, y + 2)) << x << "," << y;
  }
}

TEST(NxgTeilbild, EightAndTwentyFourBitRowsAndThePaletteAreCopied) {
  BILD acht(NXG_Neu('p', 8, 20, 5));
  NXG_FORM f = NXG_Form('p', 8, 20, 5);
  acht.get()[6] = 77;
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 20; ++x) acht.get()[f.Pixel_Ab + y * f.Zeile + x] = static_cast<unsigned char>(x * 10 + y);
  }
  BILD teil(Get_NXG_Sub_Bitmap(acht.get(), 3, 1, 4, 2));
  ASSERT_NE(teil, nullptr);
  NXG_FORM t;
  NXG_Form_Lesen(teil.get(), &t);
  EXPECT_EQ(teil.get()[0], 'p');
  EXPECT_EQ(teil.get()[6], 77);
  // The cutout starts at (3, 1), which holds 3 * 10 + 1 = 31; its last pixel is (6, 2) with 62.
  EXPECT_EQ(teil.get()[t.Pixel_Ab], 31);
  EXPECT_EQ(teil.get()[t.Pixel_Ab + t.Zeile + 3], 62);

  BILD rgb(NXG_Neu('P', 24, 4, 2));
  NXG_FORM g = NXG_Form('P', 24, 4, 2);
  for (int i = 0; i < 12; ++i) rgb.get()[g.Pixel_Ab + g.Zeile + i] = static_cast<unsigned char>(i + 1);
  BILD stueck(Get_NXG_Sub_Bitmap(rgb.get(), 2, 1, 2, 1));
  ASSERT_NE(stueck, nullptr);
  // Pixel 2 starts 6 bytes into the row, where the value is 7. The 24-bit picture has no palette,
  // so its pixels follow the 6 header bytes directly.
  EXPECT_EQ(stueck.get()[6], 7);
  EXPECT_EQ(stueck.get()[11], 12);
}

TEST(NxgTeilbild, RejectsWhatLiesOutsideOrIsNotPortable) {
  BILD bogen = Bitbogen(16, 8);
  EXPECT_EQ(Get_NXG_Sub_Bitmap(bogen.get(), -1, 0, 4, 4), nullptr);
  EXPECT_EQ(Get_NXG_Sub_Bitmap(bogen.get(), 0, -3, 4, 4), nullptr);
  EXPECT_EQ(Get_NXG_Sub_Bitmap(bogen.get(), 16, 0, 4, 4), nullptr);
  EXPECT_EQ(Get_NXG_Sub_Bitmap(bogen.get(), 0, 0, 0, 4), nullptr);
  EXPECT_EQ(Get_NXG_Sub_Bitmap(nullptr, 0, 0, 4, 4), nullptr);
  bogen.get()[0] = 'W';
  EXPECT_EQ(Get_NXG_Sub_Bitmap(bogen.get(), 0, 0, 4, 4), nullptr);
  // The type is restored so that the depth of 5 alone causes the refusal.
  bogen.get()[0] = 'P';
  bogen.get()[1] = 5;
  EXPECT_EQ(Get_NXG_Sub_Bitmap(bogen.get(), 0, 0, 4, 4), nullptr);
}

TEST(NxgForm, UnknownTypeIsReadAsPortableFourBits) {
  unsigned char kopf[6] = {'X', 8, 0, 10, 0, 3};
  NXG_FORM f;
  ASSERT_EQ(NXG_Form_Lesen(kopf, &f), 1);
  EXPECT_EQ(f.Typ, 'P');
  EXPECT_EQ(f.Bits, 4);
  // Ten one-bit pixels take 2 bytes per plane; four planes and three rows give 24 bytes after the
  // header. The depth of 8 in the header is not used.
  EXPECT_EQ(f.Zeile, 2u);
  EXPECT_EQ(f.Groesse, 6u + 2u * 3u * 4u);
}

}  // namespace
