/*
 * Turns text into identifiers by scanning bytes and copying runs of them into a new string, with
 * no state kept between calls. ApplyStringSettings chains a style step and a case step, while
 * localisation keys are cut at slashes and finished by ToConstantName. Letter and digit tests come
 * from cctype, so they judge single bytes under the current C locale.
 */
#include "core/datastore/StringUtils.h"

#include <cctype>

namespace Qzt::DataStore {

namespace {

std::string ToUpper(std::string s) {
  // The cast to unsigned char matters: std::toupper is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
std::string ToLower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool IsLower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

// Style must precede case, because the snake conversion splits at capitals: "Roll Dice" becomes
// "RollDice", "roll_dice", then "ROLL_DICE" for UpperCase.
std::string StringUtils::ApplyStringSettings(std::string_view content, EStringStyle stringStyle,
                                             EStringCase stringCase) {
  std::string text;
  text.reserve(content.size());
  for (char c : content) {
    if (c != ' ') text += c;
  }
  switch (stringStyle) {
    case EStringStyle::CamelCase: text = UnderscoresToCamelCase(text); break;
    case EStringStyle::SnakeCase: text = CamelCaseToUnderscores(text, true); break;
    case EStringStyle::Retain: break;
  }
  switch (stringCase) {
    case EStringCase::UpperCase: text = ToUpper(std::move(text)); break;
    case EStringCase::LowerCase: text = ToLower(std::move(text)); break;
    case EStringCase::Retain: break;
  }
  return text;
}

std::string StringUtils::CamelCaseToUnderscores(std::string_view s, bool toLower) {
  std::string result;
  std::size_t splitPoint = 0;
  // Writing the bound as i + 1 < size avoids unsigned wrap-around on empty text. Each inner
  // capital splits, so "ABCd" gives "A_B_Cd" before lower-casing.
  for (std::size_t i = 1; i + 1 < s.size(); ++i) {
    if (IsUpper(s[i])) {
      result.append(s.substr(splitPoint, i - splitPoint));
      result += '_';
      splitPoint = i;
    }
  }
  result.append(s.substr(splitPoint));
  return toLower ? ToLower(std::move(result)) : result;
}

std::string StringUtils::UnderscoresToCamelCase(std::string_view s) {
  if (s.empty()) return {};
  std::string result;
  std::size_t start = 0;
  for (std::size_t i = 1; i + 1 < s.size(); ++i) {
    if (s[i] != '_') continue;
    result += static_cast<char>(std::toupper(static_cast<unsigned char>(s[start])));
    result.append(s.substr(start + 1, i - (start + 1)));
    // The skip means a doubled underscore loses only one: "a__b" becomes "A_b".
    start = i + 1;
    // The character after an underscore is never itself an underscore split.
    ++i;
  }
  if (start < s.size()) {
    result += static_cast<char>(std::toupper(static_cast<unsigned char>(s[start])));
    result.append(s.substr(start + 1));
  }
  return result;
}

std::string StringUtils::ToConstantName(std::string_view entry) {
  std::string result;
  result.reserve(entry.size() + 8);
  for (std::size_t i = 0; i < entry.size(); ++i) {
    const char c = entry[i];
    if (i > 0) {
      const char previous = entry[i - 1];
      // Runs of capitals stay whole, and a digit after a capital does not split: "PS4" is
      // unchanged, while "3D" becomes "3_D".
      const bool lowerThenUpperOrDigit = IsLower(previous) && (IsUpper(c) || IsDigit(c));
      const bool digitThenLetter = IsDigit(previous) && IsLetter(c);
      if (lowerThenUpperOrDigit || digitThenLetter) result += '_';
    }
    result += c;
  }
  return ToUpper(std::move(result));
}

std::string StringUtils::ToLocalizationKeyConstantName(std::string_view key) {
  const std::size_t slash = key.find('/');
  // Without a slash the whole key is used, here and for the class name.
  std::string rest(slash == std::string_view::npos ? key : key.substr(slash + 1));
  for (char& c : rest) {
    if (c == '/') c = '_';
  }
  return ToConstantName(rest);
}

std::string StringUtils::ToLocalizationKeyClassName(std::string_view key) {
  return std::string(key.substr(0, key.find('/')));
}

}  // namespace Qzt::DataStore
