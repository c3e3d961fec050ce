// The 3D board's move choice as the player sees it: which squares and
// rooms light up, which rooms darken, what a tap picks, the roofs, where
// a token faces and the nav-mesh positions, over a small drawn board
// scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BoardSceneFixture.h"
#include "core/resources/ResourceLoadHandler.h"
#include "core/resources/ResourceSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/BoardTestSupport.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "support/TestSupport.h"
#include "ui/menus/Menu.h"
#include "ui/menus/MenuManager.h"
#include "views/board/BoardNavigation.h"
#include "views/board/BoardSceneComponents.h"
#include "views/board/BoardSpaceObject.h"
#include "support/StubResourceLoadHandler.h"
#include "views/board/BoardView.h"
#include "views/board/movement/NavMeshAgentMover.h"
#include "views/board/PlayerView.h"
#include "views/board/VeskoVirtualCursor.h"
#include "views/board/tokens/TokenAnimations.h"

namespace {

using namespace BoardTesting;
using BoardSceneTesting::BoardScene;
using Engine::SceneObject;
using Engine::Vector3;
using Vesko::Data::EGameMode;
using Vesko::View::BoardView;

// Builds a small drawn board, drives its view with reach maps, injected mouse input and state
// events, and reads the result from the active flags of scene objects, the log and the picks the
// fixture records. In the fixture's tests a map goes into HighlightReachablePositions,
// SetInteractable opens the pick, and a frame step lets the view act on the input. The last tests
// run without the fixture: one samples a navigation mesh, the other takes a board of the built
// content through Init and Cleanup. Frame loop, physics and input are global, so the fixture
// resets them before and after each test.
std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// Holds one bound view with a single human player and records what the view picks. Tests change
// the player, the game data and the reach map, then compare scene state through the helpers, which
// return sorted or set values so that the order of scene children does not matter.
class BoardSceneTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The global engine state is reset before the scene is built, because colliders, layers and
    // frame callbacks made by the scene would be lost by a later reset.
    Engine::FrameLoop::ResetForTests();
    Engine::PhysicsWorld::ResetForTests();
    Engine::LayerMask::ResetForTests();
    Engine::Input::ResetForTests();
    board = BuildModel(MovementBoard(), "Harrowmere_Movement");
    // Keeps the board's own room order; one test relies on entry 0 being the same room as the
    // first child of the highlights parent.
    for (const GameBoard::Location* room : board->Locations()) roomNames.push_back(room->Name);
    scene = BoardSceneTesting::BuildDrawnBoardScene(*board);
    BoardSceneTesting::BindBoardView(scene);
    view = scene.view;

    gameData = std::make_shared<Vesko::Data::GameData>();
    player = std::make_shared<Vesko::Data::PlayerData>("p1", Vesko::Data::EPlayerType::Human, "p1", "p1", std::nullopt,
                                                       std::nullopt);
    gameData->ACTION_SetPlayers({player});
    // The context has no content store here, so Init cannot load a board from one; the scene bound
    // above supplies the squares and rooms.
    context = std::make_unique<Vesko::Logic::GameContext>(gameData, nullptr);
    view->Init(*context);
    // The view gets a pointer into the fixture's registry, and the two subscriptions below turn
    // its pick events into the recorded lists.
    view->SetInput(&registry.InputDispachers);
    registry.InputDispachers.BoardCoordPickedDispatcher.Subscribe<&BoardSceneTest::Square>(this);
    registry.InputDispachers.BoardRoomPickedDispatcher.Subscribe<&BoardSceneTest::Room>(this);
  }
  void TearDown() override {
    // The dispatchers hold this fixture as the receiver, so both subscriptions are taken back
    // before the fixture goes.
    registry.InputDispachers.BoardCoordPickedDispatcher.Unsubscribe<&BoardSceneTest::Square>(this);
    registry.InputDispachers.BoardRoomPickedDispatcher.Unsubscribe<&BoardSceneTest::Room>(this);
    Engine::FrameLoop::ResetForTests();
    Engine::PhysicsWorld::ResetForTests();
    Engine::Input::ResetForTests();
  }

  void Square(Coord square) { pickedSquares.push_back(square); }
  void Room(const std::string& room) { pickedRooms.push_back(room); }

  const std::string& RoomOf(Coord square) const { return board->GetBoardLocation(square)->Name; }
  // The rooms whose highlight, and whose darkening, is on.
  std::vector<std::string> Lit() const { return Shown(1); }
  std::vector<std::string> Dark() const { return Shown(0); }
  // Reads one child of each room's highlight entry: 0 is the darkening, 1 the light, 2 the mouse
  // hover. An entry with fewer children is passed over, and the exterior has an entry of its own
  // beside the rooms. The flag is the child's own, whatever its parents show.
  std::vector<std::string> Shown(int child) const {
    std::vector<std::string> names;
    const Engine::Transform* highlights = view->RoomHighlightsParent();
    for (int i = 0; i < highlights->childCount(); ++i) {
      const Engine::Transform* entry = highlights->GetChild(i);
      if (child < entry->childCount() && entry->GetChild(child)->sceneObject()->activeSelf())
        names.push_back(entry->sceneObject()->name());
    }
    return Sorted(names);
  }
  // Asks all squares of the board, room squares included, so an unexpected lit square fails a
  // comparison as surely as a missing one.
  std::set<Coord> ActiveSquares() const {
    std::set<Coord> squares;
    for (const auto& space : board->GetBoard()->Spaces)
      if (view->GetBoardSpaceView(space.Id).SceneObject()->activeSelf()) squares.insert(space.Id);
    return squares;
  }
  std::set<Coord> SquaresOf(const std::vector<std::string>& rooms) const {
    std::set<Coord> squares;
    for (const std::string& name : rooms)
      for (Coord c : board->GetBoardLocationByName(name)->Spaces) squares.insert(c);
    return squares;
  }

  // One frame with the primary button going down at the screen point.
  void Tap(const Engine::Vector2& point) {
    // The pointer is placed before the button goes down, so the press is seen at the right point
    // in the same frame. The release gets a frame of its own; otherwise the next tap would find
    // the button still held and bring no new press.
    Engine::Input::InjectMousePosition(point);
    Engine::Input::InjectMouseButton(Engine::MouseButton::Left, true);
    Engine::FrameLoop::Step(1.0f / 60.0f);
    Engine::Input::InjectMouseButton(Engine::MouseButton::Left, false);
    Engine::FrameLoop::Step(1.0f / 60.0f);
  }
  Engine::Vector2 ScreenOf(Coord square, const Vector3& offset = Vector3(0.0f)) const {
    // The offset is added in world space before projecting, which lets a test aim between squares
    // or far off the board.
    return BoardSceneTesting::ScreenPointOf(scene, view->GetBoardSpaceView(square).GetPosition() + offset);
  }

  std::unique_ptr<GameBoard> board;
  std::vector<std::string> roomNames;
  BoardScene scene;
  // Borrowed from the scene, which is declared first.
  BoardView* view = nullptr;
  std::shared_ptr<Vesko::Data::GameData> gameData;
  std::shared_ptr<Vesko::Data::PlayerData> player;
  std::unique_ptr<Vesko::Logic::GameContext> context;
  Vesko::Events::EventDispatcherRegistry registry;
  std::vector<Coord> pickedSquares;
  std::vector<std::string> pickedRooms;
};

