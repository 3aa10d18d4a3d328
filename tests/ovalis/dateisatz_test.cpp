#include "ovalis/dateisatz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ovalis/abbruchtest.h"
#include "tests/ovalis/testverzeichnis.h"

namespace {

const std::vector<std::string> Namen = {"S.spl", "S_VHT.spn", "S_NET.spn"};

class Dateisatz : public ::testing::Test {
 protected:
  void TearDown() override {
    File_Fehlerpunkt_Setzen(nullptr);
    File_Fehler_Simulieren(-1, 0, 0);
  }

  SYSPATH Pfad(const std::string& name) {
    SYSPATH p;
    Path_Set_Voller_Name(&p, (t / name).c_str());
    return p;
  }

  // The set's files hold "<fassung>:<name>"; the last one only when `mit_letzter`.
  void Vorgeben(const std::string& fassung, bool mit_letzter = true) {
    for (std::size_t i = 0; i < Namen.size(); ++i)
      if (mit_letzter || i + 1 < Namen.size()) Datei_Schreiben(t / Namen[i], fassung + ":" + Namen[i]);
  }

  int Sichern(const std::string& fassung) {
    SATZSICHERUNG satz;
    const SYSPATH journal = Pfad("S_SAV.spn");
    if (!File_Set_Open(&satz, &journal)) return -1;
    for (const std::string& name : Namen) {
      const SYSPATH ziel = Pfad(name);
      std::FILE* datei = File_Set_Add(&satz, &ziel, FF_SCHREIBEN_BIN);
      if (datei == nullptr) {
        File_Set_Abort(&satz);
        return -1;
      }
      const std::string inhalt = fassung + ":" + name;
      File_Write(inhalt.data(), static_cast<long>(inhalt.size()), datei);
    }
    return File_Set_Commit(&satz);
  }

  // What a reader finds after recovering: the content the set's files share
  // and how many of them are there ("alt 3"), or "gemischt".
  std::string Stand() {
    const SYSPATH journal = Pfad("S_SAV.spn");
    if (!File_Set_Recover(&journal)) return "unlesbar";
    std::string gefunden;
    int da = 0;
    for (const std::string& name : Namen) {
      if (!std::filesystem::exists(t / name)) continue;
      const std::string inhalt = Datei_Inhalt(t / name);
      const std::string fassung = inhalt.substr(0, inhalt.find(':'));
      if (inhalt != fassung + ":" + name || (da > 0 && gefunden != fassung)) return "gemischt";
      gefunden = fassung;
      ++da;
    }
    return gefunden + " " + std::to_string(da);
  }

  std::vector<std::string> Dateien() { return abbruchtest::Dateien(t / ""); }

  TESTVERZEICHNIS t{abbruchtest::Schneller_Ort()};
};

TEST_F(Dateisatz, ACommitReplacesEveryFileAndLeavesOnlyThem) {
  Vorgeben("alt");
  ASSERT_EQ(Sichern("neu"), 1);
  EXPECT_EQ(Stand(), "neu 3");
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"S.spl", "S_NET.spn", "S_VHT.spn"}));
}

// Before the journal is finished every failure rolls the set back: the old
// files return and a file the old set did not have goes again. Every step of
// every kind is failed in turn, counted from a real save.
TEST_F(Dateisatz, AFailedStepBeforeTheEndRollsTheWholeSetBack) {
  for (const bool mit_letzter : {true, false}) {
    const auto alter_satz = [&] {
      Vorgeben("alt", mit_letzter);
      if (!mit_letzter) std::filesystem::remove(t / Namen.back());
    };
    alter_satz();
    const auto anzahl = abbruchtest::Schritte_Zaehlen([&] { Sichern("neu"); });
    alter_satz();
    for (const DATEISCHRITT art : {SCHRITT_ANLEGEN, SCHRITT_SCHREIBEN, SCHRITT_FSYNC, SCHRITT_SCHLIESSEN,
                                   SCHRITT_UMBENENNEN, SCHRITT_VERZEICHNIS_SYNC}) {
      ASSERT_GT(anzahl[art], 0) << Dateischritt_Name(art);
      for (int n = 1; n <= anzahl[art]; ++n) {
        SCOPED_TRACE(std::string(Dateischritt_Name(art)) + " " + std::to_string(n) +
                     (mit_letzter ? "" : " (new file)"));
        {
          abbruchtest::FEHLERSCHRITT fehler(art, n);
          EXPECT_NE(Sichern("neu"), 1);
          EXPECT_TRUE(fehler.Getroffen());
        }
        EXPECT_EQ(Stand(), mit_letzter ? "alt 3" : "alt 2");
        EXPECT_EQ(Dateien().size(), mit_letzter ? 3u : 2u);
      }
    }
  }
}

