/*
 * Turns resource scripts into tables of dialogs, menus, accelerators and strings, and finds
 * entries in them. A script is read line by line: Zerlegen cuts the line into words, and LESER
 * passes them to the handler for the block that is open. A block is gathered inside the reader and
 * joins the target at its end line, so a fault leaves out the unfinished block and keeps the
 * earlier ones. The built-in scripts fill one shared table at the first call of Ressourcen(), and
 * the lookup functions return pointers into it.
 */
#include "ovalis/ressourcen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>

// The built-in scripts (generated from resources/ at build time).
const char* Ressourcen_Skript_Dialoge();
const char* Ressourcen_Skript_Menue();
const char* Ressourcen_Skript_Zeichenketten();

namespace {

// The two vectors run in parallel: each word pushed to Worte needs its flag pushed to Zitiert. The
// handlers read Zitiert[i] to insist on quotes where a text belongs, so that a forgotten title is
// not replaced by the number after it.
struct ZEILE {
  std::vector<std::string> Worte;
  std::vector<int> Zitiert;  // 1 where the word was a quoted text
};

// Splits one line into words; a quoted text may hold blanks and the escapes
// \" \\ \t. '#' outside a text starts a comment. 0 for an open quote.
int Zerlegen(const std::string& zeile, ZEILE* z) {
  std::size_t i = 0;
  while (i < zeile.size()) {
    const char c = zeile[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      // This is reached only where a word would start; in a#b the '#' stays part of the word,
      // because an unquoted word runs on to the next blank.
      break;
    } else if (c == '"') {
      std::string wort;
      ++i;
      while (i < zeile.size() && zeile[i] != '"') {
        // Apart from t, which becomes a tab, the character after the backslash is taken as it is,
        // so an escaped quote does not end the text. A backslash at the very end of the line has
        // nothing to escape and is kept, but the text is then still open and the line fails.
        if (zeile[i] == '\\' && i + 1 < zeile.size()) {
          ++i;
          wort += zeile[i] == 't' ? '\t' : zeile[i];
        } else {
          wort += zeile[i];
        }
        ++i;
      }
      if (i >= zeile.size()) return 0;
      ++i;
      z->Worte.push_back(wort);
      z->Zitiert.push_back(1);
    } else {
      const std::size_t anfang = i;
      while (i < zeile.size() && zeile[i] != ' ' && zeile[i] != '\t' && zeile[i] != '\r') ++i;
      z->Worte.push_back(zeile.substr(anfang, i - anfang));
      z->Zitiert.push_back(0);
    }
  }
  return 1;
}

// Reads a whole word as a decimal number within unten..oben; *wert is written only on success. The
// empty word is refused first because strtol would leave ende on the terminator and yield 0, which
// passes wherever 0 is in range. "12a" fails because ende stops at the 'a'.
int Zahl(const std::string& wort, long unten, long oben, long* wert) {
  if (wort.empty()) return 0;
  char* ende = nullptr;
  const long w = std::strtol(wort.c_str(), &ende, 10);
  if (*ende != '\0' || w < unten || w > oben) return 0;
  *wert = w;
  return 1;
}

struct ELEMENTNAME {
  const char* Name;
  ELEMENT_ART Art;
};
constexpr ELEMENTNAME element_namen[] = {
    {"feld", E_FELD},     {"text", E_TEXT},     {"eingabe", E_EINGABE}, {"knopf", E_KNOPF},
    {"kreuz", E_KREUZ},   {"radio", E_RADIO},   {"gruppe", E_GRUPPE},   {"auswahl", E_AUSWAHL},
    {"linie", E_LINIE},   {"bild", E_BILD},
};

enum BLOCK { B_KEINER, B_DIALOG, B_MENUE, B_POPUP, B_TASTEN, B_TEXTE };

// A state machine with block_ as its state. Blocks do not nest, except that a popup lies inside a
// menu: "menue" leads to B_MENUE, "popup" to B_POPUP, the first "end" back to B_MENUE and the
// second to B_KEINER. The target is borrowed and must outlive the reader.
class LESER {
 public:
  explicit LESER(RESSOURCEN* ziel) : ziel_(ziel) {}

