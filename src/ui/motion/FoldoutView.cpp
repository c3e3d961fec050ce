/*
 * Animates a fold by a routine that calls _StepFoldout once per frame until it reports the end;
 * ChangeState starts it and replaces one still running.
 */
#include "ui/motion/FoldoutView.h"

#include <algorithm>

#include "engine/async/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Vesko::UI::Motion {

void FoldoutView::ChangeState(bool foldoutState) {
  if (foldoutState == m_FoldoutOpen) return;
  m_FoldoutOpen = foldoutState;
  // Two routines left running would push the same progress in opposite directions.
  if (m_ActiveRoutine) StopRoutine(m_ActiveRoutine);
  m_ActiveRoutine = StartRoutine(_AnimateFoldout());
}

bool FoldoutView::isAnimating() const { return m_ActiveRoutine && Engine::RoutineScheduler::IsRunning(m_ActiveRoutine); }

bool FoldoutView::_StepFoldout(bool opening, float deltaTime) {
  // Tested before moving, so the step that passes the bound still sets the final height. At speed
  // 4 and 0.1 s frames, progress goes 0.4, 0.8, 1.2, and the next call ends it.
  if (opening ? m_FoldoutProgress >= 1.0f : m_FoldoutProgress <= 0.0f) return false;
  m_FoldoutProgress += (opening ? m_FoldoutSpeed : -m_FoldoutSpeed) * deltaTime;
  Engine::UI::RectTransform* placeholder = m_FoldoutPlaceholder.get();
  if (placeholder == nullptr) return true;
  const float contentHeight = m_FoldoutContent ? m_FoldoutContent->rect().height : 0.0f;
  const float height = contentHeight * std::clamp(m_FoldoutProgress, 0.0f, 1.0f);
  placeholder->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, height);
  Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(placeholder);
  return true;
}

Engine::Routine FoldoutView::_AnimateFoldout() {
  // The state travels as parameters, which the coroutine keeps, not as captures, which would die
  // with the lambda.
  return [](Engine::Ref<FoldoutView> self, bool opening) -> Engine::Routine {
    while (FoldoutView* view = self.get()) {
      if (!view->_StepFoldout(opening, Engine::Time::deltaTime())) break;
      co_await Engine::NextFrame{};
    }
  }(Engine::Ref<FoldoutView>(this), m_FoldoutOpen);
}

}  // namespace Vesko::UI::Motion
