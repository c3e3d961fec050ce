/*
 * Gives static access to the local player's name and avatar: reads are delegated to shared
 * helpers, writes go straight to PersistentStorage under the keys from the header.
 */
#include "progression/User.h"

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/DisplayNameResolver.h"
#include "game/state/avatar/AvatarProvider.h"
#include "game/state/avatar/EquippedAvatar.h"

namespace Vesko {

using Qzt::Storage::PersistentStorage;

std::string User::GetDisplayName(const DataStore::VeskoDataStore& dataStore, const Host::PlatformNames* platform) {
  return Host::ResolveDisplayName(dataStore, platform);
}

void User::SetCustomUserName(const std::string& name) {
  // Without a storage handler the name is dropped with a logged error; nothing is kept in memory
  // for a later attempt.
  if (!PersistentStorage::Handler()) {
    QztLogger::M::LogError(kLogChannel, "SetCustomUserName: no persistent storage");
    return;
  }
  PersistentStorage::SetString(kCustomUserNameKey, name);
  PersistentStorage::Save();
}

std::shared_ptr<Qzt::Avatar::AvatarProvider> User::GetEquippedAvatarProvider() { return Data::StoredEquippedAvatar(); }

void User::SetEquippedAvatarProvider(const Qzt::Avatar::AvatarProvider& provider) {
  if (!PersistentStorage::Handler()) {
    QztLogger::M::LogError(kLogChannel, "SetEquippedAvatarProvider: no persistent storage");
    return;
  }
  // The provider is stored as one serialized string; no Save follows, unlike in SetCustomUserName.
  PersistentStorage::SetString(kEquippedAvatarProviderKey, Qzt::Avatar::AvatarProvider::Serialize(provider));
}

}  // namespace Vesko
