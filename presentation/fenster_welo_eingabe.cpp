// The table's input: clicks, drags and keys answer the game's request (Maus);
// the bidding buttons, the raised card, moving a card within the hand or out
// of it, and the table buttons.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "flow/maus.h"
#include "flow/reizen.h"
#include "flow/spielhilfen.h"
#include "flow/spielmodus.h"
#include "flow/welotisch.h"
#include "ovalis/anwendung.h"
#include "ovalis/bitmap.h"
#include "ovalis/dialog.h"
#include "ovalis/maus.h"
#include "ovalis/zeichnen.h"
#include "presentation/bilder.h"
#include "presentation/einstellungen_dialoge.h"
#include "presentation/fenster_welo.h"
#include "presentation/texte.h"
#include "presentation/tisch_anwendung.h"

namespace {

WELOTISCH* Tisch() { return WELOTISCH::Get_Single(); }
POSITION Mensch() { return static_cast<POSITION>(Spielmodus().Get_Spielerpos()); }
bool Spielvorschlag() { return Spielmodus().Freies_Spiel()->Spielvorschlag() != 0; }
bool Modus(short flag) { return (Maus.Modus & flag) != 0; }

// Marks the request as answered, so whatever belongs to the answer (click position, key, card) has
// to be in Maus before this call.
void Beantworten() { Maus.Fertig = 1; }

// The bidding buttons (units) and where the mouse presses them.
constexpr short Reiz_X = 66, Bieten_Y = 15, Passen_Y = 28;
bool Ueber_Bieten(short x, short y) { return x > 66 && x < 110 && y > 15 && y < 26; }
bool Ueber_Passen(short x, short y) { return x > 67 && x < 110 && y > 27 && y < 38; }

constexpr short Schnitt_Oben = 76, Schnitt_Unten = 108;

}  // namespace

// --- messages ----------------------------------------------------------------------------

void FENSTER_WELO::On_Message(short* const msg) {
  switch (msg[0]) {
    case MSG_MAUS:
      Maus_Behandeln(static_cast<short>(msg[4] / Massstab), static_cast<short>(msg[5] / Massstab));
      break;
    case MSG_TASTE:
      Taste_Behandeln(static_cast<short>(msg[5] & 0xFF));
      break;
    case MSG_MENU:
      if (Anwendung != nullptr) Anwendung->Message_Menu(msg[5]);
      break;
    case MSG_SCHLIESSEN:
      if (Anwendung != nullptr) Anwendung->Beenden(0);
      break;
    default:
      break;
  }
}

// The pointer now, in units of the table.
void FENSTER_WELO::Zeiger(short* x, short* y) const {
  short fx = 0, fy = 0;
  Get(&fx, &fy, nullptr, nullptr);
  *x = static_cast<short>((Mouse_X() - fx) / Massstab);
  *y = static_cast<short>((Mouse_Y() - fy) / Massstab);
}

// Cards lie 24 units apart from x = 4 and count from 1: x = 60 gives 56 / 24 + 1 = 3. The upper
// limit assigns the uncovered right half of the last card to that card.
short FENSTER_WELO::Hand_Index(short x, short n) const {
  return static_cast<short>(std::max(1, std::min((x - 4) / 24 + 1, static_cast<int>(n))));
}

