// welo-sim krt: a record's deal written as a deal file and read back, and the
// answers to files that are no deal.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/ovalis/testverzeichnis.h"
#include "tools/welo-sim/befehle.h"

namespace {

// Runs the command inside the test process, with string streams in place of the standard ones. The
// arguments start directly with the subcommand; no program name comes before it.
int Krt(std::initializer_list<std::string> argumente, const std::string& eingabe, std::string* aus,
        std::string* fehler) {
  // The elements of an initializer list are const, but argv needs writable characters, hence the
  // copy. It must not grow once the pointers are taken, or they would dangle.
  std::vector<std::string> kopie(argumente);
  std::vector<char*> argv;
  for (std::string& a : kopie) argv.push_back(a.data());
  std::istringstream ein(eingabe);
  std::ostringstream a, f;
  const int r = Befehl_Krt(static_cast<int>(argv.size()), argv.data(), ein, a, f);
  *aus = a.str();
  *fehler = f.str();
  return r;
}

// A record with ten cards for each seat and the widow as 32, 12; the bid is extra and doesn't come
// back from the deal file.
const char* Satz =
    R"({"deal":{"hinterhand":[26,35,33,28,15,45,47,16,27,24],"vorhand":[14,11,37,34,13,22,36,38,25,23],)"
    R"("mittelhand":[41,31,44,42,17,48,18,43,46,21],"welo":[32,12]},"bid":0})";

TEST(WeloSimKrt, SchreibenUndLesenGebenDieVerteilung) {
  TESTVERZEICHNIS dir;
  std::string aus, fehler;
  // The empty line in front checks that writing skips it and still finds the record.
  ASSERT_EQ(Krt({"write", dir / "a.KRT"}, std::string("\n") + Satz + "\n", &aus, &fehler), 0) << fehler;
  ASSERT_EQ(Krt({"read", dir / "a.KRT"}, "", &aus, &fehler), 0) << fehler;
  // The hands return in their stored order. The widow went in as 32, 12 and comes out as 12, 32,
  // because the file doesn't hold it and reading works it out from the hands.
  EXPECT_EQ(aus,
            R"({"hinterhand":[26,35,33,28,15,45,47,16,27,24],"vorhand":[14,11,37,34,13,22,36,38,25,23],)"
            R"("mittelhand":[41,31,44,42,17,48,18,43,46,21],"welo":[12,32]})"
            "\n");
}

TEST(WeloSimKrt, FalscheDateienUndAufrufe) {
  TESTVERZEICHNIS dir;
  std::string aus, fehler;
  {
    std::ofstream f(dir / "fremd.KRT");
    // Longer than the 62 bytes that precede the first hand in a deal file, so it is the content
    // that gets it refused and not its length.
    f << "Das ist keine Kartenverteilung, auch wenn sie lang genug waere, um einen Kopf zu haben.";
  }
  // Status 1 stands for input that was read but holds no deal, status 2 for a file that can't be
  // read or a wrong call.
  EXPECT_EQ(Krt({"read", dir / "fremd.KRT"}, "", &aus, &fehler), 1);
  EXPECT_NE(fehler.find("Keine Kartenverteilungs-Datei!"), std::string::npos) << fehler;
  EXPECT_EQ(aus, "");
  EXPECT_EQ(Krt({"read", dir / "fehlt.KRT"}, "", &aus, &fehler), 2);
  EXPECT_EQ(Krt({"write", dir / "b.KRT"}, "{\"bid\":0}\n", &aus, &fehler), 1);
  // A record without a deal must be refused before the target file is created.
  EXPECT_FALSE(std::filesystem::exists(dir / "b.KRT"));
  EXPECT_EQ(Krt({"lies"}, "", &aus, &fehler), 2);
  EXPECT_NE(fehler.find("Aufruf"), std::string::npos);
}

}  // namespace
