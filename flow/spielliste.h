// The score list of a series of 48 games and its file "*.WLS".
#pragma once

#include <cstddef>

#include "model/spielart.h"
#include "model/spielstruct.h"
#include "ovalis/pfad.h"

struct LISTEN_EINTRAG {
  POSITION Spieler = Hinterhand;  // the declarer's person number; 0 for a passed game
  unsigned char Grundwert = 0;    // 9 for a passed game
  signed char Spitzen = 0;
  SPIELART::SPIEL_TYP Spieltyp = SPIELART::Normal;
  SPIELART::GEWINN_STUFE Gewinnstufe = SPIELART::Einfach;
  short Spielwert = 0;            // 0 for a passed game
  unsigned char Gewonnen[3] = {}; // by person, this game included
  unsigned char Verloren[3] = {};
  short Punkte[3] = {};           // running totals
};

// What a list file holds besides the path.
struct LISTEN_DATEN {
  static constexpr short Max_Eintraege = 48;
  LISTEN_EINTRAG Eintraege[Max_Eintraege];
  short Top = -1;
  char Datum[11] = {};
  char Namen[3][11] = {};
};

constexpr std::size_t Liste_Kopf_Laenge = 129;
constexpr std::size_t Liste_Eintrag_Laenge = 19;
constexpr std::size_t Liste_Datei_Max = Liste_Kopf_Laenge + LISTEN_DATEN::Max_Eintraege * Liste_Eintrag_Laenge;

// The file bytes of a list; returns their number.
std::size_t Liste_Kodieren(const LISTEN_DATEN& daten, unsigned char* puffer);
// Reads file bytes into daten: 1 valid, 0 no list file (the header differs),
// -1 a damaged list (short, too long, or an entry that cannot be).
int Liste_Dekodieren(const unsigned char* puffer, std::size_t laenge, LISTEN_DATEN* daten);

class LISTE {
 public:
  LISTE();
  virtual ~LISTE() = default;

  virtual void Initialise_Path();
  virtual void Leer();
  // Enters a game (s null: passed). A 49th entry is refused with the alert: 0.
  virtual int Append_Eintrag(POSITION d, const SPIELSTRUCT* s);
  // 1 loaded or cancelled, 0 failed; a failed or cancelled load keeps the list.
  virtual int Laden();
  // 1 saved, 0 cancelled or failed (the old file stays).
  virtual int Speichern();
  virtual void Drucken() {}

 protected:
  virtual int Write(const SYSPATH* ziel);
  virtual int Read(const SYSPATH* quelle, LISTEN_DATEN* neu);

 public:
  virtual short Top() const { return Daten.Top; }
  virtual void Lesen(short k, POSITION* spieler, short* grundwert, short* spitzen, SPIELART::SPIEL_TYP* typ,
                     SPIELART::GEWINN_STUFE* stufe, short* spielwert, short* stand) const;
  virtual void Aktuell(POSITION p, short* gewonnen, short* verloren, short* punkte) const;

  virtual const char* Datum() const { return Daten.Datum; }
  // Entries not yet saved: the program offers to save them before it ends.
  virtual int Geaendert() const { return Geaendert_; }
  virtual const SYSPATH* Pfad() const { return &Pfad_; }

 private:
  SYSPATH Pfad_;
  LISTEN_DATEN Daten;
  int Geaendert_ = 0;
};

// The list's settlement for person p: points + 50 per game won − 50 per game
// lost + 40 for every game another person lost.
int Liste_Turnierpunkte(const LISTE& liste, POSITION p);
