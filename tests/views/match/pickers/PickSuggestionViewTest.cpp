// The suggestion and accusation pickers with a recording preview and card
// row: the room preset and its locked slot, category switches on the view's
// own container, picks of the category on offer only, auto-advance and
// auto-hide, the submit that raises one input event with one card per
// category and pulses only when it turns on, the accusation's locked hand
// and its priority marks under both values of their setting, and the phone
// form whose row clearing changes nothing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/board/GameBoard.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/LocalEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackCall.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/IGameView.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/state/EViriSheetNote.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetNotes.h"
#include "support/TestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/pickers/AccusationPriorityCards.h"
#include "views/match/pickers/IPickerCardRow.h"
#include "views/match/pickers/ISuggestionPreview.h"
#include "views/match/pickers/PickAccusationView.h"
#include "views/match/pickers/PickSuggestionView.h"
#include "views/match/pickers/PickerTestSupport.h"
#include "views/match/pickers/SuggestionCardOptionPickerView.h"
#include "views/match/pickers/SuggestionCardOptionView.h"

namespace {

using namespace Vesko;
using DataStore::ECardCategory;
using View::PickAccusationView;
using View::PickSuggestionView;
using View::SuggestionCardOptionView;

Feedback::FeedbackPtr Call(std::function<void()> call) {
  return std::make_shared<Feedback::FeedbackCall>(std::move(call));
}

class PlainView : public Engine::Cloneable<PlainView, View::BaseView> {};

std::string Describe(const View::ISuggestionPreview::SelectedCards& cards) {
  std::string text;
  for (const auto& [index, card] : cards) text += (text.empty() ? "" : ",") + std::to_string(card.Value());
  return text;
}

// Records the steps it is asked for, in the order they play.
class FakePreview : public Engine::Cloneable<FakePreview, View::BaseView>, public View::ISuggestionPreview {
public:
  Feedback::FeedbackPtr CreateSetupFeedback(Logic::GameContext&, const SelectedCards& cards,
                                            const std::string& player) override {
    return Call([this, text = "setup " + Describe(cards) + " " + player] { trace.push_back(text); });
  }
  Feedback::FeedbackPtr CreateSelectCategoryFeedback(int index) override {
    return Call([this, index] {
      trace.push_back("select " + std::to_string(index));
      SlotSelectedEvent.Invoke(index);
    });
  }
  Feedback::FeedbackPtr CreateUpdateCardFeedback(int slot, Data::GameCardId card, const std::string&) override {
    return Call(
        [this, text = "flip " + std::to_string(slot) + " " + std::to_string(card.Value())] { trace.push_back(text); });
  }
  Feedback::FeedbackPtr CreateRoomCardIntroFeedback(View::SuggestionCardView*) override {
    return Call([this] { trace.push_back("room in"); });
  }
  Feedback::FeedbackPtr CreateRoomCardExitFeedback(View::SuggestionCardView*) override {
    return Call([this] { trace.push_back("room out"); });
  }
  int SlotCount() const override { return static_cast<int>(slots.size()); }
  View::BaseView* SlotView(int index) override { return index >= 0 && index < SlotCount() ? slots[index] : nullptr; }
  View::BaseView* AsView() override { return this; }

