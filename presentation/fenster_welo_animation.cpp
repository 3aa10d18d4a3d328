// The table's speech bubbles, the widow shown to the human, the tricks
// counted out at the end, and the small animations: the names moving on,
// the cut, and a trick gathered under its winner.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "flow/spielmodus.h"
#include "flow/welotisch.h"
#include "ovalis/anwendung.h"
#include "ovalis/bitmap.h"
#include "ovalis/zeichnen.h"
#include "presentation/bilder.h"
#include "presentation/fenster_welo.h"
#include "presentation/texte.h"
#include "presentation/tisch_anwendung.h"

namespace {

WELOTISCH* Tisch() { return WELOTISCH::Get_Single(); }
int Abgebrochen() { return Oberflaeche().Abbruch(); }

// Splits at "|". The list starts with one empty string, so the result has at least one line, and
// "a||b" yields three with an empty one in the middle. The text must not be null.
std::vector<std::string> Zeilen(const char* text) {
  std::vector<std::string> zeilen(1);
  for (const char* c = text; *c; ++c) {
    if (*c == '|') zeilen.emplace_back();
    else zeilen.back() += *c;
  }
  return zeilen;
}

}  // namespace

// --- speech bubbles --------------------------------------------------------------------------

void FENSTER_WELO::Kommentar_Bereich_Neu() { Dispatch_Redraw(Handle(), Px(72), Px(48), Px(176), Px(70)); }

// A bubble still showing is ended first, which repaints its area. A null or empty text therefore
// only closes the old one. Nothing is drawn here: the fields are stored for Draw_Kommentar and the
// area is handed to Dispatch_Redraw, so they must be set before that call.
void FENSTER_WELO::Kommentar(const char* text, int mitte, POSITION sprecher) {
  if (Kommentar_Aktiv) Kommentend();
  if (text == nullptr || text[0] == '\0') return;
  Kommentar_Aktiv = 1;
  // The text is copied, so a caller may pass a local buffer, as Stapel_Scrollen does. Anything
  // beyond 255 characters is cut off.
  std::snprintf(Kommentar_Text, sizeof Kommentar_Text, "%s", text);
  Kommentar_Mitte = mitte;
  Kommentar_Position = sprecher;
  Kommentar_Bereich_Neu();
}

void FENSTER_WELO::Kommentend() {
  if (!Kommentar_Aktiv) return;
  // Cleared before the redraw, because Draw_Kommentar goes by this flag and would paint the bubble
  // again.
  Kommentar_Aktiv = 0;
  Kommentar_Bereich_Neu();
}

// Measures the lines, then draws the tail, the box and the text in that order. The tail begins one
// unit above the box's lower edge, so the box has to be painted after it to cover the joint.
void FENSTER_WELO::Draw_Kommentar() {
  if (!Kommentar_Aktiv) return;
  Tischschrift();
  const std::vector<std::string> zeilen = Zeilen(Kommentar_Text);
  std::vector<short> breiten;
  short w_max = 0;
  for (const std::string& z : zeilen) {
    short b = 0, h = 0;
    Text_Get_Dimension(z.c_str(), &b, &h);
    breiten.push_back(static_cast<short>(b / Massstab));
    w_max = std::max(w_max, breiten.back());
  }
  const short hoehe = static_cast<short>(8 * zeilen.size());
  const bool mitte = Kommentar_Mitte != 0;
  const POSITION p = Kommentar_Position;
  // The box is w_max + 10 wide. Centred or for Vorhand its middle stays at 160; for Hinterhand its
  // left edge is fixed at 75; otherwise its right edge is fixed at 245, since 235 - w_max + w_max
  // + 10 = 245.
  const short links = mitte || p == Vorhand ? static_cast<short>(155 - w_max / 2)
                      : p == Hinterhand     ? short{75}
                                            : static_cast<short>(235 - w_max);
  if (!mitte) {
    const short anker = p == Hinterhand ? 100 : p == Vorhand ? 150 : 215;
    for (short j = 0; j <= 9 * Massstab; ++j) {
      const short y = static_cast<short>(Px(hoehe + 59) + j);
      // Follows a quarter circle of radius 10, which makes the tail curve and narrow downwards. At
      // scale 2, j = 0 gives v = 10 and the last row, j = 18, gives 4. For Hinterhand (anchor 100)
      // the tail thus runs from 80..90 in the top row to 92..96 in the bottom one.
      const short v = static_cast<short>(std::trunc(std::cos(std::asin(j / (10.0 * Massstab))) * 10));
      const auto linie = [&](short farbe, int von, int bis) {
        Line_Color(farbe);
        Draw_Line(Px(von), y, Px(bis), y);
      };
      if (p == Hinterhand) {
        linie(12, anker - v, anker - 1 - v);
        linie(0, anker - 1 - v, anker - 2 * v);
        linie(12, anker - 2 * v, anker - 1 - 2 * v);
      } else {
        linie(12, anker + v, anker + v + 1);
        linie(0, anker + v + 1, anker + 2 * v);
        linie(12, anker + 2 * v, anker + 2 * v + 1);
      }
    }
  }
  Fill_Color(0);
  Fill_Style(1);
  Draw_RBox(Px(links), Px(49), Px(w_max + 10), Px(hoehe + 11));
  Line_Color(1);
  Draw_RFrame(Px(links), Px(49), Px(w_max + 10), Px(hoehe + 11));
  for (std::size_t k = 0; k < zeilen.size(); ++k) {
    const short w = breiten[k];
    // Keeps five units of margin inside the box: lines are centred on 160, start at 80, or end at
    // 240, each by its own width and not by the widest.
    const short x = mitte || p == Vorhand ? static_cast<short>(160 - w / 2) : p == Hinterhand ? short{80}
                                                                                              : static_cast<short>(240 - w);
    Text(Px(x), Px(60 + 8 * static_cast<int>(k)), zeilen[k].c_str());
  }
}

