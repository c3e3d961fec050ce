#pragma once
// The log and score lists size their content to the lines they hold.

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Vesko::View::Analysis {

// The height of a line's rectangle; 0 for a line without one.
inline float LineHeight(const Engine::Component& line) {
  const auto* rect = dynamic_cast<const Engine::UI::RectTransform*>(line.transform());
  return rect != nullptr ? rect->rect().height : 0.0f;
}

// Sets the container's height and lays its lines out at once, so that the
// scroll position read next is the new one.
inline void SetListHeight(Engine::UI::RectTransform* container, float height) {
  if (container == nullptr) return;
  container->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, height);
  Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(container);
}

}  // namespace Vesko::View::Analysis
