#pragma once
// A gate: finished once the token's mover reports that the token came near
// its door from inside its room (NEAR_INSIDE_DOOR; any other event opens
// it never). Put at the head of a sequence beside the walk, what follows it
// starts at that moment. The walk beside it starts late (after the door
// animation and the fade), so a mover at rest opens the gate only once it
// has walked and stopped without the event; one that never starts to walk
// opens it after kNeverMovedSeconds, so that no sequence waits for ever.

#include <string>

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"
#include "views/steps/board/MoverListeners.h"
#include "views/board/NavMeshAgentMover.h"

namespace Vesko::View {
class PlayerView;
}

namespace Vesko::Feedback {

class FeedbackDelayedByTokenEvent : public Feedback {
public:
  using EAgentMoverEvent = View::NavMeshAgentMover::EAGENTMOVEREVENTS;

  static constexpr float kNeverMovedSeconds = 3.0f;

  FeedbackDelayedByTokenEvent(View::PlayerView* playerView, EAgentMoverEvent evt);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  // Stays true after the end, which deactivates the gate.
  bool IsFinished() override { return m_Opened; }

private:
  void _OnNearDoorFromInside(const std::string& playerId);

  bool m_IsActive = false;
  bool m_Opened = false;
  bool m_SeenMoving = false;
  float m_StillFor = 0.0f;
  EAgentMoverEvent m_Event;
  Engine::Ref<View::PlayerView> m_PlayerView;
  MoverListeners m_Listeners;
};

}  // namespace Vesko::Feedback
