/*
 * Takes the program from loading its data to its end and carries out the menu commands in between.
 * Init sets up the paths, the main window, the seam and the table, and the other methods build on
 * them. Before every event the menu is compared with the state of the game, and only differences
 * are passed on. Some commands reach a running game through shared state, such as the abort
 * request and Maus.Fertig. Beenden asks its questions first and only then closes the windows and
 * releases the tables.
 */
#include "presentation/welo_anwendung.h"

#include <cstdio>

#include "flow/compi_player.h"
#include "flow/human_player.h"
#include "flow/logik_ausspielen.h"
#include "flow/maus.h"
#include "flow/spielablauf.h"
#include "flow/spielhilfen.h"
#include "flow/spielmodus.h"
#include "flow/welotisch.h"
#include "logic/blattwertung.h"
#include "logic/druecken.h"
#include "logic/sl_tabellen.h"
#include "ovalis/alert.h"
#include "ovalis/dialog.h"
#include "ovalis/maus.h"
#include "ovalis/menue.h"
#include "ovalis/ressourcen.h"
#include "ovalis/testhilfe.h"
#include "ovalis/zeichnen.h"
#include "ovalis/zufall.h"
#include "presentation/einstellungen_dialoge.h"
#include "presentation/texte.h"
#include "presentation/user_prefs.h"

namespace {

constexpr const char* Text_Start_Fehlgeschlagen = "Aufgrund eines Fehlers konnte WELO leider nicht starten!";
constexpr const char* Text_Aktuelle_Liste_Loeschen = "Aktuelle Liste l@oschen?";
constexpr const char* Text_Alte_Liste_Loeschen = "Alte Liste l@oschen?";

// The menu commands.
enum BEFEHL : long {
  // The suffix of Beenden_Befehl matters: inside WELO_APPLICATION a plain Beenden would find the
  // method of that name instead of the command.
  Neu = 101, Freies = 102, Fortsetzen = 103, Liste_Oeffnen = 104, Liste_Speichern = 105, Beenden_Befehl = 107,
  Zug_Zuruecknehmen = 201, Spielvorschlag = 202, Vorschlaege = 203, Punktekonten = 204, Letzte_Stiche = 205,
  Blatt_Zeigen = 206, Liste_Zeigen = 301, Letzter_Stich_Zeigen = 302, Einstellungen = 303, Training = 304,
  Computer_Trainieren = 305, Aufdecken = 306, Ouvert_Blatt = 307, Reizwerte = 308, Sortieroptionen = 309,
  Programmhilfe = 401, Weloordnung = 402, Tastatursteuerung = 403, Ueber = 404, Einfuehrung = 405
};

// Commands whose aids and windows are not part of the program yet: their
// items stay greyed, so neither the menu nor a key reaches them.
constexpr long Spaetere_Befehle[] = {Zug_Zuruecknehmen, Letzte_Stiche, Blatt_Zeigen, Liste_Zeigen,
                                     Training, Computer_Trainieren, Ouvert_Blatt};

bool Spaeter(long befehl) {
  for (long b : Spaetere_Befehle)
    if (b == befehl) return true;
  return false;
}

// Fetched anew on each call and not kept, because Fenster_Anmelden has the table replaced.
WELOTISCH* Tisch() { return WELOTISCH::Get_Single(); }
POSITION Mensch() { return static_cast<POSITION>(Spielmodus().Get_Spielerpos()); }
PLAYER* Menschlicher_Spieler() { return Tisch()->Player(Mensch()); }
const EINBLATT* Menschliche_Hand() { return Tisch()->Spielkarten()->Bei_Spieler(Mensch()); }

// The factory given to WELOTISCH for its seats: the number Mensch gets a HUMAN_PLAYER, any other
// number a COMPI_PLAYER.
std::unique_ptr<PLAYER> Spieler_Fuer(WELOTISCH::PLAYERNUMBER n) {
  if (n == WELOTISCH::Mensch) return std::make_unique<HUMAN_PLAYER>();
  return std::make_unique<COMPI_PLAYER>();
}

short Schalter(int an) { return static_cast<short>(an ? MENU_EIN : MENU_AUS); }

}  // namespace

