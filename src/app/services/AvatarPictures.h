#pragma once
// The pictures of the avatar providers seats carry (game/state/avatar): one
// process-wide cache by avatar id, loaded by the provider's kind (a cosmetic
// item's shop picture, the platform's picture of an account or a console
// user), and the pictures other devices supply, which arrive with a
// provider read from JSON and are fetched or decoded then. Install hooks
// that into every read; the application does it once at start-up.

#include <cstddef>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}
namespace Qzt::Avatar {
class AvatarProvider;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class AvatarPictures {
public:
  // Pictures that peers send (downloads, Base64 text) are refused beyond these.
  static constexpr std::size_t kMaxImageBytes = 1024 * 1024;
  static constexpr int kMaxImageDimension = 1024;

  // The cached picture of the provider's id, else its kind's (then cached
  // under the provider's own id, even when it is a fallback); null when none.
  static std::shared_ptr<Engine::Sprite> GetSprite(const Qzt::Avatar::AvatarProvider& provider,
                                                   const std::string& contextTag);
  // The picture of the seat's avatar; null when the seat has none or it
  // cannot be loaded.
  static std::shared_ptr<Engine::Sprite> PlayerIcon(const Logic::GameContext& context, const std::string& playerId,
                                                    const std::string& contextTag);
  // Fills the extra data another device needs (the kind's); called right
  // before the local player's provider is stored.
  static void CacheExtraData(Qzt::Avatar::AvatarProvider& provider);
  // What a provider that was just read brings along: a platform avatar's
  // picture is downloaded, a console avatar's decoded, unless its id is
  // cached already.
  static void OnProviderRead(const Qzt::Avatar::AvatarProvider& provider);

  // Subscribes OnProviderRead to every provider read; once, however often called.
  static void Install();
};

}  // namespace Vesko
