/*
 * Keeps the score list in memory and turns it into the fixed byte layout of its file and back.
 * Append_Eintrag carries the totals of the three persons forward from the entry before, and
 * Eintrag_Lesen repeats the same sums, so a loaded list has to agree with itself. Speichern and
 * Laden ask for a path and leave the bytes to Write and Read, which use Liste_Kodieren and
 * Liste_Dekodieren. Daten.Top is the index of the last entry, -1 for an empty list, and decides
 * which entries count.
 */
#include "flow/spielliste.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "flow/oberflaeche.h"
#include "flow/welotisch.h"
#include "ovalis/alert.h"
#include "ovalis/assertion.h"
#include "ovalis/datei.h"
#include "ovalis/datum.h"
#include "presentation/texte.h"

namespace {

// The header is 53 bytes of text, 4 fixed bytes, Top at 57, an 11-byte date at 58 and three name
// blocks of 20 bytes from 69 on. It ends at 69 + 3 * 20 = 129, which is Liste_Kopf_Laenge, so no
// offset can move alone.
constexpr std::size_t Kopf_Text = 53;
constexpr std::size_t Pos_Top = 57;
constexpr std::size_t Pos_Datum = 58;
constexpr std::size_t Pos_Namen = 69;
constexpr std::size_t Namen_Block = 20;
const char* const Etiketten[3] = {"(Player0)", "(Player1)", "(Player2)"};

// Writer and reader both take the header text from here, so they cannot drift apart. A shorter
// text is padded with zeros, a longer one cut at 53 bytes.
void Kopf(unsigned char* ziel) {
  std::memset(ziel, 0, Kopf_Text);
  const char* text = Text_WELOLISTE_HEADER();
  std::memcpy(ziel, text, std::min(std::strlen(text), Kopf_Text));
}

// Low byte first, whatever the byte order of the machine: -48 is 0xFFD0 and is stored as D0 FF.
void Kurz_Schreiben(unsigned char* ziel, short wert) {
  const unsigned u = static_cast<unsigned short>(wert);
  ziel[0] = static_cast<unsigned char>(u & 0xFF);
  ziel[1] = static_cast<unsigned char>(u >> 8);
}

short Kurz_Lesen(const unsigned char* quelle) {
  return static_cast<short>(static_cast<unsigned short>(quelle[0] | (quelle[1] << 8)));
}

// An 11-byte text field: at most 10 characters, the rest zero.
void Feld_Schreiben(unsigned char* ziel, const char* text) {
  std::memset(ziel, 0, 11);
  std::size_t n = 0;
  while (n < 10 && text[n]) ++n;
  std::memcpy(ziel, text, n);
}

void Feld_Lesen(char* ziel, const unsigned char* quelle) {
  std::memcpy(ziel, quelle, 11);
  // A field in the file may lack its final zero; this keeps ziel a terminated string.
  ziel[10] = 0;
}

// Seven bytes for the game and four per person (won, lost, two of points) make 7 + 3 * 4 = 19,
// Liste_Eintrag_Laenge. Eintrag_Lesen uses the same offsets, so the two must change together.
void Eintrag_Schreiben(unsigned char* z, const LISTEN_EINTRAG& e) {
  z[0] = static_cast<unsigned char>(e.Spieler);
  z[1] = e.Grundwert;
  z[2] = static_cast<unsigned char>(e.Spitzen);
  z[3] = static_cast<unsigned char>(e.Spieltyp);
  z[4] = static_cast<unsigned char>(e.Gewinnstufe);
  Kurz_Schreiben(z + 5, e.Spielwert);
  for (int p = 0; p < 3; ++p) {
    z[7 + 4 * p] = e.Gewonnen[p];
    z[8 + 4 * p] = e.Verloren[p];
    Kurz_Schreiben(z + 9 + 4 * p, e.Punkte[p]);
  }
}

bool Grundwert_Moeglich(int g) {
  for (int w : {9, 10, 11, 12, 23, 24, 35, 36, 46, 59})
    if (g == w) return true;
  return false;
}

// Reads one entry and checks it against the entry before (null for the first).
bool Eintrag_Lesen(const unsigned char* q, const LISTEN_EINTRAG* vorher, LISTEN_EINTRAG* e) {
  // The bytes become enum values and a person number below, so their ranges are tested before the
  // casts.
  if (q[0] > 2 || q[3] > SPIELART::Offen_Hand || q[4] > SPIELART::Schwarz || !Grundwert_Moeglich(q[1])) return false;
  e->Spieler = static_cast<POSITION>(q[0]);
  e->Grundwert = q[1];
  e->Spitzen = static_cast<signed char>(q[2]);
  e->Spieltyp = static_cast<SPIELART::SPIEL_TYP>(q[3]);
  e->Gewinnstufe = static_cast<SPIELART::GEWINN_STUFE>(q[4]);
  e->Spielwert = Kurz_Lesen(q + 5);
  if (e->Spitzen < -11 || e->Spitzen > 11) return false;
  // Spielwert 0 marks a passed game, which has one valid form: the entry Append_Eintrag makes when
  // s is null.
  if (e->Spielwert == 0 && (e->Spieler != 0 || e->Grundwert != 9 || e->Spitzen != 0 || e->Spieltyp != 0 ||
                            e->Gewinnstufe != 0))
    return false;
  for (int p = 0; p < 3; ++p) {
    e->Gewonnen[p] = q[7 + 4 * p];
    e->Verloren[p] = q[8 + 4 * p];
    e->Punkte[p] = Kurz_Lesen(q + 9 + 4 * p);
    const bool allein = p == e->Spieler;
    // The totals must follow from the entry before. If person 1 stood at 2 won, 0 lost and 100
    // points and now loses 48 as declarer, the entry must say 2, 1 and 52, and the other two
    // persons must be unchanged.
    const int g = (vorher ? vorher->Gewonnen[p] : 0) + (allein && e->Spielwert > 0);
    const int v = (vorher ? vorher->Verloren[p] : 0) + (allein && e->Spielwert < 0);
    const int punkte = (vorher ? vorher->Punkte[p] : 0) + (allein ? e->Spielwert : 0);
    if (e->Gewonnen[p] != g || e->Verloren[p] != v || e->Punkte[p] != static_cast<short>(punkte)) return false;
  }
  return true;
}

// Text_Alert_Datei_xxx_nicht_gefunden_oder_fehlerhaft with the file name.
void Alert_Nicht_Gefunden(const SYSPATH* pfad) {
  char text[400];
  // The text itself is the format string, so it must contain exactly one %s, for the file name.
  std::snprintf(text, sizeof text, Text_Alert_Datei_xxx_nicht_gefunden_oder_fehlerhaft(), pfad->Dateiname);
  Alertbox(3, text, 1);
}

}  // namespace

