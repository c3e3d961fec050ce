#pragma once
// A content asset holding the records of one record kind, in content order.

#include <memory>
#include <string>
#include <vector>

#include "core/datastore/ImportableDatalet.h"
#include "core/datastore/Metadata.h"
#include "core/datastore/MetadataCast.h"

namespace Qzt::DataStore {

class MetadataCollection : public ImportableDatalet {
public:
  ENGINE_JSON_TYPE("Qzt.DataStore.MetadataCollection, Qzt.DataStore")

  std::vector<std::shared_ptr<Metadata>> Collection;
  // Exactly the name of a member of the store's record-kind enum.
  std::string CollectionType;

  void SetCollection(std::vector<std::shared_ptr<Metadata>> records) { Collection = std::move(records); }

  // The first record with the id, as T (a record that is not a T is an
  // error; a singleton converts softly); null when none.
  template <class T>
  std::shared_ptr<T> GetMetadata(const std::string& uniqueId) const {
    Match match = _FindMetadata(uniqueId);
    return match.softConversion ? CastSoft<T>(match.record) : CastStrict<T>(match.record);
  }

  // Every record as T, in content order; a record that is not a T is an error.
  template <class T>
  std::vector<std::shared_ptr<T>> GetCollection() const {
    std::vector<std::shared_ptr<T>> result;
    result.reserve(Collection.size());
    for (const auto& record : Collection) result.push_back(CastStrict<T>(record));
    return result;
  }

  void Reflect(Engine::Json::Archive& a) override {
    a("Collection", Collection);
    a("CollectionType", CollectionType);
  }

  // Forwarded to every record that keeps a stored form of its own.
  void OnBeforeSerialize() override;
  void OnAfterDeserialize() override;

protected:
  struct Match {
    std::shared_ptr<Metadata> record;
    bool softConversion = false;
  };
  virtual Match _FindMetadata(const std::string& uniqueId) const;
};

}  // namespace Qzt::DataStore
