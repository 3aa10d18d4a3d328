/*
 * Compares the texts handed out by the Text_ functions with the exact strings expected of them,
 * including leading and trailing blanks. Index and row functions are also called outside their
 * range, where an empty string must come back. The last tests pass texts on to Alert_Text,
 * snprintf and String_Convert, so the markers inside them are checked in use: %s takes an
 * argument, @o turns into an umlaut, and String_Convert leaves the bar between lines alone.
 */
#include "presentation/texte.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ovalis/alert.h"
#include "ovalis/text.h"

namespace {

struct TEXT {
  const char* (*funktion)();
  const char* erwartet;
};

// A sample across the groups, byte for byte, blanks and escapes included.
TEST(Texte, SampleByteForByte) {
  const std::vector<TEXT> faelle = {
      {Text_WELONAME, " WELO "},
      {Text_Fenstername_Blatt_Zwei, " Blatt (%s und %s) "},
      {Text_Training_Bezeichner_draussen, " drau@sen "},
      {Text_Pfad_Graphik, "Grafik"},
      {Text_Pfad_Kartenset, "Kartensets"},
      {Text_Dateiname_DEMO_WLS, "Demo.wls"},
      {Text_Dateiname_PROGRAMMHILFE, "programmhilfe/programmhilfe.html"},
      {Text_Dateiname_Reizwert_PCX, "Reizwert.bin"},
      {Text_Dateityp_KRT, ".KRT"},
      {Text_Kartenset_Franzosisch, "Franz@osisches Blatt"},
      {Text_FS_Titel_Kartenset_waehlen, "Kartenset ausw@ahlen"},
      {Text_Alert_Datei_xxx_nicht_gefunden_oder_fehlerhaft, "Die Datei|%s|wurde nicht gefunden oder ist fehlerhaft!"},
      {Text_Alert_Datei_Speichern_schreibfehler,
       "Die Datei konnte nicht|korrekt geschrieben werdern!|Speichern wird abgebrochen."},
      {Text_Alert_Datei_Kartenset_existiert_nicht,
       "Das voreingestellte Kartenset konnte nicht geladen werden!|Es wird versucht, das Standard-Set zu laden."},
      {Text_Modus_Freies_Spiel3, " sind erlaubt)"},
      {Text_Status_Gereiz_Wert, "Gereizt : %d"},
      {Text_Button_Druecken, "Dr@ucken"},
      {Text_Sprechblase_Du_must_druecken, "Du  mu@st dr@ucken..."},
      {Text_Sprechblase_Tschuess, " Tsch@u@s "},
      {Text_Sprechblase_Wdh_Spiel_nicht_in_Liste_eintragen, "Das wiederholte Spiel|wird nicht in die|Liste eingetragen!"},
      {Text_Element_schneider_ang, "Schneider ang"},
      {Text_Dialog_aktuelles_Spiel_loeschen, "Aktuelles Spiel l@oschen?"},
  };
  // EXPECT_STREQ compares characters up to the terminating zero, so a single changed blank fails.
  // It does not stop the loop, and one run reports each text that differs.
  for (const TEXT& t : faelle) EXPECT_STREQ(t.funktion(), t.erwartet);
}

TEST(Texte, ButtonAndBubbleBlanksAreKept) {
  // The std::string wrapper makes EXPECT_EQ compare contents; two plain const char* would be
  // compared by address.
  EXPECT_EQ(std::string(Text_Button_Weiter()), " Weiter ");
  EXPECT_EQ(std::string(Text_Button_Ja()), "  Ja ");
  EXPECT_EQ(std::string(Text_Sprechblase_Weg()), "  Weg  ");
  EXPECT_EQ(std::string(Text_Sprechblase_Ja()), "  Ja  ");
  EXPECT_EQ(std::string(Text_Dialog_48_spiel_zuende()), "  48. Spiel zu Ende! ");
}

TEST(Texte, TrumpTextsAndTheEmptyTextOutsideTheRange) {
  // The place in this list is the argument: 1 gives "Kreuz" and 7 gives "Null", while 0 and 8 must
  // give the empty text.
  const std::vector<const char*> erwartet = {"", "Kreuz", "Pik", "Herz", "Karo", "Grand", "Grand ouv.", "Null", ""};
  for (int i = 0; i < static_cast<int>(erwartet.size()); ++i) EXPECT_STREQ(Text_SPIELART_Trumpf_Text(i), erwartet[i]);
  EXPECT_STREQ(Text_SPIELART_Trumpf_Text(-1), "");
}

TEST(Texte, SuggestionRemarks) {
  EXPECT_STREQ(Text_Vorschlag(0, 0), "F@ur Risikofreudige");
  EXPECT_STREQ(Text_Vorschlag(1, 1), "da mu@st Du einen");
  EXPECT_STREQ(Text_Vorschlag(3, 2), "aus.");
  EXPECT_STREQ(Text_Vorschlag(5, 1), "hoffnungslos.");
  EXPECT_STREQ(Text_Vorschlag(5, 2), "");
  for (int reihe = 6; reihe <= 8; ++reihe)
    for (int zeile = 0; zeile < 3; ++zeile) EXPECT_STREQ(Text_Vorschlag(reihe, zeile), "");
  EXPECT_STREQ(Text_Vorschlag(9, 0), "");
  EXPECT_STREQ(Text_Vorschlag(0, 3), "");
  EXPECT_STREQ(Text_Vorschlag(-1, 0), "");
}

TEST(Texte, TheScoreListHeaderHasItsFixedForm) {
  const std::string kopf = Text_WELOLISTE_HEADER();
  // Stops the test on a wrong length, because the checks below index up to 22. The name takes 21
  // characters, so the line break sits at index 21.
  ASSERT_EQ(kopf.size(), 53u);
  EXPECT_EQ(kopf.substr(0, 21), "NXG Welo Listendatei ");
  EXPECT_EQ(kopf[21], '\n');
  EXPECT_EQ(kopf[22], ' ');
}

TEST(Texte, ALoadAlertEndsWithALineBreakAndShowsThreeLines) {
  char gezeigt[128];
  Alert_Text(Text_Alert_Datei_Laden_fehlerhaft(), gezeigt, sizeof gezeigt);
  EXPECT_STREQ(gezeigt, "Die Datei ist feherhaft!\nLaden wird abgebrochen.\n");
}

TEST(Texte, PlaceholdersFormatAsPrintfTexts) {
  char text[128];
  // The text itself is the format string, so its placeholders must match the arguments given here
  // in number and type.
  std::snprintf(text, sizeof text, Text_Alert_Datei_xxx_nicht_gefunden_oder_fehlerhaft(), "Null.bin");
  EXPECT_STREQ(text, "Die Datei|Null.bin|wurde nicht gefunden oder ist fehlerhaft!");
  std::snprintf(text, sizeof text, Text_Status_Name_Spielt(), "Jerry");
  EXPECT_STREQ(text, "Jerry spielt");
}

TEST(Texte, ConvertedForDisplay) {
  char text[64];
  String_Convert(text, Text_Kartenset_Franzosisch(), sizeof text);
  EXPECT_STREQ(text, "Franz\u00f6sisches Blatt");
  String_Convert(text, Text_Sprechblase_geht_auf_die_Doerfer(), sizeof text);
  EXPECT_STREQ(text, "Der geht|auf die D\u00f6rfer");
}

}  // namespace
