// Demonstration of the layer: one window drawn with lines, boxes, frames,
// texts, buttons and two loaded PCX pictures, scaled to its window.
//   welo-ovalis-demo                        shows the window until it is closed
//   welo-ovalis-demo --bildschirmfoto X.png  writes the window as PNG and ends
#include "ovalis/anwendung.h"
#include "ovalis/bitmap.h"
#include "ovalis/fenster.h"
#include "ovalis/testhilfe.h"
#include "ovalis/text.h"
#include "ovalis/zeichnen.h"
#include "tools/pcx_schreiber.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The picture is an 8-bit gradient whose own palette runs from green to red over a fixed blue. The
// index wraps at 256: at x = 63, y = 47 it is 252 + 47 = 299, stored as 43. A width of 64 is
// already even, so the rows need no padding byte.
std::vector<unsigned char> Verlauf_Pcx() {
  PCX_BAU bau;
  bau.Breite = 64;
  bau.Hoehe = 48;
  bau.Palette256.resize(768);
  for (int i = 0; i < 256; ++i) {
    bau.Palette256[3 * i] = static_cast<unsigned char>(i);
    bau.Palette256[3 * i + 1] = static_cast<unsigned char>(255 - i);
    bau.Palette256[3 * i + 2] = 160;
  }
  std::vector<unsigned char> zeilen;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) zeilen.push_back(static_cast<unsigned char>((x * 4 + y) & 0xFF));
  }
  return PCX_Schreiben(bau, zeilen);
}

// A 16-colour checkerboard in four planes, drawn with the layer's palette.
std::vector<unsigned char> Schach_Pcx() {
  PCX_BAU bau;
  bau.Bits = 1;
  bau.Ebenen = 4;
  bau.Breite = 32;
  bau.Hoehe = 32;
  // 32 pixels at one bit each give 4 bytes per plane, so a scan line takes 16 bytes over the four
  // planes.
  const int zb = PCX_Zeilenbytes(bau);
  std::vector<unsigned char> zeilen;
  for (int y = 0; y < 32; ++y) {
    for (int p = 0; p < 4; ++p) {
      for (int b = 0; b < zb; ++b) {
        unsigned char byte = 0;
        for (int bit = 0; bit < 8; ++bit) {
          const int x = b * 8 + bit;
          // Squares of 8 by 8 pixels, four across and four down, show each of the 16 colours once.
          // At x = 8, y = 16 the colour is 1 + 2 * 4 = 9, which sets the bit in planes 0 and 3.
          const int farbe = ((x / 8) + (y / 8) * 4) % 16;
          // The leftmost pixel sits in the highest bit of its byte.
          if ((farbe >> p) & 1) byte |= static_cast<unsigned char>(0x80 >> bit);
        }
        zeilen.push_back(byte);
      }
    }
  }
  return PCX_Schreiben(bau, zeilen);
}

// Written to a file and loaded from it, as the game loads its pictures.
short Bild_Laden(const std::vector<unsigned char>& inhalt, int palette) {
  const std::filesystem::path ordner = std::filesystem::temp_directory_path();
  // The process id keeps two demos running at the same time from overwriting each other's file.
  const std::string name = "welo-demo-" + std::to_string(getpid()) + ".bin";
  {
    // The inner block closes the stream, so the bytes are on disk before PCX_Load opens the file.
    std::ofstream aus(ordner / name, std::ios::binary);
    aus.write(reinterpret_cast<const char*>(inhalt.data()), static_cast<std::streamsize>(inhalt.size()));
  }
  SYSPATH pfad;
  std::snprintf(pfad.Verzeichnis, sizeof pfad.Verzeichnis, "%s/", ordner.c_str());
  std::snprintf(pfad.Dateiname, sizeof pfad.Dateiname, "%s", name.c_str());
  NXG_IMAGE bild = PCX_Load(&pfad, palette);
  std::filesystem::remove(ordner / name);
  const short nr = Init_Bitmap(bild);
  // The loaded image is released here; callers keep only the bitmap number.
  Mem_Free(bild);
  return nr;
}

short verlauf = -1;
short schach = -1;
char text_weiter[] = "Weiter";
char text_info[] = "Spiel 1";
char text_grau[] = "Ansagen";
// The array is passed on without a count, so the entry with the null text marks its end.
STATUSELEM status[] = {{120, STATUS_KNOPF, text_weiter}, {100, 0, text_info}, {120, STATUS_KNOPF | STATUS_GRAU, text_grau}, {0, 0, nullptr}};