// puffer needs room for Liste_Datei_Max bytes: 129 + 48 * 19 = 1041 for a full list.
std::size_t Liste_Kodieren(const LISTEN_DATEN& d, unsigned char* puffer) {
  Kopf(puffer);
  puffer[53] = 26;
  puffer[54] = 0;
  puffer[55] = 0;
  puffer[56] = 1;
  puffer[Pos_Top] = static_cast<unsigned char>(d.Top);
  Feld_Schreiben(puffer + Pos_Datum, d.Datum);
  for (int n = 0; n < 3; ++n) {
    char name[PLAYER::Name_Laenge + 1];
    Player_Name_Bereinigen(d.Namen[n], name);
    Feld_Schreiben(puffer + Pos_Namen + Namen_Block * n, name);
    // Nine characters without their final zero fill the name block exactly: 11 + 9 = 20.
    std::memcpy(puffer + Pos_Namen + Namen_Block * n + 11, Etiketten[n], 9);
  }
  std::size_t laenge = Liste_Kopf_Laenge;
  for (short k = 0; k <= d.Top && k < LISTEN_DATEN::Max_Eintraege; ++k, laenge += Liste_Eintrag_Laenge)
    Eintrag_Schreiben(puffer + laenge, d.Eintraege[k]);
  return laenge;
}

int Liste_Dekodieren(const unsigned char* q, std::size_t laenge, LISTEN_DATEN* d) {
  unsigned char kopf[Kopf_Text];
  Kopf(kopf);
  // With fewer than 57 bytes the signature is incomplete, so this is no list file. With 57 to 128
  // bytes the signature can be right but the header is cut off, which counts as damaged.
  if (laenge < Pos_Top) return 0;
  // Byte 21 is left out of the comparison, so headers that differ only there are accepted.
  for (std::size_t i = 0; i < Kopf_Text; ++i)
    if (i != 21 && q[i] != kopf[i]) return 0;
  if (q[53] != 26 || q[54] != 0 || q[55] != 0 || q[56] != 1) return 0;
  if (laenge < Liste_Kopf_Laenge) return -1;
  const int t = q[Pos_Top];
  // An empty list is stored with Top -1 (byte 255) and no entries.
  const int n = t == 255 ? 0 : t + 1;
  // Top 47 means 48 entries and exactly 1041 bytes. Top 48 would mean 49 entries and is refused
  // here, before the loop could write past the array.
  if (n > LISTEN_DATEN::Max_Eintraege || laenge != Liste_Kopf_Laenge + n * Liste_Eintrag_Laenge) return -1;
  // Decoding goes into a local list, so *d stays as it was when an entry turns out to be bad.
  LISTEN_DATEN neu;
  neu.Top = static_cast<short>(n - 1);
  Feld_Lesen(neu.Datum, q + Pos_Datum);
  for (int p = 0; p < 3; ++p) Feld_Lesen(neu.Namen[p], q + Pos_Namen + Namen_Block * p);
  for (int k = 0; k < n; ++k)
    if (!Eintrag_Lesen(q + Liste_Kopf_Laenge + k * Liste_Eintrag_Laenge, k ? &neu.Eintraege[k - 1] : nullptr,
                       &neu.Eintraege[k]))
      return -1;
  *d = neu;
  return 1;
}

