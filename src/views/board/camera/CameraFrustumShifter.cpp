/*
 * Overwrites two elements of the camera's projection matrix with the wanted shifts each frame, and
 * animates those shifts toward a preset. The setters and the routine write only the wanted values;
 * ApplyProjectionShift, run by a frame hook between OnEnable and OnDisable, puts them on the
 * camera and records them as applied. The routine takes the applied values as its starting point.
 */
#include "views/board/camera/CameraFrustumShifter.h"

#include <cmath>

#include "core/logging/M.h"
#include "engine/render/Camera.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/ViriSheetFeedbackSettings.h"
#include "ui/utils/ScreenUtils.h"

namespace Vesko::View {

CameraFrustumShifter::CameraFrustumShifter(const CameraFrustumShifter& other)
    : Cloneable(other),
      m_Camera(other.m_Camera),
      m_HorizontalShift(other.m_HorizontalShift),
      m_VerticalShift(other.m_VerticalShift) {}

void CameraFrustumShifter::SetCamera(Engine::Camera* camera) { m_Camera = camera; }

void CameraFrustumShifter::Awake() {
  if (!m_Camera) m_Camera = GetComponent<Engine::Camera>();
}

void CameraFrustumShifter::OnEnable() {
  if (m_HookId != 0) return;
  // The hook captures this, so it must be removed before the object goes. OnDestroy calls
  // OnDisable for that, and an id of 0 makes a second removal do nothing.
  m_HookId = Engine::FrameLoop::AddHook(Engine::FrameHook::LateUpdate, [this] { ApplyProjectionShift(); },
                                        Engine::LateUpdateOrder::ProjectionShift);
}

void CameraFrustumShifter::OnDisable() {
  if (m_HookId != 0) Engine::FrameLoop::RemoveHook(m_HookId);
  m_HookId = 0;
}

void CameraFrustumShifter::OnDestroy() { OnDisable(); }

void CameraFrustumShifter::ApplyProjectionShift() {
  Engine::Camera* camera = m_Camera.get();
  if (!camera) return;
  // Without the reset, the matrix read next would be last frame's override and miss a change of
  // field of view or aspect.
  camera->ResetProjectionMatrix();
  Engine::Matrix4x4 projection = camera->projectionMatrix();
  // The matrix is indexed [column][row].
  projection[2][0] = m_HorizontalShift;
  projection[2][1] = m_VerticalShift;
  camera->SetProjectionMatrix(projection);
  m_AppliedHorizontalShift = m_HorizontalShift;
  m_AppliedVerticalShift = m_VerticalShift;
  m_FoV = camera->fieldOfView();
  m_Aspect = camera->aspect();
}

// The reference and the preset are taken by value, so the suspended routine holds its own copies
// even if the caller's preset list changes.
Engine::Routine CameraFrustumShifter::AdjustCameraFrustumRoutine(Engine::Ref<CameraFrustumShifter> cameraFrustumShifter,
                                                                 FrustumShiftPreset preset) {
  if (!cameraFrustumShifter) co_return;
  const float duration = Feedback::Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<
                             Feedback::Settings::ViriSheetFeedbackSettings>()
                             ->TimeToTransionBetweenStates;
  const float screenScale = Utils::ScreenUtils::GetCurrentScreenAspectRatio() / kPresetAspect;
  const float startH = cameraFrustumShifter->HorizontalShift();
  const float startV = cameraFrustumShifter->VerticalShift();
  // On a 4:3 screen the scale is 1.3333 / 1.7778 = 0.75, so a preset shift of 0.2 ends at 0.15.
  const float endH = preset.HorizontalShift * screenScale;
  const float endV = preset.VerticalShift * screenScale;

  float elapsed = 0.0f;
  while (elapsed < duration) {
    float t = elapsed / duration;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    cameraFrustumShifter->SetHorizontalShift(startH + t * (endH - startH));
    cameraFrustumShifter->SetVerticalShift(startV + t * (endV - startV));
    elapsed += Engine::Time::deltaTime();
    co_await Engine::WaitForEndOfFrame{};
    if (!cameraFrustumShifter) co_return;
  }
  // The loop's last step has t below 1, so the exact end is set here; a duration of 0 jumps
  // straight to it.
  cameraFrustumShifter->SetHorizontalShift(endH);
  cameraFrustumShifter->SetVerticalShift(endV);
}

Engine::Matrix4x4 CameraFrustumShifter::MakeFrustumProjection(float fovy, float s, float n, float f) {
  const float a = std::tan(fovy * 0.5f * 0.017453292f);
  // With n = 1 and f = 100, depth is 98 and the near plane maps to -100 / 98, about -1.02.
  const float depth = f - 2.0f * n;
  if (a == 0.0f || s == 0.0f || depth == 0.0f || !std::isfinite(a)) {
    QztLogger::M::LogErrorF(kLogChannel, "No frustum projection for field of view {0}, aspect {1}, near {2}, far {3}.",
                            fovy, s, n, f);
    return Engine::Matrix4x4(1.0f);
  }
  Engine::Matrix4x4 m(0.0f);
  // [column][row]
  m[0][0] = (1.0f / a) / s;
  m[1][1] = 1.0f / a;
  m[2][2] = -(f / depth);
  m[3][2] = -(2.0f * n * f / depth);
  m[2][3] = -1.0f;
  return m;
}

}  // namespace Vesko::View
