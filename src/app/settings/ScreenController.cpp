/*
 * Polls the window size each frame and, on a change, recomputes the values derived from it before
 * raising the events.
 */
#include "app/settings/ScreenController.h"

#include "ui/utils/ScreenUtils.h"
#include "ui/utils/UICanvasUtils.h"

namespace Vesko {

using Utils::ScreenUtils;
using Utils::UICanvasUtils;

// For example, 1920 x 1200 has a ratio of 1.6 and gives 0, while 2560 x 1080 is about 2.37 and
// gives 1.
float ScreenController::MatchValueFor(int width, int height) {
  return ScreenUtils::AspectRatioOf(width, height) > kHeightMatchedAspect ? 1.0f : 0.0f;
}

void ScreenController::Awake() { _Apply(ScreenUtils::GetCurrentGameWindowSize()); }

void ScreenController::Update() {
  const std::pair<int, int> size = ScreenUtils::GetCurrentGameWindowSize();
  if (size == m_ScreenSize) return;
  // Stored before the events go out, so a handler that reads this controller already sees the new
  // values.
  _Apply(size);
  ScreenSizeChangedEvent.Invoke(m_ScreenSize.first, m_ScreenSize.second);
  CanvasScalerScreenMatchModeValueChangedEvent.Invoke(m_CanvasScalerScreenMatchValue);
}

void ScreenController::_Apply(std::pair<int, int> size) {
  m_ScreenSize = size;
  m_CanvasScalerScreenMatchValue = MatchValueFor(size.first, size.second);
  UICanvasUtils::CalculateScaleFactor(m_CanvasScalerScreenMatchValue);
}

}  // namespace Vesko
