/*
 * Fills the controls of two dialogs from the preferences and writes them back when the user
 * confirms. Each dialog has a pair of functions, one that shows and one that takes over, and a
 * handler that calls them: art 1 fills the controls, art 2 reports the control in wert. The
 * handlers return 1 for what they dealt with and 0 for the rest. Applying the sort options also
 * re-sorts the hand on the table.
 */
#include "presentation/einstellungen_dialoge.h"

#include <cstdlib>

#include "flow/oberflaeche.h"
#include "flow/spielmodus.h"
#include "flow/welotisch.h"
#include "logic/sl_tabellen.h"
#include "ovalis/alert.h"
#include "ovalis/dialog.h"
#include "presentation/bilder.h"
#include "presentation/texte.h"
#include "presentation/user_prefs.h"

namespace {

BILDER* bilder = nullptr;

// The four waiting times of the radio buttons 64 to 67.
constexpr short Wartezeiten[4] = {0, 500, 1000, 1500};
// The index is the player number: field i shows and renames the player that Player_By_Number(i)
// returns.
constexpr long Namensfelder[3] = {41, 42, 43};

// Controls of dialog 3.
enum : long {
  // K_Kurz to K_Lang must stay consecutive and in the order of Wartezeiten, because the distance
  // from K_Kurz is used as the index into that table.
  K_Logikname = 106, K_Logik_Waehlen = 112, K_Setname = 102, K_Set_Waehlen = 103,
  K_Begruessung = 2101, K_Ablaufhinweise = 2102, K_Mauskommentar = 2103, K_Animation = 23, K_Tonausgabe = 22,
  K_Kurz = 64, K_Lang = 67, K_Neue_Regeln = 68, K_Alte_Regeln = 69, K_Abbruch = 10107
};

// Controls of dialog 701.
enum : long {
  K_Blatt_Auf = 6101, K_Blatt_Ab = 6102, K_Farben_Auf = 6103, K_Farben_Ab = 6104, K_Farben_Bunt = 6105,
  K_Trumpf = 702
};

void Ankreuzen(long control, int an) { Dialog_Set_State(0, control, an ? OB_GEWAEHLT : OB_NORMAL); }

void Setname_Zeigen() {
  char name[PREFS_NAMENSLAENGE];
  USER_PREFS::Get_Single()->Load_Kartenset_Name(name);
  Dialog_Put_Text(0, K_Setname, name);
}

void Einstellungen_Zeigen() {
  const USER_PREFS* p = USER_PREFS::Get_Single();
  const WELOTISCH* tisch = WELOTISCH::Get_Single();
  for (short i = 0; i < 3; ++i)
    Dialog_Put_Text(0, Namensfelder[i], tisch->Player_By_Number(static_cast<WELOTISCH::PLAYERNUMBER>(i))->Name());
  Dialog_Put_Text(0, K_Logikname, sl_tabellen.Name());
  Setname_Zeigen();
  Ankreuzen(K_Begruessung, p->Begruessung());
  Ankreuzen(K_Ablaufhinweise, p->Ablaufhinweise());
  Ankreuzen(K_Mauskommentar, p->Mauskommentar());
  Ankreuzen(K_Animation, p->Animation());
  Ankreuzen(K_Tonausgabe, p->Tonausgabe());
  // Looks for the button whose time equals the stored one: 1000 stops at 2 and selects control 66.
  // A time that is not in the table runs on to 3, so the longest wait is selected, and confirming
  // the dialog then stores 1500.
  short stufe = 0;
  while (stufe < 3 && Wartezeiten[stufe] != p->Time()) ++stufe;
  Dialog_Set_State(0, K_Kurz + stufe, OB_GEWAEHLT);
  Dialog_Set_State(0, p->Neue_Spielregeln() ? K_Neue_Regeln : K_Alte_Regeln, OB_GEWAEHLT);
}

void Einstellungen_Uebernehmen() {
  USER_PREFS* p = USER_PREFS::Get_Single();
  p->Set_Ablaufhinweise(Dialog_isChecked(0, K_Ablaufhinweise));
  p->Set_Begruessung(Dialog_isChecked(0, K_Begruessung));
  p->Set_Mauskommentar(Dialog_isChecked(0, K_Mauskommentar));
  p->Set_Animation(Dialog_isChecked(0, K_Animation));
  p->Set_Tonausgabe(Dialog_isChecked(0, K_Tonausgabe));
  p->Set_Neue_Spielregeln(Dialog_Get_Radiobutton(0, K_Neue_Regeln, K_Alte_Regeln) == K_Neue_Regeln ? 1 : 0);
  const long zeit = Dialog_Get_Radiobutton(0, K_Kurz, K_Lang);
  // The range check guards the table index; with any other result the stored time stays as it was.
  // Control 65 gives index 1 and so 500.
  if (zeit >= K_Kurz && zeit <= K_Lang) p->Set_Time(Wartezeiten[zeit - K_Kurz]);
  const WELOTISCH* tisch = WELOTISCH::Get_Single();
  for (short i = 0; i < 3; ++i) {
    char name[200];
    Dialog_Get_Text(0, Namensfelder[i], name);
    tisch->Player_By_Number(static_cast<WELOTISCH::PLAYERNUMBER>(i))->Set_Name(name);
  }
  // What the user confirmed is kept even if the program does not end normally.
  if (!p->Save_Prefs()) Alertbox(3, Text_Alert_Einstellungen_nicht_gespeichert(), 1);
}

void Sortierung_Zeigen() {
  const USER_PREFS* p = USER_PREFS::Get_Single();
  // Any value other than -1 shows as ascending. The suits below have a third state, 0 for
  // K_Farben_Bunt.
  Dialog_Set_State(0, p->Sortierung_Blatt() == -1 ? K_Blatt_Ab : K_Blatt_Auf, OB_GEWAEHLT);
  const short farben = p->Sortierung_Farben();
  Dialog_Set_State(0, farben == -1 ? K_Farben_Ab : farben == 0 ? K_Farben_Bunt : K_Farben_Auf, OB_GEWAEHLT);
  Ankreuzen(K_Trumpf, p->Sortierung_Trumpf());
}

void Sortierung_Uebernehmen() {
  USER_PREFS* p = USER_PREFS::Get_Single();
  p->Set_Sortierung_Blatt(Dialog_Get_Radiobutton(0, K_Blatt_Auf, K_Blatt_Ab) == K_Blatt_Ab ? -1 : 1);
  const long farben = Dialog_Get_Radiobutton(0, K_Farben_Auf, K_Farben_Bunt);
  p->Set_Sortierung_Farben(farben == K_Farben_Ab ? -1 : farben == K_Farben_Bunt ? 0 : 1);
  p->Set_Sortierung_Trumpf(Dialog_isChecked(0, K_Trumpf));
  // Comes last because the sort reads the preferences set just above.
  Blatt_Neu_Sortieren();
}

}  // namespace

