/*
 * Runs the file layer against real files in a temporary directory: plain reading and writing
 * first, then the save that fills a temporary file and puts it in the target's place at the
 * commit. A save goes from File_Save_Open through File_Write on the stream in the SICHERUNG to
 * File_Save_Commit or File_Save_Abort; the tests then check the target's content and, in many
 * cases, the directory listing for leftovers. Failures come from simulated limits, the fault
 * point, a full device, a file size limit and killed processes. The first two are set globally, so
 * the fixture resets them after each test.
 */
#include "ovalis/datei.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ovalis/fehler.h"
#include "tests/ovalis/abbruchtest.h"
#include "tests/ovalis/testverzeichnis.h"

namespace {

class Datei : public ::testing::Test {
 protected:
  // Runs even when an ASSERT has ended the test early, so a simulated failure cannot leak into the
  // next one. A limit of -1 means no limit, whereas 0 would refuse the very first byte.
  void TearDown() override {
    File_Fehler_Simulieren(-1, 0, 0);
    File_Fehlerpunkt_Setzen(nullptr);
  }

  // The name is relative to the test directory and may contain a subdirectory, as in
  // "fehlt/x.WLS"; nothing needs to exist there yet.
  SYSPATH Pfad(const std::string& name) {
    SYSPATH p;
    Path_Set_Voller_Name(&p, (t / name).c_str());
    return p;
  }

  // Names starting with a dot are listed too, so a forgotten temporary file shows up. The
  // iterator's order is unspecified, so compare this list directly only when at most one name is
  // expected.
  std::vector<std::string> Dateien() {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(t / "")) namen.push_back(e.path().filename());
    return namen;
  }

  TESTVERZEICHNIS t;
};

TEST_F(Datei, ReadsInPiecesAndStopsAtTheEndOfTheFile) {
  Datei_Schreiben(t / "zwanzig", std::string(20000, 'z'));
  const SYSPATH p = Pfad("zwanzig");
  struct FALL {
    long verlangt;
    long ergebnis;
  };
  // 16384 and 16385 lie on either side of a piece boundary, and 40000 asks for twice what the file
  // holds, so the count has to stop at 20000. The file is reopened for each case to start at
  // offset 0.
  for (const FALL f : {FALL{40000, 20000}, FALL{16384, 16384}, FALL{16385, 16385}, FALL{0, 0}, FALL{20000, 20000}}) {
    std::FILE* datei = File_Open(&p, FF_LESEN_BIN);
    ASSERT_NE(datei, nullptr);
    std::vector<char> puffer(40000, 'x');
    EXPECT_EQ(File_Read(puffer.data(), f.verlangt, datei), f.ergebnis) << f.verlangt;
    // The largest expected count is 20000, so the index stays inside the 40000 bytes of the
    // buffer; for a request of 0 it checks the first byte.
    EXPECT_EQ(puffer[static_cast<std::size_t>(f.ergebnis)], 'x');  // nothing past the bytes read
    File_Close(datei);
  }
}

TEST_F(Datei, WritesLargeBuffersCompletely) {
  std::string inhalt(70000, '\0');
  // Since 7 is odd, the low byte takes all 256 values before it repeats, so zeros and line ends
  // are among the data and any translation of them would show.
  for (std::size_t i = 0; i < inhalt.size(); ++i) inhalt[i] = static_cast<char>(i * 7);
  const SYSPATH p = Pfad("gross.bin");
  std::FILE* datei = File_Open(&p, FF_SCHREIBEN_BIN);
  ASSERT_NE(datei, nullptr);
  EXPECT_EQ(File_Write(inhalt.data(), static_cast<long>(inhalt.size()), datei), 70000);
  File_Close(datei);
  EXPECT_EQ(Datei_Inhalt(t / "gross.bin"), inhalt);
}

