/*
 * Checks that a time becomes the text DD.MM.YYYY, ten characters and the terminator, and that the
 * byte after those eleven stays untouched.
 */
#include "ovalis/datum.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

std::time_t Lokal(int jahr, int monat, int tag) {
  std::tm t{};
  t.tm_year = jahr - 1900;
  t.tm_mon = monat - 1;
  t.tm_mday = tag;
  // Noon keeps an hour's shift from changing the day, and -1 lets mktime determine whether summer
  // time applies.
  t.tm_hour = 12;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

TEST(GetDate, DayAndMonthHaveTwoDigits) {
  char datum[11];
  Get_Date_Zeit(Lokal(2000, 3, 7), datum);
  EXPECT_STREQ(datum, "07.03.2000");
  Get_Date_Zeit(Lokal(2026, 12, 31), datum);
  EXPECT_STREQ(datum, "31.12.2026");
}

TEST(GetDate, TodayHasTheFormAndFitsElevenBytes) {
  char datum[12];
  std::memset(datum, 'X', sizeof datum);
  Get_Date(datum);
  ASSERT_EQ(std::strlen(datum), 10u);
  EXPECT_EQ(datum[2], '.');
  EXPECT_EQ(datum[5], '.');
  EXPECT_EQ(datum[11], 'X');
}

TEST(GetDate, AYearBeyondFourDigitsGivesTheEmptyText) {
  char datum[12];
  std::memset(datum, 'X', sizeof datum);
  Get_Date_Zeit(Lokal(12345, 1, 1), datum);
  EXPECT_STREQ(datum, "");
  EXPECT_EQ(datum[11], 'X');
}

}  // namespace
