// The bitmap table: 300 numbered pictures made from NXG images or copied
// from the screen, drawn into the current update with a raster operation.
#pragma once

#include "ovalis/nxg.h"
#include "ovalis/pcx.h"
#include "ovalis/pfad.h"

inline constexpr short BITMAP_ANZAHL = 300;

enum BIT_MODE { BIT_COPY = 0, BIT_AND = 1, BIT_OR = 2, BIT_XOR = 3 };

// Reads a PCX file (the game's ".bin" pictures); damaged files get the
// alert of type 3. The image belongs to the caller (Mem_Free).
NXG_IMAGE PCX_Load(const SYSPATH* pfad, int palette);
// The same with the same alerts, for callers that cannot use a part of a
// picture: a damaged (truncated) file gives null, not the lines read.
NXG_IMAGE PCX_Load_Vollstaendig(const SYSPATH* pfad, int palette);
SYSBITMAPINFO PCX_Info(const SYSPATH* pfad);

short Init_Bitmap(const unsigned char* bild);
void Put_Bitmap(short bitmap, BIT_MODE modus, short x, short y);
void W_Put_Bitmap(short bitmap, BIT_MODE modus, short x, short y, short breite, short hoehe, int strecken);
void Delete_Bitmap(short bitmap);
short Get_Bitmap(short x, short y, short breite, short hoehe, BIT_MODE modus);
short Get_Bitmap_From_Resource(long nummer);
void Move_Bitmap(BIT_MODE modus, short sx, short sy, short breite, short hoehe, short zx, short zy);

void Put_Bitmap_Hgr(short bitmap, short x, short y, short h, short w, short* alt_x, short* alt_y,
                    short hintergrund, short bx, short by);
void Drag_Bitmap(short bitmap, short w, short h, short x, short y, short bx, short by, short bb, short bh,
                 short* neu_x, short* neu_y);
void Trace_Bitmap(short bitmap, short w, short h, short x1, short y1, short x2, short y2, short schritte,
                  short pause);

// The size of a table entry (0 for a free or invalid number).
int Bitmap_Groesse(short bitmap, short* breite, short* hoehe);
