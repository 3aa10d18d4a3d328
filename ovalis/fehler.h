// The layer's own error report: misuse of the layer (a bad handle, drawing
// outside an update, a nested wait) is reported here with a number. Only the
// two memory errors 8 and 11 show a message; all others are silent.
#pragma once

void sysFehler(short code);

// The failing operation, recorded with the next report (for the %s of 11).
void sysFehler_Ort(const char* operation, long argument);

// The platform side shows the message of codes 8 and 11 through this hook;
// without one the message goes to standard error.
void sysFehler_Meldung_Setzen(void (*zeigen)(const char* titel, const char* text));

// For tests and diagnosis: the last code reported and the number of reports.
short sysFehler_Letzter();
long sysFehler_Anzahl();
void sysFehler_Zuruecksetzen();
