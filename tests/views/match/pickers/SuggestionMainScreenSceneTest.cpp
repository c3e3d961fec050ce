// A human seat's suggestion on the main screen with the real suggestion
// preview and option list, driven by a scripted mouse through the event
// system and drawn offscreen at fixed moments: the opening with the room
// the player stands in preset and its slot locked (the room's intro card
// lands in it), a suspect picked (the slot flips, the notes' rows light up,
// the weapons are offered next), a weapon picked (the submit button pulses
// once), and the press on submit that raises exactly one suggestion with
// three cards. Rebuild the pictures after a deliberate change with
// VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasDrawer.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/SpriteAtlas.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/text/FontRegistry.h"
#include "game/board/GameBoard.h"
#include "game/content/Card.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/IGameView.h"
#include "game/host/IPresentationServices.h"
#include "game/logic/EPlayerLogicType.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayersTestSupport.h"
#include "support/GoldenImage.h"
#include "tests/engine/ui/events/EventTestSupport.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "tests/views/match/cardrow/CardRowTestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "views/match/RoomIntroView.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/cardrow/HorizontalCardLayout.h"
#include "views/match/pickers/PickSuggestionView.h"
#include "views/match/pickers/PickerTestSupport.h"
#include "views/match/pickers/SuggestionCardOptionPickerView.h"
#include "views/match/pickers/SuggestionCardOptionView.h"
#include "views/match/pickers/SuggestionCardOptionViewTemplate.h"
#include "views/match/preview/SuggestionPreview.h"
#include "views/match/preview/SuggestionPreviewSlotView.h"
#include "views/match/preview/SuggestionPreviewTemplate.h"
#include "views/support/RecordingSounds.h"
#include "views/support/BuiltContentResources.h"
#include "views/support/ViewTemplateSupport.h"
#include "views/support/UIRenderTest.h"

namespace {

using namespace Vesko;
using DataStore::ECardCategory;
using Engine::SceneObject;

constexpr int kScreenWidth = 960;
constexpr int kScreenHeight = 540;
constexpr float kDt = 0.05f;

class SuggestionMainScreenSceneTest : public Testing::UIRenderTest {
protected:
  void SetUp() override {
    UIRenderTest::SetUp();
    services = std::make_shared<Testing::RecordingSounds>();
    Feedback::IPresentationServices::Install(services);
    // The content build's bundles: the options and cards show the cards'
    // pictures.
    content = std::make_unique<Testing::BuiltContentResources>();
    templates = std::make_unique<Testing::ViewTemplates>(content->Handler());
    templates->AddCardWidget();
    templates->Add(View::SuggestionCardOptionViewTemplate::kTemplateName,
                   &View::SuggestionCardOptionViewTemplate::Build);
  }
  void TearDown() override {
    if (view) view->Cleanup();
    if (picker) picker->Cleanup();
    if (canvas) Engine::DestroyImmediate(canvas);
    templates.reset();
    content.reset();
    Feedback::IPresentationServices::Install(nullptr);
    UIRenderTest::TearDown();
  }

  // A small match: three suspects of the board, ada (human, this device)
  // on her turn, standing in the board's first room.
  void MakeMatch() {
    deck = PickerTesting::SetUpMatch(match);
    ASSERT_NE(deck, nullptr);
    match.context.SetEventDispatcher(&registry);
    match.context.SetGameView(&mainScreen);
    match.context.SetFeedbackController(&matchQueue);
    roomCard = PickerTesting::PlaceInFirstRoom(match, *deck);
    ASSERT_NE(roomCard.Value(), 0);
  }

