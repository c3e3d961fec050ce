// The information strip drawn offscreen mid-opening and open, compared with
// the stored pictures: 70 % into a 0.4 s show the strip is wide, the canvas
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
#include "views/match/infobanner/InformationBannerView.h"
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

  // The strip at a third of its size, so the open width fits the picture.
  SceneObject* bannerObject = SceneObject::Create("Banner", canvas);
  auto* strip = bannerObject->AddComponent<RectTransform>();
  strip->SetSizeDelta({1200.0f, 300.0f});
  bannerObject->transform()->SetLocalScale({1.0f / 3.0f, 1.0f / 3.0f, 1.0f});
  auto* group = bannerObject->AddComponent<CanvasGroup>();
  SceneObject* glowObject = SceneObject::Create("Glow", bannerObject);
  auto* glowRect = glowObject->AddComponent<RectTransform>();
  glowRect->SetAnchorMin({0.0f, 0.0f});
  glowRect->SetAnchorMax({1.0f, 1.0f});
  glowRect->SetSizeDelta({60.0f, 60.0f});
  auto* glow = glowObject->AddComponent<Image>();
  glow->SetColor(Color(0.98f, 0.78f, 0.3f, 1.0f));
  SceneObject* backgroundObject = SceneObject::Create("Background", bannerObject);
  auto* background = backgroundObject->AddComponent<RectTransform>();
  background->SetAnchorMin({0.0f, 0.5f});
  background->SetAnchorMax({1.0f, 0.5f});
  background->SetSizeDelta({0.0f, 0.0f});
  backgroundObject->AddComponent<Image>()->SetColor(Color(0.45f, 0.08f, 0.1f, 1.0f));
  SceneObject* labelObject = SceneObject::Create("Label", bannerObject);
  auto* labelRect = labelObject->AddComponent<RectTransform>();
  labelRect->SetSizeDelta({2400.0f, 200.0f});
  auto* label = labelObject->AddComponent<TextLabel>();
  label->SetFont(m_Sans);
  label->SetFontSize(110.0f);
  label->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
  label->SetText("Coins change hands");
  auto* view = bannerObject->AddComponent<InformationBannerView>();
  view->SetParts(strip, group, glow, background);
  view->SetBackgroundHeight(240.0f);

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
}

}  // namespace
