// Trains the delivered pre-play tables from the teacher: the sampling
// declarer, which deals the cards a seat cannot see and solves every deal
// with all cards open.
//
// How the files are derived.
//   Blattwertung.bin, rows 1-7 (the rows the ratings read; rows 9 and 10,
//   the schwarz check, and the 37 cells the loader overwrites stay as they are):
//     1. sammeln: the seeded deals of chunk c (seeds seed + c × spiele ...,
//        each dealing its 32 cards afresh) give three hands each, one per
//        seat. For each hand the teacher rates the twelve candidates (four
//        suits, grand, null; from the hand or taking up) on --stichproben
//        deals of the unseen cards, the widow unseen; a candidate lost in
//        more than 40 % of them is given up (its unsolved deals count half won).
//     2. anpassen: every hand gives five examples, one per suit game and one
//        for grand. The target of a game is the teacher's expected list
//        points of taking it up, E = p (value + 50) - (1 - p) (2 value + 130)
//        (won: value + 50; lost: twice the value + 50, and 40 to each
//        opponent), less --schwelle, divided by --massstab, and at most 27; a
//        target below -15 only asks the value to stay below -15, and a game
//        that pays more from the hand than taken up (and more than
//        --schwelle) only asks for 30 or more (the seat's hand-game level).
//        So the comparison value is 0 where the game starts to pay, the
//        game with the most points rates highest, and the bid limit rises
//        with the value. The comparison value of the seat (trump row × 3,
//        side suits, jacks × 5, the trump-length term; for grand the suit
//        row of the seat's position with its marks and the jacks × 3) is
//        linear in the cells once the length term and the grand's marks are
//        taken from the current table; the cells are fitted by least squares
//        with a pull towards their old value (--bindung), in three passes
//        that each renew those terms, kept in -100..100 and rounded.
//     --schwelle: the open-card teacher is much more cautious than the
//        table logic's real play (the defenders' cards are hidden from both
//        sides at the table); the delivered round uses the threshold that
//        measured best (LIESMICH.txt in tools/training/runden).
//   Druecken.bin:
//     druecken-sammeln: for every seat of the seeded deals, its ten cards
//        and the widow; the games taught are its longest suit game with six
//        trumps or more and grand with three or four jacks. Every pair of
//        cards the table could lay away (no trump, no jack) is solved on the
//        same --stichproben deals of the other twenty cards: the share of
//        deals in which the declarer reaches 61.
//     anpassen: for each suit beside the trumps, laying away a card first is
//        worth the best pair that contains it; its loss is what the hand's
//        best pair is worth more. Each pattern seen at least 20 times gets
//        the card (a small card for any 7, 8 or 9) with the least mean loss
//        and the value 99 - 2 × that loss (at least -5), so that the table
//        chooses the suit that costs least; the other patterns stay.
//   Null.bin: the exact enumeration of suit holdings of vorlogik_erzeugen.
//
// The base is the rule-derived data of vorlogik_erzeugen; every chunk is one
// fixed set of seeds, chunks run in parallel as separate processes, and a
// chunk whose file exists is skipped, so an interrupted run goes on where it
// stopped. The delivered round (its commands, seeds and figures in
// tools/training/runden/LIESMICH.txt) is rebuilt by
//
//   build/tools/vorlogik_erzeugen BASIS/Ressourcen/Vorlogik
//   build/tools/vorlogik_trainieren anpassen --beispiele tools/training/runden/vorspiel_1.bin
//       --druecken-beispiele tools/training/runden/druecken_1.bin --basis BASIS --ziel data/Ressourcen/Vorlogik
//
// byte for byte (a test checks it).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/training/dateien.h"
#include "tools/training/vorspiel.h"
#include "tools/training/vorspiel_anpassung.h"
#include "tools/training/vorspiel_druecken.h"

