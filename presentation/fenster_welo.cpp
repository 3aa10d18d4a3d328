// The table's layout and drawing: every area from the table state.
#include "presentation/fenster_welo.h"

#include <algorithm>
#include <cstdio>

#include "flow/maus.h"
#include "flow/reizen.h"
#include "flow/spielhilfen.h"
#include "flow/spielmodus.h"
#include "flow/welotisch.h"
#include "ovalis/bitmap.h"
#include "ovalis/zeichnen.h"
#include "presentation/bilder.h"
#include "presentation/texte.h"
#include "presentation/user_prefs.h"

namespace {

WELOTISCH* Tisch() { return WELOTISCH::Get_Single(); }
ABLAUFSTATUS Status() { return Tisch()->Ablaufstatus(); }
POSITION Mensch() { return static_cast<POSITION>(Spielmodus().Get_Spielerpos()); }
const char* Name(POSITION p) { return Tisch()->Player(p)->Name(); }
// Asks for the type of the player in the declarer's seat, so the answer has a meaning only once a
// declarer is set.
bool Mensch_Spielt_Allein() { return Tisch()->Player(Tisch()->Allein())->Typ() == PLAYER::Typ_Mensch; }

// Left edges of the two widow cards in layout units, which Px turns into pixels. They are 56
// apart, the same step as the cards of a trick.
constexpr short Welo_X[2] = {108, 164};
constexpr short Knopf_X = 130;

}  // namespace

// --- registration --------------------------------------------------------------------

void FENSTER_WELO::Anmelden(BILDER* bilder) {
  Bilder = bilder;
  // Laid out for z = 2 on a full-height screen; the layer scales the picture for smaller ones.
  Massstab = 2;
  Kleinbild = 0;
  // With Massstab 2 and Kleinbild 0 the trick row starts at pixel 104, the hand at 272, and the
  // window is 400 high. Drawing code divides these two by Massstab to get back to layout units.
  Stich_Y = static_cast<short>(52 * Massstab - 4 * Kleinbild);
  Blatt_Y = static_cast<short>(136 * Massstab - 12 * Kleinbild);
  RECTANGLE grenzen = {50, 50, Px(320), static_cast<short>(200 * Massstab - 12 * Kleinbild)};
  // Has to come before the calls that use Handle() and before the position and border are queried.
  Init_Hauptfenster(static_cast<FENSTER_STYLE>(0x40b), 4, &grenzen, nullptr);
  // The layer scales the table to a larger window; the margin is the table's felt.
  const RGB filz = Paletten_Wert[0][2];
  Fenster_Set_Skalierbar(Handle(), 1);
  Fenster_Set_Randfarbe(Handle(), filz.Rot, filz.Gruen, filz.Blau);
  Set_Icon(5);
  Set_Name(Text_WELONAME(), nullptr);
  RECTANGLE rahmen{};
  Get_Border(&rahmen);
  short x = 0, y = 0;
  Get(&x, &y, nullptr, nullptr);
  // The frame's left edge and the position used by Get and Set differ by the border, so the
  // centred edge is shifted by x - rahmen.X. With a screen of 1920, a frame 660 wide at 40 and x
  // 50, the result is 630 - 40 + 50 = 640. The maximum keeps the window from moving left of where
  // it was created.
  const short neu_x = static_cast<short>(std::max<int>(x, (Screen_B() - rahmen.Breite) / 2 - rahmen.X + x));
  const short neu_y = static_cast<short>(std::max<int>(y, (Screen_H() - rahmen.Hoehe) / 2 - rahmen.Y + y));
  Set(&neu_x, &neu_y, nullptr, nullptr);
}

// --- the full redraw -------------------------------------------------------------------

void FENSTER_WELO::Redraw(short) {
  const WELOTISCH* tisch = Tisch();
  const ABLAUFSTATUS status = tisch->Ablaufstatus();
  // The background covers the whole table, so it must be drawn before everything else.
  Graph_WELO_Empty();
  Text_Set_Font(FONT_TIMES);
  Graph_Runde();
  Draw_Spieler();
  if (status > Bereit) Tisch_Zeichnen(status);
  Draw_Kommentar();
}

