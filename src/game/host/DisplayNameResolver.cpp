#include "game/host/DisplayNameResolver.h"

#include "core/storage/PersistentStorage.h"
#include "game/content/VeskoDataStore.h"

namespace Vesko::Host {

using Qzt::Storage::PersistentStorage;

std::string ResolveDisplayName(const DataStore::VeskoDataStore& dataStore, const PlatformNames* platform) {
  const bool stored = PersistentStorage::Handler() != nullptr;
  if (stored) {
    std::string custom = PersistentStorage::GetString(kCustomUserNameKey, "");
    if (!custom.empty()) return custom;
  }
  if (platform) {
    std::string platformName = platform->DisplayName();
    if (!platformName.empty()) return platformName;
  }
  if (stored) {
    std::string generated = PersistentStorage::GetString(kGeneratedUserNameKey, "");
    if (!generated.empty()) return generated;
  }
  std::string name = dataStore.GenerateUserName();
  if (platform) {
    const std::string userId = platform->UserId();
    for (int attempt = 1; attempt < kMaxNameGenerationAttempts; ++attempt) {
      if (platform->FilterName(name, userId) == name) break;
      name = dataStore.GenerateUserName();
    }
  }
  if (stored && !name.empty()) {
    PersistentStorage::SetString(kGeneratedUserNameKey, name);
    PersistentStorage::Save();
  }
  return name;
}

}  // namespace Vesko::Host
