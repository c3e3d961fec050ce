#pragma once
// An avatar that is a cosmetic item of the content database; its picture is
// the item's shop picture, with the default avatar item as fallback.

#include "app/services/AvatarProvider.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko {

class VanityItemAvatarProvider : public Qzt::Avatar::AvatarProvider {
public:
  ENGINE_JSON_TYPE("Vesko.VanityItemAvatarProvider, Vesko")

  static constexpr const char* kLogChannel = "VanityItemAvatarProvider";

  VanityItemAvatarProvider() = default;
  explicit VanityItemAvatarProvider(std::string avatarId) : AvatarProvider(std::move(avatarId)) {}

  void CacheExtraData() override {}
  // Loads from the application's content database.
  std::shared_ptr<Engine::Sprite> LoadSprite(const std::string& id, const std::string& contextTag) override;
  std::shared_ptr<Engine::Sprite> LoadSprite(const DataStore::VeskoDataStore& dataStore, std::string id,
                                             const std::string& contextTag) const;
};

}  // namespace Vesko
