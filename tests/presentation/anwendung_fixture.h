// The whole program on the offscreen platform: the application started as
// the program starts it, on the delivered data of the build tree (pictures,
// logic tables, voices), with fast waits. A person sits at the table: the
// table's requests are answered with injected clicks, drags and keys, the
// dialogs with presses of their buttons, the menu with its keys. Sounds go
// to the layer's recording output, the file selector and the URL opener are
// scripted, and every alert is recorded.
#pragma once

#include <gtest/gtest.h>

#include <QTimer>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "flow/einfacher_player.h"
#include "flow/maus.h"
#include "flow/reizen.h"
#include "flow/spielablauf.h"
#include "flow/spielhilfen.h"
#include "flow/spielmodus.h"
#include "flow/welotisch.h"
#include "logic/druecken.h"
#include "ovalis/alert.h"
#include "ovalis/assertion.h"
#include "ovalis/dialog.h"
#include "ovalis/hilfe.h"
#include "ovalis/menue.h"
#include "ovalis/praeferenzen.h"
#include "ovalis/qt/qt_intern.h"
#include "ovalis/skript.h"
#include "ovalis/tasten.h"
#include "ovalis/testhilfe.h"
#include "ovalis/ton.h"
#include "ovalis/zufall.h"
#include "presentation/einstellungen_dialoge.h"
#include "presentation/user_prefs.h"
#include "presentation/welo_anwendung.h"
#include "tests/ovalis/testverzeichnis.h"

// The application as the program has it, with a record of every sound name
// asked for and a hook before every event, where the person acts.
class TEST_APPLICATION : public WELO_APPLICATION {
 public:
  void Adjust_Menu() override {
    WELO_APPLICATION::Adjust_Menu();
    if (Vor_Dem_Ereignis) Vor_Dem_Ereignis();
  }
  short Tonausgabe(const char* name, int warten, short platz) override {
    Toene.emplace_back(name != nullptr ? name : "");
    if (Toene_Melden) std::fprintf(stderr, "Ton %s\n", Toene.back().c_str());
    return WELO_APPLICATION::Tonausgabe(name, warten, platz);
  }
  // The frame's start leaves the scripted dialogs and the recording output in place.
  short Internal_Init() override {
    const short ok = WELO_APPLICATION::Internal_Init();
    Nach_Dem_Start_Der_Schicht();
    return ok;
  }
  static void Nach_Dem_Start_Der_Schicht();

  std::function<void()> Vor_Dem_Ereignis;
  std::vector<std::string> Toene;
  bool Toene_Melden = false;  // each sound name also on standard error, for a child process
};

// The dialogs on the screen as the person answers them: each dialog that
// opens is handed to the answer for its number, which presses its buttons
// and clicks its radio buttons and check boxes as the user would.
class DIALOG_PERSON : public DIALOG_PLATTFORM {
 public:
  using ANTWORT = std::function<void(long nummer)>;

  void Zeigen(short eintrag, short) override {
    DIALREC& d = sysDIAL[eintrag];
    const short vorher = offen_;
    offen_ = eintrag;
    sysDialog_Vorbereiten(eintrag);
    Gezeigt.push_back(d.Nummer);
    if (!d.Beendet && Antwort) Antwort(d.Nummer);
    if (!d.Beendet) {
      Unbeantwortet.push_back(d.Nummer);
      d.Ergebnis = 0;
    }
    offen_ = vorher;
  }
  void Beenden(short) override {}
  void Element_Geaendert(short, int) override {}

