/*
 * Plays the same seeded deals twice with the roles of two logics exchanged and reduces the paired
 * results to a mean advantage with its interval. Both logics share the one global sl_tabellen, so
 * before each card VERGLEICH_PLAYER switches in the logic of its side, rewriting only the cells
 * collected by Unterschiede. That state lives in file-wide variables set by Logiken_Vergleichen
 * and Lauf, so only one comparison can run at a time.
 */
#include "tools/training/vergleich.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "flow/compi_player.h"
#include "flow/welotisch.h"
#include "logic/sl_tabellen.h"
#include "tools/welo-sim/play.h"

namespace {

struct ADRESSE {
  TABELLTYP Typ;
  short T, K, J, W;
};

// The cells in which the two logics differ, so that a switch touches only them.
struct UNTERSCHIED {
  std::vector<ADRESSE> Adresse;
  std::vector<short> Wert[2];
};

UNTERSCHIED Unterschiede(const LOGIK_BLOECKE& a, const LOGIK_BLOECKE& b) {
  UNTERSCHIED u;
  for (TABELLTYP typ : {TAB_VHBB, TAB_FILTER, TAB_VHTR, TAB_VHN, TAB_MHBB, TAB_MHTR, TAB_MHN}) {
    const int block = Block_Von(typ);
    for (short t = 0; t < 36; ++t)
      for (short k = 0; k <= 11; ++k)
        for (short j = 1; j <= 11; ++j)
          for (short w = 1; w <= 4; ++w) {
            const long i = Zelle_Index(typ, t, k, j, w);
            // A negative index means that this address has no cell in the family's table.
            if (i < 0 || a.Block[block][i] == b.Block[block][i]) continue;
            u.Adresse.push_back({typ, t, k, j, w});
            u.Wert[0].push_back(static_cast<short>(a.Block[block][i] - 100));
            u.Wert[1].push_back(static_cast<short>(b.Block[block][i] - 100));
          }
  }
  return u;
}

// Points to a local of Logiken_Vergleichen and is valid only during that call; Aktivieren must not
// switch outside it.
const UNTERSCHIED* unterschied = nullptr;
int aktiv = -1;      // the logic now in sl_tabellen: 0 A, 1 B
int allein_hat = 0;  // the logic of the declarer in this run

void Aktivieren(int logik) {
  // Consecutive cards of the same side cost no rewriting.
  if (logik == aktiv) return;
  for (std::size_t i = 0; i < unterschied->Adresse.size(); ++i) {
    const ADRESSE& z = unterschied->Adresse[i];
    sl_tabellen.Set_Value(z.Typ, z.T, z.K, z.J, z.W, unterschied->Wert[logik][i]);
  }
  aktiv = logik;
}

class VERGLEICH_PLAYER : public COMPI_PLAYER {
 public:
  short Karte_Auswaehlen() override {
    const WELOTISCH* tisch = WELOTISCH::Get_Single();
    // The switch has to come before the base class reads the tables. With allein_hat 1 the
    // declarer plays by B and the defenders by 1 - 1 = 0, A.
    Aktivieren(tisch->Position(this) == tisch->Allein() ? allein_hat : 1 - allein_hat);
    return COMPI_PLAYER::Karte_Auswaehlen();
  }
};

// The list's tournament points of the declarer and of both defenders together.
void Turnierpunkte(const SPIELSTRUCT& s, double* allein, double* gegner) {
  *allein = s.Spielwert + (s.Verloren ? -50 : 50);
  *gegner = s.Verloren ? 80 : 0;
}

PLAY_ZAEHLUNG Lauf(long spiele, std::uint32_t seed, int allein) {
  allein_hat = allein;
  PLAY_OPTIONEN o;
  o.Spiele = spiele;
  o.Seed = seed;
  // The settlements of the single deals are needed to pair the two runs.
  o.Abrechnungen_Merken = 1;
  o.Fabrik = [](WELOTISCH::PLAYERNUMBER) -> std::unique_ptr<PLAYER> { return std::make_unique<VERGLEICH_PLAYER>(); };
  PLAY_ZAEHLUNG z;
  Spiele_Spielen(o, &z, nullptr);
  return z;
}

}  // namespace

