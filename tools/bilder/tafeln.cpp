/*
 * Paints three independent pictures and returns them as images; writing them is left to the
 * caller. The logo has a fixed layout. The bid table works out its values from SPIELART and Reiw
 * and its height from how many there are. The keyboard help joins the key table and the menu of
 * the resources in its left column and has fixed texts in the right one. The small drawing helpers
 * share the caller's painter, and several leave their font and pen set, so callers choose both
 * again before their own text.
 */
#include "tools/bilder/tafeln.h"

#include <QPainter>
#include <QRadialGradient>

#include <vector>

#include "flow/reizen.h"
#include "model/spielart.h"
#include "ovalis/ressourcen.h"
#include "tools/bilder/figuren.h"
#include "tools/bilder/grundlagen.h"
#include "tools/bilder/karten.h"

namespace {

void Zentriert(QPainter& p, const QRectF& r, const QString& text) { p.drawText(r, Qt::AlignCenter, text); }

void Symbol(QPainter& p, FARBE farbe, QPointF mitte, double groesse, const QColor& ton) {
  p.save();
  p.translate(mitte);
  p.scale(groesse, groesse);
  p.fillPath(Farbsymbol(farbe), ton);
  p.restore();
}

}  // namespace

// ---- the title logo ----

QImage Logobild() {
  QImage bild(340, 323, QImage::Format_RGB32);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QRadialGradient licht(QPointF(170, 150), 260);
  licht.setColorAt(0, Filz().lighter(135));
  licht.setColorAt(1, Filz().darker(130));
  // Covers the whole image, whose pixels are undefined until now.
  p.fillRect(bild.rect(), licht);
  p.setPen(QPen(QColor(236, 220, 160), 3));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(6.5, 6.5, 327, 310), 14, 14);

  p.setFont(Schrift_Serif(78, true));
  p.setPen(QColor(0, 40, 0, 150));
  // The shadow: the same word, 3 to the right and 4 down, drawn first so that the bright one lies
  // over it.
  Zentriert(p, QRectF(3, 19, 340, 90), "WELO");
  p.setPen(QColor(250, 236, 170));
  Zentriert(p, QRectF(0, 15, 340, 90), "WELO");
  p.setFont(Schrift_Sans(17, true));
  p.setPen(QColor(236, 246, 226));
  Zentriert(p, QRectF(0, 96, 340, 24), "Welo zu dritt");

  // The mice stand 102 to either side of the middle at 170 and are drawn before the cards, which
  // may therefore overlap them.
  Maus(p, QPointF(68, 262), 96, Fell_Grau, 1);
  Maus(p, QPointF(272, 262), 96, Fell_Braun, -1);
  const FARBE farben[4] = {Kreuz, Pik, Herz, Karo};
  for (int i = 0; i < 4; ++i) {
    p.save();
    p.translate(170, 262);
    // Gives -27, -9, 9 and 27 degrees, a fan even on both sides. The cards end 41 above the
    // turning point.
    p.rotate(-27 + 18 * i);
    p.drawImage(QRectF(-29, -118, 58, 77), Einfache_Karte(farben[i], Bube));
    p.restore();
  }
  p.setFont(Schrift_Sans(15));
  p.setPen(QColor(236, 246, 226));
  Zentriert(p, QRectF(0, 276, 340, 26), "Du gegen zwei M\u00e4use");
  p.end();
  return bild;
}

// ---- the bid values ----

namespace {

constexpr int Rand = 14, Zeilenhoehe = 17, Kopfspalte = 112, Spalte = 54;
constexpr SPIELART::TRUMPF Spalten[5] = {SPIELART::Karo, SPIELART::Herz, SPIELART::Pik, SPIELART::Kreuz,
                                         SPIELART::Grand};

// The highest multiplier a game can reach: every matador, the game itself,
// hand, schneider, schneider announced, schwarz, schwarz announced, open.
int Hoechste_Stufe(SPIELART::TRUMPF t) {
  const SPIELART ouvert(t, SPIELART::Offen_Hand, SPIELART::Schwarz);
  // The matadors are added here: four jacks in grand, in a suit also its seven other cards. With
  // one for each of the seven other steps named above, a suit reaches 18 and grand 11.
  return ouvert.Spielstufe() + (t == SPIELART::Grand ? 4 : 11);
}

QColor Rot() { return Zeichenfarbe(2); }

}  // namespace

