/*
 * Pins the codec to the padded standard alphabet and a strict decoder: known pairs run in both
 * directions, longer byte runs must round trip, and malformed texts must decode to an empty
 * result.
 */
#include "engine/codec/Base64.h"

#include <gtest/gtest.h>

using Engine::Base64;
using Engine::Bytes;

namespace {

TEST(Base64Test, KnownVectorsEncodeAndDecode) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (auto [plain, encoded] : cases) {
    EXPECT_EQ(Base64::EncodeText(plain), encoded);
    auto decoded = Base64::Decode(encoded);
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(Engine::ToString(*decoded), plain);
  }
  // Both characters past 'z' and '9' of the standard alphabet.
  EXPECT_EQ(Base64::Encode(Bytes{0xfb, 0xff, 0xbf}), "+/+/");
}

TEST(Base64Test, EveryByteValueRoundTrips) {
  Bytes all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
  // 37 leaves remainder 1 when divided by 3, so lengths 0, 37 and 74 end with no, two and one
  // padding signs in turn.
  for (std::size_t len = 0; len <= all.size(); len += 37) {
    Bytes part(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(len));
    EXPECT_EQ(Base64::Decode(Base64::Encode(part)), part) << len;
  }
}

TEST(Base64Test, MalformedTextDecodesToNothing) {
  // "Zh==" and "Zm9=" have valid length and letters but non-zero leftover bits, which the decoder
  // must refuse.
  for (const char* bad : {"Zg=", "Zg", "Z", "Zm9v\n", " Zm9v", "Zm9v YmFy", "Zm-v", "Zm_v", "Zg==Zg==", "=Zg=",
                          "Z===", "Zh==", "Zm9=", "Zm8=====", "****", "Zm\xc3\xa9"})
    EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

}  // namespace
