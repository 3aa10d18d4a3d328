/*
 * Checks the views that tell a player where the cards of one suit are: in his own hand, in the
 * current trick, gone, or still in play. The first tests fill views by hand or from an array of
 * locations and check the order of entries, the folding of suits and the handling of bad input.
 * The fixture then deals an unshuffled deck and plays one trick, because a view filled from the
 * game depends on the seat, on whether the widow was seen and on the stage of the trick. Finally
 * the two ways of filling a view from a game are compared entry by entry.
 */
#include "logic/wo.h"

#include <gtest/gtest.h>

#include "model/spielkarten.h"
#include "ovalis/assertion.h"

namespace {

TEST(Kartenorte, FrischGeleerteSichtIstUnbesetztUndUngueltig) {
  ARRAY_OF_FARBKARTEN_BB bb;
  ARRAY_OF_FARBKARTEN_TR tr;
  ARRAY_OF_FARBKARTEN_N n;
  ARRAY_OF_FARBKARTEN* sichten[] = {&bb, &tr, &n};
  // The views have 7, 11 and 8 entries. Anzahl() gives the last index, not the count, which is why
  // loops over a view run up to and including it.
  short spalten[] = {7, 11, 8};
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(sichten[s]->Anzahl(), spalten[s] - 1);
    // A view becomes valid only once its entries have a location; here they are all still
    // Unbesetzt.
    EXPECT_EQ(sichten[s]->Is_Valid(), 0);
    for (short i = 0; i <= sichten[s]->Anzahl(); ++i)
      EXPECT_EQ(sichten[s]->Get_Wo(sichten[s]->Eintrag(i)), Unbesetzt);
  }
}

// The position of a card is fixed by its view. The side-suit view has no jack; the trump view
// starts with the same seven cards and adds the four jacks at 7 to 10, from Karo up to Kreuz; the
// null view follows the BLATT values 1 to 8, so its entry 3 is the jack.
TEST(Kartenorte, FesteEintragslisten) {
  ARRAY_OF_FARBKARTEN_BB bb;
  ARRAY_OF_FARBKARTEN_TR tr;
  ARRAY_OF_FARBKARTEN_N n;
  const KARTE erwartet_bb[] = {KARTENOBJEKT::Kreuz_Sieben, KARTENOBJEKT::Kreuz_Acht,   KARTENOBJEKT::Kreuz_Neun,
                               KARTENOBJEKT::Kreuz_Dame,   KARTENOBJEKT::Kreuz_Koenig, KARTENOBJEKT::Kreuz_Zehn,
                               KARTENOBJEKT::Kreuz_As};
  for (short i = 0; i < 7; ++i) {
    EXPECT_EQ(bb.Eintrag(i), erwartet_bb[i]);
    EXPECT_EQ(tr.Eintrag(i), erwartet_bb[i]);
  }
  EXPECT_EQ(tr.Eintrag(7), KARTENOBJEKT::Karo_Bube);
  EXPECT_EQ(tr.Eintrag(8), KARTENOBJEKT::Herz_Bube);
  EXPECT_EQ(tr.Eintrag(9), KARTENOBJEKT::Pik_Bube);
  EXPECT_EQ(tr.Eintrag(10), KARTENOBJEKT::Kreuz_Bube);
  for (short i = 0; i < 8; ++i) EXPECT_EQ(n.Eintrag(i), Karte(Kreuz, static_cast<BLATT>(i + 1)));
}

// A side-suit view stores one entry per rank under the Kreuz card. Setting the Herz king therefore
// also answers for the Kreuz and Karo kings. Modulo_Farbe maps a card to that Kreuz entry, and
// Append_Farbe turns the entry back into a card of the wanted suit.
TEST(Kartenorte, AndereFarbeLiestDenKreuzEintrag) {
  ARRAY_OF_FARBKARTEN_BB bb;
  bb.Set_Wo(KARTENOBJEKT::Herz_Koenig, Draussen);
  EXPECT_EQ(bb.Get_Wo(KARTENOBJEKT::Kreuz_Koenig), Draussen);
  EXPECT_EQ(bb.Get_Wo(KARTENOBJEKT::Karo_Koenig), Draussen);
  EXPECT_EQ(bb.Position(KARTENOBJEKT::Kreuz_Koenig), 4);
  EXPECT_EQ(bb.Modulo_Farbe(KARTENOBJEKT::Herz_Zehn), KARTENOBJEKT::Kreuz_Zehn);
  EXPECT_EQ(bb.Append_Farbe(KARTENOBJEKT::Kreuz_Zehn, Karo), KARTENOBJEKT::Karo_Zehn);
}

