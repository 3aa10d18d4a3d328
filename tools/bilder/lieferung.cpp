/*
 * Draws the pictures in memory, hands them to the PCX writer for their depth, then has the card
 * sets and the icon written. Alles_Schreiben sets the order and makes the picture folder before
 * the first file goes into it. Deck_Sets is the table behind the sets made from installed decks:
 * one row supplies the deck's path, the set's name and, through Herkunft, the note on source and
 * licence. Failures are not returned; Abbrechen ends the run.
 */
#include "tools/bilder/lieferung.h"

#include <QDir>

#include <string>
#include <vector>

#include "ovalis/text.h"
#include "presentation/texte.h"
#include "tools/bilder/grundlagen.h"
#include "tools/bilder/karten.h"
#include "tools/bilder/symbol.h"
#include "tools/bilder/tafeln.h"
#include "tools/bilder/tisch.h"

namespace {

const char Decks[] = "/usr/share/carddecks/";
const char Copyright[] = "/usr/share/doc/kdegames-card-data-kf5/copyright";

// A delivered set made from a deck of Debian's kdegames-card-data-kf5.
struct DECK_SET {
  QString Name;
  const char* Deck;  // directory below /usr/share/carddecks
  const char* Datei;
  const char* Lizenz;
};

// The name as the program's catalogue stores it, converted as the program
// converts it before it names a file.
QString Setname(const char* gespeichert) {
  // The first call has no target and only supplies the length. The second is given one more than
  // that, for the closing zero, which std::string has room for behind its last character.
  std::string t(static_cast<std::size_t>(String_Convert(nullptr, gespeichert, 0)), '\0');
  String_Convert(t.data(), gespeichert, t.size() + 1);
  return QString::fromStdString(t);
}

std::vector<DECK_SET> Deck_Sets() {
  return {
      {Setname(Text_Kartenset_Franzosisch()), "svg-nicu-white", "white.svgz",
       "GNU GPL 2 oder später (Abschnitt „Files: *“, The K Desktop Environment project)"},
      {"Klassisches Blatt", "svg-standard", "standard.svgz",
       "GNU GPL 2 oder später (Abschnitt „Files: carddecks/svg-standard/*“)"},
      {"Pariser Bild", "svg-gm-paris", "paris.svgz",
       "GNU GPL 2 oder später (Abschnitt „Files: *“, The K Desktop Environment project)"},
  };
}

QString Herkunft(const DECK_SET& s) {
  // %2 is used twice, so the second row of Deck_Sets gives the path
  // /usr/share/carddecks/svg-standard/standard.svgz.
  return QString("Kartenset „%1“\n"
                 "Kartenbilder: aus dem Kartendeck %2 (%3%2/%4) des Debian-Pakets kdegames-card-data-kf5,\n"
                 "vom Werkzeug welo-bilder auf 96 x 128 Pixel gebracht und mit Welos Kartenrand versehen.\n"
                 "Lizenz der Kartenbilder: %5\n(siehe %6)\n"
                 "Farbsymbole und Wertbilder: eigene Zeichnung von Welo, GNU GPL 3 oder später.\n")
      .arg(s.Name, s.Deck, Decks, s.Datei, s.Lizenz, Copyright);
}

void Kartensets_Schreiben(const QString& ordner) {
  Kartenset_Schreiben(ordner, Setname(Text_Kartenset_Einfach()), Einfache_Karte, Farbton_Vierfarbig,
                      QString("Kartenset „%1“\nKartenbilder, Farbsymbole und Wertbilder: eigene Zeichnung von Welo.\n"
                              "Lizenz: GNU GPL 3 oder später.\n"
                              "Vierfarbig: Kreuz schwarz, Pik grün, Herz rot, Karo orange.\n")
                          .arg(Setname(Text_Kartenset_Einfach())));
  for (const DECK_SET& s : Deck_Sets()) {
    // The lambda below holds deck by reference, so deck has to live until Kartenset_Schreiben
    // returns.
    const SVG_DECK deck(QString(Decks) + s.Deck + "/" + s.Datei);
    const QString fehler = deck.Fehler();
    // Checked before any card is drawn; the directory in front tells which deck failed.
    if (!fehler.isEmpty()) Abbrechen(QString(s.Deck) + ": " + fehler);
    Kartenset_Schreiben(
        ordner, s.Name, [&](FARBE f, BLATT b) { return deck.Karte(f, b); }, Farbton_Klassisch, Herkunft(s));
  }
}

}  // namespace

int Alles_Schreiben(const QString& grafik, const QString& symbole) {
  // mkpath also succeeds when the folder is already there, so a repeated run gets past this.
  if (!QDir().mkpath(grafik)) Abbrechen("kann den Ordner " + grafik + " nicht anlegen");
  const QString g = grafik + "/";
  PCX_24_Schreiben(Tischbild(), g + Text_Dateiname_HG_Welo());
  PCX_24_Schreiben(Stapelbild(), g + Text_Dateiname_Stapel());
  PCX_24_Schreiben(Listenbild(), g + Text_Dateiname_HG_Liste());
  PCX_1Bit_Schreiben(Maskenbild(), g + Text_Dateiname_Maske());
  PCX_24_Schreiben(Logobild(), g + Text_Dateiname_TITELLOGO());
  PCX_Palette_Schreiben(Reizwertbild(), g + Text_Dateiname_Reizwert_PCX());
  PCX_24_Schreiben(Tastaturbild(), g + Text_Dateiname_Tastatur());
  Kartensets_Schreiben(grafik + "/Kartensets");
  Symbole_Schreiben(symbole);
  return 0;
}
