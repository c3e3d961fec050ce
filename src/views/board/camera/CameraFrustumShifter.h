#pragma once
// Shifts the real camera's picture sideways or up and down, for the room the
// viri sheet takes on the screen. After each frame's updates (a LateUpdate
// hook at LateUpdateOrder::ProjectionShift, after the camera brain has set
// the field of view) it resets the camera's projection to the one the
// engine derives from its field of view, clip planes and aspect, replaces
// the matrix's row 0, column 2 element by the wanted horizontal shift and
// its row 1, column 2 element by the wanted vertical shift, and assigns it.
// A shift s puts the picture's centre at the viewport position 0.5 - s/2 on
// that axis (a positive horizontal shift moves it left, a positive vertical
// one down). HorizontalShift and VerticalShift are the shifts applied in
// the last frame.
//
// AdjustCameraFrustumRoutine moves the wanted shifts linearly, over the viri
// sheet's mode transition time, from the applied shifts to a preset's
// shifts scaled from 16:9 to the screen's aspect ratio. Main thread only.

#include "engine/async/Routine.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "views/board/camera/CameraRigTuning.h"

namespace Engine {
class Camera;
}

namespace Vesko::View {

class CameraFrustumShifter : public Engine::Cloneable<CameraFrustumShifter> {
public:
  static constexpr const char* kLogChannel = "CameraFrustumShifter";
  // The screen shape the presets' shifts are given for.
  static constexpr float kPresetAspect = 1.7777778f;

  CameraFrustumShifter() = default;
  // A copy has the camera and the wanted shifts, none of the applied state.
  CameraFrustumShifter(const CameraFrustumShifter& other);

  // The camera whose projection is shifted; unset: the camera on this
  // object when it wakes.
  void SetCamera(Engine::Camera* camera);
  Engine::Camera* GetCamera() const { return m_Camera.get(); }

  void SetHorizontalShift(float shift) { m_HorizontalShift = shift; }
  void SetVerticalShift(float shift) { m_VerticalShift = shift; }
  float WantedHorizontalShift() const { return m_HorizontalShift; }
  float WantedVerticalShift() const { return m_VerticalShift; }

  // The shifts, field of view and aspect of the last frame's projection.
  float HorizontalShift() const { return m_AppliedHorizontalShift; }
  float VerticalShift() const { return m_AppliedVerticalShift; }
  float FoV() const { return m_FoV; }
  float Aspect() const { return m_Aspect; }

  // Shifts the camera's projection now (the frame hook calls it); nothing
  // without a camera.
  void ApplyProjectionShift();

  // Stepped once per frame at the end of the frame until the wanted shifts
  // reach the preset's; it ends at once when the shifter is gone.
  static Engine::Routine AdjustCameraFrustumRoutine(Engine::Ref<CameraFrustumShifter> cameraFrustumShifter,
                                                    FrustumShiftPreset preset);

  // A perspective projection of fovy degrees, aspect s, near n and far f
  // whose depth terms use f - 2n: the far plane maps to depth 1 exactly and
  // the near plane slightly beyond -1. Values that give no finite matrix
  // (f = 2n, a zero aspect or field of view) are logged and give identity.
  static Engine::Matrix4x4 MakeFrustumProjection(float fovy, float s, float n, float f);

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  Engine::Ref<Engine::Camera> m_Camera;
  float m_HorizontalShift = 0.0f;
  float m_VerticalShift = 0.0f;
  float m_AppliedHorizontalShift = 0.0f;
  float m_AppliedVerticalShift = 0.0f;
  float m_FoV = 0.0f;
  float m_Aspect = 0.0f;
  int m_HookId = 0;
};

}  // namespace Vesko::View
