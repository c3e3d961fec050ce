/*
 * Runs the shared row-or-column code with isVertical false on both axes, so widths add up while
 * the tallest child decides the height.
 */
#pragma once
// Children side by side from left to right (see HorizontalOrVerticalLayoutGroup).

#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace Engine::UI {

class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
  HorizontalLayoutGroup() = default;
  HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;

  void CalculateLayoutInputHorizontal() override {
    // The base step runs before the totals, and the vertical input pass does not repeat it.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace Engine::UI
