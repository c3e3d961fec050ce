#pragma once
// The follow-camera switcher's obstruction ray over the physics back-end:
// the nearest collider of any layer in the scene's physics world, trigger
// colliders left out (a door trigger hides nothing). A switcher that has
// no probe when it starts takes this one for its own scene.

#include "engine/scene/Scene.h"
#include "views/board/camera/FollowCameraSwitcher.h"

namespace Vesko::View {

// Casts in the scene's world (the default world for an invalid scene);
// the world is looked up at each cast, so the probe outlives scene loads.
FollowCameraSwitcher::RaycastProbe PhysicsRaycastProbe(Engine::Scene scene);

}  // namespace Vesko::View
