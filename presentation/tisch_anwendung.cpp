/*
 * Hands a sound file's path to Play_Wave; the result 0 only says that sound output is on, not that
 * the file was played.
 */
#include "presentation/tisch_anwendung.h"

#include "ovalis/pfad.h"
#include "ovalis/ton.h"
#include "presentation/texte.h"
#include "presentation/user_prefs.h"

short TISCH_ANWENDUNG::Tonausgabe(const char* name, int warten, short platz) {
  if (!USER_PREFS::Get_Single()->Tonausgabe()) return 1;
  SYSPATH pfad;
  Path_Get_Program(&pfad);
  Path_chdir(&pfad, Text_Pfad_Ressourcen());
  Path_chdir(&pfad, "Sounds");
  if (Path_Set_Dateiname(&pfad, name)) Play_Wave(&pfad, warten, platz);
  return 0;
}
