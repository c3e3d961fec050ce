#pragma once
// Keeps a UI element where it was when it started: after every frame's
// updates its rectangle transform goes back to the world position recorded
// at Start, whatever its parents or layout did to it meanwhile.

#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class RectTransform;
}

namespace Vesko::UI::Motion {

class RectLockPosition : public Engine::Cloneable<RectLockPosition> {
public:
  const Engine::Vector3& startPosition() const { return m_StartPosition; }

  std::string_view className() const override { return "RectLockPosition"; }

protected:
  void Start() override;
  void LateUpdate() override;

private:
  Engine::Ref<Engine::UI::RectTransform> m_Rect;
  Engine::Vector3 m_StartPosition{0.0f};
};

}  // namespace Vesko::UI::Motion