QImage Reizwertbild() {
  // The rows start at multiplier 2, the lowest a won or lost game has, hence one less than the
  // highest: 17 rows for 18. Any suit would do here, as they share the same limit; grand ends
  // earlier.
  const int stufen = Hoechste_Stufe(SPIELART::Kreuz) - 1;
  const int breite = 2 * Rand + Kopfspalte + 5 * Spalte;
  const int tabelle_oben = 54, tabelle_hoehe = 38 + stufen * Zeilenhoehe;
  std::vector<short> werte;
  // Leaves out the first and the last entry of the Reiw table.
  for (short n = 1; n < Reiw_Anzahl() - 1; ++n) werte.push_back(Reiw(n));
  // Rounds up to full rows of 14: 14 values take one row, 15 take two.
  const int reihen = static_cast<int>((werte.size() + 13) / 14);
  // The 64 is the sum of the steps y takes below the table: 14 for the gap, 30 for the null line
  // and 20 for the heading. Change them together, or the last row of values is cut off or leaves a
  // gap.
  const int hoehe = tabelle_oben + tabelle_hoehe + 64 + reihen * 16 + Rand;

  QImage bild(breite, hoehe, QImage::Format_RGB32);
  bild.fill(Zeichenfarbe(0));
  QPainter p(&bild);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.fillRect(QRect(0, 0, breite, 42), Zeichenfarbe(12));
  p.setPen(Zeichenfarbe(0));
  p.setFont(Schrift_Serif(22, true));
  Zentriert(p, QRectF(0, 0, breite, 42), "Reizwerte");

  const int links = Rand + Kopfspalte;
  p.fillRect(QRect(Rand, tabelle_oben, breite - 2 * Rand, 38), Zeichenfarbe(8));
  // The stripes come before the texts and rules, which they would otherwise cover.
  for (int z = 0; z < stufen; ++z)
    if (z % 2 == 1) p.fillRect(QRect(Rand, tabelle_oben + 38 + z * Zeilenhoehe, breite - 2 * Rand, Zeilenhoehe), Zeichenfarbe(15));
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(Schrift_Sans(12, true));
  p.setPen(Zeichenfarbe(1));
  Zentriert(p, QRectF(Rand, tabelle_oben, Kopfspalte, 38), "Spitzen\nSpiel");
  for (int s = 0; s < 5; ++s) {
    const SPIELART art(Spalten[s], SPIELART::Normal, SPIELART::Einfach);
    const QRectF kopf(links + s * Spalte, tabelle_oben, Spalte, 38);
    if (Spalten[s] == SPIELART::Grand) {
      p.setPen(Zeichenfarbe(1));
      Zentriert(p, kopf.adjusted(0, 2, 0, -18), "Grand");
    } else {
      // Relies on the suits having the same numbers in TRUMPF and FARBE. Grand has no suit and is
      // dealt with in the branch above.
      const FARBE f = static_cast<FARBE>(Spalten[s]);
      Symbol(p, f, QPointF(kopf.center().x(), kopf.top() + 11), 15, f == Herz || f == Karo ? Rot() : Zeichenfarbe(1));
    }
    p.setPen(Zeichenfarbe(1));
    Zentriert(p, kopf.adjusted(0, 18, 0, 0), QString::number(art.Grundwert()));
  }
  p.setFont(Schrift_Sans(12));
  for (int z = 0; z < stufen; ++z) {
    // The game itself counts one, so row 0 is "mit/ohne 1" with multiplier 2. At a base value of
    // 12 it shows 24, the next row 36.
    const int stufe = z + 2;
    const QRectF zeile(Rand, tabelle_oben + 38 + z * Zeilenhoehe, Kopfspalte, Zeilenhoehe);
    p.setPen(Zeichenfarbe(1));
    p.drawText(zeile.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, QString("mit/ohne %1").arg(stufe - 1));
    p.drawText(zeile.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignRight, QString::number(stufe));
    for (int s = 0; s < 5; ++s) {
      // Grand runs out of multipliers before the suits do; its lower cells stay empty.
      if (stufe > Hoechste_Stufe(Spalten[s])) continue;
      const SPIELART art(Spalten[s], SPIELART::Normal, SPIELART::Einfach);
      p.drawText(QRectF(links + s * Spalte, zeile.top(), Spalte - 10, Zeilenhoehe), Qt::AlignVCenter | Qt::AlignRight,
                 QString::number(art.Grundwert() * stufe));
    }
  }
  p.setPen(QPen(Zeichenfarbe(9), 1));
  // Without smoothing the one pixel rules fall on whole pixels instead of blurring over two.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  // drawRect with a one pixel pen paints one pixel more than the width given; the -1 puts the
  // right edge on the last column of the header band.
  p.drawRect(QRect(Rand, tabelle_oben, breite - 2 * Rand - 1, tabelle_hoehe));
  for (int s = 0; s <= 5; ++s) p.drawLine(links + s * Spalte, tabelle_oben, links + s * Spalte, tabelle_oben + tabelle_hoehe);
  p.drawLine(Rand, tabelle_oben + 38, breite - Rand - 1, tabelle_oben + 38);

  int y = tabelle_oben + tabelle_hoehe + 14;
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Zeichenfarbe(1));
  p.setFont(Schrift_Sans(12, true));
  p.drawText(QPointF(Rand, y + 12), "Null:");
  p.setFont(Schrift_Sans(12));
  const struct {
    SPIELART::SPIEL_TYP Typ;
    const char* Name;
  } nullspiele[] = {{SPIELART::Normal, "einfach"}, {SPIELART::Hand, "Hand"}, {SPIELART::Offen, "ouvert"},
                    {SPIELART::Offen_Hand, "ouvert Hand"}};
  QString nulltext;
  for (const auto& n : nullspiele) {
    if (!nulltext.isEmpty()) nulltext += "   \u00b7   ";
    // Null has no multiplier: the kind of game alone decides the value, which is printed as
    // Grundwert returns it.
    nulltext += QString("%1 %2").arg(n.Name).arg(SPIELART(SPIELART::Null, n.Typ, SPIELART::Einfach).Grundwert());
  }
  p.drawText(QPointF(Rand + 44, y + 12), nulltext);
  y += 30;
  p.setFont(Schrift_Sans(12, true));
  p.drawText(QPointF(Rand, y + 12), "Alle Reizwerte der Reihe nach:");
  y += 20;
  p.setFont(Schrift_Sans(12));
  for (std::size_t i = 0; i < werte.size(); ++i) {
    // Fills row by row: index 16 lands in row 1, column 2, both counted from 0.
    const int spalte = static_cast<int>(i % 14), reihe = static_cast<int>(i / 14);
    p.drawText(QRectF(Rand + spalte * (breite - 2 * Rand) / 14.0, y + reihe * 16, (breite - 2 * Rand) / 14.0 - 4, 16),
               Qt::AlignVCenter | Qt::AlignRight, QString::number(werte[i]));
  }
  p.end();
  return bild;
}