// The dialog area at the top works even without a request; all else needs a mode. The checks then
// run in sequence, each able to set or withdraw the answer, and the click is handed over only at
// the end.
void FENSTER_WELO::Maus_Behandeln(short x, short y) {
  // Kept because Activate_Reizbutton decides by the place of the press, while the pointer may have
  // moved on by then.
  Druck_X = x;
  Druck_Y = y;
  if (x > 120 && x < 200 && y > 0 && y < 40) {
    Dialog(3, Hndl_Fextras_Dial, Handle());
    return;
  }
  if (Maus.Modus == 0) return;
  // A click beside the table on either pile shows the last trick, unless that trick is already the
  // mode. Afterwards the same click goes on through the checks below and may still answer the
  // request.
  if (!Modus(Maus_Letzter_Stich) && Modus(Maus_Stapel_Zeigt_Stich) && y > 46 && y < 130 && (x < 66 || x > 252) &&
      Tisch()->Spielkarten()->Der_Stapel()->Stiche() > 0) {
    Letzter_Stich();
    if (Oberflaeche().Abbruch()) return;
  }
  int beantwortet = Modus(Maus_Jede_Eingabe) || Modus(Maus_Return_Klick);
  // With the bidding buttons in play, their result replaces the general one: a click that hits
  // neither button gives no answer.
  if (Modus(Maus_Reizknoepfe)) beantwortet = Activate_Reizbutton(0) != 0;
  const POSITION p = Maus.Maus_Position;
  const EINBLATT* hand = Tisch()->Spielkarten()->Bei_Spieler(p);
  if (Modus(Maus_Rahmen) && x > Maus.Rahmen_X && x < Maus.Rahmen_X + Maus.Rahmen_B && y > Maus.Rahmen_Y &&
      y < Maus.Rahmen_Y + Maus.Rahmen_H) {
    // Inside the frame a raised or remembered card is reset first, so the hand lies flat when the
    // answer goes out.
    if (hand->Select() != 0) Change_Select_Anzeigen(p, 0);
    beantwortet = 1;
  }
  const short n = hand->Karten();
  const short zeile = Hand_Zeile();
  if (Modus(Maus_Ziehen) && x > 4 && x < (n + 1) * 24 && y > zeile && y < zeile + 64) {
    if (hand->Select() != 0) Change_Select_Anzeigen(p, 0);
    const short i = Hand_Index(x, n);
    ::Wait_Delay(300);
    // The button is looked at again after 300 ms. If it is up, this was a click and the answer
    // found so far stands.
    if (Mouse_Button() != 0) {
      // A drag is no click: only a card dragged out of the hand answers.
      short jx = 0, jy = 0;
      Zeiger(&jx, &jy);
      beantwortet = 0;
      if (Modus(Maus_Ziehen_Spielt)) {
        // The distance the pointer covered during the wait is passed along, so the card starts
        // where the pointer is now. A card put back into the hand returns no valid card, and the
        // request stays open.
        const KARTE karte = Karte_Frei_Verschieben(p, i, static_cast<short>(jx - x), static_cast<short>(jy - y));
        if (Ist_Karte(karte)) {
          Maus.Maus_Karte = karte;
          beantwortet = 1;
        }
      } else {
        Karte_Verschieben(p, i);
      }
    }
  }
  if (!beantwortet) return;
  Maus.Klick_X = x;
  Maus.Klick_Y = y;
  Beantworten();
}

// The key is recorded even if no mode reacts to it. The modes are tested independently, so one key
// may serve several of them.
void FENSTER_WELO::Taste_Behandeln(short taste) {
  Maus.Taste = taste;
  if (Modus(Maus_Ziehen_Spielt)) Auswahl_Taste(taste);
  if (Modus(Maus_Return_Klick) && taste == Taste_Return) Beantworten();
  if (Modus(Maus_Jede_Eingabe)) Beantworten();
  if (Modus(Maus_Reizknoepfe) && (taste == Taste_Return || taste == Taste_Hoch || taste == Taste_Runter) &&
      Activate_Reizbutton(taste))
    Beantworten();
  if (Modus(Maus_Abheben_Tasten)) Schnitt_Taste(taste);
}

// The arrow keys move the raised card; Up or Down play it.
void FENSTER_WELO::Auswahl_Taste(short taste) {
  const POSITION p = Mensch();
  const EINBLATT* hand = Tisch()->Spielkarten()->Bei_Spieler(p);
  const short s = hand->Select();
  const short n = hand->Karten();
  if (n == 0) return;
  const bool links = taste == Taste_Links, rechts = taste == Taste_Rechts;
  if (s == 0) {
    if (links || rechts) Change_Select_Anzeigen(p, 1);
  } else if (s < 0) {
    if (links) Change_Select_Anzeigen(p, static_cast<short>(std::max(1, -s - 1)));
    // The card that moved up into the gap has the old number, hence -s without adding one. If the
    // last card was played, the limit n picks the new last one.
    if (rechts) Change_Select_Anzeigen(p, static_cast<short>(std::min<int>(n, -s)));
  } else {
    if (links) Change_Select_Anzeigen(p, static_cast<short>(std::max(1, s - 1)));
    if (rechts) Change_Select_Anzeigen(p, static_cast<short>(std::min<int>(n, s + 1)));
    if (taste == Taste_Hoch || taste == Taste_Runter) {
      Maus.Maus_Karte = hand->Get(s);
      // Lowered with its redraw: the raised card's top would stay above the hand once it is played.
      Change_Select_Anzeigen(p, static_cast<short>(-s));
      Beantworten();
    }
  }
}

