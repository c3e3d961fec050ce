// The authored boards as grids and navigation meshes: square kinds, door
// axes, square positions on the mesh, and walls that leave the doors as the
// only ways in and out of a room.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/navigation/NavMesh.h"
#include "game/board/BoardTestSupport.h"
#include "support/TestSupport.h"
#include "views/board/BoardNavigation.h"
#include "views/board/BoardView.h"

namespace {

using namespace BoardTesting;
using Engine::BoardSquareKind;
using Vesko::BoardNavigation;

// Pairs one authored board with the navigation built from it. Grid squares count from the
// navigation's Origin rather than from board zero, so At subtracts Origin first: with Origin (2,
// 3), board square (5, 4) is grid square (3, 1). The unique_ptr makes the struct move-only.
struct Authored {
  std::string id;
  std::shared_ptr<GameBoard> board;
  std::unique_ptr<BoardNavigation> navigation;
  const Engine::BoardSquare& At(Coord c) const {
    return navigation->Grid().At(c.x - navigation->Origin().x, c.y - navigation->Origin().y);
  }
};

// A board that is missing or fails to build is reported by id and left out, so callers may
// dereference board and navigation unchecked while the remaining boards still get tested.
std::vector<Authored> AuthoredBoards() {
  std::vector<Authored> out;
  for (const std::string& id : BuiltContent().GetBoardIds()) {
    Authored a{id, BuiltContent().GetGameBoardById(id), nullptr};
    // A null board leaves navigation null too, so the single check below covers both failures.
    if (a.board) a.navigation = BoardNavigation::Build(*a.board);
    EXPECT_NE(a.navigation, nullptr) << id;
    if (a.navigation) out.push_back(std::move(a));
  }
  // With no boards the loops in the tests would run zero times and pass, so an empty list has to
  // fail here.
  EXPECT_FALSE(out.empty());
  return out;
}

TEST(AuthoredNavigation, TheGridShowsEverySquareAsTheBoardDoes) {
  for (const Authored& authored : AuthoredBoards()) {
    SCOPED_TRACE(authored.id);
    const auto& board = authored.board;
    const auto& navigation = authored.navigation;
    const auto At = [&](Coord c) -> const Engine::BoardSquare& { return authored.At(c); };
    int squares = 0;
    for (const auto& space : board->GetBoard()->Spaces) {
      const Engine::BoardSquare& square = At(space.Id);
      const GameBoard::Location* room = board->GetBoardLocation(space.Id);
      ++squares;
      if (room) {
        EXPECT_TRUE(square.kind == BoardSquareKind::Room || square.kind == BoardSquareKind::Door);
        EXPECT_EQ(square.room, room->Index());
      } else {
        EXPECT_EQ(square.kind, BoardSquareKind::Corridor) << space.Id.ToString();
      }
    }
    // The loop above visits only squares the board lists. Comparing totals also catches a grid
    // square that is walkable with no board space behind it.
    int walkable = 0;
    for (const auto& square : navigation->Grid().squares) walkable += Engine::BoardGrid::Walkable(square.kind) ? 1 : 0;
    EXPECT_EQ(walkable, squares);
    for (const GameBoard::Location* room : board->Locations()) {
      for (const auto& door : room->GetDoors()) {
        const Engine::BoardSquare& inside = At(door.PointA);
        EXPECT_EQ(inside.kind, BoardSquareKind::Door) << door.PointA.ToString();
        // PointA is the room side and PointB the square outside, so the coordinate that differs
        // gives the crossing direction: (4, 4) to (5, 4) is X, (4, 4) to (4, 5) is Y.
        EXPECT_EQ(inside.doorAxis, door.PointA.x != door.PointB.x ? Engine::DoorAxis::X : Engine::DoorAxis::Y);
      }
      for (const auto& passage : room->GetSecretPassages()) EXPECT_TRUE(At(passage.PointA).secretPassage);
    }
  }
}

TEST(AuthoredNavigation, SquareCentresLieOnTheMeshAndWallsLeaveOnlyTheDoors) {
  for (const Authored& authored : AuthoredBoards()) {
    SCOPED_TRACE(authored.id);
    const auto& board = authored.board;
    const auto& navigation = authored.navigation;
    const Engine::NavMesh& mesh = *navigation->Mesh();
    for (const auto& space : board->GetBoard()->Spaces) {
      const Engine::Vector3 centre = navigation->SquarePosition(space.Id);
      // The search may return a point some way off, so a hit alone proves little. The tight x and
      // z limits below show that the centre itself is on the mesh; height gets a looser 0.06.
      const auto hit = mesh.FindNearestPoint(centre, Engine::Vector3(Vesko::View::BoardView::kNavMeshSnapExtent));
      ASSERT_TRUE(hit) << space.Id.ToString();
      EXPECT_NEAR(hit->position.x, centre.x, 1e-3f) << space.Id.ToString();
      EXPECT_NEAR(hit->position.z, centre.z, 1e-3f) << space.Id.ToString();
      EXPECT_NEAR(hit->position.y, 0.0f, 0.06f) << space.Id.ToString();
    }
    // Neighbouring room and corridor squares: one step apart through a door,
    // otherwise a walk round through a door (at best beside one, about 1.6).
    int doors = 0, walls = 0;
    for (const GameBoard::Location* room : board->Locations()) {
      for (const Coord& square : room->Area->Spaces) {
        for (const Coord& dir : Coord::DIRECTIONS) {
          const Coord next = square + dir;
          const auto* space = board->GetBoardSpace(next);
          // Skips neighbours off the board or inside any room, this one included. What remains are
          // room-to-corridor edges, each met once because the walk starts from the room side.
          if (!space || board->GetBoardLocation(next)) continue;
          bool isDoor = false;
          // Both ends must match: a door square can touch other corridor squares across a wall,
          // and those edges count as walls.
          for (const auto& door : room->GetDoors()) isDoor = isDoor || (door.PointA == square && door.PointB == next);
          const auto path = mesh.FindPath(navigation->SquarePosition(square), navigation->SquarePosition(next));
          // Even squares parted by a wall need a complete path, since a door must still connect
          // them.
          ASSERT_EQ(path.status, Engine::NavMeshPath::Status::Complete) << square.ToString() << " " << next.ToString();
          if (isDoor) {
            ++doors;
            EXPECT_LT(path.Length(), 1.1f) << square.ToString() << " " << next.ToString();
          } else {
            ++walls;
            EXPECT_GT(path.Length(), 1.4f) << square.ToString() << " " << next.ToString();
          }
        }
      }
    }
    EXPECT_GT(doors, 0);
    // Guards against a loop that met no edges, or took walls for doors.
    EXPECT_GT(walls, doors);
  }
}

TEST(BoardNavigationTest, BoardsWithoutSquaresOrSizeGiveNoNavigation) {
  // Has to exist before the first Build, because the three rejected calls are each expected to log
  // an error.
  Testing::LogCapture log;
  MiniBoard empty;
  const auto none = BuildModel(empty, "Harrowmere_Empty");
  EXPECT_EQ(BoardNavigation::Build(*none), nullptr);
  const auto board = BuildModel(MovementBoard());
  EXPECT_EQ(BoardNavigation::Build(*board, 0.0f), nullptr);
  // NaN compares false with everything, so a plain test for zero or less would not reject it.
  EXPECT_EQ(BoardNavigation::Build(*board, std::nanf("")), nullptr);
  EXPECT_GE(log.Count(Engine::LogLevel::Error), 3);
  // Larger squares scale the mesh with them.
  const auto big = BoardNavigation::Build(*board, 2.0f);
  ASSERT_NE(big, nullptr);
  const Engine::Vector3 centre = big->SquarePosition(Coord(4, 4));
  // The centre of square 4 is 4.5 squares along, times size 2 gives 9; board y runs towards
  // negative z.
  EXPECT_EQ(centre, Engine::Vector3(9.0f, 0.0f, -9.0f));
  const auto hit = big->Mesh()->FindNearestPoint(centre, Engine::Vector3(1000.0f));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->position.x, 9.0f, 1e-3f);
}

}  // namespace
