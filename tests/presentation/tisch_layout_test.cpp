// The card table's layout, probed in the drawn pixels with the test pictures
// (every card face its own colour, the table a plain green): the hand with
// a raised card, the trick, the widow, the piles with their points and cut
// marks, names and roles, the bidding panel, the declared game and the
// round panel. Texts are compared with the same text written by the layer
// at the place the layout gives (their black pixels must be the same).
#include <string>
#include <vector>

#include "ovalis/zeichnen.h"
#include "presentation/texte.h"
#include "tests/presentation/tisch_fixture.h"

// The font library keeps a cache for the whole run.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// Masks count a pixel as text only when it equals this value exactly, so other colours in an area
// never take part in a text comparison.
constexpr long Schwarz = 0x000000;

// The right and bottom limits are exclusive: Maske reads X to X + B - 1 and Y to Y + H - 1. The
// values are window pixels, not the layout units that U() takes.
struct BEREICH {
  short X, Y, B, H;  // pixels
};

// Where a text written at (x, y) pixels can show: 18 pixels high fonts, baseline at y + 1.
BEREICH Textband(short x0, short x1, short y) { return {x0, static_cast<short>(y - 16), static_cast<short>(x1 - x0), 22}; }

// One expected line of a panel. X and Y are final pixel positions, so any offset the window code
// adds to a column is already included here.
struct TEXT {
  const char* Text;
  short X, Y;          // pixels, as given to Text()
  short Ausrichtung;   // 0 left, 1 centred, 2 right
  int Fett;
};

// Two kinds of probe are used by the tests: single pixels compared with a card or palette colour,
// and whole text areas compared through black masks. The card positions assume z = 2, where one
// layout unit is two pixels.
class Layout : public TISCH_TEST {
 protected:
  // The black pixels of an area.
  std::vector<bool> Maske(BEREICH b) const {
    // The mask is stored row by row without its size, so two masks can be compared only when they
    // come from the same area.
    std::vector<bool> m;
    for (short y = b.Y; y < b.Y + b.H; ++y)
      for (short x = b.X; x < b.X + b.B; ++x) m.push_back(P(x, y) == Schwarz);
    return m;
  }

  // The same area with only the given texts on the bare table.
  std::vector<bool> Referenz(BEREICH b, const std::vector<TEXT>& texte) {
    // This paints over the whole table, so whatever was drawn before is gone afterwards. A caller
    // that needs the earlier pixels must take its mask first.
    Fenster_Update(W(), BEG_UPDATE);
    fenster.Graph_WELO_Empty();
    Text_Set_Font(FONT_TIMES);
    Text_Height(13);
    Set_Mode(2);
    // Colour 1 has to come out as exact black, because Maske sees nothing else; the minimum count
    // in Texte_Pruefen would fail otherwise.
    Text_Color(1);
    for (const TEXT& t : texte) {
      // Set for each entry, so a bold title does not make the next plain line bold.
      Text_Effects(t.Fett ? 1 : 0);
      Text_Alignment(t.Ausrichtung, 0);
      Text(t.X, t.Y, t.Text);
    }
    // Effects and alignment go back to 0, so a bold or centred last entry is not left as the
    // setting for the drawing that follows.
    Text_Effects(0);
    Text_Alignment(0, 0);
    Fenster_Update(W(), END_UPDATE);
    return Maske(b);
  }

  static int Anzahl(const std::vector<bool>& m) {
    int n = 0;
    for (bool b : m) n += b;
    return n;
  }

  // Draws f in a pass and compares an area's text with the reference texts.
  template <class F>
  void Texte_Pruefen(F f, BEREICH b, const std::vector<TEXT>& texte, const std::string& was) {
    // The table is emptied inside the same update pass, so black pixels left by an earlier case
    // cannot end up in the mask.
    Fenster_Update(W(), BEG_UPDATE);
    fenster.Graph_WELO_Empty();
    f();
    Fenster_Update(W(), END_UPDATE);
    // This must come before Referenz, which clears the table and writes the expected texts into
    // the same window.
    const std::vector<bool> gezeichnet = Maske(b);
    const std::vector<bool> erwartet = Referenz(b, texte);
    // Guards against a comparison of two blank masks: if texts are expected, the reference must
    // hold more than 20 black pixels, which fails when the area misses them. With an empty list
    // the limit is -1, which a count of 0 passes.
    EXPECT_GT(Anzahl(erwartet), texte.empty() ? -1 : 20) << was;
    // Equality works in both directions: a missing or shifted text fails, and so does any extra
    // black pixel in the area.
    EXPECT_EQ(gezeichnet, erwartet) << was;
  }

