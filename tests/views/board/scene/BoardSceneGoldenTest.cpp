// Each theme's board scene drawn offscreen from its "Overview" camera, roofs
// off, and compared with its stored picture; then the move choice on the
// Harrowmere scene as a match loads it (the board data's squares bound to
// the board view, the scene's roots handed over as the after-load step
// hands them): a Classic roll of four from the corridor beside the first
// room's first door, and a Variant allowance of one from inside that room.
// Last, a theme's tokens. Each is compared with its stored picture (a channel
// may differ by 8, at most 1 % of the pixels may differ more: drivers round
// lighting differently).
// Rebuild the pictures after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ResourceManager.h"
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
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "support/GoldenImage.h"
#include "views/board/BoardNavigation.h"
#include "views/board/BoardSceneFixture.h"
#include "views/board/BoardView.h"
#include "views/board/MatcapLookup.h"
#include "views/board/PlayerView.h"
#include "views/board/scene/BoardSceneTestSupport.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Vesko::GameBoard;
using Vesko::Data::EGameMode;
using Vesko::Utils::Coord;

// The theme whose scene shows the move choices.
constexpr const char* kHighlightTheme = "Harrowmere";

class BoardSceneGoldenTest : public Testing::RenderTest {
protected:
  void SetUp() override {
    RenderTest::SetUp();
    BoardSceneTesting::UseBuiltContent();
  }
  void TearDown() override {
    BoardSceneTesting::ForgetBuiltContent();
    RenderTest::TearDown();
  }

  // The theme's scene as the board-load step loads it; invalid when the
  // content lacks it.
  static Engine::Scene LoadTheme(const std::string& themeId) {
    const auto theme = BoardTesting::BuiltContent().GetThemeById(themeId);
    if (!theme || !Vesko::BoardSceneLoader::Register({themeId, theme->AssetBundle})) return {};
    return Engine::SceneManager::LoadScene(themeId, Engine::LoadSceneMode::Additive);
  }

  // The real camera (the first under "CameraParent") on the "Overview"
  // camera, over a dark background; false without them.
  static bool LookFromOverview(const Engine::Scene& scene) {
    Engine::SceneObject* cameras = Root(scene, "CameraParent");
    Engine::Transform* overview = cameras ? cameras->transform()->Find("Overview") : nullptr;
    if (!overview || cameras->transform()->childCount() == 0) return false;
    Engine::Transform* real = cameras->transform()->GetChild(0);
    real->SetPositionAndRotation(overview->position(), overview->rotation());
    auto* camera = real->sceneObject()->GetComponent<Engine::Camera>();
    if (!camera) return false;
    camera->SetBackgroundColor({0.09f, 0.08f, 0.07f, 1.0f});
    return true;
  }

  // Two frames, then the picture against the golden one (where pixels are drawn).
  void DrawAndCompare(const std::string& golden) {
    Frame();
    Frame();
    if (!HasPixels()) return;
    const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    const Testing::GoldenResult result =
        Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, golden), {8, 0.01});
    EXPECT_TRUE(result.ok) << result.message;
  }

  static Engine::SceneObject* Root(const Engine::Scene& scene, const std::string& name) {
    for (Engine::SceneObject* root : scene.GetRootSceneObjects())
      if (root && root->name() == name) return root;
    return nullptr;
  }

  // The corridor square beside the first room's first door.
  static Coord OutsideFirstDoor(const GameBoard& board) {
    const Coord door = board.Locations().front()->GetDoorsCoordinates().front();
    for (const Coord c : {Coord(door.x + 1, door.y), Coord(door.x - 1, door.y), Coord(door.x, door.y + 1),
                          Coord(door.x, door.y - 1)})
      if (board.GetBoardSpace(c) && !board.GetBoardLocation(c)) return c;
    ADD_FAILURE() << "the first door has no corridor square beside it";
    return door;
  }

  void Expect(EGameMode mode, bool inRoom, int allowance, const char* golden) {
    StartGraphics(Engine::RendererBackend::Auto, 480, 270);
    const auto theme = BoardTesting::BuiltContent().GetThemeById(kHighlightTheme);
    ASSERT_NE(theme, nullptr);
    const auto board = BoardTesting::BuiltContent().GetGameBoardById(theme->BoardId);
    ASSERT_NE(board, nullptr);
    const Engine::Scene scene = LoadTheme(kHighlightTheme);
    ASSERT_TRUE(scene.IsValid());
    Engine::SceneManager::SetActiveScene(scene);

    Engine::SceneObject* holder = Engine::SceneObject::Create("BoardView");
    auto* view = holder->AddComponent<Vesko::View::BoardView>();
    view->LoadBoard(*board, Vesko::BoardNavigation::Build(*board));
    const auto data = Qzt::ResourceSystem::ResourceSystem::Load<Engine::TemplateAsset>(
        "GameAssets/3D/BoardData/" + theme->BoardId, "ingame", "ingame");
    ASSERT_TRUE(data);
    Engine::SceneObject* squares = data->Instantiate();
    ASSERT_NE(squares, nullptr);
    view->BindBoardData(squares->transform());
    const auto transformOf = [&](const char* name) {
      Engine::SceneObject* root = Root(scene, name);
      EXPECT_NE(root, nullptr) << name;
      return root ? root->transform() : nullptr;
    };
    view->SetBoardObjects(nullptr, transformOf("TokenLocators"), transformOf("LabelLocators"),
                          transformOf("SecretPassageLocators"), transformOf("RoomsHighlights"),
                          Root(scene, "GridOverlay"));

    const Coord at =
        inRoom ? board->GetTokenRoomLocators(*board->Locations().front()).front() : OutsideFirstDoor(*board);
    const BoardSceneTesting::MoveChoice choice = BoardSceneTesting::ShowMoveChoice(*view, *board, mode, at, allowance);
    view->SetRoofState(false);

    ASSERT_TRUE(LookFromOverview(scene));
    DrawAndCompare(golden);
    view->Cleanup();
    Engine::Object::DestroyImmediate(holder);
    Engine::Object::DestroyImmediate(squares);
    Engine::SceneManager::UnloadScene(scene);
    Frame();
    if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  }
};

