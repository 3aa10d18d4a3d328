/*
 * Keeps worked examples for the learned tables, up to two per table, in one global store and moves
 * them to and from a binary file. Net_Add fills the store during play, and Net_Save turns it into
 * bytes and replaces the file through a SICHERUNG. Loading goes the other way: Net_Lesen reads the
 * whole file into memory and Net_Aus_Bytes checks every count, type and record that it keeps.
 * Reader and writer walk fields and tables in the same order, because the file carries no table
 * numbers.
 */
#include "logic/beispiele.h"

#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "model/einblatt.h"
#include "ovalis/alert.h"
#include "ovalis/assertion.h"
#include "ovalis/datei.h"

NETZE net_beispiele;

namespace {

// The largest file that can be valid: every count byte at 255 (a count above
// 2 is accepted and its surplus records skipped).
constexpr long Max_Dateigroesse = Net_Felder * Net_Tabellen * (2 + 255 * Net_Satzgroesse);

// Low byte first, with the sign restored by the cast: D4 FE gives 0xFED4 = 65236, which as a short
// is -300.
short Lies16(const unsigned char* p) { return static_cast<short>(p[0] | (p[1] << 8)); }

void Schreib16(std::string* ziel, short wert) {
  ziel->push_back(static_cast<char>(wert & 0xFF));
  ziel->push_back(static_cast<char>((wert >> 8) & 0xFF));
}

bool Ort_Gueltig(unsigned char wo) { return wo <= 3 || wo == 200 || wo == 255; }

// One example as written by this program: the cards of the hand, distinct,
// then zeros; the chosen position within the hand; locations of the window.
bool Beispiel_Lesen(const unsigned char* p, NETBEISPIEL* b) {
  // Byte offsets mirror Beispiel_Schreiben: four shorts at 0..7, 13 locations at 8..20, the card
  // count at 21, 15 card slots at 22..36. The padding after that is not looked at.
  b->Position = Lies16(p);
  b->Wert = Lies16(p + 2);
  b->Abstand = Lies16(p + 4);
  b->Maximum = Lies16(p + 6);
  for (int i = 0; i < 13; ++i) {
    b->Tp[i] = p[8 + i];
    if (!Ort_Gueltig(b->Tp[i])) return false;
  }
  b->Kartenzahl = p[21];
  if (b->Kartenzahl < 1 || b->Kartenzahl > 11) return false;
  if (b->Position < 1 || b->Position > b->Kartenzahl) return false;
  if (b->Wert < -300 || b->Wert > 300 || b->Maximum < 0 || b->Maximum > 1) return false;
  bool gesehen[50] = {};
  // Slot 0 lies outside the hand and may be 0 or a real card. With Kartenzahl 3, slots 1..3 need
  // distinct cards and slots 4..14 must be 0. Ist_Karte is tested before the number is used as an
  // index into gesehen.
  for (int i = 0; i < 15; ++i) {
    int karte = p[22 + i];
    b->Karten[i] = static_cast<KARTE>(karte);
    bool in_hand = i >= 1 && i <= b->Kartenzahl;
    if (in_hand && (!Ist_Karte(karte) || gesehen[karte])) return false;
    if (!in_hand && i > 0 && karte != 0) return false;
    if (i == 0 && karte != 0 && !Ist_Karte(karte)) return false;
    if (in_hand) gesehen[karte] = true;
  }
  return true;
}

void Beispiel_Schreiben(const NETBEISPIEL& b, std::string* ziel) {
  Schreib16(ziel, b.Position);
  Schreib16(ziel, b.Wert);
  Schreib16(ziel, b.Abstand);
  Schreib16(ziel, b.Maximum);
  for (unsigned char wo : b.Tp) ziel->push_back(static_cast<char>(wo));
  ziel->push_back(static_cast<char>(b.Kartenzahl));
  for (KARTE karte : b.Karten) ziel->push_back(static_cast<char>(karte & 0xFF));
  ziel->append(15, '\0');
}

}  // namespace

// Trump and N tables of the same seat share a field, so TAB_VHTR and TAB_VHN with equal numbers
// use one slot and displace each other's examples; Typ tells which was added last. 255 means the
// type has no field, and callers must test for it before indexing.
unsigned char Net_Typ_Convert(TABELLTYP typ) {
  switch (typ) {
    case TAB_VHBB: return 0;
    case TAB_VHTR: case TAB_VHN: return 1;
    case TAB_MHBB: return 2;
    case TAB_MHTR: case TAB_MHN: return 3;
    case TAB_FILTER: return 4;
    default: return 255;
  }
}

void Net_Leeren(NETZE* netze) {
  for (auto& feld : netze->Netz)
    for (NETTYP& netz : feld) netz.Anzahl = 0;
}

void Net_Clear(TABELLTYP typ, short nummer) {
  unsigned char feld = Net_Typ_Convert(typ);
  if (feld == 255 || nummer < 0 || nummer >= Net_Tabellen) return;
  net_beispiele.Netz[feld][nummer].Anzahl = 0;
}

