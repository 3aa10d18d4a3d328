// The double-dummy solver against a plain minimax that knows only the rules
// of play, on seeded random endgames of every game kind, and on a few
// positions whose result is known by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "logic/dd_suche.h"
#include "logic/doppeldummy.h"
#include "logic/stichproben.h"
#include "model/einblatt.h"
#include "model/stich.h"
#include "ovalis/assertion.h"
#include "ovalis/zufall.h"

namespace {

using K = KARTENOBJEKT;

// --- The rules, written out plainly ---------------------------------------

bool Ist_Trumpf(KARTE k, int trumpf) {
  if (trumpf == SPIELART::Null) return false;
  return Blatt(k) == Bube || static_cast<int>(Farbe(k)) == trumpf;
}

// The suit to follow: 0 for the trumps.
int Bedienfarbe(KARTE k, int trumpf) { return Ist_Trumpf(k, trumpf) ? 0 : Farbe(k); }

int Staerke(KARTE k, int trumpf) {
  const int blatt = Blatt(k);
  if (trumpf != SPIELART::Null && blatt == Bube) return 100 + (5 - Farbe(k));
  if (trumpf == SPIELART::Null && blatt == Zehn) return 35;
  return 10 * blatt;
}

std::vector<KARTE> Legal(const std::vector<KARTE>& hand, const std::vector<KARTE>& stich, int trumpf) {
  std::vector<KARTE> liste;
  if (!stich.empty())
    for (KARTE k : hand)
      if (Bedienfarbe(k, trumpf) == Bedienfarbe(stich[0], trumpf)) liste.push_back(k);
  if (liste.empty()) liste = hand;
  return liste;
}

// Index in the trick of the winning card.
int Sieger(const KARTE* stich, int anzahl, int trumpf) {
  int sieger = 0;
  for (int i = 1; i < anzahl; ++i) {
    const KARTE k = stich[i];
    const KARTE w = stich[sieger];
    const bool kt = Ist_Trumpf(k, trumpf), wt = Ist_Trumpf(w, trumpf);
    if (kt && !wt) sieger = i;
    else if (kt == wt && Bedienfarbe(k, trumpf) == Bedienfarbe(w, trumpf) && Staerke(k, trumpf) > Staerke(w, trumpf))
      sieger = i;
  }
  return sieger;
}

struct ENDSPIEL {
  int trumpf = 1;
  int allein = 1;
  std::vector<KARTE> hand[3];
  std::vector<KARTE> stich;
  int aus = 1;
  short augen[2] = {0, 0};
  short stiche[2] = {0, 0};
};

enum MM_MASS { MM_Augen, MM_Stiche_Allein_Max, MM_Stiche_Gegen_Max };

// The minimax works on fixed arrays: it runs millions of nodes, also under
// the sanitizers.
struct MM_STAND {
  int trumpf;
  int allein;
  KARTE hand[3][10];
  int n[3];
  KARTE stich[3];
  int im_stich;
  int aus;
};

MM_STAND Stand(const ENDSPIEL& e) {
  MM_STAND m{};
  m.trumpf = e.trumpf;
  m.allein = e.allein;
  for (int p = 0; p < 3; ++p) {
    m.n[p] = static_cast<int>(e.hand[p].size());
    std::copy(e.hand[p].begin(), e.hand[p].end(), m.hand[p]);
  }
  m.im_stich = static_cast<int>(e.stich.size());
  std::copy(e.stich.begin(), e.stich.end(), m.stich);
  m.aus = e.aus;
  return m;
}

// The measure the declarer gains from here on; the maximising side is the
// declarer except for MM_Stiche_Gegen_Max. `kinder` gets (card, value) of
// every legal card at the top.
int Minimax(MM_STAND& m, MM_MASS mass, std::vector<std::pair<KARTE, int>>* kinder = nullptr) {
  const int spieler = (m.aus + m.im_stich) % 3;
  if (m.n[spieler] == 0) return 0;
  const bool max = (spieler == m.allein) == (mass != MM_Stiche_Gegen_Max);
  KARTE* hand = m.hand[spieler];
  bool kann_bedienen = false;
  if (m.im_stich > 0)
    for (int i = 0; i < m.n[spieler]; ++i)
      kann_bedienen |= Bedienfarbe(hand[i], m.trumpf) == Bedienfarbe(m.stich[0], m.trumpf);
  int best = max ? -1000 : 1000;
  for (int i = 0; i < m.n[spieler]; ++i) {
    const KARTE k = hand[i];
    if (kann_bedienen && Bedienfarbe(k, m.trumpf) != Bedienfarbe(m.stich[0], m.trumpf)) continue;
    std::swap(hand[i], hand[m.n[spieler] - 1]);
    --m.n[spieler];
    m.stich[m.im_stich++] = k;
    int wert;
    if (m.im_stich == 3) {
      KARTE stich[3];
      std::copy(m.stich, m.stich + 3, stich);
      const int sieger = (m.aus + Sieger(stich, 3, m.trumpf)) % 3;
      int gewinn = 0;
      if (sieger == m.allein) gewinn = mass == MM_Augen ? Augen(stich[0]) + Augen(stich[1]) + Augen(stich[2]) : 1;
      const int aus = m.aus;
      m.im_stich = 0;
      m.aus = sieger;
      wert = gewinn + Minimax(m, mass);
      m.aus = aus;
      m.im_stich = 3;
      std::copy(stich, stich + 3, m.stich);
    } else {
      wert = Minimax(m, mass);
    }
    --m.im_stich;
    ++m.n[spieler];
    std::swap(hand[i], hand[m.n[spieler] - 1]);
    if (kinder) kinder->push_back({k, wert});
    best = max ? std::max(best, wert) : std::min(best, wert);
  }
  return best;
}

// --- Positions ------------------------------------------------------------

DD_STELLUNG Stellung(const ENDSPIEL& e) {
  DD_STELLUNG s;
  s.Trumpf = static_cast<SPIELART::TRUMPF>(e.trumpf);
  s.Alleinspieler = static_cast<POSITION>(e.allein);
  s.Ausspieler = static_cast<POSITION>(e.aus);
  for (int p = 0; p < 3; ++p)
    for (KARTE k : e.hand[p]) s.Blatt[p].Add(k);
  for (KARTE k : e.stich) s.Stich.Add_Zug(k);
  for (int i = 0; i < 2; ++i) {
    s.Augen[i] = e.augen[i];
    s.Stiche[i] = e.stiche[i];
  }
  return s;
}

std::vector<KARTE> Deck() {
  std::vector<KARTE> deck;
  for (int f = Kreuz; f <= Karo; ++f)
    for (int b = Sieben; b <= As; ++b) deck.push_back(Karte(static_cast<FARBE>(f), static_cast<BLATT>(b)));
  return deck;
}

// An endgame of `stiche` tricks, with 0-2 cards of the current trick already
// played at random, and the earlier tricks shared out at random.
ENDSPIEL Zufallsendspiel(std::mt19937& zufall, int trumpf, int stiche) {
  ENDSPIEL e;
  e.trumpf = trumpf;
  e.allein = static_cast<int>(zufall() % 3);
  e.aus = static_cast<int>(zufall() % 3);
  std::vector<KARTE> deck = Deck();
  for (int i = 31; i > 0; --i) std::swap(deck[i], deck[zufall() % (i + 1)]);
  int rest = 120;
  for (int p = 0; p < 3; ++p)
    for (int i = 0; i < stiche; ++i) {
      e.hand[p].push_back(deck[p * stiche + i]);
      rest -= Augen(deck[p * stiche + i]);
    }
  const int gespielt = static_cast<int>(zufall() % 3);
  for (int s = 0; s < gespielt; ++s) {
    auto& hand = e.hand[(e.aus + s) % 3];
    const std::vector<KARTE> legal = Legal(hand, e.stich, trumpf);
    const KARTE k = legal[zufall() % legal.size()];
    hand.erase(std::find(hand.begin(), hand.end(), k));
    e.stich.push_back(k);
  }
  e.augen[0] = static_cast<short>(zufall() % (rest + 1));
  e.augen[1] = static_cast<short>(rest - e.augen[0]);
  e.stiche[0] = static_cast<short>(zufall() % (11 - stiche));
  e.stiche[1] = static_cast<short>(10 - stiche - e.stiche[0]);
  return e;
}

// --- Agreement with minimax -------------------------------------------------

class LoeserGegenMinimax : public ::testing::TestWithParam<int> {};

TEST_P(LoeserGegenMinimax, StimmtAufZufallsendspielenUeberein) {
  const int trumpf = GetParam();
  std::mt19937 zufall(4711u + static_cast<unsigned>(trumpf));
  DOPPELDUMMY loeser;  // one solver for all positions: its table must not mix them up
  const long vorher = Assertion_Anzahl();
  for (int n = 0; n < 700; ++n) {
    ENDSPIEL e = Zufallsendspiel(zufall, trumpf, 1 + n % 4);
    const DD_STELLUNG s = Stellung(e);
    SCOPED_TRACE(::testing::Message() << "Trumpf " << trumpf << " Endspiel " << n);

    MM_STAND m = Stand(e);
    std::vector<std::pair<KARTE, int>> kinder;
    const int augen = e.augen[0] + Minimax(m, MM_Augen, &kinder);
    ASSERT_EQ(loeser.Beste_Augen(s), augen);
    for (int ziel : {31, 61, 90, augen, augen + 1})
      ASSERT_EQ(loeser.Erreicht_Augen(s, static_cast<short>(ziel)), augen >= ziel ? 1 : 0) << "Ziel " << ziel;

    KARTE karten[10];
    short werte[10];
    const short anzahl = loeser.Zugwerte(s, DD_Augen_Allein, karten, werte);
    ASSERT_EQ(anzahl, static_cast<short>(kinder.size()));
    for (short i = 0; i < anzahl; ++i) {
      const auto kind = std::find_if(kinder.begin(), kinder.end(), [&](const auto& p) { return p.first == karten[i]; });
      ASSERT_NE(kind, kinder.end()) << "Karte " << karten[i];
      ASSERT_EQ(werte[i], e.augen[0] + kind->second) << "Karte " << karten[i];
    }
    short erreicht[10];
    ASSERT_EQ(loeser.Zugziele(s, DD_Augen_Allein, 61, karten, erreicht), anzahl);
    for (short i = 0; i < anzahl; ++i) {
      const auto kind = std::find_if(kinder.begin(), kinder.end(), [&](const auto& p) { return p.first == karten[i]; });
      ASSERT_EQ(erreicht[i], e.augen[0] + kind->second >= 61 ? 1 : 0) << "Karte " << karten[i];
    }

    const int spieler = (e.aus + static_cast<int>(e.stich.size())) % 3;
    const int rest = static_cast<int>(e.hand[spieler].size());
    const int viele = Minimax(m, MM_Stiche_Allein_Max);
    const int wenige = Minimax(m, MM_Stiche_Gegen_Max);
    ASSERT_EQ(loeser.Alle_Stiche(s), e.stiche[1] == 0 && viele == rest ? 1 : 0);
    ASSERT_EQ(loeser.Ohne_Stich(s), e.stiche[0] == 0 && wenige == 0 ? 1 : 0);
    ASSERT_EQ(loeser.Beste_Stiche(s), e.stiche[0] + (trumpf == SPIELART::Null ? wenige : viele));
  }
  EXPECT_EQ(Assertion_Anzahl(), vorher);
}

INSTANTIATE_TEST_SUITE_P(JedeSpielart, LoeserGegenMinimax, ::testing::Range(1, 8));

// The same cards with another seat to lead, and the same game with another
// declarer, are other positions: the solver's table must tell them apart.
TEST(LoeserGegenMinimax, TrenntAusspielerUndAlleinspielerBeiGleichenKarten) {
  std::mt19937 zufall(2024u);
  DOPPELDUMMY loeser;
  for (int n = 0; n < 150; ++n) {
    const int trumpf = 1 + n % 7;
    ENDSPIEL e = Zufallsendspiel(zufall, trumpf, 3);
    for (int p = 0; p < 3; ++p)
      while (e.hand[p].size() < 3) {  // undo the random start of the trick
        e.hand[p].push_back(e.stich.back());
        e.stich.pop_back();
      }
    // One measure at a time, so that only the seats change between questions.
    for (MM_MASS mass : {MM_Augen, trumpf == SPIELART::Null ? MM_Stiche_Gegen_Max : MM_Stiche_Allein_Max})
      for (int allein = 0; allein < 3; ++allein)
        for (int aus = 0; aus < 3; ++aus) {
          e.allein = allein;
          e.aus = aus;
          MM_STAND m = Stand(e);
          SCOPED_TRACE(::testing::Message() << "Endspiel " << n << " Alleinspieler " << allein << " Ausspieler " << aus);
          if (mass == MM_Augen)
            ASSERT_EQ(loeser.Beste_Augen(Stellung(e)), e.augen[0] + Minimax(m, mass));
          else
            ASSERT_EQ(loeser.Beste_Stiche(Stellung(e)), e.stiche[0] + Minimax(m, mass));
        }
  }
}

// --- The sampling against minimax -------------------------------------------

// What a seat sees of a random endgame: its hand, the trick, the cards of the
// earlier tricks; the widow only as a declarer who laid it away, and in an
// open game the declarer's hand as a defender.
struct SICHTFALL {
  STICHPROBEN_SICHT sicht;
  DD_MASS mass = DD_Augen_Allein;
  short ziel = 61;
};

SICHTFALL Zufallssicht(std::mt19937& zufall, int trumpf, int stiche) {
  ENDSPIEL e = Zufallsendspiel(zufall, trumpf, stiche);
  SICHTFALL f;
  STICHPROBEN_SICHT& s = f.sicht;
  s.Trumpf = static_cast<SPIELART::TRUMPF>(trumpf);
  const int art = static_cast<int>(zufall() % 4);
  s.Typ = trumpf == SPIELART::Grand_Ouvert ? SPIELART::Offen_Hand
          : trumpf == SPIELART::Null      ? (art == 0 ? SPIELART::Offen : SPIELART::Normal)
          : art == 0                      ? SPIELART::Schneider_Angesagt
          : art == 1                      ? SPIELART::Schwarz_Angesagt
                                          : SPIELART::Normal;
  s.Alleinspieler = static_cast<POSITION>(e.allein);
  s.Ausspieler = static_cast<POSITION>(e.aus);
  s.Ich = static_cast<POSITION>((e.aus + e.stich.size()) % 3);
  for (KARTE k : e.hand[s.Ich]) s.Blatt.Add(k);
  for (KARTE k : e.stich) s.Stich.Add_Zug(k);
  bool draussen[49] = {};
  for (const auto& hand : e.hand)
    for (KARTE k : hand) draussen[k] = true;
  for (KARTE k : e.stich) draussen[k] = true;
  std::vector<KARTE> weg;
  for (KARTE k : Deck())
    if (!draussen[k]) weg.push_back(k);
  for (int i = static_cast<int>(weg.size()) - 1; i > 0; --i) std::swap(weg[i], weg[zufall() % (i + 1)]);
  // Two of the cards gone lie in the widow, the rest in the tricks.
  int gespielte_augen = 0;
  for (std::size_t i = 2; i < weg.size(); ++i) {
    s.Gespielt[s.Anzahl_Gespielt++] = weg[i];
    gespielte_augen += Augen(weg[i]);
  }
  if (s.Ich == s.Alleinspieler && zufall() % 2 == 0) {
    s.Welo.Karte[0] = weg[0];
    s.Welo.Karte[1] = weg[1];
  }
  const bool offen = s.Typ == SPIELART::Offen || s.Typ == SPIELART::Offen_Hand;
  if (offen && s.Ich != s.Alleinspieler) {
    s.Offen = 1;
    for (KARTE k : e.hand[e.allein]) s.Offenes_Blatt.Add(k);
  }
  s.Augen[Alleinspieler] = static_cast<short>(zufall() % (gespielte_augen + 1));
  s.Augen[Gegenspieler] = static_cast<short>(gespielte_augen - s.Augen[Alleinspieler]);
  s.Stiche[Alleinspieler] = e.stiche[0];
  s.Stiche[Gegenspieler] = e.stiche[1];
  if (trumpf == SPIELART::Null) {
    f.mass = DD_Stiche_Gegen;
    f.ziel = 1;
  } else if (trumpf == SPIELART::Grand_Ouvert || s.Typ >= SPIELART::Schwarz_Angesagt) {
    f.mass = DD_Stiche_Allein;
    f.ziel = 10;
  } else {
    f.ziel = s.Typ == SPIELART::Schneider_Angesagt ? 90 : 61;
  }
  return f;
}

// For every legal card of the seat, whether its side reaches its aim in the
// dealt position, by plain minimax.
std::vector<std::pair<KARTE, bool>> Erfolge_Nach_Minimax(const SICHTFALL& f, const DD_STELLUNG& d) {
  ENDSPIEL e;
  e.trumpf = d.Trumpf;
  e.allein = d.Alleinspieler;
  e.aus = d.Ausspieler;
  for (int p = 0; p < 3; ++p)
    for (short i = 1; i <= d.Blatt[p].Karten(); ++i) e.hand[p].push_back(d.Blatt[p].Get(i));
  for (short i = 0; i < d.Stich.KartenImStich(); ++i) e.stich.push_back(d.Stich.Zug(static_cast<STICH::SPOSITION>(i)));
  MM_STAND m = Stand(e);
  const MM_MASS mass = f.mass == DD_Augen_Allein    ? MM_Augen
                       : f.mass == DD_Stiche_Allein ? MM_Stiche_Allein_Max
                                                    : MM_Stiche_Gegen_Max;
  std::vector<std::pair<KARTE, int>> kinder;
  Minimax(m, mass, &kinder);
  const int schon = f.mass == DD_Augen_Allein ? d.Augen[Alleinspieler] : d.Stiche[Alleinspieler];
  const bool allein = f.sicht.Ich == f.sicht.Alleinspieler;
  std::vector<std::pair<KARTE, bool>> erfolge;
  for (const auto& [karte, wert] : kinder) {
    const bool erreicht = schon + wert >= f.ziel;  // declarer's aim, null: a trick forced on him
    erfolge.push_back({karte, f.mass == DD_Stiche_Gegen ? erreicht != allein : erreicht == allein});
  }
  return erfolge;
}

class StichprobenGegenMinimax : public ::testing::TestWithParam<int> {};

// The whole sampling decision, with all its short cuts, on the same deals
// as plain minimax per card: the same counts.
TEST_P(StichprobenGegenMinimax, BewertetWieMinimax) {
  const int trumpf = GetParam();
  std::mt19937 zufall(815u + static_cast<unsigned>(trumpf));
  STICHPROBEN stichproben;  // one for all views, as a seat keeps it
  STICHPROBEN verteiler;
  const long vorher = Assertion_Anzahl();
  for (int n = 0; n < 60; ++n) {
    const SICHTFALL f = Zufallssicht(zufall, trumpf, 1 + n % 4);
    SCOPED_TRACE(::testing::Message() << "Trumpf " << trumpf << " Sicht " << n);
    constexpr short Proben = 6;
    Random_Seed(static_cast<std::uint32_t>(n));
    std::vector<std::pair<KARTE, int>> erwartet;
    for (short p = 0; p < Proben; ++p) {
      DD_STELLUNG d;
      ASSERT_EQ(verteiler.Verteilen(f.sicht, &d), 1);
      const auto erfolge = Erfolge_Nach_Minimax(f, d);
      if (p == 0)
        for (const auto& [karte, ja] : erfolge) erwartet.push_back({karte, 0});
      ASSERT_EQ(erfolge.size(), erwartet.size());
      for (std::size_t i = 0; i < erfolge.size(); ++i) erwartet[i].second += erfolge[i].second ? 1 : 0;
    }
    Random_Seed(static_cast<std::uint32_t>(n));
    KARTE karten[10];
    short werte[10];
    const short anzahl = stichproben.Karten_Bewerten(f.sicht, Proben, karten, werte);
    ASSERT_EQ(anzahl, static_cast<short>(erwartet.size()));
    for (short i = 0; i < anzahl; ++i) {
      const auto e = std::find_if(erwartet.begin(), erwartet.end(), [&](const auto& p) { return p.first == karten[i]; });
      ASSERT_NE(e, erwartet.end()) << "Karte " << karten[i];
      EXPECT_EQ(werte[i], e->second) << "Karte " << karten[i];
    }
  }
  EXPECT_EQ(Assertion_Anzahl(), vorher);
}

INSTANTIATE_TEST_SUITE_P(JedeSpielart, StichprobenGegenMinimax, ::testing::Range(1, 8));

// The test's own rules must be the model's, or the agreement above proves little.
TEST(RegelnDesTests, StimmenMitDemModellUeberein) {
  std::mt19937 zufall(99u);
  for (int n = 0; n < 3000; ++n) {
    const int trumpf = 1 + static_cast<int>(zufall() % 7);
    std::vector<KARTE> deck = Deck();
    for (int i = 31; i > 0; --i) std::swap(deck[i], deck[zufall() % (i + 1)]);
    std::vector<KARTE> hand(deck.begin() + 3, deck.begin() + 13);
    std::vector<KARTE> stich(deck.begin(), deck.begin() + 1 + n % 3);

    STICH modellstich;
    for (KARTE k : stich) modellstich.Add_Zug(k);
    if (stich.size() >= 2) {
      ASSERT_EQ(modellstich.Stich(static_cast<SPIELART::TRUMPF>(trumpf)), stich[Sieger(stich.data(), static_cast<int>(stich.size()), trumpf)]);
    }

    EINBLATT blatt;
    for (KARTE k : hand) blatt.Put(k);
    ARRAY_OF_KARTE liste;
    blatt.Zugliste_Erstellen(STICH::Zweiter, &modellstich, static_cast<SPIELART::TRUMPF>(trumpf), &liste);
    const std::vector<KARTE> legal = Legal(hand, {stich[0]}, trumpf);
    ASSERT_EQ(liste.Karten(), static_cast<short>(legal.size()));
    for (KARTE k : legal) ASSERT_TRUE(liste.Contains(k));
  }
}

// The solver lays the cards out as bits of its own; its trumps and its suits
// to follow must be the model's.
TEST(RegelnDesTests, DasKartenbildDesLoesersFolgtDemModell) {
  DD_SUCHE suche;
  for (int trumpf = SPIELART::Kreuz; trumpf <= SPIELART::Null; ++trumpf) {
    const auto t = static_cast<SPIELART::TRUMPF>(trumpf);
    suche.Spiel_Setzen(static_cast<short>(trumpf), Vorhand, DD_Augen_Allein);
    const DD_KARTENBILD& bild = suche.Bild();
    for (KARTE k : Deck()) {
      const int b = bild.bit[k];
      ASSERT_GE(b, 0);
      EXPECT_EQ((bild.trumpf_maske >> b & 1u) != 0, Ist_Trumpfkarte(k, t)) << "trumpf " << trumpf << " karte " << k;
      for (KARTE a : Deck())
        ASSERT_EQ(bild.gruppe[b] == bild.gruppe[bild.bit[a]], Bedient(k, a, t))
            << "trumpf " << trumpf << " karte " << k << " auf " << a;
    }
  }
}

// --- Positions with known results -------------------------------------------

DD_STELLUNG Vollspiel(SPIELART::TRUMPF trumpf, POSITION allein, const std::vector<KARTE> blaetter[3]) {
  DD_STELLUNG s;
  s.Trumpf = trumpf;
  s.Alleinspieler = allein;
  s.Ausspieler = Vorhand;
  int augen = 120;
  for (int p = 0; p < 3; ++p)
    for (KARTE k : blaetter[p]) {
      s.Blatt[p].Add(k);
      augen -= Augen(k);
    }
  s.Augen[Alleinspieler] = static_cast<short>(augen);  // the widow
  return s;
}

TEST(LoeserBekannteStellungen, AlleBubenUndAsseNehmenJedenStich) {
  const std::vector<KARTE> blaetter[3] = {
      {K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Kreuz_Dame, K::Kreuz_Koenig, K::Pik_Sieben, K::Pik_Acht,
       K::Pik_Neun, K::Pik_Dame, K::Pik_Koenig},
      {K::Kreuz_Bube, K::Pik_Bube, K::Herz_Bube, K::Karo_Bube, K::Kreuz_As, K::Kreuz_Zehn, K::Pik_As, K::Pik_Zehn,
       K::Herz_As, K::Herz_Zehn},
      {K::Herz_Sieben, K::Herz_Acht, K::Herz_Neun, K::Herz_Dame, K::Herz_Koenig, K::Karo_Sieben, K::Karo_Acht,
       K::Karo_Neun, K::Karo_Dame, K::Karo_Koenig}};
  DOPPELDUMMY loeser;
  for (SPIELART::TRUMPF trumpf : {SPIELART::Grand, SPIELART::Grand_Ouvert}) {
    const DD_STELLUNG s = Vollspiel(trumpf, Vorhand, blaetter);
    EXPECT_EQ(loeser.Alle_Stiche(s), 1);
    EXPECT_EQ(loeser.Beste_Stiche(s), 10);
    EXPECT_EQ(loeser.Beste_Augen(s), 120);
    EXPECT_EQ(loeser.Erreicht_Augen(s, 120), 1);
  }
}

TEST(LoeserBekannteStellungen, OhneBubenUndOhneTrumpfGehtDerGrandVerloren) {
  // The declarer in Hinterhand holds no jack and never gets the lead while
  // the defenders cash their aces and tens first.
  const std::vector<KARTE> blaetter[3] = {
      {K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Kreuz_Dame, K::Pik_Sieben, K::Pik_Acht, K::Pik_Neun,
       K::Pik_Dame, K::Herz_Sieben, K::Herz_Acht},
      {K::Kreuz_Bube, K::Pik_Bube, K::Herz_Bube, K::Karo_Bube, K::Kreuz_As, K::Kreuz_Zehn, K::Pik_As, K::Pik_Zehn,
       K::Herz_As, K::Herz_Zehn},
      {K::Kreuz_Koenig, K::Pik_Koenig, K::Herz_Koenig, K::Herz_Dame, K::Herz_Neun, K::Karo_Sieben, K::Karo_Acht,
       K::Karo_Neun, K::Karo_Dame, K::Karo_Koenig}};
  DOPPELDUMMY loeser;
  const DD_STELLUNG s = Vollspiel(SPIELART::Grand, Hinterhand, blaetter);
  EXPECT_EQ(loeser.Erreicht_Augen(s, 61), 0);
  EXPECT_EQ(loeser.Alle_Stiche(s), 0);
  EXPECT_LT(loeser.Beste_Augen(s), 61);
}

TEST(LoeserBekannteStellungen, NullMitDenNiedrigstenKartenJederFarbe) {
  // The declarer holds the lowest cards of every suit and does not lead:
  // whatever is led, he can stay below it.
  const std::vector<KARTE> blaetter[3] = {
      {K::Kreuz_Zehn, K::Kreuz_Bube, K::Kreuz_Dame, K::Pik_Zehn, K::Pik_Bube, K::Pik_Dame, K::Herz_Neun, K::Herz_Zehn,
       K::Herz_Bube, K::Karo_Neun},
      {K::Kreuz_Koenig, K::Kreuz_As, K::Pik_Koenig, K::Pik_As, K::Herz_Dame, K::Herz_Koenig, K::Herz_As, K::Karo_Zehn,
       K::Karo_Bube, K::Karo_Dame},
      {K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Pik_Sieben, K::Pik_Acht, K::Pik_Neun, K::Herz_Sieben,
       K::Herz_Acht, K::Karo_Sieben, K::Karo_Acht}};
  DOPPELDUMMY loeser;
  DD_STELLUNG s = Vollspiel(SPIELART::Null, Mittelhand, blaetter);
  EXPECT_EQ(loeser.Ohne_Stich(s), 1);
  EXPECT_EQ(loeser.Beste_Stiche(s), 0);

  // Leading with every Kreuz, the Pik As and the Herz As: every lead is
  // either unanswerable or the highest card of its suit.
  const std::vector<KARTE> vorn[3] = {
      {K::Pik_Sieben, K::Pik_Acht, K::Pik_Neun, K::Pik_Zehn, K::Pik_Bube, K::Herz_Sieben, K::Herz_Acht,
       K::Herz_Neun, K::Herz_Zehn, K::Herz_Bube},
      {K::Kreuz_Sieben, K::Kreuz_Acht, K::Kreuz_Neun, K::Kreuz_Zehn, K::Kreuz_Bube, K::Kreuz_Dame, K::Kreuz_Koenig,
       K::Kreuz_As, K::Pik_As, K::Herz_As},
      {K::Pik_Dame, K::Pik_Koenig, K::Herz_Dame, K::Herz_Koenig, K::Karo_Sieben, K::Karo_Acht, K::Karo_Neun,
       K::Karo_Zehn, K::Karo_Bube, K::Karo_Dame}};
  s = Vollspiel(SPIELART::Null, Vorhand, vorn);
  EXPECT_EQ(loeser.Ohne_Stich(s), 0);
  EXPECT_GE(loeser.Beste_Stiche(s), 1);
}

TEST(LoeserBekannteStellungen, StichImGangeUndSchneider) {
  // Kreuz game, last two tricks. Vorhand (declarer) led the Kreuz As, Mittelhand
  // is to play. Mittelhand must follow with the Kreuz 7; Hinterhand overtrumps
  // with the Kreuz Bube and then leads into the declarer's Pik As.
  DD_STELLUNG s;
  s.Trumpf = SPIELART::Kreuz;
  s.Alleinspieler = Vorhand;
  s.Ausspieler = Vorhand;
  s.Stich.Add_Zug(K::Kreuz_As);
  s.Blatt[Vorhand].Add(K::Pik_As);
  s.Blatt[Mittelhand].Add(K::Kreuz_Sieben);
  s.Blatt[Mittelhand].Add(K::Pik_Zehn);
  s.Blatt[Hinterhand].Add(K::Kreuz_Bube);
  s.Blatt[Hinterhand].Add(K::Pik_Sieben);
  s.Augen[Alleinspieler] = 60;
  s.Augen[Gegenspieler] = 26;
  s.Stiche[Alleinspieler] = 5;
  s.Stiche[Gegenspieler] = 3;
  DOPPELDUMMY loeser;
  // Trick 9 goes to Hinterhand (13 points), trick 10 to the declarer (21).
  EXPECT_EQ(loeser.Beste_Augen(s), 81);
  EXPECT_EQ(loeser.Erreicht_Augen(s, 61), 1);
  EXPECT_EQ(loeser.Erreicht_Augen(s, 90), 0);
  EXPECT_EQ(loeser.Beste_Stiche(s), 6);
  EXPECT_EQ(loeser.Alle_Stiche(s), 0);
}

TEST(LoeserBekannteStellungen, UngueltigeStellungenWerdenGemeldet) {
  DD_STELLUNG gut;
  gut.Trumpf = SPIELART::Herz;
  gut.Blatt[0].Add(K::Herz_As);
  gut.Blatt[1].Add(K::Herz_Zehn);
  gut.Blatt[2].Add(K::Herz_Koenig);
  gut.Augen[0] = 50;
  gut.Augen[1] = 45;
  gut.Stiche[1] = 9;
  DOPPELDUMMY loeser;
  ASSERT_EQ(loeser.Beste_Augen(gut), 50);  // the Herz As of Hinterhand takes it

  std::vector<DD_STELLUNG> schlecht(6, gut);
  schlecht[0].Trumpf = SPIELART::Kein_Trumpf;
  schlecht[1].Blatt[2].Leer();
  schlecht[1].Blatt[2].Add(K::Herz_As);  // twice
  schlecht[2].Blatt[1].Add(K::Pik_As);   // one card too many
  schlecht[3].Augen[1] = 100;            // more than 120 in all
  schlecht[4].Stich.Add_Zug(K::Karo_As); // Vorhand played but kept his card
  schlecht[5].Stiche[0] = 1;             // eleven tricks
  for (std::size_t i = 0; i < schlecht.size(); ++i) {
    const long vorher = Assertion_Anzahl();
    KARTE karten[10];
    short werte[10];
    EXPECT_EQ(loeser.Beste_Augen(schlecht[i]), -1) << i;
    EXPECT_EQ(loeser.Erreicht_Augen(schlecht[i], 61), -1) << i;
    EXPECT_EQ(loeser.Ohne_Stich(schlecht[i]), -1) << i;
    EXPECT_EQ(loeser.Zugwerte(schlecht[i], DD_Augen_Allein, karten, werte), -1) << i;
    EXPECT_EQ(Assertion_Anzahl() - vorher, 4) << i;
  }
}

}  // namespace