  std::vector<View::BaseView*> slots;
  std::vector<std::string> trace;
};

class FakeRow : public Engine::Cloneable<FakeRow, View::BaseView>, public View::IPickerCardRow {
public:
  Feedback::FeedbackPtr CreateShowFeedback(ECardCategory category, Data::GameCardSet lock) override {
    return Call([this, text = "show " + std::to_string(static_cast<int>(category)) + " lock " +
                              std::to_string(lock.Value())] { trace.push_back(text); });
  }
  Feedback::FeedbackPtr CreateChangeCategoryFeedback(ECardCategory category, Data::GameCardSet lock,
                                                     Data::GameCardId previous) override {
    return Call([this, text = "row " + std::to_string(static_cast<int>(category)) + " lock " +
                              std::to_string(lock.Value()) + " prev " + std::to_string(previous.Value())] {
      trace.push_back(text);
      OnNewCardHovered.Invoke(nullptr);  // the row is cleared
    });
  }
  Feedback::FeedbackPtr CreateResetFeedback() override {
    return Call([this] {
      trace.push_back("row reset");
      OnNewCardHovered.Invoke(nullptr);
    });
  }
  View::BaseView* AsView() override { return this; }
  std::vector<std::string> trace;
};

class Presenter : public View::IGameView {
public:
  Host::EAppType GetAppType() const override { return appType; }
  std::shared_ptr<Feedback::IFeedback> OnLobbyCloseFeedback(Logic::GameContext&) override { return nullptr; }
  Host::EAppType appType = Host::EAppType::MainBinary;
};

class PickSuggestionViewTest : public PickerTesting::PickerTest {
protected:
  void SetUp() override {
    PickerTest::SetUp();
    match.context.SetEventDispatcher(&registry);
    match.context.SetGameView(&presenter);
    match.context.SetFeedbackController(&matchQueue);
    match.context.SetLocalDataSystemLogic(&local);
    auto& localInput = local.EventDispatchersRegistry().LocalInputEventDispatchers;
    localInput.SuggestionCategorySelectedDispatcher.Subscribe(
        Events::EventHandler<void, ECardCategory>::FromCallable(this, &events, [this](const ECardCategory& category) {
          events.push_back("category " + std::to_string(static_cast<int>(category)));
        }));
    localInput.SuggestionCardSelectedDispatcher.Subscribe(
        Events::EventHandler<void, ECardCategory, Data::GameCardId>::FromCallable(
            this, &events, [this](const ECardCategory& category, const Data::GameCardId& card) {
              events.push_back("card " + std::to_string(static_cast<int>(category)) + " " +
                               std::to_string(card.Value()));
            }));
    auto& views = registry.ViewFeedbackDispatchers;
    views.ViriSheetHighlightRowsDispatcher.Subscribe(
        Events::EventHandler<Feedback::FeedbackPtr, View::HighlightRowsArgs>::FromCallable(
            this, &events, [this](const View::HighlightRowsArgs& args) -> Feedback::FeedbackPtr {
              events.push_back("rows " + std::to_string(args.CardsToHighlight.at(0)) + " clearing " +
                               std::to_string(args.CardsToClearHighlight ? args.CardsToClearHighlight->size() : 0) +
                               " for " + std::to_string(args.Duration).substr(0, 5) + (args.NewState ? " on" : " off"));
              return nullptr;
            }));
    using TutorialHandler = Events::EventHandler<Feedback::FeedbackPtr, EFTUEStep>;
    views.FTUEHideDispatcher.Subscribe(TutorialHandler::FromCallable(this, &tutorial, [this](const EFTUEStep& step) {
      tutorial.push_back("hide " + std::to_string(static_cast<int>(step)));
      return Feedback::FeedbackPtr();
    }));
    views.FTUEInGameDispatcher.Subscribe(TutorialHandler::FromCallable(this, &tutorial, [this](const EFTUEStep& step) {
      tutorial.push_back("show " + std::to_string(static_cast<int>(step)));
      return Feedback::FeedbackPtr();
    }));

    auto* previewObject = Engine::SceneObject::Create("Preview", root);
    previewObject->AddComponent<Engine::UI::RectTransform>();
    preview = previewObject->AddComponent<FakePreview>();
    for (int k = 0; k < 3; ++k) {
      auto* slot = Engine::SceneObject::Create("Slot", previewObject);
      slot->AddComponent<Engine::UI::RectTransform>();
      preview->slots.push_back(slot->AddComponent<PlainView>());
    }
    auto* rowObject = Engine::SceneObject::Create("Row", root);
    rowObject->AddComponent<Engine::UI::RectTransform>();
    row = rowObject->AddComponent<FakeRow>();

    auto* pickerObject = Engine::SceneObject::Create("Options", root);
    pickerObject->AddComponent<Engine::UI::RectTransform>();
    auto* contentObject = Engine::SceneObject::Create("Content", pickerObject);
    picker = pickerObject->AddComponent<View::SuggestionCardOptionPickerView>();
    picker->SetParts(contentObject->AddComponent<Engine::UI::RectTransform>(), nullptr, nullptr);

    auto* buttonObject = Engine::SceneObject::Create("Submit", root);
    buttonObject->AddComponent<Engine::UI::RectTransform>();
    submit = buttonObject->AddComponent<UI::VeskoButton>();

    using Handler = Events::EventHandler<void, Data::GameCardSet>;
    registry.InputDispachers.SuggestionPickedDispatcher.Subscribe(Handler::FromCallable(
        this, &suggestions, [this](const Data::GameCardSet& set) { suggestions.push_back(set); }));
    registry.InputDispachers.AccusationPickedDispatcher.Subscribe(Handler::FromCallable(
        this, &accusations, [this](const Data::GameCardSet& set) { accusations.push_back(set); }));

    // Ada stands in the first room of the board.
    roomCard = PickerTesting::PlaceInFirstRoom(match, *deck);
    ASSERT_NE(roomCard.Value(), 0);
  }
  void TearDown() override {
    if (view) view->Cleanup();
    picker->Cleanup();
    PickerTest::TearDown();
  }

