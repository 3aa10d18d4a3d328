/*
 * Counts reports in one process-wide counter and returns 0, which callers can pass on as their own
 * failure result.
 */
#include "ovalis/assertion.h"

#include <cstdio>
#include <cstdlib>

namespace {
long anzahl = 0;
bool fatal_melden = false;
}

short Assertion_Failed() {
  ++anzahl;
  if (fatal_melden) {
    std::fputs("Assertion_Failed\n", stderr);
    std::abort();
  }
  return 0;
}

long Assertion_Anzahl() { return anzahl; }
void Assertion_Zuruecksetzen() { anzahl = 0; }
void Assertion_Fatal(bool fatal) { fatal_melden = fatal; }
