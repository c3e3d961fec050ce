#pragma once
// A pseudo-language for tests: every text of a source language, accented
// and bracketed ("Roll the dice" becomes "[Ŕôļļ ţĥé ðîçé]"), so that a
// screen shown in it tells at a glance which labels came from the term
// tables and which were written in code. Placeholders ({0}, {[NAME]},
// %KEY%), rich-text tags (<b>) and escapes stay as they are, so formatting
// works as in the source language. It is generated where a test asks for it
// and never shipped with the content.

#include <string>
#include <string_view>

namespace Engine::Localization {

class TermStore;

class PseudoLanguage {
public:
  static constexpr const char* kCode = "qps-ploc";
  static constexpr const char* kName = "Pseudo";
  static constexpr const char* kOpen = "[";
  static constexpr const char* kClose = "]";

  static std::string Transform(std::string_view text);
  // True when the text, without rich-text tags and surrounding blanks, is
  // bracketed as Transform brackets (also several transformed texts in a row).
  static bool LooksTransformed(std::string_view text);
  // Adds (or refills) the pseudo-language with every term of the source
  // language, plural forms included. False when the source is not listed.
  static bool AddTo(TermStore& store, std::string_view sourceCode);
};

}  // namespace Engine::Localization
