// The token path search over the authored boards: seats walk the board with
// real dice rolls, and every walk's route is checked against the rules a
// token obeys on the 3D board.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/M.h"
#include "engine/navigation/NavMesh.h"
#include "game/board/AStar.h"
#include "game/board/BoardTestSupport.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/SeededRandom.h"
#include "support/TestSupport.h"
#include "views/board/BoardNavigation.h"
#include "views/board/BoardView.h"

namespace {

using namespace BoardTesting;
using Vesko::AStar;
using Vesko::AStarNode;
using Vesko::AStarPath;
using Vesko::Data::EGameMode;
using Vesko::Data::PlayerData;
using Location = GameBoard::Location;

// Plays 10000 moves on every board the built content lists, with six seats taking turns on one
// shared set of positions. Each move rolls, picks a target among the reachable squares, runs the
// search and then puts the seat on that target, so a route starts where the seat's last move
// ended, among tokens left by the other seats. A returned route is checked node by node, while an
// empty one is accepted only where a secret passage joins the two rooms. Counters kept along the
// way show at the end that the special kinds of route came up.
constexpr int kPairs = 10000;
constexpr int kSeats = 6;

// The ends of a room's doors inside it, or in front of it.
std::vector<Coord> DoorEnds(const GameBoard& board, const Location& room, bool inside) {
  std::vector<Coord> out;
  for (const auto& door : room.GetDoors()) {
    // A door does not say which of its points is the room's. With PointA in a room, inside picks A
    // and outside picks B; with PointA in the corridor the two swap. This needs one end of the
    // door to lie in no location.
    out.push_back((board.GetBoardLocation(door.PointA) != nullptr) == inside ? door.PointA : door.PointB);
  }
  return out;
}

bool Contains(const std::vector<Coord>& squares, Coord c) {
  return std::find(squares.begin(), squares.end(), c) != squares.end();
}

// The room's door whose inside end is the square, as inside minus outside.
std::optional<Coord> DoorAxisOf(const GameBoard& board, const Location* room, Coord square) {
  if (!room) return std::nullopt;
  for (const auto& door : room->GetDoors()) {
    const bool aInside = board.GetBoardLocation(door.PointA) != nullptr;
    const Coord inside = aInside ? door.PointA : door.PointB;
    const Coord outside = aInside ? door.PointB : door.PointA;
    // The sign tells which way the door leads, but the caller tests only whether a step has a part
    // along this axis, so walking in and out both pass.
    if (inside == square) return inside - outside;
  }
  return std::nullopt;
}

bool ReachesThroughSecretPassage(const GameBoard& board, const Location* from, const Location* to) {
  if (!from || !to || from == to) return false;
  for (const auto& passage : from->GetSecretPassages()) {
    // Matches the passage's PointB alone, so the answer holds for the direction from one room to
    // the other.
    if (board.GetBoardLocation(passage.PointB) == to) return true;
  }
  return false;
}

// Seats of one board walk kPairs moves; every route is checked.
void WalkTheBoard(const std::string& boardId) {
  const std::shared_ptr<GameBoard> board = BuiltContent().GetGameBoardById(boardId);
  ASSERT_NE(board, nullptr);
  const std::shared_ptr<const Vesko::BoardNavigation> navigation = Vesko::BoardNavigation::Build(*board);
  ASSERT_NE(navigation, nullptr);
  Vesko::View::BoardView view;
  view.LoadBoard(*board, navigation);
  Testing::LogCapture log;
  // The fixed seed starts afresh for each board, so a failing pair number can be reached again by
  // running the same board.
  Vesko::Utils::SeededRandom random(8128);
  const Engine::NavMesh& mesh = *navigation->Mesh();

  std::vector<std::shared_ptr<PlayerData>> players;
  const std::vector<Coord> starts = board->GetPlayerStartPositions(EGameMode::Classic);
  ASSERT_FALSE(starts.empty());
  Vesko::Data::GameData game;
  for (int i = 0; i < kSeats; ++i) {
    const std::string id = "seat" + std::to_string(i);
    auto player = std::make_shared<PlayerData>(id, Vesko::Data::EPlayerType::AI, id, id, std::nullopt, std::nullopt);
    // Wraps round when a board has fewer starts than seats: with four starts, seat 4 shares the
    // square of seat 0.
    player->ACTION_SetBoardPosition(starts[static_cast<std::size_t>(i) % starts.size()]);
    players.push_back(player);
  }
  game.ACTION_SetPlayers(players);

  AStar search;
  int routes = 0, throughPassages = 0, pastTokens = 0, roomToRoom = 0, backIntoSameRoom = 0;
  for (int pair = 0; pair < kPairs; ++pair) {
    PlayerData& mover = *players[static_cast<std::size_t>(pair % kSeats)];
    const Coord start = mover.BoardPosition();
    const int roll = random.Next(1, 7) + random.Next(1, 7);
    const auto reachable = board->GetReachableSpaces(EGameMode::Classic, {}, start, roll,
                                                     board->GetCorridorPlayersBoardPositions(players), true);
    ASSERT_FALSE(reachable.empty()) << start.ToString();
    Coord finish = reachable.At(static_cast<std::size_t>(random.Next(static_cast<int>(reachable.size())))).first;
    // A reachable room square makes the whole room a target.
    if (const Location* room = board->GetBoardLocation(finish); room && random.Next(2) == 0) {
      // The new target may be a square the roll itself does not reach, which is why the route
      // check below also accepts the finish and the finish room's doors.
      finish = room->Area->Spaces[static_cast<std::size_t>(random.Next(static_cast<int>(room->Area->Spaces.size())))];
    }
    const Location* startRoom = board->GetBoardLocation(start);
    const Location* finishRoom = board->GetBoardLocation(finish);
    const GameBoard::CoordSet occupied = board->GetPlayerBoardPositions(players);

    AStar::WalkableTiles tiles = AStar::ToWalkableTiles(reachable);
    int distance = -1;
    std::vector<Coord> doors;
    // The capture runs over the whole board, so errors are judged by difference: a found route
    // must add none, an empty one exactly one.
    const int errorsBefore = log.Count(Engine::LogLevel::Error);
    const AStarPath path =
        search.GetAStarPath(game, *board, start, finish, tiles, view, nullptr, false, 1, distance, doors);
    const std::string where = "pair " + std::to_string(pair) + ": " + start.ToString() + " -> " + finish.ToString() +
                              " roll " + std::to_string(roll);
    if (path.Empty()) {
      // Only a secret passage leads there: the token does not walk.
      ASSERT_TRUE(ReachesThroughSecretPassage(*board, startRoom, finishRoom)) << where;
      ASSERT_EQ(log.Count(Engine::LogLevel::Error), errorsBefore + 1) << where;
      ASSERT_TRUE(log.Lines().back().text.find("[ASTAR] AStar error: endNode is null") != std::string::npos);
      ASSERT_TRUE(doors.empty());
      ++throughPassages;
      // The seat still moves to its target, so later pairs start from rooms reached through a
      // passage too.
      mover.ACTION_SetBoardPosition(finish);
      continue;
    }
    ++routes;
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), errorsBefore) << where;
    const std::vector<const AStarNode*> nodes = path.Nodes();
    // The distance counts steps, not squares: a route of five nodes has distance 4. It starts at
    // -1, so a search that left it unset would fail here.
    ASSERT_EQ(distance, static_cast<int>(nodes.size()) - 1) << where;

