#pragma once
// The token collider factory over the physics back-end: a trigger box
// fitted to the bounds of the model's renderers (a model without any gets
// a unit box at its origin). A trigger takes part in no collision, so the
// token neither pushes nor blocks anything; the door triggers still hear
// it enter and leave.

#include "views/board/tokens/ITokenColliderFactory.h"

namespace Vesko::View {

class PhysicsTokenColliderFactory : public ITokenColliderFactory {
public:
  Engine::Component* AddBoxCollider(Engine::SceneObject& tokenModel) override;

  // The factory the program installs (lives as long as the process).
  static PhysicsTokenColliderFactory& Shared();
};

}  // namespace Vesko::View
