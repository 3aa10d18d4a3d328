/*
 * Checks how path records are built, changed and resolved to directories. A SYSPATH keeps the
 * directory, with its trailing slash, apart from the file name, and a descend that does not fit
 * marks the record so that later uses of it fail. The tests walk directories up and down, probe
 * the length limits, and then look up the program and user data folders. The program directory is
 * process-wide state, and the user data folder follows the environment, so those tests set up
 * their surroundings first.
 */
#include "ovalis/pfad.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ovalis/datei.h"
#include "tests/ovalis/testverzeichnis.h"

namespace {

// Copies without checking lengths, so callers must stay within 999 characters for the directory
// and 254 for the name. The directory needs its final slash.
SYSPATH Pfad(const std::string& verzeichnis, const std::string& datei = "") {
  SYSPATH p;
  std::strcpy(p.Verzeichnis, verzeichnis.c_str());
  std::strcpy(p.Dateiname, datei.c_str());
  return p;
}

std::string Voller_Name(const SYSPATH& p) {
  // The longest directory, the longest name and the terminator need 999 + 254 + 1 = 1254 bytes, so
  // a refusal here does not come from the buffer.
  char name[1300];
  if (!Path_Voller_Name(&p, name, sizeof name)) return "<keiner>";
  return name;
}

struct SCHRITT {
  const char* name;
  const char* danach;
};

TEST(PathChdir, DescendAndAscendFromTheEmptyDirectory) {
  SYSPATH p;
  // Going up from the empty directory leaves it empty, so surplus ascends do no harm.
  const std::vector<SCHRITT> schritte = {
      {"Sounds", "Sounds/"}, {"Ressourcen", "Sounds/Ressourcen/"}, {"..", "Sounds/"}, {"..", ""}, {"..", ""}};
  for (const SCHRITT& s : schritte) {
    Path_chdir(&p, s.name);
    EXPECT_STREQ(p.Verzeichnis, s.danach) << "after " << s.name;
  }
}

TEST(PathChdir, AscendingAnAbsoluteDirectoryStopsAtTheRoot) {
  SYSPATH p = Pfad("/spiele/welo/");
  const std::vector<SCHRITT> schritte = {{"..", "/spiele/"}, {"..", "/"}, {"..", "/"}, {"Ressourcen", "/Ressourcen/"}};
  for (const SCHRITT& s : schritte) {
    Path_chdir(&p, s.name);
    EXPECT_STREQ(p.Verzeichnis, s.danach) << "after " << s.name;
  }
  EXPECT_EQ(p.Ungueltig, 0);
}

TEST(PathChdir, ADescendThatDoesNotFitLeavesTheDirectoryAndMarksTheRecord) {
  const std::string lang = "/" + std::string(985, 'x') + "/";  // 987 characters
  SYSPATH p = Pfad(lang, "Logo.bin");
  Path_chdir(&p, "Ressourcen");  // 987 + 11 = 998: fits
  EXPECT_EQ(std::strlen(p.Verzeichnis), 998u);
  EXPECT_EQ(p.Ungueltig, 0);
  Path_chdir(&p, "G");  // 998 + 2 = 1000: one too many
  EXPECT_EQ(std::string(p.Verzeichnis), lang + "Ressourcen/");
  EXPECT_EQ(p.Ungueltig, 1);
  // The directory text is still well formed, but it names the parent of the wanted folder. The
  // mark stops a file of the same name from being opened there.
  EXPECT_EQ(Voller_Name(p), "<keiner>");
  EXPECT_EQ(File_Open(&p, FF_LESEN_BIN), nullptr);
}

TEST(PathChdir, ExactlyNineHundredNinetyNineCharactersFit) {
  // Adding ab and its slash gives 996 + 3 = 999, which leaves one byte of 1000 for the terminator.
  SYSPATH p = Pfad("/" + std::string(994, 'y') + "/");  // 996
  Path_chdir(&p, "ab");
  EXPECT_EQ(std::strlen(p.Verzeichnis), 999u);
  EXPECT_EQ(p.Ungueltig, 0);
}

TEST(PathFullName, IsDirectoryAndFileName) {
  EXPECT_EQ(Voller_Name(Pfad("/Spiele/Welo/", "DEMO.KRT")), "/Spiele/Welo/DEMO.KRT");
  EXPECT_EQ(Voller_Name(Pfad("/", "x")), "/x");
  EXPECT_EQ(Voller_Name(Pfad("/Spiele/", "")), "<keiner>");  // a directory is no file
  // The full name has 16 characters. When it does not fit, the buffer is emptied instead of
  // holding a cut name that could belong to another file.
  char klein[8];
  const SYSPATH p = Pfad("/Spiele/", "DEMO.KRT");
  EXPECT_EQ(Path_Voller_Name(&p, klein, sizeof klein), 0);
  EXPECT_STREQ(klein, "");
}

TEST(PathCopy, CopiesDriveDirectoryAndNameButNotTheType) {
  SYSPATH quelle = Pfad("/a/b/", "Null.bin");
  quelle.Laufwerk = 0;
  std::strcpy(quelle.Dateityp, ".BIN");
  SYSPATH ziel = Pfad("/anders/", "alt.txt");
  std::strcpy(ziel.Dateityp, ".SPL");
  Path_copy(&ziel, &quelle);
  EXPECT_STREQ(ziel.Verzeichnis, "/a/b/");
  EXPECT_STREQ(ziel.Dateiname, "Null.bin");
  EXPECT_STREQ(ziel.Dateityp, ".SPL");
  // The mark travels with the copy; otherwise copying would turn an unusable record into a usable
  // one.
  quelle.Ungueltig = 1;
  Path_copy(&ziel, &quelle);
  EXPECT_EQ(ziel.Ungueltig, 1);
}

TEST(PathFileName, RefusesNamesLongerThanTheField) {
  SYSPATH p = Pfad("/d/", "alt");
  EXPECT_EQ(Path_Set_Dateiname(&p, std::string(254, 'n').c_str()), 1);
  EXPECT_EQ(std::strlen(p.Dateiname), 254u);
  // A refused name clears the old one, so a caller that ignores the result cannot open the
  // previous file. Path_Set_Voller_Name differs: on failure it keeps the old name.
  EXPECT_EQ(Path_Set_Dateiname(&p, std::string(255, 'n').c_str()), 0);
  EXPECT_STREQ(p.Dateiname, "");
  EXPECT_EQ(File_Open(&p, FF_LESEN_BIN), nullptr);
}

TEST(PathFullName, SplitsIntoDirectoryAndFile) {
  SYSPATH p;
  ASSERT_EQ(Path_Set_Voller_Name(&p, "/home/u/Spiellisten/x.WLS"), 1);
  EXPECT_STREQ(p.Verzeichnis, "/home/u/Spiellisten/");
  EXPECT_STREQ(p.Dateiname, "x.WLS");
  EXPECT_EQ(Path_Set_Voller_Name(&p, ("/d/" + std::string(255, 'n')).c_str()), 0);
  EXPECT_STREQ(p.Dateiname, "x.WLS");  // left as it was
}

TEST(PathCurrent, IsTheWorkingDirectoryWithATrailingSlash) {
  // Starting at 9 shows that the call really writes the 0.
  unsigned char laufwerk = 9;
  char verzeichnis[1000];
  ASSERT_EQ(Path_Get_Current(&laufwerk, verzeichnis), 1);
  EXPECT_EQ(laufwerk, 0);
  EXPECT_EQ(std::string(verzeichnis), std::filesystem::current_path().string() + "/");
}

TEST(PathProgram, PrefersTheExecutablesDirectoryWhenItHoldsRessourcen) {
  TESTVERZEICHNIS t;
  std::filesystem::create_directories(t / "bin/Ressourcen");
  // This folder has no Ressourcen, so the second argument is taken and gets its missing slash.
  // With an empty second argument the call fails.
  std::filesystem::create_directories(t / "leer");
  char ziel[1000];
  ASSERT_EQ(Path_Programm_Waehlen((t / "bin/welo").c_str(), "/usr/share/welo", ziel, sizeof ziel), 1);
  EXPECT_EQ(std::string(ziel), t / "bin/");
  ASSERT_EQ(Path_Programm_Waehlen((t / "leer/welo").c_str(), "/usr/share/welo", ziel, sizeof ziel), 1);
  EXPECT_STREQ(ziel, "/usr/share/welo/");
  EXPECT_EQ(Path_Programm_Waehlen((t / "leer/welo").c_str(), "", ziel, sizeof ziel), 0);
}

TEST(PathProgram, DoesNotDependOnTheWorkingDirectory) {
  TESTVERZEICHNIS t;
  const std::filesystem::path vorher = std::filesystem::current_path();
  Path_Set_Program(nullptr);
  SYSPATH hier;
  Path_Get_Program(&hier);
  std::filesystem::current_path(t / "");
  // Asks for the automatic choice again after the change of directory; otherwise the first result
  // might simply be repeated.
  Path_Set_Program(nullptr);
  SYSPATH dort;
  Path_Get_Program(&dort);
  // The working directory belongs to the whole process, so it is put back before anything else
  // runs.
  std::filesystem::current_path(vorher);
  EXPECT_STREQ(hier.Verzeichnis, dort.Verzeichnis);
  EXPECT_EQ(hier.Verzeichnis[0], '/');
  EXPECT_NE(std::string(dort.Verzeichnis), t.Verzeichnis());
}

TEST(PathProgram, CanBeSetExplicitlyAndKeepsTheFileName) {
  TESTVERZEICHNIS t;
  ASSERT_EQ(Path_Set_Program(t.Verzeichnis().c_str()), 1);
  SYSPATH p = Pfad("/irgendwo/", "Logo.bin");
  std::strcpy(p.Dateityp, ".BIN");
  // Path_Get_Program replaces the whole directory, so an earlier failed descend no longer matters
  // and the mark is cleared.
  p.Ungueltig = 1;
  Path_Get_Program(&p);
  // The stored directory is the canonical one, which matters where the temporary folder is reached
  // through a link.
  EXPECT_EQ(std::string(p.Verzeichnis), std::filesystem::canonical(t / "").string() + "/");
  EXPECT_STREQ(p.Dateiname, "Logo.bin");
  EXPECT_STREQ(p.Dateityp, ".BIN");
  EXPECT_EQ(p.Ungueltig, 0);

  // A directory that does not exist is refused, and the one set before stays in force.
  EXPECT_EQ(Path_Set_Program((t / "fehlt").c_str()), 0);
  SYSPATH q;
  Path_Get_Program(&q);
  EXPECT_STREQ(q.Verzeichnis, p.Verzeichnis);
  Path_Set_Program(nullptr);
}

TEST(PathUserData, UsesXdgDataHomeAndCreatesTheFolder) {
  TESTVERZEICHNIS t;
  UMGEBUNG xdg("XDG_DATA_HOME", (t / "daten").c_str());
  SYSPATH p = Pfad("/alt/", "Liste1.WLS");
  ASSERT_EQ(Path_Get_Spiellisten(&p), 1);
  EXPECT_EQ(std::string(p.Verzeichnis), t / "daten/welo/Spiellisten/");
  EXPECT_STREQ(p.Dateiname, "Liste1.WLS");
  EXPECT_TRUE(std::filesystem::is_directory(t / "daten/welo/Spiellisten"));
}

TEST(PathUserData, FallsBackToHomeWhenXdgIsUnsetOrRelative) {
  TESTVERZEICHNIS t;
  UMGEBUNG home("HOME", t.Verzeichnis().c_str());
  // A relative XDG_DATA_HOME counts as unset, so both cases end in the default below HOME.
  for (const char* xdg : {static_cast<const char*>(nullptr), "relativ/daten"}) {
    UMGEBUNG x("XDG_DATA_HOME", xdg);
    SYSPATH p;
    ASSERT_EQ(Path_Get_Spiellisten(&p), 1);
    EXPECT_EQ(std::string(p.Verzeichnis), t / ".local/share/welo/Spiellisten/");
  }
}

TEST(PathUserData, FailsWhenTheFolderCannotBeCreated) {
  TESTVERZEICHNIS t;
  // A regular file in place of the data folder makes creating anything below it fail, whatever
  // rights the user has.
  Datei_Schreiben(t / "datei", "kein Verzeichnis");
  UMGEBUNG xdg("XDG_DATA_HOME", (t / "datei").c_str());
  SYSPATH p = Pfad("/alt/");
  EXPECT_EQ(Path_Get_Spiellisten(&p), 0);
  EXPECT_STREQ(p.Verzeichnis, "/alt/");
}

}  // namespace
