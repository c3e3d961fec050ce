#pragma once
// An avatar of a console user. The extra data is the picture itself, as the
// Base64 text of a PNG, so that other devices can show it; peers supply
// that text, so the application decodes it only up to a size.

#include "game/state/avatar/AvatarProvider.h"

namespace Vesko {

class GameCoreAvatarProvider final : public Qzt::Avatar::AvatarProvider {
public:
  ENGINE_JSON_TYPE("Vesko.GameCoreAvatarProvider, Vesko")

  GameCoreAvatarProvider() = default;
  explicit GameCoreAvatarProvider(std::string avatarId) : AvatarProvider(std::move(avatarId)) {}
};

}  // namespace Vesko
