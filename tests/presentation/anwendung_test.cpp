// The application: the start-up and its failure, the menu state before every
// event, the menu commands and their accelerators, the help check before
// an aid, loading a score list, the help pages, the sound output and the
// waits it sets, and the questions before the end.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "flow/logik_ausspielen.h"
#include "logic/sl_tabellen.h"
#include "tests/presentation/anwendung_fixture.h"

// The font library's cache, which the toolkit keeps until the process ends, is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// --- the start ----------------------------------------------------------------------------------

TEST_F(ANWENDUNG_TEST, TheStartOpensTheTableAloneAndGreetsWithTwoBubblesOfTwoSecondsWithoutSound) {
  Vorher([](USER_PREFS* p) {
    p->Set_Begruessung(1);
    p->Set_Tonausgabe(0);
  });
  Starten();
  EXPECT_TRUE(Fenster_isOpen(W()));
  EXPECT_EQ(Tisch()->Ablaufstatus(), Kein_Spiel);
  EXPECT_EQ(Tisch()->Player_By_Number(WELOTISCH::Mensch)->Typ(), PLAYER::Typ_Mensch);
  EXPECT_EQ(Tisch()->Player_By_Number(WELOTISCH::Computer_Eins)->Typ(), PLAYER::Typ_Computer);
  // Only the table is open: the title logo was closed, the picture windows wait for their commands.
  int offen = 0;
  for (short f = 0; f < FENSTER_ANZAHL; ++f) offen += Fenster_isOpen(f);
  EXPECT_EQ(offen, 1);
  // Both greetings asked for their sound and waited 2000 ms each, and no sound was played.
  EXPECT_EQ(app.Toene, (std::vector<std::string>{"hallo.__0", "welcome.__0"}));
  EXPECT_TRUE(Ton_Aufgenommen().empty());
  std::vector<unsigned short> pausen;
  for (const OVALIS_WARTEZEIT& w : Ovalis_Wartezeiten())
    if (!w.Mit_Ereignissen) pausen.push_back(w.Millisekunden);
  EXPECT_EQ(pausen, (std::vector<unsigned short>{2000, 2000}));
  EXPECT_FALSE(app.Tischfenster().Kommentar_Zeigt());
  EXPECT_TRUE(Aufgezeichnete_Alerts().empty());
}

TEST_F(ANWENDUNG_TEST, WithSoundTheGreetingPlaysBothVoicesAndWaitsOneSecondEach) {
  Vorher([](USER_PREFS* p) {
    p->Set_Begruessung(1);
    p->Set_Tonausgabe(1);
  });
  Starten();
  ASSERT_EQ(Ton_Aufgenommen().size(), 2u);
  EXPECT_NE(Ton_Aufgenommen()[0].find("hallo.w_0"), std::string::npos);
  EXPECT_NE(Ton_Aufgenommen()[1].find("welcome.w_0"), std::string::npos);
  std::vector<unsigned short> pausen;
  for (const OVALIS_WARTEZEIT& w : Ovalis_Wartezeiten())
    if (!w.Mit_Ereignissen) pausen.push_back(w.Millisekunden);
  EXPECT_EQ(pausen, (std::vector<unsigned short>{1000, 1000}));
}

TEST_F(ANWENDUNG_TEST, WithoutTheGreetingNothingIsSaidAndNothingWaited) {
  Vorher([](USER_PREFS* p) { p->Set_Begruessung(0); });
  Starten();
  EXPECT_TRUE(app.Toene.empty());
  EXPECT_TRUE(Ovalis_Wartezeiten().empty());
}

