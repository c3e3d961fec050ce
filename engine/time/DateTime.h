#pragma once
// A calendar date and time of day in 100-nanosecond ticks since
// 0001-01-01 00:00:00, tagged as UTC, local or unspecified. Comparisons and
// differences use the ticks alone, whatever the kind (convert first).

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
  using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  static constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;  // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;  // 1970-01-01

  DateTime() = default;  // 0001-01-01 00:00:00, unspecified

  // Nothing when a field is out of range (month 1-12, a day of that month,
  // hour 0-23, minute and second 0-59, millisecond 0-999, year 1-9999).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int millisecond = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified);
  // Ticks are clamped into 0..kMaxTicks.
  static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds);  // UTC

  // The wall clock (or the fake clock while one is set).
  static DateTime UtcNow();
  static DateTime Now();  // local
  // Tests fix the clock; nothing resets it but SetFakeUtcNow(std::nullopt).
  static void SetFakeUtcNow(std::optional<DateTime> utc);
  static void AdvanceFakeClock(Duration by);
  static bool HasFakeClock();

  std::int64_t Ticks() const { return m_Ticks; }
  DateTimeKind Kind() const { return m_Kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  int DayOfWeek() const;  // 0 = Sunday
  DateTime Date() const;  // midnight of the same day, same kind

  // Unspecified values count as local here, as UTC in ToLocalTime.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  DateTime WithKind(DateTimeKind kind) const { return FromTicks(m_Ticks, kind); }
  // Milliseconds since 1970-01-01 UTC.
  std::int64_t ToUnixMilliseconds() const;

  DateTime Add(Duration d) const;
  DateTime AddMilliseconds(std::int64_t ms) const { return Add(Duration(ms * kTicksPerMillisecond)); }
  DateTime AddSeconds(std::int64_t s) const { return Add(Duration(s * kTicksPerSecond)); }
  DateTime AddDays(std::int64_t days) const { return Add(Duration(days * kTicksPerDay)); }

  // A pattern of tokens; everything else is copied. Tokens: yyyy yy (year),
  // MM M (month), MMM MMMM (English month names), dd d (day), ddd dddd
  // (English weekday names), HH H (24-hour), hh h (12-hour), tt t (AM/PM),
  // mm m, ss s, f..fffffff (fraction digits), F..FFFFFFF (fraction without
  // trailing zeros), K (Z, an offset, or nothing), zzz (offset +hh:mm).
  // 'text' or "text" is copied as is; \x copies x.
  std::string Format(std::string_view pattern) const;

  // "2026-12-26T04:20:14.1234567Z" for UTC, "+hh:mm" after local values,
  // nothing after unspecified ones.
  std::string ToIso8601() const;
  // yyyy-MM-dd, optionally followed by 'T' and HH:mm[:ss[.fraction]] and
  // 'Z' or an offset (+hh:mm, +hhmm, +hh). 'Z' gives UTC, an offset a local
  // value of the same instant, no zone an unspecified value. Fraction digits
  // past the seventh are dropped.
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  friend bool operator==(const DateTime& a, const DateTime& b) { return a.m_Ticks == b.m_Ticks; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.m_Ticks <=> b.m_Ticks; }
  friend Duration operator-(const DateTime& a, const DateTime& b) { return Duration(a.m_Ticks - b.m_Ticks); }

private:
  DateTime(std::int64_t ticks, DateTimeKind kind) : m_Ticks(ticks), m_Kind(kind) {}
  // Local minus UTC at this value, in ticks (local values: their own offset).
  std::int64_t OffsetTicks() const;

  std::int64_t m_Ticks = 0;
  DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

}  // namespace Engine
