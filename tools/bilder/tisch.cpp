#include "tools/bilder/tisch.h"

#include <QPainter>

#include <cstdint>

#include "tools/bilder/figuren.h"
#include "tools/bilder/grundlagen.h"
#include "tools/bilder/karten.h"

namespace {

// A fixed sequence, so that every build draws the same felt.
struct RAUSCHEN {
  std::uint32_t Zustand = 12345;
  int Naechstes(int spanne) {
    Zustand = Zustand * 1103515245u + 12345u;
    return static_cast<int>((Zustand >> 16) % static_cast<std::uint32_t>(2 * spanne + 1)) - spanne;
  }
};

int Begrenzt(int wert) { return wert < 0 ? 0 : wert > 255 ? 255 : wert; }

// The felt in the dark colour of table palette 0, woven a little, so that the
// corners the program paints in that colour vanish in it.
void Filz_Weben(QImage* bild) {
  RAUSCHEN r;
  const QColor f = Filz();
  for (int y = 0; y < bild->height(); ++y)
    for (int x = 0; x < bild->width(); ++x) {
      const int faden = ((x + y) % 4 == 0 ? 2 : 0) - ((x - y + 4000) % 4 == 0 ? 1 : 0);
      const int d = r.Naechstes(2) + faden;
      bild->setPixelColor(x, y, QColor(Begrenzt(f.red() + d / 2), Begrenzt(f.green() + d), Begrenzt(f.blue() + d / 2)));
    }
}

constexpr int Sitz_Mitte[3] = {208, 320, 432};  // the trick places of Hinterhand, Vorhand, Mittelhand

// A light, half-transparent field on the felt under a text the table writes.
void Schild(QPainter& p, const QRectF& r) {
  p.save();
  p.setPen(QPen(QColor(170, 225, 160, 150), 1));
  p.setBrush(QColor(190, 232, 180, 120));
  p.drawRoundedRect(r, 5, 5);
  p.restore();
}

void Einstellungsschild(QPainter& p) {
  const QRectF schild(250, 8, 140, 64);
  Tafel(p, schild, 8);
  p.setPen(Zeichenfarbe(12));
  p.setFont(Schrift_Serif(26, true));
  p.drawText(QRectF(schild.x(), schild.y() + 2, schild.width(), 32), Qt::AlignCenter, "WELO");
  Zahnrad(p, QPointF(schild.x() + 22, schild.y() + 47), 8, Zeichenfarbe(12));
  p.setPen(QColor(40, 60, 40));
  p.setFont(Schrift_Sans(12));
  p.drawText(QRectF(schild.x() + 34, schild.y() + 38, 100, 18), Qt::AlignVCenter | Qt::AlignLeft, "Einstellungen");
}

}  // namespace

