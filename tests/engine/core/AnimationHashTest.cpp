#include "engine/core/AnimationHash.h"

#include <gtest/gtest.h>

namespace {

// Animation assets store these numbers: they must never change.
static_assert(Engine::AnimationHash("123456789") == static_cast<std::int32_t>(0xCBF43926u));

TEST(AnimationHashTest, NamesHashToTheirFixedValues) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"", 0},
      {"123456789", -873187034},
      {"victim_sitting", 574996917},
      {"MotionTime", 207790219},
      {"\xc3\xbc", 1675192789},  // UTF-8 bytes of a non-ASCII name
  };
  for (auto [name, expected] : cases) EXPECT_EQ(Engine::AnimationHash(name), expected) << name;
}

}  // namespace
