/*
 * Cuts up, converts and scans text for the source readers, with no state kept between calls. The
 * splitters return strings of their own, while SkipByteOrderMark returns a view into its argument,
 * which must outlive the result. The number and colour parsers accept a text only as a whole and
 * answer nullopt otherwise, leaving the error message to the caller.
 */
#include "content/tools/TextUtil.h"

#include <fstream>
#include <sstream>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "engine/core/Text.h"

namespace Vesko::ContentBuild {

std::string Trim(std::string_view s) { return std::string(Engine::Text::Trim(s)); }

std::vector<std::string> Split(std::string_view s, char separator) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t at = s.find(separator, start);
    if (at == std::string_view::npos) {
      // The last piece is added even when empty, so there is one piece more than separators:
      // "a,,b" gives three and an empty text gives one.
      out.emplace_back(s.substr(start));
      return out;
    }
    out.emplace_back(s.substr(start, at - start));
    start = at + 1;
  }
}

// "a, (b, c), " gives "a" and "(b, c)": the inner comma is met at depth 1 and the blank tail is
// dropped. Quotes and brackets stay in the pieces.
std::vector<std::string> SplitTopLevel(std::string_view s, char separator) {
  std::vector<std::string> out;
  int depth = 0;
  bool quoted = false;
  std::string current;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (quoted) {
      current += c;
      // An escaped character is copied along with its backslash, so \" does not end the quoted
      // part.
      if (c == '\\' && i + 1 < s.size()) current += s[++i];
      else if (c == '"') quoted = false;
      continue;
    }
    if (c == '"') quoted = true;
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') --depth;
    if (c == separator && depth == 0) {
      if (!Trim(current).empty()) out.push_back(Trim(current));
      current.clear();
      continue;
    }
    current += c;
  }
  if (!Trim(current).empty()) out.push_back(Trim(current));
  return out;
}

std::vector<std::string> SplitWords(std::string_view s) {
  std::vector<std::string> out;
  std::string current;
  for (char c : s) {
    if (c == ' ' || c == '\t') {
      if (!current.empty()) out.push_back(current), current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) out.push_back(current);
  return out;
}

std::optional<std::int64_t> ParseInt(std::string_view s) {
  if (s.empty()) return std::nullopt;
  // from_chars takes a minus sign but no plus, so a leading plus is stepped over.
  std::size_t start = s[0] == '+' ? 1 : 0;
  std::int64_t v = 0;
  auto r = std::from_chars(s.data() + start, s.data() + s.size(), v);
  // The error code catches a missing number and overflow; the end pointer catches trailing
  // characters, as in "12px".
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<double> ParseFloat(std::string_view s) {
  if (s.empty()) return std::nullopt;
  std::size_t start = s[0] == '+' ? 1 : 0;
  double v = 0;
  // Reads a decimal point whatever the locale, and also accepts exponents, "inf" and "nan", so a
  // caller that needs a finite value has to test for it.
  auto r = std::from_chars(s.data() + start, s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<RgbaColour> ParseColour(std::string_view s) {
  // The length test comes first because the fixed offsets 1, 3, 5 and 7 below rely on it.
  if (s.size() != 7 && s.size() != 9) return std::nullopt;
  if (s[0] != '#') return std::nullopt;
  // Reads two digits, "c9" as 12 * 16 + 9 = 201, or gives -1, which no valid pair can produce.
  auto hex = [&](std::size_t at) -> int {
    int v = 0;
    for (std::size_t i = at; i < at + 2; ++i) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
      int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
      if (d < 0) return -1;
      v = v * 16 + d;
    }
    return v;
  };
  int r = hex(1), g = hex(3), b = hex(5), a = s.size() == 9 ? hex(7) : 255;
  if (r < 0 || g < 0 || b < 0 || a < 0) return std::nullopt;
  return RgbaColour{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::string ToLower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string ToUpper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// substr stops at the end of s, so a text shorter than the prefix just compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view s, std::string_view suffix) {
  // Without the size test the subtraction would wrap around and substr would throw.
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
  // An empty pattern is found at every position, so the loop below would never end.
  if (from.empty()) return s;
  std::size_t at = 0;
  while ((at = s.find(from, at)) != std::string::npos) {
    s.replace(at, from.size(), to);
    // Continues behind the inserted text, so replacing "a" with "aa" does not find its own result
    // again.
    at += to.size();
  }
  return s;
}

std::string_view SkipByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.substr(0, kMark.size()) == kMark ? text.substr(kMark.size()) : text;
}

int BracketDepth(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false;
  // With limit 2, "[[[[" stops after the third bracket and returns 3, which tells the caller the
  // limit is passed without giving the true depth.
  for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream text;
  text << in.rdbuf();
  // Set only once the file has opened, so bytes keeps its old content when false is returned.
  bytes = text.str();
  return true;
}

void ForEachContentLine(const std::string& text, const std::string& file,
                        const std::function<void(const std::string& line, const SourceLocation& where)>& visit) {
  std::istringstream in(text);
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    // Counted before the skip below, so blank and comment lines still move the number on.
    ++number;
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    visit(line, SourceLocation{file, number});
  }
}

}  // namespace Vesko::ContentBuild
