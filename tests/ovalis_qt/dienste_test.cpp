/*
 * Checks file selection, sound playback and the help pages against real files in a temporary
 * program directory, while user, sound output and browser are replaced by scripts and recordings.
 * The three suites share one fixture through aliases, which gives each its own name in the test
 * report. A test creates files, passes a SYSPATH to the service and then looks at the result, the
 * recorded calls and the alerts. Scripts, recordings and the program path are process-wide, so the
 * fixture resets them before each test and takes the path back before it deletes the directory.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "ovalis/alert.h"
#include "ovalis/dateiauswahl.h"
#include "ovalis/hilfe.h"
#include "ovalis/skript.h"
#include "ovalis/ton.h"

namespace {

namespace fs = std::filesystem;

// A program directory of its own for each test.
class Programmverzeichnis : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be a writable array, because mkdtemp replaces the six X in place with the name it has
    // created.
    char muster[] = "/tmp/welo_dienste_XXXXXX";
    ASSERT_NE(mkdtemp(muster), nullptr);
    // Resolves symbolic links, in case the temporary directory is reached through one. The tests
    // compare complete paths as strings, and an unresolved prefix would make them differ.
    wurzel_ = fs::canonical(muster);
    fs::create_directories(wurzel_ / "Ressourcen" / "Sounds");
    fs::create_directories(wurzel_ / "Ressourcen" / "Hilfe" / "programmhilfe");
    ASSERT_EQ(Path_Set_Program(wurzel_.c_str()), 1);
    Skript_Zuruecksetzen();
    Alert_Zuruecksetzen();
    Ton_Aufnahme_Leeren();
    Hilfe_Aufnahme_Leeren();
  }
  void TearDown() override {
    // Taken back before the removal, so that the program path does not go on naming a deleted
    // directory.
    Path_Set_Program(nullptr);
    fs::remove_all(wurzel_);
  }
  void Datei(const fs::path& p, const std::string& inhalt) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << inhalt;
  }
  // Builds a path record as the services expect it: the directory ends with a slash and the name
  // stands apart. The name may itself contain subdirectories, as the help tests use it.
  static SYSPATH Pfad(const fs::path& verzeichnis, const char* name) {
    SYSPATH p;
    std::string v = verzeichnis.string() + "/";
    std::strcpy(p.Verzeichnis, v.c_str());
    std::strcpy(p.Dateiname, name);
    return p;
  }
  // The explicit length 16 is needed because the header contains zero bytes. Without it the string
  // would end after the fifth character. With the 20 zero bytes added it is 36 bytes long.
  const std::string wav = std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(20, '\0');
  fs::path wurzel_;
};

using Dateiauswahl = Programmverzeichnis;

TEST_F(Dateiauswahl, AChoiceReplacesDirectoryAndNameCompletely) {
  // The old directory and the old name are both longer than the new ones, so any remainder left
  // behind by an incomplete replacement would show up.
  SYSPATH p = Pfad(wurzel_ / "Spiele" / "Welo" / "Spiellisten", "alt.wls");
  const std::string gewaehlt = (wurzel_ / "Daten" / "x.krt").string();
  Skript_Datei_Waehlen(gewaehlt.c_str());
  EXPECT_EQ(File_Selector(&p, "*.KRT", "Kartenverteilung laden", 0, -1), 1);
  EXPECT_EQ(std::string(p.Verzeichnis), (wurzel_ / "Daten").string() + "/");
  EXPECT_STREQ(p.Dateiname, "x.krt");
  // A null entry stands for the user cancelling. The call returns 0 and the record keeps the
  // earlier choice.
  Skript_Datei_Waehlen(nullptr);
  EXPECT_EQ(File_Selector(&p, "*.KRT", "Kartenverteilung laden", 0, -1), 0);
  EXPECT_STREQ(p.Dateiname, "x.krt");
  EXPECT_EQ(File_Selector(&p, "*.KRT", "x", 0, -1), 0);  // empty script: cancelled
  // Every opening of the selector is counted, including the cancelled one and the one without a
  // script entry.
  EXPECT_EQ(Skript_Datei_Aufrufe(), 3);
}

struct ENDUNG {
  const char* Name;
  const char* Muster;
  const char* Ergebnis;
};

TEST(Dateiauswahlnamen, ANameWithoutExtensionGetsThatOfTheFilter) {
  // The filter's extension is added in lower case, but only if the last path component has none.
  // Any extension already there stays, even a different one. A leading dot does not count as an
  // extension, nor does a dot in a directory: "/d.x/Logik" with "*.SPL" becomes "/d.x/Logik.spl".
  // "*.*" and a null filter add nothing.
  const std::vector<ENDUNG> faelle = {
      {"/d/Liste1", "*.WLS", "/d/Liste1.wls"},     {"/d/Liste1.WLS", "*.WLS", "/d/Liste1.WLS"},
      {"/d/Liste1.txt", "*.WLS", "/d/Liste1.txt"}, {"/d/.versteckt", "*.KRT", "/d/.versteckt.krt"},
      {"/d.x/Logik", "*.SPL", "/d.x/Logik.spl"},   {"/d/Liste1", "*.*", "/d/Liste1"},
      {"/d/Liste1", nullptr, "/d/Liste1"},
  };
  for (const ENDUNG& f : faelle) EXPECT_EQ(Dateiauswahl_Ergaenzt(f.Name, f.Muster), f.Ergebnis) << f.Name;
  EXPECT_STREQ(Dateiauswahl_Beschreibung("*.WLS"), "Spielelisten (*.wls)");
  EXPECT_STREQ(Dateiauswahl_Beschreibung("*.SPK"), "Kartensets (*.spk)");
  EXPECT_EQ(Dateiauswahl_Beschreibung("*.BIN"), nullptr);
}

TEST_F(Dateiauswahl, SavingWithATypedNameAppendsTheExtension) {
  SYSPATH p = Pfad(wurzel_, "");
  Skript_Datei_Waehlen((wurzel_ / "Liste1").c_str());
  EXPECT_EQ(File_Selector(&p, "*.WLS", "Spielliste speichern", 1, -1), 1);
  EXPECT_STREQ(p.Dateiname, "Liste1.wls");
  // Opening an existing file without extension keeps its name.
  Datei(wurzel_ / "ohne", "x");
  // Here the missing extension must not be added, or the call would name a file that does not
  // exist.
  Skript_Datei_Waehlen((wurzel_ / "ohne").c_str());
  EXPECT_EQ(File_Selector(&p, "*.WLS", "Spielliste laden", 0, -1), 1);
  EXPECT_STREQ(p.Dateiname, "ohne");
  EXPECT_EQ(Alert_Anzahl(), 0);
}

TEST_F(Dateiauswahl, SavingOverAnExistingFileIsAskedFirst) {
  Datei(wurzel_ / "Liste1.wls", "alt");
  SYSPATH p = Pfad(wurzel_, "vorher.wls");
  // "Nein": the selector opens again; the user cancels there.
  Skript_Alert_Antwort(2);
  // The name is given without its extension. That the question is asked at all, and names
  // Liste1.wls, shows that the extension is added before the check for an existing file.
  Skript_Datei_Waehlen((wurzel_ / "Liste1").c_str());
  Skript_Datei_Waehlen(nullptr);
  EXPECT_EQ(File_Selector(&p, "*.WLS", "Spielliste speichern", 1, -1), 0);
  // The record is written only with an accepted choice. After "Nein" and the cancellation it still
  // holds the name from before.
  EXPECT_STREQ(p.Dateiname, "vorher.wls");
  EXPECT_EQ(Alert_Anzahl(), 1);
  EXPECT_EQ(Alert_Letzter_Typ(), 2);
  EXPECT_NE(std::string(Alert_Letzter_Text()).find((wurzel_ / "Liste1.wls").string()), std::string::npos);
  // "Ja": the file is chosen.
  Skript_Alert_Antwort(1);
  Skript_Datei_Waehlen((wurzel_ / "Liste1.wls").c_str());
  EXPECT_EQ(File_Selector(&p, "*.WLS", "Spielliste speichern", 1, -1), 1);
  EXPECT_STREQ(p.Dateiname, "Liste1.wls");
  // Opening an existing file asks nothing.
  Skript_Datei_Waehlen((wurzel_ / "Liste1.wls").c_str());
  EXPECT_EQ(File_Selector(&p, "*.WLS", "Spielliste laden", 0, -1), 1);
  // One question for each of the two attempts to save, none for opening.
  EXPECT_EQ(Alert_Anzahl(), 2);
}

TEST_F(Dateiauswahl, ANameThatDoesNotFitTheRecordIsRefusedNotCut) {
  SYSPATH p = Pfad(wurzel_, "vorher.wls");
  // 260 letters and the extension are more than the name field takes. The selector reports this
  // and opens again, so a second script entry is needed to leave it, which explains the two
  // counted calls.
  const std::string lang = (wurzel_ / std::string(260, 'a')).string() + ".wls";
  Skript_Datei_Waehlen(lang.c_str());
  Skript_Datei_Waehlen(nullptr);
  EXPECT_EQ(File_Selector(&p, "*.WLS", "Spielliste laden", 0, -1), 0);
  EXPECT_STREQ(p.Dateiname, "vorher.wls");
  EXPECT_EQ(Alert_Anzahl(), 1);
  EXPECT_EQ(Skript_Datei_Aufrufe(), 2);
}

// What the platform's selector is asked for.
DATEIAUSWAHL_ANFRAGE letzte_anfrage;
// Stands in for the platform's selector: it keeps a copy of the request for the checks and returns
// 0, which File_Selector passes on as a cancelled choice. The result string is left untouched.
int Anfrage_Merken(const DATEIAUSWAHL_ANFRAGE& a, std::string*) {
  letzte_anfrage = a;
  return 0;
}

TEST_F(Dateiauswahl, ThePlatformGetsTheDirectoryFilterAndConvertedTitle) {
  Dateiauswahl_Hook_Setzen(Anfrage_Merken);
  SYSPATH p = Pfad(wurzel_ / "Spiellogik", "Standard.spl");
  EXPECT_EQ(File_Selector(&p, "*.SPL", "Logik ausw@ahlen", 1, 3), 0);
  EXPECT_EQ(letzte_anfrage.Verzeichnis, (wurzel_ / "Spiellogik").string() + "/");
  EXPECT_EQ(letzte_anfrage.Filter, "Spiellogik (*.spl)");
  EXPECT_EQ(letzte_anfrage.Titel, "Logik ausw\u00e4hlen");
  EXPECT_EQ(letzte_anfrage.Speichern, 1);
  EXPECT_EQ(letzte_anfrage.Fenster, 3);
  // The hook is global and would otherwise answer the selectors of later tests. The checks above
  // use EXPECT, which continues after a failure, so this line is reached in any case.
  Dateiauswahl_Hook_Setzen(nullptr);
}

using Ton = Programmverzeichnis;

TEST_F(Ton, PlaysTheDerivedWaveFileAndReturnsAtOnce) {
  Datei(wurzel_ / "Ressourcen" / "Sounds" / "again.w_0", wav);
  // The record names the sound with "__0" as its extension, and the file that is played has "w_0"
  // in that place.
  const SYSPATH p = Pfad(wurzel_ / "Ressourcen" / "Sounds", "again.__0");
  EXPECT_EQ(Play_Wave(&p, PLAY_WAVE_WARTEN, 2), 0);
  ASSERT_EQ(Ton_Aufgenommen().size(), 1u);
  EXPECT_EQ(Ton_Aufgenommen()[0], (wurzel_ / "Ressourcen" / "Sounds" / "again.w_0").string());
  EXPECT_EQ(Ton_Dateiname(&p), (wurzel_ / "Ressourcen" / "Sounds" / "again.w_0").string());
}

TEST_F(Ton, EveryRequestStopsThePreviousSoundAndBadFilesPlayNothing) {
  const fs::path sounds = wurzel_ / "Ressourcen" / "Sounds";
  Datei(sounds / "hallo.w_0", wav);
  Datei(sounds / "text.w_0", "kein Klang, nur Text");
  Datei(wurzel_ / "anderswo" / "bye.w_0", wav);
  // The link lies inside the sound directory but leads out of it. Such a file is not played, just
  // like one named outside the directory directly.
  fs::create_symlink(wurzel_ / "anderswo" / "bye.w_0", sounds / "link.w_0");
  const SYSPATH faelle[] = {Pfad(sounds, "hallo.__0"), Pfad(sounds, "fehlt.__0"), Pfad(sounds, "text.__0"),
                            Pfad(wurzel_ / "anderswo", "bye.__0"), Pfad(sounds, "link.__0"), Pfad(sounds, ".x")};
  // Only the first of the six requests plays something, and all return 0. Each one still stops the
  // sound before it, so six stops are counted, and none of the failures shows an alert.
  for (const SYSPATH& p : faelle) EXPECT_EQ(Play_Wave(&p, PLAY_WAVE_HINTERGRUND, 0), 0);
  ASSERT_EQ(Ton_Aufgenommen().size(), 1u);
  EXPECT_EQ(Ton_Aufgenommen()[0], (sounds / "hallo.w_0").string());
  EXPECT_EQ(Ton_Gestoppt(), 6);
  EXPECT_EQ(Alert_Anzahl(), 0);
}

using Hilfe = Programmverzeichnis;

TEST_F(Hilfe, OpensAPageOfTheHelpDirectoryAsFileUrl) {
  const fs::path hilfe = wurzel_ / "Ressourcen" / "Hilfe";
  Datei(hilfe / "programmhilfe" / "programmhilfe.html", "<html></html>");
  SYSPATH p = Pfad(hilfe, "programmhilfe/programmhilfe.html");
  OVALIS_COMMUNICATION link;
  link.Open_File_In_Browser(&p);
  ASSERT_EQ(Hilfe_Geoeffnet().size(), 1u);
  // The URL is built from the absolute path, hence three slashes at its start: two of the scheme
  // and the one of the path.
  EXPECT_EQ(Hilfe_Geoeffnet()[0], "file://" + (hilfe / "programmhilfe" / "programmhilfe.html").string());
  EXPECT_EQ(Alert_Anzahl(), 0);
  Datei(hilfe / "Seite mit Blank & ü.html", "x");
  SYSPATH q = Pfad(hilfe, "Seite mit Blank & \u00fc.html");
  // Blank and ampersand are encoded as one byte each, the umlaut as its two UTF-8 bytes C3 and BC.
  // The slashes between the directories stay as they are.
  EXPECT_EQ(Hilfe_URL(&q), "file://" + hilfe.string() + "/Seite%20mit%20Blank%20%26%20%C3%BC.html");
}

TEST_F(Hilfe, PagesOutsideTheHelpDirectoryOrMissingAreNotOpened) {
  const fs::path hilfe = wurzel_ / "Ressourcen" / "Hilfe";
  Datei(wurzel_ / "geheim.html", "x");
  fs::create_symlink(wurzel_ / "geheim.html", hilfe / "verweis.html");
  // Five ways to fail: climbing out with "..", a link leading out, a missing page, a directory
  // instead of a file, and a path outside from the start. Each shows one alert and opens nothing.
  const SYSPATH faelle[] = {Pfad(hilfe, "../../geheim.html"), Pfad(hilfe, "verweis.html"), Pfad(hilfe, "fehlt.html"),
                            Pfad(hilfe, "programmhilfe"), Pfad(wurzel_, "geheim.html")};
  OVALIS_COMMUNICATION link;
  for (const SYSPATH& p : faelle) link.Open_File_In_Browser(&p);
  EXPECT_TRUE(Hilfe_Geoeffnet().empty());
  EXPECT_EQ(Alert_Anzahl(), 5);
  EXPECT_STREQ(Alert_Letzter_Text(),
               "WELO konnte die geforderte Seite nicht anzeigen, da die Kommunikation mit dem Browser "
               "fehlgeschlagen ist.");
  // A name too long for any path is refused the same way, not cut.
  SYSPATH lang = Pfad(hilfe, "x.html");
  // Fills the whole field and leaves no terminating zero in it, so its end cannot be found by
  // searching for one.
  std::memset(lang.Verzeichnis, 'a', sizeof lang.Verzeichnis);
  link.Open_File_In_Browser(&lang);
  EXPECT_EQ(Alert_Anzahl(), 6);
}

TEST_F(Hilfe, AnOpenerThatFailsOrIsMissingIsReported) {
  const fs::path hilfe = wurzel_ / "Ressourcen" / "Hilfe";
  Datei(hilfe / "weloordnung" / "weloordnung.html", "x");
  SYSPATH p = Pfad(hilfe, "weloordnung/weloordnung.html");
  WIN_COMMUNICATION link;
  EXPECT_EQ(link.Gestartet(), 0);
  // Sets what the recorded opener answers from now on. -1 leads to the message that no browser was
  // found, 0 to an alert of type 3.
  Hilfe_Aufnahme_Antwort(-1);
  link.Open_File_In_Browser(&p);
  EXPECT_STREQ(Alert_Letzter_Text(), "Kann keinen Browser finden, die Hilfe wird nicht zur Verf\u00fcgung stehen.");
  // The attempt counts as started even though it failed.
  EXPECT_EQ(link.Gestartet(), 1);
  Hilfe_Aufnahme_Antwort(0);
  link.Open_File_In_Browser(&p);
  EXPECT_EQ(Alert_Letzter_Typ(), 3);
  EXPECT_EQ(Alert_Anzahl(), 2);
  EXPECT_TRUE(Hilfe_Geoeffnet().empty());
}

}  // namespace
