// The commands of welo-sim; each returns the exit status.
#pragma once

#include <iosfwd>

// krt read FILE.KRT | krt write OUT.KRT [FILE|-]: a deal file printed as the
// record's deal, or written from the deal of a record; 0 done, 1 refused, 2 unreadable.
int Befehl_Krt(int argc, char** argv, std::istream& eingabe, std::ostream& aus, std::ostream& fehler);
// replay FILE: replays every record of FILE ("-" standard input) and prints
// one JSON object per record; 0 all replayed, 1 any rejected, 2 unreadable.
int Befehl_Replay(int argc, char** argv, std::istream& eingabe, std::ostream& aus, std::ostream& fehler);
// Replays the records read from a stream.
int Protokolle_Nachspielen(std::istream& eingabe, std::ostream& aus);
