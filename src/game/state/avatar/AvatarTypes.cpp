/*
 * Registers the three concrete avatar provider kinds, so that JSON carrying one of their type
 * names can be read back as that kind; a new kind needs its own line here.
 */
#include "game/state/avatar/AvatarTypes.h"

#include "engine/json/TypeRegistry.h"
#include "game/state/avatar/GameCoreAvatarProvider.h"
#include "game/state/avatar/PlatformAvatarProvider.h"
#include "game/state/avatar/VanityItemAvatarProvider.h"

namespace Vesko {

void RegisterAvatarTypes() {
  auto& registry = Engine::Json::TypeRegistry::Instance();
  registry.Register<VanityItemAvatarProvider>();
  registry.Register<PlatformAvatarProvider>();
  registry.Register<GameCoreAvatarProvider>();
}

}  // namespace Vesko
