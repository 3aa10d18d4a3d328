// Trains the delivered card-play logic "Standard" from the teacher: the
// double-dummy solver over deals sampled from what the deciding seat knows.
//
// How the files are derived.
//   Standard.spl, Standard_VHT.spn, Standard_MHB.spn, Standard_MHT.spn:
//     1. sammeln: self-play of three table-logic seats (the rule-derived
//        logic of spiellogik_erzeugen, the seat kind of welo-sim play) on the
//        seeded deals of welo-sim play. Before every card the teacher deals
//        the hidden cards --stichproben times consistently with the seat's
//        knowledge (hand, cards played, void record, the widow only if seen),
//        solves each deal for every legal card and values it: the side's
//        card points plus 40 when the side reaches its aim (61, 90 with
//        schneider announced), in null 100 × the share of deals that reach
//        the aim (the seat's side: the declarer's or the defenders'). The targets keep the scale of the logic's own ratings (as
//        the on-line learning does): where the logic already prefers a card
//        the teacher rates best (within 0.5), each target is the card's own
//        rating; otherwise the teacher's best card is raised to 2 above the
//        middle between it and the best-rated wrong card, and each wrong card
//        rated above that is lowered to 2 + 0.25 × its loss below it, less
//        the filter's share of the rating. The card-play decision then runs
//        as a training pass, and the cells it
//        reads for each card become one example (cells, target).
//     2. anpassen: the cells are fitted by least squares to all examples of
//        the chunks, each cell pulled to its value in the base logic with weight
//        --bindung (so cells no example reads keep it), kept in -100..+100
//        and rounded. Filter tables and unaddressed bytes stay as they are.
//   Standard_NET.spn: the rule-derived file (no stored examples).
//   Blattwertung.bin, Null.bin, Druecken.bin: not trained here; see
//     vorlogik_trainieren (the null table is vorlogik_erzeugen's exact enumeration).
//
// Every chunk is one fixed set of seeds (chunk c plays the games of seeds
// seed + c × spiele ...), so chunks are independent, run in parallel as
// separate processes, and a chunk whose file exists is not played again:
// an interrupted run goes on where it stopped. A round collects with the
// logic of the round before and fits onto it (round 1 onto the rule-derived
// logic). Round r of the delivered logic came from
//
//   ninja -C build logik_trainieren spiellogik_erzeugen
//   mkdir -p /tmp/regel/Ressourcen/Spiellogik && cp -r data/Ressourcen/Vorlogik /tmp/regel/Ressourcen/
//   build/tools/spiellogik_erzeugen /tmp/regel/Ressourcen/Spiellogik
//   (round r > 1: use instead of /tmp/regel a directory with the Vorlogik and
//   the logic of round r - 1 in Ressourcen/Spiellogik, for --daten and --basis)
//   seq 0 CHUNKS-1 | xargs -P 14 -I{} build/tools/logik_trainieren sammeln
//       --daten /tmp/regel --arbeit WORK --chunk {} --spiele 10 --seed SEED
//   build/tools/logik_trainieren anpassen --arbeit WORK --chunks CHUNKS
//       --basis /tmp/regel/Ressourcen/Spiellogik --ziel OUT --sammlung tools/training/runden/beispiele_R.bin
//
// with the seeds and chunk counts of every round in tools/training/runden/LIESMICH.txt;
// "anpassen --beispiele tools/training/runden/beispiele_R.bin" rebuilds round r from
// the kept examples without playing, byte for byte.
//
// Strength against the rule-derived logic on other seeds:
//
//   build/tools/logik_trainieren vergleichen --daten /tmp/regel
//       --a data/Ressourcen/Spiellogik --b /tmp/regel/Ressourcen/Spiellogik --spiele 20000 --seed 900000000
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tools/training/dateien.h"
#include "tools/training/anpassung.h"
#include "tools/training/lehrer.h"
#include "tools/training/vergleich.h"
#include "tools/welo-sim/play.h"