// --- the widow shown, the tricks counted ---------------------------------------------------------

void FENSTER_WELO::Do_Welo_Zeigen() {
  OBERFLAECHE& o = Oberflaeche();
  const WELO* welo = Tisch()->Spielkarten()->Der_Welo();
  Welo_Sichtbar = 1;
  Show_Welo(welo->Karte[0], welo->Karte[1]);
  Kommentar(Text_Sprechblase_Dein_Welo(), 1, Hinterhand);
  o.Tonausgabe("DEINWELO.__1", 0, 1);
  o.Event_Timer(static_cast<short>(o.Time() + 1500));
  // The bubble goes first, while Welo_Sichtbar is still 1, so the redraw it causes still finds the
  // widow marked as shown. Only then is the flag dropped and the middle cleared.
  Kommentend();
  Welo_Sichtbar = 0;
  Clsmitte();
}

void FENSTER_WELO::Stapel_Scrollen() {
  // Picks the human's side: the sole player's tricks if the human plays alone, otherwise those of
  // the two opponents.
  const PARTEI partei = Tisch()->Player(Tisch()->Allein())->Typ() == PLAYER::Typ_Mensch ? Alleinspieler : Gegenspieler;
  const STAPEL* stapel = Tisch()->Spielkarten()->Der_Stapel();
  // A side without cards gets neither bubble nor pause.
  if (stapel->Karten(partei) <= 0) return;
  char text[64];
  std::snprintf(text, sizeof text, "%s|zum Mitz@ahlen ...", partei == Alleinspieler ? "Deine Stiche" : "Eure Stiche");
  Kommentar(text, 1, Hinterhand);
  if (Anwendung != nullptr) Anwendung->Adjust_Menu();
  Anim_Stapel_Scrollen(stapel, partei);
  ::Wait_Delay(1000);
  Kommentend();
}

// Only the pointer to the stack is kept, and it stays set afterwards, so the stack must outlive
// any later call of Redraw_Stapel_Scrollen.
void FENSTER_WELO::Anim_Stapel_Scrollen(const STAPEL* stapel, PARTEI partei) {
  Scroll_Stapel = stapel;
  Scroll_Partei = partei;
  Update(BEG_UPDATE);
  Redraw_Stapel_Scrollen(1);
  Update(END_UPDATE);
}

// Lays the cards out in an overlapping row flush with the right edge at 320. With pause set the
// picture is held for a second; 0 draws it without waiting.
void FENSTER_WELO::Redraw_Stapel_Scrollen(int pause) {
  if (Scroll_Stapel == nullptr || Bilder == nullptr) return;
  const short n = Scroll_Stapel->Karten(Scroll_Partei);
  const short schritt = n > 16 ? 10 : 16;
  // Places the last card at 272 whatever the count, as it shows its full 48 units. With 16 cards
  // the step is 16 and the row starts at 32; with 17 the step drops to 10 and it starts at 112.
  const short x0 = static_cast<short>(320 - n * schritt - (48 - schritt));
  for (short k = 0; k < n; ++k) {
    const short x = Px(x0 + schritt * k);
    // Get counts from 1, and the row runs backwards: card n lies leftmost and card 1 on top at the
    // right.
    Bilder->Graph_Put_Card(x, Blatt_Y, Scroll_Stapel->Get(Scroll_Partei, static_cast<short>(n - k)));
    if (k > 0) Bilder->Karte_Put_Ecken(x, Blatt_Y);
  }
  if (pause) ::Wait_Delay(1000);
}

// --- animations ------------------------------------------------------------------------------------

