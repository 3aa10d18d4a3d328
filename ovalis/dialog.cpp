/*
 * Runs modal dialogs from resource templates. Dialog copies a template's controls into a free
 * entry of sysDIAL and hands the entry to the platform, whose Zeigen returns when the dialog is
 * over. In between, the platform calls the sysDialog functions, which change control records and
 * call the handler; the handler works on the entry that activeDlg names. A handler may itself open
 * a dialog, so activeDlg is set before a handler runs and again after it.
 */
#include "ovalis/dialog.h"

#include <cstring>

#include "ovalis/assertion.h"
#include "ovalis/fehler.h"
#include "ovalis/skript.h"
#include "ovalis/text.h"
#include "presentation/texte.h"

long Dialogwert[10];
char Dialogtext[10][DIALOGTEXT_LAENGE + 1];
const char* Dialogptr[10];

DIALREC sysDIAL[DIALOG_ANZAHL];
short recursDlg = 0;
short activeDlg = -1;
short newDlg = -1;

namespace {

DIALOG_PLATTFORM* plattform = nullptr;

// Looked up at the moment of the call, so a platform set while a dialog is open gets that dialog's
// next report.
DIALOG_PLATTFORM& Plattform() { return plattform != nullptr ? *plattform : Skript_Dialog_Plattform(); }

// Bounds the walk round a radio group, which ends normally on returning to its starting control.
constexpr int GRUPPEN_SCHRITTE = 300;

bool Ist_Radio(const DIALREC& d, int i) { return d.Elemente[static_cast<std::size_t>(i)].Vorlage.Art == E_RADIO; }

// The first control of index i's radio group.
int Gruppenanfang(const DIALREC& d, int i) {
  while (i > 0 && Ist_Radio(d, i - 1) && !d.Elemente[static_cast<std::size_t>(i)].Vorlage.Neue_Gruppe) --i;
  // With radios at 3, 4 and 5 and Neue_Gruppe at 3, index 5 steps back to 4 and 3 and stops there.
  // A control that is not a radio button also ends the group.
  return i;
}

// Null when no dialog is being handled, which turns the control operations into no-ops.
DIALREC* Aktueller() {
  if (activeDlg < 0 || activeDlg >= DIALOG_ANZAHL || !sysDIAL[activeDlg].Belegt) return nullptr;
  return &sysDIAL[activeDlg];
}

// When the control is not found, *index keeps its old value, so callers must test the pointer
// first.
STEUERELEMENT* Element(long control, int* index) {
  DIALREC* d = Aktueller();
  if (d == nullptr) return nullptr;
  const int i = sysDialog_Element(activeDlg, control);
  if (i < 0) return nullptr;
  if (index != nullptr) *index = i;
  return &d->Elemente[static_cast<std::size_t>(i)];
}

void Geaendert(int index) { Plattform().Element_Geaendert(activeDlg, index); }

void Text_Setzen(STEUERELEMENT* e, int index, const char* text) {
  e->Text = text != nullptr ? text : "";
  Geaendert(index);
}

// Selects radio index i and deselects the others of its group; 0 when the
// group does not close within the step limit (layer error 13).
int Radio_Waehlen(short eintrag, int i) {
  DIALREC& d = sysDIAL[eintrag];
  int k = i;
  for (int schritte = 0; schritte < GRUPPEN_SCHRITTE; ++schritte) {
    STEUERELEMENT& e = d.Elemente[static_cast<std::size_t>(k)];
    // In a group 3, 4, 5 with 3 selected, choosing 5 sets 5, clears 3 and leaves 4 alone, so the
    // platform gets two reports.
    const int soll = k == i ? 1 : 0;
    if (e.Gewaehlt != soll) {
      e.Gewaehlt = soll;
      Plattform().Element_Geaendert(eintrag, k);
    }
    k = sysDialog_Naechster_In_Gruppe(eintrag, k);
    if (k == i) return 1;
  }
  sysFehler(13);
  return 0;
}

// Text and lock come from the template; selection, read-only flag and combo entries start at the
// record's defaults.
void Elemente_Anlegen(DIALREC* d) {
  d->Elemente.clear();
  for (const DIALOG_ELEMENT& v : d->Vorlage->Elemente) {
    STEUERELEMENT e;
    e.Vorlage = v;
    e.Text = v.Text;
    e.Gesperrt = v.Gesperrt;
    d->Elemente.push_back(e);
  }
}

// Without the 16 system font, dialog 150 is first looked for as 12150; if that variant is absent,
// 150 itself is used.
const DIALOG_VORLAGE* Vorlage_Fuer(long nummer) {
  if (!Plattform().Systemschrift_16()) {
    const DIALOG_VORLAGE* v = Ressource_Dialog(nummer + 12000);
    if (v != nullptr) return v;
  }
  return Ressource_Dialog(nummer);
}

// Searches from the top: the first dialog gets entry 41, one opened over it 40.
short Freier_Eintrag() {
  for (short i = DIALOG_ANZAHL - 1; i >= 0; --i)
    if (!sysDIAL[i].Belegt) return i;
  return -1;
}

}  // namespace