// All four jacks are trumps at once, so folding them onto Kreuz would merge four different cards.
// Both conversions leave a jack as it is, while the ace still changes suit.
TEST(Kartenorte, BubenBleibenInDerTrumpfsichtSieSelbst) {
  ARRAY_OF_FARBKARTEN_TR tr;
  tr.Set_Wo(KARTENOBJEKT::Herz_Bube, Ich);
  EXPECT_EQ(tr.Get_Wo(KARTENOBJEKT::Herz_Bube), Ich);
  EXPECT_EQ(tr.Get_Wo(KARTENOBJEKT::Kreuz_Bube), Unbesetzt);
  EXPECT_EQ(tr.Append_Farbe(KARTENOBJEKT::Pik_Bube, Karo), KARTENOBJEKT::Pik_Bube);
  EXPECT_EQ(tr.Append_Farbe(KARTENOBJEKT::Kreuz_As, Karo), KARTENOBJEKT::Karo_As);
  EXPECT_EQ(tr.Modulo_Farbe(KARTENOBJEKT::Karo_Bube), KARTENOBJEKT::Karo_Bube);
  EXPECT_EQ(tr.Position(KARTENOBJEKT::Kreuz_Bube), 10);
  EXPECT_TRUE(tr.is_InBlatt(KARTENOBJEKT::Karo_Bube));
}

// Here the jack folds onto Kreuz like other ranks: the location set for the Pik jack is read back
// through the Karo jack.
TEST(Kartenorte, ImNullIstDerBubeEineGewoehnlicheKarte) {
  ARRAY_OF_FARBKARTEN_N n;
  n.Set_Wo(KARTENOBJEKT::Pik_Bube, Im_Stich);
  EXPECT_EQ(n.Position(KARTENOBJEKT::Kreuz_Bube), 3);
  EXPECT_EQ(n.Get_Wo(KARTENOBJEKT::Karo_Bube), Im_Stich);
}

// Accesses that would index outside the view are reported and skipped.
TEST(Kartenorte, UnbekannteKarteUndUngueltigerOrtAendernNichts) {
  // Seven of the calls before the count are bad: four Set_Wo calls (a jack, an unknown card, an
  // unknown location, and Unbesetzt, which cannot be set), two Get_Wo calls and one Eintrag past
  // the end. Reading the Kreuz ace is legal and shows that the refused locations left no trace.
  // Position comes after the count, so its -1 is checked without saying whether it reports.
  ARRAY_OF_FARBKARTEN_BB bb;
  Assertion_Zuruecksetzen();
  bb.Set_Wo(KARTENOBJEKT::Pik_Bube, Ich);
  bb.Set_Wo(static_cast<KARTE>(99), Ich);
  bb.Set_Wo(KARTENOBJEKT::Kreuz_As, static_cast<WO>(7));
  bb.Set_Wo(KARTENOBJEKT::Kreuz_As, Unbesetzt);
  EXPECT_EQ(bb.Get_Wo(KARTENOBJEKT::Kreuz_Bube), Unbesetzt);
  EXPECT_EQ(bb.Get_Wo(KARTENOBJEKT::Keine_Karte), Unbesetzt);
  EXPECT_EQ(bb.Eintrag(7), KARTENOBJEKT::Keine_Karte);
  EXPECT_EQ(bb.Get_Wo(KARTENOBJEKT::Kreuz_As), Unbesetzt);
  EXPECT_EQ(Assertion_Anzahl(), 7);
  EXPECT_EQ(bb.Position(KARTENOBJEKT::Kreuz_Bube), -1);
}

