#pragma once
// The base of a game's read-only content database: indexes loaded metadata
// collections by record kind (the members of TTypesEnum) and answers every
// content question by kind and unique id.
//
// A kind may have one plain collection and any number of grouped ones; the
// groups of a kind are visited in the order they were given to Init. Lookups
// are linear scans of the kind's records: the game caches its hot lookups.
// Errors are thrown with fixed texts and never logged here; a failed Init
// leaves the store partly indexed. Main thread only.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/datastore/DataStoreErrors.h"
#include "core/datastore/Metadata.h"
#include "core/datastore/MetadataCast.h"
#include "core/datastore/MetadataCollection.h"
#include "core/datastore/MetadataCollectionGrouped.h"
#include "core/datastore/MetadataSingleton.h"
#include "core/datastore/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/json/EnumInfo.h"

namespace Qzt::DataStore {

class Asset;

template <class TTypesEnum>
class DataStore {
public:
  using Collections = std::vector<std::shared_ptr<MetadataCollection>>;
  using GroupMap = OrderedMap<std::string, std::shared_ptr<MetadataCollectionGrouped>>;

  DataStore() = default;
  virtual ~DataStore() = default;
  DataStore(const DataStore&) = delete;
  DataStore& operator=(const DataStore&) = delete;

  void Load() { Init(_LoadMetadataCollections()); }

  // Files every collection under the kind its CollectionType names.
  virtual void Init(const Collections& datastoreData) {
    for (const auto& collection : datastoreData) {
      if (!collection) continue;
      const TTypesEnum kind = ParseKind(collection->CollectionType);
      // Only the grouped class itself is grouped: its subclasses index as plain.
      if (std::string_view(collection->JsonTypeName()) == MetadataCollectionGrouped::kJsonTypeName) {
        auto grouped = std::static_pointer_cast<MetadataCollectionGrouped>(collection);
        GroupMap& groups = m_MetadataGrouped[kind];
        if (!groups.TryAdd(grouped->Group, grouped)) throw DuplicateKeyException(grouped->Group);
      } else if (!m_Metadata.TryAdd(kind, collection)) {
        throw DuplicateKeyException(KindName(kind));
      }
    }
  }

  // [SECTION] Single records

  template <class T>
  std::shared_ptr<T> GetMetadata(const std::string& uniqueId) const {
    return GetMetadata<T>(GetKindOfType<T>(), uniqueId);
  }

  template <class T>
  std::shared_ptr<T> GetMetadata(TTypesEnum kind, const std::string& uniqueId) const {
    return _FindFirst<T>(kind, [&](const T& record) { return record.UniqueId == uniqueId; });
  }

  template <class T>
  std::shared_ptr<T> GetAssetByAssetName(const std::string& assetName) const {
    return _FindFirst<T>(GetKindOfType<T>(), [&](const T& record) { return record.AssetName == assetName; });
  }

  // [SECTION] Collections

  // The plain collection of the kind as T; null when the kind has none.
  template <class T>
  std::shared_ptr<T> GetMetadataCollection(TTypesEnum kind) const {
    const auto* collection = m_Metadata.Find(kind);
    return collection ? CastStrict<T>(*collection) : nullptr;
  }

  template <class T>
  std::shared_ptr<T> GetMetadataCollection(TTypesEnum kind, const std::string& group) const {
    const GroupMap* groups = m_MetadataGrouped.Find(kind);
    if (!groups) return nullptr;
    const auto* collection = groups->Find(group);
    return collection ? CastStrict<T>(*collection) : nullptr;
  }

  // The plain collection's records, else every group's in group order.
  template <class T>
  std::vector<std::shared_ptr<T>> GetMetadataCollectionArray(TTypesEnum kind) const {
    if (const auto* collection = m_Metadata.Find(kind)) return (*collection)->template GetCollection<T>();
    if (const GroupMap* groups = m_MetadataGrouped.Find(kind)) {
      std::vector<std::shared_ptr<T>> result;
      for (const auto& [name, grouped] : *groups) {
        for (const auto& record : grouped->Collection) result.push_back(CastStrict<T>(record));
      }
      return result;
    }
    throw DataStoreException("Could not find collection for type " + KindName(kind));
  }

