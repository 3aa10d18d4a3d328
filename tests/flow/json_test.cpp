/*
 * Checks a strict JSON reader and, on top of it, the reading and writing of one-line game records.
 * The JSON tests feed literal texts to Json_Lesen and look at the value tree or the error text.
 * The record tests join an opening brace, the shared Deal fragment and a tail of further keys, so
 * a case departs from a valid record only in its tail or in one patched card. Rejections of
 * records are matched on part of the message, so its wording is under test too.
 */
#include "flow/json.h"

#include <gtest/gtest.h>

#include "flow/spielprotokoll.h"

namespace {

TEST(Json, ReadsObjectsListsTextsAndIntegers) {
  JSON_WERT w;
  std::string fehler;
  ASSERT_TRUE(Json_Lesen(R"( {"a":[1,-2,0],"b":"x\"\u00e4\ud83d\ude00","c":true,"d":null} )", &w, &fehler)) << fehler;
  ASSERT_EQ(w.Art, JSON_WERT::Objekt);
  EXPECT_EQ(w.Feld("a")->Elemente[1].Ganzzahl, -2);
  EXPECT_EQ(w.Feld("b")->Zeichen, "x\"\xC3\xA4\xF0\x9F\x98\x80");
  EXPECT_EQ(w.Feld("c")->Wahr, 1);
  EXPECT_EQ(w.Feld("d")->Art, JSON_WERT::Null);
  EXPECT_EQ(w.Feld("e"), nullptr);
}

TEST(Json, RejectsWhatIsNotStrictJson) {
  for (const char* text : {"", "{", "{\"a\":1,}", "[1 2]", "{\"a\":1}x", "{\"a\":1,\"a\":2}", "01", "1.", "-", "1e",
                           ".5", "1.e3", "\"a\nb\"", "\"\\x\"", "\"\\ud800\"", "tru",
                           "[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]"}) {
    JSON_WERT w;
    std::string fehler;
    EXPECT_FALSE(Json_Lesen(text, &w, &fehler)) << text;
    EXPECT_FALSE(fehler.empty()) << text;
  }
}

// Fractions, exponents and integers too large for a card or a bid are JSON
// all the same: read, and refused only where a key needs an integer.
TEST(Json, ReadsEveryNumberAndMarksWhatIsNoInteger) {
  // Form and size decide the kind, not the value: 0.0 and 1e3 are whole numbers but stay
  // Kommazahl, and the last text lies above the signed 64-bit limit of about 9.22e18.
  for (const char* text : {"1.5", "-0.25", "1e3", "2E-2", "0.0", "99999999999999999999"}) {
    JSON_WERT w;
    std::string fehler;
    ASSERT_TRUE(Json_Lesen(text, &w, &fehler)) << text << ": " << fehler;
    EXPECT_EQ(w.Art, JSON_WERT::Kommazahl) << text;
  }
  JSON_WERT w;
  std::string fehler;
  ASSERT_TRUE(Json_Lesen("[-12,0,1000000000000]", &w, &fehler)) << fehler;
  EXPECT_EQ(w.Elemente[0].Ganzzahl, -12);
  EXPECT_EQ(w.Elemente[2].Art, JSON_WERT::Zahl);
  EXPECT_EQ(w.Elemente[2].Ganzzahl, 1000000000000LL);
}

TEST(Json, TextRoundTrips) {
  JSON_WERT w;
  std::string fehler;
  const std::string text = "a\"b\\c\n\x01";
  // The reader refuses a raw line break inside a string, so Json_Text has to escape it for this to
  // pass.
  ASSERT_TRUE(Json_Lesen(Json_Text(text), &w, &fehler));
  EXPECT_EQ(w.Zeichen, text);
}

// Ten cards for each seat and two for the widow; the deal closes its own brace, the outer object
// stays open. The text 48] occurs once, at the end of mittelhand, and later tests search for it to
// swap that card.
const char* const Deal =
    R"("deal":{"hinterhand":[11,14,17,24,27,32,35,38,43,46],"vorhand":[12,15,18,25,28,33,36,41,44,47],)"
    R"("mittelhand":[13,16,21,26,31,34,37,42,45,48],"welo":[22,23]})";

TEST(Spielprotokoll, WriterAndReaderAgree) {
  SPIELPROTOKOLL p;
  std::string meldung;
  // The discard mixes widow card 22 with 13 from Mittelhand's own ten, and the three cards make
  // one trick: 12 from Vorhand, 16 from Mittelhand, 11 from Hinterhand.
  ASSERT_TRUE(Protokoll_Lesen(std::string("{") + Deal + R"(,"bid":20,"declarer":"mittelhand","hand":false,)"
                                  R"("discard":[22,13],"trumpf":4,"typ":0,"cards":[12,16,11],"seed":7,)"
                                  R"("names":["a","b\"","c"],"extra":{"x":1}})",
                              &p, &meldung)) << meldung;
  EXPECT_EQ(p.Allein, Mittelhand);
  EXPECT_EQ(p.Kartenzahl, 3);
  EXPECT_EQ(p.Seed, 7);
  EXPECT_EQ(p.Namen[1], "b\"");
  SPIELPROTOKOLL q;
  std::string fehler;
  ASSERT_TRUE(Protokoll_Lesen(Protokoll_Zeile(p), &q, &fehler)) << fehler;
  EXPECT_EQ(Protokoll_Zeile(q), Protokoll_Zeile(p));
  EXPECT_EQ(Protokoll_Zeile(p).find("extra"), std::string::npos);
}

