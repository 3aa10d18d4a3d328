// The file selector, the sound output and the URL opener on
// Qt, and the start of the whole Qt side of dialogs and menus.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QSoundEffect>
#include <QUrl>

#include "ovalis/dateiauswahl.h"
#include "ovalis/dialog.h"
#include "ovalis/hilfe.h"
#include "ovalis/menue.h"
#include "ovalis/qt/dialog_qt.h"
#include "ovalis/qt/qt_intern.h"
#include "ovalis/skript.h"
#include "ovalis/ton.h"

void sysDialog_Qt_Einsetzen();
void sysMenue_Qt_Einsetzen();

namespace {

// Finds the window the file selector opens over. For a number that names no window in use it falls
// back to the active window, where a dialog would get no parent.
QWidget* Eltern(short fenster) {
  if (fenster == DIALOG_UEBER_DIALOG) return sysDialog_Fenster();
  if (fenster >= 0 && fenster < FENSTER_ANZAHL && !WindowInfo[fenster].Frei) return WindowInfo[fenster].Widget;
  return QApplication::activeWindow();
}

int Dateiauswahl_Qt(const DATEIAUSWAHL_ANFRAGE& a, std::string* gewaehlt) {
  QFileDialog d(Eltern(a.Fenster), QString::fromStdString(a.Titel));
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  // Qt does not ask before an existing file is chosen for saving; its name is returned like any
  // other.
  d.setOption(QFileDialog::DontConfirmOverwrite, true);
  d.setAcceptMode(a.Speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // AnyFile also accepts the name of a file that does not exist, even when opening, so the caller
  // must expect the open to fail.
  d.setFileMode(QFileDialog::AnyFile);
  QStringList filter;
  if (!a.Filter.empty()) filter << QString::fromStdString(a.Filter);
  filter << "alle Dateien (*.*)";
  d.setNameFilters(filter);
  // A directory that does not exist is ignored, and the selector starts where Qt puts it.
  if (!a.Verzeichnis.empty() && QDir(QString::fromStdString(a.Verzeichnis)).exists())
    d.setDirectory(QString::fromStdString(a.Verzeichnis));
  // gewaehlt is written only after a confirmed choice; on cancel it keeps its old content.
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return 0;
  *gewaehlt = d.selectedFiles().front().toStdString();
  return 1;
}

class QT_TON : public TON_AUSGABE {
 public:
  void Spielen(const std::string& datei) override {
    Stoppen();
    // Created at the first sound because qt_ton is a static object, constructed before the
    // application exists. The application becomes the parent and deletes the effect, which is
    // reused for later sounds.
    if (effekt_ == nullptr) effekt_ = new QSoundEffect(QApplication::instance());
    effekt_->setSource(QUrl::fromLocalFile(QString::fromStdString(datei)));
    effekt_->play();
  }
  void Stoppen() override {
    if (effekt_ != nullptr) effekt_->stop();
  }

 private:
  QSoundEffect* effekt_ = nullptr;
};
QT_TON qt_ton;

int URL_Qt(const char* url) { return QDesktopServices::openUrl(QUrl(QString::fromUtf8(url))) ? 1 : 0; }

}  // namespace

// Hands over static objects and plain functions, so what the layers keep stays valid while the
// program runs.
void sysDialoge_Initialise() {
  sysDialog_Qt_Einsetzen();
  sysMenue_Qt_Einsetzen();
  Dateiauswahl_Hook_Setzen(Dateiauswahl_Qt);
  Ton_Ausgabe_Setzen(&qt_ton);
  Hilfe_Oeffner_Setzen(URL_Qt);
}

void sysDialoge_Skript() {
  Skript_Zuruecksetzen();
  Ton_Ausgabe_Setzen(nullptr);
  Hilfe_Oeffner_Setzen(nullptr);
}