LISTE::LISTE() { Get_Date(Daten.Datum); }

// Lists are the user's files: they belong below his data directory, and only
// when that cannot be had below the program.
void LISTE::Initialise_Path() {
  if (!Path_Get_Spiellisten(&Pfad_)) {
    Path_Get_Program(&Pfad_);
    Path_chdir(&Pfad_, Text_Pfad_Spiellisten());
  }
  Path_Set_Dateiname(&Pfad_, Text_Dateiname_DEMO_WLS());
  std::snprintf(Pfad_.Dateityp, sizeof Pfad_.Dateityp, "%s", Text_Dateityp_WLS());
}

// Only Top is reset; the old entries stay in the array but are out of reach, since readers and
// writer go by Top.
void LISTE::Leer() {
  Daten.Top = -1;
  Geaendert_ = 0;
  Oberflaeche().Redraw(Ansicht_Liste);
}

int LISTE::Append_Eintrag(POSITION d, const SPIELSTRUCT* s) {
  if (Daten.Top + 1 >= LISTEN_DATEN::Max_Eintraege) {
    Alertbox(1, "FEHLER: Liste_Eintrag zu gross!", 1);
    return 0;
  }
  if (d < Hinterhand || d > Mittelhand) {
    Assertion_Failed();
    return 0;
  }
  LISTEN_EINTRAG e;
  // With s null the defaults and this 9 are the whole entry: person 0 with value 0. The sums below
  // then just copy the old totals.
  e.Grundwert = 9;
  if (s) {
    e.Spieler = d;
    e.Grundwert = static_cast<unsigned char>(SPIELART(s->Trumpf, s->Spieltyp, SPIELART::Einfach).Grundwert());
    e.Spitzen = static_cast<signed char>(s->Spitzen);
    e.Spieltyp = s->Spieltyp;
    e.Gewinnstufe = s->Gewinnstufe;
    e.Spielwert = s->Spielwert;
  }
  const LISTEN_EINTRAG* vorher = Daten.Top >= 0 ? &Daten.Eintraege[Daten.Top] : nullptr;
  for (int p = 0; p < 3; ++p) {
    const bool allein = p == e.Spieler;
    e.Gewonnen[p] = static_cast<unsigned char>((vorher ? vorher->Gewonnen[p] : 0) + (allein && e.Spielwert > 0));
    e.Verloren[p] = static_cast<unsigned char>((vorher ? vorher->Verloren[p] : 0) + (allein && e.Spielwert < 0));
    e.Punkte[p] = static_cast<short>((vorher ? vorher->Punkte[p] : 0) + (allein ? e.Spielwert : 0));
  }
  Daten.Eintraege[++Daten.Top] = e;
  Geaendert_ = 1;
  Oberflaeche().Redraw(Ansicht_Liste);
  return 1;
}

void LISTE::Lesen(short k, POSITION* spieler, short* grundwert, short* spitzen, SPIELART::SPIEL_TYP* typ,
                  SPIELART::GEWINN_STUFE* stufe, short* spielwert, short* stand) const {
  // An index outside the list yields an empty entry with zeros instead of reading past Top.
  const bool da = k >= 0 && k <= Daten.Top;
  const LISTEN_EINTRAG e = da ? Daten.Eintraege[k] : LISTEN_EINTRAG();
  *spieler = da ? e.Spieler : Hinterhand;
  *grundwert = da ? e.Grundwert : 0;
  *spitzen = e.Spitzen;
  *typ = e.Spieltyp;
  *stufe = e.Gewinnstufe;
  *spielwert = e.Spielwert;
  *stand = da ? e.Punkte[e.Spieler] : 0;
}