// A start without the data shows its alert and then ends with status 1:
// no window stays open and the event loop never runs.
TEST_F(ANWENDUNG_TEST, AStartWithoutDataEndsWithItsAlertAndStatusOne) {
  TESTVERZEICHNIS leer;
  std::filesystem::create_directories(leer / "Ressourcen/Grafik");
  ASSERT_TRUE(Path_Set_Program(leer.Verzeichnis().c_str()));
  long ereignisse = 0;
  app.Vor_Dem_Ereignis = [&ereignisse] { ++ereignisse; };
  char name[] = "welo";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(Ovalis_Main(&app, 1, argv), 1);
  EXPECT_EQ(ereignisse, 0);
  ASSERT_FALSE(Aufgezeichnete_Alerts().empty());
  EXPECT_EQ(Aufgezeichnete_Alerts().back().Text, "Aufgrund eines Fehlers konnte WELO leider nicht starten!");
  for (short f = 0; f < FENSTER_ANZAHL; ++f) EXPECT_FALSE(Fenster_isOpen(f)) << f;
}

// --- the menu state ------------------------------------------------------------------------------

class Menue : public ANWENDUNG_TEST {
 public:
  void SetUp() override {
    ANWENDUNG_TEST::SetUp();
    Vorher([](USER_PREFS* p) { p->Set_Begruessung(0); });
    Starten();
  }
  // A game in that play state, no cards dealt.
  void Gegeben(ABLAUFSTATUS status) {
    Tisch()->Change_Ablaufstatus(Spielbeginn);
    Tisch()->Change_Ablaufstatus(Bereit);
    Tisch()->Change_Ablaufstatus(status);
  }
  void Zustand() { app.Adjust_Menu(); }
  std::string Text(long befehl) const { return Punkt(befehl) != nullptr ? Punkt(befehl)->Text : "(fehlt)"; }
  bool Markiert(long befehl) const { return Punkt(befehl) != nullptr && Punkt(befehl)->Markiert; }
};

// The commands whose windows and aids come later stay greyed whatever their conditions say.
const long Spaetere[] = {201, 205, 206, 301, 304, 305, 307};

TEST_F(Menue, AtTheStartOnlyWhatCanRunIsEnabled) {
  Zustand();
  for (long b : {101L, 102L, 104L, 107L, 303L, 308L, 309L, 401L, 402L, 403L, 404L, 405L}) EXPECT_TRUE(Aktiv(b)) << b;
  for (long b : {103L, 105L, 202L, 203L, 204L, 302L, 306L}) EXPECT_FALSE(Aktiv(b)) << b;
  for (long b : Spaetere) EXPECT_FALSE(Aktiv(b)) << b;
  EXPECT_FALSE(Markiert(204));
  EXPECT_EQ(Text(203), "Vor&schläge einschalten");
  EXPECT_EQ(Text(304), "&Training einschalten \t Strg+T");
}

struct MENUEFALL {
  const char* Name;
  std::function<void(Menue*)> Zustand;
  std::vector<long> An, Aus;
};

// Each condition of the menu state in turn; a request's flags are those of Maus.
TEST_F(Menue, EachConditionEnablesItsCommandsAndOnlyThose) {
  const MENUEFALL faelle[] = {
      {"Liste begonnen, kein Spiel",
       [](Menue* m) {
         SPIELSTRUCT s;
         s.Trumpf = SPIELART::Kreuz;
         s.Spielwert = 24;
         m->Modus().Normales_Spiel()->Weitere_Runde();
         m->Modus().Normales_Spiel()->Runde_Eintragen(&s);
         m->Tisch()->Change_Ablaufstatus(Spielbeginn);
       },
       {103, 105, 203, 204},
       {202, 302, 306}},
      {"Listenspiel beim Reizen",
       [](Menue* m) {
         m->Gegeben(Reizphase);
         Maus.Modus = Maus_Reizen;
       },
       {202, 203, 204},
       {103, 105, 302, 306}},
      {"Drücken", [](Menue* m) {
         m->Gegeben(Welo_Aufgenommen);
         Maus.Modus = static_cast<short>(Maus_Wegdruecken | Maus_Ziehen_Spielt);
       },
       {202}, {302, 306}},
      {"Karte, Stiche auf den Stapeln",
       [](Menue* m) {
         m->Gegeben(Stichphase);
         Maus.Modus = static_cast<short>(Maus_Karte_Waehlen | Maus_Stapel_Zeigt_Stich | Maus_Kartenwahl);
       },
       {202, 302, 306},
       {103}},
      {"Stich wartet",
       [](Menue* m) {
         m->Gegeben(Stichphase);
         Maus.Modus = Maus_Stich_Liegt;
       },
       {302, 306},
       {202}},
      {"Abgerechnet", [](Menue* m) { m->Gegeben(Spiel_Beendet); }, {306, 203}, {202, 302}},
      {"Freies Spiel mit begonnener Liste",
       [](Menue* m) {
         SPIELSTRUCT s;
         m->Modus().Normales_Spiel()->Weitere_Runde();
         m->Modus().Normales_Spiel()->Runde_Eintragen(&s);
         m->Modus().Set_Modus(SPIELMODUS::Modus_Frei);
         m->Gegeben(Reizphase);
       },
       {103, 105},
       {}},
  };
  for (const MENUEFALL& f : faelle) {
    SCOPED_TRACE(f.Name);
    Maus = MAUS();
    Spielmodus() = SPIELMODUS();
    Spielmodus().Initialise();
    Tisch()->Change_Ablaufstatus(Kein_Spiel);
    f.Zustand(this);
    Zustand();
    for (long b : f.An) EXPECT_TRUE(Aktiv(b)) << b;
    for (long b : f.Aus) EXPECT_FALSE(Aktiv(b)) << b;
    for (long b : Spaetere) EXPECT_FALSE(Aktiv(b)) << b;
  }
}