  // The main screen: the preview top right, the option list on the left,
  // the submit button under the preview, the room intro view's locator in
  // the middle; a mouse read by the event system. On a phone the card row
  // stands at the bottom.
  void MakeScene(bool onPhone = false) {
    if (onPhone) match.context.SetGameView(&phone);
    canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::RectTransform>();
    canvas->AddComponent<Engine::UI::Canvas>();
    canvas->AddComponent<Engine::UI::GraphicRaycaster>();
    Testing::MainCamera(Engine::Color(0.07f, 0.08f, 0.11f, 1.0f));

    preview = View::SuggestionPreviewTemplate::BuildInto(canvas);
    preview->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({190.0f, 90.0f});
    preview->sceneObject()->transform()->SetLocalScale(Engine::Vector3(0.5f));

    auto* introRect = SceneObject::Create("RoomIntroView", canvas)->AddComponent<Engine::UI::RectTransform>();
    Engine::Transform* locator = SceneObject::Create("CardTarget", introRect->sceneObject())->transform();
    roomIntro = introRect->sceneObject()->AddComponent<View::RoomIntroView>();
    roomIntro->SetParts(nullptr, nullptr, nullptr, nullptr, locator);
    preview->SetRoomIntroView(roomIntro);

    SceneObject* pickerObject = SceneObject::Create("Options", canvas);
    auto* pickerRect = pickerObject->AddComponent<Engine::UI::RectTransform>();
    pickerRect->SetSizeDelta({360.0f, 900.0f});
    pickerRect->SetAnchoredPosition({-270.0f, 0.0f});
    pickerObject->transform()->SetLocalScale(Engine::Vector3(0.55f));
    SceneObject* contentObject = SceneObject::Create("Content", pickerObject);
    auto* content = contentObject->AddComponent<Engine::UI::RectTransform>();
    content->SetSizeDelta({360.0f, 900.0f});
    auto* column = contentObject->AddComponent<Engine::UI::VerticalLayoutGroup>();
    column->SetSpacing(6.0f);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    picker = pickerObject->AddComponent<View::SuggestionCardOptionPickerView>();
    picker->SetParts(content, nullptr, nullptr);

    SceneObject* buttonObject = SceneObject::Create("Submit", canvas);
    auto* buttonRect = buttonObject->AddComponent<Engine::UI::RectTransform>();
    buttonRect->SetSizeDelta({160.0f, 50.0f});
    // Clear of the phone's card row.
    buttonRect->SetAnchoredPosition(onPhone ? Engine::Vector2(190.0f, -20.0f) : Engine::Vector2(190.0f, -150.0f));
    buttonObject->AddComponent<Engine::UI::Image>()->SetColor({0.85f, 0.7f, 0.3f, 1.0f});
    submit = buttonObject->AddComponent<UI::VeskoButton>();

    if (onPhone) {
      SceneObject* rowObject = SceneObject::Create("CardRow", canvas);
      auto* rowRect = rowObject->AddComponent<Engine::UI::RectTransform>();
      rowRect->SetSizeDelta({1600.0f, 400.0f});
      rowRect->SetAnchoredPosition({0.0f, -150.0f});
      rowObject->transform()->SetLocalScale(Engine::Vector3(0.5f));
      row = rowObject->AddComponent<View::HorizontalCardLayout>();
    }

    SceneObject* viewObject = SceneObject::Create("PickSuggestionView", canvas);
    viewObject->AddComponent<Engine::UI::RectTransform>();
    view = viewObject->AddComponent<View::PickSuggestionView>();
    view->SetParts({picker, row, preview, submit});
    view->SetSettings({.showFirstCategoryOnSetup = true, .autoAdvanceCategory = true});

    // As the match presenter does: every view, parents first.
    for (View::BaseView* each : canvas->GetComponentsInChildren<View::BaseView>(true)) each->Init(match.context);

    input = std::make_shared<UITesting::ScriptedInput>();
    SceneObject* eventSystem = SceneObject::Create("EventSystem", canvas);
    eventSystem->AddComponent<Engine::UI::EventSystem>();
    auto* module = eventSystem->AddComponent<Engine::UI::StandaloneInputModule>();
    module->SetInputOverride(input);
    module->SetForceModuleActive(true);
  }

