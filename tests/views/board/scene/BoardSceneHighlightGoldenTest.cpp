// The move choice on a built board scene as a match loads it: the theme's
// scene from its bundle, the board data's squares bound to the board view,
// the scene's roots handed over as the after-load step hands them, and the
// board drawn offscreen from the real camera on its "Overview" camera with
// the roofs off (channels within 8, at most 1 % of the pixels further off).
// A Classic roll of four from the corridor beside the first room's door,
// and a Variant allowance of one from inside that room.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/tasks/BoardSceneLoader.h"
#include "app/tasks/BoardSceneSource.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/BoardTestSupport.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "support/GoldenImage.h"
#include "views/board/BoardNavigation.h"
#include "views/board/BoardView.h"
#include "views/board/scene/BoardSceneTestSupport.h"

namespace {

using Vesko::GameBoard;
using Vesko::Data::EGameMode;
using Vesko::Utils::Coord;

// Both tests run through Expect and differ in mode, starting square, allowance and picture. Expect
// loads the scene, sets a BoardView over it, asks the GameBoard which squares can be reached,
// gives that answer to the view and compares a captured frame with the stored picture. The order
// counts: board, squares and scene roots reach the view before the highlight, the camera is placed
// before the frames are drawn, and the view is cleaned up before its holder and the scene go.
// Without pixels the set-up and its checks still run, and the test ends as skipped.
constexpr const char* kTheme = "Harrowmere";

class BoardSceneHighlightGoldenTest : public Testing::RenderTest {
protected:
  void SetUp() override {
    RenderTest::SetUp();
    BoardSceneTesting::UseBuiltContent();
  }
  // Undoes SetUp in reverse: the built content is let go while the base render test is still up.
  void TearDown() override {
    BoardSceneTesting::ForgetBuiltContent();
    RenderTest::TearDown();
  }

  // Looks at root objects only, by exact name, and gives the first match or null, so callers have
  // to check the result.
  static Engine::SceneObject* Root(const Engine::Scene& scene, const std::string& name) {
    for (Engine::SceneObject* root : scene.GetRootSceneObjects())
      if (root && root->name() == name) return root;
    return nullptr;
  }

  // The corridor square beside the first room's first door.
  static Coord OutsideFirstDoor(const GameBoard& board) {
    const Coord door = board.Locations().front()->GetDoorsCoordinates().front();
    // The first neighbour that is a board space and belongs to no location wins. For a door at (5,
    // 7) the order is (6, 7), (4, 7), (5, 8), (5, 6).
    for (const Coord c : {Coord(door.x + 1, door.y), Coord(door.x - 1, door.y), Coord(door.x, door.y + 1),
                          Coord(door.x, door.y - 1)})
      if (board.GetBoardSpace(c) && !board.GetBoardLocation(c)) return c;
    // An ASSERT_ cannot be used in a function that returns a value, so the failure is recorded
    // here and the door itself is returned to give the caller a square.
    ADD_FAILURE() << "the first door has no corridor square beside it";
    return door;
  }