TEST_F(Menue, TheFreeGameSettingsAndTheLearningChangeTheTextsAndTheTick) {
  Spielmodus().Set_Modus(SPIELMODUS::Modus_Frei);
  Spielmodus().Freies_Spiel()->Set_Spielvorschlag(1);
  Spielmodus().Freies_Spiel()->Set_Punktekonten(1);
  Tabell_Train = 1;
  Zustand();
  EXPECT_TRUE(Markiert(204));
  EXPECT_EQ(Text(203), "Vor&schläge ausschalten");
  // The eleventh condition has its own entry: the learning's text follows the switch.
  EXPECT_EQ(Text(304), "&Training ausschalten \t Strg+T");
  EXPECT_FALSE(Aktiv(304));
  Spielmodus().Freies_Spiel()->Set_Spielvorschlag(0);
  Spielmodus().Freies_Spiel()->Set_Punktekonten(0);
  Tabell_Train = 0;
  Zustand();
  EXPECT_FALSE(Markiert(204));
  EXPECT_EQ(Text(203), "Vor&schläge einschalten");
  EXPECT_EQ(Text(304), "&Training einschalten \t Strg+T");
}

// An item is changed only when its condition changes: what else set it meanwhile stays.
TEST_F(Menue, AnItemIsChangedOnlyWhenItsConditionChanges) {
  Zustand();
  Menu_Enable(W(), 105, MENU_EIN);
  Zustand();
  EXPECT_TRUE(Aktiv(105));
  SPIELSTRUCT s;
  Modus().Normales_Spiel()->Weitere_Runde();
  Modus().Normales_Spiel()->Runde_Eintragen(&s);
  Zustand();
  Liste()->Leer();
  Zustand();
  EXPECT_FALSE(Aktiv(105));
}

// --- commands and their keys -------------------------------------------------------------------------

// The key of a greyed command reaches nothing: Strg+S on an empty list asks
// for no file, Strg+W with no series begun starts nothing, Strg+Z takes
// nothing back. The key of an enabled one is its command.
TEST_F(Menue, TheKeysOfGreyedCommandsAreNotDelivered) {
  Zustand();
  Strg('S');
  Strg('W');
  Strg('Z');
  Ereignis();
  EXPECT_EQ(Skript_Datei_Aufrufe(), 0);
  EXPECT_EQ(Tisch()->Ablaufstatus(), Kein_Spiel);
  EXPECT_TRUE(Dialogperson().Gezeigt.empty());
  std::string version;
  Dialogperson().Antwort = [&version](long nummer) {
    if (nummer != 2) return;
    version = Dialogperson().Text(40);
    Dialogperson().Druecken(Knopf_1);
  };
  Strg('I');
  Ereignis();
  EXPECT_EQ(Dialogperson().Gezeigt, std::vector<long>{2});
  EXPECT_EQ(version, "WELO Version 1.0");
}

