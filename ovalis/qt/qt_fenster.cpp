// The window slots on Qt widgets, the translation of the toolkit's events
// into the layer's message records, and the info and status bars.
#include "ovalis/assertion.h"
#include "ovalis/anwendung.h"
#include "ovalis/fehler.h"
#include "ovalis/menue.h"
#include "ovalis/palette.h"
#include "ovalis/ressourcen.h"
#include "ovalis/skalierung.h"
#include "ovalis/tasten.h"
#include "ovalis/qt/qt_intern.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

#include <cmath>
#include <cstring>

// Runs the layer's windows as slots in WindowInfo, each with a widget that shows a picture kept in
// memory. Toolkit events are mostly just recorded in the queue, and sysWndProc later turns each
// record into a message array for the window's Nachricht procedure. Drawing happens between begin
// and end of Fenster_Update, with sysCON describing the open update, and sysFenster_Anzeigen then
// has the widget paint the picture. That picture holds info bar, drawing area and status bar, but
// neither menu nor sliders. A scaled window keeps its drawing area and changes just the view onto
// it.
FENSTER_SLOT WindowInfo[FENSTER_ANZAHL];
short sysfont_size = 0, wnd_info_size = 0, wnd_status_size = 0;

void sysEreignisse_Verwerfen(short fenster);
bool sysEreignis_Wartet(ROH_ART art, short fenster);

namespace {
int WindowCount = 0;
long windows_created = 0;
// Set while the close message of a log-off query runs, so that a query arriving meanwhile is
// answered at once and sends no second message.
int endsession_mode = 0;
// Both flags follow the key records as they are dispatched, not the keyboard's present state, so
// they fit the key record being handled even when the queue lags behind.
int shift_gedrueckt = 0;
int ctrl_gedrueckt = 0;
// While this is null, no command is held back from its accelerator key.
int (*befehl_aktiv)(short, long) = nullptr;

// The status bar button under a held mouse button. The edges are picture coordinates, info bar
// included. Aktiv lasts until the release, while Gedrueckt changes as the pointer leaves and
// re-enters the button.
struct GEDRUECKTER_KNOPF {
  int Aktiv = 0;
  short Fenster = -1;
  int Links = 0, Rechts = 0, Oben = 0, Unten = 0;
  std::string Text;
  int Gedrueckt = 0;
};
GEDRUECKTER_KNOPF knopf;

short Info_H(const FENSTER_SLOT& s) { return s.Hat_Info ? wnd_info_size : 0; }
short Status_H(const FENSTER_SLOT& s) { return s.Hat_Status ? wnd_status_size : 0; }
int Slider_Dicke() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }
int Slider_V_B(const FENSTER_SLOT& s) { return (s.Style & FS_SLIDER_V) ? Slider_Dicke() : 0; }
int Slider_H_H(const FENSTER_SLOT& s) { return (s.Style & FS_SLIDER_H) ? Slider_Dicke() : 0; }

// The view between the bars: the drawing area itself, or what a scaled
// picture is to fill.
QSize Ansicht_Soll(const FENSTER_SLOT& s) {
  return s.Skalierbar ? QSize(s.Ansicht_B, s.Ansicht_H) : QSize(s.B, s.H);
}

// X and Y name the corner of the drawing area, not of the window, so the client area starts higher
// by info bar and menu. With Y 100, info bar 20, menu 24, H 400, status bar 20 and no slider it
// begins at 56 and is 464 high.
QRect Client_Soll(const FENSTER_SLOT& s) {
  const QSize a = Ansicht_Soll(s);
  return QRect(s.X, s.Y - Info_H(s) - s.Menu_Hoehe, a.width() + Slider_V_B(s),
               a.height() + s.Menu_Hoehe + Info_H(s) + Status_H(s) + Slider_H_H(s));
}

// The view as the widget has it now (maximised, or sized by the user).
QSize Ansicht_Ist(const FENSTER_SLOT& s) {
  const QSize w = s.Widget->size();
  return QSize(w.width() - Slider_V_B(s), w.height() - s.Menu_Hoehe - Info_H(s) - Status_H(s) - Slider_H_H(s));
}

double Dpr(const FENSTER_SLOT& s) { return s.Widget->devicePixelRatioF(); }

// The view in the widget's device pixels, its edges on whole device pixels
// also where the screen's scale is not whole.
QRect Ansicht_Geraet(const FENSTER_SLOT& s) {
  const double dpr = Dpr(s);
  const QSize a = Ansicht_Ist(s);
  const int oben = s.Menu_Hoehe + Info_H(s);
  // Both edges are rounded and the height is their difference. At scale 1.5 with oben 21 and
  // height 101 the edges are 32 and 183, so the height is 151; rounding 151.5 by itself would give
  // 152 and move the lower edge.
  const int y0 = static_cast<int>(std::lround(oben * dpr));
  const int y1 = static_cast<int>(std::lround((oben + a.height()) * dpr));
  return QRect(0, y0, static_cast<int>(std::lround(a.width() * dpr)), y1 - y0);
}

// Where the drawing area lands in the view, in device pixels.
SKALIERUNG Skalierung_Von(const FENSTER_SLOT& s) {
  const QRect v = Ansicht_Geraet(s);
  return Skalierung_Berechnen(v.width(), v.height(), s.B, s.H, static_cast<int>(std::ceil(Dpr(s))));
}

