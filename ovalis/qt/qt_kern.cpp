// Start-up, the layer's own event queue, the event loop, the waits, the
// polled mouse and the test support.
#include "ovalis/alert.h"
#include "ovalis/anwendung.h"
#include "ovalis/assertion.h"
#include "ovalis/bitmap.h"
#include "ovalis/fehler.h"
#include "ovalis/maus.h"
#include "ovalis/palette.h"
#include "ovalis/tasten.h"
#include "ovalis/testhilfe.h"
#include "ovalis/qt/dialog_qt.h"
#include "ovalis/qt/qt_intern.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <QTimer>
#include <QTranslator>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <thread>

// Runs a window program on top of Qt by gathering input and timer ticks in one queue and handling
// them from there. Run starts the layer and then repeats Dispatch_Events, which takes the front
// event, offers it to the accelerators and passes it on to sysWndProc. Wait_Time keeps handling
// events while it waits, whereas Wait_Delay and the mouse polls pick out their own entries and
// leave the others queued. The test functions append to the same queue, so their events are
// dispatched like real input. Win_Ovalis_Init has to come first, since it creates the QApplication
// and resets the shared state.
short mx = 0, my = 0;
// mkeys holds the buttons of the last mouse event taken, in its low three bits. mc is the wanted
// cursor: 2 is the wait cursor, while 0 (the state after a start) and 1 both mean the arrow.
unsigned char mkeys = 0, mc = 0;
// Nonzero while Dispatch_Redraw draws; Clip_Rect and Clip_End then keep within the section being
// redrawn.
int inredraw = 0;

