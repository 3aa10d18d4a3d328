/*
 * Exercises a list of games in memory and on disk: entries go in through Append_Eintrag, running
 * totals come out through Aktuell and Lesen, and Speichern and Laden carry the list through a
 * binary file. Save and load both ask the headless surface for a path, which the fixture answers
 * from its member datei, so a test sets datei first. The file tests then read the raw bytes back,
 * damage them or let single write steps fail, and compare file, alert and list afterwards. Alerts
 * are counted in shared state, which is cleared where a fresh count is needed.
 */
#include "flow/spielliste.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "ovalis/alert.h"
#include "ovalis/datei.h"
#include "presentation/texte.h"
#include "tests/flow/tisch_fixture.h"
#include "tests/ovalis/abbruchtest.h"
#include "tests/ovalis/testverzeichnis.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// A lost game is passed as a negative wert, such as -48, since Verloren follows from its sign.
// Fields not set here keep what SPIELSTRUCT starts with.
SPIELSTRUCT Spiel(SPIELART::TRUMPF t, SPIELART::SPIEL_TYP typ, short spitzen, short wert) {
  SPIELSTRUCT s;
  s.Trumpf = t;
  s.Spieltyp = typ;
  s.Spitzen = spitzen;
  s.Spielwert = wert;
  s.Verloren = wert < 0;
  return s;
}

