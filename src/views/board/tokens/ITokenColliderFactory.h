#pragma once
// Gives a token model the box collider by which the board's door triggers
// notice it. The physics back-end implements it and installs it at start-up;
// the board view asks the token views for colliders only when the scene has
// door triggers, so a board without them builds tokens without colliders.
// Header only.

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

  // The installed factory (null: none, so tokens get no collider). The
  // installer keeps it alive until it installs null.
  static ITokenColliderFactory* Installed() { return s_Installed; }
  static void Install(ITokenColliderFactory* factory) { s_Installed = factory; }

private:
  static inline ITokenColliderFactory* s_Installed = nullptr;
};

}  // namespace Vesko::View
