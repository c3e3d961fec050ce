/*
 * Keeps the program's current language, picks it at start-up and looks up terms in it. Language
 * and text queries call EnsureInitialized, which on first use loads the default folder unless
 * sources were added before, then picks the saved language, the system's or the first enabled one.
 * Sources that arrive later pass through AfterLoad, which picks a language if none is current. A
 * text request settles on a language index, finds the term in the store and then fills in
 * parameters. All of it shares the single State behind S(), which has no locking.
 */
#include "engine/localization/Localizer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/localization/Culture.h"
#include "engine/localization/CustomStorage.h"
#include "engine/localization/LanguageMatching.h"
#include "engine/localization/LocalParameterSource.h"
#include "engine/localization/ParameterTable.h"
#include "engine/localization/PluralRules.h"
#include "engine/localization/TermStore.h"
#include "engine/localization/TextParameters.h"

namespace Engine::Localization {

namespace {

// The current language is kept by name, not by index, and looked up again when needed. currentCode
// may differ from the code listed for that name, because SetCurrentLanguage accepts a code of its
// own.
struct State {
  TermStore store;
  bool sourcesAdded = false;
  bool initialized = false;
  std::string currentName;
  std::string currentCode;
  std::shared_ptr<CustomStorage> storage;
  PrefsStorage prefs;
  Event<> changed;
  ParameterTable globals;
  std::optional<std::string> systemCode;
};

State& S() {
  static State state;
  return state;
}

void EnsureInitialized() {
  if (!S().initialized) Localizer::Initialize();
}

// Gives -1 before a language is picked, or when the current name is no longer listed. Callers must
// check for it before indexing Languages().
int CurrentIndex() { return S().store.FindByName(S().currentName, false); }

bool IsEnabled(int index) {
  return index >= 0 && S().store.Languages()[static_cast<std::size_t>(index)].enabled;
}

// Switches without storing the choice (start-up picks are not the player's).
void Select(int index, std::string_view code) {
  // The index must be valid, as it is used unchecked. An empty code means the listed one.
  State& s = S();
  const Language& language = s.store.Languages()[static_cast<std::size_t>(index)];
  const std::string newCode = code.empty() ? language.code : std::string(code);
  // Choosing the same name and code again raises no event, so listeners run only on a real change.
  if (s.currentName == language.name && s.currentCode == newCode) return;
  s.currentName = language.name;
  s.currentCode = newCode;
  // Raised last, so handlers that ask for the current language already see the new name and code.
  s.changed.Invoke();
}

void StoreChoice() {
  CustomStorage& storage = Localizer::Storage();
  // Name and code are saved together so that the next start restores a code that differs from the
  // listed one, such as "en" chosen for "en-GB".
  storage.SetString(Localizer::kLanguageKey, S().currentName);
  storage.SetString(Localizer::kLanguageCodeKey, S().currentCode);
  storage.Save();
}

void SelectStartLanguage() {
  State& s = S();
  // Keeps a choice that is still listed. This function runs again after each source that loads
  // once initialized, and without this check a late source could replace the player's language.
  if (!s.currentName.empty() && CurrentIndex() >= 0) return;
  const auto& languages = s.store.Languages();
  // With no languages yet nothing is picked; AfterLoad tries again when a source arrives.
  if (languages.empty()) return;

  CustomStorage& storage = Localizer::Storage();
  if (storage.HasKey(Localizer::kLanguageKey)) {
    const std::string saved = storage.GetString(Localizer::kLanguageKey, "");
    const int index = s.store.FindByName(saved, true);
    // False for a saved language that is gone (index -1) as well as for a disabled one; both fall
    // through to the system language. The saved choice itself is not overwritten.
    if (IsEnabled(index)) {
      Select(index, storage.GetString(Localizer::kLanguageCodeKey, ""));
      return;
    }
    Log::Warning("Localization: the saved language \"" + saved + "\" is not available");
  }
  const int system = s.store.FindByCode(Localizer::SystemLanguageCode(), true);
  if (IsEnabled(system)) {
    Select(system, "");
    return;
  }
  for (std::size_t i = 0; i < languages.size(); ++i) {
    if (languages[i].enabled) {
      Select(static_cast<int>(i), "");
      return;
    }
  }
  // All languages are disabled: the first is used anyway, so that texts can still be looked up.
  Select(0, "");
}

// After a source arrives: a package that started without languages picks one now.
bool AfterLoad(bool ok) {
  // Set even when the load failed, so a game that tried its own source does not get the default
  // folder as well.
  S().sourcesAdded = true;
  if (S().initialized) SelectStartLanguage();
  return ok;
}

// Index of the language a caller names by name or by code; -1 when none.
int ResolveLanguage(std::string_view nameOrCode) {
  const TermStore& store = S().store;
  // A name wins over a code, so "French" is found at once and "fr" only by the second search when
  // no language bears that name.
  const int byName = store.FindByName(nameOrCode, true);
  return byName >= 0 ? byName : store.FindByCode(nameOrCode, true);
}

// The language a text of term is looked up in: the current one, or the one
// overrideLanguage names; none (with a warning) when that names no language.
std::optional<int> LanguageAskedFor(std::string_view term, std::string_view overrideLanguage) {
  // This may hold -1 when no language is current. That is not the empty result, which is kept for
  // an override that names no language.
  if (overrideLanguage.empty()) return CurrentIndex();
  const int language = ResolveLanguage(overrideLanguage);
  if (language >= 0) return language;
  Log::Warning("Localization: \"" + std::string(term) + "\" was asked for in \"" + std::string(overrideLanguage) +
               "\", which is not a language");
  return std::nullopt;
}

std::string CodeOf(int index) {
  if (index < 0) return std::string();
  // The current language answers with the chosen code, the others with their listed one. With
  // "fr-CA" chosen for a listed "fr", its index gives "fr-CA".
  if (index == CurrentIndex()) return S().currentCode;
  return S().store.Languages()[static_cast<std::size_t>(index)].code;
}

// The code whose culture and plural rule a language's texts follow: the
// current code, or the listed code when the current one is the listed
// one's language without its region ("en" chosen for "en-GB").
std::string CultureCodeOf(int index) {
  const std::string code = CodeOf(index);
  // A code that already has a region is kept, even if the listed one differs: "fr-CA" chosen for
  // "fr" stays "fr-CA".
  if (index < 0 || code.find_first_of("-_") != std::string::npos) return code;
  const std::string& listed = S().store.Languages()[static_cast<std::size_t>(index)].code;
  // "en" chosen for "en-GB" gives "en-GB", while an unrelated code such as "de" is returned
  // unchanged.
  return CodesMatchWithoutRegion(listed, code) ? listed : code;
}

std::string ApplyParams(std::string_view text, const LocalParameterSource* local, bool allowLocalized, int language) {
  const State& s = S();
  return ApplyNamedParameters(text, [&](std::string_view name) -> std::optional<std::string> {
    std::optional<std::string> value;
    if (local) value = local->GetParameterValue(name);
    // Globals are asked only when the local source holds nothing; an empty local value counts as
    // held and hides a global of the same name.
    if (!value) value = s.globals.GetParameterValue(name);
    // A value that is itself a term is replaced by that term's text in the same language as the
    // surrounding text. If the text is missing or empty, the raw value stays.
    if (value && allowLocalized && s.store.TermExists(*value)) {
      const std::string* translated = s.store.Find(language, *value);
      if (translated && !translated->empty()) return *translated;
    }
    return value;
  });
}

std::string FromEnvironment() {
  // The first variable that is set and not empty decides, in the order POSIX gives them.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    std::string code(value);
    // Drops the encoding and modifier: "fr_FR.UTF-8" becomes "fr_FR", later "fr-FR". Cutting first
    // also lets "C.UTF-8" be recognised as "C" below.
    code = code.substr(0, code.find_first_of(".@"));
    if (code == "C" || code == "POSIX") return std::string();
    std::replace(code.begin(), code.end(), '_', '-');
    return code;
  }
  return std::string();
}

}  // namespace

