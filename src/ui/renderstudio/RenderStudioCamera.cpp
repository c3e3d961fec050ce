/*
 * Builds an off-centre projection that puts a world point at a chosen viewport point without
 * moving or turning the camera. The field of view comes from the camera itself or, with the
 * adjustment on, from the stored angle widened for narrow screens.
 */
#include "ui/renderstudio/RenderStudioCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"

namespace Vesko::UI {

RenderStudioCamera::RenderStudioCamera(const RenderStudioCamera& other)
    : Cloneable(other),
      m_Camera(other.m_Camera),
      m_FOVAdjust(other.m_FOVAdjust),
      m_FOVReferenceAspectRatio(other.m_FOVReferenceAspectRatio),
      m_FOV(other.m_FOV),
      m_FOVAdjustAmount(other.m_FOVAdjustAmount) {}

void RenderStudioCamera::SetCamera(Engine::Camera* camera) { m_Camera = camera; }

Engine::Camera* RenderStudioCamera::Camera() const { return m_Camera.get(); }

void RenderStudioCamera::SetFieldOfViewAdjustment(bool adjust, float fieldOfView, float referenceAspect,
                                                  float amount) {
  m_FOVAdjust = adjust;
  m_FOV = fieldOfView;
  m_FOVReferenceAspectRatio = referenceAspect;
  m_FOVAdjustAmount = amount;
}

float RenderStudioCamera::EffectiveFieldOfView() const {
  const Engine::Camera* camera = m_Camera.get();
  if (!m_FOVAdjust) return camera ? camera->fieldOfView() : m_FOV;
  float fov = m_FOV;
  const float aspect = camera ? camera->aspect() : m_FOVReferenceAspectRatio;
  // The angle itself is scaled by the aspect ratio, and the amount blends between none and all of
  // that. With 60 degrees, a 16:9 reference and a 4:3 screen the full result is 80; an amount of
  // 0.5 gives 70.
  if (aspect > 0.0f && aspect < m_FOVReferenceAspectRatio)
    fov += (fov * m_FOVReferenceAspectRatio / aspect - fov) * std::clamp(m_FOVAdjustAmount, 0.0f, 1.0f);
  return fov;
}

void RenderStudioCamera::AdjustCamera(const Engine::Vector3& viewPortPoint, const Engine::Vector3& target) {
  Engine::Camera* camera = m_Camera.get();
  if (camera == nullptr) return;
  constexpr float kDegToRad = 0.017453292519943295f;
  const float aspect = camera->aspect() > 0.0f ? camera->aspect() : 1.0f;
  // The planes are kept positive and apart, since the projection's depth terms divide by far minus
  // near.
  const float nearPlane = std::max(camera->nearClipPlane(), 1e-5f);
  const float farPlane = std::max(camera->farClipPlane(), nearPlane + 1e-3f);
  const Engine::Matrix4x4 unshifted =
      glm::perspectiveRH_NO(EffectiveFieldOfView() * kDegToRad, aspect, nearPlane, farPlane);

  // The lens-shift terms (third column, first two rows) move the whole
  // picture by minus their value in normalised device units.
  const Engine::Vector2 n(2.0f * viewPortPoint.x - 1.0f, 2.0f * viewPortPoint.y - 1.0f);
  Engine::Matrix4x4 projection = unshifted;
  projection[2][0] = -n.x;
  projection[2][1] = -n.y;
  camera->SetProjectionMatrix(projection);

  // Where the target lands under that first shift; correct by the miss.
  const Engine::Vector3 t = camera->WorldToViewportPoint(target);
  // Starts again from the unshifted matrix, so the new terms replace the first shift and don't add
  // to it. Example in x: for viewport point 0.75, n is 0.5; a target at 0.2 without shift lands at
  // 0.7, which is viewport 0.85. The term becomes 2 * 0.1 - 0.5 = -0.3, and 0.2 + 0.3 gives the
  // wanted 0.5.
  projection = unshifted;
  projection[2][0] = 2.0f * (t.x - viewPortPoint.x) - n.x;
  projection[2][1] = 2.0f * (t.y - viewPortPoint.y) - n.y;
  camera->SetProjectionMatrix(projection);
}

}  // namespace Vesko::UI
