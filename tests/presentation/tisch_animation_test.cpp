// Speech bubbles, read back from the drawn pixels (box, text lines and the
// tail row by row for every speaker), the widow shown to the human, the
// tricks counted out at the end, and the last frame of every animation, with
// the abort flag stopping the ones it may stop.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ovalis/zeichnen.h"
#include "tests/presentation/tisch_fixture.h"

namespace {

constexpr long Weiss = 0xFFFFFF;
constexpr long Schwarz = 0x000000;

// Deals and draws a table before each test, and measures and reads back what a bubble draws on it.
// Places are worked out in units and doubled to pixels for P.
class Blasen : public TISCH_TEST {
 protected:
  void SetUp() override {
    TISCH_TEST::SetUp();
    // Colour 12 (the tail's edges) then differs from the test table.
    USER_PREFS::Get_Single()->Pal_Ein(1);
    // The palette is chosen before this drawing, so the table and the expected Palettenfarbe(12)
    // agree.
    Standard_Verteilung();
    Neu_Zeichnen();
  }

  // Widths of the lines in units, measured in the table's font.
  std::vector<short> Breiten(const std::vector<std::string>& zeilen) {
    std::vector<short> b;
    Fenster_Update(W(), BEG_UPDATE);
    // Font and height must be the ones used for the reference lines further down, or the computed
    // box edges would not fit the drawn text.
    Text_Set_Font(FONT_TIMES);
    Text_Height(13);
    for (const std::string& z : zeilen) {
      short w = 0, h = 0;
      Text_Get_Dimension(z.c_str(), &w, &h);
      // Halving turns pixels into units and drops an odd pixel: 80 and 81 pixels both give 40.
      b.push_back(static_cast<short>(w / 2));
    }
    Fenster_Update(W(), END_UPDATE);
    return b;
  }

