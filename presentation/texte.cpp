/*
 * Supplies the program's German wording, file names and directory names, one function per text.
 * The results are string literals or entries of static tables: they stay valid for the whole run,
 * must not be changed or freed, and are never null, since the two lookups by number return an
 * empty string outside their range. Some texts carry marks of their own. An @ before a letter
 * stands for an umlaut or sharp s, so "Tsch@u@s" reads "Tschüs", and a | separates lines. Others
 * are printf formats and need their arguments filled in before they are shown.
 */
#include "presentation/texte.h"

// Program and seats
const char* Text_WELONAME() { return " WELO "; }
const char* Text_WELOVERSION() { return "WELO Version 1.0"; }
const char* Text_Vorhand() { return "Vorhand"; }
const char* Text_Mittelhand() { return "Mittelhand"; }
const char* Text_Hinterhand() { return "Hinterhand"; }

// Window titles
const char* Text_Fenstername_Blatt() { return " Blatt "; }
// Takes one name. Used as a format without an argument, the %s would read a value that was never
// passed.
const char* Text_Fenstername_Blatt_Ouvert() { return " Ouvert-Blatt (%s) "; }
// Takes two names, in the order in which they are to appear, so it can't be swapped with the
// ouvert title above.
const char* Text_Fenstername_Blatt_Zwei() { return " Blatt (%s und %s) "; }
const char* Text_Fenstername_Liste() { return " Liste "; }
const char* Text_Fenstername_Letzte_Stiche() { return " Letzte Stiche "; }
const char* Text_Fenstername_Reizwerte() { return " Reizwerte "; }
const char* Text_Fenstername_Tastatur() { return " Tastatursteuerung "; }
const char* Text_Fenstername_Training() { return " Training "; }

// Labels of the training window
const char* Text_Training_Bezeichner_im_Spiel() { return " noch im Spiel "; }
// The blanks around these labels are part of the text and count towards its width.
const char* Text_Training_Bezeichner_im_Stich() { return " im Stich "; }
const char* Text_Training_Bezeichner_draussen() { return " drau@sen "; }
const char* Text_Training_Bezeichner_Auswahl() { return " WAHL "; }

// Data directories below the program directory, entered one after the other
const char* Text_Pfad_Ressourcen() { return "Ressourcen"; }
// Each of these names is a single directory without a separator, so it can be entered as one step.
const char* Text_Pfad_Graphik() { return "Grafik"; }
const char* Text_Pfad_Kartenset() { return "Kartensets"; }
const char* Text_Pfad_Spiellogik() { return "Spiellogik"; }
const char* Text_Pfad_Vorlogik() { return "Vorlogik"; }
const char* Text_Pfad_Training() { return "Training"; }
const char* Text_Pfad_Hilfe() { return "Hilfe"; }
const char* Text_Pfad_Spiellisten() { return "Spiellisten"; }

// File names and file types
const char* Text_Dateiname_DEMO_WLS() { return "Demo.wls"; }
// The help files carry their subdirectory in the name, joined with a forward slash, unlike the
// plain file names around them.
const char* Text_Dateiname_EINFUEHRUNG() { return "einfuehrung/einstieg.html"; }
const char* Text_Dateiname_WELOORDNUNG() { return "weloordnung/weloordnung.html"; }
const char* Text_Dateiname_PROGRAMMHILFE() { return "programmhilfe/programmhilfe.html"; }
const char* Text_Dateiname_TITELLOGO() { return "Logo.bin"; }
const char* Text_Dateiname_HG_Welo() { return "HG_Welo.bin"; }
const char* Text_Dateiname_Maske() { return "Maske.bin"; }
const char* Text_Dateiname_HG_Liste() { return "HG_Liste.bin"; }
const char* Text_Dateiname_Tastatur() { return "Tastatur.bin"; }
const char* Text_Dateiname_Stapel() { return "Stapel.bin"; }
// Names a .bin file like its neighbours, whatever the function's own name suggests.
const char* Text_Dateiname_Reizwert_PCX() { return "Reizwert.bin"; }
const char* Text_Dateiname_Training_pref() { return "Training.pref"; }
const char* Text_Dateiname_Blattwertung() { return "Blattwertung.bin"; }
const char* Text_Dateiname_Null() { return "Null.bin"; }
const char* Text_Dateiname_Druecken() { return "Druecken.bin"; }
// The types are in capitals, while the file names above end in small letters, such as "Demo.wls".
// A byte-for-byte comparison of the two would not match, so case has to be ignored.
const char* Text_Dateityp_WLS() { return ".WLS"; }
const char* Text_Dateityp_KRT() { return ".KRT"; }
const char* Text_Dateityp_SPL() { return ".SPL"; }
const char* Text_Dateityp_SPN() { return ".SPN"; }
const char* Text_Dateityp_BIN() { return ".BIN"; }
// Two lines in one text; the blanks on both sides of the line break belong to it.
const char* Text_WELOLISTE_HEADER() { return "NXG Welo Listendatei \n Spielliste des Programms WELO."; }