// Escape and the close box leave these dialogs as "Zurück" does.
int Hndl_Abbruch_Dial(short art, short wert) {
  // Other values under art 2 give 0 and leave the dialog open.
  if (art == 2 && (wert == Knopf_1 || wert == Knopf_2 || wert == DIALOG_ABBRECHEN)) {
    Dialog_Exit();
    return 1;
  }
  return art == 1;
}

int Hndl_Beenden_Dial(short art, short wert) {
  // The same pattern with a third button, for the offers to save in Fragen_Vor_Dem_Ende.
  if (art == 2 && (wert == Knopf_1 || wert == Knopf_2 || wert == Knopf_3 || wert == DIALOG_ABBRECHEN)) {
    Dialog_Exit();
    return 1;
  }
  return art == 1;
}

WELO_APPLICATION::WELO_APPLICATION() {
  // Entry k belongs to condition k + 1, so conditions 1 to 10 start as 1 and condition 11 as 0.
  // The full pass in Init overwrites all but the first.
  for (int k = 0; k < Bedingungen; ++k) Menue_Zustand[k] = k < 10 ? 1 : 0;
}

// --- start-up -------------------------------------------------------------------------------

int WELO_APPLICATION::Dateien_Laden() {
  // Stops at the first part that fails; Start_Abbrechen then releases whatever was loaded before
  // it.
  if (!Bilderstore.Load_Data(&Programm_Pfad)) return 0;
  if (!Vorlogik_Init(&Programm_Pfad)) return 0;
  char logik[PREFS_NAMENSLAENGE];
  USER_PREFS::Get_Single()->Load_Tabellen_Name(logik);
  // An empty stored name is passed on as a null pointer, not as an empty text.
  return sl_tabellen.Init(&Programm_Pfad, logik[0] != '\0' ? logik : nullptr);
}

// Each failure ends in Start_Abbrechen and a return, so the later steps can count on loaded data
// and, after the check, on an open main window.
void WELO_APPLICATION::Init() {
  Zeichenvorgaben();
  Path_Get_Program(&Programm_Pfad);
  // Load_Prefs also sets the palette, so it runs before anything is drawn.
  USER_PREFS::Get_Single()->Load_Prefs();
  Mouse_Bee();
  Titellogo.Anmelden(&Programm_Pfad);
  Titellogo.Auf();
  // The logo is drawn by a direct call because loading follows at once, with no wait for events in
  // between.
  Dispatch_Redraw(Titellogo.Handle(), 0, 0, -1, -1);
  if (!Dateien_Laden()) {
    Start_Abbrechen();
    return;
  }
  // Needs the loaded pictures, since the main window is registered with Bilderstore.
  Fenster_Anmelden();
  // Works on a copy, so that Programm_Pfad keeps pointing at the program directory.
  Path_copy(&Hilfe_Pfad, &Programm_Pfad);
  Path_chdir(&Hilfe_Pfad, Text_Pfad_Ressourcen());
  Path_chdir(&Hilfe_Pfad, Text_Pfad_Hilfe());
  Random_Initialise();
  Spiel_Aufraumen();
  Titellogo.Zu();
  Mouse_Arrow();
  Welofenster.Auf();
  Dispatch_Redraw(Hauptfenster, 0, 0, -1, -1);
  // Without its window the program could only wait for nothing.
  if (!Welofenster.isOpen()) {
    Start_Abbrechen();
    return;
  }
  for (long befehl : Spaetere_Befehle) Menu_Enable(Hauptfenster, befehl, MENU_AUS);
  // Forced, because the starting values in Menue_Zustand were not read from the menu; comparing
  // against them could leave items in the wrong state.
  Menue_Abgleichen(1);
  Begruessen();
  if (!bildschirmfoto_.empty()) Bildschirmfoto_Und_Ende();
}

void WELO_APPLICATION::Zeichenvorgaben() {
  Set_Window_Colors(14, 12);
  Text_Set_Font(FONT_TIMES2);
  Set_Mode(2);
  Line_Color(1);
  Fill_Color(0);
  Fill_Style(1);
  Text_Color(1);
  Text_Effects(0);
  Text_Rotation(0);
  Text_Height(13);
}

