#pragma once
// Turns a transform at a constant rate: every frame by axis x speed x frame
// time degrees about its own local axes. Without a transform set it spins
// its own object.

#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Transform;
}

namespace Vesko::UI::Motion {

class SpinAnimation : public Engine::Cloneable<SpinAnimation> {
public:
  void SetTarget(Engine::Transform* target) { m_transform = target; }
  void SetSpeed(float speed) { m_speed = speed; }
  void SetAxis(const Engine::Vector3& axis) { m_axis = axis; }
  float speed() const { return m_speed; }
  const Engine::Vector3& axis() const { return m_axis; }

  std::string_view className() const override { return "SpinAnimation"; }

protected:
  void Awake() override;
  void Update() override;

private:
  Engine::Ref<Engine::Transform> m_transform;
  float m_speed = 0.5f;
  Engine::Vector3 m_axis{0.0f};
};

}  // namespace Vesko::UI::Motion
