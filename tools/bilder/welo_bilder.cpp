// Makes every picture the program reads, and card sets from SVG decks.
//
//   welo-bilder alle GRAFIK SYMBOLE
//       writes the fixed pictures into GRAFIK (the program's Ressourcen/Grafik),
//       the delivered card sets into GRAFIK/Kartensets and the program icon
//       into SYMBOLE (hicolor/<n>x<n>/apps/welo.png, hicolor/scalable/apps/welo.svg)
//   welo-bilder kartenset DECK ORDNER NAME
//       turns an SVG card deck (.svg or .svgz, elements named "1_club" ...
//       "king_heart" as in the decks of kdegames-card-data-kf5) into the set
//       NAME in ORDNER; copy it into Ressourcen/Grafik/Kartensets to play with it
//
// Everything is drawn here (Qt on the offscreen platform, the decks through
// Qt SVG) and written with our own PCX writer; the output depends on nothing
// but this program, the decks and the fonts of fonts-liberation2.
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

#include "presentation/bilder.h"
#include "tools/bilder/grundlagen.h"
#include "tools/bilder/karten.h"
#include "tools/bilder/lieferung.h"

// The font library keeps caches it never frees; that is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libQt6Gui.so\n"; }

namespace {

int Hilfe() {
  std::fprintf(stderr,
               "usage: welo-bilder alle GRAFIK SYMBOLE\n"
               "       welo-bilder kartenset DECK ORDNER NAME\n");
  return 2;
}

int Kartenset(const QString& deck, const QString& ordner, const QString& name) {
  if (!Kartensetname_Sicher(name.toUtf8().constData()))
    Abbrechen("„" + name + "“ taugt nicht als Name eines Kartensets (kein /, \\, .. oder Steuerzeichen)");
  const SVG_DECK svg(deck);
  const QString fehler = svg.Fehler();
  if (!fehler.isEmpty()) Abbrechen(deck + ": " + fehler);
  Kartenset_Schreiben(
      ordner, name, [&](FARBE f, BLATT b) { return svg.Karte(f, b); }, Farbton_Klassisch,
      "Kartenset „" + name + "“\nKartenbilder: aus " + deck +
          "\n(für die Lizenz gilt, was für dieses Kartendeck gilt)\n"
          "Farbsymbole und Wertbilder: eigene Zeichnung von Welo, GNU GPL 3 oder später\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() == 4 && a[1] == "alle") return Alles_Schreiben(a[2], a[3]);
  if (a.size() == 5 && a[1] == "kartenset") return Kartenset(a[2], a[3], a[4]);
  return Hilfe();
}
