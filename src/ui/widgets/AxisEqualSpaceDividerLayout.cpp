/*
 * Lays out children by anchors alone: SetToChange and SetDirection choose the target and the axis,
 * and CalculateLayout turns the child count and borders into fractions of the target. Nothing here
 * calls it again, so a new child or border needs another call.
 */
#include "ui/widgets/AxisEqualSpaceDividerLayout.h"

#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"

namespace Vesko::UI {

void AxisEqualSpaceDividerLayout::SetToChange(Engine::UI::RectTransform* rect) { m_ToChange = rect; }

void AxisEqualSpaceDividerLayout::CalculateLayout() {
  Engine::UI::RectTransform* target = m_ToChange.get();
  if (!target) return;
  const int n = target->childCount();
  if (n == 0) return;
  const Engine::Rect r = target->rect();
  const float p = 1.0f / static_cast<float>(n);
  // Opposite borders cancel out: width 200, left 30 and right 10 give a shift of 0.1, and the
  // slices keep their full size.
  const float ox = r.width != 0.0f ? (m_Borders.x - m_Borders.y) / r.width : 0.0f;
  const float oy = r.height != 0.0f ? (m_Borders.w - m_Borders.z) / r.height : 0.0f;
  for (int i = 0; i < n; ++i) {
    auto* child = dynamic_cast<Engine::UI::RectTransform*>(target->GetChild(i));
    // A skipped child still counts in n, so its slice stays empty.
    if (!child) continue;
    const float fi = static_cast<float>(i);
    if (m_Direction == AxisDirection::Horizontal) {
      child->SetAnchors({ox + fi * p, oy}, {ox + (fi + 1.0f) * p, oy + 1.0f});
    } else {
      // Anchors grow upwards, so the index is reversed: of four children, child 0 gets 0.75 to 1.
      const float fn = static_cast<float>(n);
      child->SetAnchors({ox, oy + (fn - fi - 1.0f) * p}, {ox + 1.0f, oy + (fn - fi) * p});
    }
    child->SetOffsetMin({0.0f, 0.0f});
    child->SetOffsetMax({0.0f, 0.0f});
    child->SetAnchoredPosition({0.0f, 0.0f});
  }
}

}  // namespace Vesko::UI