  // 0 with the reason in fehler_ when the line is faulty.
  int Zeile(const ZEILE& z) {
    // Blank lines and pure comments yield no words and are accepted in any state; the handlers
    // rely on this check when they read Worte[0].
    if (z.Worte.empty()) return 1;
    const std::string& w0 = z.Worte[0];
    if (w0 == "end") return Ende();
    switch (block_) {
      case B_KEINER: return Blockanfang(z);
      case B_DIALOG: return Element(z);
      case B_MENUE: return Popup(z);
      case B_POPUP: return Eintrag(z);
      case B_TASTEN: return Taste(z);
      case B_TEXTE: return Text(z);
    }
    return 0;
  }

  int Offen() const { return block_ != B_KEINER; }
  std::string fehler_;

 private:
  RESSOURCEN* ziel_;
  BLOCK block_ = B_KEINER;
  DIALOG_VORLAGE dialog_;
  MENUE_VORLAGE menue_;
  MENUE_POPUP popup_;
  TASTEN_VORLAGE tasten_;
  std::vector<std::pair<long, std::string>> texte_;

  int Falsch(const char* grund) {
    fehler_ = grund;
    return 0;
  }

  int Blockanfang(const ZEILE& z) {
    const std::string& w0 = z.Worte[0];
    long n = 0;
    if (w0 == "dialog") {
      // The word count is tested first, since the later tests index the vectors. The same order
      // holds in the other handlers.
      if (z.Worte.size() != 5 || !Zahl(z.Worte[1], 1, 65535, &n) || !z.Zitiert[2])
        return Falsch("Dialogkopf: dialog <Nummer> \"Titel\" <Breite> <Höhe> erwartet");
      if (Ressource_Dialog_In(n)) return Falsch("Dialognummer doppelt");
      long b = 0, h = 0;
      if (!Zahl(z.Worte[3], 1, 4000, &b) || !Zahl(z.Worte[4], 1, 4000, &h))
        return Falsch("Dialoggröße ungültig");
      // Starting from a fresh template drops the elements gathered for the previous dialog.
      dialog_ = DIALOG_VORLAGE{};
      dialog_.Nummer = n;
      dialog_.Titel = z.Worte[2];
      dialog_.B = static_cast<short>(b);
      dialog_.H = static_cast<short>(h);
      block_ = B_DIALOG;
      return 1;
    }
    if (w0 == "menue" || w0 == "tasten") {
      if (z.Worte.size() != 2) return Falsch("Name des Menüs fehlt");
      if (w0 == "menue") {
        menue_ = MENUE_VORLAGE{};
        menue_.Name = z.Worte[1];
        block_ = B_MENUE;
      } else {
        tasten_ = TASTEN_VORLAGE{};
        tasten_.Name = z.Worte[1];
        block_ = B_TASTEN;
      }
      return 1;
    }
    if (w0 == "texte" && z.Worte.size() == 1) {
      texte_.clear();
      block_ = B_TEXTE;
      return 1;
    }
    return Falsch("unbekannter Block");
  }

  bool Ressource_Dialog_In(long n) const {
    for (const DIALOG_VORLAGE& d : ziel_->Dialoge)
      if (d.Nummer == n) return true;
    return false;
  }

