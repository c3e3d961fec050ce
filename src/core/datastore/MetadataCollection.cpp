/*
 * Looks records up by a linear scan and passes the serialization callbacks on to those records
 * that implement the receiver interface.
 */
#include "core/datastore/MetadataCollection.h"

#include "core/datastore/ISerializationCallbackReceiver.h"

namespace Qzt::DataStore {

MetadataCollection::Match MetadataCollection::_FindMetadata(const std::string& uniqueId) const {
  for (const auto& record : Collection) {
    // Empty slots are skipped and the earliest of several equal ids wins; false makes GetMetadata
    // cast strictly.
    if (record && record->UniqueId == uniqueId) return {record, false};
  }
  return {};
}

void MetadataCollection::OnBeforeSerialize() {
  for (const auto& record : Collection) {
    if (auto* receiver = dynamic_cast<ISerializationCallbackReceiver*>(record.get())) receiver->OnBeforeSerialize();
  }
}

void MetadataCollection::OnAfterDeserialize() {
  for (const auto& record : Collection) {
    if (auto* receiver = dynamic_cast<ISerializationCallbackReceiver*>(record.get())) receiver->OnAfterDeserialize();
  }
}

}  // namespace Qzt::DataStore
