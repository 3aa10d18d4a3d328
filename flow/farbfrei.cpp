#include "flow/farbfrei.h"

#include "ovalis/assertion.h"

namespace {

// The flag index of k, or 0 when p or k is out of range (reported).
int Index(POSITION p, SPIELART::TRUMPF k) {
  if (!Ist_Position(p) || k < SPIELART::Kreuz || k > SPIELART::Grand_Ouvert) {
    Assertion_Failed();
    return 0;
  }
  return k == SPIELART::Grand_Ouvert ? SPIELART::Grand : k;
}

}  // namespace

void FARBFREI::Spielstart(SPIELART::TRUMPF t) {
  for (auto& sitz : Frei_Flags)
    for (int& flag : sitz) flag = 0;
  for (int& flag : Gespielt) flag = 0;
  if (Ist_Farbspiel(t)) Gespielt[t] = 1;
}

void FARBFREI::Frei(POSITION p, SPIELART::TRUMPF k) {
  const int i = Index(p, k);
  if (i) Frei_Flags[p][i] = 1;
}

int FARBFREI::is_Frei(POSITION p, SPIELART::TRUMPF k) const {
  const int i = Index(p, k);
  return i ? Frei_Flags[p][i] : 0;
}