  void Step() {
    Engine::FrameLoop::Step(kDt);
    matchQueue.OnUpdate();
    input->EndFrame();
    submitScales.push_back(submit->sceneObject()->transform()->localScale().x);
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }
  // Plays a step of the match to its end.
  void PlayOnMatchQueue(Feedback::FeedbackPtr step) {
    ASSERT_NE(step, nullptr);
    matchQueue.Add(std::move(step));
    Step();  // the queue starts at its first update
    for (int i = 0; i < 100 && !matchQueue.IsFinished(); ++i) Step();
    ASSERT_TRUE(matchQueue.IsFinished());
  }
  // A click at the centre of the rectangle (moved right by a share of its
  // width): the mouse moves there, goes down in the next frame and up in
  // the one after.
  void Click(const Engine::UI::RectTransform* target, float rightShare = 0.0f) {
    const Engine::Vector2 local = target->rect().center() + Engine::Vector2(rightShare * target->rect().width, 0.0f);
    const Engine::Vector3 at = target->TransformPoint(Engine::Vector3(local, 0.0f));
    input->mouse = Engine::Vector2(at.x, at.y);
    Step();
    input->Press();
    Step();
    input->Release();
    Step();
  }
  View::SuggestionCardOptionView* Option(Data::GameCardId card) const {
    for (View::SuggestionCardOptionView* option : picker->OptionViews())
      if (option->GameCardId() == card) return option;
    return nullptr;
  }
  std::vector<Data::GameCardId> Cards(ECardCategory id) const {
    std::vector<Data::GameCardId> cards;
    for (std::int64_t value : deck->GetCategory(id)->CardSet.Unpack()) cards.emplace_back(value);
    return cards;
  }
  // The times the submit button started growing from its resting size.
  int SubmitPulses() const {
    int pulses = 0;
    for (std::size_t i = 1; i < submitScales.size(); ++i)
      if (submitScales[i - 1] <= 1.001f && submitScales[i] > 1.001f) ++pulses;
    return pulses;
  }
  void Compare(const std::string& name) {
    if (!HasPixels()) return;
    const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    const Testing::GoldenResult result = Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, name));
    EXPECT_TRUE(result.ok) << name << ": " << result.message;
    ++compared;
  }

  std::shared_ptr<Testing::RecordingSounds> services;
  std::unique_ptr<Testing::BuiltContentResources> content;
  std::unique_ptr<Testing::ViewTemplates> templates;
  Events::EventDispatcherRegistry registry;
  CardRowTesting::AppTypeGameView mainScreen{Host::EAppType::MainBinary};
  CardRowTesting::AppTypeGameView phone{Host::EAppType::CompanionApp};
  Feedback::FeedbackController matchQueue;
  UPlayersTesting::Match match{
      {{"ada", Data::EPlayerType::Human, "", "Ada"}, {"bo", Data::EPlayerType::Human, "", "Bo"}}, "ada"};
  std::shared_ptr<Data::GameCardDeck> deck;
  Data::GameCardId roomCard;
  SceneObject* canvas = nullptr;
  View::SuggestionPreview* preview = nullptr;
  View::RoomIntroView* roomIntro = nullptr;
  View::SuggestionCardOptionPickerView* picker = nullptr;
  View::HorizontalCardLayout* row = nullptr;
  UI::VeskoButton* submit = nullptr;
  View::PickSuggestionView* view = nullptr;
  std::shared_ptr<UITesting::ScriptedInput> input;
  std::vector<float> submitScales;
  int compared = 0;
};

