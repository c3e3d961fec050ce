// The card row as a companion phone plays it, drawn offscreen and compared
// with stored pictures at fixed moments: four suspects fly in (this
// device's player holds one and it carries her marker), a tap through the
// event system opens the gap around a card and enlarges it, the window narrows in steps within the
// tolerance (nothing moves) and then past it (the row closes up), and a
// category change clears the row and builds the weapons in the same frame
// without carrying a selection over. Rebuild the pictures after a
// deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/CanvasDrawer.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/text/FontRegistry.h"
#include "game/feedback/FeedbackController.h"
#include "support/GoldenImage.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/events/EventTestSupport.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "tests/views/match/cardrow/CardRowTestSupport.h"
#include "views/match/SuggestionCardViewInputHandler.h"
#include "views/match/cardrow/steps/FeedbackHorizontalCardLayoutSteps.h"
#include "views/support/UIRenderTest.h"

namespace {

using namespace Vesko;
using CardRowTesting::RowRig;
using DataStore::ECardCategory;

constexpr int kScreenWidth = 960;
constexpr int kScreenHeight = 540;
constexpr float kW = 220.0f;
constexpr float kDt = 0.05f;

class CardRowCompanionSceneTest : public Testing::UIRenderTest {
protected:
  void SetUp() override {
    UIRenderTest::SetUp();
  }
  void TearDown() override {
    UIRenderTest::TearDown();
  }

  void Step(Feedback::FeedbackController& controller) {
    Engine::FrameLoop::Step(kDt);
    controller.OnUpdate();
    input->EndFrame();
  }

  // The phone's pointer: an event system reading scripted touches.
  void MakeEventSystem() {
    input = std::make_shared<UITesting::ScriptedInput>();
    Engine::SceneObject* object = Engine::SceneObject::Create("EventSystem");
    object->AddComponent<Engine::UI::EventSystem>();
    auto* module = object->AddComponent<Engine::UI::StandaloneInputModule>();
    module->SetInputOverride(input);
    module->SetForceModuleActive(true);
  }

  // A tap at a screen point: the finger goes down in one frame and up in the next.
  void Tap(Feedback::FeedbackController& controller, Engine::Vector2 at) {
    Engine::UI::Touch touch;
    touch.position = at;
    touch.phase = Engine::UI::TouchPhase::Began;
    input->touches = {touch};
    Step(controller);
    touch.phase = Engine::UI::TouchPhase::Ended;
    input->touches = {touch};
    Step(controller);
    input->touches.clear();
  }

  // The picture of this moment against its stored one.
  void Compare(const std::string& name) {
    if (!HasPixels()) return;
    const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    const Testing::GoldenResult result = Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, name));
    EXPECT_TRUE(result.ok) << name << ": " << result.message;
    ++compared;
  }

  std::shared_ptr<UITesting::ScriptedInput> input;
  int compared = 0;
};

// The cards' x positions by list index, for the trace messages.
std::string Xs(const RowRig& rig) {
  std::string out;
  for (int i = 0; i < rig.Count(); ++i) out += std::to_string(static_cast<int>(std::lround(rig.Rect(i)->anchoredPosition().x))) + " ";
  return out;
}

