// The polled mouse and the cursor.
#pragma once

// Screen pixels, after taking the queued mouse events. Over a scaled window
// the window's drawing-area position plus picture pixels, so that less that
// position (Fenster_Get) the game has its own pixels at any scale.
short Mouse_X();
short Mouse_Y();
short Mouse_Button();  // bit 0 left, bit 1 right, bit 2 middle
void Mouse_Arrow();
void Mouse_Bee();
void xSetCursor();
