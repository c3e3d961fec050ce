/*
 * Compares SHA-256 hex output with fixed digests for text and byte input, and checks the raw
 * digest's byte order.
 */
#include "engine/codec/Sha256.h"

#include <gtest/gtest.h>

using Engine::Sha256;

namespace {

TEST(Sha256Test, KnownVectors) {
  // The 56-byte text has no room left in its block for the end marker and 8-byte length, so
  // padding spills into a second block.
  const std::pair<std::string, const char*> cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      {"Ünïcødé ✓",
       "d032b4aea166696b168750fb5635e100c9d8ca0dbf1e233418b7fd0d8738a496"},
  };
  for (const auto& [text, hex] : cases) {
    EXPECT_EQ(Sha256::Hex(text), hex) << text.substr(0, 20);
    EXPECT_EQ(Sha256::Hex(Engine::AsBytes(text)), hex);
  }
  Sha256::Digest d = Sha256::Hash("abc");
  EXPECT_EQ(d[0], 0xba);
  EXPECT_EQ(d[31], 0xad);
}

}  // namespace
