#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "orbix/core/AesEncryption.h"
#include "orbix/core/EncryptionKeyProvider.h"
#include "support/TestSupport.h"

using Orbix::Crypto::AesEncryption;
using Orbix::Crypto::EncryptionKeyProvider;

TEST(AesEncryption, TextsRoundTripUnderTheInstallationsKeyWithAFreshVectorEachTime) {
  const Engine::Bytes key = EncryptionKeyProvider(Testing::NewTempSubdir("orbix-aes")).Get();
  for (const std::string& text : {std::string(), std::string("abc"), std::string(16, 'x'),
                                 std::string("Grüße, 探偵 \0 and more", 26), std::string(1000, 'q')}) {
    const Engine::Bytes sealed = AesEncryption::Encrypt(key, text);
    // The vector, then the text padded to whole blocks (a full block of
    // padding when it already fills them).
    EXPECT_EQ(sealed.size(), 16 + (text.size() / 16 + 1) * 16) << text.size();
    EXPECT_EQ(AesEncryption::Decrypt(key, sealed), text);
  }
  const Engine::Bytes first = AesEncryption::Encrypt(key, "the same text");
  const Engine::Bytes second = AesEncryption::Encrypt(key, "the same text");
  EXPECT_NE(Engine::Bytes(first.begin(), first.begin() + 16), Engine::Bytes(second.begin(), second.begin() + 16));
  EXPECT_NE(first, second);
  EXPECT_EQ(AesEncryption::Decrypt(key, second), "the same text");
}

TEST(AesEncryption, WrongKeysAndBytesThatAreNoCipherTextAreRefused) {
  const Engine::Bytes key = AesEncryption::GenerateRandomBytes(32);
  const Engine::Bytes sealed = AesEncryption::Encrypt(key, "a secret of some length");

  EXPECT_THROW(AesEncryption::Encrypt(Engine::Bytes(16, 1), "x"), std::invalid_argument);
  EXPECT_THROW(AesEncryption::Decrypt(Engine::Bytes(31, 1), sealed), std::invalid_argument);
  EXPECT_THROW(AesEncryption::Decrypt(key, Engine::Bytes(16, 0)), std::invalid_argument);        // a vector only
  EXPECT_THROW(AesEncryption::Decrypt(key, Engine::Bytes(sealed.begin(), sealed.end() - 1)), std::invalid_argument);

  // Another key, or a changed last block, breaks the padding: an error, never
  // a text of garbage. (A wrong key passes the padding check about once in
  // 256 tries, so a few keys are tried and most must fail.)
  int refused = 0;
  for (int i = 0; i < 8; ++i) {
    try {
      EXPECT_NE(AesEncryption::Decrypt(AesEncryption::GenerateRandomBytes(32), sealed), "a secret of some length");
    } catch (const std::runtime_error&) {
      ++refused;
    }
  }
  EXPECT_GE(refused, 6);
  Engine::Bytes changed = sealed;
  changed.back() ^= 0x5a;
  try {
    EXPECT_NE(AesEncryption::Decrypt(key, changed), "a secret of some length");
  } catch (const std::runtime_error&) {
  }
}
