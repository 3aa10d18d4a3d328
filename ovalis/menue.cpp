/*
 * Keeps a record of each window's menu, indexed by window handle, and reports changes to an
 * optional platform object that displays them. Menue_Anbringen fills a record from a resource
 * template, and Menu_Enable, Menu_Check and Menu_Set_Text alter single items found by command
 * number. The Menu_ functions report a bad window through sysFehler, while the Menue_ queries
 * answer quietly with a default. Accelerator tables are built separately from the key templates.
 */
#include "ovalis/menue.h"

#include <map>

#include "ovalis/fehler.h"
#include "ovalis/ressourcen.h"
#include "ovalis/tasten.h"

namespace {

struct FENSTER_MENUE {
  int Vorhanden = 0;
  std::string Name;
  std::vector<MENUE_PUNKT> Punkte;
};
FENSTER_MENUE menues[FENSTER_ANZAHL];
MENUE_PLATTFORM* plattform = nullptr;
const std::vector<MENUE_PUNKT> keine_punkte;

// The window's menu, or null after reporting error 6 or 12.
FENSTER_MENUE* Menue_Von(short fenster, const char* operation) {
  sysFehler_Ort(operation, fenster);
  if (fenster == MENU_KOPFFENSTER) {
    sysFehler(6);
    return nullptr;
  }
  if (fenster < 0 || fenster >= FENSTER_ANZAHL || !menues[fenster].Vorhanden) {
    sysFehler(12);
    return nullptr;
  }
  return &menues[fenster];
}

int Punkt_Index(const FENSTER_MENUE& m, long befehl) {
  // Command 0 marks separators and is never found. If a command occurs twice, the first item wins.
  for (int i = 0; i < static_cast<int>(m.Punkte.size()); ++i)
    if (befehl != 0 && m.Punkte[static_cast<std::size_t>(i)].Befehl == befehl) return i;
  return -1;
}

// The member pointer selects the field, so enabling and checking share one path. A bad window is
// reported first, then a state other than MENU_AUS or MENU_EIN as error 7; an unknown command is
// ignored without a report.
void Setzen(short fenster, long befehl, int state, int MENUE_PUNKT::*feld, const char* operation) {
  FENSTER_MENUE* m = Menue_Von(fenster, operation);
  if (m == nullptr) return;
  if (state != MENU_AUS && state != MENU_EIN) {
    sysFehler(7);
    return;
  }
  const int i = Punkt_Index(*m, befehl);
  if (i < 0) return;
  m->Punkte[static_cast<std::size_t>(i)].*feld = state;
  // Called after the record has changed, so the platform can read the new state by the index it is
  // given.
  if (plattform != nullptr) plattform->Geaendert(fenster, i);
}

// The Strg case must come before the plain letters: 'S' with Strg gives 19, even if Umschalt is
// held too. Without Strg, 'S' becomes 's' unless Umschalt is set, and function key 3 gives
// TASTE_F1 + 2. The modifiers are then added to this code.
short Tastencode(const TASTEN_EINTRAG& t) {
  short code = 0;
  if (t.Funktion > 0) {
    code = static_cast<short>(TASTE_F1 + t.Funktion - 1);
  } else if (t.Zeichen >= 'A' && t.Zeichen <= 'Z' && (t.Umschalter & TASTE_MIT_STRG)) {
    code = static_cast<short>(t.Zeichen - 'A' + 1);  // what the keyboard sends with Strg held
  } else if (t.Zeichen >= 'A' && t.Zeichen <= 'Z' && !(t.Umschalter & TASTE_MIT_UMSCHALT)) {
    code = static_cast<short>(t.Zeichen - 'A' + 'a');
  } else {
    code = t.Zeichen;
  }
  return Taste_Mit_Umschaltern(code, t.Umschalter & TASTE_MIT_ALT, t.Umschalter & TASTE_MIT_UMSCHALT,
                               t.Umschalter & TASTE_MIT_STRG);
}

}  // namespace

void Menue_Plattform_Setzen(MENUE_PLATTFORM* p) { plattform = p; }