// [SECTION] Highlights

struct HighlightCase {
  const char* name;
  EGameMode mode;
  std::optional<std::vector<Coord>> reachable;  // none: no map at all
  // Matters for the Variant cases, where the rooms follow from the player's position and allowance
  // and the map is empty.
  Coord playerAt;
  int allowance;
  std::vector<std::string> lit;  // room names by their area letter below
  // When set, every room missing from the lit list and the exterior as well must be dark; when
  // not, nothing may be dark.
  bool darkenRest;
  // Squares expected on besides those of the lit rooms, since a lit room turns on all of its
  // squares.
  std::vector<Coord> corridorSquares;
};

TEST_F(BoardSceneTest, AMoveChoiceLightsAndDarkensRoomsByTheRules) {
  // Names are looked up from squares, so the cases state positions and do not depend on how the
  // board spells its rooms.
  const std::string boathouse = RoomOf(Coord(0, 0));
  const std::string chapel = RoomOf(Coord(8, 0));
  const std::string aviary = RoomOf(Coord(8, 7));
  // In OneRoomsSquaresLightItOnce, (2, 2) and (1, 1) lie in the same room: it must appear once in
  // the lit list, with all its squares on, while (4, 3) stands alone. For Variant, (8, 6) with
  // allowance 1 gives its own room and one neighbour, and (4, 4), in no room, gives all three
  // rooms even with allowance 0.
  const std::vector<HighlightCase> cases = {
      {"NoMapLightsEveryRoomAndDarkensNone",
       EGameMode::Classic,
       std::nullopt,
       Coord(4, 4),
       3,
       {boathouse, chapel, aviary},
       false,
       {}},
      {"AnEmptyMapDarkensEveryRoomAndTheExterior",
       EGameMode::Classic,
       std::vector<Coord>{},
       Coord(4, 4),
       3,
       {},
       true,
       {}},
      // Two squares of one room (its door among them) and a corridor square.
      {"OneRoomsSquaresLightItOnce",
       EGameMode::Classic,
       std::vector<Coord>{Coord(2, 2), Coord(4, 3), Coord(1, 1)},
       Coord(4, 4),
       3,
       {boathouse},
       true,
       {Coord(4, 3)}},
      {"VariantAllowanceZeroKeepsTheOwnRoom",
       EGameMode::Variant,
       std::vector<Coord>{},
       Coord(7, 1),
       0,
       {chapel},
       true,
       {}},
      {"VariantAllowanceOneReachesTheNeighbours",
       EGameMode::Variant,
       std::vector<Coord>{},
       Coord(8, 6),
       1,
       {chapel, aviary},
       true,
       {}},
      {"VariantFromNoRoomPicksEveryRoom",
       EGameMode::Variant,
       std::vector<Coord>{},
       Coord(4, 4),
       0,
       {boathouse, chapel, aviary},
       true,
       {}},
  };
  // There is no reset between cases, so each call must also undo what the case before it lit or
  // darkened.
  for (const HighlightCase& c : cases) {
    SCOPED_TRACE(c.name);
    gameData->ACTION_SetGameMode(c.mode);
    player->ACTION_SetBoardPosition(c.playerAt);
    player->ACTION_SetAllowedSpacesToMove(c.allowance);
    BoardView::ReachableSpaces map;
    if (c.reachable)
      for (Coord square : *c.reachable) map[square] = 1;
    // No map and an empty map are different inputs: null lights every room, while an empty map in
    // Classic lights none and darkens them all.
    view->HighlightReachablePositions(*player, c.reachable ? &map : nullptr);

    // Checks the view's own list first and the scene's objects next, as one could be right while
    // the other is stale.
    EXPECT_EQ(Sorted(view->HighlightedRooms()), Sorted(c.lit));
    EXPECT_EQ(Lit(), Sorted(c.lit));
    std::vector<std::string> dark;
    if (c.darkenRest) {
      for (const std::string& room : roomNames)
        if (std::find(c.lit.begin(), c.lit.end(), room) == c.lit.end()) dark.push_back(room);
      dark.push_back(BoardView::kExteriorName);
    }
    EXPECT_EQ(Dark(), Sorted(dark));
    std::set<Coord> squares = SquaresOf(c.lit);
    squares.insert(c.corridorSquares.begin(), c.corridorSquares.end());
    EXPECT_EQ(ActiveSquares(), squares);
    EXPECT_TRUE(scene.grid->activeSelf());
  }
  // Switched on before the reset so that the check below shows the reset turning it off.
  auto* cursor = SceneObject::Create("Cursor")->AddComponent<Vesko::View::VeskoVirtualCursor>();
  cursor->SetEnabled(true);
  view->SetVirtualCursor(cursor);
  BoardView::FeedbackBoardViewReset reset(view);
  // The reset does all its work in OnStart and is finished at once, without a frame step in
  // between.
  reset.OnStart();
  EXPECT_TRUE(reset.IsFinished());
  EXPECT_FALSE(cursor->IsCursorEnabled());
  EXPECT_TRUE(Lit().empty());
  EXPECT_TRUE(Dark().empty());
  EXPECT_TRUE(ActiveSquares().empty());
  EXPECT_TRUE(view->HighlightedSpaces().empty());
  EXPECT_FALSE(scene.grid->activeSelf());
}

