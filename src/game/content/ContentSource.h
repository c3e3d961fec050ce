#pragma once
// Where a content database takes its collections and its word lists from:
// the resource system's "datastore" collection in the game, a folder of
// content files in tools and tests, or objects already in memory.

#include <memory>
#include <vector>

#include "core/datastore/MetadataCollection.h"

namespace Vesko::DataStore {

class UserNames;

class ContentSource {
public:
  using Collections = std::vector<std::shared_ptr<Qzt::DataStore::MetadataCollection>>;
  virtual ~ContentSource() = default;
  virtual Collections LoadMetadataCollections() = 0;
  // Null when there is none (the caller logs it).
  virtual std::shared_ptr<UserNames> LoadUserNames() = 0;
};

class MemoryContentSource : public ContentSource {
public:
  explicit MemoryContentSource(Collections collections, std::shared_ptr<UserNames> userNames = nullptr)
      : m_Collections(std::move(collections)), m_UserNames(std::move(userNames)) {}
  Collections LoadMetadataCollections() override { return m_Collections; }
  std::shared_ptr<UserNames> LoadUserNames() override { return m_UserNames; }

private:
  Collections m_Collections;
  std::shared_ptr<UserNames> m_UserNames;
};

}  // namespace Vesko::DataStore
