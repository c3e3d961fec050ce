#pragma once
// AES-256 in CBC mode with PKCS#7 padding. Encrypt puts a fresh random
// 16-byte initialisation vector in front of the cipher text; Decrypt reads it
// back from there. The installation's key comes from EncryptionKeyProvider.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

namespace Orbix::Crypto {

class AesEncryption {
public:
  static constexpr std::size_t kKeySize = 32;
  static constexpr std::size_t kIvSize = 16;

  // Throws std::invalid_argument for a key that is not 32 bytes.
  static Engine::Bytes Encrypt(const Engine::Bytes& key, std::string_view text);
  // Throws std::invalid_argument for a wrong key size or bytes that cannot be
  // cipher text (shorter than two blocks, not whole blocks), and
  // std::runtime_error when they do not decrypt under this key.
  static std::string Decrypt(const Engine::Bytes& key, const Engine::Bytes& bytes);

  // Bytes from the system's cryptographic random source; throws on failure.
  static Engine::Bytes GenerateRandomBytes(std::size_t count);
};

}  // namespace Orbix::Crypto
