/*
 * Base for a control whose value runs along one axis, in either sense. The direction is split into
 * an axis and a reverse flag, which decide how the layout flips and which way a move steps the
 * value. OnMove asks the FindSelectableOn... overrides for a neighbour along the axis; if there is
 * none the move becomes a StepValue, otherwise Selectable handles it.
 */
#include "engine/ui/controls/AxisSelectable.h"

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/events/AxisEventData.h"

namespace Engine::UI {

void AxisSelectable::SetDirection(Direction direction) {
  if (m_Direction == direction) return;
  m_Direction = direction;
  UpdateVisuals();
}

void AxisSelectable::SetDirection(Direction direction, bool includeRectLayouts) {
  // The old axis and sense must be read before SetDirection overwrites m_Direction, as both flips
  // depend on what changed.
  const Axis oldAxis = axis();
  const bool oldReverse = reverseValue();
  SetDirection(direction);
  if (!includeRectLayouts) return;
  RectTransform* self = rectTransform();
  if (axis() != oldAxis) RectTransformUtility::FlipLayoutAxes(self, true, true);
  // Runs after the axis swap and uses the new axis. LeftToRight to BottomToTop only swaps axes,
  // while LeftToRight to TopToBottom does both.
  if (reverseValue() != oldReverse) RectTransformUtility::FlipLayoutOnAxis(self, static_cast<int>(axis()), true, true);
}

AxisSelectable::Axis AxisSelectable::axis() const {
  return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? Axis::Horizontal
                                                                                         : Axis::Vertical;
}

bool AxisSelectable::reverseValue() const {
  return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
}

void AxisSelectable::OnMove(AxisEventData& eventData) {
  if (!IsActive() || !IsInteractable()) {
    Selectable::OnMove(eventData);
    return;
  }
  const bool horizontal = axis() == Axis::Horizontal;
  // +1 for right and up, before reversal; 0 across the axis.
  int towards = 0;
  Selectable* next = nullptr;
  const MoveDirection dir = eventData.moveDir;
  if (horizontal && (dir == MoveDirection::Left || dir == MoveDirection::Right)) {
    towards = dir == MoveDirection::Right ? 1 : -1;
    next = towards > 0 ? FindSelectableOnRight() : FindSelectableOnLeft();
  } else if (!horizontal && (dir == MoveDirection::Up || dir == MoveDirection::Down)) {
    towards = dir == MoveDirection::Up ? 1 : -1;
    next = towards > 0 ? FindSelectableOnUp() : FindSelectableOnDown();
  }
  if (towards != 0 && next == nullptr) {
    // With RightToLeft, a move right has towards = 1 and steps by -1. The base is not called, so
    // the move is spent on the value.
    StepValue(reverseValue() ? -towards : towards);
    return;
  }
  Selectable::OnMove(eventData);
}

Selectable* AxisSelectable::FindSelectableOnLeft() {
  // Automatic navigation reports no neighbour along the control's own axis, so such moves always
  // reach StepValue in OnMove while it is active and interactable. Other modes can still lead to a
  // neighbour.
  if (navigation().mode == Navigation::Mode::Automatic && axis() == Axis::Horizontal) return nullptr;
  return Selectable::FindSelectableOnLeft();
}

Selectable* AxisSelectable::FindSelectableOnRight() {
  if (navigation().mode == Navigation::Mode::Automatic && axis() == Axis::Horizontal) return nullptr;
  return Selectable::FindSelectableOnRight();
}

Selectable* AxisSelectable::FindSelectableOnUp() {
  if (navigation().mode == Navigation::Mode::Automatic && axis() == Axis::Vertical) return nullptr;
  return Selectable::FindSelectableOnUp();
}

Selectable* AxisSelectable::FindSelectableOnDown() {
  if (navigation().mode == Navigation::Mode::Automatic && axis() == Axis::Vertical) return nullptr;
  return Selectable::FindSelectableOnDown();
}

}  // namespace Engine::UI
