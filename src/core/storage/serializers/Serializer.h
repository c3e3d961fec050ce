#pragma once
// Turns a record into bytes and back. A record comes back as a shared
// pointer so that "no record" (zero bytes, the JSON text null) is a null
// pointer rather than an error; failures to read are thrown.

#include <memory>

#include "engine/codec/Bytes.h"

namespace Qzt::Storage::Serializers {

template <class T>
class Serializer {
public:
  virtual ~Serializer() = default;
  virtual Engine::Bytes Serialize(const T& data) = 0;
  virtual std::shared_ptr<T> Deserialize(Engine::ByteView data) = 0;
};

}  // namespace Qzt::Storage::Serializers
