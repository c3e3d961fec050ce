/*
 * Keeps an image lined up with a camera whose projection is shifted. Enabling the component adds a
 * LateUpdate hook that runs Place each frame, and disabling or destroying it removes the hook;
 * m_HookId is non-zero while one is held. Place works out position, size and alpha afresh, so the
 * setters only store values. The show and hide steps end in SetEnabled, which switches the scene
 * object.
 */
#include "views/board/camera/MarketingCameraVignette.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Graphic.h"
#include "game/feedback/Feedback.h"
#include "views/board/camera/CameraFrustumShifter.h"

namespace Vesko::View {

namespace {

// Shows or hides the vignette when it starts.
class FeedbackSetVignetteEnabled : public Feedback::Feedback {
public:
  FeedbackSetVignetteEnabled(MarketingCameraVignette* vignette, bool enabled) : m_Vignette(vignette), m_Enabled(enabled) {}
  void OnStart() override {
    if (MarketingCameraVignette* vignette = m_Vignette.get()) vignette->SetEnabled(m_Enabled);
  }

private:
  Engine::Ref<MarketingCameraVignette> m_Vignette;
  bool m_Enabled;
};

}  // namespace

// m_HookId is left out on purpose of the hook's lifetime: a copied id would make OnEnable return
// early and OnDisable remove the original's hook.
MarketingCameraVignette::MarketingCameraVignette(const MarketingCameraVignette& other)
    : Cloneable(other),
      m_Camera(other.m_Camera),
      m_FrustumShifter(other.m_FrustumShifter),
      m_VignetteImage(other.m_VignetteImage),
      m_VignetteAspectRatio(other.m_VignetteAspectRatio),
      m_MaxAlpha(other.m_MaxAlpha),
      m_Alpha(other.m_Alpha),
      m_ZOffset(other.m_ZOffset) {}

void MarketingCameraVignette::SetCamera(Engine::Camera* camera) { m_Camera = camera; }
void MarketingCameraVignette::SetFrustumShifter(CameraFrustumShifter* shifter) { m_FrustumShifter = shifter; }
void MarketingCameraVignette::SetVignetteImage(Engine::UI::Graphic* image) { m_VignetteImage = image; }

void MarketingCameraVignette::SetEnabled(bool enabled) {
  if (Engine::SceneObject* object = sceneObject()) object->SetActive(enabled);
}

Feedback::FeedbackPtr MarketingCameraVignette::CreateShowFeedback() {
  return std::make_shared<FeedbackSetVignetteEnabled>(this, true);
}

Feedback::FeedbackPtr MarketingCameraVignette::CreateHideFeedback() {
  return std::make_shared<FeedbackSetVignetteEnabled>(this, false);
}

void MarketingCameraVignette::OnEnable() {
  if (m_HookId != 0) return;
  m_HookId = Engine::FrameLoop::AddHook(Engine::FrameHook::LateUpdate, [this] { Place(); },
                                        Engine::LateUpdateOrder::ProjectionOverlay);
}

void MarketingCameraVignette::OnDisable() {
  if (m_HookId != 0) Engine::FrameLoop::RemoveHook(m_HookId);
  m_HookId = 0;
}

// OnDisable sets the id back to 0, so running it a second time here removes nothing twice.
void MarketingCameraVignette::OnDestroy() { OnDisable(); }

void MarketingCameraVignette::Place() {
  Engine::Camera* camera = m_Camera.get();
  CameraFrustumShifter* shifter = m_FrustumShifter.get();
  Engine::UI::Graphic* image = m_VignetteImage.get();
  if (!camera || !shifter || !image) return;
  const Engine::Transform* cameraTransform = camera->transform();
  const float nearClip = camera->nearClipPlane();
  // Both corners are taken into the camera's local space, so the difference in y is the near
  // plane's full height even when the camera is pitched or rolled.
  const Engine::Vector3 low =
      cameraTransform->InverseTransformPoint(camera->ViewportToWorldPoint(Engine::Vector3(0.0f, 0.0f, nearClip)));
  const Engine::Vector3 high =
      cameraTransform->InverseTransformPoint(camera->ViewportToWorldPoint(Engine::Vector3(1.0f, 1.0f, nearClip)));
  const float height = std::fabs(high.y - low.y);

  // The centre moves against the shift: a shift of 0 gives 1 - 0.5 = 0.5, a shift of 0.5 gives 1 -
  // 0.75 = 0.25. m_ZOffset keeps the image off the near plane itself, where it could be clipped.
  const Engine::Vector3 centre(1.0f - (shifter->HorizontalShift() * 0.5f + 0.5f),
                               1.0f - (shifter->VerticalShift() * 0.5f + 0.5f), nearClip + m_ZOffset);
  transform()->SetPosition(camera->ViewportToWorldPoint(centre));
  transform()->SetLocalScale(Engine::Vector3(height * m_VignetteAspectRatio, height, 1.0f));

  Engine::Color colour = image->color();
  // Only m_Alpha is clamped: 2.0 counts as 1.0 and with a maximum of 0.5 gives 0.5.
  colour.a = std::clamp(m_Alpha, 0.0f, 1.0f) * m_MaxAlpha;
  image->SetColor(colour);
}

}  // namespace Vesko::View
