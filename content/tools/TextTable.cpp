/*
 * Reads authored lines into a map from term to entry and writes that map out as JSON. Parse takes
 * each line through the UTF-8 check, the prefix, the escapes and SplitForm, which decides between
 * a plain text and one form of a counted text. Entries gather over several Parse calls, which is
 * how a term defined in two files is noticed. A faulty line is reported and reading goes on.
 */
#include "content/tools/TextTable.h"

#include <nlohmann/json.hpp>

#include <sstream>

#include "content/tools/TextUtil.h"
#include "engine/core/Text.h"

namespace Vesko::ContentBuild {

namespace {

std::string Unescape(const std::string& s, bool& ok) {
  std::string out;
  ok = true;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (i + 1 >= s.size()) {
      ok = false;
      break;
    }
    // Stepping over the escaped character here keeps the second backslash of a pair from starting
    // an escape. An unknown escape clears ok and adds nothing, so "a\qb" gives "ab".
    const char c = s[++i];
    if (c == 'n') out += '\n';
    else if (c == 't') out += '\t';
    else if (c == '\\') out += '\\';
    else ok = false;
  }
  return out;
}

}  // namespace

bool TextTable::SplitForm(const std::string& name, std::string& term, std::string& category) {
  static const char* const kCategories[] = {"zero", "one", "two", "few", "many", "other"};
  const std::size_t open = name.rfind('[');
  // The npos test comes first and also covers an empty name, on which back() must not be called. A
  // bracket at position 0 would leave no term.
  if (open == std::string::npos || open == 0 || name.back() != ']') return false;
  // For "AndMore[one]" open is 7 and the size 12, so 12 - 7 - 2 = 3 characters are taken.
  const std::string inside = name.substr(open + 1, name.size() - open - 2);
  for (const char* c : kCategories)
    if (inside == c) {
      term = name.substr(0, open);
      category = inside;
      return true;
    }
  return false;
}

void TextTable::Parse(const std::string& text, const std::string& fileName, Diagnostics& diag) {
  std::istringstream in(std::string(SkipByteOrderMark(text)));
  std::string line, prefix;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const SourceLocation where{fileName, lineNo};
    // Checked before trimming, so the reported byte counts from the start of the line as it stands
    // in the file.
    if (const auto bad = Engine::Text::InvalidUtf8At(line)) {
      diag.Error(where, "the line is not valid UTF-8 (byte " + std::to_string(*bad + 1) + " of the line)");
      continue;
    }
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    if (StartsWith(trimmed, "@prefix")) {
      // A bare "@prefix" leaves an empty prefix. The prefix is local to the call, so it never
      // carries over into the next file.
      prefix = Trim(trimmed.substr(7));
      continue;
    }
    // The first equals sign divides the line; later ones belong to the text.
    const auto eq = trimmed.find('=');
    if (eq == std::string::npos) {
      diag.Error(where, "expected '<term> = <text>'");
      continue;
    }
    const std::string term = prefix + Trim(trimmed.substr(0, eq));
    // The part before the sign is tested without the prefix, which would otherwise hide that it is
    // empty.
    if (Trim(trimmed.substr(0, eq)).empty() || term.find(' ') != std::string::npos) {
      diag.Error(where, "'" + term + "' is not a term");
      continue;
    }
    bool ok = true;
    // Trimming comes before unescaping, so a "\n" written at the end of a text survives as a line
    // break.
    const std::string value = Unescape(Trim(trimmed.substr(eq + 1)), ok);
    if (!ok) diag.Error(where, "bad escape in the text of " + term + " (use \\n, \\t or \\\\)");
    if (value.empty()) diag.Error(where, "the text of " + term + " is empty");
    std::string base, name;
    if (SplitForm(term, base, name)) {
      auto [it, fresh] = m_Entries.emplace(base, Entry{"", where, {}});
      Entry& entry = it->second;
      // A new entry has no forms yet either, so fresh is needed to tell it from an earlier plain
      // text.
      if (!fresh && entry.forms.empty()) {
        diag.Error(where, "term " + base + " is already defined as a plain text at " + entry.where.ToString());
      } else if (!entry.forms.emplace(name, value).second) {
        diag.Error(where, "the " + name + " form of " + base + " is already defined");
      } else if (name == "other") {
        entry.text = value;
      }
      continue;
    }
    auto [it, fresh] = m_Entries.emplace(term, Entry{value, where, {}});
    if (!fresh)
      diag.Error(where, "term " + term + " is already defined at " + it->second.where.ToString() +
                            (it->second.forms.empty() ? "" : " with plural forms"));
  }
}

std::string TextTable::ToJson() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  // The map is sorted, so the output does not depend on the order in which distinct terms were
  // read.
  for (const auto& [term, entry] : m_Entries) {
    if (entry.forms.empty()) out[term] = entry.text;
    for (const auto& [category, text] : entry.forms) out[term + "[" + category + "]"] = text;
  }
  return out.dump(1, '\t') + "\n";
}

}  // namespace Vesko::ContentBuild
