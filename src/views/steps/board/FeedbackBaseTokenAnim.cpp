/*
 * A token animation's length is fixed once, when the step is built, and frame time is then counted
 * up against it. The animator is touched only in OnStart.
 */
#include "views/steps/board/FeedbackBaseTokenAnim.h"

#include "core/logging/M.h"
#include "engine/runtime/Time.h"
#include "views/board/PlayerView.h"

namespace Vesko::Feedback {

void FeedbackBaseTokenAnim::_Init(View::PlayerView* playerView, std::string anim, float addTime) {
  m_PlayerView = playerView;
  m_Anim = std::move(anim);
  // A 1.5 s animation with addTime -0.3 lasts 1.2 s. Without a view only addTime remains, so zero
  // or less finishes at once.
  m_Duration = (playerView ? playerView->GetAnimLength(m_Anim) : 0.0f) + addTime;
}

void FeedbackBaseTokenAnim::OnUpdate() { m_Timer += Engine::Time::deltaTime(); }

void FeedbackSimpleTokenAnim::OnStart() {
  View::PlayerView* view = m_PlayerView.get();
  if (Engine::IAnimator* animator = view ? view->TokenAnimator() : nullptr) animator->CrossFade(m_Anim, kCrossFade);
  QztLogger::M::Log(kLogChannel, "on start simple anim " + m_Anim);
}

void FeedbackSimpleTokenAnim::OnEnd() { QztLogger::M::Log(kLogChannel, "on end simple anim " + m_Anim); }

}  // namespace Vesko::Feedback