TEST_F(BoardSceneGoldenTest, EachBoardFromItsOverviewCamera) {
  StartGraphics(Engine::RendererBackend::Auto, 480, 270);
  for (const char* themeId : {"Harrowmere", "Saltmarsh"}) {
    SCOPED_TRACE(themeId);
    const Engine::Scene scene = LoadTheme(themeId);
    ASSERT_TRUE(scene.IsValid());
    ASSERT_TRUE(LookFromOverview(scene));
    // The roofs off, as while a move is chosen: the rooms show.
    for (Engine::SceneObject* root : scene.GetRootSceneObjects()) {
      if (root->name() != "ROOT_board") continue;
      for (int i = 0; i < root->transform()->childCount(); ++i)
        if (Engine::Transform* roof = root->transform()->GetChild(i)->Find("Roof/removable"))
          roof->sceneObject()->SetActive(false);
    }
    DrawAndCompare(std::string("board_overview_") + themeId + ".png");
    Engine::SceneManager::UnloadScene(scene);
    Frame();
  }
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
}

TEST_F(BoardSceneGoldenTest, AClassicRollLightsTheSquaresAndRoomsItReaches) {
  Expect(EGameMode::Classic, false, 4, "board_scene_classic_roll.png");
}

TEST_F(BoardSceneGoldenTest, AVariantAllowanceLightsTheRoomsWithinIt) {
  Expect(EGameMode::Variant, true, 1, "board_scene_variant_allowance.png");
}

// A theme's tokens as a match sets them up: each suspect's "Token" in its
// suspect's colour on the theme's matcap, one with its highlight ring on,
// and behind them the first suspect's three variations.
TEST_F(BoardSceneGoldenTest, EachSuspectsTokenInItsColourOnTheThemesMatcap) {
  StartGraphics(Engine::RendererBackend::Auto, 480, 270);
  const std::string themeId = "Harrowmere";
  const auto& store = BoardTesting::BuiltContent();
  const auto suspects = store.GetSuspectsForTheme(themeId);
  ASSERT_EQ(suspects.size(), 6u);
  const auto matcap = Vesko::View::ThemeMatcapToApply(themeId, store, nullptr);
  ASSERT_NE(matcap, nullptr);

  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition({0.0f, 1.1f, -2.9f});
  cameraObject->transform()->LookAt(Vector3(0.0f, 0.3f, 0.35f));
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->SetFieldOfView(35.0f);
  camera->SetBackgroundColor({0.09f, 0.08f, 0.07f, 1.0f});

  auto place = [&](const std::shared_ptr<Vesko::DataStore::Suspect>& suspect, const char* variation, Vector3 at,
                   bool ring) {
    SCOPED_TRACE(suspect->UniqueId + " " + variation);
    const auto model =
        Vesko::ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(*suspect, "", "ingame", {variation});
    ASSERT_TRUE(model);
    SceneObject* token = model->Instantiate();
    ASSERT_NE(token, nullptr);
    SceneObject* viewObject = SceneObject::Create(std::string("TokenView ") + variation);
    viewObject->transform()->SetPosition(at);
    auto* view = viewObject->AddComponent<Vesko::View::PlayerView>();
    view->SetUpTokenModel(*token, suspect->Colour, matcap, themeId, nullptr);
    token->transform()->SetLocalPosition({0, 0, 0});  // taken under the view where it was made
    view->SetVisibility(true);
    view->ToggleHighlight(ring, false);
  };
  for (std::size_t i = 0; i < suspects.size(); ++i)
    place(suspects[i], "Token", {-1.25f + 0.5f * static_cast<float>(i), 0.0f, 0.0f}, i == 2);
  const char* variations[] = {"Token", "TokenAlt", "TokenElite"};
  for (int v = 0; v < 3; ++v) place(suspects[0], variations[v], {-0.6f + 0.6f * static_cast<float>(v), 0.0f, 0.9f}, false);
  Frame();
  Frame();
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  const Testing::GoldenResult result =
      Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "tokens_Harrowmere.png"), {8, 0.01});
  EXPECT_TRUE(result.ok) << result.message;
}

}  // namespace
