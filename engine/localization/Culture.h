#pragma once
// Calendar wording of the languages the game ships (English, French,
// German, Spanish, Italian, Portuguese and their regional forms): month and
// day names, AM/PM designators and the standard date and time patterns, and
// formatting of an engine DateTime in that wording.

#include <array>
#include <string>
#include <string_view>

namespace Engine {
class DateTime;
}

namespace Engine::Localization {

// The order of a date's day, month and year fields.
enum class DateFieldOrder { DayMonthYear, MonthDayYear, YearMonthDay };

struct Culture {
  std::string code;         // "fr-FR"; empty for the invariant culture
  std::string englishName;  // "French (France)"
  std::array<std::string, 12> monthNames;
  std::array<std::string, 12> abbreviatedMonthNames;
  std::array<std::string, 7> dayNames;  // Sunday first
  std::array<std::string, 7> abbreviatedDayNames;
  std::string amDesignator;
  std::string pmDesignator;
  std::string shortDatePattern;  // "d"
  std::string longDatePattern;   // "D"
  std::string shortTimePattern;  // "t"
  std::string longTimePattern;   // "T"
  std::string monthDayPattern;   // "m" and "M"
  std::string yearMonthPattern;  // "y" and "Y"

  // As the short date pattern orders its fields.
  DateFieldOrder DateOrder() const;

  // "US" for "en-US"; empty for a culture without a region.
  std::string TwoLetterISORegionName() const;

  // A pattern of one letter is a standard pattern: d D t T m M y Y, and
  // f F g G (date then time, long or short). Anything else is a custom
  // pattern with the tokens of DateTime::Format, whose names (MMM, MMMM,
  // ddd, dddd) and designators (t, tt) come from this culture. Separators are
  // copied as written.
  std::string Format(const DateTime& value, std::string_view pattern) const;

  // The culture of a code: the code itself ("fr-FR", also "fr_FR" or
  // "FR-fr"), else its language without the region ("fr-CA" gives "fr"),
  // else the invariant culture.
  static const Culture& Get(std::string_view code);
  // Only an exact match of a known code, or null.
  static const Culture* Find(std::string_view code);
  // English names with neutral patterns ("MM/dd/yyyy", "HH:mm").
  static const Culture& Invariant();
};

}  // namespace Engine::Localization
