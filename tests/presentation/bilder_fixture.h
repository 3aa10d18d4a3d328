// A program directory of small pictures for the picture store: every file it
// loads, with colours that tell the cut rectangles apart, written with our
// PCX writer. The layer runs headless; every alert is recorded.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ovalis/alert.h"
#include "ovalis/anwendung.h"
#include "ovalis/bitmap.h"
#include "ovalis/pfad.h"
#include "ovalis/praeferenzen.h"
#include "ovalis/testhilfe.h"
#include "presentation/bilder.h"
#include "presentation/user_prefs.h"
#include "tests/ovalis/testverzeichnis.h"
#include "tools/pcx_schreiber.h"

struct ALERT {
  short Typ;
  std::string Text;
};

inline std::vector<ALERT>& Alerts() {
  static std::vector<ALERT> a;
  return a;
}

inline short Alert_Aufzeichnen(short typ, const char* text, short) {
  Alerts().push_back({typ, text});
  return 1;
}

using FARBGEBER = std::function<unsigned long(int x, int y)>;  // 0xRRGGBB

// A 24-bit picture; `abschneiden` bytes are dropped from the end of the file.
inline void Pcx_Schreiben(const std::string& datei, int b, int h, const FARBGEBER& farbe, std::size_t abschneiden = 0) {
  PCX_BAU bau;
  bau.Bits = 8;
  bau.Ebenen = 3;
  bau.Breite = b;
  bau.Hoehe = h;
  const int zb = PCX_Zeilenbytes(bau);
  std::vector<unsigned char> zeilen;
  for (int y = 0; y < h; ++y)
    for (int e = 0; e < 3; ++e)
      for (int x = 0; x < zb; ++x) zeilen.push_back(x < b ? static_cast<unsigned char>(farbe(x, y) >> (16 - 8 * e)) : 0);
  std::vector<unsigned char> pcx = PCX_Schreiben(bau, zeilen);
  pcx.resize(pcx.size() - abschneiden);
  Datei_Schreiben(datei, std::string(pcx.begin(), pcx.end()));
}

// The colour of face i (sheet index) of a set: a different one for each face and set.
inline unsigned long Gesichtsfarbe(int satz, int i) { return 0x200000ul * (satz + 1) + 0x000400ul * i + 0x10; }

class BILDER_TEST : public ::testing::Test {
 public:
  static void SetUpTestSuite() { setenv("QT_QPA_PLATFORM", "offscreen", 0); }
  void SetUp() override {
    ASSERT_EQ(Win_Ovalis_Init(), 1);
    Ovalis_Schnelle_Waits(1);
    Alertbox_Hook_Setzen(Alert_Aufzeichnen);
    Alerts().clear();
    Preference_Set_Datei((t / "welo.ini").c_str());
    USER_PREFS::Get_Single()->Load_Prefs();
    ASSERT_TRUE(Path_Set_Program(t.Verzeichnis().c_str()));
    Feste_Bilder_Anlegen();
    Set_Anlegen("Einfaches Blatt", 0);
    Set_Anlegen("Französisches Blatt", 1);
  }
  void TearDown() override {
    Alertbox_Hook_Setzen(nullptr);
    Preference_Set_Datei(nullptr);
    Path_Set_Program(nullptr);
    Ovalis_Exit();
    Ovalis_Schnelle_Waits(0);
  }

  void Feste_Bilder_Anlegen() {
    std::filesystem::create_directories(Kartensets());
    Pcx_Schreiben(Grafik() + "HG_Welo.bin", 640, 400, [](int, int) { return 0x006d00ul; });
    Pcx_Schreiben(Grafik() + "Stapel.bin", 96, 41, [](int, int y) { return y < 34 ? 0xaa0000ul : y < 38 ? 0xeeeeeeul : 0x555555ul; });
    Pcx_Schreiben(Grafik() + "HG_Liste.bin", 480, 409, [](int, int) { return 0xfffff0ul; });
    Pcx_Schreiben(Grafik() + "Maske.bin", 96, 128, [](int, int) { return 0ul; });
  }

  std::string Grafik() const { return t / "Ressourcen/Grafik/"; }
  std::string Kartensets() const { return t / "Ressourcen/Grafik/Kartensets/"; }

  void Set_Anlegen(const std::string& name, int satz, int blatt_breite = 768) {
    Pcx_Schreiben(Kartensets() + name + ".spk", blatt_breite, 512,
                  [satz](int x, int y) { return Gesichtsfarbe(satz, (y / 128) * 8 + x / 96); });
    Pcx_Schreiben(Kartensets() + name + "_Farben.bin", 96, 32, [](int x, int) { return 0x111111ul * (x / 24 + 1); });
    Pcx_Schreiben(Kartensets() + name + "_Blatt.bin", 69, 121, [](int x, int y) { return 0x010101ul * (x + y); });
  }

  const SYSPATH* Programm() {
    Path_Get_Program(&programm);
    return &programm;
  }

  // The number of bitmaps in use, to see that nothing is left behind.
  static int Bitmaps_In_Gebrauch() {
    int n = 0;
    for (short i = 0; i < BITMAP_ANZAHL; ++i) n += Bitmap_Groesse(i, nullptr, nullptr);
    return n;
  }

  static std::string Gespeicherter_Setname() {
    char puffer[300];
    return Preference_Get_Str(15, puffer, sizeof puffer) ? puffer : "(fehlt)";
  }

  TESTVERZEICHNIS t;
  SYSPATH programm;
  BILDER bilder;
};
