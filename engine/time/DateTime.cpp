/*
 * Stores a moment as ticks since 0001-01-01 plus a kind (UTC, local or unspecified), and converts
 * it to and from calendar parts, Unix milliseconds, local time and text. Calendar fields go
 * through day-number arithmetic, while zone offsets come from the C library. Factories and
 * arithmetic clamp or reject values outside the calendar, which lets the getters use plain
 * division. The current time comes from the system clock unless a fake one, shared by the process
 * behind a mutex, has been set.
 */
#include "engine/time/DateTime.h"

#include <ctime>
#include <mutex>

namespace Engine {

namespace {

// [SECTION] Calendar arithmetic (proleptic Gregorian), days since 1970-01-01.

std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the very end.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // The month index runs from 0 for March to 11 for February; (153 * index + 2) / 5 gives the days
  // before that month. For m > 2 the -3 wraps in unsigned arithmetic and still yields m - 3.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Traced for 1970-01-01: y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 +
  // 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

// The reverse of DaysFromCivil, through the same March-based years and 400-year eras.
Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  // Rounds down for negative days too, so doe stays within 0 to 146096.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365. On the last day of an era, doe 146096 gives
  // (146096 - 100 + 4 - 1) / 365 = 399; without the correction it would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // January and February go back to the calendar year that the March-based count took them from.
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// 2000 is a leap year, 1900 is not.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1 to 12, as it indexes the table.
int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

constexpr std::int64_t kEpochDays = 719'162;  // 0001-01-01 to 1970-01-01

// Division rounding down, for b other than zero: -7 / 2 gives -4, where plain division gives -3.
// Times before 1970 need this to land in the right second or millisecond.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

std::int64_t Clamp(std::int64_t ticks) {
  if (ticks < 0) return 0;
  if (ticks > DateTime::kMaxTicks) return DateTime::kMaxTicks;
  return ticks;
}

// [SECTION] Local time through the C library's zone rules.

// Local minus UTC at a UTC instant, in ticks.
std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks) {
  const std::time_t t =
      static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::kUnixEpochTicks, DateTime::kTicksPerSecond));
  std::tm tm{};
  // Without an answer from the C library, local time is taken to equal UTC.
  if (!localtime_r(&t, &tm)) return 0;
  return static_cast<std::int64_t>(tm.tm_gmtoff) * DateTime::kTicksPerSecond;
}

// The UTC ticks of a local wall-clock reading.
std::int64_t LocalToUtcTicks(std::int64_t localTicks) {
  const std::int64_t days = FloorDiv(localTicks, DateTime::kTicksPerDay);
  // From here on the time of day is counted up from midnight, so it is never negative.
  const std::int64_t inDay = localTicks - days * DateTime::kTicksPerDay;
  const Civil c = CivilFromDays(days - kEpochDays);
  std::tm tm{};
  tm.tm_year = c.year - 1900;
  tm.tm_mon = c.month - 1;
  tm.tm_mday = c.day;
  const std::int64_t secondsInDay = inDay / DateTime::kTicksPerSecond;
  tm.tm_hour = static_cast<int>(secondsInDay / 3600);
  tm.tm_min = static_cast<int>(secondsInDay / 60 % 60);
  tm.tm_sec = static_cast<int>(secondsInDay % 60);
  // Lets mktime work out whether daylight saving time applies to this reading.
  tm.tm_isdst = -1;
  tm.tm_wday = -1;  // mktime sets it on success; -1 is also a valid result
  const std::time_t t = std::mktime(&tm);
  if (tm.tm_wday == -1) return localTicks;  // outside what the C library can place: treat the zone as UTC
  // mktime works in whole seconds, so the part below a second is carried around it and added back.
  const std::int64_t fraction = inDay % DateTime::kTicksPerSecond;
  return static_cast<std::int64_t>(t) * DateTime::kTicksPerSecond + DateTime::kUnixEpochTicks + fraction;
}

// An empty utcTicks means the system clock is in use. The mutex must be held for every access to
// it.
struct FakeClock {
  std::mutex mutex;
  std::optional<std::int64_t> utcTicks;
};

FakeClock& Fake() {
  static FakeClock clock;
  return clock;
}

// [SECTION] Formatting helpers.

void AppendNumber(std::string& out, std::int64_t value, int minDigits) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (value < 0) out.push_back('-');
  for (int i = static_cast<int>(digits.size()); i < minDigits; ++i) out.push_back('0');
  out += digits;
}

