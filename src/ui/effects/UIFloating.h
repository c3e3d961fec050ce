#pragma once
// Lets a UI element drift and lean by smooth noise: every frame the noise
// coordinate moves on by speed x frame time, two 2D Perlin samples give
// dx and dy in -1..1, the target's anchored position becomes (dx, dy)
// times the strength, and the target leans towards (-dx, -dy,
// lookAtDistance): its local rotation is the shortest turn from straight
// ahead (its parent's forward) to that direction, so it leans steadily
// with the noise.

#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class RectTransform;
}

namespace Vesko::UI::Effects {

class UIFloating : public Engine::Cloneable<UIFloating> {
public:
  void SetTargetPosition(Engine::UI::RectTransform* target) { m_TargetPosition = target; }
  void SetStrength(const Engine::Vector2& strength) { m_Strength = strength; }
  void SetSpeed(float speed) { m_Speed = speed; }
  void SetLookAtDistance(float distance) { m_LookAtDistance = distance; }
  float position() const { return m_Position; }
  void SetPosition(float position) { m_Position = position; }

  // The drift at a noise coordinate: each value in -1..1.
  static Engine::Vector2 Drift(float position);
  // The lean towards (-drift, lookAtDistance); the identity when that
  // direction has no length.
  static Engine::Quaternion Lean(const Engine::Vector2& drift, float lookAtDistance);

  std::string_view className() const override { return "UIFloating"; }

protected:
  void Update() override;

private:
  Engine::Ref<Engine::UI::RectTransform> m_TargetPosition;
  Engine::Vector2 m_Strength{1.0f, 1.0f};
  float m_Speed = 0.1f;
  float m_Position = 0.0f;
  float m_LookAtDistance = 1.0f;
};

}  // namespace Vesko::UI::Effects
