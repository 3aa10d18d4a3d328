/*
 * Checks the in-memory PCX decoder, its info query and its messages on generated byte arrays,
 * without touching the disk. Vier_Ebenen and Acht_Bit build files whose pixel values follow from
 * their coordinates, Lesen decodes them into an owning pointer, and Pixelwert reads single pixels
 * back from the result. Other tests set header fields or bytes by hand to reach limits, refusals
 * and truncated data. The result code and the picture are checked separately, because a damaged
 * file can yield both an error and a partial picture.
 */
#include "ovalis/pcx.h"
#include "tools/pcx_schreiber.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

namespace {

// Pictures handed to BILD are released with free, so the default delete of unique_ptr would not
// match their allocation.
struct BILD_FREI {
  void operator()(unsigned char* p) const { std::free(p); }
};
using BILD = std::unique_ptr<unsigned char, BILD_FREI>;

// The caller owns the picture. A non-null pointer alone does not mean success: with PCX_FEHLERHAFT
// a partial picture comes back too, so the tests look at ergebnis as well.
BILD Lesen(const std::vector<unsigned char>& datei, int palette, PCX_ERGEBNIS* ergebnis) {
  return BILD(PCX_Decode(datei.data(), datei.size(), palette, ergebnis));
}

// Reads a pixel from an 8-bit or a planar picture. Planes are stored whole, one after another, so
// plane p starts p * Hoehe rows in, and the leftmost pixel of a byte is its highest bit. Value 9
// is put together from planes 0 and 3: 1 + 8. It does not fit 24-bit pictures, whose pixels are
// byte triples; their test compares the bytes directly.
int Pixelwert(const unsigned char* bild, int x, int y) {
  NXG_FORM f;
  NXG_Form_Lesen(bild, &f);
  const unsigned char* pixel = bild + f.Pixel_Ab;
  if (f.Bits == 8) return pixel[y * f.Zeile + x];
  int wert = 0;
  for (int p = 0; p < f.Bits; ++p) {
    if (pixel[(p * f.Hoehe + y) * f.Zeile + x / 8] & (0x80 >> (x % 8))) wert |= 1 << p;
  }
  return wert;
}

// A 4-plane picture of 5 x 2 pixels: pixel (x, y) has the value x + 5 y (mod 16).
std::vector<unsigned char> Vier_Ebenen(PCX_BAU* bau) {
  bau->Bits = 1;
  bau->Ebenen = 4;
  bau->Breite = 5;
  bau->Hoehe = 2;
  // The largest entry is 47 * 5 = 235, so no value wraps and all 48 bytes differ, which exposes a
  // shifted or reordered palette.
  for (int i = 0; i < 48; ++i) bau->Palette16[i] = static_cast<unsigned char>(i * 5);
  // The line length is derived from the header fields, so they have to be set before this call.
  const int zb = PCX_Zeilenbytes(*bau);
  std::vector<unsigned char> zeilen;
  for (int y = 0; y < 2; ++y) {
    for (int p = 0; p < 4; ++p) {
      std::vector<unsigned char> ebene(zb, 0);
      for (int x = 0; x < 5; ++x) {
        // Pixel (4, 1) has the value 9, binary 1001, so bit 0x80 >> 4 = 0x08 is set in planes 0
        // and 3 only.
        if (((x + 5 * y) >> p) & 1) ebene[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
      }
      zeilen.insert(zeilen.end(), ebene.begin(), ebene.end());
    }
  }
  return PCX_Schreiben(*bau, zeilen);
}

// Pixel (x, y) has the value 100 + 10 y + x, cut to a byte, and padding beyond the width is 0.
// With a palette, entry i is 255 - i % 256; otherwise Palette256 stays empty.
std::vector<unsigned char> Acht_Bit(bool mit_palette, int breite = 3, int hoehe = 2) {
  PCX_BAU bau;
  bau.Breite = breite;
  bau.Hoehe = hoehe;
  if (mit_palette) {
    bau.Palette256.resize(768);
    for (int i = 0; i < 768; ++i) bau.Palette256[i] = static_cast<unsigned char>(255 - i % 256);
  }
  const int zb = PCX_Zeilenbytes(bau);
  std::vector<unsigned char> zeilen;
  for (int y = 0; y < hoehe; ++y) {
    for (int x = 0; x < zb; ++x) zeilen.push_back(static_cast<unsigned char>(x < breite ? 100 + 10 * y + x : 0));
  }
  return PCX_Schreiben(bau, zeilen);
}

TEST(PcxLesen, FourPlanesCarryTheHeaderPaletteWhenWanted) {
  PCX_BAU bau;
  const auto datei = Vier_Ebenen(&bau);
  PCX_ERGEBNIS e;
  BILD mit = Lesen(datei, 1, &e);
  ASSERT_EQ(e, PCX_OK);
  // A small p announces a palette directly after the six header bytes, here 16 colours of 3 bytes.
  // A capital P means that the pixels follow at once.
  EXPECT_EQ(mit.get()[0], 'p');
  EXPECT_EQ(mit.get()[1], 4);
  EXPECT_EQ(0, std::memcmp(mit.get() + 6, bau.Palette16, 48));
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(Pixelwert(mit.get(), x, y), (x + 5 * y) % 16) << x << "," << y;
  }
  BILD ohne = Lesen(datei, 0, &e);
  ASSERT_EQ(e, PCX_OK);
  EXPECT_EQ(ohne.get()[0], 'P');
  EXPECT_EQ(Pixelwert(ohne.get(), 4, 1), 9);
}

TEST(PcxLesen, WidthAndHeightHighByteFirst) {
  const auto datei = Acht_Bit(false, 300, 2);
  PCX_ERGEBNIS e;
  BILD b = Lesen(datei, 0, &e);
  ASSERT_EQ(e, PCX_OK);
  // 300 is 1 * 256 + 44. A width above 255 is needed here, since a smaller one would leave the
  // high byte 0.
  EXPECT_EQ(b.get()[2], 1);
  EXPECT_EQ(b.get()[3], 44);
  EXPECT_EQ(b.get()[4], 0);
  EXPECT_EQ(b.get()[5], 2);
}

TEST(PcxLesen, EightBitsTakeTheFinalPaletteOnlyWithItsMarker) {
  PCX_ERGEBNIS e;
  BILD mit = Lesen(Acht_Bit(true), 1, &e);
  ASSERT_EQ(e, PCX_OK);
  EXPECT_EQ(mit.get()[0], 'p');
  EXPECT_EQ(mit.get()[1], 8);
  EXPECT_EQ(mit.get()[6], 255);
  // 767 % 256 is 255, so the last palette byte is 0; the first one, at i = 0, is 255.
  EXPECT_EQ(mit.get()[6 + 767], 255 - 767 % 256);
  EXPECT_EQ(Pixelwert(mit.get(), 2, 1), 112);

  // The 1200 pixels make the file longer than a header plus 769 bytes. The place where the marker
  // would stand therefore exists, but it holds picture data.
  BILD ohne_marke = Lesen(Acht_Bit(false, 40, 30), 1, &e);
  ASSERT_EQ(e, PCX_OK);
  EXPECT_EQ(ohne_marke.get()[0], 'P');
  EXPECT_EQ(Pixelwert(ohne_marke.get(), 1, 0), 101);

  BILD nicht_gewuenscht = Lesen(Acht_Bit(true), 0, &e);
  EXPECT_EQ(nicht_gewuenscht.get()[0], 'P');
}

TEST(PcxLesen, OnePlaneOneBitIsInvertedSoPcxWhiteIsZero) {
  PCX_BAU bau;
  bau.Bits = 1;
  bau.Breite = 16;
  bau.Hoehe = 3;
  std::vector<unsigned char> zeilen(2 * 3, 0xFF);
  zeilen[2] = 0x0F;  // line 1: the left four pixels black
  PCX_ERGEBNIS e;
  BILD b = Lesen(PCX_Schreiben(bau, zeilen), 1, &e);
  ASSERT_EQ(e, PCX_OK);
  EXPECT_EQ(b.get()[0], 'P');
  EXPECT_EQ(b.get()[1], 1);
  for (int x = 0; x < 16; ++x) {
    EXPECT_EQ(Pixelwert(b.get(), x, 0), 0);
    // 0x0F has its upper four bits clear, so after the inversion pixels 0 to 3 read 1 and the
    // others 0.
    EXPECT_EQ(Pixelwert(b.get(), x, 1), x < 4 ? 1 : 0);
  }
}

TEST(PcxLesen, ThreePlanesBecomeRgbTriples) {
  PCX_BAU bau;
  bau.Ebenen = 3;
  bau.Breite = 2;
  bau.Hoehe = 1;
  // One line holds three planes of two bytes each. The first pixel collects the first byte of
  // every plane, 10, 20, 30, and the second pixel 11, 21, 31.
  const std::vector<unsigned char> zeilen = {10, 11, 20, 21, 30, 31};
  PCX_ERGEBNIS e;
  BILD b = Lesen(PCX_Schreiben(bau, zeilen), 1, &e);
  ASSERT_EQ(e, PCX_OK);
  EXPECT_EQ(b.get()[0], 'P');
  EXPECT_EQ(b.get()[1], 24);
  const unsigned char* p = b.get() + 6;
  EXPECT_EQ(std::vector<unsigned char>(p, p + 6), (std::vector<unsigned char>{10, 20, 30, 11, 21, 31}));
}

// One refused header: aendern alters an otherwise valid 4 x 2 picture, and erwartet is the code
// the decoder must give. The plain function pointer takes only lambdas without captures.
struct FALSCHER_KOPF {
  const char* name;
  void (*aendern)(PCX_BAU&);
  PCX_ERGEBNIS erwartet;
};

// GoogleTest finds this by argument lookup and shows the case name instead of the raw bytes of the
// struct.
void PrintTo(const FALSCHER_KOPF& f, std::ostream* os) { *os << f.name; }


class PcxAbgelehnt : public testing::TestWithParam<FALSCHER_KOPF> {};

TEST_P(PcxAbgelehnt, GivesTheAlertAndNoPicture) {
  PCX_BAU bau;
  bau.Breite = 4;
  bau.Hoehe = 2;
  GetParam().aendern(bau);
  const auto datei = PCX_Schreiben(bau, std::vector<unsigned char>(64, 1));
  // Starting from PCX_OK makes a decoder that returns null without setting the result fail the
  // test.
  PCX_ERGEBNIS e = PCX_OK;
  EXPECT_EQ(Lesen(datei, 1, &e), nullptr);
  EXPECT_EQ(e, GetParam().erwartet);
  EXPECT_EQ(PCX_Info_Daten(datei.data(), datei.size()).Palette, 0);
}

// The width is limited by itself, as 8193 x 2 would be a small area. The area is limited too: 2049
// x 2048 = 4196352 lies one column above the 2048 x 2048 = 4194304 still accepted below, and 600 x
// 8000 = 4800000 is refused although neither side exceeds 8192. For zeilenbytes_null, 0x10000 has
// only zeros in the 16 bits that the header field can hold.
INSTANTIATE_TEST_SUITE_P(
    Koepfe, PcxAbgelehnt,
    testing::Values(FALSCHER_KOPF{"hersteller", [](PCX_BAU& b) { b.Hersteller = 11; }, PCX_UNGUELTIG},
                    FALSCHER_KOPF{"version1", [](PCX_BAU& b) { b.Version = 1; }, PCX_VERSION},
                    FALSCHER_KOPF{"version6", [](PCX_BAU& b) { b.Version = 6; }, PCX_VERSION},
                    FALSCHER_KOPF{"kodierung", [](PCX_BAU& b) { b.Kodierung = 0; }, PCX_VERSION},
                    FALSCHER_KOPF{"zwei_bits", [](PCX_BAU& b) { b.Bits = 2; }, PCX_VERSION},
                    FALSCHER_KOPF{"acht_bit_zwei_ebenen", [](PCX_BAU& b) { b.Ebenen = 2; }, PCX_VERSION},
                    FALSCHER_KOPF{"ein_bit_fuenf_ebenen", [](PCX_BAU& b) { b.Bits = 1; b.Ebenen = 5; }, PCX_VERSION},
                    FALSCHER_KOPF{"breite_null", [](PCX_BAU& b) { b.Breite = 0; }, PCX_VERSION},
                    FALSCHER_KOPF{"breite_negativ", [](PCX_BAU& b) { b.Breite = -5; }, PCX_VERSION},
                    FALSCHER_KOPF{"zu_breit", [](PCX_BAU& b) { b.Breite = 8193; }, PCX_VERSION},
                    FALSCHER_KOPF{"zu_hoch", [](PCX_BAU& b) { b.Hoehe = 60000; }, PCX_VERSION},
                    FALSCHER_KOPF{"zeilenbytes_null", [](PCX_BAU& b) { b.Zeilenbytes = 0x10000; }, PCX_VERSION},
                    FALSCHER_KOPF{"riesig_24_bit",
                                  [](PCX_BAU& b) { b.Breite = 8192; b.Hoehe = 8192; b.Ebenen = 3; }, PCX_VERSION},
                    FALSCHER_KOPF{"ueber_der_flaeche", [](PCX_BAU& b) { b.Breite = 2049; b.Hoehe = 2048; }, PCX_VERSION},
                    FALSCHER_KOPF{"schmal_und_lang", [](PCX_BAU& b) { b.Breite = 600; b.Hoehe = 8000; }, PCX_VERSION}),
    [](const testing::TestParamInfo<FALSCHER_KOPF>& i) { return std::string(i.param.name); });

TEST(PcxLesen, WindowWithItsLeftEdgeRightOfItsRightEdgeIsRejected) {
  auto datei = Acht_Bit(false, 4, 2);
  // The header stores the last column, not the width, so four pixels give xmax 3 and the width is
  // xmax - xmin + 1 = 3 - 10 + 1.
  datei[4] = 10;  // xmin 10, xmax 3: width -6
  PCX_ERGEBNIS e;
  EXPECT_EQ(Lesen(datei, 1, &e), nullptr);
  EXPECT_EQ(e, PCX_VERSION);
  datei[4] = 3;  // xmin = xmax: one pixel wide, fine
  BILD b = Lesen(datei, 1, &e);
  EXPECT_EQ(e, PCX_OK);
  EXPECT_EQ(b.get()[3], 1);
}

// The largest picture allowed is still read (here from a file that ends
// early, so the alert is the truncated file's, not the refusal).
TEST(PcxLesen, APictureOfTheLargestAreaIsRead) {
  PCX_BAU bau;
  bau.Bits = 1;
  bau.Breite = 2048;
  bau.Hoehe = 2048;
  PCX_ERGEBNIS e = PCX_OK;
  // A line of 2048 one-bit pixels takes 256 bytes, so the file holds exactly one line of 2048.
  BILD b = Lesen(PCX_Schreiben(bau, std::vector<unsigned char>(256, 0)), 0, &e);
  EXPECT_NE(b, nullptr);
  EXPECT_EQ(e, PCX_FEHLERHAFT);
}

TEST(PcxLesen, ShorterThanTheHeaderIsNoPcxFile) {
  // These bytes begin like a valid header, so only the length can be the reason for the refusal.
  const std::vector<unsigned char> kurz = {10, 5, 1, 8};
  PCX_ERGEBNIS e;
  EXPECT_EQ(Lesen(kurz, 1, &e), nullptr);
  EXPECT_EQ(e, PCX_UNGUELTIG);
  EXPECT_STREQ(PCX_Meldung(e), "PCX_Load: Keine g@ultige PCX-Datei.");
}

TEST(PcxLesen, TruncatedFileGivesTheAlertAndThePartPicture) {
  auto datei = Acht_Bit(false, 4, 3);
  // The byte count works because the pixel values lie below 0xC0 and neighbours differ, so each
  // pixel takes one byte in the file.
  datei.resize(128 + 4 + 2);  // line 0 complete, line 1 cut after 2 bytes
  PCX_ERGEBNIS e;
  BILD b = Lesen(datei, 1, &e);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(e, PCX_FEHLERHAFT);
  EXPECT_STREQ(PCX_Meldung(e), "PCX_Load: PCX-Datei ist fehlerhaft.");
  EXPECT_EQ(Pixelwert(b.get(), 3, 0), 103);
  EXPECT_EQ(Pixelwert(b.get(), 1, 1), 111);
  EXPECT_EQ(Pixelwert(b.get(), 2, 1), 0);
  EXPECT_EQ(Pixelwert(b.get(), 0, 2), 0);
}

TEST(PcxLesen, LongFileLinesAreCutToTheRowAndShortOnesLeaveZeros) {
  // 2 pixels wide, but the file claims 40000 bytes per line: the rest is discarded.
  PCX_BAU bau;
  bau.Breite = 2;
  bau.Hoehe = 2;
  bau.Zeilenbytes = 40000;
  // Only the first byte of each file line differs from the filler 7. If the surplus bytes ran on
  // into the next row, row 1 would begin with 7 instead of 2.
  std::vector<unsigned char> zeilen(2 * 40000, 7);
  zeilen[0] = 1;
  zeilen[40000] = 2;
  PCX_ERGEBNIS e;
  BILD b = Lesen(PCX_Schreiben(bau, zeilen), 0, &e);
  ASSERT_EQ(e, PCX_OK);
  EXPECT_EQ(Pixelwert(b.get(), 0, 0), 1);
  EXPECT_EQ(Pixelwert(b.get(), 1, 0), 7);
  EXPECT_EQ(Pixelwert(b.get(), 0, 1), 2);

  // 20 pixels wide with only 2 bytes per line: pixels beyond stay 0.
  bau.Breite = 20;
  bau.Zeilenbytes = 2;
  // Four bytes are two lines of two, so columns 0 and 1 get the 9 and column 2 onwards has no
  // data.
  BILD schmal = Lesen(PCX_Schreiben(bau, std::vector<unsigned char>(4, 9)), 0, &e);
  ASSERT_EQ(e, PCX_OK);
  EXPECT_EQ(Pixelwert(schmal.get(), 1, 1), 9);
  EXPECT_EQ(Pixelwert(schmal.get(), 2, 1), 0);
}

TEST(PcxLesen, ARunIsCutOffAtTheEndOfItsLine) {
  PCX_BAU bau;
  bau.Breite = 4;
  bau.Hoehe = 2;
  // Without line data this is the bare header, so the run codes can be appended by hand. In a code
  // the two top bits mark a run and the low six give its length: 0xFF is 63 times, 0xC4 is 4
  // times.
  auto datei = PCX_Schreiben(bau, {});
  // Line 0: a run of 63 bytes of 5; line 1 must start with the next code.
  datei.insert(datei.end(), {0xFF, 5, 0xC4, 6});
  PCX_ERGEBNIS e;
  BILD b = Lesen(datei, 0, &e);
  ASSERT_EQ(e, PCX_OK);
  EXPECT_EQ(Pixelwert(b.get(), 3, 0), 5);
  EXPECT_EQ(Pixelwert(b.get(), 0, 1), 6);
}

TEST(PcxLesen, SmallVersionFiveFileNeverLooksBeforeItsStart) {
  auto datei = Acht_Bit(false, 2, 1);
  // Stepping back 769 bytes from the end would land before the buffer, so the decoder has to
  // compare the size before it looks for the marker.
  ASSERT_LT(datei.size(), 128u + 769u);
  PCX_ERGEBNIS e;
  BILD b = Lesen(datei, 1, &e);
  ASSERT_EQ(e, PCX_OK);
  EXPECT_EQ(b.get()[0], 'P');
}

TEST(PcxInfo, ReportsSizeColoursAndPalette) {
  PCX_BAU bau;
  const auto vier = Vier_Ebenen(&bau);
  const SYSBITMAPINFO i4 = PCX_Info_Daten(vier.data(), vier.size());
  EXPECT_EQ(i4.Palette, 1);
  EXPECT_EQ(i4.Breite, 5);
  EXPECT_EQ(i4.Hoehe, 2);
  EXPECT_EQ(i4.Farben, 16);
  const auto acht = Acht_Bit(true);
  EXPECT_EQ(PCX_Info_Daten(acht.data(), acht.size()).Palette, 1);
  EXPECT_EQ(PCX_Info_Daten(acht.data(), acht.size()).Farben, 256);
  // An 8-bit file without the final palette reports none; the colour count does not imply one.
  const auto ohne = Acht_Bit(false, 40, 30);
  EXPECT_EQ(PCX_Info_Daten(ohne.data(), ohne.size()).Palette, 0);
}

// A seeded mutation loop over valid pictures: under the sanitizer build any
// read or write beyond a buffer is reported.
TEST(PcxLesen, MutatedFilesNeverOverrunTheBuffers) {
  PCX_BAU bau;
  std::vector<std::vector<unsigned char>> vorlagen = {Vier_Ebenen(&bau), Acht_Bit(true), Acht_Bit(false, 37, 9)};
  PCX_BAU rgb;
  rgb.Ebenen = 3;
  rgb.Breite = 7;
  rgb.Hoehe = 3;
  // Seven pixels are padded to 8 bytes per plane line, times 3 planes and 3 lines. 0xC7 looks like
  // a run code itself, so the file has to store it inside a run.
  vorlagen.push_back(PCX_Schreiben(rgb, std::vector<unsigned char>(8 * 3 * 3, 0xC7)));
  // The fixed seed yields the same mutations on each run, so a failing round can be repeated.
  std::mt19937 zufall(20261218);
  int gelesen = 0;
  for (int runde = 0; runde < 20000; ++runde) {
    // A fresh copy per round undoes the last cut. It also keeps d.size() above 0 for the modulo
    // below, as a cut may leave an empty file.
    std::vector<unsigned char> d = vorlagen[runde % vorlagen.size()];
    const int aenderungen = 1 + static_cast<int>(zufall() % 8);
    for (int i = 0; i < aenderungen; ++i) {
      const std::size_t stelle = zufall() % d.size();
      d[stelle] = static_cast<unsigned char>(zufall());
    }
    if (zufall() % 4 == 0) d.resize(zufall() % (d.size() + 1));
    // Bytes 66 and 67 hold the bytes per line, so this claims 65535 of them. The size check is
    // needed because the file may just have been cut.
    if (zufall() % 8 == 0 && d.size() > 67) d[66] = d[67] = 0xFF;
    PCX_ERGEBNIS e;
    BILD b = Lesen(d, static_cast<int>(runde & 1), &e);
    if (b != nullptr) {
      ++gelesen;
      NXG_FORM f;
      NXG_Form_Lesen(b.get(), &f);
      BILD teil(Get_NXG_Sub_Bitmap(b.get(), static_cast<short>(zufall() % 20), static_cast<short>(zufall() % 20),
                                   static_cast<short>(zufall() % 50), static_cast<short>(zufall() % 50)));
      // The requested window may reach beyond the picture; the part returned must not be wider
      // than its source. Its width stands high byte first in bytes 2 and 3.
      if (teil != nullptr) {
        EXPECT_LE(teil.get()[3] | (teil.get()[2] << 8), f.Breite);
      }
    }
    (void)PCX_Info_Daten(d.data(), d.size());
  }
  // Guards against a loop that passes only because nearly every file was refused.
  EXPECT_GT(gelesen, 100);
}

}  // namespace
