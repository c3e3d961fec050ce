// A theme's tokens as a match sets them up: each suspect's "Token" from the
// built bundles in its suspect's colour on the theme's matcap, one of them
// with its highlight ring on, and behind them the first suspect's three
// variations, drawn offscreen and compared with the stored picture (a
// channel may differ by 8, at most 1 % of the pixels by more). Rebuild the
// picture after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ResourceManager.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/BoardTestSupport.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "support/GoldenImage.h"
#include "views/board/MatcapLookup.h"
#include "views/board/PlayerView.h"
#include "views/board/scene/BoardSceneTestSupport.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;

class TokenGoldenTest : public Testing::RenderTest {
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

TEST_F(TokenGoldenTest, EachSuspectsTokenInItsColourOnTheThemesMatcap) {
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
