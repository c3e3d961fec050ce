/*
 * Ties a studio's camera to the manager's grid and to the base camera's overlay stack. Enabling
 * registers the studio and stacks its camera, each Update renews or withdraws the stack entry, and
 * disabling undoes both. The exclusion flag and the enabled state together decide whether the
 * camera is stacked, and the setters apply a change at once instead of waiting for Update.
 */
#include "ui/renderstudio/RenderStudio.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "ui/renderstudio/RenderStudioManager.h"

namespace Vesko::UI {

RenderStudio::RenderStudio(const RenderStudio& other)
    : Cloneable(other),
      m_StackRenderOrder(other.m_StackRenderOrder),
      m_StackRenderOrderCamera(other.m_StackRenderOrderCamera),
      m_Camera(other.m_Camera),
      m_ModelLocator(other.m_ModelLocator),
      m_CameraExcludedFromStack(other.m_CameraExcludedFromStack) {}

void RenderStudio::SetCamera(Engine::Camera* camera) { m_Camera = camera; }

void RenderStudio::SetModelLocator(Engine::Transform* locator) { m_ModelLocator = locator; }

Engine::Camera* RenderStudio::Camera() const { return m_Camera.get(); }

Engine::Transform* RenderStudio::ModelLocator() const { return m_ModelLocator.get(); }

void RenderStudio::SetCameraExcludedFromStack(bool exclude) {
  // The flag is stored even while the studio is disabled; OnEnable reads it later. Removal needs
  // no enabled check, but adding does, or a disabled studio's camera would enter the stack.
  m_CameraExcludedFromStack = exclude;
  if (exclude)
    _RemoveFromStack();
  else if (isActiveAndEnabled())
    _AddToStack();
}

void RenderStudio::SetStackRenderOrder(ERenderOrder order) {
  m_StackRenderOrder = order;
  // Taken out first so that the camera is inserted afresh at the place its new order gives, not
  // left at the old one.
  _RemoveFromStack();
  if (isActiveAndEnabled() && !m_CameraExcludedFromStack) _AddToStack();
}

void RenderStudio::OnEnable() {
  // Only this method registers the studio, so the camera must be set before enabling for the
  // studio to get a grid slot.
  if (!m_Camera) return;
  if (RenderStudioManager* manager = RenderStudioManager::Instance()) manager->RegisterStudio(*this);
  // An excluded camera stays out from the first frame on.
  if (!m_CameraExcludedFromStack) _AddToStack();
}

void RenderStudio::OnDisable() {
  if (!m_Camera) return;
  if (RenderStudioManager* manager = RenderStudioManager::Instance()) manager->UnregisterStudio(*this);
  _RemoveFromStack();
}

void RenderStudio::Update() {
  if (!m_Camera) return;
  if (m_CameraExcludedFromStack)
    _RemoveFromStack();
  else
    _AddToStack();
}

void RenderStudio::_AddToStack() {
  Engine::Camera* camera = m_Camera.get();
  RenderStudioManager* manager = RenderStudioManager::Instance();
  if (camera == nullptr || manager == nullptr) return;
  RenderStudioManager::RenderStackAddCamera(manager->BaseCamera(), *camera, m_StackRenderOrder,
                                            m_StackRenderOrderCamera);
}

void RenderStudio::_RemoveFromStack() {
  Engine::Camera* camera = m_Camera.get();
  RenderStudioManager* manager = RenderStudioManager::Instance();
  if (camera == nullptr || manager == nullptr) return;
  RenderStudioManager::RenderStackRemoveCamera(manager->BaseCamera(), *camera);
}

}  // namespace Vesko::UI