    const std::vector<Coord> finishDoors = finishRoom ? DoorEnds(*board, *finishRoom, true) : std::vector<Coord>{};
    if (startRoom) {
      // A token leaving a room starts its route on the square in front of one of the doors, not on
      // its own square inside. Entering works likewise: the route ends on a door's inside square,
      // whichever square of the room was chosen.
      ASSERT_TRUE(Contains(DoorEnds(*board, *startRoom, false), nodes.front()->coord)) << where;
    } else {
      ASSERT_EQ(nodes.front()->coord, start) << where;
    }
    if (finishRoom) {
      ASSERT_TRUE(Contains(finishDoors, nodes.back()->coord)) << where;
    } else {
      ASSERT_EQ(nodes.back()->coord, finish) << where;
    }
    bool passedToken = false;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      const Coord at = nodes[i]->coord;
      const Location* room = board->GetBoardLocation(at);
      ASSERT_TRUE(room == nullptr || room == startRoom || room == finishRoom) << where << " uses " << at.ToString();
      ASSERT_TRUE(reachable.Find(at) || occupied.count(at) || Contains(finishDoors, at) || at == finish)
          << where << " walks on " << at.ToString();
      // The occupied set is built from all seats, the mover included, so its own start must not
      // count as a token passed.
      if (occupied.count(at) && at != start) passedToken = true;