  template <class T>
  T* MakeView(PickSuggestionView::Settings settings) {
    auto* object = Engine::SceneObject::Create("PickView", root);
    object->AddComponent<Engine::UI::RectTransform>();
    T* made = object->AddComponent<T>();
    made->SetParts({picker, row, preview, submit});
    made->SetSettings(settings);
    picker->Init(match.context);
    preview->Init(match.context);
    for (View::BaseView* slot : preview->slots) slot->Init(match.context);
    row->Init(match.context);
    made->Init(match.context);
    view = made;
    return made;
  }
  // Plays the opening, enters the pick state and plays the view's own steps.
  void Open(Feedback::FeedbackPtr opening, bool accusation = false) {
    ASSERT_NE(opening, nullptr);
    Play(opening);
    if (accusation)
      registry.StateDispatchers.PickAccusationStateDispatcher.Dispatch("ada", true);
    else
      registry.StateDispatchers.PickSuggestionStateDispatcher.Dispatch("ada", true);
    Tick();
  }
  void Play(Feedback::FeedbackPtr step) {
    Feedback::FeedbackController controller;
    controller.Add(std::move(step));
    ASSERT_TRUE(PlayToEnd(controller));
  }
  // A few frames of the view's own container.
  void Tick() {
    for (int i = 0; i < 3; ++i) {
      Frame();
      view->Update();
    }
  }
  void Press(int slot) {
    preview->SlotSelectedEvent.Invoke(slot);
    Tick();
  }
  void Pick(Data::GameCardId card, bool tick = true) {
    for (SuggestionCardOptionView* option : picker->OptionViews())
      if (option->GameCardId() == card) {
        Engine::UI::PointerEventData pointer(nullptr);
        option->OnPointerClick(pointer);
        if (tick) Tick();
        return;
      }
    ADD_FAILURE() << "no option for card " << card.Value();
  }
  // Whether the submit button has grown after two short frames (a tween
  // shows its start in its first frame).
  bool SubmitPulsing() {
    Frame(0.05f);
    Frame(0.05f);
    return submit->sceneObject()->transform()->localScale().x > 1.01f;
  }
  void TickInEnvelope(Data::GameCardId card) {
    if (!match.localGameData->LocalViriSheetNotes())
      match.localGameData->SetLocalViriSheetNotes(std::make_shared<Data::ViriSheetNotes>(
          Data::ViriSheetNotes::Create(*match.gameData, "ada", std::vector<int>{3, 3})));
    const auto& notes = match.localGameData->LocalViriSheetNotes();
    auto* envelope = notes->GetColumn(Data::ViriSheetNotes::EnvelopeId);
    ASSERT_NE(envelope, nullptr);
    envelope->SetCell(card.GetCardIndex(), Utils::BitSet32(static_cast<std::uint32_t>(Data::EViriSheetNote::Tick)));
  }

