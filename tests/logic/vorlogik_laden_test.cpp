// Loading the pre-play tables: damaged files are refused with the alert and
// leave the tables loaded before untouched, all three files or none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/blattwertung.h"
#include "logic/druecken.h"
#include "tests/logic/vorlogik_hilfe.h"

using namespace vorlogik_test;

namespace {

// Snapshot of the table values the tests can read, held as copies so that the state before a load
// can be compared with the state after it.
struct STAND {
  std::vector<short> zellen;
  std::vector<short> pkl;
  std::vector<short> druecken;
  bool operator==(const STAND&) const = default;
};

// Reads the tables in a fixed order, so equal snapshots mean equal values at equal places: 20 * 64
// = 1280 hand ratings, 8 * 8 * 8 = 512 values of Pkl_Wert and 64 pairs of the discard table, whose
// entries count from 1.
STAND Stand() {
  STAND s;
  for (short z = 0; z < 20; ++z)
    for (short sp = 0; sp < 64; ++sp) s.zellen.push_back(Logitab_Wert(z, sp));
  for (short x = 0; x < 8; ++x)
    for (short y = 0; y < 8; ++y)
      for (short z = 0; z < 8; ++z) s.pkl.push_back(Pkl_Wert(x, y, z));
  for (short p = 1; p <= 64; ++p) {
    s.druecken.push_back(Druecken_Tabelle().Druecken_Blatt[p]);
    s.druecken.push_back(Druecken_Tabelle().Druecken_Wert[p]);
  }
  return s;
}

// The values run from -100 to 100, which Blattwertung_Datei stores as bytes 0 to 200. Another
// offset below 201 changes every cell: the first byte is 0 for offset 0 and 3 for offset 3.
std::string Blattwertung_Inhalt(short versatz) {
  std::vector<short> t;
  for (int i = 0; i < 1280; ++i) t.push_back(static_cast<short>((i * 7 + versatz) % 201 - 100));
  return Blattwertung_Datei(t);
}

// The numbers stay within -2 to 4, so 5 and -3 are the nearest values outside the range.
std::string Null_Inhalt(short versatz) {
  std::vector<short> n;
  for (int i = 0; i < Null_Anzahl; ++i) n.push_back(static_cast<short>((i + versatz) % 7 - 2));
  return Null_Datei(n);
}

// The codes leave out 4, and the values run from -9 to 99. With offset 3 the first record is
// codes[4] = 6 and 6 % 109 - 9 = -3, the pair the tests look for; offset 0 gives 2 and -6.
std::string Druecken_Inhalt(short versatz) {
  const short codes[] = {1, 2, 3, 5, 6, 7, 8};
  std::vector<short> b, w;
  for (int p = 1; p <= 64; ++p) {
    b.push_back(codes[(p + versatz) % 7]);
    w.push_back(static_cast<short>((p * 3 + versatz) % 109 - 9));
  }
  return Druecken_Datei(b, w);
}

class LADEN : public ::testing::Test {
 protected:
  // The tables are reached through free functions and outlive a fixture, so each test first loads
  // a known set. Afterwards memory holds offset 0 while the disk holds offset 3, and whatever a
  // load takes over becomes visible.
  void SetUp() override {
    Alarme_Aufzeichnen();
    Alle_Schreiben(0);
    ASSERT_EQ(verzeichnis_.Laden(), 1);
    vorher_ = Stand();
    Alarme_Aufzeichnen();
    Alle_Schreiben(3);  // valid, different tables: must not be taken in part
  }

  void Alle_Schreiben(short versatz) {
    verzeichnis_.Schreiben("Blattwertung.bin", Blattwertung_Inhalt(versatz));
    verzeichnis_.Schreiben("Null.bin", Null_Inhalt(versatz));
    verzeichnis_.Schreiben("Druecken.bin", Druecken_Inhalt(versatz));
  }

