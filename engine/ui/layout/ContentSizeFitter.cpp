/*
 * Setters, enabling and size changes only mark the rect for a rebuild; the size itself is written
 * later, in the layout passes. The horizontal pass fits the width and the vertical pass the
 * height, both through one helper that records the driven property before writing it. The
 * horizontal pass has to come first, because it resets the tracker for both.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Engine::UI {

ContentSizeFitter::ContentSizeFitter(const ContentSizeFitter& other)
    : Cloneable(other), m_HorizontalFit(other.m_HorizontalFit), m_VerticalFit(other.m_VerticalFit) {}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  if (m_HorizontalFit == mode) return;
  m_HorizontalFit = mode;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  if (m_VerticalFit == mode) return;
  m_VerticalFit = mode;
  SetDirty();
}

void ContentSizeFitter::OnEnable() {
  UIBehaviour::OnEnable();
  LayoutRebuilder::Install();
  SetDirty();
}

void ContentSizeFitter::OnDisable() {
  m_Tracker.Clear();
  // Called directly rather than through SetDirty, so the request does not depend on IsActive.
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
  UIBehaviour::OnDisable();
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
  RectTransform* rect = rectTransform();
  if (rect == nullptr) return;
  const FitMode fitting = axis == 0 ? m_HorizontalFit : m_VerticalFit;
  if (fitting == FitMode::Unconstrained) {
    // Present in the tracker, driving nothing on this axis.
    m_Tracker.Add(this, rect, DrivenTransformProperties::None);
    return;
  }
  m_Tracker.Add(this, rect, axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
  // Unconstrained has already returned, so whatever is not MinSize here is PreferredSize.
  const float size = fitting == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                 : LayoutUtility::GetPreferredSize(rect, axis);
  rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetLayoutHorizontal() {
  m_Tracker.Clear();
  HandleSelfFittingAlongAxis(0);
}

// The tracker is not cleared here, as that would drop the entry just added for the width.
void ContentSizeFitter::SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

void ContentSizeFitter::SetDirty() {
  if (!IsActive()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace Engine::UI