class Liste_Test : public TischTest {
 protected:
  void SetUp() override {
    TischTest::SetUp();
    // Process id and test name keep parallel runs apart. A parameterised test's name contains a
    // slash, so its path is one level deeper and needs create_directories.
    verzeichnis = fs::temp_directory_path() / ("welo_liste_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(verzeichnis);
    // An empty datei plays the user who cancels: the selector returns 0. The lambda reads datei at
    // each call, so a test may change it between two saves.
    oberflaeche.Datei_Waehlen = [this](SYSPATH* pfad, int) {
      return datei.empty() ? 0 : Path_Set_Voller_Name(pfad, datei.c_str());
    };
    Alert_Zuruecksetzen();
    // The alerts are recorded; the test log need not show them.
    Alertbox_Hook_Setzen([](short, const char*, short vorgabe) { return vorgabe; });
  }
  void TearDown() override {
    // The hook and the simulated write errors live outside the fixture and would reach into the
    // next test if left set.
    Alertbox_Hook_Setzen(nullptr);
    File_Fehler_Simulieren(-1, 0, 0);
    fs::remove_all(verzeichnis);
    TischTest::TearDown();
  }
  // Person 1 declares and scores 36, person 0 scores -48, then a passed game.
  void Drei_Eintraege(LISTE* liste) {
    const SPIELSTRUCT kreuz = Spiel(SPIELART::Kreuz, SPIELART::Normal, 2, 36);
    const SPIELSTRUCT pik = Spiel(SPIELART::Pik, SPIELART::Hand, -1, -48);
    ASSERT_TRUE(liste->Append_Eintrag(Vorhand, &kreuz));
    ASSERT_TRUE(liste->Append_Eintrag(Hinterhand, &pik));
    ASSERT_TRUE(liste->Append_Eintrag(Hinterhand, nullptr));
  }
  // A file that is missing or cannot be opened gives an empty vector, not an error.
  Bytes Lesen(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
  }
  void Schreiben(const std::string& name, const Bytes& b) {
    std::ofstream f(name, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  std::string Name(const char* datei_name) { return (verzeichnis / datei_name).string(); }

  fs::path verzeichnis;
  std::string datei;
};

TEST_F(Liste_Test, EnteringGamesKeepsRunningTotals) {
  LISTE liste;
  Drei_Eintraege(&liste);
  short g, v, p;
  // Won, lost and points by person. Hinterhand, Vorhand and Mittelhand are 0, 1 and 2, so the
  // POSITION passed to Aktuell serves here as a person number, not as a seat.
  const short erwartet[3][3] = {{0, 1, -48}, {1, 0, 36}, {0, 0, 0}};
  for (int person = 0; person < 3; ++person) {
    liste.Aktuell(static_cast<POSITION>(person), &g, &v, &p);
    EXPECT_EQ(g, erwartet[person][0]);
    EXPECT_EQ(v, erwartet[person][1]);
    EXPECT_EQ(p, erwartet[person][2]);
  }
  POSITION spieler;
  short grundwert, spitzen, wert, stand;
  SPIELART::SPIEL_TYP typ;
  SPIELART::GEWINN_STUFE stufe;
  // A passed game is stored with base value 9 and value 0. Index 3, read further down, lies past
  // the last entry and yields base value 0.
  liste.Lesen(2, &spieler, &grundwert, &spitzen, &typ, &stufe, &wert, &stand);
  EXPECT_EQ(grundwert, 9);
  EXPECT_EQ(wert, 0);
  liste.Lesen(1, &spieler, &grundwert, &spitzen, &typ, &stufe, &wert, &stand);
  EXPECT_EQ(spieler, Hinterhand);
  EXPECT_EQ(grundwert, 11);
  EXPECT_EQ(spitzen, -1);
  EXPECT_EQ(stand, -48);
  liste.Lesen(3, &spieler, &grundwert, &spitzen, &typ, &stufe, &wert, &stand);
  EXPECT_EQ(grundwert, 0);
  // 50 per game won, -50 per game lost, 40 for each game another lost.
  EXPECT_EQ(Liste_Turnierpunkte(liste, Hinterhand), -48 - 50);
  EXPECT_EQ(Liste_Turnierpunkte(liste, Vorhand), 36 + 50 + 40);
  EXPECT_EQ(Liste_Turnierpunkte(liste, Mittelhand), 40);
}

TEST_F(Liste_Test, TheFortyNinthEntryIsRefused) {
  LISTE liste;
  const SPIELSTRUCT s = Spiel(SPIELART::Karo, SPIELART::Normal, 1, 18);
  // 48 entries fill the indexes 0 to 47. The refused one must leave the totals alone: 48 games and
  // 48 * 18 = 864 points.
  for (int k = 0; k < 48; ++k) ASSERT_TRUE(liste.Append_Eintrag(Mittelhand, &s));
  EXPECT_FALSE(liste.Append_Eintrag(Mittelhand, &s));
  EXPECT_EQ(liste.Top(), 47);
  EXPECT_STREQ(Alert_Letzter_Rohtext(), "FEHLER: Liste_Eintrag zu gross!");
  short g, v, p;
  liste.Aktuell(Mittelhand, &g, &v, &p);
  EXPECT_EQ(g, 48);
  EXPECT_EQ(p, 48 * 18);
}

TEST_F(Liste_Test, GoldenBytesOfThreeEntries) {
  LISTE liste;
  Drei_Eintraege(&liste);
  datei = Name("drei.WLS");
  ASSERT_TRUE(liste.Speichern());
  const Bytes b = Lesen(datei);
  // The fixed part has 53 bytes of header text, 5 single bytes, 11 for the date with its
  // terminator and 3 * 20 for the names, together 129. Three entries of 19 bytes bring the file to
  // 186. Byte 57 holds the index of the last entry, here 2.
  ASSERT_EQ(b.size(), 129u + 3 * 19);
  Bytes kopf(Text_WELOLISTE_HEADER(), Text_WELOLISTE_HEADER() + 53);
  EXPECT_TRUE(std::equal(kopf.begin(), kopf.end(), b.begin()));
  EXPECT_EQ(Bytes(b.begin() + 53, b.begin() + 58), (Bytes{26, 0, 0, 1, 2}));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[58])), liste.Datum());
  EXPECT_EQ(b[68], 0);
  const Bytes name0(b.begin() + 69, b.begin() + 89);
  EXPECT_EQ(name0, (Bytes{'H', 'a', 'n', 'n', 'o', 0, 0, 0, 0, 0, 0, '(', 'P', 'l', 'a', 'y', 'e', 'r', '0', ')'}));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[89])), "Speedy");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[109])), "Jerry");
  const Bytes eintraege(b.begin() + 129, b.end());
  // One row per entry: person, base value, Spitzen, Spieltyp, Gewinnstufe and the value in two
  // bytes, low byte first; then won, lost and a two-byte total for each person. -48 is 0xFFD0,
  // hence 208, 0xFF. Totals are cumulative, so the passed third game repeats those of the second.
  const Bytes erwartet = {
      1, 12, 2,    0, 0, 36,  0,    0, 0, 0, 0,    1, 0, 36, 0,    0, 0, 0, 0,
      0, 11, 0xFF, 2, 0, 208, 0xFF, 0, 1, 208, 0xFF, 1, 0, 36, 0,  0, 0, 0, 0,
      0, 9,  0,    0, 0, 0,   0,    0, 1, 208, 0xFF, 1, 0, 36, 0,  0, 0, 0, 0};
  EXPECT_EQ(eintraege, erwartet);
}

