// The gamepad cursor over the 3D board: scripted stick pushes on every
// authored board, in Classic (square steps, the repeat while held, the snap
// onto a lit room's label and the way out) and in Variant (one room per
// push), and the submit that picks the cursor's square.

#include "views/board/cursor/BoardCursorNavigator.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../../game/board/BoardTestSupport.h"
#include "../BoardSceneFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/LayerMask.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "tests/ui/input/InputManagerTestSupport.h"
#include "ui/menus/MenuFactory.h"
#include "ui/utils/UICanvasUtils.h"
#include "views/base/UIRootView.h"
#include "views/board/BoardView.h"
#include "views/board/VeskoVirtualCursor.h"

namespace {

using namespace InputManagerTesting;
using Engine::SceneObject;
using Engine::Vector2;
using Vesko::GameBoard;
using Vesko::Data::EGameMode;
using Vesko::UI::MenuSystem::MenuFactory;
using Vesko::Utils::Coord;
using Vesko::View::BoardCursorNavigator;
using Vesko::View::BoardView;
using Vesko::View::VeskoVirtualCursor;

constexpr float kFrame = 1.0f / 60.0f;

// A door of a room: its square inside the room and the corridor square in
// front of it, a step apart.
struct DoorStep {
  Coord inside;
  Coord outside;
  Coord step;  // outside + step = inside
};

class BoardCursorNavigatorTest : public InputManagerTest {
protected:
  void SetUp() override {
    InputManagerTest::SetUp();
    Engine::PhysicsWorld::ResetForTests();
    Engine::LayerMask::ResetForTests();
    Engine::Input::ResetForTests();
    factory = std::make_unique<MenuFactory>(MenuFactory::EMenuType::Steam);
    factory->SetMenuType(MenuFactory::EMenuType::Steam);
    MenuFactory::SetInstance(factory.get());
    savedScale = Vesko::Utils::UICanvasUtils::ScaleFactor();
    Vesko::Utils::UICanvasUtils::SetScaleFactor(1.0f);
    CreateManager();
    VeskoInputManager::Instance() = manager;
    manager->EnableActionMap(EInputActionMap::Ingame_Move);
    pad = AddGamepad();
    manager->SetCurrentGamepad(pad);
  }
  void TearDown() override {
    if (registry) {
      registry->InputDispachers.BoardCoordPickedDispatcher.Unsubscribe<&BoardCursorNavigatorTest::Picked>(this);
    }
    Vesko::Utils::UICanvasUtils::SetScaleFactor(savedScale);
    InputManagerTest::TearDown();
    MenuFactory::SetInstance(nullptr);
    Engine::PhysicsWorld::ResetForTests();
    Engine::Input::ResetForTests();
  }

  // The board's scene, a seat standing on start, the cursor on a UI canvas
  // and the navigator connected for gamepad play.
  void Build(const std::string& boardId, EGameMode mode, Coord start) {
    board = BoardTesting::BuiltContent().GetGameBoardById(boardId);
    ASSERT_NE(board, nullptr);
    scene = BoardSceneTesting::BuildDrawnBoardScene(*board);
    BoardSceneTesting::BindBoardView(scene);
    view = scene.view;
    gameData = std::make_shared<Vesko::Data::GameData>();
    player = std::make_shared<Vesko::Data::PlayerData>("p1", Vesko::Data::EPlayerType::Human, "p1", "p1", std::nullopt,
                                                       std::nullopt);
    player->ACTION_SetBoardPosition(start);
    player->ACTION_SetAllowedSpacesToMove(1000);
    gameData->ACTION_SetPlayers({player});
    gameData->ACTION_SetPlayOrder({0});
    gameData->ACTION_SetCurrentPlayOrderIndex(0);
    gameData->ACTION_SetGameMode(mode);
    context = std::make_unique<Vesko::Logic::GameContext>(gameData, nullptr);
    view->Init(*context);
    registry = std::make_unique<Vesko::Events::EventDispatcherRegistry>();
    view->SetInput(&registry->InputDispachers);
    registry->InputDispachers.BoardCoordPickedDispatcher.Subscribe<&BoardCursorNavigatorTest::Picked>(this);

    SceneObject* root = SceneObject::Create("UIRoot");
    root->AddComponent<Engine::UI::RectTransform>();
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Vesko::View::UIRootView>();
    auto* graphic = SceneObject::Create("Cursor", root)->AddComponent<Engine::UI::RectTransform>();
    graphic->sceneObject()->AddComponent<Engine::UI::Image>();
    cursor = SceneObject::Create("VirtualCursor")->AddComponent<VeskoVirtualCursor>();
    cursor->SetCursor(graphic);
    Engine::UI::Canvas::ForceUpdateCanvases();
    navigator = SceneObject::Create("BoardCursor")->AddComponent<BoardCursorNavigator>();
    ASSERT_TRUE(navigator->Connect(*view, *cursor, nullptr, Engine::Rect()));
  }

