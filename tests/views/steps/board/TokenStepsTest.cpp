// The small token steps: collider, selection, shown tokens, reachable
// squares and the wait until a token has left its room.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TokenTestSupport.h"
#include "game/feedback/FeedbackController.h"
#include "views/steps/board/FeedbackBoardPositionSteps.h"
#include "views/steps/board/FeedbackTokenSteps.h"

namespace {

using namespace TokenTesting;
using namespace Vesko::Feedback;

class TokenSteps : public TokenTest {};

TEST_F(TokenSteps, InstantStepsActInTheirEndOnLiveTokensOnly) {
  Vesko::View::IPlayerView::ReachableSpaces reachable;
  reachable[Coord(6, 3)] = 1;
  reachable[Coord(7, 3)] = 2;
  auto collider = std::make_shared<FeedbackChangePlayerTokenColliderStatus>(walker.view, true);
  auto selected = std::make_shared<FeedbackSetPlayerSelected>(*context, &board, "p1", true);
  auto moves = std::make_shared<FeedbackShowPlayerPotentialMoves>(reachable, walker.view);
  auto hidden = std::make_shared<FeedbackSetPlayerViewsState>(*context, &board, false);
  for (const auto& step : std::vector<FeedbackPtr>{collider, selected, moves, hidden}) {
    step->OnStart();
    EXPECT_TRUE(step->IsFinished());
  }
  EXPECT_FALSE(walker.view->ColliderEnabled());
  EXPECT_FALSE(walker.view->m_IsSelected);
  for (const auto& step : std::vector<FeedbackPtr>{collider, selected, moves, hidden}) step->OnEnd();
  EXPECT_TRUE(walker.view->ColliderEnabled());
  EXPECT_TRUE(walker.view->m_IsSelected);
  EXPECT_EQ(walker.view->PotentialMoves().size(), 2u);
  EXPECT_FALSE(walker.view->sceneObject()->activeSelf());
  EXPECT_FALSE(other.view->sceneObject()->activeSelf());

  // The views were collected when the step started: a token added later is
  // not touched, one destroyed meanwhile is skipped.
  auto shown = std::make_shared<FeedbackSetPlayerViewsState>(*context, &board, true);
  shown->OnStart();
  Engine::Object::DestroyImmediate(other.view->sceneObject());
  shown->OnEnd();
  EXPECT_TRUE(walker.view->sceneObject()->activeSelf());

  // A selection step looks its token up when it is built.
  auto late = std::make_shared<FeedbackSetPlayerSelected>(*context, &board, "p2", true);
  late->OnEnd();
}

TEST_F(TokenSteps, TheRoomIsLeftOnceTheMovingTokenIsOutOfIt) {
  walker.mover->insideRoom = true;
  walker.mover->walk = {{}, {}, {}};
  FeedbackWaitForPlayerLeaveRoom wait(*context, &board, "p1");
  EXPECT_FALSE(wait.IsFinished());  // not seen moving yet
  walker.mover->MoveTo(*Player("p1"), *context, std::vector<Engine::Vector3>{{1, 0, 1}}, false);
  EXPECT_FALSE(wait.IsFinished());  // moving, still inside
  walker.mover->insideRoom = false;
  EXPECT_TRUE(wait.IsFinished());

  // Seen moving, then stopped inside: done too; never moving: waits.
  walker.mover->insideRoom = true;
  FeedbackWaitForPlayerLeaveRoom stopped(*context, &board, "p1");
  EXPECT_FALSE(stopped.IsFinished());
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(stopped.IsFinished());
  FeedbackWaitForPlayerLeaveRoom idle(*context, &board, "p1");
  EXPECT_FALSE(idle.IsFinished());
  // No token, or no board: nothing to wait for.
  EXPECT_TRUE(FeedbackWaitForPlayerLeaveRoom(*context, &board, "nobody").IsFinished());
  EXPECT_TRUE(FeedbackWaitForPlayerLeaveRoom(*context, nullptr, "p1").IsFinished());
}

TEST_F(TokenSteps, BoardPositionStepsPutTokensOnTheirSquaresAtOnce) {
  Place("p1", Coord(7, 7), Coord(2, 11));
  Place("p2", Coord(7, 7), Coord(10, 7));
  FeedbackUpdatePlayersBoardPositions all(*context, &board);
  all.OnStart();
  EXPECT_EQ(walker.view->transform()->position(), Engine::Vector3(2, 0, 11));
  EXPECT_EQ(other.view->transform()->position(), Engine::Vector3(10, 0, 7));
  Place("p2", Coord(10, 7), Coord(20, 21));
  FeedbackUpdatePlayerBoardPosition one(*context, &board, "p2");
  one.OnStart();
  EXPECT_EQ(other.view->transform()->position(), Engine::Vector3(10, 0, 7));  // not before its end
  one.OnEnd();
  EXPECT_EQ(other.view->transform()->position(), Engine::Vector3(20, 0, 21));
  // A player without a token, and no board: nothing.
  FeedbackUpdatePlayerBoardPosition(*context, &board, "nobody").OnEnd();
  FeedbackUpdatePlayersBoardPositions(*context, nullptr).OnStart();
}

}  // namespace
