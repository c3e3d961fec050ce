/*
 * Drives the AES-256-CBC helper with one file-scope key and IV. A fixed vector pins the exact
 * ciphertext, round trips cover lengths around the block edge, and bad keys, IVs or ciphertext
 * must give an empty result instead of wrong bytes. Encrypt reports refusal with empty output,
 * Decrypt with a result that tests false.
 */
#include "engine/codec/Aes.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

using Engine::Aes;
using Engine::Bytes;

namespace {

// Takes two digits at a time, so a lone last digit is dropped; a pair such as "zz" makes std::stoi
// throw.
Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

const Bytes kKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kIv = FromHex("000102030405060708090a0b0c0d0e0f");

TEST(AesTest, MatchesTheStandardCbcVectorAndPadsWithAFullBlock) {
  // The NIST CBC-AES256 example; with PKCS#7 a whole padding block follows.
  const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  Bytes cipher = Aes::Encrypt(kKey, kIv, plain);
  // The 32 plain bytes fill two blocks exactly, and padding adds a third: 48.
  ASSERT_EQ(cipher.size(), 48u);
  EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 32),
            FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"));
  EXPECT_EQ(Aes::Decrypt(kKey, kIv, cipher), plain);
}

TEST(AesTest, RoundTripsEveryLength) {
  for (std::size_t len : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 1000u}) {
    Bytes plain(len);
    for (std::size_t i = 0; i < len; ++i) plain[i] = static_cast<std::uint8_t>(i * 7);
    Bytes cipher = Aes::Encrypt(kKey, kIv, plain);
    // PKCS#7 adds 1 to 16 bytes, so 15 gives 16, 16 gives 32 and 1000 gives 1008.
    EXPECT_EQ(cipher.size(), (len / 16 + 1) * 16);
    EXPECT_EQ(Aes::Decrypt(kKey, kIv, cipher), plain) << len;
  }
}

TEST(AesTest, WrongKeyOrDamagedDataDecryptsToNothing) {
  const Bytes plain = Engine::ToBytes("a secret that must not come back wrong");
  const Bytes cipher = Aes::Encrypt(kKey, kIv, plain);
  Bytes wrongKey = kKey;
  wrongKey[0] ^= 0x01;
  EXPECT_FALSE(Aes::Decrypt(wrongKey, kIv, cipher));
  Bytes damaged = cipher;
  damaged.back() ^= 0x01;
  EXPECT_FALSE(Aes::Decrypt(kKey, kIv, damaged));
  // One byte short leaves 47 of 48, which is not a whole number of blocks.
  EXPECT_FALSE(Aes::Decrypt(kKey, kIv, Bytes(cipher.begin(), cipher.end() - 1)));
  EXPECT_FALSE(Aes::Decrypt(kKey, kIv, Bytes{}));
}

TEST(AesTest, WrongKeyOrIvSizesAreRefused) {
  Testing::LogCapture capture;
  EXPECT_TRUE(Aes::Encrypt(Bytes(16), kIv, Engine::ToBytes("x")).empty());
  EXPECT_TRUE(Aes::Encrypt(kKey, Bytes(8), Engine::ToBytes("x")).empty());
  // Counted before the Decrypt calls below, so whatever those log does not matter here.
  EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 2);
  const Bytes cipher = Aes::Encrypt(kKey, kIv, Engine::ToBytes("x"));
  EXPECT_FALSE(Aes::Decrypt(Bytes(31), kIv, cipher));
  EXPECT_FALSE(Aes::Decrypt(kKey, Bytes(17), cipher));
}

}  // namespace
