// The assertion hook: every precondition check of the program reports here.
// By default a report is only counted and processing goes on; tests and the
// headless tool read the count, and a debugging run can make reports fatal.
#pragma once

short Assertion_Failed();

long Assertion_Anzahl();
void Assertion_Zuruecksetzen();
void Assertion_Fatal(bool fatal);