TEST_F(BoardSceneTest, BindingShowsOnlyCorridorSquaresAndLeavesEverySquareOff) {
  int corridor = 0;
  for (const auto& space : board->GetBoard()->Spaces) {
    const auto& square = view->GetBoardSpaceView(space.Id);
    SceneObject* object = square.SceneObject();
    ASSERT_NE(object, nullptr);
    // Binding names the square objects by their coordinates, so a square can be told from its
    // object in the scene.
    EXPECT_EQ(object->name(), space.Id.ToString());
    EXPECT_FALSE(object->activeSelf());
    corridor += square.IsCorridor() ? 1 : 0;
  }
  EXPECT_GT(corridor, 0);
  // A missing room highlight is a warning, never a crash.
  Engine::Object::DestroyImmediate(view->RoomHighlightsParent()->GetChild(0)->sceneObject());
  // Binds again so that the view looks the highlights up anew and does not keep the one just
  // destroyed.
  view->BindBoardScene();
  Testing::LogCapture capture;
  view->HighlightReachablePositions(*player, nullptr);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "could not highlight room " + roomNames[0]));
  // The room without a scene object still counts as highlighted: the list follows the rules, not
  // what could be drawn.
  EXPECT_EQ(view->HighlightedRooms().size(), roomNames.size());
}

// A room whose scene has no label takes the one its lit square carries; a
// room with its own label keeps it.
TEST_F(BoardSceneTest, ALitSquaresAreaLabelBecomesTheLabelOfARoomWithoutOne) {
  const std::string bare = roomNames[0];
  const std::string labelled = roomNames[1];
  // Takes the first room's own label away, while the second keeps its label as the counter-case.
  Engine::Object::DestroyImmediate(view->LabelLocatorsParent()->Find(bare)->sceneObject());
  std::map<std::string, SceneObject*> carried;
  for (const std::string& room : {bare, labelled}) {
    SceneObject* label = SceneObject::Create("AreaLabel_" + room);
    SceneObject* parts = SceneObject::Create("Parts", label);
    SceneObject::Create("Highlight", parts);
    SceneObject::Create("Hover", parts);
    // All squares of the room carry the label, so it does not matter which of them the view asks
    // first.
    for (Coord square : board->GetBoardLocationByName(room)->Spaces)
      view->GetBoardSpaceView(square).SceneObject()->GetComponent<Vesko::View::BoardSpaceObject>()->AreaLabel = label;
    carried[room] = label;
  }
  // The labels were set after the fixture had bound the scene, so the squares' data is bound again
  // before the rooms are.
  view->BindBoardData(scene.boardData->transform());
  view->BindBoardScene();
  // Binding alone gives the room no label; it takes one only when its squares light up.
  ASSERT_EQ(view->FindRoomHighlight(bare)->Label(), nullptr);
  SceneObject* own = view->FindRoomHighlight(labelled)->Label();
  ASSERT_NE(own, nullptr);

  view->HighlightReachablePositions(*player, nullptr);
  const Vesko::View::RoomHighlight* taken = view->FindRoomHighlight(bare);
  EXPECT_EQ(taken->Label(), carried[bare]);
  EXPECT_EQ(taken->LabelHighlight(), carried[bare]->transform()->Find("Parts/Highlight")->sceneObject());
  EXPECT_TRUE(carried[bare]->activeSelf());
  EXPECT_EQ(view->FindRoomHighlight(labelled)->Label(), own);
  // The labels were made without a parent, so they would outlive the board's objects unless
  // destroyed here.
  for (auto& [room, label] : carried) Engine::Object::DestroyImmediate(label);
}

// [SECTION] Taps

struct TapCase {
  const char* name;
  bool lightAll;   // else light only the corridor square (4, 3)
  Coord at;        // the square tapped
  Vector3 offset;  // from its centre
  // Whether the view is taking a pick at all; lit squares alone do not make the board answer taps.
  bool interactable;
  bool menuActive;
  // The square expected to be picked, or none. Together with the room flag it covers the full
  // result, since both lists are compared in each case.
  std::optional<Coord> square;
  bool room;  // the room of `at` is picked
  // The active menu is one put away while the match shows (the main menu
  // a match was started from): its object is inactive.
  bool menuPutAway = false;
};