// An unsuitable type or number is ignored silently, while bad example data raises an assertion;
// either way the store stays unchanged.
void Net_Add(TABELLTYP typ, short nummer, const WO* tp, short position, short wert, short abstand, short maximum,
             const EINBLATT* hand) {
  unsigned char feld = Net_Typ_Convert(typ);
  if (feld == 255 || nummer < 0 || nummer >= Net_Tabellen) return;
  short karten = hand != nullptr ? hand->Karten() : 0;
  bool gueltig = tp != nullptr && karten >= 1 && karten <= 11 && position >= 1 && position <= karten &&
                 wert >= -300 && wert <= 300 && (maximum == 0 || maximum == 1);
  for (int i = 0; gueltig && i < 13; ++i) gueltig = Ort_Gueltig(static_cast<unsigned char>(tp[i]));
  if (!gueltig) {
    Assertion_Failed();
    return;
  }
  NETTYP& netz = net_beispiele.Netz[feld][nummer];
  // The newest two are kept, older first: with A and B stored, adding C moves B to slot 0 and puts
  // C in slot 1.
  if (netz.Anzahl == 2) netz.Beispiel[0] = netz.Beispiel[1];
  NETBEISPIEL& b = netz.Beispiel[netz.Anzahl == 2 ? 1 : netz.Anzahl];
  if (netz.Anzahl < 2) ++netz.Anzahl;
  netz.Typ = typ;
  // Clears what the slot held before. After a longer hand, old cards would otherwise remain beyond
  // Kartenzahl, and Beispiel_Lesen rejects a record with such leftovers.
  b = NETBEISPIEL();
  b.Position = position;
  b.Wert = wert;
  b.Abstand = abstand;
  b.Maximum = maximum;
  for (int i = 0; i < 13; ++i) b.Tp[i] = static_cast<unsigned char>(tp[i]);
  b.Kartenzahl = static_cast<unsigned char>(karten);
  for (short i = 1; i <= karten; ++i) b.Karten[i] = hand->Get(i);
}

// All or nothing: parsing goes into a scratch copy that reaches ziel only after the last check, so
// any failure leaves ziel with zero counts.
int Net_Aus_Bytes(const unsigned char* daten, long anzahl, NETZE* ziel) {
  Net_Leeren(ziel);
  std::unique_ptr<NETZE> neu(new (std::nothrow) NETZE());
  if (!neu) return 0;
  long pos = 0;
  for (auto& feld : neu->Netz) {
    for (NETTYP& netz : feld) {
      if (anzahl - pos < 2) return 0;
      int n = daten[pos];
      unsigned char typ = daten[pos + 1];
      pos += 2;
      if (typ > TAB_FILTER || anzahl - pos < n * Net_Satzgroesse) return 0;
      netz.Typ = static_cast<TABELLTYP>(typ);
      netz.Anzahl = static_cast<unsigned char>(n < 2 ? n : 2);
      for (int b = 0; b < netz.Anzahl; ++b)
        if (!Beispiel_Lesen(daten + pos + b * Net_Satzgroesse, &netz.Beispiel[b])) return 0;
      // Steps over all n records, not just the kept ones: with n = 5, records 0 and 1 are parsed
      // and 2 to 4 skipped unchecked.
      pos += n * Net_Satzgroesse;
    }
  }
  // Trailing bytes make the whole file invalid.
  if (pos != anzahl) return 0;
  *ziel = *neu;
  return 1;
}

void Net_In_Bytes(const NETZE* netze, std::string* ziel) {
  ziel->clear();
  for (const auto& feld : netze->Netz) {
    for (const NETTYP& netz : feld) {
      // Empty tables still write their two header bytes, since the reader finds each table by
      // position alone. The count must not exceed 2, as no more records follow it.
      ziel->push_back(static_cast<char>(netz.Anzahl));
      ziel->push_back(static_cast<char>(netz.Typ & 0xFF));
      for (int b = 0; b < netz.Anzahl && b < 2; ++b) Beispiel_Schreiben(netz.Beispiel[b], ziel);
    }
  }
}

int Net_Lesen(const SYSPATH* pfad, NETZE* ziel) {
  Net_Leeren(ziel);
  std::FILE* datei = File_Open(pfad, FF_LESEN_BIN);
  if (datei == nullptr) return 0;
  // One byte more than a valid file can have, so that an oversized file shows.
  std::vector<unsigned char> daten(Max_Dateigroesse + 1);
  long gelesen = File_Read(daten.data(), static_cast<long>(daten.size()), datei);
  File_Close(datei);
  return Net_Aus_Bytes(daten.data(), gelesen, ziel);
}

// The result is dropped: after a missing or invalid file the store is simply empty.
void Net_Load(const SYSPATH* pfad) { Net_Lesen(pfad, &net_beispiele); }

int Net_Save(const SYSPATH* pfad) {
  std::string daten;
  Net_In_Bytes(&net_beispiele, &daten);
  SICHERUNG sicherung;
  int ok = File_Save_Open(&sicherung, pfad, FF_SCHREIBEN_BIN);
  if (ok) {
    ok = File_Write(daten.data(), static_cast<long>(daten.size()), sicherung.Datei) == static_cast<long>(daten.size());
    // Commit only after a complete write; a short write aborts and the comma expression yields 0,
    // which leads to the alert below.
    ok = ok ? File_Save_Commit(&sicherung) : (File_Save_Abort(&sicherung), 0);
  }
  if (!ok) {
    char text[400];
    std::snprintf(text, sizeof text, "Kann %.254s|nicht schreiben!|Das Speichern wird abgebrochen.", pfad->Dateiname);
    Alertbox(3, text, 1);
  }
  return ok;
}
