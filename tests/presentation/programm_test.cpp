// The whole program as a person plays it: a series of 48 list games (with a
// pause, a free game and a replay in between) through clicks, drags and keys
// on the table and button presses in the dialogs, saved and loaded back; the
// screenshots of the table on the way.
#include <cstdio>
#include <filesystem>

#include "tests/presentation/anwendung_fixture.h"

namespace {

using ART = std::pair<int, int>;  // trump and game type

// Every game kind of the two declaration dialogs: each radio button of
// dialog 5, and each game and level button of dialog 6, grand ouvert among them.
const std::vector<std::pair<ART, short>> Aufnahme_Arten = {
    {{SPIELART::Kreuz, SPIELART::Normal}, 61}, {{SPIELART::Pik, SPIELART::Normal}, 62},
    {{SPIELART::Herz, SPIELART::Normal}, 63},  {{SPIELART::Karo, SPIELART::Normal}, 64},
    {{SPIELART::Grand, SPIELART::Normal}, 65}, {{SPIELART::Null, SPIELART::Normal}, 66},
    {{SPIELART::Null, SPIELART::Offen}, 67}};
const std::vector<std::pair<ART, std::pair<short, short>>> Hand_Arten = {
    {{SPIELART::Kreuz, SPIELART::Hand}, {61, 67}},
    {{SPIELART::Pik, SPIELART::Schneider_Angesagt}, {62, 68}},
    {{SPIELART::Herz, SPIELART::Schwarz_Angesagt}, {63, 69}},
    {{SPIELART::Karo, SPIELART::Offen_Hand}, {64, 70}},
    {{SPIELART::Grand, SPIELART::Hand}, {65, 67}},
    {{SPIELART::Grand_Ouvert, SPIELART::Offen_Hand}, {65, 70}},
    {{SPIELART::Null, SPIELART::Hand}, {66, 67}},
    {{SPIELART::Null, SPIELART::Offen_Hand}, {66, 70}}};

// The person's answers to the dialogs of a series: hand or widow and the
// game by what has not been declared yet (the next button when the game is
// refused), raises accepted (one refused), every settlement "Weiter" except
// one "Stop" and one "Spiel wiederholen"; and the record of what was played.
class PLAN {
 public:
  PLAN(ANWENDUNG_TEST* test, MENSCH_AM_TISCH* mensch) : test_(test), mensch_(mensch) {}

  void Antworten(long nummer) {
    DIALOG_PERSON& d = Dialogperson();
    switch (nummer) {
      case 20: Hand_Oder_Welo(); break;
      case 5: Spiel_Einfach(); break;
      case 6: Spiel_Hand(); break;
      case 7:
        d.Druecken(++ueberreizt_ == 2 ? Ueberreizt_Zurueck : Ueberreizt_OK);
        break;
      case 10: Eingepasst(); break;
      case 11: Abrechnung(); break;
      case 12: d.Druecken(65535); break;
      case 17: d.Druecken(Frei_Starten); break;
      case 18: d.Druecken(Antwort_Abbruch); break;
      case 703:
      case 9: d.Druecken(Knopf_1); break;
      default: break;
    }
  }

  // The screenshots, each at the first time its moment comes.
  void Fotos() {
    if (!(Maus.Modus & Maus_Wartend) || Maus.Fertig) return;
    if ((Maus.Modus & Maus_Reizknoepfe) && Foto_Einmal("programm_reizen.png")) return;
    if (Maus.Modus & Maus_Kartenvorschlag) {
      const STICH* stich = test_->Tisch()->Spielkarten()->Der_Stich();
      if (nach_druecken_ && Foto_Einmal("programm_gedrueckt.png")) return;
      if (stich->KartenImStich() > 0 && Foto_Einmal("programm_stich.png")) return;
    }
  }

  std::vector<GESPIELT> Listenspiele;
  std::set<ART> Angesagt;
  long Spiele = 0, Frei_Gespielt = 0, Wiederholt = 0;
  // The settlements answered "Stop": after these numbers of list games (48 ends by itself).
  int Stop_Nach = 12, Ende_Nach = 48;
  // The next settlement is answered "Stop", a passed game "Abbruch".
  bool Stop_Naechstes = false;
  bool Nur_Welo = false;