std::string Localizer::DefaultSourceFolder() { return Application::StreamingAssetsPath() + "/Localization"; }

// [SECTION] Sources

bool Localizer::AddSourceFolder(const std::string& folder) { return AfterLoad(S().store.LoadFolder(folder)); }

bool Localizer::AddLanguagesText(std::string_view text, std::string_view sourceName) {
  return AfterLoad(S().store.LoadLanguagesText(text, sourceName));
}

bool Localizer::AddTermsText(std::string_view languageCode, std::string_view text, std::string_view sourceName) {
  return AfterLoad(S().store.LoadTermsText(languageCode, text, sourceName));
}

TermStore& Localizer::Store() {
  // A caller may fill the store directly, so asking for it also stops Initialize from loading the
  // default folder. No language is picked here, unlike in the Add functions.
  S().sourcesAdded = true;
  return S().store;
}

// [SECTION] Start-up

void Localizer::Initialize() {
  State& s = S();
  if (s.initialized) return;
  // Set before any loading, because AddSourceFolder can pick a language and raise LanguageChanged;
  // a handler that asks for the current language would otherwise start this function again.
  s.initialized = true;
  if (!s.sourcesAdded) {
    const std::string folder = DefaultSourceFolder();
    std::error_code ec;
    // The error_code overload reports a failed check as false instead of throwing.
    if (std::filesystem::is_directory(folder, ec))
      AddSourceFolder(folder);
    else
      Log::Warning("Localization: no texts were added and " + folder + " does not exist");
  }
  // Does nothing if AddSourceFolder has already picked a language through AfterLoad.
  SelectStartLanguage();
}

