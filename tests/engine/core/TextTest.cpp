#include "engine/core/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Engine::Text;

TEST(Text, TrimsStripOnlyTheCharactersAskedAtTheEndsAsked) {
  struct Case {
    std::string_view got, want;
  };
  const std::vector<Case> cases = {
      {Trim("  a b \t\r\n"), "a b"},
      {Trim("\v\fx\f"), "x"},
      {Trim(" \t a\t", " "), "\t a\t"},
      {Trim("\t a \t", " \t"), "a"},
      {Trim(""), ""},
      {Trim(" \t\n"), ""},
      {TrimStart("  a  "), "a  "},
      {TrimEnd("  a  "), "  a"},
      {TrimEnd("Host: x\r\n", "\r\n"), "Host: x"},
      {TrimStart("aab", "a"), "b"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

}  // namespace

namespace {

TEST(Text, ExcerptEscapesControlsSoNoTextStartsALineOfItsOwn) {
  struct Case {
    std::string text, want;
  };
  const std::vector<Case> cases = {
      {"plain {\"a\":1}", "plain {\"a\":1}"},
      {"x\n[ReceiveValidator] Accepted", "x\\n[ReceiveValidator] Accepted"},
      {"a\r\tb", "a\\r\\tb"},
      {std::string("nul\0esc\x1b[2Jdel\x7f", 15), "nul\\x00esc\\x1b[2Jdel\\x7f"},
      // C1 controls in UTF-8; the other characters stay as they are.
      {"\xc2\x85next \xc2\x9b" "1m \xc3\xa9t\xc3\xa9", "\\u0085next \\u009b1m \xc3\xa9t\xc3\xa9"},
      {"back\\slash", "back\\slash"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Excerpt(c.text), c.want);
}

TEST(Text, ExcerptShowsABoundedBeginningCutBetweenCharacters) {
  EXPECT_EQ(Excerpt("abcdef", 6), "abcdef");
  EXPECT_EQ(Excerpt("abcdefg", 6), "abcdef... (7 bytes in all)");
  // Four megabytes of newlines: the escapes count against the bound too.
  const std::string lines(4 << 20, '\n');
  const std::string shown = Excerpt(lines);
  EXPECT_LE(shown.size(), kExcerptBytes + 40);
  EXPECT_EQ(shown.find('\n'), std::string::npos);
  EXPECT_NE(shown.find("(4194304 bytes in all)"), std::string::npos);
  // A two-byte character across the bound is kept whole.
  EXPECT_EQ(Excerpt("ab\xc3\xa9z", 3), "ab\xc3\xa9... (5 bytes in all)");
  // A run of continuation bytes is no character: still bounded.
  EXPECT_LE(Excerpt(std::string(100000, '\x80'), 10).size(), 40u);
}

}  // namespace

namespace {

TEST(Text, InvalidUtf8AtNamesTheFirstByteOfNoStrictCharacter) {
  struct Case {
    std::string text;
    std::optional<std::size_t> at;
  };
  const std::vector<Case> cases = {
      {"plain", std::nullopt},
      {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf", std::nullopt},
      {"", std::nullopt},
      {"ab\xff", 2},
      {"a\x80", 1},               // a continuation byte alone
      {"\xc0\xaf", 0},            // overlong '/'
      {"\xe0\x80\xaf", 0},        // overlong, three bytes
      {"\xf0\x80\x80\xaf", 0},    // overlong, four bytes
      {"x\xed\xa0\x80", 1},       // a surrogate
      {"\xf4\x90\x80\x80", 0},    // past U+10FFFF
      {"\xf5\x80\x80\x80", 0},
      {"ok\xe2\x82", 2},          // cut short at the end
      {"\xe2\x82x", 0},           // cut short by a plain byte
  };
  for (const Case& c : cases) EXPECT_EQ(InvalidUtf8At(c.text), c.at) << Excerpt(c.text);
}

}  // namespace
