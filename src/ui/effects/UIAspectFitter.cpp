/*
 * Works out one uniform scale from two sizes and applies it to the fitted rectangle on each
 * update, once both rectangles are set.
 */
#include "ui/effects/UIAspectFitter.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/core/RectTransform.h"

namespace Vesko::UI::Effects {

float UIAspectFitter::ScaleFactor(Mode mode, const Engine::Vector2& placeholderSize, const Engine::Vector2& fittedSize) {
  const bool noWidth = Engine::Mathf::Approximately(fittedSize.x, 0.0f);
  const bool noHeight = Engine::Mathf::Approximately(fittedSize.y, 0.0f);
  // Without this exit both ratios would be infinite and so would the scale.
  if (noWidth && noHeight) return 1.0f;
  const bool fit = mode == Mode::FitInParent;
  // A side of no size never decides: infinite for the smaller, negative
  // infinite for the larger.
  const float never = fit ? Engine::Mathf::Infinity : Engine::Mathf::NegativeInfinity;
  // For a 0 x 50 picture in a 100 x 100 placeholder, only the height counts: 100 / 50 gives 2 in
  // both modes.
  const float byWidth = noWidth ? never : placeholderSize.x / fittedSize.x;
  const float byHeight = noHeight ? never : placeholderSize.y / fittedSize.y;
  return fit ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight);
}

void UIAspectFitter::Update() {
  Engine::UI::RectTransform* placeholder = m_PlaceholderTransform.get();
  Engine::UI::RectTransform* fitted = m_FittedTransform.get();
  if (placeholder == nullptr || fitted == nullptr) return;
  const float factor = ScaleFactor(m_Mode, placeholder->rect().size(), fitted->sizeDelta());
  // The factor replaces the old scale and is not multiplied onto it.
  fitted->SetLocalScale(Engine::Vector3(factor));
}

}  // namespace Vesko::UI::Effects