// The cut with the keys: Up and Down move the row two units within the deck, Return cuts there.
void FENSTER_WELO::Schnitt_Taste(short taste) {
  SPIELKARTEN* karten = Tisch()->Do_Spielkarten();
  const short r = karten->Der_Stapel()->Get_Select();
  short neu = r;
  if (r != 0 && taste == Taste_Return) {
    // Hands over the row as if it had been clicked; neu = 0 then removes the mark in the repaint,
    // which comes before the answer.
    Maus.Klick_Y = r;
    neu = 0;
  } else if (taste == Taste_Hoch) {
    neu = r == 0 ? Abheben_Zeile_Mitte : static_cast<short>(std::max<int>(Schnitt_Oben, r - 2));
  } else if (taste == Taste_Runter) {
    neu = r == 0 ? Abheben_Zeile_Mitte : static_cast<short>(std::min<int>(Schnitt_Unten, r + 2));
  } else {
    return;
  }
  karten->Stapel_Select(neu);
  Update(BEG_UPDATE);
  Graph_Stapelpaint(karten->Der_Stapel(), 0, 1, SPIELART::Kein_Trumpf);
  Update(END_UPDATE);
  if (r != 0 && taste == Taste_Return) Beantworten();
}

// --- the bidding buttons -------------------------------------------------------------------

void FENSTER_WELO::Reizknoepfe_Malen(short bieten, short passen) {
  Tischschrift();
  // Without a bid text only the pass button is drawn.
  if (Reiz.Text != nullptr) {
    if (bieten) Draw_Buttondown(Reiz_X, Bieten_Y, Reiz.Text);
    else Draw_Button(Reiz_X, Bieten_Y, Reiz.Text);
  }
  if (passen) Draw_Buttondown(Reiz_X, Passen_Y, Text_Button_Passe());
  else Draw_Button(Reiz_X, Passen_Y, Text_Button_Passe());
}

// Leaves 1 (bid), 2 (pass) or 0 in Reiz_Ergebnis and returns whether there was a choice. Key 0
// stands for the mouse, which is followed until release. Up and Down merely set the focus and
// return 0; a following Return turns the focus into the result.
int FENSTER_WELO::Activate_Reizbutton(short taste) {
  Update(BEG_UPDATE);
  Reiz.Reiz_Ergebnis = 0;
  if (taste == 0) {
    // A mouse press cancels a focus set by keys, so a later Return cannot confirm it.
    if (Reiz.Reiz_Fokus != 0) {
      Reiz.Reiz_Fokus = 0;
      Reizknoepfe_Malen(0, 0);
    }
    short x = Druck_X, y = Druck_Y;
    // The button under the press stays the only candidate: sliding over to the other one neither
    // presses nor chooses it.
    const short zuerst = Ueber_Bieten(x, y) ? 1 : Ueber_Passen(x, y) ? 2 : 0;
    if (zuerst != 0) {
      const auto ueber = [&](short xx, short yy) { return zuerst == 1 ? Ueber_Bieten(xx, yy) : Ueber_Passen(xx, yy); };
      // Neither 0 nor 1, so the first pass of the loop paints in any case; after that only a
      // change does.
      int gedrueckt = -1;
      while (Mouse_Button() != 0) {
        Zeiger(&x, &y);
        const int jetzt = ueber(x, y);
        if (jetzt != gedrueckt) Reizknoepfe_Malen(zuerst == 1 && jetzt, zuerst == 2 && jetzt);
        gedrueckt = jetzt;
      }
      // Read once more after the release, since the loop's last position may be out of date, or
      // the loop may not have run at all after a quick click.
      Zeiger(&x, &y);
      Reizknoepfe_Malen(0, 0);
      if (ueber(x, y)) Reiz.Reiz_Ergebnis = zuerst;
    }
  } else if (taste == Taste_Return) {
    if (Reiz.Reiz_Fokus != 0) {
      Reizknoepfe_Malen(0, 0);
      Reiz.Reiz_Ergebnis = Reiz.Reiz_Fokus;
      Reiz.Reiz_Fokus = 0;
    }
  } else if (taste == Taste_Runter) {
    Reizknoepfe_Malen(0, 1);
    Reiz.Reiz_Fokus = 2;
  } else if (taste == Taste_Hoch) {
    Reizknoepfe_Malen(1, 0);
    Reiz.Reiz_Fokus = 1;
  }
  Update(END_UPDATE);
  return Reiz.Reiz_Ergebnis != 0;
}

// --- the raised card and the help line ----------------------------------------------------------

