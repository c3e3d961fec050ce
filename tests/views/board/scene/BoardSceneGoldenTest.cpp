// Each theme's board scene drawn offscreen from its "Overview" camera, roofs
// off, and a theme's tokens, each compared with its stored picture (a
// channel may differ by 8, at most 1 % of the pixels may differ more:
// drivers round lighting differently).
// Rebuild the pictures after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ResourceManager.h"
#include "app/tasks/BoardSceneLoader.h"
#include "app/tasks/BoardSceneSource.h"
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
#include "views/board/MatcapLookup.h"
#include "views/board/PlayerView.h"
#include "views/board/scene/BoardSceneTestSupport.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;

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
};

TEST_F(BoardSceneGoldenTest, EachBoardFromItsOverviewCamera) {
  StartGraphics(Engine::RendererBackend::Auto, 480, 270);
  for (const char* themeId : {"Harrowmere", "Saltmarsh"}) {
    SCOPED_TRACE(themeId);
    const auto theme = BoardTesting::BuiltContent().GetThemeById(themeId);
    ASSERT_NE(theme, nullptr);
    ASSERT_TRUE(Vesko::BoardSceneLoader::Register({themeId, theme->AssetBundle}));
    const Engine::Scene scene = Engine::SceneManager::LoadScene(themeId, Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(scene.IsValid());
    Engine::SceneObject* cameras = nullptr;
    for (Engine::SceneObject* root : scene.GetRootSceneObjects())
      if (root->name() == "CameraParent") cameras = root;
    ASSERT_NE(cameras, nullptr);
    Engine::Transform* real = cameras->transform()->GetChild(0);
    Engine::Transform* overview = cameras->transform()->Find("Overview");
    ASSERT_NE(overview, nullptr);
    real->SetPositionAndRotation(overview->position(), overview->rotation());
    auto* camera = real->sceneObject()->GetComponent<Engine::Camera>();
    ASSERT_NE(camera, nullptr);
    camera->SetBackgroundColor({0.09f, 0.08f, 0.07f, 1.0f});
    // The roofs off, as while a move is chosen: the rooms show.
    for (Engine::SceneObject* root : scene.GetRootSceneObjects()) {
      if (root->name() != "ROOT_board") continue;
      for (int i = 0; i < root->transform()->childCount(); ++i)
        if (Engine::Transform* roof = root->transform()->GetChild(i)->Find("Roof/removable"))
          roof->sceneObject()->SetActive(false);
    }
    Frame();
    Frame();
    if (HasPixels()) {
      const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
      ASSERT_TRUE(shot);
      const Testing::GoldenResult result = Testing::CompareWithGolden(
          *shot, Testing::GoldenPath(__FILE__, std::string("board_overview_") + themeId + ".png"), {8, 0.01});
      EXPECT_TRUE(result.ok) << result.message;
    }
    Engine::SceneManager::UnloadScene(scene);
    Frame();
  }
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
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