  // The user's input on the dialog that is open.
  void Druecken(long control) {
    const int i = sysDialog_Element(offen_, control);
    if (i >= 0 && !sysDIAL[offen_].Elemente[static_cast<std::size_t>(i)].Gesperrt)
      sysDialog_Befehl(offen_, control, 1);
  }
  void Waehlen(long control) {
    const int i = sysDialog_Element(offen_, control);
    if (i < 0 || sysDIAL[offen_].Elemente[static_cast<std::size_t>(i)].Gesperrt) return;
    sysDialog_Geklickt(offen_, i);
    sysDialog_Befehl(offen_, control, 1);
  }
  const STEUERELEMENT* Element(long control) const {
    const int i = sysDialog_Element(offen_, control);
    return i < 0 ? nullptr : &sysDIAL[offen_].Elemente[static_cast<std::size_t>(i)];
  }
  std::string Text(long control) const {
    const STEUERELEMENT* e = Element(control);
    return e != nullptr ? e->Text : std::string();
  }
  int Gewaehlt(long control) const {
    const STEUERELEMENT* e = Element(control);
    return e != nullptr && e->Gewaehlt;
  }
  long Anzahl(long nummer) const { return static_cast<long>(std::count(Gezeigt.begin(), Gezeigt.end(), nummer)); }

  ANTWORT Antwort;
  std::vector<long> Gezeigt;
  std::vector<long> Unbeantwortet;

 private:
  short offen_ = -1;
};

inline DIALOG_PERSON& Dialogperson() {
  static DIALOG_PERSON p;
  return p;
}

struct AUFGEZEICHNET {
  short Typ;
  std::string Text;
};

inline std::vector<AUFGEZEICHNET>& Aufgezeichnete_Alerts() {
  static std::vector<AUFGEZEICHNET> a;
  return a;
}

inline short Alert_Merken(short typ, const char* text, short vorgabe) {
  Aufgezeichnete_Alerts().push_back({typ, text != nullptr ? text : ""});
  return vorgabe;
}

inline void TEST_APPLICATION::Nach_Dem_Start_Der_Schicht() {
  Skript_Zuruecksetzen();
  Dialog_Plattform_Setzen(&Dialogperson());
  Alertbox_Hook_Setzen(Alert_Merken);
  Ton_Ausgabe_Setzen(nullptr);
  Hilfe_Oeffner_Setzen(nullptr);
}

// One game as the person saw it at the settlement (or passed), for the list.
struct GESPIELT {
  bool Eingepasst = false;
  short Person = 0;
  SPIELART::TRUMPF Trumpf = SPIELART::Kein_Trumpf;
  SPIELART::SPIEL_TYP Typ = SPIELART::Normal;
  SPIELART::GEWINN_STUFE Stufe = SPIELART::Einfach;
  short Spitzen = 0;
  short Wert = 0;
  bool Frei = false;
  bool Wiederholt = false;
};

// The person at the table. Before every event, when a request of the table
// waits and nothing is queued, it gives the next input: the bidding buttons
// by click or keys, the cut by click or keys, the discard by drags and
// clicks with a card taken back now and then, each card by click, drag or
// keys (now and then an illegal card first, or a look at the last trick),
// and every trick acknowledged by a click or a key.
class MENSCH_AM_TISCH {
 public:
  // At the table of that application's main window, once it is open.
  explicit MENSCH_AM_TISCH(const WELO_APPLICATION& app) : app_(app) {
    uhr_.setInterval(0);
    QObject::connect(&uhr_, &QTimer::timeout, [this] { Ziehen_Weiter(); });
  }

  void Handeln() {
    if (!(Maus.Modus & Maus_Wartend) || Maus.Fertig || zug_.Aktiv || Ovalis_Wartende_Ereignisse() > 0) return;
    if (++eingaben_im_spiel_ > 600) {
      ADD_FAILURE() << "Die Anfrage " << Maus.Modus << " wird nicht beantwortet.";
      Aussteigen();
      return;
    }
    if (Bei_Anfrage && Bei_Anfrage()) return;
    if (Maus.Modus & Maus_Letzter_Stich) {
      Taste_Senden('\r');
    } else if (Maus.Modus & Maus_Reizknoepfe) {
      Reizen();
    } else if (Maus.Modus & Maus_Abheben_Tasten) {
      Abheben();
    } else if (Maus.Modus & Maus_Druecken) {
      Druecken();
    } else if (Maus.Modus & Maus_Kartenvorschlag) {
      Karte();
    } else {
      ++Anzahl["quittiert"];
      if (zaehler_++ % 2) Klick(160, 60);
      else Taste_Senden(' ');
    }
  }

