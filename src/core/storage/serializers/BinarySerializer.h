#pragma once
// The record as a MessagePack object graph with type names on every object.

#include "core/storage/serializers/BinaryFormatSerializer.h"

namespace Qzt::Storage::Serializers {

template <class T>
using BinarySerializer = BinaryFormatSerializer<T, EBinaryFormat::MessagePack>;

}  // namespace Qzt::Storage::Serializers