void AppendOffset(std::string& out, std::int64_t offsetTicks, int style /*1: +h, 2: +hh, 3: +hh:mm*/) {
  const std::int64_t totalMinutes = offsetTicks / (60 * DateTime::kTicksPerSecond);
  // The sign is written from the total before hours and minutes are split, so minus 30 minutes
  // reads -00:30 in style 3. Styles 1 and 2 drop the minutes.
  out.push_back(totalMinutes < 0 ? '-' : '+');
  const std::int64_t m = totalMinutes < 0 ? -totalMinutes : totalMinutes;
  AppendNumber(out, m / 60, style == 1 ? 1 : 2);
  if (style == 3) {
    out.push_back(':');
    AppendNumber(out, m % 60, 2);
  }
}

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
// Indexed by DayOfWeek, where 0 is Sunday.
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// [SECTION] Parsing helpers.

struct Cursor {
  std::string_view text;
  std::size_t pos = 0;

  bool AtEnd() const { return pos >= text.size(); }
  // The zero character at the end makes Take and Digits fail there without a bounds check of their
  // own when they look for ordinary characters.
  char Peek() const { return AtEnd() ? '\0' : text[pos]; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++pos;
    return true;
  }
  // Needs exactly count digits. On failure the position may already have moved, so callers give up
  // instead of trying something else.
  bool Digits(int count, int& value) {
    value = 0;
    for (int i = 0; i < count; ++i) {
      char c = Peek();
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
      ++pos;
    }
    return true;
  }
};

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
  // The order matters: the month is checked before DaysInMonth uses it as an index. 29 February
  // passes in leap years only, and second 60 is refused.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
    return std::nullopt;
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochDays;
  const std::int64_t ticks = days * kTicksPerDay +
                             ((hour * 60 + minute) * 60 + second) * kTicksPerSecond +
                             millisecond * kTicksPerMillisecond;
  return DateTime(ticks, kind);
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) { return DateTime(Clamp(ticks), kind); }

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
  // Beyond ±290,000 years the product would overflow; those are clamped anyway.
  constexpr std::int64_t kLimit = kMaxTicks / kTicksPerMillisecond;
  // Limiting before the multiplication is what prevents overflow; FromTicks then clamps the sum to
  // the calendar.
  if (milliseconds > kLimit) milliseconds = kLimit;
  if (milliseconds < -kLimit) milliseconds = -kLimit;
  return FromTicks(kUnixEpochTicks + milliseconds * kTicksPerMillisecond, DateTimeKind::Utc);
}

