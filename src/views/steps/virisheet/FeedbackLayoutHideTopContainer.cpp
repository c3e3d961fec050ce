/*
 * Moves two layout values together, from starting points the caller supplies, on one clock that
 * OnStart zeroes and OnUpdate advances. OnEnd writes both targets without looking at the clock.
 */
#include "views/steps/virisheet/FeedbackLayoutHideTopContainer.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "views/steps/virisheet/TimedStepProgress.h"
#include "views/layout/IIngameLayout.h"

namespace Vesko::Feedback {

// The starting values are not read from the layout, so if they differ from what it shows, the
// first update makes a jump.
FeedbackLayoutHideTopContainer::FeedbackLayoutHideTopContainer(View::IIngameLayout* ingameLayout,
                                                               float previousTopYAnchor, float targetTopYAnchor,
                                                               float previousLeftTopOffset, float targetLeftTopOffset,
                                                               float timeToLoad)
    : m_Layout(ingameLayout),
      m_PreviousTopYAnchor(previousTopYAnchor),
      m_TargetTopYAnchor(targetTopYAnchor),
      m_PreviousLeftTopOffset(previousLeftTopOffset),
      m_TargetLeftTopOffset(targetLeftTopOffset),
      m_Duration(timeToLoad) {}

void FeedbackLayoutHideTopContainer::OnStart() { m_Elapsed = 0.0f; }

void FeedbackLayoutHideTopContainer::OnUpdate() {
  m_Elapsed += Engine::Time::deltaTime();
  View::IIngameLayout* layout = m_Layout.get();
  if (!layout) return;
  // One progress value drives both blends and keeps them in step: at 0.1 s of 0.4 s it is 0.25, so
  // an anchor going 1 to 0.8 is at 0.95 and an offset going 0 to -40 is at -10.
  const float t = ClampedProgress(m_Elapsed, m_Duration);
  layout->SetTopAnchors(Engine::Mathf::Lerp(m_PreviousTopYAnchor, m_TargetTopYAnchor, t),
                        Engine::Mathf::Lerp(m_PreviousLeftTopOffset, m_TargetLeftTopOffset, t));
}

void FeedbackLayoutHideTopContainer::OnEnd() {
  if (View::IIngameLayout* layout = m_Layout.get()) layout->SetTopAnchors(m_TargetTopYAnchor, m_TargetLeftTopOffset);
}

bool FeedbackLayoutHideTopContainer::IsFinished() { return m_Elapsed > m_Duration; }

}  // namespace Vesko::Feedback