bool Gross(const QWidget* w) { return (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0; }

// The room inside the client area that does not belong to the drawing area. It has to be computed
// again after each change of menu height, bars or sliders, because the size limits and Maximiert
// build on it.
void Rahmen_Berechnen(FENSTER_SLOT& s) {
  s.Rahmen_B = static_cast<short>(Slider_V_B(s));
  s.Rahmen_H = static_cast<short>(s.Menu_Hoehe + Info_H(s) + Status_H(s) + Slider_H_H(s));
}

void Aussen_Berechnen(FENSTER_SLOT& s) {
  QRect aussen = Client_Soll(s);
  // The frame is measured as the difference between the outer and the inner rectangle of the
  // visible widget. Before it is shown, Aussen is just the client area.
  if (s.Widget != nullptr && s.Widget->isVisible()) {
    const QRect rahmen = s.Widget->frameGeometry();
    const QRect client = s.Widget->geometry();
    aussen.adjust(rahmen.left() - client.left(), rahmen.top() - client.top(), rahmen.right() - client.right(),
                  rahmen.bottom() - client.bottom());
  }
  s.Aussen = {static_cast<short>(aussen.x()), static_cast<short>(aussen.y()), static_cast<short>(aussen.width()),
              static_cast<short>(aussen.height())};
}

// The picture the window shows follows the drawing area's size.
void Bild_Anpassen(FENSTER_SLOT& s) {
  OVALIS_WIDGET* w = s.Widget;
  // At least one pixel each way, since a painter cannot work on an empty image.
  const QSize soll(s.B > 0 ? s.B : 1, s.H + Info_H(s) + Status_H(s) > 0 ? s.H + Info_H(s) + Status_H(s) : 1);
  if (w->Bild.size() == soll) return;
  // The update's painter is still working on this image, so it must not be exchanged now.
  // Fenster_Update calls again once the painter is gone.
  if (sysCON.Update && sysCON.Ziel == &w->Bild) return;
  QImage neu(soll, QImage::Format_RGB32);
  neu.fill(Qt::white);
  if (!w->Bild.isNull()) {
    QPainter p(&neu);
    // The old content stays at the top left; new room is white and whatever no longer fits is cut
    // off.
    p.drawImage(0, 0, w->Bild);
  }
  w->Bild = neu;
}

void Groessenregeln(FENSTER_SLOT& s) {
  OVALIS_WIDGET* w = s.Widget;
  const int extra_b = Slider_V_B(s);
  const int extra_h = s.Menu_Hoehe + Info_H(s) + Status_H(s) + Slider_H_H(s);
  if (s.Skalierbar) {
    // Down to half the picture; up to whatever the screen allows.
    w->setMinimumSize((s.B + 1) / 2 + extra_b, (s.H + 1) / 2 + extra_h);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else if (s.Style & FS_GROESSE) {
    // Min and Max count the drawing area alone, so the room for bars, menu and sliders is added to
    // reach the widget's size.
    w->setMinimumSize(s.Min_B + extra_b, s.Min_H + extra_h);
    w->setMaximumSize(s.Max_B + extra_b, s.Max_H + extra_h);
  } else {
    // Lifts limits left from another mode; Platzieren fixes the size itself when it moves such a
    // window.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

void Platzieren(short fenster) {
  FENSTER_SLOT& s = WindowInfo[fenster];
  const QRect soll = Client_Soll(s);
  OVALIS_WIDGET* w = s.Widget;
  // A maximised window keeps the place its platform gave it.
  if (w->geometry() != soll && !Gross(w)) {
    // Tells resizeEvent and moveEvent that the program is the cause, so that they queue no size or
    // move record for it. The limits are set first because the toolkit would clip the new geometry
    // to the old ones.
    s.Programm_Bewegt = 1;
    Groessenregeln(s);
    if (!(s.Style & FS_GROESSE) && !s.Skalierbar) w->setFixedSize(soll.size());
    w->setGeometry(soll);
    s.Programm_Bewegt = 0;
  }
  // Done even when the geometry is unchanged, as the menu height, the sliders or the bars may have
  // changed inside the same rectangle.
  w->Sliders_Platzieren();
  Bild_Anpassen(s);
  Aussen_Berechnen(s);
}

// Paints the bars now, or at the end of an update drawing into the picture.
bool Bars_Zeichnen(short fenster) {
  FENSTER_SLOT& s = WindowInfo[fenster];
  // An image takes one painter at a time, so during a plain update the bars are only marked as due
  // and Fenster_Update paints them at its end. False tells the caller that there is nothing new to
  // show yet.
  if (sysCON.Update && sysCON.Ziel == &s.Widget->Bild) {
    s.Bars_Ausstehend = 1;
    return false;
  }
  s.Bars_Ausstehend = 0;
  Bild_Anpassen(s);
  QPainter p(&s.Widget->Bild);
  if (s.Hat_Info) sysInfo_Zeichnen(fenster, p, s.B);
  if (s.Hat_Status) sysStatus_Zeichnen(fenster, p, Info_H(s) + s.H, s.B);
  return true;
}

// A null text becomes an empty one. Fenster_Set_Name compares texts cut the same way, so a long
// name that is set again does not count as changed.
std::string Gekuerzt(const char* text) {
  std::string t = text != nullptr ? text : "";
  if (t.size() > 99) t.resize(99);
  return t;
}

Qt::WindowFlags Flags_Aus(FENSTER_STYLE style) {
  const FENSTER_STYLE rahmen = FS_TITEL | FS_SCHLIESSEN | FS_ZOOM | FS_BEWEGEN | FS_MINIMIEREN;
  // A style without any of these frame elements gives a window with no border at all.
  if (!(style & rahmen)) return Qt::Window | Qt::FramelessWindowHint;
  // CustomizeWindowHint switches off the toolkit's default decorations, so the buttons appear just
  // as the style asks for them.
  Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (style & FS_SCHLIESSEN) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & FS_ZOOM) f |= Qt::WindowMaximizeButtonHint;
  if (style & FS_MINIMIEREN) f |= Qt::WindowMinimizeButtonHint;
  return f;
}

// The main window is the first used slot that was created with a menu; -1 means there is none.
short Hauptfenster() {
  for (short i = 0; i < FENSTER_ANZAHL; ++i) {
    if (!WindowInfo[i].Frei && WindowInfo[i].Hat_Menu) return i;
  }
  return -1;
}
}  // namespace

bool sysSlot_Gueltig(short fenster) {
  if (fenster < 0 || fenster >= FENSTER_ANZAHL || WindowInfo[fenster].Frei) {
    sysFehler(12);
    return false;
  }
  return true;
}

short sysGetWindowIndex(const QWidget* widget) {
  for (short i = 0; i < FENSTER_ANZAHL; ++i) {
    if (!WindowInfo[i].Frei && WindowInfo[i].Widget == widget) return i;
  }
  // No match gives FENSTER_ANZAHL, not -1, so callers must test against the table's size.
  return FENSTER_ANZAHL;
}

void sysFenster_Anzeigen(short fenster) {
  if (fenster < 0 || fenster >= FENSTER_ANZAHL || WindowInfo[fenster].Frei) return;
  OVALIS_WIDGET* w = WindowInfo[fenster].Widget;
  // Marks the coming paint as caused by the layer. Without it paintEvent would queue R_PAINT,
  // Paint would end in this method again, and the window would repaint without end.
  w->Eigener_Paint = true;
  w->update();
}

short Fenster_Info_Hoehe() { return wnd_info_size; }
short Fenster_Status_Hoehe() { return wnd_status_size; }

// ---- creation and placement ----

short Internes_Fenster_Init(short style, const char* name, const char* info, long menu, long icon,
                            RECTANGLE* grenzen, MESSAGE_PROC nachricht, REDRAW_PROC neuzeichnen,
                            STATUSELEM* status) {
  short slot = -1;
  for (short i = 0; i < FENSTER_ANZAHL && slot < 0; ++i) {
    if (WindowInfo[i].Frei) slot = i;
  }
  if (slot < 0) {
    sysFehler(3);
    return -1;
  }
  ++WindowCount;
  ++windows_created;
  FENSTER_SLOT& s = WindowInfo[slot];
  // The counter outlives the reset of the slot and goes up by one, which makes records queued for
  // the slot's former window recognisable as stale.
  const unsigned generation = s.Generation + 1;
  s = FENSTER_SLOT{};
  s.Generation = generation;
  s.Name = Gekuerzt(name);
  s.Info = Gekuerzt(info);
  s.Hat_Menu = menu != -1 ? 1 : 0;
  s.Icon = icon;
  s.Style = style;
  s.Hat_Info = (style & FS_INFO) ? 1 : 0;
  s.Hat_Status = (style & FS_STATUS) ? 1 : 0;
  Rahmen_Berechnen(s);
  // The caller's rectangle is no position: X and Y carry the smallest width and height, Breite and
  // Hoehe the largest. Null means a largest size of 640 by 400 and no smallest.
  RECTANGLE g = grenzen != nullptr ? *grenzen : RECTANGLE{0, 0, 640, 400};
  // With Breite 2000 on a screen 1024 wide and 16 pixels of slider, Max_B becomes 1008. The
  // smallest size is then lowered to the largest where it exceeds it.
  s.Max_B = static_cast<short>(g.Breite < Screen_B() - s.Rahmen_B ? g.Breite : Screen_B() - s.Rahmen_B);
  s.Max_H = static_cast<short>(g.Hoehe < Screen_H() - s.Rahmen_H ? g.Hoehe : Screen_H() - s.Rahmen_H);
  s.Min_B = g.X < s.Max_B ? g.X : s.Max_B;
  s.Min_H = g.Y < s.Max_H ? g.Y : s.Max_H;
  s.Grenzen = g;
  s.Status = status;
  s.Nachricht = nachricht;
  s.Neuzeichnen = neuzeichnen;
  // The slot has to count as used, and its widget has to exist, before the menu is attached: the
  // menu platform and sysFenster_Menu_Hoehe turn away a free slot, and the latter places the
  // widget.
  s.Frei = 0;
  s.X = 0;
  s.Y = Info_H(s);
  s.B = s.Max_B;
  s.H = s.Max_H;
  s.Widget = new OVALIS_WIDGET(slot, nullptr, Flags_Aus(style));
  s.Widget->setWindowTitle(QString::fromStdString(sysText_Anzeige(s.Name.c_str())));
  s.Widget->Slider_Anlegen(style & FS_SLIDER_V, style & FS_SLIDER_H);
  const short haupt = Hauptfenster();
  if (!s.Hat_Menu && haupt >= 0) {
    // winId() forces the native windows into being; before that windowHandle() may be null. The
    // transient parent ties a window without a menu to the main window.
    s.Widget->winId();
    WindowInfo[haupt].Widget->winId();
    s.Widget->windowHandle()->setTransientParent(WindowInfo[haupt].Widget->windowHandle());
  }
  if (menu != -1) {
    char menuname[43];
    Resource_Get_String(menu, menuname, sizeof menuname);
    Menue_Anbringen(slot, menuname);
  }
  Platzieren(slot);
  Bars_Zeichnen(slot);
  // Hands back the limits in force in the same layout as they came in, cut to the screen.
  if (grenzen != nullptr) *grenzen = {s.Min_B, s.Min_H, s.B, s.Max_H};
  if (s.Max_B < s.Min_B || s.Max_H < s.Min_H) sysFehler(19);
  return slot;
}

short Hauptfenster_Init(FENSTER_STYLE style, long menu, RECTANGLE* grenzen, MESSAGE_PROC nachricht,
                        REDRAW_PROC neuzeichnen, STATUSELEM* status) {
  return Internes_Fenster_Init(style, "", "", menu, -1, grenzen, nachricht, neuzeichnen, status);
}

short Fenster_Init(FENSTER_STYLE style, RECTANGLE* grenzen, MESSAGE_PROC nachricht, REDRAW_PROC neuzeichnen,
                   STATUSELEM* status) {
  return Internes_Fenster_Init(style, "", "", -1, -1, grenzen, nachricht, neuzeichnen, status);
}

// Shows the window and has its whole drawing area redrawn, also when it was open already.
void Fenster_Auf(short fenster) {
  if (!sysSlot_Gueltig(fenster)) return;
  FENSTER_SLOT& s = WindowInfo[fenster];
  Platzieren(fenster);
  const bool war_offen = s.Offen;
  s.Widget->show();
  Bars_Zeichnen(fenster);
  if (!war_offen) s.Offen = 1;
  // The platform's frame can be measured only once the widget is visible, so the value from
  // Platzieren is replaced here.
  Aussen_Berechnen(s);
  Dispatch_Redraw(fenster, 0, 0, -1, -1);
}

// Hides the widget but keeps slot, picture and settings, so Fenster_Auf can show the window again.
void Fenster_Zu(short fenster) {
  if (!sysSlot_Gueltig(fenster)) return;
  FENSTER_SLOT& s = WindowInfo[fenster];
  s.Widget->hide();
  s.Offen = 0;
}

void Fenster_Delete(short fenster) {
  if (fenster < 0 || fenster >= FENSTER_ANZAHL) return;
  if (!sysSlot_Gueltig(fenster)) return;
  FENSTER_SLOT& s = WindowInfo[fenster];
  // Ends an update still open on this window first, because its painter may be working on the
  // picture that dies with the widget.
  if (sysCON.Update && sysCON.Fenster == fenster) {
    Fenster_Update(fenster, sysCON.Gepuffert ? END_UPDATE_BUF : END_UPDATE);
  }
  if (s.Offen) Fenster_Zu(fenster);
  if (knopf.Fenster == fenster) knopf = GEDRUECKTER_KNOPF{};
  --WindowCount;
  // Has to come before the widget is deleted and while the slot is still in use: taking the bar
  // away resets the menu height, and that places the widget once more.
  Menue_Entfernen(fenster);
  delete s.Widget;
  s.Widget = nullptr;
  s.Frei = 1;
  // Clears the slot's waiting records; one that is queued later for the old window is stopped by
  // its generation.
  sysEreignisse_Verwerfen(fenster);
  FENSTER::Slot_Freigegeben(fenster);
}

// A null pointer leaves that value as it is. With four nulls the call just checks the position
// against the screen and places the window again, which Fenster_Set_Elem uses.
void Fenster_Set(short fenster, const short* x, const short* y, const short* b, const short* h) {
  if (!sysSlot_Gueltig(fenster)) return;
  FENSTER_SLOT& s = WindowInfo[fenster];
  if (x != nullptr) s.X = *x;
  if (y != nullptr) s.Y = *y;
  if (b != nullptr) s.B = *b;
  if (h != nullptr) s.H = *h;
  // Keeps a strip of 20 pixels reachable at the right edge of the screen.
  if (s.X > Screen_B() - 20) s.X = static_cast<short>(Screen_B() - 20);
  const short oben = static_cast<short>(Info_H(s) + s.Menu_Hoehe);
  // The lower limit applies to the window's top, not to Y. With a screen 768 high and 44 pixels of
  // info bar and menu, Y is held at 807, which puts the top at 763.
  if (s.Y - oben > Screen_H() - 5) s.Y = static_cast<short>(Screen_H() - 5 + oben);
  Platzieren(fenster);
}

// Switches info bar, status bar and sliders; the other style bits of the window stay, whatever the
// caller passes.
void Fenster_Set_Elem(short fenster, FENSTER_STYLE style) {
  if (!sysSlot_Gueltig(fenster)) return;
  FENSTER_SLOT& s = WindowInfo[fenster];
  const FENSTER_STYLE elemente = FS_INFO | FS_STATUS | FS_SLIDER_V | FS_SLIDER_H;
  const short alte_info = Info_H(s);
  s.Style = static_cast<FENSTER_STYLE>((s.Style & ~elemente) | (style & elemente));
  s.Hat_Info = (s.Style & FS_INFO) ? 1 : 0;
  s.Hat_Status = (s.Style & FS_STATUS) ? 1 : 0;
  // Moves Y by the change of the info bar so that the window's top stays put. With Y 100 and a bar
  // of 20 switched off, Y becomes 80 and the top is at 80 before and after.
  s.Y = static_cast<short>(s.Y - alte_info + Info_H(s));
  Rahmen_Berechnen(s);
  if (s.Max_B > Screen_B() - s.Rahmen_B) s.Max_B = static_cast<short>(Screen_B() - s.Rahmen_B);
  if (s.Max_H > Screen_H() - s.Rahmen_H) s.Max_H = static_cast<short>(Screen_H() - s.Rahmen_H);
  // Comes before Fenster_Set, whose placing works on the sliders that exist by then.
  s.Widget->Slider_Anlegen(s.Style & FS_SLIDER_V, s.Style & FS_SLIDER_H);
  Fenster_Set(fenster, nullptr, nullptr, nullptr, nullptr);
  Bars_Zeichnen(fenster);
  sysFenster_Anzeigen(fenster);
}

void Fenster_Set_Icon(short fenster, long icon) {
  if (!sysSlot_Gueltig(fenster)) return;
  WindowInfo[fenster].Icon = icon;
}

void Fenster_Set_Name(short fenster, const char* name, const char* info) {
  if (!sysSlot_Gueltig(fenster)) return;
  FENSTER_SLOT& s = WindowInfo[fenster];
  if (name != nullptr && Gekuerzt(name) != s.Name) {
    s.Name = Gekuerzt(name);
    if (s.Style & FS_TITEL) s.Widget->setWindowTitle(QString::fromStdString(sysText_Anzeige(s.Name.c_str())));
  }
  if (info != nullptr && Gekuerzt(info) != s.Info) {
    s.Info = Gekuerzt(info);
    if (s.Hat_Info && Bars_Zeichnen(fenster)) sysFenster_Anzeigen(fenster);
  }
}

void Fenster_Set_Slider(short fenster, const SLIDER* slider) {
  if (!sysSlot_Gueltig(fenster) || slider == nullptr) return;
  OVALIS_WIDGET* w = WindowInfo[fenster].Widget;
  if (w->Slider_V != nullptr) {
    // Keeps the slider silent while the program sets it, so that the new value does not return as
    // a message of the user.
    const QSignalBlocker stumm(w->Slider_V);
    w->Slider_V->setValue(slider->Vertikal);
  }
  if (w->Slider_H != nullptr) {
    const QSignalBlocker stumm(w->Slider_H);
    w->Slider_H->setValue(slider->Horizontal);
  }
}

// The slot keeps the pointer, not a copy, so the array must live as long as the window uses it.
// The array ends at the first element whose Breite is not above 0.
void Fenster_Set_Status(short fenster, STATUSELEM* status) {
  if (!sysSlot_Gueltig(fenster)) return;
  WindowInfo[fenster].Status = status;
  if (WindowInfo[fenster].Hat_Status && Bars_Zeichnen(fenster)) sysFenster_Anzeigen(fenster);
}

// The procedure is asked in Groesse, after the user's size has been limited and before it is
// applied.
void Fenster_Set_Sizer_Proc(short fenster, SIZER_PROC sizer) {
  if (!sysSlot_Gueltig(fenster)) return;
  WindowInfo[fenster].Sizer = sizer;
  WindowInfo[fenster].Hat_Sizer = 1;
}

int Fenster_isOpen(short fenster) {
  if (!sysSlot_Gueltig(fenster)) return 0;
  return WindowInfo[fenster].Offen;
}

int Fenster_Get(short fenster, short* x, short* y, short* b, short* h) {
  if (!sysSlot_Gueltig(fenster)) return 0;
  const FENSTER_SLOT& s = WindowInfo[fenster];
  if (x != nullptr) *x = s.X;
  if (y != nullptr) *y = s.Y;
  if (b != nullptr) *b = s.B;
  if (h != nullptr) *h = s.H;
  return 1;
}

int Fenster_Get_Border(short fenster, RECTANGLE* rahmen) {
  if (!sysSlot_Gueltig(fenster) || rahmen == nullptr) return 0;
  // Measured again for each query, since the frame may have changed since the last placing.
  Aussen_Berechnen(WindowInfo[fenster]);
  *rahmen = WindowInfo[fenster].Aussen;
  return 1;
}

void Fenster_toTop(short fenster) {
  if (!sysSlot_Gueltig(fenster)) return;
  OVALIS_WIDGET* w = WindowInfo[fenster].Widget;
  w->show();
  w->raise();
  w->activateWindow();
  sysFenster_Anzeigen(fenster);
}

// The table is kept by pointer and read up to the entry with Befehl 0, so it must stay alive and
// end with one.
void Fenster_Set_Beschleuniger(short fenster, const BESCHLEUNIGER* tabelle) {
  if (!sysSlot_Gueltig(fenster)) return;
  WindowInfo[fenster].Beschleuniger = tabelle;
}

void Fenster_Set_Befehl_Pruefung(int (*aktiv)(short, long)) { befehl_aktiv = aktiv; }

// ---- scaled windows ----

namespace {
// The frame the platform will put around the window; known only once it is
// shown, so estimated from the style before.
QSize Rahmen_Schaetzung(const FENSTER_SLOT& s) {
  const QWidget* w = s.Widget;
  if (w->isVisible()) return w->frameGeometry().size() - w->geometry().size();
  if (Flags_Aus(s.Style) & Qt::FramelessWindowHint) return QSize(2, 2);
  const QStyle* stil = QApplication::style();
  const int rand = stil->pixelMetric(QStyle::PM_DefaultFrameWidth);
  return QSize(2 * rand, stil->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * rand);
}

// The largest whole multiple of the drawing area that fits the screen's free
// area with frame, menu and bars; the window moved back onto that area.
void Ansicht_Vorgabe(FENSTER_SLOT& s) {
  // The unscaled size stands as the view when no screen can be found.
  s.Ansicht_B = s.B;
  s.Ansicht_H = s.H;
  const QScreen* schirm = s.Widget->screen() != nullptr ? s.Widget->screen() : QGuiApplication::primaryScreen();
  if (schirm == nullptr) return;
  const QRect frei = schirm->availableGeometry();
  const QSize rahmen = Rahmen_Schaetzung(s);
  const int extra_b = rahmen.width() + Slider_V_B(s);
  const int extra_h = rahmen.height() + s.Menu_Hoehe + Info_H(s) + Status_H(s) + Slider_H_H(s);
  const SKALIERUNG_VORGABE v =
      Skalierung_Vorgabe(frei.width(), frei.height(), extra_b, extra_h, schirm->devicePixelRatio(), s.B, s.H);
  s.Ansicht_B = static_cast<short>(v.Ansicht_B);
  s.Ansicht_H = static_cast<short>(v.Ansicht_H);
  const int oben = Info_H(s) + s.Menu_Hoehe;
  // The furthest left edge at which the window still fits. With a free area from 0 to 1920 and
  // 1280 + 16 pixels needed, that is 624, so an X of 900 becomes 624.
  const int rechts = frei.x() + frei.width() - (v.Ansicht_B + extra_b);
  const int unten = frei.y() + frei.height() - (v.Ansicht_H + extra_h);
  if (s.X > rechts) s.X = static_cast<short>(std::max(frei.x(), rechts));
  // The test works on the window's top and adds oben again to get Y. If the window is higher than
  // the free area, the maximum keeps its top on the screen and lets the bottom run over.
  if (s.Y - oben > unten) s.Y = static_cast<short>(std::max(frei.y(), unten) + oben);
}

// A scaled window with a title bar gets the maximise box.
void Flags_Anpassen(FENSTER_SLOT& s) {
  OVALIS_WIDGET* w = s.Widget;
  Qt::WindowFlags soll = Flags_Aus(s.Style);
  if (s.Skalierbar && (soll & Qt::WindowTitleHint)) soll |= Qt::WindowMaximizeButtonHint;
  if (w->windowFlags() == soll) return;
  const bool sichtbar = w->isVisible();
  // Changing the flags hides the widget and can give it a new native window, so the transient
  // parent is remembered here, set again afterwards, and the widget is shown again if it was
  // visible.
  QWindow* eltern = w->windowHandle() != nullptr ? w->windowHandle()->transientParent() : nullptr;
  s.Programm_Bewegt = 1;
  w->setWindowFlags(soll);
  if (eltern != nullptr) {
    w->winId();
    w->windowHandle()->setTransientParent(eltern);
  }
  if (sichtbar) w->show();
  s.Programm_Bewegt = 0;
}
}  // namespace

void Fenster_Set_Skalierbar(short fenster, int an) {
  if (!sysSlot_Gueltig(fenster)) return;
  FENSTER_SLOT& s = WindowInfo[fenster];
  OVALIS_WIDGET* w = s.Widget;
  // A maximised window is brought back first when scaling ends, because Platzieren leaves the
  // geometry of a maximised window alone.
  if (!an && Gross(w)) w->setWindowState(w->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
  s.Skalierbar = an ? 1 : 0;
  // Sets the view size on which Client_Soll, and with it the placing below, relies for a scaled
  // window.
  if (an) Ansicht_Vorgabe(s);
  Flags_Anpassen(s);
  s.Programm_Bewegt = 1;
  Groessenregeln(s);
  s.Programm_Bewegt = 0;
  Platzieren(fenster);
  sysFenster_Anzeigen(fenster);
}

// The parts are given in thousandths. The colour shows in the margin around a scaled picture.
void Fenster_Set_Randfarbe(short fenster, short rot, short gruen, short blau) {
  if (!sysSlot_Gueltig(fenster)) return;
  WindowInfo[fenster].Randfarbe =
      qRgb(sysPromille_zu_Byte(rot), sysPromille_zu_Byte(gruen), sysPromille_zu_Byte(blau));
  sysFenster_Anzeigen(fenster);
}

// Turns a widget position, measured from below the menu, into picture coordinates in which the
// drawing area begins after the info bar. Rand is set when the point lies beside the scaled
// drawing area.
void sysFenster_Punkt(short fenster, QPointF punkt, ROHEREIGNIS* e) {
  const FENSTER_SLOT& s = WindowInfo[fenster];
  e->Rand = 0;
  e->X = static_cast<int>(punkt.x());
  e->Y = static_cast<int>(punkt.y());
  if (!s.Skalierbar) return;
  const int info = Info_H(s);
  const QSize a = Ansicht_Ist(s);
  const int status_oben = info + a.height();
  const bool in_breite = punkt.x() >= 0 && punkt.x() < a.width();
  // The info bar is drawn unscaled, so its points already are picture points.
  if (in_breite && punkt.y() >= 0 && punkt.y() < info) return;
  if (in_breite && s.Hat_Status && punkt.y() >= status_oben && punkt.y() < status_oben + wnd_status_size) {
    // The status bar is unscaled too but follows the view's height instead of H. With info bar 20,
    // view 800 high and H 400, a point at 825 becomes 20 + 400 + 5 = 425.
    e->Y = info + s.H + static_cast<int>(punkt.y() - status_oben);
    return;
  }
  // Everywhere else, outside the window too while the mouse is captured,
  // the drawing area's pixels continue into the margin.
  const double dpr = Dpr(s);
  // This rectangle is counted from the widget's top, menu included, which is why the menu height
  // is added to y again below.
  const QRect v = Ansicht_Geraet(s);
  const SKALIERUNG k = Skalierung_Von(s);
  const int px = Skalierung_Bildpunkt(punkt.x() * dpr - v.x(), k.X, k.B, s.B);
  const int py = Skalierung_Bildpunkt((punkt.y() + s.Menu_Hoehe) * dpr - v.y(), k.Y, k.H, s.H);
  e->Rand = px < 0 || py < 0 || px >= s.B || py >= s.H;
  e->X = px;
  e->Y = info + py;
}

// Client_Soll grows upwards by the menu, so the drawing area keeps its place on the screen and the
// window's top moves.
void sysFenster_Menu_Hoehe(short fenster, short hoehe) {
  if (!sysSlot_Gueltig(fenster)) return;
  FENSTER_SLOT& s = WindowInfo[fenster];
  s.Menu_Hoehe = hoehe;
  Rahmen_Berechnen(s);
  Platzieren(fenster);
}

// ---- the update protocol ----

void Fenster_Update(short fenster, UPDATE_MODE modus) {
  if (!sysSlot_Gueltig(fenster)) return;
  FENSTER_SLOT& s = WindowInfo[fenster];
  if (modus == BEG_UPDATE || modus == BEG_UPDATE_BUF) {
    // One update at a time, with one exception: Paint has put the outer state aside and set
    // Extern, so the redraw procedure may begin its own. The error number tells whether the second
    // begin came from within a redraw.
    if (sysCON.Update && !sysCON.Extern) {
      sysFehler(inredraw ? 1 : 2);
      return;
    }
    // Has to happen before the painter is created, since the picture cannot be exchanged under it.
    Bild_Anpassen(s);
    sysCON.Fenster = fenster;
    sysCON.Gepuffert = modus == BEG_UPDATE_BUF;
    if (sysCON.Gepuffert) {
      // A buffered update draws into a copy, so a paint event arriving in between still shows the
      // old, complete picture.
      sysCON.Puffer = s.Widget->Bild.copy();
      sysCON.Ziel = &sysCON.Puffer;
    } else {
      sysCON.Ziel = &s.Widget->Bild;
    }
    sysCON.Maler = new QPainter(sysCON.Ziel);
    sysCON.Update = 1;
    sysCON.Offset = Info_H(s);
    sysCON.Hoehe = s.H;
    sysCON.Hat_Clip = 0;
    if (s.Hat_Info || s.Hat_Status) {
      // The bars share the picture with the drawing area, so drawing is clipped to the rows
      // between them. Without bars the picture's own edges suffice.
      sysCON.Clip = QRect(0, sysCON.Offset, 30000, sysCON.Hoehe);
      sysCON.Hat_Clip = 1;
      sysCON.Maler->setClipRect(sysCON.Clip);
    }
    return;
  }
  // The end closes the update as it was begun, plain or buffered.
  if (!sysCON.Update || sysCON.Fenster != fenster) {
    sysFehler(30);
    return;
  }
  // The painter must let go of its image before the buffer is moved into the picture or the
  // picture gets a new size.
  delete sysCON.Maler;
  sysCON.Maler = nullptr;
  if (sysCON.Gepuffert) s.Widget->Bild = sysCON.Puffer;
  sysCON.Puffer = QImage();
  sysCON.Ziel = nullptr;
  sysCON.Update = 0;
  sysCON.Hat_Clip = 0;
  sysCON.Fenster = -1;
  sysCON.Gepuffert = 0;
  // Makes up for a change of size that was held back while the update drew into the picture; the
  // bars due from the same time follow.
  Bild_Anpassen(s);
  if (s.Bars_Ausstehend) Bars_Zeichnen(fenster);
  sysFenster_Anzeigen(fenster);
}

// ---- the widget: toolkit events enter the layer's queue ----

OVALIS_WIDGET::OVALIS_WIDGET(short slot, QWidget* eltern, Qt::WindowFlags flags) : QWidget(eltern, flags), Slot(slot) {
  // The toolkit need not clear the background before paintEvent, which avoids flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves are reported with no button held as well.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

// The remaining fields start at zero. The generation ties the record to this window rather than to
// whichever one has the slot later.
static ROHEREIGNIS Roh(ROH_ART art, short slot) {
  ROHEREIGNIS e{};
  e.Art = art;
  e.Fenster = slot;
  e.Generation = WindowInfo[slot].Generation;
  return e;
}

void OVALIS_WIDGET::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (WindowInfo[Slot].Skalierbar) {
    Skaliert_Malen(p);
  } else {
    p.drawImage(0, WindowInfo[Slot].Menu_Hoehe, Bild);
  }
  // A paint the layer asked for ends here. Any other, such as a window being uncovered, shows the
  // stored picture at once and then asks for a redraw.
  if (Eigener_Paint) {
    Eigener_Paint = false;
    return;
  }
  // One waiting paint record per window is enough, since Paint redraws everything.
  if (!sysEreignis_Wartet(R_PAINT, Slot)) sysEreignis_Anfuegen(Roh(R_PAINT, Slot));
}

// Whole factors repeat each pixel. Other sizes repeat each pixel by the
// whole part first and smooth only the rest (between once and twice: down
// from twice), so an edge blurs by about a screen pixel and the picture stays
// as crisp as the size allows; smoothing up is the cheaper way at large sizes.
static QImage Skaliert(const QImage& teil, const SKALIERUNG& k) {
  if (k.Faktor > 0) return teil.scaled(k.B, k.H, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  // For a part 640 wide, a target of 960 gives 2, so it is doubled to 1280 and smoothed down. A
  // target of 1600 also gives 2 and is smoothed up from 1280. A target of 480 gives 0 and shrinks
  // the part directly.
  const int ganz = k.B / teil.width() == 1 ? 2 : k.B / teil.width();
  const QImage basis =
      ganz >= 2 ? teil.scaled(teil.width() * ganz, teil.height() * ganz, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                : teil;
  return basis.scaled(k.B, k.H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The bars at the window's width, the margin in the window's colour, and the
// drawing area scaled into the view, placed on whole device pixels.
void OVALIS_WIDGET::Skaliert_Malen(QPainter& p) {
  const FENSTER_SLOT& s = WindowInfo[Slot];
  const int info = Info_H(s);
  const QSize a = Ansicht_Ist(s);
  p.save();
  p.translate(0, s.Menu_Hoehe);
  if (s.Hat_Info) sysInfo_Zeichnen(Slot, p, a.width());
  if (s.Hat_Status) sysStatus_Zeichnen(Slot, p, info + a.height(), a.width());
  p.setClipping(false);
  p.fillRect(QRect(0, info, a.width(), a.height()), QColor::fromRgb(s.Randfarbe));
  p.restore();
  // The picture may lag behind B and H while an update holds it. Without this test the view set up
  // below would reach beyond its memory.
  if (s.B <= 0 || s.H <= 0 || Bild.width() < s.B || Bild.height() < info + s.H) return;
  const SKALIERUNG k = Skalierung_Von(s);
  if (k.B <= 0 || k.H <= 0) return;
  // Uses the picture's own memory, starting at the first row after the info bar, with no copy. It
  // must therefore not outlive Bild, and it is used up within this call.
  const QImage teil(Bild.constScanLine(info), s.B, s.H, Bild.bytesPerLine(), Bild.format());
  QImage bild = Skaliert(teil, k);
  const double dpr = Dpr(s);
  // Makes one image pixel cover one device pixel; the position is divided by the same factor for
  // that reason.
  bild.setDevicePixelRatio(dpr);
  const QRect v = Ansicht_Geraet(s);
  p.drawImage(QPointF((v.x() + k.X) / dpr, (v.y() + k.Y) / dpr), bild);
}

// The position is taken relative to the area below the menu, with Bx and By as screen coordinates.
// Knoepfe has 1 for left, 2 for right and 4 for middle among the buttons held after the event, so
// a release no longer counts its own button.
void OVALIS_WIDGET::Maus(ROH_ART art, QMouseEvent* e) {
  ROHEREIGNIS r = Roh(art, Slot);
  sysFenster_Punkt(Slot, e->position() - QPointF(0, WindowInfo[Slot].Menu_Hoehe), &r);
  r.Bx = static_cast<int>(e->globalPosition().x());
  r.By = static_cast<int>(e->globalPosition().y());
  const Qt::MouseButtons k = e->buttons();
  r.Knoepfe = ((k & Qt::LeftButton) ? 1 : 0) | ((k & Qt::RightButton) ? 2 : 0) | ((k & Qt::MiddleButton) ? 4 : 0);
  sysEreignis_Anfuegen(r);
}

// Presses and releases of other buttons (side buttons) are no input of the layer.
static bool Layer_Knopf(const QMouseEvent* e) {
  return e->button() == Qt::LeftButton || e->button() == Qt::RightButton || e->button() == Qt::MiddleButton;
}

void OVALIS_WIDGET::mousePressEvent(QMouseEvent* e) {
  if (!Layer_Knopf(e)) return;
  // Noted at the time of the event, because the window will be active by the time the record is
  // handled. Maus_Druck then swallows this press.
  if (!isActiveWindow()) WindowInfo[Slot].Aktivierungsklick = 1;
  Maus(R_MAUS_DRUCK, e);
}
void OVALIS_WIDGET::mouseDoubleClickEvent(QMouseEvent* e) {
  if (Layer_Knopf(e)) Maus(R_MAUS_DOPPEL, e);
}
void OVALIS_WIDGET::mouseReleaseEvent(QMouseEvent* e) {
  if (Layer_Knopf(e)) Maus(R_MAUS_LOS, e);
}
void OVALIS_WIDGET::mouseMoveEvent(QMouseEvent* e) { Maus(R_MAUS_BEWEGT, e); }

// Gives the layer's code for keys without a character, and 0 for a key whose character has to be
// looked up by Qt_Zeichen.
static int Qt_Taste(int key) {
  struct PAAR {
    int qt;
    int taste;
  };
  static constexpr PAAR tabelle[] = {
      {Qt::Key_Up, TASTE_HOCH},           {Qt::Key_Down, TASTE_RUNTER},   {Qt::Key_Left, TASTE_LINKS},
      {Qt::Key_Right, TASTE_RECHTS},      {Qt::Key_PageUp, TASTE_BILD_HOCH}, {Qt::Key_PageDown, TASTE_BILD_RUNTER},
      {Qt::Key_Home, TASTE_POS1},         {Qt::Key_End, TASTE_ENDE},      {Qt::Key_Insert, TASTE_EINFG},
      {Qt::Key_Delete, TASTE_ENTF},       {Qt::Key_Shift, ROH_SHIFT},     {Qt::Key_Control, ROH_CTRL},
      {Qt::Key_Dead_Grave, TASTE_TOT_GRAVIS}, {Qt::Key_Dead_Acute, TASTE_TOT_AKUT},
      {Qt::Key_Dead_Circumflex, TASTE_TOT_ZIRKUMFLEX}};
  for (const PAAR& p : tabelle) {
    if (p.qt == key) return p.taste;
  }
  // The function keys are numbered in sequence on both sides, so F3 becomes TASTE_F1 + 2. Higher
  // ones fall through to 0.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F10) return TASTE_F1 + (key - Qt::Key_F1);
  // The three accents with a code of their own were found in the table above; the other dead keys
  // share one code, which sends no message.
  if (key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay) return ROH_TOT_ANDERE;
  return 0;
}

// Keys with a fixed control code are decided before the typed text is looked at, so they do not
// depend on what the toolkit supplies as text.
static unsigned long Qt_Zeichen(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 0x0D;
    case Qt::Key_Backspace:
      return 0x08;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:  // the toolkit's name for Tab typed with Shift
      return 0x09;
    case Qt::Key_Escape:
      return 0x1B;
    default:
      break;
  }
  if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) {
    // Ctrl with a letter gives its control code, Ctrl+C for example 3.
    return static_cast<unsigned long>(e->key() - Qt::Key_A + 1);
  }
  // Counted in whole code points, so a character outside the basic plane is not cut in half. If a
  // key yields several, the first one is used.
  const QList<uint> zeichen = e->text().toUcs4();
  return zeichen.isEmpty() ? 0 : zeichen.front();
}

void OVALIS_WIDGET::keyPressEvent(QKeyEvent* e) {
  ROHEREIGNIS r = Roh(R_TASTE_DRUCK, Slot);
  r.Taste = Qt_Taste(e->key());
  r.Zeichen = r.Taste == 0 ? Qt_Zeichen(e) : 0;
  r.Alt = (e->modifiers() & Qt::AltModifier) ? 1 : 0;
  // A key with neither code nor character, such as Alt alone, leaves no record.
  if (r.Taste != 0 || r.Zeichen != 0) sysEreignis_Anfuegen(r);
}

void OVALIS_WIDGET::keyReleaseEvent(QKeyEvent* e) {
  const int taste = Qt_Taste(e->key());
  // Other releases are of no use, since just the two shift states are tracked over time.
  if (taste != ROH_SHIFT && taste != ROH_CTRL) return;
  ROHEREIGNIS r = Roh(R_TASTE_LOS, Slot);
  r.Taste = taste;
  sysEreignis_Anfuegen(r);
}

void OVALIS_WIDGET::closeEvent(QCloseEvent* e) {
  // The window stays open; whether it closes is decided by the procedure that receives the close
  // message.
  e->ignore();
  sysEreignis_Anfuegen(Roh(R_SCHLIESSEN, Slot));
}

void OVALIS_WIDGET::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange) {
    sysEreignis_Anfuegen(Roh(isActiveWindow() ? R_AKTIV : R_INAKTIV, Slot));
  } else if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized) &&
             !WindowInfo[Slot].Skalierbar) {
    // A scaled window may stay maximised and simply shows a larger picture. For any other one
    // Maximiert takes the state back and applies the layer's own largest size.
    sysEreignis_Anfuegen(Roh(R_MAXIMIERT, Slot));
  }
  QWidget::changeEvent(e);
}

void OVALIS_WIDGET::resizeEvent(QResizeEvent*) {
  Sliders_Platzieren();
  FENSTER_SLOT& s = WindowInfo[Slot];
  if (s.Skalierbar) {
    // Only the scale changes: the game's drawing area stays as it is.
    if (!s.Programm_Bewegt) {
      // A size chosen by the user becomes the new view. When the program is resizing, the view was
      // set beforehand and must not be overwritten by intermediate sizes.
      const QSize a = Ansicht_Ist(s);
      s.Ansicht_B = static_cast<short>(a.width());
      s.Ansicht_H = static_cast<short>(a.height());
    }
    Aussen_Berechnen(s);
    sysFenster_Anzeigen(Slot);
    return;
  }
  // A late event for a size the slot already has is dropped as well, so that placing a window does
  // not come back as a size message.
  if (s.Programm_Bewegt || size() == Client_Soll(s).size()) return;
  ROHEREIGNIS r = Roh(R_GROESSE, Slot);
  r.Breite = width();
  // The menu is taken off here, which is why Groesse subtracts just the bars and the slider.
  r.Hoehe = height() - s.Menu_Hoehe;
  sysEreignis_Anfuegen(r);
}

void OVALIS_WIDGET::moveEvent(QMoveEvent*) {
  const FENSTER_SLOT& s = WindowInfo[Slot];
  const QPoint client = geometry().topLeft();
  // Compares with the place the slot expects, so the echo of the program's own move queues
  // nothing.
  if (s.Programm_Bewegt || client == Client_Soll(s).topLeft()) return;
  ROHEREIGNIS r = Roh(R_BEWEGT, Slot);
  r.X = client.x();
  r.Y = client.y();
  sysEreignis_Anfuegen(r);
}

// Brings the sliders in line with the two wishes and can be called repeatedly: an existing slider
// that is still wanted stays with its position.
void OVALIS_WIDGET::Slider_Anlegen(bool vertikal, bool horizontal) {
  auto anlegen = [this](QScrollBar*& slider, bool gewuenscht, Qt::Orientation richtung, bool v) {
    if (!gewuenscht) {
      delete slider;
      slider = nullptr;
      return;
    }
    if (slider != nullptr) return;
    slider = new QScrollBar(richtung, this);
    slider->setRange(1, 1000);
    // The value does not follow a dragged thumb, so the drag is reported through sliderMoved and
    // the release separately.
    slider->setTracking(false);
    QObject::connect(slider, &QScrollBar::actionTriggered, [this, v](int aktion) { Slider_Aktion(v, aktion); });
    QObject::connect(slider, &QScrollBar::sliderMoved, [this, v](int position) { Slider_Gezogen(v, position); });
    QObject::connect(slider, &QScrollBar::sliderReleased, [this, v]() { Slider_Losgelassen(v); });
    slider->show();
  };
  anlegen(Slider_V, vertikal, Qt::Vertical, true);
  anlegen(Slider_H, horizontal, Qt::Horizontal, false);
  Sliders_Platzieren();
}

void OVALIS_WIDGET::Sliders_Platzieren() {
  const int d = Slider_Dicke();
  const int oben = WindowInfo[Slot].Menu_Hoehe;
  // Where both sliders exist, each stops short of the corner by the other's thickness.
  if (Slider_V != nullptr) Slider_V->setGeometry(width() - d, oben, d, height() - oben - (Slider_H != nullptr ? d : 0));
  if (Slider_H != nullptr) Slider_H->setGeometry(0, height() - d, width() - (Slider_V != nullptr ? d : 0), d);
}

// Slider actions become messages; the thumb stays until the game moves it.
void OVALIS_WIDGET::Slider_Aktion(bool vertikal, int aktion) {
  QScrollBar* slider = vertikal ? Slider_V : Slider_H;
  ROHEREIGNIS r = Roh(R_SLIDER, Slot);
  r.Knoepfe = vertikal ? 1 : 0;
  // Steps are coded 1 to 4 for the vertical slider and 11 to 14 for the horizontal one, so a
  // horizontal page forward is 12. Wert -1 stands for a final position in X and -2 for a drag in
  // progress.
  const int basis = vertikal ? 0 : 10;
  switch (aktion) {
    case QAbstractSlider::SliderSingleStepSub:
      r.Wert = basis + 3;
      break;
    case QAbstractSlider::SliderSingleStepAdd:
      r.Wert = basis + 4;
      break;
    case QAbstractSlider::SliderPageStepSub:
      r.Wert = basis + 1;
      break;
    case QAbstractSlider::SliderPageStepAdd:
      r.Wert = basis + 2;
      break;
    case QAbstractSlider::SliderToMinimum:
      r.Wert = -1;
      r.X = 0;
      break;
    case QAbstractSlider::SliderToMaximum:
      r.Wert = -1;
      r.X = 1000;
      break;
    case QAbstractSlider::SliderMove:
      // The toolkit's move after a release: the thumb waits for the game.
      slider->setSliderPosition(slider->value());
      return;
    default:
      return;
  }
  // The toolkit has moved the thumb's position by now but not yet its value. Setting the position
  // back to the value cancels the move until the program sets the slider.
  slider->setSliderPosition(slider->value());
  sysEreignis_Anfuegen(r);
}

// Without tracking the toolkit reports a dragged thumb only as moved.
void OVALIS_WIDGET::Slider_Gezogen(bool vertikal, int position) {
  ROHEREIGNIS r = Roh(R_SLIDER, Slot);
  r.Knoepfe = vertikal ? 1 : 0;
  r.Wert = -2;
  r.X = position;
  sysEreignis_Anfuegen(r);
}

void OVALIS_WIDGET::Slider_Losgelassen(bool vertikal) {
  QScrollBar* slider = vertikal ? Slider_V : Slider_H;
  ROHEREIGNIS r = Roh(R_SLIDER, Slot);
  r.Knoepfe = vertikal ? 1 : 0;
  r.Wert = -1;
  // Reads the thumb's position, because the value still is the one from before the drag.
  r.X = slider->sliderPosition();
  sysEreignis_Anfuegen(r);
}

// ---- translation into message records ----

namespace {
struct ELEMENT_ORT {
  int Index = -1;
  int Links = 0, Rechts = 0;
};

// Adds up the widths from the left. With elements 100 and 60 wide, x 130 gives Index 1, Links 100
// and Rechts 160. Index stays -1 beyond the last element or without a status array.
ELEMENT_ORT Element_Unter(const FENSTER_SLOT& s, int x) {
  ELEMENT_ORT ort;
  int links = 0;
  for (int i = 0; s.Status != nullptr && s.Status[i].Breite > 0; ++i) {
    if (x >= links && x < links + s.Status[i].Breite) {
      ort.Index = i;
      ort.Links = links;
      ort.Rechts = links + s.Status[i].Breite;
      return ort;
    }
    links += s.Status[i].Breite;
  }
  return ort;
}

void Knopf_Zeichnen(bool gedrueckt) {
  FENSTER_SLOT& s = WindowInfo[knopf.Fenster];
  // Draws on a change alone, so Maus_Bewegt may call this for each move. The caller must see to it
  // that knopf belongs to a window.
  if (knopf.Gedrueckt == static_cast<int>(gedrueckt)) return;
  knopf.Gedrueckt = gedrueckt;
  // The picture is in use by an update, so just the state is kept; sysStatus_Zeichnen reads it
  // when it next paints the bar.
  if (sysCON.Update && sysCON.Ziel == &s.Widget->Bild) return;
  QPainter p(&s.Widget->Bild);
  sysStatusknopf_Zeichnen(p, knopf.Links, knopf.Rechts, knopf.Oben, knopf.Unten, knopf.Text.c_str(), gedrueckt);
  p.end();
  sysFenster_Anzeigen(knopf.Fenster);
}

bool Im_Knopf(const ROHEREIGNIS& e) {
  return !e.Rand && e.X >= knopf.Links && e.X < knopf.Rechts && e.Y >= knopf.Oben && e.Y < knopf.Unten;
}

// A record that led to no message leaves MSG_KEINE in place and goes no further, and a window
// without a procedure is allowed.
void Senden(const FENSTER_SLOT& s, short* msg) {
  if (msg[0] != MSG_KEINE && s.Nachricht != nullptr) s.Nachricht(msg);
}

void Maus_Druck(short fenster, const ROHEREIGNIS& e, short* msg) {
  FENSTER_SLOT& s = WindowInfo[fenster];
  const bool doppel = e.Art == R_MAUS_DOPPEL;
  // The click that brought the window to the front does nothing else in the window.
  if (s.Aktivierungsklick) {
    if (!doppel) s.Aktivierungsklick = 0;
    return;
  }
  // Passed on before any sorting, so presses on the bars and the margin get there too, although
  // they give no mouse message.
  sysMaus_Ereignis(e);
  const int x = e.X;
  const int y = e.Y - Info_H(s);
  if (y < 0 || e.Rand) return;
  if (s.Hat_Status && y >= s.H) {
    if (doppel) return;
    const ELEMENT_ORT ort = Element_Unter(s, x);
    if (ort.Index < 0) return;
    const STATUSELEM& el = s.Status[ort.Index];
    // Plain text fields and greyed buttons do not react to the mouse.
    if (!(el.Flags & STATUS_KNOPF) || (el.Flags & STATUS_GRAU)) return;
    // Gedrueckt starts at 0 so that the call below sees a change and draws the button.
    knopf = GEDRUECKTER_KNOPF{1, fenster, ort.Links, ort.Rechts, Info_H(s) + s.H, Info_H(s) + s.H + wnd_status_size,
                              el.Text != nullptr ? el.Text : "", 0};
    Knopf_Zeichnen(true);
    return;
  }
  msg[0] = MSG_MAUS;
  msg[4] = static_cast<short>(x);
  msg[5] = static_cast<short>(y);
  // The click count: 1 for a press, 2 for a double click.
  msg[6] = doppel ? 2 : 1;
}

void Maus_Los(short fenster, const ROHEREIGNIS& e, short* msg) {
  FENSTER_SLOT& s = WindowInfo[fenster];
  sysMaus_Ereignis(e);
  if (!knopf.Aktiv || knopf.Fenster != fenster) return;
  // Releasing outside the button calls the press off without a message.
  if (Im_Knopf(e)) {
    const ELEMENT_ORT ort = Element_Unter(s, e.X);
    if (ort.Index >= 0) {
      msg[0] = MSG_STATUSKNOPF;
      msg[4] = static_cast<short>(ort.Index);
      msg[5] = static_cast<short>(ort.Rechts);
    }
  }
  // Must run before the reset, as it needs the button's edges and window. The message itself is
  // sent later by sysWndProc, when the button already looks released.
  Knopf_Zeichnen(false);
  knopf = GEDRUECKTER_KNOPF{};
}

void Maus_Bewegt(short fenster, const ROHEREIGNIS& e) {
  sysMaus_Ereignis(e);
  // While the mouse is held, the button springs up outside its edges and goes down again inside
  // them.
  if (knopf.Aktiv && knopf.Fenster == fenster) Knopf_Zeichnen(Im_Knopf(e));
}

// The low byte of a key message, 0 when the key sends nothing.
short Tasten_Code(const ROHEREIGNIS& e) {
  if (e.Taste == ROH_SHIFT || e.Taste == ROH_CTRL || e.Taste == ROH_TOT_ANDERE) return 0;
  if (e.Taste != 0) return static_cast<short>(e.Taste);
  return Taste_Zeichen_Code(e.Zeichen);
}

// The shift states are updated first and then enter the code of the same record. Shift and Ctrl by
// themselves have code 0 and so send nothing.
void Taste(const ROHEREIGNIS& e, short* msg) {
  if (e.Art == R_TASTE_LOS) {
    if (e.Taste == ROH_SHIFT) shift_gedrueckt = 0;
    if (e.Taste == ROH_CTRL) ctrl_gedrueckt = 0;
    return;
  }
  if (e.Taste == ROH_SHIFT) shift_gedrueckt = 1;
  if (e.Taste == ROH_CTRL) ctrl_gedrueckt = 1;
  const short code = Tasten_Code(e);
  if (code == 0) return;
  msg[0] = MSG_TASTE;
  msg[5] = Taste_Mit_Umschaltern(code, e.Alt, shift_gedrueckt, ctrl_gedrueckt);
}

void Groesse(short fenster, const ROHEREIGNIS& e, short* msg) {
  FENSTER_SLOT& s = WindowInfo[fenster];
  short b = static_cast<short>(e.Breite - Slider_V_B(s));
  short h = static_cast<short>(e.Hoehe - Info_H(s) - Status_H(s) - Slider_H_H(s));
  // Limits a size to Min and Max of the window; with 320 and 640, a width of 700 becomes 640 and
  // 200 becomes 320.
  auto begrenzen = [&s](short& breite, short& hoehe) {
    breite = breite < s.Min_B ? s.Min_B : (breite > s.Max_B ? s.Max_B : breite);
    hoehe = hoehe < s.Min_H ? s.Min_H : (hoehe > s.Max_H ? s.Max_H : hoehe);
  };
  begrenzen(b, h);
  // The value 32000 means that no position is saved. After Maximiert the next change of size
  // brings the window back to where it stood, and the saved position is used up.
  if (s.Gespeichert_X != 32000) {
    s.X = s.Gespeichert_X;
    s.Y = s.Gespeichert_Y;
    s.Gespeichert_X = s.Gespeichert_Y = 32000;
  }
  msg[4] = s.X;
  msg[5] = s.Y;
  msg[6] = b;
  msg[7] = h;
  // The procedure may change width and height in place in the message. If it reports a change, the
  // result is limited again.
  if (s.Hat_Sizer && s.Sizer != nullptr && s.Sizer(fenster, &msg[6], &msg[7])) begrenzen(msg[6], msg[7]);
  // Applies the limited size to the widget too, which may still have the size the user dragged it
  // to. The message goes out after this.
  Fenster_Set(fenster, &msg[4], &msg[5], &msg[6], &msg[7]);
  s.Gemeldet_B = msg[6];
  s.Gemeldet_H = msg[7];
  msg[0] = MSG_GROESSE;
}

void Bewegt(short fenster, const ROHEREIGNIS& e, short* msg) {
  FENSTER_SLOT& s = WindowInfo[fenster];
  if (s.Programm_Bewegt) return;
  if (!(s.Style & (FS_BEWEGEN | FS_GROESSE)) && !s.Skalierbar) {
    // Put back once; a platform that insists on the same place keeps it,
    // so that the two never move the window to and fro.
    if (e.X != s.Verweigert_X || e.Y != s.Verweigert_Y) {
      s.Verweigert_X = static_cast<short>(e.X);
      s.Verweigert_Y = static_cast<short>(e.Y);
      s.Programm_Bewegt = 1;
      // The flag around the call keeps moveEvent from queueing the correction as another move.
      s.Widget->setGeometry(Client_Soll(s));
      s.Programm_Bewegt = 0;
      return;
    }
    s.X = static_cast<short>(e.X);
    s.Y = static_cast<short>(e.Y + Info_H(s) + s.Menu_Hoehe);
    Aussen_Berechnen(s);
    return;
  }
  s.Vorher_X = s.X;
  s.Vorher_Y = s.Y;
  s.X = static_cast<short>(e.X);
  // Undoes the offset of Client_Soll: the record has the client area's top, the slot keeps the
  // drawing area's.
  s.Y = static_cast<short>(e.Y + Info_H(s) + s.Menu_Hoehe);
  Aussen_Berechnen(s);
  // A scaled window without these styles is followed to its new place but sends no message about
  // it.
  if (s.Style & (FS_BEWEGEN | FS_GROESSE)) msg[0] = MSG_BEWEGT;
}

// Replaces the platform's maximising by the largest size of the layer. The old position is saved
// for Groesse, and the window is shifted just far enough to fit the screen.
void Maximiert(short fenster, short* msg) {
  FENSTER_SLOT& s = WindowInfo[fenster];
  s.Gespeichert_X = s.X;
  s.Gespeichert_Y = s.Y;
  s.Widget->setWindowState(Qt::WindowNoState);
  const short b = s.Max_B;
  const short h = s.Max_H;
  short x = s.X;
  short y = s.Y;
  // On a screen 1024 wide with b 800, frame 16 and x 300 the right edge would be at 1116, so x
  // becomes 208.
  if (x + b + s.Rahmen_B > Screen_B()) x = static_cast<short>(Screen_B() - b - s.Rahmen_B);
  const short oben = static_cast<short>(Info_H(s) + s.Menu_Hoehe);
  if (y - oben + h + s.Rahmen_H > Screen_H()) y = static_cast<short>(Screen_H() - h - s.Rahmen_H + oben);
  if (x < 0) x = 0;
  if (y < oben) y = oben;
  msg[0] = MSG_MAXIMIERT;
  Senden(s, msg);
  // The message has already gone out, ahead of the resize; clearing it keeps sysWndProc from
  // sending it a second time.
  msg[0] = MSG_KEINE;
  Fenster_Set(fenster, &x, &y, &b, &h);
}

void Slider(const ROHEREIGNIS& e, short* msg) {
  // Knoepfe is borrowed in slider records to tell the vertical slider from the horizontal one.
  const bool vertikal = e.Knoepfe != 0;
  if (e.Wert > 0) {
    msg[0] = MSG_SLIDER_SCHRITT;
    msg[4] = static_cast<short>(e.Wert);
  } else {
    msg[0] = e.Wert == -2 ? (vertikal ? MSG_SLIDER_V_ZUG : MSG_SLIDER_H_ZUG) : (vertikal ? MSG_SLIDER_V : MSG_SLIDER_H);
    msg[4] = static_cast<short>(e.X);
  }
}

// The paint request: bars and drawing area drawn anew into the picture.
void Paint(short fenster) {
  FENSTER_SLOT& s = WindowInfo[fenster];
  // A paint may be handled while the program has an update open. Its whole state is put aside here
  // and restored at the end, and Extern allows the redraw procedure to begin an update of its own
  // meanwhile.
  const SYSCON gesichert = sysCON;
  sysCON.Extern = 1;
  if (!s.Skalierbar) {
    // An unscaled window takes its drawing area from the widget's present size. In a scaled one B
    // and H are fixed, and the widget's size concerns the view alone.
    const QSize client = s.Widget->size();
    s.B = static_cast<short>(client.width() - Slider_V_B(s));
    s.H = static_cast<short>(client.height() - s.Menu_Hoehe - Info_H(s) - Status_H(s) - Slider_H_H(s));
  }
  Bars_Zeichnen(fenster);
  Dispatch_Redraw(fenster, 0, 0, -1, -1);
  sysCON = gesichert;
  sysFenster_Anzeigen(fenster);
}

// The log-off query of the system, answered through the close message.
void Abmeldung(short fenster, short* msg) {
  if (endsession_mode) return;
  endsession_mode = 1;
  Fenster_toTop(fenster);
  msg[0] = MSG_SCHLIESSEN;
  Senden(WindowInfo[fenster], msg);
  endsession_mode = 0;
}
}  // namespace

// Tests a key press against the window's accelerator table and sends the menu message itself. A
// result of 1 means the key is used up, which includes the key of a greyed command; 0 leaves it to
// be treated as an ordinary key.
int sysBeschleuniger(const ROHEREIGNIS& e) {
  if (e.Art != R_TASTE_DRUCK) return 0;
  short slot = e.Fenster;
  // A key press without a valid window is looked up in the table of slot 0.
  if (slot < 0 || slot >= FENSTER_ANZAHL || WindowInfo[slot].Frei) slot = 0;
  const FENSTER_SLOT& s = WindowInfo[slot];
  if (s.Frei || s.Beschleuniger == nullptr) return 0;
  const short code = Tasten_Code(e);
  if (code == 0) return 0;
  int shift = shift_gedrueckt;
  int ctrl = ctrl_gedrueckt;
  // Table entries are compared with the code after Shift, Ctrl and Alt have been worked in, in the
  // same way as for a key message.
  const short taste = Taste_Mit_Umschaltern(code, e.Alt, shift, ctrl);
  for (const BESCHLEUNIGER* b = s.Beschleuniger; b->Befehl != 0; ++b) {
    if (b->Taste != taste) continue;
    // A greyed command is not reached through its key either.
    if (befehl_aktiv != nullptr && !befehl_aktiv(slot, b->Befehl)) return 1;
    short msg[MSG_LAENGE] = {MSG_MENU, 0, 0, slot, 0, static_cast<short>(b->Befehl), 0, 0};
    Senden(s, msg);
    return 1;
  }
  return 0;
}

void sysWndProc(const ROHEREIGNIS& e) {
  const short fenster = e.Fenster;
  // Drops a record whose window is gone or whose slot has a new window since.
  if (fenster < 0 || fenster >= FENSTER_ANZAHL || WindowInfo[fenster].Frei ||
      WindowInfo[fenster].Generation != e.Generation) {
    return;
  }
  FENSTER_SLOT& s = WindowInfo[fenster];
  // The window number is at index 3. The type starts as MSG_KEINE, so a case that sets nothing,
  // such as a mouse move or a paint, ends without a message.
  short msg[MSG_LAENGE] = {MSG_KEINE, 0, 0, fenster, 0, 0, 0, 0};
  switch (e.Art) {
    case R_MAUS_DRUCK:
    case R_MAUS_DOPPEL:
      Maus_Druck(fenster, e, msg);
      break;
    case R_MAUS_LOS:
      Maus_Los(fenster, e, msg);
      break;
    case R_MAUS_BEWEGT:
      Maus_Bewegt(fenster, e);
      break;
    case R_TASTE_DRUCK:
    case R_TASTE_LOS:
      Taste(e, msg);
      break;
    case R_MENU:
      msg[0] = MSG_MENU;
      msg[5] = static_cast<short>(e.Wert);
      break;
    case R_AKTIV:
      msg[0] = MSG_AKTIV;
      break;
    case R_INAKTIV:
      msg[0] = MSG_INAKTIV;
      break;
    case R_SCHLIESSEN:
      msg[0] = MSG_SCHLIESSEN;
      break;
    case R_GROESSE:
      Groesse(fenster, e, msg);
      break;
    case R_BEWEGT:
      Bewegt(fenster, e, msg);
      break;
    case R_MAXIMIERT:
      Maximiert(fenster, msg);
      break;
    case R_SLIDER:
      Slider(e, msg);
      break;
    case R_PAINT:
      Paint(fenster);
      break;
    case R_TIMER:
      break;
  }
  Senden(s, msg);
}

// The session asks whether the user may be logged off: the main window
// (or slot 0) gets the close message; yes when it is no longer open.
int sysAbmeldung_Erlaubt() {
  if (endsession_mode) return 1;
  const short haupt = Hauptfenster();
  const short fenster = haupt >= 0 ? haupt : 0;
  if (WindowInfo[fenster].Frei) return 1;
  short msg[MSG_LAENGE] = {MSG_KEINE, 0, 0, fenster, 0, 0, 0, 0};
  Abmeldung(fenster, msg);
  // The window's procedure agrees to the log-off by closing the window while it handles the close
  // message.
  return WindowInfo[fenster].Offen ? 0 : 1;
}

// ---- the bars ----

static void Kante(QPainter& p, QColor farbe, int x1, int y1, int x2, int y2) {
  // Width 0 gives a line one device pixel thick, whatever scaling the painter has.
  p.setPen(QPen(farbe, 0));
  p.drawLine(x1, y1, x2, y2);
}

// Used for the stored picture with the width of the drawing area, and straight on the screen with
// the view's width when the window is scaled.
void sysInfo_Zeichnen(short fenster, QPainter& p, int breite) {
  const FENSTER_SLOT& s = WindowInfo[fenster];
  const int w = breite;
  const int h = wnd_info_size;
  p.setClipping(false);
  p.fillRect(0, 0, w, h, QColor(192, 192, 192));
  p.setPen(QPen(Qt::white, 0));
  p.setBrush(Qt::NoBrush);
  // The outline of drawRect reaches one pixel beyond the given size, so this one fills the width
  // and leaves the last row to the black line.
  p.drawRect(0, 0, w - 1, h - 2);
  p.drawRect(2, 2, w - 5, h - 6);
  Kante(p, Qt::black, 0, h - 1, w - 1, h - 1);
  p.setFont(QApplication::font());
  p.setPen(Qt::black);
  p.drawText(QRect(5, 1, w - 5, h - 1), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(sysText_Anzeige(s.Info.c_str())));
}

void sysStatusknopf_Zeichnen(QPainter& p, int links, int rechts, int oben, int unten, const char* text,
                             bool gedrueckt) {
  const QColor hell(192, 192, 192), grau(128, 128, 128);
  const int r = rechts - 2;  // the separator sits at rechts - 1
  const int u = unten - 1;
  // Releases any clip still set on the painter, since the status bar lies outside the drawing
  // area's clip.
  p.setClipping(false);
  p.fillRect(links, oben + 1, rechts - links - 1, unten - oben - 1, hell);
  if (gedrueckt) {
    Kante(p, grau, links, oben + 1, r, oben + 1);
    Kante(p, grau, links, oben + 1, links, u);
    Kante(p, hell, links, u, r, u);
    Kante(p, hell, r, oben + 1, r, u);
  } else {
    Kante(p, Qt::white, links, oben + 1, r, oben + 1);
    Kante(p, Qt::white, links, oben + 1, links, u);
    Kante(p, grau, links + 1, u - 1, r - 1, u - 1);
    Kante(p, grau, r - 1, oben + 2, r - 1, u - 1);
    Kante(p, Qt::black, links, u, r, u);
    Kante(p, Qt::black, r, oben + 1, r, u);
  }
  // A pressed button moves its text one pixel right and down. Between 100 and 160 the middle is
  // 129, or 130 when pressed.
  const int versatz = gedrueckt ? 1 : 0;
  const int mitte = links + (rechts - links) / 2 - 1 + versatz;
  p.setFont(QApplication::font());
  p.setPen(Qt::black);
  // A box of 1000 pixels around the middle keeps a text centred even when it is wider than its
  // button.
  p.drawText(QRect(mitte - 500, oben + 2 + versatz, 1000, unten - oben), Qt::AlignHCenter | Qt::AlignTop,
             QString::fromStdString(sysText_Anzeige(text)));
}

void sysStatus_Zeichnen(short fenster, QPainter& p, int oben, int breite) {
  const FENSTER_SLOT& s = WindowInfo[fenster];
  const int unten = oben + wnd_status_size;
  const QColor hell(192, 192, 192);
  p.setClipping(false);
  p.fillRect(0, oben, breite, wnd_status_size, hell);
  int links = 0;
  for (int i = 0; s.Status != nullptr && s.Status[i].Breite > 0; ++i) {
    const STATUSELEM& el = s.Status[i];
    const int rechts = links + el.Breite;
    const char* text = el.Text != nullptr ? el.Text : "";
    if (el.Flags & STATUS_KNOPF) {
      // The held button is recognised by its left edge, so a repaint of the bar during a press
      // keeps it looking pressed.
      const bool gedrueckt = knopf.Aktiv && knopf.Fenster == fenster && knopf.Links == links && knopf.Gedrueckt;
      sysStatusknopf_Zeichnen(p, links, rechts, oben, unten, text, gedrueckt);
    } else {
      p.setPen(QPen(hell, 0));
      p.setBrush(Qt::NoBrush);
      p.drawRect(links, oben + 1, el.Breite - 2, wnd_status_size - 2);
    }
    if (el.Flags & STATUS_GRAU) {
      // Clears the inside again, which also removes the black text a button has just drawn, before
      // the text is written in grey.
      p.fillRect(links + 2, oben + 2, el.Breite - 5, wnd_status_size - 4, hell);
      p.setPen(QColor(128, 128, 128));
    } else {
      p.setPen(Qt::black);
    }
    // The text of a usable button has been drawn along with the button, so it must not be drawn
    // twice.
    if (!(el.Flags & STATUS_KNOPF) || (el.Flags & STATUS_GRAU)) {
      p.setFont(QApplication::font());
      const int mitte = links + el.Breite / 2 - 1;
      const int hoch = (el.Flags & STATUS_KNOPF) ? 2 : 3;
      p.drawText(QRect(mitte - 500, oben + hoch, 1000, wnd_status_size), Qt::AlignHCenter | Qt::AlignTop,
                 QString::fromStdString(sysText_Anzeige(text)));
    }
    // Takes the element's last column, which the button and the outline above leave free.
    Kante(p, Qt::black, rechts - 1, oben, rechts - 1, unten - 1);
    links = rechts;
  }
  Kante(p, Qt::black, 0, oben, breite - 1, oben);
}