  PROGRAMMVERZEICHNIS verzeichnis_;
  STAND vorher_;
};

TEST_F(LADEN, ValidFilesReplaceTheTablesCompletely) {
  ASSERT_EQ(verzeichnis_.Laden(), 1);
  EXPECT_EQ(Alarme().Anzahl, 0);
  const STAND neu = Stand();
  EXPECT_NE(neu.zellen, vorher_.zellen);
  EXPECT_NE(neu.pkl, vorher_.pkl);
  EXPECT_NE(neu.druecken, vorher_.druecken);
  EXPECT_EQ(Druecken_Tabelle().Druecken_Blatt[1], 6);
  EXPECT_EQ(Druecken_Tabelle().Druecken_Wert[1], -3);
}

struct SCHADEN {
  const char* datei;
  std::string inhalt;  // empty with fehlt: the file is removed
  // Separates a file that does not exist from one that exists with no bytes; both have empty
  // contents here.
  bool fehlt;
};

// Each entry spoils one file in one way, with the rest taken from the valid offset 3 contents.
// Bytes 201 and 255 lie above the highest stored rating of 200. Searching for the separator from
// size - 2 skips the final one, so the cut drops exactly the last record. A bad first record
// replaces the old one, which keeps the record count right and leaves the value or its syntax as
// the only reason to refuse.
std::vector<SCHADEN> Schaeden() {
  std::string kaputt = Blattwertung_Inhalt(3);
  kaputt[700] = static_cast<char>(201);
  std::string ganz_kaputt = Blattwertung_Inhalt(3);
  ganz_kaputt[0] = static_cast<char>(255);
  const std::string null = Null_Inhalt(3);
  const std::string druecken = Druecken_Inhalt(3);
  const std::string ein_record = "1,5\r";
  return {
      {"Blattwertung.bin", "", true},
      {"Blattwertung.bin", "", false},
      {"Blattwertung.bin", Blattwertung_Inhalt(3).substr(0, 1279), false},
      {"Blattwertung.bin", Blattwertung_Inhalt(3) + "x", false},
      {"Blattwertung.bin", kaputt, false},
      {"Blattwertung.bin", ganz_kaputt, false},
      {"Null.bin", "", true},
      {"Null.bin", "", false},
      {"Null.bin", null.substr(0, null.rfind('\r', null.size() - 2) + 1), false},
      {"Null.bin", null + "0\r", false},
      {"Null.bin", "5\r" + null.substr(null.find('\r') + 1), false},
      {"Null.bin", "-3\r" + null.substr(null.find('\r') + 1), false},
      {"Null.bin", "x\r" + null.substr(null.find('\r') + 1), false},
      {"Null.bin", "3,4\r" + null.substr(null.find('\r') + 1), false},
      {"Null.bin", "99999\r" + null.substr(null.find('\r') + 1), false},
      {"Null.bin", null + "x", false},
      {"Druecken.bin", "", true},
      {"Druecken.bin", "", false},
      {"Druecken.bin", druecken.substr(0, druecken.rfind('\r', druecken.size() - 2) + 1), false},
      {"Druecken.bin", druecken + ein_record, false},
      {"Druecken.bin", "4,5\r" + druecken.substr(druecken.find('\r') + 1), false},
      {"Druecken.bin", "0,5\r" + druecken.substr(druecken.find('\r') + 1), false},
      {"Druecken.bin", "9,5\r" + druecken.substr(druecken.find('\r') + 1), false},
      {"Druecken.bin", "1,100\r" + druecken.substr(druecken.find('\r') + 1), false},
      {"Druecken.bin", "1,-10\r" + druecken.substr(druecken.find('\r') + 1), false},
      {"Druecken.bin", "1;5\r" + druecken.substr(druecken.find('\r') + 1), false},
      {"Druecken.bin", "1 ,5\r" + druecken.substr(druecken.find('\r') + 1), false},
      {"Druecken.bin", druecken + "x", false},
  };
}

TEST_F(LADEN, DamagedFilesAreRefusedAndTheOldTablesStay) {
  for (const SCHADEN& s : Schaeden()) {
    // Repairs the file spoiled in the previous round, so that only one file is bad at a time.
    Alle_Schreiben(3);
    if (s.fehlt)
      verzeichnis_.Loeschen(s.datei);
    else
      verzeichnis_.Schreiben(s.datei, s.inhalt);
    // Clears the count, so that the single alert expected below belongs to this file.
    Alarme_Aufzeichnen();
    EXPECT_EQ(verzeichnis_.Laden(), 0) << s.datei << ": " << s.inhalt.substr(0, 12);
    EXPECT_EQ(Alarme().Anzahl, 1) << s.datei;
    EXPECT_EQ(Alarme().Typ, 3);
    EXPECT_EQ(Alarme().Text, std::string("Die Datei|") + s.datei + "|wurde nicht gefunden oder ist fehlerhaft!");
    // The two undamaged files hold offset 3, so taking over even one of them would differ from the
    // snapshot.
    EXPECT_TRUE(Stand() == vorher_) << s.datei << ": " << s.inhalt.substr(0, 12);
  }
}

TEST_F(LADEN, SeparatorsMayBeAnyWhiteSpace) {
  std::string null = Null_Inhalt(3);
  // The address difference is the index of the character: separators at multiples of 3 become line
  // feeds, the others blanks.
  for (char& c : null)
    if (c == '\r') c = (&c - null.data()) % 3 == 0 ? '\n' : ' ';
  std::string druecken = Druecken_Inhalt(3);
  // The inserted text contains a carriage return itself. Stepping over all four characters keeps
  // the search from finding it again and growing the string without end.
  for (size_t i = 0; (i = druecken.find('\r', i)) != std::string::npos; i += 4) druecken.replace(i, 1, " \r\n\t");
  // A blank after the comma is accepted, whereas the damaged record "1 ,5" has it before the
  // comma.
  druecken.replace(druecken.find(','), 1, ", ");
  verzeichnis_.Schreiben("Null.bin", null);
  verzeichnis_.Schreiben("Druecken.bin", druecken);
  EXPECT_EQ(verzeichnis_.Laden(), 1);
  EXPECT_EQ(Alarme().Anzahl, 0);
  EXPECT_EQ(Druecken_Tabelle().Druecken_Wert[1], -3);
}

TEST_F(LADEN, DiscardTableAloneLoadsOnlyWhenValid) {
  SYSPATH pfad = verzeichnis_.Pfad();
  // Druecken_Laden expects the folder that holds the file, while Vorlogik_Init starts from the
  // program directory.
  std::snprintf(pfad.Verzeichnis, sizeof pfad.Verzeichnis, "%s", verzeichnis_.Vorlogik().c_str());
  verzeichnis_.Schreiben("Druecken.bin", "1,5\r");
  EXPECT_EQ(Druecken_Laden(pfad), 0);
  EXPECT_TRUE(Stand() == vorher_);
  verzeichnis_.Schreiben("Druecken.bin", Druecken_Inhalt(3));
  EXPECT_EQ(Druecken_Laden(pfad), 1);
  EXPECT_EQ(Druecken_Tabelle().Druecken_Wert[1], -3);
  // A different Blattwertung.bin lies on the disk, but loading the discard table alone must not
  // pick it up.
  EXPECT_EQ(Stand().zellen, vorher_.zellen);
}

// The ratings can still be asked for after Vorlogik_Exit and then read as 0 in all cells.
TEST_F(LADEN, ExitReleasesTheHandRatingTable) {
  Vorlogik_Exit();
  for (short z = 0; z < 20; ++z)
    for (short s = 0; s < 64; ++s) ASSERT_EQ(Logitab_Wert(z, s), 0);
}

TEST(VORLOGIK_DATEN, DeliveredFilesLoad) {
  Alarme_Aufzeichnen();
  SYSPATH pfad;
  // Uses the real data directory in place of a temporary one; WELO_QUELLEN has to be a string
  // usable with %s.
  std::snprintf(pfad.Verzeichnis, sizeof pfad.Verzeichnis, "%s/data/", WELO_QUELLEN);
  EXPECT_EQ(Vorlogik_Init(&pfad), 1);
  EXPECT_EQ(Alarme().Anzahl, 0);
}

}  // namespace
