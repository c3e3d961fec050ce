/*
 * Drives a label's minimum and maximum font size from one captured start size by accumulated frame
 * time, and relies on OnStart running before OnUpdate because the start size is 0 until then.
 */
#include "presentation/steps/common/FeedbackChangeFontSize.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "presentation/steps/common/FeedbackAnchorSteps.h"

namespace Vesko::Feedback::Common {

FeedbackChangeFontSize::FeedbackChangeFontSize(Engine::UI::TextLabel* labelToChange, float targetFontSizeMin,
                                               float targetFontSizeMax, float duration)
    : m_Label(labelToChange), m_TargetMin(targetFontSizeMin), m_TargetMax(targetFontSizeMax), m_Duration(duration) {}

void FeedbackChangeFontSize::OnStart() {
  if (Engine::UI::TextLabel* label = m_Label.get()) m_StartSize = label->fontSizeMax();
}

void FeedbackChangeFontSize::OnUpdate() {
  m_Time += Engine::Time::deltaTime();
  const float ratio = ElapsedRatio(m_Time, m_Duration);
  if (Engine::UI::TextLabel* label = m_Label.get()) {
    // Both sizes leave from the same start: from 40 to targets of 10 and 20, half way gives a
    // minimum of 25 and a maximum of 30.
    label->SetFontSizeMin(Engine::Mathf::Lerp(m_StartSize, m_TargetMin, ratio));
    label->SetFontSizeMax(Engine::Mathf::Lerp(m_StartSize, m_TargetMax, ratio));
  }
}

void FeedbackChangeFontSize::OnEnd() {
  if (Engine::UI::TextLabel* label = m_Label.get()) {
    label->SetFontSizeMin(m_TargetMin);
    label->SetFontSizeMax(m_TargetMax);
  }
}

}  // namespace Vesko::Feedback::Common
