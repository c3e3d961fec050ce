#pragma once
// Showing and hiding one picture of the interaction view: the show sets the
// picture up with the player and the pose when it starts, then shows it;
// the hide is a sequence of one step hiding it.

#include <string>

#include "engine/scene/Ref.h"
#include "game/feedback/SequentialFeedback.h"
#include "views/match/interaction/InteractingPlayerView.h"

namespace Vesko::Feedback {

class FeedbackPlayerInteractionViewShowPlayer : public SequentialFeedback {
public:
  FeedbackPlayerInteractionViewShowPlayer(View::InteractingPlayerView* interactingPlayerView, std::string playerId,
                                          View::InteractingPlayerView::EPose pose);
  void OnStart() override;

private:
  Engine::Ref<View::InteractingPlayerView> m_View;
  std::string m_PlayerId;
  View::InteractingPlayerView::EPose m_Pose;
};

class FeedbackPlayerInteractionViewHidePlayer : public SequentialFeedback {
public:
  explicit FeedbackPlayerInteractionViewHidePlayer(View::InteractingPlayerView* interactingPlayerView);
};

}  // namespace Vesko::Feedback
