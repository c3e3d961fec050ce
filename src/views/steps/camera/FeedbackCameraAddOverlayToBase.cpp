/*
 * Both camera handles are resolved when the step starts, so what counts is whether the cameras
 * exist then, not at construction.
 */
#include "views/steps/camera/FeedbackCameraAddOverlayToBase.h"

#include "ui/utils/UScene.h"

namespace Vesko::Feedback {

void FeedbackCameraAddOverlayToBase::OnStart() {
  Engine::Camera* base = m_BaseCamera.get();
  Engine::Camera* overlay = m_OverlayCamera.get();
  if (!base || !overlay) return;
  U::AddOverlayCameraToBaseCamera(*base, *overlay, m_RenderOrder, m_RenderOrderCameraIdentifier);
}

}  // namespace Vesko::Feedback