  // Left edge, in units, of the card at hand position i, counted from 1. Each card starts 24 units
  // after the one before: position 1 is at 4, position 3 at 52 and position 10 at 220.
  static int Karte_X(int i) { return 4 + 24 * (i - 1); }
};

// --- the hand ----------------------------------------------------------------------------

TEST_F(Layout, HandCardsOverlapAndTheLastShowsWhole) {
  Standard_Verteilung();
  Neu_Zeichnen();
  const EINBLATT* hand = Hand(Mensch());
  ASSERT_EQ(hand->Karten(), 10);
  // Adding 12 hits the middle of the 24-unit strip that the next card leaves uncovered, for
  // example unit 64 for the third card, which starts at 52.
  for (short i = 1; i <= 10; ++i) EXPECT_EQ(U(static_cast<short>(Karte_X(i) + 12), 168), Kartenfarbe(hand->Get(i))) << i;
  // Unit 260 lies beyond a 24-unit strip, so it shows the card only if the last one is drawn in
  // full. Unit 270 is already past its right edge at 268.
  EXPECT_EQ(U(Karte_X(10) + 40, 168), Kartenfarbe(hand->Get(10)));
  EXPECT_EQ(U(Karte_X(10) + 50, 168), Tischfarbe);
  EXPECT_EQ(U(Karte_X(5) + 12, 134), Tischfarbe);  // nothing raised
}

// One selection with one probe point. Several cases share a selection, because a raised card
// changes the picture above, below and beside itself.
struct ANHEBEN {
  short Auswahl;
  int X, Y;   // units
  short Karte;  // the hand position expected there, 0 for the table
};

// Row 130 lies above a lowered hand and row 195 below a raised card. With card 3 raised (units 52
// to 99), row 195 shows card 2 at unit 64 and card 4 at unit 88, since card 4 starts at 76. Cards
// 1 and 10 have a neighbour on one side only, so the table shows on the other. The selection -3
// must raise nothing.
TEST_F(Layout, ARaisedCardStandsTenUnitsHigherAndTheStripsBelowItAreRight) {
  Standard_Verteilung();
  const ANHEBEN faelle[] = {
      {3, Karte_X(3) + 12, 130, 3},  {3, Karte_X(3) + 36, 130, 3},  {3, Karte_X(3) + 12, 195, 2},
      {3, Karte_X(3) + 36, 195, 4},  {3, Karte_X(4) + 12, 168, 4},  {1, Karte_X(1) + 12, 195, 0},
      {1, Karte_X(1) + 36, 195, 2},  {1, Karte_X(1) + 12, 130, 1},  {10, Karte_X(10) + 36, 195, 0},
      {10, Karte_X(10) + 12, 195, 9}, {10, Karte_X(10) + 40, 130, 10}, {-3, Karte_X(3) + 12, 130, 0},
  };
  // Drawn over the lowered hand, as the hand is drawn while a game runs.
  for (const ANHEBEN& f : faelle) {
    // Lowering the hand and redrawing everything first gives each case the same starting picture,
    // whatever the case before had raised.
    Karten()->Karten_Select(Mensch(), 0);
    Neu_Zeichnen();
    Karten()->Karten_Select(Mensch(), f.Auswahl);
    // Only the hand is drawn here, not the whole window, so this call itself has to repaint the
    // strip that the raised card uncovers below.
    fenster.Anzeigen(Hand(Mensch()));
    Ruhe();
    const long erwartet = f.Karte ? Kartenfarbe(Hand(Mensch())->Get(f.Karte)) : Tischfarbe;
    EXPECT_EQ(U(f.X, f.Y), erwartet) << "Auswahl " << f.Auswahl << " bei " << f.X << "," << f.Y;
  }
}

