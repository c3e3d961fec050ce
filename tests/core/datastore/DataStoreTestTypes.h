/*
 * Supplies the kinds, record classes, store and builders that the data store tests share. The
 * names carry meaning: a collection is filed under the kind its CollectionType string spells, and
 * a typed lookup derives the kind from the short name of the record class. Tests build collections
 * with MakeCollection or MakeGroup and pass them to Init, or put them in toLoad and call Load.
 */
#pragma once
// Record kinds and classes of a small test store.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/datastore/Asset.h"
#include "core/datastore/DataStore.h"
#include "core/datastore/MetadataCollection.h"
#include "core/datastore/MetadataCollectionGrouped.h"
#include "core/datastore/MetadataSingleton.h"
#include "engine/json/EnumInfo.h"

namespace DataStoreTests {

enum class ETestKind { Fruit = 0, Tool = 1, Widget = 2, Setting = 3 };
// These names must match the class short names and the CollectionType strings, including case.
ENGINE_ENUM(ETestKind, ByName, "DataStoreTests.ETestKind, Tests", Fruit, Tool, Widget, Setting)

// A base shared by several kinds: its short name is no kind.
class Produce : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("DataStoreTests.Produce, Tests")
  using Metadata::Metadata;
};

class Fruit : public Produce {
public:
  ENGINE_JSON_TYPE("DataStoreTests.Fruit, Tests")
  using Produce::Produce;
};

// Derives from Asset and so has an AssetName, which the lookups by asset name need.
class Tool : public Qzt::DataStore::Asset {
public:
  ENGINE_JSON_TYPE("DataStoreTests.Tool, Tests")
  Tool() = default;
  Tool(std::string id, std::string assetName) {
    UniqueId = std::move(id);
    AssetName = std::move(assetName);
  }
};

class Widget : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("DataStoreTests.Widget, Tests")
  using Metadata::Metadata;
};

class Setting : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("DataStoreTests.Setting, Tests")
  using Metadata::Metadata;
};

// A collection class of the game's own, indexed like a plain collection.
class GroupedSubclass : public Qzt::DataStore::MetadataCollectionGrouped {
public:
  ENGINE_JSON_TYPE("DataStoreTests.GroupedSubclass, Tests")
};

class TestStore : public Qzt::DataStore::DataStore<ETestKind> {
public:
  // What Load will index; it stays empty until a test fills it.
  Collections toLoad;

protected:
  Collections _LoadMetadataCollections() override { return toLoad; }
};

using RecordList = std::vector<std::shared_ptr<Qzt::DataStore::Metadata>>;

// The records may be of mixed classes, since the list holds base pointers; some tests put a Widget
// into a "Fruit" collection this way.
template <class C = Qzt::DataStore::MetadataCollection>
std::shared_ptr<C> MakeCollection(const std::string& type, RecordList records) {
  auto c = std::make_shared<C>();
  c->CollectionType = type;
  c->SetCollection(std::move(records));
  return c;
}

// The group name has to be set before the collection goes to Init, which files it by that name.
inline std::shared_ptr<Qzt::DataStore::MetadataCollectionGrouped> MakeGroup(const std::string& type,
                                                                             const std::string& group,
                                                                             RecordList records) {
  auto c = MakeCollection<Qzt::DataStore::MetadataCollectionGrouped>(type, std::move(records));
  c->Group = group;
  return c;
}

// A null record shows up as "<null>" in the list, so a comparison fails with readable text instead
// of dereferencing null.
template <class T>
std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<T>>& records) {
  std::vector<std::string> ids;
  for (const auto& r : records) ids.push_back(r ? r->UniqueId : std::string("<null>"));
  return ids;
}

}  // namespace DataStoreTests