// Names of the card sets, the logic and the players; file selector titles
const char* Text_Kartenset_Franzosisch() { return "Franz@osisches Blatt"; }
const char* Text_Kartenset_Einfach() { return "Einfaches Blatt"; }
// This is a name to show or store; the directory for the logic comes from Text_Pfad_Spiellogik.
const char* Text_Spiellogik_Standard() { return "Standard"; }
const char* Text_Namen_Default_Hanno() { return "Hanno"; }
const char* Text_Namen_Default_Speedy() { return "Speedy"; }
const char* Text_Namen_Default_Jerry() { return "Jerry"; }
const char* Text_FS_Titel_Kartenset_waehlen() { return "Kartenset ausw@ahlen"; }
const char* Text_FS_Titel_Spielliste_laden() { return "Weloliste laden"; }
const char* Text_FS_Titel_Spielliste_speichern() { return "Weloliste speichern"; }

// Alerts
const char* Text_Alert_Datei_xxx_nicht_gefunden_oder_fehlerhaft() {
  // The file name goes on a line of its own between the two marks. The buffer for the finished
  // text has to allow for the length of that name as well.
  return "Die Datei|%s|wurde nicht gefunden oder ist fehlerhaft!";
}
const char* Text_Alert_WELO_konnte_nicht_starten() {
  return "Aufgrund eines Fehlers konnte WELO leider nicht starten!";
}
const char* Text_Alert_Datei_Laden_fehlerhaft() {
  return "Die Datei ist feherhaft!|Laden wird abgebrochen.|";
}
const char* Text_Alert_Datei_Laden_keine_Weloliste() { return "Keine Weloliste!|Laden wird abgebrochen.|"; }
const char* Text_Alert_Datei_Kartenset_existiert_nicht() {
  // Announces a second attempt with the standard set, so it fits only where that attempt really
  // follows. The same holds for the message about the logic below.
  return "Das voreingestellte Kartenset konnte nicht geladen werden!|Es wird versucht, das Standard-Set zu laden.";
}
const char* Text_Alert_Datei_Logik_existiert_nicht() {
  return "Die voreingestellte Spiellogik konnte nicht geladen werden!|Es wird versucht, die Standard-Logik zu laden.";
}
const char* Text_Alert_Datei_Speichern_nicht_schreiben() {
  return "Konnte die Datei|nicht anlegen!|Speichern wird abgebrochen.|";
}
const char* Text_Alert_Datei_Speichern_schreibfehler() {
  return "Die Datei konnte nicht|korrekt geschrieben werdern!|Speichern wird abgebrochen.";
}
const char* Text_Alert_Einstellungen_nicht_gespeichert() {
  // Tells the player that the settings still apply until the program ends, so a failed save must
  // not reset them.
  return "Die Einstellungen konnten nicht gespeichert werden.|Sie gelten bis zum Ende des Programms.";
}

// Table labels, status texts and buttons of the main window
const char* Text_Modus_Freies_Spiel() { return "Freies Spiel"; }
// Opens a bracket that the next text closes: both belong together and are shown in this order, and
// the second starts with a blank.
const char* Text_Modus_Freies_Spiel2() { return "(Hilfestellungen"; }
const char* Text_Modus_Freies_Spiel3() { return " sind erlaubt)"; }
const char* Text_Modus_Runde() { return "Runde:"; }
const char* Text_Status_Reizen() { return "Reizen"; }
// Takes one int, as does the next text; the blank before the colon there is part of the wording.
const char* Text_Status_Geboten_Wert() { return "Geboten: %d"; }
const char* Text_Status_Gereiz_Wert() { return "Gereizt : %d"; }
// Takes the player's name as its one argument.
const char* Text_Status_Name_Spielt() { return "%s spielt"; }
const char* Text_Stapel_Punkte() { return "Punkte"; }
const char* Text_Button_Weiter() { return " Weiter "; }
const char* Text_Button_Druecken() { return "Dr@ucken"; }
const char* Text_Button_Passe() { return "Passe"; }
// Not the same text as the bubble's "  Ja  ", which has one more blank at the end; the two can't
// stand in for each other where width or equality matters.
const char* Text_Button_Ja() { return "  Ja "; }

