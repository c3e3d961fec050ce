// The companion phone's 2D board against a fake of the local-play side in
// one process: loading and binding the board object, taps on squares and
// rooms for an owner inside and outside them, the highlight cases and
// colours, the per-mode placement, and the visibility and interactability
// presentation.

#include "views/board/companion/CompanionBoardView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../../game/board/BoardTestSupport.h"
#include "../../../support/TestSupport.h"
#include "CompanionBoardFixture.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Sprite.h"
#include "game/content/Suspect.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "views/board/companion/CompanionBoardSpaceView.h"
#include "views/board/companion/CompanionPlayerView.h"
#include "views/board/companion/RoomInputHandler.h"

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;
using Vesko::CompanionBoardThemeData;
using Vesko::GameBoard;
using Vesko::Data::EGameMode;
using Vesko::Utils::Coord;
using Vesko::View::CompanionBoardSpaceView;
using Vesko::View::CompanionBoardView;
using Vesko::View::CompanionRoomHighlight;
using Vesko::View::EViriSheetMode;
using Vesko::View::RoomInputHandler;

// Seconds that one frame lasts in these tests. The board's 0.3 s move takes six such frames, and
// the mode change test counts its sixths by that, so another value here breaks its expected path.
constexpr float kFrame = 0.05f;
// A match of two seats on the first built board, with no view yet. SetUp leaves the view out so
// that a test can first choose the game mode, a suspect or the adjustments and then call MakeView,
// which runs Init on them. The scene objects are held as plain pointers.
class CompanionBoardViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Done here and again in TearDown, so that no frame loop state passes from one test to the
    // next.
    Engine::FrameLoop::ResetForTests();
    boardId = BoardTesting::BuiltContent().GetBoardIds().front();
    board = BoardTesting::BuiltContent().GetGameBoardById(boardId);
    ASSERT_NE(board, nullptr);
    gameData = std::make_shared<Vesko::Data::GameData>();
    gameData->ACTION_SetBoardId(boardId);
    // The order is relied on below: players[0] is the owner of this phone, whom the local data
    // names too, and players[1] is the rival.
    for (const char* id : {"owner", "rival"}) {
      players.push_back(std::make_shared<Vesko::Data::PlayerData>(id, Vesko::Data::EPlayerType::Human, id, id,
                                                                  std::nullopt, std::nullopt));
    }
    gameData->ACTION_SetPlayers(players);
    local = std::make_shared<Vesko::LocalGameData>(std::string("owner"), nullptr);
    // The store pointer is built over an empty shared_ptr, so it refers to the built content
    // without owning it. The content has to outlive the context, and nothing is deleted when the
    // context goes.
    context = std::make_unique<Vesko::Logic::GameContext>(
        gameData, std::shared_ptr<const Vesko::DataStore::VeskoDataStore>(std::shared_ptr<void>(),
                                                                          &BoardTesting::BuiltContent()),
        local);
    // Has to come before Init, since the view and its tokens listen to this registry's
    // dispatchers.
    context->SetEventDispatcher(&registry);
  }
  void TearDown() override { Engine::FrameLoop::ResetForTests(); }

  // The view over a built board object, initialised for the match.
  void MakeView(std::vector<CompanionBoardThemeData::Adjustment> adjustments = CompanionBoardTesting::AllModes()) {
    // The view gets its raycaster, background and board object before Init, which binds them, and
    // reports its picks into selected afterwards. A second call in one test builds a new set of
    // objects and points the fixture at those.
    viewObject = SceneObject::Create("CompanionBoard");
    viewObject->AddComponent<Engine::UI::RectTransform>();
    view = viewObject->AddComponent<CompanionBoardView>();
    raycaster = SceneObject::Create("Raycaster")->AddComponent<Engine::UI::GraphicRaycaster>();
    view->SetRaycaster(raycaster);
    background = SceneObject::Create("BlackBG");
    // Starts off, so that a test sees the view itself turn it on when the board is shown.
    background->SetActive(false);
    view->SetBlackBackground(background);
    boardObject = CompanionBoardTesting::BuildBoardObject(*board, std::move(adjustments));
    view->SetBoardObject(boardObject);
    view->Init(*context);
    view->SetOnTileSelected([this](Coord c) { selected.push_back(c); });
  }

  // The fake local-play side: raises the view-presentation dispatcher and
  // plays the views' steps to their end.
  template <class Dispatcher, class... Args>
  void Present(Dispatcher& dispatcher, Args... args) {
    // At most 100 rounds of 0.05 s, so 5 s of play. Steps still running then are dropped without a
    // failure here; the caller's checks on the view's state have to notice it.
    Vesko::Feedback::FeedbackController queue;
    queue.Add(Vesko::Feedback::MakeFeedbackDispatchEvent(dispatcher, args...));
    // The queue starts itself at its first update.
    for (int i = 0; i < 100; ++i) {
      queue.OnUpdate();
      // Checked before the frame is stepped, so steps that finish in their first update use up no
      // time.
      if (queue.IsFinished()) break;
      Engine::FrameLoop::Step(kFrame);
    }
  }
  // Both presentations carry the owner's id, because the view answers only for its own phone's
  // player.
  void ShowAndEnable() {
    Present(registry.ViewFeedbackDispatchers.ChangeCompanionBoardViewVisibilityState, std::string("owner"), true);
    Present(registry.ViewFeedbackDispatchers.ChangeCompanionBoardViewInteractabilityState, std::string("owner"), true);
  }

  void TapRoom(const std::string& room) {
    // The click goes straight to the handler on the outline and passes by the raycaster. A tap
    // that is ignored in these tests was therefore refused by the view, not by a raycaster that is
    // off. The room has to be bound, as the lookup is not checked for null.
    SceneObject* outline = view->FindRoomHighlight(room)->OutlineImage()->sceneObject();
    Engine::UI::PointerEventData event(nullptr);
    outline->GetComponent<RoomInputHandler>()->OnPointerClick(event);
  }
  void TapSquare(Coord c) {
    Engine::UI::PointerEventData event(nullptr);
    view->FindBoardSpaceView(c)->OnPointerClick(event);
  }

  // Lit: outline shown; dark: the darkening image on.
  bool Lit(const std::string& room) {
    // The outline is switched through its scene object, the darkening through its image component.
    // Both have to agree, so a neutral room, as after Init or Reset, is neither Lit nor Dark.
    const CompanionRoomHighlight* r = view->FindRoomHighlight(room);
    return r->OutlineImage()->sceneObject()->activeSelf() && !r->DarkOverlay()->enabled();
  }
  bool Dark(const std::string& room) {
    const CompanionRoomHighlight* r = view->FindRoomHighlight(room);
    return r->DarkOverlay()->enabled() && !r->OutlineImage()->sceneObject()->activeSelf();
  }
  // On a square; a room's token spot is the seat's spot too.
  void Stand(Vesko::Data::PlayerData& player, Coord square) const {
    player.ACTION_SetBoardPosition(square);
    // GetBoardLocation finds no room for a corridor square. The locator is then cleared, so a seat
    // that leaves a room does not keep its old spot there.
    player.ACTION_SetRoomLocator(board->GetBoardLocation(square) ? square : Coord::UNINITIALISED);
  }
  // The first square that belongs to no room, so repeated calls give the same one. A board without
  // such a square would give a default Coord.
  Coord FirstCorridorSquare() const {
    for (const auto& space : board->GetBoard()->Spaces)
      if (!board->GetBoardLocation(space.Id)) return space.Id;
    return Coord();
  }

  std::string boardId;
  std::shared_ptr<GameBoard> board;
  std::shared_ptr<Vesko::Data::GameData> gameData;
  std::vector<std::shared_ptr<Vesko::Data::PlayerData>> players;
  std::shared_ptr<Vesko::LocalGameData> local;
  // Declared before the context, which points to it, so it is destroyed after the context.
  // TearDown runs before either goes, so the frame loop is reset while both still exist.
  Vesko::Events::EventDispatcherRegistry registry;
  std::unique_ptr<Vesko::Logic::GameContext> context;
  SceneObject* viewObject = nullptr;
  CompanionBoardView* view = nullptr;
  Engine::UI::GraphicRaycaster* raycaster = nullptr;
  SceneObject* background = nullptr;
  SceneObject* boardObject = nullptr;
  // Each square the view reported, in order. Tests clear it before a tap, so that comparing the
  // whole list also catches a pick reported twice.
  std::vector<Coord> selected;
};

