#pragma once
// A darkened frame over the board picture that stays centred on the
// shifted picture: after each frame's updates (a LateUpdate hook at
// LateUpdateOrder::ProjectionOverlay, after the projection shift) it stands
// just beyond the camera's near plane at the viewport point the applied
// shifts move the picture's centre to, sized to the near plane's height
// (m_VignetteAspectRatio times as wide), with its image at m_Alpha (0..1)
// times m_MaxAlpha. It does so only while camera, shifter and image are set.
// Shown and hidden by switching its own object on and off.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"

namespace Engine {
class Camera;
namespace UI {
class Graphic;
}
}  // namespace Engine

namespace Vesko::View {

class CameraFrustumShifter;

class MarketingCameraVignette : public Engine::Cloneable<MarketingCameraVignette> {
public:
  MarketingCameraVignette() = default;
  MarketingCameraVignette(const MarketingCameraVignette& other);

  void SetCamera(Engine::Camera* camera);
  void SetFrustumShifter(CameraFrustumShifter* shifter);
  void SetVignetteImage(Engine::UI::Graphic* image);
  void SetVignetteAspectRatio(float ratio) { m_VignetteAspectRatio = ratio; }
  void SetMaxAlpha(float alpha) { m_MaxAlpha = alpha; }
  void SetAlpha(float alpha) { m_Alpha = alpha; }
  void SetZOffset(float offset) { m_ZOffset = offset; }
  float Alpha() const { return m_Alpha; }

  // Shows or hides the vignette's object.
  void SetEnabled(bool enabled);
  // Steps that show or hide it when they run (nothing once it is gone).
  Feedback::FeedbackPtr CreateShowFeedback();
  Feedback::FeedbackPtr CreateHideFeedback();

  // Places the vignette now (the frame hook calls it).
  void Place();

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  Engine::Ref<Engine::Camera> m_Camera;
  Engine::Ref<CameraFrustumShifter> m_FrustumShifter;
  Engine::Ref<Engine::UI::Graphic> m_VignetteImage;
  float m_VignetteAspectRatio = 3.5f;
  float m_MaxAlpha = 0.5f;
  float m_Alpha = 1.0f;
  float m_ZOffset = 0.0001f;
  int m_HookId = 0;
};

}  // namespace Vesko::View
