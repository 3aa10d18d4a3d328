// Whole files as bytes, and the command-line options, shared by the
// training tools.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// Reads the whole file; with genau >= 0 it must have exactly that many bytes.
bool Datei_Lesen(const std::string& name, std::vector<unsigned char>* ziel, long genau);
bool Datei_Schreiben(const std::string& name, const void* daten, std::size_t anzahl);

// Written whole under a temporary name, then renamed, so that an interrupted
// chunk leaves no file behind; 0 on failure.
int Datei_Ersetzen(const std::string& name, const std::vector<unsigned char>& bytes);

// Options "--name wert" from argv[2] on (argv[1] is the subcommand).
using OPTIONEN = std::map<std::string, std::string>;
bool Optionen_Lesen(int argc, char** argv, OPTIONEN* o);
std::string Wert(const OPTIONEN& o, const std::string& name, const std::string& vorgabe);
// A number from 0 up; false with a message on the error stream.
bool Zahl(const OPTIONEN& o, const std::string& name, long vorgabe, long* ziel);