void FENSTER_WELO::Change_Select_Anzeigen(POSITION p, short auswahl) {
  SPIELKARTEN* karten = Tisch()->Do_Spielkarten();
  const short alt = karten->Bei_Spieler(p)->Select();
  if (alt == auswahl) return;
  const short oben = static_cast<short>(Hand_Zeile() - 10);
  const short hoehe = Px(210 - oben);
  karten->Karten_Select(p, 0);
  // 24 * alt - 20 is the card's left edge, the same as 4 + 24 * (alt - 1): 52 for card 3.
  Dispatch_Redraw(Handle(), Px(24 * alt - 20), Px(oben), Px(64), hoehe);
  karten->Karten_Select(p, auswahl);
  Dispatch_Redraw(Handle(), 0, Px(oben), Px(320), hoehe);
  if (!Spielvorschlag() || Modus(Maus_Reizvorschlag)) return;
  if (Modus(Maus_Druecken)) Show_Welo(karten->Der_Welo()->Karte[0], karten->Der_Welo()->Karte[1]);
  else Draw_Hilfeleiste();
}

void FENSTER_WELO::Draw_Hilfeleiste() {
  Update(BEG_UPDATE);
  if (Modus(Maus_Druecken)) Drsk_Anzeigen(Tisch()->Allein());
  if (Modus(Maus_Kartenvorschlag)) Vorschlagbutton(Mensch());
  Update(END_UPDATE);
  // Runs after the pass has been closed, not inside it.
  if (Modus(Maus_Reizvorschlag)) Tisch()->Player(Mensch())->Vorschlag_Darstellen();
}

void FENSTER_WELO::Hilfeleiste_Nach_Verschieben() {
  if (Spielvorschlag() && !Modus(Maus_Reizvorschlag)) Draw_Hilfeleiste();
}

// --- moving a card -------------------------------------------------------------------------------

void FENSTER_WELO::Karte_Verschieben(POSITION p, short i) {
  const EINBLATT* hand = Tisch()->Spielkarten()->Bei_Spieler(p);
  Update(BEG_UPDATE);
  const short j = Do_Movecard(i, hand);
  Update(END_UPDATE);
  Tisch()->Do_Spielkarten()->Karten_Vertauschen(p, i, j);
  Anzeigen(hand);
  Hilfeleiste_Nach_Verschieben();
}

KARTE FENSTER_WELO::Karte_Frei_Verschieben(POSITION p, short i, short dx, short dy) {
  const EINBLATT* hand = Tisch()->Spielkarten()->Bei_Spieler(p);
  Update(BEG_UPDATE);
  const short r = Do_FreeMovecard(i, hand, dx, dy);
  // A negative place means the card was dropped above the hand. The hand is left unchanged and the
  // card returned for the caller to answer with; the pass must be closed on this path too.
  if (r < 0) {
    Update(END_UPDATE);
    return hand->Get(i);
  }
  Tisch()->Do_Spielkarten()->Karten_Vertauschen(p, i, r);
  Graph_Anzeigen(hand);
  Update(END_UPDATE);
  Hilfeleiste_Nach_Verschieben();
  return KARTENOBJEKT::Keine_Karte;
}

// Card i leaves its place: its left neighbour shows whole, the right one's edge plain.
void FENSTER_WELO::Luecke_Schliessen(short i, const EINBLATT* hand) {
  const short n = hand->Karten();
  const short zeile = Hand_Zeile();
  const short x = static_cast<short>(4 + 24 * (i - 1));
  if (i == 1) {
    Leeren(x, zeile, 24, 64);
  } else {
    Clip_Rect(Px(x), Blatt_Y, Px(24), Px(64));
    Karte_Malen(Px(x - 24), Blatt_Y, hand->Get(static_cast<short>(i - 1)));
    Clip_End();
  }
  if (i < n) {
    Clip_Rect(Px(x + 24), Blatt_Y, Px(4), Px(64));
    Karte_Malen(Px(x + 24), Blatt_Y, hand->Get(static_cast<short>(i + 1)));
    Clip_End();
  } else {
    Leeren(static_cast<short>(x + 24), zeile, 24, 64);
  }
}

