// The suggestion preview frame by frame: the locked room slot, selection
// (the event on every press, the transition that reverses from where it
// stood), the breathing of unlocked slots, the flip that alternates the
// card widgets, the tutorial step's conditions, the set-up and category
// steps, the room intro card's making and flights into its slot, and the
// preview drawn at fixed times against its golden pictures.

#include "views/match/preview/SuggestionPreview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/FontRegistry.h"
#include "game/content/Card.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackUtils.h"
#include "game/host/IGameView.h"
#include "game/host/IPresentationServices.h"
#include "game/players/EPlayerState.h"
#include "game/state/GameCardDeck.h"
#include "game/utils/UPlayers.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"
#include "support/GoldenImage.h"
#include "views/support/UIRenderTest.h"
#include "support/TestSupport.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "views/match/RoomIntroView.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/preview/SuggestionPreviewSlotView.h"
#include "views/match/preview/SuggestionPreviewTemplate.h"
#include "views/match/preview/steps/FeedbackRoomIntroCardEnter.h"
#include "views/match/preview/steps/FeedbackRoomIntroCardExit.h"
#include "views/match/preview/steps/FeedbackSetupSuggestionPreview.h"
#include "views/support/ViewTemplateSupport.h"
#include "views/support/RecordingSounds.h"

namespace {

using namespace Vesko;
using Engine::SceneObject;
using View::SuggestionCardView;
using View::SuggestionPreview;
using View::SuggestionPreviewSlotView;

// Only the sounds are listened to.
using SoundServices = Testing::RecordingSounds;

class Presenter final : public View::IGameView {
public:
  Host::EAppType GetAppType() const override { return appType; }
  std::shared_ptr<Feedback::IFeedback> OnLobbyCloseFeedback(Logic::GameContext&) override { return nullptr; }
  Host::EAppType appType = Host::EAppType::MainBinary;
};

// The turn of a transform about its vertical axis, 0 to 360 degrees.
float Turn(const Engine::Transform* transform) {
  const Engine::Vector3 forward = Engine::Quat::Rotate(transform->localRotation(), Engine::Vector3(0, 0, 1));
  float degrees = std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f;
  if (degrees < -0.01f) degrees += 360.0f;
  return degrees;
}

class SuggestionPreviewTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    services = std::make_shared<SoundServices>();
    Feedback::IPresentationServices::Install(services);
    templates = std::make_unique<Testing::ViewTemplates>();
    templates->AddCardWidget();
    const auto& dataStore = *match.context.GetDataStore();
    const auto suspects = dataStore.GetCategoryCards(DataStore::ECardCategory::Suspect);
    const auto weapons = dataStore.GetCategoryCards(DataStore::ECardCategory::Weapon);
    const auto rooms = dataStore.GetCategoryCards(DataStore::ECardCategory::Room);
    ASSERT_TRUE(suspects.size() >= 2 && weapons.size() >= 2 && rooms.size() >= 2);
    deck = Data::GameCardDeck::CreateFromIds({suspects[0]->UniqueId, suspects[1]->UniqueId},
                                             {weapons[0]->UniqueId, weapons[1]->UniqueId},
                                             {rooms[0]->UniqueId, rooms[1]->UniqueId});
    ASSERT_NE(deck, nullptr);
    match.gameData->ACTION_SetCardDeck(deck);
    suspect = deck->GetGameCardIdForCardId(suspects[0]->UniqueId);
    weapon = deck->GetGameCardIdForCardId(weapons[0]->UniqueId);
    otherWeapon = deck->GetGameCardIdForCardId(weapons[1]->UniqueId);
    room = deck->GetGameCardIdForCardId(rooms[0]->UniqueId);
    ASSERT_TRUE(match.gameData->ACTION_SetPlayOrder({0, 1}));
    ASSERT_TRUE(match.gameData->ACTION_SetCurrentPlayOrderIndex(0));
    match.context.SetEventDispatcher(&registry);
    match.context.SetFeedbackController(&queue);
    match.context.SetGameView(&presenter);

    canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::RectTransform>();
    preview = View::SuggestionPreviewTemplate::BuildInto(canvas);
    // As the match presenter does: every view of the tree, parents first.
    for (View::BaseView* view : preview->GetComponentsInChildren<View::BaseView>(true)) view->Init(match.context);
    ASSERT_EQ(preview->SlotCount(), 3);
  }
  void TearDown() override {
    templates.reset();
    Feedback::IPresentationServices::Install(nullptr);
    FrameTest::TearDown();
  }

  // The set-up step of a pick, played at once.
  void SetupPreview(const std::map<int, Data::GameCardId>& cards) {
    Feedback::FeedbackController controller;
    controller.Add(std::make_shared<View::FeedbackSetupSuggestionPreview>(match.context, preview, cards, "ada"));
    ASSERT_TRUE(PlayToEnd(controller));
  }
  SuggestionPreviewSlotView* Slot(int i) const { return preview->Slot(i); }
  // Plays the step to its end in frames of the given length; returns the frames taken.
  int Play(const Feedback::FeedbackPtr& step, float frame = 0.05f) {
    Feedback::FeedbackController controller;
    controller.Add(step);
    for (int i = 1; i <= 200; ++i) {
      Frame(frame);
      controller.OnUpdate();
      if (controller.IsFinished()) return i;
    }
    ADD_FAILURE() << "the step did not finish";
    return -1;
  }
  std::vector<int> RecordSelections() {
    std::vector<int>* seen = &selections;
    preview->SlotSelectedEvent.Add([seen](int index) { seen->push_back(index); });
    return {};
  }

  std::shared_ptr<SoundServices> services;
  std::unique_ptr<Testing::ViewTemplates> templates;
  Events::EventDispatcherRegistry registry;
  Feedback::FeedbackController queue;
  Presenter presenter;
  UPlayersTesting::Match match{{{"ada", Data::EPlayerType::Human, "", "Ada"}, {"bo", Data::EPlayerType::Human, "", ""}},
                               "ada"};
  std::shared_ptr<Data::GameCardDeck> deck;
  Data::GameCardId suspect, weapon, otherWeapon, room;
  SceneObject* canvas = nullptr;
  SuggestionPreview* preview = nullptr;
  std::vector<int> selections;
};

TEST_F(SuggestionPreviewTest, TheRoomSlotWithACardIsLockedIgnoresThePointerAndFacesWithoutAFlip) {
  RecordSelections();
  SetupPreview({{0, Data::GameCardId()}, {2, room}});
  SuggestionPreviewSlotView* roomSlot = Slot(2);
  EXPECT_TRUE(roomSlot->Locked());
  EXPECT_EQ(roomSlot->CurrentCardId(), 0);
  EXPECT_EQ(roomSlot->CardViewAt(0)->GameCardId(), room);
  EXPECT_TRUE(roomSlot->CardViewAt(0)->IsFrontFacing());
  EXPECT_FALSE(roomSlot->CardViewAt(1)->IsFrontFacing());
  EXPECT_FALSE(roomSlot->Placeholder()->enabled());
  // The other slots show their placeholders, whatever the map holds.
  EXPECT_EQ(Slot(0)->CurrentCardId(), -1);
  EXPECT_TRUE(Slot(0)->Placeholder()->enabled());

  preview->SetInteractable(true);
  EXPECT_FALSE(roomSlot->Pulsing());
  EXPECT_TRUE(Slot(0)->Pulsing() && Slot(1)->Pulsing());
  roomSlot->Click();
  roomSlot->Hover(true);
  EXPECT_TRUE(selections.empty());
  EXPECT_TRUE(services->sounds.empty());
  EXPECT_FALSE(roomSlot->HoverObject()->activeSelf());

  Slot(0)->Hover(true);
  EXPECT_TRUE(Slot(0)->HoverObject()->activeSelf());
  Slot(0)->Click();
  EXPECT_EQ(selections, std::vector<int>{0});
  EXPECT_EQ(services->sounds, std::vector<std::string>{"SFX_CardInteraction"});

  // A set-up without the room card leaves the slot locked.
  SetupPreview({});
  EXPECT_TRUE(roomSlot->Locked());
}

