#pragma once
// The game's content: every collection of the "datastore" bundle collection
// and its word lists, loaded through the resource system under "global".

#include "game/content/ContentSource.h"

namespace Vesko::DataStore {

class ResourceContentSource : public ContentSource {
public:
  static constexpr const char* kPath = "DataStore";
  static constexpr const char* kCollection = "datastore";
  static constexpr const char* kContextTag = "global";
  static constexpr const char* kUserNamesPath = "DataStore/UserNames";

  Collections LoadMetadataCollections() override;
  std::shared_ptr<UserNames> LoadUserNames() override;
};

}  // namespace Vesko::DataStore