TEST_F(CompanionBoardViewTest, InitBindsEverySquareRoomAndSeatAndHidesTheBoard) {
  MakeView();
  int squares = 0, lit = 0;
  for (const auto& space : board->GetBoard()->Spaces) {
    CompanionBoardSpaceView* square = view->FindBoardSpaceView(space.Id);
    ASSERT_NE(square, nullptr) << space.Id.ToString();
    ++squares;
    EXPECT_EQ(square->sceneObject()->name(), space.Id.ToString());
    // Only corridor squares show an image.
    const bool corridor = space.HasType(Vesko::DataStore::EBoardSpaceType::CORRIDOR);
    EXPECT_EQ(square->Renderer()->enabled(), corridor);
    // Counts the corridor squares, one for each true. The check after the loop makes sure that the
    // enabled case was met at all.
    lit += corridor;
  }
  EXPECT_GT(lit, 0);
  EXPECT_EQ(squares, static_cast<int>(board->GetBoard()->Spaces.size()));
  // One highlight is bound for each room, however many squares the room has.
  EXPECT_EQ(view->RoomHighlightCount(), static_cast<int>(board->Locations().size()));
  for (const GameBoard::Location* room : board->Locations()) {
    SCOPED_TRACE(room->Name);
    // Neutral: neither lit nor darkened, label still.
    EXPECT_FALSE(Lit(room->Name));
    EXPECT_FALSE(view->FindRoomHighlight(room->Name)->DarkOverlay()->enabled());
  }
  ASSERT_NE(view->GetPlayerView("owner"), nullptr);
  ASSERT_NE(view->GetPlayerView("rival"), nullptr);
  // An id without a seat gives null, not a new token.
  EXPECT_EQ(view->GetPlayerView("nobody"), nullptr);
  EXPECT_EQ(boardObject->transform()->GetChild(boardObject->childCount() - 1)->sceneObject()->name(), "Labels");
  // AllModes has one entry each for Hide, Overview and Edit.
  EXPECT_EQ(view->ModeLayoutChanges().size(), 3u);
  EXPECT_FALSE(boardObject->activeSelf());
  EXPECT_FALSE(raycaster->enabled());
  // The view's default colours, as nothing here sets them. The test of the lit rooms repeats the
  // same four values, so a changed default has to be changed there too.
  EXPECT_EQ(view->InRoomOutline(), *Color::ParseHtml("#d6ffd6"));
  EXPECT_EQ(view->InRoomGlow(), *Color::ParseHtml("#08c600"));
  EXPECT_EQ(view->ReachableRoomOutline(), *Color::ParseHtml("#fff0b9"));
  EXPECT_EQ(view->ReachableRoomGlow(), *Color::ParseHtml("#ffb456"));
}

