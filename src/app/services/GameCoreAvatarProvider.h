#pragma once
// An avatar of a console user. The extra data is the picture itself, as the
// Base64 text of a PNG, so that other devices can show it; peers supply
// that text, so it is decoded only up to AvatarProvider::kMaxImageBytes.

#include "app/services/AvatarProvider.h"

namespace Vesko {

class GameCoreAvatarProvider : public Qzt::Avatar::AvatarProvider {
public:
  ENGINE_JSON_TYPE("Vesko.GameCoreAvatarProvider, Vesko")

  static constexpr const char* kLogChannel = "GameCoreAvatarProvider";

  GameCoreAvatarProvider() = default;
  explicit GameCoreAvatarProvider(std::string avatarId) : AvatarProvider(std::move(avatarId)) {}

  void CacheExtraData() override;
  std::shared_ptr<Engine::Sprite> LoadSprite(const std::string& id, const std::string& contextTag) override;

  // Caches the picture of the Base64 PNG under the id; false (logged) for
  // text that is too long or is no image.
  static bool CachePictureFromExtraData(const std::string& avatarId, const std::string& base64);

protected:
  void _OnDeserialized() override;
};

}  // namespace Vesko
