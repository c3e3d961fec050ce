#pragma once
// Puts an overlay camera into a base camera's stack when it starts, as
// U::AddOverlayCameraToBaseCamera does: first, last, or just before or
// after the first stacked camera of the identifier's name; nothing when
// the overlay is in the stack already. An identifier no stacked camera has
// puts the overlay first for RenderAfter and last, with a warning, for
// RenderBefore. Nothing happens when either camera is gone.

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "ui/utils/ERenderOrder.h"

namespace Vesko::Feedback {

class FeedbackCameraAddOverlayToBase : public IFeedback {
public:
  FeedbackCameraAddOverlayToBase(Engine::Camera* baseCamera, Engine::Camera* overlayCamera, ERenderOrder renderOrder,
                                 std::string renderOrderCameraIdentifier)
      : m_BaseCamera(baseCamera),
        m_OverlayCamera(overlayCamera),
        m_RenderOrder(renderOrder),
        m_RenderOrderCameraIdentifier(std::move(renderOrderCameraIdentifier)) {}

  void OnStart() override;
  void OnUpdate() override {}
  void OnEnd() override {}
  bool IsFinished() override { return true; }

private:
  Engine::Ref<Engine::Camera> m_BaseCamera;
  Engine::Ref<Engine::Camera> m_OverlayCamera;
  ERenderOrder m_RenderOrder;
  std::string m_RenderOrderCameraIdentifier;
};

}  // namespace Vesko::Feedback