TEST_F(CompanionBoardViewTest, BoardsWithoutAllAdjustmentsLogWhichIsMissing) {
  struct Case {
    std::vector<CompanionBoardThemeData::Adjustment> adjustments;
    const char* error;
  };
  // The first board has no adjustments at all. The second has Hide alone, so Overview and Edit are
  // missing, which gives a different message.
  const Case cases[] = {{{}, "Could not find adjustments for theme "},
                        {{{EViriSheetMode::Hide, Vector3(0)}}, "Did not find adjustments for all modes on "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // The capture has to exist before MakeView, since the error is logged while the view is being
    // set up.
    Testing::LogCapture log;
    MakeView(c.adjustments);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.error));
  }
}

// Each room, tapped by an owner outside it and by an owner standing in it.
TEST_F(CompanionBoardViewTest, RoomTapsPickTheOwnersOwnSpotInsideElseTheFirstFreeSpot) {
  MakeView();
  ShowAndEnable();
  for (const GameBoard::Location* room : board->Locations()) {
    SCOPED_TRACE(room->Name);
    const std::vector<Coord>& spots = board->GetTokenRoomLocators(*room);
    // Three spots are needed: the first for the rival, the second as the free one to be picked,
    // the third for the owner inside.
    ASSERT_GE(spots.size(), 3u);
    view->HighlightReachablePositions(*players[0], nullptr);  // every room lit, every outline taking taps

    // Outside: the first spot no one holds (the rival holds the first).
    Stand(*players[0], FirstCorridorSquare());
    Stand(*players[1], spots[0]);
    selected.clear();
    TapRoom(room->Name);
    // The rival holds spots[0], so the search goes on to spots[1].
    EXPECT_EQ(selected, (std::vector<Coord>{spots[1]}));

    // Inside, on the third spot: that spot.
    Stand(*players[0], spots[2]);
    selected.clear();
    TapRoom(room->Name);
    // The rival still holds spots[0], so looking for a free spot would give spots[1] again. Only
    // the rule of the owner's own spot gives spots[2].
    EXPECT_EQ(selected, (std::vector<Coord>{spots[2]}));
    // Highlights add up until a reset, so each room starts from the neutral state.
    view->Reset();
  }
  // A corridor square taps as itself.
  selected.clear();
  // Nothing is lit after the last Reset and the square is still reported: picking a square does
  // not depend on the highlight.
  TapSquare(FirstCorridorSquare());
  EXPECT_EQ(selected, (std::vector<Coord>{FirstCorridorSquare()}));
}