TEST_F(SuggestionPreviewTest, PressingTheSelectedSlotChangesNoHighlightButStillRaisesTheEvent) {
  RecordSelections();
  SetupPreview({{2, room}});
  preview->SetInteractable(true);
  preview->FEEDBACK_SelectCategory(0);
  EXPECT_EQ(preview->SelectedSlotIndex(), 0);
  EXPECT_TRUE(Slot(0)->Selected());
  EXPECT_FALSE(Slot(0)->Pulsing());
  EXPECT_TRUE(Slot(1)->Pulsing());
  for (int i = 0; i < 10; ++i) Frame(0.05f);
  const float raised = Slot(0)->RectTransform()->localScale().x;

  Slot(0)->Click();
  EXPECT_EQ(selections, (std::vector<int>{0, 0}));
  EXPECT_TRUE(Slot(0)->Selected());
  EXPECT_FALSE(Slot(0)->SelectionRunning());
  EXPECT_FLOAT_EQ(Slot(0)->RectTransform()->localScale().x, raised);

  // Made interactable again (as a phone's pick does after selecting), the
  // selected slot stays still.
  preview->SetInteractable(true);
  EXPECT_FALSE(Slot(0)->Pulsing());
  EXPECT_TRUE(Slot(1)->Pulsing());

  Slot(1)->Click();
  EXPECT_EQ(selections, (std::vector<int>{0, 0, 1}));
  EXPECT_FALSE(Slot(0)->Selected());
  EXPECT_TRUE(Slot(0)->Pulsing());
  EXPECT_FALSE(Slot(1)->Pulsing());
  // Out of range: logged, nothing raised.
  preview->FEEDBACK_SelectCategory(7);
  EXPECT_EQ(selections.size(), 3u);
}