namespace {

std::string Chunk_Datei(const std::string& arbeit, long chunk) {
  return arbeit + "/beispiele_" + std::to_string(chunk) + ".bin";
}

bool Daten_Laden(const OPTIONEN& o) {
  std::string grund;
  if (Play_Daten_Laden(Wert(o, "daten", ""), "Standard", &grund)) return true;
  std::fprintf(stderr, "%s\n", grund.c_str());
  return false;
}

int Sammeln(const OPTIONEN& o) {
  long chunk, spiele, seed, proben;
  if (!Zahl(o, "chunk", 0, &chunk) || !Zahl(o, "spiele", 40, &spiele) || !Zahl(o, "seed", 1000000, &seed) ||
      !Zahl(o, "stichproben", 8, &proben) || proben < 1 || proben > 100)
    return 2;
  const std::string arbeit = Wert(o, "arbeit", "");
  if (arbeit.empty()) {
    std::fprintf(stderr, "--arbeit VERZEICHNIS fehlt\n");
    return 2;
  }
  const std::string datei = Chunk_Datei(arbeit, chunk);
  if (std::FILE* f = std::fopen(datei.c_str(), "rb")) {
    std::fclose(f);
    return 0;
  }
  if (!Daten_Laden(o)) return 1;
  LEHRER_EINSTELLUNG e;
  e.Stichproben = static_cast<short>(proben);
  std::vector<LERNBEISPIEL> beispiele;
  PLAY_OPTIONEN p;
  p.Spiele = spiele;
  p.Seed = static_cast<std::uint32_t>(seed + chunk * spiele);
  p.Fabrik = [&](WELOTISCH::PLAYERNUMBER) -> std::unique_ptr<PLAYER> {
    return std::make_unique<LEHRER_PLAYER>(e, &beispiele);
  };
  PLAY_ZAEHLUNG z;
  Spiele_Spielen(p, &z, nullptr);
  if (z.Unerlaubt != 0 || z.Assertions != 0) {
    std::fprintf(stderr, "Chunk %ld: %ld unerlaubte Karten, %ld Meldungen\n", chunk, z.Unerlaubt, z.Assertions);
    return 1;
  }
  if (!Beispiele_Schreiben(datei, beispiele)) {
    std::fprintf(stderr, "Kann %s nicht schreiben\n", datei.c_str());
    return 1;
  }
  std::printf("{\"chunk\":%ld,\"games\":%ld,\"examples\":%zu,\"seconds\":%.1f}\n", chunk, spiele, beispiele.size(),
              z.Sekunden);
  return 0;
}

int Anpassen_Befehl(const OPTIONEN& o) {
  long chunks, bindung, runden;
  if (!Zahl(o, "chunks", 0, &chunks) || !Zahl(o, "bindung", 4, &bindung) || !Zahl(o, "runden", 30, &runden)) return 2;
  const std::string arbeit = Wert(o, "arbeit", ""), basis = Wert(o, "basis", ""), ziel = Wert(o, "ziel", "");
  const std::string sammlung = Wert(o, "beispiele", "");
  if ((arbeit.empty() || chunks < 1) == sammlung.empty() || basis.empty() || ziel.empty()) {
    std::fprintf(stderr, "--arbeit mit --chunks oder --beispiele, dazu --basis und --ziel sind nötig\n");
    return 2;
  }
  std::vector<LERNBEISPIEL> beispiele;
  for (long c = 0; c < chunks && sammlung.empty(); ++c)
    if (!Beispiele_Lesen(Chunk_Datei(arbeit, c), &beispiele)) {
      std::fprintf(stderr, "%s fehlt oder ist beschädigt\n", Chunk_Datei(arbeit, c).c_str());
      return 1;
    }
  if (!sammlung.empty() && !Beispiele_Lesen(sammlung, &beispiele)) {
    std::fprintf(stderr, "%s fehlt oder ist beschädigt\n", sammlung.c_str());
    return 1;
  }
  const std::string aufheben = Wert(o, "sammlung", "");
  if (!aufheben.empty() && !Beispiele_Schreiben(aufheben, beispiele)) {
    std::fprintf(stderr, "Kann %s nicht schreiben\n", aufheben.c_str());
    return 1;
  }
  LOGIK_BLOECKE logik;
  if (!Logik_Lesen(basis, "Standard", &logik)) {
    std::fprintf(stderr, "Die Logik Standard in %s ist nicht lesbar\n", basis.c_str());
    return 1;
  }
  ANPASSUNG a;
  a.Bindung = static_cast<double>(bindung);
  a.Runden = static_cast<int>(runden);
  const ANPASSUNG_ERGEBNIS e = Anpassen(beispiele, a, &logik);
  if (!Logik_Schreiben(ziel, "Standard", logik)) {
    std::fprintf(stderr, "Kann die Logik nicht nach %s schreiben\n", ziel.c_str());
    return 1;
  }
  std::printf("{\"examples\":%ld,\"cells\":%ld,\"rms_before\":%.2f,\"rms_after\":%.2f}\n", e.Beispiele, e.Zellen,
              e.Fehler_Vorher, e.Fehler_Nachher);
  return 0;
}

int Vergleichen(const OPTIONEN& o) {
  long spiele, seed;
  if (!Zahl(o, "spiele", 2000, &spiele) || !Zahl(o, "seed", 900000000, &seed)) return 2;
  LOGIK_BLOECKE a, b;
  if (!Logik_Lesen(Wert(o, "a", ""), "Standard", &a) || !Logik_Lesen(Wert(o, "b", ""), "Standard", &b)) {
    std::fprintf(stderr, "--a und --b: Verzeichnisse mit einer lesbaren Logik Standard\n");
    return 2;
  }
  if (!Daten_Laden(o)) return 1;
  const VERGLEICH_ERGEBNIS e = Logiken_Vergleichen(a, b, spiele, static_cast<std::uint32_t>(seed));
  std::printf("%s\n", Vergleich_Zusammenfassung(e).c_str());
  return e.Unerlaubt == 0 && e.Assertions == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  OPTIONEN o;
  const std::string befehl = argc > 1 ? argv[1] : "";
  if (befehl.empty() || !Optionen_Lesen(argc, argv, &o)) {
    std::fprintf(stderr,
                 "Aufruf: logik_trainieren sammeln --daten DIR --arbeit DIR --chunk C [--spiele N] [--seed S] "
                 "[--stichproben K]\n"
                 "        logik_trainieren anpassen (--arbeit DIR --chunks N | --beispiele DATEI) --basis DIR --ziel DIR\n"
                 "                 [--sammlung DATEI] [--bindung B] [--runden R]\n"
                 "        logik_trainieren vergleichen --daten DIR --a DIR --b DIR [--spiele N] [--seed S]\n");
    return 2;
  }
  if (befehl == "sammeln") return Sammeln(o);
  if (befehl == "anpassen") return Anpassen_Befehl(o);
  if (befehl == "vergleichen") return Vergleichen(o);
  std::fprintf(stderr, "Unbekannter Befehl: %s\n", befehl.c_str());
  return 2;
}
