/*
 * Tries the name sources in order and returns at the first non-empty one, so the generator draws
 * numbers and storage is written only when every earlier source came up empty. Storage and
 * platform are both optional, and the steps that need a missing one are skipped.
 */
#include "game/host/DisplayNameResolver.h"

#include "core/logging/M.h"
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
    // The first name and at most kMaxNameGenerationAttempts redraws.
    for (int redraws = 0;; ++redraws) {
      const std::string filtered = platform->FilterName(name, userId);
      // A name passes only when the filter hands it back unchanged.
      if (filtered == name) break;
      // Tested before the redraw, so the name that is logged is also the one returned.
      if (redraws == kMaxNameGenerationAttempts) {
        QztLogger::M::LogError(kUserLogChannel, "Failed to generate a name that doesn't trip up the profanity filter after " +
                                                    std::to_string(kMaxNameGenerationAttempts) +
                                                    " attempts - skipping check. Generated: " + name +
                                                    ", filtered: " + filtered);
        break;
      }
      name = dataStore.GenerateUserName();
    }
  }
  // Without storage nothing is remembered, and a later call that gets this far draws a new name.
  if (stored && !name.empty()) {
    PersistentStorage::SetString(kGeneratedUserNameKey, name);
    PersistentStorage::Save();
  }
  return name;
}

}  // namespace Vesko::Host
