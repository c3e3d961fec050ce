/*
 * CalcAlongAxis gathers the children's sizes into the group's min, preferred and flexible totals,
 * and SetChildrenAlongAxis later reads those totals back to share out the real size. The totals
 * for an axis must therefore be calculated before its children are placed. Both take their figures
 * from GetChildSizes and treat the two axes differently: sizes add up along the row or column, and
 * each child is handled alone across it.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Engine::UI {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool childForceExpand, float& min, float& preferred,
                                                    float& flexible) const {
  // A child whose size is not controlled reports its size delta as both min and preferred, so its
  // slot cannot shrink below that.
  if (!controlSize) {
    min = child->sizeDelta()[axis];
    preferred = min;
    flexible = 0.0f;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // This applies to uncontrolled children too: their slot grows, though their own size does not.
  if (childForceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding = static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
  const bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
  const bool useScale = axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight;
  const bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;

  float totalMin = combinedPadding;
  float totalPreferred = combinedPadding;
  float totalFlexible = 0.0f;
  // The axis across which children sit side by side.
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const std::vector<RectTransform*> children = rectChildren();
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (useScale) {
      const float s = child->localScale()[axis];
      min *= s;
      preferred *= s;
      flexible *= s;
    }
    if (alongOtherAxis) {
      // Across the row the largest child decides: padding 10 with mins of 30 and 50 gives 60.
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + m_Spacing;
      totalPreferred += preferred + m_Spacing;
      totalFlexible += flexible;
    }
  }
  // The loop added a spacing per child, one more than there are gaps. Without children nothing was
  // added, and the totals stay at the padding.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= m_Spacing;
    totalPreferred -= m_Spacing;
  }
  // A child may report a preferred size below its min, so the total is raised to keep the later
  // interpolation in order.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  RectTransform* self = rectTransform();
  if (self == nullptr) return;
  const float size = self->rect().size()[axis];
  const bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
  const bool useScale = axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight;
  const bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
  const float alignmentOnAxis = GetAlignmentOnAxis(axis);
  // In a row this is false for axis 0 and true for axis 1; in a column it is the reverse.
  const bool alongOtherAxis = isVertical ^ (axis == 1);

  // A local copy, so reversing it leaves the group's own list in order.
  std::vector<RectTransform*> children = rectChildren();
  if (m_ReverseArrangement) std::reverse(children.begin(), children.end());

  if (alongOtherAxis) {
    // With 80 left inside the padding, a child of min 20 and preferred 50 gets 50 when its
    // flexible size is 0, and 80 when it is above 0.
    const float innerSize = size - static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    for (RectTransform* child : children) {
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      const float scaleFactor = useScale ? child->localScale()[axis] : 1.0f;
      // Fill the cross axis when flexible, up to the preferred size otherwise.
      const float requiredSpace = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
      const float startOffset = GetStartOffset(axis, requiredSpace * scaleFactor);
      if (controlSize) {
        SetChildAlongAxisWithScale(child, axis, startOffset, requiredSpace, scaleFactor);
      } else {
        // The child keeps its size and is aligned in its slot: a slot of 80, a child of 50 and
        // alignment 0.5 shift it by 15.
        const float offsetInCell = (requiredSpace - child->sizeDelta()[axis]) * alignmentOnAxis;
        SetChildAlongAxisWithScale(child, axis, startOffset + offsetInCell, scaleFactor);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top);
  float itemFlexibleMultiplier = 0.0f;
  const float surplusSpace = size - GetTotalPreferredSize(axis);
  if (surplusSpace > 0.0f) {
    // With nothing flexible to take the surplus, the children are aligned as one block; the
    // padding is taken off to leave the size of the content alone.
    if (GetTotalFlexibleSize(axis) == 0.0f) {
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                     static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical()));
    } else if (GetTotalFlexibleSize(axis) > 0.0f) {
      // Space per unit of flexible size: a surplus of 100 over a total of 4 gives 25, so a child
      // with flexible 2 grows by 50.
      itemFlexibleMultiplier = surplusSpace / GetTotalFlexibleSize(axis);
    }
  }
  // Between min and preferred sizes when there is not room for all preferred.
  float minMaxLerp = 0.0f;
  // Equal totals would divide by zero. Otherwise min 100, preferred 200 and size 150 give 0.5,
  // placing every child halfway between its two sizes.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  }
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    const float scaleFactor = useScale ? child->localScale()[axis] : 1.0f;
    float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
    childSize += flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxisWithScale(child, axis, pos, childSize, scaleFactor);
    } else {
      const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
      SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scaleFactor);
    }
    // Advances by the slot rather than the child's own size, so uncontrolled children keep their
    // share of the space.
    pos += childSize * scaleFactor + m_Spacing;
  }
}

}  // namespace Engine::UI
