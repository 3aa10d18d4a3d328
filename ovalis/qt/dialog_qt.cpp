// Modal dialogs on Qt: each template becomes a QDialog with one widget per
// control, placed where the template puts it. The widgets only show the
// layer's control records; what the user does goes back through the layer.
#include "ovalis/qt/dialog_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

#include <vector>

#include "ovalis/dialog.h"
#include "ovalis/qt/qt_intern.h"

namespace {

// The window of one dialog, tied by Eintrag to its slot in sysDIAL so that events can be reported
// by number. The widgets are children of the dialog and Qt deletes them with it; the vector only
// points to them.
class OVALIS_DIALOG : public QDialog {
 public:
  OVALIS_DIALOG(short eintrag, QWidget* eltern) : QDialog(eltern), Eintrag(eintrag) {}
  short Eintrag;
  std::vector<QWidget*> Widgets;  // one per control record, in template order

 protected:
  // Escape and the close box are a command to the handler, which decides.
  void reject() override { sysDialog_Befehl(Eintrag, DIALOG_ABBRECHEN, 1); }
};

// The slot is checked before Plattform is used. The result is also null for a dialog that is not
// on screen, because Zeigen sets the pointer only while its window exists.
OVALIS_DIALOG* Dialogfenster(short eintrag) {
  if (eintrag < 0 || eintrag >= DIALOG_ANZAHL || !sysDIAL[eintrag].Belegt) return nullptr;
  return static_cast<OVALIS_DIALOG*>(sysDIAL[eintrag].Plattform);
}

// The colour behind a control. Check boxes and radio buttons fill their
// background with the button colour unless told otherwise; they take the
// window colour like every other control, so they sit on it, not in grey.
void Hintergrund(QWidget* w, long id) {
  const short farbe = Dialog_Hintergrund(id);
  if (farbe == DIALOG_TRANSPARENT) {
    w->setAutoFillBackground(false);
    return;
  }
  QPalette p = w->palette();
  p.setColor(QPalette::Window, farbe == DIALOG_WEISS ? QColor(Qt::white) : sysFarbe(farbe, 0));
  w->setPalette(p);
  if (qobject_cast<QCheckBox*>(w) != nullptr || qobject_cast<QRadioButton*>(w) != nullptr)
    w->setBackgroundRole(QPalette::Window);
  w->setAutoFillBackground(true);
}

Qt::Alignment Ausrichtung(int a) {
  if (a == AUSRICHTUNG_MITTE) return Qt::AlignHCenter | Qt::AlignVCenter;
  if (a == AUSRICHTUNG_RECHTS) return Qt::AlignRight | Qt::AlignVCenter;
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// Creates the widget for one record and connects its signals. The handlers capture slot, index and
// id by value, since they run long after this function has returned. Where a control has a state,
// the layer's record is updated first and the command sent second, so that the handler behind the
// command sees the new state.
QWidget* Widget_Bauen(OVALIS_DIALOG* d, int index) {
  const short eintrag = d->Eintrag;
  const DIALOG_ELEMENT& v = sysDIAL[eintrag].Elemente[static_cast<std::size_t>(index)].Vorlage;
  const long id = v.Id;
  const QString text = QString::fromStdString(v.Text);
  QWidget* w = nullptr;
  switch (v.Art) {
    case E_FELD:
    case E_BILD:
      w = new QFrame(d);
      break;
    case E_TEXT: {
      auto* l = new QLabel(text, d);
      l->setWordWrap(true);
      l->setAlignment(Ausrichtung(v.Ausrichtung));
      w = l;
      break;
    }
    case E_LINIE: {
      auto* f = new QFrame(d);
      f->setFrameShape(QFrame::HLine);
      w = f;
      break;
    }
    case E_GRUPPE:
      w = new QGroupBox(text, d);
      break;
    case E_EINGABE: {
      auto* e = new QLineEdit(d);
      // textEdited comes only from the user's typing, not from setText, so text shown by Anzeigen
      // does not return as input.
      QObject::connect(e, &QLineEdit::textEdited, d, [=](const QString& neu) {
        sysDialog_Text_Eingegeben(eintrag, index, neu.toUtf8().constData());
        sysDialog_Befehl(eintrag, id, 0);
      });
      w = e;
      break;
    }
    case E_KNOPF: {
      auto* k = new QPushButton(text, d);
      // Push buttons in a QDialog are auto-default unless told otherwise, and one with the focus
      // would take the Enter key from the button the template marks as default.
      k->setAutoDefault(false);
      k->setDefault(v.Vorgabe != 0);
      QObject::connect(k, &QPushButton::clicked, d, [=] { sysDialog_Befehl(eintrag, id, 1); });
      w = k;
      break;
    }
    case E_KREUZ:
    case E_RADIO: {
      QAbstractButton* k = v.Art == E_KREUZ ? static_cast<QAbstractButton*>(new QCheckBox(text, d))
                                            : static_cast<QAbstractButton*>(new QRadioButton(text, d));
      // Qt would make all radio buttons with the same parent one exclusive group, and here the
      // dialog is the parent of them all. The layer's records decide which ones are set.
      k->setAutoExclusive(false);
      QObject::connect(k, &QAbstractButton::clicked, d, [=] {
        sysDialog_Geklickt(eintrag, index);
        if (index < static_cast<int>(d->Widgets.size())) {
          // Qt has already switched the button when this signal arrives, so the state is taken
          // back from the record, which may differ. Blocking signals keeps this correction from
          // being announced as another change.
          QSignalBlocker sperre(k);
          k->setChecked(sysDIAL[eintrag].Elemente[static_cast<std::size_t>(index)].Gewaehlt != 0);
        }
        sysDialog_Befehl(eintrag, id, 1);
      });
      w = k;
      break;
    }
    case E_AUSWAHL: {
      auto* c = new QComboBox(d);
      // activated is sent for a choice by the user only, not when Anzeigen fills the list or sets
      // the current entry.
      QObject::connect(c, &QComboBox::activated, d, [=](int nummer) {
        sysDialog_Auswahl(eintrag, index, nummer);
        d->update();
        sysDialog_Befehl(eintrag, id, 0);
      });
      w = c;
      break;
    }
  }
  w->setObjectName(QString::number(id));
  w->setGeometry(v.X, v.Y, v.B, v.H);
  Hintergrund(w, id);
  return w;
}

// Shows control record `index` in its widget.
void Anzeigen(OVALIS_DIALOG* d, int index) {
  // Records can change while Zeigen is still adding widgets. An index without a widget is skipped,
  // and the second loop in Zeigen shows that record later.
  if (index < 0 || index >= static_cast<int>(d->Widgets.size())) return;
  const STEUERELEMENT& e = sysDIAL[d->Eintrag].Elemente[static_cast<std::size_t>(index)];
  QWidget* w = d->Widgets[static_cast<std::size_t>(index)];
  // Changes made here come from the layer and must not be reported back to it as signals. The
  // block ends when the function returns.
  const QSignalBlocker sperre(w);
  const QString text = QString::fromStdString(e.Text);
  w->setEnabled(!e.Gesperrt);
  switch (e.Vorlage.Art) {
    case E_TEXT: static_cast<QLabel*>(w)->setText(text); break;
    case E_GRUPPE: static_cast<QGroupBox*>(w)->setTitle(text); break;
    case E_EINGABE: {
      auto* l = static_cast<QLineEdit*>(w);
      // setText moves the cursor to the end, so unchanged text is left alone; otherwise a refresh
      // while the user types in the middle would make the cursor jump.
      if (l->text() != text) l->setText(text);
      l->setReadOnly(e.Nur_Lesen != 0);
      break;
    }
    case E_KNOPF: static_cast<QPushButton*>(w)->setText(text); break;
    case E_KREUZ:
    case E_RADIO: {
      auto* k = static_cast<QAbstractButton*>(w);
      k->setText(text);
      k->setChecked(e.Gewaehlt != 0);
      break;
    }
    case E_AUSWAHL: {
      auto* c = static_cast<QComboBox*>(w);
      // Clearing the list drops the current entry, so the selection has to be set after the
      // entries are added. An Auswahl of -1 shows none.
      c->clear();
      for (const std::string& t : e.Eintraege) c->addItem(QString::fromStdString(t));
      c->setCurrentIndex(e.Auswahl);
      break;
    }
    default: break;
  }
  w->update();
}

// Finds the window the dialog belongs to: the dialog below it, taken from its own record, or a
// window in use. With null the dialog opens without a parent.
QWidget* Eltern_Widget(short eintrag, short eltern) {
  if (eltern == DIALOG_UEBER_DIALOG) {
    const short unten = sysDIAL[eintrag].Eltern;
    OVALIS_DIALOG* d = Dialogfenster(unten);
    return d;
  }
  if (eltern >= 0 && eltern < FENSTER_ANZAHL && !WindowInfo[eltern].Frei) return WindowInfo[eltern].Widget;
  return nullptr;
}

class QT_DIALOGE : public DIALOG_PLATTFORM {
 public:
  // Builds the window on the stack, runs it and returns only when the dialog has ended.
  void Zeigen(short eintrag, short eltern) override {
    DIALREC& rec = sysDIAL[eintrag];
    OVALIS_DIALOG d(eintrag, Eltern_Widget(eintrag, eltern));
    d.setWindowTitle(QString::fromStdString(rec.Vorlage->Titel));
    d.setFixedSize(rec.Vorlage->B, rec.Vorlage->H);
    d.setModal(true);
    // Set before the widgets are built, so that changes made by the layer from here on find the
    // window, and cleared at the end, before d is destroyed.
    rec.Plattform = &d;
    for (int i = 0; i < static_cast<int>(rec.Elemente.size()); ++i) d.Widgets.push_back(Widget_Bauen(&d, i));
    // Input fields and selection lists were built empty and get their content here, along with the
    // locked and checked states of the records.
    for (int i = 0; i < static_cast<int>(rec.Elemente.size()); ++i) Anzeigen(&d, i);
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    // Centres the dialog: 600 wide on a screen of 1920 gives 660. For a dialog larger than the
    // screen the lower bound of 0 keeps its top left corner visible.
    d.move(std::max(0, (schirm.width() - d.width()) / 2), std::max(0, (schirm.height() - d.height()) / 2));
    // Runs after all widgets exist, so what it changes in the records can be shown at once through
    // Element_Geaendert.
    const int fokus = sysDialog_Vorbereiten(eintrag);
    if (fokus) {
      // The first enabled control in template order that accepts the focus gets it; frames and
      // labels do not accept it.
      for (QWidget* w : d.Widgets) {
        if (w->focusPolicy() != Qt::NoFocus && w->isEnabled()) {
          w->setFocus();
          break;
        }
      }
    }
    // The preparation may already have ended the dialog. Calling exec then would open it again and
    // wait for a second end.
    if (!rec.Beendet) d.exec();
    rec.Plattform = nullptr;
  }

  void Beenden(short eintrag) override {
    OVALIS_DIALOG* d = Dialogfenster(eintrag);
    // done hides the window and lets exec return, but the object lives until Zeigen returns, so a
    // handler can end the dialog from within a click.
    if (d != nullptr) d->done(0);
  }

  void Element_Geaendert(short eintrag, int index) override {
    OVALIS_DIALOG* d = Dialogfenster(eintrag);
    if (d != nullptr) Anzeigen(d, index);
  }

  int Systemschrift_16() override { return sysfont_size == 16; }
};

QT_DIALOGE qt_dialoge;

}  // namespace

void sysDialog_Qt_Einsetzen() { Dialog_Plattform_Setzen(&qt_dialoge); }

QDialog* sysDialog_Fenster() {
  // Falls back to the dialog being set up when none is being handled.
  const short eintrag = activeDlg >= 0 ? activeDlg : newDlg;
  return Dialogfenster(eintrag);
}

QWidget* sysDialog_Steuerelement(long control) {
  OVALIS_DIALOG* d = static_cast<OVALIS_DIALOG*>(sysDialog_Fenster());
  if (d == nullptr) return nullptr;
  // The record index serves as widget index too, because Zeigen adds the widgets in the order of
  // the records. The upper bound covers a dialog still being built.
  const int i = sysDialog_Element(d->Eintrag, control);
  return i < 0 || i >= static_cast<int>(d->Widgets.size()) ? nullptr : d->Widgets[static_cast<std::size_t>(i)];
}
