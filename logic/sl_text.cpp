/*
 * Turns one table into a readable grid and back. Layout describes the grid as a sequence of fixed
 * texts and cell values, and both directions walk that same sequence, so a change there alters
 * export and import alike. The import first fills a separate array of values and stores them cell
 * by cell only after the text has matched. Export and import work on the tables in memory and need
 * loaded blocks; an imported table reaches the logic files with the next save.
 */
#include "logic/sl_text.h"

#include <cctype>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "ovalis/alert.h"
#include "ovalis/datei.h"

namespace {

// The literal is split because the "e" would otherwise be read as another digit of the hex escape.
constexpr const char* Draussen_Label = "     drau\xA7" "en |";
constexpr long Max_Textdatei = 65536;

// The headers stand in column order, so column j is entry j - 1. They are four characters wide,
// like a value printed with "%4d".
const char* const Kopf_BB[] = {"  7 ", "  8 ", "  9 ", "  D ", "  K ", " 10 ", "  A "};
const char* const Kopf_TR[] = {"  7 ", "  8 ", "  9 ", "  D ", "  K ", " 10 ", "  A ", " caB", " hzB", " pkB", " krB"};
const char* const Kopf_N[] = {"  7 ", "  8 ", "  9 ", "  B ", "  D ", "  K ", " 10 ", "  A "};

const char* const* Kopf(TABELLTYP typ) {
  short spalten = Tabelle_Spalten(typ);
  return spalten == 11 ? Kopf_TR : spalten == 8 ? Kopf_N : Kopf_BB;
}

// The row card's short name: the column header without its trailing blank,
// or, for the jacks, without the leading one.
std::string Zeilenname(TABELLTYP typ, short k) {
  // "  7 " gives "  7" and " caB" gives "caB", three characters in both cases.
  std::string kopf = Kopf(typ)[k - 1];
  return kopf.back() == ' ' ? kopf.substr(0, 3) : kopf.substr(1);
}

// One piece of the layout: fixed text, or the value of one cell.
struct TEIL {
  std::string Text;
  short K = 0, J = 0, W = 0;
  bool Ist_Wert = false;
};

// Joins neighbouring texts, so a new text piece begins only at the start or after a value.
void Fest(std::vector<TEIL>* teile, const std::string& text) {
  if (!teile->empty() && !teile->back().Ist_Wert)
    teile->back().Text += text;
  else
    teile->push_back({text});
}

std::string Trennlinie(short spalten) {
  std::string linie = "-------------+";
  for (short j = 0; j < spalten; ++j) linie += "----+";
  return linie + "\r";
}

// The labels are 14 characters wide like the start of the separator line. Filters lack the "Ich"
// row, so their location 1 is "im Spiel", which is location 2 in the other families.
std::string Label(TABELLTYP typ, short k, short w) {
  if (typ == TAB_FILTER) {
    static const char* const filter[] = {"", "     im Spiel|", Draussen_Label, "     Stich   |"};
    return filter[w];
  }
  if (w == 1) return "     Ich     |";
  if (w == 2) return Zeilenname(typ, k) + "  im Spiel|";
  if (w == 3) return Draussen_Label;
  return "     Stich   |";
}

std::vector<TEIL> Layout(const TABELLE* tabelle) {
  TABELLTYP typ = tabelle->Typ;
  short spalten = Tabelle_Spalten(typ);
  std::vector<TEIL> teile;
  char name[Max_Stringname];
  std::snprintf(name, sizeof name, "%s(%d)", Tabelltyp_Name(typ), tabelle->Nummer);
  std::string kopf = std::string(name) + "     |";
  for (short j = 0; j < spalten; ++j) kopf += std::string(Kopf(typ)[j]) + "|";
  Fest(&teile, kopf + "\r");
  short zeilen = typ == TAB_FILTER ? 1 : spalten;
  for (short k = 1; k <= zeilen; ++k) {
    Fest(&teile, Trennlinie(spalten));
    for (short w = 1; w <= Tabelle_Orte(typ); ++w) {
      Fest(&teile, Label(typ, k, w));
      for (short j = 1; j <= spalten; ++j) {
        if (typ != TAB_FILTER && j == k) {
          // A card has no cell against itself; reading one would raise the assertion in Get_Value.
          Fest(&teile, "xxxx|");
        } else {
          teile.push_back({"", static_cast<short>(typ == TAB_FILTER ? 0 : k), j, w, true});
          Fest(&teile, "|");
        }
      }
      Fest(&teile, "\r");
    }
  }
  Fest(&teile, Trennlinie(spalten));
  return teile;
}

// Fixed text: white space in the layout matches any run of white space.
bool Text_Passt(const char*& p, const char* ende, const std::string& muster) {
  // A blank in the layout may also match nothing, so "7|" fits "  7 |". The "\r" of the layout
  // likewise accepts "\n" or "\r\n", which lets a file pass after an editor changed its line ends.
  for (char c : muster) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      while (p < ende && std::isspace(static_cast<unsigned char>(*p))) ++p;
    } else {
      if (p >= ende || *p != c) return false;
      ++p;
    }
  }
  return true;
}

// A "%4d" field: blanks, then at most four characters of sign and digits.
bool Wert_Lesen(const char*& p, const char* ende, short* wert) {
  while (p < ende && std::isspace(static_cast<unsigned char>(*p))) ++p;
  const char* start = p;
  int vorzeichen = 1;
  if (p < ende && (*p == '-' || *p == '+')) vorzeichen = (*p++ == '-') ? -1 : 1;
  int zahl = 0;
  int ziffern = 0;
  // The sign counts towards the four characters, so "-100" just fits. The limit also keeps zahl
  // from overflowing: of "12345" the digits 1234 are read and then refused by the range check.
  while (p < ende && p - start < 4 && std::isdigit(static_cast<unsigned char>(*p))) {
    zahl = zahl * 10 + (*p++ - '0');
    ++ziffern;
  }
  if (ziffern == 0) return false;
  zahl *= vorzeichen;
  if (zahl < -100 || zahl > 100) return false;
  *wert = static_cast<short>(zahl);
  return true;
}

