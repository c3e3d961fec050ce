// The six-seat turn-order strip drawn offscreen and compared with its
// stored picture: laid out from this device's seat (the third in turn
// order), the second seat active, the fifth out (grey) and the sixth
// showing its reply, each frame in the match's drawn kit (brass frame,
// name plate in the seat's colour, the content's fonts) with its suspect's
// portrait from the art build. Rebuild the picture after a deliberate change with
// VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/utils/UPlayersTestSupport.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "support/GoldenImage.h"
#include "views/base/HudKit.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/avatar/AvatarFrameViewTemplate.h"
#include "views/match/playerorder/PlayerOrderView.h"
#include "views/support/BuiltContentResources.h"
#include "views/support/TextOverPicture.h"
#include "views/support/UIRenderTest.h"
#include "views/support/ViewTemplateSupport.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using Vesko::View::AvatarFrameView;
using Vesko::View::PlayerOrderView;

const Color32 kBackground(24, 22, 30, 255);

class PlayerOrderStripGoldenTest : public Testing::UIRenderTest {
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
    if (view) view->Cleanup();
    templates.reset();
    content.reset();
    UIRenderTest::TearDown();
  }

  Vesko::Events::EventDispatcherRegistry registry;
  UPlayersTesting::Match match{{{"ada", Vesko::Data::EPlayerType::Human, "Harrowmere_Vantreece", "Ada"},
                                {"bo", Vesko::Data::EPlayerType::Human, "Harrowmere_Quell", "Bo"},
                                {"cy", Vesko::Data::EPlayerType::Human, "Harrowmere_Sallow", "Cy"},
                                {"dee", Vesko::Data::EPlayerType::AI, "Harrowmere_Crane", "Dee"},
                                {"eli", Vesko::Data::EPlayerType::Human, "Harrowmere_Fenwright", "Eli"},
                                {"fay", Vesko::Data::EPlayerType::AI, "Harrowmere_Marchbank", "Fay"}},
                               "eli"};
  std::unique_ptr<Testing::BuiltContentResources> content;
  std::unique_ptr<Testing::ViewTemplates> templates;
  PlayerOrderView* view = nullptr;
};

TEST_F(PlayerOrderStripGoldenTest, SixSeatsFromThisDevicesSeatWithActiveOutAndReplyingFrames) {
  constexpr int kWidth = 1200, kHeight = 300;
  StartGraphics(RendererBackend::Auto, kWidth, kHeight);
  Testing::MainCamera(kBackground.ToColor());
  SceneObject* canvasObject = Testing::ScreenCanvas();
  ASSERT_TRUE(Vesko::View::HudKit::Sprite(Vesko::View::HudKit::kFrame)) << "the drawn kit is missing";
  ASSERT_GT(content->Fonts(), 0) << "the content's fonts are missing";
  ASSERT_TRUE(match.gameData->ACTION_SetPlayOrder({2, 0, 4, 5, 1, 3}));

  SceneObject* stripObject = SceneObject::Create("PlayerOrder", canvasObject);
  stripObject->AddComponent<RectTransform>()->SetSizeDelta(Vector2(static_cast<float>(kWidth), 240.0f));
  SceneObject* containerObject = SceneObject::Create("Frames", stripObject);
  auto* container = containerObject->AddComponent<RectTransform>();
  container->SetSizeDelta(Vector2(static_cast<float>(kWidth), 240.0f));
  // Room below for the active frame, which drops.
  container->SetAnchoredPosition(Vector2(0.0f, 40.0f));
  auto* row = containerObject->AddComponent<HorizontalLayoutGroup>();
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetSpacing(12.0f);
  row->SetChildAlignment(TextAnchor::MiddleCenter);
  SceneObject* coinObject = SceneObject::Create("Coin", stripObject);
  coinObject->AddComponent<RectTransform>();
  auto* coin = coinObject->AddComponent<Image>();
  view = stripObject->AddComponent<PlayerOrderView>();
  view->SetParts({nullptr, container->transform(), coin, nullptr});
  view->Init(match.context);

  auto& views = registry.ViewFeedbackDispatchers;
  Vesko::Feedback::FeedbackController queue;
  queue.Add(views.SetupPlayerOrderViewDispatcher.Dispatch());
  // The art build's portraits in place of the bundles' (which the match
  // loads from its own collections), in the frames of the drawn kit.
  ASSERT_EQ(view->PlayerAvatarFrameViews().size(), 6u);
  for (const auto& frame : view->PlayerAvatarFrameViews()) {
    const auto& suspect = match.Player(frame->PlayerId()).SuspectId();
    ASSERT_TRUE(suspect.has_value());
    const auto portrait = Art("Harrowmere/Avatar/" + *suspect + "@half.png");
    ASSERT_NE(portrait, nullptr) << "the art build's portrait of " << *suspect << " is missing";
    frame->sceneObject()->transform()->Find("Content/Avatar")->sceneObject()->GetComponent<Image>()->SetSprite(portrait);
  }
  queue.Add(views.ShowPlayerOrderViewDispatcher.Dispatch());
  for (const auto& frame : view->PlayerAvatarFrameViews()) frame->FEEDBACK_SetAvatarActive(false);
  queue.Add(views.SetPlayerAvatarFrameActiveDispatcher.Dispatch("ada", true));
  queue.Add(views.SetPlayerOutEventDispatcher.Dispatch("bo"));
  queue.Add(views.ShowPlayerAvatarReplyDispatcher.Dispatch("dee", true));
  for (int i = 0; i < 40; ++i) {
    Frame();
    queue.OnUpdate();
    if (queue.IsFinished()) break;
  }
  ASSERT_TRUE(queue.IsFinished());
  Frame();
  Frame();

  // Laid out from this device's seat: eli, fay, bo, dee, cy, ada.
  Transform* laidOut = container->transform();
  ASSERT_EQ(laidOut->childCount(), 6);
  EXPECT_EQ(laidOut->GetChild(0)->sceneObject()->GetComponent<AvatarFrameView>()->PlayerId(), "eli");
  EXPECT_EQ(laidOut->GetChild(5)->sceneObject()->GetComponent<AvatarFrameView>()->PlayerId(), "ada");
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  const Testing::GoldenResult result =
      Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "player_order_strip_six_seats.png"));
  EXPECT_TRUE(result.ok) << result.message;
  // Every word of it reads against what lies under it.
  Testing::ExpectTextsReadable(*shot, canvasObject);
}

}  // namespace
