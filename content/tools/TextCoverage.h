#pragma once
// The translations against the first language: every language has a text
// for every term and no term of its own, each translation holds the same
// placeholders as the first language's text ({0}, {1}..., the named ones
// such as {t} or {[NAME]}, and %KEY% presence values), and a counted text
// has the plural forms its language's rule needs ("one" and "other", with
// "many" in French, Italian, Spanish and Portuguese) and no others.

#include <set>
#include <string>
#include <vector>

#include "content/tools/Diagnostics.h"
#include "content/tools/SourceTree.h"

namespace Vesko::ContentBuild {

class TextCoverage {
public:
  static void Check(const std::vector<ContentLanguage>& languages, Diagnostics& diag);
  // The placeholders of a text, each once: "{0}", "{t}", "{[NAME]}", "%KEY%".
  static std::set<std::string> Placeholders(const std::string& text);
};

}  // namespace Vesko::ContentBuild
