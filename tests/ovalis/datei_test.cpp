#include "ovalis/datei.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ovalis/fehler.h"
#include "tests/ovalis/testverzeichnis.h"

namespace {

class Datei : public ::testing::Test {
 protected:
  void TearDown() override { File_Fehler_Simulieren(-1, 0, 0); }

  SYSPATH Pfad(const std::string& name) {
    SYSPATH p;
    Path_Set_Voller_Name(&p, (t / name).c_str());
    return p;
  }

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
  for (const FALL f : {FALL{40000, 20000}, FALL{16384, 16384}, FALL{16385, 16385}, FALL{0, 0}, FALL{20000, 20000}}) {
    std::FILE* datei = File_Open(&p, FF_LESEN_BIN);
    ASSERT_NE(datei, nullptr);
    std::vector<char> puffer(40000, 'x');
    EXPECT_EQ(File_Read(puffer.data(), f.verlangt, datei), f.ergebnis) << f.verlangt;
    EXPECT_EQ(puffer[static_cast<std::size_t>(f.ergebnis)], 'x');  // nothing past the bytes read
    File_Close(datei);
  }
}

TEST_F(Datei, WritesLargeBuffersCompletely) {
  std::string inhalt(70000, '\0');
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
  verzeichnis.Dateiname[0] = '\0';
  EXPECT_EQ(File_Open(&verzeichnis, FF_LESEN_BIN), nullptr);
}

// An unknown mode is misuse of the layer: silent, but reported as error 18
// like every other misuse, so diagnosis sees it.
TEST_F(Datei, AnUnknownFlagIsReportedAsLayerError18) {
  Datei_Schreiben(t / "da", "x");
  const SYSPATH da = Pfad("da");
  for (const int flag : {4, -1}) {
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
  EXPECT_EQ(File_Write("neu\r", 4, datei), 4);
  File_Close(datei);
  EXPECT_EQ(Datei_Inhalt(t / "alt"), "neu\r");
}

// --- the safe save ---

int Sichern(const SYSPATH& ziel, const std::string& inhalt) {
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

struct FEHLERFALL {
  const char* name;
  long schreibbar;
  int schliessen;
  int umbenennen;
};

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
  File_Write("ende", 4, s.Datei);
  EXPECT_EQ(geschrieben < 40000, f.schreibbar >= 0);
  EXPECT_EQ(s.Fehler, f.schreibbar >= 0 ? 1 : 0);
  EXPECT_EQ(File_Save_Commit(&s), 0);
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
  chmod((t / "privat").c_str(), 0640);
  ASSERT_EQ(Sichern(Pfad("privat"), "neu"), 1);
  struct stat info;
  ASSERT_EQ(stat((t / "privat").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);

  const mode_t alt = umask(022);
  ASSERT_EQ(Sichern(Pfad("neu"), "x"), 1);
  umask(alt);
  ASSERT_EQ(stat((t / "neu").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);  // as an ordinary new file, not 0600
}

// A real write failure, not the simulated one: the file size limit makes the
// kernel refuse the bytes, which the buffered stream only notices at the close.
[[noreturn]] void Sichern_Ueber_Der_Groessengrenze(const SYSPATH& ziel) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit grenze{1000, 1000};
  setrlimit(RLIMIT_FSIZE, &grenze);
  const std::string neu(3000, 'n');
  SICHERUNG s;
  if (!File_Save_Open(&s, &ziel, FF_SCHREIBEN_BIN)) std::_Exit(3);
  File_Write(neu.data(), 500, s.Datei);  // stays in the stream's buffer
  File_Write(neu.data(), 2500, s.Datei);
  std::_Exit(File_Save_Commit(&s) == 0 ? 0 : 1);
}

TEST_F(Datei, ARealWriteFailureFoundAtTheCloseKeepsTheOldFile) {
  Datei_Schreiben(t / "Liste.WLS", "alter Inhalt");
  const SYSPATH ziel = Pfad("Liste.WLS");
  EXPECT_EXIT(Sichern_Ueber_Der_Groessengrenze(ziel), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Datei_Inhalt(t / "Liste.WLS"), "alter Inhalt");
  EXPECT_EQ(Dateien(), std::vector<std::string>{"Liste.WLS"});
}

}  // namespace
