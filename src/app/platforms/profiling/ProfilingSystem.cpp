/*
 * Waking destroys the scene object this component sits on, the same one EnableUI activates or
 * deactivates.
 */
#include "app/platforms/profiling/ProfilingSystem.h"

namespace Qzt::Profiling {

Engine::Ref<ProfilingSystem> ProfilingSystem::s_Instance;

void ProfilingSystem::EnableUI(bool state) { sceneObject()->SetActive(state); }

void ProfilingSystem::Awake() { Engine::Destroy(sceneObject()); }

}  // namespace Qzt::Profiling
