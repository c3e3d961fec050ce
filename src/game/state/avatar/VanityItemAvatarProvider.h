#pragma once
// An avatar that is a cosmetic item of the content database (the avatar id
// is the item's id); no extra data.

#include "game/state/avatar/AvatarProvider.h"

namespace Vesko {

class VanityItemAvatarProvider final : public Qzt::Avatar::AvatarProvider {
public:
  ENGINE_JSON_TYPE("Vesko.VanityItemAvatarProvider, Vesko")

  VanityItemAvatarProvider() = default;
  explicit VanityItemAvatarProvider(std::string avatarId) : AvatarProvider(std::move(avatarId)) {}
};

}  // namespace Vesko
