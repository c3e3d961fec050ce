#pragma once
// One named part of a record kind that is split over several collections.

#include <string>

#include "core/datastore/MetadataCollection.h"

namespace Qzt::DataStore {

class MetadataCollectionGrouped : public MetadataCollection {
public:
  ENGINE_JSON_TYPE("Qzt.DataStore.MetadataCollectionGrouped, Qzt.DataStore")

  std::string Group;

  void Reflect(Engine::Json::Archive& a) override {
    MetadataCollection::Reflect(a);
    a("Group", Group);
  }
};

}  // namespace Qzt::DataStore
