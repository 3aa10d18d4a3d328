// Which table the card-play decision picks in each situation, as tables of
// cases: game, who led, who is declarer, the cards in the trick, the voids.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "flow/farbfrei.h"
#include "logic/ausspielen.h"

namespace {

using K = KARTENOBJEKT;

// One known void. The suit has the type of a trump because FARBFREI::Frei is called with it;
// naming the trump suit itself notes that the seat has no trumps left.
struct LEERE {
  POSITION Sitz;
  SPIELART::TRUMPF Farbe;
};

// One row of the table below. The rows fill the fields by position, so a field added or moved here
// changes the meaning of each row.
struct FALL {
  // Shown when an expectation fails. It contains spaces and commas, so it could not serve as a
  // gtest name.
  const char* Was;
  SPIELART::TRUMPF Trumpf;
  POSITION Allein;
  // One or two cards in playing order. Their number decides both whose turn it is and which
  // function is tested.
  std::vector<KARTE> Stich;  // led by Vorhand
  // The card that the seat to move is considering; it is not added to the trick.
  KARTE Karte;
  std::vector<LEERE> Leer;
  // For example 412 is family 4, number 12, and 118 is family 1, number 18.
  short Nummer;  // family * 100 + number
  // -1 means that no filter is set, either because the function leaves it alone or because it has
  // no such parameter.
  short Filter;
};

class Tabellenwahl : public ::testing::TestWithParam<FALL> {
 protected:
  // Runs once before the first case. The tables are loaded into the global sl_tabellen, which all
  // cases then share.
  static void SetUpTestSuite() {
    // Two steps up from the configured directory: a/b/c/d would give a/b. The string is kept in a
    // variable so that the pointer from c_str() stays valid through Init.
    std::string daten = std::filesystem::path(WELO_SPIELLOGIK_DATEN).parent_path().parent_path().string();
    Path_Set_Program(daten.c_str());
    ASSERT_EQ(sl_tabellen.Init(nullptr, "Standard"), 1);
    // Takes the path back after loading, so that it does not stay set for tests that run later in
    // the same process. Init has to stand between the two calls.
    Path_Set_Program(nullptr);
  }
};

// Rebuilds the situation of a row, derives the AUSSPIEL_LAGE from it and calls the one function
// that fits the game and the place in the trick. Only the choice of table is compared, not its
// contents.
TEST_P(Tabellenwahl, NachSpielUndStichplatz) {
  const FALL& f = GetParam();
  SPIELKARTEN karten;
  karten.Initialise();
  for (KARTE k : f.Stich) karten.Intern_Stich()->Add_Zug(k);
  SPIELSTRUCT spiel;
  spiel.Trumpf = f.Trumpf;
  // The same low bid for each row. The case with the Karo jack led names it as part of its
  // situation, so another value here could change what that row expects.
  spiel.Reizwert = 18;
  FARBFREI ff;
  // The record is started with the trump first, and the voids of the row are entered after that.
  ff.Spielstart(f.Trumpf);
  for (const LEERE& l : f.Leer) ff.Frei(l.Sitz, l.Farbe);
  // Vorhand leads in each row, so one card in the trick puts Mittelhand on turn and two put
  // Hinterhand on turn.
  const POSITION dran = Sitz_Nach(Vorhand, static_cast<int>(f.Stich.size()));
  const AUSSPIEL_LAGE lage = Ausspiel_Lage(&spiel, &karten, dran, Vorhand, f.Allein, &ff, 0);
  TABELLE t;
  // Null and the third seat in grand take no filter argument, so their rows must expect this
  // starting value.
  short filter = -1;
  bool grand = f.Trumpf == SPIELART::Grand || f.Trumpf == SPIELART::Grand_Ouvert;
  // Null comes first because one function serves both seats there. Asked later, a null with one
  // card in the trick would end up in the suit branch. The remaining branches split by seat and by
  // grand or suit game, and the last two are reached with two cards in the trick.
  if (f.Trumpf == SPIELART::Null)
    Tabelle_Ermittlen_Null_MH(&t, f.Karte, lage);
  else if (f.Stich.size() == 1 && grand)
    Tabelle_Ermittlen_Grand_MH(&t, &filter, f.Karte, lage);
  else if (f.Stich.size() == 1)
    Tabelle_Ermittlen_Farbspiel_MH(&t, &filter, f.Karte, lage);
  else if (grand)
    Tabelle_Ermittlen_Grand_HH(&t, f.Karte, lage);
  else
    Tabelle_Ermittlen_Farbspiel_HH(&t, &filter, f.Karte, lage);
  // Joins family and number into the form used by the rows: Typ 2 and Nummer 10 give 210.
  EXPECT_EQ(t.Typ * 100 + t.Nummer, f.Nummer) << f.Was;
  EXPECT_EQ(filter, f.Filter) << f.Was;
}

// Short names that keep the rows readable. KR and HE also appear in the lists of voids, where they
// stand for the suit and not for a game.
constexpr SPIELART::TRUMPF KR = SPIELART::Kreuz;
constexpr SPIELART::TRUMPF GR = SPIELART::Grand;
constexpr SPIELART::TRUMPF NU = SPIELART::Null;
constexpr SPIELART::TRUMPF HE = SPIELART::Herz;

// Many rows differ from a neighbour in one point, which shows what that point decides. With Herz 7
// led and the Herz Koenig played, the declarer in second, first or third seat gives 401, 402 or
// 403; a Hinterhand void in Herz turns these into 404, 405 and 406. If that Hinterhand is a
// defender without trumps as well, he cannot ruff and 405 falls back to 402. Likewise, throwing
// the Herz Zehn on a led Kreuz 7 gives 118 while the partner may hold trumps, but 111 once he is
// known to have none.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Tabellenwahl,
    ::testing::Values(
        // Suit game, second.
        FALL{"Alleinspieler bedient", KR, Mittelhand, {K::Herz_Sieben}, K::Herz_Koenig, {}, 401, -1},
        FALL{"HH farbfrei", KR, Mittelhand, {K::Herz_Sieben}, K::Herz_Koenig, {{Hinterhand, HE}}, 404, -1},
        FALL{"Alsp spielte aus", KR, Vorhand, {K::Herz_Sieben}, K::Herz_Koenig, {}, 402, -1},
        FALL{"Freund in HH sticht", KR, Vorhand, {K::Herz_Sieben}, K::Herz_Koenig, {{Hinterhand, HE}}, 405, -1},
        FALL{"Freund in HH ohne Trumpf", KR, Vorhand, {K::Herz_Sieben}, K::Herz_Koenig,
             {{Hinterhand, HE}, {Hinterhand, KR}}, 402, -1},
        FALL{"Alsp in HH", KR, Hinterhand, {K::Herz_Sieben}, K::Herz_Koenig, {}, 403, -1},
        FALL{"Alsp in HH sticht", KR, Hinterhand, {K::Herz_Sieben}, K::Herz_Koenig, {{Hinterhand, HE}}, 406, -1},
        FALL{"Trumpf bedient", KR, Vorhand, {K::Kreuz_Sieben}, K::Karo_Bube, {}, 502, -1},
        FALL{"Alsp sticht", KR, Mittelhand, {K::Herz_Sieben}, K::Kreuz_Acht, {}, 210, 0},
        FALL{"Alsp wirft ab", KR, Mittelhand, {K::Herz_Sieben}, K::Pik_Acht, {}, 110, -1},
        FALL{"Gegner sticht vor Alsp", KR, Hinterhand, {K::Herz_Sieben}, K::Kreuz_Acht, {}, 212, 2},
        FALL{"kleiner Trumpf, Freund hat Trumpf: schmieren", KR, Vorhand, {K::Kreuz_Sieben}, K::Herz_Zehn, {}, 118, -1},
        FALL{"kleiner Trumpf, Freund ohne Trumpf", KR, Vorhand, {K::Kreuz_Sieben}, K::Herz_Zehn, {{Hinterhand, KR}},
             111, -1},
        FALL{"Trumpf-Zehn: kein Schmieren", KR, Vorhand, {K::Kreuz_Zehn}, K::Herz_Zehn, {}, 111, -1},
        FALL{"Karo-Bube, kein hoeherer gefallen, Reizwert 18", KR, Vorhand, {K::Karo_Bube}, K::Herz_Zehn, {}, 118, -1},
        FALL{"Kreuz-Bube: nie", KR, Vorhand, {K::Kreuz_Bube}, K::Herz_Zehn, {}, 111, -1},
        // Suit game, third.
        FALL{"Alsp bedient als Dritter", KR, Hinterhand, {K::Herz_Sieben, K::Herz_Acht}, K::Herz_Koenig, {}, 407, -1},
        FALL{"Alsp: Vorgaenger stach", KR, Hinterhand, {K::Herz_Sieben, K::Kreuz_Acht}, K::Herz_Koenig, {}, 113, -1},
        FALL{"Freund siegt", KR, Vorhand, {K::Herz_Koenig, K::Herz_As}, K::Herz_Sieben, {}, 408, -1},
        FALL{"Alsp siegt", KR, Vorhand, {K::Herz_As, K::Herz_Sieben}, K::Herz_Acht, {}, 409, -1},
        FALL{"Alsp siegt ueber die Zehn", KR, Vorhand, {K::Herz_As, K::Herz_Zehn}, K::Herz_Acht, {}, 412, -1},
        FALL{"Alsp als Zweiter, Freund siegt", KR, Mittelhand, {K::Herz_As, K::Herz_Sieben}, K::Herz_Acht, {}, 410, -1},
        FALL{"Alsp als Zweiter siegt", KR, Mittelhand, {K::Herz_Sieben, K::Herz_As}, K::Herz_Acht, {}, 411, -1},
        FALL{"Alsp als Zweiter stach", KR, Mittelhand, {K::Herz_Sieben, K::Kreuz_Acht}, K::Herz_Acht, {}, 113, -1},
        FALL{"Trumpf, Alsp Dritter", KR, Hinterhand, {K::Kreuz_Sieben, K::Kreuz_Acht}, K::Kreuz_Neun, {}, 518, -1},
        FALL{"Trumpf, Freund siegt", KR, Vorhand, {K::Kreuz_Sieben, K::Kreuz_As}, K::Kreuz_Neun, {}, 519, -1},
        FALL{"Trumpf, Alsp siegt", KR, Vorhand, {K::Kreuz_As, K::Kreuz_Sieben}, K::Kreuz_Neun, {}, 520, -1},
        FALL{"Trumpf, Alsp siegt ueber das As", KR, Vorhand, {K::Pik_Bube, K::Kreuz_As}, K::Kreuz_Neun, {}, 533, -1},
        FALL{"Trumpf, Alsp Zweiter, Freund", KR, Mittelhand, {K::Kreuz_As, K::Kreuz_Sieben}, K::Kreuz_Neun, {}, 521, -1},
        FALL{"Trumpf, Alsp Zweiter siegt", KR, Mittelhand, {K::Kreuz_Sieben, K::Kreuz_As}, K::Kreuz_Neun, {}, 522, -1},
        FALL{"Alsp sticht als Dritter", KR, Hinterhand, {K::Herz_Sieben, K::Herz_Acht}, K::Kreuz_Neun, {}, 513, -1},
        FALL{"Alsp sticht eine Zehn", KR, Hinterhand, {K::Herz_Zehn, K::Herz_Acht}, K::Kreuz_Neun, {}, 516, -1},
        FALL{"Alsp wirft als Dritter ab", KR, Hinterhand, {K::Herz_Zehn, K::Herz_Acht}, K::Pik_Neun, {}, 113, -1},
        FALL{"Gegner ff, Freund siegt", KR, Vorhand, {K::Herz_Koenig, K::Herz_As}, K::Kreuz_Neun, {}, 514, -1},
        FALL{"Gegner ff, Freund siegt, Beiblatt", KR, Vorhand, {K::Herz_Koenig, K::Herz_As}, K::Pik_Zehn, {}, 114, -1},
        FALL{"Gegner ff, Alsp siegt", KR, Vorhand, {K::Herz_Koenig, K::Herz_Sieben}, K::Kreuz_Neun, {}, 517, -1},
        FALL{"Gegner ff, Alsp siegt mit As", KR, Vorhand, {K::Herz_As, K::Herz_Sieben}, K::Kreuz_Neun, {}, 515, -1},
        FALL{"Gegner ff, Alsp siegt, Beiblatt", KR, Vorhand, {K::Herz_As, K::Herz_Sieben}, K::Pik_Zehn, {}, 115, -1},
        // Grand.
        FALL{"Grand bedient", GR, Mittelhand, {K::Herz_Sieben}, K::Herz_As, {}, 507, -1},
        FALL{"Grand Bube auf Bube", GR, Vorhand, {K::Karo_Bube}, K::Kreuz_Bube, {}, 508, -1},
        FALL{"Grand Bube sticht", GR, Hinterhand, {K::Herz_Sieben}, K::Kreuz_Bube, {}, 215, 5},
        FALL{"Grand wirft ab", GR, Vorhand, {K::Herz_Sieben}, K::Pik_Acht, {}, 214, -1},
        FALL{"Grand Dritter bedient", GR, Hinterhand, {K::Herz_Sieben, K::Herz_Acht}, K::Herz_As, {}, 528, -1},
        FALL{"Grand Dritter, Freund siegt", GR, Vorhand, {K::Herz_Sieben, K::Herz_As}, K::Herz_Acht, {}, 529, -1},
        FALL{"Grand Dritter, Alsp siegt", GR, Vorhand, {K::Herz_As, K::Herz_Sieben}, K::Herz_Acht, {}, 530, -1},
        FALL{"Grand Dritter ff, Alsp Zweiter siegt", GR, Mittelhand, {K::Herz_Sieben, K::Herz_As}, K::Pik_Acht, {}, 527,
             -1},
        FALL{"Grand Dritter ff, Alsp", GR, Hinterhand, {K::Herz_Sieben, K::Herz_As}, K::Kreuz_Bube, {}, 523, -1},
        // Null.
        FALL{"Null Alsp bedient", NU, Mittelhand, {K::Herz_Zehn}, K::Herz_Bube, {}, 604, -1},
        FALL{"Null Gegner nach Alsp", NU, Vorhand, {K::Herz_Zehn}, K::Herz_Bube, {}, 605, -1},
        FALL{"Null Gegner vor Alsp", NU, Hinterhand, {K::Herz_Zehn}, K::Herz_Bube, {}, 606, -1},
        FALL{"Null Alsp wirft ab", NU, Hinterhand, {K::Herz_Zehn, K::Herz_Acht}, K::Pik_As, {}, 321, -1},
        FALL{"Null Gegner wirft ab", NU, Vorhand, {K::Herz_Zehn, K::Herz_Acht}, K::Pik_As, {}, 322, -1}));

}  // namespace