TEST_F(SuggestionPreviewTest, SelectionRaisesAndEnlargesOverItsDurationAndAnInterruptedOneReverses) {
  SetupPreview({});
  SuggestionPreviewSlotView* slot = Slot(0);
  Engine::UI::RectTransform* rect = slot->RectTransform();
  const auto ease = Feedback::FeedbackUtils::GetEasingFunction(Feedback::EEasing::EaseOut);

  slot->SetSelected(true, false);
  int frames = 0;
  while (slot->SelectionRunning() && frames < 50) {
    Frame(0.05f);
    ++frames;
  }
  // 0.35 s in frames of 0.05 s (the routine's first step runs when it is
  // started, with the last frame's time).
  EXPECT_GE(frames, 7);
  EXPECT_LE(frames, 8);
  EXPECT_FLOAT_EQ(rect->localScale().x, 1.1f);
  EXPECT_FLOAT_EQ(rect->pivot().y, 0.35f);
  EXPECT_FLOAT_EQ(rect->pivot().x, 0.5f);

  // Deselect, interrupted near half-way by a new selection.
  slot->SetSelected(false, false);
  for (int i = 0; i < 3; ++i) Frame(0.05f);
  const float reached = rect->localScale().x;
  EXPECT_GT(reached, 1.0f);
  EXPECT_LT(reached, 1.1f);
  slot->SetSelected(true, false);
  // The reversal starts from the time already played (0.2 s: the start's
  // step and three frames), not from 1.
  const float timer = 0.35f - 0.2f;
  EXPECT_NEAR(rect->localScale().x, 1.0f + 0.1f * ease(timer / 0.35f), 1e-4f);
  EXPECT_GT(rect->localScale().x, 1.0f + 0.05f);
  frames = 0;
  while (slot->SelectionRunning() && frames < 50) {
    Frame(0.05f);
    ++frames;
  }
  EXPECT_LT(frames, 8);
  EXPECT_FLOAT_EQ(rect->localScale().x, 1.1f);

  // At once: no transition.
  slot->SetSelected(false, true);
  EXPECT_FALSE(slot->SelectionRunning());
  EXPECT_FLOAT_EQ(rect->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(rect->pivot().y, 0.5f);
}

TEST_F(SuggestionPreviewTest, UnlockedSlotsBreatheWhileInteractableAndRestWhenNot) {
  SetupPreview({{2, room}});
  preview->SetInteractable(true);
  EXPECT_TRUE(preview->IsBreathing());
  float largest = 1.0f;
  for (int i = 0; i < 30; ++i) {
    Frame(0.05f);
    largest = std::max(largest, Slot(0)->PulseTransform()->localScale().x);
    EXPECT_FLOAT_EQ(Slot(2)->PulseTransform()->localScale().x, 1.0f);
  }
  // 0.84 s each way: the top is reached and never passed.
  EXPECT_NEAR(largest, 1.07f, 1e-3f);
  EXPECT_FLOAT_EQ(Slot(1)->PulseTransform()->localScale().x, Slot(0)->PulseTransform()->localScale().x);

  preview->SetInteractable(false);
  EXPECT_FALSE(preview->IsBreathing());
  EXPECT_FLOAT_EQ(Slot(0)->PulseTransform()->localScale().x, 1.0f);
}

TEST_F(SuggestionPreviewTest, AFlipTurnsThePlaceholderAndWidgetZeroTogetherThenTheWidgetsAlternate) {
  SetupPreview({});
  SuggestionPreviewSlotView* slot = Slot(1);
  const auto& dataStore = *match.context.GetDataStore();
  Engine::Transform* placeholder = slot->Placeholder()->sceneObject()->transform();
  Engine::Transform* first = slot->CardViewAt(0)->sceneObject()->transform();
  Engine::Transform* second = slot->CardViewAt(1)->sceneObject()->transform();

  Feedback::FeedbackPtr flip = slot->FEEDBACK_UpdateCard(dataStore, *deck, weapon, "");
  ASSERT_NE(flip, nullptr);
  // Set up at once; still the placeholder until the flip has played.
  EXPECT_EQ(slot->CardViewAt(0)->GameCardId(), weapon);
  EXPECT_EQ(slot->CurrentCardId(), -1);

  Feedback::FeedbackController controller;
  controller.Add(flip);
  const auto cubic = Feedback::FeedbackUtils::GetEasingFunction(Feedback::EEasing::EaseOutCubic);
  std::vector<float> placeholderTurns;
  int frames = 0;
  do {
    Frame(0.05f);
    controller.OnUpdate();
    placeholderTurns.push_back(Turn(placeholder));
    // The widget follows 180 degrees behind the face it replaces.
    EXPECT_NEAR(std::fmod(Turn(first) + 360.0f - Turn(placeholder), 360.0f), 180.0f, 0.05f) << frames;
    ++frames;
  } while (!controller.IsFinished() && frames < 50);
  // 0.35 s of ease-out-cubic: in the fourth frame (the first one starts the
  // step, the second the tween) 0.1 s have played.
  ASSERT_GE(placeholderTurns.size(), 4u);
  EXPECT_NEAR(placeholderTurns[3], 180.0f * cubic(0.1f / 0.35f), 0.05f);
  EXPECT_LE(placeholderTurns.size(), 10u);
  EXPECT_NEAR(placeholderTurns.back(), 180.0f, 0.05f);
  EXPECT_EQ(slot->CurrentCardId(), 0);
  EXPECT_TRUE(slot->CardViewAt(0)->IsFrontFacing());
  EXPECT_FALSE(slot->Placeholder()->enabled());

  // The next flip uses widget 1, the one after widget 0 again.
  EXPECT_GT(Play(slot->FEEDBACK_UpdateCard(dataStore, *deck, otherWeapon, "")), 0);
  EXPECT_EQ(slot->CurrentCardId(), 1);
  EXPECT_EQ(slot->CardViewAt(1)->GameCardId(), otherWeapon);
  EXPECT_TRUE(slot->CardViewAt(1)->IsFrontFacing());
  EXPECT_FALSE(slot->CardViewAt(0)->IsFrontFacing());
  EXPECT_NEAR(Turn(second), 0.0f, 0.05f);
  EXPECT_GT(Play(slot->FEEDBACK_UpdateCard(dataStore, *deck, weapon, "")), 0);
  EXPECT_EQ(slot->CurrentCardId(), 0);
  EXPECT_TRUE(slot->CardViewAt(0)->IsFrontFacing());
}

TEST_F(SuggestionPreviewTest, TheTutorialStepIsQueuedUnlessTheCurrentPlayerAccusesOrEverySlotShowsACard) {
  struct Case {
    const char* name;
    Data::EGameType gameType;
    Players::EPlayerState state;
    bool fillEverySlot;
    std::vector<EFTUEStep> expected;
  };
  const std::vector<Case> cases = {
      {"suggesting", Data::EGameType::SinglePlayer, Players::EPlayerState::PickSuggestion, false,
       {EFTUEStep::SUGGESTION_CARDS}},
      {"local play", Data::EGameType::LocalPlay, Players::EPlayerState::PickSuggestion, false,
       {EFTUEStep::SUGGESTION_CARDS_COMPANION_APP}},
      {"accusing", Data::EGameType::SinglePlayer, Players::EPlayerState::PickAccusation, false, {}},
      {"every slot full", Data::EGameType::SinglePlayer, Players::EPlayerState::PickSuggestion, true, {}},
  };
  std::vector<EFTUEStep> shown;
  using Handler = Events::Feedback::FeedbackEventDispatcher<EFTUEStep>::Handler;
  registry.ViewFeedbackDispatchers.FTUEInGameDispatcher.Subscribe(
      Handler::FromCallable(this, &shown, [&shown](const EFTUEStep& step) -> Feedback::FeedbackPtr {
        shown.push_back(step);
        return nullptr;
      }));
  const auto& dataStore = *match.context.GetDataStore();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shown.clear();
    match.gameData->ACTION_SetGameType(c.gameType);
    match.Player("ada").ACTION_SetLogicState(static_cast<int>(c.state));
    SetupPreview({{2, room}});
    if (c.fillEverySlot) {
      ASSERT_GT(Play(Slot(0)->FEEDBACK_UpdateCard(dataStore, *deck, suspect, "")), 0);
      ASSERT_GT(Play(Slot(1)->FEEDBACK_UpdateCard(dataStore, *deck, weapon, "")), 0);
    }
    preview->FEEDBACK_SelectCategory(1);
    ASSERT_TRUE(PlayToEnd(queue));
    EXPECT_EQ(shown, c.expected);
  }
}

