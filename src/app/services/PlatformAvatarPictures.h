#pragma once
// The picture of a social-platform avatar: the platform's own, and on other
// devices a download from the URL the provider carries. Peers supply that
// URL, so only the platform avatar catalogue's https pictures are fetched,
// and only up to AvatarPictures::kMaxImageBytes.

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Sprite;
}
namespace Qzt::Avatar {
class AvatarProvider;
}

namespace Vesko {

class PlatformAvatarPictures {
public:
  static constexpr const char* kLogChannel = "PlatformAvatarProvider";
  static constexpr double kDownloadTimeoutSeconds = 30.0;

  // The platform's picture; null without a platform or while it is fetched.
  static std::shared_ptr<Engine::Sprite> Load(const std::string& id);
  // The extra data: the platform's URL of the avatar's picture.
  static void CacheExtraData(Qzt::Avatar::AvatarProvider& provider);

  // The URL a picture of this avatar may be fetched from: the catalogue's
  // own URL of the id, else the given URL when it is a catalogue URL; none
  // otherwise (logged).
  static std::optional<std::string> ResolveDownloadUrl(const std::string& avatarId, const std::string& url);
  // Downloads (at most one at a time per id) and caches the picture under
  // the id; a failure is logged and caches nothing. False when nothing was started.
  static bool DownloadPicture(const std::string& avatarId, const std::string& url);
};

}  // namespace Vesko