TEST_F(CardRowCompanionSceneTest, FlyInEmphasisNarrowingAndCategoryChange) {
  StartGraphics(Engine::RendererBackend::Auto, kScreenWidth, kScreenHeight);
  Testing::MainCamera(Engine::Color(0.09f, 0.1f, 0.14f, 1.0f));

  RowRig rig(4, 3, 2, static_cast<float>(kScreenWidth), static_cast<float>(kScreenWidth));
  ASSERT_EQ(rig.match.context.GetGameView()->GetAppType(), Host::EAppType::CompanionApp);
  rig.screen->AddComponent<Engine::UI::Canvas>();
  rig.screen->AddComponent<Engine::UI::GraphicRaycaster>();
  MakeEventSystem();
  rig.rowRect->SetAnchoredPosition({0.0f, -40.0f});
  const Data::GameCardId held = rig.Id(ECardCategory::Suspect, 1);
  rig.match.Player("ada").ACTION_SetCardHand(Data::GameCardSet(held));

  Feedback::FeedbackController controller;
  controller.Add(rig.layout->CreateShowFeedback(ECardCategory::Suspect, {}));
  ASSERT_EQ(rig.Count(), 4);
  // Each card's front gets its own tint, so that the pictures show which card stands where.
  const std::vector<Engine::Color> tints = {{0.93f, 0.78f, 0.45f, 1.0f}, {0.55f, 0.78f, 0.6f, 1.0f},
                                            {0.55f, 0.66f, 0.9f, 1.0f}, {0.88f, 0.56f, 0.6f, 1.0f}};
  for (int i = 0; i < 4; ++i) rig.Card(i)->Front()->SetColor(tints[static_cast<std::size_t>(i)]);

  // Fly-in: the leftmost card first, 0.1 s apart, each over 0.5 s with an ease-out-quart glide from left of
  // the screen's edge.
  const float start = -kScreenWidth / 2.0f - kW;
  std::vector<float> rest;
  for (int i = 0; i < 4; ++i) rest.push_back(rig.layout->GetDefaultPositionForCard(rig.Rect(i)).x);
  EXPECT_EQ(rest, (std::vector<float>{1.5f * 0.5f * kW, 0.5f * 0.5f * kW, -0.5f * 0.5f * kW, -1.5f * 0.5f * kW}));
  for (int frame = 1; frame <= 6; ++frame) Step(controller);  // 0.3 s
  {
    SCOPED_TRACE(Xs(rig));
    // The leftmost card (last index) has glided 0.2 s of its 0.5 s, the next 0.1 s, the others wait.
    auto glide = [&](int i, float t) {
      const float q = 1.0f - std::pow(1.0f - t / 0.5f, 4.0f);
      return start + q * (rest[static_cast<std::size_t>(i)] - start);
    };
    EXPECT_NEAR(rig.Rect(3)->anchoredPosition().x, glide(3, 0.2f), 0.5f);
    EXPECT_NEAR(rig.Rect(2)->anchoredPosition().x, glide(2, 0.1f), 0.5f);
    EXPECT_FLOAT_EQ(rig.Rect(1)->anchoredPosition().x, start);
    EXPECT_FLOAT_EQ(rig.Rect(0)->anchoredPosition().x, start);
    EXPECT_FALSE(rig.layout->enabled());
  }
  Compare("cardrow_flyin.png");
  for (int frame = 0; frame < 40 && !controller.IsFinished(); ++frame) Step(controller);
  ASSERT_TRUE(controller.IsFinished());
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(rig.Rect(i)->anchoredPosition().x, rest[static_cast<std::size_t>(i)]);
  EXPECT_TRUE(rig.Card(2)->FollowUpTargetShown());  // the held card, list index 2

  // Emphasis and gap: a tap on the visible part of the second card from the left (right of its centre, where
  // the card left of it no longer covers it).
  const Engine::Vector3 centre = rig.Rect(2)->TransformPoint(Engine::Vector3(rig.Rect(2)->rect().center(), 0.0f));
  Tap(controller, Engine::Vector2(centre.x + 50.0f, centre.y));
  EXPECT_EQ(rig.layout->GetSelectedCardId(), held);
  EXPECT_EQ(rig.hovered, (std::vector<int>{static_cast<int>(held.Value())}));
  // The pointer enters the card (its hover sound) and clicks it.
  EXPECT_EQ(rig.services->sounds, (std::vector<std::string>{"SFX_Hover", "SFX_CardInteraction"}));
  std::vector<std::string> trace;
  for (int frame = 0; frame < 8; ++frame) {
    Step(controller);
    trace.push_back(Xs(rig));
  }
  {
    SCOPED_TRACE(::testing::PrintToString(trace));
    const float shift = 0.7f * kW;
    EXPECT_NEAR(rig.Rect(0)->anchoredPosition().x, rest[0] + shift, 1e-3f);
    EXPECT_NEAR(rig.Rect(1)->anchoredPosition().x, rest[1] + shift, 1e-3f);
    EXPECT_NEAR(rig.Rect(2)->anchoredPosition().x, rest[2], 1e-3f);
    EXPECT_NEAR(rig.Rect(3)->anchoredPosition().x, rest[3] - shift, 1e-3f);
    EXPECT_FLOAT_EQ(rig.Rect(2)->localScale().x, 1.3f);
    // Speed: one card width per 0.3 s, so a 0.7-width shift takes 0.21 s: five frames of 0.05 s.
    EXPECT_NE(trace[3], trace[4]);
    EXPECT_EQ(trace[4], trace[5]);
  }
  Compare("cardrow_emphasis.png");

  // The window narrows: with a card emphasised the row needs 220 * 0.5 * 3 + 220 * 0.4 + 400 = 818 units,
  // so the spacing is width / 818. Two steps within 0.01 of the laid-out 0.5 leave every card where it is.
  const std::string before = Xs(rig);
  for (const float spacing : {0.497f, 0.492f}) {
    rig.rowRect->SetSizeDelta({818.0f * spacing, 400.0f});
    for (int frame = 0; frame < 4; ++frame) Step(controller);
    EXPECT_NEAR(rig.layout->CardOffsetPercentage(), spacing, 1e-5f);
    EXPECT_EQ(Xs(rig), before) << spacing;
  }
  // Past the tolerance the row closes up around the emphasised card: spacing 0.4, extra shift 0.8.
  rig.rowRect->SetSizeDelta({818.0f * 0.4f, 400.0f});
  for (int frame = 0; frame < 10; ++frame) Step(controller);
  {
    SCOPED_TRACE(Xs(rig));
    EXPECT_NEAR(rig.layout->GetDefaultPositionForCard(rig.Rect(0)).x, 1.5f * 0.4f * kW, 1e-2f);
    EXPECT_NEAR(rig.Rect(1)->anchoredPosition().x, 0.5f * 0.4f * kW + 0.8f * kW, 1e-2f);
    EXPECT_NEAR(rig.Rect(3)->anchoredPosition().x, -1.5f * 0.4f * kW - 0.8f * kW, 1e-2f);
  }
  Compare("cardrow_narrowed.png");

  // Category change: reset and refilled with the weapons within one frame, no emphasis, no selection.
  rig.hovered.clear();
  controller.Add(std::make_shared<Feedback::FeedbackChangeHorizontalCardsLayoutCategory>(
      rig.layout, ECardCategory::Weapon, Data::GameCardSet(), Data::GameCardId()));
  Step(controller);
  EXPECT_TRUE(controller.IsFinished());
  ASSERT_EQ(rig.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(rig.Card(i)->Visible());
    EXPECT_TRUE(rig.Card(i)->Interactable());
  }
  EXPECT_EQ(rig.layout->GetSelectedCardId(), Data::GameCardId(-1));
  EXPECT_EQ(rig.layout->CardToEmphasize(), nullptr);
  EXPECT_EQ(rig.hovered, (std::vector<int>{0}));
  for (int i = 0; i < 3; ++i) rig.Card(i)->Front()->SetColor(tints[static_cast<std::size_t>(i + 1)]);
  for (int frame = 0; frame < 4; ++frame) Step(controller);  // the old widgets are gone from the picture
  Compare("cardrow_category.png");

  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  EXPECT_EQ(compared, 4);
}

}  // namespace
