#pragma once
// The installation's 32-byte random key, kept beside the store's entries
// (named as the entry of "AesEncryptionKey" would be, so DeleteAll takes it
// too) and in memory after the first Get, for AesEncryption. Nothing encrypts
// with it yet.

#include <optional>
#include <string>

#include "orbix/core/IEncryptionKeyProvider.h"

namespace Orbix::Crypto {

class EncryptionKeyProvider : public IEncryptionKeyProvider {
public:
  static constexpr const char* kKeyName = "AesEncryptionKey";
  static constexpr std::size_t kKeySize = 32;

  // root: the folder that holds "data" (empty: the persistent data path).
  explicit EncryptionKeyProvider(std::string root = "");

  // A key file of any other size is replaced by a new key. Throws when no
  // random bytes can be had or the new key cannot be written.
  Engine::Bytes Get() override;

private:
  std::string m_Path;
  std::optional<Engine::Bytes> m_Cache;
};

}  // namespace Orbix::Crypto
