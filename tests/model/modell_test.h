// Shared fixture of the model tests: default preferences, no display hooks,
// a fresh count of assertion reports.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "model/anzeige.h"
#include "model/einblatt.h"
#include "model/einstellungen.h"
#include "ovalis/assertion.h"

// Gives each model test default preferences, no display hooks and a report count of 0, and puts
// preferences and hooks back afterwards so that no later test inherits them. A derived fixture
// that overrides SetUp has to call this one. The helpers below turn plain numbers into cards and
// hands, and back into vectors that compare and print easily.
class ModellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Modell_Einstellungen() = MODELL_EINSTELLUNGEN{};
    Modell_Anzeige_Setzen(nullptr, nullptr);
    Assertion_Zuruecksetzen();
  }
  void TearDown() override {
    Modell_Einstellungen() = MODELL_EINSTELLUNGEN{};
    Modell_Anzeige_Setzen(nullptr, nullptr);
  }
};

// An unchecked cast, so tests can also make identifiers such as 19 that are no card.
inline KARTE K(int id) { return static_cast<KARTE>(id); }

inline EINBLATT Blatt_Aus(std::initializer_list<int> karten) {
  EINBLATT blatt;
  for (int id : karten) blatt.Put(K(id));
  return blatt;
}

inline std::vector<int> Karten_Von(const EINBLATT& blatt) {
  std::vector<int> karten;
  for (short i = 1; i <= blatt.Karten(); ++i) karten.push_back(blatt.Get(i));
  return karten;
}

inline std::vector<int> Karten_Von(const ARRAY_OF_KARTE& liste) {
  std::vector<int> karten;
  for (short i = 1; i <= liste.Karten(); ++i) karten.push_back(liste.Get(i));
  return karten;
}