 private:
  bool Foto_Einmal(const std::string& name) {
    if (!fotos_.insert(name).second) return false;
    test_->Foto(name);
    return true;
  }

  template <typename T>
  std::vector<T> Offen(const std::vector<std::pair<ART, T>>& arten) const {
    std::vector<T> r;
    for (const auto& a : arten)
      if (!Angesagt.count(a.first)) r.push_back(a.second);
    return r;
  }

  void Hand_Oder_Welo() {
    versucht_einfach_.clear();
    versucht_hand_.clear();
    const std::size_t hand = Offen(Hand_Arten).size(), welo = Offen(Aufnahme_Arten).size();
    const bool handspiel = !Nur_Welo && (hand > welo || (hand == welo && Spiele % 2 == 0));
    Dialogperson().Druecken(handspiel ? Handspiel_Hand : Handspiel_Welo);
  }

  void Spiel_Einfach() {
    nach_druecken_ = true;
    DIALOG_PERSON& d = Dialogperson();
    if (!vorschlag_gefragt_) {
      // "Vorschlag" in a list game: the change to a free game is declined, the dialog comes back.
      vorschlag_gefragt_ = true;
      d.Druecken(Spielwahl_Vorschlag);
      return;
    }
    std::vector<short> reihe = Offen(Aufnahme_Arten);
    for (short k = 61; k <= 67; ++k) reihe.push_back(k);
    for (short k : reihe) {
      if (versucht_einfach_.count(k)) continue;
      versucht_einfach_.insert(k);
      d.Waehlen(k);
      d.Druecken(Spielwahl_OK);
      return;
    }
  }

  void Spiel_Hand() {
    DIALOG_PERSON& d = Dialogperson();
    std::vector<std::pair<short, short>> reihe = Offen(Hand_Arten);
    for (short k = 61; k <= 66; ++k)
      for (short s = 67; s <= 70; ++s) reihe.push_back({k, s});
    for (const auto& k : reihe) {
      if (versucht_hand_.count(k)) continue;
      versucht_hand_.insert(k);
      d.Waehlen(k.first);
      d.Waehlen(k.second);
      d.Druecken(Spielwahl_OK);
      return;
    }
  }

  void Eingepasst() {
    Neues_Spiel();
    bool halt = Stop_Naechstes;
    if (test_->Modus().Is_Freies_Spiel()) {
      ++Frei_Gespielt;
      halt = true;
    } else if (!wiederholung_) {
      GESPIELT g;
      g.Eingepasst = true;
      Listenspiele.push_back(g);
      halt = halt || Halt_Nach_Diesem();
    }
    wiederholung_ = false;
    Dialogperson().Druecken(halt ? Antwort_Abbruch : Antwort_Weiter);
  }

  // The series pauses after Stop_Nach list games and ends after Ende_Nach (48 ends by itself).
  bool Halt_Nach_Diesem() const {
    const int n = static_cast<int>(Listenspiele.size());
    return n == Stop_Nach || (n == Ende_Nach && n < 48);
  }

  void Abrechnung() {
    Neues_Spiel();
    WELOTISCH* tisch = test_->Tisch();
    const SPIELSTRUCT* s = tisch->Spielstruct();
    GESPIELT g;
    g.Person = tisch->Player(tisch->Allein())->Id();
    g.Trumpf = s->Trumpf;
    g.Typ = s->Spieltyp;
    g.Stufe = s->Gewinnstufe;
    g.Spitzen = s->Spitzen;
    g.Wert = s->Spielwert;
    g.Frei = test_->Modus().Is_Freies_Spiel();
    g.Wiederholt = wiederholung_;
    if (g.Person == WELOTISCH::Mensch) Angesagt.insert({g.Trumpf, g.Typ});
    Foto_Einmal("programm_abrechnung.png");
    short antwort = Abrechnung_Weiter;
    if (g.Frei) {
      ++Frei_Gespielt;
      antwort = Abrechnung_Stop;
    } else if (g.Wiederholt) {
      ++Wiederholt;
    } else {
      Listenspiele.push_back(g);
      if (Halt_Nach_Diesem()) antwort = Abrechnung_Stop;
      if (Listenspiele.size() == 20) antwort = Abrechnung_Wiederholen;
    }
    if (Stop_Naechstes) antwort = Abrechnung_Stop;
    wiederholung_ = antwort == Abrechnung_Wiederholen;
    Dialogperson().Druecken(antwort);
  }