TEST_F(CompanionBoardViewTest, TapsAreIgnoredWhileNotInteractableOrWithoutACallback) {
  MakeView();
  const std::string room = board->Locations().front()->Name;
  TapRoom(room);
  TapSquare(FirstCorridorSquare());
  EXPECT_TRUE(selected.empty());  // never made interactable

  ShowAndEnable();
  EXPECT_TRUE(raycaster->enabled());
  Present(registry.ViewFeedbackDispatchers.ChangeCompanionBoardViewInteractabilityState, std::string("owner"), false);
  EXPECT_FALSE(raycaster->enabled());
  TapSquare(FirstCorridorSquare());
  EXPECT_TRUE(selected.empty());

  // Another seat's presentation leaves this phone's board alone.
  Present(registry.ViewFeedbackDispatchers.ChangeCompanionBoardViewInteractabilityState, std::string("rival"), true);
  // The owner's state was set to false above, so a true here could only have come from the rival's
  // presentation.
  EXPECT_FALSE(view->Interactable());
  // Made interactable again, so that the missing callback is the one reason left for the tap to
  // report nothing.
  ShowAndEnable();
  view->SetOnTileSelected(nullptr);
  TapSquare(FirstCorridorSquare());
  EXPECT_TRUE(selected.empty());
}

// The owner stands in one room; the map reaches a square of another.
TEST_F(CompanionBoardViewTest, LitRoomsTakeTheOwnersRoomColoursOrTheReachableOnesAndTheRestDarken) {
  MakeView();
  // Two rooms are lit below, so a third is needed for the loop over the dark rooms to check
  // anything.
  ASSERT_GE(board->Locations().size(), 3u);
  const GameBoard::Location* home = board->Locations()[0];
  const GameBoard::Location* other = board->Locations()[1];
  players[0]->ACTION_SetBoardPosition(board->GetTokenRoomLocators(*home).front());
  const Coord corridor = FirstCorridorSquare();
  CompanionBoardView::ReachableSpaces reach;
  reach[*home->Spaces.begin()] = 1;
  // A single reached square is enough to light the whole of the other room.
  reach[*other->Spaces.begin()] = 2;
  reach[corridor] = 1;
  view->HighlightReachablePositions(*players[0], &reach);

  struct Case {
    const GameBoard::Location* room;
    const char* outline;
    const char* glow;
  };
  for (const Case& c : {Case{home, "#d6ffd6", "#08c600"}, Case{other, "#fff0b9", "#ffb456"}}) {
    SCOPED_TRACE(c.room->Name);
    const CompanionRoomHighlight* r = view->FindRoomHighlight(c.room->Name);
    EXPECT_TRUE(Lit(c.room->Name));
    EXPECT_EQ(r->OutlineImage()->color(), *Color::ParseHtml(c.outline));
    EXPECT_EQ(r->GlowImage()->color(), *Color::ParseHtml(c.glow));
    // The tap handler sits on the outline's object, so the outline has to be a raycast target for
    // a lit room to take taps.
    EXPECT_TRUE(r->OutlineImage()->raycastTarget());
    EXPECT_TRUE(r->LabelHighlight()->activeSelf());
  }
  for (std::size_t i = 2; i < board->Locations().size(); ++i) EXPECT_TRUE(Dark(board->Locations()[i]->Name));
  // A room's whole area is not lit from one of its squares here.
  EXPECT_EQ(view->HighlightedSpaces().size(), 3u);
}