// Redraws the whole content on each call and uses the bitmap numbers that Init stores before it
// opens the window.
void Zeichnen(short) {
  Fill_Style(1);
  Fill_Color(2);
  Draw_Box(0, 0, 640, 400);
  // One swatch per palette colour: 18 wide at a step of 20, which leaves gaps of 2.
  for (short i = 0; i < 16; ++i) {
    Fill_Color(i);
    Draw_Box(static_cast<short>(10 + i * 20), 10, 18, 18);
  }
  Line_Color(11);
  Line_Width(0);
  for (short i = 0; i < 8; ++i) Draw_Line(10, static_cast<short>(40 + i * 6), static_cast<short>(200 + i * 20), 40);
  Fill_Color(15);
  Draw_Frame(340, 10, 120, 60);
  Fill_Style(2);
  Fill_Color(12);
  Draw_Box(350, 20, 100, 40);
  Fill_Style(1);
  Fill_Color(9);
  Draw_RBox(480, 10, 140, 30);
  Line_Color(15);
  Draw_RFrame(480, 50, 140, 30);
  Set_Mode(2);
  Text_Color(15);
  Text_Set_Font(FONT_TIMES);
  Text_Height(18);
  Text(10, 120, "Welo: Gr@un sticht, K@onig und Dame");
  Text_Set_Font(FONT_ARIAL);
  Text_Effects(1);
  Text_Height(12);
  Text_Color(11);
  Text(10, 150, "Reizen: 18, 20, 22, 23, 24");
  Text_Effects(0);
  Text_Set_Font(FONT_COURIER);
  Text_Color(14);
  Text_Alignment(2, 1);
  Text(630, 100, "rechtsb@undig");
  // Alignment and mode go back to their other values before the buttons and pictures are drawn.
  Text_Alignment(0, 0);
  Set_Mode(1);
  Draw_Button(10, 90, "OK");
  Draw_Buttongray(40, 90, "Hand");
  Draw_Buttondown(90, 90, "Passe");
  Put_Bitmap(verlauf, BIT_COPY, 340, 120);
  // Each picture appears at its own size and again stretched: the gradient from 64 by 48 to 200 by
  // 120, the checkerboard to three times its size.
  W_Put_Bitmap(verlauf, BIT_COPY, 420, 120, 200, 120, 1);
  Put_Bitmap(schach, BIT_COPY, 340, 260);
  W_Put_Bitmap(schach, BIT_COPY, 390, 260, 96, 96, 1);
}

short fenster = -1;
PC_APPLICATION* anwendung = nullptr;

void Nachricht(short* const msg) {
  // Closing the window and the Escape key (0x1B in the low byte of the key word) both end the
  // program.
  if (msg[0] == MSG_SCHLIESSEN || (msg[0] == MSG_TASTE && (msg[5] & 0xFF) == 0x1B)) anwendung->_ende = 1;
}

class DEMO : public PC_APPLICATION {
 public:
  const char* foto = nullptr;
  int ergebnis = 0;

  void Init() override {
    RECTANGLE grenzen = {320, 200, 640, 400};
    fenster = Internes_Fenster_Init(FS_TITEL | FS_SCHLIESSEN | FS_BEWEGEN | FS_INFO | FS_STATUS, "Ovalis-Vorf@uhrung",
                                    "Zeichnen, Texte und Bilder", -1, -1, &grenzen, Nachricht, Zeichnen, status);
    verlauf = Bild_Laden(Verlauf_Pcx(), 1);
    // The checkerboard leaves Palette16 at zero and is loaded with 0, unlike the gradient, which
    // brings its own 256 colours.
    schach = Bild_Laden(Schach_Pcx(), 0);
    // The window may be enlarged; the margin has the table's green.
    RGB gruen;
    Get_Palette(2, &gruen);
    Fenster_Set_Skalierbar(fenster, 1);
    Fenster_Set_Randfarbe(fenster, gruen.Rot, gruen.Gruen, gruen.Blau);
    short x = 40, y = 60;
    Fenster_Set(fenster, &x, &y, nullptr, nullptr);
    Fenster_Auf(fenster);
    // The screenshot needs the opened window; the close request then ends the run without a user.
    if (foto != nullptr) {
      ergebnis = Ovalis_Bildschirmfoto(fenster, foto) ? 0 : 1;
      Ovalis_Sende_Schliessen(fenster);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  DEMO demo;
  // Nachricht dereferences this pointer, so it must be set before Ovalis_Main starts.
  anwendung = &demo;
  if (argc == 3 && std::strcmp(argv[1], "--bildschirmfoto") == 0) demo.foto = argv[2];
  const int status_start = Ovalis_Main(&demo, argc, argv);
  // A failed start takes precedence over the screenshot's result.
  return status_start != 0 ? status_start : demo.ergebnis;
}
