// The hand opened for a reply, drawn offscreen and compared with its stored
// picture: four cards in a row on the background band in the player's
// colour, the two requested ones plain and the other two darkened, no close
// button. Rebuild the picture after a deliberate change with
// VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>

#include "HandViewTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/text/FontRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "tests/engine/ui/golden/UIGoldenTest.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/hand/PlayerHandView.h"

namespace {

using namespace Vesko;

class PlayerHandViewGoldenTest : public Testing::UIGoldenTest {
protected:
  void TearDown() override {
    hand.reset();
    UIGoldenTest::TearDown();
  }
  std::unique_ptr<HandTesting::HandMatch> hand;
};

TEST_F(PlayerHandViewGoldenTest, TheHandOpenedForAReply) {
  constexpr int kWidth = 480, kHeight = 160;
  Engine::UI::Canvas* canvas = BuildStage(kWidth, kHeight);
  auto sans = Testing::DejaVu("DejaVuSans");
  ASSERT_TRUE(sans);
  Engine::UI::FontRegistry::Register("DejaVuSans", sans);
  hand = std::make_unique<HandTesting::HandMatch>(canvas->sceneObject());
  hand->root->transform()->SetLocalScale(Engine::Vector3(0.28f));

  Events::Input::InputEventDispatcher<Data::GameCardId> clicks;
  const Data::GameCardSet request = Data::GameCardSet().Add(hand->hand[1]).Add(hand->hand[3]);
  Feedback::FeedbackController controller;
  controller.Add(hand->registry.ViewFeedbackDispatchers.ShowPlayerHandViewForReplyDispatcher.Dispatch(
      std::string("ada"), request, &clicks));
  for (int i = 0; i < 60; ++i) {
    Engine::FrameLoop::Step(0.05f);
    controller.OnUpdate();
    if (controller.IsFinished()) break;
  }
  ASSERT_TRUE(controller.IsFinished());
  Frame();

  const auto& cards = hand->view->SuggestionCardViews();
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_TRUE(hand->view->Visible());
  EXPECT_FALSE(hand->view->CloseButton()->sceneObject()->activeSelf());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    EXPECT_TRUE(cards[i]->Visible()) << i;
    EXPECT_EQ(cards[i]->CardFade()->sceneObject()->activeSelf(), i % 2 == 0) << "darkened outside the request";
  }

  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  ExpectGolden(*shot, __FILE__, "hand_opened_for_a_reply.png");
}

}  // namespace
