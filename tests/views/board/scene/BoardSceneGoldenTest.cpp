// Each theme's board scene drawn offscreen from its "Overview" camera, roofs
// off, and
// compared with its stored picture (a channel may differ by 8, at most 1 %
// of the pixels may differ more: drivers round lighting differently).
// Rebuild the pictures after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tasks/BoardSceneLoader.h"
#include "app/tasks/BoardSceneSource.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/BoardTestSupport.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "support/GoldenImage.h"
#include "views/board/scene/BoardSceneTestSupport.h"

namespace {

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

}  // namespace
