// Playing the recorded comments: asynchronous, a new sound stops the one
// still playing, and a missing or unreadable file plays nothing.
#pragma once

#include <string>
#include <vector>

#include "ovalis/pfad.h"

enum PLAY_WAVE_SYNC { PLAY_WAVE_HINTERGRUND = 0, PLAY_WAVE_WARTEN = 1 };
using PLAY_WAVE_STEREO = short;

// Plays the file the record names, with the character three places before
// its end replaced by "w" (a name "again.__0" plays again.w_0). Only WAV
// files inside Ressourcen/Sounds of the program directory are played.
// Neither the wait flag nor the stereo place has an effect; always 0.
int Play_Wave(const SYSPATH* pfad, int warten, PLAY_WAVE_STEREO platz);

// The file Play_Wave plays for the record, empty when the record names none.
std::string Ton_Dateiname(const SYSPATH* pfad);
// 1 when the file lies in the Sounds directory and begins as a WAV file.
int Ton_Abspielbar(const std::string& datei);

// The platform's sound output: Spielen replaces any sound still playing.
class TON_AUSGABE {
 public:
  virtual ~TON_AUSGABE() = default;
  virtual void Spielen(const std::string& datei) = 0;
  virtual void Stoppen() = 0;
};
// Null restores the recording output (no sound; it keeps the file names).
void Ton_Ausgabe_Setzen(TON_AUSGABE* ausgabe);

// The recording output's list: every file started, in order, and the number
// of stops (each new request stops the previous sound first).
const std::vector<std::string>& Ton_Aufgenommen();
long Ton_Gestoppt();
void Ton_Aufnahme_Leeren();