QImage Tischbild() {
  QImage bild(640, 400, QImage::Format_RGB32);
  Filz_Weben(&bild);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(QPen(QColor(150, 220, 150, 70), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(4.5, 4.5, 631, 391), 14, 14);

  Tafel(p, QRectF(52, 8, 170, 80));   // bidding and the declared game
  Tafel(p, QRectF(456, 8, 178, 80));  // round and scores
  Einstellungsschild(p);
  Schild(p, QRectF(14, 98, 100, 34));   // points of the left pile
  Schild(p, QRectF(526, 98, 100, 34));  // and of the right one
  Schild(p, QRectF(14, 240, 100, 19));  // the declarer under the left pile
  Schild(p, QRectF(526, 224, 100, 35)); // the defenders under the right one

  const FELL* felle[3] = {&Fell_Grau, &Fell_Braun, &Fell_Hell};
  const int blicke[3] = {1, 0, -1};
  for (int s = 0; s < 3; ++s) {
    Schild(p, QRectF(Sitz_Mitte[s] - 44, 101, 88, 19));  // the seat's role
    Maus(p, QPointF(Sitz_Mitte[s], 233), 106, *felle[s], blicke[s]);
    Schild(p, QRectF(Sitz_Mitte[s] - 46, 240, 92, 19));  // its name
  }
  p.end();
  return bild;
}

// The pile of won cards from the front and a little above: the back of the
// top card, then the edges of the cards below, two in every middle strip.
QImage Stapelbild() {
  constexpr int s = 4;
  QImage gross(96 * s, 41 * s, QImage::Format_RGB32);
  gross.fill(Filz());
  QPainter p(&gross);
  p.setRenderHint(QPainter::Antialiasing);
  Rueckseite(p, QRectF(0.5 * s, 0.5 * s, 95 * s, 31 * s), 5 * s);
  p.end();
  QImage bild = Verkleinert(gross, 96, 41);
  const QColor kante(238, 238, 232), fuge(150, 150, 150), umriss(90, 90, 90);
  auto zeile = [&](int y, const QColor& c) {
    for (int x = 1; x < 95; ++x) bild.setPixelColor(x, y, c);
    bild.setPixelColor(0, y, umriss);
    bild.setPixelColor(95, y, umriss);
  };
  zeile(32, kante);
  zeile(33, fuge);
  zeile(34, kante);
  zeile(35, fuge);
  zeile(36, kante);
  zeile(37, fuge);
  zeile(38, kante);
  zeile(39, umriss);
  for (int x = 0; x < 96; ++x) bild.setPixelColor(x, 40, Filz().darker(150));
  return bild;
}

// ---- the score list ----

namespace {

const QColor Papier(252, 250, 240), Linien(196, 206, 222), Trenner(150, 160, 178), Schrift(30, 36, 60);

// The right edges of the column groups, from the list window's columns.
constexpr int Spaltengrenzen[] = {24, 48, 66, 85, 97, 109, 121, 133, 145, 157, 185, 213,
                                  274, 286, 299, 358, 370, 383, 442, 454, 467};

void Spalten(QPainter& p, double oben, double unten) {
  p.setPen(QPen(Trenner, 1));
  for (int x : Spaltengrenzen) p.drawLine(QPointF(x + 0.5, oben), QPointF(x + 0.5, unten));
}

void Senkrecht(QPainter& p, double x, double unten, const QString& text) {
  p.save();
  p.translate(x, unten);
  p.rotate(-90);
  p.drawText(QPointF(0, 0), text);
  p.restore();
}

void Mitte(QPainter& p, double x, double grundlinie, const QString& text) {
  const double b = p.fontMetrics().horizontalAdvance(text);
  p.drawText(QPointF(x - b / 2, grundlinie), text);
}

// Captions between two column edges: across when they fit, else upwards.
void Beschriftung(QPainter& p, int links, int rechts, const QString& text) {
  const double b = p.fontMetrics().horizontalAdvance(text);
  if (b <= rechts - links - 3) {
    Mitte(p, (links + rechts) / 2.0 + 0.5, 116, text);
    return;
  }
  Senkrecht(p, (links + rechts) / 2.0 + 4.5, 117, text);
}

void Kopf(QPainter& p) {
  p.setPen(Schrift);
  p.setFont(Schrift_Serif(20, true));
  p.drawText(QPointF(12, 26), "Spielliste");
  p.setFont(Schrift_Sans(10));
  p.drawText(QPointF(12, 42), "Welo zu dritt, 48 Spiele");
  p.setFont(Schrift_Sans(10, true));
  Mitte(p, 66, 82, "Spitzen");
  Mitte(p, 185, 82, "Spielwert");
  p.setFont(Schrift_Sans(9.5));
  const struct {
    int Links, Rechts;
    const char* Text;
  } spalten[] = {{0, 24, "Nr."},         {24, 48, "Wert"},     {48, 66, "mit"},      {66, 85, "ohne"},
                 {85, 97, "Hand"},       {97, 109, "Schneider"}, {109, 121, "angesagt"}, {121, 133, "Schwarz"},
                 {133, 145, "angesagt"}, {145, 157, "offen"},  {157, 185, "gew."},   {185, 213, "verl."},
                 {467, 480, "eingepasst"}};
  for (const auto& s : spalten) Beschriftung(p, s.Links, s.Rechts, s.Text);
  // The names are written at the height of 75 across the three blocks: that band stays free.
  for (int s = 0; s < 3; ++s) {
    Beschriftung(p, 214 + 84 * s, 274 + 84 * s, "Stand");
    Beschriftung(p, 274 + 84 * s, 286 + 84 * s, "+");
    Beschriftung(p, 286 + 84 * s, 299 + 84 * s, "\u2212");
  }
  p.setPen(QPen(Trenner, 1.5));
  p.drawLine(QPointF(0, 120.25), QPointF(480, 120.25));
  p.setPen(QPen(Trenner, 1));
  p.drawLine(QPointF(214, 88.5), QPointF(467, 88.5));
  Spalten(p, 88, 121);
  for (int x : {213, 299, 383, 467}) p.drawLine(QPointF(x + 0.5, 50), QPointF(x + 0.5, 88));
}

// Twelve rows of twelve pixels; every third row closes a round.
void Zeilen(QPainter& p, int oben) {
  for (int z = 0; z < 12; ++z) {
    const int y = oben + 12 * z;
    if (z % 2 == 1) p.fillRect(QRect(0, y, 480, 12), QColor(244, 246, 250));
    p.setPen(QPen(z % 3 == 2 ? Trenner : Linien, 1));
    p.drawLine(QPointF(0, y + 11.5), QPointF(480, y + 11.5));
  }
  Spalten(p, oben, oben + 144);
}

void Abrechnung(QPainter& p, int oben) {
  p.setPen(QPen(Trenner, 2));
  p.drawLine(QPointF(0, oben + 1), QPointF(480, oben + 1));
  p.setPen(Schrift);
  p.setFont(Schrift_Sans(10));
  const struct {
    int Zeile;
    const char* Text;
  } posten[] = {{10, "Punkte aus den Spielen"},        {22, "gewonnene Spiele \u00d7 50"},
                {34, "Zwischensumme"},                 {46, "verlorene Spiele \u00d7 \u221250"},
                {58, "Summe"},                         {70, "verlorene Spiele der anderen \u00d7 40"},
                {142, "Bilanz gegen die beiden anderen"}};
  for (const auto& z : posten) p.drawText(QPointF(12, oben + z.Zeile), z.Text);
  p.setFont(Schrift_Sans(14, true));
  p.drawText(QPointF(12, oben + 91), "Endstand");
  p.setPen(QPen(Trenner, 1));
  for (int linie : {24, 48}) p.drawLine(QPointF(220, oben + linie + 0.5), QPointF(470, oben + linie + 0.5));
  p.drawLine(QPointF(220, oben + 73.5), QPointF(470, oben + 73.5));
  p.drawLine(QPointF(220, oben + 75.5), QPointF(470, oben + 75.5));
  p.drawLine(QPointF(0, oben + 122.5), QPointF(480, oben + 122.5));
  for (int x : {213, 299, 383, 467}) p.drawLine(QPointF(x + 0.5, oben + 2), QPointF(x + 0.5, oben + 144));
}

}  // namespace

QImage Listenbild() {
  QImage bild(480, 409, QImage::Format_RGB32);
  bild.fill(Papier);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  Kopf(p);
  Zeilen(p, 121);
  Abrechnung(p, 265);
  p.end();
  return bild;
}

QImage Maskenbild() {
  QImage bild(96, 128, QImage::Format_RGB32);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 96; ++x) bild.setPixel(x, y, Ausserhalb_Karte(x, y) ? 0xFFFFFF : 0x000000);
  return bild;
}