TEST_F(CompanionBoardViewTest, NullMapsLightEveryRoomEmptyMapsDarkenEveryRoomAndCallsAddUp) {
  MakeView();
  // The owner stands in no room, so no room is lit for being the owner's own.
  players[0]->ACTION_SetBoardPosition(FirstCorridorSquare());
  view->HighlightReachablePositions(*players[0], nullptr);
  for (const GameBoard::Location* room : board->Locations()) EXPECT_TRUE(Lit(room->Name)) << room->Name;
  view->Reset();
  for (const GameBoard::Location* room : board->Locations()) EXPECT_FALSE(Lit(room->Name)) << room->Name;

  // An empty map is the opposite of a null one: null puts no limit on the rooms, empty reaches
  // none of them.
  const CompanionBoardView::ReachableSpaces none;
  view->HighlightReachablePositions(*players[0], &none);
  for (const GameBoard::Location* room : board->Locations()) EXPECT_TRUE(Dark(room->Name)) << room->Name;
  view->Reset();

  // Two calls without a reset: the union stays lit.
  const GameBoard::Location* a = board->Locations()[0];
  const GameBoard::Location* b = board->Locations()[1];
  CompanionBoardView::ReachableSpaces first, second;
  first[*a->Spaces.begin()] = 1;
  second[*b->Spaces.begin()] = 1;
  second[FirstCorridorSquare()] = 1;
  // Two separate sprites, so that the comparisons below can tell a lit square from a plain one.
  // MakeView sets none.
  view->SetGridSprites(std::make_shared<Engine::Sprite>(), std::make_shared<Engine::Sprite>());
  view->HighlightReachablePositions(*players[0], &first);
  // The first call lights a and darkens b. The second has to take the darkening off b, and must
  // not darken a although a is not in its map.
  view->HighlightReachablePositions(*players[0], &second);
  EXPECT_TRUE(Lit(a->Name));
  EXPECT_TRUE(Lit(b->Name));
  CompanionBoardSpaceView* corridor = view->FindBoardSpaceView(FirstCorridorSquare());
  EXPECT_EQ(corridor->Renderer()->sprite(), view->GridHighlighted());
  view->Reset();
  // Reset gives the square its plain sprite back and empties the highlighted set, so the next call
  // starts afresh.
  EXPECT_EQ(corridor->Renderer()->sprite(), view->GridDefault());
  EXPECT_TRUE(view->HighlightedSpaces().empty());
}

TEST_F(CompanionBoardViewTest, VariantLightsTheRoomsTheAllowanceReaches) {
  gameData->ACTION_SetGameMode(EGameMode::Variant);
  MakeView();
  const GameBoard::Location* home = board->Locations()[0];
  players[0]->ACTION_SetBoardPosition(board->GetTokenRoomLocators(*home).front());
  players[0]->ACTION_SetAllowedSpacesToMove(1);
  // Empty on purpose. In the test above such a map darkens every room, so the rooms lit here come
  // from the allowance and not from the map.
  const CompanionBoardView::ReachableSpaces any;
  view->HighlightReachablePositions(*players[0], &any);
  // The expected rooms are asked of the board, for the owner's room and an allowance of 1, so the
  // test names no rooms of the built board.
  const auto allowed = board->GetAllowedLocationsToPick(home, 1);
  ASSERT_FALSE(allowed.empty());
  for (const GameBoard::Location* room : board->Locations()) {
    const bool expected = std::find(allowed.begin(), allowed.end(), room) != allowed.end();
    EXPECT_EQ(Lit(room->Name), expected) << room->Name;
    // Together with the line above: after the call a room is either lit or dark, none stays
    // neutral.
    EXPECT_EQ(Dark(room->Name), !expected) << room->Name;
  }
}

