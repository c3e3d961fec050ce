#pragma once
// Grows or shrinks a text label's auto-size font range: from the label's
// maximum size when the step starts (taken as the start of both the minimum
// and the maximum) to the targets, by elapsed time without easing (the
// delta is added before it is used). Finished only once the elapsed time
// is strictly greater than the duration; its end sets both targets.

#include "engine/scene/Ref.h"
#include "engine/ui/text/TextLabel.h"
#include "game/feedback/Feedback.h"

namespace Vesko::Feedback::Common {

class FeedbackChangeFontSize : public Feedback {
public:
  FeedbackChangeFontSize(Engine::UI::TextLabel* labelToChange, float targetFontSize, float duration)
      : FeedbackChangeFontSize(labelToChange, targetFontSize, targetFontSize, duration) {}
  FeedbackChangeFontSize(Engine::UI::TextLabel* labelToChange, float targetFontSizeMin, float targetFontSizeMax,
                         float duration);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override { return m_Time > m_Duration; }

private:
  Engine::Ref<Engine::UI::TextLabel> m_Label;
  float m_TargetMin;
  float m_TargetMax;
  float m_Duration;
  float m_StartSize = 0.0f;
  float m_Time = 0.0f;
};

}  // namespace Vesko::Feedback::Common
