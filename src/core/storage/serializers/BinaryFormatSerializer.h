#pragma once
// A record as a binary object graph (MessagePack or BSON) with type names on
// every object, so derived classes behind base-typed members read back as
// themselves. BinarySerializer and BsonSerializer name its two forms.

#include <memory>
#include <type_traits>

#include "core/storage/serializers/BinaryObjectFormat.h"
#include "core/storage/serializers/Serializer.h"

namespace Qzt::Storage::Serializers {

enum class EBinaryFormat { MessagePack, Bson };

template <class T, EBinaryFormat Format>
class BinaryFormatSerializer : public Serializer<T> {
public:
  Engine::Bytes Serialize(const T& data) override {
    std::shared_ptr<T> view(std::shared_ptr<T>(), const_cast<T*>(&data));
    if constexpr (Format == EBinaryFormat::Bson)
      return BinaryObjectFormat::WriteBson(Options(), &Engine::Json::VisitThunk<std::shared_ptr<T>>, &view);
    else
      return BinaryObjectFormat::WriteMessagePack(Options(), &Engine::Json::VisitThunk<std::shared_ptr<T>>, &view);
  }
  std::shared_ptr<T> Deserialize(Engine::ByteView data) override {
    std::shared_ptr<T> record;
    if (data.empty()) return record;
    if constexpr (Format == EBinaryFormat::Bson)
      BinaryObjectFormat::ReadBson(data, Options(), &Engine::Json::VisitThunk<std::shared_ptr<T>>, &record);
    else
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