// What lies on the table once the cards are out: piles, roles, widow, trick and hand.
void FENSTER_WELO::Tisch_Zeichnen(ABLAUFSTATUS status) {
  const WELOTISCH* tisch = Tisch();
  const SPIELKARTEN* karten = tisch->Spielkarten();
  const STAPEL* stapel = karten->Der_Stapel();
  const SPIELSTRUCT* spiel = tisch->Spielstruct();
  const POSITION mensch = Mensch();
  if (stapel->Karten(Alleinspieler) + stapel->Karten(Gegenspieler) > 0) {
    // Right after shuffling the pile carries the two cutting lines and no points. Later the points
    // appear if free play has them switched on, and in any case once the game is over.
    if (status == Gemischt) {
      Graph_Stapelpaint(stapel, 0, 1, spiel->Trumpf);
    } else {
      const int punkte = Spielmodus().Freies_Spiel()->Punktekonten() || status == Spiel_Beendet;
      Graph_Stapelpaint(stapel, punkte, 0, spiel->Trumpf);
    }
  }
  if (status > Reizphase && status <= Gedrueckt) Graph_VorderMittelHinter();
  // The widow a computer declarer lays away is never shown to the human.
  if (Welo_Sichtbar || (status == Welo_Aufgenommen && Mensch_Spielt_Allein())) {
    Graph_Show_Welo(karten->Der_Welo()->Karte[0], karten->Der_Welo()->Karte[1]);
    // Also paints the button and the hand, so the hand needs no drawing of its own in this state.
    Drsk_Anzeigen(mensch);
  }
  if (status == Spiel_Beendet) {
    if (spiel->Trumpf != SPIELART::Null) Redraw_Stapel_Scrollen(0);
    // In hand games the widow is shown at the end from the first two places of the declarer's
    // pile. The comparison relies on the order of the Spieltyp values.
    if (Mensch_Spielt_Allein() && spiel->Spieltyp >= SPIELART::Hand)
      Graph_Show_Welo(stapel->Get(Alleinspieler, 1), stapel->Get(Alleinspieler, 2));
  }
  if (status > Gedrueckt) {
    // The last trick and the current one use the same places on the table, so just one of them is
    // drawn.
    if (Maus.Modus & Maus_Letzter_Stich) {
      Draw_LStichUndButton();
    } else {
      const STICH* stich = karten->Der_Stich();
      // The trick is stored in order of play, the table is laid out by seat. With Ausspieler 2 the
      // cards belong to seats 2, 0 and 1.
      for (short i = 0; i < stich->KartenImStich(); ++i)
        Graph_Play_Karte(static_cast<POSITION>((i + tisch->Ausspieler()) % 3),
                         stich->Zug(static_cast<STICH::SPOSITION>(i)));
    }
  }
  const EINBLATT* hand = karten->Bei_Spieler(mensch);
  if (status != Welo_Aufgenommen && hand->Karten() > 0) {
    Graph_Anzeigen(hand);
    if (Spielmodus().Freies_Spiel()->Spielvorschlag() && (Maus.Modus & Maus_Kartenvorschlag))
      Vorschlagbutton(tisch->Dran());
  }
}

// --- helpers ----------------------------------------------------------------------------

void FENSTER_WELO::Leeren(short x, short y, short b, short h) {
  // Takes layout units. The whole background is drawn at its usual origin under a clip, so the
  // patch matches the table around it. The clip is ended here, and a caller that needs one sets it
  // afterwards.
  if (Bilder == nullptr) return;
  Clip_Rect(Px(x), Px(y), Px(b), Px(h));
  Put_Bitmap(Bilder->Hintergrund(), BIT_COPY, 0, 0);
  Clip_End();
}

