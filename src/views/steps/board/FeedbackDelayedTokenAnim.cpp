/*
 * Plays a token animation at the moment the token's mover reports a chosen event, and counts its
 * length from there. OnStart subscribes to that event, the listener calls StartAnim, and
 * m_IsActive then lets OnUpdate advance the base class timer. If the mover is at rest before the
 * event, m_GaveUp finishes the step instead. The mover is checked from the first update on, so the
 * walk has to be under way by then.
 */
#include "views/steps/board/FeedbackDelayedTokenAnim.h"

#include "core/logging/M.h"
#include "engine/runtime/Time.h"
#include "views/steps/board/BoardStepSupport.h"
#include "views/board/PlayerView.h"

namespace Vesko::Feedback {

using View::NavMeshAgentMover;

FeedbackDelayedTokenAnim::FeedbackDelayedTokenAnim(View::PlayerView* playerView, std::string anim,
                                                   EAgentMoverEvent evt, float crossFadeTime, float addTime)
    : m_IsCrossFade(crossFadeTime > 0.0f), m_CrossFadetime(crossFadeTime), m_Event(evt) {
  // The duration is measured here although the timer starts later. If it comes to zero or less,
  // for instance without a view and with no addTime, IsFinished is true without any event.
  _Init(playerView, std::move(anim), addTime);
}

void FeedbackDelayedTokenAnim::OnStart() {
  View::PlayerView* view = m_PlayerView.get();
  if (NavMeshAgentMover* mover = view ? view->AgentMover() : nullptr) {
    if (m_Event == EAgentMoverEvent::NEAR_DESTINATION) {
      m_Listeners.Add(*mover, &NavMeshAgentMover::OnNearDestination,
                                          [this](const std::string& id) { StartAnim(id); });
    } else if (m_Event == EAgentMoverEvent::NEAR_INSIDE_DOOR) {
      m_Listeners.Add(
          *mover, &NavMeshAgentMover::OnNearDoorFromInside,
          [this](const std::string& id, const std::string& room) { StartAnim(id, room); });
    }
  }
  QztLogger::M::Log(kDelayedLogChannel,
                    "on start token anim " + m_Anim + " # " + std::to_string(static_cast<int>(m_Event)));
}

void FeedbackDelayedTokenAnim::StartAnim(const std::string& playerId) {
  View::PlayerView* view = m_PlayerView.get();
  // A repeated event must not restart the state midway, and events of other players' tokens are
  // ignored.
  if (m_IsActive || !view || playerId != PlayerIdOf(view)) return;
  m_IsActive = true;
  // The step is already active here, so without an animator it still runs for its duration.
  if (Engine::IAnimator* animator = view->TokenAnimator()) {
    if (m_IsCrossFade) {
      animator->CrossFade(m_Anim, m_CrossFadetime);
    } else {
      animator->Play(m_Anim);
    }
  }
}

// The door event also brings a room, which makes no difference to the animation.
void FeedbackDelayedTokenAnim::StartAnim(const std::string& playerId, const std::string& /*roomCardId*/) {
  StartAnim(playerId);
}

void FeedbackDelayedTokenAnim::OnUpdate() {
  if (m_IsActive) {
    // Time spent waiting for the event is not counted: an event after 2 s with a 1 s animation
    // ends the step at about 3 s.
    m_Timer += Engine::Time::deltaTime();
    return;
  }
  // No event yet: a mover that has stopped (or is gone) will raise none.
  View::PlayerView* view = m_PlayerView.get();
  const NavMeshAgentMover* mover = view ? view->AgentMover() : nullptr;
  if (!mover || !mover->Moving()) {
    m_GaveUp = true;
    QztLogger::M::Log(kDelayedLogChannel, "token anim " + m_Anim + " without its event: the mover is not moving");
  }
}

void FeedbackDelayedTokenAnim::OnEnd() {
  // The listeners capture this step, so they are removed before it can be discarded.
  m_Listeners.Clear();
  m_IsActive = false;
  QztLogger::M::Log(kDelayedLogChannel,
                    "on end token anim " + m_Anim + " # " + std::to_string(static_cast<int>(m_Event)));
}

}  // namespace Vesko::Feedback
