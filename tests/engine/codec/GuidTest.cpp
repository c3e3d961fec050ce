/*
 * Checks that generated GUIDs have the version 4 layout and do not repeat, then that Parse and
 * ToString agree on the dashed, plain and braced forms while near misses are refused.
 */
#include "engine/codec/Guid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

using Engine::Guid;

namespace {

TEST(GuidTest, NewGuidsAreRandomVersion4) {
  // The fixed 4 is the version digit; [89ab] is the variant, whose top two bits are binary 10.
  const std::regex dForm("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  const std::regex nForm("^[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}$");
  std::set<Guid> seen;
  for (int i = 0; i < 1000; ++i) {
    Guid g = Guid::NewGuid();
    ASSERT_TRUE(std::regex_match(g.ToString(), dForm)) << g.ToString();
    ASSERT_TRUE(std::regex_match(g.ToString("N"), nForm)) << g.ToString("N");
    EXPECT_EQ(g.ToString("D"), g.ToString());
    seen.insert(g);
  }
  EXPECT_EQ(seen.size(), 1000u);
}

TEST(GuidTest, ParsesItsFormsAndRefusesOthers) {
  const Guid g = Guid::NewGuid();
  EXPECT_EQ(Guid::Parse(g.ToString()), g);
  EXPECT_EQ(Guid::Parse(g.ToString("N")), g);

  // Braces and upper case are accepted on input, yet output is lower case without braces.
  auto parsed = Guid::Parse("{0F8FAD5B-D9CB-469F-A165-70867728950E}");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(parsed->ToString("N"), "0f8fad5bd9cb469fa16570867728950e");
  // Raw bytes follow the order of the text: the first is 0x0f, not 0x5b as in a little-endian
  // first field.
  EXPECT_EQ(parsed->Raw()[0], 0x0f);
  EXPECT_EQ(parsed->Raw()[15], 0x0e);

  for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-469f-a165-70867728950e0",
                          "0f8fad5bd-9cb-469f-a165-70867728950e", "0f8fad5b_d9cb_469f_a165_70867728950e",
                          "0g8fad5b-d9cb-469f-a165-70867728950e", "{0f8fad5b-d9cb-469f-a165-70867728950e",
                          "0f8fad5bd9cb469fa16570867728950", " 0f8fad5bd9cb469fa16570867728950e"})
    EXPECT_FALSE(Guid::Parse(bad)) << bad;

  EXPECT_TRUE(Guid().IsEmpty());
  EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
  EXPECT_FALSE(g.IsEmpty());
}

}  // namespace