TEST_F(SuggestionPreviewTest, TheSetupStepSwitchesOnSlotsWithoutAChosenCardOnTheMainScreenAndEverySlotOnAPhone) {
  struct Case {
    Host::EAppType appType;
    std::vector<bool> visible;
  };
  const std::vector<Case> cases = {{Host::EAppType::MainBinary, {true, false, false}},
                                   {Host::EAppType::CompanionApp, {true, true, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.appType));
    presenter.appType = c.appType;
    for (int i = 0; i < 3; ++i) Slot(i)->SetVisible(false);
    preview->SetInteractable(true);
    // Category 0 holds the empty card, which counts as none.
    SetupPreview({{0, Data::GameCardId()}, {1, weapon}, {2, room}});
    EXPECT_TRUE(preview->Visible());
    EXPECT_FALSE(preview->Interactable());
    EXPECT_FALSE(preview->IsBreathing());
    EXPECT_EQ(preview->SelectedSlotIndex(), -1);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Slot(i)->Visible(), c.visible[static_cast<std::size_t>(i)]) << i;
      EXPECT_FALSE(Slot(i)->Interactable()) << i;
      // The widgets show again after their own initialisation hid them.
      EXPECT_TRUE(Slot(i)->CardViewAt(0)->Visible()) << i;
    }
    // The room card is shown with the picking player's card back.
    EXPECT_EQ(Slot(2)->CardViewAt(0)->CardBackId(),
              match.context.GetDataStore()->GetVanityItem(U::GetCardBackId(match.context, "ada"))
                  ? U::GetCardBackId(match.context, "ada")
                  : match.context.GetDataStore()->DefaultCardBackVanityItemId());
  }
  RecordSelections();
  EXPECT_GT(Play(std::make_shared<View::FeedbackSuggestionPreviewSelectCategory>(preview, 1)), 0);
  EXPECT_EQ(selections, std::vector<int>{1});
  EXPECT_EQ(preview->SelectedSlotIndex(), 1);
}