bool Localizer::IsInitialized() { return S().initialized; }

void Localizer::Reset() {
  // Returns to the state before start-up without raising LanguageChanged; its listeners are
  // dropped too. Settings already saved stay in storage, so the next Initialize can find the
  // player's language again.
  State& s = S();
  s.store.Clear();
  s.sourcesAdded = false;
  s.initialized = false;
  s.currentName.clear();
  s.currentCode.clear();
  s.storage.reset();
  s.changed.RemoveAll();
  s.globals.Clear();
  s.systemCode.reset();
}

// A code set by hand wins even when it is an empty string; only an unset one leads to the
// environment.
std::string Localizer::SystemLanguageCode() { return S().systemCode ? *S().systemCode : FromEnvironment(); }

void Localizer::SetSystemLanguageCode(std::optional<std::string> code) { S().systemCode = std::move(code); }

// [SECTION] Storage hook

void Localizer::SetStorage(std::shared_ptr<CustomStorage> storage) { S().storage = std::move(storage); }

// The reference is valid only until SetStorage or Reset replaces the installed storage, so callers
// should fetch it anew.
CustomStorage& Localizer::Storage() { return S().storage ? *S().storage : S().prefs; }

// [SECTION] Languages

std::string Localizer::CurrentLanguage() {
  EnsureInitialized();
  return S().currentName;
}

std::string Localizer::CurrentLanguageCode() {
  EnsureInitialized();
  return S().currentCode;
}

const Culture& Localizer::CurrentCulture() {
  EnsureInitialized();
  const int index = CurrentIndex();
  // Without a listed current language the bare code is used, and an empty or unknown one ends at
  // the invariant culture.
  return Culture::Get(index >= 0 ? CultureCodeOf(index) : CurrentLanguageCode());
}

DateFieldOrder Localizer::CurrentDateFieldOrder() { return CurrentCulture().DateOrder(); }

bool Localizer::SetCurrentLanguage(std::string_view name, std::string_view code) {
  EnsureInitialized();
  const int index = S().store.FindByName(name, true);
  if (index < 0) {
    Log::Warning("Localization: there is no language \"" + std::string(name) + "\"");
    return false;
  }
  Select(index, code);
  // Stores what is current after the handlers ran, so if one of them switched again, that later
  // language is saved. A choice equal to the current one is saved too, which turns a start-up pick
  // into the player's.
  StoreChoice();
  return true;
}

bool Localizer::SetCurrentLanguageCode(std::string_view code) {
  EnsureInitialized();
  const int index = S().store.FindByCode(code, true);
  if (index < 0) {
    Log::Warning("Localization: there is no language with the code \"" + std::string(code) + "\"");
    return false;
  }
  // Takes the listed code, not the one asked for: "fr-CA" matched to a listed "fr" makes the
  // current code "fr". SetCurrentLanguage with an explicit code keeps that code instead.
  Select(index, "");
  StoreChoice();
  return true;
}

