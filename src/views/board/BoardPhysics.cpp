/*
 * Prepares the physics side of the board scene: component types first, then the name of the tap
 * layer, then the shared token collider factory, which Uninstall withdraws only while it is still
 * the installed one.
 */
#include "views/board/BoardPhysics.h"

#include "core/logging/M.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/LayerMask.h"
#include "views/board/tokens/PhysicsTokenColliderFactory.h"

namespace Vesko::View {

void BoardPhysics::Install() {
  Engine::RegisterPhysicsComponents();
  if (Engine::LayerMask::NameToLayer(kWalkPathLayerName) < 0) {
    if (!Engine::LayerMask::LayerToName(kWalkPathLayer).empty())
      QztLogger::M::LogWarning("BoardView", "Layer " + std::to_string(kWalkPathLayer) + " (" +
                                                Engine::LayerMask::LayerToName(kWalkPathLayer) +
                                                ") is renamed \"WalkPath\"");
    Engine::LayerMask::SetLayerName(kWalkPathLayer, kWalkPathLayerName);
  }
  ITokenColliderFactory::Install(&PhysicsTokenColliderFactory::Shared());
}

// A factory that someone else installed in the meantime is left in place.
void BoardPhysics::Uninstall() {
  if (ITokenColliderFactory::Installed() == &PhysicsTokenColliderFactory::Shared())
    ITokenColliderFactory::Install(nullptr);
}

}  // namespace Vesko::View