// The pickers' view of the preview: its steps are the preview's own, and a
// flip asked for a slot the preview lacks is refused with a log line.
TEST_F(SuggestionPreviewTest, ThePickersInterfacePlaysThePreviewsOwnSteps) {
  View::ISuggestionPreview& picker = *preview;
  EXPECT_EQ(picker.AsView(), preview);
  EXPECT_EQ(picker.SlotView(2), Slot(2));
  EXPECT_EQ(picker.SlotView(3), nullptr);
  EXPECT_EQ(picker.SlotView(-1), nullptr);
  std::vector<int> raised;
  picker.SlotSelectedEvent.Add([&raised](int index) { raised.push_back(index); });

  EXPECT_GT(Play(picker.CreateSetupFeedback(match.context, {{2, room}}, "ada")), 0);
  EXPECT_TRUE(Slot(2)->Locked());
  EXPECT_TRUE(preview->Visible());
  EXPECT_GT(Play(picker.CreateSelectCategoryFeedback(1)), 0);
  EXPECT_EQ(raised, std::vector<int>{1});
  EXPECT_EQ(preview->SelectedSlotIndex(), 1);
  EXPECT_GT(Play(picker.CreateUpdateCardFeedback(1, weapon, "")), 1);
  EXPECT_EQ(Slot(1)->CardViewAt(Slot(1)->CurrentCardId())->GameCardId(), weapon);

  Testing::LogCapture logs;
  EXPECT_EQ(picker.CreateUpdateCardFeedback(3, weapon, ""), nullptr);
  EXPECT_TRUE(logs.Contains("Cannot turn preview slot 3 over"));
}

class RoomIntroCardTest : public SuggestionPreviewTest {
protected:
  void SetUp() override {
    SuggestionPreviewTest::SetUp();
    auto* rect = SceneObject::Create("RoomIntroView", canvas)->AddComponent<Engine::UI::RectTransform>();
    locator = SceneObject::Create("CardTarget", rect->sceneObject())->transform();
    locator->SetLocalPosition({0.0f, 100.0f, 0.0f});
    roomIntro = rect->sceneObject()->AddComponent<View::RoomIntroView>();
    roomIntro->SetParts(nullptr, nullptr, nullptr, nullptr, locator);
    roomIntro->Init(match.context);
    preview->SetRoomIntroView(roomIntro);
    SetupPreview({{2, room}});
    Slot(2)->RectTransform()->SetAnchoredPosition({240.0f, -300.0f});
  }
  Engine::Transform* locator = nullptr;
  View::RoomIntroView* roomIntro = nullptr;
};

TEST_F(RoomIntroCardTest, TheIntroCardIsMadeUnderTheViewsParentAndReusedOnlyForTheEmptyId) {
  SuggestionCardView* card = roomIntro->FEEDBACK_GetRoomIntroCardView(room);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->sceneObject()->transform()->parent(), canvas->transform());
  EXPECT_EQ(card->GameCardId(), room);
  EXPECT_TRUE(card->Visible());
  const Engine::Vector3 start = View::RoomIntroView::IntroCardStartPosition();
  EXPECT_FLOAT_EQ(card->sceneObject()->transform()->localPosition().y, start.y);
  EXPECT_EQ(roomIntro->FEEDBACK_GetRoomIntroCardView(Data::GameCardId()), card);
  SuggestionCardView* another = roomIntro->FEEDBACK_GetRoomIntroCardView(room);
  EXPECT_NE(another, card);
  EXPECT_EQ(roomIntro->RoomIntroCard(), another);

  // Before any card, the empty id gives none (logged), never a blank card.
  Engine::SceneObject::Destroy(another->sceneObject());
  Engine::SceneObject::Destroy(card->sceneObject());
  Frame();
  Testing::LogCapture logs;
  EXPECT_EQ(roomIntro->FEEDBACK_GetRoomIntroCardView(Data::GameCardId()), nullptr);
  EXPECT_TRUE(logs.Contains("No room card given"));
}

