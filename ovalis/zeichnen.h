// Drawing through one global drawing state: set colours, styles, fonts and
// modes, then draw with drawing-area coordinates. Every drawing operation
// works only inside an update of a window (Fenster_Update).
#pragma once

// The program-wide layout factor from layout units to pixels.
inline constexpr short Zoom = 2;

// Passed by pointer to Get_Palette and Set_Palette, together with a palette index.
struct RGB {  // per mille, 0 to 999
  short Rot;
  short Gruen;
  short Blau;
};

enum LINESTYLE { LS_SOLID = 0, LS_PUNKT = 1, LS_STRICHPUNKT = 2, LS_STRICH = 3, LS_STRICHPUNKTPUNKT = 4 };

enum sys_FONT { FONT_TIMES = 0, FONT_COURIER = 1, FONT_TIMES2 = 2, FONT_ARIAL = 3 };

// Groups the line, fill and text settings in one record. Attribut_Inquire takes it writable and
// Attribut_Set takes it const, so a caller can keep the state and hand it back later.
struct ATTRIBUTE {
  short Modus;
  short Linienfarbe;
  short Linie_Rot, Linie_Gruen, Linie_Blau;
  short Linienbreite;
  int Linienstil;
  short Fuellfarbe;
  short Fuellstil;
  short Fuellmuster;
  short Fuell_Rot, Fuell_Gruen, Fuell_Blau;
  short Textfarbe;
  short Texteffekte;
  short Texthoehe;
  short Textdrehung;
  short Text_Horizontal;
  short Text_Vertikal;
  short Text_Rot, Text_Gruen, Text_Blau;
  int Font;
};

// Stays in force for the following lines: BILDER sets a colour once before each run of corner
// segments.
void Line_Color(short farbe);
void Line_Style(LINESTYLE stil);
void Line_Width(short breite);
void Fill_Color(short farbe);
void Fill_Color_RGB(short rot, short gruen, short blau);
void Fill_Style(short stil);
void Set_Mode(short modus);
void Text_Color(short farbe);
void Text_Set_Font(sys_FONT font);
void Text_Effects(short bits);
void Text_Rotation(short zehntelgrad);
void Text_Height(short hoehe);
void Text_Alignment(short horizontal, short vertikal);
void Text(short x, short y, const char* text);
void Text_Get_Dimension(const char* text, short* breite, short* hoehe);
void Attribut_Inquire(ATTRIBUTE* a);
void Attribut_Set(const ATTRIBUTE* a);

// BILDER draws single points as lines with equal ends, so such a line has to set its pixel.
void Draw_Line(short x1, short y1, short x2, short y2);
void Draw_Frame(short x, short y, short b, short h);
void Draw_Box(short x, short y, short b, short h);
void Draw_RFrame(short x, short y, short b, short h);
void Draw_RBox(short x, short y, short b, short h);
// Put_Bitmap_Hgr sets two separate rectangles before one Clip_End, so a new rectangle has to
// replace the old one, not intersect with it.
void Clip_Rect(short x, short y, short b, short h);
void Clip_End();

void Get_Palette(short index, RGB* rgb);
void Set_Palette(short index, const RGB* rgb);
void Use_Palette();

short Screen_B();
short Screen_H();
short Screen_Col();
short Screen_Mode();
long sys_Screencol();
int col256();
int directpalette();

void Draw_Button(short x, short y, const char* text);
void Draw_Buttongray(short x, short y, const char* text);
void Draw_Buttondown(short x, short y, const char* text);

// Drag_Bitmap falls back on this and returns at once, so neu_x and neu_y must be set here.
void Dragbox(short b, short h, short x, short y, short bx, short by, short bb, short bh, short* neu_x,
             short* neu_y);
// Trace_Bitmap falls back on this after making b and h non-negative.
void Movebox(short b, short h, short x1, short y1, short x2, short y2);