  int Element(const ZEILE& z) {
    DIALOG_ELEMENT e;
    const ELEMENTNAME* name = nullptr;
    for (const ELEMENTNAME& n : element_namen)
      if (z.Worte[0] == n.Name) name = &n;
    if (name == nullptr) return Falsch("unbekannte Elementart");
    long id = 0, x = 0, y = 0, b = 0, h = 0;
    if (z.Worte.size() < 7 || !Zahl(z.Worte[1], 1, 65535, &id) || !z.Zitiert[2])
      return Falsch("Element: <Art> <Nummer> \"Text\" <x> <y> <Breite> <Höhe> erwartet");
    if (!Zahl(z.Worte[3], 0, 4000, &x) || !Zahl(z.Worte[4], 0, 4000, &y) || !Zahl(z.Worte[5], 1, 4000, &b) ||
        !Zahl(z.Worte[6], 1, 4000, &h))
      return Falsch("Lage oder Größe des Elements ungültig");
    // The sums are formed in long and may just touch the edge: in a dialog 200 wide, x 150 with
    // width 50 fits and width 51 fails. The dialog's size must therefore be known before its
    // elements, which the header line ensures.
    if (x + b > dialog_.B || y + h > dialog_.H) return Falsch("Element ragt aus dem Dialog");
    e.Art = name->Art;
    e.Id = id;
    e.Text = z.Worte[2];
    e.X = static_cast<short>(x);
    e.Y = static_cast<short>(y);
    e.B = static_cast<short>(b);
    e.H = static_cast<short>(h);
    for (std::size_t i = 7; i < z.Worte.size(); ++i) {
      const std::string& f = z.Worte[i];
      if (f == "neu") e.Neue_Gruppe = 1;
      else if (f == "vorgabe") e.Vorgabe = 1;
      else if (f == "grau") e.Gesperrt = 1;
      else if (f == "mitte") e.Ausrichtung = AUSRICHTUNG_MITTE;
      else if (f == "rechts") e.Ausrichtung = AUSRICHTUNG_RECHTS;
      else return Falsch("unbekannte Angabe am Element");
    }
    dialog_.Elemente.push_back(e);
    return 1;
  }

  int Popup(const ZEILE& z) {
    if (z.Worte[0] != "popup" || z.Worte.size() < 2 || !z.Zitiert[1] ||
        (z.Worte.size() == 3 && z.Worte[2] != "rechts") || z.Worte.size() > 3)
      return Falsch("popup \"Text\" [rechts] erwartet");
    popup_ = MENUE_POPUP{};
    popup_.Text = z.Worte[1];
    popup_.Rechts = z.Worte.size() == 3;
    block_ = B_POPUP;
    return 1;
  }

  int Eintrag(const ZEILE& z) {
    MENUE_EINTRAG e;
    // A separator is a default entry with Befehl 0. Real entries cannot be mistaken for one,
    // because their command numbers start at 1.
    if (z.Worte[0] == "trenner" && z.Worte.size() == 1) {
      popup_.Eintraege.push_back(e);
      return 1;
    }
    long n = 0;
    if (z.Worte[0] != "eintrag" || z.Worte.size() < 3 || !Zahl(z.Worte[1], 1, 65535, &n) || !z.Zitiert[2] ||
        (z.Worte.size() == 4 && z.Worte[3] != "grau") || z.Worte.size() > 4)
      return Falsch("eintrag <Befehl> \"Text\" [grau] oder trenner erwartet");
    e.Befehl = n;
    e.Text = z.Worte[2];
    e.Gesperrt = z.Worte.size() == 4;
    popup_.Eintraege.push_back(e);
    return 1;
  }