// A fake clock wins over the system clock. The lock covers only the look at the fake one.
DateTime DateTime::UtcNow() {
  {
    FakeClock& f = Fake();
    std::lock_guard lock(f.mutex);
    if (f.utcTicks) return DateTime(*f.utcTicks, DateTimeKind::Utc);
  }
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return FromTicks(std::chrono::duration_cast<Duration>(now).count() + kUnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

void DateTime::SetFakeUtcNow(std::optional<DateTime> utc) {
  FakeClock& f = Fake();
  std::lock_guard lock(f.mutex);
  // Stored as UTC; a value that is not marked UTC is read as local time first.
  if (utc)
    f.utcTicks = utc->ToUniversalTime().m_Ticks;
  else
    f.utcTicks.reset();
}

// Does nothing unless a fake clock is set. The new time is clamped to the calendar.
void DateTime::AdvanceFakeClock(Duration by) {
  FakeClock& f = Fake();
  std::lock_guard lock(f.mutex);
  if (f.utcTicks) f.utcTicks = Clamp(*f.utcTicks + by.count());
}

bool DateTime::HasFakeClock() {
  FakeClock& f = Fake();
  std::lock_guard lock(f.mutex);
  return f.utcTicks.has_value();
}

int DateTime::Year() const { return CivilFromDays(m_Ticks / kTicksPerDay - kEpochDays).year; }
int DateTime::Month() const { return CivilFromDays(m_Ticks / kTicksPerDay - kEpochDays).month; }
int DateTime::Day() const { return CivilFromDays(m_Ticks / kTicksPerDay - kEpochDays).day; }
int DateTime::Hour() const { return static_cast<int>(m_Ticks % kTicksPerDay / (3600 * kTicksPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(m_Ticks / (60 * kTicksPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(m_Ticks / kTicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(m_Ticks / kTicksPerMillisecond % 1000); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((m_Ticks / kTicksPerDay + 1) % 7); }
// Midnight of the same day, with the kind kept.
DateTime DateTime::Date() const { return DateTime(m_Ticks - m_Ticks % kTicksPerDay, m_Kind); }

// An unspecified kind counts as local here but as UTC in ToLocalTime. In a zone two hours ahead,
// an unspecified 12:00 becomes 10:00 UTC here and 14:00 local there.
DateTime DateTime::ToUniversalTime() const {
  if (m_Kind == DateTimeKind::Utc) return *this;
  return FromTicks(LocalToUtcTicks(m_Ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (m_Kind == DateTimeKind::Local) return *this;
  return FromTicks(m_Ticks + LocalOffsetAtUtc(m_Ticks), DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
  // Rounds down, so one tick before the Unix epoch is -1, not 0.
  return FloorDiv(ToUniversalTime().m_Ticks - kUnixEpochTicks, kTicksPerMillisecond);
}

// Shifts the stored reading. For local times this is wall-clock arithmetic: 24 hours added across
// a daylight saving change gives the same clock time on the next day.
DateTime DateTime::Add(Duration d) const {
  const std::int64_t by = d.count();
  // Saturate instead of overflowing: the result is clamped to the calendar anyway.
  if (by > kMaxTicks) return DateTime(kMaxTicks, m_Kind);
  if (by < -kMaxTicks) return DateTime(0, m_Kind);
  return DateTime(Clamp(m_Ticks + by), m_Kind);
}

// Local minus UTC for this reading, positive when the zone is ahead. An unspecified kind is
// treated as local.
std::int64_t DateTime::OffsetTicks() const {
  if (m_Kind == DateTimeKind::Utc) return 0;
  return m_Ticks - LocalToUtcTicks(m_Ticks);
}

std::string DateTime::Format(std::string_view pattern) const {
  const Civil c = CivilFromDays(m_Ticks / kTicksPerDay - kEpochDays);
  const std::int64_t fraction = m_Ticks % kTicksPerSecond;  // 7 digits
  std::string out;
  out.reserve(pattern.size() + 8);
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char ch = pattern[i];
    // Counts equal characters in a row; the length of the run picks the form, as in M, MM, MMM and
    // MMMM.
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == ch) ++run;
    const int n = static_cast<int>(run);
    switch (ch) {
      case 'y':
        // One or two letters give the year within its century, so 2005 is 5 with y and 05 with yy;
        // longer runs give the full year padded to the run's length.
        if (n <= 2)
          AppendNumber(out, c.year % 100, n);
        else
          AppendNumber(out, c.year, n);
        break;
      case 'M':
        if (n <= 2)
          AppendNumber(out, c.month, n);
        else if (n == 3)
          out.append(kMonthNames[c.month - 1], 3);
        else
          out += kMonthNames[c.month - 1];
        break;
      case 'd':
        if (n <= 2)
          AppendNumber(out, c.day, n);
        else if (n == 3)
          out.append(kDayNames[DayOfWeek()], 3);
        else
          out += kDayNames[DayOfWeek()];
        break;
      case 'H':
        AppendNumber(out, Hour(), n > 2 ? 2 : n);
        break;
      case 'h': {
        int h = Hour() % 12;
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        AppendNumber(out, h == 0 ? 12 : h, n > 2 ? 2 : n);
        break;
      }
      case 't':
        out += Hour() < 12 ? (n == 1 ? "A" : "AM") : (n == 1 ? "P" : "PM");
        break;
      case 'm':
        AppendNumber(out, Minute(), n > 2 ? 2 : n);
        break;
      case 's':
        AppendNumber(out, Second(), n > 2 ? 2 : n);
        break;
      case 'f':
      case 'F': {
        const int digits = n > 7 ? 7 : n;
        std::int64_t value = fraction;
        // Cuts digits off without rounding: a fraction of 1234567 with fff gives 123.
        for (int k = digits; k < 7; ++k) value /= 10;
        std::string text;
        AppendNumber(text, value, digits);
        // The capital form drops trailing zeros, so a fraction of 1200000 with FFF gives 12.
        if (ch == 'F') {
          while (!text.empty() && text.back() == '0') text.pop_back();
          // A dot right before an empty fraction goes too, as in ss.FFF.
          if (text.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += text;
        break;
      }
      case 'K':
        // An unspecified kind writes nothing for K, whereas z below writes the local offset for
        // it.
        for (int k = 0; k < n; ++k) {
          if (m_Kind == DateTimeKind::Utc)
            out.push_back('Z');
          else if (m_Kind == DateTimeKind::Local)
            AppendOffset(out, OffsetTicks(), 3);
        }
        break;
      case 'z':
        AppendOffset(out, OffsetTicks(), n >= 3 ? 3 : n);
        break;
      case '\'':
      case '"': {
        // Quoted literal: copy up to the closing quote (or the end).
        std::size_t end = pattern.find(ch, i + 1);
        if (end == std::string_view::npos) end = pattern.size();
        out.append(pattern.substr(i + 1, end - i - 1));
        // Moves past the closing quote by itself and skips the run step below, so two quotes in a
        // row are an empty literal and not one run.
        i = end == pattern.size() ? end : end + 1;
        continue;
      }
      case '\\':
        // Copies the next character as it is; a lone backslash at the end of the pattern writes
        // nothing.
        if (i + 1 < pattern.size()) out.push_back(pattern[i + 1]);
        i += 2;
        continue;
      default:
        // Characters without a meaning are copied, the whole run at once.
        out.append(run, ch);
        break;
    }
    i += run;
  }
  return out;
}

// The separators are quoted so they are copied literally. The ending tells ParseIso8601 the kind:
// Z for UTC, an offset for local, nothing for unspecified.
std::string DateTime::ToIso8601() const { return Format("yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK"); }

// Accepts a date alone, or a date with hours and minutes, optional seconds and fraction, and an
// optional zone. Text in any other shape gives an empty result.
std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  Cursor cur{text};
  int year, month, day, hour = 0, minute = 0, second = 0;
  if (!cur.Digits(4, year) || !cur.Take('-') || !cur.Digits(2, month) || !cur.Take('-') || !cur.Digits(2, day))
    return std::nullopt;
  std::int64_t fraction = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
  std::int64_t offset = 0;
  bool hasOffset = false;
  if (!cur.AtEnd()) {
    if (!cur.Take('T') && !cur.Take('t')) return std::nullopt;
    if (!cur.Digits(2, hour) || !cur.Take(':') || !cur.Digits(2, minute)) return std::nullopt;
    if (cur.Take(':')) {
      if (!cur.Digits(2, second)) return std::nullopt;
      if (cur.Take('.') || cur.Take(',')) {
        int digits = 0;
        while (cur.Peek() >= '0' && cur.Peek() <= '9') {
          // Digits after the seventh are read but ignored, without rounding.
          if (digits < 7) fraction = fraction * 10 + (cur.Peek() - '0');
          ++digits;
          ++cur.pos;
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction up to ticks: .5 becomes 5000000.
        for (int k = digits; k < 7; ++k) fraction *= 10;
      }
    }
    if (cur.Take('Z') || cur.Take('z')) {
      kind = DateTimeKind::Utc;
    } else if (cur.Peek() == '+' || cur.Peek() == '-') {
      const bool negative = cur.Peek() == '-';
      ++cur.pos;
      int oh = 0, om = 0;
      if (!cur.Digits(2, oh)) return std::nullopt;
      if (cur.Take(':')) {
        if (!cur.Digits(2, om)) return std::nullopt;
      } else if (!cur.AtEnd()) {
        if (!cur.Digits(2, om)) return std::nullopt;
      }
      if (oh > 23 || om > 59) return std::nullopt;
      offset = (static_cast<std::int64_t>(oh) * 60 + om) * 60 * kTicksPerSecond;
      if (negative) offset = -offset;
      hasOffset = true;
    }
    // Refuses leftover text after an otherwise valid value.
    if (!cur.AtEnd()) return std::nullopt;
  }
  // Checks the ranges of all the parts, so 30 February fails here. The fraction is added
  // afterwards, as it is finer than a millisecond.
  auto base = FromParts(year, month, day, hour, minute, second, 0, kind);
  if (!base) return std::nullopt;
  const std::int64_t ticks = base->m_Ticks + fraction;
  if (!hasOffset) return DateTime(ticks, kind);
  // 12:00 with +02:00 is 10:00 UTC.
  const std::int64_t utc = ticks - offset;
  // Refused rather than clamped: 0001-01-01T00:00+01:00 would fall before the first tick.
  if (utc < 0 || utc > kMaxTicks) return std::nullopt;
  // A value with an offset comes back as local time in this machine's zone; the offset from the
  // text is not kept.
  return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace Engine
