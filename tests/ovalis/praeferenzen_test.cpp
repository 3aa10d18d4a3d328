/*
 * Tests the preference store, which keeps short strings under numeric ids in one section of an ini
 * file. The fixture directs the store to a file in a test folder; tests prepare that file with
 * Vorgeben or through Preference_Put_Str, then compare read values and the exact file bytes. Much
 * of it concerns what a write must leave alone: foreign sections, damaged lines, line ends and
 * links. The chosen file and the simulated write errors persist between calls, so they are reset
 * after each fixture test.
 */
#include "ovalis/praeferenzen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ovalis/datei.h"
#include "tests/ovalis/abbruchtest.h"
#include "tests/ovalis/testverzeichnis.h"

namespace {

class Praeferenz : public ::testing::Test {
 protected:
  void SetUp() override { Preference_Set_Datei(Datei().c_str()); }
  void TearDown() override {
    Preference_Set_Datei(nullptr);
    // Turns simulated errors off even if a failed ASSERT left a test early; -1 sets no limit on
    // the bytes written.
    File_Fehler_Simulieren(-1, 0, 0);
  }

  std::string Datei() const { return t / "config/welo/welo.ini"; }

  void Vorgeben(const std::string& inhalt) {
    std::filesystem::create_directories(t / "config/welo");
    Datei_Schreiben(Datei(), inhalt);
  }

  // The buffer starts with a text of its own, so a call that writes nothing is noticed. The result
  // must be 1 exactly when the value is not empty. groesse may not exceed the 256 bytes of the
  // buffer.
  static std::string Lesen(short id, short groesse = 256) {
    char puffer[256] = "unberuehrt";
    const int ergebnis = Preference_Get_Str(id, puffer, groesse);
    EXPECT_EQ(ergebnis, puffer[0] != '\0' ? 1 : 0);
    return puffer;
  }