  // A fresh frame loop, physics and input manager, then Build: one board
  // scene at a time.
  void Rebuild(const std::string& boardId, EGameMode mode, Coord start) {
    if (registry) registry->InputDispachers.BoardCoordPickedDispatcher.Unsubscribe<&BoardCursorNavigatorTest::Picked>(this);
    registry.reset();
    Engine::FrameLoop::ResetForTests();
    Engine::PhysicsWorld::ResetForTests();
    picks.clear();
    CreateManager();
    VeskoInputManager::Instance() = manager;
    manager->EnableActionMap(EInputActionMap::Ingame_Move);
    manager->SetCurrentGamepad(pad);
    Build(boardId, mode, start);
  }

  // Lights the squares as a move's reach and lets the board take input.
  void Light(const std::vector<Coord>& squares) {
    BoardView::ReachableSpaces reach;
    for (Coord c : squares) reach[c] = 1;
    view->HighlightReachablePositions(*player, &reach);
    view->SetInteractable(true);
    Frames(1);
  }

  void Picked(Coord square) { picks.push_back(square); }

  // The stick pushed toward a board step (x right, y down the rows).
  void Push(Coord step) {
    pad->SetAxis(Engine::GamepadAxis::LeftStickX, static_cast<float>(step.x));
    pad->SetAxis(Engine::GamepadAxis::LeftStickY, static_cast<float>(-step.y));
  }
  void Release() {
    pad->SetAxis(Engine::GamepadAxis::LeftStickX, 0.0f);
    pad->SetAxis(Engine::GamepadAxis::LeftStickY, 0.0f);
    Frames(1);
  }
  void Submit() {
    pad->SetButton(Engine::GamepadButton::South, true);
    Frames(1);
    pad->SetButton(Engine::GamepadButton::South, false);
    Frames(1);
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::FrameLoop::Step(kFrame);
  }
  std::optional<Coord> CursorSquare() const {
    const auto* square = cursor->CurrentBoardSpaceView();
    return square ? std::optional<Coord>(square->GetCoord()) : std::nullopt;
  }

  bool IsCorridor(Coord c) const { return view->FindBoardSpaceView(c) && !board->GetBoardLocation(c); }
  // Doors whose outside square has a corridor square behind it too, so that
  // the cursor can come to the door along the corridor.
  std::vector<DoorStep> DoorsWithApproach(const GameBoard::Location& room) const {
    std::vector<DoorStep> doors;
    for (const auto& door : room.GetDoors()) {
      for (const auto& [in, out] : {std::pair(door.PointA, door.PointB), std::pair(door.PointB, door.PointA)}) {
        const Coord step(in.x - out.x, in.y - out.y);
        if (std::abs(step.x) + std::abs(step.y) != 1) continue;
        if (board->GetBoardLocation(in) != &room || !IsCorridor(out)) continue;
        if (!IsCorridor(Coord(out.x - step.x, out.y - step.y))) continue;
        doors.push_back({in, out, step});
      }
    }
    return doors;
  }

