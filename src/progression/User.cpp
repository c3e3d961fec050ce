#include "progression/User.h"

#include "app/Platform.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/DisplayNameResolver.h"
#include "game/state/avatar/AvatarProvider.h"
#include "game/state/avatar/EquippedAvatar.h"

namespace Vesko {

using Qzt::Platforms::Platform;
using Qzt::Storage::PersistentStorage;

std::string User::GetDisplayName(const DataStore::VeskoDataStore& dataStore) {
  Platform* platform = Platform::Get();
  if (!platform) return Host::ResolveDisplayName(dataStore, nullptr);
  const Host::PlatformNames names{
      [platform] { return platform->GetDisplayName(); }, [platform] { return platform->GetUserId(); },
      [platform](const std::string& name, const std::string& userId) {
        return platform->ProfanityFilter(name, Platform::EFilterTextContext::Name, userId);
      }};
  return Host::ResolveDisplayName(dataStore, &names);
}

void User::SetCustomDisplayName(const std::string& name) {
  if (!PersistentStorage::Handler()) {
    QztLogger::M::LogError(kLogChannel, "SetCustomDisplayName: no persistent storage");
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
  PersistentStorage::SetString(kEquippedAvatarProviderKey, Qzt::Avatar::AvatarProvider::Serialize(provider));
  PersistentStorage::Save();
}

}  // namespace Vesko
