// Modal resource dialogs and the protocol by which the game's handlers drive
// them. The layer keeps every control's state in a plain record (the truth
// the handlers read and write); the platform side shows the records and
// feeds the user's input back through sysDialog_Befehl.
#pragma once

#include <string>
#include <vector>

#include "ovalis/ressourcen.h"

// int handler(art, wert): art 1 with wert 0 when the dialog is about to
// appear, art 2 with the control identifier for every control command.
using DIALOG_HANDLER = int (*)(short art, short wert);

enum OBSTATE { OB_NORMAL = 0, OB_GEWAEHLT = 1, OB_GESPERRT = 8 };

inline constexpr short DIALOG_ANZAHL = 42;
inline constexpr short DIALOG_UEBER_DIALOG = -3;  // parent: the dialog that is open
inline constexpr long DIALOG_ABBRECHEN = 2;       // Escape and the close box send this command

// The exchange areas between the code that opens a dialog and its handler.
inline constexpr int DIALOGTEXT_LAENGE = 40;
extern long Dialogwert[10];
extern char Dialogtext[10][DIALOGTEXT_LAENGE + 1];
extern const char* Dialogptr[10];

long Dialog(long nummer, DIALOG_HANDLER handler, short eltern);
void Dialog_Exit();

void Dialog_Put_Text(long dialog, long control, const char* text);
void Dialog_Get_Text(long dialog, long control, char* puffer);  // at least 200 bytes
int Dialog_isChecked(long dialog, long control);
long Dialog_Get_Radiobutton(long dialog, long erster, long letzter);
void Dialog_Set_State(long dialog, long control, int state);
void Popup_Init(long dialog, long control, long, long erster_text, const char* aktueller_text);

void Ovalis_System_Dialog(short);

int Hndl_Weloinfo_Dial(short art, short wert);
int Hndl_Empty_Dial(short art, short wert);
int Hndl_Frage_ok_Dial(short art, short wert);
int Hndl_Ja_nein_Dial(short art, short wert);

// The background a control is painted on, by its identifier: the colour
// index 14 or 15, DIALOG_TRANSPARENT, or DIALOG_WEISS.
inline constexpr short DIALOG_TRANSPARENT = -1;
inline constexpr short DIALOG_WEISS = -2;
short Dialog_Hintergrund(long control);

// ---- the layer's side: records of the open dialogs ----

struct STEUERELEMENT {
  DIALOG_ELEMENT Vorlage;
  std::string Text;              // UTF-8, as shown
  int Gewaehlt = 0;              // check box ticked, radio button selected
  int Gesperrt = 0;
  int Nur_Lesen = 0;
  std::vector<std::string> Eintraege;  // combo box
  int Auswahl = -1;                    // selected combo entry
};

struct DIALREC {
  int Belegt = 0;
  long Nummer = 0;
  long Ergebnis = 0;
  void* Plattform = nullptr;  // the platform's dialog window
  DIALOG_HANDLER Handler = nullptr;
  short Eltern = -1;          // the entry of the dialog below for -3, else -1
  int Beendet = 0;
  const DIALOG_VORLAGE* Vorlage = nullptr;
  std::vector<STEUERELEMENT> Elemente;
};

extern DIALREC sysDIAL[DIALOG_ANZAHL];
extern short recursDlg, activeDlg, newDlg;

// What the platform does for the dialog table. The layer calls Zeigen after
// preparing the entry; it returns once Beenden was called for it (at once
// when the dialog was ended during its preparation).
class DIALOG_PLATTFORM {
 public:
  virtual ~DIALOG_PLATTFORM() = default;
  virtual void Zeigen(short eintrag, short eltern_fenster) = 0;
  virtual void Beenden(short eintrag) = 0;
  virtual void Element_Geaendert(short eintrag, int index) = 0;
  virtual int Systemschrift_16() { return 1; }
};
// Null restores the scripted platform (no window; answers from the script).
void Dialog_Plattform_Setzen(DIALOG_PLATTFORM* plattform);

// For the platform: the preparation (centring is the platform's; radio groups,
// handler(1, 0)) returns the handler's result; a control command from the
// user (plain 1 for a button press, 0 for a change notification) updates the
// result and calls the handler.
int sysDialog_Vorbereiten(short eintrag);
int sysDialog_Befehl(short eintrag, long control, int schlicht);
// The user's own changes to a control's state, before the command.
void sysDialog_Text_Eingegeben(short eintrag, int index, const char* text);
void sysDialog_Geklickt(short eintrag, int index);  // check box toggled, radio selected
void sysDialog_Auswahl(short eintrag, int index, int eintrag_nummer);

// The index of a control in the dialog being handled, -1 when none.
int sysDialog_Element(short eintrag, long control);
// The next control of control index's radio group, in group order.
int sysDialog_Naechster_In_Gruppe(short eintrag, int index);
