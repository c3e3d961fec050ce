/*
 * Setters, enabling, a new parent and size changes lead to UpdateRect, which sets the rect at once
 * instead of waiting for a layout pass. It clears the tracker, then records and writes the
 * properties that the current mode drives. Disabling clears the tracker too and asks for a layout
 * rebuild, so a parent group can place the rect again.
 */
#include "engine/ui/layout/AspectRatioFitter.h"

#include <algorithm>

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine::UI {

// Of this class's own fields only the two settings are copied; the tracker and m_Updating start
// fresh in the clone.
AspectRatioFitter::AspectRatioFitter(const AspectRatioFitter& other)
    : Cloneable(other), m_AspectMode(other.m_AspectMode), m_AspectRatio(other.m_AspectRatio) {}

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
  if (m_AspectMode == mode) return;
  m_AspectMode = mode;
  SetDirty();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  // Clamping before the comparison means a repeated 5000 counts as no change, and the lower bound
  // keeps UpdateRect from dividing by zero.
  ratio = std::clamp(ratio, 0.001f, 1000.0f);
  if (m_AspectRatio == ratio) return;
  m_AspectRatio = ratio;
  SetDirty();
}

void AspectRatioFitter::OnEnable() {
  UIBehaviour::OnEnable();
  LayoutRebuilder::Install();
  SetDirty();
}

void AspectRatioFitter::OnDisable() {
  m_Tracker.Clear();
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
  UIBehaviour::OnDisable();
}

Vector2 AspectRatioFitter::GetParentSize() const {
  RectTransform* rect = rectTransform();
  RectTransform* parent = rect ? rect->parentRectTransform() : nullptr;
  return parent ? parent->rect().size() : Vector2(0.0f);
}

float AspectRatioFitter::GetSizeDeltaToProduceSize(float size, int axis) const {
  RectTransform* rect = rectTransform();
  // Stretched anchors already supply part of the size, so only the difference is returned. The
  // rect must not be null here; UpdateRect checks it first.
  return size - GetParentSize()[axis] * (rect->anchorMax()[axis] - rect->anchorMin()[axis]);
}

void AspectRatioFitter::UpdateRect() {
  RectTransform* rect = rectTransform();
  // Setting the size announces a size change, which lands here again.
  if (!IsActive() || rect == nullptr || m_Updating) return;
  m_Updating = true;
  m_Tracker.Clear();
  switch (m_AspectMode) {
    case AspectMode::None:
      break;
    case AspectMode::HeightControlsWidth:
      m_Tracker.Add(this, rect, DrivenTransformProperties::SizeDeltaX);
      rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect->rect().height * m_AspectRatio);
      break;
    case AspectMode::WidthControlsHeight:
      m_Tracker.Add(this, rect, DrivenTransformProperties::SizeDeltaY);
      rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect->rect().width / m_AspectRatio);
      break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      if (rect->parentRectTransform() == nullptr) break;
      m_Tracker.Add(this, rect,
                    DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                        DrivenTransformProperties::SizeDelta);
      rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
      rect->SetAnchoredPosition(Vector2(0.0f));
      Vector2 sizeDelta(0.0f);
      const Vector2 parentSize = GetParentSize();
      // The parent is wider than the ratio: fitting limits the width by the
      // height; enveloping the other way round.
      if ((parentSize.y * m_AspectRatio < parentSize.x) ^ (m_AspectMode == AspectMode::FitInParent)) {
        // A 200 by 100 parent at ratio 1, when enveloping: the width stays 200 and the height must
        // be 200, so the delta is 200 - 100 = 100.
        sizeDelta.y = GetSizeDeltaToProduceSize(parentSize.x / m_AspectRatio, 1);
      } else {
        // The same parent when fitting: the height stays 100 and the width must be 100, so the
        // delta is 100 - 200 = -100.
        sizeDelta.x = GetSizeDeltaToProduceSize(parentSize.y * m_AspectRatio, 0);
      }
      rect->SetSizeDelta(sizeDelta);
      break;
    }
  }
  // Cases have to break rather than return, or the flag would stay set and block later updates.
  m_Updating = false;
}

}  // namespace Engine::UI
