#pragma once
// AES-256 in CBC mode with PKCS#7 padding. The key is 32 bytes and the
// initialisation vector 16; callers supply both (a fresh IV per message).

#include <cstddef>
#include <optional>

#include "engine/codec/Bytes.h"

namespace Engine {

class Aes {
public:
  static constexpr std::size_t kKeySize = 32;
  static constexpr std::size_t kIvSize = 16;
  static constexpr std::size_t kBlockSize = 16;

  // The ciphertext (a whole number of blocks, at least one); empty, with a
  // logged error, when the key or IV has the wrong size.
  static Bytes Encrypt(ByteView key, ByteView iv, ByteView plain);
  // Nothing when the sizes are wrong, the ciphertext is not whole blocks or
  // the padding does not check out (a wrong key or damaged data, mostly).
  static std::optional<Bytes> Decrypt(ByteView key, ByteView iv, ByteView cipher);
};

}  // namespace Engine