  std::unique_ptr<MenuFactory> factory;
  Engine::Gamepad* pad = nullptr;
  float savedScale = 1.0f;
  std::shared_ptr<GameBoard> board;
  BoardSceneTesting::BoardScene scene;
  BoardView* view = nullptr;
  std::shared_ptr<Vesko::Data::GameData> gameData;
  std::shared_ptr<Vesko::Data::PlayerData> player;
  std::unique_ptr<Vesko::Logic::GameContext> context;
  std::unique_ptr<Vesko::Events::EventDispatcherRegistry> registry;
  VeskoVirtualCursor* cursor = nullptr;
  BoardCursorNavigator* navigator = nullptr;
  std::vector<Coord> picks;
};

TEST(BoardCursorStepDirectionTest, APushKeepsItsLongerAxisOnly) {
  struct Case {
    Vector2 input;
    Vector2 direction;
  };
  const Case cases[] = {
      {{0.0f, 0.0f}, {0, 0}},         {{0.000001f, 0.0f}, {0, 0}}, {{0.3f, 0.1f}, {1, 0}},
      {{-0.3f, 0.29f}, {-1, 0}},      {{0.1f, -0.3f}, {0, -1}},    {{0.2f, 0.2f}, {1, 0}},  // a tie goes to x
      {{-0.001f, 0.002f}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.input.x << ", " << c.input.y);
    EXPECT_EQ(BoardCursorNavigator::StepDirection(c.input), c.direction);
  }
}

// Along a corridor to a lit room's door: the first push takes the square
// under the cursor, holding repeats a step every 0.2 s, the step into the
// room snaps onto its label and locks, a new push leaves the way it came
// and a submit picks the cursor's square.
TEST_F(BoardCursorNavigatorTest, ClassicStepsAcrossLitSquaresIntoAndOutOfEveryRoomOfEveryBoard) {
  for (const std::string& boardId : BoardTesting::BuiltContent().GetBoardIds()) {
    SCOPED_TRACE(boardId);
    int roomsWalked = 0;
    const auto probe = BoardTesting::BuiltContent().GetGameBoardById(boardId);
    ASSERT_NE(probe, nullptr);
    for (const GameBoard::Location* room : probe->Locations()) {
      SCOPED_TRACE(room->Name);
      Rebuild(boardId, EGameMode::Classic, Coord(0, 0));
      if (HasFatalFailure()) return;
      const std::vector<DoorStep> doors = DoorsWithApproach(*board->GetBoardLocationByName(room->Name));
      if (doors.empty()) continue;
      const DoorStep door = doors.front();
      const Coord approach(door.outside.x - door.step.x, door.outside.y - door.step.y);

      // Nothing to submit before the cursor has a square.
      Submit();
      EXPECT_TRUE(picks.empty());

      player->ACTION_SetBoardPosition(approach);
      Light({approach, door.outside, door.inside});
      ASSERT_TRUE(cursor->IsCursorEnabled());
      EXPECT_EQ(CursorSquare(), approach);  // it starts on the mover's square
      Push(door.step);
      Frames(1);  // a new push steps at once
      EXPECT_EQ(CursorSquare(), door.outside);
      EXPECT_FALSE(navigator->CursorLockedInRoom());
      Frames(12);  // held, but not yet for the repeat time
      EXPECT_EQ(CursorSquare(), door.outside);
      Frames(1);  // 0.2 s held: into the room, onto its label
      EXPECT_EQ(CursorSquare(), door.inside);
      EXPECT_TRUE(navigator->CursorLockedInRoom());
      ASSERT_NE(cursor->CurrentLocation(), nullptr);
      EXPECT_EQ(cursor->CurrentLocation()->Name, room->Name);
      EXPECT_EQ(navigator->HoveredRoom(), room->Name);
      Release();

      Push(Coord(-door.step.x, -door.step.y));
      Frames(1);  // a new push leaves at once, back along the way in
      EXPECT_EQ(CursorSquare(), door.outside);
      EXPECT_FALSE(navigator->CursorLockedInRoom());
      EXPECT_EQ(navigator->HoveredRoom(), std::nullopt);
      Release();

      Submit();
      EXPECT_EQ(picks, (std::vector<Coord>{door.outside}));
      ++roomsWalked;
      // The board's reset switches the cursor off.
      view->Reset();
      Frames(1);
      EXPECT_FALSE(cursor->IsCursorEnabled());
    }
    EXPECT_GT(roomsWalked, 0) << "no room of " << boardId << " has a door with a corridor approach";
  }
}

// Variant: a push goes to the neighbour room in its direction (left, up,
// right, down) and no further while held; the next push goes on from there.
TEST_F(BoardCursorNavigatorTest, VariantStepsOneRoomPerPushOnEveryBoard) {
  const Coord directions[] = {Coord(-1, 0), Coord(0, -1), Coord(1, 0), Coord(0, 1)};  // slots 0..3
  for (const std::string& boardId : BoardTesting::BuiltContent().GetBoardIds()) {
    SCOPED_TRACE(boardId);
    const auto probe = BoardTesting::BuiltContent().GetGameBoardById(boardId);
    ASSERT_NE(probe, nullptr);
    // A room with a neighbour that itself has a neighbour other than the
    // first room, each entered on a square inside it.
    const auto entry = [](const GameBoard::Location* room) -> std::optional<Coord> {
      const auto doors = room ? room->GetDoorsCoordinates() : std::vector<Coord>{};
      return doors.empty() ? std::nullopt : std::optional<Coord>(doors.front());
    };
    bool walked = false;
    for (const GameBoard::Location* first : probe->Locations()) {
      if (walked) break;
      for (int a = 0; a < 4 && !walked; ++a) {
        const GameBoard::Location* second =
            a < static_cast<int>(first->NeighbouringRooms.size()) ? first->NeighbouringRooms[a] : nullptr;
        if (!second || second == first || !entry(second) || probe->GetBoardLocation(*entry(second)) != second)
          continue;
        for (int b = 0; b < 4 && !walked; ++b) {
          const GameBoard::Location* third =
              b < static_cast<int>(second->NeighbouringRooms.size()) ? second->NeighbouringRooms[b] : nullptr;
          if (!third || third == second || !entry(third) || probe->GetBoardLocation(*entry(third)) != third)
            continue;
          SCOPED_TRACE(first->Name + " > " + second->Name + " > " + third->Name);
          Rebuild(boardId, EGameMode::Variant, probe->GetTokenRoomLocators(*first).front());
          if (HasFatalFailure()) return;
          Light({});  // Variant: every room within the allowance

          Push(directions[a]);
          Frames(1);
          EXPECT_EQ(CursorSquare(), entry(second));
          ASSERT_NE(cursor->CurrentLocation(), nullptr);
          EXPECT_EQ(cursor->CurrentLocation()->Name, second->Name);
          EXPECT_TRUE(navigator->CursorLockedInRoom());
          EXPECT_EQ(navigator->HoveredRoom(), second->Name);
          Frames(40);  // held: still one room
          EXPECT_EQ(cursor->CurrentLocation()->Name, second->Name);
          Release();

          Push(directions[b]);
          Frames(1);
          EXPECT_EQ(CursorSquare(), entry(third));
          EXPECT_EQ(cursor->CurrentLocation()->Name, third->Name);
          EXPECT_EQ(navigator->HoveredRoom(), third->Name);
          Release();
          Submit();
          EXPECT_EQ(picks, (std::vector<Coord>{*entry(third)}));
          walked = true;
        }
      }
    }
    EXPECT_TRUE(walked) << "no chain of three rooms entered on their first door square";
  }
}

// The board view wires its cursor itself: at Init for gamepad play, and
// the camera set afterwards reaches the cursor.
TEST_F(BoardCursorNavigatorTest, TheBoardViewConnectsItsCursorAtInitAndLetsGoAtCleanup) {
  Build(BoardTesting::BuiltContent().GetBoardIds().front(), EGameMode::Classic, Coord(0, 0));
  navigator->Disconnect();
  view->SetVirtualCursor(cursor);
  view->Init(*context);
  auto* wired = cursor->sceneObject()->GetComponent<BoardCursorNavigator>();
  ASSERT_NE(wired, nullptr);
  EXPECT_TRUE(wired->IsConnected());
  Coord corridor;
  for (const auto& space : board->GetBoard()->Spaces)
    if (IsCorridor(space.Id)) corridor = space.Id;
  Light({corridor});
  EXPECT_TRUE(cursor->IsCursorEnabled());
  view->Cleanup();
  EXPECT_FALSE(wired->IsConnected());
  EXPECT_FALSE(cursor->IsCursorEnabled());
}

// Under keyboard and mouse: the cursor comes up on the lit square nearest
// the mover, an arrow key steps it one square, Return picks, and the mouse
// puts it away.
TEST_F(BoardCursorNavigatorTest, TheKeysStepTheCursorOverTheRealBoardAndReturnPicks) {
  Build(BoardTesting::BuiltContent().GetBoardIds().front(), EGameMode::Classic, Coord(0, 0));
  // Three corridor squares in a row, left to right.
  std::optional<Coord> left;
  for (const auto& space : board->GetBoard()->Spaces) {
    const Coord c = space.Id;
    if (IsCorridor(c) && IsCorridor(Coord(c.x + 1, c.y)) && IsCorridor(Coord(c.x + 2, c.y))) {
      left = c;
      break;
    }
  }
  ASSERT_TRUE(left.has_value());
  const Coord middle(left->x + 1, left->y);
  const Coord right(left->x + 2, left->y);
  Engine::Input::InjectKey(Engine::KeyCode::F, true);  // the keyboard's scheme
  Frames(1);
  Engine::Input::InjectKey(Engine::KeyCode::F, false);
  Frames(1);
  // The mover stands two squares left of the row: the nearest lit square
  // is the row's first.
  player->ACTION_SetBoardPosition(Coord(left->x - 2, left->y));
  Light({left.value(), middle, right});
  ASSERT_TRUE(cursor->IsCursorEnabled());
  EXPECT_EQ(CursorSquare(), left);
  EXPECT_FALSE(cursor->IsVisible());  // until a key of the cursor is pushed

  const auto press = [](Engine::KeyCode key) {
    Engine::Input::InjectKey(key, true);
    Frames(1);
    Engine::Input::InjectKey(key, false);
    Frames(1);
  };
  press(Engine::KeyCode::RightArrow);
  EXPECT_TRUE(cursor->IsVisible());
  EXPECT_EQ(CursorSquare(), middle);
  press(Engine::KeyCode::D);
  EXPECT_EQ(CursorSquare(), right);
  press(Engine::KeyCode::Return);
  EXPECT_EQ(picks, (std::vector<Coord>{right}));

  Engine::Input::InjectMousePosition({10, 10});
  Frames(1);
  EXPECT_FALSE(cursor->IsVisible());
  press(Engine::KeyCode::Return);
  EXPECT_EQ(picks.size(), 1u);
}

TEST_F(BoardCursorNavigatorTest, TouchDevicesNeitherConnectNorInitialiseTheCursor) {
  Build(BoardTesting::BuiltContent().GetBoardIds().front(), EGameMode::Classic, Coord(0, 0));
  navigator->Disconnect();
  factory->SetMenuType(MenuFactory::EMenuType::Mobile);
  EXPECT_FALSE(navigator->Connect(*view, *cursor, nullptr, Engine::Rect()));
  EXPECT_FALSE(navigator->IsConnected());
  Light({});
  EXPECT_FALSE(cursor->IsCursorEnabled());
}

}  // namespace
