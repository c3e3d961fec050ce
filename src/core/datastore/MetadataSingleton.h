#pragma once
// A collection that holds exactly one record: lookups ignore the id.

#include <memory>
#include <string>

#include "core/datastore/MetadataCollection.h"

namespace Qzt::DataStore {

class MetadataSingleton : public MetadataCollection {
public:
  ENGINE_JSON_TYPE("Qzt.DataStore.MetadataSingleton, Qzt.DataStore")

  using MetadataCollection::GetMetadata;
  // The only record as T (null when it is not a T).
  template <class T>
  std::shared_ptr<T> GetMetadata() const {
    return MetadataCollection::GetMetadata<T>(std::string());
  }

protected:
  // Throws when the collection does not hold exactly one record.
  Match _FindMetadata(const std::string& uniqueId) const override;
};

}  // namespace Qzt::DataStore
