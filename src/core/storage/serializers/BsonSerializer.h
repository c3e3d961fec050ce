#pragma once
// The record as BSON with type names embedded on every object.

#include "core/storage/serializers/BinaryFormatSerializer.h"

namespace Qzt::Storage::Serializers {

template <class T>
using BsonSerializer = BinaryFormatSerializer<T, EBinaryFormat::Bson>;

}  // namespace Qzt::Storage::Serializers
