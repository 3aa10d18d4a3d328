/*
 * Checks the example store behind the training: its byte image, its file and the global
 * net_beispiele. Mit_Beispielen builds a small store, Bytes turns it into an image, and
 * Net_Aus_Bytes reads that image back, either intact or with single bytes altered at offsets from
 * Versatz. An image holds a count byte and a type byte per entry, with that entry's 52-byte
 * records directly behind them, so one wrong count shifts everything that follows. The tests on
 * net_beispiele share that one object, so what they load, clear or add stays until it is emptied.
 */
#include "logic/beispiele.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "logik_testumgebung.h"
#include "model/einblatt.h"
#include "ovalis/alert.h"
#include "ovalis/datei.h"

namespace {

// Fills every field with a value the reader accepts, so a test can spoil one of them and know the
// cause of a refusal. Tp gets the locations 0 to 3 in turn, then the special values 200 and 255.
// Cards start at slot 1. The slot after the hand has to be zero for the reader, which relies on a
// new NETBEISPIEL having its card slots cleared.
NETBEISPIEL Beispiel(short wert, std::initializer_list<KARTE> karten) {
  NETBEISPIEL b;
  b.Wert = wert;
  b.Abstand = -100;
  b.Maximum = 1;
  b.Position = 1;
  for (int i = 0; i < 13; ++i) b.Tp[i] = static_cast<unsigned char>(i % 4);
  b.Tp[4] = 200;
  b.Tp[0] = 255;
  int i = 1;
  for (KARTE k : karten) b.Karten[i++] = k;
  b.Kartenzahl = static_cast<unsigned char>(karten.size());
  return b;
}

// Two entries far apart, [1][26] and [4][6], so a reader that loses its place in the first shows
// it in the second. The three-card example has Position 3, the last card of its hand, and the
// value 300, the highest accepted.
std::unique_ptr<NETZE> Mit_Beispielen() {
  auto netze = std::make_unique<NETZE>();
  NETTYP& a = netze->Netz[1][26];
  a.Anzahl = 2;
  a.Typ = TAB_VHTR;
  a.Beispiel[0] = Beispiel(-300, {KARTENOBJEKT::Kreuz_Bube, KARTENOBJEKT::Kreuz_As});
  a.Beispiel[1] = Beispiel(300, {KARTENOBJEKT::Kreuz_Sieben, KARTENOBJEKT::Karo_Bube, KARTENOBJEKT::Kreuz_Zehn});
  a.Beispiel[1].Position = 3;
  a.Beispiel[1].Abstand = 2;
  NETTYP& f = netze->Netz[4][6];
  f.Anzahl = 1;
  f.Typ = TAB_FILTER;
  f.Beispiel[0] = Beispiel(40, {KARTENOBJEKT::Kreuz_Acht});
  return netze;
}

std::string Bytes(const NETZE& netze) {
  std::string s;
  Net_In_Bytes(&netze, &s);
  return s;
}

// Offset of the first record of entry (feld, nummer) in the image of Mit_Beispielen.
long Versatz(int feld, int nummer) { return 2L * (feld * 35 + nummer) + (feld * 35 + nummer > 61 ? 2 * 52 : 0) + 2; }

// 5 fields of 35 entries with 2 bytes each give 350, all zero when nothing is stored.
TEST(Beispieldatei, OhneBeispieleDreihundertfuenfzigBytes) {
  NETZE leer;
  EXPECT_EQ(Bytes(leer), std::string(350, '\0'));
}

TEST(Beispieldatei, SchreibenUndLesenGebenDasselbe) {
  auto netze = Mit_Beispielen();
  std::string bytes = Bytes(*netze);
  ASSERT_EQ(bytes.size(), 350u + 3 * 52);
  // Entry [1][26] has index 1 * 35 + 26 = 61, so its first record starts at 2 * 61 + 2 = 124, with
  // the count at 122 and the type at 123.
  long v = Versatz(1, 26);
  EXPECT_EQ(static_cast<unsigned char>(bytes[v - 2]), 2);
  EXPECT_EQ(static_cast<unsigned char>(bytes[v - 1]), TAB_VHTR);
  EXPECT_EQ(static_cast<unsigned char>(bytes[v + 2]), 0xD4);  // -300 little-endian: D4 FE
  EXPECT_EQ(static_cast<unsigned char>(bytes[v + 3]), 0xFE);
  EXPECT_EQ(static_cast<unsigned char>(bytes[v + 21]), 2);                        // Kartenzahl
  EXPECT_EQ(static_cast<unsigned char>(bytes[v + 23]), KARTENOBJEKT::Kreuz_Bube);  // Karten[1]
  auto gelesen = std::make_unique<NETZE>();
  ASSERT_EQ(Net_Aus_Bytes(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<long>(bytes.size()), gelesen.get()), 1);
  // Comparing the images covers all stored fields at once; the single checks after it show that
  // they also landed in the right members.
  EXPECT_EQ(Bytes(*gelesen), bytes);
  EXPECT_EQ(gelesen->Netz[1][26].Beispiel[1].Abstand, 2);
  EXPECT_EQ(gelesen->Netz[1][26].Beispiel[1].Karten[2], KARTENOBJEKT::Karo_Bube);
  EXPECT_EQ(gelesen->Netz[4][6].Beispiel[0].Wert, 40);
}

// A count above two keeps the first two records and still consumes all of
// them, so the following entries are read from the right place.
TEST(Beispieldatei, UeberzaehligeBeispieleWerdenUebersprungen) {
  auto netze = Mit_Beispielen();
  std::string bytes = Bytes(*netze);
  long v = Versatz(1, 26);
  bytes[v - 2] = 5;
  // The entry now claims five records: the original two, then second, first, second again. Were
  // only two consumed, the next count would be read from the middle of a record.
  std::string drei_mehr = bytes.substr(v + 52, 52) + bytes.substr(v, 52) + bytes.substr(v + 52, 52);
  bytes.insert(v + 2 * 52, drei_mehr);
  auto gelesen = std::make_unique<NETZE>();
  ASSERT_EQ(Net_Aus_Bytes(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<long>(bytes.size()), gelesen.get()), 1);
  EXPECT_EQ(gelesen->Netz[1][26].Anzahl, 2);
  EXPECT_EQ(gelesen->Netz[1][26].Beispiel[0].Wert, -300);
  EXPECT_EQ(gelesen->Netz[4][6].Anzahl, 1);
  EXPECT_EQ(gelesen->Netz[4][6].Beispiel[0].Wert, 40);
  EXPECT_EQ(Bytes(*gelesen), Bytes(*netze));
}

// Every example is checked; one that cannot be valid makes the whole file
// count as missing.
TEST(Beispieldatei, UngueltigeBeispieleVerwerfenDieDatei) {
  // Within a record Position is at +0, Wert at +2, Maximum at +6, Tp from +8, Kartenzahl at +21
  // and Karten from +22. Karten[1] is therefore at +23, and +26 is Karten[4], the first slot
  // behind three cards. The entry's type byte lies just before the first record, at v - 52 - 1.
  const long v = Versatz(1, 26) + 52;  // the second, three-card example
  struct Fall {
    const char* was;
    long stelle;
    unsigned char wert;
  } faelle[] = {
      {"Kartenzahl 12", v + 21, 12},      {"Kartenzahl 0", v + 21, 0},  {"Position 0", v + 0, 0},
      {"Position hinter der Hand", v + 0, 4}, {"Karte 99", v + 24, 99}, {"Karte 19", v + 23, 19},
      {"doppelte Karte", v + 24, KARTENOBJEKT::Kreuz_Sieben},             {"keine Null nach der Hand", v + 26, 11},
      {"Ort 7", v + 8 + 5, 7},             {"Ort 200 ist erlaubt, 201 nicht", v + 8 + 5, 201},
      {"Typ 8", v - 52 - 1, 8},            {"Maximum 2", v + 6, 2},       {"Wert 301", v + 2, 0x2D},
  };
  auto netze = Mit_Beispielen();
  const std::string gut = Bytes(*netze);
  for (const Fall& f : faelle) {
    std::string bytes = gut;
    bytes[f.stelle] = static_cast<char>(f.wert);
    // 301 is 0x012D, low byte first, so the value spans two bytes.
    if (std::string(f.was) == "Wert 301") bytes[f.stelle + 1] = 0x01;
    // The target starts out filled, so the zero counts below prove that a refused image also
    // empties what was there before.
    auto gelesen = Mit_Beispielen();
    EXPECT_EQ(Net_Aus_Bytes(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<long>(bytes.size()), gelesen.get()), 0) << f.was;
    EXPECT_EQ(gelesen->Netz[1][26].Anzahl, 0) << f.was;
    EXPECT_EQ(gelesen->Netz[4][6].Anzahl, 0) << f.was;
  }
  // Too short for the 350 bytes of counts and types, one byte short, and one byte too long: the
  // length must match exactly what the counts announce.
  for (long laenge : {0L, 1L, 349L, static_cast<long>(gut.size()) - 1, static_cast<long>(gut.size()) + 1}) {
    std::string bytes = gut;
    bytes.resize(laenge, '\0');
    auto gelesen = std::make_unique<NETZE>();
    EXPECT_EQ(Net_Aus_Bytes(reinterpret_cast<const unsigned char*>(bytes.data()), laenge, gelesen.get()), 0) << laenge;
  }
}

// Answers each alert with its default, so no test waits for a user.
short Still(short, const char*, short vorgabe) { return vorgabe; }

TEST(Beispieldatei, DateiLesenUndSicherSchreiben) {
  LOGIKVERZEICHNIS dir;
  Alertbox_Hook_Setzen(Still);
  SYSPATH pfad;
  Path_Get_Program(&pfad);
  Path_chdir(&pfad, "Ressourcen");
  Path_chdir(&pfad, "Spiellogik");
  Path_Set_Dateiname(&pfad, "X_NET.spn");
  auto netze = Mit_Beispielen();
  dir.Schreiben("X_NET.spn", Bytes(*netze));
  Net_Load(&pfad);
  EXPECT_EQ(net_beispiele.Netz[1][26].Anzahl, 2);
  Net_Clear(TAB_VHN, 26);
  // Entry numbers run from 0 to 34 and TAB_KEINE has no field, so this call and the next must
  // change nothing; [4][6] keeps its example.
  Net_Clear(TAB_MHN, 35);
  Net_Clear(TAB_KEINE, 26);
  EXPECT_EQ(net_beispiele.Netz[1][26].Anzahl, 0);
  EXPECT_EQ(net_beispiele.Netz[4][6].Anzahl, 1);

  Alert_Zuruecksetzen();
  // The failed save reports 0, raises one alert and leaves the old file whole. That file still
  // holds all three examples while memory has only one, so a partial overwrite would show. The
  // simulation is switched off before the file is read again.
  File_Fehler_Simulieren(10, 0, 0);
  EXPECT_EQ(Net_Save(&pfad), 0);
  File_Fehler_Simulieren(-1, 0, 0);
  EXPECT_EQ(Alert_Anzahl(), 1);
  EXPECT_EQ(dir.Lesen("X_NET.spn"), Bytes(*netze));
  ASSERT_EQ(Net_Save(&pfad), 1);
  // Only the example in [4][6] is left: 350 + 52 bytes.
  EXPECT_EQ(dir.Lesen("X_NET.spn").size(), 350u + 52);

  // Loading an unreadable file empties the store instead of keeping the examples from before.
  dir.Schreiben("X_NET.spn", "kaputt");
  Net_Load(&pfad);
  EXPECT_EQ(net_beispiele.Netz[4][6].Anzahl, 0);
  Alertbox_Hook_Setzen(nullptr);
}

// The field number is the first index into Netz; 255 marks a type without a field, which callers
// must not use as an index.
TEST(Beispieldatei, FeldnummernDerFamilien) {
  EXPECT_EQ(Net_Typ_Convert(TAB_VHBB), 0);
  EXPECT_EQ(Net_Typ_Convert(TAB_VHN), 1);
  EXPECT_EQ(Net_Typ_Convert(TAB_MHBB), 2);
  EXPECT_EQ(Net_Typ_Convert(TAB_MHN), 3);
  EXPECT_EQ(Net_Typ_Convert(TAB_FILTER), 4);
  EXPECT_EQ(Net_Typ_Convert(TAB_KEINE), 255);
  EXPECT_EQ(Net_Typ_Convert(static_cast<TABELLTYP>(8)), 255);
}

}  // namespace