  // Collects the rectangle row by row, with x1 and y1 excluded, so two masks of the same rectangle
  // can be compared entry by entry.
  std::vector<bool> Schwarz_In(short x0, short y0, short x1, short y1) const {
    std::vector<bool> m;
    for (short y = y0; y < y1; ++y)
      for (short x = x0; x < x1; ++x) m.push_back(P(x, y) == Schwarz);
    return m;
  }
};

// Zeilen holds the pieces of Text between the bars, written out by hand so that the splitting is
// tested too. A Mitte of 1 centres the box whoever speaks, and no tail is then expected.
struct BLASENFALL {
  const char* Text;
  std::vector<std::string> Zeilen;
  int Mitte;
  POSITION Sprecher;
};

// Works out each bubble's place from its text widths, probes the frame, then writes the lines
// itself and compares the black pixels of both drawings. The bubble is drawn a second time before
// its tail is checked.
TEST_F(Blasen, BoxTextAndTailOfEverySpeakerAreWhereTheyAreComputed) {
  const BLASENFALL faelle[] = {
      {" Passe ", {" Passe "}, 0, Hinterhand},
      {"Der geht|auf die D@orfer", {"Der geht", "auf die D@orfer"}, 0, Hinterhand},
      {" Klar ", {" Klar "}, 0, Vorhand},
      {"Das hilft dem Vater| auf die Mutter!", {"Das hilft dem Vater", " auf die Mutter!"}, 0, Vorhand},
      {"Satte Beute", {"Satte Beute"}, 0, Mittelhand},
      {"Schwarz|wie die F@u@se!", {"Schwarz", "wie die F@u@se!"}, 0, Mittelhand},
      {"Mindestens vier|Karten m@ussen|abgehoben werden", {"Mindestens vier", "Karten m@ussen", "abgehoben werden"}, 1,
       Hinterhand},
      {"Hanno mischt", {"Hanno mischt"}, 1, Mittelhand},
  };
  for (const BLASENFALL& f : faelle) {
    const std::vector<short> w = Breiten(f.Zeilen);
    short breit = 0;
    for (short b : w) breit = std::max(breit, b);
    // Each line takes 8 units, so three lines give 24.
    const short H = static_cast<short>(8 * f.Zeilen.size());
    const bool mitte = f.Mitte || f.Sprecher == Vorhand;
    // A centred box has its middle at unit 160, Hinterhand's box begins at 75, and Mittelhand's
    // ends at 245. With a width of 40 the box, 10 units wider than its text, runs from 135 to 185,
    // from 75 to 125, or from 195 to 245.
    const short b = mitte ? static_cast<short>(155 - breit / 2) : f.Sprecher == Hinterhand ? short{75} : static_cast<short>(235 - breit);
    fenster.Kommentar(f.Text, f.Mitte, f.Sprecher);
    Ruhe();
    const std::string name = f.Text;
    // The box: its frame at the edges of (b, 49, W + 10, H + 11), white inside.
    const short y_mitte = static_cast<short>(2 * 49 + H + 11);
    // The right edge is the last pixel inside the box. For b = 75 and a width of 40 the frame
    // stands at pixels 150 and 249.
    const short links = static_cast<short>(2 * b), rechts = static_cast<short>(2 * (b + breit + 10) - 1);
    EXPECT_EQ(P(links, y_mitte), Schwarz) << name;
    EXPECT_EQ(P(static_cast<short>(links - 1), y_mitte), Tischfarbe) << name;
    EXPECT_EQ(P(static_cast<short>(links + 2), y_mitte), Weiss) << name;
    EXPECT_EQ(P(rechts, y_mitte), Schwarz) << name;
    EXPECT_EQ(P(static_cast<short>(rechts + 1), y_mitte), Tischfarbe) << name;
    const short x_mitte = static_cast<short>(links + breit + 10);
    EXPECT_EQ(P(x_mitte, 98), Schwarz) << name;
    EXPECT_EQ(P(x_mitte, 97), Tischfarbe) << name;
    // The box ends at unit 49 + H + 11 = 60 + H, so its last pixel row is 135 for a single line.
    EXPECT_EQ(P(x_mitte, static_cast<short>(2 * (60 + H) - 1)), Schwarz) << name;
    // Each line: its black pixels are those of the bubble's lines written where they belong.
    const auto zeile_x = [&](std::size_t k) {
      // Text keeps 5 units from the frame. Each line is placed by its own width: centred on 160,
      // starting at 80, or ending at 240.
      return mitte ? static_cast<short>(160 - w[k] / 2) : f.Sprecher == Hinterhand ? short{80} : static_cast<short>(240 - w[k]);
    };
    struct BAND {
      short X0, Y0, X1, Y1;
    };
    std::vector<BAND> baender;
    std::vector<std::vector<bool>> gezeichnet;
    for (std::size_t k = 0; k < f.Zeilen.size(); ++k) {
      // The first line's band covers pixel rows 107 to 122 and the second's starts at 123, so
      // neighbouring bands touch without sharing a row.
      const short grund = static_cast<short>(2 * (60 + 8 * k) + 1);
      baender.push_back({static_cast<short>(2 * zeile_x(k) - 1), static_cast<short>(grund - 14),
                         static_cast<short>(2 * (zeile_x(k) + w[k]) + 1), static_cast<short>(grund + 2)});
      // The masks must be taken now, before the reference drawing below covers the bubble's own
      // text.
      gezeichnet.push_back(Schwarz_In(baender[k].X0, baender[k].Y0, baender[k].X1, baender[k].Y1));
    }
    Fenster_Update(W(), BEG_UPDATE);
    Fill_Color(0);
    // Blanks the text area with two pixels to spare on either side but stays inside the frame, so
    // that no pixel of the bubble's text can slip into the reference.
    Draw_Box(static_cast<short>(2 * b + 8), 100, static_cast<short>(2 * breit + 4), static_cast<short>(2 * H + 18));
    Text_Set_Font(FONT_TIMES);
    Text_Height(13);
    Set_Mode(2);
    Text_Color(1);
    for (std::size_t k = 0; k < f.Zeilen.size(); ++k)
      Text(static_cast<short>(2 * zeile_x(k)), static_cast<short>(2 * (60 + 8 * k)), f.Zeilen[k].c_str());
    Fenster_Update(W(), END_UPDATE);
    for (std::size_t k = 0; k < f.Zeilen.size(); ++k)
      EXPECT_EQ(gezeichnet[k], Schwarz_In(baender[k].X0, baender[k].Y0, baender[k].X1, baender[k].Y1))
          << name << " Zeile " << k;
    // The inside now holds the test's own writing, so the bubble is drawn afresh before the tail
    // is read.
    fenster.Kommentar(f.Text, f.Mitte, f.Sprecher);
    Ruhe();
    // The tail: rows below unit row H + 59, below the box's bottom edge.
    for (short j = 2; j <= 18 && !f.Mitte; ++j) {
      // The frame's bottom row corresponds to j = 1, so j = 2 is the first row of the tail. For
      // one line these are pixel rows 136 to 152.
      const short y = static_cast<short>(2 * (H + 59) + j);
      // The tail follows an ellipse, with v shrinking from 9 at j = 2 to 4 at j = 18; trunc drops
      // the fraction, as in 4.36 to 4.
      const int v = static_cast<int>(std::trunc(std::cos(std::asin(j / 20.0)) * 10));
      struct STUECK {
        int Von, Bis;  // pixels, end exclusive
        long Farbe;
      };
      std::vector<STUECK> stuecke;
      // Hinterhand's tail bends to the right on its way down: with v = 9 it covers pixels 163 to
      // 182, with v = 4 pixels 183 to 192.
      if (f.Sprecher == Hinterhand) {
        stuecke = {{2 * (99 - 2 * v) + 1, 2 * (100 - 2 * v) + 1, Palettenfarbe(12)},
                   {2 * (100 - 2 * v) + 1, 2 * (99 - v) + 1, Weiss},
                   {2 * (99 - v) + 1, 2 * (100 - v) + 1, Palettenfarbe(12)}};
      } else {
        // The other two tails bend to the left and differ in their base t alone. For Vorhand, v =
        // 9 gives pixels 318 to 337 and v = 4 gives 308 to 317.
        const int t = f.Sprecher == Vorhand ? 150 : 215;
        stuecke = {{2 * (t + v), 2 * (t + v + 1), Palettenfarbe(12)},
                   {2 * (t + v + 1), 2 * (t + 2 * v), Weiss},
                   {2 * (t + 2 * v), 2 * (t + 2 * v + 1), Palettenfarbe(12)}};
      }
      for (const STUECK& s : stuecke)
        for (int x = s.Von; x < s.Bis; ++x) ASSERT_EQ(P(static_cast<short>(x), y), s.Farbe) << name << " j " << j << " x " << x;
      // The pixels just outside must not have the edge colour, which pins each edge to a width of
      // exactly two pixels.
      EXPECT_NE(P(static_cast<short>(stuecke.front().Von - 1), y), Palettenfarbe(12)) << name << " j " << j;
      EXPECT_NE(P(static_cast<short>(stuecke.back().Bis), y), Palettenfarbe(12)) << name << " j " << j;
    }
  }
}

TEST_F(Blasen, ACentredBubbleHasNoTailAndAnEndedBubbleLeavesTheTableAsItWas) {
  const long vorher = U(150, 90);
  fenster.Kommentar("Hanno gibt", 1, Mittelhand);
  Ruhe();
  // Searches the area where the tails of Vorhand and Mittelhand would hang below a one-line box,
  // whose H is 8. Mittelhand is named as speaker here, so it is Mitte that must suppress the tail.
  for (short y = 2 * (8 + 59); y < 2 * (8 + 59) + 19; ++y)
    for (short x = 2 * 150; x < 2 * 240; ++x) ASSERT_NE(P(x, y), Palettenfarbe(12)) << x << "," << y;
  EXPECT_EQ(fenster.Kommentar_Zeigt(), 1);
  fenster.Kommentend();
  Ruhe();
  EXPECT_EQ(fenster.Kommentar_Zeigt(), 0);
  // Unit row 60 lies inside the former box; row 90 lies below it and must show what it showed
  // before the bubble.
  EXPECT_EQ(U(150, 60), Tischfarbe);
  EXPECT_EQ(U(150, 90), vorher);
}

TEST_F(Blasen, TheOneLineBubbleOfMittelhandWithWidthFortyHasItsBoxFrom195To245) {
  // A text of 80 pixels: the box runs from unit 195 to 245 and the text begins at 200.
  std::string text = "M";
  while (Breiten({text})[0] < 40) text += "i";
  // The loop stops at the first width of 40 or more. If one more letter jumps past 40, the fixed
  // numbers below would not apply, so the test ends here.
  ASSERT_EQ(Breiten({text})[0], 40) << "no text of that width in this font";
  fenster.Kommentar(text.c_str(), 0, Mittelhand);
  Ruhe();
  EXPECT_EQ(P(2 * 195, 2 * 49 + 19), Schwarz);
  EXPECT_EQ(P(2 * 195 - 1, 2 * 49 + 19), Tischfarbe);
  EXPECT_EQ(P(2 * 245 - 1, 2 * 49 + 19), Schwarz);
  EXPECT_EQ(P(2 * 245, 2 * 49 + 19), Tischfarbe);
}

TEST_F(Blasen, AnEmptyTextOnlyEndsTheBubble) {
  fenster.Kommentar("Hallo", 0, Hinterhand);
  // No Kommentend is called in between: the empty text alone must take "Hallo" off the table.
  fenster.Kommentar("", 0, Hinterhand);
  Ruhe();
  EXPECT_EQ(fenster.Kommentar_Zeigt(), 0);
  EXPECT_EQ(U(90, 60), Tischfarbe);
}

// --- the widow and the counted tricks ----------------------------------------------------------

class Ende : public TISCH_TEST {};

TEST_F(Ende, TheWidowIsShownToTheHumanWithItsBubbleAndSoundThenTheCentreIsCleared) {
  std::filesystem::create_directories(t / "Ressourcen/Sounds");
  // The length of 16 is given explicitly because the literal contains zero bytes; without it the
  // string would end after "RIFF".
  Datei_Schreiben(t / "Ressourcen/Sounds/DEINWELO.w_1", std::string("RIFF\0\0\0\0WAVEfmt ", 16));
  Standard_Verteilung();
  tisch->Ablauf_gereizt(Mensch(), 18);
  Neu_Zeichnen();
  // A copy of the widow, so the comparison below does not depend on what happens to the cards
  // while they are shown.
  const WELO welo = *tisch->Spielkarten()->Der_Welo();
  std::vector<long> gezeigt;
  // The widow is gone again when Do_Welo_Zeigen returns, so its two places are read from inside
  // this callback, while the bubble is up.
  fenster.Bei_Kommentar = [&](const std::string&) {
    Neu_Zeichnen();  // a redraw while the widow is shown draws it too
    gezeigt = {U(108 + 24, 80), U(164 + 24, 80)};
  };
  fenster.Do_Welo_Zeigen();
  ASSERT_EQ(fenster.Blasen.size(), 1u);
  EXPECT_EQ(fenster.Blasen[0].Text, "Dein Welo");
  EXPECT_EQ(fenster.Blasen[0].Mitte, 1);
  EXPECT_EQ(gezeigt, (std::vector<long>{Kartenfarbe(welo.Karte[0]), Kartenfarbe(welo.Karte[1])}));
  ASSERT_FALSE(Ton_Aufgenommen().empty());
  EXPECT_NE(Ton_Aufgenommen().back().find("DEINWELO.w_1"), std::string::npos);
  Ruhe();
  EXPECT_EQ(fenster.Kommentar_Zeigt(), 0);
  EXPECT_EQ(U(108 + 24, 80), Tischfarbe);
  // Drawing the whole table once more shows that the widow is no longer part of it, and was not
  // merely painted over.
  Neu_Zeichnen();
  EXPECT_EQ(U(108 + 24, 80), Tischfarbe);
}

TEST_F(Ende, TheTricksAreCountedOutForTheHumansPartyWithTheirBubble) {
  struct FALL {
    bool Mensch_Allein;
    const char* Blase;
  };
  for (const FALL& f : {FALL{true, "Deine Stiche|zum Mitz@ahlen ..."}, FALL{false, "Eure Stiche|zum Mitz@ahlen ..."}}) {
    Standard_Verteilung();
    Angesagt(f.Mensch_Allein ? Mensch() : Nachfolger(Mensch()), SPIELART::Grand, SPIELART::Hand);
    // Each round plays three cards and clears the trick, so Vorhand's empty hand means that the
    // whole game has been played.
    while (Hand(Vorhand)->Karten() > 0) {
      for (int i = 0; i < 3; ++i) Karte_Legen();
      Stich_Ablegen();
    }
    fenster.Blasen.clear();
    const PARTEI partei = f.Mensch_Allein ? Alleinspieler : Gegenspieler;
    const STAPEL* stapel = tisch->Spielkarten()->Der_Stapel();
    const long menue = anwendung.Menue_Angepasst;
    fenster.Stapel_Scrollen();
    Ruhe();
    // A party without a trick gets no bubble, and the checks on the pile's first card would have
    // nothing to look at.
    if (stapel->Karten(partei) == 0) {
      EXPECT_TRUE(fenster.Blasen.empty());
      continue;
    }
    ASSERT_EQ(fenster.Blasen.size(), 1u);
    EXPECT_EQ(fenster.Blasen[0].Text, f.Blase);
    EXPECT_EQ(fenster.Kommentar_Zeigt(), 0);
    EXPECT_GT(anwendung.Menue_Angepasst, menue);
    EXPECT_EQ(P(639, 2 * 168), Kartenfarbe(stapel->Get(partei, 1)));
  }
}

// --- animations --------------------------------------------------------------------------------

class Animation : public TISCH_TEST {
 protected:
  void SetUp() override {
    TISCH_TEST::SetUp();
    Standard_Verteilung();
    Angesagt(Mensch(), SPIELART::Grand, SPIELART::Hand);
  }
  // Row 84 of the trick, unit by unit from 76 to 244.
  std::vector<long> Stichzeile() const {
    std::vector<long> z;
    for (int x = 76; x < 244; ++x) z.push_back(U(x, 84));
    return z;
  }
};

// Each run begins where the last one ended and excludes its end. For Vorhand, {136, -1}, {137, 0}
// means table from 76 to 135 and card 0 at unit 136 alone.
struct SAMMELN {
  POSITION Sieger;
  // What row 84 shows afterwards, from unit 76 on: runs of (end unit, position of the card or -1 for the table).
  std::vector<std::pair<int, int>> Laeufe;
};

TEST_F(Animation, TheTrickSlidesUnderItsWinnerAndTheLastFrameIsAsComputed) {
  // The index is the position, both for the winner's card karten[f.Sieger] and for the card
  // numbers in Laeufe.
  const KARTE karten[3] = {Karte(Herz, Sieben), Karte(Herz, As), Karte(Herz, Zehn)};
  const SAMMELN faelle[] = {
      {Vorhand, {{136, -1}, {137, 0}, {183, 1}, {184, 2}, {244, -1}}},
      {Hinterhand, {{80, -1}, {127, 0}, {129, 1}, {130, 2}, {244, -1}}},
      {Mittelhand, {{192, -1}, {193, 0}, {240, 2}, {244, -1}}},
  };
  for (const SAMMELN& f : faelle) {
    STICH stich;
    for (short p = 0; p < 3; ++p) stich.AddAbsolutZug(static_cast<POSITION>(p), Vorhand, karten[p]);
    Fenster_Update(W(), BEG_UPDATE);
    // Clears the cards gathered in the previous case, which would otherwise still stand in row 84.
    fenster.Graph_WELO_Empty();
    for (short p = 0; p < 3; ++p) fenster.Graph_Play_Karte(static_cast<POSITION>(p), karten[p]);
    fenster.Anim_Zusammenschieben(&stich, Vorhand, karten[f.Sieger]);
    Fenster_Update(W(), END_UPDATE);
    const std::vector<long> zeile = Stichzeile();
    int x = 76;
    for (const auto& [bis, karte] : f.Laeufe)
      for (; x < bis; ++x)
        EXPECT_EQ(zeile[static_cast<std::size_t>(x - 76)], karte < 0 ? Tischfarbe : Kartenfarbe(karten[karte]))
            << "Sieger " << f.Sieger << " bei " << x;
  }
}

TEST_F(Animation, TheNamesMoveOnOneSeatAndTheAbortFlagStopsThemAtOnce) {
  const short y0 = 241, y1 = 263, x0 = 160, x1 = 496;
  const auto streifen = [&] {
    std::vector<long> s;
    for (short y = y0; y < y1; ++y)
      for (short x = x0; x < x1; ++x) s.push_back(P(x, y));
    return s;
  };
  // Clears the centre, runs the given drawing and returns the strip of names, so that all four
  // pictures are made under the same conditions.
  const auto malen = [&](auto f) {
    Fenster_Update(W(), BEG_UPDATE);
    fenster.Graph_WELO_Empty();
    f();
    Fenster_Update(W(), END_UPDATE);
    return streifen();
  };
  const std::vector<long> neu = malen([&] { fenster.Graph_Nameline(); });
  const std::vector<long> alt = malen([&] {
    Text_Set_Font(FONT_TIMES);
    Text_Height(13);
    Set_Mode(2);
    Text_Color(1);
    Text_Alignment(1, 0);
    const POSITION reihe[3] = {Vorhand, Mittelhand, Hinterhand};
    for (short i = 0; i < 3; ++i) Text(static_cast<short>(2 * (104 + 56 * i)), 254, tisch->Player(reihe[i])->Name());
    Text_Alignment(0, 0);
  });
  // If both pictures were equal, the checks below could not tell a finished animation from one
  // that was stopped.
  ASSERT_NE(neu, alt);
  EXPECT_EQ(malen([&] { fenster.Anim_Rotname(); }), neu);
  oberflaeche.Set_Abbruch(1, Folge_Neue_Liste);
  // The strip showed the new names before this call, so finding the old ones proves that the
  // animation draws its starting picture even when the abort flag is already set.
  EXPECT_EQ(malen([&] { fenster.Anim_Rotname(); }), alt);
}

TEST_F(Animation, TheCutSlidesTheUpperDeckEightUnitsRightOrOnlyClearsItWithoutAnimation) {
  STAPEL* stapel = Karten()->Intern_Stapel();
  const short h = 10;
  // Rebuilds the same pile of 32 for each of the three runs, since a cut changes what is on the
  // table.
  const auto vorbereiten = [&] {
    stapel->Leer();
    stapel->Put_Leere(Alleinspieler, 32);
    Fenster_Update(W(), BEG_UPDATE);
    fenster.Graph_WELO_Empty();
    fenster.Graph_Stapelpaint(stapel, 0, 0, SPIELART::Kein_Trumpf);
    Fenster_Update(W(), END_UPDATE);
  };
  const auto schneiden = [&](int aktiv) {
    Fenster_Update(W(), BEG_UPDATE);
    fenster.Anim_Stapel_Slide(aktiv, h);
    Fenster_Update(W(), END_UPDATE);
  };
  vorbereiten();
  std::vector<long> vorher;
  for (int x = 0; x < 56; ++x) vorher.push_back(U(x, 65));
  schneiden(1);
  // What stood at unit x must now stand at x + 8, so the 56 units read beforehand fill 8 to 63 and
  // the first 8 become table.
  for (int x = 0; x < 56; ++x) EXPECT_EQ(U(x + 8, 65), vorher[static_cast<std::size_t>(x)]) << x;
  for (int x = 0; x < 8; ++x) EXPECT_EQ(U(x, 65), Tischfarbe) << x;
  for (int x = 8; x < 15; ++x) EXPECT_EQ(U(x, h + 64), 0xaa0000) << x;  // the lower deck's top strip appears
  EXPECT_EQ(U(15, h + 64), Tischfarbe);
  EXPECT_EQ(U(32, 100), 0xeeeeee);  // below the moved area the deck stays

  vorbereiten();
  oberflaeche.Set_Abbruch(1, Folge_Neue_Liste);
  schneiden(1);
  // With the abort flag set, the deck must stay where it was drawn.
  for (int x = 0; x < 56; ++x) EXPECT_EQ(U(x, 65), vorher[static_cast<std::size_t>(x)]) << x;
  EXPECT_EQ(U(60, 65), Tischfarbe);
  // The flag is taken back so that the last run tests the missing animation and not the abort.
  oberflaeche.Set_Abbruch(0, Folge_Keine);

  vorbereiten();
  schneiden(0);
  for (int x = 0; x < 64; ++x) EXPECT_EQ(U(x, 65), Tischfarbe) << x;
  // With h = 10 the cleared area is 30 units high and starts at 59, so row 88 is its last and row
  // 89 still shows the deck.
  EXPECT_EQ(U(32, h + 78), Tischfarbe);
  EXPECT_EQ(U(32, h + 79), 0xeeeeee);  // only (0, 59, 64, h + 20) is cleared
}

}  // namespace