TEST_F(RoomIntroCardTest, TheCardFliesInTurningAndGrowingThenIntoTheRoomSlotWhichShowsWhenItLands) {
  std::vector<std::string> highlights;
  using Handler = Events::Feedback::FeedbackEventDispatcher<View::HighlightRowsArgs>::Handler;
  registry.ViewFeedbackDispatchers.ViriSheetHighlightRowsDispatcher.Subscribe(Handler::FromCallable(
      this, &highlights, [&highlights](const View::HighlightRowsArgs& args) -> Feedback::FeedbackPtr {
        highlights.push_back(std::to_string(args.CardsToHighlight.size()) + " " +
                             std::to_string(args.CardsToHighlight.front()) + " " + std::to_string(args.NewState) +
                             " " + std::to_string(args.Duration));
        return nullptr;
      }));
  SuggestionCardView* card = roomIntro->FEEDBACK_GetRoomIntroCardView(room);
  ASSERT_NE(card, nullptr);
  Engine::Transform* transform = card->sceneObject()->transform();

  Feedback::FeedbackPtr intro = preview->CreateRoomCardIntroFeedback(card);
  // Built, not started: the tweens wait.
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_FLOAT_EQ(transform->localScale().x, 1.0f);
  EXPECT_NEAR(Turn(transform), 0.0f, 0.01f);

  Feedback::FeedbackController controller;
  controller.Add(intro);
  bool turned = false;
  int frames = 0;
  do {
    Frame(0.05f);
    controller.OnUpdate();
    turned = turned || Turn(transform) > 90.0f;
    ++frames;
  } while (!controller.IsFinished() && frames < 100);
  EXPECT_TRUE(turned);
  // 0.75 s, with a few frames of starting and noticing the tweens' end.
  EXPECT_GE(frames, 15);
  EXPECT_LE(frames, 20);
  EXPECT_NEAR(transform->localPosition().y, 100.0f, 1e-3f);
  EXPECT_NEAR(transform->localScale().x, 1.5f, 1e-4f);
  EXPECT_NEAR(Turn(transform), 0.0f, 0.05f);
  EXPECT_EQ(highlights, std::vector<std::string>{"1 " + std::to_string(room.Value()) + " 1 0.350000"});

  Feedback::FeedbackPtr exit = preview->CreateRoomCardExitFeedback(card);
  controller.Add(exit);
  Frame(0.05f);
  controller.OnUpdate();
  EXPECT_FALSE(Slot(2)->Visible());
  frames = 1;
  while (!controller.IsFinished() && frames < 100) {
    Frame(0.05f);
    controller.OnUpdate();
    ++frames;
  }
  EXPECT_GE(frames, 10);
  EXPECT_LE(frames, 14);
  EXPECT_TRUE(Slot(2)->Visible());
  EXPECT_EQ(services->sounds, std::vector<std::string>{"SFX_CardWoosh"});
  // Landed on the slot, then disposed of.
  Frame();
  EXPECT_EQ(roomIntro->RoomIntroCard(), nullptr);
}

TEST_F(RoomIntroCardTest, ASkippedEntryLandsAsAPlayedOneAndASkippedExitOnlyPlacesTheCard) {
  SuggestionCardView* card = roomIntro->FEEDBACK_GetRoomIntroCardView(room);
  ASSERT_NE(card, nullptr);
  Engine::Transform* transform = card->sceneObject()->transform();

  // Skipped entry (started and ended at once): at the locator, grown, facing.
  View::FeedbackRoomIntroCardEnter entry(card, locator);
  entry.OnStart();
  entry.OnEnd();
  EXPECT_NEAR(transform->localPosition().y, 100.0f, 1e-3f);
  EXPECT_NEAR(transform->localScale().x, 1.5f, 1e-4f);
  EXPECT_NEAR(Turn(transform), 0.0f, 0.05f);
  const Engine::Vector3 slotPosition =
      canvas->transform()->InverseTransformPoint(Slot(2)->sceneObject()->transform()->position());

  // Played: the flight ends on the slot at the exit scale and the slot's turn.
  transform->SetLocalScale(Engine::Vector3(1.5f));
  transform->SetLocalRotation(Engine::Quat::Euler(0.0f, 30.0f, 0.0f));
  EXPECT_GT(Play(std::make_shared<View::FeedbackRoomIntroCardExit>(card, Slot(2))), 0);
  EXPECT_NEAR(transform->localPosition().x, slotPosition.x, 1e-3f);
  EXPECT_NEAR(transform->localPosition().y, slotPosition.y, 1e-3f);
  EXPECT_FLOAT_EQ(transform->localScale().x, View::FeedbackRoomIntroCardExit::kCardScale);
  EXPECT_NEAR(Turn(transform), 0.0f, 0.05f);

  // Skipped: started and ended at once.
  transform->SetLocalScale(Engine::Vector3(1.5f));
  transform->SetLocalRotation(Engine::Quat::Euler(0.0f, 30.0f, 0.0f));
  transform->SetLocalPosition({5.0f, 5.0f, 0.0f});
  View::FeedbackRoomIntroCardExit skipped(card, Slot(2));
  skipped.OnStart();
  skipped.OnEnd();
  EXPECT_TRUE(skipped.IsFinished());
  EXPECT_NEAR(transform->localPosition().x, slotPosition.x, 1e-3f);
  EXPECT_NEAR(transform->localPosition().y, slotPosition.y, 1e-3f);
  EXPECT_FLOAT_EQ(transform->localScale().x, 1.5f);
  EXPECT_NEAR(Turn(transform), 30.0f, 0.05f);

  // A card gone meanwhile: nothing to do, no crash.
  View::FeedbackRoomIntroCardExit orphan(nullptr, Slot(2));
  orphan.OnStart();
  orphan.OnEnd();
  EXPECT_TRUE(orphan.IsFinished());
}

}  // namespace