void Dialog_Plattform_Setzen(DIALOG_PLATTFORM* p) { plattform = p; }

// Returns the identifier of the last plain command, 0 if there was none or the template is
// missing, and -1 when the table is full.
long Dialog(long nummer, DIALOG_HANDLER handler, short eltern) {
  if (recursDlg >= DIALOG_ANZAHL) {
    sysFehler_Ort("Dialog", nummer);
    sysFehler(17);
    return -1;
  }
  const DIALOG_VORLAGE* vorlage = Vorlage_Fuer(nummer);
  if (vorlage == nullptr) return 0;
  // Fewer than 42 are open, so an entry is free.
  const short eintrag = Freier_Eintrag();
  const short vorher = activeDlg;
  DIALREC& d = sysDIAL[eintrag];
  d = DIALREC{};
  d.Nummer = nummer;
  d.Handler = handler;
  d.Vorlage = vorlage;
  d.Eltern = eltern == DIALOG_UEBER_DIALOG ? vorher : -1;
  Elemente_Anlegen(&d);
  // Must precede Zeigen: commands and control operations ignore an entry that is not marked as
  // taken.
  d.Belegt = 1;
  ++recursDlg;
  newDlg = eintrag;
  Plattform().Zeigen(eintrag, eltern);
  // Read before the entry is cleared, which would reset it to 0.
  const long ergebnis = d.Ergebnis;
  d = DIALREC{};
  --recursDlg;
  // The dialog below is the one being handled again, whatever the parent was.
  activeDlg = vorher;
  return ergebnis;
}

// Marks the end and tells the platform; the entry itself lives until Zeigen returns to Dialog. A
// second call does nothing.
void Dialog_Exit() {
  DIALREC* d = Aktueller();
  if (d == nullptr || d->Beendet) return;
  d->Beendet = 1;
  Plattform().Beenden(activeDlg);
}

int sysDialog_Vorbereiten(short eintrag) {
  DIALREC& d = sysDIAL[eintrag];
  activeDlg = eintrag;
  // Selects the first button of each radio group. This comes before the handler, so that a choice
  // the handler makes in its preparation call stands.
  for (int i = 0; i < static_cast<int>(d.Elemente.size()); ++i)
    if (Ist_Radio(d, i) && Gruppenanfang(d, i) == i) Radio_Waehlen(eintrag, i);
  if (d.Handler == nullptr) return 0;
  const int r = d.Handler(1, 0);
  activeDlg = eintrag;
  return r;
}

int sysDialog_Befehl(short eintrag, long control, int schlicht) {
  DIALREC& d = sysDIAL[eintrag];
  if (!d.Belegt || d.Beendet) return 0;
  activeDlg = eintrag;
  // Stored before the handler runs, so a handler that ends the dialog on 10101 makes Dialog return
  // 10101. A change notification leaves the earlier result.
  if (schlicht) d.Ergebnis = control;
  if (d.Handler == nullptr) return 0;
  // Identifiers above 32767 turn negative in the short: 65534 arrives as -2. Handlers cast back to
  // unsigned short to compare.
  const int r = d.Handler(2, static_cast<short>(control));
  activeDlg = eintrag;
  return r;
}

// No report to the platform, since the change came from there. The index must be valid.
void sysDialog_Text_Eingegeben(short eintrag, int index, const char* text) {
  sysDIAL[eintrag].Elemente[static_cast<std::size_t>(index)].Text = text != nullptr ? text : "";
}

void sysDialog_Geklickt(short eintrag, int index) {
  DIALREC& d = sysDIAL[eintrag];
  STEUERELEMENT& e = d.Elemente[static_cast<std::size_t>(index)];
  if (e.Gesperrt) return;
  if (e.Vorlage.Art == E_KREUZ) {
    e.Gewaehlt = !e.Gewaehlt;
    Plattform().Element_Geaendert(eintrag, index);
  } else if (e.Vorlage.Art == E_RADIO) {
    Radio_Waehlen(eintrag, index);
  }
}

