#pragma once
// The localisation package: translated texts by term in the current
// language, the language list and the player's choice of language, text
// parameters and the calendar wording of each language.
//
// Process-wide and main-thread only, like the rest of the game's services.
// Texts come from sources (see TermStore.h for the file format) merged in
// the order they are added; Initialize picks the language, and every query
// runs it first when nobody has yet. A translation
// is never looked up in another language behind the caller's back: a term
// that the current language lacks reads as the empty text, and callers that
// want a fallback ask for it (FirstAvailableTranslation).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/Language.h"
#include "engine/runtime/Event.h"

namespace Engine {
class DateTime;
}

namespace Engine::Localization {

class CustomStorage;
class LocalParameterSource;
class ParameterTable;
class TermStore;
struct Culture;
enum class DateFieldOrder;

class Localizer {
public:
  // Settings keys of the package in its storage.
  static constexpr const char* kLanguageKey = "Lq2_Language";
  static constexpr const char* kLanguageCodeKey = "Lq2_LanguageCode";
  // The folder Initialize loads when no source was added before it.
  static std::string DefaultSourceFolder();  // <streaming assets>/Localization

  // [SECTION] Sources
  static bool AddSourceFolder(const std::string& folder);
  static bool AddLanguagesText(std::string_view text, std::string_view sourceName = "languages text");
  static bool AddTermsText(std::string_view languageCode, std::string_view text,
                           std::string_view sourceName = "terms text");
  // Direct access for tools and tests; changes take effect at once.
  static TermStore& Store();

  // [SECTION] Start-up
  // Loads DefaultSourceFolder() when nothing was added yet, then selects the
  // saved language (the storage's kLanguageKey) when it is listed and
  // enabled, else the system's language (by code), else the first enabled
  // language. Later calls do nothing. Sources added after it are used at once.
  static void Initialize();
  static bool IsInitialized();
  // Back to the state at process start: no sources, no language, no
  // listeners, no parameters, the default storage.
  static void Reset();

  // The system language code (from LC_ALL, LC_MESSAGES or LANG; "fr_FR.UTF-8"
  // gives "fr-FR"); tests fix it. Empty: none.
  static std::string SystemLanguageCode();
  static void SetSystemLanguageCode(std::optional<std::string> code);

  // [SECTION] Storage hook
  // Null puts back the engine prefs. Install it before Initialize for the
  // saved choice to be read from it.
  static void SetStorage(std::shared_ptr<CustomStorage> storage);
  static CustomStorage& Storage();

  // [SECTION] Languages
  static std::string CurrentLanguage();      // name; empty before a language is selected
  static std::string CurrentLanguageCode();  // as selected, which may differ from the listed code
  // Of the current code; a code without region that is the current
  // language's listed code without it ("en" for "en-GB") takes the listed
  // code's culture.
  static const Culture& CurrentCulture();
  // The order in which the current culture writes a date's fields (month
  // first for "en-US", day first for the other shipped languages).
  static DateFieldOrder CurrentDateFieldOrder();
  // By name (a match without the region part is accepted when no name matches
  // whole). The current code becomes the language's listed code, or code
  // when one is given. The choice is stored and saved; LanguageChanged is
  // raised when name or code changed. False (with a warning) when no
  // language has that name; nothing changes then.
  static bool SetCurrentLanguage(std::string_view name, std::string_view code = "");
  static bool SetLanguageAndCode(std::string_view name, std::string_view code) {
    return SetCurrentLanguage(name, code);
  }
  // By code ("fr" selects "fr-FR" when no code matches whole); the current
  // code becomes the listed one.
  static bool SetCurrentLanguageCode(std::string_view code);

  static bool HasLanguage(std::string_view name, bool allowDiscardRegion = true, bool onlyEnabled = true);
  // The listed code of a language found as HasLanguage finds it; empty when none.
  static std::string GetLanguageCode(std::string_view name, bool allowDiscardRegion = true);
  // The name of the language with that code (a match without region
  // accepted); empty when none.
  static std::string GetLanguageFromCode(std::string_view code, bool allowDiscardRegion = true);
  static std::vector<std::string> GetAllLanguages(bool onlyEnabled = true);
  // Without regions the codes are cut to their language part, each once.
  static std::vector<std::string> GetAllLanguagesCode(bool allowRegions = true, bool onlyEnabled = true);
  static std::vector<Language> GetLanguages(bool onlyEnabled = true);

  // Raised after the current language or code changed.
  static Event<>& LanguageChanged();

  // [SECTION] Texts
  // True when any language has the term.
  static bool TermExists(std::string_view term);
  // Nothing when the term does not exist (or the override names no
  // language); the empty text when it exists but is not translated in that
  // language. overrideLanguage is a language name or code. With
  // applyParameters, "{[NAME]}" parameters are taken from the local source,
  // then from the global table; with allowLocalizedParameters a value that is
  // itself a term is replaced by its translation.
  static std::optional<std::string> GetTranslation(std::string_view term, bool fixForRTL = true,
                                                   int maxLineLengthForRTL = 0, bool ignoreRTLnumbers = true,
                                                   bool applyParameters = false,
                                                   const LocalParameterSource* localParametersRoot = nullptr,
                                                   std::string_view overrideLanguage = "",
                                                   bool allowLocalizedParameters = true);
  // True when the term exists (also when its translation is empty);
  // translation gets the text, or the empty text when there is none.
  static bool TryGetTranslation(std::string_view term, std::string& translation, bool fixForRTL = true,
                                int maxLineLengthForRTL = 0, bool ignoreRTLnumbers = true,
                                bool applyParameters = false,
                                const LocalParameterSource* localParametersRoot = nullptr,
                                std::string_view overrideLanguage = "", bool allowLocalizedParameters = true);
  // The translation used as a composite format with the arguments ("{0}"...).
  static std::optional<std::string> GetFormattedTranslation(std::string_view term,
                                                            const std::vector<std::string>& args);
  // A counted text: the form of the language's plural category for count
  // (PluralRules.h), else the "other" form, else the plain text. Asking
  // GetTranslation for a term with forms logs an error and gives "other".
  static std::optional<std::string> GetPluralTranslation(std::string_view term, std::int64_t count,
                                                         std::string_view overrideLanguage = "");
  // The counted text used as a composite format; without args "{0}" is the count.
  static std::optional<std::string> GetFormattedPluralTranslation(std::string_view term, std::int64_t count,
                                                                  const std::vector<std::string>& args = {});
  // The first non-empty text of the term in language order (enabled
  // languages first), for callers that prefer some text to none.
  static std::optional<std::string> FirstAvailableTranslation(std::string_view term);

  // Named parameters of the current language (see GetTranslation).
  static std::string ApplyLocalizationParams(std::string_view text,
                                             const LocalParameterSource* localParametersRoot = nullptr,
                                             bool allowLocalizedParameters = true);
  static ParameterTable& GlobalParameters();

  // [SECTION] Right-to-left
  static bool IsRightToLeft(std::string_view languageCode);
  // Shaping and reordering of right-to-left text is left to the text
  // renderer for now: the text comes back unchanged.
  static std::string FixRTL(std::string_view text, int maxLineLength = 0, bool ignoreNumbers = true);

  // [SECTION] Dates
  // The value in the wording of a language code's culture (Culture::Format).
  static std::string FormatDate(const DateTime& value, std::string_view pattern, std::string_view languageCode);
  static std::string FormatDate(const DateTime& value, std::string_view pattern);  // current code
};

}  // namespace Engine::Localization
