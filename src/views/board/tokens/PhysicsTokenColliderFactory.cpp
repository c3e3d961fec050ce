#include "views/board/tokens/PhysicsTokenColliderFactory.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Vesko::View {

Engine::Component* PhysicsTokenColliderFactory::AddBoxCollider(Engine::SceneObject& tokenModel) {
  Engine::Transform* model = tokenModel.transform();
  bool any = false;
  Engine::Bounds world;
  for (Engine::Renderer* renderer : tokenModel.GetComponentsInChildren<Engine::Renderer>(true)) {
    const Engine::Bounds bounds = renderer->bounds();
    if (!any) {
      world = bounds;
      any = true;
    } else {
      world.Encapsulate(bounds);
    }
  }
  auto* box = tokenModel.AddComponent<Engine::BoxCollider>();
  box->SetIsTrigger(true);
  if (any) {
    // Back into the model's own space (its rotation is the token's yaw, a
    // quarter turn at most, so the box keeps its extents up to a swap).
    const Engine::Vector3 scale = glm::abs(model->lossyScale());
    const Engine::Vector3 safe(scale.x > 0.0f ? scale.x : 1.0f, scale.y > 0.0f ? scale.y : 1.0f,
                               scale.z > 0.0f ? scale.z : 1.0f);
    box->SetCenter(model->InverseTransformPoint(world.center));
    box->SetSize(world.size() / safe);
  }
  return box;
}

PhysicsTokenColliderFactory& PhysicsTokenColliderFactory::Shared() {
  static PhysicsTokenColliderFactory factory;
  return factory;
}

}  // namespace Vesko::View
