#pragma once
// AxisSelectable: the base of selectables with a value along an axis of
// their own (sliders, scrollbars), set by the direction the value grows in.
// A directional move along that axis steps the value while nothing is to be
// selected that way (automatic navigation never leaves along the axis);
// other moves navigate as usual.

#include "engine/ui/controls/Selectable.h"

namespace Engine::UI {

class AxisSelectable : public Selectable {
public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Direction direction() const { return m_Direction; }
  void SetDirection(Direction direction);
  // With includeRectLayouts the object's own rect tree is flipped to match.
  void SetDirection(Direction direction, bool includeRectLayouts);
  Axis axis() const;
  bool reverseValue() const;

  void OnMove(AxisEventData& eventData) override;
  Selectable* FindSelectableOnLeft() override;
  Selectable* FindSelectableOnRight() override;
  Selectable* FindSelectableOnUp() override;
  Selectable* FindSelectableOnDown() override;

protected:
  AxisSelectable() = default;
  AxisSelectable(const AxisSelectable& other) = default;

  // One step: +1 towards the maximum, -1 towards the minimum.
  virtual void StepValue(int direction) = 0;
  // After the direction changed: show the value the new way.
  virtual void UpdateVisuals() = 0;

  Direction m_Direction = Direction::LeftToRight;
};

}  // namespace Engine::UI
