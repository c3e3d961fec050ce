/*
 * Turns argument texts into values for the conversion templates of the header, which add the range
 * checks for narrower types. The parsers trim surrounding white space, must consume everything
 * that is left, and report failure as an empty optional. Fail is what turns such a failure into an
 * exception.
 */
#include "diagnostics/qa/NamedFunction.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace Vesko::Diagnostics::NamedFunctionConversion {

namespace {

// The casts matter: isspace is undefined for negative char values, which bytes above 127 can be.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// from_chars takes no leading plus, so one is removed first. It stops at the first character it
// cannot use, hence the test of end: " +42 " gives 42, while "12x" and a number too large for T
// give none.
template <class T>
std::optional<T> Whole(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<bool> Bool(std::string_view text) {
  text = Trimmed(text);
  const auto equals = [&](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
  };
  if (equals("true")) return true;
  if (equals("false")) return false;
  return std::nullopt;
}

std::optional<std::int64_t> Signed(std::string_view text) { return Whole<std::int64_t>(text); }

std::optional<std::uint64_t> Unsigned(std::string_view text) {
  // Refuses anything with a minus sign, "-0" included.
  if (!Trimmed(text).empty() && Trimmed(text).front() == '-') return std::nullopt;
  return Whole<std::uint64_t>(text);
}

// With ',' as separator "3,5" becomes "3.5" and converts, while "3.5" and "1.234,5" are refused,
// so digit grouping is not accepted.
std::optional<double> Real(std::string_view text, char decimalSeparator) {
  std::string normal(Trimmed(text));
  if (!normal.empty() && normal.front() == '+') normal.erase(0, 1);
  // The culture's separator is the one decimal point; the other one is not
  // a number there.
  const char other = decimalSeparator == '.' ? ',' : '.';
  if (normal.find(other) != std::string::npos) return std::nullopt;
  for (char& c : normal)
    if (c == decimalSeparator) c = '.';
  // from_chars reads '.' whatever the locale, which is why the separator was rewritten. It also
  // accepts "inf" and "nan", which the isfinite test turns away.
  double value = 0.0;
  const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (normal.empty() || ec != std::errc() || end != normal.data() + normal.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::string KindName(EParameterKind kind, const std::string& enumName) {
  switch (kind) {
    case EParameterKind::Bool: return "bool";
    case EParameterKind::Int: return "int";
    case EParameterKind::UInt: return "unsigned int";
    case EParameterKind::Char: return "char";
    case EParameterKind::Float: return "float";
    case EParameterKind::Double: return "double";
    case EParameterKind::Text: return "string";
    case EParameterKind::Enum: return enumName;
  }
  return "string";
}

// Gives messages such as "'abc' is not a number". It must not return: the branches of Convert that
// end in this call have no value to give back.
void Fail(const std::string& text, const char* kind) {
  throw std::invalid_argument("'" + text + "' is not " + kind);
}

}  // namespace Vesko::Diagnostics::NamedFunctionConversion
