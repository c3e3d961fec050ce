#pragma once
// The code's uses of the texts against the texts themselves: a text with
// placeholders ("{0} is picking a card to show") shown through a call that
// passes fewer values reaches the screen with the raw "{0}" in it.
//
// The check reads C++ sources as text. It sees the two calls of the game's
// localisation that take a term,
//   U::GetLocalization(term, ...)                    no values
//   U::GetLocalizationWithParams(term, {a, b, ...})  as many values as listed
// where the term is a string literal or a named constant defined in any of
// the files read ("kWaitingTerm = \"GeneralInGame/Text/Waiting\"", also the
// generated LocKeys header's constants). A call whose term or values it
// cannot read (a computed name, a vector passed by name) is left out.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/tools/TextTable.h"

namespace Vesko::ContentBuild {

class TermUseCheck {
public:
  struct Use {
    std::string term;
    int values = 0;
    std::string file;
    int line = 0;
  };

  // The placeholders a text needs: one more than its highest "{n}" (0 for none).
  static int Placeholders(const std::string& text);

  // Adds the source file's file and name constants with a term's shape to the table.
  void AddSource(const std::string& code, const std::string& fileName);
  // Every call of the sources added whose term could be read.
  std::vector<Use> Uses() const;
  // One line per call passing fewer values than its text has placeholders:
  // "file:line: GeneralInGame/Text/X needs 1 value(s), the call passes 0".
  std::vector<std::string> Faults(const TextTable& texts) const;

  // The .cpp and .h files below each folder, read and added; returns the count.
  int AddFolder(const std::string& folder);

private:
  struct Source {
    std::string file;
    std::string code;
    std::map<std::string, std::set<std::string>> constants;  // its own
  };
  std::vector<Source> m_Sources;
  std::map<std::string, std::set<std::string>> m_Constants;  // name -> term(s)
};

}  // namespace Vesko::ContentBuild
