/*
 * Drives the path-based PCX loaders through real files in a temporary folder. Each test that needs
 * a file fills a PCX_BAU, lets PCX_Schreiben turn it into bytes, saves them as karten.bin and
 * loads that through the shared pfad. The tests then check the returned picture against the
 * recorded alert or assertion. Those records outlive a single call, so SetUp clears them first.
 */
#include "ovalis/alert.h"
#include "ovalis/assertion.h"
#include "ovalis/bitmap.h"
#include "ovalis/text.h"
#include "tools/pcx_schreiber.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class PcxDatei : public testing::Test {
 protected:
  std::filesystem::path ordner;
  SYSPATH pfad;
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder,
    // which TearDown deletes whole.
    ordner = std::filesystem::temp_directory_path() / ("welo-pcx-" + std::to_string(getpid()));
    std::filesystem::create_directories(ordner);
    // The slash belongs to the directory, because the file name is joined on without a separator.
    std::snprintf(pfad.Verzeichnis, sizeof pfad.Verzeichnis, "%s/", ordner.c_str());
    std::snprintf(pfad.Dateiname, sizeof pfad.Dateiname, "%s", "karten.bin");
    Alert_Zuruecksetzen();
    Assertion_Zuruecksetzen();
  }
  void TearDown() override { std::filesystem::remove_all(ordner); }
  void Schreiben(const std::vector<unsigned char>& inhalt) {
    std::ofstream aus(ordner / "karten.bin", std::ios::binary);
    aus.write(reinterpret_cast<const char*>(inhalt.data()), static_cast<std::streamsize>(inhalt.size()));
  }
};

TEST_F(PcxDatei, LoadsAPictureFromItsPath) {
  PCX_BAU bau;
  bau.Breite = 3;
  bau.Hoehe = 2;
  Schreiben(PCX_Schreiben(bau, {1, 2, 3, 0, 4, 5, 6, 0}));
  NXG_IMAGE bild = PCX_Load(&pfad, 1);
  ASSERT_NE(bild, nullptr);
  EXPECT_EQ(bild[0], 'P');
  EXPECT_EQ(bild[3], 3);
  // The pixels start at byte 6, as the file has no palette. Rows are 16 bytes apart here, so this
  // is row 1, column 2: the 6. The 0 after it in the file is line padding and no pixel.
  EXPECT_EQ(bild[6 + 16 + 2], 6);
  EXPECT_EQ(Alert_Anzahl(), 0);
  Mem_Free(bild);
  const SYSBITMAPINFO info = PCX_Info(&pfad);
  EXPECT_EQ(info.Breite, 3);
  EXPECT_EQ(info.Farben, 256);
}

TEST_F(PcxDatei, DamagedFileShowsTheAlert) {
  PCX_BAU bau;
  bau.Breite = 3;
  bau.Hoehe = 2;
  bau.Hersteller = 7;
  Schreiben(PCX_Schreiben(bau, {}));
  EXPECT_EQ(PCX_Load(&pfad, 1), nullptr);
  EXPECT_EQ(Alert_Letzter_Typ(), 3);
  EXPECT_STREQ(Alert_Letzter_Rohtext(), "PCX_Load: Keine g@ultige PCX-Datei.");
  EXPECT_EQ(PCX_Info(&pfad).Palette, 0);
}

// A header claiming 8192 x 8192 at 24 bits is refused before anything is
// allocated for it.
TEST_F(PcxDatei, AHugeHeaderIsAnUnknownVersion) {
  PCX_BAU bau;
  bau.Breite = 8192;
  bau.Hoehe = 8192;
  bau.Ebenen = 3;
  Schreiben(PCX_Schreiben(bau, {}));
  EXPECT_EQ(PCX_Load(&pfad, 1), nullptr);
  EXPECT_EQ(Alert_Letzter_Typ(), 3);
  EXPECT_STREQ(Alert_Letzter_Rohtext(), "PCX_Load: Unbekannte PCX-Version.");
  EXPECT_EQ(PCX_Info(&pfad).Palette, 0);
}

TEST_F(PcxDatei, TruncatedFileGivesThePictureAndTheAlert) {
  PCX_BAU bau;
  bau.Breite = 3;
  bau.Hoehe = 2;
  Schreiben(PCX_Schreiben(bau, {1, 2, 3, 0}));
  NXG_IMAGE bild = PCX_Load(&pfad, 0);
  ASSERT_NE(bild, nullptr);
  EXPECT_STREQ(Alert_Letzter_Rohtext(), "PCX_Load: PCX-Datei ist fehlerhaft.");
  Mem_Free(bild);
  // For a caller that cannot use part of a picture: the same alert, no picture.
  Alert_Zuruecksetzen();
  EXPECT_EQ(PCX_Load_Vollstaendig(&pfad, 0), nullptr);
  EXPECT_STREQ(Alert_Letzter_Rohtext(), "PCX_Load: PCX-Datei ist fehlerhaft.");
  Schreiben(PCX_Schreiben(bau, {1, 2, 3, 0, 4, 5, 6, 0}));
  bild = PCX_Load_Vollstaendig(&pfad, 0);
  EXPECT_NE(bild, nullptr);
  Mem_Free(bild);
}

TEST_F(PcxDatei, MissingFileIsAnAssertionWithoutAlert) {
  // SetUp makes only the folder, so nothing exists under this name.
  std::snprintf(pfad.Dateiname, sizeof pfad.Dateiname, "%s", "fehlt.bin");
  EXPECT_EQ(PCX_Load(&pfad, 1), nullptr);
  EXPECT_EQ(Assertion_Anzahl(), 1);
  EXPECT_EQ(Alert_Anzahl(), 0);
  EXPECT_EQ(PCX_Info(&pfad).Palette, 0);
}

}  // namespace