  Events::EventDispatcherRegistry registry;
  Presenter presenter;
  Feedback::FeedbackController matchQueue;
  LocalDataSystemLogic local{nullptr, nullptr};
  std::vector<std::string> events;
  std::vector<std::string> tutorial;
  FakePreview* preview = nullptr;
  FakeRow* row = nullptr;
  View::SuggestionCardOptionPickerView* picker = nullptr;
  UI::VeskoButton* submit = nullptr;
  PickSuggestionView* view = nullptr;
  Data::GameCardId roomCard;
  std::vector<Data::GameCardSet> suggestions;
  std::vector<Data::GameCardSet> accusations;
};

TEST_F(PickSuggestionViewTest, ASuggestionOpensWithTheRoomPresetAndSubmitsThreeCardsOnce) {
  MakeView<PickSuggestionView>({.showFirstCategoryOnSetup = true, .autoAdvanceCategory = true});
  auto opening = registry.ViewFeedbackDispatchers.StartPickSuggestionViewDispatcher.Dispatch("ada");
  Open(opening);
  EXPECT_TRUE(view->Visible());
  EXPECT_TRUE(view->Interactable());
  EXPECT_TRUE(picker->Interactable());
  EXPECT_TRUE(preview->Interactable());
  // The room slot is locked; the others can be pressed.
  EXPECT_TRUE(preview->slots[0]->Interactable());
  EXPECT_TRUE(preview->slots[1]->Interactable());
  EXPECT_FALSE(preview->slots[2]->Interactable());
  EXPECT_EQ(preview->trace,
            (std::vector<std::string>{"setup 0,0," + std::to_string(roomCard.Value()) + " ada", "select 0"}));
  EXPECT_EQ(view->CurrentCategoryIndex(), 0);
  EXPECT_FALSE(submit->interactable());

  // The suspect list is on offer; a weapon cannot be picked from it.
  ASSERT_EQ(picker->OptionViews().size(), Cards(ECardCategory::Suspect).size());
  const Data::GameCardId suspect = Cards(ECardCategory::Suspect)[1];
  const Data::GameCardId weapon = Cards(ECardCategory::Weapon)[2];
  Pick(suspect);
  EXPECT_EQ(view->CurrentCategoryIndex(), 1);  // advanced into the empty weapons
  EXPECT_FALSE(submit->interactable());
  EXPECT_FALSE(SubmitPulsing());
  const int queued = matchQueue.Count();
  Pick(weapon, false);
  EXPECT_TRUE(SubmitPulsing());
  Tick();
  // The next category holds the room: no advance, and no auto-hide either.
  EXPECT_EQ(view->CurrentCategoryIndex(), 1);
  EXPECT_EQ(picker->OptionViews().size(), Cards(ECardCategory::Weapon).size());
  EXPECT_TRUE(submit->interactable());
  EXPECT_GT(matchQueue.Count(), queued);  // the tutorial steps

  // Picking again changes the card but does not pulse again.
  EXPECT_FLOAT_EQ(submit->sceneObject()->transform()->localScale().x, 1.0f);
  Pick(Cards(ECardCategory::Weapon)[0], false);
  EXPECT_FALSE(SubmitPulsing());
  Pick(weapon);

  EXPECT_EQ(preview->trace, (std::vector<std::string>{
                                "setup 0,0," + std::to_string(roomCard.Value()) + " ada", "select 0",
                                "flip 0 " + std::to_string(suspect.Value()), "flip 1 " + std::to_string(weapon.Value()),
                                "flip 1 " + std::to_string(Cards(ECardCategory::Weapon)[0].Value()),
                                "flip 1 " + std::to_string(weapon.Value())}));
  // Each pick tells the device-local listeners and highlights the notes'
  // rows on the view's own container, while the match's queue is not played.
  const std::string s = std::to_string(suspect.Value());
  const std::string w = std::to_string(weapon.Value());
  const std::string w0 = std::to_string(Cards(ECardCategory::Weapon)[0].Value());
  const std::string clearSuspects = std::to_string(Cards(ECardCategory::Suspect).size() - 1);
  const std::string clearWeapons = std::to_string(Cards(ECardCategory::Weapon).size() - 1);
  EXPECT_EQ(events,
            (std::vector<std::string>{"category 0", "card 0 " + s, "category 1",
                                      "rows " + s + " clearing " + clearSuspects + " for 0.275 on", "card 1 " + w,
                                      "rows " + w + " clearing " + clearWeapons + " for 0.275 on", "card 1 " + w0,
                                      "rows " + w0 + " clearing " + clearWeapons + " for 0.275 on", "card 1 " + w,
                                      "rows " + w + " clearing " + clearWeapons + " for 0.275 on"}));
  // Submittable, the tutorial's card step is hidden and its suggest step shown.
  ASSERT_TRUE(PlayToEnd(matchQueue));
  ASSERT_GE(tutorial.size(), 2u);
  EXPECT_EQ(tutorial[0], "hide " + std::to_string(static_cast<int>(EFTUEStep::SUGGESTION_CARDS)));
  EXPECT_EQ(tutorial[1], "show " + std::to_string(static_cast<int>(EFTUEStep::SUGGESTION_SUGGEST)));

  EXPECT_TRUE(suggestions.empty());
  view->PressSubmit();
  ASSERT_EQ(suggestions.size(), 1u);
  EXPECT_EQ(suggestions[0], Data::GameCardSet(suspect).Add(weapon).Add(roomCard));
  EXPECT_EQ(suggestions[0].GetNumCards(), 3);
  EXPECT_TRUE(accusations.empty());

  Play(registry.ViewFeedbackDispatchers.EndPickSuggestionViewDispatcher.Dispatch());
  EXPECT_FALSE(view->Visible());
  EXPECT_TRUE(picker->OptionViews().empty());
}

// What the picker's keys and the gamepad's buttons call: the categories are
// cycled past the preset room, the focus walks the options and the UI's
// submit picks the focused one, then submits the finished suggestion. The
// prompt line is written once, when the opened picker becomes interactable.
TEST_F(PickSuggestionViewTest, KeysCycleTheFreeCategoriesPickTheFocusedOptionAndSubmit) {
  Testing::LogCapture log;
  MakeView<PickSuggestionView>({.showFirstCategoryOnSetup = true, .autoAdvanceCategory = true});
  Open(registry.ViewFeedbackDispatchers.StartPickSuggestionViewDispatcher.Dispatch("ada"));
  ASSERT_EQ(view->CurrentCategoryIndex(), 0);
  int prompts = 0;
  for (const auto& line : log.Lines()) prompts += line.text.find("[VQA: PROMPT PickSuggestion] ") != std::string::npos;
  EXPECT_EQ(prompts, 1);

  // Right from the suspects: the weapons; right again skips the room (preset)
  // and wraps to the suspects; left wraps to the weapons.
  view->CycleCategory(1);
  Tick();
  EXPECT_EQ(view->CurrentCategoryIndex(), 1);
  view->CycleCategory(1);
  Tick();
  EXPECT_EQ(view->CurrentCategoryIndex(), 0);
  view->CycleCategory(-1);
  Tick();
  EXPECT_EQ(view->CurrentCategoryIndex(), 1);
  view->CycleCategory(-1);
  Tick();
  ASSERT_EQ(view->CurrentCategoryIndex(), 0);

  // The first push focuses the first option, the next ones walk down and
  // stop at the end of the list; only the focused option shows its hover.
  const int count = static_cast<int>(picker->OptionViews().size());
  ASSERT_GE(count, 3);
  view->MoveOptionFocus(1);
  EXPECT_EQ(view->FocusedOption(), 0);
  view->MoveOptionFocus(1);
  view->MoveOptionFocus(1);
  EXPECT_EQ(view->FocusedOption(), 2);
  view->MoveOptionFocus(count + 5);
  EXPECT_EQ(view->FocusedOption(), count - 1);
  view->MoveOptionFocus(-(count - 2));
  ASSERT_EQ(view->FocusedOption(), 1);
  for (int i = 0; i < count; ++i) EXPECT_EQ(picker->OptionViews()[i]->IsFocused(), i == 1) << i;
  // A card the player holds (locked) takes no pick: the focus steps over
  // it, and a first push never lands on it.
  view->MoveOptionFocus(-1);
  picker->OptionViews()[1]->SetLocked(true);
  view->MoveOptionFocus(1);
  EXPECT_EQ(view->FocusedOption(), 2);
  view->MoveOptionFocus(-1);
  EXPECT_EQ(view->FocusedOption(), 0);
  picker->OptionViews()[1]->SetLocked(false);
  view->MoveOptionFocus(1);
  ASSERT_EQ(view->FocusedOption(), 1);

  const Data::GameCardId suspect = picker->OptionViews()[1]->GameCardId();
  view->PressFocused();
  Tick();
  EXPECT_EQ(view->PickedCards().at(0), suspect);
  EXPECT_EQ(view->CurrentCategoryIndex(), 1);  // advanced into the weapons
  EXPECT_EQ(view->FocusedOption(), -1);

  // Nothing focused and the pick incomplete: the submit raises nothing.
  view->PressFocused();
  EXPECT_TRUE(suggestions.empty());
  // The weapons' first card is one the player holds: the first push
  // focuses the next.
  picker->OptionViews()[0]->SetLocked(true);
  view->MoveOptionFocus(1);
  EXPECT_EQ(view->FocusedOption(), 1);
  const Data::GameCardId weapon = picker->OptionViews()[1]->GameCardId();
  view->PressFocused();
  Tick();
  view->PressFocused();
  ASSERT_EQ(suggestions.size(), 1u);
  EXPECT_EQ(suggestions[0], Data::GameCardSet(suspect).Add(weapon).Add(roomCard));

  // Out of the pick state, the keys do nothing.
  registry.StateDispatchers.PickSuggestionStateDispatcher.Dispatch("ada", false);
  view->CycleCategory(1);
  Tick();
  EXPECT_EQ(view->CurrentCategoryIndex(), 1);
}

TEST_F(PickSuggestionViewTest, PicksOutsideTheCategoryAndRepeatedSlotPressesChangeNothing) {
  MakeView<PickSuggestionView>({.autoHideOptionsOnPick = true});
  Open(registry.ViewFeedbackDispatchers.StartPickSuggestionViewDispatcher.Dispatch("ada"));
  EXPECT_EQ(view->CurrentCategoryIndex(), -1);
  EXPECT_TRUE(picker->OptionViews().empty());

  Press(1);
  ASSERT_EQ(picker->OptionViews().size(), Cards(ECardCategory::Weapon).size());
  SuggestionCardOptionView* firstList = picker->OptionViews()[0];
  Press(1);  // the category already on offer: the list is not rebuilt
  EXPECT_EQ(picker->OptionViews()[0], firstList);

  // A pick whose card is not of the category on offer is ignored.
  const auto before = view->PickedCards();
  picker->SuggestionCardOptionSelectedEvent.Invoke(nullptr);
  Engine::SceneObject* stray = Engine::SceneObject::Create("Stray", root);
  stray->AddComponent<Engine::UI::RectTransform>();
  auto* strayOption = stray->AddComponent<SuggestionCardOptionView>();
  strayOption->Init(match.context);
  strayOption->FEEDBACK_SetupView(Cards(ECardCategory::Suspect)[0], nullptr);
  picker->SuggestionCardOptionSelectedEvent.Invoke(strayOption);
  EXPECT_EQ(view->PickedCards(), before);

  // With auto-hide, a pick closes the options and no category is on offer.
  Pick(Cards(ECardCategory::Weapon)[1]);
  EXPECT_EQ(view->CurrentCategoryIndex(), -1);
  EXPECT_FALSE(picker->Visible());
  EXPECT_TRUE(picker->OptionViews().empty());
  EXPECT_EQ(view->PickedCards().at(1), Cards(ECardCategory::Weapon)[1]);

  // A submit with the suspect missing raises nothing.
  view->PressSubmit();
  EXPECT_TRUE(suggestions.empty());
}

TEST_F(PickSuggestionViewTest, ComputerSeatsAndPressesBeforeAnyOpeningRaiseNothing) {
  MakeView<PickSuggestionView>({});
  view->PressSubmit();  // nothing picked yet: no empty suggestion
  EXPECT_TRUE(suggestions.empty());
  match.gameLogic.SetPlayerLogicType("bo", Logic::EPlayerLogicType::AI);
  EXPECT_EQ(registry.ViewFeedbackDispatchers.StartPickSuggestionViewDispatcher.Dispatch("bo")->Count(), 0);
  registry.StateDispatchers.PickSuggestionStateDispatcher.Dispatch("bo", true);
  EXPECT_FALSE(view->Interactable());
  // The room intro goes to the preview.
  Play(registry.ViewFeedbackDispatchers.EnterRoomIntroCardDispatcher.Dispatch(nullptr));
  Play(registry.ViewFeedbackDispatchers.ExitRoomIntroCardDispatcher.Dispatch(nullptr));
  EXPECT_EQ(preview->trace, (std::vector<std::string>{"room in", "room out"}));
}

TEST_F(PickSuggestionViewTest, AViewInitialisedAgainRaisesOnePickPerPress) {
  MakeView<PickSuggestionView>({.showFirstCategoryOnSetup = true, .autoAdvanceCategory = true});
  view->Cleanup();
  auto& views = registry.ViewFeedbackDispatchers;
  EXPECT_EQ(views.StartPickSuggestionViewDispatcher.SubscriberCount(), 0);
  EXPECT_EQ(registry.StateDispatchers.PickSuggestionStateDispatcher.SubscriberCount(), 0);
  view->Init(match.context);
  Open(views.StartPickSuggestionViewDispatcher.Dispatch("ada"));
  Pick(Cards(ECardCategory::Suspect)[0]);
  Pick(Cards(ECardCategory::Weapon)[0]);
  ASSERT_TRUE(submit->interactable());
  submit->InvokeClick();
  EXPECT_EQ(suggestions.size(), 1u);
}

TEST_F(PickSuggestionViewTest, AnAccusationLocksTheHandAndMarksTickedEnvelopeCards) {
  const std::vector<Data::GameCardId> suspects = Cards(ECardCategory::Suspect);
  const std::vector<Data::GameCardId> weapons = Cards(ECardCategory::Weapon);
  match.Player("ada").ACTION_SetCardHand(Data::GameCardSet(suspects[0]).Add(weapons[0]));
  match.gameData->ACTION_SetSolution(Data::GameCardSet(suspects[2]).Add(weapons[3]).Add(roomCard));
  // Ticked: suspects 1 and 2 (2 is the solution), weapons 1 and 2 (neither is).
  for (Data::GameCardId card : {suspects[1], suspects[2], weapons[1], weapons[2]}) TickInEnvelope(card);

  struct Case {
    bool readsSolution;
    ECardCategory category;
    Data::GameCardSet marks;
  };
  const std::vector<Case> cases = {
      {true, ECardCategory::Suspect, Data::GameCardSet(suspects[2])},
      {true, ECardCategory::Weapon, Data::GameCardSet(weapons[1]).Add(weapons[2])},
      {false, ECardCategory::Suspect, Data::GameCardSet(suspects[1]).Add(suspects[2])},
      {false, ECardCategory::Weapon, Data::GameCardSet(weapons[1]).Add(weapons[2])},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.readsSolution) + " " + std::to_string(static_cast<int>(c.category)));
    EXPECT_EQ(View::ComputeAccusationPriorityCards(match.context, "ada", Category(c.category), c.readsSolution),
              c.marks);
  }

  auto* accusation = MakeView<PickAccusationView>({});
  EXPECT_TRUE(accusation->MarksReadSolution());  // the shipped default
  Open(registry.ViewFeedbackDispatchers.StartPickAccusationViewDispatcher.Dispatch("ada"), true);
  EXPECT_TRUE(view->PickedCards().empty());  // nothing preset
  for (View::BaseView* slot : preview->slots) EXPECT_TRUE(slot->Interactable());
  // The suggestion's events do not reach the accusation picker.
  EXPECT_EQ(registry.ViewFeedbackDispatchers.StartPickSuggestionViewDispatcher.Dispatch("ada")->Count(), 0);

  Press(0);
  ASSERT_EQ(picker->OptionViews().size(), suspects.size());
  for (SuggestionCardOptionView* option : picker->OptionViews()) {
    SCOPED_TRACE(option->GameCardId().Value());
    EXPECT_EQ(option->IsLocked(), option->GameCardId() == suspects[0]);
    EXPECT_EQ(option->AccusationTargetEnabled(), option->GameCardId() == suspects[2]);
  }
  accusation->SetMarksReadSolution(false);
  Press(1);
  Press(0);
  for (SuggestionCardOptionView* option : picker->OptionViews())
    EXPECT_EQ(option->AccusationTargetEnabled(),
              option->GameCardId() == suspects[1] || option->GameCardId() == suspects[2]);

  // A locked card cannot be picked; the others make an accusation.
  Pick(suspects[0]);
  EXPECT_EQ(view->PickedCards().count(0), 0u);
  Pick(suspects[2]);
  Press(1);
  Pick(weapons[3]);
  Press(2);
  Pick(roomCard);
  view->PressSubmit();
  ASSERT_EQ(accusations.size(), 1u);
  EXPECT_EQ(accusations[0], match.gameData->Solution());
  EXPECT_TRUE(suggestions.empty());
}