TEST_F(Layout, AnEmptyHandClearsTheFirstPlaceAndOneCardIsDrawnWhole) {
  Standard_Verteilung();
  Neu_Zeichnen();
  // A copy is shortened, so the hand held by the table keeps its ten cards.
  EINBLATT hand = *Hand(Mensch());
  while (hand.Karten() > 1) hand.Remove(hand.Karten());
  fenster.Anzeigen(&hand);
  Ruhe();
  // Unit 44 was covered by the second card, which started at 28. It shows the first card only if
  // that one is now drawn in full width.
  EXPECT_EQ(U(4 + 40, 168), Kartenfarbe(hand.Get(1)));
  EXPECT_EQ(U(4 + 60, 168), Tischfarbe);  // the old second card's place is cleared
  hand.Remove(1);
  // An empty hand has no card to paint over the old one, so the call has to clear the place at
  // units 4 to 51 itself. Both the former strip and the rest of the card are probed.
  fenster.Anzeigen(&hand);
  Ruhe();
  EXPECT_EQ(U(4 + 12, 168), Tischfarbe);
  EXPECT_EQ(U(4 + 40, 168), Tischfarbe);
}

// --- trick and widow ---------------------------------------------------------------------------

TEST_F(Layout, TrickCardsLieAtTheirSeatsWithTheTableColourInTheirInnerCorners) {
  Standard_Verteilung();
  Angesagt(Mensch(), SPIELART::Grand, SPIELART::Hand);
  const KARTE k1 = Karte_Legen();
  const KARTE k2 = Karte_Legen();
  Neu_Zeichnen();
  const POSITION erster = tisch->Ausspieler();
  const POSITION zweiter = Nachfolger(erster);
  // Seat p has its place at unit 80 + 56 * p, so the three places start at 80, 136 and 192; adding
  // 24 hits the middle of a card. Only two cards have been played, so the third seat must still
  // show the table.
  EXPECT_EQ(U(static_cast<short>(80 + 56 * erster + 24), 84), Kartenfarbe(k1));
  EXPECT_EQ(U(static_cast<short>(80 + 56 * zweiter + 24), 84), Kartenfarbe(k2));
  EXPECT_EQ(U(static_cast<short>(80 + 56 * Nachfolger(zweiter) + 24), 84), Tischfarbe);
  // Bottom corners: the table colour (12) is painted outside the rounded corner, except at the outer edges.
  for (POSITION p : {erster, zweiter}) {
    // These are pixels: x is the card's left column, x + 95 its right column and y its bottom row.
    // Seat 1, for example, covers columns 272 to 367.
    const short x = static_cast<short>(2 * (80 + 56 * p)), y = 104 + 127;
    // Hinterhand has the leftmost place and Mittelhand the rightmost, so the left corner of the
    // one and the right corner of the other keep the picture's own colour.
    EXPECT_EQ(P(x, y), p != Hinterhand ? Palettenfarbe(12) : Kartenfarbe(p == erster ? k1 : k2)) << p;
    EXPECT_EQ(P(static_cast<short>(x + 95), y), p != Mittelhand ? Palettenfarbe(12) : Kartenfarbe(p == erster ? k1 : k2)) << p;
    EXPECT_EQ(P(static_cast<short>(x + 48), y), Kartenfarbe(p == erster ? k1 : k2));
  }
}

TEST_F(Layout, TheWidowShowsItsCardsAndAnEmptyPlaceShowsTheTableAndTheRoles) {
  Standard_Verteilung();
  tisch->Ablauf_gereizt(Mensch(), 18);
  Fenster_Update(W(), BEG_UPDATE);
  fenster.Graph_Show_Welo(Karte(Herz, As), KARTENOBJEKT::Keine_Karte);
  Fenster_Update(W(), END_UPDATE);
  // The widow's two places start at units 108 and 164, between the trick's seats, so they overlap
  // the places of the trick and the roles written there.
  EXPECT_EQ(U(108 + 24, 84), Kartenfarbe(Karte(Herz, As)));
  EXPECT_EQ(U(164 + 24, 84), Tischfarbe);
  // "Mittelhand" is written again over the cleared place, centred at 216.
  bool schrift = false;
  // Columns 380 to 423 lie inside the second widow place, which ends at unit 212. Black found
  // there therefore belongs to a role name reaching into that place, not to the part beside it.
  for (short x = 2 * 190; x < 2 * 212; ++x) schrift |= P(x, 2 * 58 - 4) == Schwarz;
  EXPECT_TRUE(schrift);
}

