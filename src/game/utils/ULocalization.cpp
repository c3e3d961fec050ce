/*
 * Turns terms into translated text and keeps failures visible. Plain look-ups go through Lookup,
 * which classifies the result; the callers decide what to log and return. Counted look-ups ask for
 * a plural form first and fall back to the plain path. The WithParams forms fetch the text and
 * then fill in its placeholders.
 */
#include "game/utils/ULocalization.h"

#include <optional>

#include "core/logging/M.h"
#include "engine/localization/Localizer.h"
#include "engine/localization/TextParameters.h"

namespace Vesko::U {

namespace {

constexpr std::string_view kChannel = "Utils";

using Engine::Localization::Localizer;

// Missing means the localizer returned no value for the term; Untranslated means it returned an
// empty text.
enum class Outcome { Empty, Missing, Untranslated, Found };

Outcome Lookup(std::string_view term, std::string& result, bool fixForRTL, int maxLineLengthForRTL,
               bool ignoreRTLnumbers, bool applyParameters,
               const Engine::Localization::LocalParameterSource* localParametersRoot,
               std::string_view overrideLanguage) {
  // Set before any check, so that on each outcome but Found the caller is left with the term
  // itself as text to show and to log.
  result = std::string(term);
  if (term.empty()) return Outcome::Empty;
  std::optional<std::string> translation =
      Localizer::GetTranslation(term, fixForRTL, maxLineLengthForRTL, ignoreRTLnumbers, applyParameters,
                                localParametersRoot, overrideLanguage, true);
  if (!translation) return Outcome::Missing;
  if (translation->empty()) return Outcome::Untranslated;
  result = std::move(*translation);
  return Outcome::Found;
}

void LogEmptyTerm(const std::string& term) { QztLogger::M::LogError(kChannel, "Term " + term + " was empty or null"); }

// A malformed format is logged, not fatal: the text the formatter produced is returned either way.
// When the look-up failed, the format is the term itself.
std::string FormatWithParams(std::string_view term, const std::string& format, const std::vector<std::string>& args) {
  bool wellFormed = true;
  std::string text = Engine::Localization::FormatPositional(format, args, &wellFormed);
  if (!wellFormed) {
    QztLogger::M::LogErrorF(kChannel, "{0} is not a valid format for {1} argument(s): \"{2}\"", term, args.size(),
                            format);
  }
  return text;
}

void LogUntranslated(const std::string& term) {
  QztLogger::M::LogError(kChannel, term + " is not localized for language: " + Localizer::CurrentLanguageCode());
}

}  // namespace

// Has no failure signal: a missing "Menu/Play" is logged and comes back as "Menu/Play", and an
// empty term as an empty string. Use TryGetLocalization where the difference matters.
std::string GetLocalization(std::string_view term, bool fixForRTL, int maxLineLengthForRTL, bool ignoreRTLnumbers,
                            bool applyParameters,
                            const Engine::Localization::LocalParameterSource* localParametersRoot,
                            std::string_view overrideLanguage) {
  std::string result;
  switch (Lookup(term, result, fixForRTL, maxLineLengthForRTL, ignoreRTLnumbers, applyParameters,
                 localParametersRoot, overrideLanguage)) {
    case Outcome::Empty: LogEmptyTerm(result); break;
    case Outcome::Missing:
      QztLogger::M::LogError(kChannel, result + " does not exist in loc data for language: " +
                                           Localizer::CurrentLanguageCode());
      break;
    case Outcome::Untranslated: LogUntranslated(result); break;
    case Outcome::Found: break;
  }
  return result;
}

// Missing is not logged here, so callers can probe for optional terms. An untranslated term does
// exist, so it returns true, with the term in result and an error in the log.
bool TryGetLocalization(std::string_view term, std::string& result, bool fixForRTL, int maxLineLengthForRTL,
                        bool ignoreRTLnumbers, bool applyParameters,
                        const Engine::Localization::LocalParameterSource* localParametersRoot,
                        std::string_view overrideLanguage) {
  switch (Lookup(term, result, fixForRTL, maxLineLengthForRTL, ignoreRTLnumbers, applyParameters,
                 localParametersRoot, overrideLanguage)) {
    case Outcome::Empty: LogEmptyTerm(result); return false;
    case Outcome::Missing: return false;
    case Outcome::Untranslated: LogUntranslated(result); return true;
    case Outcome::Found: return true;
  }
  return true;
}

std::string GetCountedLocalization(std::string_view term, std::int64_t count) {
  // An empty term skips the plural query and goes straight to the fallback, which reports it.
  std::optional<std::string> text = term.empty() ? std::nullopt : Localizer::GetPluralTranslation(term, count);
  if (!text || text->empty()) return GetLocalization(term);  // logs as a plain look-up does
  return std::move(*text);
}

// The count goes to the plural look-up and is not added to args: to fill "{0} cards" with 3, the
// caller passes "3" in args as well.
std::string GetCountedLocalizationWithParams(std::string_view term, std::int64_t count,
                                             const std::vector<std::string>& args) {
  return FormatWithParams(term, GetCountedLocalization(term, count), args);
}

std::string GetLocalizationWithParams(std::string_view term, const std::vector<std::string>& args) {
  return FormatWithParams(term, GetLocalization(term), args);
}

}  // namespace Vesko::U
