/*
 * Parses language lists and term files into three parallel vectors: one position in the languages,
 * the plain-text tables and the form tables means the same language. A language has to be listed
 * before its terms are loaded, since terms are accepted only for a known code. Texts from files
 * and from code both end in PutTerm, which splits off a plural category and records the term's
 * name in a set shared by all languages. Lookups take an index from FindByName or FindByCode and
 * return pointers to the store's own strings.
 */
#include "engine/localization/TermStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/Archive.h"
#include "engine/localization/LanguageMatching.h"

namespace fs = std::filesystem;

namespace Engine::Localization {

namespace {

// Codes become file names in folder sources, so nothing that could leave the folder.
bool IsValidCode(std::string_view code) {
  // The empty code needs its own test because all_of is true for an empty range. The explicit
  // ASCII ranges below keep the result independent of the C locale.
  if (code.empty() || code.size() > 32) return false;
  return std::all_of(code.begin(), code.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

std::string Source(std::string_view sourceName) { return std::string(sourceName); }

// Turns the parser's exception into a logged failure, so that callers only test a bool; out keeps
// its old value when parsing fails.
bool ParseJson(std::string_view text, std::string_view sourceName, Json::Value& out) {
  try {
    out = Json::Parse(text);
    return true;
  } catch (const Json::Error& e) {
    Log::Error("Localization: " + Source(sourceName) + " could not be read: " + e.what());
    return false;
  }
}

bool ReadWholeFile(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  // For an empty file this sets the fail bit of s, not of in, so such a file still reads
  // successfully, as the empty text.
  s << in.rdbuf();
  if (in.bad()) return false;
  out = s.str();
  return true;
}

}  // namespace

bool TermStore::LoadLanguagesText(std::string_view text, std::string_view sourceName) {
  Json::Value root;
  if (!ParseJson(text, sourceName, root)) return false;
  if (!root.is_array()) {
    Log::Error("Localization: " + Source(sourceName) + " must hold an array of languages");
    return false;
  }
  bool ok = true;
  for (std::size_t i = 0; i < root.size(); ++i) {
    const Json::Value& entry = root[i];
    const std::string where = Source(sourceName) + " entry " + std::to_string(i);
    if (!entry.is_object()) {
      Log::Error("Localization: " + where + " is not an object; skipped");
      ok = false;
      continue;
    }
    const auto name = entry.find("name");
    const auto code = entry.find("code");
    const auto enabled = entry.find("enabled");
    if (name == entry.end() || !name->is_string() || code == entry.end() || !code->is_string()) {
      Log::Error("Localization: " + where + " needs a text \"name\" and a text \"code\"; skipped");
      ok = false;
      continue;
    }
    // Only leaving the key out means true; an explicit null is rejected here.
    if (enabled != entry.end() && !enabled->is_boolean()) {
      Log::Error("Localization: " + where + " has an \"enabled\" that is not true or false; skipped");
      ok = false;
      continue;
    }
    Language language{name->get<std::string>(), code->get<std::string>(),
                      enabled == entry.end() ? true : enabled->get<bool>()};
    // The call stands before ok, so an earlier failure does not short-circuit it and the remaining
    // entries are still added.
    ok = AddLanguageFrom(language, where) && ok;
  }
  return ok;
}

bool TermStore::LoadTermsText(std::string_view languageCode, std::string_view text, std::string_view sourceName) {
  // No region is discarded here: texts for "fr" are refused when only "fr-FR" is listed, rather
  // than filed under it.
  const int index = IndexOfCodeExactly(languageCode);
  if (index < 0) {
    Log::Error("Localization: " + Source(sourceName) + " is for the language \"" + std::string(languageCode) +
               "\", which no languages file lists");
    return false;
  }
  Json::Value root;
  if (!ParseJson(text, sourceName, root)) return false;
  if (!root.is_object()) {
    Log::Error("Localization: " + Source(sourceName) + " must hold an object of terms");
    return false;
  }
  bool ok = true;
  // Groups are walked with an explicit stack; the JSON reader already limits the depth.
  struct Pending {
    // Points into root, which therefore has to outlive the walk.
    const Json::Value* node;
    std::string prefix;
  };
  std::vector<Pending> stack{{&root, std::string()}};
  std::vector<std::pair<std::string, std::string>> found;
  while (!stack.empty()) {
    Pending p = std::move(stack.back());
    stack.pop_back();
    std::vector<Pending> groups;
    for (auto it = p.node->begin(); it != p.node->end(); ++it) {
      std::string term = p.prefix + it.key();
      if (it.key().empty()) {
        const std::string group = p.prefix.empty() ? "" : " in the group \"" + p.prefix + "\"";
        Log::Error("Localization: " + Source(sourceName) + " has an empty term name" + group + "; skipped");
        ok = false;
      } else if (it->is_string()) {
        found.emplace_back(std::move(term), it->get<std::string>());
      } else if (it->is_object()) {
        // The prefix carries the whole path: inside "Popups/" the group "Popup" is queued with
        // "Popups/Popup/", so its key "Quit" becomes "Popups/Popup/Quit".
        groups.push_back({&*it, term + "/"});
      } else {
        Log::Error("Localization: " + Source(sourceName) + " term \"" + term + "\" is not a text; skipped");
        ok = false;
      }
    }
    // Pushed in reverse so that groups are taken in file order.
    for (auto g = groups.rbegin(); g != groups.rend(); ++g) stack.push_back(std::move(*g));
  }
  // Texts are stored in the order found, and a level's own texts come before those of its groups.
  // When two paths spell one term the last wins: {"A/B": "y", "A": {"B": "x"}} leaves "x" for
  // "A/B".
  for (auto& [term, value] : found) PutTerm(static_cast<std::size_t>(index), std::move(term), std::move(value));
  return ok;
}

bool TermStore::LoadFolder(const std::string& folder) {
  std::error_code ec;
  // The error_code overloads keep a missing or unreachable path from throwing; it simply reads as
  // false.
  if (!fs::is_directory(folder, ec)) {
    Log::Error("Localization: the folder " + folder + " does not exist");
    return false;
  }
  bool ok = true;
  bool foundAny = false;
  const fs::path languagesPath = fs::path(folder) / kLanguagesFileName;
  std::string text;
  if (fs::is_regular_file(languagesPath, ec)) {
    foundAny = true;
    if (ReadWholeFile(languagesPath, text)) {
      ok = LoadLanguagesText(text, languagesPath.string()) && ok;
    } else {
      Log::Error("Localization: " + languagesPath.string() + " could not be read");
      ok = false;
    }
  }
  // Runs after the languages file because the list decides which term files are looked for. It
  // also holds languages from earlier sources, so a folder may bring texts alone. LoadTermsText
  // does not change m_Languages, which keeps this iteration valid.
  for (const Language& language : m_Languages) {
    const fs::path termsPath = fs::path(folder) / (language.code + ".json");
    if (!fs::is_regular_file(termsPath, ec)) continue;
    foundAny = true;
    if (ReadWholeFile(termsPath, text)) {
      ok = LoadTermsText(language.code, text, termsPath.string()) && ok;
    } else {
      Log::Error("Localization: " + termsPath.string() + " could not be read");
      ok = false;
    }
  }
  // The flag is set before a file is read, so a file that is present but unreadable is reported as
  // such and not also as missing.
  if (!foundAny) {
    Log::Error("Localization: the folder " + folder + " holds neither " + kLanguagesFileName +
               " nor texts of a listed language");
    return false;
  }
  return ok;
}

bool TermStore::AddLanguage(const Language& language) { return AddLanguageFrom(language, "language"); }

// All checks come before the first change, so a refused language leaves the store as it was.
bool TermStore::AddLanguageFrom(const Language& language, std::string_view sourceName) {
  if (!IsValidCode(language.code)) {
    Log::Error("Localization: " + Source(sourceName) + " has the code \"" + language.code +
               "\"; codes hold letters, digits, '-' and '_'");
    return false;
  }
  if (language.name.empty()) {
    Log::Error("Localization: " + Source(sourceName) + " has an empty name");
    return false;
  }
  const int existing = IndexOfCodeExactly(language.code);
  for (std::size_t i = 0; i < m_Languages.size(); ++i) {
    // The language's own entry is exempt, so listing a code again under its present name is
    // accepted, while a second code with that name is refused.
    if (static_cast<int>(i) != existing && EqualsIgnoringCase(m_Languages[i].name, language.name)) {
      Log::Error("Localization: " + Source(sourceName) + " names \"" + language.name +
                 "\", which is already the name of \"" + m_Languages[i].code + "\"; skipped");
      return false;
    }
  }
  // Only name and flag are replaced. The position, the stored spelling of the code and the texts
  // loaded so far remain.
  if (existing >= 0) {
    Language& l = m_Languages[static_cast<std::size_t>(existing)];
    l.name = language.name;
    l.enabled = language.enabled;
    return true;
  }
  // The three vectors must grow together, because one index is used for all of them.
  m_Languages.push_back(language);
  m_Tables.emplace_back();
  m_FormTables.emplace_back();
  return true;
}

bool TermStore::SetTerm(std::string_view languageCode, std::string_view term, std::string_view text) {
  const int index = IndexOfCodeExactly(languageCode);
  if (index < 0) {
    Log::Error("Localization: no language has the code \"" + std::string(languageCode) + "\"");
    return false;
  }
  if (term.empty()) {
    Log::Error("Localization: a term needs a name");
    return false;
  }
  PutTerm(static_cast<std::size_t>(index), std::string(term), std::string(text));
  return true;
}

// Indexes and text pointers obtained earlier must not be used after this.
void TermStore::Clear() {
  m_Languages.clear();
  m_Tables.clear();
  m_FormTables.clear();
  m_AllTerms.clear();
}

int TermStore::FindByName(std::string_view name, bool allowDiscardRegion) const {
  if (name.empty()) return -1;
  // Whole names are tried over the entire list before any match without region. With "English
  // (UK)" listed ahead of "English (US)", asking for "English (US)" thus gives 1 and not 0.
  for (std::size_t i = 0; i < m_Languages.size(); ++i)
    if (EqualsIgnoringCase(m_Languages[i].name, name)) return static_cast<int>(i);
  if (!allowDiscardRegion) return -1;
  for (std::size_t i = 0; i < m_Languages.size(); ++i)
    if (NamesMatchWithoutRegion(m_Languages[i].name, name)) return static_cast<int>(i);
  return -1;
}

int TermStore::FindByCode(std::string_view code, bool allowDiscardRegion) const {
  if (code.empty()) return -1;
  const int exact = IndexOfCodeExactly(code);
  if (exact >= 0 || !allowDiscardRegion) return exact;
  // When several regions of a language would match, the first listed one is taken.
  for (std::size_t i = 0; i < m_Languages.size(); ++i)
    if (CodesMatchWithoutRegion(m_Languages[i].code, code)) return static_cast<int>(i);
  return -1;
}

int TermStore::IndexOfCodeExactly(std::string_view code) const {
  for (std::size_t i = 0; i < m_Languages.size(); ++i)
    if (CodesEqual(m_Languages[i].code, code)) return static_cast<int>(i);
  return -1;
}

// The set holds names without their plural category, so after "X[one]" is stored "X" exists and
// "X[one]" does not.
bool TermStore::TermExists(std::string_view term) const { return m_AllTerms.find(term) != m_AllTerms.end(); }

const std::string* TermStore::Find(int languageIndex, std::string_view term) const {
  // Lets callers pass on the -1 of a failed search and get null.
  if (languageIndex < 0 || static_cast<std::size_t>(languageIndex) >= m_Tables.size()) return nullptr;
  const Table& table = m_Tables[static_cast<std::size_t>(languageIndex)];
  const auto it = table.find(term);
  // Elements of an unordered_map keep their address when it rehashes, so adding other terms leaves
  // this pointer valid; storing this term again changes the string it points to.
  return it == table.end() ? nullptr : &it->second;
}

std::vector<std::string> TermStore::AllTerms() const {
  std::vector<std::string> terms(m_AllTerms.begin(), m_AllTerms.end());
  // The set has no defined order; sorting makes the result repeatable.
  std::sort(terms.begin(), terms.end());
  return terms;
}

bool TermStore::HasForms(int languageIndex, std::string_view term) const {
  if (languageIndex < 0 || static_cast<std::size_t>(languageIndex) >= m_FormTables.size()) return false;
  const FormTable& table = m_FormTables[static_cast<std::size_t>(languageIndex)];
  return table.find(term) != table.end();
}

const std::string* TermStore::FindForm(int languageIndex, std::string_view term, PluralCategory category) const {
  if (languageIndex < 0 || static_cast<std::size_t>(languageIndex) >= m_FormTables.size()) return nullptr;
  const FormTable& table = m_FormTables[static_cast<std::size_t>(languageIndex)];
  const auto it = table.find(term);
  if (it == table.end()) return nullptr;
  const std::optional<std::string>& form = it->second[static_cast<std::size_t>(category)];
  // A form given as the empty text yields a pointer to an empty string; null means that the form
  // was not given.
  return form ? &*form : nullptr;
}

bool TermStore::SplitPluralForm(std::string_view name, std::string_view& term, PluralCategory& category) {
  if (name.size() < 3 || name.back() != ']') return false;
  // The last bracket counts, so "A[1][one]" splits into "A[1]" and One. An opening bracket at the
  // start is refused, as the term would be empty.
  const std::size_t open = name.rfind('[');
  if (open == std::string_view::npos || open == 0) return false;
  // For "X[one]" the size is 6 and open is 1, so 3 characters from position 2 are taken: "one".
  const auto found = PluralCategoryFromName(name.substr(open + 1, name.size() - open - 2));
  if (!found) return false;
  // A view into the caller's string, valid only as long as that string is.
  term = name.substr(0, open);
  category = *found;
  return true;
}

void TermStore::PutTerm(std::size_t languageIndex, std::string term, std::string text) {
  std::string_view base;
  PluralCategory category = PluralCategory::Other;
  if (SplitPluralForm(term, base, category)) {
    // base points into term, while the tables need a string of their own.
    std::string name(base);
    m_AllTerms.insert(name);
    // Copies the text, which is moved away only on the next line. This keeps Find working for
    // terms that are written with forms.
    if (category == PluralCategory::Other) m_Tables[languageIndex].insert_or_assign(name, text);
    // The first form of a term creates an array of empty slots and each later one fills its own,
    // so a source that brings only "[one]" leaves a "[many]" loaded earlier in place.
    m_FormTables[languageIndex][name][static_cast<std::size_t>(category)] = std::move(text);
    return;
  }
  // The set takes its copy first, because term is moved from below.
  m_AllTerms.insert(term);
  m_Tables[languageIndex].insert_or_assign(std::move(term), std::move(text));
}

}  // namespace Engine::Localization
