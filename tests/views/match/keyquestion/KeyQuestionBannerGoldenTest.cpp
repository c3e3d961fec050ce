// The key-question banner as the asker sees it, drawn offscreen once open
// and compared with its stored picture: the band at the asker's height with
// the invitation above the description, whose sprite tag draws the key token. Rebuild the picture after a
// deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/localization/Localizer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasDrawer.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/SpriteAtlas.h"
#include "engine/ui/text/FontRegistry.h"
#include "engine/ui/text/TextSpriteAsset.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/utils/UPlayersTestSupport.h"
#include "support/GoldenImage.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "tests/views/match/keyquestion/KeyQuestionTestSupport.h"
#include "views/support/TextOverPicture.h"
#include "views/support/UIRenderTest.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

class KeyQuestionBannerGoldenTest : public Testing::UIRenderTest {
protected:
  void SetUp() override {
    UIRenderTest::SetUp();
    KeyQuestionTesting::InstallTexts();
    match.context.SetEventDispatcher(&registry);
  }
  void TearDown() override {
    Engine::Localization::Localizer::Reset();
    UIRenderTest::TearDown();
  }

  Vesko::Events::EventDispatcherRegistry registry;
  UPlayersTesting::Match match{{{"ada", Vesko::Data::EPlayerType::Human, "", "Ada"},
                                {"bo", Vesko::Data::EPlayerType::Human, "", "Bo"}},
                               "ada"};
};

TEST_F(KeyQuestionBannerGoldenTest, TheAskersBannerOpen) {
  constexpr int kWidth = 960, kHeight = 400;
  StartGraphics(RendererBackend::Auto, kWidth, kHeight);
  auto sans = Testing::DejaVu("DejaVuSans");
  ASSERT_TRUE(sans);
  Testing::MainCamera(Engine::Color(0.07f, 0.08f, 0.11f, 1.0f));
  Engine::SceneObject* canvasObject = Testing::ScreenCanvas();

  KeyQuestionTesting::CallToActionTree tree = KeyQuestionTesting::BuildCallToAction(canvasObject);
  tree.title->SetFont(sans);
  tree.text->SetFont(sans);
  // A lit golden disc for the key token the description's sprite tag draws.
  const auto token = Sprite::Create(Testing::MakeMatcap(Color32(236, 196, 92, 255), Color32(96, 64, 20, 255)),
                                    Rect(0, 0, 64, 64));
  tree.text->SetSpriteAsset(TextSpriteAsset::FromSprites("KeyToken", {token}));
  tree.view->Init(match.context);
  Vesko::Feedback::FeedbackController controller;
  controller.Add(registry.ViewFeedbackDispatchers.BeginFollowUpFlow.Dispatch(true));
  for (int i = 0; i < 60; ++i) {
    Frame();
    controller.OnUpdate();
    if (controller.IsFinished()) break;
  }
  ASSERT_TRUE(controller.IsFinished());
  EXPECT_EQ(tree.banner->height, 220.0f);
  EXPECT_TRUE(tree.view->Visible());
  EXPECT_EQ(tree.title->color().a, 1.0f);
  Frame();
  Frame();

  if (!HasPixels()) {
    tree.view->Cleanup();
    VESKO_GOLDEN_SKIP(noPixelsReason());
  }
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  const Testing::GoldenResult result =
      Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "key_question_banner_asker.png"));
  EXPECT_TRUE(result.ok) << result.message;
  // Every word of it reads against what lies under it.
  Testing::ExpectTextsReadable(*shot, canvasObject);
  tree.view->Cleanup();
}

}  // namespace
