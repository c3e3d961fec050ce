/*
 * Checks how dates are formatted for each language and how a language code is matched to a
 * culture. Each row of the table goes through Culture::Get and then Format, and the result is
 * compared byte for byte, accents included. The second test covers codes with no exact match.
 */
#include "engine/localization/Culture.h"

#include <gtest/gtest.h>

#include "engine/time/DateTime.h"

namespace Engine::Localization {
namespace {

// Pass only real dates, since the result of FromParts is dereferenced at once. Leaving out the
// time means midnight.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0) {
  return *DateTime::FromParts(year, month, day, hour, minute);
}

TEST(Culture, DatePatternsPerLanguage) {
  // The one-digit day and the afternoon hour expose padding and 12-hour mistakes: "h:mm tt" gives
  // 2:05 PM where "HH:mm" gives 14:05.
  const DateTime march2 = At(2026, 3, 2, 14, 5);  // a Monday
  // Day 25 cannot be taken for a month, so 12/25/2024 and 25/12/2024 show the field order clearly.
  const DateTime dec25 = At(2024, 12, 25, 9, 30);  // a Wednesday
  struct Case {
    const char* code;
    DateTime value;
    const char* pattern;
    const char* expected;
  };
  // A single letter selects a format that belongs to the culture: "m" gives "March 2" in en-US but
  // "2. März" in de. Longer patterns are followed as spelled, whatever the culture's own order.
  const Case cases[] = {
      {"en-US", march2, "d MMMM", "2 March"},
      {"en-US", march2, "MMMM d", "March 2"},
      {"en-US", march2, "m", "March 2"},
      {"en-GB", march2, "m", "2 March"},
      {"en-US", march2, "dddd", "Monday"},
      {"en-US", march2, "h:mm tt", "2:05 PM"},
      {"en-US", march2, "HH:mm", "14:05"},
      {"fr-FR", march2, "d MMMM", "2 mars"},
      {"fr", dec25, "d MMMM", "25 décembre"},
      {"fr", dec25, "dddd", "mercredi"},
      {"fr", dec25, "m", "25 décembre"},
      {"fr", dec25, "HH:mm", "09:30"},
      {"de", march2, "d MMMM", "2 März"},
      {"de", march2, "m", "2. März"},
      {"de", dec25, "dddd", "Mittwoch"},
      {"de", dec25, "D", "Mittwoch, 25. Dezember 2024"},
      {"es", march2, "d MMMM", "2 marzo"},
      {"es", march2, "m", "2 de marzo"},
      {"es", dec25, "dddd", "miércoles"},
      {"es", dec25, "t", "9:30"},
      {"it", march2, "d MMMM", "2 marzo"},
      {"it", dec25, "dddd", "mercoledì"},
      {"pt-BR", march2, "m", "2 de março"},
      {"pt-BR", march2, "dddd", "segunda-feira"},
      {"en-US", dec25, "g", "12/25/2024 9:30 AM"},
      {"en-GB", dec25, "d", "25/12/2024"},
      // Quoted and escaped text is copied, and "%" marks a one-letter custom pattern.
      {"en-US", march2, "'MMMM' \\d %d", "MMMM d 2"},
      {"fr", march2, "%d", "2"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Culture::Get(c.code).Format(c.value, c.pattern), c.expected) << c.code << " " << c.pattern;
}

TEST(Culture, CodesFallBackToTheirLanguageThenToInvariant) {
  EXPECT_EQ(Culture::Get("fr-BE").code, "fr");
  // An underscore and lower case are accepted; the culture returned carries the usual spelling.
  EXPECT_EQ(Culture::Get("pt_br").code, "pt-BR");
  EXPECT_EQ(Culture::Get("xx-YY").code, "");
  EXPECT_EQ(Culture::Get("").Format(At(2026, 3, 2), "dddd d MMMM"), "Monday 2 March");
  // Find does not fall back as Get does, so a regional code without its own entry gives null.
  EXPECT_EQ(Culture::Find("fr-BE"), nullptr);

  EXPECT_EQ(Culture::Get("en-US").TwoLetterISORegionName(), "US");
  EXPECT_EQ(Culture::Get("en-US").englishName, "English (United States)");
  // A code with a language alone has no region to report.
  EXPECT_EQ(Culture::Get("fr").TwoLetterISORegionName(), "");
}

}  // namespace
}  // namespace Engine::Localization
