#pragma once
// The record as a MessagePack object graph with type names on every object,
// so derived classes behind base-typed members read back as themselves.

#include <memory>
#include <type_traits>

#include "core/storage/serializers/BinaryObjectFormat.h"
#include "core/storage/serializers/Serializer.h"

namespace Qzt::Storage::Serializers {

template <class T>
class BinarySerializer : public Serializer<T> {
public:
  Engine::Bytes Serialize(const T& data) override {
    std::shared_ptr<T> view(std::shared_ptr<T>(), const_cast<T*>(&data));
    return BinaryObjectFormat::WriteMessagePack(Options(), &Engine::Json::VisitThunk<std::shared_ptr<T>>, &view);
  }
  std::shared_ptr<T> Deserialize(Engine::ByteView data) override {
    std::shared_ptr<T> record;
    if (data.empty()) return record;
    BinaryObjectFormat::ReadMessagePack(data, Options(), &Engine::Json::VisitThunk<std::shared_ptr<T>>, &record);
    return record;
  }

private:
  static Engine::Json::Options Options() {
    Engine::Json::Options o;
    o.typeNames = true;
    return o;
  }
};

}  // namespace Qzt::Storage::Serializers