TEST_F(BoardSceneTest, ATapPicksTheLitSquareElseTheRoomAndNothingWhileAMenuIsUp) {
  const Vector3 centre(0.0f);
  const Vector3 gap(0.47f, 0.0f, 0.47f);  // between the squares of a room
  // With everything lit, a tap on the centre of (1, 1) must report the square and not its room
  // too; moved by the gap it misses the squares and reports the room. With only (4, 3) lit, the
  // same gap lies in a dark room and gives nothing.
  const std::vector<TapCase> cases = {
      {"LitCorridorSquare", false, Coord(4, 3), centre, true, false, Coord(4, 3), false},
      {"LitRoomSquareBeatsTheRoom", true, Coord(1, 1), centre, true, false, Coord(1, 1), false},
      {"TheRoomBetweenItsSquares", true, Coord(1, 1), gap, true, false, std::nullopt, true},
      {"UnlitSquare", false, Coord(4, 4), centre, true, false, std::nullopt, false},
      {"DarkRoom", false, Coord(1, 1), gap, true, false, std::nullopt, false},
      {"OffTheBoard", false, Coord(4, 3), Vector3(0.0f, 0.0f, -30.0f), true, false, std::nullopt, false},
      {"NotChoosing", false, Coord(4, 3), centre, false, false, std::nullopt, false},
      {"MenuActive", true, Coord(1, 1), centre, true, true, std::nullopt, false},
      {"MenuPutAway", false, Coord(4, 3), centre, true, true, Coord(4, 3), false, true},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    pickedSquares.clear();
    pickedRooms.clear();
    BoardView::ReachableSpaces map;
    map[Coord(4, 3)] = 1;
    view->HighlightReachablePositions(*player, c.lightAll ? nullptr : &map);
    view->SetInteractable(c.interactable);
    // Lives for one case only, so a menu set up for one case is gone before the next one taps.
    std::unique_ptr<Vesko::UI::MenuSystem::MenuManager> menus;
    if (c.menuActive) {
      menus = std::make_unique<Vesko::UI::MenuSystem::MenuManager>();
      menus->Init();
      auto menu = std::make_shared<Vesko::UI::MenuSystem::Menu>();
      if (c.menuPutAway) {
        Engine::SceneObject* root = SceneObject::Create("PutAwayMenu");
        menu->Bind(root);
        // The menu stays the manager's fallback but its object is off, which must not block the
        // board.
        root->SetActive(false);
      }
      menus->SetFallback(menu);
    }
    Tap(ScreenOf(c.at, c.offset));
    // Built from the optional as a list, so a square picked twice fails just like a missing pick.
    EXPECT_EQ(pickedSquares, c.square ? std::vector<Coord>{*c.square} : std::vector<Coord>{});
    EXPECT_EQ(pickedRooms, c.room ? std::vector<std::string>{RoomOf(c.at)} : std::vector<std::string>{});
  }
}

