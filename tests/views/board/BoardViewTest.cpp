// The board view as the path search's board surface (square positions from
// the square views, points snapped to the navigation mesh, the search's
// world positions on a real mesh) and as the source of the board picks.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "game/board/AStar.h"
#include "game/board/AStarNode.h"
#include "game/board/BoardTestSupport.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/state/LocalGameData.h"
#include "game/state/GameData.h"
#include "views/board/BoardNavigation.h"
#include "views/board/BoardView.h"
#include "views/board/ISecretPassageAudioPlayer.h"
#include "views/board/PlayerView.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "support/TestSupport.h"

namespace {

using namespace BoardTesting;
using Vesko::AStar;
using Vesko::AStarNode;
using Vesko::AStarPath;
using Vesko::BoardNavigation;
using Vesko::View::BoardView;

// The view starts with no board loaded; each test loads it with or without a navigation mesh,
// which leaves the unloaded state open to testing as well.
class BoardSurface : public ::testing::Test {
protected:
  void SetUp() override { board = BuildModel(PathBoard(), "Harrowmere_Paths"); }

  // Declared before the view, so it is destroyed after it.
  std::unique_ptr<GameBoard> board;
  BoardView view;
};

TEST_F(BoardSurface, SquaresWithoutAViewHaveNoPositionAndWithoutAMeshAPointIsItsOwnSnap) {
  // Before a load the two lookups differ: SquarePosition answers with an empty value,
  // GetBoardSpaceView throws.
  EXPECT_FALSE(view.SquarePosition(Coord(5, 1)));
  EXPECT_THROW(view.GetBoardSpaceView(Coord(5, 1)), std::out_of_range);
  view.LoadBoard(*board, nullptr);
  EXPECT_EQ(view.SpaceViewCount(), static_cast<int>(board->GetBoard()->Spaces.size()));
  ASSERT_TRUE(view.SquarePosition(Coord(5, 1)));
  EXPECT_EQ(*view.SquarePosition(Coord(5, 1)), view.GetBoardSpaceView(Coord(5, 1)).GetPosition());
  EXPECT_FALSE(view.SquarePosition(Coord(6, 0)));  // no square there
  // The point lies well off the floor, so getting it back unchanged shows that without a mesh
  // there is neither a snap nor a range check.
  const Engine::Vector3 point(3.0f, 7.0f, -2.0f);
  EXPECT_EQ(view.SnapToWalkable(point), point);
}

TEST_F(BoardSurface, PointsSnapToTheMeshWithinTheExtentOnly) {
  const std::shared_ptr<const BoardNavigation> navigation = BoardNavigation::Build(*board);
  ASSERT_NE(navigation, nullptr);
  view.LoadBoard(*board, navigation);
  const Engine::Vector3 centre = navigation->SquarePosition(Coord(5, 1));
  // With a navigation mesh loaded, the square view's position is exactly the one the navigation
  // gives.
  EXPECT_EQ(*view.SquarePosition(Coord(5, 1)), centre);
  // Above the square: down onto its floor.
  const auto snapped = view.SnapToWalkable(centre + Engine::Vector3(0.0f, 3.0f, 0.0f));
  ASSERT_TRUE(snapped);
  EXPECT_NEAR(snapped->x, centre.x, 1e-3f);
  EXPECT_NEAR(snapped->z, centre.z, 1e-3f);
  // Height gets a looser tolerance than x and z: the mesh surface may lie slightly off the floor
  // at y 0, but the snap must not push the point sideways.
  EXPECT_NEAR(snapped->y, 0.0f, 0.06f);
  // Three units up still snapped; twice the extent must give an empty result, not the nearest
  // point however far away.
  const float far = 2.0f * BoardView::kNavMeshSnapExtent;
  EXPECT_FALSE(view.SnapToWalkable(centre + Engine::Vector3(0.0f, far, 0.0f)));
}

TEST_F(BoardSurface, WorldPositionsAreTheSquaresSnappedToTheMesh) {
  const std::shared_ptr<const BoardNavigation> navigation = BoardNavigation::Build(*board);
  ASSERT_NE(navigation, nullptr);
  view.LoadBoard(*board, navigation);
  // Only squares outside the rooms become walkable, each entered with the value 1;
  // GetBoardLocation gives null for those.
  AStar::WalkableTiles tiles;
  for (const auto& space : board->GetBoard()->Spaces) {
    if (!board->GetBoardLocation(space.Id)) tiles.emplace(space.Id, 1);
  }
  Vesko::Data::GameData game;
  AStar search;
  // The search fills these two in; they are needed for the call and not checked here.
  int distance = 0;
  std::vector<Coord> doors;
  const AStarPath path =
      search.GetAStarPath(game, *board, Coord(0, 0), Coord(6, 6), tiles, view, nullptr, true, 1, distance, doors);
  // An empty path would let the loop below pass without checking a single node.
  ASSERT_FALSE(path.Empty());
  for (const AStarNode* node : path.Nodes()) {
    const Engine::Vector3 centre = navigation->SquarePosition(node->coord);
    // The view's position must match exactly, while the node's world position has been through the
    // snap and is compared with the tolerances of the snapping test.
    EXPECT_EQ(view.GetBoardSpaceView(node->coord).GetPosition(), centre);
    EXPECT_NEAR(node->worldPos.x, centre.x, 1e-3f) << node->coord.ToString();
    EXPECT_NEAR(node->worldPos.z, centre.z, 1e-3f) << node->coord.ToString();
    EXPECT_NEAR(node->worldPos.y, 0.0f, 0.06f) << node->coord.ToString();
    EXPECT_EQ(node->moveType, Vesko::View::OffMeshLinkMoveMethod::Grid);
  }
}

// A touch is one input event for whichever seat state waits for a pick;
// a board not connected to a match's input tells nobody.
TEST(BoardPicks, TouchesBecomeTheMatchsBoardInputEvents) {
  // Records what arrives. The dispatchers are given its address, so it has to outlive the
  // subscriptions, which are removed at the end of the test.
  struct Listener {
    void Square(Coord square) { squares.push_back(square); }
    void Room(const std::string& room) { rooms.push_back(room); }
    std::vector<Coord> squares;
    std::vector<std::string> rooms;
  } listener;
  Vesko::Events::EventDispatcherRegistry registry;
  auto& input = registry.InputDispachers;
  input.BoardCoordPickedDispatcher.Subscribe<&Listener::Square>(&listener);
  input.BoardRoomPickedDispatcher.Subscribe<&Listener::Room>(&listener);
  BoardView view;
  // Of the three pairs of touches only the middle one falls between connecting and disconnecting
  // the input. The exact comparison below proves both that it arrived and that the others did not.
  view.OnTileSelected(Coord(1, 2));
  view.OnRoomSelected("Boathouse");
  view.SetInput(&input);
  view.OnTileSelected(Coord(3, 4));
  view.OnRoomSelected("Chapel");
  view.SetInput(nullptr);
  view.OnTileSelected(Coord(5, 6));
  EXPECT_EQ(listener.squares, std::vector<Coord>{Coord(3, 4)});
  EXPECT_EQ(listener.rooms, std::vector<std::string>{"Chapel"});
  input.BoardCoordPickedDispatcher.Unsubscribe<&Listener::Square>(&listener);
  input.BoardRoomPickedDispatcher.Unsubscribe<&Listener::Room>(&listener);
}

// The board takes taps exactly while this device's player is in its move or
// viri-card location state; another seat's states leave it as it is, and
// after Cleanup the states reach it no more.
TEST(BoardPicks, TheLocalPlayersMoveAndLocationStatesSwitchTheBoardsInput) {
  // Declared before the context and the view, so it is still there when they are destroyed.
  Vesko::Events::EventDispatcherRegistry registry;
  // The id "me" makes that player this device's own; "other" in the steps below is another seat.
  auto local = std::make_shared<Vesko::LocalGameData>(std::string("me"), nullptr);
  Vesko::Logic::GameContext context(std::make_shared<Vesko::Data::GameData>(), nullptr, local);
  // Has to come before Init, because the view reaches the state dispatchers through its context.
  context.SetEventDispatcher(&registry);
  Testing::LogCapture quiet;  // the match has no board to load
  BoardView view;
  view.Init(context);
  auto& states = registry.StateDispatchers;
  auto& move = states.MoveStateDispatcher;
  auto& location = states.ViriCardPickLocationStateDispatcher;
  // One pointer type serves both dispatchers, which works only as long as the move and location
  // dispatchers have the same type.
  struct Step {
    decltype(&move) dispatcher;
    const char* player;
    bool entered;
    bool interactable;
  };
  // The steps build on each other and each starts from the flag the last one left. The rows where
  // "other" leaves while "me" is still in a state expect the flag to stay on, so they catch a
  // handler that ignores the player's id.
  const Step steps[] = {
      {&move, "other", true, false},    {&move, "me", true, true},       {&move, "other", false, true},
      {&move, "me", false, false},      {&location, "me", true, true},   {&location, "other", false, true},
      {&location, "me", false, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.player) + (step.entered ? " enters" : " leaves"));
    step.dispatcher->Dispatch(step.player, step.entered);
    EXPECT_EQ(view.ReceivingInput(), step.interactable);
  }
  // A second Init subscribes once: one leave undoes one enter.
  view.Init(context);
  move.Dispatch("me", true);
  EXPECT_TRUE(view.ReceivingInput());
  // Called while the move state is still entered, so Cleanup itself must switch the input off
  // without a leave event. After two Inits this one call must also remove every subscription, or
  // the dispatches below would switch it on again.
  view.Cleanup();
  EXPECT_FALSE(view.ReceivingInput());
  move.Dispatch("me", true);
  location.Dispatch("me", true);
  EXPECT_FALSE(view.ReceivingInput());
}

