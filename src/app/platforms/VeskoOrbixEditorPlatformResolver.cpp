/*
 * Looks up the running binding at each call and keeps nothing, so the answer follows a hub manager
 * handed over later.
 */
#include "app/platforms/VeskoOrbixEditorPlatformResolver.h"

#include "app/platforms/VeskoOrbixPlatform.h"

namespace Vesko {

std::shared_ptr<Qzt::Hub::HubManager> VeskoOrbixEditorPlatformResolver::GetHubManager() {
  auto* platform = Qzt::Platforms::Platform::Get<VeskoOrbixPlatform>();
  return platform ? platform->HubManager() : nullptr;
}

}  // namespace Vesko
