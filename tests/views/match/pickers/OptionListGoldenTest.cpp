// The card option list of an accusation drawn offscreen and compared with
// its stored picture: three suspects from the code-built option template,
// the first held by the picking player (badge in the player's colour) and
// locked, the second picked, the
// third a priority card. Rebuild the picture after a deliberate change with
// VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasDrawer.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/SpriteAtlas.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/text/FontRegistry.h"
#include "game/content/Card.h"
#include "game/feedback/FeedbackController.h"
#include "game/logic/EPlayerLogicType.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayersTestSupport.h"
#include "support/GoldenImage.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "views/match/pickers/SuggestionCardOptionPickerView.h"
#include "views/match/pickers/SuggestionCardOptionView.h"
#include "views/match/pickers/SuggestionCardOptionViewTemplate.h"
#include "views/match/pickers/steps/FeedbackPickerSteps.h"
#include "views/support/ViewTemplateSupport.h"
#include "views/support/UIRenderTest.h"

namespace {

using namespace Vesko;
using DataStore::ECardCategory;

// Runs the accusation set-up step on a real picker and compares the rendered frame with a stored
// image. A two-player match and a three-suspect deck supply the data, and the picker fills a
// vertical layout on an offscreen canvas. The match must have its deck, hand and suspect before
// the step runs, and the option template must be registered by then. The state checks come before
// the capture, so they still count on a machine that cannot produce pixels.
class OptionListGoldenTest : public Testing::UIRenderTest {
protected:
  void SetUp() override {
    UIRenderTest::SetUp();
  }
  void TearDown() override {
    UIRenderTest::TearDown();
  }
};

TEST_F(OptionListGoldenTest, AnAccusationsSuspectList) {
  // The capture has this size, so changing either number means making the stored picture again.
  constexpr int kWidth = 400, kHeight = 320;
  StartGraphics(Engine::RendererBackend::Auto, kWidth, kHeight);
  UPlayersTesting::Match match(
      {{"ada", Data::EPlayerType::Human, "", "Ada"}, {"bo", Data::EPlayerType::Human, "", "Bo"}}, "ada");
  match.gameLogic.SetPlayerLogicType("ada", Logic::EPlayerLogicType::Human);
  std::vector<std::string> suspects;
  // Takes the first three suspects in the data store's order, so a change of that order in the
  // content also changes the picture.
  for (const auto& card : match.context.GetDataStore()->GetCategoryCards(ECardCategory::Suspect))
    if (suspects.size() < 3) suspects.push_back(card->UniqueId);
  auto deck = Data::GameCardDeck::Create(*match.context.GetDataStore(), "Harrowmere", suspects);
  ASSERT_NE(deck, nullptr);
  match.gameData->ACTION_SetCardDeck(deck);
  std::vector<Data::GameCardId> cards;
  // Splits the category's combined card set into single ids; the three roles below are given by
  // position in this list.
  for (std::int64_t value : deck->GetCategory(ECardCategory::Suspect)->CardSet.Unpack()) cards.emplace_back(value);
  ASSERT_EQ(cards.size(), 3u);
  // Holding the first card is what gives its option the badge. The deck has to be set before this,
  // since the card ids come from it.
  match.Player("ada").ACTION_SetCardHand(Data::GameCardSet(cards[0]));
  match.Player("ada").ACTION_SetSuspectId(suspects[0], std::nullopt);  // the badge takes this suspect's colour

  Testing::ViewTemplates templates;
  templates.Add(View::SuggestionCardOptionViewTemplate::kTemplateName, &View::SuggestionCardOptionViewTemplate::Build);

  Testing::MainCamera(Engine::Color(0.07f, 0.08f, 0.11f, 1.0f));
  Engine::SceneObject* canvasObject = Testing::ScreenCanvas();
  Engine::SceneObject* pickerObject = Engine::SceneObject::Create("Options", canvasObject);
  pickerObject->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({380.0f, 300.0f});
  Engine::SceneObject* contentObject = Engine::SceneObject::Create("Content", pickerObject);
  auto* content = contentObject->AddComponent<Engine::UI::RectTransform>();
  content->SetSizeDelta({360.0f, 300.0f});
  auto* layout = contentObject->AddComponent<Engine::UI::VerticalLayoutGroup>();
  layout->SetSpacing(6.0f);
  // With expansion and size control off in both directions, the options keep the size their
  // template gives them and the layout only stacks them 6 units apart.
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  auto* picker = pickerObject->AddComponent<View::SuggestionCardOptionPickerView>();
  // The picker is given no header object and no label, so the picture holds the options alone.
  picker->SetParts(content, nullptr, nullptr);
  picker->Init(match.context);

  Feedback::FeedbackController controller;
  // After the category come the picked, the locked and the priority cards, in that order: second,
  // first and third suspect. Each option therefore shows a different mark.
  controller.Add(std::make_shared<Feedback::FeedbackSetupAccusationCardOptionPicker>(
      picker, "ada", ECardCategory::Suspect, Data::GameCardSet(cards[1]), Data::GameCardSet(cards[0]),
      Data::GameCardSet(cards[2])));
  // The set-up has no animation to wait for, so a single update must finish it.
  controller.OnUpdate();
  ASSERT_TRUE(controller.IsFinished());
  ASSERT_EQ(picker->OptionViews().size(), 3u);
  // Two frames let the layout place the new options and the canvas draw them before the capture.
  Frame();
  Frame();

  // Without a graphics device that can be read back, the comparison is skipped rather than failed.
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  const Testing::GoldenResult result =
      Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "accusation_suspects.png"));
  EXPECT_TRUE(result.ok) << result.message;
  picker->Cleanup();
}

}  // namespace
