/*
 * Drives a layout element's preferred width through an easing function. m_Finished is set by the
 * constructors or by OnUpdate, and once it is true updates do nothing, leaving the last write to
 * OnEnd.
 */
#include "views/steps/virisheet/FeedbackSetLayoutPreferredWidth.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/feedback/FeedbackUtils.h"

namespace Vesko::Feedback {

FeedbackSetLayoutPreferredWidth::FeedbackSetLayoutPreferredWidth(Engine::UI::LayoutElement* toChange, float fromWidth,
                                                                 float toWidth, float duration, EEasing easing)
    : m_ToChange(toChange),
      m_FromWidth(fromWidth),
      m_ToWidth(toWidth),
      m_Duration(duration),
      m_Easing(easing),
      m_Finished(!(duration > 0.0f)) {}

// Both widths are the target, so OnStart already writes the final value, and the easing is not
// used.
FeedbackSetLayoutPreferredWidth::FeedbackSetLayoutPreferredWidth(Engine::UI::LayoutElement* toChange, float targetWidth)
    : m_ToChange(toChange),
      m_FromWidth(targetWidth),
      m_ToWidth(targetWidth),
      m_Duration(0.0f),
      m_Easing(EEasing::None),
      m_Finished(true) {}

void FeedbackSetLayoutPreferredWidth::OnStart() {
  m_Time = 0.0f;
  _SetWidth(m_FromWidth);
}

void FeedbackSetLayoutPreferredWidth::OnUpdate() {
  if (m_Finished) return;
  // m_Time is advanced only after the width is shown, so the first update uses time 0. The early
  // return above keeps a zero duration out of this division.
  const float p = FeedbackUtils::GetEasingFunction(m_Easing)(std::clamp(m_Time / m_Duration, 0.0f, 1.0f));
  // The eased value is clamped so that an easing which overshoots cannot push the width past
  // either end: from 100 to 200, 1.1 still gives 200.
  _SetWidth(m_FromWidth + std::clamp(p, 0.0f, 1.0f) * (m_ToWidth - m_FromWidth));
  if (p >= 1.0f)
    m_Finished = true;
  else
    m_Time += Engine::Time::deltaTime();
}

void FeedbackSetLayoutPreferredWidth::OnEnd() { _SetWidth(m_ToWidth); }

void FeedbackSetLayoutPreferredWidth::_SetWidth(float width) const {
  if (Engine::UI::LayoutElement* element = m_ToChange.get()) element->SetPreferredWidth(width);
}

}  // namespace Vesko::Feedback