// The mouse over the board while it takes the pick: a lit corridor square
// grows, a lit room (also through one of its squares) shows its hover,
// anything unlit shows nothing, and the board's reset and the end of the
// pick clear it.
TEST_F(BoardSceneTest, TheMousesHoverMarksTheLitSquareOrRoomUnderIt) {
  BoardView::ReachableSpaces map;
  map[Coord(4, 3)] = 1;
  map[Coord(1, 1)] = 1;  // lights its room
  view->HighlightReachablePositions(*player, &map);
  view->SetInteractable(true);
  const std::string lit = RoomOf(Coord(1, 1));
  const auto scaleOf = [this](Coord c) { return view->GetBoardSpaceView(c).SceneObject()->transform()->localScale().x; };
  // Read before the mouse is over anything, so it is the size the square must return to.
  const float rest = scaleOf(Coord(4, 3));
  // Moves the pointer and steps a frame without a button, as hovering is worked out during the
  // frame.
  const auto hover = [this](const Engine::Vector2& point) {
    Engine::Input::InjectMousePosition(point);
    Engine::FrameLoop::Step(1.0f / 60.0f);
  };
  const Vector3 gap(0.47f, 0.0f, 0.47f);
  struct Case {
    const char* name;
    Coord at;
    Vector3 offset;
    std::optional<Coord> square;
    bool room;
  };
  // Over a square of a lit room the hover marks the room and not the square, unlike a tap, which
  // picks the square. The cases run on without a reset, so the second also shows the corridor
  // square shrinking back after the first.
  const Case cases[] = {
      {"LitCorridorSquare", Coord(4, 3), Vector3(0.0f), Coord(4, 3), false},
      {"LitRoomsSquare", Coord(1, 1), Vector3(0.0f), std::nullopt, true},
      {"LitRoomBetweenSquares", Coord(1, 1), gap, std::nullopt, true},
      {"UnlitSquare", Coord(4, 4), Vector3(0.0f), std::nullopt, false},
      {"OffTheBoard", Coord(4, 3), Vector3(0.0f, 0.0f, -30.0f), std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hover(ScreenOf(c.at, c.offset));
    EXPECT_EQ(view->PointerHoverSquare(), c.square);
    EXPECT_EQ(view->PointerHoverRoom(), c.room ? std::optional<std::string>(lit) : std::nullopt);
    EXPECT_EQ(Shown(2), c.room ? std::vector<std::string>{lit} : std::vector<std::string>{});
    EXPECT_FLOAT_EQ(scaleOf(Coord(4, 3)), c.square ? rest * BoardView::kHoverSquareScale : rest);
  }
  // Puts a hover back first, so the reset has something to clear; the last case had left the
  // board.
  hover(ScreenOf(Coord(4, 3)));
  view->Reset();
  // The reset clears the hover at once, with no frame step.
  EXPECT_EQ(view->PointerHoverSquare(), std::nullopt);
  EXPECT_FLOAT_EQ(scaleOf(Coord(4, 3)), rest);

  // The reset also dropped the highlights, and a room must be lit again before it can show a
  // hover.
  view->HighlightReachablePositions(*player, &map);
  hover(ScreenOf(Coord(1, 1), gap));
  EXPECT_EQ(Shown(2), std::vector<std::string>{lit});
  view->SetInteractable(false);
  // Ending the pick takes effect on the next frame, so the step is needed here where the reset
  // needed none.
  Engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(view->PointerHoverRoom(), std::nullopt);
  EXPECT_TRUE(Shown(2).empty());
}

// The move presentation shows the reach on the mover's token view, which
// lights it on its board; the board's reset clears the token's moves too.
TEST_F(BoardSceneTest, ATokensPotentialMovesAreLitOnItsBoard) {
  auto* token = SceneObject::Create("Token")->AddComponent<Vesko::View::PlayerView>();
  // The token gets both the view and the player, so it knows which board to light and whose moves
  // they are.
  token->Init(*context, view, player);
  BoardView::ReachableSpaces map;
  map[Coord(4, 3)] = 1;
  token->ShowPlayerPotentialMoves(map);
  EXPECT_EQ(ActiveSquares(), (std::set<Coord>{Coord(4, 3)}));
  EXPECT_EQ(token->PotentialMoves().size(), 1u);
  view->Reset();
  EXPECT_TRUE(ActiveSquares().empty());
  token->Cleanup();
}

// The mover's secret passage: a tap on its hatch (or a square beside it)
// picks the room beyond while that room is lit, and nothing when it is not
// or the tap is elsewhere in the mover's room.
TEST_F(BoardSceneTest, ATapOnTheMoversHatchTakesTheSecretPassageWhenOffered) {
  // The hatch belongs to the player whose turn it is, so the play order makes the fixture's single
  // player, index 0, the current one.
  gameData->ACTION_SetPlayOrder({0});
  gameData->ACTION_SetCurrentPlayOrderIndex(0);
  player->ACTION_SetBoardPosition(Coord(1, 1));  // in the Boathouse; its hatch is (0, 0)
  const std::string beyond = RoomOf(Coord(8, 7));
  BoardView::ReachableSpaces offered;
  // One square of the room beyond is enough to light that room and so to offer the passage.
  offered[Coord(8, 7)] = 1;
  offered[Coord(4, 3)] = 1;
  BoardView::ReachableSpaces corridorOnly;
  corridorOnly[Coord(4, 3)] = 1;
  struct Case {
    const char* name;
    const BoardView::ReachableSpaces* reach;
    Coord at;
    bool picks;
  };
  // The first two cases give the room beyond from the hatch itself and from (1, 0), one step away.
  // (2, 2) is in the same room but not beside the hatch, so it must give nothing, and without the
  // room beyond in the map the hatch is dead as well.
  const Case cases[] = {
      {"OnTheHatch", &offered, Coord(0, 0), true},
      {"BesideTheHatch", &offered, Coord(1, 0), true},
      {"ElsewhereInTheRoom", &offered, Coord(2, 2), false},
      {"RoomBeyondNotLit", &corridorOnly, Coord(0, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pickedRooms.clear();
    view->HighlightReachablePositions(*player, c.reach);
    view->SetInteractable(true);
    Tap(ScreenOf(c.at));
    // Neither map holds a square of the mover's own room, so the tapped square is not lit and a
    // pick can come only through the passage.
    EXPECT_TRUE(pickedSquares.empty());
    EXPECT_EQ(pickedRooms, c.picks ? std::vector<std::string>{beyond} : std::vector<std::string>{});
  }
}

// This device's player's move state with lit squares is the move prompt:
// one "[VQA: PROMPT Move]" line per showing, none for another seat; a viri
// card's location choice is its own prompt ("[VQA: PROMPT ViriCardChoice]").
TEST_F(BoardSceneTest, TheMovePromptIsLoggedOncePerShowing) {
  // The id makes p1 the player of this device; events for other ids must not raise a prompt.
  auto local = std::make_shared<Vesko::LocalGameData>(std::string("p1"), nullptr);
  auto matchContext = std::make_unique<Vesko::Logic::GameContext>(gameData, nullptr, local);
  // Set before Init, so that the dispatchers are already there when the view takes up the context.
  matchContext->SetEventDispatcher(&registry);
  view->Init(*matchContext);
  auto& states = registry.StateDispatchers;
  BoardView::ReachableSpaces map;
  map[Coord(4, 3)] = 1;
  const auto count = [](const Testing::LogCapture& capture, const std::string& text) {
    return static_cast<int>(std::count_if(capture.Lines().begin(), capture.Lines().end(), [&](const Testing::LogCapture::Line& line) {
      return line.text.find(text) != std::string::npos;
    }));
  };
  const auto prompts = [&](const Testing::LogCapture& capture) { return count(capture, "[VQA: PROMPT Move] "); };
  const auto roomPicks = [&](const Testing::LogCapture& capture) { return count(capture, "[VQA: PROMPT ViriCardChoice] "); };
  Testing::LogCapture capture;
  states.MoveStateDispatcher.Dispatch("other", true);
  // The squares are lit while another seat has the move state, which shows that lit squares alone
  // do not prompt.
  view->HighlightReachablePositions(*player, &map);
  Engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(prompts(capture), 0);
  states.MoveStateDispatcher.Dispatch("p1", true);
  // Several frames pass with the prompt showing, so a line logged per frame would count 3 and not
  // 1.
  for (int i = 0; i < 3; ++i) Engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(prompts(capture), 1);
  // Both the highlight and the state end here, which closes this showing and lets a later one log
  // again.
  view->Reset();
  states.MoveStateDispatcher.Dispatch("p1", false);
  Engine::FrameLoop::Step(1.0f / 60.0f);
  states.ViriCardPickLocationStateDispatcher.Dispatch("p1", true);
  // Lights every room with the move state off, so the Move count must stay at 1 and the room pick
  // must log its own line.
  view->HighlightReachablePositions(*player, nullptr);
  for (int i = 0; i < 3; ++i) Engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(prompts(capture), 1);
  EXPECT_EQ(roomPicks(capture), 1) << "the viri card's room pick is a prompt of its own";
  states.ViriCardPickLocationStateDispatcher.Dispatch("p1", false);
  view->Reset();
  // This time the state comes before the highlight, the reverse of the first showing, and it must
  // still add exactly one line.
  states.MoveStateDispatcher.Dispatch("p1", true);
  view->HighlightReachablePositions(*player, &map);
  Engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(prompts(capture), 2);
  states.MoveStateDispatcher.Dispatch("p1", false);
  // The local match context ends with this test while the view lives on until the scene goes, so
  // the view is handed back to the fixture's context.
  view->Init(*context);
}

TEST_F(BoardSceneTest, TapsSeeOnlyTheBoardsLayersAndNoCallbackIsNoPick) {
  view->HighlightReachablePositions(*player, nullptr);
  view->SetInteractable(true);
  // A collider on another layer over a square does not hide it.
  SceneObject* blocker = SceneObject::Create("Dice");
  blocker->SetLayer(8);
  // Two units above the square's centre, so the collider lies in the way of a tap on that square.
  blocker->transform()->SetPosition(view->GetBoardSpaceView(Coord(1, 1)).GetPosition() + Vector3(0, 2, 0));
  blocker->AddComponent<Engine::BoxCollider>();
  Testing::LogCapture capture;
  Tap(ScreenOf(Coord(1, 1)));
  EXPECT_EQ(pickedSquares, std::vector<Coord>{Coord(1, 1)});
  EXPECT_TRUE(capture.Contains("boardspace: " + Coord(1, 1).ToString()));
  // Without the match's input the pick goes nowhere.
  view->SetInput(nullptr);
  // (0, 1) is still lit and the pick still open, so the count stays at 1 only because there is no
  // input to tell.
  Tap(ScreenOf(Coord(0, 1)));
  EXPECT_EQ(pickedSquares.size(), 1u);
}

// [SECTION] Roofs

TEST_F(BoardSceneTest, RoofsAreFoundOnceThreeLevelsDownOrByTagAndCached) {
  // Levels count from the board root: its child holding the rooms is level 1, a room level 2, and
  // an object directly inside a room level 3.
  SceneObject* rooms = scene.boardRoot->transform()->GetChild(0)->sceneObject();
  SceneObject* room = rooms->GetChild(0);
  struct RoofCase {
    SceneObject* object;
    bool roof;
  };
  SceneObject* tagged = SceneObject::Create("Canopy");
  tagged->SetTag(BoardView::kRemovableTag);
  SceneObject* both = SceneObject::Create("ceiling_REMOVABLE", room);
  both->SetTag(BoardView::kRemovableTag);
  // The name must contain "removable" in any case at exactly level 3, unless the tag makes the
  // object a roof wherever it stands. An object that meets both tests must still be counted once.
  const std::vector<RoofCase> cases = {
      {room->GetChild(0), true},                                          // "Roof_Removable", level 3
      {both, true},                                                       // level 3 and tagged: once
      {tagged, true},                                                     // tagged anywhere
      {SceneObject::Create("removable_top", scene.boardRoot), false},     // level 1
      {SceneObject::Create("Removable", rooms), false},                   // level 2
      {SceneObject::Create("deep_removable", room->GetChild(0)), false},  // level 4
      {SceneObject::Create("Walls", room), false},
  };
  // The first call does the search and caches what it finds, so all candidates have to exist
  // before it.
  view->SetRoofState(false);
  const int roofs = static_cast<int>(std::count_if(cases.begin(), cases.end(), [](auto& c) { return c.roof; }));
  // Every room's own roof is one of them too.
  EXPECT_EQ(view->CachedRoofCount(), roofs + static_cast<int>(roomNames.size()) - 1);
  // Compares each object's own flag, so the deep object counts as on although the roof above it is
  // off.
  for (const RoofCase& c : cases) EXPECT_EQ(c.object->activeSelf(), !c.roof) << c.object->name();
  // Added later: not searched again.
  SceneObject* late = SceneObject::Create("Late_Removable", room);
  // Switched off by hand: if the view searched again, showing the roofs would switch it on.
  late->SetActive(false);
  view->SetRoofState(true);
  for (const RoofCase& c : cases) EXPECT_TRUE(c.object->activeSelf()) << c.object->name();
  EXPECT_FALSE(late->activeSelf());
}

// [SECTION] Placement

TEST_F(BoardSceneTest, ATokenFacesItsLongestCorridorRunOrItsRoomsFirstDoor) {
  struct FacingCase {
    Coord at;
    std::optional<Coord> faces;
    float yaw;  // of a token placed there (0: world +z; y+1 is world -z)
  } cases[] = {
      {Coord(4, 0), Coord(4, 1), 180.0f},  // one run, at once
      {Coord(0, 4), Coord(1, 4), 90.0f},
      {Coord(3, 3), Coord(3, 7), 180.0f},  // the other runs end first
      {Coord(5, 4), Coord(1, 4), 270.0f},  // the longest of four
      {Coord(4, 4), Coord(4, 0), 0.0f},    // three runs end together: down first
      {Coord(1, 1), Coord(1, 2), 180.0f},  // rooms: towards the first door
      {Coord(7, 6), Coord(6, 6), 270.0f},
      {Coord(8, 5), Coord(8, 4), 0.0f},  // a room square beside a corridor faces the corridor
  };
  for (const FacingCase& c : cases) {
    EXPECT_EQ(view->GetTileToLookAtStart(c.at), c.faces) << c.at.ToString();
    auto* token = SceneObject::Create("Token")->AddComponent<Vesko::View::PlayerView>();
    // Starts the token turned by 45 degrees, which fits none of the cases, so a token left
    // unturned fails.
    token->transform()->SetEulerAngles(Vector3(0.0f, 45.0f, 0.0f));
    token->SetBoardPosition(c.at, *view);
    // Compares directions and not angles, so 270 and -90 degrees count as the same: both give
    // forward x = -1 and z = 0.
    const Vector3 forward = token->transform()->forward();
    const float radians = glm::radians(c.yaw);
    EXPECT_NEAR(forward.x, std::sin(radians), 1e-4f) << c.at.ToString();
    EXPECT_NEAR(forward.z, std::cos(radians), 1e-4f) << c.at.ToString();
  }
  EXPECT_EQ(view->GetTileToLookAtStart(Coord(40, 40)), std::nullopt);  // off the board
}

TEST_F(BoardSceneTest, LocatorsPlaceTokensInRoomsAndRoomObjectsAreCached) {
  const GameBoard::Location* room = board->GetBoardLocation(Coord(8, 0));
  const std::vector<Coord>& spots = board->GetTokenRoomLocators(*room);
  ASSERT_FALSE(spots.empty());
  const Vector3 spot = view->GetBoardSpaceView(spots[0]).GetPosition();
  // No mesh: the locator's own point; a corridor square its own.
  ASSERT_TRUE(view->LocatorPosition(spots[0]));
  // The locator in the scene stands 0.1 beside the square's centre in x, which tells the two
  // positions apart.
  EXPECT_NEAR(view->GetNavMeshWorldPos(spots[0]).x, spot.x + 0.1f, 1e-4f);
  EXPECT_EQ(view->GetNavMeshWorldPos(Coord(4, 4)), view->GetBoardSpaceView(Coord(4, 4)).GetPosition());
  EXPECT_FALSE(view->LocatorPosition(Coord(4, 4)));

  view->SetBoardRoot(nullptr);  // found by name on first use
  Engine::Transform* victim = view->GetVictimLocatorInRoom(room->Name);
  ASSERT_NE(victim, nullptr);
  EXPECT_EQ(victim->sceneObject()->name(), BoardView::kVictimLocatorName);
  // The scene has no such locator in this room, and the lookup answers null.
  EXPECT_EQ(view->GetMurdererLocatorInRoom(room->Name), nullptr);
  // After the rename a search by name would find nothing, so getting the same object back shows
  // that it was kept from the first call.
  victim->sceneObject()->SetName("Renamed");
  EXPECT_EQ(view->GetVictimLocatorInRoom(room->Name), victim);  // cached
  EXPECT_TRUE(view->GetSecrePassageLocators(room->Name).empty());
  EXPECT_FALSE(view->IsSecretPassageOpened(room->Name));
  // The opened state is kept per room and is set even where the room has no passage locators.
  view->OpenSecretPassage(room->Name);
  EXPECT_TRUE(view->IsSecretPassageOpened(room->Name));
}

TEST(BoardNavmeshPosition, SamplesAboveThePointAndKeepsItWhenTheMeshHasNone) {
  const auto board = BuildModel(MovementBoard(), "Harrowmere_Movement");
  const auto navigation = Vesko::BoardNavigation::Build(*board);
  ASSERT_NE(navigation, nullptr);
  const Engine::NavMesh* mesh = navigation->Mesh().get();
  const Vector3 centre = navigation->SquarePosition(Coord(4, 4));
  // Under the floor: sampled from 12 above, so it lands on the floor.
  const Vector3 below = BoardView::GetNavmeshClosestPosition(mesh, centre - Vector3(0.0f, 5.0f, 0.0f));
  EXPECT_NEAR(below.x, centre.x, 1e-3f);
  // The tolerance leaves room for the mesh lying slightly off the floor's height.
  EXPECT_NEAR(below.y, 0.0f, 0.06f);
  Testing::LogCapture capture;
  // So high that the mesh is out of the sampling range; the point must come back unchanged, with a
  // warning.
  const Vector3 far(centre.x, 50000.0f, centre.z);
  EXPECT_EQ(BoardView::GetNavmeshClosestPosition(mesh, far), far);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "No navigation mesh point near"));
  // Without a mesh the point is returned as it is, so callers can use the result unchecked.
  EXPECT_EQ(BoardView::GetNavmeshClosestPosition(nullptr, far), far);
}

}  // namespace

