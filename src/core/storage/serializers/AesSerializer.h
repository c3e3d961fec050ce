#pragma once
// The base serializer's bytes encrypted with AES-256-CBC (PKCS#7 padding)
// under a key and IV supplied by the caller.

#include <memory>
#include <utility>

#include "core/storage/serializers/CipherEnvelope.h"
#include "core/storage/serializers/Serializer.h"

namespace Qzt::Storage::Serializers {

template <class T>
class AesSerializer : public Serializer<T> {
public:
  // Throws std::invalid_argument unless the key is 32 bytes and the IV 16.
  AesSerializer(Engine::Bytes key, Engine::Bytes iv, std::shared_ptr<Serializer<T>> baseSerializer)
      : m_Key(std::move(key)), m_IV(std::move(iv)), m_BaseSerializer(std::move(baseSerializer)) {
    CipherEnvelope::CheckKeyAndIv(m_Key, m_IV);
  }

  Engine::Bytes Serialize(const T& data) override {
    return CipherEnvelope::Encrypt(m_Key, m_IV, m_BaseSerializer->Serialize(data));
  }
  std::shared_ptr<T> Deserialize(Engine::ByteView data) override {
    if (data.empty()) return nullptr;
    Engine::Bytes plain = CipherEnvelope::Decrypt(m_Key, m_IV, data);
    return m_BaseSerializer->Deserialize(plain);
  }

private:
  Engine::Bytes m_Key;
  Engine::Bytes m_IV;
  std::shared_ptr<Serializer<T>> m_BaseSerializer;
};

}  // namespace Qzt::Storage::Serializers
