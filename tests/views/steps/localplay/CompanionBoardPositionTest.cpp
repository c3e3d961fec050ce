// The quick load's step that puts one player's token on the phone's board.

#include <gtest/gtest.h>

#include "views/steps/board/TokenTestSupport.h"
#include "views/steps/localplay/FeedbackLoadCompanionAppPlayerBoardPosition.h"

namespace {

using TokenTesting::TokenTest;
using Vesko::Feedback::FeedbackLoadCompanionAppPlayerBoardPosition;
using Vesko::Utils::Coord;

class CompanionBoardPosition : public TokenTest {};

TEST_F(CompanionBoardPosition, PutsThatPlayersTokenOnTheGameViewsBoardAndNoOtherOne) {
  Place("p1", Coord(7, 7), Coord(2, 11));
  Place("p2", Coord(7, 7), Coord(10, 7));
  const Engine::Vector3 p1Before = walker.view->transform()->position();
  EXPECT_NE(other.view->transform()->position(), Engine::Vector3(10, 0, 7));
  FeedbackLoadCompanionAppPlayerBoardPosition step(*context, "p2");
  step.OnStart();
  EXPECT_TRUE(step.IsFinished()) << "the board-position step ran in the start";
  step.OnEnd();
  EXPECT_EQ(other.view->transform()->position(), Engine::Vector3(10, 0, 7));
  EXPECT_EQ(walker.view->transform()->position(), p1Before);

  // Without a game view or board there is nothing to place, and no crash.
  context->SetGameView(nullptr);
  FeedbackLoadCompanionAppPlayerBoardPosition none(*context, "p2");
  none.OnStart();
  none.OnEnd();
}

}  // namespace