namespace {

std::string Chunk_Datei(const std::string& arbeit, long chunk, const char* art = "vorspiel") {
  return arbeit + "/" + art + "_" + std::to_string(chunk) + ".bin";
}

int Sammeln(const OPTIONEN& o, bool druecken) {
  long chunk, spiele, seed, proben;
  if (!Zahl(o, "chunk", 0, &chunk) || !Zahl(o, "spiele", 20, &spiele) ||
      !Zahl(o, "seed", druecken ? 4000000 : 3000000, &seed) || !Zahl(o, "stichproben", 8, &proben))
    return 2;
  const std::string arbeit = Wert(o, "arbeit", "");
  if (arbeit.empty() || proben < 1 || proben > 100) {
    std::fprintf(stderr, "--arbeit VERZEICHNIS fehlt oder --stichproben liegt nicht in 1..100\n");
    return 2;
  }
  const std::string datei = Chunk_Datei(arbeit, chunk, druecken ? "druecken" : "vorspiel");
  if (std::FILE* f = std::fopen(datei.c_str(), "rb")) {
    std::fclose(f);
    return 0;
  }
  const auto start = std::chrono::steady_clock::now();
  const auto erster = static_cast<std::uint32_t>(seed + chunk * spiele);
  std::vector<VORSPIEL_BEISPIEL> beispiele;
  std::vector<DRUECKEN_BEISPIEL> paare;
  const bool gesammelt = druecken ? Druecken_Sammeln(erster, spiele, static_cast<short>(proben), &paare)
                                  : Vorspiel_Sammeln(erster, spiele, static_cast<short>(proben), &beispiele);
  if (!gesammelt) {
    std::fprintf(stderr, "Chunk %ld: der Lehrer hat eine Stellung abgelehnt\n", chunk);
    return 1;
  }
  if (!(druecken ? Druecken_Beispiele_Schreiben(datei, paare) : Vorspiel_Schreiben(datei, beispiele))) {
    std::fprintf(stderr, "Kann %s nicht schreiben\n", datei.c_str());
    return 1;
  }
  const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - start;
  std::printf("{\"chunk\":%ld,\"games\":%ld,\"hands\":%zu,\"seconds\":%.1f}\n", chunk, spiele,
              druecken ? paare.size() : beispiele.size(), dauer.count());
  return 0;
}

bool Reell(const OPTIONEN& o, const std::string& name, double vorgabe, double* ziel) {
  const std::string text = Wert(o, name, std::to_string(vorgabe));
  char* ende = nullptr;
  *ziel = std::strtod(text.c_str(), &ende);
  if (ende == text.c_str() || *ende != '\0') {
    std::fprintf(stderr, "--%s erwartet eine Zahl, nicht \"%s\"\n", name.c_str(), text.c_str());
    return false;
  }
  return true;
}

bool Beispiele_Holen(const OPTIONEN& o, std::vector<VORSPIEL_BEISPIEL>* beispiele) {
  long chunks;
  if (!Zahl(o, "chunks", 0, &chunks)) return false;
  const std::string arbeit = Wert(o, "arbeit", ""), sammlung = Wert(o, "beispiele", "");
  if ((arbeit.empty() || chunks < 1) == sammlung.empty()) {
    std::fprintf(stderr, "Entweder --arbeit mit --chunks oder --beispiele angeben\n");
    return false;
  }
  for (long c = 0; c < chunks && sammlung.empty(); ++c)
    if (!Vorspiel_Lesen(Chunk_Datei(arbeit, c), beispiele)) {
      std::fprintf(stderr, "%s fehlt oder ist beschädigt\n", Chunk_Datei(arbeit, c).c_str());
      return false;
    }
  if (!sammlung.empty() && !Vorspiel_Lesen(sammlung, beispiele)) {
    std::fprintf(stderr, "%s fehlt oder ist beschädigt\n", sammlung.c_str());
    return false;
  }
  const std::string aufheben = Wert(o, "sammlung", "");
  if (!aufheben.empty() && !Vorspiel_Schreiben(aufheben, *beispiele)) {
    std::fprintf(stderr, "Kann %s nicht schreiben\n", aufheben.c_str());
    return false;
  }
  return true;
}

// The discard examples: none asked for leaves the base's discard table.
bool Druecken_Holen(const OPTIONEN& o, std::vector<DRUECKEN_BEISPIEL>* beispiele) {
  long chunks;
  if (!Zahl(o, "druecken-chunks", 0, &chunks)) return false;
  const std::string arbeit = Wert(o, "arbeit", ""), sammlung = Wert(o, "druecken-beispiele", "");
  for (long c = 0; c < chunks; ++c)
    if (!Druecken_Beispiele_Lesen(Chunk_Datei(arbeit, c, "druecken"), beispiele)) {
      std::fprintf(stderr, "%s fehlt oder ist beschädigt\n", Chunk_Datei(arbeit, c, "druecken").c_str());
      return false;
    }
  if (!sammlung.empty() && !Druecken_Beispiele_Lesen(sammlung, beispiele)) {
    std::fprintf(stderr, "%s fehlt oder ist beschädigt\n", sammlung.c_str());
    return false;
  }
  const std::string aufheben = Wert(o, "druecken-sammlung", "");
  if (!aufheben.empty() && !Druecken_Beispiele_Schreiben(aufheben, *beispiele)) {
    std::fprintf(stderr, "Kann %s nicht schreiben\n", aufheben.c_str());
    return false;
  }
  return true;
}

int Anpassen_Befehl(const OPTIONEN& o) {
  VORSPIEL_ANPASSUNG a;
  long runden;
  if (!Reell(o, "bindung", a.Bindung, &a.Bindung) || !Reell(o, "massstab", a.Massstab, &a.Massstab) ||
      !Reell(o, "schwelle", a.Schwelle, &a.Schwelle) ||
      !Zahl(o, "runden", a.Runden, &runden) || a.Massstab <= 0 || a.Bindung < 0)
    return 2;
  a.Runden = static_cast<int>(runden);
  const std::string basis = Wert(o, "basis", ""), ziel = Wert(o, "ziel", "");
  if (basis.empty() || ziel.empty()) {
    std::fprintf(stderr, "--basis DATENVERZEICHNIS und --ziel VERZEICHNIS sind nötig\n");
    return 2;
  }
  std::vector<VORSPIEL_BEISPIEL> beispiele;
  std::vector<DRUECKEN_BEISPIEL> paare;
  if (!Beispiele_Holen(o, &beispiele) || !Druecken_Holen(o, &paare)) return 1;
  BLATTWERTUNG_TABELLE t;
  std::vector<unsigned char> roh;
  if (!Blattwertung_Laden(basis, &t, &roh)) {
    std::fprintf(stderr, "Die Vorlogik in %s ist nicht lesbar\n", basis.c_str());
    return 1;
  }
  DRUECKEN_ANPASSUNG da;
  if (!Zahl(o, "druecken-mindestens", da.Mindestens, &da.Mindestens)) return 2;
  DRUECKEN_TABELLE druecken = Druecken_Tabelle();
  const int gelehrt = paare.empty() ? 0 : Druecken_Anpassen(paare, da, Druecken_Tabelle(), &druecken);
  const VORSPIEL_ERGEBNIS e = Vorspiel_Anpassen(beispiele, a, &t, &roh);
  const std::filesystem::path von = std::filesystem::path(basis) / "Ressourcen" / "Vorlogik";
  const std::string text = Druecken_Text(druecken);
  std::error_code fehler;
  bool ok = Datei_Schreiben(ziel + "/Blattwertung.bin", roh.data(), roh.size()) &&
            Datei_Schreiben(ziel + "/Druecken.bin", text.data(), text.size());
  ok = std::filesystem::copy_file(von / "Null.bin", std::filesystem::path(ziel) / "Null.bin",
                                  std::filesystem::copy_options::overwrite_existing, fehler) && ok;
  if (!ok) {
    std::fprintf(stderr, "Kann die Tabellen nicht nach %s schreiben\n", ziel.c_str());
    return 1;
  }
  std::printf("{\"hands\":%zu,\"examples\":%ld,\"cells\":%ld,\"rms_before\":%.2f,\"rms_after\":%.2f,"
              "\"discard_hands\":%zu,\"discard_patterns\":%d}\n",
              beispiele.size(), e.Beispiele, e.Zellen, e.Fehler_Vorher, e.Fehler_Nachher, paare.size(), gelehrt);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  OPTIONEN o;
  const std::string befehl = argc > 1 ? argv[1] : "";
  if (befehl.empty() || !Optionen_Lesen(argc, argv, &o)) {
    std::fprintf(stderr,
                 "Aufruf: vorlogik_trainieren sammeln --arbeit DIR --chunk C [--spiele N] [--seed S] [--stichproben K]\n"
                 "        vorlogik_trainieren druecken-sammeln --arbeit DIR --chunk C [--spiele N] [--seed S] [--stichproben K]\n"
                 "        vorlogik_trainieren anpassen (--arbeit DIR --chunks N | --beispiele DATEI) --basis DATEN\n"
                 "                 --ziel DIR [--sammlung DATEI] [--bindung B] [--massstab M] [--schwelle S] [--runden R]\n"
                 "                 [--druecken-chunks N | --druecken-beispiele DATEI] [--druecken-sammlung DATEI]\n"
                 "                 [--druecken-mindestens N]\n");
    return 2;
  }
  if (befehl == "sammeln") return Sammeln(o, false);
  if (befehl == "druecken-sammeln") return Sammeln(o, true);
  if (befehl == "anpassen") return Anpassen_Befehl(o);
  std::fprintf(stderr, "Unbekannter Befehl: %s\n", befehl.c_str());
  return 2;
}
