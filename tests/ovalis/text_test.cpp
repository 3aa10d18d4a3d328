/*
 * Pins down the string, number and memory helpers at their edges: short buffers, null pointers,
 * values outside the 16-bit range and sizes of zero or less. The conversion table goes through one
 * helper that measures first and then converts, while the buffer tests call String_Convert
 * directly and look for overwritten marker bytes.
 */
#include "ovalis/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ovalis/assertion.h"

namespace {

std::string Konvertiert(const char* quelle) {
  // With a null destination the call only measures: it returns the length without the terminating
  // zero.
  std::string ziel(static_cast<std::size_t>(String_Convert(nullptr, quelle, 0)), '\0');
  // The size counts the zero too, hence the + 1; it lands on the terminator that std::string keeps
  // behind its last character.
  String_Convert(ziel.data(), quelle, ziel.size() + 1);
  return ziel;
}

struct UMWANDLUNG {
  const char* quelle;
  const char* ergebnis;
};

TEST(StringConvert, TurnsEscapesIntoUtf8) {
  const std::vector<UMWANDLUNG> faelle = {
      {"Tsch@u@s", "Tsch\u00fc\u00df"},
      {"@a@o@u@A@O@U@s", "\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc\u00df"},
      {"Gar@con @C", "Gar\u00e7on \u00c7"},
      {"@= und @@", "# und @"},
      {"@x", "x"},
      {"@^a", "\u00e2"},
      {"@^z", "^z"},
      {"@`e@`U", "\u00e8\u00d9"},
      {"@\xB4" "e", "\u00e9"},            // the acute accent as a Latin-1 byte
      {"@\xC2\xB4" "E", "\u00c9"},        // and as UTF-8
      {"@\xB4x", "\u00b4x"},
      {"Ende@", "Ende"},
      {"Ende@^", "Ende"},
      {"Franz\xF6sisch", "Franz\u00f6sisch"},        // a raw Latin-1 umlaut
      {"Franz\xC3\xB6sisch", "Franz\u00f6sisch"},    // already UTF-8
      {"@\xC3\xA9", "\u00e9"},                       // a UTF-8 character after the escape
      {"\xE2\x82\xAC und \xF0\x9F\x83\x8F", "\u20ac und \U0001F0CF"},
      {"\xC0\xAF", "\u00c0\u00af"},                  // an overlong form is two Latin-1 bytes
      {"Die Datei|x|fehlt", "Die Datei|x|fehlt"},
      {"", ""},
  };
  for (const UMWANDLUNG& f : faelle) EXPECT_EQ(Konvertiert(f.quelle), f.ergebnis) << f.quelle;
}

TEST(StringConvert, NeverWritesPastTheDestinationNorHalfACharacter) {
  char ziel[8];
  std::memset(ziel, 'X', sizeof ziel);
  // "M" "ü" "ll" "ä" "r": ü and ä take two bytes each.
  EXPECT_EQ(String_Convert(ziel, "M@ull@ar", 6), 8);
  EXPECT_STREQ(ziel, "M\u00fcll");  // 5 bytes: the next two-byte character does not fit
  // Five bytes and the zero use up the size of 6, so index 6 must keep its marker. The returned 8
  // is the full length, 1 + 2 + 2 + 2 + 1.
  EXPECT_EQ(ziel[6], 'X');
  // Size 2 leaves one byte beside the zero, too little for the two bytes of ä.
  EXPECT_EQ(String_Convert(ziel, "@a", 2), 2);
  EXPECT_STREQ(ziel, "");
  EXPECT_EQ(String_Convert(ziel, "abc", 1), 3);
  EXPECT_STREQ(ziel, "");
  std::memset(ziel, 'X', sizeof ziel);
  EXPECT_EQ(String_Convert(ziel, "abc", 0), 3);
  EXPECT_EQ(ziel[0], 'X');  // no room, not even for the zero
}

TEST(StringConvert, InPlaceConversionMayGrowTheText) {
  char text[32] = "@a@o@u und @^e";
  EXPECT_EQ(String_Convert(text, text, sizeof text), 13);
  EXPECT_STREQ(text, "\u00e4\u00f6\u00fc und \u00ea");
}

TEST(StringCopyFixed, WritesExactlyNBytes) {
  char ziel[10];
  std::memset(ziel, 'X', sizeof ziel);
  String_Copy_Fixed(ziel, "Hanno", 3);
  EXPECT_EQ(std::string(ziel, 4), "HanX");  // no terminator
  std::memset(ziel, 'X', sizeof ziel);
  String_Copy_Fixed(ziel, "Hanno", 8);
  EXPECT_EQ(std::string(ziel, 9), std::string("Hanno\0\0\0X", 9));
}

TEST(StringUtilities, CopyConcatLengthCompare) {
  char puffer[32];
  String_Copy(puffer, "Welo");
  String_Concat(puffer, "liste");
  EXPECT_STREQ(puffer, "Weloliste");
  EXPECT_EQ(String_Length(puffer), 9);
  EXPECT_EQ(String_Compare("abc", "abc"), 0);
  EXPECT_EQ(String_Compare("abd", "abc"), 1);
  // The result is the difference of the first unequal bytes; here the zero of the shorter text
  // meets 'c'.
  EXPECT_EQ(String_Compare("ab", "abc"), -'c');
  EXPECT_EQ(String_Compare("\xFC", "a"), 0xFC - 'a');  // bytes compare unsigned
}

TEST(StringUtilities, NullPointersAreReportedAndChangeNothing) {
  Assertion_Zuruecksetzen();
  char puffer[4] = "abc";
  String_Copy(puffer, nullptr);
  String_Copy(nullptr, "x");
  String_Concat(puffer, nullptr);
  EXPECT_STREQ(puffer, "abc");
  EXPECT_EQ(String_Length(nullptr), 0);
  EXPECT_NE(String_Compare(nullptr, "a"), 0);
  // Each of the five calls with a null pointer counts once.
  EXPECT_EQ(Assertion_Anzahl(), 5);
}

TEST(StringAsInteger, ReadsTheLeadingNumber) {
  // Values outside the short range are clamped, a blank after the sign ends the reading with 0,
  // and the last entry exceeds even 64 bits.
  const std::vector<std::pair<const char*, short>> faelle = {
      {"42", 42},    {"  -17x", -17}, {"+8", 8},           {"abc", 0},         {"", 0},
      {" - 5", 0},   {"007", 7},      {"99999", 32767},    {"-99999", -32768}, {"-32768", -32768},
      {"1000000000000000000000", 32767}};
  for (const auto& [text, wert] : faelle) EXPECT_EQ(String_As_Integer(text), wert) << text;
}

TEST(StringStrtok, SplitsInPlaceAndContinues) {
  char text[] = "  7 |  8 ||A |";
  std::vector<std::string> teile;
  // Only the first call passes the text; null continues from the position kept between calls.
  // Adjacent separators yield no empty part, while blanks stay.
  for (char* t = String_strtok(text, "|"); t != nullptr; t = String_strtok(nullptr, "|")) teile.push_back(t);
  EXPECT_EQ(teile, (std::vector<std::string>{"  7 ", "  8 ", "A "}));
  EXPECT_EQ(String_strtok(nullptr, "|"), nullptr);
  char leer[] = "|||";
  EXPECT_EQ(String_strtok(leer, "|"), nullptr);
}

TEST(Arithmetic, MaxMinAbsAndAngles) {
  EXPECT_EQ(INTEGER_Max(-3, 2), 2);
  EXPECT_EQ(INTEGER_Min(-3, 2), -3);
  EXPECT_EQ(INTEGER_Betrag(-7), 7);
  // 32768 does not fit into a short, so the result stops at 32767.
  EXPECT_EQ(INTEGER_Betrag(-32768), 32767);
  EXPECT_DOUBLE_EQ(REAL_Cos(0.0), 1.0);
  EXPECT_NEAR(REAL_ArcSin(1.0), std::acos(-1.0) / 2, 1e-12);
}

TEST(Memory, AllocatesAndRefusesNegativeSizes) {
  void* block = Mem_Alloc(100);
  ASSERT_NE(block, nullptr);
  std::memset(block, 1, 100);
  Mem_Free(block);
  EXPECT_EQ(Mem_Alloc(-1), nullptr);
  // Size 0 is no error and still yields a pointer, which is freed like the other.
  void* leer = Mem_Alloc(0);
  EXPECT_NE(leer, nullptr);
  Mem_Free(leer);
  Mem_Free(nullptr);
}

}  // namespace