  // The game is left as the program offers it to a stuck test: a list load that is cancelled.
  void Aussteigen() {
    Skript_Datei_Waehlen(nullptr);
    Oberflaeche().Set_Abbruch(1, Folge_Liste_Geladen);
  }

  // --- input, in units of the table --------------------------------------------------------
  void Klick(int x, int y) {
    Ovalis_Sende_Maus_Druck(Fenster(), static_cast<short>(2 * x), static_cast<short>(2 * y), 1);
    Ovalis_Sende_Maus_Los(Fenster(), static_cast<short>(2 * x), static_cast<short>(2 * y), 0);
  }
  void Taste_Senden(unsigned long zeichen) { Ovalis_Sende_Zeichen(Fenster(), zeichen, 0); }
  void Pfeil(short taste) { Ovalis_Sende_Taste(Fenster(), taste, 0); }
  // Pressed, held past the table's pause, moved once the table follows the
  // mouse, and released once the table has seen it at its goal.
  void Ziehen(int x0, int y0, int x1, int y1) {
    zug_ = ZUG{true, 0, static_cast<short>(2 * x1), static_cast<short>(2 * y1)};
    Ovalis_Sende_Maus_Druck(Fenster(), static_cast<short>(2 * x0), static_cast<short>(2 * y0), 1);
    uhr_.start();
  }

  PLAYER* Ich() const { return WELOTISCH::Get_Single()->Player_By_Number(WELOTISCH::Mensch); }
  const EINBLATT* Hand() const { return Ich()->Kartenblatt(); }
  static int Karte_X(int i) { return 4 + 24 * (i - 1) + 10; }

  // --- what the person decides ------------------------------------------------------------------
  std::function<short()> Limit = [] { return short{0}; };  // bids up to this value
  std::function<bool()> Bei_Anfrage;                        // true: the test gave the input itself

  std::map<std::string, long> Anzahl;  // inputs by kind
  long Unerlaubt_Versucht = 0;
  void Neues_Spiel() { eingaben_im_spiel_ = 0; }

 private:
  struct ZUG {
    bool Aktiv = false;
    int Schritte = 0;
    short Ziel_X = 0, Ziel_Y = 0;
  };

  void Ziehen_Weiter() {
    if (!sysCON.Update) return;
    ++zug_.Schritte;
    if (zug_.Schritte == 4) {
      Ovalis_Sende_Maus_Bewegt(Fenster(), zug_.Ziel_X, static_cast<short>(zug_.Ziel_Y + 20), 1);
      Ovalis_Sende_Maus_Bewegt(Fenster(), zug_.Ziel_X, zug_.Ziel_Y, 1);
    } else if (zug_.Schritte == 8) {
      Ovalis_Sende_Maus_Los(Fenster(), zug_.Ziel_X, zug_.Ziel_Y, 0);
      uhr_.stop();
      zug_.Aktiv = false;
    }
  }

  void Reizen() {
    const bool bieten = Reiz.Wert <= Limit();
    if (zaehler_++ % 3 == 0) {
      ++Anzahl["reizen_taste"];
      Pfeil(bieten ? TASTE_HOCH : TASTE_RUNTER);
      Taste_Senden('\r');
    } else {
      ++Anzahl["reizen_klick"];
      Klick(80, bieten ? 20 : 33);
    }
  }