// Once the journal says the save is finished, a failed removal of an old
// file changes nothing for the reader; the next recovery finishes the work.
TEST_F(Dateisatz, AFailedCleanUpAfterTheEndKeepsTheNewSet) {
  Vorgeben("alt");
  const auto anzahl = abbruchtest::Schritte_Zaehlen([&] { Sichern("neu"); });
  ASSERT_GT(anzahl[SCHRITT_ENTFERNEN], 0);
  for (int n = 1; n <= anzahl[SCHRITT_ENTFERNEN]; ++n) {
    SCOPED_TRACE(n);
    Vorgeben("alt");
    {
      abbruchtest::FEHLERSCHRITT fehler(SCHRITT_ENTFERNEN, n);
      EXPECT_EQ(Sichern("neu"), 1);
      EXPECT_TRUE(fehler.Getroffen());
    }
    EXPECT_GT(Dateien().size(), 3u);  // something of the save is still there
    EXPECT_EQ(Stand(), "neu 3");
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"S.spl", "S_NET.spn", "S_VHT.spn"}));
  }
}

TEST_F(Dateisatz, AFileThatCannotBeOpenedKeepsTheOldSet) {
  Vorgeben("alt");
  SATZSICHERUNG satz;
  const SYSPATH journal = Pfad("S_SAV.spn");
  ASSERT_EQ(File_Set_Open(&satz, &journal), 1);
  const SYSPATH erste = Pfad("S.spl");
  ASSERT_NE(File_Set_Add(&satz, &erste, FF_SCHREIBEN_BIN), nullptr);
  const SYSPATH fehlt = Pfad("fehlt/S_VHT.spn");
  EXPECT_EQ(File_Set_Add(&satz, &fehlt, FF_SCHREIBEN_BIN), nullptr);
  EXPECT_EQ(File_Set_Commit(&satz), 0);
  EXPECT_EQ(Stand(), "alt 3");
  EXPECT_EQ(Dateien().size(), 3u);
}

// A journal is the program's own file, but it is read like any other input:
// one that is damaged, or that names files outside its directory or other
// than the save's own, is refused (the set is then not read) and nothing is
// renamed or removed.
TEST_F(Dateisatz, ADamagedOrForeignJournalIsRefusedAndTouchesNothing) {
  const std::string d = t.Verzeichnis();
  const std::string kopf = "WELO Dateisatz 1\nsichern\n";
  struct FALL {
    const char* name;
    std::string text;
  };
  const FALL faelle[] = {
      {"empty", ""},
      {"foreign header", "WELO Dateisatz 2\nsichern\n" + d + "S.spl\n" + d + ".welo-AbC123\n-\n"},
      {"unknown state", "WELO Dateisatz 1\nhalb\n" + d + "S.spl\n" + d + ".welo-AbC123\n-\n"},
      {"no entry", kopf},
      {"cut off", kopf + d + "S.spl\n" + d + ".welo-AbC123\n-"},
      {"half an entry", kopf + d + "S.spl\n" + d + ".welo-AbC123\n"},
      {"target elsewhere", kopf + "/etc/S.spl\n/etc/.welo-AbC123\n-\n"},
      {"not a temporary file", kopf + d + "S.spl\n" + d + "S_VHT.spn\n-\n"},
      {"backup not its own", kopf + d + "S.spl\n" + d + ".welo-AbC123\n" + d + "S_NET.spn\n"},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.name);
    Vorgeben("alt");
    Datei_Schreiben(t / ".welo-AbC123", "x");
    Datei_Schreiben(t / "S_SAV.spn", f.text);
    const auto vorher = Dateien();
    const SYSPATH journal = Pfad("S_SAV.spn");
    EXPECT_EQ(File_Set_Recover(&journal), 0);
    EXPECT_EQ(Dateien(), vorher);
    for (const std::string& name : Namen) EXPECT_EQ(Datei_Inhalt(t / name), "alt:" + name);
    std::filesystem::remove(t / ".welo-AbC123");
    std::filesystem::remove(t / "S_SAV.spn");
  }
}

// Kill test of the set itself: its five kinds of file-system step, and
// random moments, never leave a mixed set.
TEST_F(Dateisatz, AKilledSaveLeavesTheOldOrTheNewSet) {
  abbruchtest::SICHERUNGSFALL fall;
  fall.Verzeichnis = t / "";
  fall.Speichern = [this](int fassung) { Sichern(fassung ? "neu" : "alt"); };
  fall.Zustand = [this] { return Stand(); };
  fall.Zufaellige_Abbrueche = 60;
  abbruchtest::Pruefen(fall);
}

}  // namespace