TEST_F(Datei, AFailingDeviceGivesAShortCount) {
  std::FILE* voll = std::fopen("/dev/full", "wb");
  ASSERT_NE(voll, nullptr);
  // Without a buffer the device's refusal shows in the count of File_Write instead of waiting for
  // the close.
  std::setvbuf(voll, nullptr, _IONBF, 0);
  const std::string inhalt(40000, 'v');
  EXPECT_LT(File_Write(inhalt.data(), 40000, voll), 40000);
  File_Close(voll);
}

TEST_F(Datei, OpenRefusesUnknownFlagsMissingFilesAndDirectories) {
  Datei_Schreiben(t / "da", "x");
  const SYSPATH da = Pfad("da");
  EXPECT_EQ(File_Open(&da, static_cast<FILEFLAG>(4)), nullptr);
  EXPECT_EQ(File_Open(&da, static_cast<FILEFLAG>(-1)), nullptr);
  const SYSPATH fehlt = Pfad("fehlt");
  EXPECT_EQ(File_Open(&fehlt, FF_LESEN), nullptr);
  SYSPATH verzeichnis = Pfad("da");
  // With the file name emptied the record names only the directory. On Linux fopen can open a
  // directory for reading, so the null expected here takes more than passing on its result.
  verzeichnis.Dateiname[0] = '\0';
  EXPECT_EQ(File_Open(&verzeichnis, FF_LESEN_BIN), nullptr);
}

// An unknown mode is misuse of the layer: silent, but reported as error 18
// like every other misuse, so diagnosis sees it.
TEST_F(Datei, AnUnknownFlagIsReportedAsLayerError18) {
  Datei_Schreiben(t / "da", "x");
  const SYSPATH da = Pfad("da");
  for (const int flag : {4, -1}) {
    // Resetting in each round makes the expected count of 1 apply to a single flag.
    sysFehler_Zuruecksetzen();
    EXPECT_EQ(File_Open(&da, static_cast<FILEFLAG>(flag)), nullptr);
    EXPECT_EQ(sysFehler_Anzahl(), 1) << flag;
    EXPECT_EQ(sysFehler_Letzter(), 18) << flag;
  }
  sysFehler_Zuruecksetzen();
  std::FILE* datei = File_Open(&da, FF_LESEN_BIN);
  ASSERT_NE(datei, nullptr);
  File_Close(datei);
  EXPECT_EQ(sysFehler_Anzahl(), 0);
}

TEST_F(Datei, WritingEmptiesAnExistingFile) {
  Datei_Schreiben(t / "alt", "langer alter Inhalt");
  const SYSPATH p = Pfad("alt");
  std::FILE* datei = File_Open(&p, FF_SCHREIBEN);
  ASSERT_NE(datei, nullptr);
  // The new text is shorter than the old one, so any remainder of the old content would be
  // visible, and the carriage return has to pass unchanged although the flag is not a binary one.
  EXPECT_EQ(File_Write("neu\r", 4, datei), 4);
  File_Close(datei);
  EXPECT_EQ(Datei_Inhalt(t / "alt"), "neu\r");
}

// --- the safe save ---

int Sichern(const SYSPATH& ziel, const std::string& inhalt) {
  // Returns -1 if the save could not be opened, otherwise the result of the commit. The count from
  // File_Write can be ignored because the save remembers a failed write and the commit then
  // returns 0.
  SICHERUNG s;
  if (!File_Save_Open(&s, &ziel, FF_SCHREIBEN_BIN)) return -1;
  File_Write(inhalt.data(), static_cast<long>(inhalt.size()), s.Datei);
  return File_Save_Commit(&s);
}

TEST_F(Datei, SafeSaveReplacesTheFileAndLeavesNoTemporaryFile) {
  Datei_Schreiben(t / "Liste.WLS", "alt");
  EXPECT_EQ(Sichern(Pfad("Liste.WLS"), std::string(50000, 'n')), 1);
  EXPECT_EQ(Datei_Inhalt(t / "Liste.WLS"), std::string(50000, 'n'));
  EXPECT_EQ(Dateien(), std::vector<std::string>{"Liste.WLS"});
  EXPECT_EQ(Sichern(Pfad("Neu.KRT"), "frisch"), 1);
  EXPECT_EQ(Datei_Inhalt(t / "Neu.KRT"), "frisch");
}

