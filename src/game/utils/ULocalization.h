#pragma once
// Localised texts of the game's static helper U. A lookup never fails: an
// empty, unknown or untranslated term logs an error on the channel "Utils"
// and the term itself is shown, so a missing text is visible on screen and
// in the log rather than a blank.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Localization {
class LocalParameterSource;
}

namespace Vesko::U {

// overrideLanguage: a language name or code; empty for the current language.
std::string GetLocalization(std::string_view term, bool fixForRTL = true, int maxLineLengthForRTL = 0,
                            bool ignoreRTLnumbers = true, bool applyParameters = false,
                            const Engine::Localization::LocalParameterSource* localParametersRoot = nullptr,
                            std::string_view overrideLanguage = "");

// True when the term exists (also when its translation is empty); result is
// the translation, or the term. A term that does not exist is not logged.
bool TryGetLocalization(std::string_view term, std::string& result, bool fixForRTL = true,
                        int maxLineLengthForRTL = 0, bool ignoreRTLnumbers = true, bool applyParameters = false,
                        const Engine::Localization::LocalParameterSource* localParametersRoot = nullptr,
                        std::string_view overrideLanguage = "");

// The translation used as a composite format ("{0}", "{1}", ...). A
// translation that is not a valid format is logged and shown with what it
// has: placeholders without an argument stay as written.
std::string GetLocalizationWithParams(std::string_view term, const std::vector<std::string>& args);

// A counted text: the plural form the current language uses for count, logged
// and shown as GetLocalization does when the term has no text.
std::string GetCountedLocalization(std::string_view term, std::int64_t count);
// The counted text used as a composite format ("{0}" is usually the count).
std::string GetCountedLocalizationWithParams(std::string_view term, std::int64_t count,
                                             const std::vector<std::string>& args);

}  // namespace Vesko::U