// The first mode places the board at once; the next moves it linearly
// over 0.3 s between the two modes' places, also from the phone's own
// viri-sheet input.
TEST_F(CompanionBoardViewTest, ModeChangesPlaceTheBoardOnceThenMoveLinearly) {
  MakeView();
  // The mode moves the view's own object. The board object hangs below it and goes along.
  Engine::Transform* rect = viewObject->transform();
  Present(registry.ViewFeedbackDispatchers.ViriSheetChangeModeDispatcher, EViriSheetMode::Overview);
  EXPECT_EQ(view->CurrentMode(), EViriSheetMode::Overview);
  // The Overview place from AllModes, reached without a move because no mode was set before.
  EXPECT_EQ(rect->localPosition(), Vector3(0, 300, 0));

  Vesko::Feedback::FeedbackController queue;
  queue.Add(view->OnModeChange(EViriSheetMode::Edit));
  std::vector<Vector3> path;
  for (int i = 0; i < 8; ++i) {
    queue.OnUpdate();
    // Taken after the update and before the frame is stepped, so path[i] is the place after i
    // frames.
    path.push_back(rect->localPosition());
    Engine::FrameLoop::Step(kFrame);
  }
  // The first update starts the move; then 0.05 s frames go 1/6 of the way
  // each, without easing.
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE(i);
    // At i = 4, t is 3/6 and the board stands at (50, 450); at i = 7, t is 1 and it has reached
    // (100, 600). A smoothstep curve would give y = 322 at i = 2 instead of 350, far outside the
    // tolerance of 0.5.
    const float t = static_cast<float>(i - 1) / 6.0f;
    EXPECT_NEAR(path[static_cast<std::size_t>(i)].x, 100.0f * t, 0.5f);
    EXPECT_NEAR(path[static_cast<std::size_t>(i)].y, 300.0f + 300.0f * t, 0.5f);
  }
  EXPECT_EQ(rect->localPosition(), Vector3(100, 600, 0));

  // The phone's own input, played by the view's own queue.
  view->OnLocalModeChange(EViriSheetMode::Hide, false);
  // No queue of the test's is updated here, the frames alone drive the move. Ten of them are 0.5
  // s, enough for the 0.3 s move and its start.
  for (int i = 0; i < 10; ++i) Engine::FrameLoop::Step(kFrame);
  EXPECT_EQ(rect->localPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(view->CurrentMode(), EViriSheetMode::Hide);
}

TEST_F(CompanionBoardViewTest, ShowingHidesTheCallToActionAndHidingShowsItAndResetsTheBoard) {
  MakeView();
  std::vector<bool> callToAction;
  struct Recorder {
    std::vector<bool>* seen;
    std::shared_ptr<Vesko::Feedback::IFeedback> On(bool state) {
      seen->push_back(state);
      // Null stands for no feedback to play; the recorder only notes the state it was called with.
      return nullptr;
    }
  } recorder{&callToAction};
  registry.ViewFeedbackDispatchers.ChangeCompanionCallToActionVisibilityState.Subscribe<&Recorder::On>(&recorder);

  Present(registry.ViewFeedbackDispatchers.ChangeCompanionBoardViewVisibilityState, std::string("rival"), true);
  EXPECT_FALSE(boardObject->activeSelf());
  EXPECT_TRUE(callToAction.empty());

  Present(registry.ViewFeedbackDispatchers.ChangeCompanionBoardViewVisibilityState, std::string("owner"), true);
  EXPECT_TRUE(boardObject->activeSelf());
  EXPECT_TRUE(background->activeSelf());
  // Exactly one call, with false: the call to action goes when the board comes. The rival's
  // presentation before it added nothing.
  EXPECT_EQ(callToAction, (std::vector<bool>{false}));

  // Lights the rooms first, so that hiding the board has something to reset.
  view->HighlightReachablePositions(*players[0], nullptr);
  Present(registry.ViewFeedbackDispatchers.ChangeCompanionBoardViewVisibilityState, std::string("owner"), false);
  EXPECT_FALSE(boardObject->activeSelf());
  EXPECT_FALSE(background->activeSelf());
  EXPECT_EQ(callToAction, (std::vector<bool>{false, true}));
  EXPECT_TRUE(view->HighlightedSpaces().empty());
  // The registry belongs to the fixture and outlives the recorder, a local of this test, so the
  // recorder has to be taken off before it goes.
  registry.ViewFeedbackDispatchers.ChangeCompanionCallToActionVisibilityState.Unsubscribe<&Recorder::On>(&recorder);

  // Cleanup lets go of the dispatchers and the board.
  view->Cleanup();
  Present(registry.ViewFeedbackDispatchers.ChangeCompanionBoardViewVisibilityState, std::string("owner"), true);
  EXPECT_FALSE(boardObject->activeSelf());
  // The squares are unbound as well, so a lookup after Cleanup gives null.
  EXPECT_EQ(view->FindBoardSpaceView(FirstCorridorSquare()), nullptr);
}