  int Taste(const ZEILE& z) {
    long n = 0;
    if (z.Worte.size() != 2 || !Zahl(z.Worte[1], 1, 65535, &n)) return Falsch("<Taste> <Befehl> erwartet");
    TASTEN_EINTRAG t;
    t.Befehl = n;
    // Modifiers are peeled off from the left until no '+' remains. "Strg+Umschalt+F5" sets 1, then
    // 2, giving Umschalter 3, and leaves "F5" as the key. Their order does not matter, and the '+'
    // key itself cannot be named.
    std::string rest = z.Worte[0];
    for (;;) {
      const std::size_t plus = rest.find('+');
      if (plus == std::string::npos) break;
      const std::string mod = rest.substr(0, plus);
      if (mod == "Strg") t.Umschalter |= TASTE_MIT_STRG;
      else if (mod == "Umschalt") t.Umschalter |= TASTE_MIT_UMSCHALT;
      else if (mod == "Alt") t.Umschalter |= TASTE_MIT_ALT;
      else return Falsch("unbekannte Umschalttaste");
      rest = rest.substr(plus + 1);
    }
    long f = 0;
    // The single-character test comes first, so "F" alone is the letter while "F5" is a function
    // key. Lower-case letters and F13 match neither branch.
    if (rest.size() == 1 && ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= '0' && rest[0] <= '9'))) {
      t.Zeichen = rest[0];
    } else if (rest.size() >= 2 && rest[0] == 'F' && Zahl(rest.substr(1), 1, 12, &f)) {
      t.Funktion = static_cast<short>(f);
    } else {
      return Falsch("unbekannte Taste");
    }
    tasten_.Tasten.push_back(t);
    return 1;
  }

  int Text(const ZEILE& z) {
    long n = 0;
    if (z.Worte.size() != 2 || !Zahl(z.Worte[0], 0, 65535, &n) || !z.Zitiert[1])
      return Falsch("<Nummer> \"Text\" erwartet");
    // Two places must be searched: the strings of the open block are still in texte_, those of
    // finished blocks already in the target.
    for (const auto& t : texte_)
      if (t.first == n) return Falsch("Textnummer doppelt");
    if (Ressource_Text_In(n)) return Falsch("Textnummer doppelt");
    texte_.emplace_back(n, z.Worte[1]);
    return 1;
  }

  bool Ressource_Text_In(long n) const {
    for (const auto& t : ziel_->Zeichenketten)
      if (t.first == n) return true;
    return false;
  }

  int Ende() {
    switch (block_) {
      case B_KEINER: return Falsch("end ohne Block");
      case B_DIALOG: ziel_->Dialoge.push_back(dialog_); block_ = B_KEINER; return 1;
      case B_MENUE: ziel_->Menues.push_back(menue_); block_ = B_KEINER; return 1;
      // A finished popup goes into the menu still being built, not into the target, so the menu's
      // own "end" must follow.
      case B_POPUP: menue_.Popups.push_back(popup_); block_ = B_MENUE; return 1;
      case B_TASTEN: ziel_->Tastentabellen.push_back(tasten_); block_ = B_KEINER; return 1;
      case B_TEXTE:
        ziel_->Zeichenketten.insert(ziel_->Zeichenketten.end(), texte_.begin(), texte_.end());
        // Ressource_Zeichenkette searches by halving and needs the order by number. Sorting anew
        // after each block also merges blocks whose number ranges overlap.
        std::sort(ziel_->Zeichenketten.begin(), ziel_->Zeichenketten.end());
        block_ = B_KEINER;
        return 1;
    }
    return 0;
  }
};

}  // namespace

int Ressourcen_Lesen(const char* text, RESSOURCEN* ziel, std::string* fehler) {
  LESER leser(ziel);
  long nummer = 0;
  const char* p = text != nullptr ? text : "";
  while (*p != '\0') {
    const char* ende = std::strchr(p, '\n');
    // The last line may lack its newline; it then reaches to the end of the text.
    const std::size_t laenge = ende != nullptr ? static_cast<std::size_t>(ende - p) : std::strlen(p);
    ++nummer;
    ZEILE z;
    const int gut = Zerlegen(std::string(p, laenge), &z) ? leser.Zeile(z) : 0;
    if (!gut) {
      // The handlers give a reason with each fault, so an empty fehler_ means that Zerlegen met an
      // open quote before the reader saw the line.
      if (fehler != nullptr)
        *fehler = "Zeile " + std::to_string(nummer) + ": " + (leser.fehler_.empty() ? "Text nicht geschlossen" : leser.fehler_);
      return 0;
    }
    p += laenge;
    if (*p == '\n') ++p;
  }
  // A missing "end" shows up only here; the open block has not been added to the target.
  if (leser.Offen()) {
    if (fehler != nullptr) *fehler = "Block am Ende nicht geschlossen";
    return 0;
  }
  return 1;
}