TEST_F(Liste_Test, FullAndEmptyListsRoundTrip) {
  for (int anzahl : {48, 0}) {
    LISTE liste;
    for (int k = 0; k < anzahl; ++k) {
      // Person 0 loses 16 times 46, which makes -736, and the other two reach 16 * 96 = 1536 each,
      // so the totals need both of their bytes.
      const SPIELSTRUCT s = Spiel(k % 2 ? SPIELART::Grand : SPIELART::Null, SPIELART::Normal, k % 2 ? -3 : 0,
                                  static_cast<short>(k % 3 ? 96 : -46));
      ASSERT_TRUE(liste.Append_Eintrag(static_cast<POSITION>(k % 3), &s));
    }
    datei = Name("voll.WLS");
    ASSERT_TRUE(liste.Speichern());
    const Bytes vorher = Lesen(datei);
    LISTE geladen;
    ASSERT_TRUE(geladen.Laden());
    EXPECT_EQ(geladen.Top(), anzahl - 1);
    ASSERT_TRUE(geladen.Speichern());
    EXPECT_EQ(Lesen(datei), vorher);
  }
  EXPECT_EQ(Alert_Anzahl(), 0);
}

struct SCHADEN {
  const char* was;
  std::size_t stelle;  // byte to set, or the length to cut to
  int wert;            // -1: cut the file at stelle
  int keine_liste;     // the alert "keine Weloliste" rather than "fehlerhaft"
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SCHADEN. Without it a failure would print the raw bytes of the struct.
void PrintTo(const SCHADEN& s, std::ostream* os) { *os << s.was; }

class Liste_Schaden : public Liste_Test, public ::testing::WithParamInterface<SCHADEN> {};

TEST_P(Liste_Schaden, IsRejectedAndTheOldListStays) {
  const SCHADEN s = GetParam();
  LISTE liste;
  Drei_Eintraege(&liste);
  datei = Name("kaputt.WLS");
  ASSERT_TRUE(liste.Speichern());
  Bytes b = Lesen(datei);
  if (s.wert < 0) b.resize(s.stelle);
  else b[s.stelle] = static_cast<unsigned char>(s.wert);
  Schreiben(datei, b);

  LISTE alt;
  // One entry with 20 points for Mittelhand differs from the three in the file, so a partly loaded
  // list would show in Top or in the points.
  const SPIELSTRUCT eins = Spiel(SPIELART::Herz, SPIELART::Normal, 1, 20);
  ASSERT_TRUE(alt.Append_Eintrag(Mittelhand, &eins));
  const std::string datum = alt.Datum();
  Alert_Zuruecksetzen();
  EXPECT_FALSE(alt.Laden()) << s.was;
  EXPECT_EQ(Alert_Anzahl(), 1);
  EXPECT_STREQ(Alert_Letzter_Rohtext(),
               s.keine_liste ? Text_Alert_Datei_Laden_keine_Weloliste() : Text_Alert_Datei_Laden_fehlerhaft());
  EXPECT_EQ(alt.Top(), 0);
  EXPECT_EQ(alt.Datum(), datum);
  short g, v, p;
  alt.Aktuell(Mittelhand, &g, &v, &p);
  EXPECT_EQ(p, 20);
}

// Offsets follow the layout in GoldenBytesOfThreeEntries, with entries at 129, 148 and 167.
// "Stand" hits 148 + 9 = 157, the low byte of person 0's total, and "Gewonnen" hits 167 + 11 =
// 178, person 1's count of won games. Top 48 is one above the highest index, Top 1 leaves the
// bytes of a third entry over, and a value of 37 disagrees with the stored total of 36.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Liste_Schaden,
    ::testing::Values(SCHADEN{"kurzer Kopf", 40, -1, 1}, SCHADEN{"ohne Eintraege", 129, -1, 0},
                      SCHADEN{"halber Eintrag", 129 + 19 + 7, -1, 0}, SCHADEN{"Kopftext", 3, 'x', 1},
                      SCHADEN{"Kennung 2", 56, 2, 1}, SCHADEN{"Top 255", 57, 255, 0}, SCHADEN{"Top 48", 57, 48, 0},
                      SCHADEN{"Top kleiner", 57, 1, 0}, SCHADEN{"Alleinspieler 7", 129, 7, 0},
                      SCHADEN{"Spieltyp 6", 129 + 3, 6, 0}, SCHADEN{"Gewinnstufe 3", 129 + 4, 3, 0},
                      SCHADEN{"Grundwert", 129 + 1, 13, 0}, SCHADEN{"Spielwert", 129 + 5, 37, 0},
                      SCHADEN{"Stand", 129 + 19 + 9, 1, 0}, SCHADEN{"Gewonnen", 129 + 2 * 19 + 11, 9, 0}));