TEST_F(CompanionBoardViewTest, TokensTakeTheirSuspectsColourAndStandOnTheirSquare) {
  const auto suspects = BoardTesting::BuiltContent().GetAllSuspects();
  ASSERT_FALSE(suspects.empty());
  // Set before MakeView, because the token gets its colour while the view is initialised.
  players[0]->ACTION_SetSuspectId(suspects.front()->UniqueId, std::nullopt);
  MakeView();
  auto* token = dynamic_cast<Vesko::View::CompanionPlayerView*>(view->GetPlayerView("owner"));
  ASSERT_NE(token, nullptr);
  EXPECT_EQ(token->Representation()->color(), suspects.front()->Colour);
  auto* unknown = dynamic_cast<Vesko::View::CompanionPlayerView*>(view->GetPlayerView("rival"));
  // The rival has no suspect, and such a token is white.
  EXPECT_EQ(unknown->Representation()->color(), Color(1, 1, 1, 1));
  const Coord square = FirstCorridorSquare();
  token->SetBoardPosition(square, *view);
  Vector3 expected = view->FindBoardSpaceView(square)->transform()->position();
  expected.z = 0.0f;
  EXPECT_NEAR(token->transform()->position().x, expected.x, 1e-3f);
  EXPECT_NEAR(token->transform()->position().y, expected.y, 1e-3f);
  EXPECT_FLOAT_EQ(token->transform()->localScale().x, CompanionBoardView::kTokenScale);
  // The match's potential-moves presentation reaches the owner's token only.
  CompanionBoardView::ReachableSpaces reach;
  reach[square] = 1;
  // The owner's token answers a presentation for the rival with null and lights nothing; the same
  // squares sent for the owner light one square below.
  EXPECT_EQ(token->OnShowPlayerPotencialMoves("rival", reach), nullptr);
  Present(registry.ViewFeedbackDispatchers.ShowPlayerPotencialMoves, std::string("owner"), reach);
  EXPECT_EQ(view->HighlightedSpaces().size(), 1u);
}

// The tokens stay on the board after the match until the next Init
// destroys them; the clean-up lets them go of the match's registry, which
// goes first, so nothing of theirs answers it any more.
TEST_F(CompanionBoardViewTest, CleanupLetsTheTokensGoOfTheMatchsRegistry) {
  MakeView();
  auto* token = dynamic_cast<Vesko::View::CompanionPlayerView*>(view->GetPlayerView("owner"));
  ASSERT_NE(token, nullptr);
  CompanionBoardView::ReachableSpaces reach;
  reach[FirstCorridorSquare()] = 1;
  auto& potentialMoves = registry.ViewFeedbackDispatchers.ShowPlayerPotencialMoves;
  // One subscription for each of the two tokens.
  EXPECT_EQ(potentialMoves.SubscriberCount(), 2);
  // Both tokens are called, but the rival's returns null, so one feedback is left in the result.
  EXPECT_EQ(potentialMoves.Dispatch(std::string("owner"), reach)->Count(), 1);
  view->Cleanup();
  EXPECT_EQ(potentialMoves.SubscriberCount(), 0);
  EXPECT_TRUE(potentialMoves.Dispatch(std::string("owner"), reach)->Empty());
  // The token object can still be used here. Cleanup has only cut its link to the player's data.
  EXPECT_EQ(token->PlayerData(), nullptr);
}

}  // namespace

