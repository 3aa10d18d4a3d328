// The polled mouse and the cursor.
#pragma once

short Mouse_X();       // screen pixels, after taking the queued mouse events
short Mouse_Y();
short Mouse_Button();  // bit 0 left, bit 1 right, bit 2 middle
void Mouse_Arrow();
void Mouse_Bee();
void xSetCursor();