TEST_F(PickSuggestionViewTest, OnAPhoneTheRowClearingNeitherAdvancesNorHides) {
  presenter.appType = Host::EAppType::CompanionApp;
  MakeView<PickSuggestionView>({.autoAdvanceCategory = true, .autoHideOptionsOnPick = true});
  Open(registry.ViewFeedbackDispatchers.StartPickSuggestionViewDispatcher.Dispatch("ada"));
  EXPECT_TRUE(row->Interactable());
  EXPECT_FALSE(picker->Interactable());
  // Shown with the suspects, then category 0 selected through the preview.
  EXPECT_EQ(row->trace, (std::vector<std::string>{"show 0 lock 0", "row 0 lock 0 prev 0"}));
  EXPECT_EQ(view->CurrentCategoryIndex(), 0);

  // Switching clears the row (a null report): nothing advances or hides.
  Press(1);
  EXPECT_EQ(view->CurrentCategoryIndex(), 1);
  EXPECT_EQ(row->trace.back(), "row 1 lock 0 prev 0");

  // A card of the category on offer is picked; the room is preset, so the
  // options close.
  auto* cardObject = Engine::SceneObject::Create("Card", root);
  cardObject->AddComponent<Engine::UI::RectTransform>();
  auto* card = cardObject->AddComponent<View::SuggestionCardView>();
  card->Setup(*dataStore, *deck, Cards(ECardCategory::Weapon)[1], "");
  row->OnNewCardHovered.Invoke(card);
  Tick();
  EXPECT_EQ(view->PickedCards().at(1), Cards(ECardCategory::Weapon)[1]);
  EXPECT_EQ(view->CurrentCategoryIndex(), -1);
  EXPECT_EQ(row->trace.back(), "row reset");

  // Back to the weapons: the row shows the card picked before.
  Press(1);
  EXPECT_EQ(row->trace.back(), "row 1 lock 0 prev " + std::to_string(Cards(ECardCategory::Weapon)[1].Value()));
}

}  // namespace
