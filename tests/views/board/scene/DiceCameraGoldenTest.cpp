// The built dice scene seen through its own dice camera, offscreen, as a
// match shows a roll: the dice scene loaded beside a theme's board scene
// (whose sun lights the dice), its dice camera stacked on the board's camera
// as the match-entry step stacks it, each skin's dice shown and placed where
// the roll view holds them, and compared with a stored picture (a channel may
// differ by 8, at most 1 % of the pixels more: drivers round lighting
// differently). The dice camera is an overlay that sees the "Dice" layer
// alone, so the board shows round the dice; it draws nothing until the dice
// are shown (the controller keeps its object inactive from its set-up on).
// Rebuild the pictures after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppRoot.h"
#include "app/tasks/BoardSceneLoader.h"
#include "app/tasks/BoardSceneSource.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/BoardTestSupport.h"
#include "game/content/Theme.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/IDiceController.h"
#include "views/steps/scene/FeedbackDiceCameraSteps.h"
#include "support/GoldenImage.h"
#include "views/board/dice/DiceController.h"
#include "views/board/scene/BoardSceneTestSupport.h"

namespace {

using Engine::SceneObject;
using Vesko::View::DiceController;

constexpr const char* kTheme = "Harrowmere";

class DiceCameraGoldenTest : public Testing::RenderTest {
protected:
  void SetUp() override {
    RenderTest::SetUp();
    BoardSceneTesting::UseBuiltContent();
    Vesko::AppRoot::NameLayers();
  }
  void TearDown() override {
    BoardSceneTesting::ForgetBuiltContent();
    Engine::LayerMask::ResetForTests();
    RenderTest::TearDown();
  }

  static Engine::Scene LoadBoard() {
    const auto theme = BoardTesting::BuiltContent().GetThemeById(kTheme);
    if (!theme || !Vesko::BoardSceneLoader::Register({kTheme, theme->AssetBundle})) return {};
    return Engine::SceneManager::LoadScene(kTheme, Engine::LoadSceneMode::Additive);
  }

  static SceneObject* Root(const Engine::Scene& scene, const std::string& name) {
    for (SceneObject* root : scene.GetRootSceneObjects())
      if (root && root->name() == name) return root;
    return nullptr;
  }
};

TEST_F(DiceCameraGoldenTest, EachSkinsDiceThroughTheDiceCamera) {
  StartGraphics(Engine::RendererBackend::Auto, 320, 180);
  const Engine::Scene board = LoadBoard();
  ASSERT_TRUE(board.IsValid());
  // The board's real camera (the first under "CameraParent") on "Overview".
  SceneObject* rig = Root(board, "CameraParent");
  ASSERT_NE(rig, nullptr);
  Engine::Transform* overview = rig->transform()->Find("Overview");
  ASSERT_NE(overview, nullptr);
  ASSERT_GT(rig->transform()->childCount(), 0);
  Engine::Transform* real = rig->transform()->GetChild(0);
  real->SetPositionAndRotation(overview->position(), overview->rotation());
  auto* boardCamera = real->sceneObject()->GetComponent<Engine::Camera>();
  ASSERT_NE(boardCamera, nullptr);
  boardCamera->SetBackgroundColor({0.09f, 0.08f, 0.07f, 1.0f});
  const Engine::Scene scene = BoardSceneTesting::LoadDiceScene();
  ASSERT_TRUE(scene.IsValid());
  SceneObject* holder = Root(scene, "DiceController");
  ASSERT_NE(holder, nullptr);
  auto* controller = holder->GetComponent<DiceController>();
  ASSERT_NE(controller, nullptr);
  Engine::Camera* camera = controller->DiceCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->renderType(), Engine::CameraRenderType::Overlay);
  const int diceLayer = Engine::LayerMask::NameToLayer(Vesko::View::IDiceController::LAYER_NAME);
  EXPECT_EQ(camera->cullingMask().value(), 1u << diceLayer) << "the dice camera sees the dice alone";
  // As the match-entry step leaves them: the board camera blind to the dice, the dice camera on its stack.
  Vesko::Feedback::RemoveDiceLayerFromCullingMask(*boardCamera);
  ASSERT_TRUE(boardCamera->cameraStack().Add(camera));
  const auto& content = BoardTesting::BuiltContent();
  const std::shared_ptr<const Vesko::DataStore::VeskoDataStore> store(std::shared_ptr<void>(), &content);
  using Vesko::DataStore::EDiceConfig;
  // Each skin's pip dice, then the variant die's and the viri-card set's drawn faces.
  const struct {
    const char* skin;
    EDiceConfig config;
    const char* golden;
  } cases[] = {{"BaseDice", EDiceConfig::Classic, "BaseDice"},
               {"Harrowmere_Dice", EDiceConfig::Classic, "Harrowmere_Dice"},
               {"Saltmarsh_Dice", EDiceConfig::Classic, "Saltmarsh_Dice"},
               {"BaseDice", EDiceConfig::Variant, "BaseDice_Variant"},
               {"Harrowmere_Dice", EDiceConfig::ClassicViri, "Harrowmere_Dice_ClassicViri"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    controller->_DebugInit(store, c.config, content.GetVanityItem(c.skin), scene.GetPhysicsScene());
    Engine::Random::InitState(7);  // the dice's resting turn is drawn at random
    controller->FEEDBACK_ResetDice(true);
    EXPECT_FALSE(camera->isActiveAndEnabled()) << "the dice stay hidden until shown";
    controller->FEEDBACK_ShowDice(true);
    Frame();
    Frame();
    // Each die its body and, for a pip die, its pits; nothing of the board.
    EXPECT_GE(camera->lastDrawCount(), controller->DieCount());
    EXPECT_LE(camera->lastDrawCount(), 2 * controller->DieCount()) << "the dice camera draws the dice and nothing else";
    if (HasPixels()) {
      const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
      ASSERT_TRUE(shot);
      const Testing::GoldenResult result = Testing::CompareWithGolden(
          *shot, Testing::GoldenPath(__FILE__, std::string("dice_camera_") + c.golden + ".png"), {8, 0.01});
      EXPECT_TRUE(result.ok) << result.message;
    }
    controller->_DebugCleanup();
  }
  Engine::SceneManager::UnloadScene(scene);
  Engine::SceneManager::UnloadScene(board);
  Frame();
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
}

}  // namespace