// One way for a save to fail: schreibbar is the number of bytes accepted before writing fails,
// with -1 for no limit, and a 1 in one of the other two makes the close or the rename fail.
struct FEHLERFALL {
  const char* name;
  long schreibbar;
  int schliessen;
  int umbenennen;
};

// Googletest finds this function by argument-dependent lookup; without it a failing case would be
// printed as raw bytes, including a pointer.
void PrintTo(const FEHLERFALL& f, std::ostream* os) { *os << f.name; }

class SafeSaveFailure : public Datei, public ::testing::WithParamInterface<FEHLERFALL> {};

TEST_P(SafeSaveFailure, KeepsTheOldFileAndRemovesTheTemporaryOne) {
  Datei_Schreiben(t / "Liste.WLS", "alter Inhalt");
  const FEHLERFALL f = GetParam();
  File_Fehler_Simulieren(f.schreibbar, f.schliessen, f.umbenennen);
  SICHERUNG s;
  const SYSPATH ziel = Pfad("Liste.WLS");
  ASSERT_EQ(File_Save_Open(&s, &ziel, FF_SCHREIBEN_BIN), 1);
  const std::string neu(40000, 'n');
  const long geschrieben = File_Write(neu.data(), static_cast<long>(neu.size()), s.Datei);
  // A further write after the failed one must not hide the earlier failure: the commit below still
  // has to return 0.
  File_Write("ende", 4, s.Datei);
  EXPECT_EQ(geschrieben < 40000, f.schreibbar >= 0);
  // Only a failed write is noted before the commit; failures of the close and the rename show up
  // in the commit's result alone.
  EXPECT_EQ(s.Fehler, f.schreibbar >= 0 ? 1 : 0);
  EXPECT_EQ(File_Save_Commit(&s), 0);
  // The commit gives up the stream even when it fails, so the caller must not close it again.
  EXPECT_EQ(s.Datei, nullptr);
  EXPECT_EQ(Datei_Inhalt(t / "Liste.WLS"), "alter Inhalt");
  EXPECT_EQ(Dateien(), std::vector<std::string>{"Liste.WLS"});
}

