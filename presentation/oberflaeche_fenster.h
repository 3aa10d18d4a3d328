// The seam on the screen: the game flow's drawing steps carried out on the
// card table, its waits as the layer's waits, its input requests answered by
// the table window, the bubbles and sounds, the dialogs that steer a game,
// the file selector and the stored names. The flags a game shares with the
// menu commands and everything beside the table belong to the application
// (TISCH_ANWENDUNG); this class only refers to them.
#pragma once

#include "flow/oberflaeche.h"
#include "presentation/tisch_anwendung.h"

class FENSTER_WELO;

class OBERFLAECHE_FENSTER : public OBERFLAECHE {
 public:
  // Without an application (null) the table keeps its flags itself and has no menus.
  OBERFLAECHE_FENSTER(FENSTER_WELO* fenster, TISCH_ANWENDUNG* anwendung);

  int Abbruch() const override;
  short Folgeaktion() const override;
  void Set_Abbruch(int abbruch, short folgeaktion) override;
  int Spiel_Laeuft() const override;
  void Set_Spiel_Laeuft(int laeuft) override;

  int Event_Timer(short ms) override;
  void Wait_Delay(short ms) override;
  void Mausmenu(MAUS* r) override;
  short Time() override;
  int Einstellung(EINSTELLUNG e) override;

  void Kommentar(const char* text, int zentriert, POSITION sprecher) override;
  void Kommentend() override;
  short Tonausgabe(const char* name, int warten, short platz) override;
  short Ton_Absolut_Position(POSITION p) override;

  void Update(int beginnen) override;
  void toTop() override;
  void Graph_WELO_Empty() override;
  void Graph_Spieler_Empty() override;
  void Graph_Runde() override;
  void Graph_Runde_Empty() override;
  void Graph_Nameline() override;
  void Graph_Empty_Left() override;
  void Graph_Empty_Right() override;
  void Graph_Clsmitte() override;
  void Graph_Clscenterbutton() override;
  void Graph_Anzeigen(const EINBLATT* hand) override;
  void Graph_Play_Karte(POSITION p, KARTE karte) override;
  void Graph_Stapelpaint(const STAPEL* stapel, int punkte, int schnitt, SPIELART::TRUMPF trumpf) override;
  void Graph_Spieler_Reizen(short modus, short wert, const char* text, short gedrueckt, const char* name) override;
  void Draw_Spieler() override;
  void Anim_Rotname() override;
  void Anim_Stapel_Slide(int aktiv, short hoehe) override;
  void Anim_Zusammenschieben(const STICH* stich, POSITION ausspieler, KARTE sieger) override;
  void Graph_Leeren(short x, short y, short b, short h) override;
  void Draw_LStichUndButton() override;
  void Graph_Kartenwertung(const KARTENWERTUNG& wertung) override;
  void Anzeigen(const EINBLATT* hand) override;
  void Show_Welo(KARTE k1, KARTE k2) override;
  void Clsmitte() override;
  void Drsk_Anzeigen(POSITION p) override;
  void Change_Select_Anzeigen(POSITION p, short auswahl) override;
  void Do_Welo_Zeigen() override;
  void Stapel_Scrollen() override;
  void Trace_Bitmap(KARTE karte, short x1, short y1, short x2, short y2, short schritte, short pause) override;
  void Hndl_Button_Return(short x, short y, const char* text) override;
  int Hndl_Button(short x, short y, const char* text) override;

  void Redraw(ANSICHT was) override;
  void Fenster_Zu(ANSICHT was) override;
  void Blatt_Geaendert() override;
  void Stapel_Geaendert() override;

  short Dialog_Ja_Nein(const char* frage) override;
  void Dialog_Meldung(const char* text) override;
  short Dialog_Eingepasst(const char* text) override;
  short Dialog_Abrechnung(const SPIELSTRUCT* spiel, const ABRECHNUNG_TEXTE* texte) override;
  void Dialog_Spielvorschlag(const char* const zeilen[4]) override;
  short Dialog_Freies_Spiel(FREIES_SPIEL_WAHL* wahl) override;
  short Dialog_Wird_Frei() override;
  void Verteilen_Oeffnen() override;
  short Dialog_Handspiel() override;
  short Dialog_Einfache_Spiele(const EINBLATT* hand, const WELO* welo, short* wahl) override;
  short Dialog_Handspiele(const EINBLATT* hand, short* wahl, short* stufe) override;
  short Dialog_Ueberreizt(const char* stufe) override;
  void Dialog_Spielwahl_Geht_Nicht() override;
  int File_Selector(SYSPATH* pfad, const char* filter, const char* titel, int speichern, short fenster) override;
  void Mouse_Bee() override;
  void Mouse_Arrow() override;

  int Preference_Get_Str(short id, char* puffer, short groesse) override;
  int Preference_Put_Str(short id, const char* wert) override;
  void Logikname_Merken(const char* name) override;
  MODELL_EINSTELLUNGEN Modell_Einstellungen_Lesen() override;

 private:
  short Fenster() const;

  FENSTER_WELO* fenster_;
  TISCH_ANWENDUNG ohne_anwendung_;
  TISCH_ANWENDUNG* anwendung_;
};