void LISTE::Aktuell(POSITION p, short* gewonnen, short* verloren, short* punkte) const {
  *gewonnen = *verloren = *punkte = 0;
  if (p < Hinterhand || p > Mittelhand) {
    Assertion_Failed();
    return;
  }
  if (Daten.Top < 0) return;
  const LISTEN_EINTRAG& e = Daten.Eintraege[Daten.Top];
  *gewonnen = e.Gewonnen[p];
  *verloren = e.Verloren[p];
  *punkte = e.Punkte[p];
}

int LISTE::Write(const SYSPATH* ziel) {
  // The names are taken from the players at the table at the moment of saving, into a copy; Daten
  // keeps its own.
  LISTEN_DATEN d = Daten;
  for (int n = 0; n < 3; ++n)
    std::snprintf(d.Namen[n], sizeof d.Namen[n], "%s",
                  WELOTISCH::Get_Single()->Player_By_Number(static_cast<WELOTISCH::PLAYERNUMBER>(n))->Name());
  unsigned char puffer[Liste_Datei_Max];
  const std::size_t laenge = Liste_Kodieren(d, puffer);
  SICHERUNG sicherung;
  if (!File_Save_Open(&sicherung, ziel, FF_SCHREIBEN_BIN)) {
    Alertbox(6, Text_Alert_Datei_Speichern_nicht_schreiben(), 1);
    return 0;
  }
  File_Write(puffer, static_cast<long>(laenge), sicherung.Datei);
  if (!File_Save_Commit(&sicherung)) {
    Alertbox(6, Text_Alert_Datei_Speichern_schreibfehler(), 1);
    return 0;
  }
  return 1;
}

int LISTE::Speichern() {
  // The selector works on a copy, so a cancelled or failed save leaves both the remembered path
  // and the changed flag alone.
  SYSPATH ziel = Pfad_;
  if (!Oberflaeche().File_Selector(&ziel, "*.WLS", Text_FS_Titel_Spielliste_speichern(), 1, -1)) return 0;
  Oberflaeche().Mouse_Bee();
  const int ok = Write(&ziel);
  Oberflaeche().Mouse_Arrow();
  if (ok) {
    Pfad_ = ziel;
    Geaendert_ = 0;
  }
  return ok;
}

int LISTE::Read(const SYSPATH* quelle, LISTEN_DATEN* neu) {
  std::FILE* datei = File_Open(quelle, FF_LESEN_BIN);
  if (!datei) {
    Alert_Nicht_Gefunden(quelle);
    return 0;
  }
  // The extra byte exposes files that are too long: 1042 bytes match no valid length, whereas a
  // buffer of 1041 could cut such a file down to a valid one.
  unsigned char puffer[Liste_Datei_Max + 1];
  const long laenge = File_Read(puffer, sizeof puffer, datei);
  File_Close(datei);
  const int ergebnis = Liste_Dekodieren(puffer, laenge > 0 ? static_cast<std::size_t>(laenge) : 0, neu);
  if (ergebnis == 0) Alertbox(6, Text_Alert_Datei_Laden_keine_Weloliste(), 1);
  if (ergebnis < 0) Alertbox(6, Text_Alert_Datei_Laden_fehlerhaft(), 1);
  return ergebnis > 0;
}

int LISTE::Laden() {
  SYSPATH quelle = Pfad_;
  if (!Oberflaeche().File_Selector(&quelle, "*.WLS", Text_FS_Titel_Spielliste_laden(), 0, -1)) return 1;
  Oberflaeche().Mouse_Bee();
  LISTEN_DATEN neu;
  const int ok = Read(&quelle, &neu);
  Oberflaeche().Mouse_Arrow();
  if (!ok) return 0;
  // Reached only with a fully checked list. The names go on to the players, because Write later
  // fetches them from there.
  Daten = neu;
  Pfad_ = quelle;
  Geaendert_ = 0;
  for (int n = 0; n < 3; ++n)
    WELOTISCH::Get_Single()->Player_By_Number(static_cast<WELOTISCH::PLAYERNUMBER>(n))->Set_Name(Daten.Namen[n]);
  Oberflaeche().Redraw(Ansicht_Liste);
  Oberflaeche().Redraw(Ansicht_Hauptfenster);
  return 1;
}

int Liste_Turnierpunkte(const LISTE& liste, POSITION p) {
  short g[3], v[3], punkte[3];
  for (int q = 0; q < 3; ++q) liste.Aktuell(static_cast<POSITION>(q), &g[q], &v[q], &punkte[q]);
  // p must be 0 to 2, as it is used as an index unchecked. With 300 points, 5 won, 1 lost and 3
  // games lost by the others the result is 300 + 250 - 50 + 120 = 620.
  const int andere_verloren = v[0] + v[1] + v[2] - v[p];
  return punkte[p] + 50 * g[p] - 50 * v[p] + 40 * andere_verloren;
}