TEST_F(Menue, TheSettingsAndTheSortOptionsOpenTheirDialogs) {
  Dialogperson().Antwort = [](long nummer) { Dialogperson().Druecken(nummer == 3 ? 10107 : 10102); };
  Strg('E');
  Ovalis_Sende_Menu(W(), 309);
  Ereignis();
  EXPECT_EQ(Dialogperson().Gezeigt, (std::vector<long>{3, 701}));
  EXPECT_TRUE(Dialogperson().Unbeantwortet.empty());
}

TEST_F(Menue, TheBidValuesAndTheKeysOpenTheirWindowsWhichStayOpenWhenChosenAgain) {
  std::vector<short> vorher;
  for (short f = 0; f < FENSTER_ANZAHL; ++f)
    if (Fenster_isOpen(f)) vorher.push_back(f);
  ASSERT_EQ(vorher, std::vector<short>{W()});
  Ovalis_Sende_Menu(W(), 308);
  Ovalis_Sende_Menu(W(), 403);
  Ovalis_Sende_Menu(W(), 308);
  Ereignis();
  int offen = 0;
  for (short f = 0; f < FENSTER_ANZAHL; ++f) offen += Fenster_isOpen(f);
  EXPECT_EQ(offen, 3);
}

// The help pages are delivered below Ressourcen/Hilfe and opened as file URLs.
TEST_F(Menue, TheHelpPagesOpenInTheBrowserAsFileUrls) {
  Ovalis_Sende_Taste(W(), TASTE_F1, 0);
  Ovalis_Sende_Zeichen(W(), 'R', TASTE_SHIFT);
  Ovalis_Sende_Menu(W(), 405);
  Ereignis();
  ASSERT_EQ(Hilfe_Geoeffnet().size(), 3u) << (Aufgezeichnete_Alerts().empty() ? "" : Aufgezeichnete_Alerts()[0].Text);
  const char* seiten[3] = {"/Ressourcen/Hilfe/programmhilfe/programmhilfe.html",
                           "/Ressourcen/Hilfe/weloordnung/weloordnung.html", "/Ressourcen/Hilfe/einfuehrung/einstieg.html"};
  for (int i = 0; i < 3; ++i) {
    const std::string& url = Hilfe_Geoeffnet()[static_cast<std::size_t>(i)];
    EXPECT_EQ(url.rfind("file:///", 0), 0u) << url;
    EXPECT_NE(url.find(seiten[i]), std::string::npos) << url;
    EXPECT_TRUE(std::filesystem::exists(url.substr(7))) << url;
  }
  EXPECT_TRUE(Aufgezeichnete_Alerts().empty());
}

// --- the aids and the help check --------------------------------------------------------------------

class Hilfe : public Menue {
 protected:
  // A game begun (in the list unless the test made it free), the cards dealt from the seed.
  void Listenspiel(ABLAUFSTATUS status) {
    Modus().Normales_Spiel()->Weitere_Runde();
    Tisch()->Change_Ablaufstatus(Spielbeginn);
    Tisch()->Change_Ablaufstatus(Bereit);
    Random_Seed(3);
    SPIELKARTEN* karten = Tisch()->Do_Spielkarten();
    karten->Mischen();
    karten->Abheben(10);
    for (int s = 0; s < 10; ++s) {
      karten->Karte_geben();
      if (s == 2) karten->Welo_geben();
    }
    Tisch()->Change_Ablaufstatus(status);
  }
  const EINBLATT* Hand() { return Tisch()->Spielkarten()->Bei_Spieler(Mensch()); }
  POSITION Mensch() { return static_cast<POSITION>(Modus().Get_Spielerpos()); }
  void Antworte_18(short knopf) {
    Dialogperson().Antwort = [knopf](long nummer) {
      if (nummer == 18) Dialogperson().Druecken(knopf);
      if (nummer == 12) Dialogperson().Druecken(65535);
    };
  }
};

