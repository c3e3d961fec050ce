#pragma once
// Gives a token model the box collider by which the board's door triggers
// notice it. The physics back-end implements it and the board view hands it
// to the token views only when the scene has door triggers, so a board
// without them builds tokens without colliders. Header only.

namespace Engine {
class Component;
class SceneObject;
}  // namespace Engine

namespace Vesko::View {

class ITokenColliderFactory {
public:
  virtual ~ITokenColliderFactory() = default;
  // A box collider fitted to the model, attached to it; null when none can
  // be made.
  virtual Engine::Component* AddBoxCollider(Engine::SceneObject& tokenModel) = 0;
};

}  // namespace Vesko::View