// The board scene's objects as the board-scene steps reach them: tokens,
// the mesh point of a square, room objects and passage sound players.
TEST_F(BoardSurface, TheSceneObjectsAreFoundByPlayerAndRoom) {
  // Reset at both ends, so that nothing from the frame loop carries over between tests.
  Engine::FrameLoop::ResetForTests();
  // A component that notes each event it is armed with as a plain number, for comparison below.
  struct PassageSound : Engine::Cloneable<PassageSound>, Vesko::View::ISecretPassageAudioPlayer {
    void Arm(Vesko::View::SecretPassageAnimationEvents::ESecretPassageAnimationEvent event) override {
      armed.push_back(static_cast<int>(event));
    }
    std::vector<int> armed;
  };
  const std::shared_ptr<const BoardNavigation> navigation = BoardNavigation::Build(*board);
  ASSERT_NE(navigation, nullptr);
  view.LoadBoard(*board, navigation);
  Testing::LogCapture capture;
  // A missing square gives the zero vector and a logged error here, not an exception as from
  // GetBoardSpaceView.
  EXPECT_EQ(view.GetNavMeshWorldPos(Coord(6, 0)), Engine::Vector3(0.0f));  // no such square: logged
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "No square view for"));
  const Engine::Vector3 point = view.GetNavMeshWorldPos(Coord(5, 1));
  EXPECT_NEAR(point.x, navigation->SquarePosition(Coord(5, 1)).x, 1e-3f);

  auto* token = Engine::SceneObject::Create("Token")->AddComponent<Vesko::View::PlayerView>();
  // Selection and potential moves are set by hand so that Reset below has something to clear.
  token->m_IsSelected = true;
  Vesko::View::IPlayerView::ReachableSpaces reachable;
  reachable[Coord(5, 1)] = 1;
  token->ShowPlayerPotentialMoves(reachable);
  view.SetPlayerView("p1", token);
  EXPECT_EQ(view.GetPlayerView("p1"), token);
  EXPECT_EQ(view.GetPlayerView("p2"), nullptr);
  view.Reset();
  EXPECT_FALSE(token->m_IsSelected);
  EXPECT_TRUE(token->PotentialMoves().empty());
  token->SetBoardPosition(Coord(5, 1), view);
  // The token must stand on the very point GetNavMeshWorldPos gave for this square, hence the
  // exact comparison.
  EXPECT_EQ(token->transform()->position(), point);
  // The object is gone at once, and the view must then answer null instead of a dangling pointer.
  // The token pointer must not be used after this line.
  Engine::Object::DestroyImmediate(token->sceneObject());
  EXPECT_EQ(view.GetPlayerView("p1"), nullptr);

  Engine::SceneObject* root = Engine::SceneObject::Create("Board");
  Engine::SceneObject* rooms = Engine::SceneObject::Create("Rooms", root);
  Engine::SceneObject* cellar = Engine::SceneObject::Create("room_winecellar", rooms);
  // The room is asked for by its model name although the object is called "room_winecellar": the
  // lookup adds the prefix and ignores the capitals.
  EXPECT_EQ(view.GetRoomReference("WineCellar"), nullptr);  // no root yet
  view.SetBoardRoot(root->transform());
  EXPECT_EQ(view.GetRoomReference("WineCellar"), cellar->transform());
  EXPECT_EQ(view.GetRoomReference("Chapel"), nullptr);

  auto* sound = rooms->AddComponent<PassageSound>();
  view.SetSecretPassageAudioPlayer("WineCellar", sound);
  using EEvent = Vesko::View::SecretPassageAnimationEvents::ESecretPassageAnimationEvent;
  view.ArmSecretPassageAudioPlayer("WineCellar", EEvent::Close);
  // No player was set for this room, so the call only logs an error; the single recorded event, 4
  // for Close, shows that the wine cellar's player was left alone.
  view.ArmSecretPassageAudioPlayer("Chapel", EEvent::Open);
  EXPECT_EQ(sound->armed, std::vector<int>{4});
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Failed to arm secret passage audio player for Chapel"));
  Engine::FrameLoop::ResetForTests();
}

}  // namespace
