// The information strip drawn offscreen mid-opening and open, in the
// match's drawn kit (ribbon and glow) and the content's fonts, compared with
// the stored pictures: 70 % into a 0.4 s show the ribbon is wide, the canvas
// opaque and the glow half in; open, the glow is full. Rebuild the pictures
// after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextAlignment.h"
#include "engine/ui/text/TextLabel.h"
#include "game/feedback/FeedbackController.h"
#include "support/GoldenImage.h"
#include "views/base/HudKit.h"
#include "views/match/infobanner/InformationBannerView.h"
#include "views/match/infobanner/InformationBannerViewTemplate.h"
#include "views/support/BuiltContentResources.h"
#include "views/support/TextOverPicture.h"
#include "views/support/UIRenderTest.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using Vesko::View::InformationBannerView;

class InformationBannerGoldenTest : public Testing::UIRenderTest {};

TEST_F(InformationBannerGoldenTest, MidOpeningAndOpen) {
  constexpr int kWidth = 960, kHeight = 240;
  StartGraphics(RendererBackend::Auto, kWidth, kHeight);
  Testing::MainCamera(Color(0.07f, 0.08f, 0.11f, 1.0f));
  SceneObject* canvas = Testing::ScreenCanvas();

  // The banner as the HUD builds it, in the drawn kit and the content's
  // fonts, at a third of its size so the open width fits the picture.
  Testing::BuiltContentResources content;
  ASSERT_TRUE(Vesko::View::HudKit::Sprite(Vesko::View::HudKit::kBanner)) << "the drawn kit is missing";
  ASSERT_GT(content.Fonts(), 0) << "the content's fonts are missing";
  const auto built = Vesko::View::InformationBannerViewTemplate::BuildInto(canvas, "Banner", 300.0f, 110.0f);
  ASSERT_TRUE(built.view && built.label);
  built.view->transform()->SetLocalScale({1.0f / 3.0f, 1.0f / 3.0f, 1.0f});
  built.label->SetText("Coins change hands");
  InformationBannerView* view = built.view;
  view->SetBackgroundHeight(240.0f);
  Image* glow = view->transform()->Find("Glow")->sceneObject()->GetComponent<Image>();
  ASSERT_NE(glow, nullptr);

  Vesko::Feedback::FeedbackController controller;
  controller.Add(view->CreateShowFeedback(0.4f, Vesko::Feedback::EEasing::None));
  // Frames of 0.04 s: the update of frame 7 applies 0.28 s.
  for (int frame = 0; frame < 8; ++frame) {
    Engine::FrameLoop::Step(0.04f);
    controller.OnUpdate();
  }
  ASSERT_NEAR(glow->color().a, 4.0f / 7.0f, 1e-4f);

  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  Frame();
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  Testing::GoldenResult result =
      Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "information_banner_opening.png"));
  EXPECT_TRUE(result.ok) << result.message;

  for (int frame = 0; frame < 10 && !controller.IsFinished(); ++frame) {
    Engine::FrameLoop::Step(0.04f);
    controller.OnUpdate();
  }
  ASSERT_TRUE(controller.IsFinished());
  Frame();
  shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  result = Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "information_banner_open.png"));
  EXPECT_TRUE(result.ok) << result.message;
  // Every word of it reads against what lies under it.
  Testing::ExpectTextsReadable(*shot, canvas);
}

}  // namespace