TEST_F(Liste_Test, ACarriageReturnAtByte21StillLoadsAndDateAndNamesAreTerminated) {
  LISTE liste;
  Drei_Eintraege(&liste);
  datei = Name("cr.WLS");
  ASSERT_TRUE(liste.Speichern());
  Bytes b = Lesen(datei);
  b[21] = 13;
  // Byte 68, the terminator, is overwritten too, yet the date must come out with ten characters.
  for (int k = 58; k < 69; ++k) b[k] = '7';
  // Ten letters and a newline fill bytes 89 to 99; nine letters come out, without the newline.
  // Laden hands the names to the players, which is why the table is asked below.
  for (int k = 89; k < 100; ++k) b[k] = k == 91 ? '\n' : 'A';
  Schreiben(datei, b);
  LISTE geladen;
  ASSERT_TRUE(geladen.Laden());
  EXPECT_EQ(geladen.Top(), 2);
  EXPECT_STREQ(geladen.Datum(), "7777777777");
  EXPECT_STREQ(tisch->Player_By_Number(WELOTISCH::Computer_Eins)->Name(), "AAAAAAAAA");
}

TEST_F(Liste_Test, ListsLiveBelowTheUsersDataDirectory) {
  const char* alt = std::getenv("XDG_DATA_HOME");
  // Copied before setenv, which may invalidate the pointer from getenv. Afterwards alt only tells
  // whether the variable was set, so that unset is restored as unset and not as empty.
  const std::string gemerkt = alt ? alt : "";
  ::setenv("XDG_DATA_HOME", verzeichnis.c_str(), 1);
  LISTE liste;
  liste.Initialise_Path();
  if (alt) ::setenv("XDG_DATA_HOME", gemerkt.c_str(), 1);
  else ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(std::string(liste.Pfad()->Verzeichnis), (verzeichnis / "welo" / "Spiellisten").string() + "/");
  EXPECT_STREQ(liste.Pfad()->Dateiname, Text_Dateiname_DEMO_WLS());
  EXPECT_TRUE(fs::is_directory(verzeichnis / "welo" / "Spiellisten"));
}

TEST_F(Liste_Test, CancelledOrMissingLoadKeepsTheList) {
  LISTE liste;
  Drei_Eintraege(&liste);
  // Cancelling counts as success, a missing file as failure with an alert of type 3; neither
  // touches the entries.
  datei.clear();
  EXPECT_TRUE(liste.Laden());
  EXPECT_EQ(liste.Top(), 2);
  datei = Name("fehlt.WLS");
  EXPECT_FALSE(liste.Laden());
  EXPECT_EQ(liste.Top(), 2);
  EXPECT_EQ(Alert_Letzter_Typ(), 3);
}

