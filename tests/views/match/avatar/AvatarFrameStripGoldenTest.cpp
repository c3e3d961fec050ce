// A strip of three avatar frames in the match's drawn kit, with the art
// build's portraits and the content's fonts, drawn offscreen and compared
// with its stored picture: the first player active (the others with the inactive
// look), the other two in selection mode, the middle one hovered (green
// glow and the hovered arrow) and the last at the strip's idle glow alpha.
// Rebuild the picture after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasDrawer.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/SpriteAtlas.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/text/FontRegistry.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/utils/UPlayersTestSupport.h"
#include "support/GoldenImage.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "views/base/HudKit.h"
#include "views/base/ViewFactory.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/avatar/AvatarFrameViewTemplate.h"
#include "views/support/BuiltContentResources.h"
#include "views/support/ViewTemplateSupport.h"
#include "views/support/TextOverPicture.h"
#include "views/support/UIRenderTest.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using Vesko::View::AvatarFrameView;

const Color32 kBackground(24, 22, 30, 255);

class AvatarFrameStripGoldenTest : public Testing::UIRenderTest {
protected:
  void SetUp() override {
    UIRenderTest::SetUp();
    // The frames are built in the drawn kit, their names set in the content's fonts.
    content = std::make_unique<Testing::BuiltContentResources>();
    match.context.SetEventDispatcher(&registry);
    templates = std::make_unique<Testing::ViewTemplates>(content->Handler());
    templates->Add(Vesko::View::AvatarFrameViewTemplate::kTemplateName, &Vesko::View::AvatarFrameViewTemplate::Build);
  }
  void TearDown() override {
    templates.reset();
    content.reset();
    UIRenderTest::TearDown();
  }

  Vesko::Events::EventDispatcherRegistry registry;
  UPlayersTesting::Match match{{{"ada", Vesko::Data::EPlayerType::Human, "Harrowmere_Vantreece", "Ada"},
                                {"bo", Vesko::Data::EPlayerType::Human, "Harrowmere_Quell", "Bo"},
                                {"cy", Vesko::Data::EPlayerType::Human, "Harrowmere_Sallow", "Cy"}},
                               "ada"};
  std::unique_ptr<Testing::BuiltContentResources> content;
  std::unique_ptr<Testing::ViewTemplates> templates;
};

TEST_F(AvatarFrameStripGoldenTest, AStripInSelectionModeWithOneHovered) {
  constexpr int kWidth = 600, kHeight = 340;
  StartGraphics(RendererBackend::Auto, kWidth, kHeight);
  Testing::MainCamera(kBackground.ToColor());
  Engine::SceneObject* canvasObject = Testing::ScreenCanvas();
  auto* strip = SceneObject::Create("Strip", canvasObject)->AddComponent<RectTransform>();
  strip->SetSizeDelta(Vector2(static_cast<float>(kWidth), static_cast<float>(kHeight)));

  ASSERT_TRUE(Vesko::View::HudKit::Sprite(Vesko::View::HudKit::kFrame)) << "the drawn kit is missing";
  ASSERT_GT(content->Fonts(), 0) << "the content's fonts are missing";
  AvatarFrameView* frames[3] = {};
  const char* ids[3] = {"ada", "bo", "cy"};
  for (int i = 0; i < 3; ++i) {
    frames[i] = Vesko::View::ViewFactory::CreateView<AvatarFrameView>(match.context, strip->transform());
    ASSERT_NE(frames[i], nullptr);
    SceneObject* root = frames[i]->sceneObject();
    frames[i]->Setup(match.gameData->GetPlayerById(ids[i]));
    // The art build's portrait in place of the bundles' (which the match
    // loads from its own collections).
    const auto portrait = Art("Harrowmere/Avatar/" + *match.Player(ids[i]).SuspectId() + "@half.png");
    ASSERT_NE(portrait, nullptr) << "the art build's portrait is missing";
    root->transform()->Find("Content/Avatar")->sceneObject()->GetComponent<Image>()->SetSprite(portrait);
    frames[i]->SetVisible(true);
    frames[i]->SetPosition({-190.0f + 190.0f * static_cast<float>(i), -40.0f});
    frames[i]->FEEDBACK_SetAvatarActive(i == 0);
  }
  for (int i = 1; i < 3; ++i) frames[i]->FEEDBACK_SetHighlightPulsatingState(true);
  PointerEventData pointer(nullptr);
  frames[1]->OnPointerEnter(pointer);
  for (AvatarFrameView* frame : frames) {
    frame->UpdateHighlightAlpha(0.45f);
    frame->UpdateArrowHeight(0.5f);
  }
  Frame();
  Frame();

  ASSERT_TRUE(frames[1]->Hovered());
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  // The hovered frame's glow shows green beside its frame, the idle one
  // a faint white.
  const auto glowPixel = [&](AvatarFrameView* frame) {
    const RectTransform* rect = frame->RectTransform();
    const Vector3 p = rect->TransformPoint(Vector3(rect->rect().xMin() - 4.0f, rect->rect().center().y, 0.0f));
    return Testing::PixelAt(*shot, static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
  };
  EXPECT_TRUE(Testing::Near(glowPixel(frames[1]), AvatarFrameView::kHoveredGlowColor.ToColor32(), 24)) << "hovered";
  EXPECT_FALSE(Testing::Near(glowPixel(frames[2]), AvatarFrameView::kHoveredGlowColor.ToColor32(), 60)) << "idle";
  EXPECT_TRUE(Testing::Near(glowPixel(frames[0]), kBackground)) << "not selectable";
  const Testing::GoldenResult result = Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "avatar_frame_strip_selection.png"));
  EXPECT_TRUE(result.ok) << result.message;
  // Every word of it reads against what lies under it.
  Testing::ExpectTextsReadable(*shot, canvasObject);
}

}  // namespace
