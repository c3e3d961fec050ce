/*
 * Checks the two independent substitution passes on a text: FormatPositional fills {0} from a
 * list, and ApplyNamedParameters fills {[NAME]} through a resolver. Each leaves what it cannot
 * fill as it was.
 */
#include "engine/localization/TextParameters.h"

#include <gtest/gtest.h>

#include <map>

namespace Engine::Localization {
namespace {

TEST(TextParameters, PositionalFormatting) {
  struct Case {
    const char* format;
    std::vector<std::string> args;
    const char* expected;
    bool wellFormed;
  };
  // Doubled braces stand for single ones. A width of 4 pads "ab" on the left to four characters,
  // -4 pads it on the right, and the N2 format has no effect on a text argument.
  const Case cases[] = {
      {"{0} rolled {1}", {"Ann", "7"}, "Ann rolled 7", true},
      {"{1}{0}{1}", {"a", "b"}, "bab", true},
      {"{{0}} is {0}", {"x"}, "{0} is x", true},
      {"[{0,4}] [{0,-4}] [{0:N2}]", {"ab"}, "[  ab] [ab  ] [ab]", true},
      {"{ 0 }", {"x"}, "x", true},
      // Faults stay visible in the text instead of losing it.
      {"{2} left", {"a"}, "{2} left", false},
      {"{x} and {}", {"a"}, "{x} and {}", false},
      {"open {0", {"a"}, "open {0", false},
      {"lone } brace", {}, "lone } brace", false},
      {"{0,99999999}", {"a"}, "{0,99999999}", false},
      // Named parameters are another pass's business.
      {"{[PLAYER]} has {0}", {"3"}, "{[PLAYER]} has 3", true},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected result, so a call that never sets the flag fails.
    bool wellFormed = !c.wellFormed;
    EXPECT_EQ(FormatPositional(c.format, c.args, &wellFormed), c.expected) << c.format;
    EXPECT_EQ(wellFormed, c.wellFormed) << c.format;
  }
}

TEST(TextParameters, NamedParameters) {
  const std::map<std::string, std::string, std::less<>> values = {{"PLAYER", "Ann"}, {"N", "{[PLAYER]}"}};
  // Returning nullopt for an unknown name is what leaves its placeholder in the text.
  const ParameterResolver resolve = [&](std::string_view name) -> std::optional<std::string> {
    const auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
  struct Case {
    const char* text;
    const char* expected;
  };
  // In the last case only the inner {[PLAYER]} is replaced; the outer braces stay, giving {Ann}.
  const Case cases[] = {
      {"{[PLAYER]} wins", "Ann wins"},
      {"{[PLAYER]}{[PLAYER]}", "AnnAnn"},
      {"{[UNKNOWN]} and {[PLAYER]}", "{[UNKNOWN]} and Ann"},
      // Values are not expanded again.
      {"{[N]}", "{[PLAYER]}"},
      {"{[]} {[PLAYER", "{[]} {[PLAYER"},
      {"{0} {{[PLAYER]}}", "{0} {Ann}"},
  };
  for (const Case& c : cases) EXPECT_EQ(ApplyNamedParameters(c.text, resolve), c.expected) << c.text;
  // With no resolver the text comes back unchanged.
  EXPECT_EQ(ApplyNamedParameters("{[PLAYER]}", nullptr), "{[PLAYER]}");
}

}  // namespace
}  // namespace Engine::Localization
