#pragma once
// The byte layouts of the two encrypting serializers, out of line so the
// templates stay small. Failures are thrown as std::runtime_error (or
// std::invalid_argument for unusable key material) with a fixed text.

#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

namespace Qzt::Storage::Serializers {

class CipherEnvelope {
public:
  static constexpr std::size_t IV_LENGTH = 16;

  // Plain AES-256-CBC of the bytes under a caller-supplied key and IV.
  static void CheckKeyAndIv(Engine::ByteView key, Engine::ByteView iv);
  static Engine::Bytes Encrypt(Engine::ByteView key, Engine::ByteView iv, Engine::ByteView plain);
  static Engine::Bytes Decrypt(Engine::ByteView key, Engine::ByteView iv, Engine::ByteView cipher);

  // The signature's UTF-8 bytes, a fresh random IV, then the ciphertext under
  // the SHA-256 digest of the key text.
  static Engine::Bytes KeyFromText(std::string_view keyText);
  static Engine::Bytes Seal(std::string_view signature, Engine::ByteView key, Engine::ByteView plain);
  static Engine::Bytes Open(std::string_view signature, Engine::ByteView key, Engine::ByteView sealed);
};

}  // namespace Qzt::Storage::Serializers
