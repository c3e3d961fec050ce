/*
 * Answers the progression's requests from the running application: the resource manager for item
 * pictures, the current platform for the account's avatar, and U for the title. The class adds no
 * fields, so each answer is looked up at the moment of the call.
 */
#include "app/host/AppProgressionHost.h"

#include "app/Platform.h"
#include "app/ResourceManager.h"
#include "app/platforms/VeskoOrbixPlatform.h"
#include "engine/assets/Sprite.h"
#include "game/content/VanityItem.h"
#include "game/utils/UTexts.h"
#include "orbix/HubManager.h"

namespace Vesko {

std::shared_ptr<Engine::Sprite> AppProgressionHost::LoadVanityPicture(const Data::VanityItem& item,
                                                                      const std::string& bundle,
                                                                      const std::string& contextTag,
                                                                      const std::vector<std::string>& variations) const {
  return ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(item, bundle, contextTag, variations);
}

std::shared_ptr<Engine::Sprite> AppProgressionHost::PlatformAvatarPicture() const {
  // The cast gives null when there is no platform or it is another binding, and each lookup below
  // passes that null on.
  auto* platform = dynamic_cast<VeskoOrbixPlatform*>(Qzt::Platforms::Platform::Get());
  const auto& hub = platform ? platform->HubManager() : nullptr;
  const auto profile = hub ? hub->GetPublicProfile() : nullptr;
  // A profile can only have come through a platform, so this one test also covers platform.
  return profile ? platform->GetAvatar(profile->AvatarId) : nullptr;
}

std::string AppProgressionHost::AppTitle() const { return U::GetCurrentAppTitle(); }

}  // namespace Vesko
