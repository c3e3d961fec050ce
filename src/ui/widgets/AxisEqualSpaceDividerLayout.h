#pragma once
// Splits a rectangle into equal slices, one per child, side by side or
// stacked (the first child on top), the borders shifting the whole row.

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class RectTransform;
}

namespace Vesko::UI {

class AxisEqualSpaceDividerLayout : public Engine::Cloneable<AxisEqualSpaceDividerLayout> {
public:
  enum class AxisDirection { Horizontal = 0, Vertical = 1 };

  void SetDirection(AxisDirection direction) { m_Direction = direction; }
  // x: left, y: right, z: top, w: bottom, in the rectangle's units.
  void SetBorders(const Engine::Vector4& borders) { m_Borders = borders; }
  void SetToChange(Engine::UI::RectTransform* rect);

  // Anchors each child of the rectangle to its slice and makes it fill it;
  // nothing without children.
  void CalculateLayout();

private:
  AxisDirection m_Direction = AxisDirection::Horizontal;
  Engine::Vector4 m_Borders{0.0f};
  Engine::Ref<Engine::UI::RectTransform> m_ToChange;
};

}  // namespace Vesko::UI
