/*
 * Holds a sequence back until a token nears its door, or until it is clear that this will not
 * happen. OnStart subscribes to the mover, whose event sets m_Opened, while OnUpdate polls the
 * mover for the cases where no event comes. OnEnd drops the subscription, which captures this
 * step.
 */
#include "views/steps/board/FeedbackDelayedByTokenEvent.h"

#include "core/logging/M.h"
#include "engine/runtime/Time.h"
#include "views/steps/board/BoardStepSupport.h"
#include "views/board/PlayerView.h"

namespace Vesko::Feedback {

using View::NavMeshAgentMover;

FeedbackDelayedByTokenEvent::FeedbackDelayedByTokenEvent(View::PlayerView* playerView, EAgentMoverEvent evt)
    : m_Event(evt), m_PlayerView(playerView) {}

void FeedbackDelayedByTokenEvent::OnStart() {
  View::PlayerView* view = m_PlayerView.get();
  NavMeshAgentMover* mover = view ? view->AgentMover() : nullptr;
  // For another event no listener is added, and only the polling in OnUpdate can then open the
  // gate.
  if (!mover || m_Event != EAgentMoverEvent::NEAR_INSIDE_DOOR) return;
  m_Listeners.Add(
      *mover, &NavMeshAgentMover::OnNearDoorFromInside,
      [this](const std::string& id, const std::string&) { _OnNearDoorFromInside(id); });
}

void FeedbackDelayedByTokenEvent::_OnNearDoorFromInside(const std::string& playerId) {
  // The event carries a player id, and one for another player's token must not open this gate.
  if (playerId != PlayerIdOf(m_PlayerView.get())) return;
  m_IsActive = true;
  m_Opened = true;
}

void FeedbackDelayedByTokenEvent::OnUpdate() {
  if (m_IsActive) return;
  View::PlayerView* view = m_PlayerView.get();
  const NavMeshAgentMover* mover = view ? view->AgentMover() : nullptr;
  if (!mover) {
    m_Opened = true;
    return;
  }
  if (mover->Moving()) {
    // Remembered because a mover at rest means two things: before this it has yet to set off,
    // afterwards it has finished.
    m_SeenMoving = true;
    return;
  }
  // Walked and stopped without coming near the door: nothing will raise it.
  if (m_SeenMoving) {
    m_Opened = true;
    return;
  }
  // Adds up only the time before the first movement, as a token that has walked returns above. At
  // 0.5 s a frame, the sixth still frame reaches 3.0 and opens the gate.
  m_StillFor += Engine::Time::deltaTime();
  if (m_StillFor >= kNeverMovedSeconds) {
    QztLogger::M::LogWarning("FeedbackDelayedByTokenEvent",
                             "The token of " + PlayerIdOf(view) + " never started to walk: the gate opens.");
    m_Opened = true;
  }
}

void FeedbackDelayedByTokenEvent::OnEnd() {
  m_Listeners.Clear();
  m_IsActive = false;
}

}  // namespace Vesko::Feedback