// Unlike Leeren this expects pixels, so callers pass Px values or Stich_Y and Blatt_Y directly.
void FENSTER_WELO::Karte_Malen(short x, short y, KARTE karte) {
  if (Bilder != nullptr) Bilder->Graph_Put_Card_Masked(x, y, karte);
}

// Every text of the table: font 0 at its height, black, on the table without a box.
void FENSTER_WELO::Tischschrift() {
  Text_Set_Font(FONT_TIMES);
  Text_Height(static_cast<short>(6 * Massstab + (Massstab == 2 ? 1 : 0)));
  Text_Effects(0);
  Set_Mode(2);
  Text_Color(1);
}

// spalte is in layout units, versatz in pixels that are not scaled. At Massstab 2 another 48
// pixels are added: column 8 with offset 56 lands at 16 + 56 + 48 = 120.
void FENSTER_WELO::N_Texte(short spalte, short versatz, short zeile, const char* text) {
  Text_Set_Font(FONT_TIMES);
  Text(static_cast<short>(spalte * Massstab + versatz + (Massstab == 2 ? 48 : 0)), Px(zeile), text);
}

// --- partial clears -----------------------------------------------------------------------

void FENSTER_WELO::Graph_WELO_Empty() {
  if (Bilder != nullptr) Put_Bitmap(Bilder->Hintergrund(), BIT_COPY, 0, 0);
}

void FENSTER_WELO::Graph_Spieler_Empty() { Leeren(0, 0, 112, 40); }
void FENSTER_WELO::Graph_Runde_Empty() { Leeren(208, 0, 112, 40); }
void FENSTER_WELO::Graph_Empty_Left() { Leeren(0, 48, 64, static_cast<short>(65 - 2 * Kleinbild / Massstab)); }
void FENSTER_WELO::Graph_Empty_Right() { Leeren(255, 48, 64, static_cast<short>(65 - 2 * Kleinbild / Massstab)); }
void FENSTER_WELO::Graph_Leeren(short x, short y, short b, short h) { Leeren(x, y, b, h); }

// The cleared area reaches from row 48 to 129 and so takes the players' names at 127 and the role
// labels near 57 with it. The names are put back each time, the roles while the status is between
// Ausgereizt and Gedrueckt.
void FENSTER_WELO::Graph_Clsmitte() {
  Leeren(72, 48, 176, static_cast<short>(81 - 10 * Kleinbild / Massstab));
  Graph_Nameline();
  if (Status() >= Ausgereizt && Status() <= Gedrueckt) Graph_VorderMittelHinter();
}

void FENSTER_WELO::Graph_Clscenterbutton() {
  // The button strip covers rows 124 to 136, which includes the name line at 127; that is why the
  // names are drawn again.
  Leeren(125, static_cast<short>(Blatt_Y / Massstab - 12), 80, 12);
  Graph_Nameline();
}

// --- the hand, the trick and the widow ------------------------------------------------------

