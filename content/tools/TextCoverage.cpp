/*
 * Holds every language after the first in the list against that first one and reports each
 * difference as an error, without stopping at a fault. Check looks the first language's terms up
 * in the other table, compares the placeholder sets, then the plural forms, and last walks the
 * other table for terms the first lacks. The first language decides whether a term is counted. The
 * tables are read but not changed, so they must be filled before the call.
 */
#include "content/tools/TextCoverage.h"

#include <algorithm>
#include <cctype>

#include "engine/localization/PluralRules.h"

namespace Vesko::ContentBuild {

namespace {

std::string Label(const ContentLanguage& l) { return l.name + " (" + l.code + ")"; }

std::string Join(const std::set<std::string>& items) {
  if (items.empty()) return "none";
  std::string out;
  for (const std::string& i : items) out += (out.empty() ? "" : " ") + i;
  return out;
}

// The placeholders of every form of an entry.
std::set<std::string> PlaceholdersOf(const TextTable::Entry& entry) {
  if (entry.forms.empty()) return TextCoverage::Placeholders(entry.text);
  std::set<std::string> out;
  // The union over the forms lets one form leave a placeholder out: "and one other" beside "and
  // {0} others" still gives {0}.
  for (const auto& [category, text] : entry.forms) {
    const std::set<std::string> some = TextCoverage::Placeholders(text);
    out.insert(some.begin(), some.end());
  }
  return out;
}

// counted tells whether the first language has forms for this term. A plain entry passes when it
// is false, but an entry that does have forms is held to its own language's rule either way.
void CheckForms(const ContentLanguage& language, const std::string& term, const TextTable::Entry& entry,
                bool counted, Diagnostics& diag) {
  if (!counted && entry.forms.empty()) return;
  if (entry.forms.empty()) {
    diag.Error(entry.where, "the " + Label(language) + " text of " + term +
                                " needs plural forms ([one], [other]...): the first language counts with it");
    // Going on would report every needed category as lacking on top of this error.
    return;
  }
  std::set<std::string> needed;
  for (Engine::Localization::PluralCategory c : Engine::Localization::CardinalCategories(language.code))
    needed.insert(std::string(Engine::Localization::PluralCategoryName(c)));
  // The two loops compare in both directions: with "one" and "other" needed, an entry holding
  // "one" and "few" is told that "other" is lacking and that "few" is never chosen.
  for (const std::string& category : needed)
    if (!entry.forms.count(category))
      diag.Error(entry.where, "the " + Label(language) + " text of " + term + " lacks its [" + category + "] form");
  for (const auto& [category, text] : entry.forms)
    if (!needed.count(category))
      diag.Error(entry.where, "the " + Label(language) + " text of " + term + " has a [" + category +
                                  "] form, which the language's plural rule never chooses");
}

}  // namespace

std::set<std::string> TextCoverage::Placeholders(const std::string& text) {
  std::set<std::string> out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '{') {
      const std::size_t end = text.find('}', at + 1);
      if (end == std::string::npos) break;
      const std::string inside = text.substr(at + 1, end - at - 1);
      // "{0}", "{0,5}", "{0:N}": the number alone names the argument.
      const std::size_t cut = inside.find_first_of(",:");
      // Padding and format are cut off, so a translation may use "{0:N}" where the first language
      // has "{0}". Square brackets are no cut mark, which keeps "{[NAME]}" whole.
      const std::string name = cut == std::string::npos ? inside : inside.substr(0, cut);
      if (!name.empty()) out.insert("{" + name + "}");
      at = end;
    } else if (text[at] == '%') {
      std::size_t end = at + 1;
      // The casts matter because UTF-8 bytes can be negative as char, which isupper and isdigit do
      // not accept.
      while (end < text.size() && (std::isupper(static_cast<unsigned char>(text[end])) || text[end] == '_' ||
                                   std::isdigit(static_cast<unsigned char>(text[end]))))
        ++end;
      // A key needs a closing percent sign and at least one character, so "%%" and the sign in
      // "50% off" give nothing. On a miss the scan resumes at the next character.
      if (end < text.size() && text[end] == '%' && end > at + 1) {
        out.insert(text.substr(at, end - at + 1));
        at = end;
      }
    }
  }
  return out;
}

void TextCoverage::Check(const std::vector<ContentLanguage>& languages, Diagnostics& diag) {
  if (languages.empty()) return;
  const ContentLanguage& first = languages.front();
  for (const auto& [term, entry] : first.texts.Entries()) CheckForms(first, term, entry, false, diag);
  for (std::size_t i = 1; i < languages.size(); ++i) {
    const ContentLanguage& language = languages[i];
    const auto& theirs = language.texts.Entries();
    for (const auto& [term, entry] : first.texts.Entries()) {
      const auto it = theirs.find(term);
      if (it == theirs.end()) {
        // Reported at the first language's line, since the other table has no line for this term.
        diag.Error(entry.where, "the term " + term + " has no " + Label(language) + " text");
        continue;
      }
      const std::set<std::string> want = PlaceholdersOf(entry);
      const std::set<std::string> got = PlaceholdersOf(it->second);
      // Sets are compared, so order and repetition do not count: "{1} {0} {0}" matches "{0} {1}".
      if (want != got)
        diag.Error(it->second.where, "the " + Label(language) + " text of " + term + " has the placeholders " +
                                         Join(got) + ", the " + Label(first) + " one " + Join(want));
      CheckForms(language, term, it->second, !entry.forms.empty(), diag);
    }
    for (const auto& [term, entry] : theirs)
      if (!first.texts.Contains(term))
        diag.Error(entry.where, "the " + Label(language) + " texts define " + term + ", which " + Label(first) +
                                    " does not have");
  }
}

}  // namespace Vesko::ContentBuild
