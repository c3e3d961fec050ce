/*
 * Tests a calendar date and time type: validated construction, arithmetic, pattern formatting, ISO
 * 8601 text, local zones and a replaceable clock. A tick is 100 ns, counted from the start of year
 * 1, and each value carries a kind (Utc, Local or Unspecified) that decides its zone suffix and
 * conversion. Tests whose expected text depends on local time hold a ScopedTimeZone, which changes
 * the TZ variable of the whole process until it goes out of scope. The fake clock is shared state
 * too and has to be switched off by the test that sets it.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using Engine::DateTime;
using Engine::DateTimeKind;

namespace {

// Invalid parts fail the calling test but still return a default value, so the test goes on
// without reading an empty optional.
DateTime Make(int y, int mo, int d, int h, int mi, int s, int ms, DateTimeKind kind = DateTimeKind::Utc) {
  auto v = DateTime::FromParts(y, mo, d, h, mi, s, ms, kind);
  EXPECT_TRUE(v);
  return v.value_or(DateTime());
}

// Runs a block with a fixed local zone (POSIX rules, no zone database needed).
class ScopedTimeZone {
public:
  explicit ScopedTimeZone(const char* tz) {
    // The text is copied because the pointer from getenv may no longer be valid after setenv
    // changes the variable.
    if (const char* old = std::getenv("TZ")) m_Old = old;
    setenv("TZ", tz, 1);
    // The C library takes over the new rules here. Changing the variable alone need not affect
    // later conversions.
    tzset();
  }
  // Runs on every way out of the scope, including the early return of a failed ASSERT, so the zone
  // does not leak into later tests.
  ~ScopedTimeZone() {
    if (m_Old)
      setenv("TZ", m_Old->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

private:
  // Empty means that TZ was not set at all, which differs from being set to an empty string. The
  // destructor then removes the variable instead of assigning one.
  std::optional<std::string> m_Old;
};

// Central European rules: +01:00, +02:00 from the last Sunday of March to the last of October.
constexpr const char* kCet = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST(DateTimeTest, PartsAreValidated) {
  struct Case {
    int y, mo, d, h, mi, s, ms;
    bool ok;
  };
  // Each rejected row has a single part out of range. 1900 has no 29 February because it divides
  // by 100 but not by 400, while 2000 does have one. Second 60 is rejected, so leap seconds can't
  // be represented.
  const Case cases[] = {
      {2024, 2, 29, 0, 0, 0, 0, true},   {2023, 2, 29, 0, 0, 0, 0, false}, {1900, 2, 29, 0, 0, 0, 0, false},
      {2000, 2, 29, 0, 0, 0, 0, true},   {2026, 4, 31, 0, 0, 0, 0, false}, {2026, 13, 1, 0, 0, 0, 0, false},
      {2026, 0, 1, 0, 0, 0, 0, false},   {2026, 1, 0, 0, 0, 0, 0, false},  {2026, 1, 1, 24, 0, 0, 0, false},
      {2026, 1, 1, 0, 60, 0, 0, false},  {2026, 1, 1, 0, 0, 60, 0, false}, {2026, 1, 1, 0, 0, 0, 1000, false},
      {1, 1, 1, 0, 0, 0, 0, true},       {9999, 12, 31, 23, 59, 59, 999, true}, {0, 12, 31, 0, 0, 0, 0, false},
      {10000, 1, 1, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    auto v = DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
    EXPECT_EQ(v.has_value(), c.ok) << c.y << "-" << c.mo << "-" << c.d;
    if (v) {
      EXPECT_EQ(v->Year(), c.y);
      EXPECT_EQ(v->Month(), c.mo);
      EXPECT_EQ(v->Day(), c.d);
      EXPECT_EQ(v->Hour(), c.h);
      EXPECT_EQ(v->Millisecond(), c.ms);
    }
  }
  EXPECT_EQ(DateTime::FromParts(1, 1, 1)->Ticks(), 0);
  // The largest value is the last tick of year 9999. A millisecond holds 10,000 ticks, so the
  // start of the final millisecond lies 9,999 ticks before it.
  EXPECT_EQ(DateTime::FromParts(9999, 12, 31, 23, 59, 59, 999)->Ticks(), DateTime::kMaxTicks - 9999);
  EXPECT_EQ(DateTime::FromParts(1970, 1, 1)->Ticks(), DateTime::kUnixEpochTicks);
}

TEST(DateTimeTest, CalendarFieldsAndUnixTime) {
  const DateTime t = Make(2026, 12, 26, 4, 20, 14, 123);
  EXPECT_EQ(t.DayOfWeek(), 6);  // a Saturday
  // Days are numbered from Sunday as 0, which makes this Thursday 4 and the Saturday above 6.
  EXPECT_EQ(Make(1970, 1, 1, 0, 0, 0, 0).DayOfWeek(), 4);
  EXPECT_EQ(t.Date(), Make(2026, 12, 26, 0, 0, 0, 0));
  EXPECT_EQ(t.ToUnixMilliseconds(), 1798258814123);
  EXPECT_EQ(DateTime::FromUnixMilliseconds(1798258814123), t);
  // Times before 1970 must borrow from the day before: -1 ms is the last millisecond of 1969, not
  // a negative fraction of 1970.
  EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).Format("yyyy-MM-dd HH:mm:ss.fff"), "1969-12-31 23:59:59.999");
  EXPECT_EQ(t.AddDays(6).Format("yyyy-MM-dd"), "2027-01-01");
  EXPECT_EQ(t.AddSeconds(-15).Format("HH:mm:ss"), "04:19:59");
  // The difference is counted in ticks: 1,500 ms times 10,000 is 15,000,000.
  EXPECT_EQ((t.AddMilliseconds(1500) - t).count(), 15'000'000);
  EXPECT_LT(t, t.AddMilliseconds(1));
  // Arithmetic stays on the calendar instead of overflowing.
  EXPECT_EQ(t.AddDays(10'000'000).Ticks(), DateTime::kMaxTicks);
  // Ten million days are over 27,000 years, more than the whole calendar, so the results stop at
  // its two ends.
  EXPECT_EQ(t.AddDays(-10'000'000).Ticks(), 0);
}

TEST(DateTimeTest, CustomPatterns) {
  // The added ticks are 0.1234567 s, so each of the seven fraction digits is different and a
  // shorter run of f shows just the leading ones.
  const DateTime t = DateTime::FromTicks(Make(2026, 3, 7, 4, 5, 9, 0).Ticks() + 1'234'567, DateTimeKind::Utc);
  const std::pair<const char*, const char*> cases[] = {
      {"yyyy-MM-dd.HH-mm-ss", "2026-03-07.04-05-09"},
      {"yyyy-MM-dd-HH-mm-ss", "2026-03-07-04-05-09"},
      {"yyyy-MM-ddTHH:mm:ss.fff", "2026-03-07T04:05:09.123"},
      {"fffffff|ff|f", "1234567|12|1"},
      {"yy M d H m s", "26 3 7 4 5 9"},
      {"ddd dddd MMM MMMM", "Sat Saturday Mar March"},
      {"hh:mm tt", "04:05 AM"},
      {"'yyyy' \"MM\" \\d yyyy", "yyyy MM d 2026"},
      {"HH:mm:ssK", "04:05:09Z"},
      {"zzz", "+00:00"},
  };
  // Quotes and a backslash turn pattern letters into plain text, while the unquoted yyyy in the
  // same row is still replaced. For a UTC value K prints Z but zzz prints +00:00.
  for (auto [pattern, expected] : cases) EXPECT_EQ(t.Format(pattern), expected) << pattern;
  // Capital F drops trailing zeros, and with nothing left the dot goes too: 0 ms gives "05", while
  // 500 ms gives "00.5" in the next check. On the 12-hour clock 13 becomes 1 and midnight becomes
  // 12.
  EXPECT_EQ(Make(2026, 1, 1, 13, 0, 5, 0).Format("h tt ss.FFF"), "1 PM 05");
  EXPECT_EQ(Make(2026, 1, 1, 0, 0, 0, 500).Format("h:mm:ss.FFF"), "12:00:00.5");
}

TEST(DateTimeTest, IsoTextRoundTripsWithSevenFractionDigits) {
  // Make stops at milliseconds, so the finer digits are added as ticks. A round trip that kept
  // only milliseconds would fail the tick comparison.
  const DateTime utc = DateTime::FromTicks(Make(2026, 12, 26, 4, 20, 14, 0).Ticks() + 1'234'567, DateTimeKind::Utc);
  EXPECT_EQ(utc.ToIso8601(), "2026-12-26T04:20:14.1234567Z");
  auto back = DateTime::ParseIso8601(utc.ToIso8601());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Ticks(), utc.Ticks());
  EXPECT_EQ(back->Kind(), DateTimeKind::Utc);

  // The same ticks without a zone are written without a suffix, and reading that text gives no
  // zone back.
  const DateTime unspecified = DateTime::FromTicks(utc.Ticks(), DateTimeKind::Unspecified);
  EXPECT_EQ(unspecified.ToIso8601(), "2026-12-26T04:20:14.1234567");
  EXPECT_EQ(DateTime::ParseIso8601(unspecified.ToIso8601())->Kind(), DateTimeKind::Unspecified);

  ScopedTimeZone zone(kCet);
  const DateTime local = utc.ToLocalTime();
  EXPECT_EQ(local.ToIso8601(), "2026-12-26T05:20:14.1234567+01:00");
  auto localBack = DateTime::ParseIso8601(local.ToIso8601());
  ASSERT_TRUE(localBack);
  EXPECT_EQ(localBack->Kind(), DateTimeKind::Local);
  EXPECT_EQ(localBack->Ticks(), local.Ticks());
  EXPECT_EQ(localBack->ToUniversalTime().Ticks(), utc.Ticks());
}

TEST(DateTimeTest, IsoParsingAcceptsZonesAndShortForms) {
  struct Case {
    const char* text;
    const char* utc;  // the instant, as UTC text (or the unspecified value itself)
    DateTimeKind kind;
  };
  // An offset is subtracted to reach UTC: 23:50:14 at -04:30 is 04:20:14 on the next day. Digits
  // past the seventh are cut off, not rounded, so .123456789 ends in 567 and not 568.
  const Case cases[] = {
      {"2026-12-26T04:20:14Z", "2026-12-26T04:20:14.0000000Z", DateTimeKind::Utc},
      {"2026-12-26T04:20:14.5z", "2026-12-26T04:20:14.5000000Z", DateTimeKind::Utc},
      {"2026-12-26T04:20:14.123Z", "2026-12-26T04:20:14.1230000Z", DateTimeKind::Utc},
      {"2026-12-26T04:20:14.123456789Z", "2026-12-26T04:20:14.1234567Z", DateTimeKind::Utc},
      {"2026-12-26T06:20:14+02:00", "2026-12-26T04:20:14.0000000Z", DateTimeKind::Local},
      {"2026-12-25T23:50:14-0430", "2026-12-26T04:20:14.0000000Z", DateTimeKind::Local},
      {"2026-12-26T05:20:14+01", "2026-12-26T04:20:14.0000000Z", DateTimeKind::Local},
      {"2026-12-26T04:20Z", "2026-12-26T04:20:00.0000000Z", DateTimeKind::Utc},
      {"2026-12-26T04:20:14", "2026-12-26T04:20:14.0000000", DateTimeKind::Unspecified},
      {"2026-12-26", "2026-12-26T00:00:00.0000000", DateTimeKind::Unspecified},
  };
  for (const Case& c : cases) {
    auto v = DateTime::ParseIso8601(c.text);
    ASSERT_TRUE(v) << c.text;
    EXPECT_EQ(v->Kind(), c.kind) << c.text;
    // No zone is fixed in this test, so local values are compared as UTC to be independent of the
    // machine. Unspecified values stay as they are, because converting them would treat them as
    // local and shift them by the machine's offset.
    const DateTime shown = c.kind == DateTimeKind::Unspecified ? *v : v->ToUniversalTime();
    EXPECT_EQ(shown.ToIso8601(), c.utc) << c.text;
  }
}

TEST(DateTimeTest, MalformedIsoTextGivesNothing) {
  // Some of these are well formed but name no valid time. Year 1 at midnight with +01:00 would be
  // an hour before the calendar starts, and 30 February does not exist.
  for (const char* bad :
       {"", "2026", "2026-12", "2026-1-26", "26-12-2026", "2026-12-26T", "2026-12-26T04", "2026-12-26 04:20:14",
        "2026-12-26T04:20:14.", "2026-12-26T04:20:14ZZ", "2026-12-26T04:20:14+2", "2026-12-26T04:20:14+24:00",
        "2026-12-26T04:20:14+01:60", "2026-02-30T00:00:00Z", "2026-12-26T25:00:00Z", "2026-12-26T04:60:00Z",
        "2026-12-26T04:20:60Z", "0000-01-01T00:00:00Z", "0001-01-01T00:00:00+01:00", "2026-12-26T04:20:14 Z",
        "2026-12-26T04:20:14Zjunk", "2026-12-26T04:20:14.12a"})
    EXPECT_FALSE(DateTime::ParseIso8601(bad)) << bad;
}

TEST(DateTimeTest, LocalConversionFollowsTheZoneRules) {
  ScopedTimeZone zone(kCet);
  const DateTime winter = Make(2026, 1, 15, 12, 0, 0, 0);
  const DateTime summer = Make(2026, 7, 15, 12, 0, 0, 0);
  // Noon UTC is 13:00 in January and 14:00 in July, so the offset has to come from the date being
  // converted, not from the current one.
  EXPECT_EQ(winter.ToLocalTime().Format("HH:mm zzz"), "13:00 +01:00");
  EXPECT_EQ(summer.ToLocalTime().Format("HH:mm zzz"), "14:00 +02:00");
  EXPECT_EQ(summer.ToLocalTime().ToUniversalTime(), summer);
  EXPECT_EQ(summer.ToLocalTime().ToUnixMilliseconds(), summer.ToUnixMilliseconds());
  // An unspecified value counts as local when made universal.
  EXPECT_EQ(DateTime::FromTicks(Make(2026, 7, 15, 14, 0, 0, 0).Ticks()).ToUniversalTime(), summer);
}

TEST(DateTimeTest, FakeClockDrivesNowAndUtcNow) {
  ScopedTimeZone zone(kCet);
  const DateTime fixed = Make(2026, 12, 26, 4, 20, 14, 500);
  // Both UtcNow and Now follow this value. Now also applies the zone set above, so 04:20 UTC reads
  // as 05:20.
  DateTime::SetFakeUtcNow(fixed);
  EXPECT_TRUE(DateTime::HasFakeClock());
  EXPECT_EQ(DateTime::UtcNow(), fixed);
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::Now().Format("HH:mm:ss.fff"), "05:20:14.500");
  // The fake clock moves only when told to: 04:20:14.5 plus 90 s is 04:21:44.5, and the pattern
  // leaves out the half second.
  DateTime::AdvanceFakeClock(std::chrono::seconds(90));
  EXPECT_EQ(DateTime::UtcNow().Format("HH:mm:ss"), "04:21:44");
  // Returns to the real clock. Left out, the fixed time would stay in force for later tests in the
  // same process. The checks above are EXPECTs, which don't leave the test on failure, so this
  // line is still reached.
  DateTime::SetFakeUtcNow(std::nullopt);
  EXPECT_FALSE(DateTime::HasFakeClock());
  // The real clock is well past the fake one's year 1 default.
  EXPECT_GE(DateTime::UtcNow().Year(), 2024);
}

}  // namespace
