#pragma once
// The record as BSON with type names embedded on every object.

#include <memory>

#include "core/storage/serializers/BinaryObjectFormat.h"
#include "core/storage/serializers/Serializer.h"

namespace Qzt::Storage::Serializers {

template <class T>
class BsonSerializer : public Serializer<T> {
public:
  Engine::Bytes Serialize(const T& data) override {
    std::shared_ptr<T> view(std::shared_ptr<T>(), const_cast<T*>(&data));
    return BinaryObjectFormat::WriteBson(Options(), &Engine::Json::VisitThunk<std::shared_ptr<T>>, &view);
  }
  std::shared_ptr<T> Deserialize(Engine::ByteView data) override {
    std::shared_ptr<T> record;
    if (data.empty()) return record;
    BinaryObjectFormat::ReadBson(data, Options(), &Engine::Json::VisitThunk<std::shared_ptr<T>>, &record);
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
