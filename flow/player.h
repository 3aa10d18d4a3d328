// The seat player base: one of the three persons at the table, with its name,
// its void record, its game suggestion and the void inference every seat runs.
#pragma once

#include "flow/farbfrei.h"
#include "model/einblatt.h"
#include "model/spielart.h"

class ZUGWERTUNG;

struct VORSCHLAGSTRUCT {
  short Spitzen = 0;     // jack matadors counted for the suggestion
  short Reizwert = 0;    // bid limit; 0 = no game worth bidding
  SPIELART::TRUMPF Trumpf = SPIELART::Kein_Trumpf;
  SPIELART::SPIEL_TYP Spieltyp = SPIELART::Normal;
  SPIELART::GEWINN_STUFE Gewinnstufe = SPIELART::Einfach;
  short Wertung = -50;
};

class PLAYER {
 public:
  enum TYP { Typ_Mensch = 0, Typ_Computer = 1 };
  static constexpr int Name_Laenge = 9;

  explicit PLAYER(TYP typ) : Typ_(typ) {}
  virtual ~PLAYER() = default;

  virtual void Set_Id(short n);
  // Keeps 9 printable characters, stores them for the next start and redraws the names.
  virtual void Set_Name(const char* name);
  virtual void Reizen(int sagen, short n) = 0;
  virtual void Spiel_Aufnehmen() = 0;
  virtual void Spiel_Ansage_Mitteilen() = 0;
  virtual void Farbfrei_Stich_Auswerten();
  virtual short Karte_Auswaehlen() = 0;

 protected:
  virtual void Farbfrei_Aktualisieren();
  virtual void Weloaufnahme() = 0;
  virtual void Handspiel() = 0;

 public:
  // The base counts the matadors over the own ten cards and finds no game;
  // the seats with a logic rate the hand themselves.
  virtual void Reizwerte_Vorschlag_ermitteln();
  virtual void Nachbewertung_Ermitteln() {}
  // Show the suggestion and the re-evaluation in dialog 12.
  virtual void Vorschlag_Darstellen();
  virtual void Nachbewertung_Darstellen();
  // Their four lines, each at most 40 characters.
  void Vorschlag_Texte(char zeilen[4][41]) const;
  void Nachbewertung_Texte(char zeilen[4][41]) const;
  // The last bidding answer; read by the bidding.
  virtual int Gereizt() const { return Zugesagt; }
  virtual TYP Typ() const { return Typ_; }
  virtual const char* Name() const { return Name_; }
  virtual short Id() const { return Id_; }
  virtual POSITION Position() const;
  virtual const EINBLATT* Kartenblatt() const;
  virtual FARBFREI* Farbfrei_Info() { return &Farbfrei_; }
  virtual const VORSCHLAGSTRUCT* Vorschlag_Info() const { return &Vorschlag; }
  // The rating of every card of the seat's last card-play decision; null for
  // a seat that keeps none.
  virtual ZUGWERTUNG* Zugwertung_Info() { return nullptr; }

  short Spielwertungen[8] = {};

 protected:
  VORSCHLAGSTRUCT Vorschlag;
  int Zugesagt = 0;

 private:
  short Id_ = -1;
  TYP Typ_;
  char Name_[Name_Laenge + 1] = {};
  FARBFREI Farbfrei_;
};

// Keeps at most 9 characters of name and drops control characters, so that a
// name read from a file cannot reshape the settings file or a bubble.
void Player_Name_Bereinigen(const char* name, char* ziel);
