/*
 * Runs the shared layout code for a vertical stack, with axis 0 for widths and axis 1 for heights.
 */
#pragma once
// Children stacked from top to bottom (see HorizontalOrVerticalLayoutGroup).

#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace Engine::UI {

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
  VerticalLayoutGroup() = default;
  VerticalLayoutGroup(const VerticalLayoutGroup&) = default;

  void CalculateLayoutInputHorizontal() override {
    // The base call comes first because it collects the children of this pass, before any size is
    // worked out.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace Engine::UI
