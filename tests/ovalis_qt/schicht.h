// Fixture for the layer's Qt side: the layer started headless, fast waits,
// and a record of every message the test windows received.
#pragma once

#include "ovalis/alert.h"
#include "ovalis/anwendung.h"
#include "ovalis/fehler.h"
#include "ovalis/fenster.h"
#include "ovalis/testhilfe.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

using NACHRICHT = std::array<short, MSG_LAENGE>;

inline std::vector<NACHRICHT>& Protokoll() {
  static std::vector<NACHRICHT> p;
  return p;
}

inline void Aufzeichnen(short* const msg) {
  NACHRICHT n;
  for (int i = 0; i < MSG_LAENGE; ++i) n[i] = msg[i];
  Protokoll().push_back(n);
}

// The messages of one code, in order.
inline std::vector<NACHRICHT> Nachrichten(short code) {
  std::vector<NACHRICHT> aus;
  for (const NACHRICHT& n : Protokoll()) {
    if (n[0] == code) aus.push_back(n);
  }
  return aus;
}

class Schicht : public testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("QT_QPA_PLATFORM", "offscreen", 0); }
  void SetUp() override {
    ASSERT_EQ(Win_Ovalis_Init(), 1);
    Alertbox_Hook_Setzen(nullptr);  // alerts recorded, no box on the screen
    Ovalis_Schnelle_Waits(1);
    Protokoll().clear();
    sysFehler_Zuruecksetzen();
  }
  void TearDown() override {
    Ovalis_Exit();
    Ovalis_Schnelle_Waits(0);
  }

  // An open window, its start-up events handled and the record cleared.
  short Fenster(FENSTER_STYLE style = FS_TITEL | FS_INFO, REDRAW_PROC neuzeichnen = nullptr,
                STATUSELEM* status = nullptr, short breite = 200, short hoehe = 150) {
    RECTANGLE grenzen = {50, 50, breite, hoehe};
    const short h = Fenster_Init(style, &grenzen, Aufzeichnen, neuzeichnen, status);
    if (h >= 0) {
      const short x = 100, y = 100;
      Fenster_Set(h, &x, &y, nullptr, nullptr);
      Fenster_Auf(h);
      Ruhe();
    }
    return h;
  }

  void Ruhe() {
    for (int i = 0; i < 5; ++i) Ovalis_Abarbeiten();
    Protokoll().clear();
    sysFehler_Zuruecksetzen();
  }
};