bool Localizer::HasLanguage(std::string_view name, bool allowDiscardRegion, bool onlyEnabled) {
  EnsureInitialized();
  const int index = S().store.FindByName(name, allowDiscardRegion);
  return index >= 0 && (!onlyEnabled || IsEnabled(index));
}

std::string Localizer::GetLanguageCode(std::string_view name, bool allowDiscardRegion) {
  EnsureInitialized();
  const int index = S().store.FindByName(name, allowDiscardRegion);
  // The listed code, which can differ from CurrentLanguageCode() for the same language.
  return index < 0 ? std::string() : S().store.Languages()[static_cast<std::size_t>(index)].code;
}

std::string Localizer::GetLanguageFromCode(std::string_view code, bool allowDiscardRegion) {
  EnsureInitialized();
  const int index = S().store.FindByCode(code, allowDiscardRegion);
  return index < 0 ? std::string() : S().store.Languages()[static_cast<std::size_t>(index)].name;
}

std::vector<std::string> Localizer::GetAllLanguages(bool onlyEnabled) {
  std::vector<std::string> names;
  for (const Language& l : GetLanguages(onlyEnabled)) names.push_back(l.name);
  return names;
}

std::vector<std::string> Localizer::GetAllLanguagesCode(bool allowRegions, bool onlyEnabled) {
  std::vector<std::string> codes;
  for (const Language& l : GetLanguages(onlyEnabled)) {
    std::string code = allowRegions ? l.code : std::string(CodeWithoutRegion(l.code));
    // Dropping regions makes duplicates: "en-GB" and "en-US" both give "en", which is kept once,
    // at its first place in the list.
    const bool seen = std::any_of(codes.begin(), codes.end(), [&](const std::string& c) { return CodesEqual(c, code); });
    if (!seen) codes.push_back(std::move(code));
  }
  return codes;
}

std::vector<Language> Localizer::GetLanguages(bool onlyEnabled) {
  EnsureInitialized();
  // Copies, so the result stays usable when the store changes later.
  std::vector<Language> out;
  for (const Language& l : S().store.Languages())
    if (l.enabled || !onlyEnabled) out.push_back(l);
  return out;
}

Event<>& Localizer::LanguageChanged() { return S().changed; }

// [SECTION] Texts

bool Localizer::TermExists(std::string_view term) {
  EnsureInitialized();
  return S().store.TermExists(term);
}

std::optional<std::string> Localizer::GetTranslation(std::string_view term, bool fixForRTL, int maxLineLengthForRTL,
                                                     bool ignoreRTLnumbers, bool applyParameters,
                                                     const LocalParameterSource* localParametersRoot,
                                                     std::string_view overrideLanguage,
                                                     bool allowLocalizedParameters) {
  EnsureInitialized();
  const TermStore& store = S().store;
  // No value means an unknown term or override language; a known term without a text in the
  // language gives an empty string further down. Callers such as Localize check for both.
  if (term.empty() || !store.TermExists(term)) return std::nullopt;
  const std::optional<int> asked = LanguageAskedFor(term, overrideLanguage);
  if (!asked) return std::nullopt;
  const int language = *asked;
  // Only logs; the lookup goes on.
  if (store.HasForms(language, term))
    Log::Error("Localization: \"" + std::string(term) +
               "\" has plural forms and was asked for without a count; its \"other\" form is shown");
  const std::string* found = store.Find(language, term);
  if (found == nullptr || found->empty()) return std::string();
  // Parameters that are terms are translated into the language asked for, not the current one, so
  // an override does not mix languages.
  std::string text = applyParameters ? ApplyParams(*found, localParametersRoot, allowLocalizedParameters, language)
                                     : *found;
  if (fixForRTL && IsRightToLeft(CodeOf(language))) text = FixRTL(text, maxLineLengthForRTL, ignoreRTLnumbers);
  return text;
}

bool Localizer::TryGetTranslation(std::string_view term, std::string& translation, bool fixForRTL,
                                  int maxLineLengthForRTL, bool ignoreRTLnumbers, bool applyParameters,
                                  const LocalParameterSource* localParametersRoot, std::string_view overrideLanguage,
                                  bool allowLocalizedParameters) {
  std::optional<std::string> text = GetTranslation(term, fixForRTL, maxLineLengthForRTL, ignoreRTLnumbers,
                                                   applyParameters, localParametersRoot, overrideLanguage,
                                                   allowLocalizedParameters);
  // The output is always assigned, and cleared on failure. True can still come with an empty text,
  // when the term exists but has none in this language.
  translation = text ? std::move(*text) : std::string();
  return text.has_value();
}

