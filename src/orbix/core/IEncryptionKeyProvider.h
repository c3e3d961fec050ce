#pragma once
#include "engine/codec/Bytes.h"

namespace Orbix::Crypto {

class IEncryptionKeyProvider {
public:
  virtual ~IEncryptionKeyProvider() = default;
  // The installation's key (32 bytes).
  virtual Engine::Bytes Get() = 0;
};

}  // namespace Orbix::Crypto
