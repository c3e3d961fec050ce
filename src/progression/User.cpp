#include "progression/User.h"

#include "app/Platform.h"
#include "app/services/AvatarProvider.h"
#include "app/services/VanityItemAvatarProvider.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/DisplayNameResolver.h"
#include "game/state/PlayerCustomisationData.h"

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

std::shared_ptr<Qzt::Avatar::AvatarProvider> User::GetEquippedAvatarProvider() {
  if (PersistentStorage::Handler()) {
    const std::string json = PersistentStorage::GetString(kEquippedAvatarProviderKey, "");
    if (auto provider = Qzt::Avatar::AvatarProvider::Deserialize(json)) return provider;
  }
  return std::make_shared<VanityItemAvatarProvider>(Data::PlayerCustomisationData::kBaseAvatar);
}

void User::SetEquippedAvatarProvider(Qzt::Avatar::AvatarProvider& provider) {
  provider.CacheExtraData();
  if (!PersistentStorage::Handler()) {
    QztLogger::M::LogError(kLogChannel, "SetEquippedAvatarProvider: no persistent storage");
    return;
  }
  PersistentStorage::SetString(kEquippedAvatarProviderKey, Qzt::Avatar::AvatarProvider::Serialize(provider));
  PersistentStorage::Save();
}

}  // namespace Vesko
