// The record input shared by the commands that read game records.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

// Runs lesen on the file named in the single argument ("-" standard input);
// 2 with the usage or a message when the argument is missing or unreadable.
int Mit_Protokolldatei(int argc, char** argv, const char* befehl, std::istream& eingabe, std::ostream& fehler,
                       const std::function<int(std::istream&)>& lesen);

// True for a line that holds no record (blank lines are skipped, but counted).
bool Leere_Zeile(const std::string& zeile);
