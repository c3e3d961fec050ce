#pragma once
// A token animation that waits for an event of the token's mover: the
// token comes near its door from inside its room (NEAR_INSIDE_DOOR) or
// near its destination (NEAR_DESTINATION). Then it cross-fades (or, with
// no cross-fade time, switches) the token into the state and lasts the
// animation's length from there. When the mover stops, or never moves,
// without the event having come, the step gives up and finishes: a walk
// the mover decided not to make raises no events.

#include <string>

#include "views/steps/board/FeedbackBaseTokenAnim.h"
#include "views/steps/board/MoverListeners.h"
#include "views/board/NavMeshAgentMover.h"

namespace Vesko::Feedback {

class FeedbackDelayedTokenAnim : public FeedbackBaseTokenAnim {
public:
  using EAgentMoverEvent = View::NavMeshAgentMover::EAGENTMOVEREVENTS;
  static constexpr const char* kDelayedLogChannel = "TokenDelayedAnim";

  FeedbackDelayedTokenAnim(View::PlayerView* playerView, std::string anim, EAgentMoverEvent evt, float crossFadeTime,
                           float addTime);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override { return m_GaveUp || FeedbackBaseTokenAnim::IsFinished(); }

  EAgentMoverEvent Event() const { return m_Event; }
  float CrossFadeTime() const { return m_CrossFadetime; }
  bool IsActive() const { return m_IsActive; }

  void StartAnim(const std::string& playerId);
  void StartAnim(const std::string& playerId, const std::string& roomCardId);

private:
  bool m_IsCrossFade;
  float m_CrossFadetime;
  bool m_IsActive = false;
  bool m_GaveUp = false;
  EAgentMoverEvent m_Event;
  MoverListeners m_Listeners;
};

}  // namespace Vesko::Feedback
