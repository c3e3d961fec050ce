/*
 * Blends a rectangle's anchors and size from a snapshot taken at the start to the target values,
 * then sets the targets exactly at the end. If the rectangle disappears midway, time still counts
 * and the step can finish.
 */
#include "views/steps/virisheet/FeedbackChangeBackgroundImageMode.h"

#include "engine/math/Vectors.h"
#include "engine/runtime/Time.h"
#include "engine/ui/core/RectTransform.h"
#include "views/steps/virisheet/TimedStepProgress.h"

namespace Vesko::Feedback {

FeedbackChangeBackgroundImageMode::FeedbackChangeBackgroundImageMode(Engine::UI::RectTransform* imageRectTransform,
                                                                     Engine::Vector2 newAnchorMin,
                                                                     Engine::Vector2 newAnchorMax,
                                                                     Engine::Vector2 newSizeDelta, float duration)
    : m_Rect(imageRectTransform),
      m_NewAnchorMin(newAnchorMin),
      m_NewAnchorMax(newAnchorMax),
      m_NewSizeDelta(newSizeDelta),
      m_Duration(duration) {}

void FeedbackChangeBackgroundImageMode::OnStart() {
  m_Elapsed = 0.0f;
  // The snapshot is taken now rather than in the constructor, so changes made by earlier steps are
  // the starting point.
  if (Engine::UI::RectTransform* rect = m_Rect.get()) {
    m_FromAnchorMin = rect->anchorMin();
    m_FromAnchorMax = rect->anchorMax();
    m_FromSizeDelta = rect->sizeDelta();
  }
}

void FeedbackChangeBackgroundImageMode::OnUpdate() {
  m_Elapsed += Engine::Time::deltaTime();
  Engine::UI::RectTransform* rect = m_Rect.get();
  if (!rect) return;
  // With a duration of 2 and 0.5 elapsed, t is 0.25, so a width going from 100 to 300 is set to
  // 150.
  const float t = ClampedProgress(m_Elapsed, m_Duration);
  rect->SetAnchorMin(Engine::Vectors::Lerp(m_FromAnchorMin, m_NewAnchorMin, t));
  rect->SetAnchorMax(Engine::Vectors::Lerp(m_FromAnchorMax, m_NewAnchorMax, t));
  rect->SetSizeDelta(Engine::Vectors::Lerp(m_FromSizeDelta, m_NewSizeDelta, t));
}

// Needed because the end may come without a final update at full progress.
void FeedbackChangeBackgroundImageMode::OnEnd() {
  Engine::UI::RectTransform* rect = m_Rect.get();
  if (!rect) return;
  rect->SetAnchorMin(m_NewAnchorMin);
  rect->SetAnchorMax(m_NewAnchorMax);
  rect->SetSizeDelta(m_NewSizeDelta);
}

// A duration of zero is finished at once, as 0 >= 0.
bool FeedbackChangeBackgroundImageMode::IsFinished() { return m_Elapsed >= m_Duration; }

}  // namespace Vesko::Feedback
