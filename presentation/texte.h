// The catalogue of the program's fixed texts and fixed file and directory
// names. Texts are stored with the "@" escapes for umlauts and sharp s and
// with "|" as the line break of alerts and bubbles; both are converted when a
// text is shown (String_Convert). Leading and trailing blanks belong to the
// texts: button and bubble widths are computed from them. Texts with
// placeholders are printf formats.
#pragma once

// Program and seats
const char* Text_WELONAME();
const char* Text_WELOVERSION();
const char* Text_Vorhand();
const char* Text_Mittelhand();
const char* Text_Hinterhand();

// Window titles
const char* Text_Fenstername_Blatt();
const char* Text_Fenstername_Blatt_Ouvert();  // %s: a player's name
const char* Text_Fenstername_Blatt_Zwei();    // %s, %s: two players' names
const char* Text_Fenstername_Liste();
const char* Text_Fenstername_Letzte_Stiche();
const char* Text_Fenstername_Reizwerte();
const char* Text_Fenstername_Tastatur();
const char* Text_Fenstername_Training();

// Labels of the training window
const char* Text_Training_Bezeichner_im_Spiel();
const char* Text_Training_Bezeichner_im_Stich();
const char* Text_Training_Bezeichner_draussen();
const char* Text_Training_Bezeichner_Auswahl();

// Data directories below the program directory, entered one after the other
const char* Text_Pfad_Ressourcen();
const char* Text_Pfad_Graphik();
const char* Text_Pfad_Kartenset();
const char* Text_Pfad_Spiellogik();
const char* Text_Pfad_Vorlogik();
const char* Text_Pfad_Training();
const char* Text_Pfad_Hilfe();
const char* Text_Pfad_Spiellisten();

// File names and file types
const char* Text_Dateiname_DEMO_WLS();
const char* Text_Dateiname_EINFUEHRUNG();
const char* Text_Dateiname_WELOORDNUNG();
const char* Text_Dateiname_PROGRAMMHILFE();
const char* Text_Dateiname_TITELLOGO();
const char* Text_Dateiname_HG_Welo();
const char* Text_Dateiname_Maske();
const char* Text_Dateiname_HG_Liste();
const char* Text_Dateiname_Tastatur();
const char* Text_Dateiname_Stapel();
const char* Text_Dateiname_Reizwert_PCX();
const char* Text_Dateiname_Training_pref();
const char* Text_Dateiname_Blattwertung();
const char* Text_Dateiname_Null();
const char* Text_Dateiname_Druecken();
const char* Text_Dateityp_WLS();
const char* Text_Dateityp_KRT();
const char* Text_Dateityp_SPL();
const char* Text_Dateityp_SPN();
const char* Text_Dateityp_BIN();
// The 53-byte header of score-list files: "NXG Welo Listendatei ", a line
// feed, a blank and our maker text of 30 characters.
const char* Text_WELOLISTE_HEADER();

// Names of the card sets, the logic and the players; file selector titles
const char* Text_Kartenset_Franzosisch();
const char* Text_Kartenset_Einfach();
const char* Text_Spiellogik_Standard();
const char* Text_Namen_Default_Hanno();
const char* Text_Namen_Default_Speedy();
const char* Text_Namen_Default_Jerry();
const char* Text_FS_Titel_Kartenset_waehlen();
const char* Text_FS_Titel_Spielliste_laden();
const char* Text_FS_Titel_Spielliste_speichern();

// Alerts
const char* Text_Alert_Datei_xxx_nicht_gefunden_oder_fehlerhaft();  // %s: the file name
const char* Text_Alert_WELO_konnte_nicht_starten();
const char* Text_Alert_Datei_Laden_fehlerhaft();
const char* Text_Alert_Datei_Laden_keine_Weloliste();
const char* Text_Alert_Datei_Kartenset_existiert_nicht();
const char* Text_Alert_Datei_Logik_existiert_nicht();
const char* Text_Alert_Datei_Speichern_nicht_schreiben();
const char* Text_Alert_Datei_Speichern_schreibfehler();
const char* Text_Alert_Einstellungen_nicht_gespeichert();

// Table labels, status texts and buttons of the main window
const char* Text_Modus_Freies_Spiel();
const char* Text_Modus_Freies_Spiel2();
const char* Text_Modus_Freies_Spiel3();
const char* Text_Modus_Runde();
const char* Text_Status_Reizen();
const char* Text_Status_Geboten_Wert();  // %d: the bid
const char* Text_Status_Gereiz_Wert();   // %d: the bid reached
const char* Text_Status_Name_Spielt();   // %s: the declarer's name
const char* Text_Stapel_Punkte();
const char* Text_Button_Weiter();
const char* Text_Button_Druecken();
const char* Text_Button_Passe();
const char* Text_Button_Ja();

// Speech bubbles
const char* Text_Sprechblase_Willkommen();
const char* Text_Sprechblase_Tschuess_Ende();
const char* Text_Sprechblase_Bis_Bald();
const char* Text_Sprechblase_Letzte_Spiel_wird_wdh();
const char* Text_Sprechblase_Im_Welo_lagen();
const char* Text_Sprechblase_Wdh_Spiel_nicht_in_Liste_eintragen();
const char* Text_Sprechblase_Mind_4_Karten_abheben();
const char* Text_Sprechblase_Mind_4_Karten_liegen();
const char* Text_Sprechblase_Zwo();
const char* Text_Sprechblase_Drei();
const char* Text_Sprechblase_Vier();
const char* Text_Sprechblase_Immer();
const char* Text_Sprechblase_Ja();
const char* Text_Sprechblase_Klar();
const char* Text_Sprechblase_Logo();
const char* Text_Sprechblase_Passe();
const char* Text_Sprechblase_Tschuess();
const char* Text_Sprechblase_Weg();
const char* Text_Sprechblase_Dein_Welo();
const char* Text_Sprechblase_Du_must_druecken();
const char* Text_Sprechblase_geht_auf_die_Doerfer();

// Elements of a game declaration
const char* Text_Element_Hand();
const char* Text_Element_ouvert();
const char* Text_Element_schneider_ang();
const char* Text_Element_schwarz_ang();

// Questions of the yes/no dialogs
const char* Text_Dialog_aktuelle_Liste_loeschen();
const char* Text_Dialog_alte_Liste_loeschen();
const char* Text_Dialog_altes_Spiel_aufgeben();
const char* Text_Dialog_aktuelles_Spiel_loeschen();
const char* Text_Dialog_Freies_Spiel_abbrechen();
const char* Text_Dialog_aktuelles_Spiel_abbrechen();
const char* Text_Dialog_48_spiel_zuende();

// Game names: the trump texts of SPIELART::TRUMPF 1 to 7, else the empty text.
const char* Text_SPIELART_Trumpf_Text(int trumpf);

// One line (0 to 2) of the remark of a hopeless game suggestion, rows 0 (the
// least hopeless) to 8; rows 6 to 8 and arguments out of range are empty.
const char* Text_Vorschlag(int reihe, int zeile);