// --- piles ---------------------------------------------------------------------------------------

struct STAPELHOEHE {
  // The same number of blank cards goes to each side, so one case checks both piles.
  short Karten;
  short Oben;  // unit row of the top strip
};

TEST_F(Layout, APileRisesWithItsCardsFromTheBottomStrip) {
  Standard_Verteilung();
  // Every second card lifts the top by two units: the row is 91 - 2 * (cards / 2) in whole
  // numbers. Two and three cards both give 89, 31 cards give 61 and 32 give 59.
  const STAPELHOEHE faelle[] = {{1, 91}, {2, 89}, {3, 89}, {10, 81}, {31, 61}, {32, 59}};
  for (const STAPELHOEHE& f : faelle) {
    STAPEL* stapel = Karten()->Intern_Stapel();
    // The pile is emptied for each case, since the cards would otherwise add up from one height to
    // the next.
    stapel->Leer();
    stapel->Put_Leere(Alleinspieler, f.Karten);
    stapel->Put_Leere(Gegenspieler, f.Karten);
    Fenster_Update(W(), BEG_UPDATE);
    fenster.Graph_WELO_Empty();
    fenster.Graph_Stapelpaint(stapel, 0, 0, SPIELART::Kein_Trumpf);
    Fenster_Update(W(), END_UPDATE);
    for (short x : {short{8 + 24}, short{264 + 24}}) {
      // The top strip must start exactly at the expected row: its colour is there, and the pixel
      // directly above is still table. The bottom strip stays at row 108 for every height.
      EXPECT_EQ(P(static_cast<short>(2 * x), static_cast<short>(2 * f.Oben)), 0xaa0000) << f.Karten;
      EXPECT_EQ(P(static_cast<short>(2 * x), static_cast<short>(2 * f.Oben - 1)), Tischfarbe) << f.Karten;
      EXPECT_EQ(P(static_cast<short>(2 * x), 2 * 108), 0x555555) << f.Karten;
      EXPECT_EQ(P(static_cast<short>(2 * x), 2 * 108 + 3), Tischfarbe) << f.Karten;
    }
    // A single card has no middle strip to probe.
    if (f.Karten >= 2) {
      EXPECT_EQ(P(2 * 32, 2 * 106), 0xeeeeee) << f.Karten;  // the first middle strip
    }
  }
}

TEST_F(Layout, CutMarksAndTheChosenRowAreLinesAcrossTheDeck) {
  Standard_Verteilung();
  USER_PREFS::Get_Single()->Pal_Ein(1);  // colour 12 differs from the test table
  STAPEL* stapel = Karten()->Intern_Stapel();
  stapel->Leer();
  stapel->Put_Leere(Alleinspieler, 32);
  // Row 94 is the chosen cut. It lies between the marks at 80 and 104, and all three are inside a
  // 32-card deck, which reaches from row 59 to 108.
  stapel->Set_Select(94);
  Fenster_Update(W(), BEG_UPDATE);
  fenster.Graph_Stapelpaint(stapel, 0, 1, SPIELART::Kein_Trumpf);
  Fenster_Update(W(), END_UPDATE);
  const long linie = Palettenfarbe(12);
  // Each line runs from pixel 16 to 109 and is one pixel high, so the row directly below must
  // differ.
  for (short zeile : {short{80}, short{104}, short{94}}) {
    EXPECT_EQ(P(16, static_cast<short>(2 * zeile)), linie) << zeile;
    EXPECT_EQ(P(109, static_cast<short>(2 * zeile)), linie) << zeile;
    EXPECT_NE(P(110, static_cast<short>(2 * zeile)), linie) << zeile;  // the end point is not drawn
    EXPECT_NE(P(16, static_cast<short>(2 * zeile + 1)), linie) << zeile;
  }
  // A row without a mark must not have the line colour; otherwise a deck filled with that colour
  // would pass the checks above.
  EXPECT_NE(P(16, 2 * 92), linie);
}