// The preview drawn offscreen at fixed times of a pick and compared with
// its stored pictures: the locked room slot showing its card, slot 0
// raised as the category on offer, and slot 1 half-way through a flip and
// then showing its card. Rebuild the pictures after a deliberate change
// with VESKO_UPDATE_GOLDEN=1.
class SuggestionPreviewGoldenTest : public SuggestionPreviewTest {
protected:
  // The render tests' window and frame set-up, used beside this fixture.
  class Graphics final : public Testing::RenderTest {
  public:
    using RenderTest::HasPixels;
    using RenderTest::noPixelsReason;
    using RenderTest::SetUp;
    using RenderTest::StartGraphics;
    using RenderTest::TearDown;
    void TestBody() override {}
  };

  void SetUp() override {
    graphics.SetUp();
    SuggestionPreviewTest::SetUp();
  }
  void TearDown() override {
    SuggestionPreviewTest::TearDown();
    Engine::UI::FontRegistry::Clear();
    graphics.TearDown();
  }
  void Capture(const std::string& name) {
    const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    const Testing::GoldenResult result = Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, name));
    EXPECT_TRUE(result.ok) << name << ": " << result.message;
  }

  Graphics graphics;
};

TEST_F(SuggestionPreviewGoldenTest, ALockedRoomSlotARaisedCategoryAndAFlip) {
  constexpr int kWidth = 480, kHeight = 300;
  graphics.StartGraphics(Engine::RendererBackend::Auto, kWidth, kHeight);
  Engine::UI::FontRegistry::SetDefaultFont(Testing::DejaVu("DejaVuSans"));
  Testing::MainCamera(Engine::Color(0.07f, 0.08f, 0.11f, 1.0f));
  canvas->AddComponent<Engine::UI::Canvas>();
  preview->sceneObject()->transform()->SetLocalScale(Engine::Vector3(0.6f));

  SetupPreview({{2, room}});
  // As the room card's landing does on the main screen.
  Slot(2)->SetVisible(true);
  preview->FEEDBACK_SelectCategory(0);
  for (int i = 0; i < 8; ++i) Frame(0.05f);
  ASSERT_FALSE(Slot(0)->SelectionRunning());
  Feedback::FeedbackController controller;
  controller.Add(Slot(1)->FEEDBACK_UpdateCard(*match.context.GetDataStore(), *deck, weapon, ""));
  // 0.05 s into the flip (see the flip's trace above): the placeholder
  // turned about 67 degrees, foreshortened, the card not yet showing.
  for (int i = 0; i < 3; ++i) {
    Frame(0.05f);
    controller.OnUpdate();
  }
  ASSERT_TRUE(Slot(2)->Locked());
  const float turned = Turn(Slot(1)->Placeholder()->sceneObject()->transform());
  ASSERT_GT(turned, 45.0f);
  ASSERT_LT(turned, 90.0f);
  if (!graphics.HasPixels()) VESKO_GOLDEN_SKIP(graphics.noPixelsReason());
  Capture("preview_flipping.png");

  while (!controller.IsFinished()) {
    Frame(0.05f);
    controller.OnUpdate();
  }
  Frame(0.05f);
  ASSERT_EQ(Slot(1)->CurrentCardId(), 0);
  Capture("preview_flipped.png");
}