// In a list game an aid first asks to go on as a free game; declined, it shows nothing.
TEST_F(Hilfe, DeclinedTheHelpCheckShowsNothingAndTheListGameGoesOn) {
  Listenspiel(Reizphase);
  Maus.Modus = Maus_Reizen;
  Antworte_18(Antwort_Abbruch);
  Strg('V');
  Ovalis_Sende_Menu(W(), 203);
  Ovalis_Sende_Menu(W(), 204);
  Ereignis();
  EXPECT_EQ(Dialogperson().Gezeigt, (std::vector<long>{18, 18, 18}));
  EXPECT_FALSE(Modus().Is_Freies_Spiel());
  EXPECT_EQ(Modus().Normales_Spiel()->Laufende_Runde(), 0);
  EXPECT_EQ(Modus().Freies_Spiel()->Spielvorschlag(), 0);
  EXPECT_EQ(Modus().Freies_Spiel()->Punktekonten(), 0);
}

TEST_F(Hilfe, DuringTheBiddingTheSuggestionShowsTheGameOnceTheGameIsFree) {
  Listenspiel(Reizphase);
  Tisch()->Player(Mensch())->Reizwerte_Vorschlag_ermitteln();
  Maus.Modus = Maus_Reizen;
  std::string zeile;
  Dialogperson().Antwort = [&zeile](long nummer) {
    if (nummer == 18) Dialogperson().Druecken(Antwort_Weiter);
    if (nummer != 12) return;
    zeile = Dialogperson().Text(141);
    Dialogperson().Druecken(65535);
  };
  Strg('V');
  Ereignis();
  EXPECT_EQ(Dialogperson().Gezeigt, (std::vector<long>{18, 12}));
  EXPECT_TRUE(Modus().Is_Freies_Spiel());
  // The begun list game does not count any more.
  EXPECT_EQ(Modus().Normales_Spiel()->Laufende_Runde(), -1);
  EXPECT_FALSE(zeile.empty());
}

TEST_F(Hilfe, InAFreeGameTheSuggestionRaisesTheCardToLayAwayOrToPlay) {
  Modus().Set_Modus(SPIELMODUS::Modus_Frei);
  Listenspiel(Reizphase);
  PLAYER* ich = Tisch()->Player(Mensch());
  ich->Reizwerte_Vorschlag_ermitteln();
  Tisch()->Ablauf_gereizt(Mensch(), 18);
  Tisch()->Ablauf_Weloaufnahme();
  Maus.Modus = static_cast<short>(Maus_Wegdruecken | Maus_Ziehen_Spielt);
  Strg('V');
  Ereignis();
  // The discard choice draws between equally good cards: any of its proposals counts.
  std::set<KARTE> vorschlaege;
  for (int n = 0; n < 60; ++n) vorschlaege.insert(Druecken_Vorschlag(Hand(), ich->Vorschlag_Info()->Trumpf));
  ASSERT_GT(Hand()->Select(), 0);
  EXPECT_TRUE(vorschlaege.count(Hand()->Get(Hand()->Select())));
  EXPECT_LT(vorschlaege.size(), static_cast<std::size_t>(Hand()->Karten()));
  // With both cards laid away there is nothing to suggest.
  SPIELKARTEN* karten = Tisch()->Do_Spielkarten();
  karten->Karten_Select(Mensch(), 0);
  karten->Druecken_Karte_Weglegen(Mensch(), Hand()->Get(1));
  karten->Druecken_Karte_Weglegen(Mensch(), Hand()->Get(1));
  Strg('V');
  Ereignis();
  EXPECT_EQ(Hand()->Select(), 0);
  karten->Druecken_Fertig();
  Tisch()->Change_Ablaufstatus(Gedrueckt);
  Tisch()->Ablauf_Gewaehlt(SPIELART::Grand, SPIELART::Normal, SPIELART::Einfach);
  Tisch()->Ablauf_Erster_Stich();
  Tisch()->Ablauf_Karte();
  ASSERT_EQ(Tisch()->Dran(), Mensch());
  Maus.Modus = Maus_Karte_Waehlen;
  ZUGWERTUNG zw;
  const KARTE karte = Logik_Ausspielen(&zw, ich->Farbfrei_Info(), 0);
  Strg('V');
  Ereignis();
  EXPECT_EQ(Hand()->Get(Hand()->Select()), karte);
  EXPECT_TRUE(Dialogperson().Gezeigt.empty());
}