TEST_F(Layout, PointsStandAboveThePilesOnlyInSuitAndGrandGamesWithPoints) {
  Standard_Verteilung();
  STAPEL* stapel = Karten()->Intern_Stapel();
  stapel->Leer();
  // Ace and ten make 11 + 10 = 21 for the declarer, the king 4 for the opponents. The two numbers
  // differ, so swapped sides would be noticed.
  stapel->Put(Alleinspieler, Karte(Kreuz, As));
  stapel->Put(Alleinspieler, Karte(Kreuz, Zehn));
  stapel->Put(Gegenspieler, Karte(Herz, Koenig));
  const BEREICH oben = {0, 90, 640, 44};
  const std::vector<TEXT> punkte = {{"Punkte", 64, 112, 1, 0}, {"21", 64, 128, 1, 0},
                                    {"Punkte", 576, 112, 1, 0}, {"4", 576, 128, 1, 0}};
  Texte_Pruefen([&] { fenster.SubProc_Draw_Punktekonten(stapel, SPIELART::Kreuz); }, oben, punkte, "Kreuz");
  Texte_Pruefen([&] { fenster.SubProc_Draw_Punktekonten(stapel, SPIELART::Grand_Ouvert); }, oben, punkte, "Grand");
  Texte_Pruefen([&] { fenster.SubProc_Draw_Punktekonten(stapel, SPIELART::Null); }, oben, {}, "Null");
  stapel->Leer();
  // Blank cards carry no points, so the headings must stay away too, although a suit is trump.
  stapel->Put_Leere(Alleinspieler, 2);
  Texte_Pruefen([&] { fenster.SubProc_Draw_Punktekonten(stapel, SPIELART::Kreuz); }, oben, {}, "keine Punkte");
}

// --- texts -----------------------------------------------------------------------------------------

TEST_F(Layout, NTexteWritesAtColumnTimesZPlusOffsetPlus48) {
  // With z = 2 the pixel column is 2 * column + offset + 48: 8 and 0 give 64, while 216 and -10
  // give 470. The row is only doubled, so 12 becomes 24.
  Texte_Pruefen([&] { fenster.N_Texte(8, 0, 12, "Welo"); }, Textband(40, 200, 24), {{"Welo", 64, 24, 0, 0}}, "8,0,12");
  Texte_Pruefen([&] { fenster.N_Texte(216, -10, 32, "Welo"); }, Textband(440, 600, 64), {{"Welo", 470, 64, 0, 0}},
                "216,-10,32");
}

TEST_F(Layout, NamesAndRolesStandCentredOverTheirSeats) {
  Standard_Verteilung();
  tisch->Ablauf_gereizt(Mensch(), 18);
  const char* namen[3];
  // The names are read by seat, so the expected order follows the seating instead of being written
  // down a second time.
  for (short p = 0; p < 3; ++p) namen[p] = tisch->Player(static_cast<POSITION>(p))->Name();
  EXPECT_STREQ(namen[Vorhand], "Hanno");
  Texte_Pruefen([&] { fenster.Graph_Nameline(); }, Textband(100, 540, 254),
                {{namen[0], 208, 254, 1, 0}, {namen[1], 320, 254, 1, 0}, {namen[2], 432, 254, 1, 0}}, "Namen");
  // Vorhand's role stands four pixels higher than the other two, at 112 instead of 116.
  Texte_Pruefen([&] { fenster.Graph_VorderMittelHinter(); }, {100, 90, 440, 30},
                {{"Hinterhand", 208, 116, 1, 0}, {"Vorhand", 320, 112, 1, 0}, {"Mittelhand", 432, 116, 1, 0}}, "Rollen");
  // The declarer's name goes below the left pile. The two opponents share the right one, one line
  // above the other, starting with the seat after the declarer.
  Texte_Pruefen([&] { fenster.SubProc_Stapelnames(Vorhand); }, {0, 220, 640, 40},
                {{namen[1], 64, 254, 1, 0}, {namen[2], 576, 238, 1, 0}, {namen[0], 576, 254, 1, 0}}, "Stapelnamen");
}

struct REIZPANEL {
  // Wert appears in the title only in mode 1; in the other two modes the title is plain "Reizen".
  short Modus, Wert;
  const char* Titel;   // bold at (64, 24)
  bool Knoepfe;
};

