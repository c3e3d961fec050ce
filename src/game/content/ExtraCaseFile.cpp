/*
 * Turns the date texts of a case file record into local times and tests the record against a
 * platform. ParseLocalDate tries ISO 8601 first and falls back to the current culture's short date
 * pattern, with ParseShortDate and ReadNumber moving one shared position through the text.
 * StartDateTime and EndDateTime parse on their first call and keep the result in the record, so a
 * later change to the text or the culture does not reach them.
 */
#include "game/content/ExtraCaseFile.h"

#include <algorithm>
#include <cctype>

#include "core/logging/M.h"
#include "engine/core/Text.h"
#include "engine/localization/Culture.h"
#include "engine/localization/Localizer.h"

namespace Vesko::DataStore {

namespace {

constexpr std::string_view kChannel = "ExtraCaseFile";

// Reads up to maxDigits digits at position; false when there is none.
bool ReadNumber(std::string_view text, std::size_t& position, std::size_t maxDigits, int& value) {
  // Stops at the digit limit: with maxDigits 2 the text "2024" yields 20 and leaves position on
  // the 2 that follows.
  std::size_t digits = 0;
  value = 0;
  while (position < text.size() && digits < maxDigits && std::isdigit(static_cast<unsigned char>(text[position]))) {
    value = value * 10 + (text[position] - '0');
    ++position;
    ++digits;
  }
  return digits > 0;
}

// Day, month and year after a culture's short date pattern (d, dd, M, MM,
// yy, yyyy; other characters are separators that must match).
bool ParseShortDate(std::string_view text, std::string_view pattern, std::size_t& position, int& year, int& month,
                    int& day) {
  // -1 marks a part not yet seen, so a pattern that lacks the day, month or year fails the final
  // check.
  year = month = day = -1;
  for (std::size_t i = 0; i < pattern.size();) {
    const char token = pattern[i];
    // Equal neighbouring characters form one token: "dd/MM/yyyy" splits into runs of 2, 1, 2, 1
    // and 4.
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == token) ++run;
    if (token == 'd' || token == 'M' || token == 'y') {
      int value = 0;
      // The digit limit depends on the letter and not on the run length, so both "d" and "dd"
      // accept "5" and "05".
      if (!ReadNumber(text, position, token == 'y' ? 4 : 2, value)) return false;
      if (token == 'd') day = value;
      if (token == 'M') month = value;
      // Under "yy" the text "24" becomes 2024; under "yyyy" it stays the year 24.
      if (token == 'y') year = run <= 2 && value < 100 ? 2000 + value : value;
    } else {
      for (std::size_t k = 0; k < run; ++k) {
        if (position >= text.size() || text[position] != token) return false;
        ++position;
      }
    }
    i += run;
  }
  return year > 0 && month > 0 && day > 0;
}

}  // namespace

std::optional<Engine::DateTime> ExtraCaseFile::ParseLocalDate(const std::string& text) {
  const std::string_view trimmed = Engine::Text::Trim(text);
  if (auto iso = Engine::DateTime::ParseIso8601(trimmed)) {
    // A date without a zone is a local date; one with a zone is converted.
    return iso->Kind() == Engine::DateTimeKind::Unspecified ? iso->WithKind(Engine::DateTimeKind::Local)
                                                            : iso->ToLocalTime();
  }
  const Engine::Localization::Culture& culture = Engine::Localization::Localizer::CurrentCulture();
  const std::string pattern = culture.shortDatePattern.empty() ? std::string("MM/dd/yyyy") : culture.shortDatePattern;
  std::size_t position = 0;
  int year = 0, month = 0, day = 0;
  if (!ParseShortDate(trimmed, pattern, position, year, month, day)) return std::nullopt;
  int hour = 0, minute = 0, second = 0;
  // Whatever follows the date must be whitespace, then hours and minutes, then optional seconds;
  // any remainder rejects the whole text.
  if (position < trimmed.size()) {
    if (!std::isspace(static_cast<unsigned char>(trimmed[position]))) return std::nullopt;
    while (position < trimmed.size() && std::isspace(static_cast<unsigned char>(trimmed[position]))) ++position;
    if (!ReadNumber(trimmed, position, 2, hour)) return std::nullopt;
    if (position >= trimmed.size() || trimmed[position++] != ':') return std::nullopt;
    if (!ReadNumber(trimmed, position, 2, minute)) return std::nullopt;
    if (position < trimmed.size() && trimmed[position] == ':') {
      ++position;
      if (!ReadNumber(trimmed, position, 2, second)) return std::nullopt;
    }
    if (position != trimmed.size()) return std::nullopt;
  }
  return Engine::DateTime::FromParts(year, month, day, hour, minute, second, 0, Engine::DateTimeKind::Local);
}

Engine::DateTime ExtraCaseFile::StartDateTime() {
  if (!m_StartDateWasSet) {
    // Set before parsing, so a text that fails is logged once and not on every call.
    m_StartDateWasSet = true;
    if (auto parsed = ParseLocalDate(StartDate)) {
      m_StartDateTime = *parsed;
    } else {
      QztLogger::M::LogError(kChannel, "Extra case file " + UniqueId + ": StartDate '" + StartDate + "' is not a date");
      m_StartDateTime = Engine::DateTime::FromTicks(Engine::DateTime::kMaxTicks, Engine::DateTimeKind::Local);
    }
  }
  return m_StartDateTime;
}

Engine::DateTime ExtraCaseFile::EndDateTime(EPlatformType applicationPlatform) {
  if (!m_EndDateWasSet) {
    m_EndDateWasSet = true;
    if (auto parsed = ParseLocalDate(EndDate)) {
      m_EndDateTime = *parsed;
    } else {
      QztLogger::M::LogError(kChannel, "Extra case file " + UniqueId + ": EndDate '" + EndDate + "' is not a date");
      m_EndDateTime = Engine::DateTime::FromTicks(0, Engine::DateTimeKind::Local);
    }
  }
  // The extension is worked out per call and not stored, so one record can answer for several
  // platforms.
  if (applicationPlatform == EPlatformType::Switch && UniqueId == kExtendedOnSwitchId) {
    return m_EndDateTime.AddDays(kSwitchExtensionDays);
  }
  return m_EndDateTime;
}

bool ExtraCaseFile::IsAvailableForPlatform(EPlatformType platform) const {
  if (Platforms.empty()) return true;
  // All is a wildcard only as the sole entry; in a longer list it is compared like any other
  // value.
  if (Platforms.size() == 1 && Platforms.front() == EPlatformType::All) return true;
  return std::find(Platforms.begin(), Platforms.end(), platform) != Platforms.end();
}

}  // namespace Vesko::DataStore