// Builds the path for both directions, such as "FLTR(6).out" in the directory of the logic, so the
// import finds what the export wrote.
SYSPATH Textdatei(const SYSPATH* verzeichnis, const TABELLE* tabelle) {
  SYSPATH pfad;
  Path_copy(&pfad, verzeichnis);
  char datei[Max_Stringname + 8];
  std::snprintf(datei, sizeof datei, "%s(%d).out", Tabelltyp_Name(tabelle->Typ), tabelle->Nummer);
  Path_Set_Dateiname(&pfad, datei);
  std::snprintf(pfad.Dateityp, sizeof pfad.Dateityp, ".OUT");
  return pfad;
}

}  // namespace

// Expects a valid table and loaded blocks; otherwise the assertion is raised for the cells and
// zeros are printed.
void Tabelle_Als_Text(const SL_TABELLEN* tabellen, const TABELLE* tabelle, std::string* text) {
  text->clear();
  char feld[8];
  for (const TEIL& teil : Layout(tabelle)) {
    if (!teil.Ist_Wert) {
      *text += teil.Text;
      continue;
    }
    std::snprintf(feld, sizeof feld, "%4d", tabellen->Get_Value(tabelle->Typ, tabelle->Nummer, teil.K, teil.J, teil.W));
    *text += feld;
  }
}

int Tabelle_Aus_Text(const char* text, std::size_t laenge, const TABELLE* tabelle, TABELLENWERTE* werte) {
  if (!Tabelle_Gueltig(tabelle)) return 0;
  // Values are collected in a scratch copy, so werte keeps its content when a later piece fails to
  // match.
  std::unique_ptr<TABELLENWERTE> neu(new (std::nothrow) TABELLENWERTE());
  if (!neu) return 0;
  const char* p = text;
  const char* ende = text + laenge;
  for (const TEIL& teil : Layout(tabelle)) {
    // The cell address indexes the array directly, which puts filter values in row 0.
    bool ok = teil.Ist_Wert ? Wert_Lesen(p, ende, &neu->Wert[teil.K][teil.J][teil.W]) : Text_Passt(p, ende, teil.Text);
    if (!ok) return 0;
  }
  *werte = *neu;
  return 1;
}

void SL_TABELLEN::As_String(const TABELLE* tabelle) {
  if (!Tabelle_Gueltig(tabelle) || !Block_Von(tabelle->Typ)) return;
  std::string text;
  Tabelle_Als_Text(this, tabelle, &text);
  SYSPATH pfad = Textdatei(&Pfad, tabelle);
  SICHERUNG sicherung;
  // Binary mode keeps the bare "\r" line ends as Layout made them.
  if (!File_Save_Open(&sicherung, &pfad, FF_SCHREIBEN_BIN)) {
    Alertbox(1, "Datei konnte nicht angelegt werden", 1);
    return;
  }
  File_Write(text.data(), static_cast<long>(text.size()), sicherung.Datei);
  if (!File_Save_Commit(&sicherung)) {
    Alertbox(1, "Datei konnte nicht angelegt werden", 1);
    return;
  }
  Alertbox(1, "Erldigt, Fehler?", 1);
}

// The table changes only when the whole file matched; a damaged file leaves
// it as it was.
void SL_TABELLEN::From_String(const TABELLE* tabelle) {
  if (!Tabelle_Gueltig(tabelle) || !Block_Von(tabelle->Typ)) return;
  SYSPATH pfad = Textdatei(&Pfad, tabelle);
  std::FILE* datei = File_Open(&pfad, FF_LESEN_BIN);
  if (datei == nullptr) {
    Alertbox(1, "Datei nicht gefunden", 1);
    return;
  }
  // The extra byte tells a file of exactly 65536 bytes, which is accepted, from a longer one. An
  // export needs far less: MHTR(12) has 57 lines of 70 characters, 3990 bytes.
  std::vector<char> text(Max_Textdatei + 1);
  long gelesen = File_Read(text.data(), Max_Textdatei + 1, datei);
  File_Close(datei);
  std::unique_ptr<TABELLENWERTE> werte(new (std::nothrow) TABELLENWERTE());
  if (!werte || gelesen > Max_Textdatei ||
      !Tabelle_Aus_Text(text.data(), static_cast<std::size_t>(gelesen), tabelle, werte.get())) {
    Alertbox(1, "Datei fehlerhaft", 1);
    return;
  }
  TABELLTYP typ = tabelle->Typ;
  // For a filter the loop runs once with k = 0, otherwise from 1 to the number of columns.
  short zeilen = typ == TAB_FILTER ? 0 : Tabelle_Spalten(typ);
  // The index test leaves out the diagonal, for which the text holds "xxxx" and no value.
  // Set_Value also raises the changed flag.
  for (short k = typ == TAB_FILTER ? 0 : 1; k <= zeilen; ++k)
    for (short j = 1; j <= Tabelle_Spalten(typ); ++j)
      for (short w = 1; w <= Tabelle_Orte(typ); ++w)
        if (Zelle_Index(typ, tabelle->Nummer, k, j, w) >= 0)
          Set_Value(typ, tabelle->Nummer, k, j, w, werte->Wert[k][j][w]);
  Alertbox(1, "Erldigt, Fehler?", 1);
}
