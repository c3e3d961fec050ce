/*
 * Registers the three concrete avatar provider classes with the shared JSON type registry, so that
 * JSON holding a provider can be read back as the right class.
 */
#include "app/services/AvatarTypes.h"

#include "app/services/GameCoreAvatarProvider.h"
#include "app/services/PlatformAvatarProvider.h"
#include "app/services/VanityItemAvatarProvider.h"
#include "engine/json/TypeRegistry.h"

namespace Vesko {

void RegisterAvatarTypes() {
  auto& registry = Engine::Json::TypeRegistry::Instance();
  registry.Register<VanityItemAvatarProvider>();
  registry.Register<PlatformAvatarProvider>();
  registry.Register<GameCoreAvatarProvider>();
}

}  // namespace Vesko