namespace {

// A third lesson drops the oldest; the file then holds the two newest, the
// older first.
TEST(Beispieldatei, DritteLektionVerdraengtDieAelteste) {
  // Starts from an empty store, so the counts don't depend on which tests ran before.
  Net_Leeren(&net_beispiele);
  WO tp[13];
  for (WO& w : tp) w = Im_Spiel;
  EINBLATT hand;
  hand.Put(KARTENOBJEKT::Kreuz_Zehn);
  hand.Put(KARTENOBJEKT::Kreuz_Sieben);
  // Only two examples fit per entry: 10 and 20 are stored, then 30 pushes out 10 and 20 moves to
  // the front. The cards keep the order of the hand, the Zehn before the Sieben.
  for (short wert : {10, 20, 30}) Net_Add(TAB_MHN, 5, tp, 2, wert, -100, 0, &hand);
  const NETTYP& netz = net_beispiele.Netz[3][5];
  ASSERT_EQ(netz.Anzahl, 2);
  EXPECT_EQ(netz.Typ, TAB_MHN);
  EXPECT_EQ(netz.Beispiel[0].Wert, 20);
  EXPECT_EQ(netz.Beispiel[1].Wert, 30);
  EXPECT_EQ(netz.Beispiel[1].Kartenzahl, 2);
  EXPECT_EQ(netz.Beispiel[1].Karten[1], KARTENOBJEKT::Kreuz_Zehn);
  EXPECT_EQ(netz.Beispiel[1].Karten[2], KARTENOBJEKT::Kreuz_Sieben);
  EXPECT_EQ(netz.Beispiel[1].Karten[3], KARTENOBJEKT::Keine_Karte);
  std::string bytes = Bytes(net_beispiele);
  auto gelesen = std::make_unique<NETZE>();
  ASSERT_EQ(Net_Aus_Bytes(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<long>(bytes.size()), gelesen.get()), 1);
  EXPECT_EQ(gelesen->Netz[3][5].Beispiel[0].Wert, 20);

  // Lessons the file could not hold are not stored.
  Net_Add(TAB_MHN, 35, tp, 1, 40, -100, 0, &hand);
  Net_Add(TAB_KEINE, 5, tp, 1, 40, -100, 0, &hand);
  // Position 3 lies behind the two-card hand. This call and the last aim at [3][5], where a stored
  // lesson would replace 30 with 40 as the newest.
  Net_Add(TAB_MHN, 5, tp, 3, 40, -100, 0, &hand);
  // Changed only now, so the refusals above cannot be due to the bad location.
  tp[3] = static_cast<WO>(9);
  Net_Add(TAB_MHN, 5, tp, 1, 40, -100, 0, &hand);
  EXPECT_EQ(net_beispiele.Netz[3][5].Beispiel[1].Wert, 30);
  // Leaves the shared store empty for whatever runs next.
  Net_Leeren(&net_beispiele);
}

}  // namespace
