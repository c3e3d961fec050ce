#pragma once
// Watches the window size on the root scene object. On a change it keeps the
// canvas match value (0: the UI scales by the width against the 3840 x 2160
// reference, 1: by the height) and the shared UI scale factor current, then
// tells its subscribers: first the new size, then the match value, which is
// raised on every size change whether or not it moved. Values are valid from
// the component's creation; nothing is raised then.

#include <string_view>
#include <utility>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"

namespace Vesko {

class ScreenController : public Engine::Component {
public:
  // Wider than 16:9 (as a single-precision number) after the two-decimal
  // rounding: a 16:9 window rounds to 1.78 and already counts as wider.
  static constexpr float kHeightMatchedAspect = 1.7777778f;

  Engine::Event<int, int> ScreenSizeChangedEvent;
  Engine::Event<float> CanvasScalerScreenMatchModeValueChangedEvent;

  const std::pair<int, int>& ScreenSize() const { return m_ScreenSize; }
  float CanvasScalerScreenMatchValue() const { return m_CanvasScalerScreenMatchValue; }

  // The match value for a window of this size.
  static float MatchValueFor(int width, int height);

  std::string_view className() const override { return "ScreenController"; }

protected:
  void Awake() override;
  void Update() override;

private:
  void _Apply(std::pair<int, int> size);

  std::pair<int, int> m_ScreenSize{0, 0};
  float m_CanvasScalerScreenMatchValue = 0.0f;
};

}  // namespace Vesko