TEST_F(Layout, TheBiddingPanelShowsTheStateAndTheButtonsOnlyWhenTheHumanIsAsked) {
  Standard_Verteilung();
  const REIZPANEL faelle[] = {{0, 0, "Reizen", false}, {2, 20, "Reizen", true}, {1, 18, "Geboten: 18", true}};
  for (const REIZPANEL& f : faelle) {
    std::vector<TEXT> texte;
    if (f.Titel) texte.push_back({f.Titel, 64, 24, 0, 1});
    if (f.Knoepfe) texte.push_back({"Hanno", 120, 64, 2, 0});
    // The area ends at pixel 128, just before the buttons at 132, so the button labels do not
    // disturb the comparison.
    Texte_Pruefen([&] { fenster.Graph_Spieler_Reizen(f.Modus, f.Wert, " 20 ", 0, "Hanno"); }, {0, 0, 128, 90}, texte,
                  std::to_string(f.Modus));
    // The reference drawing has removed the first panel, so a button found now comes from this
    // call. It passes 1 for the pressed state, where the call above passes 0.
    Fenster_Update(W(), BEG_UPDATE);
    fenster.Graph_Spieler_Reizen(f.Modus, f.Wert, " 20 ", 1, "Hanno");
    Fenster_Update(W(), END_UPDATE);
    // The buttons' faces (colour 15) at (66, 15) and (66, 28), each 12 units high.
    EXPECT_EQ(P(2 * 66 + 6, 2 * 15 + 4) == Palettenfarbe(15), f.Knoepfe) << f.Modus;
    EXPECT_EQ(P(2 * 66 + 6, 2 * 28 + 4) == Palettenfarbe(15), f.Knoepfe) << f.Modus;
    if (f.Knoepfe) {
      // Pressed: the light colour 14 runs along the inner top edge of the bid button only.
      EXPECT_EQ(P(2 * 66 + 10, 2 * 15 + 1), Palettenfarbe(14));
      // The lower button shows colour 3 at the same place on its edge, which proves that only the
      // upper one is drawn pressed.
      EXPECT_EQ(P(2 * 66 + 10, 2 * 28 + 1), Palettenfarbe(3));
    }
  }
}

struct ANSAGE {
  SPIELART::TRUMPF Trumpf;
  SPIELART::SPIEL_TYP Typ;
  // The numbers in the names are unit rows: 32 and 40 become the pixel rows 64 and 80. An empty
  // second line means that nothing may be written there.
  const char* Zeile32;
  const char* Zeile40;
};

TEST_F(Layout, TheDeclaredGameNamesBidDeclarerGameAndAnnouncement) {
  Standard_Verteilung();
  tisch->Ablauf_gereizt(Mensch(), 23);
  // For Null, an open game without Hand is named on the first line, while an open Hand game moves
  // "ouvert" to the second. Hand is also named for the announced games, as they are Hand games
  // too.
  const ANSAGE faelle[] = {
      {SPIELART::Kreuz, SPIELART::Normal, "Kreuz ", ""},
      {SPIELART::Pik, SPIELART::Hand, "Pik Hand", ""},
      {SPIELART::Herz, SPIELART::Schneider_Angesagt, "Herz Hand", "Schneider ang"},
      {SPIELART::Karo, SPIELART::Schwarz_Angesagt, "Karo Hand", "Schwarz ang"},
      {SPIELART::Grand, SPIELART::Normal, "Grand ", ""},
      {SPIELART::Grand_Ouvert, SPIELART::Offen_Hand, "Grand Hand", "ouvert"},
      {SPIELART::Null, SPIELART::Normal, "Null ", ""},
      {SPIELART::Null, SPIELART::Offen, "Null ouvert", ""},
      {SPIELART::Null, SPIELART::Hand, "Null Hand", ""},
      {SPIELART::Null, SPIELART::Offen_Hand, "Null Hand", "ouvert"},
  };
  for (const ANSAGE& f : faelle) {
    // The game is changed in a copy: the bid of 23 is kept for every case, and the table's own
    // record stays as it was.
    SPIELSTRUCT spiel = *tisch->Spielstruct();
    spiel.Trumpf = f.Trumpf;
    spiel.Spieltyp = f.Typ;
    std::vector<TEXT> texte = {{"Gereizt : 23", 64, 24, 0, 0}, {"Hanno spielt", 64, 48, 0, 0}, {f.Zeile32, 64, 64, 0, 1}};
    if (f.Zeile40[0]) texte.push_back({f.Zeile40, 64, 80, 0, 1});
    Texte_Pruefen([&] { fenster.SubProc_Spielwahl(1, &spiel, Mensch()); }, {40, 0, 200, 90}, texte, f.Zeile32);
  }
  // With 0 as the first argument only the bid may appear; the area still covers the lower lines,
  // so a declarer or game written there would fail.
  Texte_Pruefen([&] { fenster.SubProc_Spielwahl(0, tisch->Spielstruct(), Mensch()); }, {40, 0, 200, 90},
                {{"Gereizt : 23", 64, 24, 0, 0}}, "gereizt");
}

