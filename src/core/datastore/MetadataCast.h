#pragma once
// Conversions of records and collections to the class a lookup asks for.
// Strict conversion is the store's rule for typed lookups: a record of
// another class is an error, not a miss. Soft conversion gives null.

#include <memory>
#include <type_traits>

#include "core/datastore/DataStoreErrors.h"
#include "engine/json/JsonType.h"

namespace Qzt::DataStore {

template <class T, class From>
std::shared_ptr<T> CastStrict(const std::shared_ptr<From>& object) {
  if (!object) return nullptr;
  if constexpr (std::is_base_of_v<T, From>) {
    return object;
  } else {
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (!typed) throw InvalidCastException(object->JsonTypeName(), T::kJsonTypeName);
    return typed;
  }
}

template <class T, class From>
std::shared_ptr<T> CastSoft(const std::shared_ptr<From>& object) {
  if constexpr (std::is_base_of_v<T, From>) {
    return object;
  } else {
    return std::dynamic_pointer_cast<T>(object);
  }
}

}  // namespace Qzt::DataStore
