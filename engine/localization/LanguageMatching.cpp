/*
 * Compares language codes and names, whole or with the region cut off. The matching functions
 * first cut the region with CodeWithoutRegion or NameWithoutRegion, then compare the rest
 * character by character. The returned views point into the caller's text, which must outlive
 * them.
 */
#include "engine/localization/LanguageMatching.h"

#include "engine/core/Text.h"

namespace Engine::Localization {

namespace {

// Folds only A to Z, independent of the C locale; bytes of accented letters pass unchanged, so "É"
// and "é" stay different.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Codes treat '_' as '-' so that system locales ("fr_FR") match listed codes.
char CodeChar(char c) { return c == '_' ? '-' : Lower(c); }

std::string_view Trim(std::string_view s) { return Engine::Text::Trim(s, " \t"); }

std::size_t RegionSeparator(std::string_view code) { return code.find_first_of("-_"); }

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::string_view CodeWithoutRegion(std::string_view code) {
  code = Trim(code);
  const std::size_t sep = RegionSeparator(code);
  return sep == std::string_view::npos ? code : code.substr(0, sep);
}

std::string_view RegionOfCode(std::string_view code) {
  code = Trim(code);
  const std::size_t sep = RegionSeparator(code);
  // Cuts at the first separator only: "zh-Hant-TW" gives "Hant-TW".
  return sep == std::string_view::npos ? std::string_view() : code.substr(sep + 1);
}

bool CodesEqual(std::string_view a, std::string_view b) {
  a = Trim(a);
  b = Trim(b);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (CodeChar(a[i]) != CodeChar(b[i])) return false;
  return true;
}

bool CodesMatchWithoutRegion(std::string_view a, std::string_view b) {
  if (CodesEqual(a, b)) return true;
  const std::string_view baseA = CodeWithoutRegion(a);
  // Without the empty check "-FR" and "-DE" would match, as both have an empty base.
  return !baseA.empty() && CodesEqual(baseA, CodeWithoutRegion(b));
}

std::string_view NameWithoutRegion(std::string_view name) {
  const std::size_t open = name.find('(');
  return Trim(open == std::string_view::npos ? name : name.substr(0, open));
}

bool NamesMatchWithoutRegion(std::string_view a, std::string_view b) {
  const std::string_view baseA = NameWithoutRegion(a);
  return !baseA.empty() && EqualsIgnoringCase(baseA, NameWithoutRegion(b));
}

}  // namespace Engine::Localization