void sysDialog_Auswahl(short eintrag, int index, int nummer) {
  STEUERELEMENT& e = sysDIAL[eintrag].Elemente[static_cast<std::size_t>(index)];
  // With three entries, -1 to 2 are accepted; -1 clears choice and text, other numbers change
  // nothing.
  if (nummer >= -1 && nummer < static_cast<int>(e.Eintraege.size())) {
    e.Auswahl = nummer;
    e.Text = nummer >= 0 ? e.Eintraege[static_cast<std::size_t>(nummer)] : "";
  }
}

int sysDialog_Element(short eintrag, long control) {
  if (eintrag < 0 || eintrag >= DIALOG_ANZAHL) return -1;
  const DIALREC& d = sysDIAL[eintrag];
  for (int i = 0; i < static_cast<int>(d.Elemente.size()); ++i)
    if (d.Elemente[static_cast<std::size_t>(i)].Vorlage.Id == control) return i;
  return -1;
}

// The group is a ring: after its last button comes its first. A control that is not a radio button
// is its own successor, so a walk from it ends after one step.
int sysDialog_Naechster_In_Gruppe(short eintrag, int index) {
  const DIALREC& d = sysDIAL[eintrag];
  const int n = static_cast<int>(d.Elemente.size());
  if (!Ist_Radio(d, index)) return index;
  const int naechster = index + 1;
  if (naechster < n && Ist_Radio(d, naechster) && !d.Elemente[static_cast<std::size_t>(naechster)].Vorlage.Neue_Gruppe)
    return naechster;
  return Gruppenanfang(d, index);
}

// ---- control operations (on the dialog being handled) ----

void Dialog_Put_Text(long, long control, const char* text) {
  int i = 0;
  STEUERELEMENT* e = Element(control, &i);
  if (e == nullptr) return;
  const char* quelle = text != nullptr ? text : "";
  // The call with a null target measures the converted text; the second one fills it, with one
  // byte more for the terminating zero.
  std::string umgesetzt(static_cast<std::size_t>(String_Convert(nullptr, quelle, 0)), '\0');
  String_Convert(umgesetzt.data(), quelle, umgesetzt.size() + 1);
  Text_Setzen(e, i, umgesetzt.c_str());
}

void Dialog_Get_Text(long, long control, char* puffer) {
  if (puffer == nullptr) return;
  puffer[0] = '\0';
  const STEUERELEMENT* e = Element(control, nullptr);
  if (e == nullptr) return;
  // At most 199 bytes and the zero. If the cut would split a UTF-8 character, n moves back to its
  // start: a two-byte character at 198 and 199 is dropped whole.
  std::size_t n = e->Text.size() < 199 ? e->Text.size() : 199;
  while (n > 0 && n < e->Text.size() && (static_cast<unsigned char>(e->Text[n]) & 0xC0) == 0x80) --n;
  std::memcpy(puffer, e->Text.data(), n);
  puffer[n] = '\0';
}

int Dialog_isChecked(long, long control) {
  const STEUERELEMENT* e = Element(control, nullptr);
  return e != nullptr && e->Gewaehlt ? 1 : 0;
}

// Walks the whole group of erster as the template defines it; letzter serves just for the order
// check. 0 when nothing is selected or erster is unknown.
long Dialog_Get_Radiobutton(long, long erster, long letzter) {
  if (letzter < erster) Assertion_Failed();
  int i = 0;
  if (Element(erster, &i) == nullptr) return 0;
  const DIALREC& d = sysDIAL[activeDlg];
  int k = i;
  for (int schritte = 0; schritte < GRUPPEN_SCHRITTE; ++schritte) {
    const STEUERELEMENT& e = d.Elemente[static_cast<std::size_t>(k)];
    if (e.Gewaehlt) return e.Vorlage.Id;
    k = sysDialog_Naechster_In_Gruppe(activeDlg, k);
    if (k == i) return 0;
  }
  sysFehler(13);
  return 0;
}