namespace {

// The board data the board templates hold: square objects by coordinate,
// served from the "ingame" collection.
class BoardDataContent final : public Testing::StubResourceLoadHandler {
public:
  explicit BoardDataContent(std::shared_ptr<Engine::Asset> boardData) : m_BoardData(std::move(boardData)) {}
  std::shared_ptr<Engine::Asset> LoadAsset(const std::string& path, const std::string& collection, const std::string&,
                                           const Engine::AssetType&) override {
    // Records the request before deciding on it, so refused loads show up in the list as well.
    loads.push_back(collection + ":" + path);
    // Serves a single path; any other gets null, as a missing asset would.
    return path == "GameAssets/3D/BoardData/Harrowmere" ? m_BoardData : nullptr;
  }
  Engine::Task<std::shared_ptr<Engine::Asset>> LoadAssetAsync(std::string path, std::string collection,
                                                              std::string contextTag, Engine::AssetType type) override {
    // Takes its arguments by value, so they live in the coroutine itself and not in the caller's
    // frame.
    co_return LoadAsset(path, collection, contextTag, type);
  }
  std::vector<std::string> GetLoadedCollections() const override { return {"ingame"}; }
  std::optional<std::string> GetLoadedCollectionContextTag(const std::string&) const override { return "ingame"; }