namespace {

// The loaded board fills the view's rectangle keeping its aspect, in its
// middle, on a tall and on a wide screen, and again once the screen
// changes shape; the fitter takes the board's aspect.
TEST_F(CompanionBoardViewTest, TheAspectFitterFitsTheWholeBoardIntoTheViewCentred) {
  struct Case {
    Engine::Vector2 screen, resized;
  };
  // A tall screen that turns wide, and a wide one that turns square, so the side that limits the
  // board changes from width to height in the first case.
  const Case cases[] = {{{400.0f, 1000.0f}, {1000.0f, 400.0f}}, {{1000.0f, 400.0f}, {300.0f, 300.0f}}};
  const Engine::Vector2 boardSize(800.0f, 1000.0f);
  for (const Case& c : cases) {
    SceneObject* screen = SceneObject::Create("Screen");
    auto* screenRect = screen->AddComponent<Engine::UI::RectTransform>();
    screenRect->SetSizeDelta(c.screen);
    SceneObject* frame = SceneObject::Create("BoardFrame", screen);
    auto* frameRect = frame->AddComponent<Engine::UI::RectTransform>();
    // Anchors at the parent's corners with a zero size delta give exactly the parent's size, so a
    // new screen size reaches the frame.
    frameRect->SetAnchors(Engine::Vector2(0.0f), Engine::Vector2(1.0f));
    frameRect->SetSizeDelta(Engine::Vector2(0.0f));
    auto* fitter = frame->AddComponent<Engine::UI::AspectRatioFitter>();
    // Starts off, so that the check after Init shows that the view turned it on.
    fitter->SetEnabled(false);
    SceneObject* object = SceneObject::Create("CompanionBoard", frame);
    auto* viewRect = object->AddComponent<Engine::UI::RectTransform>();
    viewRect->SetAnchors(Engine::Vector2(0.0f), Engine::Vector2(1.0f));
    viewRect->SetSizeDelta(Engine::Vector2(0.0f));
    auto* fitted = object->AddComponent<CompanionBoardView>();
    fitted->SetAspectFitter(fitter);
    SceneObject* loaded = CompanionBoardTesting::BuildBoardObject(*board, CompanionBoardTesting::AllModes());
    // Sized before Init, which takes the aspect from it: 800 / 1000 = 0.8.
    loaded->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta(boardSize);
    fitted->SetBoardObject(loaded);
    fitted->Init(*context);
    EXPECT_TRUE(fitter->enabled());
    EXPECT_FLOAT_EQ(fitter->aspectRatio(), 0.8f);

    const auto expectFitted = [&](Engine::Vector2 size) {
      SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
      const auto board = loaded->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners();
      const auto whole = screenRect->GetWorldCorners();
      // Corners 0 and 2 are opposite ones, so their differences are the width and the height.
      const float width = board[2].x - board[0].x, height = board[2].y - board[0].y;
      // One side touches the screen's, the other is inside it.
      const float scale = std::min(size.x / boardSize.x, size.y / boardSize.y);
      // On 400 x 1000 the scale is min(0.5, 1) = 0.5 and the board is 400 x 500. Resized to 1000 x
      // 400 it is min(1.25, 0.4) = 0.4, so 320 x 400.
      EXPECT_NEAR(width, boardSize.x * scale, 0.01f);
      EXPECT_NEAR(height, boardSize.y * scale, 0.01f);
      // The sum of opposite corners is twice the centre, so equal sums mean the same middle
      // without halving either side.
      EXPECT_NEAR(board[0].x + board[2].x, whole[0].x + whole[2].x, 0.01f);
      EXPECT_NEAR(board[0].y + board[2].y, whole[0].y + whole[2].y, 0.01f);
    };
    // Checked without stepping a frame, so the fit has to be right as soon as Init returns.
    expectFitted(c.screen);
    screenRect->SetSizeDelta(c.resized);
    // After a resize the fitter gets one frame to fit the board again.
    Engine::FrameLoop::Step(kFrame);
    expectFitted(c.resized);
    // The view lets go of the context and the registry before its objects are destroyed, and the
    // next case builds its own screen.
    fitted->Cleanup();
    Engine::Object::DestroyImmediate(screen);
  }
}

}  // namespace