namespace {
std::deque<ROHEREIGNIS> warteschlange;
// Set for the length of a Wait_Time, so that a handler called from its loop can't start a second
// one.
int isWaiting = 0;
// Tells a running Wait_Time that its tick was taken by a nested Dispatch_Events.
int TimerPassed = 0;
// Nonzero makes waits end at once: timers get interval 0, sleeps are skipped, and the lengths
// asked for are logged in wartezeiten.
int schnell = 0;
std::vector<OVALIS_WARTEZEIT> wartezeiten;
// Starts at 1, because 0 stands for "no timer" in Timer_Start's result and in warte_serie.
long naechste_serie = 1;
long warte_serie = 0;  // the timer of the running Wait_Time
// 1 while xSetCursor has no wait cursor on Qt's override stack. Each push there needs exactly one
// pop, and this flag keeps the two paired.
int kein_sanduhr_override = 1;
// Owns the running timers by serial number; Timer_Stop deletes them.
std::map<long, QTimer*> timer_liste;

// QApplication keeps a reference to argc and the argv pointer for its whole life, so both are kept
// in static storage here.
int programm_argc = 1;
char programm_name[] = "welo";
char* programm_argv_standard[] = {programm_name, nullptr};
char** programm_argv = programm_argv_standard;

bool Ist_Maus(ROH_ART a) { return a == R_MAUS_DRUCK || a == R_MAUS_DOPPEL || a == R_MAUS_LOS || a == R_MAUS_BEWEGT; }

void Toolkit_Abholen() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// Blocks until the queue has an entry. A toolkit event need not produce one, hence the loop around
// processEvents.
void Naechstes_Ereignis(ROHEREIGNIS* e) {
  while (warteschlange.empty()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  *e = warteschlange.front();
  warteschlange.pop_front();
}

// Timer 42 of one wait: its ticks enter the queue, at most one at a time.
long Timer_Start(short fenster, unsigned ms) {
  // A wait for a window that doesn't exist gets no timer; on the 0 the caller sleeps through the
  // time instead.
  if (fenster < 0 || fenster >= FENSTER_ANZAHL || WindowInfo[fenster].Frei) return 0;
  const long serie = naechste_serie++;
  auto* timer = new QTimer();
  timer_liste[serie] = timer;
  timer->setInterval(schnell ? 0 : static_cast<int>(ms));
  QObject::connect(timer, &QTimer::timeout, [serie, fenster]() {
    // The timer repeats, so a handler that runs long would otherwise find the queue full of ticks
    // of the same wait.
    for (const ROHEREIGNIS& w : warteschlange) {
      if (w.Art == R_TIMER && w.Wert == serie) return;
    }
    ROHEREIGNIS e{};
    e.Art = R_TIMER;
    e.Fenster = fenster;
    e.Wert = serie;
    warteschlange.push_back(e);
  });
  timer->start();
  return serie;
}

void Timer_Stop(long serie) {
  const auto t = timer_liste.find(serie);
  if (t != timer_liste.end()) {
    delete t->second;
    timer_liste.erase(t);
  }
  // A tick may still be queued when the timer goes. Erasing from a deque invalidates iterators, so
  // the loop goes on with the one erase returns.
  for (auto it = warteschlange.begin(); it != warteschlange.end();) {
    it = (it->Art == R_TIMER && it->Wert == serie) ? warteschlange.erase(it) : it + 1;
  }
}

// Sleeps in steps of 1 ms without running the event loop, so input is not taken until it is over.
void Ohne_Timer_Warten(unsigned ms) {
  // With mc at 2 the wait cursor is already wanted, and a second one on the stack is not needed.
  if (mc != 2) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  if (!schnell) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (mc != 2) {
    QApplication::restoreOverrideCursor();
    xSetCursor();
  }
}

// The alert box on the screen; the arrow shows while it is open.
short Alert_Zeigen(short typ, const char* text, short vorgabe) {
  char titel[80];
  Alert_Titel(typ, titel, sizeof titel);
  QMessageBox box;
  box.setWindowTitle(QString::fromUtf8(titel));
  box.setText(QString::fromUtf8(text));
  switch (Alert_Symbol(typ)) {
    case Symbol_Warnung:
      box.setIcon(QMessageBox::Warning);
      break;
    case Symbol_Frage:
      box.setIcon(QMessageBox::Question);
      break;
    case Symbol_Fehler:
      box.setIcon(QMessageBox::Critical);
      break;
    case Symbol_Information:
      box.setIcon(QMessageBox::Information);
      break;
    case Symbol_Keins:
      break;
  }
  const bool zwei = Alert_Knoepfe(typ) == 2;
  QPushButton* erster = box.addButton(typ == 2 ? "Ja" : "OK", QMessageBox::AcceptRole);
  QPushButton* zweiter = zwei ? box.addButton(typ == 2 ? "Nein" : "Abbrechen", QMessageBox::RejectRole) : nullptr;
  // The second button can be the default only if it exists; a one-button box falls back to the
  // first.
  box.setDefaultButton(zwei && Alert_Vorgabe_Antwort(typ, vorgabe) == 2 ? zweiter : erster);
  // The arrow is pushed over the wait cursor, and the pop after exec brings the wait cursor back.
  if (mc == 2) QApplication::setOverrideCursor(Qt::ArrowCursor);
  box.exec();
  if (mc == 2) QApplication::restoreOverrideCursor();
  if (box.clickedButton() == erster) return 1;
  return zwei && box.clickedButton() == zweiter ? 2 : 0;
}

void Fehlermeldung_Zeigen(const char* titel, const char* text) {
  QApplication::beep();
  QMessageBox::critical(nullptr, QString::fromUtf8(titel), QString::fromUtf8(text));
}
}  // namespace

void sysWndProc(const ROHEREIGNIS& e);
int sysAbmeldung_Erlaubt();
int sysBeschleuniger(const ROHEREIGNIS& e);

void sysEreignis_Anfuegen(const ROHEREIGNIS& e) { warteschlange.push_back(e); }

// Drops a window's queued input but keeps timer ticks, which belong to a running wait and not to
// the window's input.
void sysEreignisse_Verwerfen(short fenster) {
  for (auto it = warteschlange.begin(); it != warteschlange.end();) {
    it = (it->Fenster == fenster && it->Art != R_TIMER) ? warteschlange.erase(it) : it + 1;
  }
}

bool sysEreignis_Wartet(ROH_ART art, short fenster) {
  for (const ROHEREIGNIS& e : warteschlange) {
    if (e.Art == art && e.Fenster == fenster) return true;
  }
  return false;
}

// Dispatch_Events step 4: accelerators first, else the window procedure.
static void Behandeln(const ROHEREIGNIS& e) {
  // The waits compare the serial number before they call this, so a tick that gets here has
  // nothing left to do.
  if (e.Art == R_TIMER) return;
  if (sysBeschleuniger(e)) return;
  sysWndProc(e);
}

// ---- the application frame ----

short WIN_APPLICATION::Init() { return Win_Ovalis_Init(); }
void WIN_APPLICATION::Exit() { Ovalis_Exit(); }
void WIN_APPLICATION::Set_Window_Colors(short, short) {}

PC_APPLICATION::PC_APPLICATION() : _imp(new WIN_APPLICATION) {}
PC_APPLICATION::~PC_APPLICATION() { delete _imp; }
void PC_APPLICATION::Init() {}
void PC_APPLICATION::Exit() {}
void PC_APPLICATION::Adjust_Menu() {}
void PC_APPLICATION::Set_Window_Colors(short a, short b) { _imp->Set_Window_Colors(a, b); }
short PC_APPLICATION::Internal_Init() { return _imp->Init(); }
void PC_APPLICATION::Internal_Exit() { _imp->Exit(); }

// Init may set _start_fehlgeschlagen; then the layer is closed without Exit. _ende is tested after
// the dispatch, so at least one event is handled even if Init has already set it.
void PC_APPLICATION::Run() {
  if (!Internal_Init()) {
    _start_fehlgeschlagen = 1;
    return;
  }
  Init();
  if (_start_fehlgeschlagen) {
    Internal_Exit();
    return;
  }
  do {
    Adjust_Menu();
    Dispatch_Events();
  } while (_ende == 0);
  Exit();
  Internal_Exit();
}

int Ovalis_Main(PC_APPLICATION* application, int argc, char** argv) {
  if (argc > 0 && argv != nullptr) {
    programm_argc = argc;
    programm_argv = argv;
  }
  // Window placement needs xcb; under Wayland ask for it unless told otherwise.
  if (std::getenv("WAYLAND_DISPLAY") != nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr) {
    // Qt reads this variable when the QApplication is built, which happens inside Run, so it has
    // to be set before that call.
    setenv("QT_QPA_PLATFORM", "xcb", 0);
  }
  application->Run();
  return application->Start_Fehlgeschlagen() ? 1 : 0;
}

// _Exit runs no destructors and no atexit handlers, so the layer is closed and the output streams
// are flushed by hand first.
void Ovalis_Ende(int status) {
  Ovalis_Exit();
  std::fflush(nullptr);
  std::_Exit(status);
}

int sys_varinit() {
  // A painter has to go before the picture it paints on, so it is deleted ahead of the widgets.
  delete sysCON.Maler;
  for (FENSTER_SLOT& s : WindowInfo) {
    delete s.Widget;  // left over from an earlier start without Ovalis_Exit
    s = FENSTER_SLOT{};
  }
  FontData = FONTDATA{};
  sysCON = SYSCON{};
  mc = 0;
  mx = my = 0;
  mkeys = 0;
  isWaiting = 0;
  TimerPassed = 0;
  inredraw = 0;
  warteschlange.clear();
  // Font metrics need a QApplication. The two line heights follow from the font: a height of 16
  // gives 19 for each.
  sysfont_size = static_cast<short>(QFontMetrics(QApplication::font()).height());
  wnd_info_size = static_cast<short>(sysfont_size + 3);
  wnd_status_size = static_cast<short>(sysfont_size + 3);
  sysBitmap_Initialise();
  return 0;
}

// The toolkit's own texts (the file selector's buttons and labels) in German,
// as all of the program's texts are; without the translation they stay English.
static void Toolkit_Deutsch() {
  static QTranslator* deutsch = nullptr;
  // The pointer stays set even if loading fails, so a later start does not try again.
  if (deutsch != nullptr) return;
  deutsch = new QTranslator(qApp);
  if (deutsch->load(QLocale(QLocale::German), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(deutsch);
}

// The order matters: sys_varinit measures a font and so needs the QApplication, and it clears
// sysCON, so the drawing defaults can be set only after it. Returns 1 on success, 0 if the reset
// fails.
short Win_Ovalis_Init() {
  if (QApplication::instance() == nullptr) new QApplication(programm_argc, programm_argv);
  Toolkit_Deutsch();
  if (sys_varinit() != 0) return 0;
  sysPalette_Initialise();
  sysZeichnen_Initialise();
  sysFehler_Meldung_Setzen(Fehlermeldung_Zeigen);
  Alertbox_Hook_Setzen(Alert_Zeigen);
  sysDialoge_Initialise();
  static bool sitzung_verbunden = false;
  // The QApplication outlives a restart of the layer; without the flag each start would add
  // another connection.
  if (!sitzung_verbunden) {
    sitzung_verbunden = true;
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, [](QSessionManager& sitzung) {
      if (!sysAbmeldung_Erlaubt()) sitzung.cancel();
    });
  }
  return 1;
}

void Ovalis_Exit() {
  // An open update is ended before its window is deleted, with the end code that matches the way
  // it was begun.
  if (sysCON.Update) Fenster_Update(sysCON.Fenster, sysCON.Gepuffert ? END_UPDATE_BUF : END_UPDATE);
  for (short i = 0; i < FENSTER_ANZAHL; ++i) {
    if (!WindowInfo[i].Frei) Fenster_Delete(i);
  }
  sysBitmap_Exit();
  // Comes last, so that events queued while the windows were deleted go as well.
  warteschlange.clear();
}

// ---- the event loop ----

void Dispatch_Events() {
  if (sysCON.Update) {
    // An update left open would refuse every event for good: end it.
    sysFehler(22);
    Fenster_Update(sysCON.Fenster, sysCON.Gepuffert ? END_UPDATE_BUF : END_UPDATE);
  }
  ROHEREIGNIS e;
  Naechstes_Ereignis(&e);
  // A handler called by Wait_Time may run its own event loop and take the tick meant for the outer
  // wait; the flag passes that on. Outside a wait warte_serie is 0, which no serial number equals.
  if (e.Art == R_TIMER && e.Wert == warte_serie) TimerPassed = 1;
  Behandeln(e);
}

// Runs the window's redraw function inside a buffered update. A width and height of -1 mean the
// whole window; otherwise drawing is clipped to the given section.
void Dispatch_Redraw(short fenster, short x, short y, short breite, short hoehe) {
  if (fenster < 0) {
    Assertion_Failed();
    return;
  }
  if (!Fenster_isOpen(fenster)) return;
  // Read before the begin, since afterwards an update is open in either case.
  const int schon_im_update = sysCON.Update;
  inredraw = 1;
  Fenster_Update(fenster, BEG_UPDATE_BUF);
  if (schon_im_update) {
    // The begin was refused: the running update is not the redraw's to draw into or end.
    inredraw = 0;
    return;
  }
  const bool ausschnitt = breite != -1 || hoehe != -1;
  if (ausschnitt) {
    sysCON.Redraw_X = x;
    sysCON.Redraw_Y = y;
    sysCON.Redraw_B = breite;
    sysCON.Redraw_H = hoehe;
    Clip_Rect(x, y, breite, hoehe);
  } else {
    // 30000 stands for "no limit", so the same clipping code serves a full redraw.
    sysCON.Redraw_X = 0;
    sysCON.Redraw_Y = 0;
    sysCON.Redraw_B = 30000;
    sysCON.Redraw_H = 30000;
  }
  if (WindowInfo[fenster].Neuzeichnen != nullptr) WindowInfo[fenster].Neuzeichnen(fenster);
  if (ausschnitt) Clip_End();
  Fenster_Update(fenster, END_UPDATE_BUF);
  inredraw = 0;
  // A negative Redraw_B tells the clip functions that there is no section to keep to.
  sysCON.Redraw_X = sysCON.Redraw_Y = sysCON.Redraw_B = sysCON.Redraw_H = -1;
}

void Dispatch_Redraw_All() {
  for (short i = 0; i < FENSTER_ANZAHL; ++i) {
    if (!WindowInfo[i].Frei && WindowInfo[i].Offen) Dispatch_Redraw(i, 0, 0, -1, -1);
  }
}

void Wait_Time(unsigned short millisekunden, short fenster) {
  // Logged before the checks below, so a refused wait is in the list too.
  if (schnell) wartezeiten.push_back({1, millisekunden});
  if (isWaiting) {
    sysFehler(15);
    return;
  }
  if (sysCON.Update) {
    sysFehler(22);
    return;
  }
  const long serie = Timer_Start(fenster, millisekunden);
  if (serie == 0) {
    Ohne_Timer_Warten(millisekunden);
    return;
  }
  isWaiting = 1;
  TimerPassed = 0;
  warte_serie = serie;
  // Ends either on the wait's own tick or, when a nested loop took that tick, on TimerPassed.
  // Other events are handled in between, so the wait can last longer than asked.
  for (;;) {
    ROHEREIGNIS e;
    Naechstes_Ereignis(&e);
    if (e.Art == R_TIMER && e.Wert == serie) break;
    Behandeln(e);
    if (TimerPassed) break;
  }
  Timer_Stop(serie);
  warte_serie = 0;
  isWaiting = 0;
}

void Wait_Delay(unsigned short millisekunden) {
  if (schnell) wartezeiten.push_back({0, millisekunden});
  // In an unbuffered update, what has been drawn so far is shown before the pause begins.
  if (sysCON.Update && !sysCON.Gepuffert) sysFenster_Anzeigen(sysCON.Fenster);
  // The timer is tied to window 0; if that slot is free, the delay sleeps instead. It may run
  // inside a Wait_Time, as the serial numbers keep the ticks apart.
  const long serie = Timer_Start(0, millisekunden);
  if (serie == 0) {
    Ohne_Timer_Warten(millisekunden);
    return;
  }
  // Only the delay's own ticks leave the queue; input waits until it is over.
  for (;;) {
    bool tick = false;
    for (auto it = warteschlange.begin(); it != warteschlange.end(); ++it) {
      if (it->Art == R_TIMER && it->Wert == serie) {
        warteschlange.erase(it);
        tick = true;
        break;
      }
    }
    if (tick) break;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  Timer_Stop(serie);
}

void Balloon_Help_Switch(int) {}
int Balloon_Help_GetState() { return 0; }

// ---- the polled mouse ----

void sysMaus_Ereignis(const ROHEREIGNIS& e) {
  mkeys = static_cast<unsigned char>(e.Knoepfe & 7);
  if (e.Fenster >= 0 && e.Fenster < FENSTER_ANZAHL && !WindowInfo[e.Fenster].Frei) {
    const FENSTER_SLOT& s = WindowInfo[e.Fenster];
    mx = static_cast<short>(s.X + e.X);
    my = static_cast<short>(s.Y + e.Y - (s.Hat_Info ? wnd_info_size : 0));
  } else {
    // Without a live window there is no origin to add, so the screen position stored in the event
    // is used.
    mx = static_cast<short>(e.Bx);
    my = static_cast<short>(e.By);
  }
}

// Takes all waiting mouse events out of the queue, so the last one decides the position and
// buttons. A click polled this way no longer reaches the window procedure; other events keep their
// order.
static void Maus_Abholen() {
  if (sysCON.Update && !sysCON.Gepuffert) sysFenster_Anzeigen(sysCON.Fenster);
  Toolkit_Abholen();
  for (auto it = warteschlange.begin(); it != warteschlange.end();) {
    if (Ist_Maus(it->Art)) {
      sysMaus_Ereignis(*it);
      it = warteschlange.erase(it);
    } else {
      ++it;
    }
  }
}

int sysMaus_Warten(ROHEREIGNIS* e) {
  if (sysCON.Update && !sysCON.Gepuffert) sysFenster_Anzeigen(sysCON.Fenster);
  for (;;) {
    for (auto it = warteschlange.begin(); it != warteschlange.end(); ++it) {
      if (Ist_Maus(it->Art)) {
        *e = *it;
        warteschlange.erase(it);
        sysMaus_Ereignis(*e);
        return 1;
      }
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

// Each poll fetches anew, so a Mouse_X and a Mouse_Y after it may belong to two different mouse
// positions.
short Mouse_X() {
  Maus_Abholen();
  return mx;
}
short Mouse_Y() {
  Maus_Abholen();
  return my;
}
short Mouse_Button() {
  Maus_Abholen();
  return mkeys;
}

void Mouse_Arrow() {
  mc = 1;
  xSetCursor();
}
void Mouse_Bee() {
  mc = 2;
  xSetCursor();
}

// Changes the override stack only when the wanted cursor differs from the one in place, so
// repeated calls do nothing.
void xSetCursor() {
  if (mc == 2 && kein_sanduhr_override) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    kein_sanduhr_override = 0;
  } else if ((mc == 0 || mc == 1) && !kein_sanduhr_override) {
    QApplication::restoreOverrideCursor();
    kein_sanduhr_override = 1;
  }
}

// ---- test support ----

void Ovalis_Schnelle_Waits(int an) { schnell = an; }
const std::vector<OVALIS_WARTEZEIT>& Ovalis_Wartezeiten() { return wartezeiten; }
void Ovalis_Wartezeiten_Leeren() { wartezeiten.clear(); }
int sysSchnell() { return schnell; }

// Takes x and y in the drawing area, so the info line is added here and sysMaus_Ereignis takes it
// off again. For slots outside the table the positions stay 0.
static void Senden(ROH_ART art, short fenster, short x, short y, short knoepfe) {
  ROHEREIGNIS e{};
  e.Art = art;
  e.Fenster = fenster;
  if (fenster >= 0 && fenster < FENSTER_ANZAHL) {
    const FENSTER_SLOT& s = WindowInfo[fenster];
    e.Generation = s.Generation;
    e.X = x;
    e.Y = y + (s.Hat_Info ? wnd_info_size : 0);
    e.Bx = s.X + x;
    e.By = s.Y + y;
  }
  e.Knoepfe = knoepfe;
  warteschlange.push_back(e);
}

void Ovalis_Sende_Maus_Druck(short f, short x, short y, short k) { Senden(R_MAUS_DRUCK, f, x, y, k); }
void Ovalis_Sende_Maus_Doppel(short f, short x, short y, short k) { Senden(R_MAUS_DOPPEL, f, x, y, k); }
void Ovalis_Sende_Maus_Los(short f, short x, short y, short k) { Senden(R_MAUS_LOS, f, x, y, k); }
void Ovalis_Sende_Maus_Bewegt(short f, short x, short y, short k) { Senden(R_MAUS_BEWEGT, f, x, y, k); }

void Ovalis_Sende_Maus_Fenster(short fenster, OVALIS_MAUS art, double x, double y, short knoepfe) {
  // Indexed by OVALIS_MAUS, so the order must match that enumeration.
  static constexpr ROH_ART arten[] = {R_MAUS_DRUCK, R_MAUS_DOPPEL, R_MAUS_LOS, R_MAUS_BEWEGT};
  if (fenster < 0 || fenster >= FENSTER_ANZAHL || WindowInfo[fenster].Frei) return;
  const FENSTER_SLOT& s = WindowInfo[fenster];
  ROHEREIGNIS e{};
  e.Art = arten[art];
  e.Fenster = fenster;
  e.Generation = s.Generation;
  sysFenster_Punkt(fenster, QPointF(x, y), &e);
  // y counts from below the menu, whose height is added to get a point of the widget.
  const QPoint global = s.Widget->mapToGlobal(QPointF(x, y + s.Menu_Hoehe)).toPoint();
  e.Bx = global.x();
  e.By = global.y();
  e.Knoepfe = knoepfe;
  warteschlange.push_back(e);
}

// Plays a key press with its modifiers: Shift and Ctrl go down first and come up in reverse order.
// With both set this makes five events: Shift, Ctrl, key, Ctrl, Shift. Alt is a flag on each of
// them, and the key itself gets no release event.
static void Taste_Senden(short fenster, int taste, unsigned long zeichen, short umschalter) {
  ROHEREIGNIS e{};
  e.Fenster = fenster;
  if (fenster >= 0 && fenster < FENSTER_ANZAHL) e.Generation = WindowInfo[fenster].Generation;
  e.Alt = (umschalter & TASTE_ALT) != 0;
  e.Art = R_TASTE_DRUCK;
  if (umschalter & TASTE_SHIFT) {
    e.Taste = ROH_SHIFT;
    warteschlange.push_back(e);
  }
  if (umschalter & TASTE_CTRL) {
    e.Taste = ROH_CTRL;
    warteschlange.push_back(e);
  }
  e.Taste = taste;
  e.Zeichen = zeichen;
  warteschlange.push_back(e);
  // The same record is reused, so the character is cleared before the releases.
  e.Zeichen = 0;
  e.Art = R_TASTE_LOS;
  if (umschalter & TASTE_CTRL) {
    e.Taste = ROH_CTRL;
    warteschlange.push_back(e);
  }
  if (umschalter & TASTE_SHIFT) {
    e.Taste = ROH_SHIFT;
    warteschlange.push_back(e);
  }
}

void Ovalis_Sende_Zeichen(short f, unsigned long zeichen, short umschalter) { Taste_Senden(f, 0, zeichen, umschalter); }
void Ovalis_Sende_Taste(short f, short taste, short umschalter) { Taste_Senden(f, taste, 0, umschalter); }

void Ovalis_Sende_Menu(short fenster, long befehl) {
  ROHEREIGNIS e{};
  e.Art = R_MENU;
  e.Fenster = fenster;
  if (fenster >= 0 && fenster < FENSTER_ANZAHL) e.Generation = WindowInfo[fenster].Generation;
  e.Wert = befehl;
  warteschlange.push_back(e);
}

void Ovalis_Sende_Schliessen(short fenster) {
  ROHEREIGNIS e{};
  e.Art = R_SCHLIESSEN;
  e.Fenster = fenster;
  if (fenster >= 0 && fenster < FENSTER_ANZAHL) e.Generation = WindowInfo[fenster].Generation;
  warteschlange.push_back(e);
}

int Ovalis_Wartende_Ereignisse() {
  Toolkit_Abholen();
  return static_cast<int>(warteschlange.size());
}

// Empties the queue, including what the handlers add meanwhile. Events that a handler takes
// itself, in a wait for instance, are not counted.
int Ovalis_Abarbeiten() {
  Toolkit_Abholen();
  int anzahl = 0;
  while (!warteschlange.empty()) {
    Dispatch_Events();
    ++anzahl;
  }
  return anzahl;
}

// Reads the window's stored picture, not the screen, as 0xRRGGBB: pure red gives 16711680. Returns
// -1 for a missing window or a point outside the picture.
long Ovalis_Pixel(short fenster, short x, short y) {
  if (fenster < 0 || fenster >= FENSTER_ANZAHL || WindowInfo[fenster].Frei) return -1;
  const FENSTER_SLOT& s = WindowInfo[fenster];
  const int gy = y + (s.Hat_Info ? wnd_info_size : 0);
  const QImage& bild = s.Widget->Bild;
  if (x < 0 || gy < 0 || x >= bild.width() || gy >= bild.height()) return -1;
  return static_cast<long>(bild.pixel(x, gy) & 0xFFFFFF);
}

int Ovalis_Bildschirmfoto(short fenster, const char* png_datei) {
  if (fenster < 0 || fenster >= FENSTER_ANZAHL || WindowInfo[fenster].Frei || png_datei == nullptr) return 0;
  OVALIS_WIDGET* w = WindowInfo[fenster].Widget;
  // Raised only around grab, which makes the widget paint itself into the pixmap.
  w->Eigener_Paint = true;
  const QPixmap foto = w->grab();
  w->Eigener_Paint = false;
  return foto.save(QString::fromUtf8(png_datei), "PNG") ? 1 : 0;
}