void Einstellungen_Bilder_Setzen(BILDER* b) { bilder = b; }

int Hndl_Fextras_Dial(short art, short wert) {
  if (art == 1) {
    Einstellungen_Zeigen();
    return 1;
  }
  if (art != 2) return 0;
  // wert is a signed short; the cast brings it into the range 0 to 65535, so a control number
  // above 32767 matches its positive case label.
  switch (static_cast<unsigned short>(wert)) {
    case K_Logik_Waehlen:
      sl_tabellen.Select_File(0, DIALOG_UEBER_DIALOG);
      Dialog_Put_Text(0, K_Logikname, sl_tabellen.Name());
      return 1;
    case K_Set_Waehlen:
      if (bilder != nullptr) bilder->Kartenset_Select(DIALOG_UEBER_DIALOG);
      // The name is read again from the preferences rather than taken from the selection, so the
      // field shows what is stored there, whether or not the choice changed it.
      Setname_Zeigen();
      return 1;
    case Knopf_1:
      // The controls have to be read while the dialog is still open, hence before Dialog_Exit.
      Einstellungen_Uebernehmen();
      Dialog_Exit();
      return 1;
    case K_Abbruch:
    case DIALOG_ABBRECHEN:
      Dialog_Exit();
      return 1;
    default: return 0;
  }
}

int Hndl_Sortieroptionen_Dial(short art, short wert) {
  if (art == 1) {
    Sortierung_Zeigen();
    return 1;
  }
  if (art != 2) return 0;
  switch (static_cast<unsigned short>(wert)) {
    case Knopf_1:
      Sortierung_Uebernehmen();
      return 1;
    case Knopf_2:
      Sortierung_Uebernehmen();
      Dialog_Exit();
      return 1;
    case DIALOG_ABBRECHEN:
      Dialog_Exit();
      return 1;
    default: return 0;
  }
}

// The table window's own steps: the selection is cleared and set again
// through Change_Select_Anzeigen, which also redraws the places concerned.
void Blatt_Neu_Sortieren() {
  WELOTISCH* tisch = WELOTISCH::Get_Single();
  OBERFLAECHE& o = Oberflaeche();
  const POSITION sitz = static_cast<POSITION>(Spielmodus().Get_Spielerpos());
  SPIELKARTEN* karten = tisch->Do_Spielkarten();
  const EINBLATT* hand = karten->Bei_Spieler(sitz);
  const short auswahl = hand->Select();
  // The position in the hand loses its meaning once the cards are sorted, so the card itself is
  // remembered. Select gives a place counted from 1, 0 for none; its sign is a separate mark and
  // is dropped for the lookup.
  const KARTE gemerkt = auswahl != 0 ? hand->Get(static_cast<short>(std::abs(auswahl))) : KARTENOBJEKT::Keine_Karte;
  // Cleared before sorting, since afterwards the old number would point to a different card.
  o.Change_Select_Anzeigen(sitz, 0);
  karten->Sortieren(sitz, tisch->Spielstruct()->Trumpf);
  if (gemerkt != KARTENOBJEKT::Keine_Karte) {
    const short neu = hand->Pos(gemerkt);
    // The sign is carried over: a selection of -3 whose card moves to place 5 becomes -5.
    o.Change_Select_Anzeigen(sitz, auswahl < 0 ? static_cast<short>(-neu) : neu);
  }
  o.Anzeigen(hand);
  o.Redraw(Ansicht_Blatt);
}