TEST_F(Layout, TheRoundPanelShowsRoundAndScoresOrTheFreeGameNote) {
  const BEREICH panel = {416, 0, 224, 96};
  // No round has been started yet, so the whole panel must be free of text.
  Texte_Pruefen([&] { fenster.Graph_Runde(); }, panel, {}, "vor der ersten Runde");
  Spielmodus().Normales_Spiel()->Weitere_Runde();
  // The scores are aligned right at column 578 and the names left at 470. The round number is
  // padded to three places, hence the two blanks before the 1.
  Texte_Pruefen([&] { fenster.Graph_Runde(); }, panel,
                {{"Runde:", 480, 24, 0, 1},
                 {"  1", 552, 24, 0, 0},
                 {"Hanno", 470, 48, 0, 0},
                 {"0", 578, 48, 2, 0},
                 {"Speedy", 470, 64, 0, 0},
                 {"0", 578, 64, 2, 0},
                 {"Jerry", 470, 80, 0, 0},
                 {"0", 578, 80, 2, 0}},
                "Runde 1");
  // The round started above still exists, so this also shows that the mode, not the round count,
  // decides which text is written.
  Spielmodus().Set_Modus(SPIELMODUS::Modus_Frei);
  Texte_Pruefen([&] { fenster.Graph_Runde(); }, panel,
                {{"Freies Spiel", 480, 24, 0, 1}, {"(Hilfestellungen", 480, 48, 0, 0}, {" sind erlaubt)", 480, 64, 0, 0}},
                "frei");
}

// --- the full redraw ----------------------------------------------------------------------------------

TEST_F(Layout, TheLastTrickReplacesTheCurrentTrickWhileItIsShown) {
  Standard_Verteilung();
  Angesagt(Mensch(), SPIELART::Grand, SPIELART::Hand);
  for (int i = 0; i < 3; ++i) Karte_Legen();
  Stich_Ablegen();
  // One card of the next trick is on the table, so there is something that the last trick has to
  // hide.
  const KARTE aktuell = Karte_Legen();
  // These cards are set by hand and need not match the trick just played, which shows that the
  // drawing takes them from this array, indexed by seat.
  LetzterStich[0] = Karte(Herz, As);
  LetzterStich[1] = Karte(Pik, As);
  LetzterStich[2] = Karte(Karo, As);
  Maus.Modus = Maus_Letzter_Stich;
  Neu_Zeichnen();
  for (short p = 0; p < 3; ++p) EXPECT_EQ(U(static_cast<short>(80 + 56 * p + 24), 84), Kartenfarbe(LetzterStich[p]));
  EXPECT_EQ(P(2 * 130 + 6, 2 * 124 + 4), Palettenfarbe(15));  // " Weiter "
  Maus.Modus = 0;
  Neu_Zeichnen();
  // The leader is asked for here, after the first trick was put away, because the card belongs to
  // the seat that led the second trick.
  EXPECT_EQ(U(static_cast<short>(80 + 56 * tisch->Ausspieler() + 24), 84), Kartenfarbe(aktuell));
}

TEST_F(Layout, AComputerDeclarersDiscardIsNeverShown) {
  Standard_Verteilung();
  const POSITION computer = Nachfolger(Mensch());
  tisch->Ablauf_gereizt(computer, 18);
  tisch->Ablauf_Weloaufnahme();
  // The card is taken from the computer's hand after it picked up the widow, so a real discard
  // exists that the redraw must keep hidden.
  const KARTE weg = Hand(computer)->Get(1);
  Karten()->Druecken_Karte_Weglegen(computer, weg);
  Neu_Zeichnen();
  EXPECT_EQ(U(108 + 24, 84), Tischfarbe);
  EXPECT_NE(P(2 * 130 + 6, 2 * 124 + 4), Palettenfarbe(15));  // no discard button
}

