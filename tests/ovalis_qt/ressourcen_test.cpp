/*
 * Checks the built-in resources (dialogs, menu, accelerators, strings) and the reader that turns
 * their script text into structures. One part compares the resources with fixed expectations.
 * Another scans the program's source files for opened dialogs and demands a template for each
 * number found, using the seam's declarations and a table from operation to dialog number. The
 * last part feeds small scripts to the reader, both faulty and valid.
 */
#include "ovalis/ressourcen.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The dialogs the program opens and the controls their handlers use.
struct GEOEFFNET {
  long Nummer;
  std::vector<long> Controls;
};
// The comparison runs one way: a template may hold controls that are not listed here, but a listed
// one must exist.
const std::vector<GEOEFFNET> geoeffnete_dialoge = {
    {2, {40, 10101}},
    {3, {41, 42, 43, 106, 112, 102, 103, 2101, 2102, 2103, 23, 22, 64, 65, 66, 67, 68, 69, 10101, 10107}},
    {5, {61, 62, 63, 64, 65, 66, 67, 71, 72, 73, 10101, 10102}},
    {6, {61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 10101, 10102}},
    {7, {41, 10101, 10102}},
    {8, {53, 10101, 10102}},
    {9, {241, 10101}},
    {10, {10101, 10102}},
    {11, {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 10101, 10102, 10103}},
    {12, {141, 142, 143, 144, 65535}},
    {14, {61, 62, 63, 64, 65, 66, 67, 68, 81, 10106, 10107, 705, 10110, 10109}},
    {15, {81, 41, 42, 43, 44, 61, 62, 63, 64, 65, 66, 10101, 10102}},
    {16, {41, 21, 42, 10101, 10102}},
    {17, {21, 22, 61, 62, 63, 10101, 10102, 10103}},
    {18, {10101, 10102}},
    {19, {10101, 10102, 10103}},
    {20, {10101, 10102}},
    {23, {10101, 10102}},
    {24, {10101, 10102, 10103}},
    {701, {6101, 6102, 6103, 6104, 6105, 702, 10101, 10102}},
    {703, {10101}},
};

// Returns the first element with this identifier, or null. The pointer refers into d and is valid
// only as long as its element list is unchanged. Where labels share an identifier, the later ones
// cannot be reached this way.
const DIALOG_ELEMENT* Element(const DIALOG_VORLAGE& d, long id) {
  for (const DIALOG_ELEMENT& e : d.Elemente)
    if (e.Id == id) return &e;
  return nullptr;
}

TEST(Ressourcenleser, TheBuiltInScriptsReadWithoutFault) {
  std::string fehler;
  EXPECT_EQ(Ressourcen_Fehlerfrei(&fehler), 1) << fehler;
}

TEST(Dialogvorlagen, EveryDialogTheProgramOpensHasATemplateWithItsControls) {
  for (const GEOEFFNET& g : geoeffnete_dialoge) {
    const DIALOG_VORLAGE* d = Ressource_Dialog(g.Nummer);
    // ASSERT rather than EXPECT, because the next line dereferences d.
    ASSERT_NE(d, nullptr) << "dialog " << g.Nummer;
    for (long id : g.Controls) EXPECT_NE(Element(*d, id), nullptr) << "dialog " << g.Nummer << " control " << id;
  }
}

// The numbers of the calls "Dialog(<number>," in a source text.
std::vector<long> Dialogaufrufe(const std::string& text) {
  std::vector<long> nummern;
  // Returns the index of the next character that is not white space, which may be text.size().
  auto leer = [&text](std::size_t i) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return i;
  };
  for (std::size_t p = text.find("Dialog"); p != std::string::npos; p = text.find("Dialog", p + 1)) {
    // Skips longer names that merely end in Dialog, such as MeinDialog.
    if (p > 0 && (std::isalnum(static_cast<unsigned char>(text[p - 1])) || text[p - 1] == '_')) continue;
    std::size_t i = leer(p + 6);
    // Also drops Dialog_Exit(, where an underscore follows instead of the bracket.
    if (i >= text.size() || text[i] != '(') continue;
    i = leer(i + 1);
    const std::size_t anfang = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    // No digits means a variable or a negative number, and without a comma it is not the call
    // looked for. At the end of the text the index equals size(), where std::string yields a null
    // character, so no bounds check is needed.
    if (i == anfang || text[leer(i)] != ',') continue;
    nummern.push_back(std::stol(text.substr(anfang, i - anfang)));
  }
  return nummern;
}

