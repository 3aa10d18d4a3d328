// welo-sim krt: deal files read as the record's deal and written from one.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "flow/spielprotokoll.h"
#include "ovalis/pfad.h"
#include "ovalis/text.h"
#include "presentation/verteilung_datei.h"
#include "tools/welo-sim/befehle.h"
#include "tools/welo-sim/eingabe.h"

namespace {

// The alert as a line: the escapes turned into letters, the line breaks into blanks.
std::string Als_Zeile(const char* meldung) {
  // The call without a target supplies the length for the buffer, and the extra element leaves
  // room for the terminating zero.
  std::vector<char> puffer(static_cast<std::size_t>(String_Convert(nullptr, meldung, 0)) + 1);
  String_Convert(puffer.data(), meldung, puffer.size());
  std::string zeile = puffer.data();
  // Breaks at the end of the message turn into blanks here, which the next loop strips so that the
  // line ends with its last word.
  for (char& c : zeile)
    if (c == '|') c = ' ';
  while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
  return zeile;
}

void Karten_Schreiben(std::ostream& aus, const char* name, const std::vector<KARTE>& karten) {
  aus << '"' << name << "\":[";
  for (std::size_t i = 0; i < karten.size(); ++i) aus << (i ? "," : "") << static_cast<int>(karten[i]);
  aus << ']';
}

int Lesen(const char* datei, std::ostream& aus, std::ostream& fehler) {
  SYSPATH pfad;
  if (!Path_Set_Voller_Name(&pfad, datei)) {
    fehler << "welo-sim: die Datei " << datei << " kann nicht gelesen werden\n";
    return 2;
  }
  EINBLATT haende[3];
  const VERTEILUNG_LESEN e = Verteilung_Lesen(&pfad, haende);
  if (e != Verteilung_Gelesen) {
    fehler << "welo-sim: " << datei << ": " << Als_Zeile(Verteilung_Meldung(e)) << '\n';
    // A missing file gives 2 like an unusable path; every other refusal by Verteilung_Lesen gives
    // 1.
    return e == Verteilung_Fehlt ? 2 : 1;
  }
  aus << '{';
  short karten = 0;
  for (short p = 0; p < 3; ++p) {
    std::vector<KARTE> hand;
    // Cards of an EINBLATT are numbered from 1, so the loop includes Karten() itself.
    for (short i = 1; i <= haende[p].Karten(); ++i) hand.push_back(haende[p].Get(i));
    karten = static_cast<short>(karten + haende[p].Karten());
    if (p) aus << ',';
    Karten_Schreiben(aus, Protokoll_Sitzname(static_cast<POSITION>(p)), hand);
  }
  // The two cards left over are determined only when the hands hold 30 of the 32 cards together;
  // an incomplete deal is printed without the "welo" field.
  if (karten == 30) {
    const WELO welo = Verteilung_Welo(haende);
    aus << ',';
    Karten_Schreiben(aus, "welo", {welo.Karte[0], welo.Karte[1]});
  }
  aus << "}\n";
  return 0;
}

// Uses the first line that is not blank and leaves the rest of the input unread, so a file with
// several records yields the deal of the first one.
int Schreiben(const char* datei, std::istream& eingabe, std::ostream& fehler) {
  std::string zeile;
  int nummer = 0;
  while (std::getline(eingabe, zeile)) {
    ++nummer;
    if (!Leere_Zeile(zeile)) break;
  }
  SPIELPROTOKOLL protokoll;
  std::string grund;
  // The loop also ends when the input runs out, with zeile still blank; then no record is parsed,
  // grund stays empty and the fixed text "keine Verteilung" is reported.
  if (Leere_Zeile(zeile) || !Protokoll_Verteilung_Lesen(zeile, &protokoll, &grund)) {
    fehler << "welo-sim: Zeile " << nummer << ": " << (grund.empty() ? "keine Verteilung" : grund) << '\n';
    return 1;
  }
  EINBLATT haende[3];
  for (int p = 0; p < 3; ++p)
    for (KARTE k : protokoll.Blatt[p]) haende[p].Put(k);
  SYSPATH pfad;
  if (!Path_Set_Voller_Name(&pfad, datei) || !Verteilung_Schreiben(&pfad, haende)) {
    fehler << "welo-sim: " << datei << " kann nicht geschrieben werden\n";
    return 1;
  }
  return 0;
}

}  // namespace

// Expects argv to start at the subcommand: argc 2 means "read FILE" or "write OUT" from standard
// input, and argc 3 is accepted for "write" alone.
int Befehl_Krt(int argc, char** argv, std::istream& eingabe, std::ostream& aus, std::ostream& fehler) {
  const std::string was = argc >= 1 ? argv[0] : "";
  if (was == "read" && argc == 2) return Lesen(argv[1], aus, fehler);
  if (was == "write" && (argc == 2 || argc == 3)) {
    if (argc == 2 || std::string(argv[2]) == "-") return Schreiben(argv[1], eingabe, fehler);
    // Mit_Protokolldatei wants an argument array holding just the input file, so the name is
    // wrapped in one; the target stays in argv[1] and reaches Schreiben through the lambda.
    char* datei[1] = {argv[2]};
    return Mit_Protokolldatei(1, datei, "krt write AUS.KRT", eingabe, fehler,
                              [&](std::istream& ein) { return Schreiben(argv[1], ein, fehler); });
  }
  fehler << "Aufruf: welo-sim krt read DATEI.KRT\n       welo-sim krt write AUS.KRT [DATEI|-]\n";
  return 2;
}