  // A refused cut first, once; then keys and clicks in turn.
  void Abheben() {
    const long n = schnitte_++;
    if (n == 0) {
      ++Anzahl["abheben_zu_wenig"];
      Klick(30, Abheben_Rahmen.Y + 3);
    } else if (n % 2 == 0) {
      ++Anzahl["abheben_klick"];
      Klick(30, static_cast<int>(Abheben_Rahmen.Y + 12 + n % 10));
    } else {
      ++Anzahl["abheben_taste"];
      Pfeil(TASTE_HOCH);
      Taste_Senden('\r');
    }
  }

  void Druecken() {
    const WELO* welo = WELOTISCH::Get_Single()->Spielkarten()->Der_Welo();
    const bool eins = welo->Karte[0] != KARTENOBJEKT::Keine_Karte, zwei = welo->Karte[1] != KARTENOBJEKT::Keine_Karte;
    if (eins && zwei) {
      if (zaehler_++ % 2) {
        ++Anzahl["druecken_knopf"];
        Klick(150, L_Un / 2 - 7);
      } else {
        ++Anzahl["druecken_return"];
        Taste_Senden('\r');
      }
      return;
    }
    if (eins && !zurueck_genommen_ && Anzahl["druecken_zurueck"] < 3) {
      // The first card goes back into the hand by a click on its widow place.
      zurueck_genommen_ = true;
      ++Anzahl["druecken_zurueck"];
      Klick(120, 70);
      return;
    }
    if (!eins) zurueck_genommen_ = false;
    const EINBLATT* hand = Hand();
    const KARTE k = Druecken_Vorschlag(hand, Ich()->Vorschlag_Info()->Trumpf);
    const int i = hand->Pos(k);
    if (zaehler_++ % 3 != 2) {
      ++Anzahl["druecken_zug"];
      Ziehen(Karte_X(i), 160, Karte_X(i), 90);
    } else {
      ++Anzahl["druecken_klick"];
      Klick(Karte_X(i), 160);
    }
  }

  void Karte() {
    const EINBLATT* hand = Hand();
    const POSITION p = Ich()->Position();
    const ARRAY_OF_KARTE legal = Legale_Karten(p);
    ++karten_;
    if ((Maus.Modus & Maus_Stapel_Zeigt_Stich) && karten_ % 13 == 0) {
      ++Anzahl["letzter_stich"];
      Klick(30, 90);
      return;
    }
    short i = 0;
    if (karten_ % 7 == 0) {
      for (short k = 1; k <= hand->Karten() && i == 0; ++k)
        if (!legal.Contains(hand->Get(k))) i = k;
      if (i != 0) ++Unerlaubt_Versucht;
    }
    if (i == 0) i = hand->Pos(legal.Get(static_cast<short>(1 + karten_ % legal.Karten())));
    switch (karten_ % 3) {
      case 0:
        ++Anzahl["karte_klick"];
        Klick(Karte_X(i), 160);
        break;
      case 1:
        ++Anzahl["karte_zug"];
        Ziehen(Karte_X(i), 160, Karte_X(i), 100);
        break;
      default:
        ++Anzahl["karte_taste"];
        Tasten_Zu(hand, i);
        break;
    }
  }

  // The arrow keys raise card i, Up plays it.
  void Tasten_Zu(const EINBLATT* hand, short i) {
    const short s = hand->Select(), n = hand->Karten();
    short c = s;
    if (s <= 0) {
      Pfeil(TASTE_RECHTS);
      c = s == 0 ? 1 : std::min<short>(n, static_cast<short>(-s));
    }
    for (; c < i; ++c) Pfeil(TASTE_RECHTS);
    for (; c > i; --c) Pfeil(TASTE_LINKS);
    Pfeil(TASTE_HOCH);
  }

  short Fenster() const { return app_.Hauptfenster; }

  const WELO_APPLICATION& app_;
  QTimer uhr_;
  ZUG zug_;
  long zaehler_ = 0, karten_ = 0, schnitte_ = 0, eingaben_im_spiel_ = 0;
  bool zurueck_genommen_ = false;
};