void FENSTER_WELO::Graph_Anzeigen(const EINBLATT* hand) {
  // Cards lie 24 units apart and are 48 wide, so each but the last shows its left half; the
  // selected one is raised by 10 units. Strips that a card no longer covers are repainted one by
  // one instead of clearing the whole hand. A negative selection equals no place number, so that
  // card is drawn level.
  const short n = hand->Karten();
  const short k = hand->Select();
  const short zeile = static_cast<short>(Blatt_Y / Massstab);
  Fill_Color(1);
  if (n == 0) Leeren(4, zeile, 48, 64);
  // A raised first card uncovers the lowest 10 units of its place, and no left neighbour lies
  // there to fill them.
  if (k == 1) Leeren(4, static_cast<short>(zeile + 54), 24, 10);
  for (short i = 1; i <= n; ++i) {
    const short x = static_cast<short>(4 + 24 * (i - 1));
    const KARTE karte = hand->Get(i);
    // Clears the space to the right of the last card, where a card remains visible after the hand
    // has become shorter. The tenth card starts at 220 and ends at 268, so the clearing begins
    // there.
    if (i == n) Leeren(static_cast<short>(x + 48), zeile, 36, 64);
    if (i == k) {
      Clip_Rect(Px(x), Px(zeile - 10), Px(48), Px(64));
      Karte_Malen(Px(x), Px(zeile - 10), karte);
      // For a raised last card the right half of the uncovered strip has no card beneath it and
      // gets the background. The left half was filled by the neighbour's step below, or at the
      // start when it is the only card.
      if (k == n) Leeren(static_cast<short>(x + 24), static_cast<short>(zeile + 54), 24, 10);
      continue;
    }
    // The clip limits a covered card to its visible half; the last card has no successor and is
    // painted in full width.
    Clip_Rect(Px(x), Blatt_Y, Px(i == n ? 48 : 24), Px(64));
    Karte_Malen(Px(x), Blatt_Y, karte);
    // Left out next to a raised neighbour, since the two cards' edges then do not line up.
    if (i > 1 && i - 1 != k && Bilder != nullptr) Bilder->Karte_Put_Ecken(Px(x), Blatt_Y);
    // The next card will be raised, so the bottom 10 units of this card's right half come into
    // view and are painted as well.
    if (i + 1 == k) {
      Clip_Rect(Px(x + 24), Px(zeile + 54), Px(24), Px(10));
      Karte_Malen(Px(x), Blatt_Y, karte);
    }
  }
  Clip_End();
}

// Brackets the drawing with Update for calls from outside a redraw; Redraw itself uses the Graph_
// functions, which have no bracket of their own.
void FENSTER_WELO::Anzeigen(const EINBLATT* hand) {
  Update(BEG_UPDATE);
  Graph_Anzeigen(hand);
  Update(END_UPDATE);
}

void FENSTER_WELO::Graph_Play_Karte(POSITION p, KARTE karte) {
  if (Bilder == nullptr || !Ist_Karte(karte)) return;
  // Seats 0, 1 and 2 start at 80, 136 and 192. Half a card further on, at 104, 160 and 216, are
  // the centres at which the names and roles are written.
  const short x = Px(80 + 56 * p);
  Karte_Malen(x, Stich_Y, karte);
  if (p != Hinterhand) Bilder->Karte_Put_Ecke_L(x, Stich_Y);
  if (p != Mittelhand) Bilder->Karte_Put_Ecke_R(x, Stich_Y);
}

void FENSTER_WELO::Graph_Show_Welo(KARTE k1, KARTE k2) {
  if (Bilder == nullptr) return;
  const KARTE karten[2] = {k1, k2};
  for (int i = 0; i < 2; ++i) {
    const short x = Px(Welo_X[i]);
    if (Ist_Karte(karten[i])) {
      Karte_Malen(x, Stich_Y, karten[i]);
      Bilder->Karte_Put_Ecke_L(x, Stich_Y);
      Bilder->Karte_Put_Ecke_R(x, Stich_Y);
    } else {
      Leeren(Welo_X[i], static_cast<short>(Stich_Y / Massstab), 48, 64);
      // Clearing a widow place starts at row 52 and cuts into the role labels, so they are written
      // again during the phases that show them.
      if (Status() >= Ausgereizt && Status() <= Gedrueckt) Graph_VorderMittelHinter();
    }
  }
}

void FENSTER_WELO::Show_Welo(KARTE k1, KARTE k2) {
  Update(BEG_UPDATE);
  Graph_Show_Welo(k1, k2);
  Update(END_UPDATE);
}

void FENSTER_WELO::Clsmitte() {
  Update(BEG_UPDATE);
  Graph_Clsmitte();
  Update(END_UPDATE);
}

void FENSTER_WELO::Drsk_Anzeigen(POSITION p) {
  const WELO* welo = Tisch()->Spielkarten()->Der_Welo();
  const short y = static_cast<short>(Blatt_Y / Massstab - 12);
  Tischschrift();
  // The button is active when both widow places hold a card; until then it is drawn grey.
  if (Ist_Karte(welo->Karte[0]) && Ist_Karte(welo->Karte[1])) Draw_Button(Knopf_X, y, Text_Button_Druecken());
  else Draw_Buttongray(Knopf_X, y, Text_Button_Druecken());
  Graph_Show_Welo(welo->Karte[0], welo->Karte[1]);
  Graph_Anzeigen(Tisch()->Spielkarten()->Bei_Spieler(p));
}

