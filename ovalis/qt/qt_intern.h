// Shared state of the layer's Qt side: the window slots with their widgets,
// the layer's own queue of raw events, and the drawing context.
#pragma once

#include "ovalis/fenster.h"
#include "ovalis/zeichnen.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <string>

class QScrollBar;

// One toolkit event as the layer's queue holds it.
enum ROH_ART {
  R_MAUS_DRUCK,
  R_MAUS_DOPPEL,
  R_MAUS_LOS,
  R_MAUS_BEWEGT,
  R_TASTE_DRUCK,
  R_TASTE_LOS,
  R_MENU,
  R_AKTIV,
  R_INAKTIV,
  R_SCHLIESSEN,
  R_GROESSE,
  R_BEWEGT,
  R_MAXIMIERT,
  R_SLIDER,
  R_PAINT,
  R_TIMER,
};

// Keys that the layer notes or translates, independent of the toolkit.
inline constexpr int ROH_SHIFT = -1;
inline constexpr int ROH_CTRL = -2;
inline constexpr int ROH_TOT_ANDERE = -3;

struct ROHEREIGNIS {
  ROH_ART Art;
  short Fenster;
  unsigned Generation;  // of the slot, so that events of a freed slot are dropped
  int X, Y;             // client coordinates (mouse), or the new client geometry
  int Bx, By;           // screen position of the mouse
  int Knoepfe;
  int Taste;            // layer key code (0xC8 ...), ROH_* or 0
  unsigned long Zeichen;
  int Alt;
  long Wert;            // menu command, slider action, timer serial
  int Breite, Hoehe;
  int Rand;             // the mouse is in the margin around a scaled picture
};

class OVALIS_WIDGET : public QWidget {
 public:
  OVALIS_WIDGET(short slot, QWidget* eltern, Qt::WindowFlags flags);
  short Slot;
  QImage Bild;           // what the window shows: info bar, drawing area, status bar
  bool Eigener_Paint = false;
  QScrollBar* Slider_V = nullptr;
  QScrollBar* Slider_H = nullptr;
  void Slider_Anlegen(bool vertikal, bool horizontal);
  void Sliders_Platzieren();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void keyReleaseEvent(QKeyEvent*) override;
  void closeEvent(QCloseEvent*) override;
  void changeEvent(QEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void moveEvent(QMoveEvent*) override;

 private:
  void Maus(ROH_ART art, QMouseEvent* e);
  void Skaliert_Malen(QPainter& p);
  void Slider_Aktion(bool vertikal, int aktion);
  void Slider_Gezogen(bool vertikal, int position);
  void Slider_Losgelassen(bool vertikal);
};

struct FENSTER_SLOT {
  int Frei = 1;
  int Hat_Menu = 0;
  int Hat_Info = 0;
  int Hat_Status = 0;
  int Hat_Sizer = 0;
  int Aktivierungsklick = 0;
  int Programm_Bewegt = 0;
  int Bars_Ausstehend = 0;            // info or status bar changed during an update
  short Pos_X = 0, Pos_Y = 0;         // drawing area on the screen
  short Gemeldet_B = 0, Gemeldet_H = 0;
  short Gespeichert_X = 32000, Gespeichert_Y = 32000;
  short Vorher_X = 0, Vorher_Y = 0;
  short Verweigert_X = 32000, Verweigert_Y = 32000;  // the place last put back from
  short Rahmen_B = 0, Rahmen_H = 0;
  short Menu_Hoehe = 0;               // a menu bar at the top of the widget, outside the client
  int Skalierbar = 0;                 // the picture is scaled to the view
  short Ansicht_B = 0, Ansicht_H = 0; // the view a scaled picture fills, logical pixels
  QRgb Randfarbe = 0xFF000000;
  long Icon = -1;
  RECTANGLE Grenzen{};
  std::string Name, Info;
  OVALIS_WIDGET* Widget = nullptr;
  MESSAGE_PROC Nachricht = nullptr;
  REDRAW_PROC Neuzeichnen = nullptr;
  SIZER_PROC Sizer = nullptr;
  const BESCHLEUNIGER* Beschleuniger = nullptr;
  unsigned Generation = 0;
  // the window record
  FENSTER_STYLE Style = 0;
  int Offen = 0;
  short X = 0, Y = 0, B = 0, H = 0;
  short Max_B = 0, Max_H = 0, Min_B = 0, Min_H = 0;
  RECTANGLE Aussen{};
  STATUSELEM* Status = nullptr;
};

extern FENSTER_SLOT WindowInfo[FENSTER_ANZAHL];
extern short sysfont_size, wnd_info_size, wnd_status_size;
extern short mx, my;
extern unsigned char mkeys, mc;
extern int inredraw;

// The drawing context.
struct SYSCON {
  int Update = 0;
  int Extern = 0;
  int Font = 0;
  short Linienfarbe = 1, Fuellfarbe = 0, Fuellstil = 1, Fuellmuster = 0, Textfarbe = 0;
  short Offset = 0;
  short Hoehe = 0;
  short Modus = 1;
  short Text_H = 0, Text_V = 0;
  short Linienbreite = 0;
  QRgb Linie_RGB = 0, Fuell_RGB = 0, Text_RGB = 0;
  short Fenster = -1;
  int Gepuffert = 0;
  QImage Puffer;         // the off-screen picture of a buffered update
  QImage* Ziel = nullptr;
  QPainter* Maler = nullptr;
  QRect Clip;            // in device coordinates; empty: none
  int Hat_Clip = 0;
  short Redraw_X = -1, Redraw_Y = -1, Redraw_B = -1, Redraw_H = -1;
  int Linienstil = 0;
};
extern SYSCON sysCON;

struct FONTDATA {
  int Hoehe = -10;
  int Breite = 0, Escapement = 0, Orientation = 0, Gewicht = 0;
  int Kursiv = 0, Unterstrichen = 0, Durchgestrichen = 0;
  std::string Name = "Courier New";
};
extern FONTDATA FontData;

// The menu part puts its menu bar at the top of the window's widget and
// tells its height here: the layer keeps the bars and the drawing area below it.
void sysFenster_Menu_Hoehe(short fenster, short hoehe);
bool sysSlot_Gueltig(short fenster);             // reports error 12 when not
short sysGetWindowIndex(const QWidget* widget);  // 42 when none
void sysEreignis_Anfuegen(const ROHEREIGNIS& e);
void sysFenster_Anzeigen(short fenster);         // shows the window's picture on the screen
void sysZeichnen_Initialise();
void sysBitmap_Initialise();
void sysBitmap_Exit();
void sysMaus_Ereignis(const ROHEREIGNIS& e);     // the mouse state of a taken event
int sysMaus_Warten(ROHEREIGNIS* e);              // blocks for the next mouse event, takes it
QColor sysFarbe(short index, QRgb rgb);
// The bars at the given width; the status bar's top at oben.
void sysStatus_Zeichnen(short fenster, QPainter& p, int oben, int breite);
void sysInfo_Zeichnen(short fenster, QPainter& p, int breite);
// A point of the client area below the menu bar (logical pixels, as the
// toolkit reports the pointer) in the picture's coordinates: the bars as
// they are, the drawing area through the window's scale.
void sysFenster_Punkt(short fenster, QPointF punkt, ROHEREIGNIS* e);
void sysStatusknopf_Zeichnen(QPainter& p, int links, int rechts, int oben, int unten, const char* text,
                             bool gedrueckt);
int sysSchnell();                                // waits take no time (tests)
std::string sysText_Anzeige(const char* text);   // the umlaut escapes converted, UTF-8