  void Expect(EGameMode mode, bool inRoom, int allowance, const char* golden) {
    StartGraphics(Engine::RendererBackend::Auto, 480, 270);
    const auto theme = BoardTesting::BuiltContent().GetThemeById(kTheme);
    ASSERT_NE(theme, nullptr);
    const auto board = BoardTesting::BuiltContent().GetGameBoardById(theme->BoardId);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Vesko::BoardSceneLoader::Register({kTheme, theme->AssetBundle}));
    const Engine::Scene scene = Engine::SceneManager::LoadScene(kTheme, Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(scene.IsValid());
    Engine::SceneManager::SetActiveScene(scene);

    Engine::SceneObject* holder = Engine::SceneObject::Create("BoardView");
    auto* view = holder->AddComponent<Vesko::View::BoardView>();
    view->LoadBoard(*board, Vesko::BoardNavigation::Build(*board));
    const auto data = Qzt::ResourceSystem::ResourceSystem::Load<Engine::TemplateAsset>(
        "GameAssets/3D/BoardData/" + theme->BoardId, "ingame", "ingame");
    ASSERT_TRUE(data);
    view->BindBoardData(data->Instantiate()->transform());
    const auto transformOf = [&](const char* name) {
      Engine::SceneObject* root = Root(scene, name);
      // An EXPECT_, so one run names each missing root; a missing one is passed to the view as
      // null.
      EXPECT_NE(root, nullptr) << name;
      return root ? root->transform() : nullptr;
    };
    view->SetBoardObjects(nullptr, transformOf("TokenLocators"), transformOf("LabelLocators"),
                          transformOf("SecretPassageLocators"), transformOf("RoomsHighlights"),
                          Root(scene, "GridOverlay"));

    const Coord at = inRoom ? board->GetTokenRoomLocators(*board->Locations().front()).front() : OutsideFirstDoor(*board);
    auto gameData = std::make_shared<Vesko::Data::GameData>();
    gameData->ACTION_SetGameMode(mode);
    auto player = std::make_shared<Vesko::Data::PlayerData>("p1", Vesko::Data::EPlayerType::Human, "p1", "p1",
                                                            std::nullopt, std::nullopt);
    // Square and allowance are the same values the search below gets, so the player's state and
    // the highlighted squares agree.
    player->ACTION_SetBoardPosition(at);
    player->ACTION_SetAllowedSpacesToMove(allowance);
    gameData->ACTION_SetPlayers({player});
    Vesko::Logic::GameContext context(gameData, nullptr);
    view->Init(context);
    const GameBoard::ReachableSpaces reachable = board->GetReachableSpaces(mode, {}, at, allowance, {at}, false);
    // The view takes the result by address; the named local lives until Expect returns, which is
    // after Cleanup.
    view->HighlightReachablePositions(*player, &reachable);
    view->SetRoofState(false);

    Engine::SceneObject* cameras = Root(scene, "CameraParent");
    ASSERT_NE(cameras, nullptr);
    Engine::Transform* real = cameras->transform()->GetChild(0);
    Engine::Transform* overview = cameras->transform()->Find("Overview");
    ASSERT_NE(overview, nullptr);
    real->SetPositionAndRotation(overview->position(), overview->rotation());
    auto* camera = real->sceneObject()->GetComponent<Engine::Camera>();
    ASSERT_NE(camera, nullptr);
    camera->SetBackgroundColor({0.09f, 0.08f, 0.07f, 1.0f});
    Frame();
    Frame();
    // Kept in a variable because two places depend on it: the comparison here and the skip, which
    // waits until the clean-up has run.
    const bool drawn = HasPixels();
    if (drawn) {
      const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
      ASSERT_TRUE(shot);
      // At 480 by 270 there are 129600 pixels, so up to 1296 may differ by more than 8 in a
      // channel.
      const Testing::GoldenResult result =
          Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, golden), {8, 0.01});
      // An EXPECT_, so that a differing picture still leads on to the clean-up below.
      EXPECT_TRUE(result.ok) << result.message;
    }
    view->Cleanup();
    Engine::Object::DestroyImmediate(holder);
    Engine::SceneManager::UnloadScene(scene);
    Frame();
    if (!drawn) VESKO_GOLDEN_SKIP(noPixelsReason());
  }
};

TEST_F(BoardSceneHighlightGoldenTest, AClassicRollLightsTheSquaresAndRoomsItReaches) {
  Expect(EGameMode::Classic, false, 4, "board_scene_classic_roll.png");
}

TEST_F(BoardSceneHighlightGoldenTest, AVariantAllowanceLightsTheRoomsWithinIt) {
  Expect(EGameMode::Variant, true, 1, "board_scene_variant_allowance.png");
}

}  // namespace