void FENSTER_WELO::Draw_LStichUndButton() {
  // LetzterStich is indexed by seat, unlike STICH, so no conversion by the leading player is
  // needed. Seats without a card are skipped.
  for (short p = 0; p < 3; ++p)
    if (Ist_Karte(LetzterStich[p])) Graph_Play_Karte(static_cast<POSITION>(p), LetzterStich[p]);
  Tischschrift();
  Draw_Button(Knopf_X, static_cast<short>(Blatt_Y / Massstab - 12), Text_Button_Weiter());
}

// --- the piles --------------------------------------------------------------------------------

void FENSTER_WELO::Graph_Stapelpaint(const STAPEL* stapel, int punkte, int schnitt, SPIELART::TRUMPF trumpf) {
  if (Bilder == nullptr) return;
  if (!punkte) {
    // Without points the rows 48 to 66 above both piles are cleared, which is where the caption
    // and the number would be.
    Leeren(0, 48, 64, 18);
    Leeren(255, 48, 64, 18);
  }
  for (short p = 0; p < 2; ++p) {
    const short x = Px(8 + 256 * p);
    const short n = stapel->Karten(static_cast<PARTEI>(p));
    if (n <= 0) continue;
    Put_Bitmap(Bilder->Stapel_Unten(), BIT_COPY, x, Px(108));
    short k = 2;
    // One strip stands for two cards, and k leaves the loop as the first even number above n. Ten
    // cards give strips at rows 106 down to 98, k ends at 12 and the top goes to row 81. A single
    // card has no strip and its top lies at 91.
    for (; k <= n; k = static_cast<short>(k + 2)) Put_Bitmap(Bilder->Stapel_Mitte(), BIT_COPY, x, Px(108 - k));
    Put_Bitmap(Bilder->Stapel_Oben(), BIT_COPY, x, Px(93 - k));
  }
  if (punkte) SubProc_Draw_Punktekonten(stapel, trumpf);
  if (schnitt) {
    Line_Color(12);
    Draw_Line(Px(8), Px(80), Px(55), Px(80));
    Draw_Line(Px(8), Px(104), Px(55), Px(104));
    Line_Color(1);
  }
  // The selection is a row of the table in layout units, not a card number; 0 means that no line
  // is drawn.
  if (const short zeile = stapel->Get_Select(); zeile != 0) {
    Line_Color(12);
    Draw_Line(Px(8), Px(zeile), Px(55), Px(zeile));
    Line_Color(1);
  }
}

void FENSTER_WELO::SubProc_Draw_Punktekonten(const STAPEL* stapel, SPIELART::TRUMPF trumpf) {
  // Relies on the order of the trump values: nothing is written up to Kein_Trumpf or from Null
  // onwards, nor while both sides have no points.
  if (trumpf <= SPIELART::Kein_Trumpf || trumpf >= SPIELART::Null) return;
  if (stapel->Punkte(Alleinspieler) + stapel->Punkte(Gegenspieler) == 0) return;
  Tischschrift();
  Text_Alignment(1, 0);
  for (short p = 0; p < 2; ++p) {
    const short x = Px(32 + 256 * p);
    char punkte[8];
    std::snprintf(punkte, sizeof punkte, "%d", stapel->Punkte(static_cast<PARTEI>(p)));
    Text(x, Px(56), Text_Stapel_Punkte());
    Text(x, Px(64), punkte);
  }
  // Tischschrift does not reset the alignment, so whoever changes it must set it back or the next
  // text is misplaced.
  Text_Alignment(0, 0);
}