  void Neues_Spiel() {
    ++Spiele;
    nach_druecken_ = false;
    mensch_->Neues_Spiel();
  }

  ANWENDUNG_TEST* test_;
  MENSCH_AM_TISCH* mensch_;
  std::set<short> versucht_einfach_;
  std::set<std::pair<short, short>> versucht_hand_;
  std::set<std::string> fotos_;
  bool nach_druecken_ = false, vorschlag_gefragt_ = false, wiederholung_ = false;
  int ueberreizt_ = 0;
};

class Programm : public ANWENDUNG_TEST {
 protected:
  void SetUp() override {
    ANWENDUNG_TEST::SetUp();
    // Every hint, comment and animation on, and sound output on.
    Vorher([](USER_PREFS* p) {
      p->Set_Begruessung(1);
      p->Set_Ablaufhinweise(1);
      p->Set_Mauskommentar(1);
      p->Set_Animation(1);
      p->Set_Tonausgabe(1);
    });
  }
};

// Bids up to anything in three games of four (passes in the fourth), so
// that the person declares most games and the computer players the others.
short Limit_Fuer(long spiel) {
  static const short limits[8] = {264, 40, 264, 0, 30, 264, 60, 0};
  return limits[spiel % 8];
}

TEST_F(Programm, AWholeSeriesIsPlayedThroughTheTableAndTheDialogsThenSavedAndLoadedBack) {
#ifdef WELO_SANITIZE_TESTS
  const int spiele = 6;
#else
  const int spiele = 48;
#endif
  Starten();
  Foto("programm_begruessung.png");
  Random_Seed(17);
  MENSCH_AM_TISCH mensch(app);
  PLAN plan(this, &mensch);
  plan.Stop_Nach = std::min(12, spiele / 2);
  plan.Ende_Nach = spiele;
  mensch.Limit = [&plan] { return Limit_Fuer(plan.Spiele); };
  Dialogperson().Antwort = [&plan](long nummer) { plan.Antworten(nummer); };
  app.Vor_Dem_Ereignis = [&] {
    plan.Fotos();
    mensch.Handeln();
  };

  Strg('N');
  Ereignis();
  ASSERT_EQ(Liste()->Top(), plan.Stop_Nach - 1);
  EXPECT_EQ(Modus().Normales_Spiel()->Laufende_Runde(), plan.Stop_Nach - 1);
  // A free game in the pause: never entered.
  Strg('F');
  Ereignis();
  EXPECT_EQ(plan.Frei_Gespielt, 1);
  EXPECT_EQ(Liste()->Top(), plan.Stop_Nach - 1);
  // "Fortsetzen" goes on with the series.
  Strg('W');
  Ereignis();
  ASSERT_EQ(Liste()->Top(), spiele - 1);
  if (spiele == 48) {
    EXPECT_EQ(Dialogperson().Anzahl(9), 1);  // "48. Spiel zu Ende!"
    EXPECT_EQ(plan.Wiederholt, 1);
  }
  ASSERT_EQ(static_cast<int>(plan.Listenspiele.size()), Liste()->Top() + 1);

  // Saved with Strg+S, then loaded back with Strg+L over the finished list.
  const std::string datei = t / "serie.WLS";
  Skript_Datei_Waehlen(datei.c_str());
  Strg('S');
  Ereignis();
  ASSERT_TRUE(std::filesystem::exists(datei));
  EXPECT_FALSE(Liste()->Geaendert());
  Liste()->Leer();
  Dialogperson().Antwort = [](long nummer) {
    if (nummer == 8) Dialogperson().Druecken(Antwort_Ja);
  };
  Skript_Datei_Waehlen(datei.c_str());
  Strg('L');
  Ereignis();

  // The loaded list holds every list game as its settlement showed it, with the running totals.
  ASSERT_EQ(static_cast<int>(plan.Listenspiele.size()), Liste()->Top() + 1);
  short punkte[3] = {}, gewonnen[3] = {}, verloren[3] = {};
  for (short k = 0; k <= Liste()->Top(); ++k) {
    const GESPIELT& g = plan.Listenspiele[static_cast<std::size_t>(k)];
    POSITION person;
    short grundwert, spitzen, wert, stand;
    SPIELART::SPIEL_TYP typ;
    SPIELART::GEWINN_STUFE stufe;
    Liste()->Lesen(k, &person, &grundwert, &spitzen, &typ, &stufe, &wert, &stand);
    if (g.Eingepasst) {
      EXPECT_EQ(grundwert, 9) << k;
      EXPECT_EQ(wert, 0) << k;
      continue;
    }
    EXPECT_EQ(person, g.Person) << k;
    EXPECT_EQ(grundwert, SPIELART(g.Trumpf, g.Typ, SPIELART::Einfach).Grundwert()) << k;
    EXPECT_EQ(spitzen, g.Spitzen) << k;
    EXPECT_EQ(typ, g.Typ) << k;
    EXPECT_EQ(stufe, g.Stufe) << k;
    EXPECT_EQ(wert, g.Wert) << k;
    punkte[g.Person] = static_cast<short>(punkte[g.Person] + g.Wert);
    gewonnen[g.Person] = static_cast<short>(gewonnen[g.Person] + (g.Wert > 0));
    verloren[g.Person] = static_cast<short>(verloren[g.Person] + (g.Wert < 0));
    EXPECT_EQ(stand, punkte[g.Person]) << k;
  }
  for (short p = 0; p < 3; ++p) {
    short g = 0, v = 0, s = 0;
    Liste()->Aktuell(static_cast<POSITION>(p), &g, &v, &s);
    EXPECT_EQ(s, punkte[p]) << p;
    EXPECT_EQ(g, gewonnen[p]) << p;
    EXPECT_EQ(v, verloren[p]) << p;
  }

  // No report, no illegal card played, every dialog answered, no alert.
  EXPECT_EQ(Assertion_Anzahl(), 0);
  EXPECT_EQ(Unerlaubte_Karten(), 0);
  EXPECT_TRUE(Dialogperson().Unbeantwortet.empty());
  for (const AUFGEZEICHNET& a : Aufgezeichnete_Alerts()) ADD_FAILURE() << a.Text;
  // The person's inputs: every way of giving each answer was used.
  for (const char* art : {"reizen_klick", "reizen_taste", "abheben_klick", "abheben_taste", "abheben_zu_wenig",
                          "karte_klick", "karte_zug", "karte_taste", "quittiert"})
    EXPECT_GT(mensch.Anzahl[art], 0) << art;
  if (spiele == 48) {
    for (const char* art : {"druecken_zug", "druecken_klick", "druecken_zurueck", "druecken_knopf",
                            "druecken_return", "letzter_stich"})
      EXPECT_GT(mensch.Anzahl[art], 0) << art;
    EXPECT_GT(mensch.Unerlaubt_Versucht, 0);
    EXPECT_EQ(Toene("bedienen.__0"), mensch.Unerlaubt_Versucht);
    EXPECT_GT(Dialogperson().Anzahl(7), 0);
    for (const auto& a : Aufnahme_Arten) EXPECT_TRUE(plan.Angesagt.count(a.first)) << "Knopf " << a.second;
    for (const auto& a : Hand_Arten)
      EXPECT_TRUE(plan.Angesagt.count(a.first)) << "Knoepfe " << a.second.first << " " << a.second.second;
  }
  // Every sound asked for has its file; "----" stands for silence.
  SYSPATH pfad;
  Path_Get_Program(&pfad);
  Path_chdir(&pfad, "Ressourcen");
  Path_chdir(&pfad, "Sounds");
  std::set<std::string> namen(app.Toene.begin(), app.Toene.end());
  EXPECT_GT(namen.size(), 20u);
  for (const std::string& name : namen) {
    if (name == "----.__1") continue;
    ASSERT_TRUE(Path_Set_Dateiname(&pfad, name.c_str()));
    EXPECT_TRUE(Ton_Abspielbar(Ton_Dateiname(&pfad))) << name;
  }
}


// --- leaving a running game ---------------------------------------------------------------------

// The waits at which a command that ends the game is chosen.
enum WARTEN { Beim_Reizen, Beim_Druecken, Beim_Stich, Beim_Geben };
const char* const Warten_Name[] = {"Reizen", "Druecken", "Stich", "Geben"};

// A series as the person plays it, with hints, comments and animations on
// and sound off: bidding up to anything and always taking up the widow, so
// that every wait comes. From the second game on, the command is chosen
// with its key at the first wait of the kind asked for; from then on the
// next settlement is "Stop" (a passed game "Abbruch").
class Abbruch : public ANWENDUNG_TEST, public ::testing::WithParamInterface<std::tuple<long, WARTEN>> {
 protected:
  void SetUp() override {
    ANWENDUNG_TEST::SetUp();
    Vorher([](USER_PREFS* p) {
      p->Set_Begruessung(0);
      p->Set_Tonausgabe(0);
    });
    // The list the load finds: three games.
    LISTE liste;
    SPIELSTRUCT s;
    s.Trumpf = SPIELART::Pik;
    s.Spielwert = 22;
    for (int k = 0; k < 3; ++k) liste.Append_Eintrag(Mittelhand, &s);
    ASSERT_TRUE(Liste_Schreiben(liste, geladene));
  }

