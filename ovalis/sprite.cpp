// Sprites built on the bitmap operations: a bitmap moved over a saved
// background, dragged with the mouse, or sent along a line.
#include "ovalis/anwendung.h"
#include "ovalis/bitmap.h"
#include "ovalis/maus.h"
#include "ovalis/zeichnen.h"

#include <algorithm>
#include <cstdlib>

// Moves the sprite from *alt_x, *alt_y to x, y and draws back just the background it uncovers, as
// one horizontal and one vertical strip. Neither strip touches the new place, so the sprite is not
// blanked there before it is redrawn. For w 96, h 128 and a move from (10, 10) to (15, 12) the
// strips are 101 by 2 at (10, 10) and 5 by 128 at (10, 12).
void Put_Bitmap_Hgr(short bitmap, short x, short y, short h, short w, short* alt_x, short* alt_y,
                    short hintergrund, short bx, short by) {
  const short ax = *alt_x;
  const short ay = *alt_y;
  const short links = std::min(x, ax);
  const short breite = static_cast<short>(w + std::abs(x - ax));
  if (y != ay) {
    const short oben = y > ay ? ay : static_cast<short>(y + h);
    Clip_Rect(links, oben, breite, static_cast<short>(std::abs(y - ay)));
    Put_Bitmap(hintergrund, BIT_COPY, bx, by);
  }
  if (x != ax) {
    const short streifen = x > ax ? ax : static_cast<short>(x + w);
    Clip_Rect(streifen, y, static_cast<short>(std::abs(x - ax)), h);
    Put_Bitmap(hintergrund, BIT_COPY, bx, by);
  }
  // The clip has to end first, or the sprite would be cut to the last strip.
  if (x != ax || y != ay) {
    Clip_End();
    Put_Bitmap(bitmap, BIT_COPY, x, y);
  }
  *alt_x = x;
  *alt_y = y;
}

namespace {
// The background over the sprite's last place drawn back.
void Hintergrund_Zurueck(short hintergrund, short x, short y, short w, short h, short bx, short by) {
  Clip_Rect(x, y, w, h);
  Put_Bitmap(hintergrund, BIT_COPY, bx, by);
  Clip_End();
}
}  // namespace

// Blocks until the mouse button is released. The background is read before the sprite is first
// drawn, so that it does not contain the sprite. Without a bitmap or a saved background, Dragbox
// takes over and sets the result.
void Drag_Bitmap(short bitmap, short w, short h, short x, short y, short bx, short by, short bb, short bh,
                 short* neu_x, short* neu_y) {
  const short hintergrund = bitmap == -1 ? -1 : Get_Bitmap(bx, by, bb, bh, BIT_COPY);
  if (hintergrund == -1) {
    Dragbox(w, h, x, y, bx, by, bb, bh, neu_x, neu_y);
    return;
  }
  // Where the sprite was gripped: a mouse at 130 on a sprite at 100 gives 30, so a mouse at 150
  // puts it at 120.
  const short dx = static_cast<short>(Mouse_X() - x);
  const short dy = static_cast<short>(Mouse_Y() - y);
  short px = x, py = y;
  Put_Bitmap(bitmap, BIT_COPY, x, y);
  while (Mouse_Button() != 0) {
    // std::clamp needs a region at least as large as the sprite.
    const short nx = std::clamp(static_cast<short>(Mouse_X() - dx), bx, static_cast<short>(bx + bb - w));
    const short ny = std::clamp(static_cast<short>(Mouse_Y() - dy), by, static_cast<short>(by + bh - h));
    Put_Bitmap_Hgr(bitmap, nx, ny, h, w, &px, &py, hintergrund, bx, by);
  }
  Hintergrund_Zurueck(hintergrund, px, py, w, h, bx, by);
  Delete_Bitmap(hintergrund);
  *neu_x = px;
  *neu_y = py;
}

void Trace_Bitmap(short bitmap, short w, short h, short x1, short y1, short x2, short y2, short schritte,
                  short pause) {
  // A negative width extends to the left: x1 100 with w -20 becomes x1 80 with w 20.
  if (w < 0) {
    x1 = static_cast<short>(x1 + w);
    x2 = static_cast<short>(x2 + w);
    w = static_cast<short>(-w);
  }
  if (h < 0) {
    y1 = static_cast<short>(y1 + h);
    y2 = static_cast<short>(y2 + h);
    h = static_cast<short>(-h);
  }
  const short bx = std::min(x1, x2);
  const short by = std::min(y1, y2);
  const short bb = static_cast<short>(std::abs(x1 - x2) + w);
  const short bh = static_cast<short>(std::abs(y1 - y2) + h);
  const short hintergrund = (schritte < 1 || bitmap == -1) ? -1 : Get_Bitmap(bx, by, bb, bh, BIT_COPY);
  if (hintergrund == -1) {
    Movebox(w, h, x1, y1, x2, y2);
    return;
  }
  short px = x1, py = y1;
  for (short i = 1; i <= schritte; ++i) {
    // Both ends are left out: from 0 to 100 in 4 steps the places are 20, 40, 60 and 80.
    const short nx = static_cast<short>(x1 - i * (x1 - x2) / (schritte + 1));
    const short ny = static_cast<short>(y1 - i * (y1 - y2) / (schritte + 1));
    Put_Bitmap_Hgr(bitmap, nx, ny, h, w, &px, &py, hintergrund, bx, by);
    if (pause > 0) Wait_Delay(static_cast<unsigned short>(pause));
  }
  Hintergrund_Zurueck(hintergrund, px, py, w, h, bx, by);
  Delete_Bitmap(hintergrund);
}
