#include "game/utils/ULocalization.h"

#include <optional>

#include "core/logging/M.h"
#include "engine/localization/Localizer.h"

namespace Vesko::U {

namespace {

constexpr std::string_view kChannel = "Utils";

enum class Outcome { Empty, Missing, Untranslated, Found };

Outcome Lookup(std::string_view term, std::string& result, bool fixForRTL, int maxLineLengthForRTL,
               bool ignoreRTLnumbers, bool applyParameters,
               const Engine::Localization::LocalParameterSource* localParametersRoot,
               std::string_view overrideLanguage) {
  result = std::string(term);
  if (term.empty()) return Outcome::Empty;
  std::optional<std::string> translation = Engine::Localization::Localizer::GetTranslation(
      term, fixForRTL, maxLineLengthForRTL, ignoreRTLnumbers, applyParameters, localParametersRoot, overrideLanguage,
      true);
  if (!translation) return Outcome::Missing;
  if (translation->empty()) return Outcome::Untranslated;
  result = std::move(*translation);
  return Outcome::Found;
}

}  // namespace

std::string GetLocalization(std::string_view term, bool fixForRTL, int maxLineLengthForRTL, bool ignoreRTLnumbers,
                            bool applyParameters,
                            const Engine::Localization::LocalParameterSource* localParametersRoot,
                            std::string_view overrideLanguage) {
  std::string result;
  const std::string code = Engine::Localization::Localizer::CurrentLanguageCode();
  switch (Lookup(term, result, fixForRTL, maxLineLengthForRTL, ignoreRTLnumbers, applyParameters,
                 localParametersRoot, overrideLanguage)) {
    case Outcome::Empty: QztLogger::M::LogError(kChannel, "Term " + result + " was empty or null"); break;
    case Outcome::Missing:
      QztLogger::M::LogError(kChannel, result + " does not exist in loc data for language: " + code);
      break;
    case Outcome::Untranslated:
      QztLogger::M::LogError(kChannel, result + " is not localized for language: " + code);
      break;
    case Outcome::Found: break;
  }
  return result;
}

bool TryGetLocalization(std::string_view term, std::string& result, bool fixForRTL, int maxLineLengthForRTL,
                        bool ignoreRTLnumbers, bool applyParameters,
                        const Engine::Localization::LocalParameterSource* localParametersRoot,
                        std::string_view overrideLanguage) {
  const std::string code = Engine::Localization::Localizer::CurrentLanguageCode();
  switch (Lookup(term, result, fixForRTL, maxLineLengthForRTL, ignoreRTLnumbers, applyParameters,
                 localParametersRoot, overrideLanguage)) {
    case Outcome::Empty:
      QztLogger::M::LogError(kChannel, "Term " + result + " was empty or null");
      return false;
    case Outcome::Missing: return false;
    case Outcome::Untranslated:
      QztLogger::M::LogError(kChannel, result + " is not localized for language: " + code);
      return true;
    case Outcome::Found: return true;
  }
  return true;
}

}  // namespace Vesko::U
