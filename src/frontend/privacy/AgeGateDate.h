#pragma once
// The date of birth the age gate is building: day, month and year as the
// player picks them (0 = not chosen), and whether it may be confirmed.
//
// The pickers offer days by a simple rule (February has 29 days in every
// year divisible by 4) while a confirmable date is a real calendar date by
// the full leap-year rule, from 1900 to yesterday. The confirm state is
// taken at each change, as the gate's controls do: a month change judges
// the date before it clamps the day, and the month list's closing applies
// the month again.

#include <functional>
#include <string>

namespace Vesko {

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

class AgeGateDate {
public:
  static constexpr int kFirstYear = 1900;
  static constexpr int kYearDigits = 4;
  static constexpr int kMaxDay = 31;
  static constexpr int kMonths = 12;

  // today: the local date (tests give their own).
  explicit AgeGateDate(std::function<CalendarDate()> today = LocalToday);

  static CalendarDate LocalToday();
  // The days the day list offers: 31 while month or year is not chosen.
  static int DaysInMonth(int year, int month);
  // A real date by the full leap-year rule.
  static bool IsCalendarDate(int year, int month, int day);
  // Whether the culture of a language code writes the month before the day.
  static bool MonthFirst(const std::string& languageCode);

  int Year() const { return m_Year; }
  int Month() const { return m_Month; }
  int Day() const { return m_Day; }
  // From 1900, a real date and strictly before today.
  bool IsValid() const;
  bool ConfirmEnabled() const { return m_ConfirmEnabled; }

  // A day from the list's index (1 to 31); false (nothing changes) outside.
  bool ChangeDay(int index);
  // A month from the list's index (1 to 12); false (nothing changes)
  // outside. Judges the date, then clamps the day into the month (an
  // unchosen day becomes 1).
  bool ChangeMonth(int index);
  // The year field's text changed: empty clears the year, a whole number
  // above 0 sets it, anything else keeps it. The text the field then shows.
  std::string TypeYear(const std::string& text);
  // The year field closed: the text read as above, a chosen day clamped
  // into its month, and the date judged.
  std::string EndYear(const std::string& text);
  std::string YearText() const;
  // The day into 1 to the days of the month.
  void ClampDay();

private:
  void Judge() { m_ConfirmEnabled = IsValid(); }

  std::function<CalendarDate()> m_Today;
  int m_Year = 0;
  int m_Month = 0;
  int m_Day = 0;
  bool m_ConfirmEnabled = false;
};

}  // namespace Vesko