void Dialog_Set_State(long, long control, int state) {
  int i = 0;
  STEUERELEMENT* e = Element(control, &i);
  if (e == nullptr || (state != OB_NORMAL && state != OB_GEWAEHLT && state != OB_GESPERRT)) return;
  const ELEMENT_ART art = e->Vorlage.Art;
  if (art == E_RADIO) {
    if (state == OB_NORMAL) {
      // Unlocks without deselecting, unlike the check box below: a radio loses its selection when
      // another one takes it.
      e->Gesperrt = 0;
    } else if (state == OB_GEWAEHLT) {
      Radio_Waehlen(activeDlg, i);
    } else {
      e->Gesperrt = 1;
      if (e->Gewaehlt) {
        e->Gewaehlt = 0;
        // A locked button gives its selection to the next one in the group; alone in its group (n
        // == i), it leaves the group without a selection.
        const int n = sysDialog_Naechster_In_Gruppe(activeDlg, i);
        if (n != i) Radio_Waehlen(activeDlg, n);
      }
    }
  } else if (art == E_KREUZ || art == E_KNOPF) {
    if (state == OB_NORMAL) {
      e->Gewaehlt = 0;
      e->Gesperrt = 0;
    } else if (state == OB_GEWAEHLT) {
      e->Gewaehlt = 1;
    } else {
      e->Gesperrt = 1;
    }
  } else if (art == E_EINGABE) {
    if (state == OB_NORMAL) e->Gesperrt = e->Nur_Lesen = 0;
    if (state == OB_GESPERRT) e->Gesperrt = e->Nur_Lesen = 1;
  } else {
    if (state == OB_NORMAL) e->Gesperrt = 0;
    if (state == OB_GESPERRT) e->Gesperrt = 1;
  }
  Geaendert(i);
}

void Popup_Init(long, long control, long, long erster, const char* aktuell) {
  int i = 0;
  STEUERELEMENT* e = Element(control, &i);
  if (e == nullptr) return;
  e->Eintraege.clear();
  // Ends at "#ende", and also where the string table ends without one.
  for (long n = erster; n >= 0 && n <= 65535; ++n) {
    char text[300];
    // Tested first so that the list also ends at a gap in the numbers.
    if (Ressource_Zeichenkette(n) == nullptr) break;
    Resource_Get_String(n, text, sizeof text);
    if (std::strcmp(text, "#ende") == 0) break;
    e->Eintraege.emplace_back(text);
  }
  int wahl = e->Eintraege.empty() ? -1 : 0;
  // A stored choice may be cut short, so an entry that begins with it counts.
  if (aktuell != nullptr) {
    // A stored "Blu" picks "Blume". An empty text matches the first entry, and without a match the
    // first entry stays chosen.
    const std::size_t laenge = std::strlen(aktuell);
    for (int k = 0; k < static_cast<int>(e->Eintraege.size()); ++k) {
      if (e->Eintraege[static_cast<std::size_t>(k)].compare(0, laenge, aktuell) == 0) {
        wahl = k;
        break;
      }
    }
  }
  e->Auswahl = wahl;
  e->Text = wahl >= 0 ? e->Eintraege[static_cast<std::size_t>(wahl)] : "";
  Geaendert(i);
}

void Ovalis_System_Dialog(short) {}

// 10101 gives 14, 20005 gives 15; 30000 to 39999 belong to no range and give white.
short Dialog_Hintergrund(long control) {
  if ((control >= 10000 && control < 20000) || control == 65534) return 14;
  if ((control >= 20000 && control < 30000) || control == 65533) return 15;
  if ((control >= 40000 && control < 50000) || control == 65531) return DIALOG_TRANSPARENT;
  return DIALOG_WEISS;
}

// ---- the generic handlers ----

int Hndl_Weloinfo_Dial(short art, short wert) {
  if (art == 1) {
    Dialog_Put_Text(0, 40, Text_WELOVERSION());
    return 1;
  }
  if (art == 2 && static_cast<unsigned short>(wert) == 10101) {
    Dialog_Exit();
    return 1;
  }
  return 0;
}

// Whatever the command, it ends the dialog.
int Hndl_Empty_Dial(short art, short) {
  if (art == 1) return 1;
  if (art == 2) {
    Dialog_Exit();
    return 1;
  }
  return 0;
}

int Hndl_Frage_ok_Dial(short art, short wert) {
  if (art == 1) {
    // The opener must set Dialogptr[0] before calling Dialog; null shows as empty text.
    Dialog_Put_Text(0, 241, Dialogptr[0]);
    return 1;
  }
  if (art == 2 && static_cast<unsigned short>(wert) == 10101) {
    Dialog_Exit();
    return 1;
  }
  return 0;
}

int Hndl_Ja_nein_Dial(short art, short wert) {
  if (art == 1) {
    Dialog_Put_Text(0, 53, Dialogptr[0]);
    return 1;
  }
  const unsigned short knopf = static_cast<unsigned short>(wert);
  // The caller tells the two buttons apart by Dialog's result. DIALOG_ABBRECHEN matches neither,
  // so this handler does not end the dialog on it.
  if (art == 2 && (knopf == 10101 || knopf == 10102)) {
    Dialog_Exit();
    return 1;
  }
  return 0;
}