TEST_F(Liste_Test, AFailedWriteKeepsTheOldFile) {
  LISTE liste;
  Drei_Eintraege(&liste);
  datei = Name("alt.WLS");
  ASSERT_TRUE(liste.Speichern());
  const Bytes alt = Lesen(datei);
  const SPIELSTRUCT s = Spiel(SPIELART::Grand, SPIELART::Normal, 1, 48);
  ASSERT_TRUE(liste.Append_Eintrag(Vorhand, &s));
  for (int fall = 0; fall < 3; ++fall) {
    // Each pass switches on one argument: (100, 0, 0), (-1, 1, 0), then (-1, 0, 1). The state
    // without errors is (-1, 0, 0).
    File_Fehler_Simulieren(fall == 0 ? 100 : -1, fall == 1, fall == 2);
    Alert_Zuruecksetzen();
    EXPECT_FALSE(liste.Speichern()) << fall;
    EXPECT_STREQ(Alert_Letzter_Rohtext(), Text_Alert_Datei_Speichern_schreibfehler());
    EXPECT_EQ(Lesen(datei), alt);
  }
  EXPECT_TRUE(liste.Geaendert());
  File_Fehler_Simulieren(-1, 0, 0);
  datei = Name("gibt/es/nicht.WLS");
  EXPECT_FALSE(liste.Speichern());
  EXPECT_STREQ(Alert_Letzter_Rohtext(), Text_Alert_Datei_Speichern_nicht_schreiben());
  // Only alt.WLS may be left: a failed save must not leave an auxiliary file beside it.
  int dateien = 0;
  for (const auto& e : fs::directory_iterator(verzeichnis)) dateien += e.is_regular_file();
  EXPECT_EQ(dateien, 1);
  EXPECT_TRUE(liste.Geaendert());
  datei = Name("alt.WLS");
  ASSERT_TRUE(liste.Speichern());
  EXPECT_FALSE(liste.Geaendert());
}

struct LISTENSCHRITT {
  DATEISCHRITT schritt;
  bool neu_da;  // the new list is in place all the same
};

// Each file-system step of the save failing: the old list stays (a failed
// directory sync comes after the rename: the new list is there, but the save
// is reported as failed), the alert is shown and the list stays unsaved.
TEST_F(Liste_Test, EachFailedStepShowsTheAlertAndKeepsTheListUnsaved) {
  LISTE liste;
  Drei_Eintraege(&liste);
  datei = Name("alt.WLS");
  ASSERT_TRUE(liste.Speichern());
  const Bytes alt = Lesen(datei);
  const SPIELSTRUCT s = Spiel(SPIELART::Grand, SPIELART::Normal, 1, 48);
  ASSERT_TRUE(liste.Append_Eintrag(Vorhand, &s));
  for (const LISTENSCHRITT f :
       {LISTENSCHRITT{SCHRITT_ANLEGEN, false}, LISTENSCHRITT{SCHRITT_SCHREIBEN, false},
        LISTENSCHRITT{SCHRITT_FSYNC, false}, LISTENSCHRITT{SCHRITT_SCHLIESSEN, false},
        LISTENSCHRITT{SCHRITT_UMBENENNEN, false}, LISTENSCHRITT{SCHRITT_VERZEICHNIS_SYNC, true}}) {
    SCOPED_TRACE(Dateischritt_Name(f.schritt));
    // The failed directory sync leaves the new list in the file, so each pass first puts the old
    // bytes back.
    Schreiben(datei, alt);
    Alert_Zuruecksetzen();
    {
      // The object lives for this one save, and Getroffen confirms that the step was reached, so a
      // save failing for some other reason is noticed.
      abbruchtest::FEHLERSCHRITT fehler(f.schritt, 1);
      EXPECT_FALSE(liste.Speichern());
      EXPECT_TRUE(fehler.Getroffen());
    }
    EXPECT_EQ(Alert_Anzahl(), 1);
    EXPECT_EQ(Alert_Letzter_Typ(), 6);
    EXPECT_STREQ(Alert_Letzter_Rohtext(), f.schritt == SCHRITT_ANLEGEN ? Text_Alert_Datei_Speichern_nicht_schreiben()
                                                                      : Text_Alert_Datei_Speichern_schreibfehler());
    EXPECT_TRUE(liste.Geaendert());
    EXPECT_EQ(Lesen(datei) == alt, !f.neu_da);
    EXPECT_EQ(abbruchtest::Dateien(verzeichnis.string()), std::vector<std::string>{"alt.WLS"});
  }
}