  // Writes a list where the load finds it, without the program.
  static bool Liste_Schreiben(LISTE& liste, const std::string& datei) {
    OBERFLAECHE_HEADLESS o;
    o.Datei_Waehlen = [&datei](SYSPATH* pfad, int) { return Path_Set_Voller_Name(pfad, datei.c_str()); };
    Oberflaeche_Setzen(&o);
    const int ok = liste.Speichern();
    Oberflaeche_Setzen(nullptr);
    return ok != 0;
  }

  void Taste_Fuer(long befehl) {
    switch (befehl) {
      case 101: Strg('N'); break;
      case 102: Strg('F'); break;
      case 104: Strg('L'); break;
      default: Ovalis_Sende_Taste(W(), static_cast<short>(TASTE_F1 + 3), TASTE_ALT); break;
    }
  }

  // Plays from Strg+N until the series ends; the command is chosen at its wait.
  void Spielen(long befehl, WARTEN wo) {
    Starten();
    Random_Seed(23);
    MENSCH_AM_TISCH mensch(app);
    PLAN plan(this, &mensch);
    plan.Nur_Welo = true;
    mensch.Limit = [] { return short{264}; };
    Dialogperson().Antwort = [&](long nummer) {
      if (nummer == 8) {
        Dialogperson().Druecken(Antwort_Ja);
        return;
      }
      if (nummer == 23 || nummer == 24) {
        std::fprintf(stderr, "Dialog %ld\n", nummer);
        Dialogperson().Druecken(nummer == 23 ? Knopf_1 : Knopf_3);
        return;
      }
      plan.Antworten(nummer);
    };
    auto gewaehlt = [&] {
      Taste_Fuer(befehl);
      gewaehlt_ = true;
      plan.Stop_Naechstes = true;
      if (befehl == 104) Skript_Datei_Waehlen(geladene.c_str());
      if (befehl == 101 || befehl == 102) spiele_vorher_ = Liste()->Top() + 1;
      return true;
    };
    mensch.Bei_Anfrage = [&]() -> bool {
      if (gewaehlt_ || plan.Spiele < 1) return false;
      const short m = Maus.Modus;
      if ((wo == Beim_Reizen && (m & Maus_Reizknoepfe)) || (wo == Beim_Druecken && (m & Maus_Druecken)) ||
          (wo == Beim_Stich && (m & Maus_Stich_Quittieren)))
        return gewaehlt();
      return false;
    };
    app.Vor_Dem_Ereignis = [&] {
      if (wo == Beim_Geben && !gewaehlt_ && plan.Spiele >= 1 && Tisch()->Ablaufstatus() == Gegeben &&
          Ovalis_Wartende_Ereignisse() == 0)
        gewaehlt();
      mensch.Handeln();
    };
    Strg('N');
    Ereignis();
    frei_ = plan.Frei_Gespielt;
    listenspiele_ = plan.Listenspiele;
  }

