// The delivered logic "Standard" is what the data tool makes of the
// rule-derived logic and the committed teacher examples, byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string Inhalt(const std::string& name) {
  std::ifstream datei(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

TEST(Lieferung, RegellogikUndBeispieleErgebenDieGelieferteLogik) {
  std::string muster = (std::filesystem::temp_directory_path() / "welo-lieferung-XXXXXX").string();
  const std::string tmp = mkdtemp(muster.data());
  const std::string basis = tmp + "/regel", ziel = tmp + "/trainiert";
  std::filesystem::create_directories(basis);
  std::filesystem::create_directories(ziel);
  ASSERT_EQ(std::system((std::string("'") + WELO_SPIELLOGIK_ERZEUGEN + "' '" + basis + "'").c_str()), 0);
  const std::string anpassen = std::string("'") + WELO_LOGIK_TRAINIEREN + "' anpassen --beispiele '" + WELO_BEISPIELE +
                               "' --basis '" + basis + "' --ziel '" + ziel + "' > /dev/null";
  ASSERT_EQ(std::system(anpassen.c_str()), 0);
  bool verschieden = false;
  for (const char* datei : {"Standard.spl", "Standard_VHT.spn", "Standard_MHB.spn", "Standard_MHT.spn", "Standard_NET.spn"}) {
    const std::string erzeugt = Inhalt(ziel + "/" + datei);
    EXPECT_FALSE(erzeugt.empty()) << datei;
    EXPECT_TRUE(erzeugt == Inhalt(std::string(WELO_SPIELLOGIK_DATEN) + "/" + datei)) << datei << " differs";
    verschieden = verschieden || erzeugt != Inhalt(basis + "/" + datei);
  }
  EXPECT_TRUE(verschieden) << "the examples changed no cell";
  std::filesystem::remove_all(tmp);
}

}  // namespace
