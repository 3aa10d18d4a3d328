// Deal files: the bytes as stored, every seeded deal round trip, hostile files
// refused with their message and nothing installed, partial deals accepted,
// the safe save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/spielkarten.h"
#include "ovalis/alert.h"
#include "ovalis/datei.h"
#include "ovalis/zufall.h"
#include "presentation/verteilung_datei.h"
#include "tests/ovalis/abbruchtest.h"
#include "tests/ovalis/testverzeichnis.h"

namespace {

using K = KARTENOBJEKT;

// Answers every alert with its default at once, so a test that provokes an error message doesn't
// wait for a click. SpeichernUndLaden installs it as the hook and takes it out again at its end.
short Still(short, const char*, short vorgabe) { return vorgabe; }

// Positions in a hand count from 1 up to and including Karten(). The order is kept, so comparing
// two results also compares how the cards lie in the hand, not just which ones they are.
std::vector<KARTE> Karten(const EINBLATT& hand) {
  std::vector<KARTE> k;
  for (short i = 1; i <= hand.Karten(); ++i) k.push_back(hand.Get(i));
  return k;
}

// A file built by hand: header, marks, then the given bytes.
std::string Datei(const std::vector<int>& rest, int marke61 = 1) {
  // This text is 58 bytes long, 27 up to and including the line break and 31 after it. The four
  // marks then fill bytes 58 to 61, and the first hand begins at byte 62.
  std::string b = "NXG Welo Kartenverteilung \n Kartenverteilung des Programms";
  // The braces build the string from single characters, so the two zero bytes stay in it. A plain
  // literal converted to a string would end at the first zero.
  b += std::string{26, 0, 0, static_cast<char>(marke61)};
  for (int x : rest) b.push_back(static_cast<char>(x));
  return b;
}

// One hand as stored: the count byte, then n consecutive card numbers. Hand(2, 11) gives 2, 11,
// 12.
std::vector<int> Hand(int n, int erste) {
  std::vector<int> h = {n};
  for (int i = 0; i < n; ++i) h.push_back(erste + i);
  return h;
}

std::vector<int> Und(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(Verteilungsdatei, EineVolleVerteilungIst95Bytes) {
  EINBLATT h[3];
  for (KARTE k : {K::Kreuz_Sieben, K::Kreuz_Acht}) h[0].Put(k);
  const std::string b = Verteilung_Kodieren(h);
  // 58 bytes of text, 4 marks, one count byte for each of the three hands and one byte for each
  // card: 67 here. With all 30 cards dealt the same sum gives 95.
  ASSERT_EQ(b.size(), 58u + 4 + 3 + 2);
  EXPECT_EQ(b.substr(0, 27), "NXG Welo Kartenverteilung \n");
  EXPECT_EQ(b[26], '\n');
  EXPECT_EQ(std::string(b.begin() + 58, b.begin() + 62), (std::string{26, 0, 0, 1}));
  // The first hand is its count 2 followed by cards 11 and 12. The other two hands are empty but
  // still store a count byte of 0, which is how the reader tells the hands apart.
  EXPECT_EQ(b[62], 2);
  EXPECT_EQ(b[63], 11);
  EXPECT_EQ(b[64], 12);
  EXPECT_EQ(b[65], 0);
  EXPECT_EQ(b[66], 0);
}

// Every deal of 3,000 seeded shuffles comes back as it was laid out, with the
// widow as the two cards no hand holds.
TEST(Verteilungsdatei, SeedVerteilungenKommenZurueck) {
  // The seed is the whole input of a round, so the number printed on failure is enough to repeat
  // that deal.
  for (std::uint32_t s = 1; s <= 3000; ++s) {
    Random_Seed(s);
    SPIELKARTEN karten;
    karten.Mischen();
    karten.Abheben(static_cast<short>(Random_Get(24) + 5));
    // Ten calls deal the hands, and the widow goes out after the third. The order matters because
    // it decides which cards of the shuffled pack land in the widow.
    for (int schritt = 0; schritt < 10; ++schritt) {
      if (schritt == 3) karten.Welo_geben();
      karten.Karte_geben();
    }
    EINBLATT h[3];
    for (int p = 0; p < 3; ++p) h[p] = *karten.Bei_Spieler(static_cast<POSITION>(p));
    EINBLATT zurueck[3];
    ASSERT_EQ(Verteilung_Dekodieren(Verteilung_Kodieren(h), zurueck), Verteilung_Gelesen) << s;
    for (int p = 0; p < 3; ++p) ASSERT_EQ(Karten(zurueck[p]), Karten(h[p])) << s;
    // The file holds only the hands, so the widow is worked out from the cards left over. The
    // order in which its two cards were dealt can't be recovered, so both orders count as equal.
    const WELO w = Verteilung_Welo(zurueck);
    const WELO* echt = karten.Der_Welo();
    EXPECT_TRUE((w.Karte[0] == echt->Karte[0] && w.Karte[1] == echt->Karte[1]) ||
                (w.Karte[0] == echt->Karte[1] && w.Karte[1] == echt->Karte[0]))
        << s;
  }
}

TEST(Verteilungsdatei, FeindlicheDateien) {
  // Three hands, each a count of 10 and ten card numbers. The 30 cards are all different; 47 and
  // 48 are left over as the widow.
  const std::vector<int> voll = {10, 11, 12, 13, 14, 15, 16, 17, 18, 45, 46,   //
                                 10, 21, 22, 23, 24, 25, 26, 27, 28, 31, 32,   //
                                 10, 33, 34, 35, 36, 37, 38, 41, 42, 43, 44};
  struct FALL {
    const char* name;
    std::string bytes;
    VERTEILUNG_LESEN ergebnis;
  } faelle[] = {
      {"vollstaendig", Datei(voll), Verteilung_Gelesen},
      {"mit Rest hinten", Datei(Und(voll, {99, 99})), Verteilung_Gelesen},
      {"teilweise", Datei({2, 11, 12, 0, 1, 48}), Verteilung_Gelesen},
      {"leer", Datei({0, 0, 0}), Verteilung_Gelesen},
      {"ohne Haende", Datei({}), Verteilung_Zu_Kurz},
      {"kurz in den Karten", Datei({10, 11, 12, 13}), Verteilung_Zu_Kurz},
      {"Marke 2 statt 1", Datei(voll, 2), Verteilung_Fremd},
      {"fremder Kopf", "NXG Welo Listendatei \n Spielliste des Programms WELO." + std::string(40, '\0'),
       Verteilung_Fremd},
      {"zu kurz fuer den Kopf", "NXG Welo", Verteilung_Fremd},
      {"elf Karten", Datei(Und(Hand(11, 11), {0, 0})), Verteilung_Fehlerhaft},
      {"Karte 0", Datei({1, 0, 0, 0}), Verteilung_Fehlerhaft},
      {"Karte 19", Datei({1, 19, 0, 0}), Verteilung_Fehlerhaft},
      {"Karte 99", Datei({1, 99, 0, 0}), Verteilung_Fehlerhaft},
      {"Karte 255", Datei({1, 255, 0, 0}), Verteilung_Fehlerhaft},
      {"doppelt in einer Hand", Datei({2, 11, 11, 0, 0}), Verteilung_Fehlerhaft},
      {"doppelt in zwei Haenden", Datei({1, 48, 1, 48, 0}), Verteilung_Fehlerhaft},
  };
  for (const FALL& f : faelle) {
    EINBLATT h[3];
    // One card is laid out before each attempt. A decoder that cleared the hands first, or filled
    // them while still checking, would be caught here: in the case with card 48 in two hands, the
    // first hand is complete before the duplicate turns up in the second.
    h[1].Put(K::Herz_As);
    const VERTEILUNG_LESEN e = Verteilung_Dekodieren(f.bytes, h);
    EXPECT_EQ(e, f.ergebnis) << f.name;
    if (e != Verteilung_Gelesen) {
      // What the user had laid out stays.
      EXPECT_EQ(Karten(h[0]).size(), 0u) << f.name;
      EXPECT_EQ(Karten(h[1]), std::vector<KARTE>{K::Herz_As}) << f.name;
    }
  }
  EINBLATT h[3];
  // The bytes read as 2, 11, 12 for the first hand, 0 for the second and 1, 48 for the third, so
  // an empty hand in the middle must not shift the one after it.
  ASSERT_EQ(Verteilung_Dekodieren(Datei({2, 11, 12, 0, 1, 48}), h), Verteilung_Gelesen);
  EXPECT_EQ(Karten(h[0]), (std::vector<KARTE>{K::Kreuz_Sieben, K::Kreuz_Acht}));
  EXPECT_EQ(Karten(h[2]), std::vector<KARTE>{K::Karo_As});
  EXPECT_STREQ(Verteilung_Meldung(Verteilung_Fremd), "Keine Kartenverteilungs-Datei!|Laden wird abgebrochen.|");
  EXPECT_STREQ(Verteilung_Meldung(Verteilung_Fehlerhaft), "Die Datei ist feherhaft!");
  EXPECT_STREQ(Verteilung_Meldung(Verteilung_Zu_Kurz), "Datei feherhaft!|Laden wird abgebrochen.|");
}

TEST(Verteilungsdatei, SpeichernUndLaden) {
  TESTVERZEICHNIS dir;
  Alertbox_Hook_Setzen(Still);
  SYSPATH pfad;
  ASSERT_TRUE(Path_Set_Voller_Name(&pfad, (dir / "DEMO.KRT").c_str()));
  EINBLATT h[3];
  for (KARTE k : {K::Pik_Bube, K::Herz_Bube}) h[2].Put(k);
  // Writing answers 1 for success and 0 for failure, while reading answers with a VERTEILUNG_LESEN
  // value.
  ASSERT_EQ(Verteilung_Schreiben(&pfad, h), 1);
  EINBLATT gelesen[3];
  ASSERT_EQ(Verteilung_Lesen(&pfad, gelesen), Verteilung_Gelesen);
  EXPECT_EQ(Karten(gelesen[2]), Karten(h[2]));
  // A failing write keeps the old file and says so.
  const std::string alt = Datei_Inhalt(dir / "DEMO.KRT");
  // The extra card makes the new deal differ from the stored one; otherwise the comparison with
  // the old bytes would hold even if the file had been overwritten.
  h[0].Put(K::Karo_Sieben);
  // Cleared first, so that the text compared below must come from this write and not from an
  // earlier message.
  Alert_Zuruecksetzen();
  // The simulated failure covers this one write only. The call with -1 ends it before the file is
  // read back.
  File_Fehler_Simulieren(10, 0, 0);
  EXPECT_EQ(Verteilung_Schreiben(&pfad, h), 0);
  File_Fehler_Simulieren(-1, 0, 0);
  EXPECT_EQ(Datei_Inhalt(dir / "DEMO.KRT"), alt);
  EXPECT_STREQ(Alert_Letzter_Rohtext(), "Datei konnte nicht|korrekt geschrieben werdern!|Speichern wird abgebrochen.");
  SYSPATH fehlt;
  // The directory "nicht" doesn't exist. Setting the path still succeeds, and only reading reports
  // the missing file, with an answer of its own that differs from those for bad content.
  ASSERT_TRUE(Path_Set_Voller_Name(&fehlt, (dir / "nicht/da.KRT").c_str()));
  EXPECT_EQ(Verteilung_Lesen(&fehlt, gelesen), Verteilung_Fehlt);
  Alertbox_Hook_Setzen(nullptr);
}

// Killed at each of its steps and at 150 random moments, a save leaves the
// whole old or the whole new deal.
TEST(Verteilungsdatei, EinAbgebrochenesSpeichernLaesstAltOderNeu) {
  TESTVERZEICHNIS schnell(abbruchtest::Schneller_Ort());
  // The two versions differ in length as well as in content: one card makes 66 bytes, three cards
  // make 68. A file mixed from both would therefore match neither.
  EINBLATT fassungen[2][3];
  fassungen[0][0].Put(K::Kreuz_As);
  for (KARTE k : {K::Pik_Sieben, K::Pik_Acht, K::Karo_As}) fassungen[1][1].Put(k);
  SYSPATH pfad;
  ASSERT_TRUE(Path_Set_Voller_Name(&pfad, (schnell / "DEMO.KRT").c_str()));
  abbruchtest::SICHERUNGSFALL fall;
  fall.Verzeichnis = schnell / "";
  // The result of the write is dropped on purpose: the verdict rests only on the bytes found in
  // the file afterwards.
  fall.Speichern = [&](int fassung) { Verteilung_Schreiben(&pfad, fassungen[fassung]); };
  fall.Zustand = [&] { return Datei_Inhalt(schnell / "DEMO.KRT"); };
  abbruchtest::Pruefen(fall);
}

}  // namespace
