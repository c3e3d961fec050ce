#pragma once
// The authored texts of one language: "term = text" lines, grouped by an
// optional "@prefix" that is put before every following term.
//
//   @prefix GeneralInGame/Text/
//   PlayerTurn = {0}'s turn
//   @prefix
//   Buttons/Button/Play = Play
//
// "\n" in a text is a line break, "\\" a backslash. Every term is defined
// once across all files of the language.
//
// A counted text holds one line per plural form, the category in brackets
// after the term ("zero", "one", "two", "few", "many", "other"):
//
//   AndMore[one] = and {0} other
//   AndMore[other] = and {0} others
//
// The term is "AndMore"; its text is the "other" form.

#include <map>
#include <string>
#include <vector>

#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class TextTable {
public:
  struct Entry {
    std::string text;  // the "other" form of a counted text
    SourceLocation where;
    std::map<std::string, std::string> forms;  // category -> text; empty for a plain text
  };

  // Adds a file's terms; faults (duplicates, bad lines) go to diag.
  void Parse(const std::string& text, const std::string& fileName, Diagnostics& diag);

  bool Contains(const std::string& term) const { return m_Entries.count(term) > 0; }
  const std::map<std::string, Entry>& Entries() const { return m_Entries; }
  // "AndMore[one]" gives "AndMore" and "one"; false for a plain term.
  static bool SplitForm(const std::string& name, std::string& term, std::string& category);
  // The terms as the localisation package reads them: one JSON object, term -> text.
  std::string ToJson() const;

private:
  std::map<std::string, Entry> m_Entries;
};

}  // namespace Vesko::ContentBuild
