/*
 * Loads one picture file for each of three windows and puts its bitmap on the drawing area at each
 * redraw. Anmelden builds the path, loads the picture and sets up the window, so it has to run
 * first. From then on the object carries just the bitmap number in Bild, with -1 for no picture.
 * The bid-value and keyboard windows share one setup routine and release the bitmap in Delete; a
 * close message calls Zu and leaves Bild as it is.
 */
#include "presentation/bildfenster.h"

#include <algorithm>
#include <cstdio>

#include "ovalis/alert.h"
#include "ovalis/bitmap.h"
#include "ovalis/text.h"
#include "ovalis/zeichnen.h"
#include "presentation/texte.h"

namespace {

SYSPATH Grafikpfad(const SYSPATH* programmpfad, const char* datei) {
  SYSPATH pfad;
  Path_copy(&pfad, programmpfad);
  Path_chdir(&pfad, Text_Pfad_Ressourcen());
  Path_chdir(&pfad, Text_Pfad_Graphik());
  Path_Set_Dateiname(&pfad, datei);
  return pfad;
}

// The picture as a bitmap, -1 (reported) when it is missing or damaged.
short Bild_Laden(const SYSPATH* pfad, const char* datei, int palette) {
  NXG_IMAGE bild = PCX_Load_Vollstaendig(pfad, palette);
  // Two failures end in the same -1 and the same report: the file could not be read, or no bitmap
  // could be made from it. The image itself is freed here on either path, so the caller is left
  // with the bitmap number alone.
  const short nummer = bild != nullptr ? Init_Bitmap(bild) : -1;
  Mem_Free(bild);
  if (nummer < 0) {
    char text[400];
    std::snprintf(text, sizeof text, Text_Alert_Datei_xxx_nicht_gefunden_oder_fehlerhaft(), datei);
    Alertbox(3, text, 1);
  }
  return nummer;
}

// A movable window with a close box whose drawing area is the picture's size.
short Bildfenster_Anlegen(FENSTER* fenster, const SYSPATH* pfad, const char* datei, int palette, const char* titel) {
  const short bild = Bild_Laden(pfad, datei, palette);
  // Leaving before Init is what keeps a window without a picture from being made.
  if (bild < 0) return -1;
  const SYSBITMAPINFO info = PCX_Info(pfad);
  RECTANGLE grenzen = {10, 10, info.Breite, info.Hoehe};
  fenster->Init(FS_TITEL | FS_SCHLIESSEN | FS_BEWEGEN, &grenzen, nullptr);
  fenster->Set_Icon(5);
  fenster->Set_Name(titel, nullptr);
  return bild;
}

void Bild_Zeigen(short bild) { Put_Bitmap(bild, BIT_COPY, 0, 0); }

void Bild_Freigeben(short* bild) {
  Delete_Bitmap(*bild);
  *bild = -1;
}

}  // namespace

// --- the title logo ------------------------------------------------------------------------

void FENSTER_TITELLOGO::On_Message(short* const) {}
void FENSTER_TITELLOGO::Redraw(short) { Bild_Zeigen(Bild); }

void FENSTER_TITELLOGO::Anmelden(const SYSPATH* programmpfad) {
  const SYSPATH pfad = Grafikpfad(programmpfad, Text_Dateiname_TITELLOGO());
  Bild = Bild_Laden(&pfad, Text_Dateiname_TITELLOGO(), 1);
  RECTANGLE grenzen = {301, 220, 340, 323};
  Init(0, &grenzen, nullptr);
  Set_Icon(5);
  RECTANGLE aussen{};
  Get_Border(&aussen);
  // Centres the outer frame, not the drawing area: a frame 350 wide on a 1920 screen starts at
  // 785. If the frame is larger than the screen the difference is negative, and the window starts
  // at 2.
  const short x = static_cast<short>(std::max(2, (Screen_B() - aussen.Breite) / 2));
  const short y = static_cast<short>(std::max(2, (Screen_H() - aussen.Hoehe) / 2));
  Set(&x, &y, nullptr, nullptr);
}

// --- the bid values ---------------------------------------------------------------------------

void FENSTER_REIZWERTE::Delete() {
  Bild_Freigeben(&Bild);
  FENSTER::Delete();
}

void FENSTER_REIZWERTE::On_Message(short* const msg) {
  if (msg[0] == MSG_SCHLIESSEN) Zu();
}

void FENSTER_REIZWERTE::Redraw(short) { Bild_Zeigen(Bild); }

void FENSTER_REIZWERTE::Anmelden(const SYSPATH* programmpfad) {
  const SYSPATH pfad = Grafikpfad(programmpfad, Text_Dateiname_Reizwert_PCX());
  Bild = Bildfenster_Anlegen(this, &pfad, Text_Dateiname_Reizwert_PCX(), 0, Text_Fenstername_Reizwerte());
}

// --- the keyboard help ----------------------------------------------------------------------------

void FENSTER_TASTATUR::Delete() {
  Bild_Freigeben(&Bild);
  FENSTER::Delete();
}

void FENSTER_TASTATUR::On_Message(short* const msg) {
  if (msg[0] == MSG_SCHLIESSEN) Zu();
}

void FENSTER_TASTATUR::Redraw(short) { Bild_Zeigen(Bild); }

void FENSTER_TASTATUR::Anmelden(const SYSPATH* programmpfad) {
  const SYSPATH pfad = Grafikpfad(programmpfad, Text_Dateiname_Tastatur());
  Bild = Bildfenster_Anlegen(this, &pfad, Text_Dateiname_Tastatur(), 1, Text_Fenstername_Tastatur());
}