  TESTVERZEICHNIS t;
};

TEST_F(Praeferenz, AMissingFileGivesTheEmptyValue) {
  char puffer[8] = "alt";
  EXPECT_EQ(Preference_Get_Str(1, puffer, sizeof puffer), 0);
  EXPECT_STREQ(puffer, "");
}

TEST_F(Praeferenz, RoundTripsEveryKindOfValue) {
  // The values contain characters that mean something to an ini parser: equals signs, brackets,
  // semicolons, quotes and spaces at the edges. The last one, with 255 characters, is the longest
  // that fits the read buffer with its terminator.
  const std::string werte[] = {"Hanno",
                               "@AA",  // flags as 64 + n
                               "?",
                               "Franz@osisches Blatt",
                               "J\xC3\xBCrgen",  // UTF-8
                               "M\xFCller",      // a raw Latin-1 byte
                               "a=b=c",
                               "[kein Abschnitt]",
                               "; kein Kommentar",
                               "  mit Rand  ",
                               " ",
                               "\"in Anf\xC3\xBChrung\"",
                               "\"",
                               "x\"",
                               std::string(255, 'L')};
  short id = 1;
  for (const std::string& wert : werte) {
    ASSERT_NE(Preference_Put_Str(id, wert.c_str()), 0) << wert;
    ++id;
  }
  // Reading starts only after all writes, so a write that harms an earlier entry is caught too.
  id = 1;
  for (const std::string& wert : werte) {
    EXPECT_EQ(Lesen(id), wert.substr(0, 255)) << "id " << id;
    ++id;
  }
}

TEST_F(Praeferenz, KeysAreUpperCaseHexadecimalInTheLayersSection) {
  ASSERT_NE(Preference_Put_Str(14, "A"), 0);
  ASSERT_NE(Preference_Put_Str(16, "@"), 0);
  ASSERT_NE(Preference_Put_Str(4, "Standard"), 0);
  // 14 becomes E and 16 becomes 10. New keys stand in the order of writing, not sorted by number.
  EXPECT_EQ(Datei_Inhalt(Datei()), "[NXG Ovalis: WELO]\napp_var#E=A\napp_var#10=@\napp_var#4=Standard\n");
}

TEST_F(Praeferenz, OverwritingAValueKeepsEverythingElseOfTheFile) {
  Vorgeben(
      "; shared settings\n"
      "[Andere]\n"
      "app_var#1=fremd\n"
      "\n"
      "[NXG Ovalis: WELO]\n"
      "app_var#1=Alt\n"
      "app_var#2=Speedy\n"
      "\n"
      "[Noch eine]\n"
      "kaputt ohne Gleichheitszeichen\n");
  ASSERT_NE(Preference_Put_Str(1, "Neu"), 0);
  // A new key goes after the last entry of its section and before the blank line that separates
  // the next one. The equal key under [Andere] is left alone.
  ASSERT_NE(Preference_Put_Str(9, "AAA"), 0);
  EXPECT_EQ(Datei_Inhalt(Datei()),
            "; shared settings\n"
            "[Andere]\n"
            "app_var#1=fremd\n"
            "\n"
            "[NXG Ovalis: WELO]\n"
            "app_var#1=Neu\n"
            "app_var#2=Speedy\n"
            "app_var#9=AAA\n"
            "\n"
            "[Noch eine]\n"
            "kaputt ohne Gleichheitszeichen\n");
  EXPECT_EQ(Lesen(2), "Speedy");
}

TEST_F(Praeferenz, ReadsOnlyItsOwnSectionAndIgnoresCaseLikeAProfileFile) {
  Vorgeben("[Andere]\r\napp_var#3=fremd\r\n[nxg ovalis: welo]\r\n  APP_VAR#5 =  A  \r\n");
  EXPECT_EQ(Lesen(3), "");
  EXPECT_EQ(Lesen(5), "A");
  // Key 3 exists only in the foreign section, so it is added to the own one. The new line takes
  // over the CR LF, while the oddly spaced key 5 keeps its bytes.
  ASSERT_NE(Preference_Put_Str(3, "Jerry"), 0);
  EXPECT_EQ(Datei_Inhalt(Datei()),
            "[Andere]\r\napp_var#3=fremd\r\n[nxg ovalis: welo]\r\n  APP_VAR#5 =  A  \r\napp_var#3=Jerry\r\n");
}

TEST_F(Praeferenz, AnEmptyValueReadsAsMissing) {
  Vorgeben("[NXG Ovalis: WELO]\napp_var#6=\n");
  EXPECT_EQ(Lesen(6), "");
  ASSERT_NE(Preference_Put_Str(7, ""), 0);
  EXPECT_EQ(Lesen(7), "");
}

TEST_F(Praeferenz, CopiesAtMostSizeMinusOneCharacters) {
  ASSERT_NE(Preference_Put_Str(6, "AAB"), 0);
  EXPECT_EQ(Lesen(6, 4), "AAB");
  // The size counts the terminator: 3 leaves room for AA, and 1 only for the empty string, which
  // then also returns 0.
  EXPECT_EQ(Lesen(6, 3), "AA");
  EXPECT_EQ(Lesen(6, 1), "");
}

TEST_F(Praeferenz, RefusesLineBreaksAndControlCharacters) {
  ASSERT_NE(Preference_Put_Str(1, "Hanno"), 0);
  const std::string vorher = Datei_Inhalt(Datei());
  // The first value would otherwise end its line and open a section of its own inside the file.
  // The others contain a carriage return, a tab, DEL and ESC.
  for (const char* boese : {"Bob\n[NXG Ovalis: WELO]", "a\rb", "tab\there", "\x7F", "\x1B[31m"}) {
    EXPECT_EQ(Preference_Put_Str(2, boese), 0) << boese;
  }
  EXPECT_EQ(Datei_Inhalt(Datei()), vorher);
}

TEST_F(Praeferenz, ADamagedFileGivesTheDefaultsAndCanBeWrittenAgain) {
  std::string muell = "\x01\x02\xFF[NXG Ovalis: WELO\n";
  // The length is given because the text contains a NUL, where a plain C string would end: 12
  // characters before it, the NUL itself, then four more make 17.
  muell += std::string("app_var#1=Ha\0nno\n", 17);
  muell += "app_var#2=\x07klingel\n=\n[\n]\napp_var#3";
  Vorgeben(muell);
  EXPECT_EQ(Lesen(1), "");
  EXPECT_EQ(Lesen(2), "");
  EXPECT_EQ(Lesen(3), "");
  // The damaged section line lacks its closing bracket, so the key cannot be placed there. The
  // write adds to the end and leaves the old bytes as a prefix.
  ASSERT_NE(Preference_Put_Str(3, "Jerry"), 0);
  EXPECT_EQ(Lesen(3), "Jerry");
  EXPECT_EQ(Datei_Inhalt(Datei()).substr(0, muell.size()), muell);  // the foreign bytes stay
}

TEST_F(Praeferenz, AFailedWriteLeavesTheOldFile) {
  ASSERT_NE(Preference_Put_Str(1, "Hanno"), 0);
  const std::string vorher = Datei_Inhalt(Datei());
  // The four cases fail before the first byte, after ten bytes, on closing and on renaming, so
  // each stage of the replacement is hit once.
  for (const auto& [schreibbar, schliessen, umbenennen] : {std::tuple{0L, 0, 0}, std::tuple{10L, 0, 0},
                                                            std::tuple{-1L, 1, 0}, std::tuple{-1L, 0, 1}}) {
    File_Fehler_Simulieren(schreibbar, schliessen, umbenennen);
    EXPECT_EQ(Preference_Put_Str(1, "Otto"), 0);
    // The simulation is switched off before the checks, so that they see the file under normal
    // conditions.
    File_Fehler_Simulieren(-1, 0, 0);
    EXPECT_EQ(Datei_Inhalt(Datei()), vorher);
    EXPECT_EQ(Lesen(1), "Hanno");
  }
  // Only the settings file itself may remain; a leftover temporary file would be a second entry.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t / "config/welo"), {}), 1);
}

TEST_F(Praeferenz, AnUnreadableFileIsNotReplaced) {
  // Reading treats this like a missing file, but writing must not: something that cannot be read
  // is kept instead of being replaced by a new file.
  std::filesystem::create_directories(Datei());  // a directory where the file should be
  EXPECT_EQ(Lesen(1), "");
  EXPECT_EQ(Preference_Put_Str(1, "Hanno"), 0);
  EXPECT_TRUE(std::filesystem::is_directory(Datei()));
}

TEST_F(Praeferenz, TheUsersFileIsFoundThroughXdgConfigHomeOrHome) {
  Preference_Set_Datei(nullptr);
  {
    UMGEBUNG xdg("XDG_CONFIG_HOME", (t / "xdg").c_str());
    ASSERT_NE(Preference_Put_Str(8, "B"), 0);
    EXPECT_EQ(Datei_Inhalt(t / "xdg/welo/welo.ini"), "[NXG Ovalis: WELO]\napp_var#8=B\n");
    EXPECT_EQ(Lesen(8), "B");
  }
  // With the variable unset, the file is sought in .config below HOME.
  UMGEBUNG xdg("XDG_CONFIG_HOME", nullptr);
  UMGEBUNG home("HOME", (t / "heim").c_str());
  ASSERT_NE(Preference_Put_Str(8, "C"), 0);
  EXPECT_EQ(Datei_Inhalt(t / "heim/.config/welo/welo.ini"), "[NXG Ovalis: WELO]\napp_var#8=C\n");
}

// Mixes both line ends, puts the own section between foreign ones and leaves the last line
// unended, so any normalising on write changes the bytes.
const std::string Gemischt =
    "; gemischt\r\n"
    "[Andere]\n"
    "x=1\r\n"
    "[NXG Ovalis: WELO]\r\n"
    "app_var#1=Hanno\r\r\n"  // a stray CR: the value is unreadable
    "app_var#2=Otto\n"
    "app_var#3=alt\r\n"
    "\n"
    "[Letzte]\n"
    "ende=ohne Zeilenende";

// One write and its effect: the file before, the id and value put, and the complete file expected
// afterwards.
struct ZEILENFALL {
  const char* name;
  std::string vorher;
  short id;
  const char* wert;
  std::string nachher;
};

void PrintTo(const ZEILENFALL& f, std::ostream* os) { *os << f.name; }

// Praeferenz already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class LineEnds : public Praeferenz, public ::testing::WithParamInterface<ZEILENFALL> {};

// A write changes the one line it is about (or adds it); every other line
// keeps its bytes, its own line end included.
TEST_P(LineEnds, AWriteKeepsEveryOtherLineByteForByte) {
  const ZEILENFALL& f = GetParam();
  Vorgeben(f.vorher);
  ASSERT_NE(Preference_Put_Str(f.id, f.wert), 0);
  EXPECT_EQ(Datei_Inhalt(Datei()), f.nachher);
  EXPECT_EQ(Lesen(f.id), f.wert);
}

// A replaced line keeps its own end, even if it has none. An added line takes the CR LF of the
// entry before it; if that entry is unended, it is first completed in the section's style, and a
// lone CR at the end of the file becomes CR LF. A new section follows the file's first line, here
// CR LF although the second line ends in LF, and is set off by a blank line.
INSTANTIATE_TEST_SUITE_P(
    Praeferenz, LineEnds,
    ::testing::Values(
        ZEILENFALL{"replace", Gemischt, 3, "neu",
                   "; gemischt\r\n[Andere]\nx=1\r\n[NXG Ovalis: WELO]\r\napp_var#1=Hanno\r\r\napp_var#2=Otto\n"
                   "app_var#3=neu\r\n\n[Letzte]\nende=ohne Zeilenende"},
        ZEILENFALL{"add_after_crlf", Gemischt, 9, "neu",
                   "; gemischt\r\n[Andere]\nx=1\r\n[NXG Ovalis: WELO]\r\napp_var#1=Hanno\r\r\napp_var#2=Otto\n"
                   "app_var#3=alt\r\napp_var#9=neu\r\n\n[Letzte]\nende=ohne Zeilenende"},
        ZEILENFALL{"replace_unended_last", "[NXG Ovalis: WELO]\r\napp_var#1=alt", 1, "neu",
                   "[NXG Ovalis: WELO]\r\napp_var#1=neu"},
        ZEILENFALL{"add_after_unended_last", "[NXG Ovalis: WELO]\napp_var#1=alt", 2, "neu",
                   "[NXG Ovalis: WELO]\napp_var#1=alt\napp_var#2=neu\n"},
        ZEILENFALL{"add_after_cut_crlf", "[NXG Ovalis: WELO]\r\napp_var#1=alt\r", 2, "neu",
                   "[NXG Ovalis: WELO]\r\napp_var#1=alt\r\napp_var#2=neu\r\n"},
        ZEILENFALL{"new_section_in_the_first_lines_style", "[Andere]\r\nx=1\ny=2", 4, "neu",
                   "[Andere]\r\nx=1\ny=2\r\n\r\n[NXG Ovalis: WELO]\r\napp_var#4=neu\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// An unrelated write does not repair a value that a stray CR made unreadable.
TEST_F(Praeferenz, AStrayCarriageReturnStaysWhereItWas) {
  Vorgeben("[NXG Ovalis: WELO]\napp_var#1=Hanno\r\r\napp_var#2=Otto\n");
  // Only the last CR belongs to the line end. The other one stays in the value as a control
  // character, so the value reads as empty.
  EXPECT_EQ(Lesen(1), "");
  EXPECT_EQ(Lesen(2), "Otto");
  ASSERT_NE(Preference_Put_Str(2, "Karl"), 0);
  EXPECT_EQ(Lesen(1), "");
  EXPECT_EQ(Datei_Inhalt(Datei()), "[NXG Ovalis: WELO]\napp_var#1=Hanno\r\r\napp_var#2=Karl\n");
}

TEST_F(Praeferenz, ALinkedSettingsFileStaysALink) {
  std::filesystem::create_directories(t / "config/welo");
  std::filesystem::create_directories(t / "dotfiles");
  Datei_Schreiben(t / "dotfiles/welo.ini", "[NXG Ovalis: WELO]\napp_var#1=alt\n");
  // The target is relative to config/welo, so two steps up lead to the test folder. Renaming a new
  // file onto the link would replace the link itself, so the write has to reach the file behind
  // it.
  std::filesystem::create_symlink("../../dotfiles/welo.ini", Datei());
  ASSERT_NE(Preference_Put_Str(1, "neu"), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(Datei()));
  EXPECT_EQ(Datei_Inhalt(t / "dotfiles/welo.ini"), "[NXG Ovalis: WELO]\napp_var#1=neu\n");
  EXPECT_EQ(Lesen(1), "neu");
}

// Killed at each of its steps and at 150 random moments, a write leaves the
// whole old or the whole new file.
TEST(PraeferenzSicherung, AKilledWriteLeavesTheOldOrTheNewFile) {
  TESTVERZEICHNIS t(abbruchtest::Schneller_Ort());
  const std::string datei = t / "welo.ini";
  Datei_Schreiben(datei, Gemischt);
  Preference_Set_Datei(datei.c_str());
  abbruchtest::SICHERUNGSFALL fall;
  fall.Verzeichnis = t / "";
  // Both versions replace the same existing key 3, so they differ in one value and the rest of the
  // file stays equal.
  fall.Speichern = [](int fassung) { Preference_Put_Str(3, fassung ? "Neu" : "Alt"); };
  // The state is the whole file content, so a cut or mixed file matches neither version.
  fall.Zustand = [&] { return Datei_Inhalt(datei); };
  abbruchtest::Pruefen(fall);
  // This test runs without the fixture, so it has to reset the process-wide file choice itself.
  Preference_Set_Datei(nullptr);
}

}  // namespace
