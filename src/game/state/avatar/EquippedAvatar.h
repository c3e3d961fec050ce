#pragma once
// The avatar the local player equipped, as this device stores it:
// persistent storage under "vz2_equipped_avatar_provider", the provider's
// JSON with its kind.

#include <memory>
#include <string>

namespace Qzt::Avatar {
class AvatarProvider;
}

namespace Vesko::Data {

inline constexpr const char* kEquippedAvatarProviderKey = "vz2_equipped_avatar_provider";

// The stored text; empty when nothing is stored or there is no storage.
std::string StoredEquippedAvatarText();
// The stored provider, else the vanity-item provider of the base avatar
// (also for a stored text that is no provider, logged).
std::shared_ptr<Qzt::Avatar::AvatarProvider> StoredEquippedAvatar();

}  // namespace Vesko::Data
