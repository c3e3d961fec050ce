#pragma once
// The local player's identity on this device: the display name and the
// equipped avatar. The profile screens of the progression subsystem build on
// this; the stored keys are "vz2_custom_username", "vz2_generated_username"
// and "vz2_equipped_avatar_provider".

#include <memory>
#include <string>

#include "game/host/DisplayNameResolver.h"
#include "game/state/avatar/EquippedAvatar.h"

namespace Qzt::Avatar {
class AvatarProvider;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko {

class User {
public:
  static constexpr const char* kLogChannel = Host::kUserLogChannel;
  static constexpr const char* CUSTOM_USERNAME_KEY = Host::kCustomUserNameKey;
  static constexpr const char* GENERATED_USERNAME_KEY = Host::kGeneratedUserNameKey;
  static constexpr const char* EQUIPPED_AVATAR_KEY = Data::kEquippedAvatarProviderKey;
  static constexpr const char* kCustomUserNameKey = Host::kCustomUserNameKey;
  static constexpr const char* kGeneratedUserNameKey = Host::kGeneratedUserNameKey;
  static constexpr const char* kEquippedAvatarProviderKey = Data::kEquippedAvatarProviderKey;
  static constexpr int kMaxNameGenerationAttempts = Host::kMaxNameGenerationAttempts;

  // Host::ResolveDisplayName; the platform's part of the name comes from
  // the caller (the application's profile passes its platform's), none
  // without one.
  static std::string GetDisplayName(const DataStore::VeskoDataStore& dataStore,
                                    const Host::PlatformNames* platform = nullptr);
  // Stores the name the player typed and saves; an empty one falls back.
  static void SetCustomUserName(const std::string& name);

  // The stored provider, or the vanity-item provider of "BaseAvatar".
  static std::shared_ptr<Qzt::Avatar::AvatarProvider> GetEquippedAvatarProvider();
  // Stores the provider; the caller saves. The application fills its extra
  // data first (AvatarPictures::CacheExtraData).
  static void SetEquippedAvatarProvider(const Qzt::Avatar::AvatarProvider& provider);
};

}  // namespace Vesko
