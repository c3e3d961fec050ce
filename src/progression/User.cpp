#include "progression/User.h"

#include "app/Platform.h"
#include "app/services/AvatarProvider.h"
#include "app/services/VanityItemAvatarProvider.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/PlayerCustomisationData.h"

namespace Vesko {

using Qzt::Platforms::Platform;
using Qzt::Storage::PersistentStorage;

std::string User::GetDisplayName(const DataStore::VeskoDataStore& dataStore) {
  const bool stored = PersistentStorage::Handler() != nullptr;
  if (stored) {
    std::string custom = PersistentStorage::GetString(kCustomUserNameKey, "");
    if (!custom.empty()) return custom;
  }
  Platform* platform = Platform::Get();
  if (platform) {
    std::string platformName = platform->GetDisplayName();
    if (!platformName.empty()) return platformName;
  }
  if (stored) {
    std::string generated = PersistentStorage::GetString(kGeneratedUserNameKey, "");
    if (!generated.empty()) return generated;
  }
  std::string name = dataStore.GenerateUserName();
  if (platform) {
    const std::string userId = platform->GetUserId();
    for (int attempt = 1; attempt < kMaxNameGenerationAttempts; ++attempt) {
      if (platform->ProfanityFilter(name, Platform::EFilterTextContext::Name, userId) == name) break;
      name = dataStore.GenerateUserName();
    }
  }
  if (stored && !name.empty()) {
    PersistentStorage::SetString(kGeneratedUserNameKey, name);
    PersistentStorage::Save();
  }
  return name;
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