TEST_F(Layout, TheHumansDiscardShowsWidowPlacesAndTheButtonGreyUntilBothAreFull) {
  Standard_Verteilung();
  tisch->Ablauf_gereizt(Mensch(), 18);
  tisch->Ablauf_Weloaufnahme();
  // With the widow picked up the hand has 12 cards, so position 12 is the last one.
  const KARTE weg = Hand(Mensch())->Get(12);
  Karten()->Druecken_Karte_Weglegen(Mensch(), weg);
  Neu_Zeichnen();
  EXPECT_EQ(U(108 + 24, 84), Kartenfarbe(weg));
  EXPECT_EQ(U(164 + 24, 84), Tischfarbe);
  EXPECT_EQ(Hand(Mensch())->Karten(), 11);
  // The eleventh card starts at unit 244, so unit 284 is in the part that only the last card
  // shows. This confirms the hand was redrawn one card shorter.
  EXPECT_EQ(U(static_cast<short>(Karte_X(11) + 40), 168), Kartenfarbe(Hand(Mensch())->Get(11)));
  // Greyed: the text is written in colour 8.
  bool grau = false;
  for (short x = 2 * 130; x < 2 * 198; ++x)
    for (short y = 2 * 124; y < 2 * 136; ++y) grau |= P(x, y) == Palettenfarbe(8);
  EXPECT_TRUE(grau);
  // The second discard fills the last free place, after which no pixel of the button may have the
  // grey text colour.
  Karten()->Druecken_Karte_Weglegen(Mensch(), Hand(Mensch())->Get(1));
  Neu_Zeichnen();
  grau = false;
  for (short x = 2 * 130; x < 2 * 198; ++x)
    for (short y = 2 * 124; y < 2 * 136; ++y) grau |= P(x, y) == Palettenfarbe(8);
  EXPECT_FALSE(grau);
}

TEST_F(Layout, AtTheEndTheCountedPileLiesInTheHandRowEndingAtTheRightEdge) {
  Standard_Verteilung();
  Angesagt(Mensch(), SPIELART::Grand, SPIELART::Hand);
  // Ten tricks of three cards empty all hands, so the pile holds every card when the game is
  // ended.
  for (int s = 0; s < 10; ++s) {
    for (int i = 0; i < 3; ++i) Karte_Legen();
    Stich_Ablegen();
  }
  tisch->Change_Ablaufstatus(Spiel_Beendet);
  const STAPEL* stapel = tisch->Spielkarten()->Der_Stapel();
  const short n = stapel->Karten(Alleinspieler);
  ASSERT_GT(n, 16);
  fenster.Anim_Stapel_Scrollen(stapel, Alleinspieler);
  Neu_Zeichnen();
  // Each card shows a strip of 10 units and the last one its full 48, so the row is 10 * n + 38
  // units long and ends at unit 320. With 20 cards it starts at 82 and the last card at 272.
  const short x0 = static_cast<short>(320 - n * 10 - 38);
  for (short k = 0; k < n; ++k) {
    const short x = static_cast<short>(x0 + 10 * k + (k == n - 1 ? 30 : 5));
    // From 29 cards on the row starts left of the window; with 30 it begins at -18, and cards
    // whose probe point is outside are skipped.
    if (x < 0) continue;
    // The row runs backwards through the pile: card n lies at the left and card 1 on top at the
    // right edge.
    EXPECT_EQ(U(x, 168), Kartenfarbe(stapel->Get(Alleinspieler, static_cast<short>(n - k)))) << k;
  }
  // Pixel 639 is the window's last column, so the row has to reach the edge without a gap.
  EXPECT_EQ(P(639, 2 * 168), Kartenfarbe(stapel->Get(Alleinspieler, 1)));
  // The points are shown at the end, and the hand game's widow lies in its places.
  EXPECT_EQ(U(108 + 24, 84), Kartenfarbe(stapel->Get(Alleinspieler, 1)));
  EXPECT_EQ(U(164 + 24, 84), Kartenfarbe(stapel->Get(Alleinspieler, 2)));
}

}  // namespace
