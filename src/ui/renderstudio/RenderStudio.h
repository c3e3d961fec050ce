#pragma once
// One render studio: a camera and a model locator, placed on the manager's
// grid (RenderStudioManager). While the studio is enabled and has a camera,
// the camera is an overlay of the manager's base camera, where its render
// order puts it, unless the studio is excluded from the stack (a token
// studio that only takes photographs); the stack entry is renewed every
// frame, so it survives a scene change of the base camera's stack. Without
// a camera the studio does no stack handling at all.

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/utils/ERenderOrder.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Vesko::UI {

class RenderStudioManager;

class RenderStudio : public Engine::Cloneable<RenderStudio> {
public:
  RenderStudio() = default;
  RenderStudio(const RenderStudio& other);

  // Nothing to do: the studio finds the manager when it is enabled.
  void Init(RenderStudioManager* /*manager*/) {}

  void SetCamera(Engine::Camera* camera);
  Engine::Camera* Camera() const;
  void SetModelLocator(Engine::Transform* locator);
  Engine::Transform* ModelLocator() const;

  // Takes the camera out of the stack or puts it back.
  void SetCameraExcludedFromStack(bool exclude);
  bool CameraExcludedFromStack() const { return m_CameraExcludedFromStack; }
  // Moves the camera to its new place in the stack. The reference camera's
  // object name is used by RenderBefore and RenderAfter.
  void SetStackRenderOrder(ERenderOrder order);
  void SetStackRenderOrderCamera(std::string name) { m_StackRenderOrderCamera = std::move(name); }
  ERenderOrder StackRenderOrder() const { return m_StackRenderOrder; }

  std::string_view className() const override { return "RenderStudio"; }

protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

private:
  void _AddToStack();
  void _RemoveFromStack();

  ERenderOrder m_StackRenderOrder = ERenderOrder::RenderLast;
  std::string m_StackRenderOrderCamera;
  Engine::Ref<Engine::Camera> m_Camera;
  Engine::Ref<Engine::Transform> m_ModelLocator;
  bool m_CameraExcludedFromStack = false;
};

}  // namespace Vesko::UI
