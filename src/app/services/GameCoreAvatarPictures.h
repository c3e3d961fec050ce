#pragma once
// The picture of a console avatar: the platform's own, and on other devices
// the Base64 PNG the provider carries. Peers supply that text, so it is
// decoded only up to AvatarPictures::kMaxImageBytes.

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}
namespace Qzt::Avatar {
class AvatarProvider;
}

namespace Vesko {

class GameCoreAvatarPictures {
public:
  static constexpr const char* kLogChannel = "GameCoreAvatarProvider";

  // The platform's picture; null without a platform or a picture.
  static std::shared_ptr<Engine::Sprite> Load(const std::string& id);
  // The extra data: the platform's picture of the user as Base64 PNG text.
  static void CacheExtraData(Qzt::Avatar::AvatarProvider& provider);
  // Caches the picture of the Base64 PNG under the id; false (logged) for
  // text that is too long or is no image.
  static bool CachePictureFromExtraData(const std::string& avatarId, const std::string& base64);
};

}  // namespace Vesko