INSTANTIATE_TEST_SUITE_P(Datei, SafeSaveFailure,
                         ::testing::Values(FEHLERFALL{"NothingWritable", 0, 0, 0},
                                           FEHLERFALL{"FullAfterTheFirstPiece", 16384, 0, 0},
                                           FEHLERFALL{"FullInTheLastPiece", 39999, 0, 0},
                                           FEHLERFALL{"CloseFails", -1, 1, 0},
                                           FEHLERFALL{"RenameFails", -1, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Datei, AFailedWriteMarksOnlyItsOwnSave) {
  SICHERUNG a, b;
  const SYSPATH pa = Pfad("a"), pb = Pfad("b");
  ASSERT_EQ(File_Save_Open(&a, &pa, FF_SCHREIBEN_BIN), 1);
  ASSERT_EQ(File_Save_Open(&b, &pb, FF_SCHREIBEN_BIN), 1);
  // The limit is lifted again before b is written, and b is committed first, so a failure
  // remembered globally instead of in a would spoil b's commit.
  File_Fehler_Simulieren(3, 0, 0);
  EXPECT_EQ(File_Write("12345", 5, a.Datei), 3);
  File_Fehler_Simulieren(-1, 0, 0);
  EXPECT_EQ(File_Write("12345", 5, b.Datei), 5);
  EXPECT_EQ(File_Save_Commit(&b), 1);
  EXPECT_EQ(File_Save_Commit(&a), 0);
  EXPECT_EQ(Datei_Inhalt(t / "b"), "12345");
  EXPECT_FALSE(std::filesystem::exists(t / "a"));
}

TEST_F(Datei, AbortKeepsTheOldFile) {
  Datei_Schreiben(t / "x.KRT", "alt");
  SICHERUNG s;
  const SYSPATH p = Pfad("x.KRT");
  ASSERT_EQ(File_Save_Open(&s, &p, FF_SCHREIBEN_BIN), 1);
  File_Write("neu", 3, s.Datei);
  File_Save_Abort(&s);
  EXPECT_EQ(Datei_Inhalt(t / "x.KRT"), "alt");
  EXPECT_EQ(Dateien(), std::vector<std::string>{"x.KRT"});
  EXPECT_EQ(File_Save_Commit(&s), 0);  // nothing left to commit
}

TEST_F(Datei, SafeSaveFailsWhereNoFileCanBeCreated) {
  SICHERUNG s;
  // Three separate reasons to refuse: a directory that does not exist, a flag for reading, and a
  // path record marked invalid. The final check shows that none of them leaves a file behind.
  const SYSPATH fehlt = Pfad("fehlt/x.WLS");
  EXPECT_EQ(File_Save_Open(&s, &fehlt, FF_SCHREIBEN_BIN), 0);
  EXPECT_EQ(s.Datei, nullptr);
  const SYSPATH lesen = Pfad("y");
  EXPECT_EQ(File_Save_Open(&s, &lesen, FF_LESEN_BIN), 0);
  SYSPATH ungueltig = Pfad("z");
  ungueltig.Ungueltig = 1;
  EXPECT_EQ(File_Save_Open(&s, &ungueltig, FF_SCHREIBEN_BIN), 0);
  EXPECT_TRUE(Dateien().empty());
}

TEST_F(Datei, SafeSaveKeepsThePermissionsOfTheOldFile) {
  Datei_Schreiben(t / "privat", "alt");
  // 0640 is neither the 0600 of a private temporary file nor the 0644 of an ordinary new one, so
  // the mode can only have come from the old file.
  chmod((t / "privat").c_str(), 0640);
  ASSERT_EQ(Sichern(Pfad("privat"), "neu"), 1);
  struct stat info;
  ASSERT_EQ(stat((t / "privat").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);

  // The mask belongs to the whole process and depends on the environment; fixing it at 022 makes
  // the expected mode 0666 without 022, which is 0644.
  const mode_t alt = umask(022);
  ASSERT_EQ(Sichern(Pfad("neu"), "x"), 1);
  umask(alt);
  ASSERT_EQ(stat((t / "neu").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);  // as an ordinary new file, not 0600
}

// A real write failure, not the simulated one: the file size limit makes the
// kernel refuse the bytes, which the buffered stream only notices at the close.
[[noreturn]] void Sichern_Ueber_Der_Groessengrenze(const SYSPATH& ziel) {
  // By default SIGXFSZ ends the process; once it is ignored, the write beyond the limit returns an
  // error that the save can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  // The hard limit is lowered as well, and an ordinary process cannot raise it again, so this must
  // run in a child process.
  const rlimit grenze{1000, 1000};
  setrlimit(RLIMIT_FSIZE, &grenze);
  const std::string neu(3000, 'n');
  SICHERUNG s;
  if (!File_Save_Open(&s, &ziel, FF_SCHREIBEN_BIN)) std::_Exit(3);
  File_Write(neu.data(), 500, s.Datei);  // stays in the stream's buffer
  File_Write(neu.data(), 2500, s.Datei);
  // Exit code 0 means the commit reported the failure as expected, 1 that it claimed success, and
  // 3 above that the save never opened.
  std::_Exit(File_Save_Commit(&s) == 0 ? 0 : 1);
}

TEST_F(Datei, ARealWriteFailureFoundAtTheCloseKeepsTheOldFile) {
  Datei_Schreiben(t / "Liste.WLS", "alter Inhalt");
  const SYSPATH ziel = Pfad("Liste.WLS");
  // EXPECT_EXIT runs the call in a child process, so the size limit and the ignored signal do not
  // touch this one, which then inspects the directory.
  EXPECT_EXIT(Sichern_Ueber_Der_Groessengrenze(ziel), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Datei_Inhalt(t / "Liste.WLS"), "alter Inhalt");
  EXPECT_EQ(Dateien(), std::vector<std::string>{"Liste.WLS"});
}

// --- the steps of a save, its names and links, and what killed saves leave ---

std::vector<std::pair<DATEISCHRITT, std::string>> Schritte;
// Returning 0 lets the step go ahead. The name is copied into a string, so the record does not
// depend on how long the pointer stays valid; the vector outlives a test and has to be cleared
// before use.
int Aufzeichnen(DATEISCHRITT schritt, const char* datei) {
  Schritte.emplace_back(schritt, datei);
  return 0;
}

// The directory is synced after the rename, so the new name survives a power cut.
TEST_F(Datei, EveryStepOfASavePassesTheFaultPointInOrder) {
  Datei_Schreiben(t / "Liste.WLS", "alt");
  Schritte.clear();
  File_Fehlerpunkt_Setzen(Aufzeichnen);
  ASSERT_EQ(Sichern(Pfad("Liste.WLS"), std::string(20000, 'n')), 1);
  File_Fehlerpunkt_Setzen(nullptr);
  // 20000 bytes are written as 16384 and 3616, hence two write steps.
  const std::vector<DATEISCHRITT> erwartet = {SCHRITT_ANLEGEN, SCHRITT_SCHREIBEN, SCHRITT_SCHREIBEN, SCHRITT_FSYNC,
                                              SCHRITT_SCHLIESSEN, SCHRITT_UMBENENNEN, SCHRITT_VERZEICHNIS_SYNC};
  // The checks below index up to 6, so a wrong number of steps has to end the test here.
  ASSERT_EQ(Schritte.size(), erwartet.size());
  for (std::size_t i = 0; i < erwartet.size(); ++i)
    EXPECT_EQ(Schritte[i].first, erwartet[i]) << i << " " << Dateischritt_Name(Schritte[i].first);
  const std::string temporaer = Schritte[3].second;
  // The name is ".welo-" with 6 characters plus 6 variable ones, 12 beyond the directory, which
  // already ends in its separator. The write and sync steps report this temporary name, the rename
  // reports the target, and the last step the directory.
  EXPECT_EQ(temporaer.substr(0, t.Verzeichnis().size() + 6), t.Verzeichnis() + ".welo-");
  EXPECT_EQ(temporaer.size(), t.Verzeichnis().size() + 12);
  EXPECT_EQ(Schritte[1].second, temporaer);
  EXPECT_EQ(Schritte[5].second, t / "Liste.WLS");
  EXPECT_EQ(Schritte[6].second, t.Verzeichnis());
}

struct SCHRITTFALL {
  DATEISCHRITT schritt;
  int ergebnis;            // of the commit
  const char* inhalt;      // of the target afterwards
};

// A failed step before the rename keeps the old file; a failed directory sync
// comes after it: the new content is there, but the save reports the failure.
TEST_F(Datei, AFailedStepKeepsTheOldFileOrReportsTheUnsyncedNewOne) {
  for (const SCHRITTFALL f : {SCHRITTFALL{SCHRITT_SCHREIBEN, 0, "alt"}, SCHRITTFALL{SCHRITT_FSYNC, 0, "alt"},
                              SCHRITTFALL{SCHRITT_SCHLIESSEN, 0, "alt"}, SCHRITTFALL{SCHRITT_UMBENENNEN, 0, "alt"},
                              SCHRITTFALL{SCHRITT_VERZEICHNIS_SYNC, 0, "neu"}}) {
    SCOPED_TRACE(Dateischritt_Name(f.schritt));
    Datei_Schreiben(t / "Liste.WLS", "alt");
    abbruchtest::FEHLERSCHRITT fehler(f.schritt, 1);
    EXPECT_EQ(Sichern(Pfad("Liste.WLS"), "neu"), f.ergebnis);
    // Without this check a step that never took place would go unnoticed as the cause of a wrong
    // result.
    EXPECT_TRUE(fehler.Getroffen());
    EXPECT_EQ(Datei_Inhalt(t / "Liste.WLS"), f.inhalt);
    EXPECT_EQ(Dateien(), std::vector<std::string>{"Liste.WLS"});
  }
  abbruchtest::FEHLERSCHRITT fehler(SCHRITT_ANLEGEN, 1);
  EXPECT_EQ(Sichern(Pfad("Liste.WLS"), "neu"), -1);
  // The last round of the loop left "neu" behind, so here that is the old content which a save
  // refused at its opening must preserve.
  EXPECT_EQ(Datei_Inhalt(t / "Liste.WLS"), "neu");
}

// The temporary name does not grow with the target's, so the longest name a
// path record holds can be saved.
TEST_F(Datei, ANameOf254BytesIsSaved) {
  // Linux file systems commonly allow 255 bytes for a name, so a temporary name made of the
  // target's plus, say, seven characters would need 261 and could not be created.
  const std::string name = std::string(250, 'n') + ".WLS";
  ASSERT_EQ(name.size(), 254u);
  Datei_Schreiben(t / name, "alt");
  EXPECT_EQ(Sichern(Pfad(name), "neu"), 1);
  EXPECT_EQ(Datei_Inhalt(t / name), "neu");
  EXPECT_EQ(Dateien(), std::vector<std::string>{name});
}

struct VERWEISFALL {
  const char* name;
  std::vector<std::pair<std::string, std::string>> verweise;  // link, what it names
  std::string echt;  // the file that gets the content
};

void PrintTo(const VERWEISFALL& f, std::ostream* os) { *os << f.name; }

class SaveThroughALink : public Datei, public ::testing::WithParamInterface<VERWEISFALL> {};

// A link stays a link; the file it names (in the end) gets the new content,
// in its own directory, which is also where the temporary file goes.
TEST_P(SaveThroughALink, KeepsTheLinkAndReplacesTheLinkedFile) {
  const VERWEISFALL& f = GetParam();
  std::filesystem::create_directories(t / "woanders");
  // The dangling case leaves the linked file out, so the save itself has to create it at the place
  // the link names.
  if (f.name != std::string("dangling")) Datei_Schreiben(t / f.echt, "alt");
  for (const auto& [link, ziel] : f.verweise) {
    // A leading slash in the table stands for the test directory, whose absolute path is known
    // only at run time. Other entries stay relative and are resolved from the directory of the
    // link.
    const std::string wohin = ziel[0] == '/' ? t / ziel.substr(1) : ziel;
    std::filesystem::create_symlink(wohin, t / link);
  }
  ASSERT_EQ(Sichern(Pfad("welo.ini"), "neu"), 1);
  EXPECT_TRUE(std::filesystem::is_symlink(t / "welo.ini"));
  EXPECT_EQ(Datei_Inhalt(t / f.echt), "neu");
  EXPECT_EQ(Datei_Inhalt(t / "welo.ini"), "neu");
  // The search is recursive because the temporary file belongs in the linked file's directory,
  // here "woanders", and not beside the link.
  for (const auto& e : std::filesystem::recursive_directory_iterator(t / ""))
    EXPECT_EQ(e.path().filename().string().rfind(".welo-", 0), std::string::npos) << e.path();
}

INSTANTIATE_TEST_SUITE_P(
    Datei, SaveThroughALink,
    ::testing::Values(VERWEISFALL{"absolute", {{"welo.ini", "/woanders/echt.ini"}}, "woanders/echt.ini"},
                      VERWEISFALL{"relative", {{"welo.ini", "woanders/echt.ini"}}, "woanders/echt.ini"},
                      VERWEISFALL{"chain",
                                  {{"welo.ini", "zwischen.ini"}, {"zwischen.ini", "woanders/echt.ini"}},
                                  "woanders/echt.ini"},
                      VERWEISFALL{"dangling", {{"welo.ini", "woanders/neu.ini"}}, "woanders/neu.ini"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Datei, ALinkThatNeverEndsIsNotSaved) {
  // The two links name each other, so following them never reaches a file; the save must give up
  // and leave the link in place.
  std::filesystem::create_symlink("b", t / "a");
  std::filesystem::create_symlink("a", t / "b");
  EXPECT_EQ(Sichern(Pfad("a"), "neu"), -1);
  EXPECT_TRUE(std::filesystem::is_symlink(t / "a"));
}

// What killed saves leave is removed by the next save into the directory once
// it is stale; a save in progress (a young file) and anything not of the
// layer's own pattern stay.
TEST_F(Datei, TheNextSaveRemovesStaleTemporaryFilesOnly) {
  const std::vector<std::string> veraltet = {".welo-AbC123", ".welo-zzzzzz", ".welo-000000"};
  // Each name misses the pattern of ".welo-" and six letters or digits in one respect: too short,
  // too long, no dot, a foreign character, a suffix, another prefix.
  const std::vector<std::string> bleibt = {".welo-abc", ".welo-AbC1234", "welo-AbC123", ".welo-AbC12!",
                                           ".welo-AbC123.alt", ".Liste.WLS.AbC123"};
  for (const std::string& name : veraltet) Datei_Schreiben(t / name, "rest");
  for (const std::string& name : bleibt) Datei_Schreiben(t / name, "fremd");
  // The directory and the link do fit the pattern by name, so they stay only because they are not
  // regular files.
  std::filesystem::create_directory(t / ".welo-Ordner");
  std::filesystem::create_symlink("Liste.WLS", t / ".welo-Link00");
  // The young file must be created after this call, or it would be aged with the others and count
  // as stale.
  abbruchtest::Altern(t / "");
  Datei_Schreiben(t / ".welo-Jung00", "in Arbeit");
  ASSERT_EQ(Sichern(Pfad("Liste.WLS"), "neu"), 1);
  std::vector<std::string> erwartet = bleibt;
  erwartet.insert(erwartet.end(), {".welo-Ordner", ".welo-Link00", ".welo-Jung00", "Liste.WLS"});
  std::sort(erwartet.begin(), erwartet.end());
  EXPECT_EQ(abbruchtest::Dateien(t / ""), erwartet);
}

// Twenty saves killed between creating and renaming their temporary files.
TEST_F(Datei, KilledSavesLeaveNothingAfterTheNextSave) {
  Datei_Schreiben(t / "Liste.WLS", "alt");
  abbruchtest::SICHERUNGSFALL fall;
  fall.Speichern = [&](int) { Sichern(Pfad("Liste.WLS"), "neu"); };
  // For three bytes a save creates, writes once, syncs and closes, so the kill comes when the
  // temporary file exists but the rename is still to come.
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(abbruchtest::Toeten_Bei(fall, 3));  // before the close
  // Twenty leftovers and the target: each was still young when the next save ran, so none was
  // removed. Only the ageing below makes them stale.
  EXPECT_EQ(abbruchtest::Dateien(t / "").size(), 21u);
  EXPECT_EQ(Datei_Inhalt(t / "Liste.WLS"), "alt");
  abbruchtest::Altern(t / "");
  ASSERT_EQ(Sichern(Pfad("Liste.WLS"), "neu"), 1);
  EXPECT_EQ(Dateien(), std::vector<std::string>{"Liste.WLS"});
}

}  // namespace
