#include "presentation/texte.h"

const char* Text_SPIELART_Trumpf_Text(int trumpf) {
  static const char* const texte[] = {"", "Kreuz", "Pik", "Herz", "Karo", "Grand", "Grand ouv.", "Null"};
  if (trumpf < 1 || trumpf > 7) return "";
  return texte[trumpf];
}
