/*
 * Expands placeholders in a single left-to-right pass over the format text. Argument text is
 * copied straight to the output and never scanned again, so braces inside an argument stay as they
 * are.
 */
#include "core/logging/CompositeFormat.h"

#include <cstdlib>

#include "engine/core/Text.h"

namespace QztLogger {

namespace {

bool ParseInt(std::string_view text, long& out) {
  if (text.empty()) return false;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  auto r = std::from_chars(begin, end, out);
  // The whole text must be consumed, so "1x" is rejected rather than read as 1.
  return r.ec == std::errc() && r.ptr == end;
}

std::string_view Trim(std::string_view s) { return Engine::Text::Trim(s, " "); }

}  // namespace

std::string CompositeFormat(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size() + 16);
  std::size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    if (c == '}') {
      out.push_back('}');
      // A lone closing brace is kept as one brace, the same result as a doubled one.
      i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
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
    std::size_t close = format.find('}', i + 1);
    // An opening brace that is never closed ends the scan, and the rest is copied as written.
    if (close == std::string_view::npos) {
      out.append(format.substr(i));
      break;
    }
    std::string_view inner = format.substr(i + 1, close - i - 1);
    // The format part is cut off before the comma is looked for, so the comma in "{0:#,0}" is not
    // taken for a width.
    std::string_view placeholder = inner.substr(0, inner.find(':'));
    std::string_view indexText = placeholder.substr(0, placeholder.find(','));
    long index = -1;
    long width = 0;
    bool ok = ParseInt(Trim(indexText), index) && index >= 0 && static_cast<std::size_t>(index) < args.size();
    if (ok && indexText.size() < placeholder.size()) ok = ParseInt(Trim(placeholder.substr(indexText.size() + 1)), width);
    if (!ok) {
      out.append(format.substr(i, close - i + 1));
    } else {
      const std::string& text = args[static_cast<std::size_t>(index)];
      // Width is a minimum and never truncates: "ab" under "{0,-5}" gets three spaces after it,
      // under "{0,5}" three before it.
      std::size_t pad = static_cast<std::size_t>(std::labs(width)) > text.size()
                            ? static_cast<std::size_t>(std::labs(width)) - text.size()
                            : 0;
      if (width > 0) out.append(pad, ' ');
      out.append(text);
      if (width < 0) out.append(pad, ' ');
    }
    i = close + 1;
  }
  return out;
}

}  // namespace QztLogger