TEST_F(Liste_Test, AListNamedWith254BytesSavesAndLoads) {
  LISTE liste;
  Drei_Eintraege(&liste);
  // 250 + 4 = 254 bytes, while common Linux file systems allow 255 for a name: an auxiliary name
  // made by lengthening this one would be refused.
  const std::string name = std::string(250, 'S') + ".WLS";
  datei = Name(name.c_str());
  ASSERT_TRUE(liste.Speichern());
  LISTE geladen;
  ASSERT_TRUE(geladen.Laden());
  EXPECT_EQ(geladen.Top(), 2);
  EXPECT_STREQ(geladen.Pfad()->Dateiname, name.c_str());
  EXPECT_EQ(abbruchtest::Dateien(verzeichnis.string()), std::vector<std::string>{name});
}

TEST_F(Liste_Test, SavingThroughALinkKeepsTheLink) {
  LISTE liste;
  Drei_Eintraege(&liste);
  fs::create_directories(verzeichnis / "Archiv");
  datei = Name("Archiv/Turnier.WLS");
  ASSERT_TRUE(liste.Speichern());
  // The target is relative to the link's own directory. Renaming a finished file onto Aktuell.WLS
  // would replace the link, so the save has to reach the file behind it; loading that file must
  // show the fourth entry, Top 3.
  fs::create_symlink("Archiv/Turnier.WLS", verzeichnis / "Aktuell.WLS");
  const SPIELSTRUCT s = Spiel(SPIELART::Grand, SPIELART::Normal, 1, 48);
  ASSERT_TRUE(liste.Append_Eintrag(Vorhand, &s));
  datei = Name("Aktuell.WLS");
  ASSERT_TRUE(liste.Speichern());
  EXPECT_TRUE(fs::is_symlink(verzeichnis / "Aktuell.WLS"));
  LISTE geladen;
  datei = Name("Archiv/Turnier.WLS");
  ASSERT_TRUE(geladen.Laden());
  EXPECT_EQ(geladen.Top(), 3);
}

// Killed at each of its steps and at 150 random moments, a save leaves the
// whole old or the whole new list.
TEST_F(Liste_Test, AKilledSaveLeavesTheOldOrTheNewList) {
  TESTVERZEICHNIS schnell(abbruchtest::Schneller_Ort());
  // Old and new version, picked by the index that Speichern receives. The second has one entry
  // more, so their bytes differ.
  LISTE listen[2];
  Drei_Eintraege(&listen[0]);
  Drei_Eintraege(&listen[1]);
  const SPIELSTRUCT s = Spiel(SPIELART::Grand, SPIELART::Normal, 1, 48);
  ASSERT_TRUE(listen[1].Append_Eintrag(Vorhand, &s));
  datei = schnell / "Serie.WLS";
  abbruchtest::SICHERUNGSFALL fall;
  fall.Verzeichnis = schnell / "";
  fall.Speichern = [&](int fassung) { listen[fassung].Speichern(); };
  // A missing file reads as an empty string, which equals neither version.
  fall.Zustand = [&] {
    const Bytes b = Lesen(datei);
    return std::string(b.begin(), b.end());
  };
  abbruchtest::Pruefen(fall);
  EXPECT_EQ(Alert_Anzahl(), 0);
}

}  // namespace