TEST_F(SuggestionMainScreenSceneTest, AHumanSuggestionByMouseFromOpeningToOneEvent) {
  StartGraphics(Engine::RendererBackend::Auto, kScreenWidth, kScreenHeight);
  MakeMatch();
  MakeScene();
  std::vector<std::string> rows;
  registry.ViewFeedbackDispatchers.ViriSheetHighlightRowsDispatcher.Subscribe(
      Events::EventHandler<Feedback::FeedbackPtr, View::HighlightRowsArgs>::FromCallable(
          this, &rows, [&rows](const View::HighlightRowsArgs& args) -> Feedback::FeedbackPtr {
            rows.push_back(std::to_string(args.CardsToHighlight.at(0)) + " for " +
                           std::to_string(args.Duration).substr(0, 5));
            return nullptr;
          }));
  std::vector<Data::GameCardSet> suggestions;
  registry.InputDispachers.SuggestionPickedDispatcher.Subscribe(
      Events::EventHandler<void, Data::GameCardSet>::FromCallable(
          this, &suggestions, [&suggestions](const Data::GameCardSet& set) { suggestions.push_back(set); }));

  // The opening, the room's intro card flying in and landing in its slot,
  // then the seat's pick state.
  PlayOnMatchQueue(registry.ViewFeedbackDispatchers.StartPickSuggestionViewDispatcher.Dispatch("ada"));
  View::SuggestionPreviewSlotView* roomSlot = preview->Slot(View::SuggestionPreviewSlotView::kRoomSlotIndex);
  EXPECT_FALSE(roomSlot->Visible());  // it waits for the intro card
  View::SuggestionCardView* introCard = roomIntro->FEEDBACK_GetRoomIntroCardView(roomCard);
  ASSERT_NE(introCard, nullptr);
  PlayOnMatchQueue(registry.ViewFeedbackDispatchers.EnterRoomIntroCardDispatcher.Dispatch(introCard));
  PlayOnMatchQueue(registry.ViewFeedbackDispatchers.ExitRoomIntroCardDispatcher.Dispatch(introCard));
  registry.StateDispatchers.PickSuggestionStateDispatcher.Dispatch("ada", true);
  Steps(10);  // the first category's selection settles

  EXPECT_TRUE(roomSlot->Visible());
  EXPECT_TRUE(roomSlot->Locked());
  EXPECT_FALSE(roomSlot->Interactable());
  EXPECT_EQ(roomSlot->CardViewAt(0)->GameCardId(), roomCard);
  EXPECT_EQ(view->PickedCards().at(2), roomCard);
  EXPECT_EQ(view->CurrentCategoryIndex(), 0);
  EXPECT_EQ(preview->SelectedSlotIndex(), 0);
  ASSERT_EQ(picker->OptionViews().size(), 3u);
  EXPECT_FALSE(submit->interactable());
  EXPECT_EQ(rows, std::vector<std::string>{std::to_string(roomCard.Value()) + " for 0.350"});
  Compare("suggestion_opened.png");

  // A press on the locked room slot changes nothing.
  Click(roomSlot->GetComponent<Engine::UI::RectTransform>());
  EXPECT_EQ(view->CurrentCategoryIndex(), 0);

  // The second suspect: its slot flips, its rows light up, the weapons come.
  const Data::GameCardId suspect = Cards(ECardCategory::Suspect)[1];
  View::SuggestionPreviewSlotView* suspectSlot = preview->Slot(0);
  ASSERT_NE(Option(suspect), nullptr);
  Click(Option(suspect)->GetComponent<Engine::UI::RectTransform>());
  EXPECT_EQ(view->PickedCards().at(0), suspect);
  EXPECT_EQ(view->CurrentCategoryIndex(), 1);
  // The preview's raised slot stays where the player put it: auto-advance
  // only changes the options on offer.
  EXPECT_EQ(preview->SelectedSlotIndex(), 0);
  Steps(2);
  EXPECT_EQ(rows.back(), std::to_string(suspect.Value()) + " for 0.275");
  EXPECT_EQ(suspectSlot->CurrentCardId(), -1);  // still turning
  EXPECT_EQ(SubmitPulses(), 0);
  Compare("suggestion_flipping.png");  // 0.1 s into the flip's 0.35 s
  Steps(8);
  EXPECT_EQ(suspectSlot->CurrentCardId(), 0);
  EXPECT_EQ(suspectSlot->CardViewAt(0)->GameCardId(), suspect);
  ASSERT_EQ(picker->OptionViews().size(), Cards(ECardCategory::Weapon).size());

  // The first weapon: every category holds a card, so submit turns on and
  // pulses, and nothing advances into the preset room.
  const Data::GameCardId weapon = Cards(ECardCategory::Weapon)[0];
  ASSERT_NE(Option(weapon), nullptr);
  Click(Option(weapon)->GetComponent<Engine::UI::RectTransform>());
  EXPECT_EQ(view->CurrentCategoryIndex(), 1);
  EXPECT_TRUE(submit->interactable());
  Steps(10);
  EXPECT_EQ(SubmitPulses(), 1);
  EXPECT_EQ(submit->sceneObject()->transform()->localScale().x, 1.0f);
  EXPECT_EQ(rows.size(), 3u);
  Compare("suggestion_complete.png");

  EXPECT_TRUE(suggestions.empty());
  Click(submit->GetComponent<Engine::UI::RectTransform>());
  ASSERT_EQ(suggestions.size(), 1u);
  EXPECT_EQ(suggestions[0], Data::GameCardSet(suspect).Add(weapon).Add(roomCard));
  EXPECT_EQ(SubmitPulses(), 1);

  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  EXPECT_EQ(compared, 3);
}