void FENSTER_WELO::SubProc_Stapelnames(POSITION allein) {
  Tischschrift();
  Text_Alignment(1, 0);
  Text(Px(32), static_cast<short>(Px(127) - 9 * Kleinbild), Name(allein));
  if (Kleinbild) {
    Text(Px(288), Px(118), "Gegner");
  } else {
    // The opponents are the two seats after the declarer, wrapping at 3: for seat 2 they are 0 and
    // 1.
    Text(Px(288), Px(119), Name(static_cast<POSITION>((allein + 1) % 3)));
    Text(Px(288), Px(127), Name(static_cast<POSITION>((allein + 2) % 3)));
  }
  Text_Alignment(0, 0);
}

// --- names, roles and the panels --------------------------------------------------------------

void FENSTER_WELO::Graph_VorderMittelHinter() {
  Tischschrift();
  Text_Alignment(1, 0);
  const short s = static_cast<short>(4 * Kleinbild);
  Text(Px(104), static_cast<short>(Px(58) - s), Text_Hinterhand());
  Text(Px(160), static_cast<short>(Px(56) - s), Text_Vorhand());
  Text(Px(216), static_cast<short>(Px(58) - s), Text_Mittelhand());
  Text_Alignment(0, 0);
}

void FENSTER_WELO::Graph_Nameline() {
  Tischschrift();
  Text_Alignment(1, 0);
  for (short p = 0; p < 3; ++p)
    Text(Px(104 + 56 * p), static_cast<short>(Px(127) - 9 * Kleinbild), Name(static_cast<POSITION>(p)));
  Text_Alignment(0, 0);
}

void FENSTER_WELO::Draw_Spieler() {
  const ABLAUFSTATUS status = Status();
  Graph_Spieler_Empty();
  if (status > Reizphase) {
    // The bid is shown as soon as bidding is over, the announced game only after the status has
    // passed Gedrueckt.
    SubProc_Spielwahl(status > Gedrueckt, Tisch()->Spielstruct(), Tisch()->Allein());
    SubProc_Stapelnames(Tisch()->Allein());
  } else if (status == Reizphase) {
    Draw_Reiz();
  }
  Graph_Nameline();
}

void FENSTER_WELO::Graph_Spieler_Reizen(short modus, short wert, const char* text, short gedrueckt,
                                        const char* wert_text) {
  Graph_VorderMittelHinter();
  Tischschrift();
  Text_Effects(1);
  if (modus == 0 || modus == 2) {
    N_Texte(8, 0, 12, Text_Status_Reizen());
  } else if (modus == 1) {
    char zeile[32];
    std::snprintf(zeile, sizeof zeile, Text_Status_Geboten_Wert(), wert);
    N_Texte(8, 0, 12, zeile);
  }
  Text_Effects(0);
  // Mode 0 ends after its heading. Higher modes go on to the value and the buttons; gedrueckt 1
  // shows the upper button pressed, 2 the pass button, and without text the upper one is left out.
  if (modus <= 0) return;
  Text_Alignment(2, 0);
  N_Texte(8, 56, 32, wert_text);
  Text_Alignment(0, 0);
  if (text != nullptr) {
    if (gedrueckt == 1) Draw_Buttondown(66, 15, text);
    else Draw_Button(66, 15, text);
  }
  if (gedrueckt == 2) Draw_Buttondown(66, 28, Text_Button_Passe());
  else Draw_Button(66, 28, Text_Button_Passe());
}

