#include "views/layout/SafeAreaAdjust.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "views/layout/SafeArea.h"

namespace Vesko::View {

namespace {

SafeAreaAdjust::MarginSource s_MarginSource = nullptr;

// Equal within a millionth of the larger magnitude (or a few of the
// smallest floats near zero).
bool Approximately(float a, float b) {
  const float tolerance =
      std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
  return std::fabs(b - a) < tolerance;
}

// Padding is whole units: halves round to even.
int Rounded(float d) { return static_cast<int>(std::nearbyint(d)); }

}  // namespace

void SafeAreaAdjust::SetMarginSourceForTests(MarginSource source) { s_MarginSource = source; }

float SafeAreaAdjust::Margin(int edge) {
  if (s_MarginSource) return s_MarginSource(edge);
  using E = Engine::UI::RectTransform::Edge;
  switch (edge) {
    case Left:
      return SafeArea::GetSafeAreaMarginValue(E::Left);
    case Right:
      return SafeArea::GetSafeAreaMarginValue(E::Right);
    case Top:
      return SafeArea::GetSafeAreaMarginValue(E::Top);
    default:
      return SafeArea::GetSafeAreaMarginValue(E::Bottom);
  }
}

void SafeAreaAdjust::SetRectTransform(Engine::UI::RectTransform* rect) { m_RectTransform = rect; }

void SafeAreaAdjust::SetVerticalLayoutGroup(Engine::UI::VerticalLayoutGroup* group) { m_VerticalLayoutGroup = group; }

void SafeAreaAdjust::Awake() {
  if (!m_RectTransform.get()) m_RectTransform = rectTransform();
}

void SafeAreaAdjust::OnEnable() {
  Cloneable::OnEnable();
  if (Engine::UI::RectTransform* rect = m_RectTransform.get()) Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

float SafeAreaAdjust::ScaleFactor() const {
  const Engine::UI::RectTransform* rect = m_RectTransform.get();
  const auto* canvas = rect ? rect->GetComponentInParent<Engine::UI::Canvas>() : nullptr;
  if (canvas && canvas->rootCanvas()) canvas = canvas->rootCanvas();
  const float s = canvas ? canvas->scaleFactor() : 1.0f;
  return s > 0.0f ? s : 1.0f;
}

void SafeAreaAdjust::SetLayoutHorizontal() { LayoutAxis(0, Left, Right); }

void SafeAreaAdjust::SetLayoutVertical() { LayoutAxis(1, Bottom, Top); }

// The axis's two edges in order: with Resize each flagged edge moves by its
// margin; with Reposition their margins together shift the rect, by the
// change since the last pass.
void SafeAreaAdjust::LayoutAxis(int axis, EEdge first, EEdge second) {
  Engine::UI::RectTransform* rect = m_RectTransform.get();
  if (!rect) return;
  const float s = ScaleFactor();
  const float sign = m_Uncompensate ? -1.0f : 1.0f;
  float total = 0.0f;
  for (const EEdge edge : {first, second}) {
    if (!(m_Edge & edge)) continue;
    const float v = sign * Margin(edge) / s;
    total += v;
    if (m_Method != EMethod::Resize) continue;
    switch (edge) {
      case Left: _ApplyOffsetLeft(v); break;
      case Right: _ApplyOffsetRight(v); break;
      case Top: _ApplyOffsetTop(v); break;
      default: _ApplyOffsetBottom(v); break;
    }
  }
  if (m_Method == EMethod::Reposition && !Approximately(total, m_AppliedPosition[axis])) {
    Engine::Vector2 position = rect->anchoredPosition();
    position[axis] += total - m_AppliedPosition[axis];
    rect->SetAnchoredPosition(position);
    m_AppliedPosition[axis] = total;
  }
}

// Moves one edge to `value` from where the last pass left it: a minimum
// edge grows its offset, a maximum edge shrinks it, and the group's padding
// on that side grows by the same change in whole units. The left edge of a
// rectangle with a group goes to the padding alone.
void SafeAreaAdjust::ApplyEdge(float value, float& applied, bool minimumSide, int axis,
                               int Engine::UI::RectOffset::*paddingSide) {
  const float d = value - applied;
  if (Approximately(d, 0.0f)) return;
  applied = value;
  Engine::UI::VerticalLayoutGroup* group = m_VerticalLayoutGroup.get();
  const bool paddingOnly = group && paddingSide == &Engine::UI::RectOffset::left;
  if (Engine::UI::RectTransform* rect = m_RectTransform.get(); rect && !paddingOnly) {
    Engine::Vector2 offset = minimumSide ? rect->offsetMin() : rect->offsetMax();
    offset[axis] += minimumSide ? d : -d;
    if (minimumSide)
      rect->SetOffsetMin(offset);
    else
      rect->SetOffsetMax(offset);
  }
  if (group) {
    Engine::UI::RectOffset padding = group->padding();
    padding.*paddingSide += Rounded(d);
    group->SetPadding(padding);
  }
}

void SafeAreaAdjust::_ApplyOffsetLeft(float offsetLeft) {
  ApplyEdge(offsetLeft, m_AppliedOffsetMin.x, true, 0, &Engine::UI::RectOffset::left);
}

void SafeAreaAdjust::_ApplyOffsetRight(float offsetRight) {
  ApplyEdge(offsetRight, m_AppliedOffsetMax.x, false, 0, &Engine::UI::RectOffset::right);
}

void SafeAreaAdjust::_ApplyOffsetTop(float offsetTop) {
  ApplyEdge(offsetTop, m_AppliedOffsetMax.y, false, 1, &Engine::UI::RectOffset::top);
}

void SafeAreaAdjust::_ApplyOffsetBottom(float offsetBottom) {
  ApplyEdge(offsetBottom, m_AppliedOffsetMin.y, true, 1, &Engine::UI::RectOffset::bottom);
}

}  // namespace Vesko::View