namespace {
int Alle_Lesen(RESSOURCEN* ziel, std::string* fehler) {
  const std::pair<const char*, const char*> skripte[] = {{"dialoge.txt", Ressourcen_Skript_Dialoge()},
                                                         {"menue.txt", Ressourcen_Skript_Menue()},
                                                         {"zeichenketten.txt", Ressourcen_Skript_Zeichenketten()}};
  // A faulty script does not keep the others out.
  int gut = 1;
  // Each script gets its own reader, so a block left open in one does not swallow the next. The
  // target is shared, so a dialog or string number used in two scripts counts as a duplicate. Only
  // the first fault is reported, with the script's name in front.
  for (const auto& [name, text] : skripte) {
    std::string grund;
    if (!Ressourcen_Lesen(text, ziel, &grund)) {
      if (gut && fehler != nullptr) *fehler = std::string(name) + ", " + grund;
      gut = 0;
    }
  }
  return gut;
}
}  // namespace

const RESSOURCEN& Ressourcen() {
  // Built once, at the first call. Faults are dropped here, and whatever could be read is served;
  // Ressourcen_Fehlerfrei reports them.
  static const RESSOURCEN r = [] {
    RESSOURCEN neu;
    Alle_Lesen(&neu, nullptr);
    return neu;
  }();
  return r;
}

int Ressourcen_Fehlerfrei(std::string* fehler) {
  // Needs an empty target of its own: reading the scripts again into the filled table would report
  // their numbers as duplicates.
  RESSOURCEN r;
  return Alle_Lesen(&r, fehler);
}

const DIALOG_VORLAGE* Ressource_Dialog(long nummer) {
  for (const DIALOG_VORLAGE& d : Ressourcen().Dialoge)
    if (d.Nummer == nummer) return &d;
  return nullptr;
}

const MENUE_VORLAGE* Ressource_Menue(const char* name) {
  if (name == nullptr) return nullptr;
  for (const MENUE_VORLAGE& m : Ressourcen().Menues)
    if (strcasecmp(m.Name.c_str(), name) == 0) return &m;
  return nullptr;
}

const TASTEN_VORLAGE* Ressource_Tasten(const char* name) {
  if (name == nullptr) return nullptr;
  for (const TASTEN_VORLAGE& t : Ressourcen().Tastentabellen)
    if (strcasecmp(t.Name.c_str(), name) == 0) return &t;
  return nullptr;
}

const char* Ressource_Zeichenkette(long nummer) {
  const auto& z = Ressourcen().Zeichenketten;
  // lower_bound gives the first entry not below nummer, which may be a different one: with 10 and
  // 20 in the table, 15 lands on 20. Hence the test for equality.
  const auto it = std::lower_bound(z.begin(), z.end(), nummer,
                                   [](const std::pair<long, std::string>& a, long n) { return a.first < n; });
  return it != z.end() && it->first == nummer ? it->second.c_str() : nullptr;
}

void Resource_Get_String(long nummer, char* puffer, short groesse) {
  if (puffer == nullptr || groesse < 1) return;
  const char* text = Ressource_Zeichenkette(nummer);
  std::size_t n = text != nullptr ? std::strlen(text) : 0;
  if (n > static_cast<std::size_t>(groesse - 1)) {
    // text[n] is the first byte cut off. If it is a UTF-8 continuation byte, the cut would split a
    // character, so n moves back to that character's first byte. "Höhe" with groesse 3 starts at n
    // = 2, inside the ö, and ends as "H".
    n = static_cast<std::size_t>(groesse - 1);
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  }
  if (n > 0) std::memcpy(puffer, text, n);
  puffer[n] = '\0';
}
