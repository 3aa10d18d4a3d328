/*
 * Checks how the preferences turn into short texts in an ini file and back, which values the
 * setters accept, and which colours the palette calls set. The USER_PREFS object, the model
 * settings and the system palette are shared by the whole process, so each test first gets a store
 * of its own and loads it while empty. Setzen and Pruefen move the ten plain settings as one
 * WERTE, which lets a test write a set, spoil it, load it and compare. Some tests put texts into
 * the store directly to reach the decoding without the encoding.
 */
#include "presentation/user_prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/einstellungen.h"
#include "ovalis/palette.h"
#include "ovalis/praeferenzen.h"
#include "tests/ovalis/testverzeichnis.h"

namespace {

class Prefs : public ::testing::Test {
 protected:
  void SetUp() override {
    // The path must be set before loading, or Load_Prefs would read another store. Loading then
    // clears what the previous test left in the shared object.
    Preference_Set_Datei((t / "welo.ini").c_str());
    p->Load_Prefs();  // an empty store: the values of a fresh installation
  }
  void TearDown() override { Preference_Set_Datei(nullptr); }

  // Reads the raw text past USER_PREFS, so the encoding itself can be checked. The substitute
  // keeps a missing key apart from an empty text.
  static std::string Gespeichert(short id) {
    char puffer[300];
    return Preference_Get_Str(id, puffer, sizeof puffer) ? puffer : "(fehlt)";
  }
  // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
  static void Speichern(short id, const char* wert) { ASSERT_TRUE(Preference_Put_Str(id, wert)); }

