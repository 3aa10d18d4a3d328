/*
 * Checks the catalogue of text lists that point to evaluation tables. One test pins the numbering
 * of the lists, one walks all lists and turns the digits at the end of an entry into a table, and
 * one looks at single entries and malformed input. A number such as 404 means family 4, table 4;
 * 000 means no table.
 */
#include "logic/katalog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Tabellenkatalog, ListenNummern) {
  // The lists are numbered from 1 and each first argument spans six of them, so 2, 2, 1 gives 18.
  // Arguments out of range give 0.
  EXPECT_EQ(Katalog_Liste(0, 0, 0), 1);
  EXPECT_EQ(Katalog_Liste(0, 2, 1), 6);
  EXPECT_EQ(Katalog_Liste(1, 0, 0), 7);
  EXPECT_EQ(Katalog_Liste(2, 2, 1), 18);
  EXPECT_EQ(Katalog_Liste(3, 0, 0), 0);
  EXPECT_EQ(Katalog_Liste(0, -1, 0), 0);
}

// Every list ends with "#ende"; every other entry ends in exactly three digits
// that name a valid table or 000, with no blank after them.
TEST(Tabellenkatalog, JedeListeIstGeschlossenUndNenntGueltigeTabellen) {
  int eintraege = 0;
  for (short g = 1; g <= Katalog_Listen; ++g) {
    short i = 1;
    for (; i < 30 && Katalog_Eintrag(g, i) != nullptr && std::string(Katalog_Eintrag(g, i)) != "#ende"; ++i) {
      std::string e = Katalog_Eintrag(g, i);
      // Guards the offsets size - 3 and size - 4 below.
      ASSERT_GE(e.size(), 4u);
      std::string nummer = e.substr(e.size() - 3);
      TABELLE t = Katalog_Tabelle(e.c_str());
      if (nummer == "000")
        EXPECT_EQ(t.Typ, TAB_KEINE) << e;
      else
        EXPECT_EQ(t.Typ * 100 + t.Nummer, std::stoi(nummer)) << e;
      EXPECT_EQ(e[e.size() - 4], ' ') << e;
      ++eintraege;
    }
    // Stops here on a missing end mark, since the next line needs a string.
    ASSERT_NE(Katalog_Eintrag(g, i), nullptr) << "list " << g << " not closed";
    EXPECT_STREQ(Katalog_Eintrag(g, i), "#ende");
  }
  EXPECT_EQ(eintraege, 97);
  EXPECT_EQ(Katalog_String(31901), nullptr);
}

TEST(Tabellenkatalog, EinzelneEintraege) {
  std::string e = Katalog_String(30303);
  // 42 counts bytes: the umlaut takes two.
  EXPECT_EQ(e.substr(0, 42), "Farbe zugeben - Beiblatt, HH ff & Tr m\xC3\xB6gl");
  EXPECT_EQ(e.substr(e.size() - 3), "404");
  TABELLE filter = Katalog_Tabelle(Katalog_String(30410));
  EXPECT_EQ(filter.Typ, TAB_FILTER);
  EXPECT_EQ(filter.Nummer, 6);
  EXPECT_EQ(Katalog_Tabelle(Katalog_String(31402)).Typ, TAB_KEINE);
  EXPECT_EQ(Katalog_Tabelle("Trumpf 109").Typ, TAB_KEINE);  // VHBB 9 is the filter's storage
  EXPECT_EQ(Katalog_Tabelle("12").Typ, TAB_KEINE);
  EXPECT_EQ(Katalog_Tabelle(nullptr).Typ, TAB_KEINE);
}

}  // namespace