// The offscreen platform's notes that it cannot raise or size a window say
// nothing about the program; everything else the toolkit reports is shown.
inline void Toolkit_Meldung(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (!text.startsWith("This plugin does not support")) std::fprintf(stderr, "%s\n", qPrintable(text));
}

class ANWENDUNG_TEST : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(Toolkit_Meldung);
  }

  void SetUp() override {
    ASSERT_EQ(Win_Ovalis_Init(), 1);
    Ovalis_Schnelle_Waits(1);
    Ovalis_Wartezeiten_Leeren();
    TEST_APPLICATION::Nach_Dem_Start_Der_Schicht();
    Dialogperson() = DIALOG_PERSON();
    Dialog_Plattform_Setzen(&Dialogperson());
    Alertbox_Hook_Setzen(Alert_Merken);
    Aufgezeichnete_Alerts().clear();
    Ton_Aufnahme_Leeren();
    Hilfe_Aufnahme_Leeren();
    Assertion_Zuruecksetzen();
    Unerlaubte_Karten_Zuruecksetzen();
    Preference_Set_Datei((t / "welo.ini").c_str());
    ASSERT_TRUE(Path_Set_Program(WELO_BAU));
  }

  void TearDown() override {
    app.Vor_Dem_Ereignis = nullptr;
    Oberflaeche_Setzen(nullptr);
    WELOTISCH::Reset_Single();
    WELOTISCH::Set_Player_Fabrik(nullptr);
    Spielmodus() = SPIELMODUS();
    Maus = MAUS();
    Reiz = REIZ();
    Spieler_Aufgedeckt = 0;
    Tabell_Train = 0;
    Einstellungen_Bilder_Setzen(nullptr);
    Dialog_Plattform_Setzen(nullptr);
    Alertbox_Hook_Setzen(nullptr);
    Preference_Set_Datei(nullptr);
    Path_Set_Program(nullptr);
    Ovalis_Exit();
    Ovalis_Schnelle_Waits(0);
  }

  // The preferences as the user left them, before the program starts.
  void Vorher(const std::function<void(USER_PREFS*)>& setzen) {
    USER_PREFS* p = USER_PREFS::Get_Single();
    p->Load_Prefs();
    setzen(p);
    p->Save_Prefs();
  }

  void Starten() {
    app.Init();
    ASSERT_GE(app.Hauptfenster, 0);
    Ruhe();
  }

  void Ruhe() {
    for (int i = 0; i < 5; ++i) Ovalis_Abarbeiten();
  }

  short W() const { return app.Hauptfenster; }
  // A key of the menu: Strg with a letter.
  void Strg(char buchstabe) { Ovalis_Sende_Zeichen(W(), static_cast<unsigned long>(buchstabe - 'A' + 1), TASTE_CTRL); }
  // Handles the waiting events as the program's loop does, the menu brought
  // up to date before each; a game started by one of them runs inside it until it ends.
  void Ereignis() {
    while (Ovalis_Wartende_Ereignisse() > 0) {
      app.Adjust_Menu();
      Dispatch_Events();
    }
  }

  void Foto(const std::string& name) {
    std::string pfad = WELO_TEST_AUSGABE;
    pfad.append("/").append(name);
    ASSERT_TRUE(Ovalis_Bildschirmfoto(W(), pfad.c_str())) << name;
  }

  const MENUE_PUNKT* Punkt(long befehl) const { return Menue_Punkt(W(), befehl); }
  bool Aktiv(long befehl) const { return Menue_Befehl_Aktiv(W(), befehl) != 0; }

  WELOTISCH* Tisch() { return WELOTISCH::Get_Single(); }
  SPIELMODUS& Modus() { return Spielmodus(); }
  LISTE* Liste() { return Spielmodus().Normales_Spiel()->Liste(); }
  long Toene(const std::string& name) const {
    return static_cast<long>(std::count(app.Toene.begin(), app.Toene.end(), name));
  }

  TESTVERZEICHNIS t;
  TEST_APPLICATION app;
};
