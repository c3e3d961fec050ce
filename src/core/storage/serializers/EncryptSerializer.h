#pragma once
// The signature's bytes, a fresh 16-byte IV, then the base serializer's
// bytes encrypted with AES-256-CBC under the SHA-256 digest of the key text.
// Two writes of one record never give the same bytes.

#include <memory>
#include <string>
#include <utility>

#include "core/storage/serializers/CipherEnvelope.h"
#include "core/storage/serializers/Serializer.h"

namespace Qzt::Storage::Serializers {

template <class T>
class EncryptSerializer : public Serializer<T> {
public:
  static constexpr std::size_t IV_LENGTH = CipherEnvelope::IV_LENGTH;

  EncryptSerializer(std::string signature, std::string_view keyText, std::shared_ptr<Serializer<T>> baseSerializer)
      : m_Signature(std::move(signature)),
        m_Key(CipherEnvelope::KeyFromText(keyText)),
        m_BaseSerializer(std::move(baseSerializer)) {}

  Engine::Bytes Serialize(const T& data) override {
    return CipherEnvelope::Seal(m_Signature, m_Key, m_BaseSerializer->Serialize(data));
  }
  // Throws "Qzt.Storage.Serializers.EncryptSerializer: Signature mismatch!"
  // when the leading bytes are not the signature.
  std::shared_ptr<T> Deserialize(Engine::ByteView data) override {
    if (data.empty()) return nullptr;
    return m_BaseSerializer->Deserialize(CipherEnvelope::Open(m_Signature, m_Key, data));
  }

private:
  std::string m_Signature;
  Engine::Bytes m_Key;
  std::shared_ptr<Serializer<T>> m_BaseSerializer;
};

}  // namespace Qzt::Storage::Serializers
