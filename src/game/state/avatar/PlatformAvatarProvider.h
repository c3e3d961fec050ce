#pragma once
// An avatar of the player's account on the social platform. The extra data
// is the picture's URL, from which other devices download it; peers supply
// that URL, so the application fetches only what its avatar catalogue
// vouches for.

#include "game/state/avatar/AvatarProvider.h"

namespace Vesko {

class PlatformAvatarProvider final : public Qzt::Avatar::AvatarProvider {
public:
  ENGINE_JSON_TYPE("Vesko.PlatformAvatarProvider, Vesko")

  PlatformAvatarProvider() = default;
  explicit PlatformAvatarProvider(std::string avatarId) : AvatarProvider(std::move(avatarId)) {}
};

}  // namespace Vesko
