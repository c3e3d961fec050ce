// The set-up of a four-seat match drawn offscreen and compared with its
// stored pictures. Classic: the merged pile after the shuffle (the envelope
// gone with the solution), the cards on the avatar frames' fans after the
// deal, and the local hand fanned out. Variant: the key tokens spread on
// their curve, then each on its seat's frame. Viri Cards: the deck of viri
// cards shown face up, then turned; its frames traced on the way (the wide
// shuffle swing, the back-swing of the slide-out). Rebuild the pictures
// after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "../../../engine/localization/LocalizationTestSupport.h"
#include "engine/localization/Localizer.h"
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
#include "game/content/ViriCard.h"
#include "game/state/GameData.h"
#include "game/utils/Deck.h"
#include "presentation/steps/common/PresentationRandom.h"
#include "support/GoldenImage.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "views/match/setup/ClassicGameModeSetupView.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/setup/SetupViewTestSupport.h"
#include "views/match/setup/VariantGameModeSetupView.h"
#include "views/match/setup/ViriCardsGameModeSetupView.h"
#include "views/match/viricard/ViriCardView.h"
#include "views/match/viricard/ViriCardViewTemplate.h"
#include "views/support/UIRenderTest.h"

namespace {

using namespace Vesko;

class GameSetupGoldenTest : public Testing::UIRenderTest {
protected:
  void TearDown() override {
    setup.reset();
    Engine::Localization::Localizer::Reset();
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
  Testing::MainCamera(Engine::Color(0.1f, 0.09f, 0.12f, 1.0f));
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
  Testing::MainCamera(Engine::Color(0.1f, 0.09f, 0.12f, 1.0f));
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

TEST_F(GameSetupGoldenTest, TheViriCardDeckShownTurnedShuffledAndSlidOut) {
  StartGraphics(Engine::RendererBackend::Auto, 960, 540);
  Testing::MainCamera(Engine::Color(0.1f, 0.09f, 0.12f, 1.0f));
  // The cards' texts, whatever earlier tests left in the localiser.
  using Engine::Localization::Localizer;
  Localizer::Reset();
  Localizer::SetSystemLanguageCode(std::string());
  Localizer::SetStorage(std::make_shared<Testing::NoLanguageStorage>());
  Localizer::AddLanguagesText(R"j([{"name": "English", "code": "en-GB"}])j");
  Localizer::AddTermsText("en-GB", R"j({"ViriCards/Text/Reveal": "A {0} card is shown to everyone",
      "ViriCards/Text/Gathering": "Every player moves to a room",
      "GeneralFrontend/Text/Suspect": "suspect", "GeneralFrontend/Text/Weapon": "weapon",
      "GeneralFrontend/Text/Rooms": "room"})j");
  Localizer::Initialize();
  Feedback::SeedPresentationRandom(8);
  setup = std::make_unique<SetupTesting::SetupMatch>();
  setup->match.gameData->ACTION_SetGameMode(Data::EGameMode::ViriCards);
  setup->templates.Add(View::ViriCardViewTemplate::kTemplateName, &View::ViriCardViewTemplate::Build);
  setup->root->GetComponent<Engine::UI::Canvas>()->SetScaleFactor(0.5f);
  std::vector<std::shared_ptr<DataStore::ViriCard>> deck;
  const DataStore::EViriCardTarget targets[] = {DataStore::EViriCardTarget::Suspect, DataStore::EViriCardTarget::Weapon,
                                                DataStore::EViriCardTarget::Location};
  for (int i = 0; i < 6; ++i) {
    auto card = std::make_shared<DataStore::ViriCard>();
    card->Type = i < 3 ? DataStore::EViriCardType::RevealSingle : DataStore::EViriCardType::LocationChoice;
    card->Target = targets[i % 3];
    card->LocKey = i < 3 ? "ViriCards/Text/Reveal" : "ViriCards/Text/Gathering";
    deck.push_back(card);
  }
  setup->match.gameData->ACTION_SetViriCardDeck(std::make_shared<Data::GameData::ViriCardDeck>(deck));
  View::ViriCardViewMaker maker;
  UI::ViriCardsGameModeSetupView* viri = SetupTesting::BuildViriCardsView(*setup, maker);
  const bool pixels = HasPixels();

  auto start = setup->registry.ViewFeedbackDispatchers.GameSetupStartDispatcher.Dispatch();
  ASSERT_NE(start, nullptr);
  start->OnStart();
  start->OnEnd();
  Step(1);  // the canvas lays its tree out, so the locators stand where they are drawn
  auto shuffle = viri->_OnViriCardsShuffle();
  auto* sequence = dynamic_cast<Feedback::SequentialFeedback*>(shuffle.get());
  ASSERT_NE(sequence, nullptr);
  const auto views = viri->ViriCardViews();
  ASSERT_EQ(views.size(), deck.size());
  std::vector<Engine::Ref<View::BaseView>> made(views.begin(), views.end());
  std::vector<View::ViriCardView*> cards;
  for (auto* view : views) cards.push_back(dynamic_cast<View::ViriCardView*>(view));
  ASSERT_EQ(std::count(cards.begin(), cards.end(), nullptr), 0);
  EXPECT_EQ(cards[0]->DescriptionText(), "A suspect card is shown to everyone");
  auto position = [&](std::size_t i) { return cards[i]->sceneObject()->transform()->position(); };
  const Engine::Vector3 shown = viri->m_ShowLocator->position();
  const float drop = viri->m_HideBottomLocator->position().y - shown.y;

  // Frame by frame: per card its x when the swaps begin and its widest swing
  // from it, and the slide-out's heights.
  std::vector<float> swapStartX, swing(cards.size(), 0.0f);
  std::vector<float> beforeSlideOutY;
  std::vector<float> slideOutY;  // card 0, from its height before
  bool comparedShown = false, comparedTurned = false;
  shuffle->OnStart();
  for (int i = 0; i < 400 && !shuffle->IsFinished(); ++i) {
    Step(1);
    shuffle->OnUpdate();
    const int at = sequence->CurrentIndex();
    if (at == 2 && !comparedShown) {  // slid in and waited, about to turn
      comparedShown = true;
      for (std::size_t c = 0; c < cards.size(); ++c) {
        EXPECT_LT(glm::distance(position(c), shown + Engine::Vector3(0.0f, 1.5f * static_cast<float>(c), 0.0f)), 1e-2f)
            << c;
        EXPECT_TRUE(cards[c]->IsFrontFacing()) << c;
      }
      Step(1);
      if (pixels) Compare("viricards_setup_deck_shown.png");
    }
    if (at == 3) {
      if (swapStartX.empty())
        for (std::size_t c = 0; c < cards.size(); ++c) swapStartX.push_back(position(c).x);
      for (std::size_t c = 0; c < cards.size(); ++c)
        swing[c] = std::max(swing[c], std::abs(position(c).x - swapStartX[c]));
    }
    if (at == 4 && !comparedTurned) {  // shuffled, waiting before the slide-out
      comparedTurned = true;
      for (std::size_t c = 0; c < cards.size(); ++c) {
        EXPECT_FALSE(cards[c]->IsFrontFacing()) << c;
        beforeSlideOutY.push_back(position(c).y);
      }
      Step(1);
      if (pixels) Compare("viricards_setup_turned.png");
    }
    if (at == 6) slideOutY.push_back(position(0).y - beforeSlideOutY[0]);
  }
  ASSERT_TRUE(shuffle->IsFinished());
  shuffle->OnEnd();
  ASSERT_TRUE(comparedShown && comparedTurned);
  // Offset 15: a swapping card bulges half of it sideways at mid-swap (the
  // frames sample it near there); the pile's last card never moves.
  const float widest = *std::max_element(swing.begin(), swing.end());
  EXPECT_GT(widest, 7.0f);
  EXPECT_LE(widest, 7.5f + 1e-3f);
  // The slide-out swings back up first, then ends below.
  ASSERT_GE(slideOutY.size(), 3u);
  EXPECT_GT(*std::max_element(slideOutY.begin(), slideOutY.end()), 1e-3f);
  for (std::size_t c = 0; c < cards.size(); ++c)
    EXPECT_LT(std::abs(position(c).y - beforeSlideOutY[c] - drop), 1e-2f) << c;
  for (auto* card : cards) EXPECT_FALSE(card->Visible());
  EXPECT_FALSE(viri->Visible());

  // The set-up end disposes of every widget made.
  auto end = setup->registry.ViewFeedbackDispatchers.GameSetupEndDispatcher.Dispatch();
  ASSERT_NE(end, nullptr);
  end->OnStart();
  end->OnEnd();
  Step(1);
  EXPECT_EQ(std::count_if(made.begin(), made.end(), [](const auto& ref) { return ref.get() != nullptr; }), 0);
  if (!pixels) VESKO_GOLDEN_SKIP(noPixelsReason());
}

}  // namespace