// One array is read in three layouts, and the same index can mean different cards: tp[4] is the
// jack place for a side suit, the jack itself in null, and the queen among trumps, where the jacks
// follow at 8 to 11. Index 0 belongs to no card, so Unbesetzt there does no harm.
TEST(Kartenorte, AusOrtsarrayNachBlattUndSpalte) {
  WO tp[13];
  for (int i = 0; i < 13; ++i) tp[i] = static_cast<WO>(i % 4);
  tp[0] = Unbesetzt;
  tp[4] = static_cast<WO>(200);  // the jack place of a side-suit situation holds no card

  ARRAY_OF_FARBKARTEN_BB bb;
  bb.Set_Wo_From_Tp_BB(tp);
  EXPECT_TRUE(bb.Is_Valid());
  // Index 4 is skipped, so entry 3, the queen, comes from tp[5], which holds 5 % 4 = 1.
  const short bb_index[] = {1, 2, 3, 5, 6, 7, 8};
  for (short i = 0; i < 7; ++i) EXPECT_EQ(bb.Get_Wo(bb.Eintrag(i)), tp[bb_index[i]]) << i;

  ARRAY_OF_FARBKARTEN_N n;
  // The null view does read index 4, so the value 200 has to give way to a real location first.
  tp[4] = Draussen;
  n.Set_Wo_From_Tp_N(tp);
  EXPECT_TRUE(n.Is_Valid());
  for (short i = 0; i < 8; ++i) EXPECT_EQ(n.Get_Wo(n.Eintrag(i)), tp[i + 1]) << i;

  ARRAY_OF_FARBKARTEN_TR tr;
  tr.Set_Wo_From_Tp_TR(tp);
  EXPECT_TRUE(tr.Is_Valid());
  for (short i = 0; i < 11; ++i) EXPECT_EQ(tr.Get_Wo(tr.Eintrag(i)), tp[i + 1]) << i;
  EXPECT_EQ(tr.Get_Wo(KARTENOBJEKT::Kreuz_Bube), tp[11]);
}

// A single card without a location is enough to make the whole view invalid: tp[3] feeds entry 2,
// the nine.
TEST(Kartenorte, UngueltigerOrtImArrayLaesstDieSichtUngueltig) {
  WO tp[13];
  for (auto& w : tp) w = Im_Spiel;
  tp[3] = Unbesetzt;
  ARRAY_OF_FARBKARTEN_N n;
  n.Set_Wo_From_Tp_N(tp);
  EXPECT_FALSE(n.Is_Valid());
}

// Who may know where a card is: a later fact overrides an earlier one, and the
// widow or the discards read as still out to a player who has not seen them.
TEST(Kartenorte, OrtsregelEinerKarte) {
  // The trick outranks everything, even the player's own hand. A card in a pile is gone, unless it
  // belongs to the widow and the player has not seen that: 0 1 1 0 0 gives Im_Spiel, 0 1 1 1 0
  // gives Draussen. A widow card not yet in a pile reads as in play either way.
  struct Fall {
    int eigen, stapel, welo, gesehen, stich;
    WO erwartet;
  } faelle[] = {
      {0, 0, 0, 0, 0, Im_Spiel}, {1, 0, 0, 0, 0, Ich},      {0, 1, 0, 0, 0, Draussen},
      {0, 0, 0, 0, 1, Im_Stich}, {1, 0, 0, 0, 1, Im_Stich}, {0, 1, 1, 0, 0, Im_Spiel},
      {0, 1, 1, 1, 0, Draussen}, {0, 0, 1, 0, 0, Im_Spiel}, {0, 0, 1, 1, 0, Im_Spiel},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Wo_Aus_Lage(f.eigen, f.stapel, f.welo, f.gesehen, f.stich), f.erwartet)
        << f.eigen << f.stapel << f.welo << f.gesehen << f.stich;
}

}  // namespace

