// The menu bar of a window on Qt. A chosen item enters the layer's queue as
// a menu command, like the toolkit's other input.
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "ovalis/menue.h"
#include "ovalis/qt/dialog_qt.h"
#include "ovalis/qt/qt_intern.h"
#include "ovalis/ressourcen.h"

namespace {

// Builds a window's menu bar from its menu template and queues each chosen item as an R_MENU
// record for that window. QT_MENUES is handed to the menu layer as its platform object and
// attaches, removes and updates bars. Its state lies per slot in leisten, where the action list
// runs parallel to Menue_Punkte. The bar covers the top of the window widget, so its height is
// reported through sysFenster_Menu_Hoehe, which makes the window leave room for it.
struct LEISTE {
  QPointer<QMenuBar> Leiste;  // gone with its window
  std::vector<QAction*> Aktionen;  // one per menu item record
};
LEISTE leisten[FENSTER_ANZAHL];

// The generation is stamped at the moment of choice, so sysWndProc can drop the record if the slot
// has a new window by then.
void Befehl_Senden(short fenster, long befehl) {
  ROHEREIGNIS e{};
  e.Art = R_MENU;
  e.Fenster = fenster;
  e.Generation = WindowInfo[fenster].Generation;
  e.Wert = befehl;
  sysEreignis_Anfuegen(e);
}

// Keeps the bar as wide as its window.
class BREITE : public QObject {
 public:
  using QObject::QObject;
  // The cast of parent() holds because the filter is created with the bar as its parent. Returning
  // false lets the window handle the resize as well.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Resize) {
      auto* leiste = static_cast<QMenuBar*>(parent());
      leiste->setGeometry(0, 0, static_cast<QWidget*>(o)->width(), leiste->height());
    }
    return false;
  }
};

void Zeigen(QAction* a, const MENUE_PUNKT& p) {
  a->setText(QString::fromStdString(p.Text));
  a->setEnabled(p.Aktiv != 0);
  // Must precede setChecked, which has no effect on an action that is not checkable.
  a->setCheckable(p.Markiert != 0);
  a->setChecked(p.Markiert != 0);
}

class QT_MENUES : public MENUE_PLATTFORM {
 public:
  void Angebracht(short fenster) override {
    if (WindowInfo[fenster].Frei || WindowInfo[fenster].Widget == nullptr) return;
    // A second attach replaces the old bar and its action list.
    Entfernt(fenster);
    const MENUE_VORLAGE* vorlage = Ressource_Menue(Menue_Name(fenster));
    if (vorlage == nullptr) return;
    LEISTE& l = leisten[fenster];
    l.Leiste = new QMenuBar(WindowInfo[fenster].Widget);
    // The right-aligned popups sit in a second bar in the corner.
    QMenuBar* rechts = nullptr;
    std::vector<QMenu*> popups;
    for (const MENUE_POPUP& p : vorlage->Popups) {
      QMenuBar* bar = l.Leiste;
      if (p.Rechts) {
        if (rechts == nullptr) rechts = new QMenuBar(l.Leiste);
        bar = rechts;
      }
      // One entry per popup in template order, right-aligned ones included, because the item loop
      // indexes this list with p.Popup.
      popups.push_back(bar->addMenu(QString::fromStdString(p.Text)));
    }
    if (rechts != nullptr) l.Leiste->setCornerWidget(rechts, Qt::TopRightCorner);
    for (const MENUE_PUNKT& p : Menue_Punkte(fenster)) {
      QMenu* menu = popups[static_cast<std::size_t>(p.Popup)];
      QAction* a = p.Befehl == 0 ? menu->addSeparator() : menu->addAction(QString());
      if (p.Befehl != 0) {
        Zeigen(a, p);
        const long befehl = p.Befehl;
        QObject::connect(a, &QAction::triggered, a, [fenster, befehl] { Befehl_Senden(fenster, befehl); });
      }
      // Separators are stored too, so that an index in Geaendert means the same record in both
      // lists.
      l.Aktionen.push_back(a);
    }
    QWidget* fensterwidget = WindowInfo[fenster].Widget;
    const int hoehe = l.Leiste->sizeHint().height();
    l.Leiste->setGeometry(0, 0, fensterwidget->width(), hoehe);
    fensterwidget->installEventFilter(new BREITE(l.Leiste));
    l.Leiste->show();
    sysFenster_Menu_Hoehe(fenster, static_cast<short>(hoehe));
    Fenster_Set_Befehl_Pruefung(Menue_Befehl_Erlaubt);
    const BESCHLEUNIGER* tasten = Menue_Beschleuniger(vorlage->Name.c_str());
    if (tasten != nullptr) Fenster_Set_Beschleuniger(fenster, tasten);
  }

  void Entfernt(short fenster) override {
    LEISTE& l = leisten[fenster];
    if (!l.Leiste.isNull() && !WindowInfo[fenster].Frei) sysFenster_Menu_Hoehe(fenster, 0);
    // The menus and actions go with the bar, so the stored action pointers are dropped right
    // after.
    delete l.Leiste;
    l = LEISTE{};
  }

  void Geaendert(short fenster, int punkt) override {
    LEISTE& l = leisten[fenster];
    if (l.Leiste.isNull()) return;
    const std::vector<MENUE_PUNKT>& punkte = Menue_Punkte(fenster);
    if (punkt < 0 || punkt >= static_cast<int>(l.Aktionen.size()) || punkt >= static_cast<int>(punkte.size())) return;
    Zeigen(l.Aktionen[static_cast<std::size_t>(punkt)], punkte[static_cast<std::size_t>(punkt)]);
  }
};

QT_MENUES qt_menues;

}  // namespace

void sysMenue_Qt_Einsetzen() { Menue_Plattform_Setzen(&qt_menues); }

QMenuBar* sysMenue_Leiste(short fenster) {
  return fenster >= 0 && fenster < FENSTER_ANZAHL ? leisten[fenster].Leiste.data() : nullptr;
}