short FENSTER_WELO::Do_Movecard(short i, const EINBLATT* hand) {
  const short n = hand->Karten();
  const short oben = static_cast<short>(Blatt_Y - Px(10));
  short breite = 0, fx = 0;
  Get(&fx, nullptr, &breite, nullptr);
  Luecke_Schliessen(i, hand);
  // Must follow Luecke_Schliessen: the saved strip has to show the hand without the moving card,
  // as it is what restores the picture behind it.
  const short band = Get_Bitmap(0, oben, breite, Px(64), BIT_COPY);
  const short links = Px(24), rechts = Px((n + 1) * 24 + 8);
  const auto band_ausser = [&](short von, short bis) {
    Clip_Rect(von, oben, static_cast<short>(bis - von), Px(64));
    Put_Bitmap(band, BIT_COPY, 0, oben);
    Clip_End();
  };
  short p = -1;
  while (Mouse_Button() != 0) {
    // The pointer marks the card's middle. The lower limit keeps its left edge from going below 0,
    // the upper one stops it just past the end of the hand.
    const short jetzt = std::clamp(static_cast<short>(Mouse_X() - fx), links, rechts);
    if (jetzt == p) continue;
    p = jetzt;
    // The card is painted first and the strip then restored only to its left and right, so the
    // card's own area is never blanked between two positions.
    Karte_Malen(static_cast<short>(p - Px(24)), oben, hand->Get(i));
    band_ausser(0, static_cast<short>(p - Px(24)));
    band_ausser(static_cast<short>(p + Px(24)), breite);
  }
  // Removes the card from its last position; if the loop never drew it (p still -1), there is
  // nothing to restore.
  if (p >= 0) band_ausser(static_cast<short>(p - Px(24)), static_cast<short>(p + Px(25)));
  Delete_Bitmap(band);
  short zx = 0, zy = 0;
  Zeiger(&zx, &zy);
  const short m = static_cast<short>(std::max(0, std::min((zx - 4) / 24, static_cast<int>(n))));
  // Moving left, the card takes the slot under the pointer: with i = 5, zx = 60 gives m = 2 and
  // place 3. Moving right, its own departure shifts the others down by one, so m is already the
  // place: with i = 2, zx = 80 gives 3. The result lies within 1 to n.
  return m < i ? static_cast<short>(m + 1) : m;
}

// Returns the new place in the hand, or -1 if the card was dropped more than 30 units above the
// hand row, that is above 106. The drag starts at the card's raised position plus the offset
// already covered and is given the area from 46 to 200; its result comes back in pixels.
short FENSTER_WELO::Do_FreeMovecard(short i, const EINBLATT* hand, short dx, short dy) {
  const short n = hand->Karten();
  const short zeile = Hand_Zeile();
  short breite = 0;
  Get(nullptr, nullptr, &breite, nullptr);
  Luecke_Schliessen(i, hand);
  short x = 0, y = 0;
  const short bild = Bilder != nullptr ? Bilder->Karte(hand->Get(i)) : -1;
  Drag_Bitmap(bild, Px(48), Px(64), Px(4 + 24 * (i - 1) + dx), Px(zeile - 10 + dy), 0, Px(zeile - 90), breite,
              Px(154), &x, &y);
  x = static_cast<short>(x / Massstab);
  y = static_cast<short>(y / Massstab);
  if (y < zeile - 30) return -1;
  // (x - 4) / 24 + 1 rounded down, so that a card dropped at the left edge becomes the first.
  const int unter = (x + 20) / 24;
  const short m = static_cast<short>(std::max(0, std::min(unter, static_cast<int>(n))));
  return m < i ? static_cast<short>(m + 1) : m;
}

// --- table buttons -----------------------------------------------------------------------------

void FENSTER_WELO::Hndl_Button_Return(short x, short y, const char* text) {
  Update(BEG_UPDATE);
  Tischschrift();
  Draw_Buttondown(x, y, text);
  Update(END_UPDATE);
  ::Wait_Delay(200);
  Update(BEG_UPDATE);
  Tischschrift();
  Draw_Button(x, y, text);
  Update(END_UPDATE);
}

int FENSTER_WELO::Hndl_Button(short x, short y, const char* text) {
  const int laenge = static_cast<int>(std::strlen(text != nullptr ? text : ""));
  // The clickable area follows from the text length, 8 units per character plus 4, edges included:
  // four characters give 36 units. A null text counts as empty.
  const auto innen = [&](short px, short py) { return px >= x && px <= x + 8 * laenge + 4 && py >= y && py <= y + 10; };
  short px = 0, py = 0;
  int gedrueckt = -1;
  while (Mouse_Button() != 0) {
    Zeiger(&px, &py);
    const int jetzt = innen(px, py);
    // Repaints only when the pointer crosses the button's edge; leaving releases it and coming
    // back presses it again.
    if (jetzt == gedrueckt) continue;
    gedrueckt = jetzt;
    Update(BEG_UPDATE);
    Tischschrift();
    if (jetzt) Draw_Buttondown(x, y, text);
    else Draw_Button(x, y, text);
    Update(END_UPDATE);
  }
  // The release position is read afresh and alone decides the result; the button is drawn raised
  // whether or not it was hit.
  Zeiger(&px, &py);
  Update(BEG_UPDATE);
  Tischschrift();
  Draw_Button(x, y, text);
  Update(END_UPDATE);
  return innen(px, py);
}