// The main window with the seam on it, the table made anew for this seam and
// these seats, the play mode, and the picture windows.
void WELO_APPLICATION::Fenster_Anmelden() {
  Welofenster.Anmelden(&Bilderstore);
  // From here on the window calls this object instead of the defaults in TISCH_ANWENDUNG.
  Welofenster.Anwendung_Setzen(this);
  Hauptfenster = Welofenster.Handle();
  Einstellungen_Bilder_Setzen(&Bilderstore);
  // Factory and seam must be in place before Reset_Single, because the new table is to be made
  // with them.
  WELOTISCH::Set_Player_Fabrik(Spieler_Fuer);
  Oberflaeche_Setzen(&Naht);
  WELOTISCH::Reset_Single();
  // Assigning a new object drops any earlier mode and list state before Initialise runs.
  Spielmodus() = SPIELMODUS();
  Spielmodus().Initialise();
  Tastaturfenster.Anmelden(&Programm_Pfad);
  Reizwertfenster.Anmelden(&Programm_Pfad);
}

// A start that cannot go on ends with its alert: nothing stays open, nothing is kept.
void WELO_APPLICATION::Start_Abbrechen() {
  // Runs after a failure at any stage, so the calls below must also cope with parts that were
  // never loaded and with a logo window that is already closed.
  Mouse_Arrow();
  Alertbox(3, Text_Start_Fehlgeschlagen, 1);
  Titellogo.Zu();
  Bilderstore.Delete_Data();
  sl_tabellen.Exit();
  Vorlogik_Exit();
  Start_Fehlgeschlagen_Setzen();
}

// Shows a bubble, plays its sound and blocks until the delay is over. Tonausgabe returns 1 when
// sound is off; the bubble then stands for 2000 instead of 1000, which gives more time to read it.
void WELO_APPLICATION::Sprechen(const char* text, POSITION platz, const char* ton) {
  Welofenster.Kommentar(text, 0, platz);
  const short aus = Tonausgabe(ton, 0, static_cast<short>(platz));
  ::Wait_Delay(aus ? 2000 : 1000);
  Welofenster.Kommentend();
}

void WELO_APPLICATION::Begruessen() {
  if (!USER_PREFS::Get_Single()->Begruessung()) return;
  char hallo[40];
  // "Hallo ", the exclamation mark and the terminator take 8 of the 40 bytes, so a name of up to
  // 32 characters fits; a longer one is cut.
  std::snprintf(hallo, sizeof hallo, "Hallo %s!", Tisch()->Player_By_Number(WELOTISCH::Mensch)->Name());
  Sprechen(hallo, Hinterhand, "hallo.__0");
  // A game aborted during the first bubble skips the second.
  if (Flags().Abbruch) return;
  Sprechen(Text_Sprechblase_Willkommen(), Mittelhand, "welcome.__0");
}

void WELO_APPLICATION::Bildschirmfoto_Und_Ende() {
  // Pending work is handled and the window redrawn before the picture is taken, so that it shows
  // the current state. The exit code tells the caller whether the file was written.
  Ovalis_Abarbeiten();
  Dispatch_Redraw(Hauptfenster, 0, 0, -1, -1);
  const int geschrieben = Ovalis_Bildschirmfoto(Hauptfenster, bildschirmfoto_.c_str());
  if (!geschrieben)
    std::fprintf(stderr, "welo: Das Bild konnte nicht nach %s geschrieben werden.\n", bildschirmfoto_.c_str());
  Ovalis_Ende(geschrieben ? 0 : 1);
}

// --- the menu state ---------------------------------------------------------------------------

void WELO_APPLICATION::Menue_Schalten(long befehl, int an) {
  // Spaeter outranks the condition, so no change in the game can enable a command that is to stay
  // greyed.
  Menu_Enable(Hauptfenster, befehl, Schalter(an && !Spaeter(befehl)));
}

