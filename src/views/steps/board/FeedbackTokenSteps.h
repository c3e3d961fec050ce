#pragma once
// The small token steps, each finished at once unless said otherwise:
// switching a token's collider (in the end), waiting until a token has
// left its room, marking a token selected (in the end), showing or hiding
// every player's token (collected at the start, switched in the end) and
// marking a token's reachable squares (in the end). Tokens that are gone
// are left alone.

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "views/board/IPlayerView.h"

namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class IBoardSceneView;
class IBoardView;
class NavMeshAgentMover;
class PlayerView;
}  // namespace Vesko::View

namespace Vesko::Feedback {

class FeedbackChangePlayerTokenColliderStatus : public Feedback {
public:
  FeedbackChangePlayerTokenColliderStatus(View::PlayerView* playerView, bool newState);
  void OnEnd() override;

  bool NewState() const { return m_NewState; }

private:
  Engine::Ref<View::PlayerView> m_PlayerView;
  bool m_NewState;
};

// Finished once the token's mover, seen moving, is out of its room, or
// stopped; a token without a mover does not hold the presentation.
class FeedbackWaitForPlayerLeaveRoom : public Feedback {
public:
  FeedbackWaitForPlayerLeaveRoom(Logic::GameContext& gameContext, View::IBoardSceneView* boardView,
                                 const std::string& playerId);
  bool IsFinished() override;

private:
  Engine::Ref<View::NavMeshAgentMover> m_playerAgentMover;
  bool m_AlreadyMoved = false;
};

class FeedbackSetPlayerSelected : public Feedback {
public:
  // The token is looked up now.
  FeedbackSetPlayerSelected(Logic::GameContext& gameContext, View::IBoardSceneView* boardView,
                            const std::string& playerId, bool newSelected);
  void OnEnd() override;

private:
  Engine::Ref<View::PlayerView> m_PlayerView;
  bool m_Selected;
};

// A sequence that is never given children.
class FeedbackSetPlayerViewsState : public SequentialFeedback {
public:
  FeedbackSetPlayerViewsState(Logic::GameContext& gameContext, View::IBoardView* boardView, bool newState);
  void OnStart() override;
  void OnEnd() override;

private:
  Logic::GameContext* m_GameContext;
  View::IBoardView* m_BoardView;
  std::vector<Engine::Ref<View::IPlayerView>> m_PlayerViews;
  bool m_NewState;
};

class FeedbackShowPlayerPotentialMoves : public Feedback {
public:
  FeedbackShowPlayerPotentialMoves(View::IPlayerView::ReachableSpaces reachableSpaces, View::IPlayerView* playerView);
  void OnEnd() override;

private:
  View::IPlayerView::ReachableSpaces m_ReachableSpaces;
  Engine::Ref<View::IPlayerView> m_PlayerView;
};

}  // namespace Vesko::Feedback
