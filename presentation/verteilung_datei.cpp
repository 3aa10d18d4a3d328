/*
 * Turns three hands into the bytes of a deal file and back, and wraps both directions in file
 * access. Decoding checks header, marks and cards while filling temporary hands, and copies them
 * to the caller only when all three are valid. The widow is worked out from the hands by a
 * separate function.
 */
#include "presentation/verteilung_datei.h"

#include <cstring>

#include "ovalis/alert.h"
#include "ovalis/datei.h"

namespace {

// The header: the file's name line, a line feed, and the maker's 30 characters.
constexpr char Kopf[] = "NXG Welo Kartenverteilung \n Kartenverteilung des Programms";
constexpr std::size_t Kopf_Laenge = 58;
static_assert(sizeof Kopf - 1 == Kopf_Laenge, "the header is 58 bytes");
constexpr unsigned char Marken[4] = {26, 0, 0, 1};
// 58 + 4 + 33 = 95 bytes, exactly a file with three full hands; anything after that is not read.
constexpr std::size_t Datei_Hoechstens = Kopf_Laenge + 4 + 3 * 11;

constexpr const char* Text_Kann_Nicht_Anlegen = "konnte Datei nicht|anlegen!|Speichern wird abgebrochen.|";
constexpr const char* Text_Nicht_Geschrieben =
    "Datei konnte nicht|korrekt geschrieben werdern!|Speichern wird abgebrochen.";

// Reads one hand from bytes at *pos; the cards must exist and be held by no hand yet.
VERTEILUNG_LESEN Hand_Lesen(const std::string& bytes, std::size_t* pos, bool* vergeben, EINBLATT* hand) {
  if (*pos >= bytes.size()) return Verteilung_Zu_Kurz;
  const int n = static_cast<unsigned char>(bytes[(*pos)++]);
  // A count above 10 is refused only after ten cards were tried: 12 followed by ten valid cards is
  // faulty, but 12 with five bytes left is too short.
  const int lesen = n < 10 ? n : 10;
  if (*pos + static_cast<std::size_t>(lesen) > bytes.size()) return Verteilung_Zu_Kurz;
  for (int i = 0; i < lesen; ++i) {
    const int karte = static_cast<unsigned char>(bytes[(*pos)++]);
    // Ist_Karte has to come first, because a byte can reach 255 and vergeben has only 49 entries.
    if (!Ist_Karte(karte) || vergeben[karte]) return Verteilung_Fehlerhaft;
    vergeben[karte] = true;
    hand->Put(static_cast<KARTE>(karte));
  }
  return n > 10 ? Verteilung_Fehlerhaft : Verteilung_Gelesen;
}

}  // namespace

const char* Verteilung_Meldung(VERTEILUNG_LESEN ergebnis) {
  switch (ergebnis) {
    case Verteilung_Fehlt: return "Datei existiert|nicht!|Laden wird abgebrochen.|";
    case Verteilung_Fremd: return "Keine Kartenverteilungs-Datei!|Laden wird abgebrochen.|";
    case Verteilung_Fehlerhaft: return "Die Datei ist feherhaft!";
    case Verteilung_Zu_Kurz: return "Datei feherhaft!|Laden wird abgebrochen.|";
    default: return "";
  }
}

std::string Verteilung_Kodieren(const EINBLATT haende[3]) {
  std::string bytes(Kopf, Kopf_Laenge);
  bytes.append(reinterpret_cast<const char*>(Marken), sizeof Marken);
  for (int h = 0; h < 3; ++h) {
    const short n = haende[h].Karten();
    bytes.push_back(static_cast<char>(n));
    // Get counts from 1. An empty hand is just its zero count, so three empty hands make 65 bytes.
    for (short i = 1; i <= n && i <= 10; ++i) bytes.push_back(static_cast<char>(haende[h].Get(i)));
  }
  return bytes;
}

VERTEILUNG_LESEN Verteilung_Dekodieren(const std::string& bytes, EINBLATT haende[3]) {
  // The size is tested first so that memcmp never reads past the end of bytes.
  if (bytes.size() < Kopf_Laenge + sizeof Marken || bytes.compare(0, Kopf_Laenge, Kopf, Kopf_Laenge) != 0 ||
      std::memcmp(bytes.data() + Kopf_Laenge, Marken, sizeof Marken) != 0)
    return Verteilung_Fremd;
  EINBLATT neu[3];
  // Shared by all three hands, so a card is also refused when another hand already holds it.
  bool vergeben[49] = {};
  std::size_t pos = Kopf_Laenge + sizeof Marken;
  for (EINBLATT& hand : neu) {
    const VERTEILUNG_LESEN e = Hand_Lesen(bytes, &pos, vergeben, &hand);
    if (e != Verteilung_Gelesen) return e;
  }
  for (int h = 0; h < 3; ++h) haende[h] = neu[h];
  return Verteilung_Gelesen;
}

VERTEILUNG_LESEN Verteilung_Lesen(const SYSPATH* pfad, EINBLATT haende[3]) {
  std::FILE* datei = File_Open(pfad, FF_LESEN_BIN);
  if (!datei) return Verteilung_Fehlt;
  char puffer[Datei_Hoechstens];
  const long n = File_Read(puffer, static_cast<long>(sizeof puffer), datei);
  File_Close(datei);
  // A failed read becomes an empty string, which is reported as Verteilung_Fremd, not as
  // Verteilung_Fehlt.
  return Verteilung_Dekodieren(std::string(puffer, n > 0 ? static_cast<std::size_t>(n) : 0), haende);
}

int Verteilung_Schreiben(const SYSPATH* pfad, const EINBLATT haende[3]) {
  const std::string bytes = Verteilung_Kodieren(haende);
  SICHERUNG sicherung;
  if (!File_Save_Open(&sicherung, pfad, FF_SCHREIBEN_BIN)) {
    Alertbox(6, Text_Kann_Nicht_Anlegen, 1);
    return 0;
  }
  File_Write(bytes.data(), static_cast<long>(bytes.size()), sicherung.Datei);
  if (!File_Save_Commit(&sicherung)) {
    Alertbox(6, Text_Nicht_Geschrieben, 1);
    return 0;
  }
  return 1;
}

WELO Verteilung_Welo(const EINBLATT haende[3]) {
  WELO welo;
  int frei = 0;
  // Both loops test frei, so nothing is written behind the second card. For a partial deal the
  // result is merely the first two free cards.
  for (int f = Kreuz; f <= Karo && frei < 2; ++f)
    for (int b = Sieben; b <= As && frei < 2; ++b) {
      const KARTE k = Karte(static_cast<FARBE>(f), static_cast<BLATT>(b));
      if (!haende[0].inBlatt(k) && !haende[1].inBlatt(k) && !haende[2].inBlatt(k)) welo.Karte[frei++] = k;
    }
  return welo;
}
