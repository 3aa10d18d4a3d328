/*
 * Checks the lines of text a player makes from its suggestion. The tests write the suggestion
 * directly through VORSCHLAG_PLAYER, then let Vorschlag_Texte or Nachbewertung_Texte turn it into
 * four lines that depend on rating, trump and type of game. The last test goes through a seat at
 * the table and looks at what reaches the surface.
 */
#include <string>

#include "flow/player.h"
#include "presentation/texte.h"
#include "tests/flow/tisch_fixture.h"

namespace {

// Derives from the player to reach Vorschlag, so a rating can be set without dealing cards.
class VORSCHLAG_PLAYER : public EINFACHER_PLAYER {
 public:
  void Setzen(short wertung, short reizwert, SPIELART::TRUMPF t, SPIELART::SPIEL_TYP typ) {
    Vorschlag.Wertung = wertung;
    Vorschlag.Reizwert = reizwert;
    Vorschlag.Trumpf = t;
    Vorschlag.Spieltyp = typ;
  }
};

struct VFALL {
  short wertung, reizwert;
  SPIELART::TRUMPF t;
  SPIELART::SPIEL_TYP typ;
  const char* zeile[4];
};

void PrintTo(const VFALL& f, std::ostream* os) { *os << "Wertung " << f.wertung; }

// Pads to 20 characters but never cuts, as the lines of Nachbewertung_Texte are expected: "Herz?"
// gains 15 blanks, while the 26 characters of "Du kannst Schwarz ansagen!" stay whole.
std::string Breit(const char* text) {
  std::string s = text;
  if (s.size() < 20) s.resize(20, ' ');
  return s;
}

class Vorschlag_Zeilen : public ::testing::TestWithParam<VFALL> {};

TEST_P(Vorschlag_Zeilen, FollowTheRating) {
  const VFALL f = GetParam();
  VORSCHLAG_PLAYER p;
  p.Setzen(f.wertung, f.reizwert, f.t, f.typ);
  // The fourth line takes its number from here and not from Wertung: index 1 serves Kreuz, index 5
  // both Grand forms. A rating of 4 therefore still shows 12.
  p.Spielwertungen[1] = 12;
  p.Spielwertungen[5] = 27;
  // Room for 40 characters and the terminator in each line.
  char z[4][41];
  p.Vorschlag_Texte(z);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(std::string(z[k]), f.zeile[k]) << k;
}

// The bid is padded to three places, "36 " beside "120", and the third line to 20 characters.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Vorschlag_Zeilen,
    ::testing::Values(VFALL{12, 36, SPIELART::Kreuz, SPIELART::Normal,
                            {"Du kannst bis 36 ", "ein Kreuz reizen.", "Gutes Blatt.        ", "Bewertung :12"}},
                      VFALL{4, 18, SPIELART::Kreuz, SPIELART::Normal,
                            {"Du kannst bis 18 ", "ein Kreuz reizen.", "Risikoreich!        ", "Bewertung :12"}},
                      VFALL{45, 120, SPIELART::Grand, SPIELART::Schwarz_Angesagt,
                            {"Du kannst bis 120", "ein Grand reizen.", "Das geht Schwarz!   ", "Bewertung :27"}},
                      VFALL{33, 216, SPIELART::Grand_Ouvert, SPIELART::Offen_Hand,
                            {"Du kannst bis 216", "ein Grand ouv. reizen.", "Das geht offen!     ", "Bewertung :27"}}));

TEST(Vorschlag, HopelessHandsGetTheRemarkOfTheirRow) {
  // Pairs of rating and row: -5 is still row 0 and -6 already row 1, while -23 and -50 share row
  // 5.
  struct {
    short wertung;
    int reihe;
  } faelle[] = {{0, 0}, {-5, 0}, {-6, 1}, {-11, 2}, {-15, 3}, {-19, 4}, {-23, 5}, {-50, 5}};
  for (auto f : faelle) {
    VORSCHLAG_PLAYER p;
    p.Setzen(f.wertung, 0, SPIELART::Kein_Trumpf, SPIELART::Normal);
    char z[4][41];
    p.Vorschlag_Texte(z);
    for (int k = 0; k < 3; ++k) EXPECT_STREQ(z[k], Text_Vorschlag(f.reihe, k)) << f.wertung;
    EXPECT_STREQ(z[3], "");
  }
}

TEST(Nachbewertung, LinesByTheRating) {
  struct {
    short wertung;
    SPIELART::SPIEL_TYP typ;
    const char* zeile[3];
  } faelle[] = {
      {0, SPIELART::Normal, {"Ich tippe auf ein", "Herz?", ""}},
      {-5, SPIELART::Normal, {"Ich habe keine Idee", "", ""}},
      {-10, SPIELART::Normal, {"Ich habe keine Idee", "", ""}},
      {-11, SPIELART::Normal, {"Keine Ahnung, was Du", "damit anstellst.", ""}},
      {-21, SPIELART::Normal, {"Interessant, aber", "ich h@atte nicht", "gereizt!"}},
      {-26, SPIELART::Normal, {"Viel Gl@uck!", "", ""}},
      {3, SPIELART::Offen, {"Was h@altst Du von:", "Herz ?", "Das geht ouvert!"}},
      {30, SPIELART::Schneider_Angesagt, {"Es ist angerichtet:", "Herz !", "Sage Schneider an!"}},
      // Kept whole rather than cut to 20 characters.
      {31, SPIELART::Schwarz_Angesagt, {"Es ist angerichtet:", "Herz !", "Du kannst Schwarz ansagen!"}},
  };
  for (const auto& f : faelle) {
    VORSCHLAG_PLAYER p;
    p.Setzen(f.wertung, 0, SPIELART::Herz, f.typ);
    char z[4][41];
    p.Nachbewertung_Texte(z);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(std::string(z[k]), Breit(f.zeile[k])) << f.wertung << " " << k;
    EXPECT_EQ(std::string(z[3]), Breit(""));
  }
  VORSCHLAG_PLAYER p;
  p.Setzen(10, 0, SPIELART::Pik, SPIELART::Normal);
  // A rating of 10 has two wordings, and repeated calls must vary between them. A flag is set only
  // when both lines of its wording match and then stays set, so the 40 calls together have to
  // bring up both.
  bool vorgeschlagen = false, gekonnt = false;
  for (int k = 0; k < 40; ++k) {
    char z[4][41];
    p.Nachbewertung_Texte(z);
    const std::string a = z[0], b = z[1];
    vorgeschlagen |= a == Breit("Ich schlage vor,") && b == Breit("Pik zu spielen!");
    gekonnt |= a == Breit("Du kannst ein") && b == Breit("Pik spielen.");
    EXPECT_TRUE(vorgeschlagen || gekonnt);
  }
  EXPECT_TRUE(vorgeschlagen && gekonnt);
}

TEST_F(TischTest, TheSuggestionGoesToDialog12) {
  Sitz(Vorhand)->Vorschlag_Darstellen();
  // A fresh seat found no game: the most hopeless remark.
  EXPECT_EQ(oberflaeche.Letzter_Vorschlag[0], Text_Vorschlag(5, 0));
}

}  // namespace
