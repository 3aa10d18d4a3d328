// Scripted answers for the layer's questions to the user, so that whole games
// and menu commands run headless: dialogs, alert boxes and the file selector
// take their answers from queues the test fills; the sound and the URL opener
// only record what they were asked to do (ton.h, hilfe.h).
#pragma once

#include <string>
#include <vector>

class DIALOG_PLATTFORM;

// ---- dialogs ----
// Each step belongs to one dialog number and is used by the next dialog of
// that number: a press of a button, a text typed into an edit field, a click
// on a check box or radio button, or a choice in a combo box (by position).
// A press of DIALOG_ABBRECHEN is Escape.
void Skript_Dialog_Klick(long nummer, long control);
void Skript_Dialog_Text(long nummer, long control, const char* text);
void Skript_Dialog_Waehlen(long nummer, long control);
void Skript_Dialog_Auswahl(long nummer, long control, int position);

// What the scripted dialogs saw. A dialog that ran out of steps without
// ending is closed with the result 0 and counted as unanswered.
struct SKRIPT_DIALOG_PROTOKOLL {
  long Nummer = 0;
  long Ergebnis = 0;
  std::vector<std::pair<long, std::string>> Texte;  // every control's text when it closed
};
const std::vector<SKRIPT_DIALOG_PROTOKOLL>& Skript_Dialoge_Gezeigt();
// The text a control of the last dialog with that number showed when it closed.
std::string Skript_Dialog_Text_Von(long nummer, long control);
long Skript_Dialog_Unbeantwortet();

DIALOG_PLATTFORM& Skript_Dialog_Plattform();

// ---- alert boxes ----
// Installs the scripted box (Alertbox_Hook_Setzen): it answers from the queue,
// and with the default button once the queue is empty.
void Skript_Alert_Antwort(short antwort);

// ---- file selector ----
// The next File_Selector call "chooses" this full name (null: cancels).
void Skript_Datei_Waehlen(const char* voller_name);
long Skript_Datei_Aufrufe();

// Empties every queue and record and puts the scripted dialog platform,
// alert box and file selector in place.
void Skript_Zuruecksetzen();
