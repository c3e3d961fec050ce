#pragma once
// The shared model of the horizontal and vertical groups: children in a row
// (or column) with spacing, each given its min size, growing towards its
// preferred size as space allows and sharing what is left by flexible size.
//
//   childControlWidth/Height      the group sets the children's sizes from
//                                 their layout sizes (else keeps them)
//   childForceExpandWidth/Height  every child counts as flexible (>= 1)
//   childScaleWidth/Height        a child's scale is part of its size
//   reverseArrangement            the last child first

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
  float spacing() const { return m_Spacing; }
  void SetSpacing(float spacing) { SetProperty(m_Spacing, spacing); }
  bool childForceExpandWidth() const { return m_ChildForceExpandWidth; }
  void SetChildForceExpandWidth(bool value) { SetProperty(m_ChildForceExpandWidth, value); }
  bool childForceExpandHeight() const { return m_ChildForceExpandHeight; }
  void SetChildForceExpandHeight(bool value) { SetProperty(m_ChildForceExpandHeight, value); }
  bool childControlWidth() const { return m_ChildControlWidth; }
  void SetChildControlWidth(bool value) { SetProperty(m_ChildControlWidth, value); }
  bool childControlHeight() const { return m_ChildControlHeight; }
  void SetChildControlHeight(bool value) { SetProperty(m_ChildControlHeight, value); }
  bool childScaleWidth() const { return m_ChildScaleWidth; }
  void SetChildScaleWidth(bool value) { SetProperty(m_ChildScaleWidth, value); }
  bool childScaleHeight() const { return m_ChildScaleHeight; }
  void SetChildScaleHeight(bool value) { SetProperty(m_ChildScaleHeight, value); }
  bool reverseArrangement() const { return m_ReverseArrangement; }
  void SetReverseArrangement(bool value) { SetProperty(m_ReverseArrangement, value); }

protected:
  HorizontalOrVerticalLayoutGroup() = default;
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

  // Sizes of the group on an axis; isVertical tells which axis the
  // children follow each other on.
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool childForceExpand, float& min,
                     float& preferred, float& flexible) const;

  float m_Spacing = 0.0f;
  bool m_ChildForceExpandWidth = true;
  bool m_ChildForceExpandHeight = true;
  bool m_ChildControlWidth = true;
  bool m_ChildControlHeight = true;
  bool m_ChildScaleWidth = false;
  bool m_ChildScaleHeight = false;
  bool m_ReverseArrangement = false;
};

}  // namespace Engine::UI
