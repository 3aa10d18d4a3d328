/*
 * Answers dialogs, alert boxes and the file selector from queues filled beforehand. The
 * Skript_Dialog_ calls append steps to schritte; when a dialog is shown, SKRIPT_PLATTFORM::Zeigen
 * takes its steps from the front, carries them out through the sysDialog_ functions and records
 * the closing state in protokoll. Alerts and file choices have queues of their own. All this state
 * is shared by the whole file, so Skript_Zuruecksetzen belongs before the answers of a new run,
 * not after them.
 */
#include "ovalis/skript.h"

#include <deque>

#include "ovalis/alert.h"
#include "ovalis/dateiauswahl.h"
#include "ovalis/dialog.h"

namespace {

enum SCHRITT_ART { S_KLICK, S_TEXT, S_WAEHLEN, S_AUSWAHL };

struct SCHRITT {
  long Nummer;
  SCHRITT_ART Art;
  long Control;
  std::string Text;
  int Position;
};

std::deque<SCHRITT> schritte;
std::vector<SKRIPT_DIALOG_PROTOKOLL> protokoll;
long unbeantwortet = 0;
std::deque<short> alert_antworten;
std::deque<std::pair<int, std::string>> dateien;
long datei_aufrufe = 0;

void Protokollieren(short eintrag) {
  const DIALREC& d = sysDIAL[eintrag];
  SKRIPT_DIALOG_PROTOKOLL p;
  p.Nummer = d.Nummer;
  p.Ergebnis = d.Ergebnis;
  for (const STEUERELEMENT& e : d.Elemente) p.Texte.emplace_back(e.Vorlage.Id, e.Text);
  protokoll.push_back(p);
}

// Carries out one step on the open dialog, as the user's input would.
void Ausfuehren(short eintrag, const SCHRITT& s) {
  // Cancelling is sent on without looking for a control, so it also works in a dialog that has no
  // element with this number.
  if (s.Art == S_KLICK && s.Control == DIALOG_ABBRECHEN) {
    sysDialog_Befehl(eintrag, s.Control, 1);
    return;
  }
  const int i = sysDialog_Element(eintrag, s.Control);
  // A step for an absent or disabled control is used up without effect. For the other kinds below,
  // the control's state is changed first and the command sent afterwards, so that its handler
  // finds the new state.
  if (i < 0 || sysDIAL[eintrag].Elemente[static_cast<std::size_t>(i)].Gesperrt) return;
  switch (s.Art) {
    case S_KLICK:
      sysDialog_Befehl(eintrag, s.Control, 1);
      break;
    case S_TEXT:
      sysDialog_Text_Eingegeben(eintrag, i, s.Text.c_str());
      sysDialog_Befehl(eintrag, s.Control, 0);
      break;
    case S_WAEHLEN:
      sysDialog_Geklickt(eintrag, i);
      sysDialog_Befehl(eintrag, s.Control, 1);
      break;
    case S_AUSWAHL:
      sysDialog_Auswahl(eintrag, i, s.Position);
      sysDialog_Befehl(eintrag, s.Control, 0);
      break;
  }
}

class SKRIPT_PLATTFORM : public DIALOG_PLATTFORM {
 public:
  void Zeigen(short eintrag, short) override {
    DIALREC& d = sysDIAL[eintrag];
    sysDialog_Vorbereiten(eintrag);
    while (!d.Beendet) {
      // Only the front step is looked at, so steps must be queued in the order in which the
      // dialogs appear. A step for another number stays queued for its own dialog, and this one
      // closes as unanswered.
      if (schritte.empty() || schritte.front().Nummer != d.Nummer) {
        ++unbeantwortet;
        d.Ergebnis = 0;
        break;
      }
      // Copied, because a reference to the front would dangle after pop_front.
      const SCHRITT s = schritte.front();
      schritte.pop_front();
      Ausfuehren(eintrag, s);
    }
    Protokollieren(eintrag);
  }
  void Beenden(short) override {}
  void Element_Geaendert(short, int) override {}
};

SKRIPT_PLATTFORM plattform;

short Alert_Skript(short typ, const char*, short vorgabe) {
  if (alert_antworten.empty()) return Alert_Vorgabe_Antwort(typ, vorgabe);
  const short a = alert_antworten.front();
  alert_antworten.pop_front();
  return a;
}

void Schritt(long nummer, SCHRITT_ART art, long control, const char* text, int position) {
  schritte.push_back({nummer, art, control, text != nullptr ? text : "", position});
}

}  // namespace

// Calls are counted even when the queue is empty; that case acts as a cancel and leaves *gewaehlt
// untouched.
int Skript_Dateiauswahl(const DATEIAUSWAHL_ANFRAGE&, std::string* gewaehlt) {
  ++datei_aufrufe;
  if (dateien.empty()) return 0;
  const auto d = dateien.front();
  dateien.pop_front();
  *gewaehlt = d.second;
  return d.first;
}

DIALOG_PLATTFORM& Skript_Dialog_Plattform() { return plattform; }

void Skript_Dialog_Klick(long nummer, long control) { Schritt(nummer, S_KLICK, control, nullptr, 0); }
void Skript_Dialog_Text(long nummer, long control, const char* text) {
  Schritt(nummer, S_TEXT, control, text, 0);
}
void Skript_Dialog_Waehlen(long nummer, long control) { Schritt(nummer, S_WAEHLEN, control, nullptr, 0); }
void Skript_Dialog_Auswahl(long nummer, long control, int position) {
  Schritt(nummer, S_AUSWAHL, control, nullptr, position);
}

const std::vector<SKRIPT_DIALOG_PROTOKOLL>& Skript_Dialoge_Gezeigt() { return protokoll; }

std::string Skript_Dialog_Text_Von(long nummer, long control) {
  // Searches from the newest record back. If the newest one with this number lacks the control,
  // the result is empty; older records are not tried.
  for (auto p = protokoll.rbegin(); p != protokoll.rend(); ++p) {
    if (p->Nummer != nummer) continue;
    for (const auto& t : p->Texte)
      if (t.first == control) return t.second;
    return std::string();
  }
  return std::string();
}

long Skript_Dialog_Unbeantwortet() { return unbeantwortet; }

void Skript_Alert_Antwort(short antwort) {
  Alertbox_Hook_Setzen(Alert_Skript);
  alert_antworten.push_back(antwort);
}

void Skript_Datei_Waehlen(const char* voller_name) {
  dateien.emplace_back(voller_name != nullptr ? 1 : 0, voller_name != nullptr ? voller_name : "");
}

long Skript_Datei_Aufrufe() { return datei_aufrufe; }

void Skript_Zuruecksetzen() {
  schritte.clear();
  protokoll.clear();
  unbeantwortet = 0;
  alert_antworten.clear();
  dateien.clear();
  datei_aufrufe = 0;
  Dialog_Plattform_Setzen(nullptr);
  Alertbox_Hook_Setzen(Alert_Skript);
  Dateiauswahl_Hook_Setzen(nullptr);
}