// Speech bubbles
const char* Text_Sprechblase_Willkommen() { return "Willkommen zu WELO!"; }
const char* Text_Sprechblase_Tschuess_Ende() { return "Tsch@u@s!"; }
const char* Text_Sprechblase_Bis_Bald() { return "Bis bald!"; }
// The mark splits the sentence into two bubble lines; a longer wording needs its own marks to stay
// narrow.
const char* Text_Sprechblase_Letzte_Spiel_wird_wdh() { return "Das letzte Spiel|wird wiederholt"; }
const char* Text_Sprechblase_Im_Welo_lagen() { return "Im Welo lagen"; }
const char* Text_Sprechblase_Wdh_Spiel_nicht_in_Liste_eintragen() {
  return "Das wiederholte Spiel|wird nicht in die|Liste eingetragen!";
}
const char* Text_Sprechblase_Mind_4_Karten_abheben() {
  // Covers a cut that takes too few cards, and the next text one that leaves too few: a valid cut
  // has at least four cards in both parts.
  return "Mindestens vier|Karten m@ussen|abgehoben werden";
}
const char* Text_Sprechblase_Mind_4_Karten_liegen() {
  return "Mindestens vier|Karten m@ussen|liegen bleiben";
}
// The short answers from here to "Weg" carry blanks on both sides, whereas the longer sentences do
// without.
const char* Text_Sprechblase_Zwo() { return " Zwo "; }
const char* Text_Sprechblase_Drei() { return " Drei "; }
const char* Text_Sprechblase_Vier() { return " Vier "; }
const char* Text_Sprechblase_Immer() { return " Immer "; }
const char* Text_Sprechblase_Ja() { return "  Ja  "; }
const char* Text_Sprechblase_Klar() { return " Klar "; }
const char* Text_Sprechblase_Logo() { return " Logo "; }
const char* Text_Sprechblase_Passe() { return " Passe "; }
const char* Text_Sprechblase_Tschuess() { return " Tsch@u@s "; }
const char* Text_Sprechblase_Weg() { return "  Weg  "; }
const char* Text_Sprechblase_Dein_Welo() { return "Dein Welo"; }
const char* Text_Sprechblase_Du_must_druecken() { return "Du  mu@st dr@ucken..."; }
const char* Text_Sprechblase_geht_auf_die_Doerfer() { return "Der geht|auf die D@orfer"; }

// Elements of a game declaration
const char* Text_Element_Hand() { return "Hand"; }
const char* Text_Element_ouvert() { return "ouvert"; }
const char* Text_Element_schneider_ang() { return "Schneider ang"; }
const char* Text_Element_schwarz_ang() { return "Schwarz ang"; }

// Questions of the yes/no dialogs
const char* Text_Dialog_aktuelle_Liste_loeschen() { return "Aktuelle Liste l@oschen?"; }
const char* Text_Dialog_alte_Liste_loeschen() { return "Alte Liste l@oschen?"; }
const char* Text_Dialog_altes_Spiel_aufgeben() { return "Altes Spiel aufgeben?"; }
const char* Text_Dialog_aktuelles_Spiel_loeschen() { return "Aktuelles Spiel l@oschen?"; }
const char* Text_Dialog_Freies_Spiel_abbrechen() { return "Freies Spiel abbrechen?"; }
const char* Text_Dialog_aktuelles_Spiel_abbrechen() { return "Aktuelles Spiel abbrechen?"; }
// A statement where its neighbours are questions. The number 48 is fixed in the wording, so a list
// of another length would need another text.
const char* Text_Dialog_48_spiel_zuende() { return "  48. Spiel zu Ende! "; }

// Gives the name for a trump number from 1 to 7: 1 is "Kreuz", 5 is "Grand" and 7 is "Null".
const char* Text_SPIELART_Trumpf_Text(int trumpf) {
  // Entry 0 is a placeholder, so the number can be used as the index without subtracting 1.
  static const char* const texte[] = {"", "Kreuz", "Pik", "Herz", "Karo", "Grand", "Grand ouv.", "Null"};
  // 0, 8 and negative numbers end here before the table is read. A new entry stays out of reach
  // until the upper bound is raised too.
  if (trumpf < 1 || trumpf > 7) return "";
  return texte[trumpf];
}

// reihe picks one of six comments on a weak hand, zeile one of its three lines, both counted from
// 0: reihe 1 and zeile 0 give "Lass es bleiben,".
const char* Text_Vorschlag(int reihe, int zeile) {
  static const char* const texte[6][3] = {
      {"F@ur Risikofreudige", "ist hier vielleicht", "noch etwas zu holen."},
      {"Lass es bleiben,", "da mu@st Du einen", "guten Welo finden."},
      {"Schade eigentlich,", "das Blatt gibt wohl", "kein Spiel her."},
      {"Schlechtes Blatt!", "Das sieht sehr mager", "aus."},
      {"Traurig, hiermit", "kann man nichts", "spielen."},
      {"Das Blatt ist", "hoffnungslos.", ""},
  };
  // Both indexes are checked before the table is read. An empty result doesn't prove a wrong
  // index, because reihe 5 with zeile 2 is an empty line of its own.
  if (reihe < 0 || reihe > 5 || zeile < 0 || zeile > 2) return "";
  return texte[reihe][zeile];
}
