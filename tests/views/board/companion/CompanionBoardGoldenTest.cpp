// The companion's 2D board drawn offscreen and compared with its stored
// pictures: a Classic move choice (the owner in one room, a reachable
// room, corridor squares lit, the other rooms dark) and the free choice of
// a null map (every room lit, none dark) on a board laid out in code; and
// the first built board as the phone shows it, loaded through the resource
// system with the drawn squares and token of the companion sheet. Rebuild
// the pictures after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>
#include <optional>
#include <string>

#include "../../../game/board/BoardTestSupport.h"
#include "CompanionBoardFixture.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/Suspect.h"
#include "game/feedback/FeedbackController.h"
#include "views/board/companion/CompanionPlayerView.h"
#include "views/board/companion/CompanionRoomHighlight.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "support/GoldenImage.h"
#include "views/board/companion/CompanionBoardView.h"
#include "views/support/UIRenderTest.h"

namespace {

using Engine::Color;
using Engine::SceneObject;
using Vesko::GameBoard;
using Vesko::Utils::Coord;
using Vesko::View::CompanionBoardView;

constexpr int kWidth = 320;
constexpr int kHeight = 320;
// A portrait phone's screen, small.
constexpr int kPhoneWidth = 270;
constexpr int kPhoneHeight = 480;

std::shared_ptr<Engine::Sprite> Solid(const Engine::Color32& colour) {
  auto texture = std::make_shared<Engine::Texture2D>(1, 1);
  texture->SetPixel(0, 0, colour);
  texture->Apply();
  return Engine::Sprite::Create(texture, Engine::Rect(0, 0, 1, 1));
}

class CompanionBoardGoldenTest : public Testing::UIRenderTest {
protected:
  // Draws the board after the owner's highlight and compares the picture.
  void Expect(bool withMap, const char* golden) {
    StartGraphics(Engine::RendererBackend::Auto, kWidth, kHeight);
    Testing::MainCamera(Color(0.1f, 0.1f, 0.12f, 1.0f));
    SceneObject* canvas = Testing::ScreenCanvas();
    const std::string boardId = BoardTesting::BuiltContent().GetBoardIds().front();
    const auto board = BoardTesting::BuiltContent().GetGameBoardById(boardId);
    ASSERT_NE(board, nullptr);
    auto gameData = std::make_shared<Vesko::Data::GameData>();
    gameData->ACTION_SetBoardId(boardId);
    auto owner = std::make_shared<Vesko::Data::PlayerData>("owner", Vesko::Data::EPlayerType::Human, "owner",
                                                           "owner", std::nullopt, std::nullopt);
    gameData->ACTION_SetPlayers({owner});
    Vesko::Logic::GameContext context(
        gameData,
        std::shared_ptr<const Vesko::DataStore::VeskoDataStore>(std::shared_ptr<void>(), &BoardTesting::BuiltContent()),
        std::make_shared<Vesko::LocalGameData>(std::string("owner"), nullptr));

    SceneObject* viewObject = SceneObject::Create("CompanionBoard", canvas);
    viewObject->AddComponent<Engine::UI::RectTransform>();
    auto* view = viewObject->AddComponent<CompanionBoardView>();
    view->SetGridSprites(Solid(Engine::Color32(250, 214, 120, 255)), Solid(Engine::Color32(200, 196, 184, 255)));
    view->SetDarkenColor(Color(0.0f, 0.0f, 0.0f, 0.7f));
    view->SetBoardObject(CompanionBoardTesting::BuildBoardObject(*board, CompanionBoardTesting::AllModes(), true));
    view->Init(context);
    // The view lets go of the context before it goes, also on an early return.
    struct CleanupAtExit {
      CompanionBoardView* view;
      ~CleanupAtExit() { view->Cleanup(); }
    } cleanup{view};
    view->SetVisible(true);

    const GameBoard::Location* home = board->Locations()[0];
    owner->ACTION_SetBoardPosition(board->GetTokenRoomLocators(*home).front());
    if (withMap) {
      // The rules' reach of six steps from the room's first door, and a
      // square of a second room.
      const Coord door = home->GetDoorsCoordinates().front();
      GameBoard::ReachableSpaces reach =
          board->GetReachableSpaces(Vesko::Data::EGameMode::Classic, {}, door, 6, {}, true);
      reach[*board->Locations()[1]->Spaces.begin()] = 1;
      reach[*home->Spaces.begin()] = 1;
      view->HighlightReachablePositions(*owner, &reach);
    } else {
      view->HighlightReachablePositions(*owner, nullptr);
    }
    Frame();
    Frame();
    if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
    const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    const Testing::GoldenResult result = Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, golden));
    EXPECT_TRUE(result.ok) << result.message;
  }
};

