#pragma once
// Fades the full-screen overlay of the fade view towards its colour (opacity
// 1) or away from it (opacity 0). The overlay takes the requested colour as
// soon as the step is built. A fade whose overlay already shows the target
// opacity, or whose duration is 0, counts as done from the start and only
// sets the target on its first update. The opacity follows elapsed time
// linearly; the end sets the target exactly, so a skipped fade leaves the
// overlay at 0 or 1. A destroyed canvas group or image is left alone.

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "game/feedback/IFeedback.h"

namespace Vesko::View {

class FeedbackCameraFade : public Feedback::IFeedback {
public:
  static constexpr const char* kChannel = "FeedbackCameraFade";
  static constexpr const char* kFadeChannel = "Fade";
  static constexpr const char* kZeroDurationWarning = "camera fade duration set to 0, check if this is intended.";

  FeedbackCameraFade(bool fadeToColor, const Engine::Color& fadeColor, float duration,
                     Engine::UI::CanvasGroup* canvasGroup, Engine::UI::Image* fadeImage);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override { return m_TimeElapsed >= m_Duration; }

private:
  float Target() const { return m_IsFadeOut ? 1.0f : 0.0f; }
  void SetOpacity(float opacity);

  bool m_IsFadeOut;
  Engine::Ref<Engine::UI::CanvasGroup> m_CanvasGroup;
  float m_Duration;
  float m_TimeElapsed = 0.0f;
};

}  // namespace Vesko::View
