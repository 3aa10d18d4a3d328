// The delivered logic "Standard" is what the data tool makes of the
// rule-derived logic and the committed rounds of teacher examples, byte for
// byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Reads the whole file unchanged. A file that can't be opened gives an empty string, which is why
// the test checks for emptiness before it compares: two missing files would otherwise count as
// equal.
std::string Inhalt(const std::string& name) {
  std::ifstream datei(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

TEST(Lieferung, RegellogikUndBeispieleErgebenDieGelieferteLogik) {
  // mkdtemp writes the final name over the X characters, so it needs a string it may change.
  std::string muster = (std::filesystem::temp_directory_path() / "welo-lieferung-XXXXXX").string();
  const std::string tmp = mkdtemp(muster.data());
  const std::string basis = tmp + "/regel";
  std::filesystem::create_directories(basis);
  ASSERT_EQ(std::system((std::string("'") + WELO_SPIELLOGIK_ERZEUGEN + "' '" + basis + "'").c_str()), 0);
  // Each round of examples was collected with the logic of the round before.
  std::string vorher = basis;
  // Rounds are numbered from 1 and the loop ends at the first number without a file. With files 1
  // and 2 the chain runs from regel to runde1 to runde2; a gap in the numbers would cut off every
  // later round.
  for (int runde = 1; std::filesystem::exists(std::string(WELO_TRAINING) + "/beispiele_" + std::to_string(runde) + ".bin");
       ++runde) {
    const std::string nach = tmp + "/runde" + std::to_string(runde);
    std::filesystem::create_directories(nach);
    // Paths stand in single quotes so that the shell keeps names with spaces together. Only normal
    // output is discarded; error messages still appear.
    const std::string anpassen = std::string("'") + WELO_LOGIK_TRAINIEREN + "' anpassen --beispiele '" + WELO_TRAINING +
                                 "/beispiele_" + std::to_string(runde) + ".bin' --basis '" + vorher + "' --ziel '" +
                                 nach + "' > /dev/null";
    ASSERT_EQ(std::system(anpassen.c_str()), 0) << "round " << runde;
    vorher = nach;
  }
  // If vorher never moved, no round ran and the comparison below would only test the rule-derived
  // logic.
  ASSERT_NE(vorher, basis) << "no examples in " << WELO_TRAINING;
  bool verschieden = false;
  for (const char* datei : {"Standard.spl", "Standard_VHT.spn", "Standard_MHB.spn", "Standard_MHT.spn", "Standard_NET.spn"}) {
    const std::string erzeugt = Inhalt(vorher + "/" + datei);
    EXPECT_FALSE(erzeugt.empty()) << datei;
    // Compared as a truth value, so that a mismatch prints the file name instead of two binary
    // contents.
    EXPECT_TRUE(erzeugt == Inhalt(std::string(WELO_SPIELLOGIK_DATEN) + "/" + datei)) << datei << " differs";
    // One file that differs from the rule-derived one is enough, since a round need not touch all
    // five.
    verschieden = verschieden || erzeugt != Inhalt(basis + "/" + datei);
  }
  EXPECT_TRUE(verschieden) << "the examples changed no cell";
  std::filesystem::remove_all(tmp);
}

}  // namespace
