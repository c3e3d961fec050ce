/*
 * Hands GetMetadata the only record with the soft flag set, so a record of another class gives
 * null.
 */
#include "core/datastore/MetadataSingleton.h"

namespace Qzt::DataStore {

MetadataCollection::Match MetadataSingleton::_FindMetadata(const std::string&) const {
  if (Collection.size() != 1) throw DataStoreException("MetadataSingleton: Collection did not contain exactly one record");
  return {Collection.front(), true};
}

}  // namespace Qzt::DataStore
