// The card widget drawn offscreen with the art build's pictures (card art,
// the theme's card frame, the base card back) and the content's fonts, and compared with
// its stored picture: a suspect card's front with its tint and corners, a
// card's back, and a weapon card of the envelope halfway through its flip.
// Rebuild the picture after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/math/Quat.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/VeskoDataStore.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/IPresentationServices.h"
#include "game/state/GameCardDeck.h"
#include "game/utils/UPlayersTestSupport.h"
#include "support/GoldenImage.h"
#include "views/base/ViewFactory.h"
#include "views/match/SolutionCardView.h"
#include "views/match/SolutionCardViewTemplate.h"
#include "views/match/SuggestionCardView.h"
#include "views/support/BuiltContentResources.h"
#include "views/support/RecordingSounds.h"
#include "views/support/UIRenderTest.h"
#include "views/support/ViewTemplateSupport.h"

namespace {

using namespace Engine;
using Vesko::View::SolutionCardView;
using Vesko::View::SuggestionCardView;

const Color32 kBackground(30, 26, 34, 255);

class SuggestionCardGoldenTest : public Testing::UIRenderTest {
protected:
  void SetUp() override {
    UIRenderTest::SetUp();
    // The names are set in the content's fonts.
    content = std::make_unique<Testing::BuiltContentResources>();
    Vesko::Feedback::IPresentationServices::Install(std::make_shared<Testing::RecordingSounds>());
    templates = std::make_unique<Testing::ViewTemplates>(content->Handler());
    templates->AddCardWidget();
    templates->Add(Vesko::View::SolutionCardViewTemplate::kTemplateName, &Vesko::View::SolutionCardViewTemplate::Build);
  }
  void TearDown() override {
    templates.reset();
    content.reset();
    Vesko::Feedback::IPresentationServices::Install(nullptr);
    UIRenderTest::TearDown();
  }

  // A card at x on the canvas.
  template <class T>
  T* Place(SceneObject* canvas, float x) {
    T* card = Vesko::View::ViewFactory::CreateView<T>(match.context, canvas->transform());
    EXPECT_NE(card, nullptr);
    if (card) {
      card->SetViewActiveState(true);
      card->GetTransform()->SetAnchoredPosition(Vector2(x, 0.0f));
    }
    return card;
  }

  std::unique_ptr<Testing::BuiltContentResources> content;
  std::unique_ptr<Testing::ViewTemplates> templates;
  UPlayersTesting::Match match{{{"ada", Vesko::Data::EPlayerType::Human, "Harrowmere_Vantreece", "Ada"},
                                {"bo", Vesko::Data::EPlayerType::Human, "Harrowmere_Quell", "Bo"}},
                               "ada"};
};

TEST_F(SuggestionCardGoldenTest, FrontBackAndMidFlip) {
  constexpr int kWidth = 780, kHeight = 400;
  StartGraphics(RendererBackend::Auto, kWidth, kHeight);
  Testing::MainCamera(kBackground.ToColor());
  SceneObject* canvas = Testing::ScreenCanvas();
  const auto& store = *match.context.GetDataStore();
  const auto deck =
      Vesko::Data::GameCardDeck::Create(store, "Harrowmere", {"Harrowmere_Vantreece", "Harrowmere_Quell"});
  ASSERT_NE(deck, nullptr);

  auto* front = Place<SuggestionCardView>(canvas, -250.0f);
  auto* back = Place<SuggestionCardView>(canvas, 0.0f);
  auto* flipping = Place<SolutionCardView>(canvas, 250.0f);
  ASSERT_TRUE(front && back && flipping);
  front->Setup(store, *deck, deck->GetGameCardIdForCardId("Harrowmere_Vantreece"), "");
  back->Setup(store, *deck, deck->GetGameCardIdForCardId("Harrowmere_Quell"), "");
  back->GetTransform()->SetLocalRotation(Quat::Euler(0.0f, 180.0f, 0.0f));
  back->UpdateFacing();
  flipping->Setup(store, *deck, deck->GetGameCardIdForCardId("Harrowmere_Sextant"), "");
  EXPECT_FALSE(flipping->IsFrontFacing()) << "an envelope card starts face down";
  // The art build's pictures in place of the bundles' (which the match
  // loads from its own collections): the card pictures, the theme's frame
  // (and so the suspect's tint) and the base card back.
  const auto frame = Art("Harrowmere/CardFrame/Harrowmere@half.png");
  const auto cardBack = Art("Common/CardBack/BaseCardBack@half.png");
  const auto vantreece = Art("Harrowmere/Suspect/Harrowmere_Vantreece@half.png");
  const auto sextant = Art("Harrowmere/Weapon/Harrowmere_Sextant@half.png");
  ASSERT_TRUE(frame && cardBack && vantreece && sextant) << "the art build's pictures are missing";
  ASSERT_GT(content->Fonts(), 0) << "the content's fonts are missing";
  for (SuggestionCardView* card : {front, back, static_cast<SuggestionCardView*>(flipping)}) {
    card->Front()->SetSprite(frame);
    if (card->SuspectTint()) card->SuspectTint()->SetSprite(frame);
    card->Back()->SetSprite(cardBack);
    card->Picture()->SetEnabled(true);
  }
  front->Picture()->SetSprite(vantreece);
  flipping->Picture()->SetSprite(sextant);
  ASSERT_NE(front->SuspectTint(), nullptr);
  EXPECT_EQ(flipping->SuspectTint(), nullptr);

  Vesko::Feedback::FeedbackController queue;
  queue.Add(flipping->ConstructFlipCardFeedback());
  // Small fixed steps into the turn, to the first with the card turned
  // less than 60 degrees from the viewer: the front faces again, half open.
  const auto openedEnough = [&] {
    return Quat::Rotate(flipping->GetTransform()->localRotation(), Vector3(0.0f, 0.0f, 1.0f)).z > 0.5f;
  };
  for (int i = 0; i < 40 && !openedEnough(); ++i) {
    FrameLoop::Step(0.004f);
    queue.OnUpdate();
  }
  ASSERT_TRUE(flipping->IsFrontFacing());
  ASSERT_FALSE(queue.IsFinished());
  Frame();

  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  const Testing::GoldenResult result =
      Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "card_front_back_flip.png"));
  EXPECT_TRUE(result.ok) << result.message;
}

}  // namespace