TEST_F(Hilfe, SuggestionsSwitchedOffDrawTheHandAgainAndTheScoresAreShownOnTheTable) {
  Modus().Set_Modus(SPIELMODUS::Modus_Frei);
  Listenspiel(Stichphase);
  Ovalis_Sende_Menu(W(), 203);
  Ovalis_Sende_Menu(W(), 204);
  Ereignis();
  EXPECT_EQ(Modus().Freies_Spiel()->Spielvorschlag(), 1);
  EXPECT_EQ(Modus().Freies_Spiel()->Punktekonten(), 1);
  Zustand();
  EXPECT_EQ(Text(203), "Vor&schläge ausschalten");
  EXPECT_TRUE(Markiert(204));
  Ovalis_Sende_Menu(W(), 203);
  Ereignis();
  EXPECT_EQ(Modus().Freies_Spiel()->Spielvorschlag(), 0);
}

// "Aufdecken" answers the pending request at once: the driver plays on for the human.
TEST_F(Hilfe, LayingTheHandOpenAnswersThePendingRequest) {
  Listenspiel(Stichphase);
  Maus.Modus = Maus_Karte_Waehlen;
  Maus.Fertig = 0;
  Ovalis_Sende_Menu(W(), 306);
  Ereignis();
  EXPECT_EQ(Spieler_Aufgedeckt, 1);
  EXPECT_EQ(Maus.Fertig, 1);
}

// --- loading a score list while no game runs ---------------------------------------------------------

class Laden : public Menue {
 protected:
  void SetUp() override {
    Menue::SetUp();
    // A list of three games to load.
    LISTE liste;
    SPIELSTRUCT s;
    s.Trumpf = SPIELART::Herz;
    s.Spielwert = 30;
    for (int k = 0; k < 3; ++k) liste.Append_Eintrag(Vorhand, &s);
    datei = t / "drei.WLS";
    Skript_Datei_Waehlen(datei.c_str());
    ASSERT_TRUE(liste.Speichern());
  }
  std::string datei;
};

TEST_F(Laden, WithNoSeriesBegunTheListIsLoadedAtOnce) {
  Skript_Datei_Waehlen(datei.c_str());
  Strg('L');
  Ereignis();
  EXPECT_TRUE(Dialogperson().Gezeigt.empty());
  EXPECT_EQ(Liste()->Top(), 2);
  EXPECT_EQ(Modus().Normales_Spiel()->Laufende_Runde(), 2);
}

TEST_F(Laden, OverABegunSeriesTheOldListIsDeletedOnlyOnYes) {
  SPIELSTRUCT s;
  Modus().Normales_Spiel()->Weitere_Runde();
  Modus().Normales_Spiel()->Runde_Eintragen(&s);
  for (short antwort : {Antwort_Nein, Antwort_Ja}) {
    Dialogperson().Antwort = [antwort](long nummer) {
      if (nummer == 8) Dialogperson().Druecken(antwort);
    };
    Skript_Datei_Waehlen(datei.c_str());
    Strg('L');
    Ereignis();
    EXPECT_EQ(Liste()->Top(), antwort == Antwort_Ja ? 2 : 0) << antwort;
  }
  EXPECT_EQ(Dialogperson().Gezeigt, (std::vector<long>{8, 8}));
}

// --- the questions before the end (the ways that go on playing) -----------------------------------------