void FENSTER_WELO::Anim_Rotname() {
  Tischschrift();
  Text_Alignment(1, 0);
  const short y_text = static_cast<short>(Px(127) - 9 * Kleinbild);
  static const POSITION reihe[3] = {Vorhand, Mittelhand, Hinterhand};
  for (short i = 0; i < 3; ++i) Text(Px(104 + 56 * i), y_text, Tisch()->Player(reihe[i])->Name());
  Text_Alignment(0, 0);
  const short y = static_cast<short>(Px(121) - 9 * Kleinbild - 1);
  for (short schritt = 0; schritt < 56 && !Abgebrochen(); ++schritt) {
    // The last column is saved before the move overwrites it, and is put back at the left end. The
    // bitmap is made anew in each step, so it must also be deleted in each.
    const short spalte = Get_Bitmap(Px(247), y, Px(1), Px(11), BIT_COPY);
    Move_Bitmap(BIT_COPY, Px(80), y, Px(167), Px(11), Px(81), y);
    ::Wait_Delay(10);
    Put_Bitmap(spalte, BIT_COPY, Px(80), y);
    Delete_Bitmap(spalte);
  }
}

void FENSTER_WELO::Anim_Stapel_Slide(int aktiv, short hoehe) {
  if (!aktiv) {
    Leeren(0, 59, 64, static_cast<short>(hoehe + 20));
    return;
  }
  for (short i = 0; i < 8 && !Abgebrochen(); ++i) {
    Move_Bitmap(BIT_COPY, Px(i), Px(59), Px(56), Px(hoehe + 20), Px(i + 1), Px(59));
    if (Bilder != nullptr) {
      // The clip widens with the steps, from nothing at i = 0 to seven units at i = 7, so the
      // pile's top appears only in the strip that the moving picture has left.
      Clip_Rect(Px(8), Px(59), Px(i), Px(59));
      Put_Bitmap(Bilder->Stapel_Oben(), BIT_COPY, Px(8), Px(hoehe + 62));
      Clip_End();
    }
    ::Wait_Delay(100);
  }
}

// The three cards slide under the winner; each moving card shows only the
// part that is not yet under the card it vanishes beneath.
void FENSTER_WELO::Anim_Zusammenschieben(const STICH* stich, POSITION ausspieler, KARTE sieger) {
  KARTE karte[3];
  // Stays -1 if the winning card is not in the trick; then no branch below runs and the table is
  // left as it is.
  int gewinner = -1;
  for (short p = 0; p < 3; ++p) {
    karte[p] = stich->ZugMitSpielfeldPos(static_cast<POSITION>(p), ausspieler);
    if (karte[p] == sieger) gewinner = p;
  }
  const short zeile = static_cast<short>(Stich_Y / Massstab);
  // Card p with its left edge at x, shown from x + links on for breite units.
  const auto zeigen = [&](short p, int x, int links, int breite) {
    if (breite <= 0) return;
    Clip_Rect(Px(x + links), Stich_Y, Px(breite), Px(64));
    Karte_Malen(Px(x), Stich_Y, karte[p]);
    Clip_End();
  };
  const auto leeren = [&](int x, int breite) { Leeren(static_cast<short>(x), zeile, static_cast<short>(breite), 64); };
  // The cards start at 80 (Hinterhand), 136 (Vorhand) and 192 (Mittelhand). Here both outer cards
  // close in on 136. At e = 20 the left one stands at 116 and shows 116..136, the right one stands
  // at 156 and shows 184..204. The one-unit strips behind them are cleared in each step.
  if (gewinner == Vorhand) {
    for (int e = 56; e >= 0; --e) {
      const int w = std::max(1, std::min(48, e));
      zeigen(Hinterhand, 136 - e, 0, w);
      zeigen(Mittelhand, 136 + e, 48 - w, w);
      leeren(136 - e - 1, 1);
      leeren(184 + e, 1);
    }
  } else if (gewinner == Hinterhand) {
    for (int n = 56; n >= 1; --n) {
      const int w1 = std::min(48, n + 1);
      zeigen(Vorhand, 80 + n, 48 - w1, w1);
      // Mittelhand has twice the way to go and so moves two units per step. It shows only what
      // sticks out beyond Vorhand's right edge: at n = 20 it stands at 120, that edge is at 148,
      // and 148..168 is drawn.
      const int x2 = 192 - 2 * (56 - n);
      const int rand1 = 80 + n + 48;
      zeigen(Mittelhand, x2, std::max(0, rand1 - x2), std::min(48, x2 + 48 - rand1));
      // From n = 48 on, Mittelhand's card has caught up with Vorhand's right edge and covers the
      // strip behind it; clearing there would cut into that card.
      if (n > 48) leeren(128 + n, 2);
      leeren(x2 + 48, 2);
    }
  } else if (gewinner == Mittelhand) {
    for (int i = 0; i <= 56; ++i) {
      const int w = std::max(1, std::min(48, 56 - i));
      zeigen(Vorhand, 136 + i, 0, w);
      // The same width serves both cards, since Hinterhand's part ends where Vorhand begins: at i
      // = 20 Vorhand shows 156..192 and Hinterhand 120..156. From i = 8 the two touch, so the gap
      // behind Vorhand needs no more clearing.
      zeigen(Hinterhand, 80 + 2 * i, 0, w);
      if (i < 8) leeren(136 + i - 2, 2);
      leeren(80 + 2 * i - 2, 2);
    }
  }
}