void FENSTER_WELO::SubProc_Spielwahl(int angesagt, const SPIELSTRUCT* spiel, POSITION allein) {
  Tischschrift();
  char zeile[64];
  std::snprintf(zeile, sizeof zeile, Text_Status_Gereiz_Wert(), spiel->Reizwert);
  N_Texte(8, 0, 12, zeile);
  if (!angesagt) return;
  std::snprintf(zeile, sizeof zeile, Text_Status_Name_Spielt(), Name(allein));
  N_Texte(8, 0, 24, zeile);
  Text_Effects(1);
  const char* element = spiel->Spieltyp >= SPIELART::Hand ? Text_Element_Hand()
                        : spiel->Spieltyp == SPIELART::Offen ? Text_Element_ouvert()
                                                             : "";
  // Grand_Ouvert is printed under the name of Grand; the additions come from Spieltyp, not from
  // the trump.
  const SPIELART::TRUMPF t = spiel->Trumpf == SPIELART::Grand_Ouvert ? SPIELART::Grand : spiel->Trumpf;
  std::snprintf(zeile, sizeof zeile, "%s %s", Text_SPIELART_Trumpf_Text(t), element);
  N_Texte(8, 0, 32, zeile);
  const char* ansage = spiel->Spieltyp == SPIELART::Schneider_Angesagt ? Text_Element_schneider_ang()
                       : spiel->Spieltyp == SPIELART::Schwarz_Angesagt ? Text_Element_schwarz_ang()
                       : spiel->Spieltyp == SPIELART::Offen_Hand       ? Text_Element_ouvert()
                                                                        : "";
  N_Texte(8, 0, 40, ansage);
  Text_Effects(0);
}

void FENSTER_WELO::Graph_Runde() {
  SPIELMODUS& modus = Spielmodus();
  Tischschrift();
  if (modus.Is_Freies_Spiel()) {
    Leeren(216, 0, 104, 48);
    Text_Effects(1);
    N_Texte(216, 0, 12, Text_Modus_Freies_Spiel());
    Text_Effects(0);
    N_Texte(216, 0, 24, Text_Modus_Freies_Spiel2());
    N_Texte(216, 0, 32, Text_Modus_Freies_Spiel3());
    return;
  }
  const short runde = modus.Normales_Spiel()->Laufende_Runde();
  // Rounds count from 0 and are shown from 1; a negative number means there is nothing to show
  // yet.
  if (runde < 0) return;
  const short z2 = Massstab == 2;
  Text_Effects(1);
  N_Texte(216, 0, 12, Text_Modus_Runde());
  Text_Effects(0);
  char text[16];
  std::snprintf(text, sizeof text, "%3d", runde + 1);
  N_Texte(static_cast<short>(z2 ? 226 : 216), 52, 12, text);
  const LISTE* liste = modus.Normales_Spiel()->Liste();
  for (short i = 0; i < 3; ++i) {
    const short zeile = static_cast<short>(24 + 8 * i);
    N_Texte(216, static_cast<short>(z2 ? -10 : 0), zeile,
            Tisch()->Player_By_Number(static_cast<WELOTISCH::PLAYERNUMBER>(i))->Name());
    short gewonnen = 0, verloren = 0, punkte = 0;
    liste->Aktuell(static_cast<POSITION>(i), &gewonnen, &verloren, &punkte);
    std::snprintf(text, sizeof text, "%d", punkte);
    Text_Alignment(2, 0);
    N_Texte(216, static_cast<short>(z2 ? 98 : 88), zeile, text);
    Text_Alignment(0, 0);
  }
}

// --- the card suggestion's ratings ----------------------------------------------------------------

void FENSTER_WELO::Graph_Kartenwertung(const KARTENWERTUNG& wertung) {
  const short n = wertung.Karten;
  char balken[64];
  // Makes a string of blanks whose length sets the width of the bar: 10 cards give 3 * 11 - 1 =
  // 32. The buffer holds up to 63, enough for 20 cards.
  std::snprintf(balken, sizeof balken, "%*s", std::max(1, 3 * (n + 1) - 1), " ");
  Tischschrift();
  Draw_Button(4, 168, balken);
  Text_Alignment(1, 0);
  for (short i = 0; i < n; ++i) {
    Text_Set_Font(FONT_TIMES);
    Text(Px(24 * i + 16), Px(176), wertung.Text[i]);
  }
  Text_Alignment(0, 0);
  // A second pass, so that the buttons of the best cards lie on top of the bar and the plain
  // ratings. Their left edges, 4 + 24 * i, are those of the cards in the hand.
  for (short i = 0; i < n; ++i)
    if (wertung.Beste[i]) Draw_Button(static_cast<short>(4 + 24 * i), 166, wertung.Text[i]);
}
