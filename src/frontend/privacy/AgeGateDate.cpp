/*
 * Holds a partly chosen birth date and decides when it may be confirmed. Changes come in by day,
 * month or year; the day is kept inside the month, and the confirm state is stored rather than
 * worked out on reading. The order of judging and clamping therefore decides what ConfirmEnabled
 * returns.
 */
#include "frontend/privacy/AgeGateDate.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "engine/localization/Culture.h"
#include "engine/time/DateTime.h"

namespace Vesko {

AgeGateDate::AgeGateDate(std::function<CalendarDate()> today) : m_Today(std::move(today)) {
  // IsValid calls this function, and calling an empty std::function throws, so an empty one is
  // replaced here.
  if (!m_Today) m_Today = LocalToday;
}

CalendarDate AgeGateDate::LocalToday() {
  const Engine::DateTime now = Engine::DateTime::Now();
  return {now.Year(), now.Month(), now.Day()};
}

int AgeGateDate::DaysInMonth(int year, int month) {
  if (month <= 0 || year <= 0) return kMaxDay;
  switch (month) {
    case 2:
      // The simple rule gives February 29 days in 1900; IsCalendarDate corrects that to 28.
      return year % 4 == 0 ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

bool AgeGateDate::IsCalendarDate(int year, int month, int day) {
  if (year <= 0 || month < 1 || month > kMonths || day < 1) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  int days = DaysInMonth(year, month);
  if (month == 2) days = leap ? 29 : 28;
  return day <= days;
}

bool AgeGateDate::MonthFirst(const std::string& languageCode) {
  const std::string& pattern = Engine::Localization::Culture::Get(languageCode).shortDatePattern;
  const auto month = pattern.find('M');
  const auto day = pattern.find('d');
  // "M/d/yyyy" has the month at 0 and the day at 2, so it gives true; "dd/MM/yyyy" gives false.
  // The search is case-sensitive, and a pattern without a month gives false.
  return month != std::string::npos && (day == std::string::npos || month < day);
}

bool AgeGateDate::IsValid() const {
  if (m_Year < kFirstYear || !IsCalendarDate(m_Year, m_Month, m_Day)) return false;
  const CalendarDate today = m_Today();
  // The tuples compare year first, then month, then day, so today itself is refused.
  return std::tie(m_Year, m_Month, m_Day) < std::tie(today.year, today.month, today.day);
}

bool AgeGateDate::ChangeDay(int index) {
  if (index < 1 || index > kMaxDay) return false;
  m_Day = index;
  Judge();
  return true;
}

bool AgeGateDate::ChangeMonth(int index) {
  if (index < 1 || index > kMonths) return false;
  m_Month = index;
  Judge();
  // Day 31 with April is judged false and only then becomes 30; applying the month again judges
  // the 30 and can enable confirming.
  ClampDay();
  return true;
}

void AgeGateDate::ClampDay() { m_Day = std::clamp(m_Day, 1, DaysInMonth(m_Year, m_Month)); }

std::string AgeGateDate::TypeYear(const std::string& text) {
  if (text.empty()) {
    m_Year = 0;
  } else if (text.size() <= static_cast<std::size_t>(kYearDigits) &&
             std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
    // At most four digits get here, so stoi can neither throw nor overflow. "0" passes the digit
    // test but keeps the earlier year.
    const int year = std::stoi(text);
    if (year > 0) m_Year = year;
  }
  return YearText();
}

std::string AgeGateDate::EndYear(const std::string& text) {
  std::string shown = TypeYear(text);
  // A day picked before the year (31 April, 29 February) comes into the
  // month the year now gives.
  if (m_Month > 0 && m_Day > 0) ClampDay();
  // Judged after the clamp, so the confirm state belongs to the day now held.
  Judge();
  return shown;
}

std::string AgeGateDate::YearText() const { return m_Year > 0 ? std::to_string(m_Year) : std::string(); }

}  // namespace Vesko