VERGLEICH_ERGEBNIS Logiken_Vergleichen(const LOGIK_BLOECKE& a, const LOGIK_BLOECKE& b, long spiele,
                                       std::uint32_t seed) {
  const UNTERSCHIED u = Unterschiede(a, b);
  unterschied = &u;
  // No logic counts as active yet, which forces A's values to be written whatever the tables held
  // in the differing cells.
  aktiv = -1;
  Aktivieren(0);
  const PLAY_ZAEHLUNG lauf_a = Lauf(spiele, seed, 0);
  const PLAY_ZAEHLUNG lauf_b = Lauf(spiele, seed, 1);
  // Leaves the tables with A's values, and must happen before the pointer is cleared.
  Aktivieren(0);
  unterschied = nullptr;
  VERGLEICH_ERGEBNIS e;
  e.Spiele = spiele;
  e.Unerlaubt = lauf_a.Unerlaubt + lauf_b.Unerlaubt;
  e.Assertions = lauf_a.Assertions + lauf_b.Assertions;
  const std::size_t n = std::min(lauf_a.Abrechnungen.size(), lauf_b.Abrechnungen.size());
  double summe = 0, quadrate = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const SPIELSTRUCT& sa = lauf_a.Abrechnungen[i];
    const SPIELSTRUCT& sb = lauf_b.Abrechnungen[i];
    // Settlements are matched by position. A pair counts only if there was a bid and both runs
    // agree on bid and trump, so that the difference comes from the card play.
    if (sa.Reizwert == 0 || sa.Reizwert != sb.Reizwert || sa.Trumpf != sb.Trumpf) continue;
    double a_allein, b_gegner, b_allein, a_gegner;
    // In the first run B defends, so the defenders' points go to B; in the second they go to A.
    Turnierpunkte(sa, &a_allein, &b_gegner);
    Turnierpunkte(sb, &b_allein, &a_gegner);
    // Halved because each pair covers two games. If A wins with Spielwert 48 and B loses with -96,
    // A has 98 + 80, B has -146 + 0, and d is 162.
    const double d = ((a_allein + a_gegner) - (b_allein + b_gegner)) / 2;
    summe += d;
    quadrate += d * d;
    ++e.Paare;
    e.Gewonnen_A += !sa.Verloren;
    e.Gewonnen_B += !sb.Verloren;
  }
  // The sample variance divides by Paare - 1; with fewer than two pairs advantage and interval
  // stay 0.
  if (e.Paare > 1) {
    e.Vorteil_A = summe / static_cast<double>(e.Paare);
    // Differences of 10, 20 and 30 give sum 60, squares 1400 and mean 20, so the variance is (1400
    // - 1200) / 2 = 100 and the half width about 11.3.
    const double varianz = (quadrate - summe * e.Vorteil_A) / static_cast<double>(e.Paare - 1);
    e.Intervall = 1.96 * std::sqrt(varianz / static_cast<double>(e.Paare));
  }
  return e;
}

std::string Vergleich_Zusammenfassung(const VERGLEICH_ERGEBNIS& e) {
  char text[512];
  std::snprintf(text, sizeof text,
                "{\"deals\":%ld,\"paired\":%ld,\"declarer_won_a\":%ld,\"declarer_won_b\":%ld,"
                "\"tp_per_game_a_minus_b\":%.2f,\"ci95\":%.2f,\"illegal_cards\":%ld,\"assertions\":%ld}",
                e.Spiele, e.Paare, e.Gewonnen_A, e.Gewonnen_B, e.Vorteil_A, e.Intervall, e.Unerlaubt, e.Assertions);
  return text;
}