std::optional<std::string> Localizer::GetFormattedTranslation(std::string_view term,
                                                              const std::vector<std::string>& args) {
  std::optional<std::string> text = GetTranslation(term);
  if (!text) return std::nullopt;
  // Positional arguments go in after GetTranslation has filled the named parameters.
  return FormatPositional(*text, args);
}

std::optional<std::string> Localizer::GetPluralTranslation(std::string_view term, std::int64_t count,
                                                           std::string_view overrideLanguage) {
  EnsureInitialized();
  const TermStore& store = S().store;
  if (term.empty() || !store.TermExists(term)) return std::nullopt;
  const std::optional<int> asked = LanguageAskedFor(term, overrideLanguage);
  if (!asked) return std::nullopt;
  const int language = *asked;
  // The plural category follows the culture code, so "en" chosen for "en-GB" uses the rule of
  // "en-GB". A count of 1 in English asks for the "one" form.
  const std::string* found = store.FindForm(language, term, CardinalCategory(CultureCodeOf(language), count));
  if (found == nullptr || found->empty()) found = store.Find(language, term);  // the "other" form, or a plain text
  if (found == nullptr || found->empty()) return std::string();
  return IsRightToLeft(CodeOf(language)) ? FixRTL(*found) : *found;
}

std::optional<std::string> Localizer::GetFormattedPluralTranslation(std::string_view term, std::int64_t count,
                                                                    const std::vector<std::string>& args) {
  std::optional<std::string> text = GetPluralTranslation(term, count);
  if (!text) return std::nullopt;
  // Without arguments the count is the only one, so a count of 3 passes "3". Given arguments
  // replace it, and must include the count if the text shows it.
  return FormatPositional(*text, args.empty() ? std::vector<std::string>{std::to_string(count)} : args);
}

std::optional<std::string> Localizer::FirstAvailableTranslation(std::string_view term) {
  EnsureInitialized();
  const TermStore& store = S().store;
  if (!store.TermExists(term)) return std::nullopt;
  const auto& languages = store.Languages();
  // Enabled languages are searched first, in list order, and disabled ones only when none of those
  // has a text. The current language gets no preference.
  for (bool enabledPass : {true, false}) {
    for (std::size_t i = 0; i < languages.size(); ++i) {
      if (languages[i].enabled != enabledPass) continue;
      const std::string* text = store.Find(static_cast<int>(i), term);
      if (text && !text->empty()) return *text;
    }
  }
  return std::string();
}

std::string Localizer::ApplyLocalizationParams(std::string_view text, const LocalParameterSource* localParametersRoot,
                                               bool allowLocalizedParameters) {
  EnsureInitialized();
  // Parameter values that are terms are translated into the current language.
  return ApplyParams(text, localParametersRoot, allowLocalizedParameters, CurrentIndex());
}

ParameterTable& Localizer::GlobalParameters() { return S().globals; }

// [SECTION] Right-to-left

bool Localizer::IsRightToLeft(std::string_view languageCode) {
  // The region plays no part: "ar-EG" and "AR_eg" are both tested as "ar".
  const std::string_view base = CodeWithoutRegion(languageCode);
  for (const char* rtl : {"ar", "arc", "ckb", "dv", "fa", "he", "iw", "ps", "sd", "ug", "ur", "yi"})
    if (EqualsIgnoringCase(base, rtl)) return true;
  return false;
}

std::string Localizer::FixRTL(std::string_view text, int /*maxLineLength*/, bool /*ignoreNumbers*/) {
  return std::string(text);
}

// [SECTION] Dates

std::string Localizer::FormatDate(const DateTime& value, std::string_view pattern, std::string_view languageCode) {
  // Works from the given code alone, without starting the localizer; "fr-CA" uses "fr" when only
  // that is known.
  return Culture::Get(languageCode).Format(value, pattern);
}

std::string Localizer::FormatDate(const DateTime& value, std::string_view pattern) {
  return CurrentCulture().Format(value, pattern);
}

}  // namespace Engine::Localization
