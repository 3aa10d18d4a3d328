// The preference store: numbered text entries of the section
// "NXG Ovalis: WELO" in the user's settings file ($XDG_CONFIG_HOME/welo/welo.ini,
// else ~/.config/welo/welo.ini), keys "app_var#%X". Our own small reader and
// writer: other sections, keys and comments of the file are kept, and every
// write replaces the file atomically through the safe save.
#pragma once

// Reads at most groesse - 1 characters and a terminating zero; 1 when a
// non-empty value was read. A missing, unreadable or damaged entry gives the
// empty text and 0, so the caller's default applies.
int Preference_Get_Str(short id, char* puffer, short groesse);

// Stores the value at once; non-zero on success. Values with line breaks or
// other control characters are refused (0), and a failed write leaves the
// old file as it was.
int Preference_Put_Str(short id, const char* wert);

// Names the settings file explicitly (tests, tools); null restores the
// user's file.
void Preference_Set_Datei(const char* pfad);