struct KAPUTT {
  const char* rest;     // after the deal
  const char* meldung;  // part of the message
};

void PrintTo(const KAPUTT& k, std::ostream* os) { *os << k.meldung; }

class Protokoll_Kaputt : public ::testing::TestWithParam<KAPUTT> {};

TEST_P(Protokoll_Kaputt, IsRejectedWithAMessage) {
  SPIELPROTOKOLL p;
  std::string fehler;
  EXPECT_FALSE(Protokoll_Lesen(std::string("{") + Deal + GetParam().rest, &p, &fehler));
  EXPECT_NE(fehler.find(GetParam().meldung), std::string::npos) << fehler;
}

// A tail may lack several keys, and the message must name the right one: bid before declarer. In
// cards [12,19], 12 is in Vorhand's hand but 19 is nowhere in the deal, and the message counts
// from 1, hence Karte 2.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Protokoll_Kaputt,
    ::testing::Values(KAPUTT{"}", "\"bid\" fehlt"},
                      KAPUTT{R"(,"bid":18})", "\"declarer\" fehlt"},
                      KAPUTT{R"(,"bid":18,"declarer":"links","hand":true,"trumpf":1,"typ":2,"cards":[]})", "declarer"},
                      KAPUTT{R"(,"bid":18,"declarer":"vorhand","hand":true,"trumpf":1,"typ":0,"cards":[]})", "Handspiel"},
                      KAPUTT{R"(,"bid":18,"declarer":"vorhand","hand":false,"trumpf":1,"typ":0,"cards":[]})", "\"discard\" fehlt"},
                      KAPUTT{R"(,"bid":18,"declarer":"vorhand","hand":false,"discard":[22,22],"trumpf":1,"typ":0,"cards":[]})", "zweimal"},
                      KAPUTT{R"(,"bid":18,"declarer":"vorhand","hand":false,"discard":[22,23],"trumpf":8,"typ":0,"cards":[]})", "trumpf"},
                      KAPUTT{R"(,"bid":18,"declarer":"vorhand","hand":false,"discard":[22,23],"trumpf":1,"typ":1,"cards":[]})", "Nullspiel"},
                      KAPUTT{R"(,"bid":18,"declarer":"vorhand","hand":false,"discard":[22,23],"trumpf":1,"typ":0,"cards":[12,19]})", "Karte 2"},
                      KAPUTT{R"(,"bid":18,"declarer":"vorhand","hand":false,"discard":[22,23],"trumpf":1,"typ":0})", "\"cards\" fehlt"}));

// "Anything added must be optional": a key of another writer never spoils a
// record, whatever JSON it holds; a key of the record needs its integer.
TEST(Spielprotokoll, AddedKeysWithAnyNumberAreIgnored) {
  SPIELPROTOKOLL p;
  std::string fehler;
  EXPECT_TRUE(Protokoll_Lesen(std::string("{") + Deal + R"(,"bid":0,"dauer":1.25,"punkte":[3e2,-0.5]})", &p, &fehler))
      << fehler;
  EXPECT_FALSE(Protokoll_Lesen(std::string("{") + Deal + R"(,"bid":18.5})", &p, &fehler));
  EXPECT_NE(fehler.find("\"bid\" ist keine ganze Zahl"), std::string::npos) << fehler;
  std::string bruch = std::string("{") + Deal + R"(,"bid":0})";
  // Replacing two characters keeps the bracket and gives 48.0], which reads as Kommazahl and so is
  // no card, although its value is whole.
  bruch.replace(bruch.find("48]"), 2, "48.0");
  EXPECT_FALSE(Protokoll_Lesen(bruch, &p, &fehler));
  EXPECT_NE(fehler.find("keine Karte"), std::string::npos) << fehler;
}

TEST(Spielprotokoll, DealsMustBe32DistinctCards) {
  SPIELPROTOKOLL p;
  std::string fehler;
  std::string doppelt = std::string("{") + Deal + R"(,"bid":0})";
  doppelt.replace(doppelt.find("48]"), 2, "47");
  EXPECT_FALSE(Protokoll_Lesen(doppelt, &p, &fehler));
  EXPECT_NE(fehler.find("47 wird zweimal"), std::string::npos) << fehler;
  std::string falsch = std::string("{") + Deal + R"(,"bid":0})";
  falsch.replace(falsch.find("48]"), 2, "49");
  EXPECT_FALSE(Protokoll_Lesen(falsch, &p, &fehler));
  EXPECT_NE(fehler.find("keine Karte"), std::string::npos) << fehler;
}

}  // namespace
