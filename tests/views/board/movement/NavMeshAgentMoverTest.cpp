// The token mover over the built boards' navigation meshes: every walk a
// roll can make ends on its target's mesh point with the once-per-walk
// events; same-room moves, passages, corridor starts, the first point's
// skip, empty paths, tokens passed on the way, stuck legs, turning on the
// spot and a bad turn cost.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "MoverTestSupport.h"
#include "engine/math/Vectors.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Transform.h"
#include "game/board/BoardTestSupport.h"
#include "game/content/VeskoDataStore.h"
#include "support/TestSupport.h"

namespace {

using namespace MoverTesting;
using Engine::Vector3;
using Engine::Vectors;
using Vesko::GameBoard;
using Vesko::NavMesh::NavMeshAgentMover;
using Strings = std::vector<std::string>;

class MoverTest : public ::testing::Test {
protected:
  void SetUp() override { Engine::FrameLoop::ResetForTests(); }
  void TearDown() override { Engine::FrameLoop::ResetForTests(); }
};

// Every square of the board a token can start from: the corridor squares
// and one square of each room.
std::vector<Coord> Starts(const GameBoard& board) {
  std::vector<Coord> starts;
  std::set<const GameBoard::Location*> rooms;
  for (const auto& space : board.GetBoard()->Spaces) {
    const GameBoard::Location* room = board.GetBoardLocation(space.Id);
    if (!room) {
      starts.push_back(space.Id);
    } else if (rooms.insert(room).second) {
      starts.push_back(space.Id);
    }
  }
  return starts;
}

bool ConnectedByPassage(const GameBoard::Location& from, const GameBoard::Location& to) {
  for (const auto& passage : from.GetSecretPassages())
    if (to.IsTileInsideLocation(passage.PointA) || to.IsTileInsideLocation(passage.PointB)) return true;
  return false;
}

// The square under the last point of the pre-calculated walk to the
// player's square.
Coord PlannedEnd(MoverBoard& match, MoverToken& token, const GameBoard::ReachableSpaces& reachable) {
  const Coord target = token.player->BoardPosition();
  token.mover->PreCalculateAStarPath(*match.context, *token.player, match.view.GetNavMeshWorldPos(target), target,
                                     match.view, reachable);
  if (token.mover->NextMovePath().empty()) return Coord::UNINITIALISED;
  const Vector3 end = token.mover->NextMovePath().back();
  Coord nearest = Coord::UNINITIALISED;
  float best = 1e30f;
  for (const auto& space : match.board->GetBoard()->Spaces) {
    const float d = Vectors::Distance(match.view.GetNavMeshWorldPos(space.Id), end);
    if (d < best) {
      best = d;
      nearest = space.Id;
    }
  }
  return nearest;
}

// For every start, every square a roll of up to twelve reaches (one square
// per room): the walk ends on the target's mesh point, once near the
// destination, once near the start room's door when it began in a room,
// once near the destination room's door when it ends in another room, and
// with the end-of-walk parting for the seat. Passages teleport without
// events. Legs take a frame or two at this speed. One test per board, so
// the boards walk in parallel; the sanitised build walks from every room and
// every third corridor square.
class MoverWalkTest : public MoverTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(MoverWalkTest, EveryWalkARollReachesEndsOnTheTargetsMeshPointWithItsEvents) {
  const int stride = Testing::UnderAddressSanitizer() ? 3 : 1;
  MoverBoard match(GetParam());
  ASSERT_TRUE(match.Valid());
  MoverToken& token = match.Token(0);
  token.agent->SetSpeed(40.0f);
  Testing::LogCapture log;
  int walks = 0, teleports = 0, failures = 0;
  const std::vector<Coord> starts = Starts(*match.board);
  for (size_t i = 0; i < starts.size(); ++i) {
    const Coord& start = starts[i];
    const GameBoard::Location* startRoom = match.board->GetBoardLocation(start);
    if (!startRoom && i % stride != 0) continue;
    const GameBoard::ReachableSpaces reachable =
        match.board->GetReachableSpaces(Vesko::Data::EGameMode::Classic, {}, start, 12, {}, false);
    std::set<const GameBoard::Location*> roomsDone;
    for (const auto& [target, steps] : reachable) {
      const GameBoard::Location* endRoom = match.board->GetBoardLocation(target);
      if (target == start || (endRoom && (endRoom == startRoom || !roomsDone.insert(endRoom).second))) continue;
      match.Place(token, start, target);
      const bool teleport = startRoom && endRoom && ConnectedByPassage(*startRoom, *endRoom);
      // A corridor target's own point; a room is entered at the door the
      // path search chose, a square of that room.
      const Coord destination = teleport || !endRoom ? target : PlannedEnd(match, token, reachable);
      const bool finished = match.Move(token, reachable, 100);
      const Vector3 expected = match.view.GetNavMeshWorldPos(destination);
      const std::string what = start.ToString() + " -> " + target.ToString();
      bool ok = finished && Vectors::Distance(token.Position(), expected) < 1e-3f &&
                (!endRoom || endRoom->IsTileInsideLocation(destination));
      if (teleport) {
        ++teleports;
        ok = ok && token.events.empty();
      } else {
        ++walks;
        ok = ok && token.Count("near") == 1 && token.events.back() == "after p1" && token.Count("after p1") == 1 &&
             token.Count("node") >= 1;
        const int inside = startRoom ? token.Count("inside " + startRoom->CardId) : 0;
        const int outside = endRoom ? token.Count("outside " + endRoom->CardId) : 0;
        const int doorEvents = static_cast<int>(std::count_if(token.events.begin(), token.events.end(),
                                                              [](const std::string& e) {
                                                                return e.rfind("inside", 0) == 0 ||
                                                                       e.rfind("outside", 0) == 0;
                                                              }));
        ok = ok && inside == (startRoom ? 1 : 0) && outside == (endRoom ? 1 : 0) && doorEvents == inside + outside;
      }
      if (!ok && ++failures <= 10) {
        std::string events;
        for (const auto& e : token.events) events += e + ", ";
        ADD_FAILURE() << what << (finished ? "" : " (unfinished)") << " at (" << token.Position().x << ", "
                      << token.Position().z << ") for (" << expected.x << ", " << expected.z << "): " << events;
      }
    }
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GT(walks, 1000 / stride);
  EXPECT_GT(teleports, 0);
  // No leg needed its way out of being stuck.
  EXPECT_FALSE(log.Contains("put on the point"));
}

// The walked boards are every board the content holds.
const Strings kWalkedBoards{"Harrowmere", "Saltmarsh"};

INSTANTIATE_TEST_SUITE_P(Boards, MoverWalkTest, ::testing::ValuesIn(kWalkedBoards),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST_F(MoverTest, TheWalkSweepCoversEveryBuiltBoard) {
  Strings built = BoardTesting::BuiltContent().GetBoardIds();
  std::sort(built.begin(), built.end());
  EXPECT_EQ(built, kWalkedBoards);
}

TEST_F(MoverTest, ASameRoomMoveFinishesAtOnceAndAPassageTeleportsInOneFrameBothWithoutEvents) {
  MoverBoard match("Harrowmere");
  ASSERT_TRUE(match.Valid());
  MoverToken& token = match.Token(0);
  const GameBoard::Location* boathouse = match.board->GetBoardLocationByName("Boathouse");
  const GameBoard::Location* bathhouse = match.board->GetBoardLocationByName("Bathhouse");
  ASSERT_TRUE(boathouse && bathhouse);
  ASSERT_TRUE(ConnectedByPassage(*boathouse, *bathhouse));
  const Coord inBoathouse = boathouse->Area->Spaces.front();
  const Coord otherBoathouse = boathouse->Area->Spaces.back();
  match.Place(token, inBoathouse, otherBoathouse);
  const Vector3 before = token.Position();
  match.Move(token, {});
  EXPECT_FALSE(token.mover->Moving());
  Engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(token.Position(), before);
  EXPECT_TRUE(token.events.empty());

  const Coord inBathhouse = bathhouse->Area->Spaces.front();
  match.Place(token, inBoathouse, inBathhouse);
  token.mover->MoveTo(*token.player, *match.context, std::vector<Coord>{inBathhouse}, {}, match.view,
                      Vesko::View::OffMeshLinkMoveMethod::Grid);
  EXPECT_TRUE(token.mover->Moving());
  EXPECT_FALSE(token.agent->enabled());
  Engine::FrameLoop::Step(0.1f);
  EXPECT_FALSE(token.mover->Moving());
  EXPECT_TRUE(token.agent->enabled());
  EXPECT_LT(Vectors::Distance(token.Position(), match.view.GetNavMeshWorldPos(inBathhouse)), 1e-3f);
  EXPECT_TRUE(token.events.empty());
}

// Explicit points, two legs after the first: which legs a walk takes.
struct SkipCase {
  const char* name;
  bool startInRoom;
  float offFirstPoint;  // where the token stands, along x from the first point
  int legs;
  bool nearInsideDoor;
};

TEST_F(MoverTest, OnlyTheFirstPointIsSkippedWithinOneAndACorridorStartSnapsOntoIt) {
  const SkipCase cases[] = {
      {"corridor start far off: put on the first point, which is skipped", false, 3.0f, 2, false},
      {"room start far off: walks to the first point", true, 3.0f, 3, true},
      {"room start within 1.0: the first point is skipped", true, 0.9f, 2, true},
      {"room start just beyond 1.0: not skipped", true, 1.05f, 3, true},
  };
  MoverBoard match("Harrowmere");
  ASSERT_TRUE(match.Valid());
  MoverToken& token = match.Token(0);
  const GameBoard::Location* boathouse = match.board->GetBoardLocationByName("Boathouse");
  // A corridor run with the second point within 1.0 of the first: only the
  // first can be skipped by distance.
  const Vector3 a = match.view.GetNavMeshWorldPos(Coord(7, 7));
  const Vector3 b = match.view.GetNavMeshWorldPos(Coord(8, 7));
  const Vector3 c = match.view.GetNavMeshWorldPos(Coord(8, 10));
  ASSERT_LT(Vectors::Distance(a, b), 1.01f);
  for (const SkipCase& test : cases) {
    SCOPED_TRACE(test.name);
    const Coord from = test.startInRoom ? boathouse->Area->Spaces.front() : Coord(7, 8);
    match.Place(token, from, Coord(8, 10));
    const Vector3 start = a + Vector3(0.0f, 0.0f, test.offFirstPoint);
    token.object->transform()->SetPosition(start);
    bool snapped = false;
    const Engine::ListenerId listener = token.mover->OnNodeChanged.Add([&](const std::string&) {
      if (!snapped) snapped = Vectors::Distance(token.Position(), test.startInRoom ? start : a) < 1e-4f;
    });
    token.mover->MoveTo(*token.player, *match.context, std::vector<Vector3>{a, b, c}, false);
    ASSERT_GE(MoverBoard::RunUntilStill(token, 200, 0.1f), 0);
    EXPECT_EQ(token.Count("node"), test.legs);
    EXPECT_TRUE(snapped);
    EXPECT_EQ(token.Count("near"), 1);
    EXPECT_EQ(token.Count("inside " + boathouse->CardId), test.nearInsideDoor ? 1 : 0);
    EXPECT_LT(Vectors::Distance(token.Position(), c), 1e-4f);
    token.mover->OnNodeChanged.Remove(listener);
  }
}

TEST_F(MoverTest, AnEmptyPathEndsInTheSameFrameWithTheDestinationAndEveryPartingOnce) {
  MoverBoard match("Harrowmere", 3);
  ASSERT_TRUE(match.Valid());
  MoverToken& token = match.Token(1);
  match.Place(token, Coord(7, 7), Coord(8, 7));
  Testing::LogCapture log;
  token.mover->MoveTo(*token.player, *match.context, std::vector<Vector3>{}, false);
  EXPECT_FALSE(token.mover->Moving());
  EXPECT_EQ(token.events, (Strings{"near", "after p1", "after p2", "after p3"}));
  EXPECT_TRUE(log.Contains("empty path"));
  // No route at all (the target is not among the reachable squares and not
  // next to them): the same, with the reachable squares dumped.
  log.Clear();
  token.Clear();
  GameBoard::ReachableSpaces reachable;
  reachable[Coord(7, 7)] = 0;
  match.Place(token, Coord(7, 7), Coord(20, 16));
  EXPECT_TRUE(match.Move(token, reachable));
  EXPECT_EQ(token.events, (Strings{"near", "after p1", "after p2", "after p3"}));
  EXPECT_TRUE(log.Contains("path dump - coord: "));
}

TEST_F(MoverTest, PassingAStandingTokenRaisesOneApproachAndOneParting) {
  MoverBoard match("Harrowmere", 2);
  ASSERT_TRUE(match.Valid());
  MoverToken& walker = match.Token(0);
  MoverToken& standing = match.Token(1);
  standing.object->transform()->SetPosition(match.view.GetNavMeshWorldPos(Coord(12, 7)));
  GameBoard::ReachableSpaces reachable;
  for (int x = 6; x <= 18; ++x) reachable[Coord(x, 7)] = 0;
  match.Place(walker, Coord(7, 7), Coord(17, 7));
  walker.agent->SetSpeed(2.0f);  // 0.2 a frame: the token is seen within 1.3
  ASSERT_TRUE(match.Move(walker, reachable));
  Strings proximity;
  for (const auto& e : walker.events)
    if (e.rfind("before", 0) == 0 || e.rfind("after", 0) == 0) proximity.push_back(e);
  EXPECT_EQ(proximity, (Strings{"before p2", "after p2", "after p1", "after p2"}));
  EXPECT_EQ(walker.Count("near"), 1);
}

// A path point above a room's wall top is never reached by the agent,
// which rests on the floor below it 0.55 or more away: the leg is reported
// stuck once, given up after three seconds with the token put on the point,
// and the walk goes on to its end.
TEST_F(MoverTest, AStuckLegIsReportedOnceAndAfterThreeSecondsTheTokenIsPutOnItsPoint) {
  MoverBoard match("Harrowmere");
  ASSERT_TRUE(match.Valid());
  MoverToken& token = match.Token(0);
  const Vector3 a = match.view.GetNavMeshWorldPos(Coord(7, 7));
  const Vector3 lifted = match.view.GetNavMeshWorldPos(Coord(9, 7)) + Vector3(0.0f, 1.5f, 0.0f);
  const Vector3 c = match.view.GetNavMeshWorldPos(Coord(12, 7));
  match.Place(token, Coord(7, 8), Coord(12, 7));
  Testing::LogCapture log;
  token.mover->MoveTo(*token.player, *match.context, std::vector<Vector3>{a, lifted, c}, false);
  int reportedAt = -1;
  int frame = 0;
  for (; frame < 100 && token.mover->Moving(); ++frame) {
    Engine::FrameLoop::Step(0.1f);
    if (reportedAt < 0 && log.Contains("possibly stuck at")) reportedAt = frame;
  }
  EXPECT_FALSE(token.mover->Moving());
  ASSERT_GE(reportedAt, 0);
  int reports = 0, dumps = 0;
  for (const auto& line : log.Lines()) {
    reports += line.text.find("possibly stuck at") != std::string::npos ? 1 : 0;
    dumps += line.text.find("pathStale: ") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(dumps, 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "put on the point"));
  // Three seconds of 0.1 s frames after the report, then the last leg.
  EXPECT_GE(frame - reportedAt, 30);
  EXPECT_LT(frame - reportedAt, 45);
  EXPECT_LT(Vectors::Distance(token.Position(), c), 1e-4f);
  EXPECT_EQ(token.Count("near"), 1);
}

// With a turn time, a walk from a corridor turns on the spot for that long
// and holds 0.2 s before each leg that needs a turn; from a room it never
// does; without one it never stops to turn.
TEST_F(MoverTest, TurningOnTheSpotHoldsTheAgentOnlyForCorridorWalksWithATurnTime) {
  struct Case {
    const char* name;
    float turnTime;
    bool fromRoom;
    int minStillFrames;
    int maxStillFrames;
  };
  const Case cases[] = {
      {"corridor, 0.5 s: turns 0.5 s and holds 0.2 s before the turning leg", 0.5f, false, 6, 9},
      {"corridor, no turn time", 0.0f, false, 0, 2},
      {"room, 0.5 s: no turning", 0.5f, true, 0, 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Engine::FrameLoop::ResetForTests();
    MoverBoard match("Harrowmere");
    ASSERT_TRUE(match.Valid());
    MoverToken& token = match.Token(0);
    token.mover->CHANGE_DIR_WAIT_TIMER = test.turnTime;
    // Down the wide corridor, then a quarter turn.
    const Vector3 a = match.view.GetNavMeshWorldPos(Coord(2, 16));
    const Vector3 b = match.view.GetNavMeshWorldPos(Coord(2, 18));
    const Vector3 c = match.view.GetNavMeshWorldPos(Coord(6, 18));
    const GameBoard::Location* boathouse = match.board->GetBoardLocationByName("Boathouse");
    match.Place(token, test.fromRoom ? boathouse->Area->Spaces.front() : Coord(2, 15), Coord(6, 18));
    token.object->transform()->SetPosition(a);
    token.object->transform()->LookAt(b);
    token.mover->MoveTo(*token.player, *match.context, std::vector<Vector3>{a, b, c}, false);
    // Frames on the second leg in which the token did not move: without
    // turning only the leg's set-up frame (the agent starts in the next)
    // and at most one frame of arrival (an unchanged distance).
    int legs = 0, still = 0;
    token.mover->OnNodeChanged.Add([&](const std::string&) { ++legs; });
    Vector3 last = token.Position();
    for (int frame = 0; frame < 200 && token.mover->Moving(); ++frame) {
      Engine::FrameLoop::Step(0.1f);
      if (legs == 2 && token.Position() == last) ++still;
      last = token.Position();
    }
    EXPECT_FALSE(token.mover->Moving());
    EXPECT_GE(still, test.minStillFrames);
    EXPECT_LE(still, test.maxStillFrames);
    EXPECT_LT(Vectors::Distance(token.Position(), c), 1e-4f);
    // It faces the last leg's way.
    EXPECT_GT(token.object->transform()->forward().x, 0.99f);
  }
}

TEST_F(MoverTest, AMoveAskedForWhileAWalkOrATeleportRunsReplacesIt) {
  MoverBoard match("Harrowmere");
  ASSERT_TRUE(match.Valid());
  MoverToken& token = match.Token(0);
  const Vector3 a = match.view.GetNavMeshWorldPos(Coord(6, 7));
  const Vector3 far = match.view.GetNavMeshWorldPos(Coord(20, 7));
  const Vector3 near = match.view.GetNavMeshWorldPos(Coord(6, 16));
  match.Place(token, Coord(6, 6), Coord(20, 7));
  Testing::LogCapture log;
  token.mover->MoveTo(*token.player, *match.context, std::vector<Vector3>{a, far}, false);
  for (int i = 0; i < 3; ++i) Engine::FrameLoop::Step(0.1f);
  // A teleport cut short by a walk leaves the agent on.
  token.mover->MoveTo(*token.player, *match.context, std::vector<Vector3>{near}, true);
  token.mover->MoveTo(*token.player, *match.context, std::vector<Vector3>{a, near}, false);
  EXPECT_TRUE(token.agent->enabled());
  ASSERT_GE(MoverBoard::RunUntilStill(token, 200, 0.1f), 0);
  EXPECT_LT(Vectors::Distance(token.Position(), near), 1e-4f);
  EXPECT_EQ(token.Count("near"), 1);
  EXPECT_EQ(token.Count("after p1"), 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "a move replaces the one still running"));
}

TEST_F(MoverTest, ANegativeTurnCostOrAMissingAgentIsLoggedAndNothingWalks) {
  MoverBoard match("Harrowmere");
  ASSERT_TRUE(match.Valid());
  MoverToken& token = match.Token(0);
  Testing::LogCapture log;
  token.mover->TURN_COST = -1;
  GameBoard::ReachableSpaces reachable;
  for (int x = 6; x <= 10; ++x) reachable[Coord(x, 7)] = 0;
  match.Place(token, Coord(7, 7), Coord(10, 7));
  EXPECT_TRUE(match.Move(token, reachable));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "TURN_COST"));
  EXPECT_EQ(token.events, (Strings{"near", "after p1"}));

  Engine::SceneObject* bare = Engine::SceneObject::Create("bare token");
  auto* mover = bare->AddComponent<NavMeshAgentMover>();
  mover->Init(match.navigation->Mesh(), token.player);
  mover->MoveTo(*token.player, *match.context, std::vector<Coord>{Coord(10, 7)}, reachable, match.view,
                Vesko::View::OffMeshLinkMoveMethod::Grid);
  EXPECT_FALSE(mover->Moving());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Agent NULL for bare token"));
  Engine::DestroyImmediate(bare);
}

}  // namespace
