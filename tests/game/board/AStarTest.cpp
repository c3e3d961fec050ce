// The token path search on small drawn boards: the cost rules, the door
// rules, the shapes of the returned path, the world positions and the empty
// result. A small fake surface places the squares; the search over the
// board view and its navigation mesh is tested in tests/views/board.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "core/logging/M.h"
#include "game/board/AStar.h"
#include "game/board/AStarNode.h"
#include "game/board/AStarOpenList.h"
#include "game/host/IBoardSurface.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "support/TestSupport.h"

namespace {

using namespace BoardTesting;
using Engine::LogLevel;
using Vesko::AStar;
using Vesko::AStarNode;
using Vesko::AStarOpenList;
using Vesko::AStarPath;
using Vesko::Data::GameData;
using Vesko::Data::PlayerData;

std::vector<Coord> Squares(const AStarPath& path) {
  std::vector<Coord> out;
  for (const AStarNode* node : path.Nodes()) out.push_back(node->coord);
  return out;
}

// The squares of a board on the floor at (x, 0, y). A snap moves a point
// by lift, and finds nothing near the squares listed as off the floor.
class FakeSurface : public Vesko::Host::IBoardSurface {
public:
  explicit FakeSurface(const GameBoard* board = nullptr) : m_Board(board) {}
  std::optional<Engine::Vector3> SquarePosition(Coord square) const override {
    if (!m_Board || !m_Board->GetBoardSpace(square)) return std::nullopt;
    return Position(square);
  }
  std::optional<Engine::Vector3> SnapToWalkable(const Engine::Vector3& point) const override {
    for (const Coord& square : offFloor) {
      if (Position(square) == point) return std::nullopt;
    }
    return point + lift;
  }
  static Engine::Vector3 Position(Coord square) {
    return {static_cast<float>(square.x), 0.0f, static_cast<float>(square.y)};
  }

  Engine::Vector3 lift{0.0f};
  std::vector<Coord> offFloor;

private:
  const GameBoard* m_Board;
};

class PathSearch : public ::testing::Test {
protected:
  void SetUp() override {
    board = BuildModel(PathBoard(), "Harrowmere_Paths");
    surface = std::make_unique<FakeSurface>(board.get());
  }

  void Seat(Coord position) {
    auto player = std::make_shared<PlayerData>("p" + std::to_string(players.size()), Vesko::Data::EPlayerType::Human,
                                               "p", "p", std::nullopt, std::nullopt);
    player->ACTION_SetBoardPosition(position);
    players.push_back(player);
    game.ACTION_SetPlayers(players);
  }

  // Every corridor square of the drawing.
  AStar::WalkableTiles Corridors() const {
    AStar::WalkableTiles tiles;
    for (const auto& space : board->GetBoard()->Spaces) {
      if (!board->GetBoardLocation(space.Id)) tiles.emplace(space.Id, 1);
    }
    return tiles;
  }
  static AStar::WalkableTiles Tiles(const std::vector<Coord>& squares) {
    AStar::WalkableTiles tiles;
    for (const Coord& c : squares) tiles.emplace(c, 1);
    return tiles;
  }

  AStarPath Run(Coord start, Coord finish, AStar::WalkableTiles tiles, bool optimized = false, int turnCost = 1) {
    return search.GetAStarPath(game, *board, start, finish, tiles, *surface, nullptr, optimized, turnCost, distance,
                               doors);
  }