  // The records of one group; empty when the kind or the group is missing.
  template <class T>
  std::vector<std::shared_ptr<T>> GetMetadataCollectionArray(TTypesEnum kind, const std::string& group) const {
    auto collection = GetMetadataCollection<MetadataCollectionGrouped>(kind, group);
    if (!collection) return {};
    return collection->template GetCollection<T>();
  }

  bool HasMetadataOfType(TTypesEnum kind) const {
    return m_Metadata.Contains(kind) || m_MetadataGrouped.Contains(kind);
  }

  std::vector<std::string> GetMetadataIds(TTypesEnum kind) const {
    std::vector<std::string> ids;
    _ForEachRecord(kind, true, [&](const std::shared_ptr<Metadata>& record) {
      ids.push_back(record->UniqueId);
      return false;
    });
    return ids;
  }

  int GetNumMetadatasForType(TTypesEnum kind) const {
    if (const auto* collection = m_Metadata.Find(kind)) return static_cast<int>((*collection)->Collection.size());
    int count = 0;
    if (const GroupMap* groups = m_MetadataGrouped.Find(kind)) {
      for (const auto& [name, grouped] : *groups) count += static_cast<int>(grouped->Collection.size());
    }
    return count;
  }

  // The kind of the plain collection that holds this very record object.
  TTypesEnum GetMetadataType(const Metadata& record) const {
    for (const auto& [kind, collection] : m_Metadata) {
      for (const auto& candidate : collection->Collection) {
        if (candidate.get() == &record) return kind;
      }
    }
    throw DataStoreException("DataStore.GetMetadataType: Metadata type was unknown! data: " + record.UniqueId);
  }

  // The single record when the kind's plain collection is a singleton.
  template <class T>
  std::shared_ptr<T> GetMetadataSingleton() const {
    const auto* collection = m_Metadata.Find(GetKindOfType<T>());
    if (!collection) return nullptr;
    auto singleton = std::dynamic_pointer_cast<MetadataSingleton>(*collection);
    return singleton ? singleton->template GetMetadata<T>() : nullptr;
  }

  // Uniform over the plain collection; with groups, uniform over groups first.
  template <class T>
  std::shared_ptr<T> GetMetadataRandom(TTypesEnum kind) const {
    const std::vector<std::shared_ptr<Metadata>>* records = nullptr;
    if (const auto* collection = m_Metadata.Find(kind)) {
      records = &(*collection)->Collection;
    } else if (const GroupMap* groups = m_MetadataGrouped.Find(kind); groups && !groups->empty()) {
      const auto group = Engine::Random::Range(0, static_cast<std::int32_t>(groups->size()));
      records = &groups->At(static_cast<std::size_t>(group)).second->Collection;
    }
    if (!records || records->empty()) return nullptr;
    const auto index = Engine::Random::Range(0, static_cast<std::int32_t>(records->size()));
    return CastSoft<T>((*records)[static_cast<std::size_t>(index)]);
  }

  // [SECTION] Several records by id or asset name

  // One slot per requested id, filled in collection order; nothing when the
  // kind has no collection; an argument error when an id is not found.
  template <class T>
  std::optional<std::vector<std::shared_ptr<T>>> GetMetadataByIds(const std::vector<std::string>& uniqueIds) const {
    return _GetByKeys<T>(uniqueIds, [](const T& record) -> const std::string& { return record.UniqueId; },
                         "GetMetadataByIds: not all metadata was found! ids: ",
                         "GetMetadataByIds: not all metadata was found! ids: ");
  }

  template <class T>
  std::optional<std::vector<std::shared_ptr<T>>> GetAssetsByNames(const std::vector<std::string>& assetNames) const {
    return _GetByKeys<T>(assetNames, [](const T& record) -> const std::string& { return record.AssetName; },
                         "GetAssetsByNames: not all assets were found! names: ",
                         "GetAssetsByNames: not all metadata was found! names: ");
  }

  // [SECTION] Kinds