// Passes one condition on to the menu items that depend on it. k counts from 1; condition 1 has no
// case here.
void WELO_APPLICATION::Menue_Bedingung(int k, int wert) {
  char text[80];
  switch (k) {
    case 2: Menue_Schalten(Fortsetzen, wert); break;
    case 3: Menue_Schalten(Liste_Speichern, wert); break;
    case 4: Menue_Schalten(Spielvorschlag, wert); break;
    case 5:
      Menue_Schalten(Zug_Zuruecknehmen, wert);
      Menue_Schalten(Letzter_Stich_Zeigen, wert);
      break;
    case 6:
      for (long befehl : {Vorschlaege, Punktekonten, Letzte_Stiche, Blatt_Zeigen}) Menue_Schalten(befehl, wert);
      break;
    case 7: Menu_Check(Hauptfenster, Punktekonten, Schalter(wert)); break;
    case 8:
      // The state is shown by changing the item's text, not by a tick: string 20001 while
      // suggestions are on, 20000 while they are off.
      Resource_Get_String(wert ? 20001 : 20000, text, sizeof text);
      Menu_Set_Text(Hauptfenster, Vorschlaege, text);
      break;
    case 9: Menue_Schalten(Ouvert_Blatt, wert); break;
    case 10: Menue_Schalten(Aufdecken, wert); break;
    case 11:
      Resource_Get_String(wert ? 20003 : 20002, text, sizeof text);
      Menu_Set_Text(Hauptfenster, Training, text);
      break;
    default: break;
  }
}

void WELO_APPLICATION::Adjust_Menu() { Menue_Abgleichen(0); }

// Every condition whose value changed, or all of them (alle) so that the
// menu shows the state from the start.
void WELO_APPLICATION::Menue_Abgleichen(int alle) {
  // Without a main window or its menu there is nothing to switch, and the table is not asked.
  if (Hauptfenster < 0 || !Menue_Vorhanden(Hauptfenster)) return;
  const short status = Tisch()->Ablaufstatus();
  SPIELMODUS& modus = Spielmodus();
  const short runde = modus.Normales_Spiel()->Laufende_Runde();
  const FREIES_SPIEL* frei = modus.Freies_Spiel();
  // The k - 1 in the indices keeps the condition numbers of Menue_Bedingung readable. neu[0] stays
  // unused, as the loop starts at condition 2.
  int neu[Bedingungen] = {};
  // A round number of -1 or 48 keeps the command greyed, so a list can be continued only within
  // its 48 games.
  neu[2 - 1] = (status < Bereit || modus.Is_Freies_Spiel()) && runde >= 0 && runde <= 47;
  neu[3 - 1] = modus.Normales_Spiel()->Liste()->Top() >= 0;
  // The test against 0 turns the mask into 0 or 1. Without it, a change from one of these bits to
  // another would count as a new value and switch the item again.
  neu[4 - 1] = (Maus.Modus & (Maus_Druecken | Maus_Kartenvorschlag | Maus_Reizvorschlag)) != 0;
  neu[5 - 1] = (Maus.Modus & (Maus_Stapel_Zeigt_Stich | Maus_Stich_Quittieren)) != 0;
  neu[6 - 1] = status > Kein_Spiel;
  neu[7 - 1] = frei->Punktekonten();
  neu[8 - 1] = frei->Spielvorschlag();
  neu[9 - 1] = status >= Stichphase && (Maus.Modus & Maus_Kartenwahl) != 0;
  neu[10 - 1] = status > Gedrueckt;
  neu[11 - 1] = Tabell_Train != 0;
  for (int k = 2; k <= Bedingungen; ++k) {
    // This runs before every event, so items whose condition stayed the same are left alone.
    if (!alle && neu[k - 1] == Menue_Zustand[k - 1]) continue;
    Menue_Zustand[k - 1] = neu[k - 1];
    Menue_Bedingung(k, neu[k - 1]);
  }
}

// --- the menu commands ----------------------------------------------------------------------------

int WELO_APPLICATION::Hilfe_Erlaubt() {
  // The mode is read only after the question, because the answer may have changed it. Commands
  // that help the player go on only when this returns nonzero.
  Spielmodus().Frage_Freies_Spiel_Wechseln();
  return Spielmodus().Is_Freies_Spiel();
}