// While a game runs, "Zurück" in dialog 23 keeps the program and the game.
TEST_F(Menue, BackFromTheQuestionInTheRunningGameKeepsPlaying) {
  Dialogperson().Antwort = [](long nummer) {
    if (nummer == 23) Dialogperson().Druecken(Knopf_2);
  };
  Oberflaeche().Set_Spiel_Laeuft(1);
  Ovalis_Sende_Taste(W(), static_cast<short>(TASTE_F1 + 3), TASTE_ALT);
  Ereignis();
  Oberflaeche().Set_Spiel_Laeuft(0);
  EXPECT_EQ(Dialogperson().Gezeigt, std::vector<long>{23});
  EXPECT_EQ(app._ende, 0);
  EXPECT_TRUE(Fenster_isOpen(W()));
}

// A changed logic is offered for saving; a cancelled save asks again, and
// "Zurück" keeps the program; an unsaved list is offered the same way.
TEST_F(Menue, UnsavedLogicAndListAreOfferedAndAFailedSaveAsksAgain) {
  sl_tabellen.Set_Value_VHBB(0, 1, Acht, 1, 5);
  ASSERT_TRUE(sl_tabellen.Changed());
  std::vector<long> antworten = {Knopf_2, Knopf_1};
  Dialogperson().Antwort = [&antworten](long) {
    const long k = antworten.front();
    antworten.erase(antworten.begin());
    Dialogperson().Druecken(k);
  };
  Skript_Datei_Waehlen(nullptr);
  Ovalis_Sende_Menu(W(), 107);
  Ereignis();
  EXPECT_EQ(Dialogperson().Gezeigt, (std::vector<long>{19, 19}));
  EXPECT_EQ(app._ende, 0);
  // The logic as delivered again; now a list with an unsaved game.
  ASSERT_TRUE(sl_tabellen.Init(nullptr, "Standard"));
  SPIELSTRUCT s;
  Modus().Normales_Spiel()->Weitere_Runde();
  Modus().Normales_Spiel()->Runde_Eintragen(&s);
  Dialogperson().Gezeigt.clear();
  antworten = {Knopf_2, Knopf_1};
  Skript_Datei_Waehlen(nullptr);
  Ovalis_Sende_Menu(W(), 107);
  Ereignis();
  EXPECT_EQ(Dialogperson().Gezeigt, (std::vector<long>{24, 24}));
  EXPECT_EQ(app._ende, 0);
  EXPECT_TRUE(Fenster_isOpen(W()));
}

// --- the end of the program, in a child process --------------------------------------------------

std::string Ausgabe(const char* name) {
  std::string pfad = WELO_TEST_AUSGABE;
  return pfad.append("/").append(name);
}

// Alt+F4 with nothing unsaved: goodbye with both voices, the preferences
// written, the process ended with status 0.
TEST_F(Menue, QuittingSaysGoodbyeSavesThePreferencesAndEndsWithStatusZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string praeferenzen = Ausgabe("ende_praeferenzen.ini");
  std::filesystem::remove(praeferenzen);
  EXPECT_EXIT(
      {
        USER_PREFS::Get_Single()->Set_Begruessung(1);
        USER_PREFS::Get_Single()->Set_Time(500);
        Preference_Set_Datei(praeferenzen.c_str());
        app.Toene_Melden = true;
        Ovalis_Sende_Taste(W(), static_cast<short>(TASTE_F1 + 3), TASTE_ALT);
        Ereignis();
      },
      ::testing::ExitedWithCode(0), "Ton Tschuess.__0\nTon bye.__0\n");
  ASSERT_TRUE(std::filesystem::exists(praeferenzen));
  Preference_Set_Datei(praeferenzen.c_str());
  USER_PREFS::Get_Single()->Load_Prefs();
  EXPECT_EQ(USER_PREFS::Get_Single()->Time(), 500);
}

