// The board view as the path search's board surface: square positions from
// the square views, points snapped to the navigation mesh, and the search's
// world positions on a real mesh.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "game/board/AStar.h"
#include "game/board/AStarNode.h"
#include "game/board/BoardTestSupport.h"
#include "game/state/GameData.h"
#include "views/board/BoardNavigation.h"
#include "views/board/BoardView.h"

namespace {

using namespace BoardTesting;
using Vesko::AStar;
using Vesko::AStarNode;
using Vesko::AStarPath;
using Vesko::BoardNavigation;
using Vesko::View::BoardView;

class BoardSurface : public ::testing::Test {
protected:
  void SetUp() override { board = BuildModel(PathBoard(), "Harrowmere_Paths"); }

  std::unique_ptr<GameBoard> board;
  BoardView view;
};

TEST_F(BoardSurface, SquaresWithoutAViewHaveNoPositionAndWithoutAMeshAPointIsItsOwnSnap) {
  EXPECT_FALSE(view.SquarePosition(Coord(5, 1)));
  EXPECT_THROW(view.GetBoardSpaceView(Coord(5, 1)), std::out_of_range);
  view.LoadBoard(*board, nullptr);
  EXPECT_EQ(view.SpaceViewCount(), static_cast<int>(board->GetBoard()->Spaces.size()));
  ASSERT_TRUE(view.SquarePosition(Coord(5, 1)));
  EXPECT_EQ(*view.SquarePosition(Coord(5, 1)), view.GetBoardSpaceView(Coord(5, 1)).GetPosition());
  EXPECT_FALSE(view.SquarePosition(Coord(6, 0)));  // no square there
  const Engine::Vector3 point(3.0f, 7.0f, -2.0f);
  EXPECT_EQ(view.SnapToWalkable(point), point);
}

TEST_F(BoardSurface, PointsSnapToTheMeshWithinTheExtentOnly) {
  const std::shared_ptr<const BoardNavigation> navigation = BoardNavigation::Build(*board);
  ASSERT_NE(navigation, nullptr);
  view.LoadBoard(*board, navigation);
  const Engine::Vector3 centre = navigation->SquarePosition(Coord(5, 1));
  EXPECT_EQ(*view.SquarePosition(Coord(5, 1)), centre);
  // Above the square: down onto its floor.
  const auto snapped = view.SnapToWalkable(centre + Engine::Vector3(0.0f, 3.0f, 0.0f));
  ASSERT_TRUE(snapped);
  EXPECT_NEAR(snapped->x, centre.x, 1e-3f);
  EXPECT_NEAR(snapped->z, centre.z, 1e-3f);
  EXPECT_NEAR(snapped->y, 0.0f, 0.06f);
  const float far = 2.0f * BoardView::kNavMeshSnapExtent;
  EXPECT_FALSE(view.SnapToWalkable(centre + Engine::Vector3(0.0f, far, 0.0f)));
}

TEST_F(BoardSurface, WorldPositionsAreTheSquaresSnappedToTheMesh) {
  const std::shared_ptr<const BoardNavigation> navigation = BoardNavigation::Build(*board);
  ASSERT_NE(navigation, nullptr);
  view.LoadBoard(*board, navigation);
  AStar::WalkableTiles tiles;
  for (const auto& space : board->GetBoard()->Spaces) {
    if (!board->GetBoardLocation(space.Id)) tiles.emplace(space.Id, 1);
  }
  Vesko::Data::GameData game;
  AStar search;
  int distance = 0;
  std::vector<Coord> doors;
  const AStarPath path =
      search.GetAStarPath(game, *board, Coord(0, 0), Coord(6, 6), tiles, view, nullptr, true, 1, distance, doors);
  ASSERT_FALSE(path.Empty());
  for (const AStarNode* node : path.Nodes()) {
    const Engine::Vector3 centre = navigation->SquarePosition(node->coord);
    EXPECT_EQ(view.GetBoardSpaceView(node->coord).GetPosition(), centre);
    EXPECT_NEAR(node->worldPos.x, centre.x, 1e-3f) << node->coord.ToString();
    EXPECT_NEAR(node->worldPos.z, centre.z, 1e-3f) << node->coord.ToString();
    EXPECT_NEAR(node->worldPos.y, 0.0f, 0.06f) << node->coord.ToString();
    EXPECT_EQ(node->moveType, Vesko::View::OffMeshLinkMoveMethod::Grid);
  }
}

}  // namespace
