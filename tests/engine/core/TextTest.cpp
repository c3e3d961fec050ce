#include "engine/core/Text.h"

#include <gtest/gtest.h>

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