// ---- the keyboard help ----

namespace {

QString Tastenname(const TASTEN_EINTRAG& t) {
  QString name;
  if (t.Umschalter & TASTE_MIT_STRG) name += "Strg+";
  if (t.Umschalter & TASTE_MIT_UMSCHALT) name += "Umschalt+";
  if (t.Umschalter & TASTE_MIT_ALT) name += "Alt+";
  // A Zeichen of 0 marks a function key. With control and shift set and Funktion 5 the name is
  // "Strg+Umschalt+F5".
  return name + (t.Zeichen != 0 ? QString(QChar(t.Zeichen)) : QString("F%1").arg(t.Funktion));
}

// The menu text of a command, without the marked letter, the key and the dots.
QString Befehlstext(long befehl) {
  // Searches the entries directly below each popup and takes the first one with this command. A
  // command without an entry ends the run, so a key in the table needs a menu entry too.
  const MENUE_VORLAGE* menue = Ressource_Menue("WELOMENU");
  if (menue == nullptr) Abbrechen("das Menü WELOMENU fehlt in den Ressourcen");
  for (const MENUE_POPUP& popup : menue->Popups)
    for (const MENUE_EINTRAG& e : popup.Eintraege)
      if (e.Befehl == befehl) {
        // The key stands behind the tab. "&Laden ...\tF3" becomes "&Laden ...", then "Laden ...",
        // then "Laden " once the dots are gone, which is why it is trimmed a second time.
        QString t = QString::fromStdString(e.Text).section('\t', 0, 0);
        t.remove('&');
        t = t.trimmed();
        if (t.endsWith("...")) t.chop(3);
        return t.trimmed();
      }
  Abbrechen(QString("der Befehl %1 hat keinen Menüeintrag").arg(befehl));
}

// A key cap: a raised, rounded key with its name; returns its width.
double Taste(QPainter& p, QPointF ort, const QString& name) {
  // A single character from U+2190 on, such as an arrow, gets the larger font. The size is tested
  // first, so an empty name is not indexed.
  p.setFont(name.size() == 1 && name[0].unicode() >= 0x2190 ? Schrift_Sans(16, true) : Schrift_Sans(11, true));
  // Measured after setFont, since the metrics belong to the current font. A name 30 wide gives a
  // cap of 44, one 6 wide the minimum of 24.
  const double b = std::max(24.0, p.fontMetrics().horizontalAdvance(name) + 14.0);
  const QRectF r(ort.x(), ort.y(), b, 20);
  p.setPen(QPen(QColor(120, 120, 130), 1));
  p.setBrush(QColor(200, 200, 208));
  // The darker shape, 1.5 lower and drawn first, shows below the light one as the side of the key.
  p.drawRoundedRect(r.translated(0, 1.5), 4, 4);
  p.setBrush(QColor(248, 248, 250));
  p.drawRoundedRect(r.adjusted(0, 0, 0, -1), 4, 4);
  p.setPen(QColor(30, 30, 40));
  Zentriert(p, r.adjusted(0, 0, 0, -1), name);
  return b;
}

void Eintrag(QPainter& p, double x, double y, const QStringList& tasten, const QString& text, double spalte) {
  double dx = 0;
  for (int i = 0; i < tasten.size(); ++i) {
    if (i > 0) dx += 4;
    // Two caps of 24 start at 0 and 28 and end at 52. The text starts at spalte whatever their
    // width, so spalte has to be larger than the widest row of caps.
    dx += Taste(p, QPointF(x + dx, y), tasten[i]);
  }
  p.setFont(Schrift_Sans(12));
  p.setPen(QColor(30, 36, 40));
  p.drawText(QRectF(x + spalte, y - 1, 1000, 22), Qt::AlignVCenter | Qt::AlignLeft, text);
}

void Ueberschrift(QPainter& p, double x, double y, const QString& text) {
  p.setFont(Schrift_Sans(14, true));
  p.setPen(Zeichenfarbe(12));
  // Here y is the baseline of the text, while Eintrag takes the upper edge of the key: a heading
  // at 66 goes with a first entry at 76.
  p.drawText(QPointF(x, y), text);
}

}  // namespace

