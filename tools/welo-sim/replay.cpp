/*
 * Replays recorded games line by line through players from the replay factory, and writes one
 * result or error line for each line that is not blank. Blank lines still count in the numbering.
 */
#include <istream>
#include <ostream>
#include <string>

#include "flow/wiedergabe.h"
#include "ovalis/zufall.h"
#include "tools/welo-sim/befehle.h"
#include "tools/welo-sim/eingabe.h"

int Protokolle_Nachspielen(std::istream& eingabe, std::ostream& aus) {
  WELOTISCH::Set_Player_Fabrik(Wiedergabe_Fabrik());
  WELOTISCH::Reset_Single();
  Random_Seed(1);
  int status = 0;
  std::string zeile;
  for (long nummer = 1; std::getline(eingabe, zeile); ++nummer) {
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (Leere_Zeile(zeile)) continue;
    SPIELPROTOKOLL protokoll;
    WIEDERGABE_ERGEBNIS ergebnis;
    std::string fehler;
    // A line is replayed only after it parsed; whichever step fails supplies the message. Reading
    // goes on, but one bad line makes the final status 1.
    if (Protokoll_Lesen(zeile, &protokoll, &fehler) && Protokoll_Nachspielen(protokoll, &ergebnis, &fehler)) {
      aus << Wiedergabe_Zeile(nummer, ergebnis) << '\n';
    } else {
      aus << Wiedergabe_Fehlerzeile(nummer, fehler) << '\n';
      status = 1;
    }
  }
  WELOTISCH::Reset_Single();
  return status;
}

int Befehl_Replay(int argc, char** argv, std::istream& eingabe, std::ostream& aus, std::ostream& fehler) {
  return Mit_Protokolldatei(argc, argv, "replay", eingabe, fehler,
                            [&aus](std::istream& e) { return Protokolle_Nachspielen(e, aus); });
}
