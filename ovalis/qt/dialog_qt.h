// The Qt side of dialogs, menus, the alert box, the file selector, sound and
// the URL opener.
#pragma once

class QDialog;
class QWidget;
class QMenuBar;

// Puts the Qt forms of all of them in place (called once the toolkit runs).
void sysDialoge_Initialise();
// Back to the scripted and recording forms (tests of the layers above).
void sysDialoge_Skript();

// The platform window of the dialog being handled and one of its controls
// (null when there is none), for tests that click through the toolkit.
QDialog* sysDialog_Fenster();
QWidget* sysDialog_Steuerelement(long control);

// The menu bar of a window, null when it has none.
QMenuBar* sysMenue_Leiste(short fenster);
