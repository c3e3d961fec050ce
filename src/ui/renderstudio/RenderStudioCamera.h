#pragma once
// A render studio's camera with a lens shift: AdjustCamera shifts the
// projection so that the target is drawn exactly at a viewport point,
// however far it lies from the camera's axis. With the field-of-view
// adjustment on, screens narrower than the reference aspect widen the view
// so that the model keeps its size across the width.

#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Camera;
}

namespace Vesko::UI {

class RenderStudioCamera : public Engine::Cloneable<RenderStudioCamera> {
public:
  static constexpr float kDefaultReferenceAspect = 1.7777778f;
  static constexpr float kDefaultFieldOfView = 60.0f;

  RenderStudioCamera() = default;
  RenderStudioCamera(const RenderStudioCamera& other);

  void SetCamera(Engine::Camera* camera);
  Engine::Camera* Camera() const;

  // Field-of-view adjustment (off by default): m_FOV, widened below the
  // reference aspect by the amount (0: not at all, 1: the full ratio).
  void SetFieldOfViewAdjustment(bool adjust, float fieldOfView = kDefaultFieldOfView,
                                float referenceAspect = kDefaultReferenceAspect, float amount = 1.0f);
  // The vertical field of view the projection is built with.
  float EffectiveFieldOfView() const;

  // Shifts the lens so that the target appears at the viewport point (x, y
  // from 0 to 1; z is not used). Nothing without a camera.
  void AdjustCamera(const Engine::Vector3& viewPortPoint, const Engine::Vector3& target);

  std::string_view className() const override { return "RenderStudioCamera"; }

private:
  Engine::Ref<Engine::Camera> m_Camera;
  bool m_FOVAdjust = false;
  float m_FOVReferenceAspectRatio = kDefaultReferenceAspect;
  float m_FOV = kDefaultFieldOfView;
  float m_FOVAdjustAmount = 1.0f;
};

}  // namespace Vesko::UI
