#pragma once
// The platform's text classes: from the key list (content/orbix/
// OrbixTextKeys.txt, "<group path>: <name>, <name>...") it writes
// OrbixLocalisationTerms.h (each key as a constant, grouped in nested
// classes) and OrbixLocalisationStrings.h/.cpp (each key's translation as a
// static function of the same place), after checking that every language
// of Text/languages.txt has every key in its Orbix.txt, translated, with
// the {[Parameter]}s of the first language.

#include <iosfwd>
#include <string>
#include <vector>

#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class OrbixTextClasses {
public:
  struct Group {
    std::string name;                  // one path segment
    std::vector<std::string> names;    // the keys' last parts, in order
    std::vector<Group> children;       // in order of first mention
  };

  // Reads the key list; faults go to diag.
  void ParseKeys(const std::string& text, const std::string& fileName, Diagnostics& diag);
  // Checks one language's Orbix.txt text against the keys. The first
  // language checked sets the parameters the others must use.
  void CheckLanguage(const std::string& code, const std::string& text, const std::string& fileName,
                     Diagnostics& diag);

  const std::vector<std::string>& Keys() const { return m_Keys; }
  std::string TermsHeader() const;
  std::string StringsHeader() const;
  std::string StringsSource() const;

  // orbix_texts --keys <file> --text <Text folder> --out <folder> [--stamp <file>]
  static int Main(int argc, char** argv, std::ostream& out, std::ostream& err);

private:
  Group m_Root;
  std::vector<std::string> m_Keys;
  std::vector<std::vector<std::string>> m_Parameters;  // per key, of the first language
  bool m_HaveParameters = false;
};

}  // namespace Vesko::ContentBuild
