#pragma once
// Binary encodings of reflected records (MessagePack and BSON), kept out of
// line so the serializer templates never pull in the JSON library. Readers
// throw Engine::Json::Error for damaged input, nesting beyond the JSON
// reader's depth limit included.

#include "engine/codec/Bytes.h"
#include "engine/json/Archive.h"

namespace Qzt::Storage::Serializers {

class BinaryObjectFormat {
public:
  using Visit = void (*)(Engine::Json::Archive&, void*);

  static Engine::Bytes WriteMessagePack(const Engine::Json::Options& options, Visit visit, void* object);
  static void ReadMessagePack(Engine::ByteView data, const Engine::Json::Options& options, Visit visit, void* object);
  // BSON documents are objects: a record that is not written as one fails.
  static Engine::Bytes WriteBson(const Engine::Json::Options& options, Visit visit, void* object);
  static void ReadBson(Engine::ByteView data, const Engine::Json::Options& options, Visit visit, void* object);
};

}  // namespace Qzt::Storage::Serializers