// The shipped board on a phone: the template of the board's UI bundle in
// the companion scene's portrait canvas, fitted by the view's aspect
// fitter (the whole board across the screen, in its middle), the sheet's
// plain and lit squares and two seat tokens in their suspects' colours;
// then the move choice's Overview place, the board slid up above the sheet.
TEST_F(CompanionBoardGoldenTest, TheBuiltBoardFitsThePhoneAndShowsAMoveChoiceInEachPlace) {
  StartGraphics(Engine::RendererBackend::Auto, kPhoneWidth, kPhoneHeight);
  Testing::MainCamera(Color(0.1f, 0.1f, 0.12f, 1.0f));
  const CompanionBoardTesting::BuiltResources resources;
  ASSERT_TRUE(resources.Ready()) << "the built content's resource settings";
  const CompanionBoardTesting::PhoneScene phone;
  ASSERT_TRUE(phone.Ready()) << "the companion sheet's pictures";
  SceneObject* canvas = phone.Canvas();

  const auto& store = BoardTesting::BuiltContent();
  const std::string boardId = store.GetBoardIds().front();
  const auto board = store.GetGameBoardById(boardId);
  ASSERT_NE(board, nullptr);
  auto gameData = std::make_shared<Vesko::Data::GameData>();
  gameData->ACTION_SetBoardId(boardId);
  const auto suspects = store.GetAllSuspects();
  ASSERT_GE(suspects.size(), 2u);
  std::vector<std::shared_ptr<Vesko::Data::PlayerData>> seats;
  for (const char* id : {"owner", "rival"}) {
    seats.push_back(std::make_shared<Vesko::Data::PlayerData>(id, Vesko::Data::EPlayerType::Human, id, id,
                                                              std::nullopt, std::nullopt));
    seats.back()->ACTION_SetSuspectId(suspects[seats.size() - 1]->UniqueId, std::nullopt);
  }
  gameData->ACTION_SetPlayers(seats);
  Vesko::Logic::GameContext context(
      gameData, std::shared_ptr<const Vesko::DataStore::VeskoDataStore>(std::shared_ptr<void>(), &store),
      std::make_shared<Vesko::LocalGameData>(std::string("owner"), nullptr));

  CompanionBoardView* view = phone.View();
  view->Init(context);
  // The view lets go of the context before it goes, also on an early return.
  struct CleanupAtExit {
    CompanionBoardView* view;
    ~CleanupAtExit() { view->Cleanup(); }
  } cleanup{view};
  ASSERT_NE(view->BoardObject(), nullptr);
  view->SetVisible(true);
  Vesko::Feedback::FeedbackController steps;
  steps.Add(view->OnModeChange(Vesko::View::EViriSheetMode::Hide));
  steps.OnUpdate();

  const GameBoard::Location* home = board->Locations()[0];
  const Coord spot = board->GetTokenRoomLocators(*home).front();
  seats[0]->ACTION_SetBoardPosition(spot);
  const Coord door = home->GetDoorsCoordinates().front();
  seats[1]->ACTION_SetBoardPosition(door);
  for (const auto& seat : seats) {
    Vesko::View::IPlayerView* token = view->GetPlayerView(seat->PlayerId());
    ASSERT_NE(token, nullptr);
    token->SetVisibility(true);
    token->SetBoardPosition(seat->BoardPosition(), *view);
  }
  GameBoard::ReachableSpaces reach =
      board->GetReachableSpaces(Vesko::Data::EGameMode::Classic, {}, door, 5, {}, true);
  reach[*home->Spaces.begin()] = 1;
  view->HighlightReachablePositions(*seats[0], &reach);
  Frame();
  Frame();

  // Fitted: the board spans the portrait screen's width, in its middle,
  // and none of it is outside the screen.
  const auto corners = view->BoardObject()->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners();
  const auto screen = canvas->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners();
  const float screenWidth = screen[2].x - screen[0].x;
  const float screenHeight = screen[2].y - screen[0].y;
  ASSERT_GT(screenWidth, 0.0f);
  EXPECT_NEAR(corners[2].x - corners[0].x, screenWidth, 0.01f * screenWidth);
  EXPECT_NEAR((corners[0].x + corners[2].x) * 0.5f, (screen[0].x + screen[2].x) * 0.5f, 0.01f * screenWidth);
  EXPECT_NEAR((corners[0].y + corners[2].y) * 0.5f, (screen[0].y + screen[2].y) * 0.5f, 0.01f * screenHeight);
  EXPECT_GE(corners[0].y, screen[0].y);
  EXPECT_LE(corners[2].y, screen[2].y);

  // A tap on a lit room's name lands on the room's outline, not on the
  // label, floor or darkening drawn over it.
  // The view takes taps once made interactable, as for the owner's choice.
  auto* raycaster = view->Raycaster();
  ASSERT_NE(raycaster, nullptr);
  raycaster->SetEnabled(true);
  int litRooms = 0;
  for (const GameBoard::Location* room : board->Locations()) {
    const Vesko::View::CompanionRoomHighlight* highlight = view->FindRoomHighlight(room->Name);
    ASSERT_NE(highlight, nullptr);
    if (!highlight->OutlineImage()->sceneObject()->activeInHierarchy()) continue;
    ++litRooms;
    const Engine::Vector3 at = highlight->Label()->transform()->position();
    std::vector<Engine::UI::GraphicRaycastHit> hits;
    raycaster->Raycast(Engine::Vector2(at.x, at.y), hits);
    const auto top = std::max_element(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
      return a.depth < b.depth;
    });
    ASSERT_NE(top, hits.end()) << room->Name;
    EXPECT_EQ(top->graphic, highlight->OutlineImage()) << room->Name << " is hit at "
                                                       << top->graphic->sceneObject()->name();
  }
  EXPECT_GE(litRooms, 2);

  const bool pixels = HasPixels();
  if (pixels) {
    const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    const Testing::GoldenResult result =
        Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "companion_board_built.png"));
    EXPECT_TRUE(result.ok) << result.message;
  }

  // Overview: the board slides up by its adjustment over 0.3 s and stays
  // whole on the screen above the sheet's part.
  steps.Add(view->OnModeChange(Vesko::View::EViriSheetMode::Overview));
  steps.OnUpdate();
  for (int i = 0; i < 30; ++i) {
    Frame();
    steps.OnUpdate();
  }
  EXPECT_TRUE(steps.IsFinished());
  Frame();
  const auto lifted = view->BoardObject()->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners();
  EXPECT_GT(lifted[0].y, corners[0].y);
  EXPECT_LE(lifted[2].y, screen[2].y);
  if (!pixels) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  const Testing::GoldenResult result =
      Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "companion_board_built_overview.png"));
  EXPECT_TRUE(result.ok) << result.message;
}

TEST_F(CompanionBoardGoldenTest, AMoveChoiceLightsTheOwnersRoomTheReachedRoomAndSquares) {
  Expect(true, "companion_board_move.png");
}

TEST_F(CompanionBoardGoldenTest, ANullMapLightsEveryRoomAndDarkensNone) { Expect(false, "companion_board_all.png"); }

}  // namespace
