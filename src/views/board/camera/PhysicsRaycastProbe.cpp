/*
 * Builds a closure that holds the scene handle by value and turns a physics hit into the
 * switcher's RayHit, or into none.
 */
#include "views/board/camera/PhysicsRaycastProbe.h"

#include "engine/physics/PhysicsWorld.h"

namespace Vesko::View {

FollowCameraSwitcher::RaycastProbe PhysicsRaycastProbe(Engine::Scene scene) {
  return [scene](const Engine::Vector3& origin, const Engine::Vector3& direction,
                 float maxDistance) -> std::optional<FollowCameraSwitcher::RayHit> {
    // A valid scene whose lookup gives null counts as a clear line; the default world is not tried
    // instead.
    Engine::PhysicsWorld* world =
        scene.IsValid() ? Engine::PhysicsWorld::For(scene.GetPhysicsScene()) : &Engine::PhysicsWorld::Default();
    if (!world) return std::nullopt;
    const auto hit =
        world->Raycast(origin, direction, maxDistance, Engine::LayerMask::Everything(), Engine::TriggerQuery::Ignore);
    if (!hit) return std::nullopt;
    return FollowCameraSwitcher::RayHit{hit->tag, hit->point};
  };
}

}  // namespace Vesko::View
