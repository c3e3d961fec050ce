#pragma once
// LayoutGroup: the base of components that place their children (the
// horizontal, vertical and grid groups, and the game's own layouts).
//
// Subclasses compute their own sizes in CalculateLayoutInputHorizontal /
// Vertical (the base collects the laid-out children first, leaving out
// inactive ones and those with an enabled ILayoutIgnorer that says so) and
// place the children in SetLayoutHorizontal / Vertical with the
// SetChildAlongAxis helpers, which record the driven values in m_Tracker.
// Positions along an axis are measured from the left and from the top.

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/DrivenRectTransformTracker.h"
#include "engine/ui/core/ILayoutElement.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/layout/ILayoutController.h"
#include "engine/ui/layout/RectOffset.h"
#include "engine/ui/layout/TextAnchor.h"

namespace Engine::UI {

class RectTransform;

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
  const RectOffset& padding() const { return m_Padding; }
  void SetPadding(const RectOffset& padding);
  TextAnchor childAlignment() const { return m_ChildAlignment; }
  void SetChildAlignment(TextAnchor alignment);

  // ILayoutElement
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override = 0;
  float minWidth() const override { return GetTotalMinSize(0); }
  float preferredWidth() const override { return GetTotalPreferredSize(0); }
  float flexibleWidth() const override { return GetTotalFlexibleSize(0); }
  float minHeight() const override { return GetTotalMinSize(1); }
  float preferredHeight() const override { return GetTotalPreferredSize(1); }
  float flexibleHeight() const override { return GetTotalFlexibleSize(1); }
  int layoutPriority() const override { return 0; }

  // The children laid out in the last pass.
  std::vector<RectTransform*> rectChildren() const;

  // Queues this group's layout (or, during a layout pass, does so next frame).
  void SetDirty();

  void OnRectTransformDimensionsChange() override;

protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup& other);

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChildrenChanged() override;
  void OnDidApplyAnimationProperties() override { SetDirty(); }

  float GetTotalMinSize(int axis) const { return m_TotalMinSize[axis]; }
  float GetTotalPreferredSize(int axis) const { return m_TotalPreferredSize[axis]; }
  float GetTotalFlexibleSize(int axis) const { return m_TotalFlexibleSize[axis]; }

  // Where content of that size (padding excluded) starts on the axis, given
  // the alignment and padding.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // 0, 0.5 or 1: the alignment's share of free space before the content.
  float GetAlignmentOnAxis(int axis) const;
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);

  // Places the child at pos on the axis, keeping its size / giving it size;
  // a scale factor makes the child's scaled size take the space.
  void SetChildAlongAxis(RectTransform* rect, int axis, float pos);
  void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);
  void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor);
  void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor);

  // True when the parent is not a layout group: this group sizes from its own rect.
  bool isRootLayoutGroup() const;

  template <class T>
  void SetProperty(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }

  RectOffset m_Padding;
  TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
  DrivenRectTransformTracker m_Tracker;
  std::vector<Ref<RectTransform>> m_RectChildren;

private:
  Vector2 m_TotalMinSize{0.0f};
  Vector2 m_TotalPreferredSize{0.0f};
  Vector2 m_TotalFlexibleSize{0.0f};
  bool m_DirtyNextFrame = false;
};

}  // namespace Engine::UI