  std::unique_ptr<GameBoard> board;
  std::unique_ptr<FakeSurface> surface;
  std::vector<std::shared_ptr<PlayerData>> players;
  GameData game;
  AStar search;
  int distance = -7;
  std::vector<Coord> doors;
};

// [SECTION] Cost rules

TEST_F(PathSearch, NeighbouringCorridorSquaresAreOneStepWithoutATurn) {
  const AStarPath path = Run(Coord(5, 1), Coord(5, 2), Corridors());
  EXPECT_EQ(Squares(path), (std::vector<Coord>{Coord(5, 1), Coord(5, 2)}));
  EXPECT_EQ(distance, 1);
  EXPECT_EQ(search.TotalTiles(), 1);
  EXPECT_FLOAT_EQ(path.Nodes().back()->fitness, 1.0f);
  EXPECT_TRUE(doors.empty());
  // The top of the stack is the first point of the walk.
  EXPECT_EQ(path.Top().coord, Coord(5, 1));
  EXPECT_EQ(path.Top().parent, nullptr);
}

// Fitness of the finish node: each node adds its parent's fitness (not its
// cost), and a turn costs the turn cost + 1.
TEST_F(PathSearch, TheFinishFitnessFollowsTheCostRules) {
  struct Case {
    const char* what;
    Coord start, finish;
    std::vector<Coord> walkable;
    int turnCost;
    float fitness;
    int turnCostUsed;
  };
  const std::vector<Case> cases = {
      // (3,1): 1 + h 2 = 3; (3,2): 1 + 3 + h 1 = 5; (3,3): 1 + 5 = 6.
      {"three straight steps", Coord(3, 0), Coord(3, 3), {Coord(3, 1), Coord(3, 2)}, 1, 6.0f, 1},
      // (3,2): 1 + h 1 = 2; the turn into (4,2): (1 + 1) + 2 = 4.
      {"one turn at turn cost 1", Coord(3, 1), Coord(4, 2), {Coord(3, 2)}, 1, 4.0f, 1},
      {"one turn at turn cost 3", Coord(3, 1), Coord(4, 2), {Coord(3, 2)}, 3, 6.0f, 3},
      // Capped at 1000 / (1 walkable square + 1): the cap is set before the
      // search adds the finish.
      {"a turn cost above the cap", Coord(3, 1), Coord(4, 2), {Coord(3, 2)}, 100000, 503.0f, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AStarPath path = Run(c.start, c.finish, Tiles(c.walkable), false, c.turnCost);
    ASSERT_FALSE(path.Empty());
    EXPECT_FLOAT_EQ(path.Nodes().back()->fitness, c.fitness);
    EXPECT_EQ(search.TurnCost(), c.turnCostUsed);
  }
}

TEST_F(PathSearch, OfTwoEqualRoutesTheNeighbourBelowIsExpandedFirst) {
  // Via (3,2) or via (4,1): both reach (4,2) at fitness 4.
  const AStarPath path = Run(Coord(3, 1), Coord(4, 2), Tiles({Coord(3, 2), Coord(4, 1)}));
  EXPECT_EQ(Squares(path), (std::vector<Coord>{Coord(3, 1), Coord(3, 2), Coord(4, 2)}));
}

TEST_F(PathSearch, OptimizedPathsKeepOnlyTheStartTheCornersAndTheEnd) {
  const AStar::WalkableTiles corner = Tiles({Coord(3, 2), Coord(3, 1), Coord(4, 1)});
  const AStarPath full = Run(Coord(3, 3), Coord(5, 1), corner, false);
  EXPECT_EQ(Squares(full), (std::vector<Coord>{Coord(3, 3), Coord(3, 2), Coord(3, 1), Coord(4, 1), Coord(5, 1)}));
  EXPECT_EQ(distance, 4);
  const AStarPath optimized = Run(Coord(3, 3), Coord(5, 1), corner, true);
  EXPECT_EQ(Squares(optimized), (std::vector<Coord>{Coord(3, 3), Coord(3, 1), Coord(5, 1)}));
  EXPECT_EQ(distance, 4);
}

// [SECTION] Rooms and doors

TEST_F(PathSearch, FromARoomEveryDoorIsTriedAndOnlyAStrictlyLowerFitnessWins) {
  // (0,3) is one step from the second door's front square.
  EXPECT_EQ(Squares(Run(Coord(0, 0), Coord(0, 3), Corridors())), (std::vector<Coord>{Coord(1, 3), Coord(0, 3)}));
  // (3,3) is two steps from both fronts, at fitness 3 each: the first door stays.
  EXPECT_EQ(Squares(Run(Coord(0, 0), Coord(3, 3), Corridors())),
            (std::vector<Coord>{Coord(3, 1), Coord(3, 2), Coord(3, 3)}));
  // Leaving through the first door: that door, once.
  EXPECT_EQ(doors, (std::vector<Coord>{Coord(2, 1), Coord(3, 1)}));
}

TEST_F(PathSearch, ARoomIsEnteredStraightThroughADoorNeverSideways) {
  // From (3,4) the door square (4,4) is one step sideways, which its wall
  // forbids; the way in is straight through the other door.
  const AStarPath path = Run(Coord(3, 4), Coord(6, 6), Corridors());
  EXPECT_EQ(Squares(path), (std::vector<Coord>{Coord(3, 4), Coord(3, 5), Coord(4, 5)}));
  EXPECT_FLOAT_EQ(path.Nodes().back()->fitness, 4.0f);
  EXPECT_EQ(doors, (std::vector<Coord>{Coord(4, 5), Coord(3, 5)}));
}

TEST_F(PathSearch, RoomToRoomListsTheDoorLeftAndTheDoorEntered) {
  const AStarPath path = Run(Coord(0, 0), Coord(6, 6), Corridors());
  const std::vector<Coord> squares = Squares(path);
  ASSERT_GE(squares.size(), 2u);
  // Out of the lower door (fitness 9.65 against 10.65 from the other) and
  // in at the top door of the Chapel.
  EXPECT_EQ(squares.front(), Coord(1, 3));
  EXPECT_EQ(squares.back(), Coord(4, 4));
  EXPECT_EQ(doors, (std::vector<Coord>{Coord(1, 2), Coord(1, 3), Coord(4, 4), Coord(4, 3)}));
  EXPECT_EQ(distance, static_cast<int>(squares.size()) - 1);
}

TEST_F(PathSearch, OutAndBackIntoTheSameRoomListsTheDoorOnce) {
  // Both doors lead straight back in at fitness 1: the first pair stays.
  const AStarPath path = Run(Coord(0, 0), Coord(0, 1), Corridors());
  EXPECT_EQ(Squares(path), (std::vector<Coord>{Coord(3, 1), Coord(2, 1)}));
  EXPECT_EQ(doors, (std::vector<Coord>{Coord(2, 1), Coord(3, 1)}));
}

TEST_F(PathSearch, OccupiedSquaresAreWalkedPast) {
  Seat(Coord(3, 6));  // the mover
  Seat(Coord(3, 4));  // on the only corridor square between
  const auto reachable = board->GetReachableSpaces(Vesko::Data::EGameMode::Classic, {}, Coord(3, 6), 3,
                                                   board->GetCorridorPlayersBoardPositions(players), true);
  ASSERT_FALSE(reachable.Find(Coord(3, 4)));
  const AStarPath path = Run(Coord(3, 6), Coord(3, 3), AStar::ToWalkableTiles(reachable));
  EXPECT_EQ(Squares(path), (std::vector<Coord>{Coord(3, 6), Coord(3, 5), Coord(3, 4), Coord(3, 3)}));
}

TEST_F(PathSearch, TheSquaresOfOtherRoomsAreLeftOutAndTheTilesChanged) {
  AStar::WalkableTiles tiles = Corridors();
  tiles.emplace(Coord(5, 5), 1);  // a Chapel square, neither start nor finish room
  Seat(Coord(6, 2));
  tiles.erase(Coord(6, 2));
  search.GetAStarPath(game, *board, Coord(5, 1), Coord(3, 3), tiles, *surface, nullptr, false, 1, distance, doors);
  EXPECT_FALSE(tiles.count(Coord(5, 5)));
  EXPECT_EQ(tiles.at(Coord(6, 2)), 0);
  EXPECT_EQ(tiles.at(Coord(3, 3)), 1);
  // A finish that was not walkable is added with the largest cost.
  tiles = Tiles({Coord(5, 2)});
  search.GetAStarPath(game, *board, Coord(5, 1), Coord(5, 3), tiles, *surface, nullptr, false, 1, distance, doors);
  EXPECT_EQ(tiles.at(Coord(5, 3)), AStar::MAX_PATH_COST);
}

// [SECTION] No route

TEST_F(PathSearch, NoRouteGivesAnEmptyPathEmptyDoorsAndTheError) {
  QztLogger::M::Init();
  Testing::LogCapture log;
  AStar fresh;
  int freshDistance = -1;
  AStar::WalkableTiles none;
  EXPECT_TRUE(fresh.GetAStarPath(game, *board, Coord(6, 1), Coord(6, 3), none, *surface, nullptr, false, 1,
                                 freshDistance, doors)
                  .Empty());
  EXPECT_EQ(freshDistance, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[ASTAR] AStar error: endNode is null"));

  // After a route, the failed search reports the last route's steps.
  Run(Coord(0, 0), Coord(0, 3), Corridors());
  ASSERT_EQ(distance, 1);
  ASSERT_FALSE(doors.empty());
  EXPECT_TRUE(Run(Coord(6, 1), Coord(6, 3), {}).Empty());
  EXPECT_EQ(distance, 1);
  EXPECT_TRUE(doors.empty());
}

TEST_F(PathSearch, ASquareWithoutAViewIsReportedNotWalked) {
  Testing::LogCapture log;
  const FakeSurface empty;
  AStar::WalkableTiles tiles = Corridors();
  const AStarPath path =
      search.GetAStarPath(game, *board, Coord(5, 1), Coord(5, 2), tiles, empty, nullptr, false, 1, distance, doors);
  EXPECT_TRUE(path.Empty());
  EXPECT_TRUE(doors.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no view for square"));
}

// [SECTION] World positions

TEST_F(PathSearch, WorldPositionsAreTheSnappedSquaresOrWithAWarningTheSquares) {
  Testing::LogCapture log;
  surface->lift = Engine::Vector3(0.0f, 0.25f, 0.0f);
  const AStarPath full = Run(Coord(0, 0), Coord(6, 6), Corridors(), true);
  ASSERT_FALSE(full.Empty());
  const std::vector<const AStarNode*> nodes = full.Nodes();
  // Nothing walkable near one point of the walk: it keeps its square's place.
  const Coord off = nodes[nodes.size() / 2]->coord;
  surface->offFloor = {off};
  const AStarPath path = Run(Coord(0, 0), Coord(6, 6), Corridors(), true);
  ASSERT_EQ(Squares(path), Squares(full));
  for (const AStarNode* node : path.Nodes()) {
    const Engine::Vector3 square = FakeSurface::Position(node->coord);
    EXPECT_EQ(node->worldPos, node->coord == off ? square : square + surface->lift) << node->coord.ToString();
    EXPECT_EQ(node->moveType, Vesko::View::OffMeshLinkMoveMethod::Grid);
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[ASTAR] No navigation mesh near square " + off.ToString() +
                                                  ": using its view position"));
}

// [SECTION] Open list

TEST(AStarOpenListTest, EqualKeysAreNudgedAndTakenInInsertionOrder) {
  const auto node = [](float fitness) {
    return AStarNode(Coord(0, 0), fitness, 0, 0, nullptr, Engine::Vector2(0.0f), Vesko::View::OffMeshLinkMoveMethod::Grid);
  };
  std::vector<AStarNode> nodes = {node(2.0f), node(2.0f), node(1.5f), node(2.0f), node(2.0001f)};
  AStarOpenList open;
  std::vector<float> keys;
  for (const AStarNode& n : nodes) keys.push_back(open.Insert(n));
  EXPECT_EQ(keys[0], 2.0f);
  EXPECT_EQ(keys[1], 2.0f + 0.0001f);
  EXPECT_EQ(keys[2], 1.5f);
  EXPECT_EQ(keys[3], (2.0f + 0.0001f) + 0.0001f);
  // 2.0001 was taken by the second node: nudged past it.
  EXPECT_GT(keys[4], keys[1]);
  std::vector<const AStarNode*> order;
  while (!open.Empty()) {
    order.push_back(&open.Min());
    open.RemoveMin();
  }
  EXPECT_EQ(order[0], &nodes[2]);
  EXPECT_EQ(order[1], &nodes[0]);
  EXPECT_EQ(order[2], &nodes[1]);

  // Where 0.0001 is below the float spacing, the keys still part.
  std::vector<AStarNode> big(4, node(5000.0f));
  AStarOpenList far;
  std::vector<float> farKeys;
  for (const AStarNode& n : big) farKeys.push_back(far.Insert(n));
  for (std::size_t i = 1; i < farKeys.size(); ++i) EXPECT_GT(farKeys[i], farKeys[i - 1]);
}

}  // namespace