  std::vector<std::string> loads;

private:
  std::shared_ptr<Engine::Asset> m_BoardData;
};

// Init on a match of the built content loads its board with a navigation
// mesh, binds the board data's square objects and makes one token view per
// occupied seat under the view; Cleanup destroys the tokens and drops the
// board.
TEST(BoardViewMatch, InitLoadsTheMatchsBoardAndOneTokenPerSeat) {
  Engine::FrameLoop::ResetForTests();
  // The template below names BoardSpaceObject by type, so the component must be registered before
  // it is parsed and created.
  Vesko::View::BoardSceneComponents::Register();
  std::string error;
  // Two entries name squares of the board and the third, (99, 99), lies off it. Only the second is
  // inactive and moved, so both starting states are covered and a position can be compared.
  const auto description = Engine::TemplateAsset::Parse(R"({"name": "BoardData", "root": {"name": "BoardData",
      "children": [
        {"name": "a", "components": [{"type": "BoardSpaceObject", "fields": {"m_BoardSpaceId": {"x": 7, "y": 0}}}]},
        {"name": "b", "active": false, "position": [1, 2, 3],
         "components": [{"type": "BoardSpaceObject", "fields": {"m_BoardSpaceId": {"x": 7, "y": 1}}}]},
        {"name": "c", "components": [{"type": "BoardSpaceObject", "fields": {"m_BoardSpaceId": {"x": 99, "y": 99}}}]}]}})",
                                                        "BoardData", error);
  ASSERT_TRUE(description) << error;
  const auto boardData = Engine::TemplateAsset::Create(description, error);
  ASSERT_TRUE(boardData) << error;
  const auto resources = std::make_shared<BoardDataContent>(boardData);
  Qzt::ResourceSystem::ResourceSystem::Init(resources);
  // The empty owner makes this a shared pointer that owns nothing: the built content is not
  // deleted with it and has to outlive it.
  const std::shared_ptr<const Vesko::DataStore::VeskoDataStore> content(std::shared_ptr<void>(), &BuiltContent());
  auto gameData = std::make_shared<Vesko::Data::GameData>();
  gameData->ACTION_SetBoardId(std::string("Harrowmere"));
  std::vector<std::shared_ptr<Vesko::Data::PlayerData>> players;
  for (const char* id : {"p1", "p2"})
    players.push_back(std::make_shared<Vesko::Data::PlayerData>(id, Vesko::Data::EPlayerType::Human, id, id,
                                                                std::nullopt, std::nullopt));
  gameData->ACTION_SetPlayers(players);
  Vesko::Logic::GameContext context(gameData, content);
  auto* view = SceneObject::Create("BoardView")->AddComponent<BoardView>();
  Testing::LogCapture capture;  // the seats have no suspects: their models are logged missing
  view->Init(context);
  ASSERT_NE(view->GetGameBoard(), nullptr);
  EXPECT_NE(view->GetNavMesh(), nullptr);
  EXPECT_TRUE(view->sceneObject()->activeSelf());
  for (const char* id : {"p1", "p2"}) {
    auto* token = view->GetPlayerView(id);
    ASSERT_NE(token, nullptr) << id;
    EXPECT_EQ(token->transform()->parent(), view->transform());
    EXPECT_EQ(token->PlayerId(), id);
    // Each token walks the board's mesh with its own agent.
    auto* mover = dynamic_cast<Vesko::NavMesh::NavMeshAgentMover*>(token->AgentMover());
    ASSERT_NE(mover, nullptr) << id;
    ASSERT_NE(mover->Agent(), nullptr) << id;
    EXPECT_EQ(mover->sceneObject(), token->sceneObject());
    // Its own animator plays the token's moves on the first child, which holds the model.
    auto* animator = dynamic_cast<Engine::Animator*>(token->TokenAnimator());
    ASSERT_NE(animator, nullptr) << id;
    EXPECT_EQ(animator->sceneObject(), token->sceneObject());
    for (const char* state : {"Token_Start", "Token_Door", "Token_Travel", "Token_Stop"})
      EXPECT_GT(token->GetAnimLength(state), 0.0f) << state;
    ASSERT_GT(token->transform()->childCount(), 0);
    EXPECT_EQ(token->transform()->GetChild(0)->name(), Vesko::View::TokenAnimations::kModelHolder);
  }
  // Just the two tokens: the objects of the board data do not hang directly under the view.
  EXPECT_EQ(view->transform()->childCount(), 2);
  // Exactly one load, from the collection reported as loaded.
  EXPECT_EQ(resources->loads, std::vector<std::string>{"ingame:GameAssets/3D/BoardData/Harrowmere"});
  // The squares of the board data: renamed, off, placed where their objects are.
  for (const Coord square : {Coord(7, 0), Coord(7, 1)}) {
    const Vesko::View::BoardSpaceView& space = view->GetBoardSpaceView(square);
    ASSERT_NE(space.SceneObject(), nullptr) << square.ToString();
    EXPECT_EQ(space.SceneObject()->name(), square.ToString());
    // The first object is active in its template, so it is the binding that turns it off.
    EXPECT_FALSE(space.SceneObject()->activeSelf());
  }
  EXPECT_EQ(view->GetBoardSpaceView(Coord(7, 1)).GetPosition(), Vector3(1, 2, 3));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "The board has no square " + Coord(99, 99).ToString()));
  view->Init(context);  // again: the same board and tokens, and still shown
  // A second Init must neither double the tokens nor leave the view hidden.
  EXPECT_EQ(view->transform()->childCount(), 2);
  EXPECT_TRUE(view->sceneObject()->activeSelf());
  view->Cleanup();
  // The child count is checked after a frame step, which lets the destruction of the tokens go
  // through.
  Engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(view->transform()->childCount(), 0);
  EXPECT_EQ(view->GetGameBoard(), nullptr);
  EXPECT_EQ(view->GetPlayerView("p1"), nullptr);
  // The resource system, frame loop and component registry are global, so what this test put into
  // them is taken out for the tests that follow.
  Qzt::ResourceSystem::ResourceSystem::ResetForTests();
  Engine::FrameLoop::ResetForTests();
  Engine::ComponentRegistry::ResetForTests();
}

}  // namespace