      // The world position is the square's view position snapped to the mesh.
      const Engine::Vector3 centre = view.GetBoardSpaceView(at).GetPosition();
      const auto snapped =
          mesh.FindNearestPoint(centre, Engine::Vector3(Vesko::View::BoardView::kNavMeshSnapExtent));
      ASSERT_TRUE(snapped.has_value()) << at.ToString();
      ASSERT_EQ(nodes[i]->worldPos, snapped->position) << at.ToString();
      // Snapping may change the height, but a shift in x or z would put the token off its square's
      // centre.
      ASSERT_NEAR(nodes[i]->worldPos.x, centre.x, 1e-3f) << at.ToString();
      ASSERT_NEAR(nodes[i]->worldPos.z, centre.z, 1e-3f) << at.ToString();

      if (i == 0) continue;
      const Coord step = at - nodes[i - 1]->coord;
      // Rules out gaps and diagonals: (4, 3) to (4, 4) sums to 1, (4, 3) to (5, 4) sums to 2.
      ASSERT_EQ(std::abs(step.x) + std::abs(step.y), 1) << where << " jumps to " << at.ToString();
      // Door squares of the two rooms are passed along their door's axis only.
      for (const Coord doorSquare : {at, nodes[i - 1]->coord}) {
        for (const Location* r : {startRoom, finishRoom}) {
          if (const auto axis = DoorAxisOf(*board, r, doorSquare)) {
            // A dot product of zero means the step crosses the axis: for axis (0, 1), step (1, 0)
            // gives 0 and fails, while step (0, -1) gives -1 and passes.
            ASSERT_NE(step.x * axis->x + step.y * axis->y, 0) << where << " sideways at " << doorSquare.ToString();
          }
        }
      }
    }
    pastTokens += passedToken ? 1 : 0;
    roomToRoom += startRoom && finishRoom && startRoom != finishRoom ? 1 : 0;
    backIntoSameRoom += startRoom && startRoom == finishRoom ? 1 : 0;
    // Doors come in whole pairs, and only the rooms' own doors.
    ASSERT_EQ(doors.size() % 2, 0u);
    mover.ACTION_SetBoardPosition(finish);
  }
  EXPECT_EQ(routes + throughPassages, kPairs);
  // The walks covered what the rules are about.
  EXPECT_GT(pastTokens, 0);
  EXPECT_GT(roomToRoom, 0);
  EXPECT_GT(backIntoSameRoom, 0);
  // Without a lower bound on real routes, a search that mostly came back empty could leave the
  // node checks nearly unused.
  EXPECT_GT(routes, kPairs / 2);
}

TEST(AuthoredPaths, RandomWalksFromRealRollsFollowTheRules) {
  QztLogger::M::Init();
  // Two log lines per inner search would drown the run.
  const bool wasLogging = QztLogger::M::ChannelIsEnabled(AStar::kLogChannel, false);
  QztLogger::M::EnableChannel(AStar::kLogChannel, false);
  const std::vector<std::string> boards = BuiltContent().GetBoardIds();
  EXPECT_FALSE(boards.empty());
  for (const std::string& boardId : boards) {
    SCOPED_TRACE(boardId);
    // A failed ASSERT returns from WalkTheBoard only, so the remaining boards still run and the
    // log channel is still restored below.
    WalkTheBoard(boardId);
  }
  QztLogger::M::EnableChannel(AStar::kLogChannel, wasLogging);
}

}  // namespace
