/*
 * Checks the message boxes: title, buttons, symbol and text conversion for a message type, and
 * then the answer of Alertbox. Without a hook, the box writes to stderr and answers with the
 * default button; with one, the hook decides. The script hook records its calls in anrufe and
 * returns antwort, so a test clears the first and sets the second before it calls Alertbox.
 */
#include "ovalis/alert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Alert : public ::testing::Test {
 protected:
  void SetUp() override { Alert_Zuruecksetzen(); }
  // Runs after a failed test as well, so the script cannot answer for the next one.
  void TearDown() override { Alertbox_Hook_Setzen(nullptr); }
};

struct ANRUF {
  short typ;
  // A copy, so the recorded text does not depend on the caller's buffer after the hook returns.
  std::string text;
  short vorgabe;
};
std::vector<ANRUF> anrufe;
short antwort = 0;

short Skript(short typ, const char* text, short vorgabe) {
  anrufe.push_back({typ, text, vorgabe});
  return antwort;
}

TEST_F(Alert, TitlesAreWeloAndTheSuffixOfTheType) {
  const std::vector<std::pair<short, const char*>> faelle = {
      {1, "WELO (Warnung)"},      {2, "WELO (Frage)"},      {3, "WELO (Warnung)"},
      {4, "WELO (Information)"},  {5, "WELO (Drucker)"},    {6, "WELO (Diskette/Festplatte)"},
      {0, "WELO (Unbekannter Meldungstyp)"}, {7, "WELO (Unbekannter Meldungstyp)"}};
  for (const auto& [typ, titel] : faelle) {
    char puffer[64];
    EXPECT_EQ(Alert_Titel(typ, puffer, sizeof puffer), static_cast<long>(std::string(titel).size()));
    EXPECT_STREQ(puffer, titel) << typ;
  }
  // Five bytes hold four characters and the terminator; a longer title is cut, not written past
  // the end.
  char kurz[5];
  Alert_Titel(2, kurz, sizeof kurz);
  EXPECT_STREQ(kurz, "WELO");
}

TEST_F(Alert, ButtonsAndSymbolsFollowTheType) {
  EXPECT_EQ(Alert_Knoepfe(1), 2);
  EXPECT_EQ(Alert_Knoepfe(2), 2);
  // Unknown types fall back to a single button.
  for (short typ : {3, 4, 5, 6, 0, 9}) EXPECT_EQ(Alert_Knoepfe(typ), 1) << typ;
  EXPECT_EQ(Alert_Symbol(2), Symbol_Frage);
  EXPECT_EQ(Alert_Symbol(3), Symbol_Fehler);
  EXPECT_EQ(Alert_Symbol(8), Symbol_Keins);
}

TEST_F(Alert, TheTextIsConvertedAndBarsBecomeLineBreaks) {
  char puffer[128];
  Alert_Text("Die Datei ist feherhaft!|Laden wird abgebrochen.|", puffer, sizeof puffer);
  EXPECT_STREQ(puffer, "Die Datei ist feherhaft!\nLaden wird abgebrochen.\n");
  // An @ before a letter stands for the umlaut or sharp s.
  Alert_Text("Aktuelle Liste l@oschen?", puffer, sizeof puffer);
  EXPECT_STREQ(puffer, "Aktuelle Liste l\u00f6schen?");
}

TEST_F(Alert, WithoutAWindowItAnswersWithTheDefaultButtonAndRecordsTheAlert) {
  struct FALL {
    short typ, vorgabe, ergebnis;
  };
  // A default counts only if the type has that button: type 2 has two, so 3 becomes 1, and type 4
  // has one, so 2 becomes 1.
  for (const FALL f : {FALL{2, 1, 1}, FALL{2, 2, 2}, FALL{1, 2, 2}, FALL{2, 3, 1}, FALL{4, 2, 1}, FALL{6, 1, 1},
                       FALL{2, 0, 1}, FALL{2, 9, 1}}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Alertbox(f.typ, "Altes Spiel|aufgeben?", f.vorgabe), f.ergebnis) << f.typ << "/" << f.vorgabe;
    const std::string ausgabe = testing::internal::GetCapturedStderr();
    EXPECT_NE(ausgabe.find("Altes Spiel\naufgeben?"), std::string::npos);
    EXPECT_NE(ausgabe.find("WELO ("), std::string::npos);
  }
  EXPECT_EQ(Alert_Anzahl(), 8);
  EXPECT_EQ(Alert_Letzter_Typ(), 2);
  EXPECT_STREQ(Alert_Letzter_Text(), "Altes Spiel\naufgeben?");
  EXPECT_STREQ(Alert_Letzter_Rohtext(), "Altes Spiel|aufgeben?");
}

TEST_F(Alert, AScriptedHookGetsTheConvertedTextAndDecidesTheAnswer) {
  anrufe.clear();
  Alertbox_Hook_Setzen(Skript);
  antwort = 1;
  EXPECT_EQ(Alertbox(2, "Tsch@u@s?", 2), 1);
  antwort = 2;
  EXPECT_EQ(Alertbox(2, "Nein?", 1), 2);
  antwort = 7;  // anything but OK, Yes, Cancel or No
  EXPECT_EQ(Alertbox(3, "x", 5), 0);
  ASSERT_EQ(anrufe.size(), 3u);
  EXPECT_EQ(anrufe[0].typ, 2);
  EXPECT_EQ(anrufe[0].text, "Tsch\u00fc\u00df?");
  EXPECT_EQ(anrufe[0].vorgabe, 2);
  EXPECT_EQ(anrufe[2].vorgabe, 1);  // out of range: the first button
  // Calls answered by the hook are counted like the others.
  EXPECT_EQ(Alert_Anzahl(), 3);
  Alertbox_Hook_Setzen(nullptr);
  testing::internal::CaptureStderr();
  // With the hook removed the default button answers again, and the script sees no fourth call.
  EXPECT_EQ(Alertbox(1, "ok?", 2), 2);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(anrufe.size(), 3u);
}

}  // namespace