  std::string geladene = t / "geladen.WLS";
  bool gewaehlt_ = false;
  int spiele_vorher_ = -1;
  long frei_ = 0;
  std::vector<GESPIELT> listenspiele_;
};

TEST_P(Abbruch, TheRunningGameIsLeftCleanlyAndTheFollowUpIsCarriedOut) {
  const long befehl = std::get<0>(GetParam());
  const WARTEN wo = std::get<1>(GetParam());
  if (befehl == 107) {
    // Quitting ends the process: dialog 23 "Ende", the unsaved list declined with "Ende", status 0.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(Spielen(befehl, wo), ::testing::ExitedWithCode(0), "Dialog 23(.|\n)*Dialog 24");
    return;
  }
  Spielen(befehl, wo);
  ASSERT_TRUE(gewaehlt_);
  EXPECT_EQ(Oberflaeche().Spiel_Laeuft(), 0);
  EXPECT_EQ(Oberflaeche().Abbruch(), 0);
  EXPECT_EQ(Maus.Modus, 0);
  EXPECT_FALSE(app.Tischfenster().Kommentar_Zeigt());
  EXPECT_EQ(Assertion_Anzahl(), 0);
  EXPECT_EQ(Unerlaubte_Karten(), 0);
  EXPECT_TRUE(Dialogperson().Unbeantwortet.empty());
  for (const AUFGEZEICHNET& a : Aufgezeichnete_Alerts()) ADD_FAILURE() << a.Text;
  switch (befehl) {
    case 101:
      // A new list: only the game played after the command is in it.
      EXPECT_GE(spiele_vorher_, 1);
      EXPECT_EQ(Liste()->Top(), 0);
      EXPECT_EQ(Dialogperson().Anzahl(8), 1);
      break;
    case 102:
      // The list keeps the games before; the free game of dialog 17 followed and was not entered.
      EXPECT_EQ(Liste()->Top(), spiele_vorher_ - 1);
      EXPECT_EQ(Modus().Normales_Spiel()->Laufende_Runde(), spiele_vorher_ - 1);
      EXPECT_EQ(Dialogperson().Anzahl(17), 1);
      EXPECT_EQ(frei_, 1);
      break;
    default:
      // The list of the file, and no game after it.
      EXPECT_EQ(Liste()->Top(), 2);
      EXPECT_EQ(Modus().Normales_Spiel()->Laufende_Runde(), 2);
      EXPECT_EQ(Tisch()->Ablaufstatus(), Kein_Spiel);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(AlleWarten, Abbruch,
                         ::testing::Combine(::testing::Values(101L, 102L, 104L, 107L),
                                            ::testing::Values(Beim_Reizen, Beim_Druecken, Beim_Stich, Beim_Geben)),
                         [](const ::testing::TestParamInfo<std::tuple<long, WARTEN>>& info) {
                           return "Befehl" + std::to_string(std::get<0>(info.param)) + "_" +
                                  Warten_Name[std::get<1>(info.param)];
                         });

// "Fortsetzen" during a free game: asked whether to give it up, the free
// game is left and the series goes on with its list in the same loop.
TEST_F(Programm, GoingOnWithTheSeriesDuringAFreeGameLeavesItAndPlaysTheNextListGame) {
  Starten();
  Random_Seed(31);
  MENSCH_AM_TISCH mensch(app);
  PLAN plan(this, &mensch);
  plan.Stop_Nach = 1;
  mensch.Limit = [] { return short{264}; };
  Dialogperson().Antwort = [&plan](long nummer) {
    if (nummer == 8) Dialogperson().Druecken(Antwort_Ja);
    else plan.Antworten(nummer);
  };
  bool fortgesetzt = false;
  mensch.Bei_Anfrage = [&]() -> bool {
    if (fortgesetzt || !Modus().Is_Freies_Spiel() || !(Maus.Modus & Maus_Reizknoepfe)) return false;
    fortgesetzt = true;
    plan.Stop_Naechstes = true;
    Strg('W');
    return true;
  };
  app.Vor_Dem_Ereignis = [&mensch] { mensch.Handeln(); };
  Strg('N');
  Ereignis();
  ASSERT_EQ(Liste()->Top(), 0);
  Strg('F');
  Ereignis();
  EXPECT_TRUE(fortgesetzt);
  EXPECT_EQ(plan.Frei_Gespielt, 0);
  // The free game was left at its bidding; the next game was the list's second.
  EXPECT_EQ(Liste()->Top(), 1);
  EXPECT_FALSE(Modus().Is_Freies_Spiel());
  EXPECT_EQ(Dialogperson().Anzahl(8), 1);
  EXPECT_EQ(Oberflaeche().Spiel_Laeuft(), 0);
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

// --- the hand laid open, and the sound -----------------------------------------------------------

class Ein_Spiel : public Programm {
 protected:
  // Plays from Strg+N; the settlement of the first game declared is "Stop".
  void Spielen(MENSCH_AM_TISCH* mensch, PLAN* plan) {
    Starten();
    Random_Seed(29);
    mensch->Limit = [] { return short{0}; };
    plan->Stop_Naechstes = true;
    Dialogperson().Antwort = [plan](long nummer) { plan->Antworten(nummer); };
    app.Vor_Dem_Ereignis = [mensch] { mensch->Handeln(); };
    Strg('N');
    Ereignis();
  }
};

// Laid open at the first card the person is asked for, the game is played
// to its end for him: no card is asked for again and no trick waits.
TEST_F(Ein_Spiel, AHandLaidOpenIsPlayedToTheEndForThePerson) {
  MENSCH_AM_TISCH mensch(app);
  PLAN plan(this, &mensch);
  long spiel = -1, danach = 0, karten_am_ende = -1;
  mensch.Bei_Anfrage = [&]() -> bool {
    if (spiel < 0 && (Maus.Modus & Maus_Kartenvorschlag)) {
      EXPECT_TRUE(Aktiv(306)) << "Aufdecken";
      Ovalis_Sende_Menu(W(), 306);
      spiel = plan.Spiele;
      return true;
    }
    if (spiel == plan.Spiele && (Maus.Modus & (Maus_Kartenvorschlag | Maus_Stich_Quittieren))) ++danach;
    return false;
  };
  Dialogperson().Antwort = [&](long nummer) {
    if (nummer == 11) karten_am_ende = mensch.Hand()->Karten();
    plan.Antworten(nummer);
  };
  Starten();
  Random_Seed(29);
  plan.Stop_Naechstes = true;
  app.Vor_Dem_Ereignis = [&mensch] { mensch.Handeln(); };
  Strg('N');
  Ereignis();
  ASSERT_EQ(spiel, 0);
  EXPECT_EQ(danach, 0);
  EXPECT_EQ(Dialogperson().Anzahl(11), 1);
  EXPECT_EQ(karten_am_ende, 0);
  EXPECT_EQ(Spieler_Aufgedeckt, 0);
  EXPECT_EQ(Unerlaubte_Karten(), 0);
  EXPECT_EQ(Assertion_Anzahl(), 0);
}

// One game with sound output off and on: off, no sound is played and the
// dealing does not pause; on, each of the ten deal steps pauses 50 ms after its sound.
class Ton : public Ein_Spiel {
 protected:
  void Ein_Spiel_Mit_Ton(int ton) {
    USER_PREFS::Get_Single()->Set_Tonausgabe(ton);
    USER_PREFS::Get_Single()->Save_Prefs();
    MENSCH_AM_TISCH mensch(app);
    PLAN plan(this, &mensch);
    Spielen(&mensch, &plan);
    ASSERT_EQ(plan.Spiele, 1);
    for (const OVALIS_WARTEZEIT& w : Ovalis_Wartezeiten()) pausen += !w.Mit_Ereignissen && w.Millisekunden == 50;
  }
  long pausen = 0;
};

TEST_F(Ton, WithSoundOffNothingIsPlayedAndTheDealingDoesNotPause) {
  Ein_Spiel_Mit_Ton(0);
  EXPECT_TRUE(Ton_Aufgenommen().empty());
  EXPECT_EQ(pausen, 0);
}

TEST_F(Ton, WithSoundOnTheVoicesArePlayedAndEachDealStepPauses) {
  Ein_Spiel_Mit_Ton(1);
  EXPECT_GT(Ton_Aufgenommen().size(), 10u);
  EXPECT_EQ(pausen, 10);
}

}  // namespace