// The cast matters for umlauts: where char is signed their bytes are negative, and isalnum is
// undefined for such values.
bool Namenszeichen(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The names of the operations "Dialog_<Name>(" in a source text that are
// declared virtual (the seam's), or called on an object (".Dialog_<Name>(",
// "->Dialog_<Name>(").
std::set<std::string> Dialogoperationen(const std::string& text, bool deklariert) {
  // The scan works on bare text and does not tell code from comments or string literals. A set is
  // enough, as only the names matter and not how often they occur.
  std::set<std::string> namen;
  for (std::size_t p = text.find("Dialog_"); p != std::string::npos; p = text.find("Dialog_", p + 1)) {
    if (p > 0 && Namenszeichen(text[p - 1])) continue;
    std::size_t e = p;
    while (e < text.size() && Namenszeichen(text[e])) ++e;
    std::size_t klammer = e;
    while (klammer < text.size() && text[klammer] == ' ') ++klammer;
    if (klammer >= text.size() || text[klammer] != '(') continue;
    bool passt = false;
    if (deklariert) {
      // Looks only at the part of the line before the name. An override without the word virtual
      // is therefore not taken, nor is a declaration whose virtual stands on the line above.
      const std::size_t zeile = text.rfind('\n', p);
      const std::size_t anfang = zeile == std::string::npos ? 0 : zeile + 1;
      passt = text.substr(anfang, p - anfang).find("virtual ") != std::string::npos;
    } else {
      // Requires a dot or an arrow directly before the name, which leaves out definitions such as
      // OBERFLAECHE_HEADLESS::Dialog_Wird_Frei and free functions.
      passt = (p >= 1 && text[p - 1] == '.') || (p >= 2 && text.compare(p - 2, 2, "->") == 0);
    }
    if (passt) namen.insert(text.substr(p, e - p));
  }
  return namen;
}

TEST(Dialogvorlagen, TheSourceScanFindsLiteralDialogCalls) {
  EXPECT_EQ(Dialogaufrufe("r = Dialog(20, Hndl_Handspiel_Dial, f);\n x = Dialog ( 703 ,h);"),
            (std::vector<long>{20, 703}));
  // Four near misses: a longer name, a name with a prefix, a variable as number, and a call
  // without a second argument.
  EXPECT_TRUE(Dialogaufrufe("Dialog_Exit(); MeinDialog(5, x); Dialog(n, h, -3); Dialog(7)").empty());
}

TEST(Dialogvorlagen, TheSourceScanFindsTheSeamsDialogOperations) {
  const std::string kopf =
      "  virtual short Dialog_Ja_Nein(const char* frage) = 0;  // 8\n"
      "  short Dialog_Ja_Nein(const char* frage) override;\n"
      "  virtual void Dialog_Meldung (const char* text) = 0;\n"
      "  int Dialog_Put_Text(short id);\n";
  EXPECT_EQ(Dialogoperationen(kopf, true), (std::set<std::string>{"Dialog_Ja_Nein", "Dialog_Meldung"}));
  const std::string rumpf =
      "if (O().Dialog_Ja_Nein(frage) == Antwort_Ja) o->Dialog_Meldung(t);\n"
      "short OBERFLAECHE_HEADLESS::Dialog_Wird_Frei() { Dialog_Exit(); return Mein_Dialog_Ja(); }\n";
  EXPECT_EQ(Dialogoperationen(rumpf, false), (std::set<std::string>{"Dialog_Ja_Nein", "Dialog_Meldung"}));
}

// A file that cannot be opened yields an empty string and no error, so callers have to check for
// that where it matters.
std::string Datei_Lesen(const std::filesystem::path& pfad) {
  std::ifstream f(pfad);
  std::stringstream inhalt;
  inhalt << f.rdbuf();
  return inhalt.str();
}

// The dialog each of the seam's dialog operations opens in the window.
const std::map<std::string, long> dialog_der_operation = {
    {"Dialog_Einfache_Spiele", 5}, {"Dialog_Handspiele", 6},  {"Dialog_Ueberreizt", 7},
    {"Dialog_Ja_Nein", 8},         {"Dialog_Meldung", 9},     {"Dialog_Eingepasst", 10},
    {"Dialog_Abrechnung", 11},     {"Dialog_Spielvorschlag", 12}, {"Dialog_Freies_Spiel", 17},
    {"Dialog_Wird_Frei", 18},      {"Dialog_Handspiel", 20},  {"Dialog_Spielwahl_Geht_Nicht", 703},
};

// Every dialog the program opens must have a template, so a dialog added
// later cannot be forgotten: the literal dialog numbers in the sources, and
// the dialogs behind the seam's operations that the game calls. A dialog
// operation the seam declares must be listed above with its number.
TEST(Dialogvorlagen, EveryDialogTheSourcesOpenHasATemplate) {
  // WELO_QUELLEN has to be supplied by the build as the path of the source tree.
  const std::filesystem::path quellen(WELO_QUELLEN);
  const std::set<std::string> naht = Dialogoperationen(Datei_Lesen(quellen / "flow" / "oberflaeche.h"), true);
  // Catches a missing or moved header, which would otherwise read as empty and leave no operations
  // to check.
  ASSERT_FALSE(naht.empty()) << "no dialog operation declared in flow/oberflaeche.h";
  for (const std::string& name : naht)
    EXPECT_TRUE(dialog_der_operation.count(name)) << "the seam declares " << name << ", which this test does not know";
  // If the scan found nothing, the checks inside the loops would pass unnoticed. The numbers are
  // gathered so that the end can insist on dialogs 8 and 11.
  std::set<long> gefunden;
  for (const char* teil : {"model", "flow", "logic", "ovalis", "presentation"}) {
    const std::filesystem::path wurzel = quellen / teil;
    if (!std::filesystem::exists(wurzel)) continue;
    for (const auto& datei : std::filesystem::recursive_directory_iterator(wurzel)) {
      const std::string endung = datei.path().extension().string();
      if (endung != ".cpp" && endung != ".h") continue;
      const std::string text = Datei_Lesen(datei.path());
      // Pairs each number with the text that led to it, so that a failure names the call.
      std::vector<std::pair<long, std::string>> geoeffnet;
      for (const long nummer : Dialogaufrufe(text)) geoeffnet.emplace_back(nummer, "Dialog(" + std::to_string(nummer));
      for (const std::string& name : Dialogoperationen(text, false)) {
        // Other objects may have methods starting with Dialog_; only those the seam declares
        // count.
        if (!naht.count(name)) continue;
        const auto eintrag = dialog_der_operation.find(name);
        // An operation without an entry was already reported in the loop over naht, so it is
        // passed over here.
        if (eintrag != dialog_der_operation.end()) geoeffnet.emplace_back(eintrag->second, name);
      }
      for (const auto& [nummer, wie] : geoeffnet) {
        gefunden.insert(nummer);
        EXPECT_NE(Ressource_Dialog(nummer), nullptr) << datei.path() << " opens dialog " << nummer << " (" << wie << ")";
      }
    }
  }
  // The game asks the user at least its yes/no questions and the settlement.
  EXPECT_TRUE(gefunden.count(8) && gefunden.count(11)) << gefunden.size() << " dialog numbers found";
}

TEST(Dialogvorlagen, ControlsLieInsideTheirDialogAndIdentifiersAreUnique) {
  for (const DIALOG_VORLAGE& d : Ressourcen().Dialoge) {
    std::set<long> ids;
    for (const DIALOG_ELEMENT& e : d.Elemente) {
      // Touching the edge is allowed: an element at X 80 with width 20 fits a dialog of width 100.
      EXPECT_LE(e.X + e.B, d.B) << d.Nummer << "/" << e.Id;
      EXPECT_LE(e.Y + e.H, d.H) << d.Nummer << "/" << e.Id;
      // Labels (65531) and group boxes (65532) share their identifier.
      if (e.Id != 65531 && e.Id != 65532) {
        // insert reports false in second if the identifier was already there.
        EXPECT_TRUE(ids.insert(e.Id).second) << d.Nummer << "/" << e.Id;
      }
    }
  }
}

TEST(Dialogvorlagen, TheTextsAndGroupsAreThoseOfTheParts) {
  const DIALOG_VORLAGE* ja_nein = Ressource_Dialog(8);
  ASSERT_NE(ja_nein, nullptr);
  EXPECT_EQ(Element(*ja_nein, 10102)->Text, "Ja");
  EXPECT_EQ(Element(*ja_nein, 10101)->Text, "Nein");
  EXPECT_EQ(Ressource_Dialog(5)->Titel, "Einfache  Spiele");
  EXPECT_EQ(Element(*Ressource_Dialog(17), 10103)->Text, "Karten geben ...");
  EXPECT_EQ(Element(*Ressource_Dialog(11), 41)->Text, "Es wurde gespielt:");
  EXPECT_EQ(Element(*Ressource_Dialog(11), 10103)->Vorgabe, 1);
  // Dialog 15's "Im Stich:" buttons in their group order.
  std::vector<long> reihe;
  // Relies on Elemente keeping the order of the script; the buttons are not sorted by number.
  for (const DIALOG_ELEMENT& e : Ressource_Dialog(15)->Elemente)
    if (e.Art == E_RADIO) reihe.push_back(e.Id);
  EXPECT_EQ(reihe, (std::vector<long>{61, 65, 64, 62, 66, 63}));
  // Elements 64 and 67 each begin a new group, which separates their buttons from those before.
  EXPECT_EQ(Element(*Ressource_Dialog(14), 64)->Neue_Gruppe, 1);
  EXPECT_EQ(Element(*Ressource_Dialog(14), 67)->Neue_Gruppe, 1);
}

TEST(Menue, HoldsTheMainWindowsItemsInOrder) {
  const MENUE_VORLAGE* m = Ressource_Menue("WeloMenu");
  ASSERT_NE(m, nullptr);
  // Must hold before Popups[3] is accessed.
  ASSERT_EQ(m->Popups.size(), 4u);
  EXPECT_EQ(m->Popups[0].Text, "&Spiel");
  EXPECT_EQ(m->Popups[3].Text, "&Hilfe");
  EXPECT_EQ(m->Popups[3].Rechts, 1);
  std::vector<long> befehle;
  for (const MENUE_POPUP& p : m->Popups)
    for (const MENUE_EINTRAG& e : p.Eintraege) befehle.push_back(e.Befehl);
  // A zero is a separator. The list runs through the four popups without a break, so an item moved
  // across a popup boundary in the same order would not be noticed here.
  const std::vector<long> erwartet = {101, 103, 0, 104, 301, 105, 0, 102, 0, 107, 201, 0, 202, 203, 204, 0, 205,
                                      206, 303, 309, 0, 307, 302, 306, 0, 304, 305, 405, 402, 308, 0, 401, 403, 0, 404};
  EXPECT_EQ(befehle, erwartet);
  EXPECT_EQ(m->Popups[0].Eintraege[0].Text, "&Neu \t Strg+N");
  // Entries 1 and 5 are the commands 103 and 105, which start out disabled.
  EXPECT_EQ(m->Popups[0].Eintraege[1].Gesperrt, 1);
  EXPECT_EQ(m->Popups[0].Eintraege[5].Gesperrt, 1);
  EXPECT_EQ(m->Popups[0].Eintraege[0].Gesperrt, 0);
  EXPECT_EQ(m->Popups[3].Eintraege[7].Text, "&\u00dcber WELO ... \t Strg+I");
}

TEST(Menue, TheAcceleratorsAreExactlyTheListedOnes) {
  const TASTEN_VORLAGE* t = Ressource_Tasten("WELOMENU");
  ASSERT_NE(t, nullptr);
  std::vector<std::pair<std::string, long>> ist;
  for (const TASTEN_EINTRAG& e : t->Tasten) {
    // Rebuilds a readable name from flags and key, with the modifiers in fixed order: the Alt flag
    // and function number 4 give "Alt+F4". An entry with Funktion 0 uses its character instead.
    std::string name;
    if (e.Umschalter & TASTE_MIT_STRG) name += "Strg+";
    if (e.Umschalter & TASTE_MIT_UMSCHALT) name += "Umschalt+";
    if (e.Umschalter & TASTE_MIT_ALT) name += "Alt+";
    name += e.Funktion > 0 ? "F" + std::to_string(e.Funktion) : std::string(1, e.Zeichen);
    ist.emplace_back(name, e.Befehl);
  }
  const std::vector<std::pair<std::string, long>> erwartet = {
      {"Strg+N", 101}, {"Strg+W", 103}, {"Strg+F", 102}, {"Strg+L", 104}, {"Strg+S", 105},
      {"Alt+F4", 107}, {"Strg+V", 202}, {"Strg+Z", 201}, {"Umschalt+L", 301}, {"Umschalt+R", 402},
      {"Strg+E", 303}, {"Strg+T", 304}, {"Strg+A", 305}, {"Strg+I", 404}, {"F1", 401}};
  // Compares the order of the table too, not just its content.
  EXPECT_EQ(ist, erwartet);
}

// Different numbers may carry the same text, as 2 and 4 or 5 and 6 do. Numbers 20000 to 20003 are
// the on and off wordings of two menu items.
TEST(Zeichenketten, NameTheResourcesAndTheChangingMenuTexts) {
  const std::vector<std::pair<long, std::string>> faelle = {
      {1, "WELO"}, {2, "WeloMenu"}, {4, "WeloMenu"}, {5, "Maus_1R"}, {6, "Maus_1R"}, {7, "Maus_2"},
      {20000, "Vor&schl\u00e4ge einschalten"}, {20001, "Vor&schl\u00e4ge ausschalten"},
      {20002, "&Training einschalten \t Strg+T"}, {20003, "&Training ausschalten \t Strg+T"}};
  for (const auto& [nummer, text] : faelle) {
    char puffer[100];
    Resource_Get_String(nummer, puffer, sizeof puffer);
    EXPECT_EQ(puffer, text) << nummer;
  }
}

TEST(Zeichenketten, TheCatalogueHasEighteenListsOfEntriesEndingInTheirTableNumber) {
  long eintraege = 0;
  for (int g = 1; g <= 18; ++g) {
    // List g starts at 30000 + 100 * g + 1, so list 1 begins at 30101 and 30303 is the third entry
    // of list 3. Numbers run on without gaps up to the entry "#ende".
    long n = 30000 + 100 * g + 1;
    for (; Ressource_Zeichenkette(n) != nullptr && std::string(Ressource_Zeichenkette(n)) != "#ende"; ++n) {
      const std::string e = Ressource_Zeichenkette(n);
      // label, blanks, three digits
      const std::size_t blanks = e.size() > 4 ? e.find_last_not_of(' ', e.size() - 4) : std::string::npos;
      // The length is tested first, so the indices counted from the end stay valid for short
      // entries.
      EXPECT_TRUE(e.size() > 5 && e[0] != ' ' && std::isdigit(static_cast<unsigned char>(e[e.size() - 1])) &&
                  std::isdigit(static_cast<unsigned char>(e[e.size() - 2])) &&
                  std::isdigit(static_cast<unsigned char>(e[e.size() - 3])) && e[e.size() - 4] == ' ' &&
                  blanks != std::string::npos)
          << n << ": " << e;
      ++eintraege;
    }
    // The loop stops at a missing number as well as at "#ende"; null here means that the list
    // broke off.
    ASSERT_NE(Ressource_Zeichenkette(n), nullptr) << "list " << g << " has no end";
  }
  EXPECT_EQ(eintraege, 97);
  EXPECT_EQ(std::string(Ressource_Zeichenkette(30101)).substr(0, 6), "Trumpf");
  const std::string mit_umlaut = Ressource_Zeichenkette(30303);
  // rfind with start position 0 tests whether the string begins with this text.
  EXPECT_EQ(mit_umlaut.rfind("Farbe zugeben - Beiblatt, HH ff & Tr m\u00f6gl", 0), 0u);
  EXPECT_EQ(mit_umlaut.substr(mit_umlaut.size() - 3), "404");
}

TEST(Zeichenketten, CopyIsCutToTheBufferAndNeverSplitsACharacter) {
  char puffer[12];
  // Twelve bytes hold eleven of text and the terminator, which ends exactly after the g.
  Resource_Get_String(20000, puffer, sizeof puffer);  // "Vor&schläge ..." : ä is bytes 9 and 10
  EXPECT_STREQ(puffer, "Vor&schl\u00e4g");
  // Nine bytes of text would fit, but the ninth is the first half of the umlaut, so the copy stops
  // after eight.
  char eng[10];
  Resource_Get_String(20000, eng, sizeof eng);
  EXPECT_STREQ(eng, "Vor&schl");
  // An unknown number gives an empty string, not an untouched buffer.
  Resource_Get_String(12345, puffer, sizeof puffer);
  EXPECT_STREQ(puffer, "");
  // The buffer is already empty at this point; the x proves that the next call really writes the
  // terminator when there is room for nothing else.
  puffer[0] = 'x';
  Resource_Get_String(1, puffer, 1);
  EXPECT_STREQ(puffer, "");
}

// Shares its name with a struct in the menu tests; the unnamed namespaces keep the two apart.
struct FEHLERFALL {
  const char* Skript;
  const char* Meldung;
};

TEST(Ressourcenleser, RefusesFaultyScriptsWithTheLineAndKeepsOnlyCompleteBlocks) {
  // Lines are counted from 1. In the first script the button starts at 90 and is 20 wide, so it
  // ends at 110 in a dialog of width 100. A block left open at the end is reported without a line
  // number.
  const std::vector<FEHLERFALL> faelle = {
      {"dialog 1 \"A\" 100 50\n  knopf 10101 \"OK\" 90 10 20 20\nend\n", "Zeile 2: Element ragt aus dem Dialog"},
      {"dialog 1 \"A\" 100 50\n  schieber 5 \"\" 0 0 10 10\nend\n", "Zeile 2: unbekannte Elementart"},
      {"dialog 1 \"A\" 100 50\n  text 5 \"offen 0 0 10 10\nend\n", "Zeile 2: Text nicht geschlossen"},
      {"dialog 1 \"A\" 100 50\nend\ndialog 1 \"B\" 100 50\nend\n", "Zeile 3: Dialognummer doppelt"},
      {"dialog 1 \"A\" 100 50\n", "Block am Ende nicht geschlossen"},
      {"texte\n  5 \"a\"\n  5 \"b\"\nend\n", "Zeile 3: Textnummer doppelt"},
      {"tasten X\n  Strg+Hyper 5\nend\n", "Zeile 2: unbekannte Taste"},
      {"end\n", "Zeile 1: end ohne Block"},
      {"menue M\n  eintrag 5 \"x\"\nend\n", "Zeile 2: popup \"Text\" [rechts] erwartet"},
  };
  for (const FEHLERFALL& f : faelle) {
    // A fresh target for each script, since a failed read can leave finished blocks behind, as the
    // end of this test shows.
    RESSOURCEN r;
    std::string fehler;
    EXPECT_EQ(Ressourcen_Lesen(f.Skript, &r, &fehler), 0) << f.Skript;
    EXPECT_EQ(fehler, f.Meldung) << f.Skript;
  }
  RESSOURCEN r;
  std::string fehler;
  // Dialog 1 is closed before the fault and is kept, while dialog 2 breaks off inside its block
  // and must not appear.
  EXPECT_EQ(Ressourcen_Lesen("dialog 1 \"A\" 100 50\nend\ndialog 2 \"B\" 100 50\n  kaputt\nend\n", &r, &fehler), 0);
  ASSERT_EQ(r.Dialoge.size(), 1u);
  EXPECT_EQ(r.Dialoge[0].Nummer, 1);
}

TEST(Ressourcenleser, ReadsEscapesFlagsAndComments) {
  RESSOURCEN r;
  std::string fehler;
  // Two levels of escaping apply. The compiler turns four backslashes into two and the reader
  // turns those into one, so the button text becomes O\K. In the same way the reader makes a tab
  // out of the \t that is left in the last text.
  const char* skript =
      "# Kommentar\n"
      "dialog 7 \"T \\\"x\\\"\" 200 100   # nach dem Kopf\n"
      "  radio 61 \"a\" 0 0 50 20 neu grau\n"
      "  knopf 10101 \"O\\\\K\" 0 30 50 20 vorgabe rechts\n"
      "end\n"
      "texte\n  3 \"a\\tb\"\nend\n";
  ASSERT_EQ(Ressourcen_Lesen(skript, &r, &fehler), 1) << fehler;
  ASSERT_EQ(r.Dialoge.size(), 1u);
  EXPECT_EQ(r.Dialoge[0].Titel, "T \"x\"");
  // The words after the four measurements are flags: neu starts a group, grau disables, vorgabe
  // marks the default and rechts sets the alignment.
  EXPECT_EQ(r.Dialoge[0].Elemente[0].Neue_Gruppe, 1);
  EXPECT_EQ(r.Dialoge[0].Elemente[0].Gesperrt, 1);
  EXPECT_EQ(r.Dialoge[0].Elemente[1].Text, "O\\K");
  EXPECT_EQ(r.Dialoge[0].Elemente[1].Vorgabe, 1);
  EXPECT_EQ(r.Dialoge[0].Elemente[1].Ausrichtung, AUSRICHTUNG_RECHTS);
  ASSERT_EQ(r.Zeichenketten.size(), 1u);
  EXPECT_EQ(r.Zeichenketten[0].second, "a\tb");
}

}  // namespace
