#include "ovalis/datum.h"

#include "ovalis/assertion.h"

void Get_Date(char* ziel) { Get_Date_Zeit(std::time(nullptr), ziel); }

void Get_Date_Zeit(std::time_t zeit, char* ziel) {
  if (ziel == nullptr) {
    Assertion_Failed();
    return;
  }
  std::tm lokal;
  // A year beyond four digits does not fit the 11 bytes: the empty text.
  if (localtime_r(&zeit, &lokal) == nullptr || std::strftime(ziel, 11, "%d.%m.%Y", &lokal) == 0) ziel[0] = '\0';
}