// The suggestion for the request pending: the card to lay away, the card to
// play, or the game to bid for.
void WELO_APPLICATION::Vorschlag_Zeigen(short modus) {
  const POSITION p = Mensch();
  PLAYER* spieler = Menschlicher_Spieler();
  const EINBLATT* hand = Menschliche_Hand();
  if (modus & Maus_Druecken) {
    const WELO* welo = Tisch()->Spielkarten()->Der_Welo();
    // Once both places of the widow are filled, no card is left to lay away and nothing is marked.
    if (welo->Karte[0] != KARTENOBJEKT::Keine_Karte && welo->Karte[1] != KARTENOBJEKT::Keine_Karte) return;
    Welofenster.Draw_Hilfeleiste();
    // Druecken_Vorschlag names a card, while the window marks a position in the hand; Pos
    // translates between them.
    Welofenster.Change_Select_Anzeigen(p, hand->Pos(Druecken_Vorschlag(hand, spieler->Vorschlag_Info()->Trumpf)));
  } else if (modus & Maus_Kartenvorschlag) {
    Welofenster.Draw_Hilfeleiste();
    const KARTE karte = Logik_Ausspielen(spieler->Zugwertung_Info(), spieler->Farbfrei_Info(), 0);
    Welofenster.Change_Select_Anzeigen(p, hand->Pos(karte));
  } else if (modus & Maus_Reizvorschlag) {
    spieler->Vorschlag_Darstellen();
  }
}

// Commands without a case, among them the greyed ones, fall through to the default and do nothing
// of their own.
void WELO_APPLICATION::Message_Menu(short befehl) {
  FREIES_SPIEL* frei = Spielmodus().Freies_Spiel();
  switch (befehl) {
    case Neu: Neues_Spiel(); break;
    case Freies: Freies_Spiel(); break;
    case Fortsetzen: Weiter_Spielen(); break;
    case Liste_Oeffnen: Message_Laden(); break;
    case Liste_Speichern: Spielmodus().Normales_Spiel()->Liste_Speichern(); break;
    case Beenden_Befehl: Beenden(0); break;
    case Spielvorschlag:
      if (Hilfe_Erlaubt()) Vorschlag_Zeigen(Maus.Modus);
      break;
    case Vorschlaege:
      if (!Hilfe_Erlaubt()) break;
      frei->Set_Spielvorschlag(!frei->Spielvorschlag());
      // The bidding bit is masked out, so switching suggestions on marks a card at once but does
      // not bring up a bidding suggestion; Spielvorschlag passes the full mode and does.
      if (frei->Spielvorschlag()) Vorschlag_Zeigen(static_cast<short>(Maus.Modus & (Maus_Druecken | Maus_Kartenvorschlag)));
      else Welofenster.Anzeigen(Menschliche_Hand());
      break;
    case Punktekonten:
      if (!Hilfe_Erlaubt()) break;
      frei->Set_Punktekonten(!frei->Punktekonten());
      Dispatch_Redraw(Hauptfenster, 0, 0, -1, -1);
      break;
    case Letzter_Stich_Zeigen:
      Letzter_Stich();
      // Returns without reaching the last line, so an aborted game does not also get Maus.Fertig
      // set here.
      if (Flags().Abbruch) return;
      break;
    case Einstellungen: Dialog(3, Hndl_Fextras_Dial, Hauptfenster); break;
    case Aufdecken: Spieler_Aufgedeckt = 1; break;
    case Reizwerte:
      if (Reizwertfenster.Handle() >= 0) Reizwertfenster.Auf();
      break;
    case Sortieroptionen: Dialog(701, Hndl_Sortieroptionen_Dial, Hauptfenster); break;
    case Programmhilfe: Open_Hilfe_Datei(PROGRAMMHILFE); break;
    case Weloordnung: Open_Hilfe_Datei(WELOORDNUNG); break;
    case Einfuehrung: Open_Hilfe_Datei(EINFUEHRUNG); break;
    case Tastatursteuerung:
      if (Tastaturfenster.Handle() >= 0) Tastaturfenster.Auf();
      break;
    case Ueber: Dialog(2, Hndl_Weloinfo_Dial, Hauptfenster); break;
    default: break;
  }
  // Tested after every command, so while Spieler_Aufgedeckt stands, any other command that gets
  // this far sets Maus.Fertig too.
  if (Spieler_Aufgedeckt) Maus.Fertig = 1;
}

