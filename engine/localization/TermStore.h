#pragma once
// The loaded languages and their term tables, merged from any number of
// sources in the order they are loaded.
//
// Content format (UTF-8 JSON, a byte-order mark is tolerated):
//
//   languages.json - the languages, in the order they are offered:
//     [ {"name": "English (UK)", "code": "en-GB", "enabled": true},
//       {"name": "French", "code": "fr"} ]
//   "enabled" may be left out (true). Codes hold letters, digits, '-' and '_'.
//
//   <code>.json - one language's texts, term -> text:
//     { "Buttons/Button/Ask": "Ask",
//       "Popups": { "Popup": { "Quit": "Quit?" } } }
//   A nested object is a group: its keys are prefixed with the group's name
//   and "/", so the second entry above is the term "Popups/Popup/Quit".
//
// A folder source holds an optional languages.json and one <code>.json per
// language it has texts for. A later source replaces the texts of the terms
// it holds; a language listed again (same code) takes the new name and flag
// and keeps its place.
//
// Counted texts: a term may hold one text per plural category, written as
// the term with the category in brackets:
//     { "GeneralFrontend/Text/AndMore[one]": "and {0} more",
//       "GeneralFrontend/Text/AndMore[other]": "and {0} more" }
// The categories are those of PluralRules.h ("zero", "one", "two", "few",
// "many", "other"); the term itself is "GeneralFrontend/Text/AndMore", and
// its plain text (Find) is the "other" form. A bracket that names no
// category is part of the term's name.
//
// A term exists when any language has it. A language without a text for an
// existing term has it untranslated (the empty text), which callers tell
// apart from a term that does not exist at all.
//
// Bad content is reported through the engine log and loses nothing else: a
// file that is not valid JSON loads nothing, an entry that does not fit is
// skipped, and the rest of the file is kept.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/localization/Language.h"
#include "engine/localization/PluralRules.h"

namespace Engine::Localization {

class TermStore {
public:
  static constexpr const char* kLanguagesFileName = "languages.json";

  // Each returns false when anything was rejected (after logging why); what
  // fitted is kept.
  bool LoadLanguagesText(std::string_view text, std::string_view sourceName = "languages text");
  // The language must be listed already.
  bool LoadTermsText(std::string_view languageCode, std::string_view text, std::string_view sourceName = "terms text");
  bool LoadFolder(const std::string& folder);

  // Programmatic building, with the same merging rules as files.
  bool AddLanguage(const Language& language);
  bool SetTerm(std::string_view languageCode, std::string_view term, std::string_view text);
  void Clear();

  const std::vector<Language>& Languages() const { return m_Languages; }
  // Index into Languages(), or -1. Names ignore ASCII case; with
  // allowDiscardRegion a name matches on its part before the region when no
  // name matches whole ("English (United States)" finds "English (UK)").
  int FindByName(std::string_view name, bool allowDiscardRegion) const;
  // Codes as in CodesEqual; with allowDiscardRegion "fr" finds "fr-FR" when
  // no code matches whole.
  int FindByCode(std::string_view code, bool allowDiscardRegion) const;

  bool TermExists(std::string_view term) const;
  // The text of a term in a language, or null when that language has none.
  const std::string* Find(int languageIndex, std::string_view term) const;
  // Every term, sorted.
  std::vector<std::string> AllTerms() const;

  // Whether the language holds plural forms of the term.
  bool HasForms(int languageIndex, std::string_view term) const;
  // The text of one form, or null when the language has no such form.
  const std::string* FindForm(int languageIndex, std::string_view term, PluralCategory category) const;
  // "X[one]" gives the term "X" and the category; false for a plain term.
  static bool SplitPluralForm(std::string_view name, std::string_view& term, PluralCategory& category);

private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Table = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;
  using Forms = std::array<std::optional<std::string>, kPluralCategoryCount>;
  using FormTable = std::unordered_map<std::string, Forms, Hash, std::equal_to<>>;

  bool AddLanguageFrom(const Language& language, std::string_view sourceName);
  int IndexOfCodeExactly(std::string_view code) const;
  void PutTerm(std::size_t languageIndex, std::string term, std::string text);

  std::vector<Language> m_Languages;
  std::vector<Table> m_Tables;          // one per language, same order
  std::vector<FormTable> m_FormTables;  // one per language, same order
  std::unordered_set<std::string, Hash, std::equal_to<>> m_AllTerms;
};

}  // namespace Engine::Localization