int Menue_Anbringen(short fenster, const char* name) {
  const MENUE_VORLAGE* vorlage = Ressource_Menue(name);
  if (vorlage == nullptr || fenster < 0 || fenster >= FENSTER_ANZAHL) return 0;
  FENSTER_MENUE& m = menues[fenster];
  // A menu already attached is replaced, which makes item pointers obtained earlier from
  // Menue_Punkt invalid.
  m.Punkte.clear();
  for (int p = 0; p < static_cast<int>(vorlage->Popups.size()); ++p) {
    for (const MENUE_EINTRAG& e : vorlage->Popups[static_cast<std::size_t>(p)].Eintraege) {
      MENUE_PUNKT punkt;
      punkt.Popup = p;
      punkt.Befehl = e.Befehl;
      punkt.Text = e.Text;
      punkt.Aktiv = e.Gesperrt ? 0 : 1;
      m.Punkte.push_back(punkt);
    }
  }
  m.Vorhanden = 1;
  m.Name = vorlage->Name;
  if (plattform != nullptr) plattform->Angebracht(fenster);
  return 1;
}

void Menue_Entfernen(short fenster) {
  if (fenster < 0 || fenster >= FENSTER_ANZAHL || !menues[fenster].Vorhanden) return;
  // The platform is told while the record still exists, the reverse of attaching, where the record
  // is complete first.
  if (plattform != nullptr) plattform->Entfernt(fenster);
  menues[fenster] = FENSTER_MENUE{};
}

int Menue_Vorhanden(short fenster) {
  return fenster >= 0 && fenster < FENSTER_ANZAHL && menues[fenster].Vorhanden;
}

const MENUE_PUNKT* Menue_Punkt(short fenster, long befehl) {
  if (!Menue_Vorhanden(fenster)) return nullptr;
  const int i = Punkt_Index(menues[fenster], befehl);
  return i < 0 ? nullptr : &menues[fenster].Punkte[static_cast<std::size_t>(i)];
}

const std::vector<MENUE_PUNKT>& Menue_Punkte(short fenster) {
  // The shared empty list lets the function return a valid reference for a window without a menu.
  return Menue_Vorhanden(fenster) ? menues[fenster].Punkte : keine_punkte;
}

int Menue_Befehl_Aktiv(short fenster, long befehl) {
  const MENUE_PUNKT* p = Menue_Punkt(fenster, befehl);
  return p != nullptr && p->Aktiv;
}

int Menue_Befehl_Erlaubt(short fenster, long befehl) {
  if (!Menue_Vorhanden(fenster)) return 1;
  const int i = Punkt_Index(menues[fenster], befehl);
  // A command that is not in the menu passes here, whereas Menue_Befehl_Aktiv answers 0 for it.
  return i < 0 || menues[fenster].Punkte[static_cast<std::size_t>(i)].Aktiv;
}

const char* Menue_Name(short fenster) { return Menue_Vorhanden(fenster) ? menues[fenster].Name.c_str() : ""; }

const BESCHLEUNIGER* Menue_Beschleuniger(const char* name) {
  const TASTEN_VORLAGE* vorlage = Ressource_Tasten(name);
  if (vorlage == nullptr) return nullptr;
  // Each table is built once and kept for the whole run. A std::map does not move its values when
  // it grows, and a filled table is not changed again, so the returned pointer stays valid.
  static std::map<std::string, std::vector<BESCHLEUNIGER>> tabellen;
  std::vector<BESCHLEUNIGER>& t = tabellen[vorlage->Name];
  if (t.empty()) {
    for (const TASTEN_EINTRAG& e : vorlage->Tasten) t.push_back({Tastencode(e), e.Befehl});
    // The closing entry ends the list for the reader and also keeps an empty template from being
    // built again on the next call.
    t.push_back({0, 0});
  }
  return t.data();
}

void Menu_Enable(short fenster, long befehl, int state) {
  Setzen(fenster, befehl, state, &MENUE_PUNKT::Aktiv, "Menu_Enable");
}

void Menu_Check(short fenster, long befehl, int state) {
  Setzen(fenster, befehl, state, &MENUE_PUNKT::Markiert, "Menu_Check");
}

void Menu_Set_Text(short fenster, long befehl, const char* text) {
  FENSTER_MENUE* m = Menue_Von(fenster, "Menu_Set_Text");
  if (m == nullptr) return;
  const int i = Punkt_Index(*m, befehl);
  if (i < 0) return;
  m->Punkte[static_cast<std::size_t>(i)].Text = text != nullptr ? text : "";
  if (plattform != nullptr) plattform->Geaendert(fenster, i);
}
