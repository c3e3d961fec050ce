/*
 * Starts the hover size tween from an instance's duration and holds the shared pointer through
 * which one instance is published.
 */
#include "ui/utils/UIControlSettings.h"

#include "engine/tween/Glidex.h"

namespace Vesko {

int UIControlSettings::CreateHoverTween(Engine::UI::RectTransform* target, Engine::Vector2 hoverTargetSizeDelta) const {
  return Engine::Tween::Glidex::Size(target, hoverTargetSizeDelta, HoverCursorTweenDuration)
      .SetEase(Engine::Tween::EGlidexEase::EaseOutCirc)
      .Id();
}

std::shared_ptr<UIControlSettings>& UIControlSettings::Published() {
  // Returned by reference, so assigning to the result replaces the instance for later readers.
  static std::shared_ptr<UIControlSettings> s_Published;
  return s_Published;
}

}  // namespace Vesko
