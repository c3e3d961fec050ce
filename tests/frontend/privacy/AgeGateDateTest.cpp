// The age gate's date: what the lists offer, what may be confirmed, the
// year field's rule and the order of the fields per language.

#include "frontend/privacy/AgeGateDate.h"

#include <gtest/gtest.h>

namespace {

using Vesko::AgeGateDate;
using Vesko::CalendarDate;

// 15 June 2026.
CalendarDate Today() { return {2026, 6, 15}; }

// Builds a date in a fixed order, year first, so the month's length is known by the time the day
// arrives. The results of the changes are not looked at, because some rows ask for days their
// month does not have.
AgeGateDate Picked(int year, int month, int day) {
  AgeGateDate date(Today);
  date.EndYear(std::to_string(year));
  date.ChangeMonth(month);
  date.ChangeDay(day);
  return date;
}

TEST(AgeGateDateTest, TheListsOfferByTheFourYearRuleWhileConfirmNeedsARealPastDateFrom1900) {
  // The list looks only at division by 4, so 1900 gets 29 days and 2001, which leaves 1, gets 28.
  // A year or month of 0 means not chosen yet and gives the longest month.
  EXPECT_EQ(AgeGateDate::DaysInMonth(1900, 2), 29) << "1900 is divisible by 4: the list offers the 29th";
  EXPECT_EQ(AgeGateDate::DaysInMonth(2001, 2), 28);
  EXPECT_EQ(AgeGateDate::DaysInMonth(2000, 4), 30);
  EXPECT_EQ(AgeGateDate::DaysInMonth(0, 4), 31) << "no year chosen";
  EXPECT_EQ(AgeGateDate::DaysInMonth(2000, 0), 31) << "no month chosen";

  struct Case {
    int year, month, day;
    bool valid;
  };
  // The rows sit on both edges of the allowed range: 1 January 1900 passes and the day before
  // fails, 14 June 2026 passes and the fixed today fails.
  const Case cases[] = {
      {1900, 2, 29, false},  // offered, but 1900 was no leap year
      {2000, 2, 29, true},   // divisible by 400
      {1904, 2, 29, true},   {1900, 1, 1, true},   {1899, 12, 31, false},
      {2026, 6, 15, false},  // today
      {2026, 6, 16, false},  // tomorrow
      {2030, 1, 1, false},   {2026, 6, 14, true},  // yesterday
      {2001, 4, 31, false},  {2001, 2, 29, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
    const AgeGateDate date = Picked(c.year, c.month, c.day);
    EXPECT_EQ(date.IsValid(), c.valid);
    // Compared apart from IsValid because the button's state is settled at a change and can lag
    // behind the day, as the next test shows.
    EXPECT_EQ(date.ConfirmEnabled(), c.valid);
  }
}

TEST(AgeGateDateTest, Day31ThenAprilGives30AndIsAcceptedOnceTheMonthListCloses) {
  AgeGateDate date(Today);
  date.EndYear("1990");
  ASSERT_TRUE(date.ChangeDay(31));
  // The verdict is reached before the day is clamped: 31 April is refused, then the day becomes
  // 30. The second call with the same month judges 30 April 1990 and accepts it.
  ASSERT_TRUE(date.ChangeMonth(4));
  EXPECT_EQ(date.Day(), 30) << "clamped into April";
  EXPECT_FALSE(date.ConfirmEnabled()) << "judged at the change, with day 31";
  // The list's closing applies the month again.
  ASSERT_TRUE(date.ChangeMonth(4));
  EXPECT_TRUE(date.ConfirmEnabled());

  // A year typed after the day and month brings the day into the month.
  AgeGateDate late(Today);
  late.ChangeDay(31);
  late.ChangeMonth(4);
  EXPECT_EQ(late.Day(), 31) << "no year: 31 days";
  // Unlike the month, the year needs no second call: the day comes down from 31 to 30 and the date
  // is accepted at once.
  late.EndYear("1990");
  EXPECT_EQ(late.Day(), 30);
  EXPECT_TRUE(late.ConfirmEnabled());
  AgeGateDate leap(Today);
  leap.ChangeDay(29);
  leap.ChangeMonth(2);
  leap.EndYear("2000");
  EXPECT_EQ(leap.Day(), 29);
  EXPECT_TRUE(leap.ConfirmEnabled());
  leap.EndYear("1900");
  EXPECT_EQ(leap.Day(), 29) << "the list's rule keeps the 29th in 1900";
  EXPECT_FALSE(leap.ConfirmEnabled());
  // 2001 does not divide by 4, so the 29th becomes the 28th, a real past date, and confirm comes
  // back.
  leap.EndYear("2001");
  EXPECT_EQ(leap.Day(), 28);
  EXPECT_TRUE(leap.ConfirmEnabled());

  AgeGateDate fresh(Today);
  fresh.ChangeMonth(3);
  EXPECT_EQ(fresh.Day(), 1) << "choosing a month sets an unchosen day to 1";
  // Refused values leave the date as it was: day 0 and day 32 keep the 1, month 13 keeps March.
  EXPECT_FALSE(fresh.ChangeDay(0));
  EXPECT_FALSE(fresh.ChangeDay(32));
  EXPECT_FALSE(fresh.ChangeMonth(13));
  EXPECT_EQ(fresh.Day(), 1);
  EXPECT_EQ(fresh.Month(), 3);
}

TEST(AgeGateDateTest, TheYearFieldShowsOnlyTheAcceptedYear) {
  AgeGateDate date(Today);
  struct Step {
    const char* typed;
    const char* shown;
    int year;
  };
  // The steps run on one date, so each row starts from the year the row before it left. Signs,
  // letters, a double zero and a fifth digit are refused and the field goes back to the accepted
  // year; an empty field clears it to 0, and 0042 is taken as 42.
  const Step steps[] = {{"0", "", 0},        {"", "", 0},        {"1", "1", 1},       {"19", "19", 19},
                        {"198", "198", 198}, {"1985", "1985", 1985}, {"-5", "1985", 1985}, {"19x", "1985", 1985},
                        {"00", "1985", 1985}, {"", "", 0},        {"0042", "42", 42},  {"12345", "42", 42}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.typed);
    EXPECT_EQ(date.TypeYear(step.typed), step.shown);
    EXPECT_EQ(date.Year(), step.year);
  }
}

TEST(AgeGateDateTest, OnlyTheUsCultureWritesTheMonthFirst) {
  EXPECT_TRUE(AgeGateDate::MonthFirst("en-US"));
  // British English is the telling row: it shares its language with the US culture, so the
  // language alone must not decide.
  for (const char* code : {"en-GB", "fr", "fr-FR", "it", "de", "es", "pt-BR"}) EXPECT_FALSE(AgeGateDate::MonthFirst(code)) << code;
}

}  // namespace