// The same view on a companion phone with the real card row: the row
// offers the suspects, a pick flips the preview's slot and auto-advance
// rebuilds the row with the weapons within the frame (its clearing picks
// nothing), submit raises one suggestion and the close empties the row.
TEST_F(SuggestionMainScreenSceneTest, OnAPhoneTheRealCardRowFeedsThePicks) {
  StartGraphics(Engine::RendererBackend::Auto, kScreenWidth, kScreenHeight);
  MakeMatch();
  MakeScene(true);
  std::vector<Data::GameCardSet> suggestions;
  registry.InputDispachers.SuggestionPickedDispatcher.Subscribe(
      Events::EventHandler<void, Data::GameCardSet>::FromCallable(
          this, &suggestions, [&suggestions](const Data::GameCardSet& set) { suggestions.push_back(set); }));

  PlayOnMatchQueue(registry.ViewFeedbackDispatchers.StartPickSuggestionViewDispatcher.Dispatch("ada"));
  registry.StateDispatchers.PickSuggestionStateDispatcher.Dispatch("ada", true);
  Steps(10);
  EXPECT_TRUE(preview->Slot(View::SuggestionPreviewSlotView::kRoomSlotIndex)->Visible());  // every slot on a phone
  EXPECT_EQ(view->CurrentCategoryIndex(), 0);
  ASSERT_EQ(row->SpawnedCards().size(), Cards(ECardCategory::Suspect).size());
  EXPECT_TRUE(picker->OptionViews().empty());

  // The rightmost card (the highest suspect), right of its centre where the
  // card left of it no longer covers it.
  const Data::GameCardId suspect = Cards(ECardCategory::Suspect).back();
  ASSERT_EQ(row->SpawnedCards()[0]->GameCardId(), suspect);
  Click(row->SpawnedCards()[0]->GetComponent<Engine::UI::RectTransform>(), 0.35f);
  EXPECT_EQ(view->PickedCards().at(0), suspect);
  EXPECT_EQ(view->CurrentCategoryIndex(), 1);
  Step();
  ASSERT_EQ(row->SpawnedCards().size(), Cards(ECardCategory::Weapon).size());
  for (const auto& card : row->SpawnedCards()) EXPECT_TRUE(card->Visible() && card->Interactable());
  EXPECT_EQ(view->PickedCards().at(1), Data::GameCardId());
  Steps(10);
  EXPECT_EQ(preview->Slot(0)->CurrentCardId(), 0);
  EXPECT_EQ(preview->Slot(0)->CardViewAt(0)->GameCardId(), suspect);

  const Data::GameCardId weapon = Cards(ECardCategory::Weapon).back();
  ASSERT_EQ(row->SpawnedCards()[0]->GameCardId(), weapon);
  Click(row->SpawnedCards()[0]->GetComponent<Engine::UI::RectTransform>(), 0.35f);
  EXPECT_EQ(view->CurrentCategoryIndex(), 1);
  Steps(10);
  EXPECT_EQ(preview->Slot(1)->CardViewAt(preview->Slot(1)->CurrentCardId())->GameCardId(), weapon);
  EXPECT_EQ(SubmitPulses(), 1);
  Click(submit->GetComponent<Engine::UI::RectTransform>());
  ASSERT_EQ(suggestions.size(), 1u);
  EXPECT_EQ(suggestions[0], Data::GameCardSet(suspect).Add(weapon).Add(roomCard));

  // The close empties the row.
  PlayOnMatchQueue(registry.ViewFeedbackDispatchers.EndPickSuggestionViewDispatcher.Dispatch());
  EXPECT_FALSE(view->Visible());
  EXPECT_TRUE(row->SpawnedCards().empty());
  EXPECT_EQ(view->PickedCards().at(1), weapon);
}

}  // namespace
