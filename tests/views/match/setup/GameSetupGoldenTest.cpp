// The set-up of a four-seat match drawn offscreen and compared with its
// stored pictures. Classic: the merged pile after the shuffle (the envelope
// gone with the solution), the cards on the avatar frames' fans after the
// deal, and the local hand fanned out. Variant: the key tokens spread on
// their curve, then each on its seat's frame. Rebuild the pictures after a
// deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/CanvasDrawer.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/SpriteAtlas.h"
#include "engine/ui/text/FontRegistry.h"
#include "game/events/InputEventDispatcher.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/state/GameData.h"
#include "presentation/steps/common/PresentationRandom.h"
#include "support/GoldenImage.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "views/match/setup/ClassicGameModeSetupView.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/setup/SetupViewTestSupport.h"
#include "views/match/setup/VariantGameModeSetupView.h"
#include "views/support/UIRenderTest.h"

namespace {

using namespace Vesko;

class GameSetupGoldenTest : public Testing::UIRenderTest {
protected:
  void SetUp() override {
    UIRenderTest::SetUp();
  }
  void TearDown() override {
    setup.reset();
    UIRenderTest::TearDown();
  }
  static void Step(int frames) {
    for (int i = 0; i < frames; ++i) Engine::FrameLoop::Step(0.05f);
  }
  void Compare(const std::string& name) {
    const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    const auto result = Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, name));
    EXPECT_TRUE(result.ok) << name << ": " << result.message;
  }
  std::unique_ptr<SetupTesting::SetupMatch> setup;
};

TEST_F(GameSetupGoldenTest, ThePileTheDealtFansAndTheFannedHand) {
  StartGraphics(Engine::RendererBackend::Auto, 960, 540);
  Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
  cameraObject->AddComponent<Engine::Camera>()->SetBackgroundColor(Engine::Color(0.1f, 0.09f, 0.12f, 1.0f));
  Feedback::SeedPresentationRandom(21);
  setup = std::make_unique<SetupTesting::SetupMatch>();
  setup->root->GetComponent<Engine::UI::Canvas>()->SetScaleFactor(0.5f);
  auto& view = setup->registry.ViewFeedbackDispatchers;

  Feedback::FeedbackController controller;
  controller.Add(Feedback::MakeFeedbackDispatchEvent(view.GameSetupStartDispatcher));
  controller.Add(Feedback::MakeFeedbackDispatchEvent(view.SuggestionCardsShuffleDispatcher));
  for (int i = 0; i < 400 && !(i > 0 && controller.IsFinished()); ++i) {
    Step(1);
    controller.OnUpdate();
  }
  ASSERT_TRUE(controller.IsFinished());
  Step(1);
  const bool pixels = HasPixels();
  if (pixels) Compare("classic_setup_merged_pile.png");

  // The deal, then the hand part up to the fanned hand (its 1 s wait).
  auto deal = setup->view->_OnSuggestionCardsDeal();
  auto* sequence = dynamic_cast<Feedback::SequentialFeedback*>(deal.get());
  ASSERT_NE(sequence, nullptr);
  deal->OnStart();
  for (int i = 0; i < 200 && sequence->CurrentIndex() < 1; ++i) {
    Step(1);
    deal->OnUpdate();
  }
  ASSERT_GE(sequence->CurrentIndex(), 1);  // dealt, waiting before the hand
  ASSERT_LT(sequence->CurrentIndex(), 3);
  Step(1);
  if (pixels) Compare("classic_setup_dealt_fans.png");
  for (int i = 0; i < 200 && sequence->CurrentIndex() < 3; ++i) {
    Step(1);
    deal->OnUpdate();
  }
  ASSERT_EQ(sequence->CurrentIndex(), 3);
  for (int i = 0; i < 14; ++i) {  // the 0.5 s presentation and into the wait
    Step(1);
    deal->OnUpdate();
  }
  EXPECT_EQ(setup->view->_GetLocalPlayerHandCardViews().size(),
            static_cast<std::size_t>(setup->HandSize("ada")));
  if (pixels) Compare("classic_setup_fanned_hand.png");
  deal->OnEnd();
  if (!pixels) VESKO_GOLDEN_SKIP(noPixelsReason());
}

TEST_F(GameSetupGoldenTest, TheKeyTokensSpreadThenSitOnTheirFrames) {
  StartGraphics(Engine::RendererBackend::Auto, 960, 540);
  Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
  cameraObject->AddComponent<Engine::Camera>()->SetBackgroundColor(Engine::Color(0.1f, 0.09f, 0.12f, 1.0f));
  setup = std::make_unique<SetupTesting::SetupMatch>();
  setup->match.gameData->ACTION_SetGameMode(Data::EGameMode::Variant);
  setup->root->GetComponent<Engine::UI::Canvas>()->SetScaleFactor(0.5f);
  for (auto* frame : setup->frames) frame->SetVisible(true);
  const auto tree = SetupTesting::BuildVariantView(*setup);
  auto& view = setup->registry.ViewFeedbackDispatchers;
  const bool pixels = HasPixels();

  Feedback::FeedbackController controller;
  controller.Add(Feedback::MakeFeedbackDispatchEvent(view.GameSetupStartDispatcher));
  controller.Add(Feedback::MakeFeedbackDispatchEvent(view.KeyTokenAwardDispatcher));
  // 1 s in: slid in (0.35 s), waited (0.2 s), spread (0.25 s), waiting again.
  for (int i = 0; i < 20; ++i) {
    Step(1);
    controller.OnUpdate();
  }
  Step(1);
  const auto tokens = tree.view->Tokens();
  ASSERT_EQ(tokens.size(), 4u);
  for (std::size_t i = 0; i < tokens.size(); ++i)
    EXPECT_LT(glm::distance(tokens[i]->transform()->position(),
                            tree.view->TokenLocators()[i]->sceneObject()->transform()->position()),
              1e-2f);
  if (pixels) Compare("variant_setup_tokens_spread.png");
  for (int i = 0; i < 200 && !controller.IsFinished(); ++i) {
    Step(1);
    controller.OnUpdate();
  }
  ASSERT_TRUE(controller.IsFinished());
  Step(1);
  for (std::size_t i = 0; i < tokens.size(); ++i)
    EXPECT_LT(glm::distance(tokens[i]->transform()->position(), setup->frames[i]->GetKeyQuestionLocation()), 1e-2f);
  if (pixels) Compare("variant_setup_tokens_on_frames.png");
  tree.view->Cleanup();
  if (!pixels) VESKO_GOLDEN_SKIP(noPixelsReason());
}

}  // namespace