QImage Tastaturbild() {
  const TASTEN_VORLAGE* tasten = Ressource_Tasten("WELOMENU");
  if (tasten == nullptr) Abbrechen("die Tastentabelle WELOMENU fehlt in den Ressourcen");
  const int breite = 640;
  // The left column needs 26 per key, the right one at least 440. With 14 keys 434 is raised to
  // 440 and the picture is 456 high; with 15 it is 476.
  const int hoehe = std::max(70 + 26 * static_cast<int>(tasten->Tasten.size()), 440) + 16;
  QImage bild(breite, hoehe, QImage::Format_RGB32);
  bild.fill(QColor(250, 250, 244));
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.fillRect(QRect(0, 0, breite, 40), Filz());
  p.setPen(QColor(250, 236, 170));
  p.setFont(Schrift_Serif(22, true));
  Zentriert(p, QRectF(0, 0, breite, 40), "Tastatursteuerung");

  Ueberschrift(p, 16, 66, "Men\u00fcbefehle");
  double y = 76;
  for (const TASTEN_EINTRAG& t : tasten->Tasten) {
    // A combination such as "Strg+F5" is one name and so gets one cap; the right column passes
    // separate names for separate caps.
    Eintrag(p, 16, y, {Tastenname(t)}, Befehlstext(t.Befehl), 104);
    y += 26;
  }

  const double x = 330;
  p.setPen(QPen(QColor(210, 214, 200), 1));
  p.drawLine(QPointF(x - 14, 52), QPointF(x - 14, hoehe - 14));
  // Unlike the menu keys, these are written out here, so a change to the keys of the table has to
  // be repeated by hand.
  const QString links = "\u2190", rechts = "\u2192", hoch = "\u2191", runter = "\u2193", eingabe = "Eingabe";
  const double sp = 92;
  Ueberschrift(p, x, 66, "Karte ausspielen");
  Eintrag(p, x, 76, {links, rechts}, "eine Karte anheben", sp);
  Eintrag(p, x, 102, {hoch, runter}, "sie ausspielen", sp);
  Ueberschrift(p, x, 150, "Reizen");
  Eintrag(p, x, 160, {hoch}, "den Reizknopf w\u00e4hlen", sp);
  Eintrag(p, x, 186, {runter}, "\u201ePasse\u201c w\u00e4hlen", sp);
  Eintrag(p, x, 212, {eingabe}, "den gew\u00e4hlten Knopf dr\u00fccken", sp);
  Ueberschrift(p, x, 260, "Abheben");
  Eintrag(p, x, 270, {hoch, runter}, "die Stelle im Stapel w\u00e4hlen", sp);
  Eintrag(p, x, 296, {eingabe}, "dort abheben", sp);
  Ueberschrift(p, x, 344, "Weiter");
  Eintrag(p, x, 354, {eingabe}, "weiter, wenn der Tisch wartet", sp);
  p.setFont(Schrift_Sans(11));
  p.setPen(QColor(90, 96, 90));
  // The rectangle ends at 444, within the smallest possible height of 456.
  p.drawText(QRectF(x, 396, breite - x - 12, 48), Qt::TextWordWrap,
             "Mit der Maus: Karten ziehen, um sie zu ordnen oder auszuspielen; ein Klick auf einen Stapel zeigt den letzten Stich.");
  p.end();
  return bild;
}