// The close box with an unsaved list: the offer to save comes back after a
// cancelled save, and the program ends once the list is saved.
TEST_F(Menue, ClosingWithAnUnsavedListEndsOnlyAfterTheListIsSaved) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string datei = Ausgabe("ende_liste.WLS");
  std::filesystem::remove(datei);
  EXPECT_EXIT(
      {
        SPIELSTRUCT s;
        s.Trumpf = SPIELART::Karo;
        s.Spielwert = 18;
        Modus().Normales_Spiel()->Weitere_Runde();
        Modus().Normales_Spiel()->Runde_Eintragen(&s);
        Dialogperson().Antwort = [](long nummer) {
          std::fprintf(stderr, "Dialog %ld\n", nummer);
          Dialogperson().Druecken(Knopf_2);
        };
        Skript_Datei_Waehlen(nullptr);
        Skript_Datei_Waehlen(datei.c_str());
        Ovalis_Sende_Schliessen(W());
        Ereignis();
      },
      ::testing::ExitedWithCode(0), "Dialog 24\nDialog 24\n");
  ASSERT_TRUE(std::filesystem::exists(datei));
  Skript_Datei_Waehlen(datei.c_str());
  ASSERT_TRUE(Liste()->Laden());
  EXPECT_EQ(Liste()->Top(), 0);
}

// --- the program's command line -----------------------------------------------------------------------

struct AUFRUF {
  int Status;
  std::string Ausgabe;
};

AUFRUF Aufrufen(const std::string& befehl) {
  AUFRUF a{-1, {}};
  FILE* rohr = popen((befehl + " 2>&1").c_str(), "r");
  if (rohr == nullptr) return a;
  char puffer[512];
  while (std::fgets(puffer, sizeof puffer, rohr) != nullptr) a.Ausgabe += puffer;
  const int status = pclose(rohr);
  a.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return a;
}

TEST(Aufruf, HelpAndVersionPrintAndEndWithoutAWindowAndAnUnknownOptionIsRefused) {
  const std::string welo = std::string("'") + WELO_PROGRAMM + "'";
  const AUFRUF hilfe = Aufrufen(welo + " --help");
  EXPECT_EQ(hilfe.Status, 0);
  EXPECT_EQ(hilfe.Ausgabe.rfind("Aufruf: welo [--help] [--version] [--bildschirmfoto DATEI]\n", 0), 0u) << hilfe.Ausgabe;
  const AUFRUF version = Aufrufen(welo + " --version");
  EXPECT_EQ(version.Status, 0);
  EXPECT_EQ(version.Ausgabe, "WELO Version 1.0\n");
  for (const char* falsch : {" --farbe", " --bildschirmfoto", " spielen"}) {
    const AUFRUF a = Aufrufen(welo + falsch);
    EXPECT_EQ(a.Status, 2) << falsch;
    EXPECT_NE(a.Ausgabe.find("welo: "), std::string::npos) << a.Ausgabe;
    EXPECT_NE(a.Ausgabe.find("Aufruf: welo"), std::string::npos) << a.Ausgabe;
  }
}

// The program started as usual writes its table once it is drawn and idle.
TEST(Aufruf, TheScreenshotOfTheStartedTableIsAPngOfTheWindow) {
  TESTVERZEICHNIS t;
  const std::string bild = t / "tisch.png";
  const AUFRUF a = Aufrufen("QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME='" + t / "konfig" + "' XDG_DATA_HOME='" +
                            t / "daten" + "' '" + WELO_PROGRAMM + "' --bildschirmfoto '" + bild + "'");
  ASSERT_EQ(a.Status, 0) << a.Ausgabe;
  const std::string png = Datei_Inhalt(bild);
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  auto wort = [&png](std::size_t i) {
    return (static_cast<unsigned char>(png[i]) << 24) | (static_cast<unsigned char>(png[i + 1]) << 16) |
           (static_cast<unsigned char>(png[i + 2]) << 8) | static_cast<unsigned char>(png[i + 3]);
  };
  EXPECT_EQ(wort(16), 640);
  EXPECT_GE(wort(20), 400);
  // A picture that cannot be written is a failure.
  const AUFRUF falsch = Aufrufen("QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME='" + t / "konfig" + "' '" + WELO_PROGRAMM +
                                 "' --bildschirmfoto '" + t / "fehlt/tisch.png" + "'");
  EXPECT_EQ(falsch.Status, 1) << falsch.Ausgabe;
}

}  // namespace