  TESTVERZEICHNIS t;
  USER_PREFS* p = USER_PREFS::Get_Single();
};

// The cases fill this by position, so the order of the fields must not change: five switches, the
// time, the rules, then the three sortings. Blatt and Farben can also be -1.
struct WERTE {
  int Begruessung, Ablaufhinweise, Mauskommentar, Tonausgabe, Animation;
  short Time;
  int Regeln;
  short Blatt, Farben;
  int Trumpf;
};

// Goes through the setters, so their rules apply: a time that is not allowed would already be
// changed here.
void Setzen(USER_PREFS* p, const WERTE& w) {
  p->Set_Begruessung(w.Begruessung);
  p->Set_Ablaufhinweise(w.Ablaufhinweise);
  p->Set_Mauskommentar(w.Mauskommentar);
  p->Set_Tonausgabe(w.Tonausgabe);
  p->Set_Animation(w.Animation);
  p->Set_Time(w.Time);
  p->Set_Neue_Spielregeln(w.Regeln);
  p->Set_Sortierung_Blatt(w.Blatt);
  p->Set_Sortierung_Farben(w.Farben);
  p->Set_Sortierung_Trumpf(w.Trumpf);
}

// EXPECT rather than ASSERT, so one run reports every field that differs.
void Pruefen(const USER_PREFS* p, const WERTE& w) {
  EXPECT_EQ(p->Begruessung(), w.Begruessung);
  EXPECT_EQ(p->Ablaufhinweise(), w.Ablaufhinweise);
  EXPECT_EQ(p->Mauskommentar(), w.Mauskommentar);
  EXPECT_EQ(p->Tonausgabe(), w.Tonausgabe);
  EXPECT_EQ(p->Animation(), w.Animation);
  EXPECT_EQ(p->Time(), w.Time);
  EXPECT_EQ(p->Neue_Spielregeln(), w.Regeln);
  EXPECT_EQ(p->Sortierung_Blatt(), w.Blatt);
  EXPECT_EQ(p->Sortierung_Farben(), w.Farben);
  EXPECT_EQ(p->Sortierung_Trumpf(), w.Trumpf);
}

constexpr WERTE Vorgabe = {1, 1, 1, 1, 1, 1000, 1, 1, 1, 1};

TEST_F(Prefs, AnEmptyStoreGivesTheDefaultsAndTheModelFollows) {
  Pruefen(p, Vorgabe);
  EXPECT_EQ(p->Palette(), 0);
  const MODELL_EINSTELLUNGEN& m = Modell_Einstellungen();
  EXPECT_EQ(m.Sortierung_Blatt, 1);
  EXPECT_EQ(m.Sortierung_Farben, 1);
  EXPECT_EQ(m.Sortierung_Trumpf, 1);
  EXPECT_EQ(m.Neue_Spielregeln, 1);
  char name[PREFS_NAMENSLAENGE];
  p->Load_Kartenset_Name(name);
  // The name comes back in its stored form, with @o for ö; converting it is left to the display.
  EXPECT_STREQ(name, "Franz@osisches Blatt");
  p->Load_Tabellen_Name(name);
  EXPECT_STREQ(name, "Standard");
}

TEST_F(Prefs, EveryFieldButThePaletteRoundTripsInItsEncoding) {
  struct FALL {
    WERTE Werte;
    const char* Schluessel6;
    const char* Schluessel7;
    const char* Schluessel8;
    const char* Schluessel9;
    const char* Schluessel14;
    const char* Schluessel16;
  };
  // Each value is stored as a character counted from @: -1 is ?, 0 is @, 1 is A. The time counts
  // in steps of 500, so 1500 is C. Key 6 holds the first three switches and key 9 the sortings of
  // hand, colours and trumps: -1, 0, 0 gives ?@@.
  const std::vector<FALL> faelle = {
      {{1, 1, 1, 1, 1, 1000, 1, 1, 1, 1}, "AAA", "A", "B", "AAA", "A", "A"},
      {{0, 1, 0, 0, 1, 0, 0, -1, -1, 0}, "@A@", "@", "@", "??@", "A", "@"},
      {{1, 0, 1, 1, 0, 500, 1, 1, 0, 1}, "A@A", "A", "A", "A@A", "@", "A"},
      {{0, 0, 0, 0, 0, 1500, 0, -1, 0, 0}, "@@@", "@", "C", "?@@", "@", "@"},
  };
  for (const FALL& f : faelle) {
    Setzen(p, f.Werte);
    ASSERT_TRUE(p->Save_Prefs());
    EXPECT_EQ(Gespeichert(5), "@");
    EXPECT_EQ(Gespeichert(6), f.Schluessel6);
    EXPECT_EQ(Gespeichert(7), f.Schluessel7);
    EXPECT_EQ(Gespeichert(8), f.Schluessel8);
    EXPECT_EQ(Gespeichert(9), f.Schluessel9);
    EXPECT_EQ(Gespeichert(14), f.Schluessel14);
    EXPECT_EQ(Gespeichert(16), f.Schluessel16);
    // The object is overwritten between saving and loading, so the values must come from the file.
    // The time gets 500 because the first case has the default 1000 and would otherwise pass
    // without key 8 being read.
    Setzen(p, Vorgabe);
    p->Set_Time(500);
    p->Load_Prefs();
    Pruefen(p, f.Werte);
    EXPECT_EQ(Modell_Einstellungen().Sortierung_Blatt, f.Werte.Blatt);
    EXPECT_EQ(Modell_Einstellungen().Sortierung_Farben, f.Werte.Farben);
    EXPECT_EQ(Modell_Einstellungen().Sortierung_Trumpf, f.Werte.Trumpf);
    EXPECT_EQ(Modell_Einstellungen().Neue_Spielregeln, f.Werte.Regeln);
  }
}

TEST_F(Prefs, ThePaletteIsWrittenButNeverReadBack) {
  Speichern(5, "C");
  p->Load_Prefs();
  EXPECT_EQ(p->Palette(), 0);
  // Neither the stored C nor the setter moves Palette() away from 0, which is why saving writes @
  // over the C.
  p->Set_Palette(6);
  EXPECT_EQ(p->Palette(), 0);
  ASSERT_TRUE(p->Save_Prefs());
  EXPECT_EQ(Gespeichert(5), "@");
}

// Stored texts another program or a damaged file may leave behind.
TEST_F(Prefs, StoredTextsDecodeAsTheirCasesSay) {
  struct FALL {
    short Schluessel;
    const char* Text;
    WERTE Erwartet;
  };
  const WERTE v = Vorgabe;
  // Copies the defaults and changes only the fields a case names, so each line shows just its
  // effect.
  auto mit = [&](auto aendern) {
    WERTE w = v;
    aendern(w);
    return w;
  };
  // Characters without a meaning leave a switch or sorting at 1: Z@A turns off only the second
  // switch, AC@ only the trump sorting. A text that is too short leaves the rest at the defaults,
  // so @@ keeps Mauskommentar at 1, and surplus characters are ignored.
  const std::vector<FALL> faelle = {
      // Key 6 is read with room for three characters: the third counts.
      {6, "@@@", mit([](WERTE& w) { w.Begruessung = w.Ablaufhinweise = w.Mauskommentar = 0; })},
      {6, "@@", mit([](WERTE& w) { w.Begruessung = w.Ablaufhinweise = 0; })},
      {6, "Z@A", mit([](WERTE& w) { w.Ablaufhinweise = 0; })},
      {6, "@AAAAA", mit([](WERTE& w) { w.Begruessung = 0; })},
      {7, "@", mit([](WERTE& w) { w.Tonausgabe = 0; })},
      {7, "Q", v},
      {14, "@", mit([](WERTE& w) { w.Animation = 0; })},
      {14, "?", v},
      {16, "@", mit([](WERTE& w) { w.Regeln = 0; })},
      {16, "B", v},
      {8, "@", mit([](WERTE& w) { w.Time = 0; })},
      {8, "C", mit([](WERTE& w) { w.Time = 1500; })},
      {8, "D", v},  // any other character leaves the time as it was
      {9, "??@", mit([](WERTE& w) { w.Blatt = -1, w.Farben = -1, w.Trumpf = 0; })},
      {9, "AAB", v},
      {9, "@A@", mit([](WERTE& w) { w.Trumpf = 0; })},
      {9, "AC@", mit([](WERTE& w) { w.Trumpf = 0; })},
      {9, "A@", mit([](WERTE& w) { w.Farben = 0; })},
      {9, "B", v},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(std::to_string(f.Schluessel) + " = " + f.Text);
    // Removed so that no key of the previous case is still in the file. The defaults are set again
    // as well, because an unknown time character keeps the time held at that moment.
    std::filesystem::remove(t / "welo.ini");
    Setzen(p, v);
    Speichern(f.Schluessel, f.Text);
    p->Load_Prefs();
    Pruefen(p, f.Erwartet);
  }
}

TEST_F(Prefs, AnUnknownWaitCharacterKeepsTheTimeBefore) {
  // 500 is not the default, so this tells keeping the time apart from resetting it to 1000, which
  // the D in the table above cannot.
  p->Set_Time(500);
  Speichern(8, "D");
  p->Load_Prefs();
  EXPECT_EQ(p->Time(), 500);
}

TEST_F(Prefs, ADamagedOrUnreadableStoreGivesTheDefaults) {
  // The blank after \xfe ends the hex escape, which would otherwise swallow the a of app_var. The
  // entry for key 7 has no effect here: Tonausgabe comes back as 1.
  Datei_Schreiben(t / "welo.ini", "\x01\x02[NXG Ovalis: WELO\n\xff\xfe app_var#6=\n=@@@\napp_var#7=@\n");
  // Every value differs from its default, so each field has to be reset by the load.
  Setzen(p, {0, 0, 0, 0, 0, 0, 0, -1, 0, 0});
  p->Load_Prefs();
  Pruefen(p, Vorgabe);
  std::filesystem::remove(t / "welo.ini");
  // A directory in place of the file cannot be read as one. The file must be gone first, or the
  // directory could not be created.
  std::filesystem::create_directory(t / "welo.ini");
  Setzen(p, {0, 0, 0, 0, 0, 0, 0, -1, 0, 0});
  p->Load_Prefs();
  Pruefen(p, Vorgabe);
}

TEST_F(Prefs, SettersKeepOnlyWhatTheirRulesAllow) {
  struct FALL {
    short Zeit, Zeit_Erwartet;
  };
  // Four times are kept as they are; anything else, even -1, becomes 1500.
  for (const FALL f : {FALL{0, 0}, {500, 500}, {1000, 1000}, {1500, 1500}, {700, 1500}, {-1, 1500}, {2000, 1500}}) {
    p->Set_Time(f.Zeit);
    EXPECT_EQ(p->Time(), f.Zeit_Erwartet) << f.Zeit;
  }
  for (const int regeln : {0, 2, -1}) {
    p->Set_Neue_Spielregeln(regeln);
    EXPECT_EQ(p->Neue_Spielregeln(), 0) << regeln;
    // The model changes with the setter, without saving or loading. For the rules only 1 counts as
    // on, so 2 and -1 become 0.
    EXPECT_EQ(Modell_Einstellungen().Neue_Spielregeln, 0);
  }
  p->Set_Neue_Spielregeln(1);
  EXPECT_EQ(p->Neue_Spielregeln(), 1);
  p->Set_Sortierung_Farben(0);
  p->Set_Sortierung_Blatt(-1);
  p->Set_Sortierung_Trumpf(0);
  EXPECT_EQ(Modell_Einstellungen().Sortierung_Farben, 0);
  EXPECT_EQ(Modell_Einstellungen().Sortierung_Blatt, -1);
  EXPECT_EQ(Modell_Einstellungen().Sortierung_Trumpf, 0);
}

// Expected colours take the same conversion from per mille to byte as the palette, so rounding
// cannot cause a difference.
unsigned char B(short promille) { return sysPromille_zu_Byte(promille); }

void Farbe_Pruefen(short index, const RGB& soll) {
  const PALETTENEINTRAG& e = sysPalette_Eintrag(index);
  EXPECT_EQ(e.Rot, B(soll.Rot)) << index;
  EXPECT_EQ(e.Gruen, B(soll.Gruen)) << index;
  EXPECT_EQ(e.Blau, B(soll.Blau)) << index;
}

TEST_F(Prefs, PalEinSetsTheFixedColoursAndTheFourOfTheTablePalette) {
  for (short pal = 0; pal < PALETTEN_ANZAHL; ++pal) {
    // Reset in each round, so a colour of the previous palette cannot pass for one set now.
    sysPalette_Initialise();
    p->Pal_Ein(pal);
    SCOPED_TRACE(pal);
    Farbe_Pruefen(0, {999, 999, 999});
    Farbe_Pruefen(1, {0, 0, 0});
    Farbe_Pruefen(2, {857, 0, 0});
    Farbe_Pruefen(13, {999, 571, 571});
    // The four colours of a table palette go to the entries 15, 3, 12 and 14, in that order.
    Farbe_Pruefen(15, Paletten_Wert[pal][0]);
    Farbe_Pruefen(3, Paletten_Wert[pal][1]);
    Farbe_Pruefen(12, Paletten_Wert[pal][2]);
    Farbe_Pruefen(14, Paletten_Wert[pal][3]);
  }
  sysPalette_Initialise();
  // Set_Palette puts the colours on by itself, with no call of Pal_Ein. Colour 2 is the one that
  // goes to entry 12, so both checks expect the green 429.
  p->Set_Palette(3);
  Farbe_Pruefen(12, {0, 429, 0});
  const RGB dunkel = p->Palette_Aktuelle_Farbe(2);
  EXPECT_EQ(dunkel.Gruen, 429);
}

TEST_F(Prefs, NamesAreWrittenAtOnceAndReadBackCut) {
  p->Save_Kartenset_Name("Pariser Bild");
  p->Save_Tabellen_Name("Meine");
  // Save_Prefs is not called: the names are in the store as soon as they are set.
  EXPECT_EQ(Gespeichert(15), "Pariser Bild");
  EXPECT_EQ(Gespeichert(4), "Meine");
  char name[PREFS_NAMENSLAENGE];
  p->Load_Kartenset_Name(name);
  EXPECT_STREQ(name, "Pariser Bild");
  const std::string lang(300, 'x');
  p->Save_Kartenset_Name(lang.c_str());
  p->Load_Kartenset_Name(name);
  // 300 characters are cut to 255, which leaves room for the final null.
  EXPECT_EQ(std::string(name), std::string(255, 'x'));
}

}  // namespace
