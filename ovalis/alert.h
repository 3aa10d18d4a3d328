// The alert box every part uses for messages and questions. The window layer
// installs the box that shows it; without one (tools, tests) the alert is
// printed to standard error and answered with its default button. Every
// alert is recorded, so tests can see which one came.
#pragma once

#include <cstddef>

enum ALERT_SYMBOL { Symbol_Keins, Symbol_Warnung, Symbol_Frage, Symbol_Fehler, Symbol_Information };

// Shows the alert: type 1 OK/Cancel, 2 Yes/No, 3 to 6 OK, others OK without
// symbol; `vorgabe` 1 to 3 names the default button. 1 for OK or Yes, 2 for
// Cancel or No, 0 otherwise.
short Alertbox(short typ, const char* text, short vorgabe);

// The hook gets the converted text (UTF-8, "|" turned into line breaks) and
// the default button (1 to 3) and returns the button pressed. Null restores
// the headless default.
using ALERT_HOOK = short (*)(short typ, const char* text, short vorgabe);
void Alertbox_Hook_Setzen(ALERT_HOOK hook);

// The pieces of the box, for the window layer.
const char* Alert_Titel_Suffix(short typ);  // e.g. " (Frage)"
// "WELO" and the suffix; returns the length, writes at most groesse bytes.
long Alert_Titel(short typ, char* ziel, std::size_t groesse);
// String_Convert, then every "|" a line break; returns the full length.
long Alert_Text(const char* text, char* ziel, std::size_t groesse);
short Alert_Knoepfe(short typ);  // 2 for types 1 and 2, else 1
ALERT_SYMBOL Alert_Symbol(short typ);
// The answer of the default button: 2 only where a second button exists.
short Alert_Vorgabe_Antwort(short typ, short vorgabe);

// The record of the alerts shown.
long Alert_Anzahl();
short Alert_Letzter_Typ();
const char* Alert_Letzter_Text();     // converted, as shown
const char* Alert_Letzter_Rohtext();  // as the caller passed it
void Alert_Zuruecksetzen();
