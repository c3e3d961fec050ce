#pragma once
// The log and score lists size their content to the lines they hold.

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Vesko::View::Analysis {

// Sets the container's height and lays its lines out at once, so that the
// scroll position read next is the new one.
inline void SetListHeight(Engine::UI::RectTransform* container, float height) {
  if (container == nullptr) return;
  container->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, height);
  Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(container);
}

}  // namespace Vesko::View::Analysis