namespace {

// The unshuffled deal: Hinterhand 11 14 17 24 27 32 35 38 43 46, Vorhand 12 15
// 18 25 28 33 36 41 44 47, Mittelhand 13 16 21 26 31 34 37 42 45 48, widow 22 23.
class Kartenorte_im_Spiel : public ::testing::Test {
 protected:
  // Each Karte_geben gives one card to every hand. Three rounds use up nine cards, so the widow
  // gets the tenth and eleventh, 22 and 23; dealing it at another point would change the hands the
  // tests rely on.
  void SetUp() override {
    karten.Initialise();
    for (int i = 0; i < 3; ++i) karten.Karte_geben();
    karten.Welo_geben();
    for (int i = 0; i < 7; ++i) karten.Karte_geben();
  }
  // Karte_Ausspielen wants the place in the hand, not the card, so the place is looked up at the
  // moment of playing.
  void Spielen(POSITION p, KARTE karte) { karten.Karte_Ausspielen(p, Vorhand, karten.Bei_Spieler(p)->Pos(karte)); }
  WO Ort(const ARRAY_OF_FARBKARTEN& sicht, KARTE karte) { return sicht.Get_Wo(karte); }
  SPIELKARTEN karten;
};

// Vorhand declares, takes up the widow and lays away Kreuz 8 and Pik 9, then
// leads the Kreuz As; Mittelhand follows with the Kreuz 9.
TEST_F(Kartenorte_im_Spiel, SichtDerSpielerAufDieKreuzfarbe) {
  karten.Welo_Aufnehmen(Vorhand);
  karten.Druecken_Karte_Weglegen(Vorhand, KARTENOBJEKT::Kreuz_Acht);
  karten.Druecken_Karte_Weglegen(Vorhand, KARTENOBJEKT::Pik_Neun);
  karten.Druecken_Fertig();
  Spielen(Vorhand, KARTENOBJEKT::Kreuz_As);
  Spielen(Mittelhand, KARTENOBJEKT::Kreuz_Neun);

  ARRAY_OF_FARBKARTEN_BB gegner;
  // The last argument says whether this player has seen the widow and the discards; a defender
  // passes 0.
  gegner.Set_Wo_From_Spielkarten(&karten, karten.Bei_Spieler(Hinterhand), Kreuz, 0);
  EXPECT_TRUE(gegner.Is_Valid());
  EXPECT_EQ(Ort(gegner, KARTENOBJEKT::Kreuz_Sieben), Ich);
  EXPECT_EQ(Ort(gegner, KARTENOBJEKT::Kreuz_Acht), Im_Spiel);  // laid away: the defender has not seen it
  EXPECT_EQ(Ort(gegner, KARTENOBJEKT::Kreuz_Neun), Im_Stich);  // came from another hand
  EXPECT_EQ(Ort(gegner, KARTENOBJEKT::Kreuz_Dame), Im_Spiel);
  EXPECT_EQ(Ort(gegner, KARTENOBJEKT::Kreuz_Zehn), Ich);
  EXPECT_EQ(Ort(gegner, KARTENOBJEKT::Kreuz_As), Im_Stich);

  ARRAY_OF_FARBKARTEN_BB allein;
  // The declarer passes 1, so his own discard counts as gone instead of possibly being in another
  // hand.
  allein.Set_Wo_From_Spielkarten(&karten, karten.Bei_Spieler(Vorhand), Kreuz, 1);
  EXPECT_EQ(Ort(allein, KARTENOBJEKT::Kreuz_Acht), Draussen);  // he laid it away himself
  EXPECT_EQ(Ort(allein, KARTENOBJEKT::Kreuz_Dame), Ich);

  // The third card of the trick is never "in the trick" for a decision.
  Spielen(Hinterhand, KARTENOBJEKT::Kreuz_Sieben);
  ARRAY_OF_FARBKARTEN_BB mittel;
  mittel.Set_Wo_From_Spielkarten(&karten, karten.Bei_Spieler(Mittelhand), Kreuz, 0);
  EXPECT_EQ(Ort(mittel, KARTENOBJEKT::Kreuz_Sieben), Im_Spiel);
  EXPECT_EQ(Ort(mittel, KARTENOBJEKT::Kreuz_Koenig), Ich);

  karten.Stich_Ablegen(Vorhand, Vorhand, Alleinspieler);
  // The view is filled again because the cards have moved. The trick cards are now gone for
  // everyone, but the discarded Kreuz 8 stays in play for the defender, who still cannot know
  // about it.
  mittel.Set_Wo_From_Spielkarten(&karten, karten.Bei_Spieler(Mittelhand), Kreuz, 0);
  EXPECT_EQ(Ort(mittel, KARTENOBJEKT::Kreuz_Sieben), Draussen);
  EXPECT_EQ(Ort(mittel, KARTENOBJEKT::Kreuz_As), Draussen);
  EXPECT_EQ(Ort(mittel, KARTENOBJEKT::Kreuz_Acht), Im_Spiel);
}

// The decision fills its views from the locations worked out in one pass; they
// must read exactly as the view filled card by card, for every seat, suit and
// view, whether or not the widow was seen, at every stage of a trick.
TEST_F(Kartenorte_im_Spiel, OrteInEinemDurchgangWieKarteFuerKarte) {
  // One call compares 3 seats, 2 states of knowledge, 4 suits and 3 views, with 7 + 11 + 8 = 26
  // entries per suit, so 624 entries in all. The text names the stage in a failure message.
  auto vergleichen = [&](const char* stand) {
    for (int p = 0; p < 3; ++p)
      for (int gesehen = 0; gesehen <= 1; ++gesehen) {
        const EINBLATT* hand = karten.Bei_Spieler(static_cast<POSITION>(p));
        KARTENORTE orte;
        // Worked out once per seat and state of knowledge, then used for all suits and views, so
        // it must not depend on either.
        Kartenorte_Ermitteln(&karten, hand, gesehen, &orte);
        for (FARBE f : {Kreuz, Pik, Herz, Karo}) {
          ARRAY_OF_FARBKARTEN_BB bb1, bb2;
          ARRAY_OF_FARBKARTEN_TR tr1, tr2;
          ARRAY_OF_FARBKARTEN_N n1, n2;
          // Both lists must name the views in the same order, since one index picks the pair to
          // compare.
          ARRAY_OF_FARBKARTEN* einzeln[] = {&bb1, &tr1, &n1};
          ARRAY_OF_FARBKARTEN* gesammelt[] = {&bb2, &tr2, &n2};
          for (int v = 0; v < 3; ++v) {
            einzeln[v]->Set_Wo_From_Spielkarten(&karten, hand, f, gesehen);
            gesammelt[v]->Set_Wo_From_Kartenorte(&orte, f);
            EXPECT_TRUE(gesammelt[v]->Is_Valid());
            for (short i = 0; i <= einzeln[v]->Anzahl(); ++i)
              EXPECT_EQ(gesammelt[v]->Ort(i), einzeln[v]->Ort(i))
                  << stand << ": seat " << p << " seen " << gesehen << " suit " << f << " view " << v << " entry " << i;
          }
        }
      }
  };
  vergleichen("dealt");
  karten.Welo_Aufnehmen(Vorhand);
  karten.Druecken_Karte_Weglegen(Vorhand, KARTENOBJEKT::Kreuz_Acht);
  karten.Druecken_Karte_Weglegen(Vorhand, KARTENOBJEKT::Pik_Neun);
  karten.Druecken_Fertig();
  vergleichen("laid away");
  Spielen(Vorhand, KARTENOBJEKT::Kreuz_As);
  vergleichen("one card in the trick");
  Spielen(Mittelhand, KARTENOBJEKT::Kreuz_Neun);
  vergleichen("two cards in the trick");
  Spielen(Hinterhand, KARTENOBJEKT::Kreuz_Sieben);
  vergleichen("three cards in the trick");
  karten.Stich_Ablegen(Vorhand, Vorhand, Alleinspieler);
  vergleichen("trick put away");
}

// A hand game: the widow goes to the declarer's pile unseen by anyone.
TEST_F(Kartenorte_im_Spiel, HandspielZeigtDenWeloNiemandem) {
  // Welo_Aufnehmen is left out, so Pik 8 and 9 were never in the declarer's hand and read as in
  // play even for him.
  karten.Druecken_Fertig();
  ARRAY_OF_FARBKARTEN_TR trumpf;
  trumpf.Set_Wo_From_Spielkarten(&karten, karten.Bei_Spieler(Vorhand), Pik, 0);
  EXPECT_TRUE(trumpf.Is_Valid());
  EXPECT_EQ(Ort(trumpf, KARTENOBJEKT::Pik_Acht), Im_Spiel);
  EXPECT_EQ(Ort(trumpf, KARTENOBJEKT::Pik_Neun), Im_Spiel);
  EXPECT_EQ(Ort(trumpf, KARTENOBJEKT::Pik_Bube), Im_Spiel);
  EXPECT_EQ(Ort(trumpf, KARTENOBJEKT::Kreuz_Bube), Im_Spiel);
  EXPECT_EQ(Ort(trumpf, KARTENOBJEKT::Karo_Bube), Ich);
  EXPECT_EQ(Ort(trumpf, KARTENOBJEKT::Pik_Dame), Ich);
  ARRAY_OF_FARBKARTEN_N null;
  // The same Pik jack that was in play for Vorhand is Ich for Hinterhand, who holds it.
  null.Set_Wo_From_Spielkarten(&karten, karten.Bei_Spieler(Hinterhand), Pik, 0);
  EXPECT_EQ(Ort(null, KARTENOBJEKT::Pik_Bube), Ich);
  EXPECT_EQ(Ort(null, KARTENOBJEKT::Pik_Sieben), Im_Spiel);
}

}  // namespace
