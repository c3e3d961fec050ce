/*
 * Fills parameters into translated text in two separate left-to-right scans. FormatPositional
 * handles the numbered placeholders and copies named ones through whole, so ApplyNamedParameters
 * can still find them in its result. Both build a new string and do not scan again what they have
 * inserted.
 */
#include "engine/localization/TextParameters.h"

#include <charconv>

#include "engine/core/Text.h"

namespace Engine::Localization {

namespace {

std::string_view Trim(std::string_view s) { return Engine::Text::Trim(s, " "); }

// Succeeds only if all that Trim leaves is one decimal number: "-3" passes, while "1x", "+1" and a
// value too large for long fail. from_chars stops quietly at the first character it can't use, so
// the end pointer must be compared as well.
bool ParseInt(std::string_view text, long& out) {
  text = Trim(text);
  if (text.empty()) return false;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Widths beyond this are a typo, not a layout; they would only allocate.
constexpr long kMaxWidth = 1000;

}  // namespace

std::string FormatPositional(std::string_view format, const std::vector<std::string>& args, bool* wellFormed) {
  bool ok = true;
  std::string out;
  out.reserve(format.size() + 16);
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '}') {
      const bool doubled = i + 1 < format.size() && format[i + 1] == '}';
      if (!doubled) ok = false;
      out.push_back('}');
      i += doubled ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    // A named parameter is copied whole, braces and all.
    if (i + 1 < format.size() && format[i + 1] == '[') {
      // Without a closing "]}" the text falls through to the code below, which reports it as
      // malformed.
      const std::size_t end = format.find("]}", i + 2);
      if (end != std::string_view::npos) {
        out.append(format.substr(i, end + 2 - i));
        i = end + 2;
        continue;
      }
    }
    const std::size_t close = format.find('}', i + 1);
    if (close == std::string_view::npos) {
      ok = false;
      out.append(format.substr(i));
      break;
    }
    // "{0,-8:N2}" gives inner "0,-8:N2", placeholder "0,-8" and indexText "0". With no colon or
    // comma, find returns npos and substr keeps the whole piece.
    const std::string_view inner = format.substr(i + 1, close - i - 1);
    const std::string_view placeholder = inner.substr(0, inner.find(':'));
    const std::string_view indexText = placeholder.substr(0, placeholder.find(','));
    long index = -1;
    long width = 0;
    bool valid = ParseInt(indexText, index) && index >= 0 && static_cast<std::size_t>(index) < args.size();
    if (valid && indexText.size() < placeholder.size())
      valid = ParseInt(placeholder.substr(indexText.size() + 1), width) && width >= -kMaxWidth && width <= kMaxWidth;
    if (!valid) {
      ok = false;
      out.append(format.substr(i, close - i + 1));
    } else {
      const std::string& text = args[static_cast<std::size_t>(index)];
      const std::size_t w = static_cast<std::size_t>(width < 0 ? -width : width);
      // Comparing first keeps the unsigned difference from wrapping when the text is longer than
      // the width; such text is not cut. Width 5 with "abc" gives a pad of 2.
      const std::size_t pad = w > text.size() ? w - text.size() : 0;
      if (width > 0) out.append(pad, ' ');
      out.append(text);
      if (width < 0) out.append(pad, ' ');
    }
    i = close + 1;
  }
  if (wellFormed) *wellFormed = ok;
  return out;
}

std::string ApplyNamedParameters(std::string_view text, const ParameterResolver& resolve) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t open = text.find("{[", i);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find("]}", open + 2);
    if (close == std::string_view::npos) break;
    out.append(text.substr(i, open - i));
    const std::string_view name = text.substr(open + 2, close - open - 2);
    // An empty name or an empty resolver leaves this unset, so the parameter is copied back as
    // written. Calling an empty std::function would throw.
    std::optional<std::string> value;
    if (!name.empty() && resolve) value = resolve(name);
    if (value)
      out.append(*value);
    else
      out.append(text.substr(open, close + 2 - open));
    i = close + 2;
  }
  out.append(text.substr(i));
  return out;
}

}  // namespace Engine::Localization
