/*
 * Advances a noise coordinate each frame and turns it into a position and a tilt for the target.
 * Update feeds one Drift result to both, so they stay in step.
 */
#include "ui/effects/UIFloating.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/runtime/Time.h"
#include "engine/ui/core/RectTransform.h"

namespace Vesko::UI::Effects {

Engine::Vector2 UIFloating::Drift(float position) {
  // The clamp keeps a stray noise sample from pushing the drift past -1..1; a sample of 0.75 gives
  // 0.5.
  const float x = Engine::Mathf::Clamp01(Engine::Mathf::PerlinNoise(position, 0.0f));
  const float y = Engine::Mathf::Clamp01(Engine::Mathf::PerlinNoise(0.0f, position));
  return {2.0f * x - 1.0f, 2.0f * y - 1.0f};
}

Engine::Quaternion UIFloating::Lean(const Engine::Vector2& drift, float lookAtDistance) {
  const Engine::Vector3 direction(-drift.x, -drift.y, lookAtDistance);
  const float length = glm::length(direction);
  // Negating the comparison lets a NaN length yield the identity too.
  if (!(length >= Engine::Mathf::Epsilon) || !std::isfinite(length)) return Engine::Quat::Identity();
  return Engine::Quat::FromToRotation(Engine::Vector3(0.0f, 0.0f, 1.0f), direction / length);
}

void UIFloating::Update() {
  m_Position += m_Speed * Engine::Time::deltaTime();
  Engine::UI::RectTransform* target = m_TargetPosition.get();
  if (target == nullptr) return;
  const Engine::Vector2 drift = Drift(m_Position);
  target->SetAnchoredPosition(Engine::Vector2(drift.x * m_Strength.x, drift.y * m_Strength.y));
  target->SetLocalRotation(Lean(drift, m_LookAtDistance));
}

}  // namespace Vesko::UI::Effects