  // The kind of a record class: the member named like the class's short name.
  template <class T>
  TTypesEnum GetKindOfType() const {
    const std::string typeName = T::kJsonTypeName;
    if (auto it = m_MetadataTypeDictionary.find(typeName); it != m_MetadataTypeDictionary.end()) return it->second;
    const TTypesEnum kind = ParseKind(Metadata::ShortTypeName(typeName));
    m_MetadataTypeDictionary.emplace(typeName, kind);
    return kind;
  }

  // Exact, case-sensitive member names only.
  static TTypesEnum ParseKind(const std::string& name) {
    if (const Engine::Json::EnumTable* table = Engine::Json::EnumTableOf<TTypesEnum>()) {
      if (auto value = table->ValueOf(name)) return static_cast<TTypesEnum>(*value);
    }
    throw EnumParseException(name, Engine::Json::EnumTypeName<TTypesEnum>());
  }
  static std::string KindName(TTypesEnum kind) { return Engine::Json::EnumToString(kind); }

protected:
  virtual Collections _LoadMetadataCollections() = 0;

  OrderedMap<TTypesEnum, std::shared_ptr<MetadataCollection>> m_Metadata;
  OrderedMap<TTypesEnum, GroupMap> m_MetadataGrouped;
  // Filled on demand by typed lookups, which are otherwise read-only.
  mutable std::unordered_map<std::string, TTypesEnum> m_MetadataTypeDictionary;

private:
  // Visits the plain collection's records, then (with alsoGroupsAfterPlain,
  // or when there is no plain collection) every group's, until visit returns
  // true. Empty slots are passed over.
  template <class Visit>
  void _ForEachRecord(TTypesEnum kind, bool alsoGroupsAfterPlain, Visit&& visit) const {
    const auto* collection = m_Metadata.Find(kind);
    if (collection) {
      for (const auto& record : (*collection)->Collection) {
        if (record && visit(record)) return;
      }
    }
    if (collection && !alsoGroupsAfterPlain) return;
    if (const GroupMap* groups = m_MetadataGrouped.Find(kind)) {
      for (const auto& [name, grouped] : *groups) {
        for (const auto& record : grouped->Collection) {
          if (record && visit(record)) return;
        }
      }
    }
  }

  // Plain collection first, then every group: the first match wins. Every
  // record passed is converted to T first.
  template <class T, class Predicate>
  std::shared_ptr<T> _FindFirst(TTypesEnum kind, Predicate&& matches) const {
    std::shared_ptr<T> found;
    _ForEachRecord(kind, true, [&](const std::shared_ptr<Metadata>& record) {
      auto typed = CastStrict<T>(record);
      if (!matches(*typed)) return false;
      found = std::move(typed);
      return true;
    });
    return found;
  }

  template <class T, class KeyOf>
  std::optional<std::vector<std::shared_ptr<T>>> _GetByKeys(const std::vector<std::string>& keys, KeyOf&& keyOf,
                                                           const char* plainMessage,
                                                           const char* groupedMessage) const {
    const bool hasPlain = m_Metadata.Contains(GetKindOfType<T>());
    if (!hasPlain && !m_MetadataGrouped.Contains(GetKindOfType<T>())) return std::nullopt;
    // Each requested occurrence is satisfied once, so two records sharing an
    // id never fill the slot of an id that is missing.
    std::unordered_map<std::string, int> wanted;
    for (const auto& key : keys) ++wanted[key];
    std::vector<std::shared_ptr<T>> result(keys.size());
    std::size_t placed = 0;
    _ForEachRecord(GetKindOfType<T>(), false, [&](const std::shared_ptr<Metadata>& record) {
      auto typed = CastStrict<T>(record);
      auto it = wanted.find(keyOf(*typed));
      if (it != wanted.end() && it->second > 0) {
        --it->second;
        result[placed++] = std::move(typed);
      }
      return placed == keys.size();
    });
    if (placed < keys.size()) {
      std::string joined;
      for (std::size_t i = 0; i < keys.size(); ++i) joined += (i ? ", " : "") + keys[i];
      throw ArgumentException("DataStore", (hasPlain ? plainMessage : groupedMessage) + joined);
    }
    return result;
  }
};

}  // namespace Qzt::DataStore