// While a game runs, the file is not loaded here: the list is renewed, the table cleared and an
// abort requested with Folge_Liste_Geladen as the next action. Otherwise the list is loaded
// directly, after a question if a round is under way. Any answer but yes leaves everything as it
// was.
void WELO_APPLICATION::Message_Laden() {
  NORMALES_SPIEL* normal = Spielmodus().Normales_Spiel();
  if (Flags().Spiel_Laeuft) {
    if (Naht.Dialog_Ja_Nein(Text_Aktuelle_Liste_Loeschen) != Antwort_Ja) return;
    normal->Neue_Liste();
    Spiel_Aufraumen();
    Naht.Set_Abbruch(1, Folge_Liste_Geladen);
    return;
  }
  if (normal->Laufende_Runde() >= 0) {
    if (Naht.Dialog_Ja_Nein(Text_Alte_Liste_Loeschen) != Antwort_Ja) return;
    Spielmodus().Set_Modus(SPIELMODUS::Modus_Liste);
    Spiel_Aufraumen();
  }
  normal->Liste_Laden();
}

void WELO_APPLICATION::Open_Hilfe_Datei(HILFESEITE seite) {
  const char* datei = seite == PROGRAMMHILFE ? Text_Dateiname_PROGRAMMHILFE()
                      : seite == WELOORDNUNG ? Text_Dateiname_WELOORDNUNG()
                      : seite == EINFUEHRUNG ? Text_Dateiname_EINFUEHRUNG()
                                             : nullptr;
  if (datei == nullptr) return;
  SYSPATH pfad;
  Path_copy(&pfad, &Hilfe_Pfad);
  if (Path_Set_Dateiname(&pfad, datei)) Browser.Open_File_In_Browser(&pfad);
  // Brings back the font chosen in Zeichenvorgaben, whether or not the page could be opened.
  Text_Set_Font(FONT_TIMES2);
}

// --- the end ---------------------------------------------------------------------------------------

// The questions before the end; 0 when the user goes back to the game. Each
// offer to save is asked again until the data is saved or the user says "Ende".
int WELO_APPLICATION::Fragen_Vor_Dem_Ende(int force) {
  // This question comes even with force, which skips only the offers to save.
  if (Flags().Spiel_Laeuft && Dialog(23, Hndl_Abbruch_Dial, Hauptfenster) != Knopf_1) return 0;
  if (force) return 1;
  // Knopf_2 saves and tests again, so a save that leaves the tables marked as changed brings the
  // question back. Knopf_3 goes on without saving, and anything else, Escape included, cancels the
  // end.
  while (sl_tabellen.Changed()) {
    const long r = Dialog(19, Hndl_Beenden_Dial, Hauptfenster);
    if (r == Knopf_3) break;
    if (r != Knopf_2) return 0;
    sl_tabellen.Speichern(1, Hauptfenster);
  }
  LISTE* liste = Spielmodus().Normales_Spiel()->Liste();
  // A changed list without entries is not offered for saving.
  while (liste->Geaendert() && liste->Top() >= 0) {
    const long r = Dialog(24, Hndl_Beenden_Dial, Hauptfenster);
    if (r == Knopf_3) break;
    if (r != Knopf_2) return 0;
    Spielmodus().Normales_Spiel()->Liste_Speichern();
  }
  return 1;
}

void WELO_APPLICATION::Verabschieden() {
  if (!USER_PREFS::Get_Single()->Begruessung()) return;
  Sprechen(Text_Sprechblase_Tschuess_Ende(), Hinterhand, "Tschuess.__0");
  Sprechen(Text_Sprechblase_Bis_Bald(), Mittelhand, "bye.__0");
}

void WELO_APPLICATION::Beenden(int force) {
  // Nothing has been closed or released yet, so going back to the game needs no repair.
  if (!Fragen_Vor_Dem_Ende(force)) return;
  // The farewell bubbles are drawn in the main window, so they must come before it is closed.
  Verabschieden();
  // The casts give the list one common element type; with four different pointer types the loop
  // would not compile. Windows that were never registered or are closed already are passed over.
  for (FENSTER* fenster : {static_cast<FENSTER*>(&Welofenster), static_cast<FENSTER*>(&Titellogo),
                           static_cast<FENSTER*>(&Reizwertfenster), static_cast<FENSTER*>(&Tastaturfenster)})
    if (fenster->Handle() >= 0 && fenster->isOpen()) fenster->Zu();
  USER_PREFS::Get_Single()->Save_Prefs();
  sl_tabellen.Exit();
  Vorlogik_Exit();
  _ende = 1;
  Ovalis_Ende(0);
}

// Ends without offering to save changed tables or the list; a running game can still keep the
// program open through its question.
void WELO_APPLICATION::Exit() { Beenden(1); }
