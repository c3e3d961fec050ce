/*
 * Reads the equipped avatar's JSON from persistent storage and turns it into a provider, falling
 * back to the base avatar, so the resulting provider is never null.
 */
#include "game/state/avatar/EquippedAvatar.h"

#include "core/storage/PersistentStorage.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/avatar/VanityItemAvatarProvider.h"

namespace Vesko::Data {

using Qzt::Storage::PersistentStorage;

std::string StoredEquippedAvatarText() {
  if (!PersistentStorage::Handler()) return {};
  return PersistentStorage::GetString(kEquippedAvatarProviderKey, "");
}

std::shared_ptr<Qzt::Avatar::AvatarProvider> StoredEquippedAvatar() {
  if (auto provider = Qzt::Avatar::AvatarProvider::Deserialize(StoredEquippedAvatarText())) return provider;
  return std::make_shared<VanityItemAvatarProvider>(PlayerCustomisationData::kBaseAvatar);
}

}  // namespace Vesko::Data
