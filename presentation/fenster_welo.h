// The card table: the program's main window. It draws from the state of the
// game table alone (the human's hand, the trick, the widow, the piles with
// their points, the names and roles, the bidding panel, the declared game,
// the round and the scores), so that a full redraw can happen at any time;
// the driver and the seats update single areas through its Graph_...
// operations inside their own update passes. It answers the game's input
// request (Maus) from clicks, drags and keys, shows the mice's speech
// bubbles and runs the table's small animations.
//
// Layout units are pixels divided by the scale z (Massstab, 2): a card is
// 48 by 64 units. The table is laid out for z = 2 and a full-height screen
// (Kleinbild 0); the layer scales the window's picture for other screens.
#pragma once

#include "flow/oberflaeche.h"
#include "flow/welotisch.h"
#include "model/einblatt.h"
#include "model/spielstruct.h"
#include "model/stapel.h"
#include "model/stich.h"
#include "ovalis/fenster.h"

class BILDER;
class TISCH_ANWENDUNG;

class FENSTER_WELO : public FENSTER {
 public:
  FENSTER_WELO() = default;

  void On_Message(short* const msg) override;
  void Redraw(short fenster) override;

  // Opens the window as the main window with the picture store it draws from.
  virtual void Anmelden(BILDER* bilder);
  // Drawing with a pass of their own.
  virtual void Anzeigen(const EINBLATT* hand);
  virtual void Show_Welo(KARTE k1, KARTE k2);
  virtual void Clsmitte();
  // A speech bubble of a speaker, or centred without a tail; "|" breaks lines.
  virtual void Kommentar(const char* text, int mitte, POSITION sprecher);
  virtual void Kommentend();
  // Drawing inside the caller's pass.
  virtual void Graph_WELO_Empty();
  virtual void Graph_Spieler_Empty();
  virtual void Graph_Runde_Empty();
  virtual void Graph_Empty_Left();
  virtual void Graph_Empty_Right();
  virtual void Graph_Clscenterbutton();
  virtual void Graph_Nameline();
  virtual void Graph_VorderMittelHinter();
  virtual void Graph_Spieler_Reizen(short modus, short wert, const char* text, short gedrueckt, const char* wert_text);
  virtual void Graph_Runde();
  virtual void Graph_Stapelpaint(const STAPEL* stapel, int punkte, int schnitt, SPIELART::TRUMPF trumpf);
  virtual void Graph_Play_Karte(POSITION p, KARTE karte);
  // The end of a game and the animations.
  virtual void Stapel_Scrollen();
  virtual void Anim_Rotname();
  virtual void Anim_Stapel_Slide(int aktiv, short hoehe);
  virtual void Anim_Zusammenschieben(const STICH* stich, POSITION ausspieler, KARTE sieger);
  virtual void Anim_Stapel_Scrollen(const STAPEL* stapel, PARTEI partei);
  virtual void Redraw_Stapel_Scrollen(int pause);
  virtual short Do_Movecard(short i, const EINBLATT* hand);
  virtual short Do_FreeMovecard(short i, const EINBLATT* hand, short dx, short dy);
  virtual void Do_Welo_Zeigen();
  virtual void Graph_Anzeigen(const EINBLATT* hand);
  virtual void Graph_Show_Welo(KARTE k1, KARTE k2);
  virtual void Graph_Clsmitte();
  virtual void Draw_Spieler();
  virtual void Draw_Hilfeleiste();
  virtual void Change_Select_Anzeigen(POSITION p, short auswahl);
  virtual void Drsk_Anzeigen(POSITION p);
  // A table button (units): the press shown for a key; followed while the
  // mouse is held, 1 when released over it.
  virtual void Hndl_Button_Return(short x, short y, const char* text);
  virtual int Hndl_Button(short x, short y, const char* text);
  virtual void Draw_LStichUndButton();
  virtual void Karte_Verschieben(POSITION p, short i);
  virtual KARTE Karte_Frei_Verschieben(POSITION p, short i, short dx, short dy);
  virtual void N_Texte(short spalte, short versatz, short zeile, const char* text);
  virtual void SubProc_Draw_Punktekonten(const STAPEL* stapel, SPIELART::TRUMPF trumpf);
  virtual void SubProc_Spielwahl(int angesagt, const SPIELSTRUCT* spiel, POSITION allein);
  virtual void SubProc_Stapelnames(POSITION allein);
  virtual void Draw_Kommentar();
  virtual int Activate_Reizbutton(short taste);

  // Beyond the slots: the card suggestion's ratings under the hand, the
  // table background over an area (both units, inside the caller's pass),
  // and the application that receives the menu commands and the close request.
  void Graph_Kartenwertung(const KARTENWERTUNG& wertung);
  void Graph_Leeren(short x, short y, short b, short h);
  void Anwendung_Setzen(TISCH_ANWENDUNG* anwendung) { Anwendung = anwendung; }
  const BILDER* Bilderstore() const { return Bilder; }

  int Kommentar_Zeigt() const { return Kommentar_Aktiv; }
  // The unit row of the human's hand.
  short Hand_Zeile() const { return static_cast<short>(Blatt_Y / Massstab); }

 protected:
  short Massstab = 2;
  short Kleinbild = 0;
  short Stich_Y = 104;
  short Blatt_Y = 272;
  BILDER* Bilder = nullptr;
  int Kommentar_Aktiv = 0;
  char Kommentar_Text[256] = {};
  int Kommentar_Mitte = 0;
  POSITION Kommentar_Position = Hinterhand;
  const STAPEL* Scroll_Stapel = nullptr;
  PARTEI Scroll_Partei = Alleinspieler;
  int Welo_Sichtbar = 0;
  TISCH_ANWENDUNG* Anwendung = nullptr;

 private:
  // Where the mouse button went down (units): the bidding button it pressed.
  short Druck_X = 0, Druck_Y = 0;
  // Helpers of the two halves (drawing; input, bubbles and animations).
  short Px(int einheiten) const { return static_cast<short>(einheiten * Massstab); }
  void Tisch_Zeichnen(ABLAUFSTATUS status);
  void Leeren(short x, short y, short b, short h);
  void Karte_Malen(short x, short y, KARTE karte);
  void Tischschrift();
  void Maus_Behandeln(short x, short y);
  void Taste_Behandeln(short taste);
  void Schnitt_Taste(short taste);
  void Auswahl_Taste(short taste);
  void Zeiger(short* x, short* y) const;
  void Reizknoepfe_Malen(short gedrueckt_bieten, short gedrueckt_passen);
  void Luecke_Schliessen(short i, const EINBLATT* hand);
  short Hand_Index(short x, short n) const;
  void Hilfeleiste_Nach_Verschieben();
  void Kommentar_Bereich_Neu();
};
